#include "OfferDraw.h"

#include <cmath>

namespace yarrowby {

std::int16_t OfferDrawNumber(float r)
{
    // Single precision throughout: the boundaries between the numbers
    // (e.g. 11/12 between 6 and 7) depend on it.
    const float x = 6.0F * r + 1.0F;
    // Halves go to the even neighbour, as in the default rounding mode.
    const float n = std::nearbyint(x);
    if (!(n >= -32768.0F && n <= 32767.0F))
        return 0;
    return static_cast<std::int16_t>(n);
}

OfferLabel DrawOfferLabel(float r)
{
    switch (OfferDrawNumber(r)) {
    case 2:
    case 4:
    case 6:
        return OfferLabel::FullBrand;
    case 1:
    case 3:
    case 5:
        return OfferLabel::CoBrand;
    default:
        return OfferLabel::Neither;
    }
}

} // namespace yarrowby
