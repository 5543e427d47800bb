/*
 * Checks how a reading of eight 16-bit numbers is saved to and opened from a document, without the
 * window. ReadingFileTest queues a path in ScriptedServices as the dialog's answer and then calls
 * SaveReading or OpenReading, so each helper call uses up one queued answer, and a call with no
 * queued answer counts as a cancel. The tests cover the exact bytes written, round trips under the
 * C and German locales, the dialog setups, refusals that show one critical "check the file"
 * prompt, and failed saves. ParseDocumentTest and ParseNumberTest hold the line and number rules,
 * with Current filling every position the document does not supply.
 */
#include "FileGrowthBlock.h"
#include "ReadingDocument.h"
#include "SaveFailure.h"
#include "Scrambler.h"
#include "ScriptedServices.h"
#include "TimeBound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace yarrowby;
using yarrowby::testing::FileGrowthBlock;
using yarrowby::testing::ShowsSaveFailure;
using yarrowby::testing::ScriptedServices;
using yarrowby::testing::TimeBound;

namespace {

// What the window holds before a document is read; no document line below
// uses these values.
constexpr ReadingNumbers Current{11, 12, 13, 14, 15, 16, 17, 18};

// The one prompt that every refused, cancelled-by-content or unreadable document shows, always
// paired with MessageCode::Critical in the expectations below.
const QString CheckTheFile = QStringLiteral("Please Check The File.");

QByteArray Scrambled(std::string_view text)
{
    const std::string scrambled = ScrambleText(text);
    // The length is passed explicitly, so the array takes every scrambled byte, including any zero
    // byte, rather than stopping at the first zero.
    return QByteArray(scrambled.data(), static_cast<qsizetype>(scrambled.size()));
}

// Scrambled lines, each followed by `end`.
QByteArray Lines(std::initializer_list<std::string_view> texts, const char* end = "\r\n")
{
    // Only the texts are scrambled; `end` is appended as given, so cases can try "\r" or "\n"
    // endings instead of the default CR LF.
    QByteArray document;
    for (const std::string_view text : texts)
        document += Scrambled(text) + end;
    return document;
}

// Each test gets a fresh temporary folder and fresh scripted services, so recorded dialogs and
// messages start empty.
class ReadingFileTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    // ASSERT inside a void helper returns only from the helper, so a failed write surfaces as a
    // test failure but the calling test goes on.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // EXPECT rather than ASSERT so a value can still be returned; an unopened file reads as an
    // empty array.
    QByteArray readFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The path is queued before SaveReading runs, because SaveReading takes its target from the
    // save dialog's answer.
    bool save(const QString& path, const ReadingNumbers& numbers)
    {
        services.saveAnswers.push_back(path);
        return SaveReading(services, numbers);
    }

    // The document is read over Current, so positions the document leaves out come back as
    // Current's values; nullopt means refused, unreadable or cancelled.
    std::optional<ReadingNumbers> open(const QString& path,
                                       const QLocale& locale = QLocale::c())
    {
        services.openAnswers.push_back(path);
        return OpenReading(services, Current, locale);
    }

    // Removed with all its contents when the fixture is destroyed.
    QTemporaryDir folder;
    ScriptedServices services;
};

class RoundTripTest : public ReadingFileTest,
                      public ::testing::WithParamInterface<ReadingNumbers> {};

// Both rounds use the same path, so the second save must overwrite the first, and the German
// locale must read back exactly what the C locale did.
TEST_P(RoundTripTest, EverySixteenBitValueComesBackAsItWasWritten)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        const QString path = pathOf(QStringLiteral("reading.yrb"));
        ASSERT_TRUE(save(path, GetParam()));
        EXPECT_EQ(open(path, locale), GetParam()) << locale.name().toStdString();
    }
    // No round, in either locale, may show a message.
    EXPECT_TRUE(services.messages.empty());
}

// Zero, -1, both 16-bit extremes, and a mix of all of these in different positions.
INSTANTIATE_TEST_SUITE_P(Numbers, RoundTripTest,
                         ::testing::Values(ReadingNumbers{0, 0, 0, 0, 0, 0, 0, 0},
                                           ReadingNumbers{-1, -1, -1, -1, -1, -1, -1, -1},
                                           ReadingNumbers{9, 9, 9, 9, 9, 9, 9, 9},
                                           ReadingNumbers{-32768, -32768, -32768, -32768,
                                                          -32768, -32768, -32768, -32768},
                                           ReadingNumbers{32767, 32767, 32767, 32767, 32767,
                                                          32767, 32767, 32767},
                                           ReadingNumbers{3, 7, 1, 6, -32768, 32767, 0, 1000}));

