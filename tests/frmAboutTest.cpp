/*
 * Tests the frmAbout dialog over ScriptedServices. Layout, fonts and colours are checked directly
 * on the child widgets, found by object name. Drawing, focus, centring and closing are checked on
 * a shown, active window by grabbing its pixels. Link labels go through services.openUrl, which is
 * recorded rather than launched. DarkDesktop swaps in a dark application palette to show that the
 * dialog's own colours win over the desktop's.
 */
#include "ImageList.h"
#include "ScriptedServices.h"
#include "frmAbout.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

using namespace yarrowby;
using yarrowby::testing::ScriptedServices;

namespace {

const QString Description = QStringLiteral(
    "Yarrowby helps you analyze your relationship and have a better life based on the "
    "hexagrams of the I Ching. The I Ching or the Chinese Book of Wisdom helps one "
    "tremendously by giving wise and accurate interpretations.");

class AboutBoxTest : public ::testing::Test {
protected:
    // Looks a child up by its object name. It returns null if the child is absent or of another
    // type, which callers check before using it.
    template <typename T = QWidget>
    T* control(const char* name)
    {
        return box.findChild<T*>(QString::fromLatin1(name));
    }

    // Focus rectangles, the default-button frame and keyboard input all depend on the window being
    // active.
    void showAndActivate(frmAbout& dialog)
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Services must be declared first, because the box is built with a reference to it and members
    // initialise in declaration order.
    ScriptedServices services;
    frmAbout box{services};
};

struct ControlCase {
    const char* name;
    // Geometry is in the parent's coordinates.
    QRect place; // pixels
    QString text;
};

std::ostream& operator<<(std::ostream& out, const ControlCase& c)
{
    return out << c.name;
}

class AboutControlTest : public AboutBoxTest, public ::testing::WithParamInterface<ControlCase> {};

// Widgets that are neither labels nor buttons must have no expected text.
TEST_P(AboutControlTest, StandsInItsPlaceWithItsText)
{
    const ControlCase& c = GetParam();
    QWidget* widget = control(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.place);
    if (const auto* label = qobject_cast<QLabel*>(widget))
        EXPECT_EQ(label->text(), c.text);
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        EXPECT_EQ(button->text(), c.text);
    else
        EXPECT_TRUE(c.text.isEmpty());
}

// At 15 twips per pixel, -60 maps to -4 and 7200 to 480, giving a width of 484; 3270 maps to 218,
// so the rule covers rows 217 and 218.
INSTANTIATE_TEST_SUITE_P(
    Controls, AboutControlTest,
    ::testing::Values(
        ControlCase{"picIcon", QRect(6, 8, 32, 32), {}},
        ControlCase{"Label2", QRect(50, 8, 257, 18), QStringLiteral("Yarrowby v1.0")},
        ControlCase{"Label1", QRect(50, 26, 327, 81),
                    Description + QStringLiteral(" Tarnwick holds all rights to this software.")},
        ControlCase{"lblHomePage", QRect(107, 107, 270, 13),
                    QStringLiteral("Click here to visit https://www.tarnwick.example")},
        ControlCase{"Label3", QRect(6, 136, 371, 41),
                    QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                   "and make money online. Get this software fully branded for "
                                   "your website.")},
        ControlCase{"lblCobrand", QRect(224, 177, 153, 13),
                    QStringLiteral("Click here for more details")},
        // From -60 to 7200 twips, two pixels around 3270 twips.
        ControlCase{"Line2", QRect(-4, 217, 484, 2), {}},
        ControlCase{"cmdOK", QRect(293, 224, 84, 23), QStringLiteral("OK")}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* name;
    qreal points;
    bool bold;
    bool underline;
    QColor colour;
    bool wraps;
    bool link;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& c)
{
    return out << c.name;
}

class AboutLabelTest : public AboutBoxTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AboutLabelTest, HasItsFontColourAndBehaviour)
{
    const LabelCase& c = GetParam();
    const QLabel* label = control<QLabel>(c.name);
    ASSERT_NE(label, nullptr);
    // family() returns the requested family, so this check holds even where the font is not
    // installed.
    EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
    // An exact comparison is sound here, because 8.25 is exactly representable in binary floating
    // point.
    EXPECT_EQ(label->font().pointSizeF(), c.points);
    EXPECT_EQ(label->font().bold(), c.bold);
    EXPECT_EQ(label->font().underline(), c.underline);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
    EXPECT_FALSE(label->autoFillBackground()) << "the grey of the box shows through";
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->wordWrap(), c.wraps);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label->cursor().shape(), c.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

