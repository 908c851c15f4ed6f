// SPDX-License-Identifier: GPL-3.0-or-later
#include "kitchen.h"

#include "app/main_window.h"
#include "app/splash_window.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The main window on the offscreen platform with the large database of a
// heavy user: from the end of the splash to the window shown, and the end of
// a run that changed nothing.

namespace listrel::bench {
namespace {

// Keeps no secret: the benchmarks send no mail.
struct NoSecrets : SecretStore {
    std::optional<std::string> read(std::string_view) override { return std::nullopt; }
    bool write(std::string_view, std::string_view) override { return false; }
};

// A data folder with the language file and the large database.
struct ProgramFolder {
    QTemporaryDir folder;
    QByteArray database;

    ProgramFolder()
    {
        QStandardPaths::setTestModeEnabled(true); // the settings go beside the test data
        QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng"), folder.filePath("language.lng"));
        Database db = makeLargeKitchen();
        const std::string bytes = writeDatabase(db);
        database = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    // The database as the last run left it.
    void resetDatabase() const
    {
        QFile file(folder.filePath("database.dat"));
        if (!file.open(QIODevice::WriteOnly) || file.write(database) != database.size())
            qFatal("cannot write the benchmark database");
    }
};

ProgramFolder& programFolder()
{
    static ProgramFolder shared;
    return shared;
}

// The program after its splash: the state with the language read.
struct Run {
    PProperties props;
    ui::SplashWindow splash{props};
    NoSecrets secrets;
    std::optional<ui::MainWindow> window;

    Run()
    {
        props.DataDir = programFolder().folder.path() + QLatin1Char('/');
        if (!splash.loadLanguage(programFolder().folder.path()))
            qFatal("cannot read the language file");
    }

    // What the splash's end does: the main window made, prepared and shown.
    void showWindow()
    {
        window.emplace(props, secrets);
        if (!window->prepare())
            qFatal("the main window did not start");
        window->show();
        QApplication::processEvents();
    }
};

void showMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        programFolder().resetDatabase();
        auto run = std::make_unique<Run>();
        state.ResumeTiming();
        run->showWindow();
        state.PauseTiming();
        run->window->finish();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(showMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Exit with nothing changed: the session is not written, the window goes.
void exitUnchanged(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        programFolder().resetDatabase();
        Run run;
        run.showWindow();
        state.ResumeTiming();
        run.window->close();
        run.window->finish();
        run.window.reset();
    }
}
BENCHMARK(exitUnchanged)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace listrel::bench