TEST_F(ReadingFileTest, TheDocumentIsEightScrambledLinesEndedByCrLfAndNothingElse)
{
    const QString zeros = pathOf(QStringLiteral("zeros.yrb"));
    // All eight numbers are zero, so every line should be the one-byte scrambled "0".
    ASSERT_TRUE(save(zeros, ReadingNumbers{}));
    // '0' + 7 is '7'.
    EXPECT_EQ(readFile(zeros), QByteArray("7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n"));

    const QString mixed = pathOf(QStringLiteral("mixed.yrb"));
    ASSERT_TRUE(save(mixed, ReadingNumbers{-12, 5, 0, 32767, -32768, 1, 2, 3}));
    // '-' + 7 is '4'; no blanks, no leading zeros, no plus sign.
    EXPECT_EQ(readFile(mixed),
              QByteArray("489\r\n<\r\n7\r\n:9>=>\r\n4:9>=?\r\n8\r\n9\r\n:\r\n"));
}

TEST_F(ReadingFileTest, SavingOverALongerDocumentLeavesOnlyTheNewOne)
{
    const QString path = pathOf(QStringLiteral("reading.yrb"));
    // 5000 bytes is longer than any eight-line document, so a save that does not truncate would
    // leave trailing 'x' bytes behind.
    writeFile(path, QByteArray(5000, 'x'));
    ASSERT_TRUE(save(path, ReadingNumbers{}));
    EXPECT_EQ(readFile(path), FormatReadingDocument(ReadingNumbers{}));
    // Only the saved name may remain, with no side file next to it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("reading.yrb")});
}

TEST_F(ReadingFileTest, TheDialogsAreSetUpAsTheProgramAlwaysHadThem)
{
    // Neither call has a queued answer, so both dialogs are cancelled; only the setups they were
    // shown with are recorded.
    SaveReading(services, Current);
    OpenReading(services, Current, QLocale::c());

    FileDialogSetup save;
    save.filter = QStringLiteral("Yarrowby | *.yrb");
    save.filterIndex = 2;
    save.defaultExtension = QStringLiteral("yrb");
    save.title = QStringLiteral("Yarrowby");
    save.confirmOverwrite = true;
    save.fileMustExist = false;
    EXPECT_EQ(services.saveDialogs, std::vector<FileDialogSetup>{save});

    FileDialogSetup open;
    open.filter = QStringLiteral("Yarrowby (*.yrb)|*.yrb");
    open.filterIndex = 2;
    open.defaultExtension = QStringLiteral("yrb");
    open.title = QStringLiteral("Select the source file");
    open.confirmOverwrite = false;
    open.fileMustExist = true;
    EXPECT_EQ(services.openDialogs, std::vector<FileDialogSetup>{open});
}

