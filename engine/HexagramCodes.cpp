/*
 * Builds a couple's code from two trigram numbers and finds its hexagram by a linear scan of
 * HexagramCode.
 */
#include "HexagramCodes.h"

namespace yarrowby {

namespace {

void AppendTrigram(std::string& code, std::int16_t number)
{
    // A number outside 1..8, such as 0 or 9, appends nothing.
    if (number >= 1 && number <= TrigramCount)
        code += TrigramCode[static_cast<std::size_t>(number - 1)];
}

} // namespace

std::string CoupleHexagramCode(std::int16_t Upper, std::int16_t Lower)
{
    std::string code;
    AppendTrigram(code, Upper);
    AppendTrigram(code, Lower);
    return code;
}

std::optional<int> FindHexagram(std::string_view code)
{
    for (int index = 0; index < HexagramCount; ++index) {
        // The first exact match is returned.
        if (HexagramCode[static_cast<std::size_t>(index)] == code)
            return index;
    }
    return std::nullopt;
}

} // namespace yarrowby
