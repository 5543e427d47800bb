#include "PersonDetails.h"

#include <array>
#include <string>

#include "ProfileTable.h"

namespace yarrowby {

namespace {

// The row texts shown in lblResult(4) onwards, in label order.
constexpr std::array<std::string_view ProfileRow::*, 12> LaterRowLabels = {
    &ProfileRow::TrigramElement,         &ProfileRow::ElementText,
    &ProfileRow::TrigramGroup,           &ProfileRow::TrigramColour,
    &ProfileRow::SuccessDirection,       &ProfileRow::HealthDirection,
    &ProfileRow::RelationshipsDirection, &ProfileRow::PersonalDirection,
    &ProfileRow::MishapsDirection,       &ProfileRow::FiveGhostsDirection,
    &ProfileRow::SixKillingsDirection,   &ProfileRow::TotalLossDirection,
};

constexpr int FirstLaterLabel = 4;

} // namespace

void ShowPersonDetails(DetailsPage& page, std::int16_t NameNumber, std::int16_t UpperTrigram,
                       std::int16_t LowerTrigram, std::int16_t ChangingLine)
{
    // The page refuses an item its list lacks and keeps the old picture;
    // that is the wanted outcome, so the answers are not needed.
    page.setImage(ImageBox::Trigram, PictureList::IMG, NameNumber);
    page.setImage(ImageBox::UpperTrigram, PictureList::IMG, UpperTrigram);
    page.setImage(ImageBox::LowerTrigram, PictureList::IMG, LowerTrigram);
    page.setImage(ImageBox::ChangingLine, PictureList::IMG2, ChangingLine);
    page.setImage(ImageBox::Element, PictureList::IMG3, NameNumber);

    const std::optional<ProfileRow> row = FindProfileRow(NameNumber);
    if (row)
        page.setResultText(0, row->TrigramName);
    page.setResultText(1, std::to_string(UpperTrigram));
    page.setResultText(2, std::to_string(LowerTrigram));
    page.setResultText(3, std::to_string(ChangingLine));
    if (row) {
        int label = FirstLaterLabel;
        for (std::string_view ProfileRow::*text : LaterRowLabels)
            page.setResultText(label++, (*row).*text);
    }
}

} // namespace yarrowby
