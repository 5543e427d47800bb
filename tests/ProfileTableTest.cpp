/*
 * Checks the profile table behind FindProfileRow and the element texts returned by TextOfElement.
 * Elements holds the expected paragraphs of each element, Joined builds from them the text the
 * code must return, and ExpectedElementText supplies that text to the row tests for the element a
 * row names. Rows 1 to 9 are compared field by field with literal trigram names, groups, elements,
 * colours and eight directions. Rows 2 and 5 must match in everything but colour, and numbers
 * outside 1 to 9 must find no row.
 */
#include "ProfileTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

using yarrowby::FindProfileRow;
using yarrowby::ProfileRow;
using yarrowby::TextOfElement;

namespace {

// One element name and its paragraphs, in the order they must appear in the text.
struct ElementCase {
    const char* element;
    std::vector<std::string> paragraphs;
};

const std::vector<ElementCase> Elements = {
    {"Water",
     {"You will flow like water. You have a flexible and adjusting nature. You may seem stable "
      "but in reality you are restless. You will make a good leader, as you are confident and "
      "clear about your decisions. You have a magnetic personality.",
      "Element Water is compatible with elements Tree and Metal.",
      "Element Water is not compatible with elements Fire and Soil"}},
    {"Earth",
     {"You are grounded and have strong roots that spread throughout the soil. You are very "
      "loyal and dependable. At the same time you can be stubborn and stick to your "
      "decisions. You can be the best friend or the worst enemy.",
      "Element Earth is compatible with elements Fire and Metal."}},
    {"Wood",
     {"You are committed to your work and always fulfill your commitments. You are always "
      "young at heart and aim to reach the top and spread out.",
      "Element Wood is compatible with elements Water and Fire.",
      "Element Wood is not compatible with elements Fire and Tree."}},
    {"Metal",
     {"You are a deep thinker and believe in discovering things for yourself. You are "
      "disciplined and methodical by nature. You believe more in quality than quantity.",
      "Element Metal is compatible with elements Water and Soil.",
      "Element Metal is not compatible with elements Fire and Wood."}},
    {"Fire",
     {"You have a lot of passion and fire burning inside you. You have an attractive "
      "personality and are always enthusiastic about doing things. You need to be "
      "surrounded by people and hate loneliness.",
      "Element Fire is compatible with elements Wood and Soil.",
      "Element Fire is not compatible with elements Metal and Soil."}},
};

// Paragraphs separated by one empty line, nothing before or after.
std::string Joined(const std::vector<std::string>& paragraphs)
{
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // A separator goes only between paragraphs, so three paragraphs give two "\r\n\r\n" runs
        // and no line end at the start or end.
        if (!text.empty())
            text += "\r\n\r\n";
        text += paragraph;
    }
    return text;
}

std::string ExpectedElementText(std::string_view element)
{
    // Names are compared exactly, so case matters.
    for (const ElementCase& c : Elements) {
        if (c.element == element)
            return Joined(c.paragraphs);
    }
    // ADD_FAILURE marks the calling test as failed but lets it continue; the empty text returned
    // then also fails the comparison that follows.
    ADD_FAILURE() << "no such element " << element;
    return {};
}

class ElementTextTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementTextTest, IsTheParagraphsSeparatedByOneEmptyLine)
{
    const ElementCase& c = GetParam();
    const std::string_view text = TextOfElement(c.element);
    EXPECT_EQ(text, Joined(c.paragraphs));

    // Line ends only as paragraph breaks: splitting there gives back the paragraphs.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Each separator found closes one piece, and the search resumes 4 characters later, past the
    // whole separator; the text after the last separator becomes the final piece. Example:
    // "A\r\n\r\nB" gives "A" and "B".
    for (std::size_t at; (at = text.find("\r\n\r\n", start)) != std::string_view::npos;
         start = at + 4)
        pieces.emplace_back(text.substr(start, at - start));
    pieces.emplace_back(text.substr(start));
    EXPECT_EQ(pieces, c.paragraphs);
    // A lone CR or LF, or a run of three line ends, would leave a line-end character inside a
    // piece; for example, "A\r\n\r\n\r\nB" leaves "\r\nB" as its last piece.
    for (const std::string& piece : pieces)
        EXPECT_EQ(piece.find_first_of("\r\n"), std::string::npos) << piece;
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementTextTest, ::testing::ValuesIn(Elements),
                         [](const auto& info) { return std::string(info.param.element); });

