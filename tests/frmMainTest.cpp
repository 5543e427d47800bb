// The main window as the user meets it: every control in its place with its
// caption, colours and fonts, the filled date lists, the keyboard order, the
// stacked pages, the reading box emptying the clipboard, and the result pages
// written through the engine's page interfaces.

#include "ImageList.h"
#include "MainWindowView.h"
#include "ScriptedServices.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

using namespace yarrowby;
using yarrowby::testing::InFront;
using yarrowby::testing::ScriptedServices;

namespace {

// Looks a widget, action or menu up anywhere below root by its object name. It searches
// recursively and returns the first match, or null when nothing of type T has that name.
template <typename T = QWidget>
T* Find(const QObject& root, const QString& name)
{
    return root.findChild<T*>(name);
}

// Lets the tables pass their plain C string names. The name is read as Latin-1, so the object
// names must be plain ASCII.
template <typename T = QWidget>
T* Find(const QObject& root, const char* name)
{
    return Find<T>(root, QString::fromLatin1(name));
}

// What the control shows as its caption or text.
QString Caption(const QWidget* widget)
{
    // Tries the shown control types one after another and reads the property that holds their
    // visible text. A label that only carries a picture has empty text, so the image boxes compare
    // against the empty caption that Placed gives by default.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return edit->toPlainText();
    // A tab bar's caption is all its tab texts joined with '|'. For example, the three tabs of TS
    // give "Your Details|Your Partner's Details|I Ching Compatibility based on Name".
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        return captions.join(QLatin1Char('|'));
    }
    // Any other type, such as a combo box or the window itself, yields an empty string. Such a row
    // in a table must therefore leave its caption as "".
    return {};
}

// Reads back the pixmap a label holds. A label without one gives a null image, which never equals
// a real picture, so a missing picture fails the comparison instead of passing.
QImage Picture(const QLabel* box)
{
    return box->pixmap().toImage();
}

// Counts the clipboard as empty both when it has no mime data at all and when the mime data holds
// no formats. After clearing, either state may be seen.
bool ClipboardIsEmpty()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return !data || data->formats().isEmpty();
}

// Puts known text on the clipboard so a later emptiness check has something to detect. If the
// assertion fails, only this helper returns; the calling test goes on running.
void FillClipboard()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's data"));
    ASSERT_FALSE(ClipboardIsEmpty());
}

// One window for the cases that only look at the start state.
// A fresh window per case, built but not shown.
class StartedWindow : public ::testing::Test {
protected:
    // Gives only const access, but findChild still hands back non-const pointers. A test can
    // therefore still change a control, as the name box test does.
    const frmMain& window() const { return m_window; }

private:
    // Declared before the window, so the services exist before frmMain takes them in its
    // constructor and are destroyed only after it.
    ScriptedServices m_services;
    frmMain m_window{m_services};
};