const QColor Silver(192, 192, 192);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Labels, AboutLabelTest,
    ::testing::Values(LabelCase{"Label2", 12, true, false, Silver, false, false},
                      LabelCase{"Label1", 8.25, false, false, Silver, true, false},
                      LabelCase{"lblHomePage", 8.25, false, true, White, false, true},
                      LabelCase{"Label3", 8.25, true, false, Cyan, true, false},
                      LabelCase{"lblCobrand", 8.25, false, true, White, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal minimum and maximum sizes keep the box from being resized.
TEST_F(AboutBoxTest, IsAFixedDarkGreyDialogWithTitleIconAndCloseBoxOnly)
{
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Yarrowby v1.0"));
    EXPECT_EQ(box.size(), QSize(384, 251));
    EXPECT_EQ(box.minimumSize(), QSize(384, 251));
    EXPECT_EQ(box.maximumSize(), QSize(384, 251));

    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Without the customise hint the window system adds its default buttons.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    // This is the grey drawn as #404040 in the pixel tests.
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(64, 64, 64));
    EXPECT_EQ(box.font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(box.font().pointSizeF(), 8.25);
}

TEST_F(AboutBoxTest, ShowsTheProgramIconInTheBoxAndOnTheTitleBar)
{
    // Both images are converted to ARGB32, so a mere difference in pixel format cannot fail the
    // comparison.
    const QImage icon = ProgramIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    const QLabel* picIcon = control<QLabel>("picIcon");
    ASSERT_NE(picIcon, nullptr);
    EXPECT_EQ(picIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), icon);
    EXPECT_EQ(box.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              icon);
}

TEST_F(AboutBoxTest, TheOkButtonIsABoldSilverDefaultButton)
{
    const auto* cmdOK = control<QPushButton>("cmdOK");
    ASSERT_NE(cmdOK, nullptr);
    EXPECT_TRUE(cmdOK->isDefault());
    EXPECT_EQ(cmdOK->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(cmdOK->font().pointSizeF(), 8.25);
    EXPECT_TRUE(cmdOK->font().bold());
    EXPECT_EQ(cmdOK->palette().color(QPalette::Button), Silver);
}

// "#rrggbb", so that a failure names the colour.
std::string Colour(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).name().toStdString();
}

// Rows 216 and 219 must be grey and rows 217 and 218 cyan at the first, middle and last columns.
// That proves the rule is exactly two pixels thick and spans the full width.
TEST_F(AboutBoxTest, DrawsTheCyanRuleTheIconAndASilverButtonOnDarkGrey)
{
    showAndActivate(box);
    const QImage shot = box.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(384, 251));
    const std::string grey = "#404040";
    const std::string cyan = "#00ffff";

    EXPECT_EQ(Colour(shot, 2, 2), grey);
    EXPECT_EQ(Colour(shot, 2, 240), grey);
    for (const int x : {0, 192, 383}) {
        EXPECT_EQ(Colour(shot, x, 216), grey) << x;
        EXPECT_EQ(Colour(shot, x, 217), cyan) << x;
        EXPECT_EQ(Colour(shot, x, 218), cyan) << x;
        EXPECT_EQ(Colour(shot, x, 219), grey) << x;
    }

    // Converting to RGB32 keeps the alpha channel out of the comparison.
    EXPECT_EQ(shot.copy(6, 8, 32, 32).convertToFormat(QImage::Format_RGB32),
              ProgramIcon().toImage().convertToFormat(QImage::Format_RGB32));

    // The face is the silver itself, neither shaded nor tinted; the points
    // keep clear of the edge, the focus rectangle and the text.
    for (const int y : {6, 11, 16}) {
        // The offsets are relative to the OK button's origin at 293, 224.
        for (const int x : {6, 16, 26, 58, 68, 76})
            EXPECT_EQ(Colour(shot, 293 + x, 224 + y), "#c0c0c0") << x << ", " << y;
    }
}

int Lightness(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).lightness();
}

