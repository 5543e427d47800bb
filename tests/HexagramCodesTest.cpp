/*
 * Tests CoupleHexagramCode, which joins an upper and a lower trigram number into a string of line
 * digits, and FindHexagram, which maps such a string to a hexagram index (number less one) or to
 * nothing. All 64 trigram pairs are compared with the traditional table. Pairs with a number
 * outside 1..8 show that such a trigram adds no lines and that the shorter code finds nothing.
 */
#include "HexagramCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using yarrowby::CoupleHexagramCode;
using yarrowby::FindHexagram;

namespace {

// Hexagram number by upper trigram (row) and lower trigram (column), 1..8.
// Every number appears once, so passing all cells also shows that the code
// table has 64 different six-line codes.
constexpr int ExpectedNumber[8][8] = {
    {1, 10, 13, 25, 44, 6, 33, 12},   {43, 58, 49, 17, 28, 47, 31, 45},
    {14, 38, 30, 21, 50, 64, 56, 35}, {34, 54, 55, 51, 32, 40, 62, 16},
    {9, 61, 37, 42, 57, 59, 53, 20},  {5, 60, 63, 3, 48, 29, 39, 8},
    {26, 41, 22, 27, 18, 4, 52, 23},  {11, 19, 36, 24, 46, 7, 15, 2},
};

struct Cell {
    std::int16_t upper;
    std::int16_t lower;
};

// Upper is the outer loop, so the generated test names run from Upper1Lower1 to Upper8Lower8.
std::vector<Cell> AllCells()
{
    std::vector<Cell> cells;
    for (std::int16_t upper = 1; upper <= 8; ++upper)
        for (std::int16_t lower = 1; lower <= 8; ++lower)
            cells.push_back({upper, lower});
    return cells;
}

class CoupleHexagramTest : public ::testing::TestWithParam<Cell> {};

TEST_P(CoupleHexagramTest, UpperAndLowerTrigramGiveTheHexagramOfTheTable)
{
    const Cell cell = GetParam();
    const std::string code = CoupleHexagramCode(cell.upper, cell.lower);
    EXPECT_EQ(code.size(), 6u);
    // Table numbers start at 1 but FindHexagram returns an index, hence the minus one. For
    // example, upper 6 over lower 1 expects number 5, which is index 4.
    EXPECT_EQ(FindHexagram(code), ExpectedNumber[cell.upper - 1][cell.lower - 1] - 1)
        << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(AllPairs, CoupleHexagramTest, ::testing::ValuesIn(AllCells()),
                         [](const auto& info) {
                             return "Upper" + std::to_string(info.param.upper) + "Lower" +
                                    std::to_string(info.param.lower);
                         });

struct PartialCase {
    const char* name;
    std::int16_t upper;
    std::int16_t lower;
    const char* code;
};

class PartialCodeTest : public ::testing::TestWithParam<PartialCase> {};

TEST_P(PartialCodeTest, NumbersOutsideOneToEightAddNoLinesAndFindNothing)
{
    const PartialCase& c = GetParam();
    const std::string code = CoupleHexagramCode(c.upper, c.lower);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(FindHexagram(code), std::nullopt);
}

// The number outside 1..8 contributes no digits and the other trigram keeps its own three. For
// example, -1 with 8 gives "222", and 6 with 12 gives "212".
INSTANTIATE_TEST_SUITE_P(
    Cases, PartialCodeTest,
    ::testing::Values(PartialCase{"UpperNine", 9, 1, "111"},
                      PartialCase{"UpperZero", 0, 1, "111"},
                      PartialCase{"LowerZero", 1, 0, "111"},
                      PartialCase{"LowerNine", 1, 9, "111"},
                      PartialCase{"UpperNegativeLowerKun", -1, 8, "222"},
                      PartialCase{"UpperKanLowerTwelve", 6, 12, "212"},
                      PartialCase{"BothOutside", 0, 9, ""},
                      PartialCase{"BothAtTheLimits", 32767, -32768, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a code equal to a table entry matches: "111111" is index 0 and "121212" is index 63.
// Prefixes, longer strings and other digits all miss.
TEST(FindHexagramTest, OnlyAnExactCodeMatches)
{
    EXPECT_EQ(FindHexagram("111111"), 0);
    EXPECT_EQ(FindHexagram("121212"), 63);
    EXPECT_EQ(FindHexagram("11111"), std::nullopt);   // a prefix of hexagram 1
    EXPECT_EQ(FindHexagram("1111111"), std::nullopt); // hexagram 1 and one more line
    EXPECT_EQ(FindHexagram("111113"), std::nullopt);
    EXPECT_EQ(FindHexagram(""), std::nullopt);
}

} // namespace