// The first two calls have nothing queued; the next two queue an empty path.
TEST_F(ReadingFileTest, CancellingEitherDialogWritesNothingAndShowsNothing)
{
    EXPECT_FALSE(SaveReading(services, Current));
    EXPECT_EQ(OpenReading(services, Current, QLocale::c()), std::nullopt);
    // An empty name counts as no choice.
    EXPECT_FALSE(save(QString(), Current));
    EXPECT_EQ(open(QString()), std::nullopt);

    EXPECT_TRUE(services.messages.empty());
    // Nothing was created in the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// "readingyrb" is accepted because its last three characters match, while "x.YRB" is refused
// because the comparison keeps case.
TEST_F(ReadingFileTest, OnlyTheLastThreeCharactersOfTheNameAreLookedAt)
{
    const QByteArray document = Lines({"1", "2", "3", "4", "5", "6", "7", "8"});
    const ReadingNumbers read{1, 2, 3, 4, 5, 6, 7, 8};

    const QString withoutDot = pathOf(QStringLiteral("readingyrb"));
    writeFile(withoutDot, document);
    EXPECT_EQ(open(withoutDot), read);
    EXPECT_TRUE(services.messages.empty());

    const QString upperCase = pathOf(QStringLiteral("x.YRB"));
    writeFile(upperCase, document);
    EXPECT_EQ(open(upperCase), std::nullopt);
    EXPECT_EQ(services.messages,
              (std::vector<ScriptedServices::Message>{{CheckTheFile, MessageCode::Critical}}));
}

TEST_F(ReadingFileTest, ADocumentThatCannotBeReadIsReportedAndChangesNothing)
{
    // A folder named like a document, then a name that does not exist.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("x.yrb")));
    EXPECT_EQ(open(pathOf(QStringLiteral("x.yrb"))), std::nullopt);
    EXPECT_EQ(open(pathOf(QStringLiteral("missing.yrb"))), std::nullopt);
    // Opens, but its first read fails (nothing is mapped at address 0).
    const QString failsToRead = pathOf(QStringLiteral("mem.yrb"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), failsToRead));
    EXPECT_EQ(open(failsToRead), std::nullopt);
    // Each of the three opens adds its own identical critical message.
    const ScriptedServices::Message checkTheFile{CheckTheFile, MessageCode::Critical};
    EXPECT_EQ(services.messages,
              (std::vector<ScriptedServices::Message>{checkTheFile, checkTheFile, checkTheFile}));
}

// Files that a name ending in "yrb" can stand for but that are no document.
// Reading a pipe waits for a writer, and a device like /dev/zero never ends.
struct SpecialFile {
    // Printed as the case's name and used as the test name.
    const char* name;
    // Creates the special file at the path and returns false if it could not.
    bool (*make)(const QString& path);
};

std::ostream& operator<<(std::ostream& out, const SpecialFile& c)
{
    return out << c.name;
}

bool MakePipe(const QString& path)
{
    // encodeName converts the path to the local file-name encoding that mkfifo expects; mode 0600
    // allows only the owner.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool LinkToZero(const QString& path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

bool LinkToNull(const QString& path)
{
    return QFile::link(QStringLiteral("/dev/null"), path);
}

bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for a terminating zero, which the zeroed address supplies; a longer
    // path fails here instead of binding a cut-off name.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    // The bound name stays in the folder after the socket is closed.
    const bool bound =
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    // The result is bind's; a false return makes the test fail at its ASSERT.
    return bound;
}

class SpecialFileTest : public ReadingFileTest,
                        public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(SpecialFileTest, IsRefusedAtOnceAndChangesNothing)
{
    const QString path = pathOf(QStringLiteral("special.yrb"));
    ASSERT_TRUE(GetParam().make(path)) << "could not make the " << GetParam().name;
    // The bound lives to the end of the test and so covers the open below, which must come back at
    // once for a pipe without a writer and for an endless device.
    const TimeBound bound(std::chrono::seconds(10),
                          std::string("opening a document that is a ") + GetParam().name);
    EXPECT_EQ(open(path), std::nullopt);
    EXPECT_EQ(services.messages,
              (std::vector<ScriptedServices::Message>{{CheckTheFile, MessageCode::Critical}}));
}

