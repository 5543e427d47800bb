#pragma once
// Tells whether another copy of the program is running: each copy tries to
// hold one lock file for its whole run. A lock left behind by a copy that
// crashed names a process that no longer exists and is taken over. So is a
// lock whose holder cannot be shown to be alive (empty, unreadable, written
// on another host or machine) once it is older than a copy needs to write
// its lock. Whatever else stands in the lock's place (a pipe, a directory,
// a link, a file this user cannot read) no copy wrote: it is removed without
// being opened, or the program runs unchecked when it cannot be.

#include <QLockFile>
#include <QString>

namespace yarrowby {

class SingleInstanceLock {
public:
    // The lock file is `folder`/`name`.lock.
    SingleInstanceLock(const QString& folder, const QString& name);

    // False only when another running copy holds the lock; true when this
    // copy holds it now, and when no lock file can be made at all.
    bool tryAcquire();

private:
    bool holderMayBeAlive() const;

    QLockFile m_lock;
};

} // namespace yarrowby
