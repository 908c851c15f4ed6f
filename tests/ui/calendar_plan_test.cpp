// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"
#include "recipes_fixture.h"

#include "calendar/calendar_page.h"
#include "calendar/copy_week_dialog.h"
#include "calendar/event_dialog.h"
#include "calendar/events.h"
#include "calendar/plan_model.h"
#include "calendar/plan_view.h"
#include "calendar/recipe_choice.h"
#include "platform/clock.h"
#include "recipes/pick_list.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <QToolButton>
#include <memory>

namespace listrel::test {
namespace {

// A Sunday, the first day of the week in the tests' locale (English, United States).
const QDate Today(2026, 12, 13);
constexpr int Breakfast = 0;
constexpr int Lunch = 1;
constexpr int Dinner = 2;
constexpr int Other = 3;

// The kitchen with three meals and a few events this week, on the calendar page's week view.
class CalendarPlanTest : public RecipesPageTest {
protected:
    void SetUp() override
    {
        ui::Clock::fix(QDateTime(Today, QTime(10, 0)));
        RecipesPageTest::SetUp();
        replacePickList(program.props.Trees.MealList.get(), {"Breakfast", "Lunch", "Dinner"});
        addEvent("Bread", Today.addDays(1), "Lunch");
        addEvent("Eating out", Today.addDays(1), "Dinner", QTime(19, 0));
        addEvent("Lentil soup", Today.addDays(1), "dinner", QTime(18, 0));
        addEvent("Picnic", Today.addDays(2), "");
        QTest::keyClick(program.main.get(), Qt::Key_3, Qt::ControlModifier);
        calendar = program.main->findChild<ui::CalendarPage*>();
        plan = calendar->planView();
        model = plan->planModel();
        QTest::mouseClick(find<QToolButton>("weekViewButton"), Qt::LeftButton);
    }

    void TearDown() override { ui::Clock::fix({}); }

    PEvent* addEvent(const std::string& name, QDate date, const std::string& meal, QTime time = NoTimeOfDay)
    {
        PEvent* event = add<PEvent>(program.props.Trees.EventTree.get(), name);
        event->When = eventDateTime(date, time);
        event->Meal = meal;
        return event;
    }

    PEvent* named(const std::string& name) const
    {
        for (PItem* node = program.props.Trees.EventTree->FirstChild; node; node = node->Next)
            if (auto* event = as<PEvent>(node); event && event->Caption == name)
                return event;
        return nullptr;
    }

    int count(const std::string& name) const
    {
        int found = 0;
        for (PItem* node = program.props.Trees.EventTree->FirstChild; node; node = node->Next)
            found += as<PEvent>(node)->Caption == name;
        return found;
    }

    QModelIndex cell(QDate day, int row = 0) const
    {
        const QModelIndex first = model->cellOfDay(day);
        return model->shownSpan() == ui::PlanModel::Span::Week ? first.siblingAtRow(row) : first;
    }

    QStringList shown(QDate day, int row) const
    {
        QStringList names;
        for (const PEvent* event : model->events(cell(day, row)))
            names << QString::fromStdString(event->Caption);
        return names;
    }

    QPoint centreOf(QDate day, int row) const { return plan->visualRect(cell(day, row)).center(); }

