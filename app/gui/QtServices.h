#pragma once
// The services seam on Qt: real message boxes, file dialogs, the desktop's
// browser, an INI settings store per user, the clock, a clock-seeded random
// generator and a lock file in the user's runtime folder.

#include "Services.h"
#include "SingleInstanceLock.h"

#include <memory>
#include <random>

namespace yarrowby {

class QtServices final : public Services {
public:
    QtServices();
    ~QtServices() override;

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
    std::mt19937 m_random;
    std::unique_ptr<SingleInstanceLock> m_instanceLock;
};

} // namespace yarrowby
