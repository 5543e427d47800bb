/*
 * Drives ShowCoupleReading against a RecordingPages recorder and checks both things it produces:
 * the six line pictures and the sequence of bold and plain text runs. FoundRuns builds the
 * expected runs for a hexagram number from the shared text tables, and NotFoundRuns gives the
 * headings with empty values. The cases cover trigram pairs that find a hexagram, pairs with a
 * trigram outside 1..8, and a second reading on the same page, which must replace the first rather
 * than add to it.
 */
#include "CoupleReading.h"

#include "HexagramTexts.h"
#include "RecordingPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using yarrowby::HexagramImage;
using yarrowby::HexagramJudgement;
using yarrowby::HexagramName;
using yarrowby::ShowCoupleReading;
using yarrowby::testing::RecordingPages;
using Run = RecordingPages::Run;
using Lines = std::array<int, 6>;

namespace {

// These are the IMG4 item numbers that the recorder stores for a solid and a broken line.
constexpr int Solid = 1;
constexpr int Broken = 2;

// Expected runs for hexagram `number` (1..64). Each heading is bold and ends with one line break,
// and each value is plain and ends with two, except the image, which ends the text.
std::vector<Run> FoundRuns(int number)
{
    // The table index is the number less one, so 5 (Waiting) reads index 4.
    const auto i = static_cast<std::size_t>(number - 1);
    return {{"Hexagram Number\r\n", true},
            {std::to_string(number) + "\r\n\r\n", false},
            {"Hexagram Name\r\n", true},
            {std::string(HexagramName[i]) + "\r\n\r\n", false},
            {"Hexagram Judgement\r\n", true},
            {std::string(HexagramJudgement[i]) + "\r\n\r\n", false},
            {"Hexagram Image\r\n", true},
            {std::string(HexagramImage[i]), false}};
}

// This is the page after a failed lookup. The number value is empty too, and no run follows the
// image heading.
const std::vector<Run> NotFoundRuns = {
    {"Hexagram Number\r\n", true},    {"\r\n\r\n", false},
    {"Hexagram Name\r\n", true},      {"\r\n\r\n", false},
    {"Hexagram Judgement\r\n", true}, {"\r\n\r\n", false},
    {"Hexagram Image\r\n", true},
};

// `lines` holds the six recorded pictures, top line first. `number` is the expected hexagram
// number, counted from 1.
struct FoundCase {
    const char* name;
    std::int16_t upper;
    std::int16_t lower;
    Lines lines;
    int number;
    const char* hexagramName;
};

class FoundTest : public ::testing::TestWithParam<FoundCase> {};

TEST_P(FoundTest, DrawsTheLinesTopFirstAndWritesTheHexagram)
{
    const FoundCase& c = GetParam();
    RecordingPages page;
    ShowCoupleReading(page, c.upper, c.lower);

    EXPECT_EQ(page.linePictures, c.lines);
    // Pins the name table entry itself, so FoundRuns cannot pass by reading the same wrong entry
    // on both sides of the comparison.
    EXPECT_EQ(HexagramName[static_cast<std::size_t>(c.number - 1)], c.hexagramName);
    EXPECT_EQ(page.runs, FoundRuns(c.number));
    // The text stops at the image's last character: no line end follows.
    const std::string text = page.text();
    const std::string_view image = HexagramImage[static_cast<std::size_t>(c.number - 1)];
    // Guards the back() call below, which would be undefined on an empty view.
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(text.back(), image.back());
    EXPECT_TRUE(text.ends_with(image));
}

// In Waiting, upper 6 fills the top three boxes with broken, solid, broken, and lower 1 fills the
// bottom three with solid lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoundTest,
    ::testing::Values(
        FoundCase{"TheCreative", 1, 1, {Solid, Solid, Solid, Solid, Solid, Solid}, 1,
                  "The Creative"},
        FoundCase{"TheReceptive", 8, 8, {Broken, Broken, Broken, Broken, Broken, Broken}, 2,
                  "The Receptive"},
        FoundCase{"Waiting", 6, 1, {Broken, Solid, Broken, Solid, Solid, Solid}, 5, "Waiting"}),
    [](const auto& info) { return std::string(info.param.name); });

// Trigram 0 adds no lines, so nothing is found and only the headings with their line breaks
// remain.
TEST(CoupleReadingTextTest, NotFoundShowsTheHeadingsAlone)
{
    RecordingPages page;
    ShowCoupleReading(page, 0, 0);
    EXPECT_EQ(page.text(), "Hexagram Number\r\n\r\n\r\nHexagram Name\r\n\r\n\r\n"
                           "Hexagram Judgement\r\n\r\n\r\nHexagram Image\r\n");
    EXPECT_EQ(page.runs, NotFoundRuns);
}

// Runs are compared with those of a fresh page, so any text left over from the 1,1 reading would
// show up as extra runs.
TEST(CoupleReadingTextTest, ASecondReadingReplacesTheFirstWholly)
{
    RecordingPages fresh;
    ShowCoupleReading(fresh, 6, 1);

    RecordingPages page;
    ShowCoupleReading(page, 1, 1);
    ShowCoupleReading(page, 6, 1);
    EXPECT_EQ(page.runs, fresh.runs);

    // A failed lookup after a successful one must also drop the old hexagram's text.
    ShowCoupleReading(page, 9, 9);
    EXPECT_EQ(page.runs, NotFoundRuns);
}

struct PartialCase {
    const char* name;
    std::int16_t upper;
    std::int16_t lower;
    Lines lines; // after a reading of The Receptive, all broken
    int lineCalls;
};

class PartialTest : public ::testing::TestWithParam<PartialCase> {};

TEST_P(PartialTest, DrawsOnlyTheLinesItHasAndFindsNothing)
{
    const PartialCase& c = GetParam();
    RecordingPages page;
    // Starting from The Receptive means boxes that are not redrawn stay broken and stand out. The
    // call count is reset so only the second reading's calls are counted.
    ShowCoupleReading(page, 8, 8);
    page.linePictureCalls = 0;

    ShowCoupleReading(page, c.upper, c.lower);
    EXPECT_EQ(page.linePictures, c.lines);
    EXPECT_EQ(page.linePictureCalls, c.lineCalls);
    EXPECT_EQ(page.runs, NotFoundRuns);
}

// A trigram outside 1..8 draws nothing. For example, 9 over 1 makes three calls, turning the top
// three boxes solid, while the bottom three keep their earlier broken lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartialTest,
    ::testing::Values(
        PartialCase{"UpperNine", 9, 1, {Solid, Solid, Solid, Broken, Broken, Broken}, 3},
        PartialCase{"LowerZero", 1, 0, {Solid, Solid, Solid, Broken, Broken, Broken}, 3},
        PartialCase{"LowerNegative", 3, -5, {Solid, Broken, Solid, Broken, Broken, Broken}, 3},
        // The lower trigram alone still lands in the top three boxes.
        PartialCase{"UpperTwelve", 12, 6, {Broken, Solid, Broken, Broken, Broken, Broken}, 3},
        PartialCase{"BothOutside", 0, 9, {Broken, Broken, Broken, Broken, Broken, Broken}, 0},
        PartialCase{"BothAtTheLimits", -32768, 32767,
                    {Broken, Broken, Broken, Broken, Broken, Broken}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
