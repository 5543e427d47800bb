// The reading road on the real window, driven with clicks and keys: the entry
// checks stop it without changing anything, a reading fills both records and
// shows the user's details, and the tab strip shows the partner's details and
// the couple's hexagram from the records as they stand.

#include "HexagramTexts.h"
#include "ImageList.h"
#include "MainWindowView.h"
#include "ScriptedServices.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <ostream>

using namespace yarrowby;
using namespace yarrowby::testing;

namespace {

using Person = yarrowby::testing::TypedPerson;

// Ann Lee: 6 letters; 5 March 1990 gives upper 8, lower 6, changing line 6.
const Person Ann{"Ann", "", "Lee", "5", "March", "1990"};
// Bo Q Smith: 8 letters; 10 June 1985 gives upper 8, lower 1, changing line 3.
const Person Bo{"Bo", "Q", "Smith", "10", "June", "1985"};

// Drives a real frmMain built over ScriptedServices, so every message the window asks for is
// recorded in services.messages instead of being shown; the helpers only click, type and read
// controls by object name.
class ReadingRoad : public ::testing::Test {
public:
    // Entry helpers, public for the tables of changes below.
    void type(int box, const QString& text) { TypeName(window, box, text); }
    // A box counts the six name boxes txtName_0 to txtName_5, the user's in 0 to 2 and the
    // partner's in 3 to 5; a list's person is 0 for the user and 1 for the partner, as in cboDate
    // with 0 and 1.
    void pick(const char* list, int person, const QString& item)
    {
        PickItem(window, list, person, item);
    }
    void enter(int person, const Person& p) { EnterPerson(window, person, p); }

protected:
    // The window has to be shown and active before any click, key or focus check can reach it; the
    // ASSERT in SetUp stops the test before its body if activation never comes.
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Looks a control up by object name and type; T defaults to QWidget for callers that only need
    // the widget itself.
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        return FindControl<T>(window, name);
    }

