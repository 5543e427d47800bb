#pragma once
// The reversible disguise of stored texts (reading documents and the update
// reminder's setting): every 8-bit code moves by one fixed shift, up to
// scramble and down to unscramble, and the characters keep their order.
// Texts are byte strings; a UTF-8 text is scrambled byte by byte.

#include <string>
#include <string_view>

namespace yarrowby {

// The shift is part of every stored document and setting: changing it makes
// them unreadable. At most 11, so that every byte a UTF-8 text can hold
// (up to 0xF4) still fits a byte after the move up.
inline constexpr int ScrambleShift = 7;

// A byte whose moved code leaves 0..255 is dropped. A text longer than
// 32,767 bytes gives the empty text.
std::string ScrambleText(std::string_view text);
std::string UnscrambleText(std::string_view text);

} // namespace yarrowby
