/*
 * Drives ShowPersonDetails against RecordingPages, which keeps the 16 result labels and the
 * picture each image box was last given, and compares the outcome with rows from FindProfileRow.
 * Label 0 and labels 4 to 15 come from the profile row of the name number, while labels 1 to 3
 * show the three date numbers as text. The trigram and element boxes take the name number, the
 * upper and lower boxes take IMG items, and the changing-line box takes IMG2 items. The tests
 * check that a number with no row or no picture item leaves the earlier label or picture in place,
 * and that showing one person after another leaves nothing behind.
 */
#include "PersonDetails.h"

#include "ProfileTable.h"
#include "RecordingPages.h"

#include <gtest/gtest.h>

#include <string>

using yarrowby::FindProfileRow;
using yarrowby::ImageBox;
using yarrowby::PictureList;
using yarrowby::ProfileRow;
using yarrowby::ShowPersonDetails;
using yarrowby::testing::RecordingPages;
using Picture = RecordingPages::Picture;

namespace {

// The four numbers handed to ShowPersonDetails, in its argument order.
struct Numbers {
    std::int16_t name;
    std::int16_t upper;
    std::int16_t lower;
    std::int16_t changing;
};

// Labels 0 and 4..15 come from the profile row of the name number.
constexpr int RowLabels[] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// value() throws if the name number has no row, so callers pass only names 1 to 9. The array
// follows the label order: row name, the three numbers, element, element text, group, colour, then
// the eight directions.
std::array<std::string, 16> ExpectedLabels(const Numbers& n)
{
    const ProfileRow row = FindProfileRow(n.name).value();
    return {std::string(row.TrigramName),
            std::to_string(n.upper),
            std::to_string(n.lower),
            std::to_string(n.changing),
            std::string(row.TrigramElement),
            std::string(row.ElementText),
            std::string(row.TrigramGroup),
            std::string(row.TrigramColour),
            std::string(row.SuccessDirection),
            std::string(row.HealthDirection),
            std::string(row.RelationshipsDirection),
            std::string(row.PersonalDirection),
            std::string(row.MishapsDirection),
            std::string(row.FiveGhostsDirection),
            std::string(row.SixKillingsDirection),
            std::string(row.TotalLossDirection)};
}

void Show(RecordingPages& page, const Numbers& n)
{
    ShowPersonDetails(page, n.name, n.upper, n.lower, n.changing);
}

// Every test on this fixture starts from a page that already shows Before, so a label or box that
// is not rewritten keeps a known value to compare with.
class PersonDetailsTest : public ::testing::Test {
protected:
    // What the page showed for the previous person.
    static constexpr Numbers Before{3, 4, 5, 2};

    PersonDetailsTest() { Show(page, Before); }

