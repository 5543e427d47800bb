// A reading document's bytes, as any editor or a broken disk may leave
// them, through the same parsing the program uses when it opens one.
// Besides the sanitizers it checks that whatever numbers come out are
// written and read back unchanged.

#include "FuzzLocales.h"
#include "ReadingDocument.h"

#include <cstdint>
#include <cstdlib>

using namespace yarrowby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale locale = fuzzing::PickLocale(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));

    const ReadingNumbers start = {1, 2, 3, 4, 5, 6, 7, 8};
    const ReadingNumbers read = ParseReadingDocument(bytes, start, locale);

    const ReadingNumbers again = ParseReadingDocument(FormatReadingDocument(read), {}, locale);
    if (again != read)
        std::abort();
    return 0;
}
