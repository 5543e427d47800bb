/*
 * Checks the two-way byte conversion: ScrambleText moves each byte's code up by ScrambleShift and
 * UnscrambleText moves it back, keeping the length and order. A byte whose moved code would leave
 * the byte range is dropped while the rest is still converted, and a text longer than 32767 bytes
 * turns into the empty text. The cases cover the empty text, a traced two-byte example, round
 * trips over numbers and multibyte UTF-8 texts, and the absence of line breaks in scrambled
 * numbers.
 */
#include "Scrambler.h"

#include <gtest/gtest.h>

using yarrowby::ScrambleShift;
using yarrowby::ScrambleText;
using yarrowby::UnscrambleText;

namespace {

// Both directions return the empty text for empty input.
TEST(ScramblerTest, EmptyStaysEmpty)
{
    EXPECT_EQ(ScrambleText(""), "");
    EXPECT_EQ(UnscrambleText(""), "");
}

// With the two-byte text "12" the first byte becomes '1' plus ScrambleShift and the second '2'
// plus ScrambleShift, in the same order.
TEST(ScramblerTest, MovesEveryCodeAndKeepsTheOrder)
{
    const std::string scrambled = ScrambleText("12");
    ASSERT_EQ(scrambled.size(), 2U);
    EXPECT_EQ(scrambled[0], static_cast<char>('1' + ScrambleShift));
    EXPECT_EQ(scrambled[1], static_cast<char>('2' + ScrambleShift));
    EXPECT_EQ(UnscrambleText(scrambled), "12");
}

class RoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTripTest, UnscrambleUndoesScramble)
{
    const std::string& text = GetParam();
    EXPECT_EQ(ScrambleText(text).size(), text.size());
    EXPECT_EQ(UnscrambleText(ScrambleText(text)), text);
}

// The texts include the bounds of a 16-bit number and multibyte UTF-8 texts, for which the length
// and the round trip are expected to hold byte for byte.
INSTANTIATE_TEST_SUITE_P(Texts, RoundTripTest,
                         ::testing::Values("0", "-32768", "32767", "Duration", "17/12/2026",
                                           "2026-12-17", "17.12.2026 г.", "2026年12月17日",
                                           "١٧‏/١٢‏/٢٠٢٦"));

// Every character a number can contain must scramble to something other than a carriage return or
// a line feed.
TEST(ScramblerTest, ScrambledNumbersHoldNoLineBreak)
{
    for (const char c : std::string("-0123456789")) {
        const std::string scrambled = ScrambleText(std::string(1, c));
        ASSERT_EQ(scrambled.size(), 1U);
        EXPECT_NE(scrambled[0], '\r');
        EXPECT_NE(scrambled[0], '\n');
    }
}

// A byte whose moved code leaves the byte range vanishes, so "a", 0xFF, "b" scrambles like "ab",
// and the same rule holds when unscrambling.
TEST(ScramblerTest, ACodeThatLeavesTheByteRangeIsDroppedAndTheRestConverted)
{
    EXPECT_EQ(ScrambleText(std::string("a\xFF" "b", 3)), ScrambleText("ab"));
    EXPECT_EQ(UnscrambleText(std::string("h\x00i", 3)), UnscrambleText("hi"));
    // A hand-edited document: codes below the shift vanish.
    EXPECT_EQ(UnscrambleText("\x01\x02" "8"), "1");
}

// 32767 bytes is the longest text that converts; one byte more gives the empty text in either
// direction.
TEST(ScramblerTest, TooLongATextGivesTheEmptyText)
{
    EXPECT_EQ(ScrambleText(std::string(32767, 'a')).size(), 32767U);
    EXPECT_EQ(ScrambleText(std::string(32768, 'a')), "");
    EXPECT_EQ(UnscrambleText(std::string(40000, 'h')), "");
}

} // namespace
