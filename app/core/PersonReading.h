#pragma once
// One person's entries and the four reading numbers derived from them.
// The window reads its controls into PersonEntries, TakeEntries copies them
// into the record, ComputeReadingNumbers derives the numbers that the reading
// engine and the reading documents use. Plain C++; texts are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yarrowby {

struct PersonReading {
    std::string FirstName;
    std::string MiddleName;
    std::string LastName;
    std::int16_t BirthDay = 0;
    std::int16_t BirthMonth = 0;
    std::string BirthMonthName;
    std::int16_t BirthYear = 0;

    std::int16_t NameNumber = 0;
    std::int16_t UpperTrigram = 0;
    std::int16_t LowerTrigram = 0;
    std::int16_t ChangingLine = 0;

    bool operator==(const PersonReading&) const = default;
};

// One person's entries as the input page holds them.
struct PersonEntries {
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string dayText;    // selected text of the day list
    int monthPosition = 0;  // selected position of the month list, 0 = January
    std::string monthText;  // selected text of the month list
    std::string yearText;   // selected text of the year list
};

void TakeEntries(PersonReading& person, const PersonEntries& entries);
void ComputeReadingNumbers(PersonReading& person);

// Helpers shared with the entry checks and the documents.
std::string TrimSpaces(std::string_view text);
std::size_t CountCharacters(std::string_view utf8);
// A decimal integer with optional blanks around it; nullopt unless it fits 16 bits.
std::optional<std::int16_t> ParseDecimal16(std::string_view text);

} // namespace yarrowby