    // Drops `data` on the cell as a drag from another widget ends there.
    void drop(QMimeData* data, QDate day, int row, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_NE(data, nullptr);
        const QPoint at = centreOf(day, row);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(plan->viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(plan->viewport(), &move);
        ASSERT_TRUE(move.isAccepted());
        QDropEvent dropped(QPointF(at), actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(plan->viewport(), &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        delete data;
    }

    void key(Qt::Key key) { QTest::keyClick(plan, key); }

    static void click(QDialog& dialog, const char* button)
    {
        QTest::mouseClick(part<QPushButton>(dialog, button), Qt::LeftButton);
    }

    ui::CalendarPage* calendar = nullptr;
    ui::PlanView* plan = nullptr;
    ui::PlanModel* model = nullptr;
};

TEST_F(CalendarPlanTest, TheWeekShowsItsDaysAsColumnsAndTheMealsAsRows)
{
    ASSERT_EQ(model->columnCount(), 7);
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->shown().first, Today) << "the locale's week starts on Sunday";
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Sun 12/13/26");
    EXPECT_EQ(model->headerData(Other, Qt::Vertical, Qt::DisplayRole).toString(), "Other");
    EXPECT_EQ(model->headerData(Dinner, Qt::Vertical, Qt::DisplayRole).toString(), "Dinner");
    EXPECT_EQ(shown(Today.addDays(1), Lunch), QStringList{"Bread"});
    EXPECT_EQ(shown(Today.addDays(1), Dinner), (QStringList{"Lentil soup", "Eating out"})) << "stacked by time";
    EXPECT_EQ(shown(Today.addDays(2), Other), QStringList{"Picnic"});
    EXPECT_TRUE(model->namesRecipe(*named("Bread")));
    EXPECT_FALSE(model->namesRecipe(*named("Eating out"))) << "shown in a style of its own";
    EXPECT_TRUE(find<QWidget>("recipePanelTree")->isVisible());
    EXPECT_TRUE(plan->hasFocus());

    QTest::mouseClick(find<QToolButton>("nextButton"), Qt::LeftButton);
    EXPECT_EQ(model->shown().first, Today.addDays(7));
    EXPECT_TRUE(shown(Today.addDays(8), Lunch).isEmpty());
    find<QDateEdit>("shownDayEdit")->setDate(QDate(2028, 2, 29));
    EXPECT_EQ(model->shown().first, QDate(2028, 2, 27));
    QTest::mouseClick(find<QToolButton>("todayButton"), Qt::LeftButton);
    EXPECT_EQ(model->shown().first, Today);

    QTest::mouseClick(find<QToolButton>("monthViewButton"), Qt::LeftButton);
    EXPECT_EQ(model->shown(), (ShownDays{QDate(2026, 11, 29), 35}));
    EXPECT_EQ(model->data(cell(Today.addDays(1)), Qt::DisplayRole).toString(), "14\nBread\nLentil soup\nEating out");
    QTest::mouseClick(find<QToolButton>("previousButton"), Qt::LeftButton);
    EXPECT_EQ(model->month(), QDate(2026, 11, 1));
    QTest::mouseClick(find<QToolButton>("listViewButton"), Qt::LeftButton);
    EXPECT_TRUE(calendar->eventView()->isVisible());
    EXPECT_FALSE(find<QWidget>("nextButton")->isVisible());
}

TEST_F(CalendarPlanTest, ARecipeDraggedOntoACellIsPlannedForThatDayAndMeal)
{
    auto* recipes = find<ui::RecipeDragTree>("recipePanelTree");
    const QList<QTreeWidgetItem*> scones = recipes->findItems("Scones", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(scones.size(), 1);
    EXPECT_EQ(recipes->dragData({scones.front()->parent()}), nullptr) << "a category is no recipe";
    drop(recipes->dragData(scones), Today.addDays(3), Breakfast);
    const PEvent* planned = named("Scones");
    ASSERT_NE(planned, nullptr);
    EXPECT_EQ(planned->Meal, "Breakfast");
    EXPECT_EQ(eventDate(*planned), Today.addDays(3));
    EXPECT_FALSE(hasTimeOfDay(*planned));
    EXPECT_EQ(shown(Today.addDays(3), Breakfast), QStringList{"Scones"});
    EXPECT_EQ(plan->selectedEvent(), planned);
    EXPECT_TRUE(find<QTimer>("autosaveTimer")->isActive()) << "a drop starts the autosave";

    drop(recipes->dragData(scones), Today.addDays(3), Other);
    EXPECT_EQ(shown(Today.addDays(3), Other), QStringList{"Scones"}) << "planned without a meal";
}

// The calendar's page button opens the calendar in a view of days for a
// recipe dragged from the recipes page, which is then dropped on a day.
TEST_F(CalendarPlanTest, ARecipeDraggedFromTheRecipesPageGoesThroughTheCalendarButtonOntoADay)
{
    QTest::mouseClick(find<QToolButton>("listViewButton"), Qt::LeftButton);
    QTest::keyClick(program.main.get(), Qt::Key_2, Qt::ControlModifier);
    auto* tree = find<QTreeWidget>("recipeTree");
    const QList<QTreeWidgetItem*> scones = tree->findItems("Scones", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(scones.size(), 1);
    const QModelIndex category = tree->indexFromItem(scones.front()->parent());
    std::unique_ptr<QMimeData> categoryData(tree->model()->mimeData({category}));
    EXPECT_FALSE(categoryData->hasFormat("application/x-listrel-recipe")) << "a category is no recipe";

    QMimeData* data = tree->model()->mimeData({tree->indexFromItem(scones.front())});
    EXPECT_EQ(data->data("application/x-listrel-recipe"), "Scones");
    EXPECT_TRUE(data->hasFormat(tree->model()->mimeTypes().front())) << "the tree's own move data stays";

    auto* button = find<QToolButton>("calendarPageButton");
    QDragEnterEvent categoryEnter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, categoryData.get(), Qt::LeftButton,
                                  {});
    QApplication::sendEvent(button, &categoryEnter);
    EXPECT_FALSE(calendar->isVisible()) << "only a recipe opens the calendar";

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(button, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "the button itself takes no drop";
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->view(), CalendarViewChoice::Week);
    drop(data, Today.addDays(4), Dinner);
    ASSERT_NE(named("Scones"), nullptr);
    EXPECT_EQ(shown(Today.addDays(4), Dinner), QStringList{"Scones"});
}

TEST_F(CalendarPlanTest, DraggingAnEventMovesItAndWithCtrlCopiesIt)
{
    PEvent* soup = named("Lentil soup");
    drop(plan->dragData(soup), Today.addDays(4), Lunch);
    EXPECT_EQ(eventDate(*soup), Today.addDays(4));
    EXPECT_EQ(soup->Meal, "Lunch");
    EXPECT_EQ(eventTime(*soup), QTime(18, 0)) << "the time stays";
    EXPECT_TRUE(shown(Today.addDays(1), Dinner) == QStringList{"Eating out"});
    EXPECT_EQ(shown(Today.addDays(4), Lunch), QStringList{"Lentil soup"});

    drop(plan->dragData(soup), Today.addDays(5), Other, Qt::ControlModifier);
    EXPECT_EQ(count("Lentil soup"), 2);
    EXPECT_EQ(eventDate(*soup), Today.addDays(4)) << "the original stays";
    EXPECT_EQ(shown(Today.addDays(5), Other), QStringList{"Lentil soup"});
    EXPECT_EQ(model->events(cell(Today.addDays(5), Other)).front()->Meal, "") << "a meal of a row is left";

    PEvent* picnic = named("Picnic");
    picnic->Meal = "Tea";
    drop(plan->dragData(picnic), Today, Other);
    EXPECT_EQ(picnic->Meal, "Tea") << "a meal of no row stays in the other row";

    // An address that is none of the tree's events is not taken.
    QMimeData* gone = plan->dragData(picnic);
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    gone->setData(ui::EventMimeType, pid + ":12345");
    drop(gone, Today.addDays(6), Lunch);
    QMimeData* otherProgram = plan->dragData(picnic);
    otherProgram->setData(ui::EventMimeType, otherProgram->data(ui::EventMimeType).replace(pid, pid + "0"));
    drop(otherProgram, Today.addDays(6), Lunch);
    EXPECT_TRUE(shown(Today.addDays(6), Lunch).isEmpty()) << "nor one of another program";
}

TEST_F(CalendarPlanTest, TheKeyboardAddsEditsAndDeletesInTheCurrentCell)
{
    plan->setCurrentIndex(cell(Today, Breakfast));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(plan->currentIndex(), cell(Today.addDays(1), Lunch));
    EXPECT_EQ(plan->selectedEvent(), named("Bread"));
    key(Qt::Key_Down);
    EXPECT_EQ(plan->selectedEvent(), named("Lentil soup"));
    key(Qt::Key_Down);
    EXPECT_EQ(plan->selectedEvent(), named("Eating out")) << "down goes through the cell's events first";

    answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
        EXPECT_EQ(part<QLineEdit>(dialog, "eventEdit")->text(), "Eating out");
        part<QLineEdit>(dialog, "eventEdit")->setText("Pizza place");
        click(dialog, "okButton");
    });
    key(Qt::Key_Return);
    EXPECT_EQ(shown(Today.addDays(1), Dinner), (QStringList{"Lentil soup", "Pizza place"}));

    key(Qt::Key_Right);
    answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
        EXPECT_EQ(part<QDateEdit>(dialog, "dateEdit")->date(), Today.addDays(2));
        EXPECT_EQ(part<QComboBox>(dialog, "mealCombo")->currentText(), "Dinner");
        part<QLineEdit>(dialog, "eventEdit")->setText("Leftovers");
        click(dialog, "okButton");
    });
    key(Qt::Key_Insert);
    EXPECT_EQ(shown(Today.addDays(2), Dinner), QStringList{"Leftovers"});

