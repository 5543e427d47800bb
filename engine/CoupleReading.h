#pragma once
// The reading page for a couple: the upper and lower trigram numbers go in,
// are turned into a hexagram code and looked up, and the engine writes the
// six line pictures and the hexagram's number, name, judgement and image to
// the page. A code that matches no hexagram still draws the lines it has and
// shows the headings with empty values.

#include <cstdint>

#include "ResultPages.h"

namespace yarrowby {

void ShowCoupleReading(ReadingPage& page, std::int16_t Upper, std::int16_t Lower);

} // namespace yarrowby
