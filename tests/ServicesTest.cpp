// The Qt pieces under the services seam that can run without a person at
// the screen: the single-instance lock, the settings file and the filters.

#include "FileDialogFilter.h"
#include "QtServices.h"
#include "SettingsFile.h"
#include "SingleInstanceLock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace yarrowby;

namespace {

TEST(SingleInstanceLockTest, ASecondCopyIsRefusedWhileTheFirstHoldsTheLock)
{
    QTemporaryDir folder;
    SingleInstanceLock first(folder.path(), QStringLiteral("yarrowby"));
    SingleInstanceLock second(folder.path(), QStringLiteral("yarrowby"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(first.tryAcquire()) << "the holder keeps its lock";
}

TEST(SingleInstanceLockTest, AnotherExecutableNameHasALockOfItsOwn)
{
    QTemporaryDir folder;
    SingleInstanceLock first(folder.path(), QStringLiteral("yarrowby"));
    SingleInstanceLock other(folder.path(), QStringLiteral("yarrowby-copy"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(other.tryAcquire());
}

TEST(SingleInstanceLockTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir folder;
    // A process that has ended stands for the crashed copy.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());

    QFile stale(folder.filePath(QStringLiteral("yarrowby.lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\nyarrowby\n" + QSysInfo::machineHostName().toUtf8()
                + "\n");
    stale.close();

    SingleInstanceLock next(folder.path(), QStringLiteral("yarrowby"));
    EXPECT_TRUE(next.tryAcquire());
}

TEST(SingleInstanceLockTest, ALockThatCannotBeMadeDoesNotRefuseTheStart)
{
    QTemporaryDir folder;
    SingleInstanceLock lock(folder.filePath(QStringLiteral("no/such/folder")),
                            QStringLiteral("yarrowby"));
    EXPECT_TRUE(lock.tryAcquire());
}

TEST(SettingsFileTest, AbsentValueReadsEmptyAndSavedBytesComeBackUnchanged)
{
    QTemporaryDir folder;
    QSettings store(folder.filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    // Scrambled texts are carried one Latin-1 character per byte.
    QByteArray bytes;
    for (int code = 1; code < 256; ++code)
        bytes.append(static_cast<char>(code));
    const QString key = QString::fromLatin1("K|yh{pvu");
    const QString value = QString::fromLatin1(bytes);

    EXPECT_EQ(ReadSettingValue(store, QStringLiteral("Settings"), key), QString());
    EXPECT_TRUE(ReadSettingValue(store, QStringLiteral("Settings"), key).has_value());
    ASSERT_TRUE(SaveSettingValue(store, QStringLiteral("Settings"), key, value));

    QSettings reopened(folder.filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    EXPECT_EQ(ReadSettingValue(reopened, QStringLiteral("Settings"), key).value_or(QString()).toLatin1(),
              bytes);
}

TEST(SettingsFileTest, AFileThatCannotBeWrittenReportsFailure)
{
    QTemporaryDir folder;
    // A folder where the file should be cannot be written as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("app.ini")));
    QSettings store(folder.filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    EXPECT_FALSE(SaveSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k"),
                                  QStringLiteral("v")));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SettingsFileTest, AHandEditedValueWithACommaReadsAsItsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("app.ini"));
    WriteFile(path, "[Settings]\nk=12,17,2026\n");
    QSettings store(path, QSettings::IniFormat);
    EXPECT_EQ(ReadSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k")),
              QStringLiteral("12,17,2026"));
}

TEST(SettingsFileTest, AFileThatCannotBeReadIsNotOverwritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("app.ini"));
    const QByteArray broken("[Settings\nk=1\n");
    WriteFile(path, broken);
    QSettings store(path, QSettings::IniFormat);
    EXPECT_EQ(ReadSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k")), std::nullopt);
    EXPECT_FALSE(SaveSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k"),
                                  QStringLiteral("v")));
    EXPECT_EQ(FileBytes(path), broken);
}

TEST(FileDialogFilterTest, PairsBecomeNameFiltersWhateverTheirBlanks)
{
    EXPECT_EQ(DialogNameFilters(QStringLiteral("Yarrowby (*.yrb)|*.yrb")),
              QStringList{QStringLiteral("Yarrowby (*.yrb)")});
    EXPECT_EQ(DialogNameFilters(QStringLiteral("Yarrowby | *.yrb")),
              QStringList{QStringLiteral("Yarrowby (*.yrb)")});
}

TEST(FileDialogFilterTest, AnIndexPastTheLastPairOffersTheFirst)
{
    const QStringList filters{QStringLiteral("A (*.a)"), QStringLiteral("B (*.b)")};
    EXPECT_EQ(SelectedNameFilter(filters, 2), filters[1]);
    EXPECT_EQ(SelectedNameFilter(filters, 3), filters[0]);
    EXPECT_EQ(SelectedNameFilter({filters[0]}, 2), filters[0]);
}

TEST(QtServicesTest, DrawsStayInsideZeroToOne)
{
    QtServices services;
    services.seedRandom();
    for (int i = 0; i < 100000; ++i) {
        const float r = services.nextRandom();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
    }
}

} // namespace
