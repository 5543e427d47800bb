/*
 * Builds and runs the program's main window: an input page for two people's names and birth dates,
 * a result page with a details tab and a reading tab, a link at the top and an offer strip at the
 * bottom. The constructor builds every widget in a fixed order, fills the date lists and brings
 * the input page to the front. The input and result pages share one place, and the window switches
 * between them by raising one over the other. Proceed checks the entries, copies them into the two
 * person records and computes each person's numbers; the tab bar, Save and Open all work from
 * those same records. The public setters at the end reach the result widgets by index or by enum,
 * and they ignore or refuse values out of range. Every mouse or text event on the reading box
 * empties the clipboard.
 */
#include "frmMain.h"

#include "ClickableLabel.h"
#include "CoupleReading.h"
#include "EntryChecks.h"
#include "PersonDetails.h"
#include "ProfileTable.h"
#include "QuitApplication.h"
#include "WebLinks.h"
#include "frmAbout.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <initializer_list>
#include <limits>
#include <iterator>

namespace yarrowby {

namespace {

// DarkGrey is the client and offer strip background, MidGrey fills the pages, LightGrey colours
// the entry captions and the reading box, and Cyan colours the headings and result values.
const QColor DarkGrey(64, 64, 64);
const QColor MidGrey(128, 128, 128);
const QColor LightGrey(224, 224, 224);
const QColor Cyan(0, 255, 255);

// Places are laid out in twips, 15 to the pixel.
constexpr int Px(int twips)
{
    // Adding 7 before the integer division rounds to the nearest pixel instead of down. For
    // example, 1345 twips gives 1352 / 15 = 90 pixels, where a plain division would give 89.
    return (twips + 7) / 15;
}

QRect Twips(int left, int top, int width, int height)
{
    // Each of the four values is rounded on its own, so a right edge can land one pixel away from
    // Px(left + width).
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont Verdana(qreal points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    // The fractional setter is needed because 8.25 is not a whole point size.
    font.setPointSizeF(points);
    // Every attribute is set, so a control inside a bold frame does not
    // inherit the frame's weight.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(underline);
    return font;
}

QFont WindowFont()
{
    // The window's one body font, used by the text boxes, the lists, the plain labels and the
    // reading box.
    return Verdana(8.25);
}

QColor SystemColour(QPalette::ColorRole role)
{
    // Reads the application-wide palette, not a widget's own. A colour taken here is fixed into
    // each widget's palette at the moment it is set.
    return QGuiApplication::palette().color(role);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    SetColour(widget, QPalette::Window, colour);
    // Without autofill a plain QWidget or QFrame does not paint its Window colour, so the parent's
    // grey would show through instead.
    widget->setAutoFillBackground(true);
}

QString IndexedName(const QString& name, int index)
{
    // For example, ("txtName", 4) gives "txtName_4", so each object name carries its array slot.
    return name + QLatin1Char('_') + QString::number(index);
}

QString FromUtf8(std::string_view text)
{
    // The explicit size means the view need not end in a null. Each Windows line end is folded
    // into a single newline.
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// Before the first reading the element label holds the Water text on one
// line: the window was laid out with it so, each paragraph break a run of
// five blanks.
QString InitialWaterText()
{
    const std::string_view water = TextOfElement("Water");
    QString text = QString::fromUtf8(water.data(), static_cast<qsizetype>(water.size()));
    // Only the doubled CRLF between paragraphs is replaced. For example, "A\r\n\r\nB" becomes "A
    // B", while a single CRLF stays as it is.
    text.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("     "));
    return text;
}

// A frame without a caption: a plain outline around a coloured page.
QFrame* MakePage(QWidget* parent, const QString& name, const QRect& place, const QColor& background)
{
    auto* page = new QFrame(parent);
    page->setObjectName(name);
    page->setFrameStyle(QFrame::Box | QFrame::Plain);
    page->setGeometry(place);
    SetBackground(page, background);
    return page;
}

// A frame with a caption; all of them are captioned in bold.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& place, const QColor& background, const QColor& captionColour)
{
    // The caption is bold, but children set their own fonts through Verdana, which sets the weight
    // explicitly, so they stay normal.
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(Verdana(8.25, true));
    frame->setGeometry(place);
    SetBackground(frame, background);
    SetColour(frame, QPalette::WindowText, captionColour);
    return frame;
}

// A transparent label in plain text, so no caption is ever read as markup.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                 const QColor& colour)
{
    // The template lets ClickableLabel be built the same way as a QLabel; any Label used here
    // needs a (text, parent) constructor.
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    SetColour(label, QPalette::WindowText, colour);
    return label;
}

void PlaceSizedToText(QLabel* label, int left, int top)
{
    label->move(Px(left), Px(top));
    // Only the top left is fixed here. adjustSize measures the current text and font, so the font
    // must already be set, as MakeLabel does.
    label->adjustSize();
}

void PlaceWrapped(QLabel* label, const QRect& place, Qt::Alignment horizontal)
{
    label->setGeometry(place);
    label->setWordWrap(true);
    // The rectangle stays fixed; text is wrapped inside it and starts from the top.
    label->setAlignment(horizontal | Qt::AlignTop);
}

QLabel* MakeImageBox(QWidget* parent, const QString& name, const QRect& place,
                     const std::optional<QPixmap>& picture)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    // Each picture is stretched to the box's fixed size, whatever size the source pixmap has.
    box->setScaledContents(true);
    box->setGeometry(place);
    // An empty optional leaves the box blank instead of failing.
    if (picture)
        box->setPixmap(*picture);
    return box;
}

// Buttons never react to Enter or Escape by themselves.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(place);
    return button;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Names have no length limit (Qt's default stops at 32,767 characters).
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFont(WindowFont());
    SetColour(box, QPalette::Base, Qt::white);
    SetColour(box, QPalette::Text, Qt::black);
    box->setGeometry(place);
    return box;
}

// A drop-down list into which nothing can be typed; white with black text,
// both in its closed face and in its popup.
QComboBox* MakeList(QWidget* parent, const QString& name, const QRect& place)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    // A list rebuilds its drop-down at every font or palette change, so each
    // is set once.
    list->setFont(WindowFont());
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    list->setPalette(palette);
    list->setGeometry(place);
    return list;
}

} // namespace

