// SPDX-License-Identifier: GPL-3.0-or-later
#include "kitchen.h"

#include "grocery/find_dialog.h"
#include "grocery/grocery_page.h"
#include "health/food_table_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Find on the grocery page and the filter of the food table, as the user
// meets them: Find Next showing a hit in the 100k-node kitchen (selecting its
// category, filling the views, selecting the product), and the table's rows
// narrowed by one keystroke.

namespace listrel::bench {
namespace {

// Answers the find dialog that `command` opens with `text`.
void findWith(QAction* command, const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<ui::FindDialog*>(QApplication::activeModalWidget());
        dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(text);
        dialog->findChild<QPushButton*>(QStringLiteral("findButton"))->click();
    });
    command->trigger();
}

void findNextOnGroceryPage(benchmark::State& state)
{
    PProperties props;
    props.Trees = readDatabase(kitchen(state.range(0)).bytes);
    ui::GroceryPage page(props);
    page.rebuild();
    page.show();
    auto* find = page.findChild<QAction*>(QStringLiteral("findProductAction"));
    auto* findNext = page.findChild<QAction*>(QStringLiteral("findNextProductAction"));
    for (auto _ : state) {
        if (!findNext->isEnabled()) {
            state.PauseTiming();
            findWith(find, QStringLiteral("tomato"));
            state.ResumeTiming();
        }
        findNext->trigger();
    }
}
BENCHMARK(findNextOnGroceryPage)->Arg(100'000)->Unit(benchmark::kMillisecond);

void filterFoodTableView(benchmark::State& state)
{
    PProperties props;
    props.ProgramDir = QStringLiteral(LISTREL_PROGRAM_DIR "/");
    ui::FoodTableDialog table(props.texts(), props.foodTableFile());
    // The dialog is modal: the keystrokes are typed from inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* filter = table.findChild<QLineEdit*>(QStringLiteral("filterEdit"));
        const QString typed = QStringLiteral("cheddar cheese");
        qsizetype length = 0;
        for (auto _ : state) {
            length = length == typed.size() ? 0 : length + 1;
            filter->setText(typed.left(length));
        }
        table.reject();
    });
    table.execute();
}
BENCHMARK(filterFoodTableView)->Unit(benchmark::kMillisecond);

// Opens the table window on a generated table.dat: the file read, the table
// and its view made, the window shown; then closed.
void openFoodTableWindow(benchmark::State& state)
{
    QTemporaryDir programDir;
    {
        QFile table(programDir.filePath(QStringLiteral("table.dat")));
        const std::string bytes = makeFoodTable(state.range(0));
        if (!table.open(QIODevice::WriteOnly) || table.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
            state.SkipWithError("the table cannot be written");
    }
    PProperties props;
    props.ProgramDir = programDir.path() + QLatin1Char('/');
    for (auto _ : state) {
        ui::FoodTableDialog table(props.texts(), props.foodTableFile());
        QTimer::singleShot(0, &table, &QDialog::reject);
        table.execute();
    }
}
BENCHMARK(openFoodTableWindow)->Apply(atFoodTableSizes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace listrel::bench