    EXPECT_EQ(plan->selectedEvent(), named("Leftovers"));
    // Del is a command key of the focused view. (Offscreen, a closed dialog
    // gives the activation back to no window.)
    QApplication::setActiveWindow(program.main.get());
    plan->setFocus();
    {
        ui::MessageBox::Script no({false});
        key(Qt::Key_Delete);
        ASSERT_EQ(no.shown().size(), 1);
        EXPECT_EQ(no.shown()[0].text, "Do you want to delete this event?");
    }
    EXPECT_EQ(count("Leftovers"), 1);
    {
        ui::MessageBox::Script yes({true});
        key(Qt::Key_Delete);
    }
    EXPECT_EQ(count("Leftovers"), 0);
    EXPECT_EQ(plan->currentIndex(), cell(Today.addDays(2), Dinner)) << "the cell stays current";
}

TEST_F(CalendarPlanTest, ADoubleClickAddsInAnEmptyPlaceAndEditsAnEvent)
{
    answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
        EXPECT_EQ(part<QDateEdit>(dialog, "dateEdit")->date(), Today.addDays(6));
        EXPECT_EQ(part<QComboBox>(dialog, "mealCombo")->currentText(), "");
        part<QLineEdit>(dialog, "eventEdit")->setText("Party");
        click(dialog, "okButton");
    });
    QTest::mouseDClick(plan->viewport(), Qt::LeftButton, {}, centreOf(Today.addDays(6), Other));
    EXPECT_EQ(shown(Today.addDays(6), Other), QStringList{"Party"});

    answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
        EXPECT_EQ(part<QLineEdit>(dialog, "eventEdit")->text(), "Eating out");
        click(dialog, "cancelButton");
    });
    const QRect out = plan->eventRect(named("Eating out"));
    ASSERT_TRUE(out.isValid());
    QTest::mouseClick(plan->viewport(), Qt::LeftButton, {}, out.center());
    EXPECT_EQ(plan->selectedEvent(), named("Eating out")) << "a click picks the event of its line";
    QTest::mouseDClick(plan->viewport(), Qt::LeftButton, {}, out.center());
    EXPECT_EQ(named("Eating out")->Meal, "Dinner");
}

