#include "UpdateReminder.h"

#include "Scrambler.h"
#include "WebLinks.h"

#include <string>
#include <string_view>

namespace yarrowby {

namespace {

const QString SettingsSection = QStringLiteral("Settings");

const QString UpdatePrompt =
    QStringLiteral("There maybe an update to this software available\r"
                   "Do you want to check for an update?");

constexpr qint64 QuietDays = 14;

// Formed anew each time, so the plain key is never kept or stored.
QString SettingKey()
{
    return ScrambleSettingText(QStringLiteral("Duration"));
}

QString StoredValue(const QDate& date, const QLocale& locale)
{
    return ScrambleSettingText(ReminderDateText(date, locale));
}

// The text read by Qt as it stands.
QDate ReadAsWritten(const QString& text, const QLocale& locale)
{
    const QDate date = locale.toDate(text, ReminderDateFormat(locale));
    if (date.isValid())
        return date;
    // Dates stored before the year was widened; a two-digit year reads as
    // 19xx, which asks once and is then stored widened.
    return locale.toDate(text, locale.dateFormat(QLocale::ShortFormat));
}

// The text with the locale's own digits replaced by ASCII ones; everything
// else stays as it is. Qt 6.4 writes digits outside the Basic Multilingual
// Plane (Chakma, Adlam), but its date parser checks a field one UTF-16 unit
// at a time and takes neither half of a surrogate pair for a digit. It does
// read ASCII digits under every locale.
QString WithAsciiDigits(const QString& text, const QLocale& locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.front() == U'0')
        return text;
    const char32_t zeroCode = zero.front();

    QString ascii;
    ascii.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (code >= zeroCode && code - zeroCode < 10)
            ascii += QLatin1Char(static_cast<char>('0' + (code - zeroCode)));
        else
            ascii += QStringView(text).sliced(i, units);
        i += units;
    }
    return ascii;
}

} // namespace

QString ScrambleSettingText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string scrambled =
        ScrambleText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromLatin1(scrambled.data(), static_cast<qsizetype>(scrambled.size()));
}

QString UnscrambleSettingText(const QString& stored)
{
    const QByteArray bytes = stored.toLatin1();
    const std::string text =
        UnscrambleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ReminderDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString ReminderDateText(const QDate& date, const QLocale& locale)
{
    // The locale's own text wherever it reads back: dates already stored
    // depend on it.
    const QString text = locale.toString(date, ReminderDateFormat(locale));
    if (ReadAsWritten(text, locale) == date)
        return text;
    return WithAsciiDigits(text, locale);
}

QDate ReadReminderDate(const QString& text, const QLocale& locale)
{
    const QDate date = ReadAsWritten(text, locale);
    if (date.isValid())
        return date;
    // Reached only by texts Qt cannot read as they stand: the ASCII form
    // written above, and dates stored earlier in the locale's own digits.
    const QString ascii = WithAsciiDigits(text, locale);
    if (ascii == text)
        return {};
    return ReadAsWritten(ascii, locale);
}

ReminderDecision DecideUpdateReminder(const QString& storedValue, const QDate& today,
                                      const QLocale& locale)
{
    const QString text = UnscrambleSettingText(storedValue);
    if (text.isEmpty())
        return ReminderDecision::FirstStart;
    const QDate stored = ReadReminderDate(text, locale);
    if (!stored.isValid())
        return ReminderDecision::Unreadable;
    const qint64 days = stored.daysTo(today);
    if (days >= -QuietDays && days <= QuietDays)
        return ReminderDecision::Quiet;
    return ReminderDecision::Ask;
}

void CheckUpdateReminder(Services& services, const QLocale& locale)
{
    const QString key = SettingKey();
    const QString application = services.executableBaseName();
    // A settings store that cannot be read ends the reminder, like a stored
    // text that is no date: nothing is asked and nothing is written over it.
    const std::optional<QString> stored = services.readSetting(application, SettingsSection, key);
    if (!stored)
        return;
    const QDate today = services.today();

    switch (DecideUpdateReminder(*stored, today, locale)) {
    case ReminderDecision::FirstStart:
        services.saveSetting(application, SettingsSection, key, StoredValue(today, locale));
        return;
    case ReminderDecision::Quiet:
    case ReminderDecision::Unreadable:
        return;
    case ReminderDecision::Ask:
        break;
    }

    const MessageAnswer answer = services.showMessage(UpdatePrompt, MessageCode::YesNoInformation);
    // Without today's date stored the question would come at every start;
    // better then not to send the user off to the browser each time either.
    if (!services.saveSetting(application, SettingsSection, key, StoredValue(today, locale)))
        return;
    if (answer == MessageAnswer::Yes)
        OpenDownloadPage(services);
}

} // namespace yarrowby
