// The Qt pieces under the services seam that can run without a person at
// the screen: the single-instance lock, the settings file, the filters, and
// the message boxes, read and answered on the offscreen platform.

#include "FileDialogFilter.h"
#include "QtServices.h"
#include "SettingsFile.h"
#include "SingleInstanceLock.h"
#include "TimeBound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <latch>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace yarrowby;
using yarrowby::testing::TimeBound;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare equal.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT returns only from this helper; callers check HasFatalFailure to stop the test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The second lock on the same folder and name is refused, and asking again through the holder
// still succeeds.
TEST(SingleInstanceLockTest, ASecondCopyIsRefusedWhileTheFirstHoldsTheLock)
{
    QTemporaryDir folder;
    SingleInstanceLock first(folder.path(), QStringLiteral("yarrowby"));
    SingleInstanceLock second(folder.path(), QStringLiteral("yarrowby"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(first.tryAcquire()) << "the holder keeps its lock";
}

// The lock file is named after the executable name, so two different names never block each other.
TEST(SingleInstanceLockTest, AnotherExecutableNameHasALockOfItsOwn)
{
    QTemporaryDir folder;
    SingleInstanceLock first(folder.path(), QStringLiteral("yarrowby"));
    SingleInstanceLock other(folder.path(), QStringLiteral("yarrowby-copy"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(other.tryAcquire());
}

// What a start can find at the lock's place. Age matters only where the
// holder cannot be looked up: a live holder refuses however old its lock, a
// dead one is taken over at once, and a copy that is still starting (its
// lock empty and new) is given time to write it. An entry no copy writes (a
// pipe, a directory, a link, a file this user cannot read) is nobody's lock
// at any age.
enum class Holder {
    LiveCopy,
    NamesLiveProcess,
    NamesDeadProcess,
    Empty,
    Garbage,
    OtherHost,
    OtherMachine,
    Pipe,
    Directory,
    FullDirectory,
    DanglingLink,
    LinkToFile,
    Unreadable,
};

enum class Outcome {
    Refused,
    TakenOver,
    StartsUnchecked, // the program runs, holding no lock
};

// old means the entry's times are set a day back with MakeOld before the start is tried.
struct LockCase {
    const char* name;
    Holder holder;
    bool old;
    Outcome outcome;
};

// Prints a case by its name in gtest's failure messages.
std::ostream& operator<<(std::ostream& out, const LockCase& c)
{
    return out << c.name;
}

// A process that has ended stands for a copy that crashed.
qint64 DeadPid()
{
    // Runs `true`, which ends at once, and keeps its pid after the process has finished; returns 0
    // with a failure when the process cannot be run or awaited.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    if (!gone.waitForStarted()) {
        ADD_FAILURE() << "no ended process to name in a lock";
        return 0;
    }
    const qint64 pid = gone.processId();
    if (!gone.waitForFinished()) {
        ADD_FAILURE() << "no ended process to name in a lock";
        return 0;
    }
    return pid;
}

// A lock as a copy writes it; the machine identity line is left out, as
// older copies did, when none is given.
QByteArray LockText(qint64 pid, const QString& host, const QByteArray& machineId = {})
{
    // Writes the lines pid, program file name and host name, then the machine identity and boot
    // identity lines only when machineId is not empty.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QByteArray text =
        QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
    if (!machineId.isEmpty())
        text += machineId + '\n' + QSysInfo::bootUniqueId() + '\n';
    return text;
}

// Uses lstat, so a link is never counted as a regular file even when it leads to one.
bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// utimes takes the access time first and the modification time second; both are set to one day
// before now.
bool MakeOld(const QString& path)
{
    const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
    const timeval times[2] = {{dayAgo, 0}, {dayAgo, 0}};
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

QString LockPathIn(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("yarrowby.lock"));
}

// Puts the case's entry at the lock's place in `folder`; a live copy's lock
// is held by `liveCopy`.
void PlaceEntry(Holder holder, const QTemporaryDir& folder, QLockFile& liveCopy)
{
    // Each case builds exactly one kind of entry at the lock's place; the GTEST_SKIP and ASSERT
    // calls return only from this function, so the caller must check for them.
    const QString lockPath = LockPathIn(folder);
    const QString besidePath = folder.filePath(QStringLiteral("beside"));
    const QString host = QSysInfo::machineHostName();
    const QByteArray name = QFile::encodeName(lockPath);
    switch (holder) {
    case Holder::LiveCopy:
        // A stale time of 0 means Qt never counts this lock as stale, so the live copy holds it
        // however old it is made.
        liveCopy.setStaleLockTime(0);
        ASSERT_TRUE(liveCopy.tryLock(0));
        break;
    case Holder::NamesLiveProcess:
        // Names this test process, which is alive, under this host name.
        WriteFile(lockPath, LockText(QCoreApplication::applicationPid(), host));
        break;
    case Holder::NamesDeadProcess:
        WriteFile(lockPath, LockText(DeadPid(), host));
        break;
    case Holder::Empty:
        WriteFile(lockPath, QByteArray());
        break;
    case Holder::Garbage:
        WriteFile(lockPath, "\x7f\x01ELF garbage\n\n");
        break;
    case Holder::OtherHost:
        // A dead pid under a foreign host name cannot be looked up here, so only the entry's age
        // decides.
        WriteFile(lockPath, LockText(DeadPid(), QStringLiteral("elsewhere.example")));
        break;
    case Holder::OtherMachine:
        // A container or a cloned system sharing this folder and this
        // host name; the process it names is alive here, but is not the
        // one that wrote the lock.
        if (QSysInfo::machineUniqueId().isEmpty())
            GTEST_SKIP() << "this system has no machine identity";
        WriteFile(lockPath, LockText(QCoreApplication::applicationPid(), host,
                                     QSysInfo::machineUniqueId() + "-elsewhere"));
        break;
    case Holder::Pipe:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Holder::Directory:
        ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
        break;
    case Holder::FullDirectory:
        ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
        WriteFile(lockPath + QStringLiteral("/kept"), "kept");
        break;
    case Holder::DanglingLink:
        ASSERT_EQ(::symlink("nowhere", name.constData()), 0);
        break;
    case Holder::LinkToFile:
        // Even a target that reads as a live copy's lock is not one.
        WriteFile(besidePath, LockText(QCoreApplication::applicationPid(), host));
        ASSERT_EQ(::symlink("beside", name.constData()), 0);
        break;
    case Holder::Unreadable:
        WriteFile(lockPath, LockText(QCoreApplication::applicationPid(), host));
        // Mode 0 removes every permission; a user who can still open the file makes the case
        // impossible to test, hence the skip.
        ASSERT_EQ(::chmod(name.constData(), 0), 0);
        if (QFile file(lockPath); file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this user reads every file";
        break;
    }
}

// liveCopy is declared after folder, so the folder exists by the time lockPath() is read for it.
class LockFileTest : public ::testing::TestWithParam<LockCase> {
protected:
    QString lockPath() const { return LockPathIn(folder); }
    QString besidePath() const { return folder.filePath(QStringLiteral("beside")); }

    QTemporaryDir folder;
    QLockFile liveCopy{lockPath()};
};

TEST_P(LockFileTest, OnlyALockThatMayBeHeldRefusesTheStart)
{
    const LockCase& c = GetParam();
    // Reading a pipe waits for a writer; a start that does so fails here.
    const TimeBound bound(std::chrono::seconds(10), c.name);
    PlaceEntry(c.holder, folder, liveCopy);
    // Stops after a skip or fatal failure inside PlaceEntry, since neither ends the test on its
    // own there.
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure())
        return;
    if (c.old) {
        ASSERT_TRUE(MakeOld(lockPath()));
    }
    // Only a regular file is read beforehand: opening a pipe would wait for a writer, and reading
    // a link or directory has no meaning here.
    const QByteArray before = IsRegularFile(lockPath()) ? FileBytes(lockPath()) : QByteArray();
    const QByteArray target = FileBytes(besidePath());

    SingleInstanceLock next(folder.path(), QStringLiteral("yarrowby"));
    // Every outcome except Refused must let the start go ahead.
    EXPECT_EQ(next.tryAcquire(), c.outcome != Outcome::Refused);
    switch (c.outcome) {
    case Outcome::Refused:
        EXPECT_EQ(FileBytes(lockPath()), before) << "a lock that refuses is left as it was";
        break;
    case Outcome::TakenOver: {
        // A taken-over place must hold a regular file whose lock information names this process,
        // and the file a link pointed to must keep its bytes.
        ASSERT_TRUE(IsRegularFile(lockPath())) << "the entry itself was replaced";
        QLockFile written(lockPath());
        qint64 pid = 0;
        ASSERT_TRUE(written.getLockInfo(&pid, nullptr, nullptr));
        EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the lock now names this copy";
        EXPECT_EQ(FileBytes(besidePath()), target) << "what a link led to is left as it was";
        break;
    }
    case Outcome::StartsUnchecked:
        // The directory's contents survive, and since no copy holds the lock, a further start is
        // not refused either.
        EXPECT_EQ(FileBytes(lockPath() + QStringLiteral("/kept")), "kept");
        EXPECT_TRUE(SingleInstanceLock(folder.path(), QStringLiteral("yarrowby")).tryAcquire())
            << "no copy holds the lock";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockFileTest,
    ::testing::Values(
        LockCase{"LiveCopyOld", Holder::LiveCopy, true, Outcome::Refused},
        LockCase{"NamesLiveProcessOld", Holder::NamesLiveProcess, true, Outcome::Refused},
        LockCase{"DeadHolderAtOnce", Holder::NamesDeadProcess, false, Outcome::TakenOver},
        LockCase{"EmptyOld", Holder::Empty, true, Outcome::TakenOver},
        LockCase{"GarbageOld", Holder::Garbage, true, Outcome::TakenOver},
        LockCase{"OtherHostOld", Holder::OtherHost, true, Outcome::TakenOver},
        LockCase{"EmptyFreshAsACopyStarting", Holder::Empty, false, Outcome::Refused},
        LockCase{"OtherHostFresh", Holder::OtherHost, false, Outcome::Refused},
        LockCase{"OtherMachineSameHostNameOld", Holder::OtherMachine, true, Outcome::TakenOver},
        LockCase{"PipeAtOnce", Holder::Pipe, false, Outcome::TakenOver},
        LockCase{"DirectoryAtOnce", Holder::Directory, false, Outcome::TakenOver},
        LockCase{"DanglingLinkAtOnce", Holder::DanglingLink, false, Outcome::TakenOver},
        LockCase{"LinkToFileAtOnce", Holder::LinkToFile, false, Outcome::TakenOver},
        LockCase{"UnreadableAtOnce", Holder::Unreadable, false, Outcome::TakenOver},
        LockCase{"FullDirectory", Holder::FullDirectory, false, Outcome::StartsUnchecked}),
    [](const auto& info) { return std::string(info.param.name); });

class TwoStartsTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(TwoStartsTest, TwoCopiesStartingTogetherGiveOneHolder)
{
    const LockCase& c = GetParam();
    // Each round races two starts over what a crash, or something that is
    // no copy's, left in the lock's place. The flock on the lock and the
    // check of the file's identity, or the turns taken in clearing the
    // place, leave exactly one holder.
    const TimeBound bound(std::chrono::seconds(20), c.name);
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir folder;
        QLockFile unused(LockPathIn(folder));
        PlaceEntry(c.holder, folder, unused);
        if (::testing::Test::HasFatalFailure())
            return;
        if (c.old) {
            ASSERT_TRUE(MakeOld(LockPathIn(folder)));
        }
        SingleInstanceLock first(folder.path(), QStringLiteral("yarrowby"));
        SingleInstanceLock second(folder.path(), QStringLiteral("yarrowby"));
        // The latch holds both threads until each has arrived, so the two tryAcquire calls run at
        // about the same moment.
        std::latch ready(2);
        bool firstHolds = false;
        bool secondHolds = false;
        std::thread other([&] {
            ready.arrive_and_wait();
            secondHolds = second.tryAcquire();
        });
        ready.arrive_and_wait();
        firstHolds = first.tryAcquire();
        other.join();
        // Unequal results mean exactly one of the two starts holds the lock in this round.
        EXPECT_NE(firstHolds, secondHolds) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, TwoStartsTest,
    ::testing::Values(LockCase{"AbandonedEmptyOld", Holder::Empty, true, Outcome::TakenOver},
                      LockCase{"Pipe", Holder::Pipe, false, Outcome::TakenOver},
                      LockCase{"Directory", Holder::Directory, false, Outcome::TakenOver},
                      LockCase{"DanglingLink", Holder::DanglingLink, false, Outcome::TakenOver}),
    [](const auto& info) { return std::string(info.param.name); });

// A lock in a folder that does not exist cannot be created, and the start goes ahead rather than
// being refused.
TEST(SingleInstanceLockTest, ALockThatCannotBeMadeDoesNotRefuseTheStart)
{
    QTemporaryDir folder;
    SingleInstanceLock lock(folder.filePath(QStringLiteral("no/such/folder")),
                            QStringLiteral("yarrowby"));
    EXPECT_TRUE(lock.tryAcquire());
}

// ReadSettingValue gives an engaged but empty value for a missing key, which keeps it apart from
// the nullopt of an unreadable file; every byte from 1 to 255 must come back after the file is
// reopened.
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

// A directory in place of the ini file makes the save fail, and SaveSettingValue must report that
// failure.
TEST(SettingsFileTest, AFileThatCannotBeWrittenReportsFailure)
{
    QTemporaryDir folder;
    // A folder where the file should be cannot be written as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("app.ini")));
    QSettings store(folder.filePath(QStringLiteral("app.ini")), QSettings::IniFormat);
    EXPECT_FALSE(SaveSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k"),
                                  QStringLiteral("v")));
}

// The expected value keeps the commas exactly as they were typed in the file, as one text.
TEST(SettingsFileTest, AHandEditedValueWithACommaReadsAsItsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("app.ini"));
    WriteFile(path, "[Settings]\nk=12,17,2026\n");
    QSettings store(path, QSettings::IniFormat);
    EXPECT_EQ(ReadSettingValue(store, QStringLiteral("Settings"), QStringLiteral("k")),
              QStringLiteral("12,17,2026"));
}

// A section header without its closing bracket makes the file unreadable: reading gives nullopt,
// saving is refused and the file keeps its bytes.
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

// A description and pattern pair split by '|' becomes "description (pattern)", with blanks around
// the bar trimmed, so "Yarrowby | *.yrb" gives "Yarrowby (*.yrb)".
TEST(FileDialogFilterTest, PairsBecomeNameFiltersWhateverTheirBlanks)
{
    EXPECT_EQ(DialogNameFilters(QStringLiteral("Yarrowby (*.yrb)|*.yrb")),
              QStringList{QStringLiteral("Yarrowby (*.yrb)")});
    EXPECT_EQ(DialogNameFilters(QStringLiteral("Yarrowby | *.yrb")),
              QStringList{QStringLiteral("Yarrowby (*.yrb)")});
}

// The index counts from 1, so 2 selects filters[1]; an index past the last pair falls back to the
// first filter.
TEST(FileDialogFilterTest, AnIndexPastTheLastPairOffersTheFirst)
{
    const QStringList filters{QStringLiteral("A (*.a)"), QStringLiteral("B (*.b)")};
    EXPECT_EQ(SelectedNameFilter(filters, 2), filters[1]);
    EXPECT_EQ(SelectedNameFilter(filters, 3), filters[0]);
    EXPECT_EQ(SelectedNameFilter({filters[0]}, 2), filters[0]);
}

// Every draw after seeding must lie in the half-open range from 0 up to but not including 1.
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

// How the test answers the box once it has read it.
enum class Reply { PressEnter, ClickNo };

// One message kind with the box it must produce and the answer showMessage must return for the
// reply given.
struct MessageCase {
    const char* name;
    MessageCode code;
    Reply reply;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton; // NoButton: whatever Qt picks
    MessageAnswer answer;
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c)
{
    return out << c.name;
}

// What a message box showed while it was open.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class MessageBoxTest : public ::testing::TestWithParam<MessageCase> {};

// showMessage blocks in the box's own event loop, so a timer polling every 10 ms finds the open
// modal box, records what it shows and answers it.
TEST_P(MessageBoxTest, ShowsItsCodeUnderTheProgramTitleAndAnswers)
{
    const MessageCase& c = GetParam();
    const TimeBound bound(std::chrono::seconds(20), std::string("the message box ") + c.name);
    std::optional<ShownBox> shown;
    // Looks for the box once it is open, reads it and answers it.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        look.stop();
        // The box may have no default button; NoButton is recorded then, and the case checks the
        // default only when it names one.
        QPushButton* fallback = box->defaultButton();
        shown = ShownBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         fallback == nullptr ? QMessageBox::NoButton
                                             : box->standardButton(fallback)};
        if (c.reply == Reply::ClickNo)
            box->button(QMessageBox::No)->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    look.start();

    QtServices services;
    const MessageAnswer answer =
        services.showMessage(QStringLiteral("First line\rSecond line"), c.code);

    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, QStringLiteral("Yarrowby"));
    EXPECT_EQ(shown->text, QStringLiteral("First line\nSecond line"))
        << "a carriage return breaks the line";
    EXPECT_EQ(shown->icon, c.icon);
    EXPECT_EQ(shown->buttons, c.buttons);
    if (c.defaultButton != QMessageBox::NoButton) {
        EXPECT_EQ(shown->defaultButton, c.defaultButton);
    }
    EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MessageBoxTest,
    ::testing::Values(
        MessageCase{"Critical16", MessageCode::Critical, Reply::PressEnter, QMessageBox::Critical,
                    QMessageBox::Ok, QMessageBox::NoButton, MessageAnswer::Ok},
        MessageCase{"Information64", MessageCode::Information, Reply::PressEnter,
                    QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton,
                    MessageAnswer::Ok},
        MessageCase{"QuestionYesByEnter68", MessageCode::YesNoInformation, Reply::PressEnter,
                    QMessageBox::Information, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes, MessageAnswer::Yes},
        MessageCase{"QuestionNo68", MessageCode::YesNoInformation, Reply::ClickNo,
                    QMessageBox::Information, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes, MessageAnswer::No}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
