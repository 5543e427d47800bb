#pragma once
// The reminder to look for an update. At start-up the date of the last
// reminder comes from the settings store (key and value scrambled); when it
// lies more than two weeks from today the user is asked whether to look for
// an update, today's date is stored again, and a Yes opens the download page.
// DecideUpdateReminder is the decision alone; CheckUpdateReminder makes the
// calls through Services.

#include "Services.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace yarrowby {

enum class ReminderDecision {
    FirstStart, // nothing stored: store today, ask nothing
    Quiet,      // asked within two weeks either side of today
    Ask,        // time to ask again
    Unreadable, // the stored text is no date: leave it and ask nothing
};

// `storedValue` is the setting as the store gives it: scrambled bytes, one
// Latin-1 character per byte, of the UTF-8 short-date text.
ReminderDecision DecideUpdateReminder(const QString& storedValue, const QDate& today,
                                      const QLocale& locale);

// A setting's text as the store keeps it: the scrambled bytes of its UTF-8,
// one Latin-1 character per byte; and back.
QString ScrambleSettingText(const QString& text);
QString UnscrambleSettingText(const QString& stored);

// The locale's short date format with a two-digit year widened to four, so
// that the stored date reads back in the right century.
QString ReminderDateFormat(const QLocale& locale);

// The date text the reminder stores: `date` in ReminderDateFormat, or, where
// Qt cannot read that text back (digits outside the Basic Multilingual
// Plane), the same text with ASCII digits.
QString ReminderDateText(const QDate& date, const QLocale& locale);

// The date a stored text denotes under `locale`; invalid when it is no date.
QDate ReadReminderDate(const QString& text, const QLocale& locale);

void CheckUpdateReminder(Services& services, const QLocale& locale);

} // namespace yarrowby
