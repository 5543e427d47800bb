// Saving and opening reading documents on the real window, driven with clicks
// and keys, with the documents as files in a temporary folder: what a saved
// reading brings back in another window, what opening leaves untouched (the
// entries, the pages after a refused or unreadable document), how short and
// out-of-range documents show, and that a failed save keeps the earlier
// document.

#include "FileGrowthBlock.h"
#include "ImageList.h"
#include "MainWindowView.h"
#include "PersonDetails.h"
#include "ReadingDocument.h"
#include "SaveFailure.h"
#include "Scrambler.h"
#include "ScriptedServices.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

using namespace yarrowby;
using namespace yarrowby::testing;

namespace {

// Ann Lee, 5 March 1990, with Bo Q Smith, 10 June 1985: user 6, 8, 6, 6 and
// partner 8, 8, 1, 3.
const TypedPerson Ann{"Ann", "", "Lee", "5", "March", "1990"};
const TypedPerson Bo{"Bo", "Q", "Smith", "10", "June", "1985"};
constexpr ReadingNumbers AnnWithBo{6, 8, 6, 6, 8, 8, 1, 3};

const ScriptedServices::Message CheckTheFile{QStringLiteral("Please Check The File."),
                                             MessageCode::Critical};

// A document of the given lines, each scrambled and ended by CR LF.
QByteArray Document(std::initializer_list<std::string_view> lines)
{
    QByteArray bytes;
    for (const std::string_view line : lines) {
        const std::string scrambled = ScrambleText(line);
        bytes.append(scrambled.data(), static_cast<qsizetype>(scrambled.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

// The program's main window with its own scripted services.
struct Program {
    Program()
    {
        window.show();
        window.activateWindow();
    }

    ScriptedServices services;
    frmMain window{services};
};

class DocumentWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString pathOf(const QString& name) const { return folder.filePath(name); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void click(const frmMain& on, const char* button)
    {
        QTest::mouseClick(FindControl<QPushButton>(on, QLatin1String(button)), Qt::LeftButton);
    }

    void read() { click(window, "cmdProceed"); }
    void back() { click(window, "cmdBack"); }

    // The dialog of `on` answers with `path`.
    static void save(Program& on, const QString& path)
    {
        on.services.saveAnswers.push_back(path);
        click(on.window, "cmdSave");
    }
    static void open(Program& on, const QString& path)
    {
        on.services.openAnswers.push_back(path);
        click(on.window, "cmdOpen");
    }
    void save(const QString& path) { save(program, path); }
    void open(const QString& path) { open(program, path); }

    static void selectTab(const frmMain& on, int tab)
    {
        auto* strip = FindControl<QTabBar>(on, QStringLiteral("TS"));
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
        ASSERT_EQ(strip->currentIndex(), tab - 1);
    }
    void selectTab(int tab) { selectTab(window, tab); }

    static int selectedTab(const frmMain& on)
    {
        return FindControl<QTabBar>(on, QStringLiteral("TS"))->currentIndex() + 1;
    }
    int selectedTab() { return selectedTab(window); }

    bool inFront(const char* front, const char* behind)
    {
        return InFront(window, QLatin1String(front), QLatin1String(behind));
    }

    // The result page in front with tab 1 and the details page, as a reading
    // ends.
    void expectUsersDetailsInFront(const frmMain& on)
    {
        EXPECT_TRUE(InFront(on, QStringLiteral("fraResult"), QStringLiteral("fraMain")));
        EXPECT_EQ(selectedTab(on), 1);
        EXPECT_TRUE(InFront(on, QStringLiteral("fraTabs_0"), QStringLiteral("fraTabs_1")));
    }

    // The numbers the window holds, as it saves them. Leaves a document in
    // the folder and expects the save to go through without a message.
    ReadingNumbers heldNumbers()
    {
        const QString path = pathOf(QStringLiteral("held-%1.yrb").arg(++m_held));
        const std::size_t messages = services.messages.size();
        save(path);
        EXPECT_EQ(services.messages.size(), messages);
        return ParseReadingDocument(readFile(path), ReadingNumbers{}, QLocale::c());
    }

    // The texts of the input page's six name boxes and six lists.
    QStringList entries()
    {
        QStringList texts;
        for (int box = 0; box < 6; ++box)
            texts << FindControl<QLineEdit>(window, QStringLiteral("txtName_%1").arg(box))->text();
        for (const char* list : {"cboDate", "cboMonth", "cboYear"}) {
            for (int person = 0; person < 2; ++person)
                texts << FindControl<QComboBox>(
                             window, QStringLiteral("%1_%2").arg(QLatin1String(list)).arg(person))
                             ->currentText();
        }
        return texts;
    }

    // The details page that in-range numbers give, drawn on a window of its
    // own; every label and picture is set, so nothing earlier shows through.
    static DetailsView detailsFor(std::int16_t nameNumber, std::int16_t upper, std::int16_t lower,
                                  std::int16_t changing)
    {
        ScriptedServices quiet;
        frmMain page(quiet);
        ShowPersonDetails(page, nameNumber, upper, lower, changing);
        return ShownDetails(page);
    }

    QTemporaryDir folder;
    Program program;
    ScriptedServices& services = program.services;
    frmMain& window = program.window;

private:
    int m_held = 0;
};

TEST_F(DocumentWindow, ASavedReadingOpensInANewWindowWithTheSamePages)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    const DetailsView user = ShownDetails(window);
    // Anchored, so that a page left unfilled in both windows cannot pass as
    // the same.
    ASSERT_EQ(user, detailsFor(6, 8, 6, 6));
    selectTab(2);
    const DetailsView partner = ShownDetails(window);
    selectTab(3);
    const ReadingView couple = ShownReading(window);

    const QString path = pathOf(QStringLiteral("ann and bo.yrb"));
    save(path);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(readFile(path), FormatReadingDocument(AnnWithBo));
    // Saving leaves the window as it was.
    EXPECT_TRUE(inFront("fraResult", "fraMain"));
    EXPECT_EQ(selectedTab(), 3);
    EXPECT_TRUE(inFront("fraTabs_1", "fraTabs_0"));

    Program later;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later.window));
    open(later, path);
    EXPECT_TRUE(later.services.messages.empty());
    expectUsersDetailsInFront(later.window);
    EXPECT_EQ(ShownDetails(later.window), user);
    selectTab(later.window, 2);
    EXPECT_EQ(ShownDetails(later.window), partner);
    selectTab(later.window, 3);
    EXPECT_EQ(ShownReading(later.window), couple);
    EXPECT_TRUE(FindControl<QLineEdit>(later.window, QStringLiteral("txtName_0"))->text().isEmpty())
        << "a document holds no names";
}

TEST_F(DocumentWindow, SavingBeforeAnyReadingWritesEightZeros)
{
    // The keyboard reaches the save button behind the input page.
    FindControl(window, QStringLiteral("cmdBack"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSave"));
    const QString path = pathOf(QStringLiteral("nothing yet.yrb"));
    services.saveAnswers.push_back(path);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    ASSERT_EQ(services.saveDialogs.size(), 1U);
    // "0" scrambled is "7".
    EXPECT_EQ(readFile(path), QByteArray("7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n7\r\n"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(inFront("fraMain", "fraResult"));
}

TEST_F(DocumentWindow, OpeningAfterAReadingOnTabThreeEndsOnTabOneWithTheDetailsInFront)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    selectTab(3);
    back();
    const QString path = pathOf(QStringLiteral("reading.yrb"));
    writeFile(path, Document({"3", "2", "5", "4", "7", "6", "1", "2"}));

    open(path);
    EXPECT_TRUE(services.messages.empty());
    expectUsersDetailsInFront(window);
    EXPECT_EQ(ShownDetails(window), detailsFor(3, 2, 5, 4));
    selectTab(2);
    EXPECT_EQ(ShownDetails(window), detailsFor(7, 6, 1, 2));
}

TEST_F(DocumentWindow, OpeningKeepsTheTypedEntriesAndTheNextReadingReplacesTheOpenedNumbers)
{
    // A document of Bo with Ann, opened while Ann with Bo are typed in.
    EnterPerson(window, 0, Bo);
    EnterPerson(window, 1, Ann);
    read();
    const DetailsView boAsUser = ShownDetails(window);
    const QString path = pathOf(QStringLiteral("bo and ann.yrb"));
    save(path);
    back();
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    const QStringList typed = entries();

    open(path);
    expectUsersDetailsInFront(window);
    EXPECT_EQ(ShownDetails(window), boAsUser);
    EXPECT_EQ(entries(), typed);

    back();
    EXPECT_TRUE(inFront("fraMain", "fraResult"));
    EXPECT_EQ(entries(), typed);

    read();
    EXPECT_TRUE(services.messages.empty());
    expectUsersDetailsInFront(window);
    EXPECT_EQ(ShownDetails(window), detailsFor(6, 8, 6, 6));
    EXPECT_EQ(heldNumbers(), AnnWithBo);
}

TEST_F(DocumentWindow, CancelInEitherDialogChangesNothingAndShowsNothing)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    selectTab(2);
    const DetailsView partner = ShownDetails(window);

    click(window, "cmdSave");
    ASSERT_EQ(services.saveDialogs.size(), 1U);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(inFront("fraResult", "fraMain"));
    EXPECT_EQ(selectedTab(), 2);
    EXPECT_EQ(ShownDetails(window), partner);

    back();
    click(window, "cmdOpen");
    ASSERT_EQ(services.openDialogs.size(), 1U);
    EXPECT_TRUE(inFront("fraMain", "fraResult"));
    EXPECT_EQ(selectedTab(), 2);
    EXPECT_EQ(ShownDetails(window), partner);

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(heldNumbers(), AnnWithBo);
}

// A document the window refuses or cannot read; `make` puts it in place
// in the folder and gives its path.
struct UnusableDocument {
    const char* name;
    std::function<QString(const QDir&)> make;
};

void PrintTo(const UnusableDocument& document, std::ostream* out)
{
    *out << document.name;
}

class UnusableDocuments : public DocumentWindow,
                          public ::testing::WithParamInterface<UnusableDocument> {};

TEST_P(UnusableDocuments, ShowCheckTheFileAndChangeNothing)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    const DetailsView user = ShownDetails(window);
    selectTab(3);
    const ReadingView couple = ShownReading(window);
    back();

    open(GetParam().make(QDir(folder.path())));
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{CheckTheFile});
    EXPECT_TRUE(inFront("fraMain", "fraResult")) << "the result page came to the front";
    EXPECT_EQ(selectedTab(), 3);
    EXPECT_TRUE(inFront("fraTabs_1", "fraTabs_0"));
    EXPECT_EQ(ShownReading(window), couple);
    EXPECT_EQ(ShownDetails(window), user);
    EXPECT_EQ(heldNumbers(), AnnWithBo);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UnusableDocuments,
    ::testing::Values(
        UnusableDocument{"UpperCaseExtension",
                         [](const QDir& folder) {
                             const QString path = folder.filePath(QStringLiteral("reading.YRB"));
                             QFile file(path);
                             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                             file.write(Document({"1", "1", "1", "1", "1", "1", "1", "1"}));
                             return path;
                         }},
        UnusableDocument{"Folder",
                         [](const QDir& folder) {
                             EXPECT_TRUE(folder.mkdir(QStringLiteral("x.yrb")));
                             return folder.filePath(QStringLiteral("x.yrb"));
                         }},
        UnusableDocument{"Vanished",
                         [](const QDir& folder) {
                             return folder.filePath(QStringLiteral("gone.yrb"));
                         }},
        // Opens, but the first read fails: nothing is mapped at address 0.
        UnusableDocument{"ReadFails",
                         [](const QDir& folder) {
                             const QString path = folder.filePath(QStringLiteral("mem.yrb"));
                             EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
                             return path;
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// A document that opens but gives fewer than eight numbers.
struct ShortDocument {
    const char* name;
    QByteArray bytes;
    ReadingNumbers held; // after opening it over Ann with Bo
};

void PrintTo(const ShortDocument& document, std::ostream* out)
{
    *out << document.name;
}

class ShortDocuments : public DocumentWindow,
                       public ::testing::WithParamInterface<ShortDocument> {};

TEST_P(ShortDocuments, ShowTheUsersDetailsFromTheNumbersHeldKeepingTheMissingOnes)
{
    const ShortDocument& document = GetParam();
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    selectTab(3);
    back();
    const QString path = pathOf(QStringLiteral("short.yrb"));
    writeFile(path, document.bytes);

    open(path);
    EXPECT_TRUE(services.messages.empty());
    expectUsersDetailsInFront(window);
    const ReadingNumbers& n = document.held;
    EXPECT_EQ(ShownDetails(window), detailsFor(n[0], n[1], n[2], n[3]));
    selectTab(2);
    EXPECT_EQ(ShownDetails(window), detailsFor(n[4], n[5], n[6], n[7]));
    EXPECT_EQ(heldNumbers(), n);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ShortDocuments,
    ::testing::Values(ShortDocument{"Empty", QByteArray(), AnnWithBo},
                      ShortDocument{"FiveLines", Document({"1", "2", "3", "4", "5"}),
                                    ReadingNumbers{1, 2, 3, 4, 5, 8, 1, 3}},
                      ShortDocument{"LinesThatAreNoNumber",
                                    Document({"7", "x", "2", "", "3", "4", " 5 ", "six"}),
                                    ReadingNumbers{7, 8, 2, 6, 3, 4, 5, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentWindow, NumbersOutOfRangeShowAsThePagesShowThemAndAreSavedUnchanged)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    const DetailsView before = ShownDetails(window);
    selectTab(3);
    const ReadingView coupleBefore = ShownReading(window);
    back();
    const QByteArray document = Document({"9", "0", "3", "7", "1", "1", "2", "1"});
    const QString path = pathOf(QStringLiteral("odd.yrb"));
    writeFile(path, document);

    open(path);
    EXPECT_TRUE(services.messages.empty());
    expectUsersDetailsInFront(window);
    const DetailsView shown = ShownDetails(window);
    // Row 9, Li, for the name number; the numbers as they are; the upper
    // trigram's and the changing line's pictures stay, their lists lacking
    // items 0 and 7.
    const ImageList IMG = TrigramPictures();
    const ImageList IMG3 = ElementPictures();
    DetailsView expected = detailsFor(9, 1, 3, 1);
    expected.texts[1] = QStringLiteral("0");
    expected.texts[3] = QStringLiteral("7");
    expected.pictures[1] = before.pictures[1];
    expected.pictures[3] = before.pictures[3];
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown.texts[0], QStringLiteral("Li"));
    EXPECT_EQ(shown.pictures[0], IMG.picture(9)->toImage());
    EXPECT_EQ(shown.pictures[4], IMG3.picture(9)->toImage());

    // Upper 0 has no trigram: no hexagram, only the partner's lower trigram
    // (2, code 211) drawn into the first three lines.
    selectTab(3);
    const ImageList IMG4 = LinePictures();
    const ReadingView couple = ShownReading(window);
    EXPECT_EQ(couple.text, QStringLiteral("Hexagram Number\n\n\nHexagram Name\n\n\n"
                                          "Hexagram Judgement\n\n\nHexagram Image\n"));
    EXPECT_EQ(couple.lines,
              (std::vector<QImage>{IMG4.picture(2)->toImage(), IMG4.picture(1)->toImage(),
                                   IMG4.picture(1)->toImage(), coupleBefore.lines[3],
                                   coupleBefore.lines[4], coupleBefore.lines[5]}));

    const QString again = pathOf(QStringLiteral("odd again.yrb"));
    save(again);
    EXPECT_EQ(readFile(again), document);
}

TEST_F(DocumentWindow, AFailedSaveIsReportedAndLeavesTheEarlierDocumentAsItWas)
{
    EnterPerson(window, 0, Ann);
    EnterPerson(window, 1, Bo);
    read();
    const QString path = pathOf(QStringLiteral("ours.yrb"));
    save(path);
    const QByteArray earlier = readFile(path);
    ASSERT_EQ(earlier, FormatReadingDocument(AnnWithBo));

    back();
    EnterPerson(window, 0, Bo);
    EnterPerson(window, 1, Ann);
    read();
    const DetailsView boAsUser = ShownDetails(window);
    {
        const FileGrowthBlock noGrowth;
        ASSERT_TRUE(noGrowth.active());
        save(path);
    }
    EXPECT_TRUE(ShowsSaveFailure(services.messages, path));
    EXPECT_EQ(readFile(path), earlier);
    expectUsersDetailsInFront(window);
    EXPECT_EQ(ShownDetails(window), boAsUser);

    // Nothing of the reading was lost: the next save writes it.
    services.messages.clear();
    EXPECT_EQ(heldNumbers(), (ReadingNumbers{8, 8, 1, 3, 6, 8, 6, 6}));
}

} // namespace
