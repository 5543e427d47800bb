#include "EntryChecks.h"

#include "PersonReading.h"

namespace yarrowby {

namespace {

constexpr int February = 1;

bool IsThirtyDayMonth(int monthPosition)
{
    // April, June, September, November.
    return monthPosition == 3 || monthPosition == 5 || monthPosition == 8
        || monthPosition == 10;
}

// Every fourth year is a leap year, with no century rule: 1900 counts as one.
// Readings have always been checked this way, so it stays.
bool IsLeapYear(const std::string& yearText)
{
    const auto year = ParseDecimal16(yearText);
    return year && *year % 4 == 0;
}

std::optional<EntryFailure> CheckDate(const EntryValues& values, int person)
{
    const int day = values.dayPosition[person] + 1;
    const int month = values.monthPosition[person];
    if (month == February) {
        const int lastDay = IsLeapYear(values.yearText[person]) ? 29 : 28;
        if (day > lastDay)
            return EntryFailure{QStringLiteral("Please Enter Correct Date Or Month!"),
                                MessageCode::Information, std::nullopt};
    }
    if (IsThirtyDayMonth(month) && day == 31)
        return EntryFailure{QStringLiteral("Please Enter Correct Date Or Month !"),
                            MessageCode::Information, std::nullopt};
    return std::nullopt;
}

} // namespace

std::optional<EntryFailure> CheckEntries(const EntryValues& values)
{
    struct NameCheck {
        const std::string& text;
        const char* message;
        int box;
    };
    const NameCheck names[] = {
        {values.firstName[0], "Please Enter Your First Name", 0},
        {values.lastName[0], "Please Enter Your Last Name", 2},
        {values.firstName[1], "Please Enter Your Partner's First Name", 3},
        {values.lastName[1], "Please Enter Your Partner's Last Name", 5},
    };
    // A name of blanks only is present: only an empty box fails.
    for (const NameCheck& check : names) {
        if (check.text.empty())
            return EntryFailure{QString::fromUtf8(check.message), MessageCode::Critical, check.box};
    }
    for (int person = 0; person < 2; ++person) {
        if (auto failure = CheckDate(values, person))
            return failure;
    }
    return std::nullopt;
}

} // namespace yarrowby
