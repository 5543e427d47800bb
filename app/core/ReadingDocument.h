#pragma once
// Reading documents (".yrb"): the couple's eight reading numbers, one per
// line, each line the scrambled decimal text of its number ended by CR LF.
// SaveReading asks for a file name and writes the numbers through a
// temporary file; OpenReading asks for a document and lays the numbers it
// can read over the current ones. The window keeps the numbers and shows
// the pages; every failure is reported here through Services.

#include "Services.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace yarrowby {

// The user's NameNumber, UpperTrigram, LowerTrigram, ChangingLine, then the
// partner's four, in that order.
using ReadingNumbers = std::array<std::int16_t, 8>;

inline const QString ReadingExtension = QStringLiteral("yrb");

// The whole document for the numbers, byte for byte.
QByteArray FormatReadingDocument(const ReadingNumbers& numbers);

// Lays the numbers a document holds over `current`: its first eight lines
// go to the eight numbers in order; a missing line or one that is no number
// leaves its number as it was. Never fails.
ReadingNumbers ParseReadingDocument(const QByteArray& bytes, ReadingNumbers current,
                                    const QLocale& locale);

// One line's unscrambled text as a number: in the locale's form or the C
// locale's, blanks around allowed, a fraction rounded to the nearest whole
// number (halves to the even one). Nullopt when it is no finite number or
// the rounded value does not fit 16 bits.
std::optional<std::int16_t> ParseReadingNumber(const QString& text, const QLocale& locale);

// Asks where to save and writes the document. True when it was written;
// false after Cancel or a failure (the failure is shown, and a document
// already at that place stays as it was).
bool SaveReading(Services& services, const ReadingNumbers& numbers);

// Asks for a document and reads it. Nullopt when nothing changes (Cancel,
// a name not ending in "yrb", a file that cannot be read or is no regular
// file, such as a pipe or a device); otherwise the
// numbers with what the document holds laid over `current`.
std::optional<ReadingNumbers> OpenReading(Services& services, const ReadingNumbers& current,
                                          const QLocale& locale);

} // namespace yarrowby
