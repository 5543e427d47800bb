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
    return ScrambleSettingText(locale.toString(date, ReminderDateFormat(locale)));
}

QDate ReadStoredDate(const QString& text, const QLocale& locale)
{
    const QDate date = locale.toDate(text, ReminderDateFormat(locale));
    if (date.isValid())
        return date;
    // Dates stored before the year was widened; a two-digit year reads as
    // 19xx, which asks once and is then stored widened.
    return locale.toDate(text, locale.dateFormat(QLocale::ShortFormat));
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

ReminderDecision DecideUpdateReminder(const QString& storedValue, const QDate& today,
                                      const QLocale& locale)
{
    const QString text = UnscrambleSettingText(storedValue);
    if (text.isEmpty())
        return ReminderDecision::FirstStart;
    const QDate stored = ReadStoredDate(text, locale);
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
