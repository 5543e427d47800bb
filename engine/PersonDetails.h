#pragma once
// The details page for one person: the person's reading numbers go in, the
// engine looks up the profile row of the name number and writes pictures and
// result labels to the page. Each of the page's controls is set on its own; a
// control whose value cannot be had (a number outside its list or table)
// keeps what it showed before. Nothing is kept between calls.

#include <cstdint>

#include "ResultPages.h"

namespace yarrowby {

void ShowPersonDetails(DetailsPage& page, std::int16_t NameNumber, std::int16_t UpperTrigram,
                       std::int16_t LowerTrigram, std::int16_t ChangingLine);

} // namespace yarrowby
