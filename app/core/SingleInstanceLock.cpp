#include "SingleInstanceLock.h"

#include <QDir>

namespace yarrowby {

SingleInstanceLock::SingleInstanceLock(const QString& folder, const QString& name)
    : m_lock(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    // Held for the whole run: only a dead owner makes the lock stale, never
    // its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    // Only a lock held by a live copy refuses the start; a lock file that
    // cannot be made at all (no runtime folder, no room) must not keep the
    // program from running.
    return m_lock.error() != QLockFile::LockFailedError;
}

} // namespace yarrowby