// Test names come from each case's `name`, so names must stay letters and digits only.
INSTANTIATE_TEST_SUITE_P(NoRegularFile, SpecialFileTest,
                         ::testing::Values(SpecialFile{"NamedPipe", MakePipe},
                                           SpecialFile{"LinkToDevZero", LinkToZero},
                                           SpecialFile{"LinkToDevNull", LinkToNull},
                                           SpecialFile{"Socket", MakeSocket}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadingFileTest, AnEmptyDocumentChangesNoNumberButIsStillShown)
{
    const QString path = pathOf(QStringLiteral("empty.yrb"));
    writeFile(path, QByteArray());
    // An empty document is no refusal: Current comes back whole, not nullopt, and nothing is
    // shown.
    EXPECT_EQ(open(path), Current);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ReadingFileTest, APlaceThatCannotBeWrittenIsReportedWithPathAndReason)
{
    // Root may write anywhere permission bits allow nothing; these it cannot.
    const QString plainFile = pathOf(QStringLiteral("plain"));
    writeFile(plainFile, "x");
    for (const QString& path :
         {plainFile + QStringLiteral("/reading.yrb"), QStringLiteral("/proc/reading.yrb")}) {
        // Cleared on each pass, so ShowsSaveFailure sees only this save's messages.
        services.messages.clear();
        EXPECT_FALSE(save(path, Current));
        EXPECT_TRUE(ShowsSaveFailure(services.messages, path));
    }
    // The file used as a false folder is untouched.
    EXPECT_EQ(readFile(plainFile), QByteArray("x"));
}

TEST_F(ReadingFileTest, AFailedSaveLeavesTheExistingDocumentExactlyAsItWas)
{
    const QString path = pathOf(QStringLiteral("reading.yrb"));
    const QByteArray before = FormatReadingDocument(Current);
    writeFile(path, before);
    {
        // The temporary file is created, but not one byte reaches it.
        const FileGrowthBlock noGrowth;
        // Checked, so that a block that failed to take effect cannot let the test pass without
        // testing anything.
        ASSERT_TRUE(noGrowth.active());
        EXPECT_FALSE(save(path, ReadingNumbers{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_EQ(readFile(path), before);
    // Hidden is included so that a dot-named temporary file left behind would also be caught.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("reading.yrb")})
        << "the temporary file is left behind";
    // Exactly one message, critical, naming the target path.
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].code, MessageCode::Critical);
    EXPECT_TRUE(services.messages[0].prompt.contains(path));
}

struct DocumentCase {
    const char* name;
    QByteArray bytes;
    ReadingNumbers expected;
};

std::ostream& operator<<(std::ostream& out, const DocumentCase& c)
{
    return out << c.name;
}

// Every case runs twice, once on the bytes directly and once through a real file with OpenReading,
// and both paths must agree.
class ParseDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(ParseDocumentTest, LaysTheReadableLinesOverTheCurrentNumbers)
{
    EXPECT_EQ(ParseReadingDocument(GetParam().bytes, Current, QLocale::c()), GetParam().expected);
}

// Uses its own folder and services instead of a fixture; the file is closed before opening so all
// its bytes are on disk.
TEST_P(ParseDocumentTest, ReadsTheSameFromAFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.yrb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
    file.close();
    ScriptedServices services;
    services.openAnswers.push_back(path);
    EXPECT_EQ(OpenReading(services, Current, QLocale::c()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ParseDocumentTest,
    ::testing::Values(
        DocumentCase{"Empty", QByteArray(), Current},
        DocumentCase{"FiveLines", Lines({"1", "2", "3", "4", "5"}),
                     ReadingNumbers{1, 2, 3, 4, 5, 16, 17, 18}},
        DocumentCase{"EightLines", Lines({"1", "2", "3", "4", "5", "6", "7", "-8"}),
                     ReadingNumbers{1, 2, 3, 4, 5, 6, 7, -8}},
        DocumentCase{"NinthLineIgnored", Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9"}),
                     ReadingNumbers{1, 2, 3, 4, 5, 6, 7, 8}},
        DocumentCase{"GarbageKeepsItsNumber",
                     Lines({"1", "abc", "", "4", "5.5.5", "6", "x7"})
                         + QByteArray("\x01\x02\r\n"),
                     ReadingNumbers{1, 12, 13, 4, 15, 6, 17, 18}},
        DocumentCase{"RawBytesBelowTheShift", QByteArray("\x01\x02\r\n") + Lines({"2"}),
                     ReadingNumbers{11, 2, 13, 14, 15, 16, 17, 18}},
        DocumentCase{"CarriageReturnsOnly", Lines({"1", "2", "3", "4", "5", "6", "7", "8"}, "\r"),
                     ReadingNumbers{1, 2, 3, 4, 5, 6, 7, 8}},
        DocumentCase{"LastLineWithoutEnd",
                     Lines({"1", "2", "3", "4", "5", "6", "7"}) + Scrambled("8"),
                     ReadingNumbers{1, 2, 3, 4, 5, 6, 7, 8}},
        DocumentCase{"EmptyLinesKeepTheirNumbers", QByteArray("\r\n\r\r\n") + Lines({"4"}),
                     ReadingNumbers{11, 12, 13, 4, 15, 16, 17, 18}},
        // Only the one LF right after a CR ends the line; the next LF is a
        // character of line two, which then reads as no number.
        DocumentCase{"SecondLineFeedBelongsToTheNextLine",
                     Scrambled("1") + "\r\n\n" + Scrambled("2") + "\r\n" + Scrambled("3"),
                     ReadingNumbers{1, 12, 3, 14, 15, 16, 17, 18}},
        // Without CRs the whole document is one line, and no number.
        DocumentCase{"LineFeedsOnly", Lines({"1", "2", "3", "4", "5", "6", "7", "8"}, "\n"),
                     Current},
        DocumentCase{"BlanksAroundAndFractions",
                     Lines({"  7 ", "2.5", "3.5", "-2.5", "\t9\t", "+6", "007", "0"}),
                     ReadingNumbers{7, 2, 4, -2, 9, 6, 7, 0}},
        DocumentCase{"OutOfRangeKeepsItsNumber",
                     Lines({"32767.5", "40000", "-32769", "nan", "inf", "1e9", "32767", "-32768"}),
                     ReadingNumbers{11, 12, 13, 14, 15, 16, 32767, -32768}},
        // A line longer than the scrambler converts (32,767 bytes) is no
        // number, and the lines after it are still read.
        DocumentCase{"LongestLine",
                     Scrambled("5") + Scrambled(std::string(32766, ' ')) + "\r\n" + Lines({"2"}),
                     ReadingNumbers{5, 2, 13, 14, 15, 16, 17, 18}},
        DocumentCase{"OverlongLine",
                     Scrambled("5") + Scrambled(std::string(32767, ' ')) + "\r\n" + Lines({"2"}),
                     ReadingNumbers{11, 2, 13, 14, 15, 16, 17, 18}},
        DocumentCase{"HugeLine", QByteArray(1 << 20, '\'') + Scrambled("5") + "\r\n" + Lines({"2"}),
                     ReadingNumbers{11, 2, 13, 14, 15, 16, 17, 18}}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) {
        return std::string(info.param.name);
    });

// An expected nullopt means the text must not parse.
struct NumberCase {
    const char* text;
    QLocale::Language language;
    std::optional<std::int16_t> expected;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    // Shows the text in quotes with its language, so a failing case names both.
    return out << '"' << c.text << "\" in " << QLocale::languageToString(c.language).toStdString();
}

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, RoundsHalvesToEvenAndFailsOutsideSixteenBits)
{
    const NumberCase& c = GetParam();
    // Cases marked C use QLocale::c(); any other language builds a locale from that language
    // alone.
    const QLocale locale = c.language == QLocale::C ? QLocale::c() : QLocale(c.language);
    EXPECT_EQ(ParseReadingNumber(QString::fromUtf8(c.text), locale), c.expected);
}

// German accepts both a comma and a dot as the decimal mark. 32766.5 rounds to the even 32766 and
// fits, while 32767.5 rounds to 32768, which no longer fits in 16 bits, so it fails. Blanks are
// allowed around the number but not inside it, so "1 2" fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(NumberCase{"9", QLocale::C, 9}, NumberCase{"-0", QLocale::C, 0},
                      NumberCase{"2.5", QLocale::C, 2}, NumberCase{"3.5", QLocale::C, 4},
                      NumberCase{"-2.5", QLocale::C, -2}, NumberCase{"2.4999", QLocale::C, 2},
                      NumberCase{"2.5001", QLocale::C, 3},
                      NumberCase{"2,5", QLocale::German, 2}, NumberCase{"3,5", QLocale::German, 4},
                      NumberCase{"2.5", QLocale::German, 2}, NumberCase{"3.5", QLocale::German, 4},
                      NumberCase{" 12 ", QLocale::C, 12}, NumberCase{" 12 ", QLocale::German, 12},
                      NumberCase{"32766.5", QLocale::C, 32766},
                      NumberCase{"-32768.5", QLocale::C, -32768},
                      NumberCase{"32767.5", QLocale::C, std::nullopt},
                      NumberCase{"40000", QLocale::C, std::nullopt},
                      NumberCase{"-32769", QLocale::C, std::nullopt},
                      NumberCase{"abc", QLocale::C, std::nullopt},
                      NumberCase{"abc", QLocale::German, std::nullopt},
                      NumberCase{"", QLocale::C, std::nullopt},
                      NumberCase{"   ", QLocale::C, std::nullopt},
                      NumberCase{"nan", QLocale::C, std::nullopt},
                      NumberCase{"-inf", QLocale::C, std::nullopt},
                      NumberCase{"1 2", QLocale::C, std::nullopt}));

} // namespace
