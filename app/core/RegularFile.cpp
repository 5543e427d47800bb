#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yarrowby {

// The open cannot wait (O_NONBLOCK, which a regular file ignores), and what
// was opened is checked rather than the name, so nothing put in place
// between a check and the open gets through.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

} // namespace yarrowby
