/*
 * Tests CheckEntries, which takes both persons' names and birth dates and returns nothing when
 * they are acceptable, or an EntryFailure carrying a message, a message code and an optional name
 * box to focus. Each test starts from one complete entry and changes a single part. The cases pin
 * the order of the checks: names before dates, and the user before the partner. Dates are given as
 * zero-based day and month list positions plus a year string.
 */
#include "EntryChecks.h"

#include <gtest/gtest.h>

using yarrowby::CheckEntries;
using yarrowby::EntryFailure;
using yarrowby::EntryValues;
using yarrowby::MessageCode;

namespace {

// The two messages differ only by the space before the exclamation mark, which lets each test tell
// the February check from the thirty-day-month check.
const QString FebruaryMessage = QStringLiteral("Please Enter Correct Date Or Month!");
const QString ThirtyDayMessage = QStringLiteral("Please Enter Correct Date Or Month !");

// Both persons named and born on 1 January 1900.
EntryValues Complete()
{
    EntryValues values;
    values.firstName = {"Ann", "Bob"};
    values.lastName = {"Lee", "Ray"};
    values.dayPosition = {0, 0};
    values.monthPosition = {0, 0};
    values.yearText = {"1900", "1900"};
    return values;
}

EntryValues WithDate(int person, int day, int month, int year)
{
    EntryValues values = Complete();
    // Positions are zero-based, so day 31 becomes position 30 and April becomes month position 3.
    values.dayPosition[person] = day - 1;
    values.monthPosition[person] = month - 1;
    values.yearText[person] = std::to_string(year);
    return values;
}

TEST(EntryChecksTest, CompleteEntriesPass)
{
    EXPECT_EQ(CheckEntries(Complete()), std::nullopt);
}

// `focus` is the name box index expected back: 0 and 2 for the user's first and last name, 3 and 5
// for the partner's.
struct NameCase {
    const char* name;
    std::function<void(EntryValues&)> change;
    const char* message;
    int focus;
};

class MissingNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MissingNameTest, ReportsTheFirstMissingNameAndFocusesItsBox)
{
    EntryValues values = Complete();
    GetParam().change(values);
    EXPECT_EQ(CheckEntries(values),
              (EntryFailure{QString::fromUtf8(GetParam().message), MessageCode::Critical,
                            GetParam().focus}));
}

// In the last case, day position 30 with month position 1 makes 31 February, which would fail on
// its own, yet the missing name is still reported.
INSTANTIATE_TEST_SUITE_P(
    Names, MissingNameTest,
    ::testing::Values(
        NameCase{"AllFourEmpty",
                 [](EntryValues& v) { v.firstName = {"", ""}; v.lastName = {"", ""}; },
                 "Please Enter Your First Name", 0},
        NameCase{"UserLastAndPartnerNamesEmpty",
                 [](EntryValues& v) { v.lastName = {"", ""}; v.firstName[1] = ""; },
                 "Please Enter Your Last Name", 2},
        NameCase{"PartnerFirst", [](EntryValues& v) { v.firstName[1] = ""; },
                 "Please Enter Your Partner's First Name", 3},
        NameCase{"PartnerLast", [](EntryValues& v) { v.lastName[1] = ""; },
                 "Please Enter Your Partner's Last Name", 5},
        // Names are checked before dates.
        NameCase{"PartnerLastBeforeUserDate",
                 [](EntryValues& v) { v.lastName[1] = ""; v.dayPosition[0] = 30; v.monthPosition[0] = 1; },
                 "Please Enter Your Partner's Last Name", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A name counts as present whenever it is non-empty. Blanks are not trimmed before the check.
TEST(EntryChecksTest, ANameOfBlanksOnlyIsPresent)
{
    EntryValues values = Complete();
    values.firstName[0] = " ";
    values.lastName[1] = "   ";
    EXPECT_EQ(CheckEntries(values), std::nullopt);
}

struct DateCase {
    int day, month, year;
    std::optional<QString> message;
};

class DateCheckTest : public ::testing::TestWithParam<DateCase> {};

// Each date is tried once for the user and once for the partner, with the other person left at 1
// January 1900. A date failure carries the Information code and focuses no name box.
TEST_P(DateCheckTest, UserAndPartnerDatesAreCheckedAlike)
{
    const DateCase& c = GetParam();
    for (int person : {0, 1}) {
        const auto failure = CheckEntries(WithDate(person, c.day, c.month, c.year));
        if (!c.message) {
            EXPECT_EQ(failure, std::nullopt) << "person " << person;
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << "person " << person;
        EXPECT_EQ(failure->message, *c.message);
        EXPECT_EQ(failure->code, MessageCode::Information);
        EXPECT_EQ(failure->focusNameBox, std::nullopt);
    }
}

// 29 February fails only in years that are not multiples of four, such as 1901 and 1903. Days 30
// and 31 of February fail in any year. Day 31 fails in April, June, September and November.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateCheckTest,
    ::testing::Values(DateCase{29, 2, 1900, std::nullopt}, // every fourth year, 1900 too
                      DateCase{29, 2, 1904, std::nullopt},
                      DateCase{29, 2, 2000, std::nullopt},
                      DateCase{29, 2, 2048, std::nullopt},
                      DateCase{29, 2, 1901, FebruaryMessage},
                      DateCase{30, 2, 2000, FebruaryMessage},
                      DateCase{31, 2, 1903, FebruaryMessage},
                      DateCase{28, 2, 1901, std::nullopt},
                      DateCase{31, 4, 1990, ThirtyDayMessage},
                      DateCase{31, 6, 1990, ThirtyDayMessage},
                      DateCase{31, 9, 1990, ThirtyDayMessage},
                      DateCase{31, 11, 1990, ThirtyDayMessage},
                      DateCase{30, 4, 1990, std::nullopt},
                      DateCase{31, 3, 1990, std::nullopt},
                      DateCase{31, 12, 2050, std::nullopt}));

// The user is born on 31 April and the partner on 30 February (day position 29, month position 1).
// Only the user's thirty-day message comes back.
TEST(EntryChecksTest, OnlyTheUsersDateIsReportedWhenBothAreImpossible)
{
    EntryValues values = WithDate(0, 31, 4, 1990);
    values.dayPosition[1] = 29;
    values.monthPosition[1] = 1;
    // The ASSERT stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(CheckEntries(values).has_value());
    EXPECT_EQ(CheckEntries(values)->message, ThirtyDayMessage);
}

} // namespace
