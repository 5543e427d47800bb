#include "Scrambler.h"

namespace yarrowby {

namespace {

// Lengths are counted in 16 bits in every stored format; a longer text was
// never converted.
constexpr std::size_t LongestText = 32767;

std::string Shift(std::string_view text, int by)
{
    std::string result;
    if (text.size() > LongestText)
        return result;
    result.reserve(text.size());
    for (const char c : text) {
        const int moved = static_cast<unsigned char>(c) + by;
        if (moved >= 0 && moved <= 255)
            result.push_back(static_cast<char>(moved));
    }
    return result;
}

} // namespace

std::string ScrambleText(std::string_view text)
{
    return Shift(text, ScrambleShift);
}

std::string UnscrambleText(std::string_view text)
{
    return Shift(text, -ScrambleShift);
}

} // namespace yarrowby
