#include "frmAbout.h"

#include "ClassicButtonStyle.h"
#include "ClickableLabel.h"
#include "ImageList.h"
#include "WebLinks.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace yarrowby {

namespace {

const QString Caption = QStringLiteral("Yarrowby v1.0");

const QColor DarkGrey(64, 64, 64);
const QColor Silver(192, 192, 192);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);
const QColor EdgeGrey(128, 128, 128);
const QColor Black(0, 0, 0);

// The layout is kept in twips, the unit it was designed in; 15 twips make
// one pixel at 96 dots per inch.
int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect Place(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// QFont's constructor takes whole points; 8.25 needs the fractional setter.
QFont Verdana(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Labels draw their text from the top left, never take the focus and let
// the grey of the box show through.
void SetUpLabel(QLabel* label, const QString& name, const QRect& place, const QFont& font,
                const QColor& colour)
{
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    SetColour(label, QPalette::WindowText, colour);
}

} // namespace

frmAbout::frmAbout(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    setupWindow();
    setupIcon();
    setupTexts();
    setupLinks();
    setupLine();
    setupButton();
}

void frmAbout::setupWindow()
{
    setObjectName(QStringLiteral("frmAbout"));
    // A dialog is a transient window, which keeps it out of the task bar
    // while leaving it a normal title bar with the icon and the close box.
    // The customise hint stops the window system adding minimise and
    // maximise buttons of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Caption);
    setWindowIcon(QIcon(ProgramIcon()));
    setFixedSize(Pixels(5760), Pixels(3765));
    setFont(Verdana(8.25));
    SetColour(this, QPalette::Window, DarkGrey);
    setAutoFillBackground(true);
}

void frmAbout::setupIcon()
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(Place(90, 120, 480, 480));
    picIcon->setFocusPolicy(Qt::NoFocus);
    picIcon->setPixmap(ProgramIcon());
}

void frmAbout::setupTexts()
{
    Label2 = new QLabel(Caption, this);
    SetUpLabel(Label2, QStringLiteral("Label2"), Place(750, 120, 3855, 270), Verdana(12, true),
               Silver);

    Label1 = new QLabel(
        QStringLiteral("Yarrowby helps you analyze your relationship and have a better life "
                       "based on the hexagrams of the I Ching. The I Ching or the Chinese Book "
                       "of Wisdom helps one tremendously by giving wise and accurate "
                       "interpretations. Tarnwick holds all rights to this software."),
        this);
    SetUpLabel(Label1, QStringLiteral("Label1"), Place(750, 390, 4905, 1215), Verdana(8.25),
               Silver);
    Label1->setWordWrap(true);

    Label3 = new QLabel(QStringLiteral("Home Business Opportunity. Start your own Internet "
                                       "business and make money online. Get this software "
                                       "fully branded for your website."),
                        this);
    SetUpLabel(Label3, QStringLiteral("Label3"), Place(90, 2040, 5565, 615), Verdana(8.25, true),
               Cyan);
    Label3->setWordWrap(true);
}

void frmAbout::setupLinks()
{
    lblHomePage = new ClickableLabel(QStringLiteral("Click here to visit ") + MakerMainSite, this);
    SetUpLabel(lblHomePage, QStringLiteral("lblHomePage"), Place(1605, 1605, 4050, 195),
               Verdana(8.25, false, true), White);
    connect(lblHomePage, &ClickableLabel::clicked, this, &frmAbout::lblHomePage_Click);

    lblCobrand = new ClickableLabel(QStringLiteral("Click here for more details"), this);
    SetUpLabel(lblCobrand, QStringLiteral("lblCobrand"), Place(3360, 2655, 2295, 195),
               Verdana(8.25, false, true), White);
    connect(lblCobrand, &ClickableLabel::clicked, this, &frmAbout::lblCobrand_Click);
}

void frmAbout::setupLine()
{
    // The rule runs from -60 to 7200 twips at a height of 3270 twips; its two
    // pixels lie on either side of that height, as a two-pixel pen draws.
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::NoFrame);
    Line2->setGeometry(Pixels(-60), Pixels(3270) - 1, Pixels(7200 + 60), 2);
    SetColour(Line2, QPalette::Window, Cyan);
    Line2->setAutoFillBackground(true);
}

void frmAbout::setupButton()
{
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Place(4395, 3360, 1260, 345));
    cmdOK->setFont(Verdana(8.25, true));
    // The face shows the silver itself, in the raised edge of the classic
    // shades, not a style's gradient that merely starts from it. Its caption
    // and focus dots are pinned with it: a dark desktop's light button text
    // would not show on silver.
    SetColour(cmdOK, QPalette::Button, Silver);
    SetColour(cmdOK, QPalette::ButtonText, Black);
    SetColour(cmdOK, QPalette::Light, White);
    SetColour(cmdOK, QPalette::Dark, EdgeGrey);
    SetColour(cmdOK, QPalette::Shadow, Black);
    auto* style = new ClassicButtonStyle;
    style->setParent(cmdOK); // a widget does not own the style it is given
    cmdOK->setStyle(style);
    cmdOK->setDefault(true);
    // The only control that takes the focus, so first in the tab order; it
    // holds the focus when the box opens.
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen each time it shows, not over its parent. The
    // show event comes before the window is mapped, so this is where it
    // first appears.
    if (const QScreen* onScreen = screen()) {
        const QRect area = onScreen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void frmAbout::lblHomePage_Click()
{
    OpenHomePage(m_services);
}

// Under the fully branded offer text, so it leads to that offer, not to the
// co-brand page the main window's label of the same name opens.
void frmAbout::lblCobrand_Click()
{
    OpenFullBrandPage(m_services);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

} // namespace yarrowby
