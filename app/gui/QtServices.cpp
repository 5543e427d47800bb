/*
 * Implements Services on Qt. Dialogs and message boxes run modally and return once the user
 * answers. Settings go through a per-user INI store named by the program title and the
 * executable's base name. The object keeps the random generator, so seedRandom should come before
 * nextRandom for draws that vary between runs, and it keeps the instance lock from the first
 * isAnotherCopyRunning on.
 */
#include "QtServices.h"

#include "FileDialogFilter.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>

namespace yarrowby {

namespace {

std::optional<QString> RunFileDialog(const FileDialogSetup& setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(nullptr, setup.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(setup.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList nameFilters = DialogNameFilters(setup.filter);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(SelectedNameFilter(nameFilters, setup.filterIndex));
    dialog.setDefaultSuffix(setup.defaultExtension);
    // This inverts the setup flag: confirmOverwrite true clears DontConfirmOverwrite, so the save
    // dialog asks before it replaces an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    if (!setup.fileName.isEmpty())
        dialog.selectFile(setup.fileName);
    // A cancelled dialog and one accepted with nothing selected both count as no choice; otherwise
    // only the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

MessageAnswer QtServices::showMessage(const QString& prompt, MessageCode code)
{
    const bool asks = code == MessageCode::YesNoInformation;
    QMessageBox box(code == MessageCode::Critical ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    ProgramTitle, prompt,
                    asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Prompts break lines with a bare carriage return, which a label ignores.
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    if (asks)
        box.setDefaultButton(QMessageBox::Yes);
    const int pressed = box.exec();
    // A box with only Ok reports Ok however it was closed; in a Yes/No box, any way of closing it
    // other than Yes counts as No.
    if (!asks)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtServices::chooseFileToOpen(const FileDialogSetup& setup)
{
    return RunFileDialog(setup, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::chooseFileToSave(const FileDialogSetup& setup)
{
    return RunFileDialog(setup, QFileDialog::AcceptSave);
}

bool QtServices::openUrl(const QString& address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

std::optional<QString> QtServices::readSetting(const QString& application,
                                               const QString& section, const QString& key)
{
    // Each call opens a fresh store, so it reads the file as it stands now; the store is dropped
    // at return, when Qt writes back any pending change.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, ProgramTitle, application);
    return ReadSettingValue(store, section, key);
}

bool QtServices::saveSetting(const QString& application, const QString& section,
                             const QString& key, const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, ProgramTitle, application);
    return SaveSettingValue(store, section, key, value);
}

QDate QtServices::today()
{
    return QDate::currentDate();
}

void QtServices::seedRandom()
{
    // Seeding from the clock's tick count gives each start a different sequence.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    m_random.seed(static_cast<std::mt19937::result_type>(now));
}

float QtServices::nextRandom()
{
    std::uniform_real_distribution<float> draw(0.0F, 1.0F);
    float r = draw(m_random);
    // Rounding to float can yield exactly 1; the draw promises [0, 1).
    while (r >= 1.0F)
        r = draw(m_random);
    return r;
}

bool QtServices::isAnotherCopyRunning()
{
    if (!m_instanceLock) {
        // The runtime location is empty where the platform has none; the temporary folder is used
        // instead, and the lock file is named after the executable.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        m_instanceLock = std::make_unique<SingleInstanceLock>(folder, executableBaseName());
    }
    // Later calls retry the same lock object; a failed acquire means another copy holds it.
    return !m_instanceLock->tryAcquire();
}

QString QtServices::executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace yarrowby
