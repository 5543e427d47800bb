/*
 * Implements the scripted services double: each override first appends its own name to calls,
 * records its arguments where the header keeps a list, then answers from the matching script or a
 * fixed field. Scripts are consumed front to back, one entry per call, and an empty script falls
 * back to a default. Settings pass through a QSettings store on an INI file named after the
 * application in the settings folder, opened anew on every call.
 */
#include "ScriptedServices.h"

#include "SettingsFile.h"

#include <QDir>
#include <QSettings>

#include <ostream>

namespace yarrowby::testing {

namespace {

// Takes and removes the front of a script, or returns otherwise once it is empty; with answers
// {Yes}, two questions get Yes, then No.
template <typename T>
T Next(std::deque<T>& script, const T& otherwise)
{
    if (script.empty())
        return otherwise;
    T value = std::move(script.front());
    script.pop_front();
    return value;
}

// An unscripted dialog is cancelled.
std::optional<QString> NextPath(std::deque<std::optional<QString>>& script)
{
    // Starts empty so an empty script cancels; swap moves a scripted path out, and a scripted
    // nullopt cancels too.
    std::optional<QString> path;
    if (!script.empty()) {
        path.swap(script.front());
        script.pop_front();
    }
    return path;
}

} // namespace

ScriptedServices::ScriptedServices(QString settingsFolder)
    : m_settingsFolder(std::move(settingsFolder))
{
}

QString ScriptedServices::settingsPath(const QString& application) const
{
    // Folder "/tmp/x" and application "yarrowby" give "/tmp/x/yarrowby.ini"; the default empty
    // folder makes the path relative to the current directory.
    return QDir(m_settingsFolder).filePath(application + QStringLiteral(".ini"));
}

MessageAnswer ScriptedServices::showMessage(const QString& prompt, MessageCode code)
{
    calls.push_back(QStringLiteral("showMessage"));
    messages.push_back({prompt, code});
    // The hook runs after the message is recorded, so messages already holds it.
    if (whileMessageShown)
        whileMessageShown(messages.back());
    // Only YesNoInformation questions consume an answer; any other code returns Ok and leaves the
    // script untouched.
    if (code != MessageCode::YesNoInformation)
        return MessageAnswer::Ok;
    return Next(answers, MessageAnswer::No);
}

std::optional<QString> ScriptedServices::chooseFileToOpen(const FileDialogSetup& setup)
{
    calls.push_back(QStringLiteral("chooseFileToOpen"));
    openDialogs.push_back(setup);
    return NextPath(openAnswers);
}

std::optional<QString> ScriptedServices::chooseFileToSave(const FileDialogSetup& setup)
{
    calls.push_back(QStringLiteral("chooseFileToSave"));
    saveDialogs.push_back(setup);
    return NextPath(saveAnswers);
}

bool ScriptedServices::openUrl(const QString& address)
{
    calls.push_back(QStringLiteral("openUrl"));
    openedUrls.push_back(address);
    return urlOpens;
}

std::optional<QString> ScriptedServices::readSetting(const QString& application,
                                                     const QString& section, const QString& key)
{
    calls.push_back(QStringLiteral("readSetting"));
    // A fresh store per call rereads the file, so a read sees whatever earlier saves wrote.
    QSettings store(settingsPath(application), QSettings::IniFormat);
    return ReadSettingValue(store, section, key);
}

bool ScriptedServices::saveSetting(const QString& application, const QString& section,
                                   const QString& key, const QString& value)
{
    calls.push_back(QStringLiteral("saveSetting"));
    QSettings store(settingsPath(application), QSettings::IniFormat);
    return SaveSettingValue(store, section, key, value);
}

QDate ScriptedServices::today()
{
    calls.push_back(QStringLiteral("today"));
    return todayDate;
}

void ScriptedServices::seedRandom()
{
    calls.push_back(QStringLiteral("seedRandom"));
    ++seedCount;
}

float ScriptedServices::nextRandom()
{
    calls.push_back(QStringLiteral("nextRandom"));
    return Next(randoms, 0.0F);
}

bool ScriptedServices::isAnotherCopyRunning()
{
    calls.push_back(QStringLiteral("isAnotherCopyRunning"));
    return anotherCopyRunning;
}

QString ScriptedServices::executableBaseName()
{
    calls.push_back(QStringLiteral("executableBaseName"));
    return baseName;
}

void PrintTo(const ScriptedServices::Message& message, std::ostream* out)
{
    *out << '"' << message.prompt.toStdString() << "\" (code " << static_cast<int>(message.code)
         << ')';
}

} // namespace yarrowby::testing
