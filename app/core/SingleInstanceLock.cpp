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
    return m_lock.isLocked() || m_lock.tryLock(0);
}

} // namespace yarrowby