// A fresh, shown and active window per case.
class ShownWindow : public ::testing::Test {
protected:
    // Clears the clipboard first so every case starts from the same state. The window must be
    // shown and active before keyboard focus, Tab and key clicks reach its controls. The fatal
    // assertion ends the case if activation times out.
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Records the missing name as a non-fatal failure and still returns null. The caller then
    // decides whether to stop with ASSERT.
    template <typename T = QWidget>
    T* find(const char* name)
    {
        T* widget = Find<T>(window, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The member order matters: services is built first because the window's initializer uses it.
    ScriptedServices services;
    frmMain window{services};
};

struct Control {
    const char* name;
    const char* parent;
    // With sizedToText, only the corner given here is checked; the size must equal the widget's
    // own size hint.
    QRect place;       // in pixels, relative to the parent
    bool sizedToText;  // then only the place's corner is given
    // UTF-8 text, compared with whatever Caption() reads from the widget.
    const char* caption;
};

// Makes gtest print the control's name rather than a byte dump of the struct in failure messages.
void PrintTo(const Control& control, std::ostream* out)
{
    *out << control.name;
}

class ControlTable : public StartedWindow, public ::testing::WithParamInterface<Control> {};

// Checks the parent's name, the place and the caption of one control, then that it is not
// explicitly hidden. The check uses isHidden rather than isVisible because this window is never
// shown, so isVisible would be false for every control.
TEST_P(ControlTable, SitsInItsContainerAtItsPlaceWithItsCaption)
{
    const Control& c = GetParam();
    const QWidget* widget = Find(window(), c.name);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    // For a label that sizes itself, the top-left corner must match and the size must equal
    // sizeHint. Any other control must match its whole rectangle exactly.
    if (c.sizedToText) {
        EXPECT_EQ(widget->pos(), c.place.topLeft());
        EXPECT_EQ(widget->size(), widget->sizeHint()) << "not sized to its text";
    } else {
        EXPECT_EQ(widget->geometry(), c.place);
    }
    EXPECT_EQ(Caption(widget), QString::fromUtf8(c.caption));
    EXPECT_FALSE(widget->isHidden());
}

// Builds a row for a self-sizing control. The rectangle has zero size because only its corner is
// read. For example, Sized("lblLabel_3", "fraName_0", 6, 16, "First") expects pos (6,16) and a
// size equal to sizeHint.
Control Sized(const char* name, const char* parent, int left, int top, const char* caption)
{
    return {name, parent, QRect(left, top, 0, 0), true, caption};
}

// Builds a row with a full fixed rectangle. The empty default caption suits frames without a
// title, text boxes that start empty, combo boxes and picture boxes.
Control Placed(const char* name, const char* parent, QRect place, const char* caption = "")
{
    return {name, parent, place, false, caption};
}

// The element text lblResult_5 starts with: a single line, with runs of spaces where the
// paragraphs sit. The comparison is exact, so the spaces count too.
const char* const WaterOnOneLine =
    "You will flow like water. You have a flexible and adjusting nature. You may seem stable "
    "but in reality you are restless. You will make a good leader, as you are confident and "
    "clear about your decisions. You have a magnetic personality.     Element Water is "
    "compatible with elements Tree and Metal.     Element Water is not compatible with elements "
    "Fire and Soil";

// Each suite names its cases after the control, so names must be unique within a suite. fraMain
// and fraResult share one rectangle, as do lblCobrand and lblFullBrand; they are stacked pages,
// and only their order decides which one shows.
INSTANTIATE_TEST_SUITE_P(
    ClientArea, ControlTable,
    ::testing::Values(
        Placed("Label14", "client", QRect(122, 2, 330, 29),
               "The Most Popular Online Tarnwick Discussion Forum. Click Here To Visit "
               "www.tarnwick.example Now."),
        Placed("fraMain", "client", QRect(0, 32, 573, 360)),
        Placed("fraResult", "client", QRect(0, 32, 573, 360)),
        Placed("fraFullBrand", "client", QRect(0, 393, 573, 57)),
        Placed("lblCobrand", "fraFullBrand", QRect(4, 11, 559, 43),
               "Co-brand this software for your site.  Increase loyalty and traffic to your "
               "site. Put your site's name &  link here. See \"Help\" for details. Click Here "
               "for more info on co-branding."),
        Placed("lblFullBrand", "fraFullBrand", QRect(4, 11, 559, 43),
               "Home Business Opportunity. Start your own Internet business and make money "
               "online. Get this software fully branded for your website. Click here for more "
               "details.")),
    [](const auto& info) { return std::string(info.param.name); });

// The name boxes are numbered across both people: txtName_0 to txtName_2 sit in fraName_0 and
// txtName_3 to txtName_5 in fraName_1. The labels' numbers do not follow their positions, for
// example lblLabel_8 is the partner's "First".
INSTANTIATE_TEST_SUITE_P(
    InputPage, ControlTable,
    ::testing::Values(
        Placed("cmdOpen", "fraMain", QRect(59, 16, 455, 30), "&Open Previously Saved Reading"),
        Placed("lblLabel_22", "fraMain", QRect(14, 72, 544, 41),
               "The I Ching has immense powers of predicting the nature of your relationship "
               "with your partner. Yarrowby helps you analyze your relationship and have a "
               "better life."),
        Placed("fraDetails_0", "fraMain", QRect(10, 144, 273, 153), "Your Details"),
        Placed("fraDetails_1", "fraMain", QRect(290, 144, 273, 153), "Your Partner's Details"),
        Placed("cmdProceed", "fraMain", QRect(59, 320, 455, 25),
               "&Get Our I Ching Compatibility Reading"),
        Placed("fraName_0", "fraDetails_0", QRect(8, 16, 259, 58), "Name"),
        Placed("fraDOB_0", "fraDetails_0", QRect(8, 84, 259, 58), "Date Of Birth"),
        Placed("fraName_1", "fraDetails_1", QRect(8, 16, 259, 58), "Name"),
        Placed("fraDOB_1", "fraDetails_1", QRect(8, 84, 259, 58), "Date Of Birth"),
        Sized("lblLabel_3", "fraName_0", 6, 16, "First"),
        Sized("lblLabel_4", "fraName_0", 90, 16, "Middle"),
        Sized("lblLabel_5", "fraName_0", 173, 16, "Last"),
        Sized("lblLabel_8", "fraName_1", 6, 16, "First"),
        Sized("lblLabel_7", "fraName_1", 90, 16, "Middle"),
        Sized("lblLabel_6", "fraName_1", 173, 16, "Last"),
        Placed("txtName_0", "fraName_0", QRect(6, 32, 80, 23)),
        Placed("txtName_1", "fraName_0", QRect(90, 32, 80, 23)),
        Placed("txtName_2", "fraName_0", QRect(173, 32, 80, 23)),
        Placed("txtName_3", "fraName_1", QRect(6, 32, 80, 23)),
        Placed("txtName_4", "fraName_1", QRect(90, 32, 80, 23)),
        Placed("txtName_5", "fraName_1", QRect(173, 32, 80, 23)),
        Sized("lblLabel_0", "fraDOB_0", 6, 16, "Date"),
        Sized("lblLabel_1", "fraDOB_0", 79, 16, "Month"),
        Sized("lblLabel_2", "fraDOB_0", 166, 16, "Year"),
        Sized("lblLabel_11", "fraDOB_1", 6, 16, "Date"),
        Sized("lblLabel_10", "fraDOB_1", 79, 16, "Month"),
        Sized("lblLabel_9", "fraDOB_1", 166, 16, "Year"),
        Placed("cboDate_0", "fraDOB_0", QRect(6, 32, 73, 21)),
        Placed("cboMonth_0", "fraDOB_0", QRect(79, 32, 87, 21)),
        Placed("cboYear_0", "fraDOB_0", QRect(166, 32, 87, 21)),
        Placed("cboDate_1", "fraDOB_1", QRect(6, 32, 73, 21)),
        Placed("cboMonth_1", "fraDOB_1", QRect(79, 32, 87, 21)),
        Placed("cboYear_1", "fraDOB_1", QRect(166, 32, 87, 21))),
    [](const auto& info) { return std::string(info.param.name); });

// The tab strip is 577 pixels wide, four more than fraResult, and the two tab pages start one
// pixel above its bottom edge at y 24.
INSTANTIATE_TEST_SUITE_P(
    ResultPage, ControlTable,
    ::testing::Values(
        Placed("TS", "fraResult", QRect(0, 0, 577, 25),
               "Your Details|Your Partner's Details|I Ching Compatibility based on Name"),
        Placed("fraTabs_0", "fraResult", QRect(0, 24, 573, 297)),
        Placed("fraTabs_1", "fraResult", QRect(0, 24, 573, 297)),
        Placed("cmdBack", "fraResult", QRect(400, 328, 80, 27), "&Back"),
        Placed("cmdSave", "fraResult", QRect(488, 328, 80, 27), "&Save")),
    [](const auto& info) { return std::string(info.param.name); });

// The captions listed for lblResult_6 to lblResult_15 and lblResult_0 to lblResult_4 are the texts
// these labels hold before any result is written. The Pages tests rely on them as start values.
INSTANTIATE_TEST_SUITE_P(
    DetailsPage, ControlTable,
    ::testing::Values(
        Sized("lblLabel_12", "fraTabs_0", 8, 16, "Group"),
        Sized("lblLabel_13", "fraTabs_0", 8, 32, "Colour"),
        Sized("lblLabel_14", "fraTabs_0", 8, 48, "Success"),
        Sized("lblLabel_15", "fraTabs_0", 8, 64, "Health"),
        Sized("lblLabel_16", "fraTabs_0", 8, 80, "Relationships"),
        Sized("lblLabel_17", "fraTabs_0", 230, 16, "Personal"),
        Sized("lblLabel_18", "fraTabs_0", 230, 32, "Mishaps"),
        Sized("lblLabel_19", "fraTabs_0", 230, 48, "Five Ghosts"),
        Sized("lblLabel_20", "fraTabs_0", 230, 64, "Six Killings"),
        Sized("lblLabel_21", "fraTabs_0", 230, 80, "Total Loss"),
        Sized("lblResult_6", "fraTabs_0", 109, 16, "West"),
        Sized("lblResult_7", "fraTabs_0", 109, 32, "Off-White"),
        Sized("lblResult_8", "fraTabs_0", 109, 48, "South East"),
        Sized("lblResult_9", "fraTabs_0", 109, 64, "South East"),
        Sized("lblResult_10", "fraTabs_0", 109, 80, "North East"),
        Sized("lblResult_11", "fraTabs_0", 360, 16, "North East"),
        Sized("lblResult_12", "fraTabs_0", 360, 32, "North East"),
        Sized("lblResult_13", "fraTabs_0", 360, 48, "North East"),
        Sized("lblResult_14", "fraTabs_0", 360, 64, "South West"),
        Sized("lblResult_15", "fraTabs_0", 360, 80, "North West"),
        Placed("Frame1_5", "fraTabs_0", QRect(456, 16, 113, 57), "Trigram"),
        Placed("Frame1_1", "fraTabs_0", QRect(456, 74, 113, 57), "Upper Trigram"),
        Placed("Frame1_2", "fraTabs_0", QRect(456, 132, 113, 57), "Lower Trigram"),
        Placed("Frame1_3", "fraTabs_0", QRect(456, 191, 113, 100), "Changing Line"),
        Placed("Frame1_4", "fraTabs_0", QRect(8, 98, 441, 161), "Element"),
        Sized("lblResult_0", "Frame1_5", 4, 21, "Chien"),
        Placed("imgTrigram", "Frame1_5", QRect(75, 16, 33, 33)),
        Sized("lblResult_1", "Frame1_1", 24, 13, "9"),
        Placed("imgUpper_Trigram", "Frame1_1", QRect(64, 16, 33, 33)),
        Sized("lblResult_2", "Frame1_2", 24, 13, "9"),
        Placed("imgLower_Trigram", "Frame1_2", QRect(64, 16, 33, 33)),
        Sized("lblResult_3", "Frame1_3", 8, 35, "9"),
        Placed("imgChanging_Line", "Frame1_3", QRect(40, 16, 67, 80)),
        Sized("lblResult_4", "Frame1_4", 4, 16, "Earth"),
        Placed("lblResult_5", "Frame1_4", QRect(4, 48, 431, 107), WaterOnOneLine),
        Placed("imgElement", "Frame1_4", QRect(402, 11, 33, 33))),
    [](const auto& info) { return std::string(info.param.name); });

// Six line boxes stacked 13 pixels apart, from y 16 down to y 81, to the right of the reading box.
INSTANTIATE_TEST_SUITE_P(
    ReadingPage, ControlTable,
    ::testing::Values(Placed("RTB", "fraTabs_1", QRect(8, 16, 465, 273)),
                      Placed("picLine_0", "fraTabs_1", QRect(480, 16, 82, 13)),
                      Placed("picLine_1", "fraTabs_1", QRect(480, 29, 82, 13)),
                      Placed("picLine_2", "fraTabs_1", QRect(480, 42, 82, 13)),
                      Placed("picLine_3", "fraTabs_1", QRect(480, 55, 82, 13)),
                      Placed("picLine_4", "fraTabs_1", QRect(480, 68, 82, 13)),
                      Placed("picLine_5", "fraTabs_1", QRect(480, 81, 82, 13))),
    [](const auto& info) { return std::string(info.param.name); });

struct MenuItem {
    const char* name;
    // The first character is tested, so "" places the item directly on the menu bar.
    const char* menu; // the menu holding it, or "" for the menu bar itself
    const char* caption;
};

class MenuTable : public StartedWindow, public ::testing::WithParamInterface<MenuItem> {};

// Every item must have its exact caption, no keyboard shortcut and no check state. A menu-bar item
// must also open no submenu.
TEST_P(MenuTable, ItemHasItsCaptionInItsMenuAndNoShortcut)
{
    const MenuItem& item = GetParam();
    const auto* action = Find<QAction>(window(), item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
    EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_FALSE(action->isCheckable());
    if (*item.menu) {
        const auto* menu = Find<QMenu>(window(), item.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
    } else {
        EXPECT_TRUE(window().menuBar()->actions().contains(action));
        EXPECT_EQ(action->menu(), nullptr) << "a command without items";
    }
}

// mnuDonate is the only item that sits on the bar itself.
INSTANTIATE_TEST_SUITE_P(Items, MenuTable,
                         ::testing::Values(MenuItem{"mnuExit", "mnuFile", "E&xit"},
                                           MenuItem{"mnuOnline", "mnuHelp", "&Online Help"},
                                           MenuItem{"mnuVisit", "mnuHelp", "&Visit Us Online"},
                                           MenuItem{"mnuUpdate", "mnuHelp",
                                                    "Check for Software &Update"},
                                           MenuItem{"mnuAbout", "mnuHelp", "&About Software"},
                                           MenuItem{"mnuDonate", "", "&Donate"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar holds exactly three entries in this order. The Help menu is listed with separators shown
// as "-", which fixes both the items' order and the separators between them; File holds only Exit.
TEST_F(StartedWindow, MenuBarHoldsFileHelpDonateInOrderWithSeparatorsInHelp)
{
    const QList<QAction*> bar = window().menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&Donate"));

    QStringList help;
    for (const QAction* action : Find<QMenu>(window(), "mnuHelp")->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(help, QStringList({"mnuOnline", "mnuVisit", "-", "mnuUpdate", "-", "mnuAbout"}));
    EXPECT_EQ(Find<QMenu>(window(), "mnuFile")->actions().size(), 1);
}

// Expected point size and styles of one control's font. Italic is always expected off.
struct FontCase {
    const char* name;
    qreal points;
    bool bold;
    bool underline;
};

void PrintTo(const FontCase& font, std::ostream* out)
{
    *out << font.name;
}

class FontTable : public StartedWindow, public ::testing::WithParamInterface<FontCase> {};

// Reads the widget's resolved font, so a font inherited from a parent is checked too. DOUBLE_EQ
// tolerates tiny rounding in fractional sizes such as 8.25.
TEST_P(FontTable, IsVerdanaOfItsSizeAndWeight)
{
    const FontCase& c = GetParam();
    const QWidget* widget = Find(window(), c.name);
    ASSERT_NE(widget, nullptr);
    const QFont font = widget->font();
    EXPECT_EQ(font.family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.underline(), c.underline);
    EXPECT_FALSE(font.italic());
}

// Several rows are labels inside bold frames that must still use the regular window font. A child
// set up without its own font would inherit the frame's bold.
INSTANTIATE_TEST_SUITE_P(
    Controls, FontTable,
    ::testing::Values(FontCase{"client", 8.25, false, false},
                      FontCase{"Label14", 8.25, true, true},
                      FontCase{"cmdOpen", 9.75, true, false},
                      FontCase{"cmdProceed", 8.25, true, false},
                      FontCase{"cmdBack", 8.25, true, false},
                      FontCase{"lblLabel_22", 8.25, true, false},
                      FontCase{"fraDetails_1", 8.25, true, false},
                      FontCase{"fraDOB_0", 8.25, true, false},
                      // Inside bold frames, but in the window's font.
                      FontCase{"lblLabel_3", 8.25, false, false},
                      FontCase{"txtName_4", 8.25, false, false},
                      FontCase{"cboYear_1", 8.25, false, false},
                      FontCase{"lblResult_5", 8.25, false, false},
                      FontCase{"TS", 8.25, true, false},
                      FontCase{"lblLabel_16", 8.25, true, false},
                      FontCase{"lblResult_10", 8.25, false, false},
                      FontCase{"lblResult_0", 14.25, true, false},
                      FontCase{"lblResult_2", 24, true, false},
                      FontCase{"lblResult_3", 26.25, true, false},
                      FontCase{"lblResult_4", 14.25, true, false},
                      FontCase{"Frame1_3", 8.25, true, false},
                      FontCase{"RTB", 8.25, false, false},
                      FontCase{"lblCobrand", 8.25, true, true},
                      FontCase{"lblFullBrand", 8.25, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's own font is the base the regular controls inherit: Verdana 8.25, not bold.
TEST_F(StartedWindow, TheWindowsOwnFontIsRegularVerdana)
{
    EXPECT_EQ(window().font().family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(window().font().pointSizeF(), 8.25);
    EXPECT_FALSE(window().font().bold());
}

// One palette role of one control. A control can appear in several rows, one per role.
struct ColourCase {
    const char* name;
    QPalette::ColorRole role;
    QColor colour;                 // invalid: the system's colour of systemRole
    QPalette::ColorRole systemRole;
    bool filled;                   // paints its own background
};

// Builds a row with a fixed colour. systemRole only repeats role here, because a valid colour
// means it is never read.
ColourCase Fixed(const char* name, QPalette::ColorRole role, QColor colour, bool filled)
{
    return {name, role, colour, role, filled};
}

// Builds a row whose colour follows the system. The invalid colour makes the test read the
// application palette at run time; for example, fraName_1's WindowText must equal the
// application's ButtonText.
ColourCase SystemOf(const char* name, QPalette::ColorRole role, QPalette::ColorRole systemRole,
                    bool filled)
{
    return {name, role, QColor(), systemRole, filled};
}

void PrintTo(const ColourCase& colour, std::ostream* out)
{
    *out << colour.name;
}

class ColourTable : public StartedWindow, public ::testing::WithParamInterface<ColourCase> {};

// Compares the widget's own palette entry for the role with the expected colour.
// autoFillBackground must match too, since a set Window colour only shows when the widget fills
// its own background.
TEST_P(ColourTable, ShowsItsColour)
{
    const ColourCase& c = GetParam();
    const QWidget* widget = Find(window(), c.name);
    ASSERT_NE(widget, nullptr);
    const QColor expected =
        c.colour.isValid() ? c.colour : QApplication::palette().color(c.systemRole);
    EXPECT_EQ(widget->palette().color(c.role), expected);
    EXPECT_EQ(widget->autoFillBackground(), c.filled);
}

// Fixed greys and cyan shared by the colour rows.
const QColor Dark(64, 64, 64);
const QColor Mid(128, 128, 128);
const QColor Light(224, 224, 224);
const QColor Cyan(0, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Controls, ColourTable,
    ::testing::Values(
        Fixed("client", QPalette::Window, Dark, true),
        Fixed("Label14", QPalette::WindowText, Qt::white, false),
        Fixed("fraMain", QPalette::Window, Mid, true),
        Fixed("lblLabel_22", QPalette::WindowText, Cyan, false),
        Fixed("fraDetails_0", QPalette::Window, Dark, true),
        // A frame's caption is painted in its window-text colour.
        Fixed("fraDetails_1", QPalette::WindowText, Cyan, true),
        Fixed("fraName_0", QPalette::WindowText, Qt::black, true),
        SystemOf("fraName_1", QPalette::WindowText, QPalette::ButtonText, true),
        Fixed("fraName_1", QPalette::Window, Mid, true),
        Fixed("fraDOB_1", QPalette::WindowText, Qt::black, true),
        Fixed("lblLabel_10", QPalette::WindowText, Light, false),
        Fixed("txtName_2", QPalette::Base, Qt::white, false),
        Fixed("txtName_2", QPalette::Text, Qt::black, false),
        Fixed("cboMonth_1", QPalette::Button, Qt::white, false),
        Fixed("cboMonth_1", QPalette::ButtonText, Qt::black, false),
        Fixed("cboMonth_1", QPalette::Base, Qt::white, false),
        Fixed("fraResult", QPalette::Window, Mid, true),
        Fixed("fraTabs_0", QPalette::Window, Mid, true),
        Fixed("fraTabs_1", QPalette::Window, Mid, true),
        Fixed("lblLabel_19", QPalette::WindowText, Light, false),
        Fixed("lblResult_13", QPalette::WindowText, Cyan, false),
        Fixed("Frame1_4", QPalette::Window, Light, true),
        SystemOf("Frame1_2", QPalette::WindowText, QPalette::ButtonText, true),
        SystemOf("lblResult_1", QPalette::WindowText, QPalette::ButtonText, false),
        SystemOf("lblResult_5", QPalette::WindowText, QPalette::ButtonText, false),
        Fixed("RTB", QPalette::Base, Light, false),
        SystemOf("RTB", QPalette::Text, QPalette::WindowText, false),
        SystemOf("picLine_4", QPalette::Window, QPalette::Window, true),
        Fixed("fraFullBrand", QPalette::Window, Dark, true),
        Fixed("lblCobrand", QPalette::Window, Dark, true),
        Fixed("lblFullBrand", QPalette::WindowText, Qt::white, true)),
    [](const auto& info) {
        // The index is added because a control such as txtName_2 has rows for Base and Text; they
        // become "txtName_2_11" and "txtName_2_12".
        return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// Both people's lists must hold 31 days, the 12 month names and the 151 years from 1900 to 2050,
// in order. Each list starts on its first item and takes no typed text.
TEST_F(StartedWindow, TheDateListsHoldTheirItemsAndStartAtTheFirstOfJanuary1900)
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November",
                                "December"};
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);

    // Collects a combo box's item texts in order, for comparing whole lists at once.
    const auto items = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    // Builds each person's names from the shared stems plus _0 or _1.
    for (const int person : {0, 1}) {
        const QString suffix = QStringLiteral("_") + QString::number(person);
        const auto* day = Find<QComboBox>(window(), QStringLiteral("cboDate") + suffix);
        const auto* month = Find<QComboBox>(window(), QStringLiteral("cboMonth") + suffix);
        const auto* year = Find<QComboBox>(window(), QStringLiteral("cboYear") + suffix);
        ASSERT_TRUE(day && month && year);
        EXPECT_EQ(items(day), days);
        EXPECT_EQ(items(month), months);
        EXPECT_EQ(items(year), years);
        for (const QComboBox* list : {day, month, year}) {
            EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
            EXPECT_FALSE(list->isEditable());
        }
        EXPECT_EQ(day->currentText(), QStringLiteral("1"));
        EXPECT_EQ(month->currentText(), QStringLiteral("January"));
        EXPECT_EQ(year->currentText(), QStringLiteral("1900"));
    }
}

// A non-editable combo box has no line edit. "xyz" matches no year, so 1900 stays selected. "Ma"
// is a keyboard search that lands on March, the first match, and the count of 12 shows no item was
// added.
TEST_F(ShownWindow, ADateListTakesNoTypedTextButMovesToAMatchingItem)
{
    auto* year = find<QComboBox>("cboYear_0");
    auto* month = find<QComboBox>("cboMonth_1");
    ASSERT_TRUE(year && month);
    QTest::keyClicks(year, QStringLiteral("xyz"));
    EXPECT_EQ(year->currentText(), QStringLiteral("1900"));
    EXPECT_EQ(year->lineEdit(), nullptr);

    QTest::keyClicks(month, QStringLiteral("Ma"));
    EXPECT_EQ(month->currentText(), QStringLiteral("March"));
    EXPECT_EQ(month->count(), 12);
}

// Depends on the window being shown and active, which ShownWindow's SetUp ensures.
TEST_F(ShownWindow, TheFocusStartsInTheUsersFirstName)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtName_0"));
}

// The list has 19 entries: the start focus plus 18 Tab presses, and the last entry wraps back to
// txtName_0. The order includes controls on the result page stacked behind the input page, so they
// still take focus. "(none)" records a lost focus so the list comparison shows where the walk
// broke.
TEST_F(ShownWindow, TheTabKeyWalksTheKeyboardOrderRoundToTheStart)
{
    const QStringList order = {"txtName_0", "txtName_1",  "txtName_2", "cboDate_0", "cboMonth_0",
                               "cboYear_0", "txtName_3",  "txtName_4", "txtName_5", "cboDate_1",
                               "cboMonth_1", "cboYear_1", "cmdProceed", "cmdOpen",  "TS",
                               "cmdBack",   "cmdSave",    "RTB",       "txtName_0"};
    QStringList walked;
    walked << QApplication::focusWidget()->objectName();
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QStringLiteral("(none)"));
    }
    EXPECT_EQ(walked, order);
}

// Each checked pair shares one rectangle, so only which of the two is in front decides what the
// user sees. All six pages stay unhidden, and the tab bar starts on its first tab.
TEST_F(StartedWindow, AtStartTheInputPageAndDetailsPageAndCoBrandOfferAreInFront)
{
    const auto* input = Find(window(), "fraMain");
    const auto* result = Find(window(), "fraResult");
    const auto* details = Find(window(), "fraTabs_0");
    const auto* reading = Find(window(), "fraTabs_1");
    const auto* cobrand = Find(window(), "lblCobrand");
    const auto* fullBrand = Find(window(), "lblFullBrand");
    ASSERT_TRUE(input && result && details && reading && cobrand && fullBrand);
    EXPECT_TRUE(InFront(window(), QStringLiteral("fraMain"), QStringLiteral("fraResult")));
    EXPECT_TRUE(InFront(window(), QStringLiteral("fraTabs_0"), QStringLiteral("fraTabs_1")));
    EXPECT_TRUE(InFront(window(), QStringLiteral("lblCobrand"), QStringLiteral("lblFullBrand")));
    // Pages are stacked, never hidden.
    for (const QWidget* page : {input, result, details, reading, cobrand, fullBrand})
        EXPECT_FALSE(page->isHidden()) << page->objectName().toStdString();
    EXPECT_EQ(Find<QTabBar>(window(), "TS")->currentIndex(), 0);
}

TEST_F(StartedWindow, TheImageBoxesStartWithTheirPicturesScaledToTheBox)
{
    // Each list is built fresh here to get the pictures the boxes are expected to hold.
    const ImageList trigrams = TrigramPictures();
    const ImageList changingLines = ChangingLinePictures();
    const ImageList elements = ElementPictures();
    const ImageList lines = LinePictures();
    const struct {
        const char* box;
        QImage picture;
    } boxes[] = {
        {"imgTrigram", trigrams.picture(3)->toImage()},
        {"imgUpper_Trigram", trigrams.picture(3)->toImage()},
        {"imgLower_Trigram", trigrams.picture(3)->toImage()},
        {"imgChanging_Line", changingLines.picture(1)->toImage()},
        {"imgElement", elements.picture(2)->toImage()},
    };
    // Scaled contents let the label stretch the picture at paint time while keeping the stored
    // pixmap unchanged. That is why the stored pixmap can be compared with the list's original
    // picture.
    for (const auto& b : boxes) {
        const auto* label = Find<QLabel>(window(), b.box);
        ASSERT_NE(label, nullptr) << b.box;
        EXPECT_EQ(Picture(label), b.picture) << b.box;
        EXPECT_TRUE(label->hasScaledContents()) << b.box;
    }
    // All six line boxes start with line picture 1, keep their exact 82 by 13 size and draw no
    // frame.
    for (int line = 0; line < 6; ++line) {
        const auto* box = Find<QLabel>(window(), QStringLiteral("picLine_%1").arg(line));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Picture(box), lines.picture(1)->toImage()) << line;
        EXPECT_EQ(box->size(), QSize(82, 13));
        EXPECT_EQ(box->frameShape(), QFrame::NoFrame);
    }
}

// 40000 characters is more than QLineEdit's default maximum length of 32767. The text only
// survives whole if the name box's limit was raised.
TEST_F(StartedWindow, ANameBoxTakesANameOfAnyLength)
{
    auto* box = Find<QLineEdit>(window(), "txtName_0");
    ASSERT_NE(box, nullptr);
    const QString longName(40000, QLatin1Char('a'));
    box->setText(longName);
    EXPECT_EQ(box->text(), longName);
}

// The reading box is read-only yet selectable by keyboard and mouse. The keyboard copy test below
// depends on that selection.
TEST_F(StartedWindow, TheReadingBoxStartsEmptyAndRefusesTyping)
{
    const auto* box = Find<QTextEdit>(window(), "RTB");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Checks the title, that the icon can give a 32 by 32 pixmap, the client area's object name and
// 573 by 450 size, and the title-bar buttons without maximize.
TEST_F(StartedWindow, TheWindowHasItsCaptionIconAndAFixedClientArea)
{
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Yarrowby v1.0"));
    EXPECT_EQ(window().windowIcon().pixmap(32, 32).toImage().size(), QSize(32, 32));
    EXPECT_EQ(window().centralWidget()->objectName(), QStringLiteral("client"));
    EXPECT_EQ(window().centralWidget()->size(), QSize(573, 450));
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
}

// Equal minimum and maximum sizes lock the size. The window height must be the 450 client pixels
// plus the menu bar's height. The larger resize request must fall back to that size. The centre
// may be off by up to 2 pixels in Manhattan length, which allows for rounding an odd difference.
TEST_F(ShownWindow, TheShownWindowCannotBeResizedAndIsCentredOnTheScreen)
{
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.centralWidget()->size(), QSize(573, 450));
    EXPECT_EQ(window.height(), 450 + window.menuBar()->height());

    window.resize(window.width() + 100, window.height() + 100);
    EXPECT_EQ(window.size(), window.minimumSize());

    const QPoint middle = window.screen()->availableGeometry().center();
    const QPoint centre = window.frameGeometry().center();
    EXPECT_LE((centre - middle).manhattanLength(), 2);
}

// The parameter is the name of the control given focus before the keys are pressed.
class EnterAndEscape : public ShownWindow, public ::testing::WithParamInterface<const char*> {};

// Spies on the four command buttons, then presses Return, Enter and Escape in the focused control.
// Any click means a default button or an Escape binding. The spies live in unique_ptrs because
// QSignalSpy can be neither copied nor moved into the vector.
TEST_P(EnterAndEscape, PressNoButton)
{
    QWidget* focus = find(GetParam());
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : {"cmdProceed", "cmdOpen", "cmdBack", "cmdSave"})
        spies.push_back(std::make_unique<QSignalSpy>(find<QPushButton>(name),
                                                     &QPushButton::clicked));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(focus, key);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(FocusIn, EnterAndEscape,
                         ::testing::Values("txtName_0", "txtName_5", "cmdOpen", "cmdProceed",
                                           "cmdSave"));

// The enumerators' order must match the names array in ActionName, which is indexed by their
// values.
enum class MouseAction { Move, Press, Release, Click };

std::string ActionName(MouseAction action)
{
    const char* const names[] = {"Move", "Press", "Release", "Click"};
    return names[static_cast<int>(action)];
}

class ReadingBoxMouse : public ShownWindow, public ::testing::WithParamInterface<MouseAction> {};

// The result page and then the reading tab page are raised so the box is on top under the pointer.
// Events go to the viewport, which is where QTextEdit receives mouse input. Each action alone must
// leave the clipboard empty.
TEST_P(ReadingBoxMouse, EmptiesTheClipboard)
{
    auto* box = find<QTextEdit>("RTB");
    ASSERT_NE(box, nullptr);
    // The reading page in front, as tab 3 shows it, so the mouse is over the box.
    find("fraResult")->raise();
    find("fraTabs_1")->raise();
    FillClipboard();
    QWidget* viewport = box->viewport();
    // A point well inside the box's 465 by 273 area.
    const QPoint inside(20, 20);
    switch (GetParam()) {
    case MouseAction::Move:
        QTest::mouseMove(viewport, inside);
        break;
    case MouseAction::Press:
        QTest::mousePress(viewport, Qt::LeftButton, {}, inside);
        break;
    case MouseAction::Release:
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, inside);
        break;
    case MouseAction::Click:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
        break;
    }
    EXPECT_TRUE(ClipboardIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Actions, ReadingBoxMouse,
                         ::testing::Values(MouseAction::Move, MouseAction::Press,
                                           MouseAction::Release, MouseAction::Click),
                         [](const auto& info) { return ActionName(info.param); });

// Checks that the exact text survives, not just a non-empty clipboard, so a clipboard that was
// replaced would fail too.
TEST_F(ShownWindow, MouseActionsElsewhereLeaveTheClipboardAlone)
{
    FillClipboard();
    QWidget* name = find("txtName_1");
    ASSERT_NE(name, nullptr);
    QTest::mouseMove(name, QPoint(5, 5));
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("another program's data"));
}

// The clipboard is refilled between steps, so each of insertText and clearText has to empty it on
// its own.
TEST_F(ShownWindow, AChangeOfTheReadingTextEmptiesTheClipboard)
{
    FillClipboard();
    window.insertText("Hexagram");
    EXPECT_TRUE(ClipboardIsEmpty());

    FillClipboard();
    window.clearText();
    EXPECT_TRUE(ClipboardIsEmpty());
}

// Inserting the text empties the clipboard first, so the select-all and copy that follow must put
// exactly the box's text there. The typed X must leave the text as it was, because the box is
// read-only.
TEST_F(ShownWindow, ACopyFromTheReadingBoxWithTheKeyboardReachesTheClipboard)
{
    window.insertText("The Creative");
    auto* box = find<QTextEdit>("RTB");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("The Creative"));
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("The Creative")) << "typing changed the text";
}

// The window here is never shown. The page interfaces must work on a hidden window, and key or
// focus behaviour is not tested.
class Pages : public ::testing::Test {
protected:
    template <typename T = QWidget>
    T* find(const char* name)
    {
        return Find<T>(window, name);
    }

    // Paragraphs of the reading box with the weight of each run.
    QStringList runs()
    {
        // Turns each paragraph into one string with each bold fragment wrapped in asterisks. For
        // example, a bold "Name: " followed by a plain "The Creative" gives "*Name: *The
        // Creative", and an empty paragraph gives "".
        QStringList result;
        const QTextDocument* document = find<QTextEdit>("RTB")->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QStringList pieces;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Only the exact Bold weight counts; any other weight is shown as plain.
                const bool bold = fragment.charFormat().fontWeight() == QFont::Bold;
                pieces << (bold ? QStringLiteral("*%1*") : QStringLiteral("%1"))
                                  .arg(fragment.text());
            }
            result << pieces.join(QString());
        }
        return result;
    }

    ScriptedServices services;
    frmMain window{services};
};

// Each "\r\n" must become a single "\n", so the blank line in the middle survives as "\n\n". The
// element label keeps its fixed rectangle instead of resizing to the text.
TEST_F(Pages, AResultTextBreaksItsLinesAtCarriageReturnLineFeed)
{
    window.setResultText(5, "You are grounded.\r\n\r\nElement Earth is compatible.");
    EXPECT_EQ(find<QLabel>("lblResult_5")->text(),
              QStringLiteral("You are grounded.\n\nElement Earth is compatible."));
    EXPECT_EQ(find<QLabel>("lblResult_5")->geometry(), QRect(4, 48, 431, 107))
        << "the element text keeps its box";
}

// After new text, a frame label must resize to its size hint and keep its corner. "Kun" is shorter
// than the start text "Chien", so the width must shrink. The negative two-digit number checks a
// wider numeric text.
TEST_F(Pages, TheFrameLabelsFitTheirNewText)
{
    auto* name = find<QLabel>("lblResult_0");
    const QPoint corner = name->pos();
    const int chienWidth = name->width();
    window.setResultText(0, "Kun");
    EXPECT_EQ(name->text(), QStringLiteral("Kun"));
    EXPECT_LT(name->width(), chienWidth);
    EXPECT_EQ(name->size(), name->sizeHint());
    EXPECT_EQ(name->pos(), corner);

    auto* number = find<QLabel>("lblResult_3");
    window.setResultText(3, "-12");
    EXPECT_EQ(number->text(), QStringLiteral("-12"));
    EXPECT_EQ(number->size(), number->sizeHint());
}

// The direction label must grow to its size hint for longer text and keep its table corner
// (360,80), or the end of the text would be cut off.
TEST_F(Pages, TheDirectionLabelsGrowWithALongerText)
{
    auto* totalLoss = find<QLabel>("lblResult_15");
    const int northWestWidth = totalLoss->width();
    window.setResultText(15, "North North West");
    EXPECT_GT(totalLoss->width(), northWestWidth);
    EXPECT_EQ(totalLoss->size(), totalLoss->sizeHint()) << "the text would be cut";
    EXPECT_EQ(totalLoss->pos(), QPoint(360, 80));
}

// The result labels are numbered 0 to 15, so 16 and -1 must touch none of them; the first and last
// keep their start texts.
TEST_F(Pages, AnIndexOutsideTheResultLabelsChangesNothing)
{
    window.setResultText(16, "x");
    window.setResultText(-1, "x");
    EXPECT_EQ(find<QLabel>("lblResult_15")->text(), QStringLiteral("North West"));
    EXPECT_EQ(find<QLabel>("lblResult_0")->text(), QStringLiteral("Chien"));
}

TEST_F(Pages, AResultTextKeepsItsUtf8Characters)
{
    // The escaped bytes form one UTF-8 character. Building the expected text with fromUtf8 makes a
    // Latin-1 reading of them fail.
    window.setResultText(7, "Gr\xC3\xBCn");
    EXPECT_EQ(find<QLabel>("lblResult_7")->text(), QString::fromUtf8("Gr\xC3\xBCn"));
}

// count is both the highest valid picture index in the list and the one the test sets. The
// pictures are numbered from 1.
struct ImageCase {
    ImageBox box;
    const char* name;
    PictureList list;
    ImageList (*make)();
    int count;
};

void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << c.name;
}

class ImageBoxes : public Pages, public ::testing::WithParamInterface<ImageCase> {};

// First sets the last valid picture and checks it. Then index 0, a negative one and one past the
// end must each be refused with false and leave that picture in place. For the trigrams, 9 is
// accepted while 0, -1 and 10 are refused.
TEST_P(ImageBoxes, ShowTheItemAndKeepTheirPictureWhenTheListLacksIt)
{
    const ImageCase& c = GetParam();
    const ImageList list = c.make();
    const auto* box = find<QLabel>(c.name);
    ASSERT_NE(box, nullptr);

    ASSERT_TRUE(window.setImage(c.box, c.list, c.count));
    EXPECT_EQ(Picture(box), list.picture(c.count)->toImage());

    for (const int missing : {0, -1, c.count + 1}) {
        EXPECT_FALSE(window.setImage(c.box, c.list, missing)) << missing;
        EXPECT_EQ(Picture(box), list.picture(c.count)->toImage()) << missing;
    }
}

// The changing-line list has six pictures; the trigram and element lists have nine each.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ImageBoxes,
    ::testing::Values(
        ImageCase{ImageBox::Trigram, "imgTrigram", PictureList::IMG, &TrigramPictures, 9},
        ImageCase{ImageBox::UpperTrigram, "imgUpper_Trigram", PictureList::IMG, &TrigramPictures,
                  9},
        ImageCase{ImageBox::LowerTrigram, "imgLower_Trigram", PictureList::IMG, &TrigramPictures,
                  9},
        ImageCase{ImageBox::ChangingLine, "imgChanging_Line", PictureList::IMG2,
                  &ChangingLinePictures, 6},
        ImageCase{ImageBox::Element, "imgElement", PictureList::IMG3, &ElementPictures, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Box indexes run 0 to 5 and line pictures 1 to 2. Setting box 5 to picture 2 must leave box 4
// solid and keep the 82 by 13 size. Pictures 3 and 0 and boxes 6 and -1 are refused, and box 5
// keeps the broken picture.
TEST_F(Pages, ALinePictureGoesIntoItsBoxAndAMissingOneKeepsTheOld)
{
    const ImageList lines = LinePictures();
    const QImage solid = lines.picture(1)->toImage();
    const QImage broken = lines.picture(2)->toImage();

    ASSERT_TRUE(window.setLinePicture(5, 2));
    EXPECT_EQ(Picture(find<QLabel>("picLine_5")), broken);
    EXPECT_EQ(Picture(find<QLabel>("picLine_4")), solid);
    EXPECT_EQ(find<QLabel>("picLine_5")->size(), QSize(82, 13));

    EXPECT_FALSE(window.setLinePicture(5, 3));
    EXPECT_FALSE(window.setLinePicture(5, 0));
    EXPECT_EQ(Picture(find<QLabel>("picLine_5")), broken);
    EXPECT_FALSE(window.setLinePicture(6, 1));
    EXPECT_FALSE(window.setLinePicture(-1, 1));
}

// setBold sets the weight of the text inserted after it, and each "\r\n" starts a new paragraph,
// so "\r\n\r\n" leaves an empty paragraph. Traced, this gives a bold title, an empty line, a bold
// "Name: " run followed by plain text, and a plain last line.
TEST_F(Pages, TheReadingTextHasBoldRunsAndParagraphsAtCarriageReturnLineFeed)
{
    window.clearText();
    window.setBold(true);
    window.insertText("Hexagram Number 1");
    window.setBold(false);
    window.insertText("\r\n\r\n");
    window.setBold(true);
    window.insertText("Name: ");
    window.setBold(false);
    window.insertText("The Creative\r\nJudgement");
    EXPECT_EQ(runs(), QStringList({"*Hexagram Number 1*", "", "*Name: *The Creative",
                                   "Judgement"}));
}

// Inserted fragments may carry only a weight. Family, size, colour and underline must come from
// the document's default font, Verdana 8.25. Exactly two fragments are expected, "Bold" and
// "plain"; the "\r\n" between them becomes a paragraph break, not a fragment.
TEST_F(Pages, InsertedTextDiffersFromTheBoxsOwnFormatOnlyInWeight)
{
    window.setBold(true);
    window.insertText("Bold\r\n");
    window.setBold(false);
    window.insertText("plain");
    const auto* box = find<QTextEdit>("RTB");
    const QTextDocument* document = box->document();
    EXPECT_EQ(document->defaultFont().family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(document->defaultFont().pointSizeF(), 8.25);
    int fragments = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            EXPECT_FALSE(format.hasProperty(QTextFormat::FontFamilies));
            EXPECT_FALSE(format.hasProperty(QTextFormat::FontPointSize));
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
            EXPECT_FALSE(format.hasProperty(QTextFormat::FontUnderline));
            ++fragments;
        }
    }
    EXPECT_EQ(fragments, 2);
}

// After clearing, nothing of the old text stays, not even an empty paragraph, so the next text is
// the only paragraph. The caret ends at 6, the length of "Second", after the inserted text.
TEST_F(Pages, ClearingEmptiesTheBoxAndTheNextTextStartsIt)
{
    window.insertText("First reading\r\nmore");
    window.clearText();
    EXPECT_TRUE(find<QTextEdit>("RTB")->toPlainText().isEmpty());
    window.insertText("Second");
    EXPECT_EQ(runs(), QStringList({"Second"}));
    EXPECT_EQ(find<QTextEdit>("RTB")->textCursor().position(), 6) << "the caret follows the text";
}

} // namespace
