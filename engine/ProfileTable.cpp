/*
 * Holds the nine profile rows as constant data and answers two lookups on them: one by name number
 * and one by element name. Each row's fields are string_views into string literals, so a row
 * handed out by value still points at text that lives for the whole program. The element texts are
 * shared constants, so every row of one element carries the same text, and TextOfElement can stop
 * at the first row that matches.
 */
#include "ProfileTable.h"

namespace yarrowby {

namespace {

// The compiler joins adjacent literals into one string, so the view covers all three paragraphs
// without any assembly at run time.
constexpr std::string_view WaterText =
    "You will flow like water. You have a flexible and adjusting nature. You may seem stable "
    "but in reality you are restless. You will make a good leader, as you are confident and "
    "clear about your decisions. You have a magnetic personality."
    "\r\n\r\n"
    "Element Water is compatible with elements Tree and Metal."
    "\r\n\r\n"
    "Element Water is not compatible with elements Fire and Soil";

// Earth has no sentence about the elements it does not go with.
constexpr std::string_view EarthText =
    "You are grounded and have strong roots that spread throughout the soil. You are very "
    "loyal and dependable. At the same time you can be stubborn and stick to your decisions. "
    "You can be the best friend or the worst enemy."
    "\r\n\r\n"
    "Element Earth is compatible with elements Fire and Metal.";

// This one text serves both Wood rows of the table, Chen and Sun.
constexpr std::string_view WoodText =
    "You are committed to your work and always fulfill your commitments. You are always young "
    "at heart and aim to reach the top and spread out."
    "\r\n\r\n"
    "Element Wood is compatible with elements Water and Fire."
    "\r\n\r\n"
    "Element Wood is not compatible with elements Fire and Tree.";

// This text is shared by the Chien and Tui rows.
constexpr std::string_view MetalText =
    "You are a deep thinker and believe in discovering things for yourself. You are "
    "disciplined and methodical by nature. You believe more in quality than quantity."
    "\r\n\r\n"
    "Element Metal is compatible with elements Water and Soil."
    "\r\n\r\n"
    "Element Metal is not compatible with elements Fire and Wood.";

// Only the Li row, number 9, uses this text.
constexpr std::string_view FireText =
    "You have a lot of passion and fire burning inside you. You have an attractive "
    "personality and are always enthusiastic about doing things. You need to be surrounded "
    "by people and hate loneliness."
    "\r\n\r\n"
    "Element Fire is compatible with elements Wood and Soil."
    "\r\n\r\n"
    "Element Fire is not compatible with elements Metal and Soil.";

} // namespace

// Constant-initialised, so other static initialisers may read it safely.
constinit const std::array<ProfileRow, ProfileRowCount> ProfileTable = {{
    {"Kan", "East", "Water", WaterText, "Off-White", "South East", "East", "South", "North",
     "West", "North East", "North West", "South West"},
    {"Kun", "West", "Earth", EarthText, "Black", "North East", "West", "North West",
     "South West", "East", "South East", "South", "North"},
    {"Chen", "East", "Wood", WoodText, "Green", "South", "North", "South East", "East",
     "South West", "North West", "North East", "West"},
    {"Sun", "East", "Wood", WoodText, "Blue", "North", "South", "East", "South East",
     "North West", "South West", "West", "North East"},
    {"Kun", "West", "Earth", EarthText, "Orange", "North East", "West", "North West",
     "South West", "East", "South East", "South", "North"},
    {"Chien", "West", "Metal", MetalText, "Gray", "West", "North East", "South West",
     "North West", "South East", "East", "North", "South"},
    {"Tui", "West", "Metal", MetalText, "Red", "North West", "South West", "North East",
     "West", "North", "South", "South East", "East"},
    {"Ken", "West", "Earth", EarthText, "White", "South West", "North West", "West",
     "North East", "South", "North", "East", "South East"},
    {"Li", "East", "Fire", FireText, "Purple", "East", "South East", "North", "South",
     "North East", "West", "South West", "North West"},
}};

// Returns the row by value. The copy holds thirteen views into static text, so the caller may keep
// it for as long as it likes.
std::optional<ProfileRow> FindProfileRow(std::int16_t number)
{
    // The range is checked before the subtraction. Without it, 0 would become index -1, which
    // turns into a huge value once cast to size_t.
    if (number < 1 || number > ProfileRowCount)
        return std::nullopt;
    // Row numbers start at 1, so number 9 reads index 8, the Li row.
    return ProfileTable[static_cast<std::size_t>(number - 1)];
}

std::string_view TextOfElement(std::string_view element)
{
    // Scans the rows in order. Every row of one element holds the same text constant, so which
    // matching row is found first does not change the answer.
    for (const ProfileRow& row : ProfileTable) {
        // The comparison is exact and case-sensitive, so "water" or " Water" finds nothing.
        if (row.TrigramElement == element)
            return row.ElementText;
    }
    // Returns a default view of size zero for any name that no row carries.
    return {};
}

} // namespace yarrowby
