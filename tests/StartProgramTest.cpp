// The program from its start to its end: the refusal beside another copy,
// the order of start-up's steps around the update question, the offer draw
// on the real window, the main window's links and about box, and the exit.
// Start-up runs through StartProgram with the scripted services and a real
// settings file in a temporary folder.

#include "Scrambler.h"
#include "ScriptedServices.h"
#include "StartProgram.h"
#include "UpdateReminder.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace yarrowby;
using yarrowby::testing::ScriptedServices;

namespace {

const QString WindowShown = QStringLiteral("(main window shown)");

const ScriptedServices::Message Refusal{QStringLiteral("Application is already running"),
                                        MessageCode::Information};

const QString HomePage = QStringLiteral("https://www.tarnwick.example");
const QString CoBrandPage = QStringLiteral("https://help.tarnwick.example/co-brand.html");
const QString FullBrandPage = QStringLiteral("https://help.tarnwick.example/fully-branded.html");
const QString DownloadPage = QStringLiteral("https://www.yarrowby.example/download-yarrowby.html");

// Exit code of RunInMainLoop when the step did not end the program.
constexpr int LoopWentOn = 42;

// Runs `step` inside the application's main loop, where the program's
// handlers run, and returns the loop's exit code: the program's own when the
// step ended it, LoopWentOn when the loop was still running after the step.
int RunInMainLoop(const std::function<void()>& step)
{
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        step();
        // Posted during the step, so it is only delivered if the loop turns
        // once more.
        QTimer::singleShot(0, &context, [] { QCoreApplication::exit(LoopWentOn); });
    });
    return QApplication::exec();
}

std::vector<frmMain*> MainWindows()
{
    std::vector<frmMain*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<frmMain*>(widget))
            windows.push_back(window);
    }
    return windows;
}

bool AnyMainWindowVisible()
{
    const std::vector<frmMain*> windows = MainWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const frmMain* window) { return window->isVisible(); });
}

std::vector<QWidget*> VisibleTopLevels()
{
    std::vector<QWidget*> visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible.push_back(widget);
    }
    return visible;
}

// A raised widget moves to the end of its parent's children, so of two
// siblings the later one is in front.
bool IsInFront(const QWidget* front, const QWidget* back)
{
    const QObjectList& siblings = front->parent()->children();
    return siblings.indexOf(front) > siblings.indexOf(back);
}

QString Latin1(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Appends a mark to the scripted calls when the main window is shown, so the
// calls show where in start-up that happened, and notes what the window
// held at that moment.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(ScriptedServices& services) : m_services(services)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ShowRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The date lists' item counts and whether the input page was in front.
    int daysAtShow = -1;
    bool inputPageInFrontAtShow = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<frmMain*>(watched);
        if (window && event->type() == QEvent::Show) {
            m_services.calls.push_back(WindowShown);
            if (const auto* days = window->findChild<QComboBox*>(QStringLiteral("cboDate_0")))
                daysAtShow = days->count();
            const auto* input = window->findChild<QWidget*>(QStringLiteral("fraMain"));
            const auto* result = window->findChild<QWidget*>(QStringLiteral("fraResult"));
            inputPageInFrontAtShow = input && result && IsInFront(input, result);
        }
        return false;
    }

private:
    ScriptedServices& m_services;
};

// Counts the close events a widget receives.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

