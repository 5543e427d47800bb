#pragma once
// The draw that decides which offer label the main window brings to the
// front: a number in [0, 1) from Services::nextRandom goes in, the label to
// raise comes out. Pure; the window does the raising.

#include <cstdint>

namespace yarrowby {

enum class OfferLabel {
    FullBrand, // the fully branded offer goes to the front
    CoBrand,   // the co-brand offer goes to the front
    Neither,   // both stay where they are
};

// The drawn number, 1..7 for r in [0, 1). A NaN or a draw too large for
// 16 bits gives 0, which moves neither label.
std::int16_t OfferDrawNumber(float r);

// Even numbers raise the fully branded label, odd ones below 7 the co-brand
// label, 7 neither.
OfferLabel DrawOfferLabel(float r);

} // namespace yarrowby
