#include "FileGrowthBlock.h"

namespace yarrowby::testing {

FileGrowthBlock::FileGrowthBlock()
{
    // Going past the limit raises SIGXFSZ, which would end the test run;
    // ignored, the write fails with EFBIG instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &m_savedAction) != 0)
        return;
    if (getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0) {
        sigaction(SIGXFSZ, &m_savedAction, nullptr);
        return;
    }
    rlimit none = m_savedLimit;
    none.rlim_cur = 0;
    m_active = setrlimit(RLIMIT_FSIZE, &none) == 0;
    if (!m_active)
        sigaction(SIGXFSZ, &m_savedAction, nullptr);
}

FileGrowthBlock::~FileGrowthBlock()
{
    if (!m_active)
        return;
    setrlimit(RLIMIT_FSIZE, &m_savedLimit);
    sigaction(SIGXFSZ, &m_savedAction, nullptr);
}

} // namespace yarrowby::testing