// A date this many days before the scripted today, as the reminder stores
// it in the locale that start-up reads it with.
QString DaysBack(int days)
{
    const QLocale locale;
    return locale.toString(ScriptedServices().todayDate.addDays(-days),
                           ReminderDateFormat(locale));
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(MainWindows().empty()) << "a window left over from an earlier case";
    }

    void TearDown() override
    {
        window.reset();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void start()
    {
        window = StartProgram(services);
        callsAtStart = services.calls.size();
    }

    // The calls made since start() returned.
    std::vector<QString> callsSinceStart() const
    {
        return {services.calls.begin() + static_cast<std::ptrdiff_t>(callsAtStart),
                services.calls.end()};
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* widget = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString iniPath() const { return services.settingsPath(QStringLiteral("yarrowby")); }

    // The reminder's setting as an earlier start (or a hand edit) left it.
    void storeReminderValue(const QString& plain)
    {
        const QByteArray text = plain.toUtf8();
        const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
        QSettings store(iniPath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/") + Latin1(ScrambleText("Duration")),
                       Latin1(ScrambleText(bytes)));
        store.sync();
        ASSERT_EQ(store.status(), QSettings::NoError);
    }

    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedServices services{folder.path()};
    ShowRecorder shows{services};
    std::unique_ptr<frmMain> window;
    std::size_t callsAtStart = 0;
};

// The refusal, with no setting yet and with a stored date that would make
// the update question due.
class SecondCopy : public StartUp, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(SecondCopy, IsToldSoAndTouchesNothingElse)
{
    if (const std::optional<int> daysBack = GetParam())
        storeReminderValue(DaysBack(*daysBack));
    const bool hadIni = QFile::exists(iniPath());
    const QByteArray before = iniBytes();
    services.anotherCopyRunning = true;
    bool windowExistedDuringMessage = true;
    services.whileMessageShown = [&](const ScriptedServices::Message&) {
        windowExistedDuringMessage = !MainWindows().empty();
    };

    start();

    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Refusal});
    EXPECT_FALSE(windowExistedDuringMessage);
    // No seed, no draw, no setting read or written, no base name asked for.
    EXPECT_EQ(services.calls,
              (std::vector<QString>{QStringLiteral("isAnotherCopyRunning"),
                                    QStringLiteral("showMessage")}));
    EXPECT_EQ(services.seedCount, 0);
    EXPECT_EQ(QFile::exists(iniPath()), hadIni);
    EXPECT_EQ(iniBytes(), before);
    EXPECT_TRUE(MainWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, SecondCopy, ::testing::Values(std::nullopt, 20),
                         [](const auto& info) {
                             return info.param ? std::string("UpdateQuestionDue")
                                               : std::string("NoSettingYet");
                         });

TEST_F(StartUp, ChecksSeedsRunsTheReminderShowsTheWindowThenDrawsOnce)
{
    services.randoms = {0.0F};
    start();

    ASSERT_NE(window, nullptr);
    const std::vector<QString> steps = {QStringLiteral("isAnotherCopyRunning"),
                                        QStringLiteral("seedRandom"),
                                        QStringLiteral("readSetting"), WindowShown,
                                        QStringLiteral("nextRandom")};
    std::vector<QString> seen;
    std::copy_if(services.calls.begin(), services.calls.end(), std::back_inserter(seen),
                 [&](const QString& call) {
                     return std::find(steps.begin(), steps.end(), call) != steps.end();
                 });
    EXPECT_EQ(seen, steps);
    // Nothing but the draw follows the showing.
    const auto shown = std::find(services.calls.begin(), services.calls.end(), WindowShown);
    EXPECT_EQ(std::vector<QString>(shown, services.calls.end()),
              (std::vector<QString>{WindowShown, QStringLiteral("nextRandom")}));
    EXPECT_EQ(services.seedCount, 1);
    // A first start: the reminder stored its date and asked nothing.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(QFile::exists(iniPath()));
}

TEST_F(StartUp, ShowsOneWindowOfItsOwnWithTheDateListsFilledBeforeItIsSeen)
{
    start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MainWindows(), std::vector<frmMain*>{window.get()});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(shows.daysAtShow, 31);
    EXPECT_TRUE(shows.inputPageInFrontAtShow);
}

// What the reminder does at start, and what start-up does around it.
struct ReminderCase {
    const char* name;
    std::optional<QString> stored; // plain text; nullopt: no setting
    std::optional<MessageAnswer> answer; // set when the question comes
    bool opensDownloadPage;
};

std::ostream& operator<<(std::ostream& out, const ReminderCase& c)
{
    return out << c.name;
}