    RecordingPages page;
};

TEST(PersonDetailsLabelsTest, ShowLiInTheOrderOfTheLabels)
{
    RecordingPages page;
    // Name 9 selects the Li row, and the date numbers 1, 8 and 6 appear unchanged as labels 1 to
    // 3.
    Show(page, {9, 1, 8, 6});
    EXPECT_EQ(page.labels,
              (std::array<std::string, 16>{"Li", "1", "8", "6", "Fire",
                                           std::string(yarrowby::TextOfElement("Fire")), "East",
                                           "Purple", "East", "South East", "North", "South",
                                           "North East", "West", "South West", "North West"}));
}

class InRangeTest : public ::testing::TestWithParam<Numbers> {};

TEST_P(InRangeTest, EveryPictureAndLabelFollowsTheNumbers)
{
    const Numbers n = GetParam();
    RecordingPages page;
    Show(page, n);
    EXPECT_EQ(page.labels, ExpectedLabels(n));
    EXPECT_EQ(page.image(ImageBox::Trigram), (Picture{PictureList::IMG, n.name}));
    EXPECT_EQ(page.image(ImageBox::UpperTrigram), (Picture{PictureList::IMG, n.upper}));
    EXPECT_EQ(page.image(ImageBox::LowerTrigram), (Picture{PictureList::IMG, n.lower}));
    EXPECT_EQ(page.image(ImageBox::ChangingLine), (Picture{PictureList::IMG2, n.changing}));
    // The element box uses IMG3 and the trigram box uses IMG, both indexed by the name number
    // rather than by the date numbers.
    EXPECT_EQ(page.image(ImageBox::Element), (Picture{PictureList::IMG3, n.name}));
}

// Upper and lower stay within 1 to 9 and the changing line within 1 to 6, the item ranges of IMG
// and IMG2.
INSTANTIATE_TEST_SUITE_P(EachNameNumber, InRangeTest,
                         ::testing::Values(Numbers{1, 2, 3, 1}, Numbers{2, 3, 4, 2},
                                           Numbers{3, 4, 5, 3}, Numbers{4, 5, 6, 4},
                                           Numbers{5, 6, 7, 5}, Numbers{6, 7, 8, 6},
                                           Numbers{7, 8, 1, 1}, Numbers{8, 1, 2, 2},
                                           Numbers{9, 9, 9, 3}));

class NameNumberOutsideTest : public PersonDetailsTest,
                              public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(NameNumberOutsideTest, RowLabelsAndItsPicturesStayWhileTheOthersUpdate)
{
    // A copy of the page as it stood with Before shown, to compare against after the second call.
    const RecordingPages before = page;
    Show(page, {GetParam(), 7, 1, 3});

    // A name number with no profile row leaves every row label as Before showed it.
    for (int label : RowLabels)
        EXPECT_EQ(page.labels[label], before.labels[label]) << "lblResult(" << label << ")";
    EXPECT_EQ(page.labels[1], "7");
    EXPECT_EQ(page.labels[2], "1");
    EXPECT_EQ(page.labels[3], "3");
    EXPECT_EQ(page.image(ImageBox::Trigram), before.image(ImageBox::Trigram));
    EXPECT_EQ(page.image(ImageBox::Element), before.image(ImageBox::Element));
    EXPECT_EQ(page.image(ImageBox::UpperTrigram), (Picture{PictureList::IMG, 7}));
    EXPECT_EQ(page.image(ImageBox::LowerTrigram), (Picture{PictureList::IMG, 1}));
    EXPECT_EQ(page.image(ImageBox::ChangingLine), (Picture{PictureList::IMG2, 3}));
}

// Zero, a negative number, one past 9, and both 16-bit extremes; FindProfileRow has a row for none
// of them.
INSTANTIATE_TEST_SUITE_P(Numbers, NameNumberOutsideTest,
                         ::testing::Values(0, -1, 10, 32767, -32768));

struct EdgeCase {
    const char* name;
    Numbers numbers;
    // The item each box shows afterwards; 0 = keeps the previous person's.
    int upperItem;
    int lowerItem;
    int changingItem;
};

class EdgeNumberTest : public PersonDetailsTest,
                       public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeNumberTest, LabelsShowTheNumberAndPicturesNeedAnItem)
{
    const EdgeCase& c = GetParam();
    const RecordingPages before = page;
    Show(page, c.numbers);

    // Labels follow the numbers even where a number has no picture, so 0, 12 and -2 still appear
    // as text.
    EXPECT_EQ(page.labels, ExpectedLabels(c.numbers));
    const auto expected = [&](ImageBox box, PictureList list, int item) {
        // For a case that expects no new item the box must still hold the picture from the copy
        // taken under Before; otherwise it must hold the given item of the given list.
        return item == 0 ? before.image(box) : std::optional<Picture>(Picture{list, item});
    };
    EXPECT_EQ(page.image(ImageBox::UpperTrigram),
              expected(ImageBox::UpperTrigram, PictureList::IMG, c.upperItem));
    EXPECT_EQ(page.image(ImageBox::LowerTrigram),
              expected(ImageBox::LowerTrigram, PictureList::IMG, c.lowerItem));
    EXPECT_EQ(page.image(ImageBox::ChangingLine),
              expected(ImageBox::ChangingLine, PictureList::IMG2, c.changingItem));
}

// 12 lies past the nine IMG items and 7 past the six IMG2 items, so those boxes keep what Before
// put there, while 9 is still a valid IMG item.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeNumberTest,
    ::testing::Values(EdgeCase{"NineIsLi", {6, 9, 9, 6}, 9, 9, 6},
                      EdgeCase{"ZeroAndTwelveKeepTheirPictures", {6, 0, 12, 1}, 0, 0, 1},
                      EdgeCase{"NegativeKeepsItsPicture", {6, -2, 1, 1}, 0, 1, 1},
                      EdgeCase{"ChangingLineSevenKeepsItsPicture", {6, 1, 2, 7}, 1, 2, 0},
                      EdgeCase{"ChangingLineZeroKeepsItsPicture", {6, 1, 2, 0}, 1, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PersonDetailsSequenceTest, UserPartnerUserShowsExactlyTheFirstResultAgain)
{
    // Because every number differs, any label or picture not rewritten on the third call would
    // still show the partner's value.
    const Numbers user{4, 2, 7, 5};
    const Numbers partner{9, 8, 3, 1}; // differs in every number
    RecordingPages page;
    Show(page, user);
    const RecordingPages first = page;
    Show(page, partner);
    // This guards the test itself: if the partner's labels matched the user's, the later
    // comparison would prove nothing.
    ASSERT_NE(page.labels, first.labels);
    Show(page, user);
    EXPECT_EQ(page.labels, first.labels);
    EXPECT_EQ(page.images, first.images);
}

} // namespace
