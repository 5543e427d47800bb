#pragma once
// The texts of the 64 hexagrams, by hexagram index (the number in the
// traditional sequence less one): name, judgement and image. Each text is a
// single paragraph of UTF-8.

#include <array>
#include <string_view>

namespace yarrowby {

inline constexpr int HexagramCount = 64;

extern const std::array<std::string_view, HexagramCount> HexagramName;
extern const std::array<std::string_view, HexagramCount> HexagramJudgement;
extern const std::array<std::string_view, HexagramCount> HexagramImage;

} // namespace yarrowby