class StartWithReminder : public StartUp, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(StartWithReminder, EndsBeforeTheWindowShowsAndStartUpGoesOn)
{
    const ReminderCase& c = GetParam();
    if (c.stored)
        storeReminderValue(*c.stored);
    if (c.answer)
        services.answers = {*c.answer};
    services.randoms = {0.25F};
    bool windowVisibleDuringQuestion = true;
    services.whileMessageShown = [&](const ScriptedServices::Message&) {
        windowVisibleDuringQuestion = AnyMainWindowVisible();
    };

    start();

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(services.messages.size(), c.answer ? 1U : 0U);
    if (c.answer) {
        EXPECT_FALSE(windowVisibleDuringQuestion) << "the question came over the window";
    }
    EXPECT_EQ(services.openedUrls,
              c.opensDownloadPage ? std::vector<QString>{DownloadPage} : std::vector<QString>{});
    // The question and the browser come before the window; the draw after it.
    const auto shown = std::find(services.calls.begin(), services.calls.end(), WindowShown);
    ASSERT_NE(shown, services.calls.end());
    EXPECT_EQ(std::vector<QString>(shown, services.calls.end()),
              (std::vector<QString>{WindowShown, QStringLiteral("nextRandom")}));
    EXPECT_TRUE(IsInFront(find("lblFullBrand"), find("lblCobrand")));
}

