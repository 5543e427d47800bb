#include "SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarrowby {

namespace {

// Long enough for a copy that is starting to create its lock and write its
// process into it; a lock younger than this may be that copy's.
constexpr std::chrono::seconds StartingGrace(5);

bool OlderThanGrace(const struct stat& status)
{
    const std::time_t now = std::time(nullptr);
    const std::time_t age = now > status.st_mtime ? now - status.st_mtime : status.st_mtime - now;
    return age > StartingGrace.count();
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
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    // Only a lock held by a live copy refuses the start; a lock file that
    // cannot be made at all (no runtime folder, no room) must not keep the
    // program from running.
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    // The lock names a live process of this host (a dead one was taken
    // over already), or it is a copy's that is still starting.
    if (holderMayBeAlive() || !RemoveAbandonedLock(m_lock.fileName()))
        return false;
    return m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstanceLock::holderMayBeAlive() const
{
    QString host;
    // Empty or garbage: a copy crashed before it wrote its lock, or the file
    // was cut short.
    if (!m_lock.getLockInfo(nullptr, &host, nullptr))
        return false;
    // A process of another host cannot be looked up from here.
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

} // namespace yarrowby
