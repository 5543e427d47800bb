#pragma once
// Opens a file for reading only when it is a regular file, so that reading
// it cannot wait for a writer (a named pipe) or never end (a device).

#include <QFile>
#include <QString>

namespace yarrowby {

// Opens `path`, links followed, read-only into `file` with `mode` added;
// false, with `file` left closed, when it cannot be opened or what was
// opened is not a regular file.
bool OpenRegularFile(QFile& file, const QString& path,
                     QIODevice::OpenMode mode = QIODevice::NotOpen);

} // namespace yarrowby
