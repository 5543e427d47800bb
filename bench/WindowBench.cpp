// How long each reaction of the main window takes, measured on the real
// window: building it, the reading road, switching tabs, saving and opening a
// reading. The counter picture_bytes is the memory of the decoded pictures
// the window holds when it is built and after its first reading. Run:
// build/bench/window_bench (on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise).

#include "ScriptedServices.h"
#include "frmMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

using yarrowby::frmMain;
using yarrowby::testing::ScriptedServices;

namespace {

template <typename T>
T* Control(frmMain& window, const char* name)
{
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        std::abort();
    return control;
}

// A window with both persons entered and one reading made.
struct ReadWindow {
    QTemporaryDir folder;
    ScriptedServices services{folder.path()};
    frmMain window{services};

    ReadWindow()
    {
        const char* const names[] = {"Ann", "Marie", "Lee", "Bob", "", "Ray"};
        for (int box = 0; box < 6; ++box) {
            Control<QLineEdit>(window, ("txtName_" + std::to_string(box)).c_str())
                ->setText(QString::fromLatin1(names[box]));
        }
        Control<QComboBox>(window, "cboDate_0")->setCurrentIndex(14);
        Control<QComboBox>(window, "cboMonth_1")->setCurrentIndex(7);
        Control<QComboBox>(window, "cboYear_1")->setCurrentIndex(75);
        Control<QPushButton>(window, "cmdProceed")->click();
    }
};

void BuildMainWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    ScriptedServices services(folder.path());
    for (auto _ : state) {
        frmMain window(services);
        benchmark::DoNotOptimize(&window);
    }
    const frmMain window(services);
    state.counters["picture_bytes"] = static_cast<double>(window.decodedPictureBytes());
}
BENCHMARK(BuildMainWindow)->Unit(benchmark::kMicrosecond);

void ReadingRoad(benchmark::State& state)
{
    ReadWindow read;
    state.counters["picture_bytes"] = static_cast<double>(read.window.decodedPictureBytes());
    QPushButton* proceed = Control<QPushButton>(read.window, "cmdProceed");
    QComboBox* day = Control<QComboBox>(read.window, "cboDate_0");
    // Two readings in turn, so that every press changes what the page shows.
    int position = 14;
    for (auto _ : state) {
        position = 29 - position;
        day->setCurrentIndex(position);
        proceed->click();
    }
}
BENCHMARK(ReadingRoad)->Unit(benchmark::kMicrosecond);

void SwitchToCoupleReading(benchmark::State& state)
{
    ReadWindow read;
    QTabBar* tabs = Control<QTabBar>(read.window, "TS");
    for (auto _ : state) {
        tabs->setCurrentIndex(2);
        state.PauseTiming();
        tabs->setCurrentIndex(0);
        state.ResumeTiming();
    }
}
BENCHMARK(SwitchToCoupleReading)->Unit(benchmark::kMicrosecond);

void SwitchBetweenPersons(benchmark::State& state)
{
    ReadWindow read;
    QTabBar* tabs = Control<QTabBar>(read.window, "TS");
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        tabs->setCurrentIndex(tab);
    }
}
BENCHMARK(SwitchBetweenPersons)->Unit(benchmark::kMicrosecond);

void SaveReading(benchmark::State& state)
{
    ReadWindow read;
    const QString path = read.folder.filePath(QStringLiteral("bench.yrb"));
    QPushButton* save = Control<QPushButton>(read.window, "cmdSave");
    for (auto _ : state) {
        read.services.saveAnswers.push_back(path);
        save->click();
    }
}
BENCHMARK(SaveReading)->Unit(benchmark::kMicrosecond);

void OpenReading(benchmark::State& state)
{
    ReadWindow read;
    const QString path = read.folder.filePath(QStringLiteral("bench.yrb"));
    read.services.saveAnswers.push_back(path);
    Control<QPushButton>(read.window, "cmdSave")->click();
    QPushButton* open = Control<QPushButton>(read.window, "cmdOpen");
    for (auto _ : state) {
        read.services.openAnswers.push_back(path);
        open->click();
    }
}
BENCHMARK(OpenReading)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
