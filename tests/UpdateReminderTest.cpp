/*
 * Tests the start-up update reminder. CheckUpdateReminder reads a scrambled date from a
 * per-executable INI file, compares it with the scripted today, and then does one of three things:
 * it stores today quietly, asks a Yes/No question, or leaves the file alone. The fixture reads and
 * writes that file directly through QSettings, so each test can seed an earlier value and inspect
 * exactly what a start left behind. ScriptedServices records shown messages, opened URLs and the
 * order of service calls. Each test gets a fresh QTemporaryDir, so nothing carries over between
 * tests.
 */
#include "FileGrowthBlock.h"
#include "Scrambler.h"
#include "ScriptedServices.h"
#include "UpdateReminder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

using namespace yarrowby;
using yarrowby::testing::FileGrowthBlock;
using yarrowby::testing::ScriptedServices;

namespace {

// "Duration" with every code moved up by 7.
const QString ScrambledKey = QStringLiteral("K|yh{pvu");

const ScriptedServices::Message Question{
    QStringLiteral("There maybe an update to this software available\r"
                   "Do you want to check for an update?"),
    MessageCode::YesNoInformation};

const QString DownloadPage = QStringLiteral("https://www.yarrowby.example/download-yarrowby.html");

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);


// The scripted today is 17 December 2026.
class UpdateReminderTest : public ::testing::Test {
protected:
    // The default name is the one a start writes under while services.baseName is left unchanged.
    // Passing another name lets a test read a copy's separate file.
    QString iniPath(const QString& application = QStringLiteral("yarrowby")) const
    {
        return services.settingsPath(application);
    }

    // Puts a raw setting value in place, as an earlier start (or a hand
    // edit) left it.
    void storeValue(const QString& value)
    {
        // Uses the same INI format and group as the reminder, so the value lands exactly where a
        // start will look for it.
        QSettings store(iniPath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/") + ScrambledKey, value);
        store.sync();
        // Syncing and checking the status means a failed write stops the test here, rather than
        // showing up later as a wrong reminder decision.
        ASSERT_EQ(store.status(), QSettings::NoError);
    }

    // Scrambles first, so the value matches what a real start would have saved. storeValue alone
    // is for values that are deliberately unscrambled or invalid.
    void storeDate(const QString& text) { storeValue(ScrambleSettingText(text)); }

    // The stored date text, unscrambled; empty when absent.
    QString storedDate(const QString& application = QStringLiteral("yarrowby")) const
    {
        QSettings store(iniPath(application), QSettings::IniFormat);
        return UnscrambleSettingText(store.value(QStringLiteral("Settings/") + ScrambledKey).toString());
    }

    // Returns an empty array when the file cannot be opened, for example when it is absent or is a
    // folder. Comparing raw bytes proves a start wrote nothing at all, which a value comparison
    // would miss if a rewrite re-escaped or reordered the file.
    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // One call stands for one program start. Under the default locale, stored texts read
    // month/day/four-digit year.
    void start(const QLocale& locale = UnitedStates) { CheckUpdateReminder(services, locale); }

    // The folder must be declared before services, because members initialise in declaration order
    // and services is built from folder.path().
    QTemporaryDir folder;
    ScriptedServices services{folder.path()};
};

// With no stored value, the start counts as a first start: today is stored, with a four-digit
// year, and no question is shown.
TEST_F(UpdateReminderTest, AFirstStartStoresTodayWidenedAndAsksNothing)
{
    start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.openedUrls.empty());
    EXPECT_EQ(storedDate(), QStringLiteral("12/17/2026"));
}

// Zero days apart falls inside the window, so the second start neither asks nor changes the stored
// text.
TEST_F(UpdateReminderTest, TheNextStartOnTheSameDayAsksNothing)
{
    start();
    start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(storedDate(), QStringLiteral("12/17/2026"));
}

// daysBeforeToday only labels the case in failure output; the test itself reads stored and asks. A
// negative count means the stored date lies after today.
struct DistanceCase {
    const char* stored;
    int daysBeforeToday;
    bool asks;
};

std::ostream& operator<<(std::ostream& out, const DistanceCase& c)
{
    return out << c.stored << " (" << c.daysBeforeToday << " days before today)";
}

class ReminderDistanceTest : public UpdateReminderTest,
                             public ::testing::WithParamInterface<DistanceCase> {};