    // Clicks through QTest so the button gets the same mouse events a person's click would
    // produce, focus included.
    void click(const char* button)
    {
        QTest::mouseClick(find<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }

    // The reading and Back buttons are the only ways the tests move between the entry page and the
    // result page.
    void read() { click("cmdProceed"); }
    void back() { click("cmdBack"); }

    // Tabs are numbered from 1 here and from 0 in QTabBar, so selectTab(3) clicks the centre of
    // tabRect(2); the ASSERT stops the test if the click did not change the current tab.
    void selectTab(int tab)
    {
        auto* strip = find<QTabBar>(QStringLiteral("TS"));
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
        ASSERT_EQ(strip->currentIndex(), tab - 1);
    }

    // Turns QTabBar's index back into the 1-based tab number the tests use, so tab index 0 reads
    // as 1.
    int selectedTab() { return find<QTabBar>(QStringLiteral("TS"))->currentIndex() + 1; }

    // Asks whether the frame named front is stacked above the one named behind, which is how the
    // tests tell which page or tab frame is showing.
    bool inFront(const char* front, const char* behind)
    {
        return InFront(window, QLatin1String(front), QLatin1String(behind));
    }

    // Reads the label lblResult_N; in the details page 0 holds the name number's trigram name and
    // 1 to 3 hold upper, lower and changing line.
    QString text(int result)
    {
        return find<QLabel>(QStringLiteral("lblResult_%1").arg(result))->text();
    }

    QImage picture(const QString& box) { return ShownPicture(window, box); }
    DetailsView details() { return ShownDetails(window); }
    ReadingView reading() { return ShownReading(window); }

    // The details page for a person's numbers, with the pictures of the lists.
    DetailsView expectedDetails(const QStringList& texts, int trigram, int upper, int lower,
                                int changing, int element)
    {
        return {texts,
                {IMG.picture(trigram)->toImage(), IMG.picture(upper)->toImage(),
                 IMG.picture(lower)->toImage(), IMG2.picture(changing)->toImage(),
                 IMG3.picture(element)->toImage()}};
    }

    // Turns a code string into line pictures in the same order, one per character: '1' gives line
    // picture 1 and any other character gives 2, so "222111" gives three of picture 2 followed by
    // three of picture 1.
    std::vector<QImage> lines(const char* code)
    {
        std::vector<QImage> pictures;
        for (const char* c = code; *c; ++c)
            pictures.push_back(IMG4.picture(*c == '1' ? 1 : 2)->toImage());
        return pictures;
    }

    // Builds the opening of the couple's reading text; HexagramName is indexed from 0, so
    // hexagramStart(11) reads entry 10.
    static QString hexagramStart(int number)
    {
        return QStringLiteral("Hexagram Number\n%1\n\nHexagram Name\n%2\n\n")
            .arg(number)
            .arg(QString::fromUtf8(HexagramName[static_cast<std::size_t>(number - 1)]));
    }

    // The expected pictures are loaded from the same lists the window draws from, so the
    // comparisons check the choice of picture and not its pixels.
    const ImageList IMG = TrigramPictures();
    const ImageList IMG2 = ChangingLinePictures();
    const ImageList IMG3 = ElementPictures();
    const ImageList IMG4 = LinePictures();

    // services must be declared before window: members are built in declaration order, and window
    // is constructed with a reference to services.
    ScriptedServices services;
    frmMain window{services};
};

// The description the page shows for element Metal, which Ann's name number 6 gives in annDetails.
const QString MetalText = QStringLiteral(
    "You are a deep thinker and believe in discovering things for yourself. You are disciplined "
    "and methodical by nature. You believe more in quality than quantity.\n\nElement Metal is "
    "compatible with elements Water and Soil.\n\nElement Metal is not compatible with elements "
    "Fire and Wood.");
// The description for element Earth, which Bo's name number 8 gives in boDetails.
const QString EarthText = QStringLiteral(
    "You are grounded and have strong roots that spread throughout the soil. You are very loyal "
    "and dependable. At the same time you can be stubborn and stick to your decisions. You can "
    "be the best friend or the worst enemy.\n\nElement Earth is compatible with elements Fire "
    "and Metal.");

// Starts each test with both people entered in full, so one click on the reading button passes
// every check.
class AnnAndBo : public ReadingRoad {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so the window is active before any typing or picking.
        ReadingRoad::SetUp();
        enter(0, Ann);
        enter(1, Bo);
    }

    // Name number 6 (Chien), upper 8, lower 6, changing line 6.
    DetailsView annDetails()
    {
        // Sixteen texts in label order: name trigram, upper, lower, changing line, element, its
        // description, then the ten labels the page fills after the description.
        return expectedDetails({"Chien", "8", "6", "6", "Metal", MetalText, "West", "Gray", "West",
                                "North East", "South West", "North West", "South East", "East",
                                "North", "South"},
                               6, 8, 6, 6, 6);
    }

    // Name number 8 (Ken), upper 8, lower 1, changing line 3.
    DetailsView boDetails()
    {
        return expectedDetails({"Ken", "8", "1", "3", "Earth", EarthText, "West", "White",
                                "South West", "North West", "West", "North East", "South",
                                "North", "East", "South East"},
                               8, 8, 1, 3, 8);
    }
};

// A first reading with valid entries raises no message, brings the result page forward on tab 1,
// and leaves the couple's text box empty until tab 3 is chosen.
TEST_F(AnnAndBo, AReadingShowsTheUsersDetailsOnTabOneWithTheResultPageInFront)
{
    read();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(inFront("fraResult", "fraMain"));
    EXPECT_EQ(selectedTab(), 1);
    EXPECT_TRUE(inFront("fraTabs_0", "fraTabs_1"));
    EXPECT_EQ(details(), annDetails());
    EXPECT_TRUE(find<QTextEdit>(QStringLiteral("RTB"))->toPlainText().isEmpty())
        << "the couple's reading waits for its tab";
}

