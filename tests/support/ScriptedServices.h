#pragma once
// The services double for tests: records every call and answers as the test
// scripted it. Settings are a real INI file per application in a folder the
// test owns (a temporary folder).

#include "Services.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <vector>

namespace yarrowby::testing {

class ScriptedServices final : public Services {
public:
    explicit ScriptedServices(QString settingsFolder = {});

    struct Message {
        QString prompt;
        MessageCode code;
        bool operator==(const Message&) const = default;
    };

    // Recorded calls.
    std::vector<Message> messages;
    std::vector<FileDialogSetup> openDialogs;
    std::vector<FileDialogSetup> saveDialogs;
    std::vector<QString> openedUrls;
    int seedCount = 0;
    std::vector<QString> calls; // every call's name, in order

    // Scripted answers. An unscripted question is answered No; an unscripted
    // dialog is cancelled; an unscripted draw gives 0.
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<float> randoms;
    bool urlOpens = true;
    QDate todayDate = QDate(2026, 12, 17);
    bool anotherCopyRunning = false;
    QString baseName = QStringLiteral("yarrowby");
    // Runs while a message box is "open", to look at the program meanwhile.
    std::function<void(const Message&)> whileMessageShown;

    QString settingsPath(const QString& application) const;

    MessageAnswer showMessage(const QString& prompt, MessageCode code) override;
    std::optional<QString> chooseFileToOpen(const FileDialogSetup& setup) override;
    std::optional<QString> chooseFileToSave(const FileDialogSetup& setup) override;
    bool openUrl(const QString& address) override;
    std::optional<QString> readSetting(const QString& application, const QString& section,
                        const QString& key) override;
    bool saveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;
    QDate today() override;
    void seedRandom() override;
    float nextRandom() override;
    bool isAnotherCopyRunning() override;
    QString executableBaseName() override;

private:
    QString m_settingsFolder;
};

// Lets a failing expectation show the message as text.
void PrintTo(const ScriptedServices::Message& message, std::ostream* out);

} // namespace yarrowby::testing
