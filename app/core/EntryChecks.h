#pragma once
// The checks run before a reading: both persons' first and last names must be
// present and each date of birth must exist. CheckEntries is pure; the main
// window reads its controls into EntryValues, shows the failure's message
// through the services seam and then moves the focus.

#include "Services.h"

#include <array>
#include <optional>
#include <string>

namespace yarrowby {

// Index 0 is the user, 1 the partner. Names are as typed, untrimmed.
struct EntryValues {
    std::array<std::string, 2> firstName;
    std::array<std::string, 2> lastName;
    std::array<int, 2> dayPosition{};   // day - 1
    std::array<int, 2> monthPosition{}; // 0 = January
    std::array<std::string, 2> yearText;
};

struct EntryFailure {
    QString message;
    MessageCode code;
    // The name box (txtName index) that receives the focus, or nullopt to
    // leave the focus where it is.
    std::optional<int> focusNameBox;

    bool operator==(const EntryFailure&) const = default;
};

// The first failing check, or nullopt when the entries may be used.
std::optional<EntryFailure> CheckEntries(const EntryValues& values);

} // namespace yarrowby
