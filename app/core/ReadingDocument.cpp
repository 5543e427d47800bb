#include "ReadingDocument.h"

#include "RegularFile.h"
#include "Scrambler.h"

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <string>
#include <string_view>

namespace yarrowby {

namespace {

constexpr std::size_t LineCount = std::tuple_size_v<ReadingNumbers>;

// The scrambler gives the empty text for anything longer than 32,767 bytes,
// so one byte more of a line is all it takes to know the line fails; the
// rest of a huge line is skipped instead of held in memory.
constexpr qsizetype KeptLineBytes = 32768;

constexpr qint64 ReadChunkBytes = 64 * 1024;

const QString CheckTheFile = QStringLiteral("Please Check The File.");

// The first eight lines of a document, filled as its bytes arrive.
struct DocumentLines {
    std::array<QByteArray, LineCount> lines;
    std::size_t current = 0; // the line being read; LineCount when all are read
    bool afterCarriageReturn = false;
};

bool AllLinesRead(const DocumentLines& document)
{
    return document.current >= LineCount;
}

void AddBytes(DocumentLines& document, QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (AllLinesRead(document))
            return;
        if (document.afterCarriageReturn) {
            document.afterCarriageReturn = false;
            // An LF right after a CR is part of the line end; anywhere else
            // it is an ordinary character.
            if (byte == '\n')
                continue;
        }
        if (byte == '\r') {
            ++document.current;
            document.afterCarriageReturn = true;
        } else if (document.lines[document.current].size() < KeptLineBytes) {
            document.lines[document.current].append(byte);
        }
    }
}

ReadingNumbers LayOver(const DocumentLines& document, ReadingNumbers numbers,
                       const QLocale& locale)
{
    for (std::size_t i = 0; i < LineCount; ++i) {
        const QByteArray& line = document.lines[i];
        const std::string text = UnscrambleText(
            std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        const QString number =
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (const std::optional<std::int16_t> value = ParseReadingNumber(number, locale))
            numbers[i] = *value;
    }
    return numbers;
}

// Reads only as far as the eighth line. Nullopt when the file cannot be read.
std::optional<DocumentLines> ReadDocumentLines(QFile& file)
{
    DocumentLines document;
    QByteArray chunk(ReadChunkBytes, Qt::Uninitialized);
    while (!AllLinesRead(document)) {
        const qint64 got = file.read(chunk.data(), ReadChunkBytes);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        AddBytes(document, QByteArrayView(chunk.constData(), got));
    }
    return document;
}

} // namespace

QByteArray FormatReadingDocument(const ReadingNumbers& numbers)
{
    QByteArray document;
    for (const std::int16_t number : numbers) {
        const std::string text = ScrambleText(QByteArray::number(number).toStdString());
        document.append(text.data(), static_cast<qsizetype>(text.size()));
        document.append("\r\n");
    }
    return document;
}

ReadingNumbers ParseReadingDocument(const QByteArray& bytes, ReadingNumbers current,
                                    const QLocale& locale)
{
    DocumentLines document;
    AddBytes(document, bytes);
    return LayOver(document, current, locale);
}

std::optional<std::int16_t> ParseReadingNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // A document written under another locale still reads: "2.5" in a
    // decimal-comma locale is taken in the C locale's form.
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Halves go to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool SaveReading(Services& services, const ReadingNumbers& numbers)
{
    FileDialogSetup setup;
    // The blanks around the bar and the index past the single pair are as
    // the program always had them; the dialog offers the first pair.
    setup.filter = QStringLiteral("Yarrowby | *.yrb");
    setup.filterIndex = 2;
    setup.defaultExtension = ReadingExtension;
    setup.title = ProgramTitle;
    setup.confirmOverwrite = true;
    setup.fileMustExist = false;
    const std::optional<QString> path = services.chooseFileToSave(setup);
    if (!path || path->isEmpty())
        return false;

    const QByteArray document = FormatReadingDocument(numbers);
    QSaveFile file(*path);
    // The explicit flush matters: QSaveFile::commit does not notice that
    // flushing its buffer failed and would put a short file in place.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(document) == document.size()
        && file.flush() && file.commit();
    if (!saved) {
        services.showMessage(QStringLiteral("The reading could not be saved to %1: %2")
                                 .arg(*path, file.errorString()),
                             MessageCode::Critical);
        return false;
    }
    return true;
}

std::optional<ReadingNumbers> OpenReading(Services& services, const ReadingNumbers& current,
                                          const QLocale& locale)
{
    FileDialogSetup setup;
    setup.filter = QStringLiteral("Yarrowby (*.yrb)|*.yrb");
    setup.filterIndex = 2;
    setup.defaultExtension = ReadingExtension;
    setup.title = QStringLiteral("Select the source file");
    setup.confirmOverwrite = false;
    setup.fileMustExist = true;
    const std::optional<QString> path = services.chooseFileToOpen(setup);
    if (!path || path->isEmpty())
        return std::nullopt;

    // Only the last three characters are looked at, not the dot before them.
    if (!path->endsWith(ReadingExtension, Qt::CaseSensitive)) {
        services.showMessage(CheckTheFile, MessageCode::Critical);
        return std::nullopt;
    }

    // Only a regular file is read: a named pipe would wait for a writer and
    // a device such as /dev/zero would never end, both on the window's thread.
    QFile file;
    std::optional<DocumentLines> document;
    if (OpenRegularFile(file, *path))
        document = ReadDocumentLines(file);
    if (!document) {
        services.showMessage(CheckTheFile, MessageCode::Critical);
        return std::nullopt;
    }
    return LayOver(*document, current, locale);
}

} // namespace yarrowby
