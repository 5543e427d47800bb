#pragma once
// While a FileGrowthBlock lives, no file of this process can grow: every
// write to a file fails as on a full disk. Permission bits do not stop root,
// which the tests run as; the file size limit does.

#include <csignal>
#include <sys/resource.h>

namespace yarrowby::testing {

class FileGrowthBlock {
public:
    FileGrowthBlock();
    ~FileGrowthBlock();
    FileGrowthBlock(const FileGrowthBlock&) = delete;
    FileGrowthBlock& operator=(const FileGrowthBlock&) = delete;

    // False when the limit could not be set; the test should then stop.
    bool active() const { return m_active; }

private:
    rlimit m_savedLimit{};
    struct sigaction m_savedAction{};
    bool m_active = false;
};

} // namespace yarrowby::testing