TEST_F(AboutBoxTest, TheOkButtonIsDrawnRaised)
{
    showAndActivate(box);
    const QImage shot = control("cmdOK")->grab().toImage();
    // Grabbing the button alone gives its own coordinates; its 84 by 23 size matches its place in
    // the box.
    ASSERT_EQ(shot.size(), QSize(84, 23));
    const int face = Silver.lightness();
    // Inside the default button's frame: light along the top and the left,
    // dark along the bottom and the right.
    for (const int x : {10, 42, 74}) {
        EXPECT_GT(Lightness(shot, x, 1), face) << x;
        EXPECT_LT(Lightness(shot, x, 21), face) << x;
    }
    for (const int y : {6, 11, 16}) {
        EXPECT_GT(Lightness(shot, 1, y), face) << y;
        EXPECT_LT(Lightness(shot, 82, y), face) << y;
    }
}

// The black pixels of the focus rectangle's top line, four pixels inside
// the button: every other one when the button holds the focus.
int DotsOnTop(const QImage& button)
{
    // Scans x from 4 to 79, which is 76 pixels, so a dotted line with every other pixel black
    // gives 38.
    int dots = 0;
    for (int x = 4; x < 80; ++x)
        dots += Colour(button, x, 4) == "#000000" ? 1 : 0;
    return dots;
}

TEST_F(AboutBoxTest, TheOkButtonShowsItsFocusWithADottedRectangle)
{
    showAndActivate(box);
    auto* cmdOK = control<QPushButton>("cmdOK");
    ASSERT_TRUE(cmdOK->hasFocus());
    EXPECT_EQ(DotsOnTop(cmdOK->grab().toImage()), 38);
    cmdOK->clearFocus();
    ASSERT_FALSE(cmdOK->hasFocus());
    // Without focus, the row holds no black pixels at all.
    EXPECT_EQ(DotsOnTop(cmdOK->grab().toImage()), 0);
}

// A dark desktop colour scheme, as Breeze Dark gives Qt programs: light
// text on dark buttons and windows. It is the application's palette while
// the guard lives, and the one before it afterwards.
class DarkDesktop {
public:
    // The current palette is saved before being replaced, so the destructor can put it back.
    DarkDesktop() : m_before(QApplication::palette())
    {
        // The two colours are the button colour and the window colour; the text roles are then
        // made light.
        QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
        const QColor light(0xfc, 0xfc, 0xfc);
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                QPalette::BrightText})
            dark.setColor(role, light);
        QApplication::setPalette(dark);
    }
    // Restoring the palette keeps the dark scheme from leaking into later tests.
    ~DarkDesktop() { QApplication::setPalette(m_before); }
    // Copying is disabled so that only one guard ever restores the palette.
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette m_before;
};

// A plain test rather than the fixture is used, because the fixture builds its box before the test
// body could set the palette.
TEST(AboutBoxUnderADarkDesktopTest, TheOkCaptionAndFocusStayBlackOnSilver)
{
    const DarkDesktop desktop;
    ScriptedServices services;
    frmAbout box(services);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* cmdOK = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(cmdOK, nullptr);
    const QImage shot = cmdOK->grab().toImage();

    EXPECT_EQ(Colour(shot, 6, 6), "#c0c0c0") << "the face is still silver";
    EXPECT_EQ(DotsOnTop(shot), 38);
    // Inside the focus rectangle only the caption differs from the face:
    // drawn dark, nothing there is lighter than the silver.
    int lighter = 0;
    int dark = 0;
    const int face = Silver.lightness();
    // Scans the area inside the focus rectangle, x from 5 to 78 and y from 5 to 17. Light caption
    // text would raise lighter above zero. At least 20 pixels darker than 64 confirm the caption
    // is drawn dark.
    for (int y = 5; y < 18; ++y) {
        for (int x = 5; x < 79; ++x) {
            const int lightness = Lightness(shot, x, y);
            lighter += lightness > face ? 1 : 0;
            dark += lightness < 64 ? 1 : 0;
        }
    }
    EXPECT_EQ(lighter, 0);
    EXPECT_GE(dark, 20) << "the caption shows";
}

TEST_F(AboutBoxTest, OpensWithTheFocusOnOkAndTabKeepsItThere)
{
    showAndActivate(box);
    auto* cmdOK = control<QPushButton>("cmdOK");
    EXPECT_EQ(QApplication::focusWidget(), cmdOK);
    // Tab leaves focus on OK, because every label has NoFocus and OK is the only control that can
    // take the focus.
    QTest::keyClick(cmdOK, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cmdOK) << "labels never take the focus";
}

