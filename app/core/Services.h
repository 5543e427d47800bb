#pragma once
// The services seam: everything the program does that is modal or leaves the
// process (message boxes, file dialogs, the browser, the settings store, the
// clock, the random draw, the other-copy check, the executable's name).
// Windows and start-up receive a Services& through their constructors; the
// program passes QtServices, tests pass a scripted double that records each
// call and answers as scripted. Failures come back as values, never as
// exceptions.

#include <QDate>
#include <QString>

#include <optional>

namespace yarrowby {

// Buttons and icon of a message box, by the program's historic codes.
enum class MessageCode : int {
    Critical = 16,         // OK, critical icon
    Information = 64,      // OK, information icon
    YesNoInformation = 68, // Yes and No (Yes the default), information icon
};

// What a message box returns.
enum class MessageAnswer : int { Ok = 1, Yes = 6, No = 7 };

// The title of every message box and dialog the program shows.
inline const QString ProgramTitle = QStringLiteral("Yarrowby");

// Everything a file dialog is set up with before it is shown.
struct FileDialogSetup {
    QString filter;           // "Description|pattern" pairs joined by "|"
    int filterIndex = 1;      // 1-based; past the last pair means the first
    QString defaultExtension; // appended when the chosen name has none
    QString title;
    QString fileName;         // initial name
    bool confirmOverwrite = false;
    bool fileMustExist = false;

    bool operator==(const FileDialogSetup&) const = default;
};

class Services {
public:
    virtual ~Services() = default;

    // Modal message box under ProgramTitle.
    virtual MessageAnswer showMessage(const QString& prompt, MessageCode code) = 0;

    // Modal file dialogs; nullopt on Cancel.
    virtual std::optional<QString> chooseFileToOpen(const FileDialogSetup& setup) = 0;
    virtual std::optional<QString> chooseFileToSave(const FileDialogSetup& setup) = 0;

    // Asks the desktop to show the address in the default browser; does not wait.
    virtual bool openUrl(const QString& address) = 0;

    // Per-user settings store. An absent value reads as empty text; nullopt
    // when the store cannot be read at all.
    virtual std::optional<QString> readSetting(const QString& application, const QString& section,
                                const QString& key) = 0;
    virtual bool saveSetting(const QString& application, const QString& section,
                             const QString& key, const QString& value) = 0;

    virtual QDate today() = 0;

    virtual void seedRandom() = 0;
    // Uniform in [0, 1).
    virtual float nextRandom() = 0;

    // True when another copy of the program holds the single-instance lock.
    virtual bool isAnotherCopyRunning() = 0;

    // The running executable's file name without folder and extension.
    virtual QString executableBaseName() = 0;
};

} // namespace yarrowby