// A quiet start must leave the file byte-identical. A start that asks must overwrite the date with
// today, even though no Yes is scripted.
TEST_P(ReminderDistanceTest, AsksOnlyWhenTheStoredDateIsMoreThanTwoWeeksAway)
{
    storeDate(QString::fromLatin1(GetParam().stored));
    const QByteArray before = iniBytes();
    start();
    if (GetParam().asks) {
        EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Question});
        EXPECT_EQ(storedDate(), QStringLiteral("12/17/2026"));
    } else {
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(iniBytes(), before);
    }
    // No is the answer here.
    EXPECT_TRUE(services.openedUrls.empty());
}

// Fourteen days on either side stays quiet, while fifteen on either side asks. So the window is
// symmetric, and a stored date in the future is treated like one in the past.
INSTANTIATE_TEST_SUITE_P(Dates, ReminderDistanceTest,
                         ::testing::Values(DistanceCase{"12/17/2026", 0, false},
                                           DistanceCase{"12/3/2026", 14, false},
                                           DistanceCase{"12/31/2026", -14, false},
                                           DistanceCase{"12/2/2026", 15, true},
                                           DistanceCase{"1/1/2027", -15, true},
                                           DistanceCase{"12/17/2025", 365, true}));

TEST_F(UpdateReminderTest, YesStoresTodayAndThenOpensTheDownloadPage)
{
    storeDate(QStringLiteral("11/1/2026"));
    // Scripts the answer to the single question this start shows.
    services.answers.push_back(MessageAnswer::Yes);
    start();

    EXPECT_EQ(services.openedUrls, std::vector<QString>{DownloadPage});
    EXPECT_EQ(storedDate(), QStringLiteral("12/17/2026"));
    // Returns the index of the first call with that name, or calls.size() if it never happened, so
    // a missing call makes the order checks fail.
    const auto at = [&](const char* name) {
        return std::find(services.calls.begin(), services.calls.end(), QString::fromLatin1(name))
            - services.calls.begin();
    };
    // The date is saved after the answer and before the browser opens, so a failed save can still
    // stop the page from opening.
    EXPECT_LT(at("showMessage"), at("saveSetting"));
    EXPECT_LT(at("saveSetting"), at("openUrl"));

    // Messages are cleared so that the second start's silence can be checked. The URL count
    // staying at one shows the page is not opened again.
    services.messages.clear();
    start();
    EXPECT_TRUE(services.messages.empty()) << "asked again on the same day";
    EXPECT_EQ(services.openedUrls.size(), 1U);
}

// The seeded old date would trigger a question if the copy read it. The quiet first start plus the
// unchanged default file shows that the copy neither reads nor writes the other executable's
// setting.
TEST_F(UpdateReminderTest, EachExecutableNameHasASettingOfItsOwn)
{
    storeDate(QStringLiteral("11/1/2026"));
    const QByteArray before = iniBytes();
    services.baseName = QStringLiteral("yarrowby-copy");
    start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(storedDate(QStringLiteral("yarrowby-copy")), QStringLiteral("12/17/2026"));
    EXPECT_EQ(iniBytes(), before);
}

// Settings files as a hand edit or a broken disk may leave them.
struct RawSettingsCase {
    const char* name;
    // The bytes are written verbatim, bypassing QSettings. The key appears in the percent-escaped
    // form the INI file uses for the scrambled key.
    QByteArray bytes;
};

class RawSettingsFileTest : public UpdateReminderTest,
                            public ::testing::WithParamInterface<RawSettingsCase> {};

