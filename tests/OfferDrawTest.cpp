/*
 * Checks OfferDrawNumber, which maps a draw r in [0, 1) to 6r + 1 rounded half to even, and
 * DrawOfferLabel, which names the offer for that draw. In the cases, the odd results 1, 3 and 5
 * give CoBrand, the even results 2, 4 and 6 give FullBrand, and 7 gives Neither. NaN, infinity and
 * large draws outside the range also give Neither.
 */
#include "OfferDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using yarrowby::DrawOfferLabel;
using yarrowby::OfferDrawNumber;
using yarrowby::OfferLabel;

namespace {

struct DrawCase {
    float r;
    int n;
    OfferLabel label;
};

// gtest prints parameters with this; the hexfloat form tells apart neighbouring floats such as
// 11/12 and its two neighbours, which look alike in decimal.
std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << "r=" << std::hexfloat << c.r << std::defaultfloat << " (" << c.r << ")";
}

class OfferDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(OfferDrawTest, RoundsSixRPlusOneHalvesToEvenAndPicksTheLabel)
{
    const DrawCase& c = GetParam();
    // Example: 0.25 gives 6 * 0.25 + 1 = 2.5, which rounds to the even 2 rather than 3.
    EXPECT_EQ(OfferDrawNumber(c.r), c.n);
    EXPECT_EQ(DrawOfferLabel(c.r), c.label);
}

// In single precision 6 * (11/12) is exactly 5.5, so 11/12 and the float just
// below it give 6.5 -> 6; the float just above gives more than 6.5 -> 7.
INSTANTIATE_TEST_SUITE_P(
    Draws, OfferDrawTest,
    ::testing::Values(DrawCase{0.0F, 1, OfferLabel::CoBrand},
                      DrawCase{1.0F / 12.0F, 2, OfferLabel::FullBrand}, // 1.5 -> 2
                      DrawCase{0.25F, 2, OfferLabel::FullBrand},        // 2.5 -> 2, not 3
                      DrawCase{0.4F, 3, OfferLabel::CoBrand},           // 3.4
                      DrawCase{5.0F / 12.0F, 4, OfferLabel::FullBrand}, // 3.5 -> 4
                      DrawCase{0.6F, 5, OfferLabel::CoBrand},           // 4.6
                      DrawCase{0.75F, 6, OfferLabel::FullBrand},        // 5.5 -> 6, not 5
                      DrawCase{std::nextafter(11.0F / 12.0F, 0.0F), 6, OfferLabel::FullBrand},
                      DrawCase{11.0F / 12.0F, 6, OfferLabel::FullBrand},
                      DrawCase{std::nextafter(11.0F / 12.0F, 1.0F), 7, OfferLabel::Neither},
                      DrawCase{0.99999994F, 7, OfferLabel::Neither}));

// Only the label is checked for these draws; the number they produce is left open.
TEST(OfferDrawRangeTest, ADrawOutsideZeroToOneMovesNeitherLabel)
{
    EXPECT_EQ(DrawOfferLabel(std::numeric_limits<float>::quiet_NaN()), OfferLabel::Neither);
    EXPECT_EQ(DrawOfferLabel(std::numeric_limits<float>::infinity()), OfferLabel::Neither);
    EXPECT_EQ(DrawOfferLabel(1.0e9F), OfferLabel::Neither);
}

} // namespace