// The box is centred when the gaps left and right of it, and above and
// below it, differ by no more than the odd pixel.
void ExpectCentred(const QRect& window, const QRect& screen)
{
    // right() and bottom() are inclusive, like left() and top(), so all four gaps are measured the
    // same way. An odd leftover, such as 1920 minus 385, can only split as 767 and 768.
    const int left = window.left() - screen.left();
    const int right = screen.right() - window.right();
    const int top = window.top() - screen.top();
    const int bottom = screen.bottom() - window.bottom();
    EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right";
    EXPECT_LE(std::abs(top - bottom), 1) << top << " above, " << bottom << " below";
}

TEST_F(AboutBoxTest, IsCentredOnTheScreenEachTimeItShows)
{
    showAndActivate(box);
    const QRect screen = box.screen()->geometry();
    ExpectCentred(box.frameGeometry(), screen);

    // Moving the box to the screen corner before showing it again proves that centring happens on
    // every show, not just the first.
    box.hide();
    box.move(screen.topLeft());
    box.show();
    ExpectCentred(box.frameGeometry(), screen);
}

TEST_F(AboutBoxTest, IsCentredOnTheScreenNotOverItsParent)
{
    QWidget owner;
    // The small owner near the corner makes a parent-centred placement fail the check.
    owner.setGeometry(10, 40, 200, 150);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    frmAbout owned(services, &owner);
    showAndActivate(owned);
    ExpectCentred(owned.frameGeometry(), owned.screen()->geometry());
}

struct CloseCase {
    const char* name;
    std::function<void(frmAbout&)> act;
};

std::ostream& operator<<(std::ostream& out, const CloseCase& c)
{
    return out << c.name;
}

class AboutCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseCase> {};

// Each way must hide the box, emit finished once, and make no service calls.
TEST_P(AboutCloseTest, ClosesTheBox)
{
    showAndActivate(box);
    QSignalSpy finished(&box, &QDialog::finished);
    GetParam().act(box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(services.calls.empty());
}

// Keys go to whatever holds the focus, as they do when typed.
void Type(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

// Enter and Return go to the default OK button, while Escape is handled by the dialog's own
// reject.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCloseTest,
    ::testing::Values(
        CloseCase{"ClickOk",
                  [](frmAbout& b) {
                      QTest::mouseClick(b.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                        Qt::LeftButton);
                  }},
        CloseCase{"Enter", [](frmAbout&) { Type(Qt::Key_Enter); }},
        CloseCase{"Return", [](frmAbout&) { Type(Qt::Key_Return); }},
        CloseCase{"Escape", [](frmAbout&) { Type(Qt::Key_Escape); }},
        CloseCase{"CloseBox", [](frmAbout& b) { b.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, OpenedAgainItLooksTheSame)
{
    showAndActivate(box);
    const QImage first = box.grab().toImage();
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_FALSE(box.isVisible());

    // A fresh box must draw exactly the same image as the first one, so closing the first left no
    // lasting change.
    frmAbout again(services);
    showAndActivate(again);
    EXPECT_EQ(again.grab().toImage(), first);
}

// Each anonymous namespace is local to its translation unit, so this LinkCase does not clash with
// the WebLinks test's own LinkCase.
struct LinkCase {
    const char* label;
    const char* address;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c)
{
    return out << c.label;
}

class AboutLinkTest : public AboutBoxTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinkTest, AClickOpensItsPageAndTheBoxStaysOpen)
{
    showAndActivate(box);
    // Clicking a link label opens its page while the box stays open.
    QTest::mouseClick(control(GetParam().label), Qt::LeftButton);
    EXPECT_EQ(services.openedUrls, std::vector<QString>{QString::fromLatin1(GetParam().address)});
    EXPECT_TRUE(box.isVisible());
}

TEST_P(AboutLinkTest, APageThatCannotBeOpenedShowsNothing)
{
    services.urlOpens = false;
    showAndActivate(box);
    QTest::mouseClick(control(GetParam().label), Qt::LeftButton);
    // A failed open records only the openUrl call, and shows no message.
    EXPECT_EQ(services.calls, std::vector<QString>{QStringLiteral("openUrl")});
    EXPECT_TRUE(box.isVisible());
}

// The about box's "more details" sits under the fully branded offer and
// leads there, not to the co-brand page.
INSTANTIATE_TEST_SUITE_P(
    Links, AboutLinkTest,
    ::testing::Values(LinkCase{"lblHomePage", "https://www.tarnwick.example"},
                      LinkCase{"lblCobrand", "https://help.tarnwick.example/fully-branded.html"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