// The four picture lists are loaded in the initialiser list because setupDetailsPage and
// setupReadingPage take their first pictures from them.
frmMain::frmMain(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , IMG(TrigramPictures())
    , IMG2(ChangingLinePictures())
    , IMG3(ElementPictures())
    , IMG4(LinePictures())
{
    setupWindow();
    setupMenus();
    setupTopLink();
    setupInputPage();
    setupResultPage();
    setupOfferStrip();
    setupKeyboardOrder();
    // Form_Load raises fraMain as its last step. Without that, fraResult, which was created later,
    // would lie on top.
    Form_Load();
    txtName[0]->setFocus();
}

void frmMain::setupWindow()
{
    setWindowTitle(QStringLiteral("Yarrowby v1.0"));
    setWindowIcon(QIcon(ProgramIcon()));
    // Only the minimise and close buttons are offered; the size is fixed, so there is no maximise
    // button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    // The client area below the menu bar has a fixed size, and the window
    // holds exactly it and the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Px(8595), Px(6750));
    SetBackground(client, DarkGrey);
    setCentralWidget(client);
    // A fixed-size constraint on the main window's layout makes the window take its size from the
    // client plus the menu bar and refuse resizing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMain::setupMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"));
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"));
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuSep2 = mnuHelp->addSeparator();
    mnuSep2->setObjectName(QStringLiteral("mnuSep2"));
    mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuSep3 = mnuHelp->addSeparator();
    mnuSep3->setObjectName(QStringLiteral("mnuSep3"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // A command on the menu bar itself, without items.
    mnuDonate = menuBar()->addAction(QStringLiteral("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuOnline, &QAction::triggered, this, &frmMain::mnuOnline_Click);
    connect(mnuVisit, &QAction::triggered, this, &frmMain::mnuVisit_Click);
    connect(mnuUpdate, &QAction::triggered, this, &frmMain::mnuUpdate_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuDonate, &QAction::triggered, this, &frmMain::mnuDonate_Click);
}

void frmMain::setupTopLink()
{
    // The caption's host name comes from MakerMainSiteHost at run time, so its length, and
    // therefore the wrapping, can vary.
    Label14 = MakeLabel<ClickableLabel>(
        centralWidget(), QStringLiteral("Label14"),
        QStringLiteral("The Most Popular Online Tarnwick Discussion Forum. Click Here To Visit ")
            + MakerMainSiteHost() + QStringLiteral(" Now."),
        Verdana(8.25, true, true), Qt::white);
    // The box is 4950 by 435 twips, which is (4957 / 15) 330 by (442 / 15) 29 pixels; a longer
    // caption wraps within it.
    PlaceWrapped(Label14, Twips(1837, 30, 4950, 435), Qt::AlignHCenter);
    connect(Label14, &ClickableLabel::clicked, this, &frmMain::Label14_Click);
}

void frmMain::setupInputPage()
{
    // This page and fraResult take exactly the same place, so only the page raised last is seen.
    fraMain = MakePage(centralWidget(), QStringLiteral("fraMain"), Twips(0, 480, 8600, 5400),
                       MidGrey);

    cmdOpen = MakeButton(fraMain, QStringLiteral("cmdOpen"),
                         QStringLiteral("&Open Previously Saved Reading"),
                         Twips(885, 240, 6825, 450), Verdana(9.75, true));

    // Slot 22 holds the introduction. Slots 0 to 11 are the entry captions and slots 12 to 21 are
    // the detail captions.
    lblLabel[22] = MakeLabel(fraMain, IndexedName(QStringLiteral("lblLabel"), 22),
                             QStringLiteral("The I Ching has immense powers of predicting the "
                                            "nature of your relationship with your partner. "
                                            "Yarrowby helps you analyze your relationship and "
                                            "have a better life."),
                             Verdana(8.25, true), Cyan);
    PlaceWrapped(lblLabel[22], Twips(217, 1080, 8160, 615), Qt::AlignHCenter);

    // Person 0 is the user and person 1 is the partner; both sets of arrays use this index.
    setupPersonEntries(0);
    setupPersonEntries(1);

    cmdProceed = MakeButton(fraMain, QStringLiteral("cmdProceed"),
                            QStringLiteral("&Get Our I Ching Compatibility Reading"),
                            Twips(885, 4800, 6825, 375), Verdana(8.25, true));
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
}

void frmMain::setupPersonEntries(int person)
{
    const QString captions[] = {QStringLiteral("Your Details"),
                                QStringLiteral("Your Partner's Details")};
    // The user's frame starts at Px(150) = 10 pixels and the partner's at Px(4350) = 290 pixels,
    // both on the same row.
    fraDetails[person] = MakeFrame(fraMain, IndexedName(QStringLiteral("fraDetails"), person),
                                   captions[person],
                                   Twips(person == 0 ? 150 : 4350, 2160, 4095, 2295), DarkGrey,
                                   Cyan);

    // The partner's name frame alone is captioned in the system's button text.
    fraName[person] = MakeFrame(fraDetails[person], IndexedName(QStringLiteral("fraName"), person),
                                QStringLiteral("Name"), Twips(120, 240, 3885, 875), MidGrey,
                                person == 0 ? QColor(Qt::black)
                                            : SystemColour(QPalette::ButtonText));
    fraDOB[person] = MakeFrame(fraDetails[person], IndexedName(QStringLiteral("fraDOB"), person),
                               QStringLiteral("Date Of Birth"), Twips(120, 1260, 3885, 875),
                               MidGrey, Qt::black);

    // userIndex and partnerIndex choose the lblLabel slot for each person. The user's captions
    // fill slots 0 to 5 and the partner's fill 6 to 11 in reverse order, so First is slot 3 for
    // the user and slot 8 for the partner.
    struct Caption {
        QGroupBox* frame;
        const char* text;
        int userIndex;
        int partnerIndex;
        int left;
    };
    const Caption entryCaptions[] = {
        {fraName[person], "First", 3, 8, 90},   {fraName[person], "Middle", 4, 7, 1345},
        {fraName[person], "Last", 5, 6, 2600},  {fraDOB[person], "Date", 0, 11, 90},
        {fraDOB[person], "Month", 1, 10, 1185}, {fraDOB[person], "Year", 2, 9, 2490},
    };
    for (const Caption& caption : entryCaptions) {
        // For example, the partner's Month caption (person 1) goes to slot 10, and the user's Date
        // caption goes to slot 0.
        const int index = person == 0 ? caption.userIndex : caption.partnerIndex;
        lblLabel[index] = MakeLabel(caption.frame, IndexedName(QStringLiteral("lblLabel"), index),
                                    QString::fromLatin1(caption.text), WindowFont(), LightGrey);
        PlaceSizedToText(lblLabel[index], caption.left, 240);
    }

    // The text boxes share the left edges of the First, Middle and Last captions and sit 480 twips
    // down, under those captions at 240.
    const int lefts[] = {90, 1345, 2600};
    for (int part = 0; part < 3; ++part) {
        // The user's first, middle and last names take slots 0 to 2 and the partner's take 3 to 5.
        // ValidateEntries and entriesOf rely on this 3 * person + part layout.
        const int index = 3 * person + part;
        txtName[index] = MakeTextBox(fraName[person], IndexedName(QStringLiteral("txtName"), index),
                                     Twips(lefts[part], 480, 1200, 345));
    }

    // The three lists share the left edges of the Date, Month and Year captions.
    cboDate[person] = MakeList(fraDOB[person], IndexedName(QStringLiteral("cboDate"), person),
                               Twips(90, 480, 1100, 315));
    cboMonth[person] = MakeList(fraDOB[person], IndexedName(QStringLiteral("cboMonth"), person),
                                Twips(1185, 480, 1305, 315));
    cboYear[person] = MakeList(fraDOB[person], IndexedName(QStringLiteral("cboYear"), person),
                               Twips(2490, 480, 1305, 315));
}

void frmMain::setupResultPage()
{
    fraResult = MakePage(centralWidget(), QStringLiteral("fraResult"), Twips(0, 480, 8600, 5400),
                         MidGrey);

    // TS is a bare tab bar, not a tab widget. The pages beneath it are separate frames that
    // TS_Click raises.
    TS = new QTabBar(fraResult);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setFont(Verdana(8.25, true));
    TS->addTab(QStringLiteral("Your Details"));
    TS->addTab(QStringLiteral("Your Partner's Details"));
    TS->addTab(QStringLiteral("I Ching Compatibility based on Name"));
    // This is set before currentChanged is connected, so no handler runs yet.
    TS->setCurrentIndex(0);
    TS->setGeometry(Twips(0, 0, 8655, 375));

    // Both pages take the same place. Page 0 holds the details, which tabs 0 and 1 share; page 1
    // holds the reading box used by tab 2.
    for (int page = 0; page < 2; ++page)
        fraTabs[page] = MakePage(fraResult, IndexedName(QStringLiteral("fraTabs"), page),
                                 Twips(0, 360, 8600, 4450), MidGrey);
    setupDetailsPage();
    setupReadingPage();
    // The details page goes to the front to match tab 0.
    fraTabs[0]->raise();

    cmdBack = MakeButton(fraResult, QStringLiteral("cmdBack"), QStringLiteral("&Back"),
                         Twips(6000, 4920, 1200, 400), Verdana(8.25, true));
    cmdSave = MakeButton(fraResult, QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                         Twips(7320, 4920, 1200, 400), Verdana(8.25, true));
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);

    // Connected only now, so that adding the tabs fills no page. From here
    // on every change of the tab, by a click or from code, runs the handler
    // inside the selecting call.
    connect(TS, &QTabBar::currentChanged, this, &frmMain::TS_Click);
}

void frmMain::setupDetailsPage()
{
    QFrame* page = fraTabs[0];

    struct Row {
        const char* caption;
        int label;
        int result;
        const char* value;
        int captionLeft;
        int valueLeft;
        int top;
    };
    // label is the lblLabel slot (12 to 21) and result is the lblResult slot (6 to 15); value is
    // the text shown before any reading. The left column puts captions at 120 twips and values at
    // 1635, the right column at 3450 and 5400, with rows every 240 twips.
    const Row rows[] = {
        {"Group", 12, 6, "West", 120, 1635, 240},
        {"Colour", 13, 7, "Off-White", 120, 1635, 480},
        {"Success", 14, 8, "South East", 120, 1635, 720},
        {"Health", 15, 9, "South East", 120, 1635, 960},
        {"Relationships", 16, 10, "North East", 120, 1635, 1200},
        {"Personal", 17, 11, "North East", 3450, 5400, 240},
        {"Mishaps", 18, 12, "North East", 3450, 5400, 480},
        {"Five Ghosts", 19, 13, "North East", 3450, 5400, 720},
        {"Six Killings", 20, 14, "South West", 3450, 5400, 960},
        {"Total Loss", 21, 15, "North West", 3450, 5400, 1200},
    };
    for (const Row& row : rows) {
        lblLabel[row.label] = MakeLabel(page, IndexedName(QStringLiteral("lblLabel"), row.label),
                                        QString::fromLatin1(row.caption), Verdana(8.25, true),
                                        LightGrey);
        PlaceSizedToText(lblLabel[row.label], row.captionLeft, row.top);
        lblResult[row.result] = MakeLabel(page,
                                          IndexedName(QStringLiteral("lblResult"), row.result),
                                          QString::fromLatin1(row.value), WindowFont(), Cyan);
        PlaceSizedToText(lblResult[row.result], row.valueLeft, row.top);
    }

    // The captions of the Frame1 boxes and the results inside them all use the system's button
    // text colour.
    const QColor captionColour = SystemColour(QPalette::ButtonText);
    // Stores each box in Frame1 at its index (1 to 5 are used here) and returns it, so the result
    // label can be put inside it.
    const auto frame = [&](int index, const char* caption, const QRect& place) {
        Frame1[index] = MakeFrame(page, IndexedName(QStringLiteral("Frame1"), index),
                                  QString::fromLatin1(caption), place, LightGrey, captionColour);
        return Frame1[index];
    };
    // Fills lblResult slots 0 to 5, the results kept inside the boxes.
    const auto result = [&](QWidget* parent, int index, const QString& text, const QFont& font) {
        lblResult[index] = MakeLabel(parent, IndexedName(QStringLiteral("lblResult"), index), text,
                                     font, captionColour);
        return lblResult[index];
    };

    // The first pictures are fixed item numbers from each list; if a list lacks the item, the box
    // starts empty.
    QGroupBox* trigram = frame(5, "Trigram", Twips(6840, 240, 1700, 850));
    PlaceSizedToText(result(trigram, 0, QStringLiteral("Chien"), Verdana(14.25, true)), 60, 315);
    imgTrigram = MakeImageBox(trigram, QStringLiteral("imgTrigram"), Twips(1125, 240, 495, 495),
                              IMG.picture(3));

    QGroupBox* upper = frame(1, "Upper Trigram", Twips(6840, 1110, 1700, 850));
    PlaceSizedToText(result(upper, 1, QStringLiteral("9"), Verdana(24, true)), 360, 195);
    imgUpper_Trigram = MakeImageBox(upper, QStringLiteral("imgUpper_Trigram"),
                                    Twips(960, 240, 495, 495), IMG.picture(3));

    QGroupBox* lower = frame(2, "Lower Trigram", Twips(6840, 1980, 1700, 850));
    PlaceSizedToText(result(lower, 2, QStringLiteral("9"), Verdana(24, true)), 360, 195);
    imgLower_Trigram = MakeImageBox(lower, QStringLiteral("imgLower_Trigram"),
                                    Twips(960, 240, 495, 495), IMG.picture(3));

    QGroupBox* changing = frame(3, "Changing Line", Twips(6840, 2865, 1700, 1500));
    PlaceSizedToText(result(changing, 3, QStringLiteral("9"), Verdana(26.25, true)), 120, 525);
    imgChanging_Line = MakeImageBox(changing, QStringLiteral("imgChanging_Line"),
                                    Twips(600, 240, 1005, 1200), IMG2.picture(1));

    QGroupBox* element = frame(4, "Element", Twips(120, 1470, 6615, 2415));
    PlaceSizedToText(result(element, 4, QStringLiteral("Earth"), Verdana(14.25, true)), 60, 240);
    // lblResult[5] is the only wrapped result. setResultText leaves its size alone, so it keeps
    // this 6465 by 1600 twip box.
    PlaceWrapped(result(element, 5, InitialWaterText(), WindowFont()), Twips(60, 720, 6465, 1600),
                 Qt::AlignLeft);
    imgElement = MakeImageBox(element, QStringLiteral("imgElement"), Twips(6030, 165, 495, 495),
                              IMG3.picture(2));
}

void frmMain::setupReadingPage()
{
    QFrame* page = fraTabs[1];

    RTB = new QTextEdit(page);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAcceptRichText(false);
    // The reading is replaced whole at each reading, so typing is refused;
    // selecting and copying with mouse or keyboard still work.
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // No menu of its own: copying out of the box is a keyboard matter only.
    RTB->setContextMenuPolicy(Qt::NoContextMenu);
    RTB->setTabChangesFocus(true);
    RTB->setFont(WindowFont());
    SetColour(RTB, QPalette::Base, LightGrey);
    SetColour(RTB, QPalette::Text, SystemColour(QPalette::WindowText));
    RTB->setGeometry(Twips(120, 240, 6975, 4095));
    // textChanged also fires when the program itself replaces the reading, so every new reading
    // empties the clipboard too.
    connect(RTB, &QTextEdit::textChanged, this, &frmMain::RTB_Change);
    // Moves without a pressed button count too.
    RTB->viewport()->setMouseTracking(true);
    // The filter goes on the viewport, which is where QTextEdit receives its mouse events.
    RTB->viewport()->installEventFilter(this);

    const std::optional<QPixmap> solid = IMG4.picture(1);
    for (int line = 0; line < 6; ++line) {
        auto* box = new QLabel(page);
        box->setObjectName(IndexedName(QStringLiteral("picLine"), line));
        SetBackground(box, SystemColour(QPalette::Window));
        box->move(Px(7200), Px(240 + 195 * line));
        if (solid) {
            box->setPixmap(*solid);
            box->resize(solid->size());
        }
        picLine[line] = box;
    }
}

void frmMain::setupOfferStrip()
{
    // The strip lies below both pages, from 5895 twips to the bottom of the client area.
    fraFullBrand = MakePage(centralWidget(), QStringLiteral("fraFullBrand"),
                            Twips(0, 5895, 8600, 850), DarkGrey);

    // Both offer labels take the same place with an opaque dark background, so only the one raised
    // last is visible.
    const auto offer = [&](const QString& name, const QString& caption) {
        auto* label = MakeLabel<ClickableLabel>(fraFullBrand, name, caption,
                                                Verdana(8.25, true, true), Qt::white);
        SetBackground(label, DarkGrey);
        PlaceWrapped(label, Twips(60, 165, 8385, 645), Qt::AlignHCenter);
        return label;
    };
    lblCobrand = offer(QStringLiteral("lblCobrand"),
                       QStringLiteral("Co-brand this software for your site.  Increase loyalty "
                                      "and traffic to your site. Put your site's name &  link "
                                      "here. See \"Help\" for details. Click Here for more info "
                                      "on co-branding."));
    lblFullBrand = offer(QStringLiteral("lblFullBrand"),
                         QStringLiteral("Home Business Opportunity. Start your own Internet "
                                        "business and make money online. Get this software "
                                        "fully branded for your website. Click here for more "
                                        "details."));
    // The co-brand label starts in front. bringOfferToFront can later change which label is shown.
    lblCobrand->raise();
    connect(lblCobrand, &ClickableLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(lblFullBrand, &ClickableLabel::clicked, this, &frmMain::lblFullBrand_Click);
}

void frmMain::setupKeyboardOrder()
{
    QWidget* const order[] = {
        txtName[0], txtName[1], txtName[2], cboDate[0], cboMonth[0], cboYear[0],
        txtName[3], txtName[4], txtName[5], cboDate[1], cboMonth[1], cboYear[1],
        cmdProceed, cmdOpen,    TS,         cmdBack,    cmdSave,     RTB,
    };
    // Each call chains one widget to the next: the 18 widgets give 17 calls, from the user's first
    // name through to the reading box.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::Form_Load()
{
    // Days 1 to 31 are offered for every month; the lists do not limit the day by month.
    // CheckEntries receives the positions, so position 0 means day 1.
    for (int day = 1; day <= 31; ++day) {
        cboDate[0]->addItem(QString::number(day));
        cboDate[1]->addItem(QString::number(day));
    }
    const char* const months[] = {"January", "February", "March",     "April",
                                  "May",     "June",     "July",      "August",
                                  "September", "October", "November", "December"};
    for (QComboBox* list : cboMonth) {
        for (const char* month : months)
            list->addItem(QString::fromLatin1(month));
    }
    // The 151 years from 1900 to 2050. ValidateEntries passes the year on as text, not as a
    // position.
    for (int year = 1900; year <= 2050; ++year) {
        cboYear[0]->addItem(QString::number(year));
        cboYear[1]->addItem(QString::number(year));
    }
    // Position 0 selects 1, January and 1900 for both people.
    for (QComboBox* list : {cboDate[0], cboMonth[0], cboYear[0], cboDate[1], cboMonth[1],
                            cboYear[1]})
        list->setCurrentIndex(0);
    fraMain->raise();
}

bool frmMain::ValidateEntries()
{
    // Only the first and last names, the day and month positions and the year text are checked;
    // the middle names are not part of the check.
    EntryValues values;
    for (int person = 0; person < 2; ++person) {
        values.firstName[person] = txtName[3 * person]->text().toStdString();
        values.lastName[person] = txtName[3 * person + 2]->text().toStdString();
        values.dayPosition[person] = cboDate[person]->currentIndex();
        values.monthPosition[person] = cboMonth[person]->currentIndex();
        values.yearText[person] = cboYear[person]->currentText().toStdString();
    }
    // An empty result means every check passed. Otherwise the result carries the message, its code
    // and, optionally, the name box to focus.
    const std::optional<EntryFailure> failure = CheckEntries(values);
    if (!failure)
        return true;
    // The check's message and code are passed on to the services seam as they are.
    m_services.showMessage(failure->message, failure->code);
    // The focus moves only once the message has been closed.
    if (failure->focusNameBox && *failure->focusNameBox >= 0
        && *failure->focusNameBox < static_cast<int>(txtName.size()))
        txtName[*failure->focusNameBox]->setFocus();
    return false;
}

PersonEntries frmMain::entriesOf(int person) const
{
    PersonEntries entries;
    // Unlike the check, this takes all three names, the day as text and the month both as a
    // position and as text.
    entries.firstName = txtName[3 * person]->text().toStdString();
    entries.middleName = txtName[3 * person + 1]->text().toStdString();
    entries.lastName = txtName[3 * person + 2]->text().toStdString();
    entries.dayText = cboDate[person]->currentText().toStdString();
    entries.monthPosition = cboMonth[person]->currentIndex();
    entries.monthText = cboMonth[person]->currentText().toStdString();
    entries.yearText = cboYear[person]->currentText().toStdString();
    return entries;
}

void frmMain::cmdProceed_Click()
{
    // On failure the records stay untouched and the input page stays in front.
    if (!ValidateEntries())
        return;
    PersonReading& user = m_persons[0];
    PersonReading& partner = m_persons[1];
    // The entries are taken first because ComputeReadingNumbers works from what TakeEntries stored
    // in each record.
    TakeEntries(user, entriesOf(0));
    TakeEntries(partner, entriesOf(1));
    ComputeReadingNumbers(user);
    ComputeReadingNumbers(partner);
    showUserReading();
}

void frmMain::showUserReading()
{
    const PersonReading& user = m_persons[0];
    // After a reading on tab 3 this change runs the tab handler, which brings
    // the details page back in front.
    TS->setCurrentIndex(0);
    // Fills the details page from the user's four numbers.
    ShowPersonDetails(*this, user.NameNumber, user.UpperTrigram, user.LowerTrigram,
                      user.ChangingLine);
    // Puts the result page over the input page.
    fraResult->raise();
}

ReadingNumbers frmMain::readingNumbers() const
{
    const PersonReading& user = m_persons[0];
    const PersonReading& partner = m_persons[1];
    // The user's four numbers come first, then the partner's. setReadingNumbers reads them back in
    // the same order, so the two must change together.
    return {user.NameNumber,    user.UpperTrigram,    user.LowerTrigram,    user.ChangingLine,
            partner.NameNumber, partner.UpperTrigram, partner.LowerTrigram, partner.ChangingLine};
}

void frmMain::setReadingNumbers(const ReadingNumbers& numbers)
{
    // next runs from 0 to 7 across the two records, user first, in the order readingNumbers writes
    // them.
    std::size_t next = 0;
    for (PersonReading& person : m_persons) {
        person.NameNumber = numbers[next++];
        person.UpperTrigram = numbers[next++];
        person.LowerTrigram = numbers[next++];
        person.ChangingLine = numbers[next++];
    }
}

void frmMain::cmdSave_Click()
{
    // Only the eight numbers are passed on; names and dates are not.
    SaveReading(m_services, readingNumbers());
}

void frmMain::cmdOpen_Click()
{
    // Only the reading numbers come from the document; the names and dates
    // on the input page and in the records stay as they were.
    const std::optional<ReadingNumbers> numbers =
        OpenReading(m_services, readingNumbers(), QLocale());
    if (!numbers)
        return;
    setReadingNumbers(*numbers);
    showUserReading();
}

void frmMain::mnuExit_Click()
{
    // close() goes through closeEvent, which ends the program.
    close();
}

void frmMain::mnuOnline_Click()
{
    OpenHelpPage(m_services);
}

void frmMain::mnuVisit_Click()
{
    OpenHomePage(m_services);
}

void frmMain::mnuUpdate_Click()
{
    OpenDownloadPage(m_services);
}

void frmMain::mnuAbout_Click()
{
    // Modal with no owner: no window of the program takes input meanwhile.
    frmAbout about(m_services);
    about.exec();
}

void frmMain::mnuDonate_Click()
{
    OpenDonatePage(m_services);
}

void frmMain::Label14_Click()
{
    OpenHomePage(m_services);
}

void frmMain::lblCobrand_Click()
{
    OpenCoBrandPage(m_services);
}

void frmMain::lblFullBrand_Click()
{
    OpenFullBrandPage(m_services);
}

void frmMain::bringOfferToFront(OfferLabel label)
{
    switch (label) {
    case OfferLabel::FullBrand:
        lblFullBrand->raise();
        break;
    case OfferLabel::CoBrand:
        lblCobrand->raise();
        break;
    case OfferLabel::Neither:
        break;
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing asks nothing and is never refused: an unsaved reading is
    // dropped. Closing this window ends the program (Qt never enters a
    // window's closing twice).
    event->accept();
    // The base handler runs first, and then QuitApplication is asked to end the program.
    QMainWindow::closeEvent(event);
    QuitApplication(this);
}

void frmMain::cmdBack_Click()
{
    // Only the input page is raised again. The entries stay as they were and the result page waits
    // underneath with its last reading.
    fraMain->raise();
}

// Runs on every change of the tab index, including the one that showUserReading makes from code.
void frmMain::TS_Click()
{
    const PersonReading& user = m_persons[0];
    const PersonReading& partner = m_persons[1];
    // Tabs 0 and 1 show the same details page, filled from the user's or the partner's numbers.
    if (TS->currentIndex() == 0) {
        ShowPersonDetails(*this, user.NameNumber, user.UpperTrigram, user.LowerTrigram,
                          user.ChangingLine);
        fraTabs[0]->raise();
    } else if (TS->currentIndex() == 1) {
        ShowPersonDetails(*this, partner.NameNumber, partner.UpperTrigram, partner.LowerTrigram,
                          partner.ChangingLine);
        fraTabs[0]->raise();
    } else {
        // The couple's hexagram: the user's upper trigram over the partner's lower.
        ShowCoupleReading(*this, user.UpperTrigram, partner.LowerTrigram);
        fraTabs[1]->raise();
    }
}

namespace {

// Empties the clipboard, whoever filled it, and on desktops that have one the
// mouse selection too, which a drag over the box would otherwise fill.
void EmptyClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Empties the main clipboard on every platform.
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
}

} // namespace

// Each of the reading box's handlers empties the clipboard.
void frmMain::RTB_Change()
{
    EmptyClipboard();
}

void frmMain::RTB_Click()
{
    EmptyClipboard();
}

void frmMain::RTB_MouseDown()
{
    EmptyClipboard();
}

void frmMain::RTB_MouseMove()
{
    EmptyClipboard();
}

void frmMain::RTB_MouseUp()
{
    EmptyClipboard();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only events for the reading box's viewport are handled; events for any other watched object
    // pass straight on.
    if (RTB && watched == RTB->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The press is recorded so that a later release can count as a click. A release with
            // no recorded press gives MouseUp but no Click.
            m_rtbPressed = true;
            RTB_MouseDown();
            break;
        case QEvent::MouseMove:
            RTB_MouseMove();
            break;
        case QEvent::MouseButtonRelease:
            RTB_MouseUp();
            if (m_rtbPressed) {
                m_rtbPressed = false;
                RTB_Click();
            }
            break;
        default:
            break;
        }
    }
    // The box still handles the event itself, so selecting keeps working.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showEvent(QShowEvent* event)
{
    // m_centred makes the centring happen only at the first show. Later shows, such as a restore
    // after minimising, keep any place the user has moved the window to.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* display = screen()) {
            QRect place = frameGeometry();
            // Centres on the available area, which leaves out areas such as the task bar, unlike
            // frmAbout, which uses the whole screen.
            place.moveCenter(display->availableGeometry().center());
            move(place.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void frmMain::setResultText(int index, std::string_view text)
{
    // Indices outside lblResult are ignored without any message.
    if (index < 0 || index >= static_cast<int>(lblResult.size()))
        return;
    QLabel* label = lblResult[index];
    // FromUtf8 also folds CRLF line ends into single newlines.
    label->setText(FromUtf8(text));
    // Every result label but the element text fits its text, also a longer one.
    if (index != 5)
        label->adjustSize();
}

QLabel* frmMain::imageBox(ImageBox box) const
{
    // A value outside these cases gives nullptr, which setImage treats as failure.
    switch (box) {
    case ImageBox::Trigram:
        return imgTrigram;
    case ImageBox::UpperTrigram:
        return imgUpper_Trigram;
    case ImageBox::LowerTrigram:
        return imgLower_Trigram;
    case ImageBox::ChangingLine:
        return imgChanging_Line;
    case ImageBox::Element:
        return imgElement;
    }
    return nullptr;
}

const ImageList& frmMain::pictureList(PictureList list) const
{
    // IMG is both its own case and the fallback for any value the switch does not name.
    switch (list) {
    case PictureList::IMG2:
        return IMG2;
    case PictureList::IMG3:
        return IMG3;
    case PictureList::IMG4:
        return IMG4;
    case PictureList::IMG:
        break;
    }
    return IMG;
}

qint64 frmMain::decodedPictureBytes() const
{
    // The sum of the bytes the four lists report as decoded.
    return IMG.decodedBytes() + IMG2.decodedBytes() + IMG3.decodedBytes() + IMG4.decodedBytes();
}

bool frmMain::setImage(ImageBox box, PictureList list, int item)
{
    QLabel* target = imageBox(box);
    const std::optional<QPixmap> picture = pictureList(list).picture(item);
    // An unknown box or a missing item gives false, and the box keeps its previous picture.
    if (!target || !picture)
        return false;
    target->setPixmap(*picture);
    return true;
}

bool frmMain::setLinePicture(int line, int item)
{
    // A line outside 0 to 5 gives false without any change.
    if (line < 0 || line >= static_cast<int>(picLine.size()))
        return false;
    const std::optional<QPixmap> picture = IMG4.picture(item);
    if (!picture)
        return false;
    picLine[line]->setPixmap(*picture);
    // The box takes the picture's own size, unlike the image boxes, which stretch their pictures.
    picLine[line]->resize(picture->size());
    return true;
}

void frmMain::clearText()
{
    // Clearing fires textChanged, so the clipboard is emptied here too.
    RTB->clear();
}

void frmMain::setBold(bool on)
{
    // Changes only the later insertText calls; text already in the box keeps its weight.
    m_bold = on;
}

void frmMain::insertText(std::string_view text)
{
    // Only the weight is set: font, size and colour stay the box's own.
    QTextCharFormat format;
    format.setFontWeight(m_bold ? QFont::Bold : QFont::Normal);
    // Inserts at the box's cursor and then hands the cursor back, so the next insertion follows
    // this one.
    QTextCursor cursor = RTB->textCursor();
    cursor.insertText(FromUtf8(text), format);
    RTB->setTextCursor(cursor);
}

} // namespace yarrowby
