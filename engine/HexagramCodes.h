#pragma once
// Line codes of the trigrams and hexagrams. A couple's upper and lower trigram
// numbers are turned into a code by CoupleHexagramCode, and FindHexagram maps
// that code to a hexagram index (the number in the traditional sequence less
// one), which selects the texts in HexagramTexts.h and the line pictures.
// A code is a string of '1' (solid line) and '2' (broken line), top line first.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "HexagramTexts.h"

namespace yarrowby {

inline constexpr int TrigramCount = 8;

// By trigram number less one: 1 Chien, 2 Tui, 3 Li, 4 Chen, 5 Sun, 6 Kan,
// 7 Ken, 8 Kun.
inline constexpr std::array<std::string_view, TrigramCount> TrigramCode = {
    "111", "211", "121", "221", "112", "212", "122", "222",
};

// By hexagram index: the upper trigram's code followed by the lower one's.
inline constexpr std::array<std::string_view, HexagramCount> HexagramCode = {
    "111111", "222222", "212221", "122212", "212111", "111212", "222212", "212222",
    "112111", "111211", "222111", "111222", "111121", "121111", "222122", "221222",
    "211221", "122112", "222211", "112222", "121221", "122121", "122222", "222221",
    "111221", "122111", "122221", "211112", "212212", "121121", "211122", "221112",
    "111122", "221111", "121222", "222121", "112121", "121211", "212122", "221212",
    "122211", "112221", "211111", "111112", "211222", "222112", "211212", "212112",
    "211121", "121112", "221221", "122122", "112122", "221211", "221121", "121122",
    "112112", "211211", "112212", "212211", "112211", "221122", "212121", "121212",
};

// The code of the upper trigram followed by that of the lower one. A number
// outside 1..8 contributes nothing, so the code may have 6, 3 or 0 lines.
std::string CoupleHexagramCode(std::int16_t Upper, std::int16_t Lower);

// The index of the hexagram whose code equals `code` exactly; nothing for a
// code of any other length or content.
std::optional<int> FindHexagram(std::string_view code);

} // namespace yarrowby