INSTANTIATE_TEST_SUITE_P(
    Reminder, StartWithReminder,
    ::testing::Values(ReminderCase{"FirstStart", std::nullopt, std::nullopt, false},
                      ReminderCase{"AskedRecently", DaysBack(3), std::nullopt, false},
                      ReminderCase{"DueAnsweredNo", DaysBack(20), MessageAnswer::No, false},
                      ReminderCase{"DueAnsweredYes", DaysBack(20), MessageAnswer::Yes, true},
                      ReminderCase{"StoredTextIsNoDate", QStringLiteral("not a date"),
                                   std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The offer draw on the real window.
struct DrawCase {
    const char* name;
    float r;
    OfferLabel raised;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << c.name << " (r = " << c.r << ')';
}

class OfferDrawOnTheWindow : public StartUp, public ::testing::WithParamInterface<DrawCase> {
protected:
    const QWidget* label(OfferLabel which) const
    {
        return which == OfferLabel::FullBrand ? find("lblFullBrand") : find("lblCobrand");
    }

    void expectInFront(OfferLabel front) const
    {
        const OfferLabel back =
            front == OfferLabel::FullBrand ? OfferLabel::CoBrand : OfferLabel::FullBrand;
        EXPECT_TRUE(IsInFront(label(front), label(back)))
            << (front == OfferLabel::FullBrand ? "lblFullBrand" : "lblCobrand")
            << " should be in front";
    }
};

TEST_P(OfferDrawOnTheWindow, AtStartBringsItsLabelForwardOrLeavesTheLayout)
{
    services.randoms = {GetParam().r};
    start();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(services.randoms.empty());
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(),
                         QStringLiteral("nextRandom")),
              1);
    // As laid out, the co-brand offer lies in front.
    const OfferLabel raised = GetParam().raised;
    expectInFront(raised == OfferLabel::Neither ? OfferLabel::CoBrand : raised);
}

TEST_P(OfferDrawOnTheWindow, FromEitherLayoutBringsItsLabelForwardOrMovesNothing)
{
    // A first draw puts the one or the other label in front.
    for (const auto& [first, front] : {std::pair{0.25F, OfferLabel::FullBrand},
                                       std::pair{0.0F, OfferLabel::CoBrand}}) {
        SCOPED_TRACE(front == OfferLabel::FullBrand ? "full brand in front before"
                                                    : "co-brand in front before");
        window.reset();
        services.randoms = {first, GetParam().r};
        start();
        ASSERT_NE(window, nullptr);
        expectInFront(front);

        CoBrand_Randomize(*window, services);
        EXPECT_TRUE(services.randoms.empty());
        const OfferLabel raised = GetParam().raised;
        expectInFront(raised == OfferLabel::Neither ? front : raised);
    }
}

// 6r + 1 is rounded halves to even: 0.25 gives 2.5 and so 2, 0.75 gives 5.5
// and so 6; from just above 11/12 on it is 7, which moves neither label.
INSTANTIATE_TEST_SUITE_P(
    Draws, OfferDrawOnTheWindow,
    ::testing::Values(
        DrawCase{"Zero", 0.0F, OfferLabel::CoBrand},
        DrawCase{"Quarter", 0.25F, OfferLabel::FullBrand},
        DrawCase{"TwoFifths", 0.4F, OfferLabel::CoBrand},
        DrawCase{"ThreeQuarters", 0.75F, OfferLabel::FullBrand},
        DrawCase{"JustBelowElevenTwelfths", std::nextafter(11.0F / 12.0F, 0.0F),
                 OfferLabel::FullBrand},
        DrawCase{"JustAboveElevenTwelfths", std::nextafter(11.0F / 12.0F, 1.0F),
                 OfferLabel::Neither}),
    [](const auto& info) { return std::string(info.param.name); });

// The started window, shown and active, for the cases that use it.
class RunningWindow : public StartUp {
protected:
    void SetUp() override
    {
        StartUp::SetUp();
        services.randoms = {0.0F};
        start();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A click where the user would click: the window finds the widget at
    // that spot, as it does for a real mouse.
    void clickAt(const QWidget* widget)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(window.get(), widget->rect().center()));
    }

    void type(const char* box, const QString& text)
    {
        auto* edit = find<QLineEdit>(box);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

struct LinkCase {
    const char* name;
    const char* control; // a menu item or a label
    QString address;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c)
{
    return out << c.control;
}

class MainWindowLinks : public RunningWindow, public ::testing::WithParamInterface<LinkCase> {
protected:
    void use()
    {
        const QString name = QString::fromLatin1(GetParam().control);
        if (auto* item = window->findChild<QAction*>(name)) {
            item->trigger();
        } else if (auto* label = window->findChild<QLabel*>(name)) {
            QTest::mouseClick(label, Qt::LeftButton);
        } else {
            FAIL() << "no control " << GetParam().control;
        }
    }
};

TEST_P(MainWindowLinks, OpensItsPage)
{
    use();
    EXPECT_EQ(callsSinceStart(), std::vector<QString>{QStringLiteral("openUrl")});
    EXPECT_EQ(services.openedUrls, std::vector<QString>{GetParam().address});
    EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{window.get()});
}

TEST_P(MainWindowLinks, APageThatCannotBeOpenedShowsNothing)
{
    services.urlOpens = false;
    use();
    EXPECT_EQ(callsSinceStart(), std::vector<QString>{QStringLiteral("openUrl")});
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{window.get()});
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Links, MainWindowLinks,
    ::testing::Values(
        LinkCase{"OnlineHelp", "mnuOnline",
                 QStringLiteral("https://www.yarrowby.example/yarrowby-help.html")},
        LinkCase{"VisitUsOnline", "mnuVisit", HomePage},
        LinkCase{"CheckForUpdate", "mnuUpdate", DownloadPage},
        LinkCase{"Donate", "mnuDonate",
                 QStringLiteral("https://help.tarnwick.example/donate.html")},
        LinkCase{"TopLink", "Label14", HomePage},
        LinkCase{"CoBrandOffer", "lblCobrand", CoBrandPage},
        LinkCase{"FullBrandOffer", "lblFullBrand", FullBrandPage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningWindow, AClickOnTheOfferStripGoesToTheLabelInFront)
{
    QWidget* cobrand = find("lblCobrand");
    QWidget* fullBrand = find("lblFullBrand");
    ASSERT_TRUE(cobrand && fullBrand);
    ASSERT_EQ(cobrand->geometry(), fullBrand->geometry());

    clickAt(cobrand);
    fullBrand->raise();
    clickAt(cobrand);
    EXPECT_EQ(services.openedUrls, (std::vector<QString>{CoBrandPage, FullBrandPage}));
}

TEST_F(RunningWindow, AboutSoftwareShowsTheAboutBoxModallyUntilItCloses)
{
    bool handlerReturned = false;
    bool aboutBoxWasUp = false;
    bool ownerless = false;
    bool boxGoneOnReturn = false;
    std::vector<QString> openedWhileUp{QStringLiteral("(not looked at)")};
    const int exitCode = RunInMainLoop([&] {
        QTimer::singleShot(0, window.get(), [&] {
            QWidget* modal = QApplication::activeModalWidget();
            const auto* about = qobject_cast<frmAbout*>(modal);
            aboutBoxWasUp = about && about->isModal() && about->isVisible() && !handlerReturned;
            ownerless = about && about->parentWidget() == nullptr;
            // The main window takes no click meanwhile.
            clickAt(find("Label14"));
            openedWhileUp = services.openedUrls;
            if (!modal)
                return;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal,
                            Qt::Key_Escape);
            // Whatever came up must go, or the handler would never return.
            if (modal->isVisible())
                modal->close();
        });
        window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        handlerReturned = true;
        boxGoneOnReturn = QApplication::activeModalWidget() == nullptr;
    });

    EXPECT_TRUE(aboutBoxWasUp) << "no modal about box while the handler ran";
    EXPECT_TRUE(ownerless);
    EXPECT_TRUE(boxGoneOnReturn);
    EXPECT_TRUE(openedWhileUp.empty()) << "the main window took a click under the about box";
    EXPECT_EQ(exitCode, LoopWentOn) << "the program ended";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{window.get()});
    EXPECT_EQ(callsSinceStart(), std::vector<QString>{});

    // The window takes its clicks again.
    clickAt(find("Label14"));
    EXPECT_EQ(services.openedUrls, std::vector<QString>{HomePage});
}