TEST_P(RawSettingsFileTest, IsLeftAsItIsAndNothingIsAsked)
{
    {
        // The inner scope closes the QFile so its bytes are on disk before start reads them.
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    // Two starts are run, so even a rewrite by the first would be caught by the second start and
    // by the byte comparison.
    start();
    start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(iniBytes(), GetParam().bytes);
}

// One file's group header lacks its closing bracket. In the other, the unquoted comma makes
// QSettings read the value as a list instead of a single string.
INSTANTIATE_TEST_SUITE_P(
    Files, RawSettingsFileTest,
    ::testing::Values(RawSettingsCase{"CannotBeRead", "[Settings\nK%7Cyh%7Bpvu=x\n"},
                      RawSettingsCase{"ValueWithAComma", "[Settings]\nK%7Cyh%7Bpvu=12,17,2026\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    QString value; // as the store holds it
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c)
{
    return out << c.name;
}

class UnreadableSettingTest : public UpdateReminderTest,
                              public ::testing::WithParamInterface<UnreadableCase> {};

// Unlike an absent value, which counts as a first start, an unreadable one is never replaced by
// today, so the start never asks no matter how many times it runs.
TEST_P(UnreadableSettingTest, IsLeftAsItIsAndNothingIsAskedEver)
{
    storeValue(GetParam().value);
    const QByteArray before = iniBytes();
    for (int startCount = 0; startCount < 3; ++startCount)
        start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.openedUrls.empty());
    EXPECT_EQ(iniBytes(), before);
}

// The cases cover words, an impossible month and day, a blank, plain text stored without
// scrambling (which unscrambles to no date), characters outside Latin-1, and bytes that are not
// valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableSettingTest,
    ::testing::Values(UnreadableCase{"Words", ScrambleSettingText(QStringLiteral("not a date"))},
                      UnreadableCase{"NoSuchDay", ScrambleSettingText(QStringLiteral("13/45/2026"))},
                      UnreadableCase{"Blank", ScrambleSettingText(QStringLiteral(" "))},
                      UnreadableCase{"NotScrambled", QStringLiteral("12/17/2026")},
                      UnreadableCase{"NoLatin1Bytes", QStringLiteral("\u65e5\u672c")},
                      UnreadableCase{"NoUtf8", QString::fromLatin1("\xff\xfe\x87")}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(UpdateReminderTest, ATwoDigitYearStoredEarlierAsksOnceAndIsStoredWidened)
{
    // Read as 1926.
    storeDate(QStringLiteral("12/17/26"));
    // A century back is far beyond two weeks, so this start asks once and then rewrites the date
    // with a four-digit year.
    start();
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Question});
    EXPECT_EQ(storedDate(), QStringLiteral("12/17/2026"));

    services.messages.clear();
    // Fourteen days later the start stays quiet, which is only possible if the rewritten year is
    // read in the right century.
    services.todayDate = QDate(2026, 12, 31);
    start();
    EXPECT_TRUE(services.messages.empty());
}

class ReminderLocaleTest : public UpdateReminderTest,
                           public ::testing::WithParamInterface<QLocale> {};

TEST_P(ReminderLocaleTest, TheStoredDateReadsBackInTheSameCentury)
{
    const QLocale& locale = GetParam();
    // The first start stores today under the given locale. The two later starts check both edges
    // of the window: fourteen days later must be quiet, and fifteen days later must ask.
    start(locale);
    ASSERT_FALSE(storedDate().isEmpty());
    // Read back in another century, the date would ask at once; not read
    // back at all, it would never ask.

    services.todayDate = QDate(2026, 12, 31);
    start(locale);
    EXPECT_TRUE(services.messages.empty());

    services.todayDate = QDate(2027, 1, 1);
    start(locale);
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Question});
}

// The locales cover different date orders and scripts, the Chakma digits outside the Basic
// Multilingual Plane, and the C locale.
INSTANTIATE_TEST_SUITE_P(Locales, ReminderLocaleTest,
                         ::testing::Values(UnitedStates, QLocale(QLocale::German),
                                           QLocale(QLocale::English, QLocale::UnitedKingdom),
                                           QLocale(QLocale::Bulgarian),
                                           QLocale(QLocale::Arabic, QLocale::Egypt),
                                           QLocale(QLocale::Chakma, QLocale::Bangladesh),
                                           QLocale::c()),
                         [](const ::testing::TestParamInfo<QLocale>& info) {
                             return info.param.name().toStdString();
                         });

TEST_F(UpdateReminderTest, ADateStoredEarlierInDigitsQtCannotReadStillCounts)
{
    const QLocale chakma(QLocale::Chakma, QLocale::Bangladesh);
    // As stored before: the locale's own digits, outside the Basic
    // Multilingual Plane. Not read, it would never ask.
    storeDate(chakma.toString(QDate(2026, 11, 1), ReminderDateFormat(chakma)));
    start(chakma);
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Question});
    // After asking, the date is rewritten with ASCII digits in the locale's day-first order, a
    // text the reader can parse.
    EXPECT_EQ(storedDate(), QStringLiteral("17/12/2026"));
}

// Includes the script code, which QLocale::name() leaves out, so each failing locale is named
// unambiguously.
QString FullName(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language()) + u'_'
        + QLocale::scriptToCode(locale.script()) + u'_'
        + QLocale::territoryToCode(locale.territory());
}