// Tabs 1 and 2 share the frame fraTabs_0 and only refill it from the user's or the partner's
// record; going through tab 3 and back to tab 1 must restore the user's page in full.
TEST_F(AnnAndBo, TabTwoShowsThePartnersDetailsAndTabOneTheUsersAgain)
{
    read();
    selectTab(2);
    EXPECT_EQ(details(), boDetails());
    EXPECT_TRUE(inFront("fraTabs_0", "fraTabs_1"));

    selectTab(3);
    selectTab(1);
    EXPECT_EQ(details(), annDetails());
    EXPECT_TRUE(inFront("fraTabs_0", "fraTabs_1"));
}

// The clipboard is filled before tab 3 is chosen so the test can see that showing the reading
// empties it.
TEST_F(AnnAndBo, TabThreeShowsTheHexagramOfTheUsersUpperOverThePartnersLowerTrigram)
{
    read();
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    selectTab(3);
    EXPECT_TRUE(inFront("fraTabs_1", "fraTabs_0"));
    EXPECT_TRUE(inFront("fraResult", "fraMain"));
    // Upper 8 (Kun) over lower 1 (Chien): hexagram 11.
    const ReadingView shown = reading();
    // Only the opening is compared, because the rest of the text follows the hexagram's name.
    EXPECT_TRUE(shown.text.startsWith(hexagramStart(11))) << shown.text.toStdString();
    EXPECT_EQ(shown.lines, lines("222111"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty())
        << "showing the reading empties the clipboard";
}

// Back only brings fraMain forward, leaving tab 3 and its frame as they were; a new reading then
// resets the strip to tab 1 and the details frame.
TEST_F(AnnAndBo, TabThreeThenBackThenReadingAgainEndsOnTabOneWithTheDetailsInFront)
{
    read();
    selectTab(3);
    back();
    EXPECT_TRUE(inFront("fraMain", "fraResult"));
    EXPECT_EQ(selectedTab(), 3) << "Back changes nothing but the page in front";
    EXPECT_TRUE(inFront("fraTabs_1", "fraTabs_0"));

    read();
    EXPECT_TRUE(inFront("fraResult", "fraMain"));
    EXPECT_EQ(selectedTab(), 1);
    EXPECT_TRUE(inFront("fraTabs_0", "fraTabs_1"));
    EXPECT_EQ(details(), annDetails());
}

// Only the partner's date changes, so tab 2 keeps the name trigram Ken and shows the new upper,
// lower and changing line, and tab 3 follows the new lower trigram.
TEST_F(AnnAndBo, AChangedPartnersDateShowsOnTabsTwoAndThree)
{
    read();
    back();
    // 20 December 2003: upper 8, lower 3, changing line 1.
    pick("cboDate", 1, QStringLiteral("20"));
    pick("cboMonth", 1, QStringLiteral("December"));
    pick("cboYear", 1, QStringLiteral("2003"));
    read();
    selectTab(2);
    // The partner's name is unchanged, so the name trigram stays Ken while the date's three
    // numbers change to 8, 3 and 1.
    EXPECT_EQ(text(0), QStringLiteral("Ken"));
    EXPECT_EQ(QStringList({text(1), text(2), text(3)}), QStringList({"8", "3", "1"}));
    EXPECT_EQ(picture(QStringLiteral("imgLower_Trigram")), IMG.picture(3)->toImage());
    EXPECT_EQ(picture(QStringLiteral("imgChanging_Line")), IMG2.picture(1)->toImage());

    selectTab(3);
    // Upper 8 (Kun) over lower 3 (Li): hexagram 36.
    EXPECT_TRUE(reading().text.startsWith(hexagramStart(36))) << reading().text.toStdString();
    EXPECT_EQ(reading().lines, lines("222121"));
}

// Two readings of the same entries must give equal details and equal couple's readings, so nothing
// in either page changes between clicks.
TEST_F(AnnAndBo, ReadingTwiceShowsTheSamePages)
{
    read();
    const DetailsView first = details();
    selectTab(3);
    const ReadingView firstReading = reading();
    selectTab(1);

    read();
    EXPECT_EQ(details(), first);
    selectTab(3);
    EXPECT_EQ(reading(), firstReading);
}

// Names made only of blanks pass the emptiness checks but give name number 0, so the labels and
// pictures tied to the name number keep what the start page showed while the date's numbers are
// still filled in.
TEST_F(ReadingRoad, BlankOnlyNamesGiveNameNumberZeroAndTheNamedControlsKeepTheirContents)
{
    const DetailsView before = details();
    enter(0, {" ", "", "  ", "5", "March", "1990"});
    enter(1, Bo);
    read();
    EXPECT_TRUE(services.messages.empty()) << "blanks pass the checks";
    const DetailsView after = details();
    // Upper, lower and changing line are shown; everything of the name number stays.
    EXPECT_EQ(QStringList({after.texts[1], after.texts[2], after.texts[3]}),
              QStringList({"8", "6", "6"}));
    // Every label except 1 to 3, which the date fills, must be unchanged from the start page.
    for (const int kept : {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(after.texts[kept], before.texts[kept]) << "lblResult_" << kept;
    EXPECT_EQ(after.pictures[0], IMG.picture(3)->toImage()) << "imgTrigram";
    EXPECT_EQ(after.pictures[4], IMG3.picture(2)->toImage()) << "imgElement";
    EXPECT_EQ(after.pictures[1], IMG.picture(8)->toImage()) << "imgUpper_Trigram";
}

// A change of one entry, and whether it changes the couple's reading.
struct EntryChange {
    const char* name;
    std::function<void(ReadingRoad&)> apply;
    bool changesReading;
};

// Lets gtest print a row by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const EntryChange& change, std::ostream* out)
{
    *out << change.name;
}

class CoupleReadingInputs : public AnnAndBo, public ::testing::WithParamInterface<EntryChange> {};

// Takes the couple's reading, goes Back, changes one entry, reads again and compares tab 3; the
// table expects a change only from the user's day or month and the partner's year.
TEST_P(CoupleReadingInputs, OnlyTheUsersDayAndMonthAndThePartnersYearCount)
{
    read();
    selectTab(3);
    const ReadingView before = reading();
    back();
    GetParam().apply(*this);
    read();
    selectTab(3);
    if (GetParam().changesReading)
        EXPECT_NE(reading(), before);
    else
        EXPECT_EQ(reading(), before);
}

// The name generator turns each row's name into the test's name, so a failure points at the entry
// that was changed.
INSTANTIATE_TEST_SUITE_P(
    Changes, CoupleReadingInputs,
    ::testing::Values(
        EntryChange{"UsersYear",
                    [](ReadingRoad& t) {
                        t.pick("cboYear", 0, "1991");
                    },
                    false},
        EntryChange{"PartnersDay",
                    [](ReadingRoad& t) {
                        t.pick("cboDate", 1, "11");
                    },
                    false},
        EntryChange{"PartnersMonth",
                    [](ReadingRoad& t) {
                        t.pick("cboMonth", 1, "July");
                    },
                    false},
        EntryChange{"UsersName",
                    [](ReadingRoad& t) { t.type(0, "Anna"); },
                    false},
        EntryChange{"PartnersName",
                    [](ReadingRoad& t) { t.type(5, "Smit"); },
                    false},
        EntryChange{"UsersDay",
                    [](ReadingRoad& t) {
                        t.pick("cboDate", 0, "6");
                    },
                    true},
        EntryChange{"UsersMonth",
                    [](ReadingRoad& t) {
                        t.pick("cboMonth", 0, "April");
                    },
                    true},
        EntryChange{"PartnersYear",
                    [](ReadingRoad& t) {
                        t.pick("cboYear", 1, "1986");
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A failing check after a first reading: the message through the services,
// the focus moved after it, and nothing else changed.
struct FailedCheck {
    const char* name;
    std::function<void(ReadingRoad&)> spoil;
    const char* message;
    MessageCode code;
    const char* focus; // where the focus ends; the reading button keeps it otherwise
};

void PrintTo(const FailedCheck& check, std::ostream* out)
{
    *out << check.name;
}

class FailedChecks : public AnnAndBo, public ::testing::WithParamInterface<FailedCheck> {};

// Records both tabs' pages from a good reading, spoils one entry, then expects exactly one
// message, the focus on the reading button while it shows, and the focus on check.focus once it is
// closed.
TEST_P(FailedChecks, ShowTheirMessageMoveTheFocusAfterItAndChangeNothing)
{
    const FailedCheck& check = GetParam();
    read();
    selectTab(2);
    const DetailsView partner = details();
    selectTab(1);
    const DetailsView user = details();
    // Back is needed so the spoiling happens on the entry page, where the reading button is
    // clicked next.
    back();

    check.spoil(*this);
    QString focusWhileShown;
    // The hook runs while the scripted message is open, so it reads the focus before the window
    // moves it to the broken entry.
    services.whileMessageShown = [&](const ScriptedServices::Message&) {
        focusWhileShown = QApplication::focusWidget()->objectName();
    };
    read();

    // ASSERT rather than EXPECT, because the lines that follow index messages[0].
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].prompt, QString::fromUtf8(check.message));
    EXPECT_EQ(services.messages[0].code, check.code);
    EXPECT_EQ(focusWhileShown, QStringLiteral("cmdProceed"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(check.focus));

    EXPECT_TRUE(inFront("fraMain", "fraResult"));
    EXPECT_EQ(selectedTab(), 1);
    // A failed check must not touch the result page or the records; going through tabs 2 and 1
    // refills the page from the records and shows that they are unchanged too.
    EXPECT_EQ(details(), user) << "the result page keeps the previous reading";
    // The records too: the tabs refill the page from them.
    selectTab(2);
    EXPECT_EQ(details(), partner);
    selectTab(1);
    EXPECT_EQ(details(), user);
}

// A name left empty sends the focus to its own box; an impossible day-and-month pair leaves it on
// the reading button.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailedChecks,
    ::testing::Values(
        FailedCheck{"UsersFirstName",
                    [](ReadingRoad& t) { t.type(0, QString()); },
                    "Please Enter Your First Name", MessageCode::Critical, "txtName_0"},
        FailedCheck{"UsersLastName",
                    [](ReadingRoad& t) { t.type(2, QString()); },
                    "Please Enter Your Last Name", MessageCode::Critical, "txtName_2"},
        FailedCheck{"PartnersFirstName",
                    [](ReadingRoad& t) { t.type(3, QString()); },
                    "Please Enter Your Partner's First Name", MessageCode::Critical,
                    "txtName_3"},
        FailedCheck{"PartnersLastName",
                    [](ReadingRoad& t) { t.type(5, QString()); },
                    "Please Enter Your Partner's Last Name", MessageCode::Critical,
                    "txtName_5"},
        FailedCheck{"Users31April",
                    [](ReadingRoad& t) {
                        // Day 31 is picked before the month, so the check meets an April with 31
                        // days only once both picks are made.
                        t.pick("cboDate", 0, "31");
                        t.pick("cboMonth", 0, "April");
                    },
                    "Please Enter Correct Date Or Month !", MessageCode::Information,
                    "cmdProceed"},
        FailedCheck{"Partners30February",
                    [](ReadingRoad& t) {
                        t.pick("cboDate", 1, "30");
                        t.pick("cboMonth", 1, "February");
                    },
                    "Please Enter Correct Date Or Month!", MessageCode::Information,
                    "cmdProceed"}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing entered, the first check made is the user's first name: a single message, the focus
// in txtName_0, and the start page left as it was.
TEST_F(ReadingRoad, AFailedFirstReadingLeavesTheStartPages)
{
    const DetailsView start = details();
    read();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].prompt, QStringLiteral("Please Enter Your First Name"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtName_0"));
    EXPECT_TRUE(inFront("fraMain", "fraResult"));
    EXPECT_EQ(details(), start);
}

} // namespace