struct ExitCase {
    const char* name;
    std::function<void(frmMain&)> close;
};

std::ostream& operator<<(std::ostream& out, const ExitCase& c)
{
    return out << c.name;
}

class Exit : public RunningWindow,
             public ::testing::WithParamInterface<std::tuple<ExitCase, bool>> {
protected:
    void SetUp() override
    {
        RunningWindow::SetUp();
        // Qt's own quit after the last window would hide whether the
        // program ends by itself.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void readWithoutSaving()
    {
        type("txtName_0", QStringLiteral("Ann"));
        type("txtName_2", QStringLiteral("Lee"));
        type("txtName_3", QStringLiteral("Bo"));
        type("txtName_5", QStringLiteral("Smith"));
        QTest::mouseClick(find<QPushButton>("cmdProceed"), Qt::LeftButton);
        ASSERT_TRUE(services.messages.empty());
        ASSERT_TRUE(IsInFront(find("fraResult"), find("fraMain")));
    }
};

TEST_P(Exit, ClosesEveryWindowOnceAsksNothingAndEndsTheProgram)
{
    const auto& [way, withReading] = GetParam();
    if (withReading)
        readWithoutSaving();
    QWidget other;
    other.show();
    CloseCounter mainCloses(*window);
    CloseCounter otherCloses(other);
    const std::size_t callsBefore = services.calls.size();

    const int exitCode = RunInMainLoop([&] { way.close(*window); });

    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(mainCloses.count, 1);
    EXPECT_EQ(otherCloses.count, 1);
    EXPECT_EQ(services.calls.size(), callsBefore) << "closing asked or did something";
    EXPECT_TRUE(VisibleTopLevels().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Exit,
    ::testing::Combine(
        ::testing::Values(
            ExitCase{"FileExit",
                     [](frmMain& w) {
                         w.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
                     }},
            ExitCase{"CloseBox", [](frmMain& w) { w.close(); }}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) ? "WithUnsavedReading" : "AtStart");
    });

// A window that will not close does not keep the program running.
class Stubborn : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(RunningWindow, AWindowThatRefusesToCloseDoesNotKeepTheProgramRunning)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Stubborn stubborn;
    stubborn.show();
    const int exitCode = RunInMainLoop([&] { window->close(); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
