/*
 * Checks the three 64-entry text tables HexagramName, HexagramJudgement and HexagramImage, which
 * are indexed from 0 for hexagram 1. A parameterised test runs once per index. It requires each
 * entry to be a single trimmed paragraph, with judgement and image lengths counted in UTF-8 code
 * points and kept within fixed bounds. Plain tests then pin every name to a literal list, require
 * all names to differ, and check how the judgement of hexagram 5 opens.
 */
#include "HexagramTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

using yarrowby::HexagramCount;
using yarrowby::HexagramImage;
using yarrowby::HexagramJudgement;
using yarrowby::HexagramName;

namespace {

// The build fails if the count changes, because both the Range instantiation and the 64-entry
// ExpectedNames array rely on it.
static_assert(HexagramCount == 64);

// Code points of a UTF-8 text: every byte that does not continue a sequence.
std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    // A byte whose top two bits are 10 continues a sequence and adds nothing, so a two-byte letter
    // such as ë counts once and "Zoë" gives 3; every other byte counts whether or not the sequence
    // is valid.
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

// One paragraph: no line ends, no blank at either end.
void ExpectSingleTrimmedParagraph(std::string_view text, const std::string& where)
{
    // An ASSERT here ends only this helper, not the calling test, and it keeps front() and back()
    // from being read on an empty text.
    ASSERT_FALSE(text.empty()) << where;
    // Either line-end character anywhere fails, so a text broken over lines by CR, LF or CRLF is
    // caught.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << where;
    EXPECT_NE(text.front(), ' ') << where;
    EXPECT_NE(text.back(), ' ') << where;
    EXPECT_NE(text.front(), '\t') << where;
    EXPECT_NE(text.back(), '\t') << where;
}

class HexagramTextTest : public ::testing::TestWithParam<int> {};

TEST_P(HexagramTextTest, IsOneParagraphOfTheRightLength)
{
    // The parameter runs from 0 to 63 and indexes the tables directly; the label adds 1 so
    // failures name hexagrams 1 to 64.
    const auto i = static_cast<std::size_t>(GetParam());
    const std::string which = "hexagram " + std::to_string(GetParam() + 1);

    ExpectSingleTrimmedParagraph(HexagramName[i], which + " name");
    ExpectSingleTrimmedParagraph(HexagramJudgement[i], which + " judgement");
    ExpectSingleTrimmedParagraph(HexagramImage[i], which + " image");

    // Both bounds are inclusive and counted in code points, not bytes, so accented letters do not
    // push a text past the upper limit.
    const std::size_t judgement = CodePoints(HexagramJudgement[i]);
    EXPECT_GE(judgement, 218u) << which;
    EXPECT_LE(judgement, 432u) << which;
    const std::size_t image = CodePoints(HexagramImage[i]);
    EXPECT_GE(image, 203u) << which;
    EXPECT_LE(image, 368u) << which;
}

// Range excludes its end, giving 0 to HexagramCount - 1; the name generator turns parameter 0 into
// Hexagram1 so test names match hexagram numbers.
INSTANTIATE_TEST_SUITE_P(AllHexagrams, HexagramTextTest, ::testing::Range(0, HexagramCount),
                         [](const auto& info) {
                             return "Hexagram" + std::to_string(info.param + 1);
                         });

// The names as the program has always shown them, by hexagram number; the
// reading texts are built from the table under test, so only a literal copy
// catches two names swapped.
constexpr std::array<std::string_view, 64> ExpectedNames = {
    "The Creative",
    "The Receptive",
    "Difficulty At The Beginning",
    "Youthful Folly",
    "Waiting",
    "Conflict",
    "The Army",
    "Holding Together",
    "The Taming Power Of The Small",
    "Treading",
    "Peace",
    "Standstill (Stagnation)",
    "Fellowship With Men",
    "Possession In Great Measure",
    "Modesty",
    "Enthusiasm",
    "Following",
    "Work On What Has Been Spoiled (Decay)",
    "Approach",
    "Contemplation (View)",
    "Biting Through",
    "Grace",
    "Splitting Apart",
    "Returning",
    "Innocence (The Unexpected)",
    "The Taming Power Of The Great",
    "The Corners Of The Mouth (Providing Nourishment)",
    "Preponderance Of The Great",
    "The Abysmal (Water)",
    "The Clinging, Fire",
    "Influence (Wooing)",
    "Duration",
    "Retreat",
    "The Power Of The Great",
    "Progress",
    "Darkening Of The Light",
    "The Family (The Clan)",
    "Opposition",
    "Obstruction",
    "Deliverance",
    "Decrease",
    "Increase",
    "Break-through (Resoluteness)",
    "Coming To Meet",
    "Gathering Together (Massing)",
    "Pushing Upward",
    "Oppression (Exhaustion)",
    "The Well",
    "Revolution (Molting)",
    "The Cauldron",
    "The Arousing (Shock, Thunder)",
    "Keeping Still, Mountain",
    "Development (Gradual Progress)",
    "The Marrying Maiden",
    "Abundance",
    "The Wanderer",
    "The Gentle (The Penetrating, Wind)",
    "The Joyous, Lake",
    "Dispersion (Dissolution)",
    "Limitation",
    "Inner Truth",
    "Preponderance Of The Small",
    "After Completion",
    "Before Completion",
};

TEST(HexagramTextsTest, EveryNameStandsUnderItsNumber)
{
    // Walks all 64 literal entries, so a table with two names swapped fails at both of their
    // indexes.
    for (std::size_t i = 0; i < ExpectedNames.size(); ++i)
        EXPECT_EQ(HexagramName[i], ExpectedNames[i]) << "hexagram " << i + 1;
}

TEST(HexagramTextsTest, NamesAreAllDifferent)
{
    // The set keeps one copy of equal names, so its size falls below 64 if any name repeats.
    const std::set<std::string_view> names(HexagramName.begin(), HexagramName.end());
    EXPECT_EQ(names.size(), HexagramName.size());
}

TEST(HexagramTextsTest, WaitingCounselsPatience)
{
    // Index 4 is hexagram 5, "Waiting"; only the opening sentence is pinned and the rest of the
    // text may change.
    EXPECT_TRUE(HexagramJudgement[4].starts_with(
        "This means you cannot afford to be impatient and should wait for your chance at "
        "success."))
        << HexagramJudgement[4];
}

} // namespace
