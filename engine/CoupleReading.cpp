/*
 * Fills the reading page for a couple from two trigram numbers: the code from CoupleHexagramCode
 * selects a hexagram, each code character becomes a line picture, and four bold headings, each
 * followed by its value, become the text.
 */
#include "CoupleReading.h"

#include <array>
#include <string>

#include "HexagramCodes.h"
#include "HexagramTexts.h"

namespace yarrowby {

namespace {

constexpr int LineCount = 6;
// Picture items for setLinePicture: a '1' in the code draws the solid one, and any other character
// draws the broken one.
constexpr int SolidLinePicture = 1;
constexpr int BrokenLinePicture = 2;

struct Section {
    std::string_view heading;
    std::string_view value;
};

} // namespace

void ShowCoupleReading(ReadingPage& page, std::int16_t Upper, std::int16_t Lower)
{
    const std::string code = CoupleHexagramCode(Upper, Lower);
    const std::optional<int> index = FindHexagram(code);

    std::string number;
    std::string_view name;
    std::string_view judgement;
    std::string_view image;
    if (index) {
        const auto i = static_cast<std::size_t>(*index);
        // The shown number is the index plus one, so index 0 shows as 1.
        number = std::to_string(*index + 1);
        name = HexagramName[i];
        judgement = HexagramJudgement[i];
        image = HexagramImage[i];
    }

    // A short code draws only the lines it has; the other boxes keep their picture.
    for (std::size_t line = 0; line < LineCount && line < code.size(); ++line) {
        page.setLinePicture(static_cast<int>(line),
                            code[line] == '1' ? SolidLinePicture : BrokenLinePicture);
    }

    const std::array<Section, 4> sections = {{
        {"Hexagram Number", number},
        {"Hexagram Name", name},
        {"Hexagram Judgement", judgement},
        {"Hexagram Image", image},
    }};
    // Clearing first makes each call replace the earlier reading rather than add to it.
    page.clearText();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // Bold is switched on and off around each heading, so only the headings are bold.
        page.setBold(true);
        page.insertText(std::string(sections[s].heading) + "\r\n");
        page.setBold(false);
        // The text ends with the last value itself, without a line end.
        if (s + 1 < sections.size())
            page.insertText(std::string(sections[s].value) + "\r\n\r\n");
        else
            page.insertText(sections[s].value);
    }
}

} // namespace yarrowby
