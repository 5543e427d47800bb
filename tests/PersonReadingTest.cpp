/*
 * Checks how a PersonReading is filled from PersonEntries and turned into reading numbers.
 * TakeEntries copies the seven entry fields into the record, trimming spaces and turning the
 * number entries into integers. ComputeReadingNumbers then derives NameNumber from the names
 * alone, and UpperTrigram, LowerTrigram and ChangingLine from the birth date alone. FromEntries
 * calls the two in that order, because the numbers are computed from the fields TakeEntries sets.
 */
#include "PersonReading.h"

#include <gtest/gtest.h>

using yarrowby::ComputeReadingNumbers;
using yarrowby::PersonEntries;
using yarrowby::PersonReading;
using yarrowby::TakeEntries;

namespace {

PersonReading FromEntries(const PersonEntries& entries)
{
    PersonReading person;
    TakeEntries(person, entries);
    ComputeReadingNumbers(person);
    return person;
}

PersonEntries Named(std::string first, std::string middle, std::string last)
{
    // Entry order is first, middle and last name, day text, zero-based month index, month name,
    // year text; the date is fixed so that only the names vary.
    return {std::move(first), std::move(middle), std::move(last), "1", 0, "January", "1900"};
}

PersonEntries Born(int day, int month, int year)
{
    // The month is given 1-based and passed as an index, so month 8 goes in as 7; the names are
    // fixed so that only the date varies.
    return {"Ann", "", "Lee", std::to_string(day), month - 1, "Month", std::to_string(year)};
}

struct NameCase {
    const char* first;
    const char* middle;
    const char* last;
    int expected;
};

class NameNumberTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameNumberTest, CountsTrimmedCharactersAndWrapsIntoOneToEight)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(FromEntries(Named(c.first, c.middle, c.last)).NameNumber, c.expected);
}

// The name number is the total code-point count of the three trimmed names, folded into 1 to 8 as
// ((total - 1) mod 8) + 1, or 0 when the total is 0. Example: a total of 14 gives 13 mod 8 = 5,
// plus 1 = 6; a total of 17 gives 1; "Zoë Ødegård" counts 3 + 7 = 10 and gives 2.
INSTANTIATE_TEST_SUITE_P(
    Totals, NameNumberTest,
    ::testing::Values(NameCase{"Ann", "", "Lee", 6},             // 6
                      NameCase{"Anna Mari", "", "Smith", 6},     // 14: the inner blank counts
                      NameCase{" Ann ", "", "Lee", 6},           // blanks around do not count
                      NameCase{"Abcd", "", "Efgh", 8},           // 8 stays 8
                      NameCase{"Abcd", "", "Efghi", 1},          // 9
                      NameCase{"Abcdefgh", "Ijklm", "Nop", 8},   // 16
                      NameCase{"Abcdefgh", "Ijklmnop", "Q", 1},  // 17
                      NameCase{"Abcdefgh", "Ijklmnop", "Qrstuvwx", 8}, // 24
                      NameCase{"Abcdefgh", "Ijklm", "No", 7},    // 15
                      NameCase{"Zoë", "", "Ødegård", 2},         // 3 + 7 code points, not bytes
                      NameCase{"O'Neil-2", "", "x", 1},          // punctuation and digits count
                      NameCase{"\tA", "", "B", 3},               // only the space is trimmed
                      NameCase{"   ", "", "  ", 0},              // all blank: 0, not 8
                      NameCase{"  ", " ", " ", 0}));

struct DateCase {
    int day, month, year;
    int upper, lower, changing;
};

class DateNumbersTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateNumbersTest, FollowDayMonthAndYear)
{
    const DateCase& c = GetParam();
    const PersonReading person = FromEntries(Born(c.day, c.month, c.year));
    EXPECT_EQ(person.UpperTrigram, c.upper);
    EXPECT_EQ(person.LowerTrigram, c.lower);
    EXPECT_EQ(person.ChangingLine, c.changing);
}

// On 1 January the years 1904, 2000 and 2048 give the same three numbers, while 1900 differs in
// the lower trigram and the changing line.
INSTANTIATE_TEST_SUITE_P(Dates, DateNumbersTest,
                         ::testing::Values(DateCase{1, 1, 1900, 2, 4, 6},
                                           DateCase{7, 1, 1900, 8, 4, 6},
                                           DateCase{29, 2, 1900, 7, 4, 5},
                                           DateCase{15, 8, 1975, 7, 7, 6},
                                           DateCase{1, 1, 2000, 2, 8, 4},
                                           DateCase{31, 12, 2050, 3, 2, 5},
                                           DateCase{1, 1, 1904, 2, 8, 4},
                                           DateCase{1, 1, 2048, 2, 8, 4}));

TEST(TakeEntriesTest, CopiesEveryEntryFieldTrimmingOnlySpaces)
{
    PersonReading person;
    // Month index 1 becomes BirthMonth 2, the tab before Lee stays because only spaces are
    // trimmed, and a middle name of one space becomes empty.
    TakeEntries(person, {"  Mary Ann ", " ", "\tLee ", " 29 ", 1, " February ", "1904"});
    EXPECT_EQ(person.FirstName, "Mary Ann");
    EXPECT_EQ(person.MiddleName, "");
    EXPECT_EQ(person.LastName, "\tLee");
    EXPECT_EQ(person.BirthDay, 29);
    EXPECT_EQ(person.BirthMonth, 2);
    EXPECT_EQ(person.BirthMonthName, "February");
    EXPECT_EQ(person.BirthYear, 1904);
}

TEST(TakeEntriesTest, AnEntryThatIsNoNumberKeepsTheFieldAndTheRestIsStillTaken)
{
    PersonReading person;
    person.BirthDay = 12;
    person.BirthYear = 1999;
    // The day "x" and the year "99999" are both refused, leaving 12 and 1999, while the month and
    // the names are still taken.
    TakeEntries(person, {"A", "", "B", "x", 4, "May", "99999"});
    EXPECT_EQ(person.BirthDay, 12);
    EXPECT_EQ(person.BirthYear, 1999);
    EXPECT_EQ(person.BirthMonth, 5);
    EXPECT_EQ(person.FirstName, "A");
}

TEST(ComputeReadingNumbersTest, NamesMoveOnlyTheNameNumberAndTheDateOnlyTheOthers)
{
    // Both people share a birth date, so only the name number may differ between them.
    PersonReading a = FromEntries({"Ann", "", "Lee", "15", 7, "August", "1975"});
    PersonReading b = FromEntries({"Bartholomew", "J", "Smithers", "15", 7, "August", "1975"});
    EXPECT_NE(a.NameNumber, b.NameNumber);
    EXPECT_EQ(a.UpperTrigram, b.UpperTrigram);
    EXPECT_EQ(a.LowerTrigram, b.LowerTrigram);
    EXPECT_EQ(a.ChangingLine, b.ChangingLine);
}

TEST(ComputeReadingNumbersTest, ARecordStartsAtZero)
{
    // A default-constructed record has all four numbers at 0, the same name number that an
    // all-blank name gives.
    const PersonReading person;
    EXPECT_EQ(person.NameNumber, 0);
    EXPECT_EQ(person.UpperTrigram, 0);
    EXPECT_EQ(person.LowerTrigram, 0);
    EXPECT_EQ(person.ChangingLine, 0);
}

} // namespace
