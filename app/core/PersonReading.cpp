#include "PersonReading.h"

#include <charconv>
#include <limits>

namespace yarrowby {

namespace {

// Reading numbers wrap into 1..modulus, a remainder of 0 standing for the
// modulus itself. The sum is formed in 16 bits, as the stored numbers are:
// a sum that does not fit leaves the number as it was.
void SetWrapped(std::int16_t& number, int sum, int modulus)
{
    if (sum < std::numeric_limits<std::int16_t>::min()
        || sum > std::numeric_limits<std::int16_t>::max())
        return;
    const int remainder = sum % modulus;
    number = static_cast<std::int16_t>(remainder == 0 ? modulus : remainder);
}

} // namespace

std::string TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::size_t CountCharacters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::optional<std::int16_t> ParseDecimal16(std::string_view text)
{
    const std::string trimmed = TrimSpaces(text);
    std::int16_t value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end || trimmed.empty())
        return std::nullopt;
    return value;
}

void TakeEntries(PersonReading& person, const PersonEntries& entries)
{
    person.FirstName = TrimSpaces(entries.firstName);
    person.MiddleName = TrimSpaces(entries.middleName);
    person.LastName = TrimSpaces(entries.lastName);
    if (const auto day = ParseDecimal16(entries.dayText))
        person.BirthDay = *day;
    person.BirthMonth = static_cast<std::int16_t>(entries.monthPosition + 1);
    person.BirthMonthName = TrimSpaces(entries.monthText);
    if (const auto year = ParseDecimal16(entries.yearText))
        person.BirthYear = *year;
}

void ComputeReadingNumbers(PersonReading& person)
{
    const long long letters = static_cast<long long>(CountCharacters(person.FirstName))
        + static_cast<long long>(CountCharacters(person.MiddleName))
        + static_cast<long long>(CountCharacters(person.LastName));
    // A total of 0 (every name blank) stays 0 rather than wrapping to 8.
    if (letters == 0)
        person.NameNumber = 0;
    else
        person.NameNumber = static_cast<std::int16_t>((letters - 1) % 8 + 1);

    SetWrapped(person.UpperTrigram, person.BirthDay + person.BirthMonth, 8);
    SetWrapped(person.LowerTrigram, person.BirthYear, 8);
    SetWrapped(person.ChangingLine, person.BirthDay + person.BirthMonth + person.BirthYear, 6);
}

} // namespace yarrowby