// Lookup is exact: "Soil" appears in the paragraphs but is no element, lower-case "water" does not
// match "Water", and the empty name matches nothing; each gives an empty text.
TEST(ElementTextTest, UnknownElementHasNoText)
{
    EXPECT_EQ(TextOfElement("Soil"), "");
    EXPECT_EQ(TextOfElement("water"), "");
    EXPECT_EQ(TextOfElement(""), "");
}

struct RowCase {
    std::int16_t number;
    const char* name;
    const char* group;
    const char* element;
    const char* colour;
    // Success, Health, Relationships, Personal, Mishaps, FiveGhosts,
    // SixKillings, TotalLoss.
    std::array<const char*, 8> directions;
};

// The order matches the directions comment in RowCase, so the two arrays can be compared index by
// index.
std::array<std::string_view, 8> DirectionsOf(const ProfileRow& row)
{
    return {row.SuccessDirection,    row.HealthDirection,      row.RelationshipsDirection,
            row.PersonalDirection,   row.MishapsDirection,     row.FiveGhostsDirection,
            row.SixKillingsDirection, row.TotalLossDirection};
}

class ProfileRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ProfileRowTest, HoldsTheTrigramItsElementTextAndDirections)
{
    const RowCase& c = GetParam();
    const std::optional<ProfileRow> row = FindProfileRow(c.number);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TrigramName, c.name);
    EXPECT_EQ(row->TrigramGroup, c.group);
    EXPECT_EQ(row->TrigramElement, c.element);
    // The row's element text must equal the whole joined text of the element the row names.
    EXPECT_EQ(row->ElementText, ExpectedElementText(c.element));
    EXPECT_EQ(row->TrigramColour, c.colour);
    const std::array<std::string_view, 8> directions = DirectionsOf(*row);
    for (std::size_t i = 0; i < directions.size(); ++i)
        EXPECT_EQ(directions[i], c.directions[i]) << "direction column " << i;
}

// Rows 2 and 5 both name Kun, the West group and Earth, and they carry the same directions.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileRowTest,
    ::testing::Values(
        RowCase{1, "Kan", "East", "Water", "Off-White",
                {"South East", "East", "South", "North", "West", "North East", "North West",
                 "South West"}},
        RowCase{2, "Kun", "West", "Earth", "Black",
                {"North East", "West", "North West", "South West", "East", "South East",
                 "South", "North"}},
        RowCase{3, "Chen", "East", "Wood", "Green",
                {"South", "North", "South East", "East", "South West", "North West",
                 "North East", "West"}},
        RowCase{4, "Sun", "East", "Wood", "Blue",
                {"North", "South", "East", "South East", "North West", "South West", "West",
                 "North East"}},
        RowCase{5, "Kun", "West", "Earth", "Orange",
                {"North East", "West", "North West", "South West", "East", "South East",
                 "South", "North"}},
        RowCase{6, "Chien", "West", "Metal", "Gray",
                {"West", "North East", "South West", "North West", "South East", "East",
                 "North", "South"}},
        RowCase{7, "Tui", "West", "Metal", "Red",
                {"North West", "South West", "North East", "West", "North", "South",
                 "South East", "East"}},
        RowCase{8, "Ken", "West", "Earth", "White",
                {"South West", "North West", "West", "North East", "South", "North", "East",
                 "South East"}},
        RowCase{9, "Li", "East", "Fire", "Purple",
                {"East", "South East", "North", "South", "North East", "West", "South West",
                 "North West"}}),
    [](const auto& info) { return "Row" + std::to_string(info.param.number); });

TEST(ProfileTableTest, RowsTwoAndFiveDifferOnlyInColour)
{
    const std::optional<ProfileRow> two = FindProfileRow(2);
    const std::optional<ProfileRow> five = FindProfileRow(5);
    ASSERT_TRUE(two && five);
    // Everything but the colour goes into one tuple, which compares field by field, with the eight
    // directions compared as one array.
    const auto allButColour = [](const ProfileRow& row) {
        return std::tuple(row.TrigramName, row.TrigramGroup, row.TrigramElement, row.ElementText,
                          DirectionsOf(row));
    };
    EXPECT_EQ(allButColour(*two), allButColour(*five));
    EXPECT_NE(two->TrigramColour, five->TrigramColour);
}

class MissingRowTest : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(MissingRowTest, NumbersOutsideOneToNineHaveNoRow)
{
    // An empty optional converts to false, so any row found for these numbers fails the test.
    EXPECT_FALSE(FindProfileRow(GetParam()));
}

// Zero, a negative number, one past 9, and both 16-bit extremes.
INSTANTIATE_TEST_SUITE_P(Numbers, MissingRowTest,
                         ::testing::Values(0, -1, 10, 32767, -32768));

} // namespace
