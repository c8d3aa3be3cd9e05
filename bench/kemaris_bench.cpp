// How long the program's steps take: the calendar, composing and writing a
// report, saving it as RTF, and bringing up the first window next to a bare
// Qt window of the same size (the program should start as quickly).
#include "engine/calendar.h"
#include "engine/sign.h"
#include "exitscreen/exitscreen.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "lifecycle/startup.h"
#include "report/reportdocument.h"
#include "report/richtextbox.h"
#include "report/rtfwriter.h"
#include "report/writereport.h"
#include "support/fakedesktop.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

static void FindSignOverAYear(benchmark::State &state)
{
    for (auto _ : state) {
        // Each iteration asks for every month index 0 to 11 with every day index 0 to 30: 12 × 31
        // = 372 calls.
        for (qint16 month = 0; month < 12; ++month)
            for (qint16 day = 0; day < 31; ++day)
                benchmark::DoNotOptimize(FindSign(month, day));
    }
}
BENCHMARK(FindSignOverAYear);

static void ComposeAReport(benchmark::State &state)
{
    // The profile is made once, outside the timed loop, so only ComposeReport is measured.
    const SignProfile profile = ProfileOf(Sign::Seth);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeReport(profile, DisplayName(Sign::Seth)));
}
BENCHMARK(ComposeAReport);

static void WriteAReportIntoTheBox(benchmark::State &state)
{
    FillSignProfile(Sign::Isis);
    for (auto _ : state) {
        // A fresh box each iteration, so making the box is timed along with writing the report
        // into it.
        RichTextBox box;
        WriteReport(box, DisplayName(Sign::Isis));
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
}
BENCHMARK(WriteAReportIntoTheBox);

static void WriteRtf(benchmark::State &state)
{
    FillSignProfile(Sign::Thoth);
    RichTextBox box;
    // The report is written once before the loop; only the conversion to RTF is timed.
    WriteReport(box, DisplayName(Sign::Thoth));
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfFromDocument(*box.document()));
}
BENCHMARK(WriteRtf);

static void BareWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        // Made, shown and destroyed each iteration; processEvents lets the showing take place
        // before the window goes.
        QMainWindow window;
        window.setFixedSize(441, 296);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BareWindowShown)->Unit(benchmark::kMillisecond);

static void FirstWindowShown(benchmark::State &state)
{
    FakeDesktop desktop;
    Desktop::install(&desktop);
    for (auto _ : state) {
        Forms::frmMain().show();
        CoBrand_Randomize();
        QApplication::processEvents();
        // Unloading the windows and deleting them is left out of the time; sending the deferred
        // deletions makes each iteration start with no windows left from the last.
        state.PauseTiming();
        Forms::Unload<PersonalDetailsWindow>();
        Forms::Unload<ExitScreen>();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Uninstalled before the local desktop is destroyed, so no pointer to it stays installed.
    Desktop::install(nullptr);
}
BENCHMARK(FirstWindowShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Runs offscreen unless a platform is already set in the environment.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // QApplication takes Qt's own options out of argc and argv first, so benchmark::Initialize
    // sees only the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
