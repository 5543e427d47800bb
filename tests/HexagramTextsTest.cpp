#include "HexagramTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using yarrowby::HexagramCount;
using yarrowby::HexagramImage;
using yarrowby::HexagramJudgement;
using yarrowby::HexagramName;

namespace {

static_assert(HexagramCount == 64);

// Code points of a UTF-8 text: every byte that does not continue a sequence.
std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

// One paragraph: no line ends, no blank at either end.
void ExpectSingleTrimmedParagraph(std::string_view text, const std::string& where)
{
    ASSERT_FALSE(text.empty()) << where;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << where;
    EXPECT_NE(text.front(), ' ') << where;
    EXPECT_NE(text.back(), ' ') << where;
    EXPECT_NE(text.front(), '\t') << where;
    EXPECT_NE(text.back(), '\t') << where;
}

class HexagramTextTest : public ::testing::TestWithParam<int> {};

TEST_P(HexagramTextTest, IsOneParagraphOfTheRightLength)
{
    const auto i = static_cast<std::size_t>(GetParam());
    const std::string which = "hexagram " + std::to_string(GetParam() + 1);

    ExpectSingleTrimmedParagraph(HexagramName[i], which + " name");
    ExpectSingleTrimmedParagraph(HexagramJudgement[i], which + " judgement");
    ExpectSingleTrimmedParagraph(HexagramImage[i], which + " image");

    const std::size_t judgement = CodePoints(HexagramJudgement[i]);
    EXPECT_GE(judgement, 218u) << which;
    EXPECT_LE(judgement, 432u) << which;
    const std::size_t image = CodePoints(HexagramImage[i]);
    EXPECT_GE(image, 203u) << which;
    EXPECT_LE(image, 368u) << which;
}

INSTANTIATE_TEST_SUITE_P(AllHexagrams, HexagramTextTest, ::testing::Range(0, HexagramCount),
                         [](const auto& info) {
                             return "Hexagram" + std::to_string(info.param + 1);
                         });

TEST(HexagramTextsTest, NamesAreAllDifferent)
{
    const std::set<std::string_view> names(HexagramName.begin(), HexagramName.end());
    EXPECT_EQ(names.size(), HexagramName.size());
}

TEST(HexagramTextsTest, WaitingCounselsPatience)
{
    EXPECT_TRUE(HexagramJudgement[4].starts_with(
        "This means you cannot afford to be impatient and should wait for your chance at "
        "success."))
        << HexagramJudgement[4];
}

} // namespace