TEST(ReminderDateTextTest, ReadsBackUnderEveryLocaleAndKeepsTheLocalesOwnText)
{
    const QDate date(2026, 12, 17);
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_FALSE(locales.isEmpty());
    QStringList unreadable;
    QStringList changed;
    // Both lists collect failures across every locale Qt knows, so a single run reports all of
    // them at once.
    for (const QLocale& locale : locales) {
        const QString text = ReminderDateText(date, locale);
        if (ReadReminderDate(text, locale) != date)
            unreadable << FullName(locale) + u' ' + text;
        // Dates stored earlier rely on the locale's own text wherever Qt can
        // read its digits.
        const QString own = locale.toString(date, ReminderDateFormat(locale));
        // A zero digit that is one UTF-16 unit lies inside the Basic Multilingual Plane. Only for
        // such locales must the stored text equal the locale's own formatting.
        if (locale.zeroDigit().size() == 1 && text != own)
            changed << FullName(locale) + u' ' + text + u' ' + own;
    }
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u',').toStdString();
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u',').toStdString();
}

TEST_F(UpdateReminderTest, KeyAndValueAreStoredScrambled)
{
    // After a first start, the group must hold exactly one key. Unscrambling the key and its value
    // must give back the plain name and the date, while neither plain text appears in the raw
    // file.
    start();
    QSettings store(iniPath(), QSettings::IniFormat);
    store.beginGroup(QStringLiteral("Settings"));
    const QStringList keys = store.childKeys();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(UnscrambleSettingText(keys[0]), QStringLiteral("Duration"));
    EXPECT_EQ(UnscrambleSettingText(store.value(keys[0]).toString()), QStringLiteral("12/17/2026"));

    const QByteArray raw = iniBytes();
    EXPECT_FALSE(raw.contains("Duration")) << raw.toStdString();
    EXPECT_FALSE(raw.contains("2026")) << raw.toStdString();
}

TEST_F(UpdateReminderTest, ASettingsFileThatCannotBeWrittenOpensNoPageAfterYes)
{
    storeDate(QStringLiteral("11/1/2026"));
    const QByteArray before = iniBytes();
    // The Yes answer would normally open the download page right after the save.
    services.answers.push_back(MessageAnswer::Yes);
    {
        const FileGrowthBlock noGrowth;
        ASSERT_TRUE(noGrowth.active());
        // While the block is active, the save cannot complete, so the question is shown but no
        // page opens and the file keeps its earlier bytes.
        start();
    }
    EXPECT_EQ(services.messages, std::vector<ScriptedServices::Message>{Question});
    EXPECT_TRUE(services.openedUrls.empty());
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateReminderTest, ASettingsFileInTheWayOfAFirstStartIsNoTrouble)
{
    // A folder where the file should be: nothing can be read or written.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("yarrowby.ini")));
    start();
    start();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.openedUrls.empty());
}

struct DecisionCase {
    QString stored;
    ReminderDecision expected;
};

std::ostream& operator<<(std::ostream& out, const DecisionCase& c)
{
    // Quoting the text keeps empty and blank cases distinguishable in failure output.
    return out << '"' << c.stored.toStdString() << '"';
}

// No fixture is needed, because DecideUpdateReminder takes the text, today and a locale and
// returns a decision without touching any file.
class ReminderDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ReminderDecisionTest, FollowsTheStoredText)
{
    EXPECT_EQ(DecideUpdateReminder(GetParam().stored, QDate(2026, 12, 17), UnitedStates),
              GetParam().expected);
}

// A null string counts as a first start. The ISO form is unreadable under the United States
// locale, and an impossible day is rejected rather than rolled over into the next month.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReminderDecisionTest,
    ::testing::Values(
        DecisionCase{QString(), ReminderDecision::FirstStart},
        // Codes below the shift vanish when unscrambled, leaving nothing.
        DecisionCase{QString::fromLatin1("\x01\x02"), ReminderDecision::FirstStart},
        DecisionCase{ScrambleSettingText(QStringLiteral("12/17/2026")), ReminderDecision::Quiet},
        DecisionCase{ScrambleSettingText(QStringLiteral("12/17/26")), ReminderDecision::Ask},
        DecisionCase{ScrambleSettingText(QStringLiteral("2026-12-17")), ReminderDecision::Unreadable},
        DecisionCase{ScrambleSettingText(QStringLiteral("2/30/2026")), ReminderDecision::Unreadable}));

} // namespace
