// The update reminder's stored setting, as a hand-edited or broken settings
// file may hold it, through the reminder with today fixed. The input is the
// stored key and value (one Latin-1 character per byte) split at the first
// NUL byte. Besides the sanitizers it checks that a reminder that has run
// leaves a setting the next start is quiet about, unless the stored text was
// no date and had to stay as it was.

#include "FuzzLocales.h"
#include "Services.h"
#include "UpdateReminder.h"

#include <QMap>

#include <cstdint>
#include <cstdlib>

using namespace yarrowby;

namespace {

const QDate Today(2026, 12, 17);

// Keeps the setting in memory; asks nothing of a person.
class FixedServices final : public Services {
public:
    QMap<QString, QString> settings;
    MessageAnswer answer = MessageAnswer::No;

    MessageAnswer showMessage(const QString&, MessageCode) override { return answer; }
    std::optional<QString> chooseFileToOpen(const FileDialogSetup&) override { return {}; }
    std::optional<QString> chooseFileToSave(const FileDialogSetup&) override { return {}; }
    bool openUrl(const QString&) override { return true; }
    std::optional<QString> readSetting(const QString&, const QString&,
                                       const QString& key) override
    {
        return settings.value(key);
    }
    bool saveSetting(const QString&, const QString&, const QString& key,
                     const QString& value) override
    {
        settings.insert(key, value);
        return true;
    }
    QDate today() override { return Today; }
    void seedRandom() override {}
    float nextRandom() override { return 0.0F; }
    bool isAnotherCopyRunning() override { return false; }
    QString executableBaseName() override { return QStringLiteral("yarrowby"); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale locale = fuzzing::PickLocale(data[0]);
    const QByteArray input(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const qsizetype split = input.indexOf('\0');
    const QString key = QString::fromLatin1(split < 0 ? input : input.left(split));
    const QString value = QString::fromLatin1(split < 0 ? QByteArray() : input.mid(split + 1));

    DecideUpdateReminder(value, Today, locale);

    FixedServices services;
    services.answer = (data[0] & 0x80) != 0 ? MessageAnswer::Yes : MessageAnswer::No;
    services.settings.insert(key, value);
    CheckUpdateReminder(services, locale);

    const QString durationKey = ScrambleSettingText(QStringLiteral("Duration"));
    const QString stored = services.settings.value(durationKey);
    const ReminderDecision next = DecideUpdateReminder(stored, Today, locale);
    const bool keptUnreadable = next == ReminderDecision::Unreadable && key == durationKey
        && stored == value;
    if (next != ReminderDecision::Quiet && !keptUnreadable)
        std::abort();
    return 0;
}
