#include "SingleInstanceLock.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarrowby {

namespace {

// Long enough for a copy that is starting to create its lock and write its
// process into it; a lock younger than this may be that copy's.
constexpr std::chrono::seconds StartingGrace(5);

// How long a start waits for another one that is clearing the lock's place.
constexpr std::chrono::seconds ClearingWait(1);

bool OlderThanGrace(const struct stat& status)
{
    const std::time_t now = std::time(nullptr);
    const std::time_t age = now > status.st_mtime ? now - status.st_mtime : status.st_mtime - now;
    return age > StartingGrace.count();
}

// Whether the entry at `name` is one no copy writes: anything but a regular
// file its user can open. It is looked at without being read; `status`
// describes the entry itself, not what a link leads to. The open that tells
// an unreadable file cannot wait, even if a pipe has taken the file's place
// meanwhile.
bool IsForeignEntry(const QByteArray& name, struct stat& status)
{
    if (::lstat(name.constData(), &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode))
        return true;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    // Refused, or a link has taken the file's place. Anything else (gone
    // meanwhile, out of descriptors) is left to the lock's own checks.
    return errno == EACCES || errno == EPERM || errno == ELOOP;
}

// Waits, a little, until no other start is clearing the lock's place.
bool TakeTurn(int folder)
{
    const auto giveUp = std::chrono::steady_clock::now() + ClearingWait;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Removes the entry at `path` when it is one no copy writes; false when
// such an entry is still there. The entry itself goes, never what a link
// leads to. Starts clearing together take turns through a flock on the
// folder, and each looks again once it is its turn: a copy only makes its
// lock where nothing stands, so none removes a lock made meanwhile.
bool ClearForeignEntry(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (!IsForeignEntry(name, status))
        return true;
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).path());
    const int folder = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool cleared = false;
    if (TakeTurn(folder)) {
        if (!IsForeignEntry(name, status))
            cleared = true;
        else if (S_ISDIR(status.st_mode))
            cleared = ::rmdir(name.constData()) == 0;
        else
            cleared = ::unlink(name.constData()) == 0;
    }
    ::close(folder); // ends the turn
    return cleared;
}

// Removes the lock file at `path` when it is older than the grace time and
// no process holds it. A running copy keeps an exclusive flock on its lock
// file, so the flock tells a live holder whatever the file says; checking
// that the name still leads to the file that was locked keeps a fresh lock,
// put there meanwhile by another copy, from being removed in its place.
bool RemoveAbandonedLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool removed = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)
        && OlderThanGrace(opened) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
        && named.st_ino == opened.st_ino && ::unlink(name.constData()) == 0;
    ::close(descriptor);
    return removed;
}

struct LockHolder {
    QString host;
    QByteArray machineId; // empty in locks of older copies
};

// The holder a lock file names, read as QLockFile writes it: process,
// program, host name, machine identity and boot identity, one per line.
// Nullopt when it names no process.
std::optional<LockHolder> ReadHolder(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::Text))
        return std::nullopt;
    QByteArray lines[4];
    for (QByteArray& line : lines) {
        line = file.readLine();
        line.chop(1);
    }
    bool isNumber = false;
    const qint64 process = lines[0].toLongLong(&isNumber);
    if (!isNumber || process <= 0)
        return std::nullopt;
    return LockHolder{QString::fromUtf8(lines[2]), lines[3]};
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& folder, const QString& name)
    : m_lock(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    // Held for the whole run: a live holder makes the lock valid however
    // old it is.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_lock.isLocked())
        return true;
    // QLockFile reads a lock it cannot make to judge its holder, and
    // reading a pipe waits for a writer. What no copy wrote is cleared
    // first; where it cannot be, the program runs as it does without a
    // lock file.
    if (!ClearForeignEntry(m_lock.fileName()))
        return true;
    if (m_lock.tryLock(0))
        return true;
    // Only a lock held by a live copy refuses the start; a lock file that
    // cannot be made at all (no runtime folder, no room) must not keep the
    // program from running.
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    // The lock names a live process of this machine (a dead one was taken
    // over already), or it is a copy's that is still starting.
    if (holderMayBeAlive() || !RemoveAbandonedLock(m_lock.fileName()))
        return false;
    return m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstanceLock::holderMayBeAlive() const
{
    // Empty or garbage: a copy crashed before it wrote its lock, or the file
    // was cut short.
    const std::optional<LockHolder> holder = ReadHolder(m_lock.fileName());
    if (!holder)
        return false;
    // The machine is told as QLockFile tells it: by the machine identity
    // where the lock and this system both have one (containers and cloned
    // systems share host names), otherwise by the host name. A process of
    // another machine cannot be looked up from here.
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!holder->machineId.isEmpty() && !machineId.isEmpty())
        return holder->machineId == machineId;
    return holder->host.isEmpty() || holder->host == QSysInfo::machineHostName();
}

} // namespace yarrowby