TEST_F(CalendarPlanTest, AnEventRepeatsWeeklyAndAWeekIsCopiedOntoAWeekPicked)
{
    plan->selectEvent(named("Bread"));
    answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
        part<QSpinBox>(dialog, "repeatSpin")->setValue(3);
        click(dialog, "okButton");
    });
    trigger("editEventAction");
    EXPECT_EQ(count("Bread"), 4);
    QTest::mouseClick(find<QToolButton>("nextButton"), Qt::LeftButton);
    EXPECT_EQ(shown(Today.addDays(8), Lunch), QStringList{"Bread"});
    EXPECT_TRUE(shown(Today.addDays(8), Dinner).isEmpty());

    answerNextDialog<ui::CopyWeekDialog>([](QDialog& dialog) { click(dialog, "cancelButton"); });
    trigger("copyWeekAction");
    EXPECT_EQ(count("Bread"), 4) << "cancelled";
    EXPECT_EQ(model->shown().first, Today.addDays(7));

    answerNextDialog<ui::CopyWeekDialog>([](QDialog& dialog) {
        auto* day = part<QDateEdit>(dialog, "targetDayEdit");
        auto* ok = part<QPushButton>(dialog, "okButton");
        auto* note = part<QLabel>(dialog, "targetNoteLabel");
        EXPECT_EQ(part<QLabel>(dialog, "sourceLabel")->text(),
                  "The events of the week from Sunday, December 20, 2026 to Saturday, December 26, 2026");
        EXPECT_EQ(day->date(), Today.addDays(14)) << "the next week to start with";
        EXPECT_EQ(note->text(),
                  "The copies go to the days from Sunday, December 27, 2026 to Saturday, January 2, 2027.");
        day->setDate(Today.addDays(9));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(note->text(), "That is the week shown: pick a day of another week.");
        day->setDate(Today.addDays(17));
        EXPECT_TRUE(ok->isEnabled()) << "a Wednesday picks its whole week";
        click(dialog, "okButton");
    });
    trigger("copyWeekAction");
    EXPECT_EQ(model->shown().first, Today.addDays(14)) << "the copy is shown";
    EXPECT_EQ(shown(Today.addDays(15), Lunch), (QStringList{"Bread", "Bread"})) << "copied onto the repeat";
    EXPECT_EQ(count("Bread"), 5);

    QTest::mouseClick(find<QToolButton>("nextButton"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>("nextButton"), Qt::LeftButton);
    trigger("copyWeekAction");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "The week shown has no events to copy.");
    QTest::mouseClick(find<QToolButton>("monthViewButton"), Qt::LeftButton);
    EXPECT_FALSE(find<QAction>("copyWeekAction")->isEnabled()) << "a month is no week";
}

