#pragma once
// One person's profile, looked up by the person's name number (1..9): the
// trigram, its group, element and colour, a text about the element, and the
// eight compass directions. PersonDetails reads a row and writes it to the
// details page. Texts are UTF-8; paragraphs are separated by an empty line
// (CR LF CR LF), which the element label shows as line breaks.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace yarrowby {

struct ProfileRow {
    std::string_view TrigramName;
    std::string_view TrigramGroup;
    std::string_view TrigramElement;
    std::string_view ElementText;
    std::string_view TrigramColour;
    std::string_view SuccessDirection;
    std::string_view HealthDirection;
    std::string_view RelationshipsDirection;
    std::string_view PersonalDirection;
    std::string_view MishapsDirection;
    std::string_view FiveGhostsDirection;
    std::string_view SixKillingsDirection;
    std::string_view TotalLossDirection;
};

inline constexpr int ProfileRowCount = 9;

// Rows 1..9 at index 0..8. The numbering is the name number's, not the
// trigram numbering of HexagramCodes.h.
extern const std::array<ProfileRow, ProfileRowCount> ProfileTable;

// The row numbered `number`, nothing outside 1..9.
std::optional<ProfileRow> FindProfileRow(std::int16_t number);

// The ElementText of the rows with element `element` ("Water", "Earth",
// "Wood", "Metal", "Fire"); empty for any other name.
std::string_view TextOfElement(std::string_view element);

} // namespace yarrowby