TEST_F(CalendarPlanTest, TheSelectedDaysGoOntoTheGroceryList)
{
    PProduct* flour = as<PIngredient>(bread()->FirstChild)->Product;
    flour->UnitName = "kg";
    program.props.settings.PromptRecipeToList = false;
    addEvent("Bread", Today.addDays(6), "Lunch");
    calendar->rebuild();
    plan->setCurrentIndex(cell(Today.addDays(1), Lunch));
    QTest::keyClick(plan, Qt::Key_Right, Qt::ShiftModifier);
    trigger("addDaysToListAction");
    EXPECT_FLOAT_EQ(flour->Amount, 2) << "Monday's bread of 4 servings at 0.5 kg, not Saturday's";
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_TRUE(program.boxes.shown()[0].text.contains("Picnic")) << "Tuesday's event without a recipe";

    flour->OnList = false; // so that no question comes up about the flour listed
    QTest::mouseClick(find<QToolButton>("monthViewButton"), Qt::LeftButton);
    plan->setCurrentIndex(cell(Today.addDays(6)));
    QTest::keyClick(plan, Qt::Key_Left, Qt::ShiftModifier);
    trigger("addDaysToListAction");
    EXPECT_FLOAT_EQ(flour->Amount, 2) << "Saturday's bread alone";
}

// The view and the day shown, kept in the settings file by the first run.
TEST_F(CalendarPlanTest, TheViewAndTheWeekAreRemembered)
{
    QTest::mouseClick(find<QToolButton>("nextButton"), Qt::LeftButton);
    program.main->finish();
    program.main.reset();
    EXPECT_EQ(openSettingsFile()->value("calendarview").toInt(), 1);
    EXPECT_EQ(openSettingsFile()->value("calendarday").toString(), "2026-12-20");

    ProgramFixture again(ProgramFixture::KeepSettings);
    writeKitchen(again.path("database.dat"));
    ASSERT_TRUE(again.start());
    auto* page = again.main->findChild<ui::CalendarPage*>();
    EXPECT_EQ(page->view(), CalendarViewChoice::Week);
    EXPECT_EQ(page->shownDay(), Today.addDays(7));
    EXPECT_TRUE(again.main->findChild<QToolButton*>("weekViewButton")->isChecked());
    again.main->finish();
}

} // namespace
} // namespace listrel::test
