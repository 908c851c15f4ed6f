// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tree_builders.h"
#include "node_links.h"
#include "program_fixture.h"

#include "io/database_file.h"
#include "model/item_tree.h"
#include "recipes/recipe_tree_panel.h"
#include "recipes/recipes_page.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <unordered_set>

#include <gtest/gtest.h>

namespace listrel::test {

// Market (Dairy: Butter, Milk; Bakery: Flour), and the recipes
//   Baking: Bread (4 servings, two ingredients), Cakes (Apple tart, Cheesecake), Scones
//   Soups: Lentil soup
inline void writeKitchen(const QString& path)
{
    Database db = Database::empty();
    auto* market = add<PStore>(db.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    auto* butter = addProduct(dairy, "Butter");
    addProduct(dairy, "Milk");
    auto* flour = addProduct(add<PCategory>(market, "Bakery"), "Flour");

    auto* baking = add<PRecipeCat>(db.RecipeTree.get(), "Baking");
    auto* bread = add<PRecipe>(baking, "Bread");
    bread->Servings = 4;
    bread->Energy = 250;
    bread->Carbo = 40;
    bread->PrepTime = 90.0 / 1440;
    bread->Instructions = "Mix.\r\nBake.";
    auto* flourNeeded = addIngredient(bread, flour);
    flourNeeded->Amount = 0.5f;
    flourNeeded->UnitName = "kg";
    flourNeeded->Checked = true;
    auto* butterNeeded = addIngredient(bread, butter);
    butterNeeded->Amount = 1;
    butterNeeded->AmountNum = 1;
    butterNeeded->AmountDen = 4;
    butterNeeded->UnitName = "g";
    butterNeeded->Manner = "melted";
    auto* cakes = add<PRecipeCat>(baking, "Cakes");
    add<PRecipe>(cakes, "Apple tart")->Servings = 8;
    add<PRecipe>(cakes, "Cheesecake")->Servings = 12;
    add<PRecipe>(baking, "Scones")->Servings = 6;
    add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Soups"), "Lentil soup")->Servings = 2;
    saveDatabaseFile(path, db);
}

// The program started on the kitchen database and switched to the recipes page.
class RecipesPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeDatabase(program.path("database.dat"));
        ASSERT_TRUE(program.start());
        program.main->setWindowState(Qt::WindowNoState);
        program.main->resize(1000, 700);
        program.main->show();
        QApplication::setActiveWindow(program.main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
        QTest::keyClick(program.main.get(), Qt::Key_2, Qt::ControlModifier);
        page = program.main->findChild<ui::RecipesPage*>();
        tree = find<QTreeWidget>("recipeTree");
    }

    // The database the program starts on.
    virtual void writeDatabase(const QString& path) { writeKitchen(path); }

    template <class T>
    T* find(const char* name)
    {
        T* found = program.main->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A widget of the recipes page; the dialogs use some of the same names.
    template <class T>
    T* inPage(const char* name)
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void trigger(const char* command) { find<QAction>(command)->trigger(); }

    PItem* recipeRoot() { return program.props.Trees.RecipeTree.get(); }
    PRecipeCat* baking() { return as<PRecipeCat>(recipeRoot()->FirstChild); }
    PRecipe* bread() { return as<PRecipe>(baking()->FirstChild); }

    // The names of the children of `parent` in the data, recipes and categories alike.
    static QStringList names(const PItem* parent)
    {
        QStringList result;
        for (const PItem* node = parent->FirstChild; node; node = node->Next) {
            if (const auto* recipe = as<PRecipe>(node))
                result << QString::fromStdString(recipe->Caption);
            else if (const auto* category = as<PRecipeCat>(node))
                result << QString::fromStdString(category->Caption);
        }
        return result;
    }

    QStringList texts(QTreeWidgetItem* parent = nullptr) const
    {
        QStringList result;
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            result << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
        return result;
    }

    QTreeWidgetItem* row(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Selects a node of the tree with a click, as a user would.
    void click(const QString& caption)
    {
        QTreeWidgetItem* item = row(caption);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Types a name into the open in-place editor and confirms it.
    void typeName(const QString& name)
    {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits on the next turn of the event loop
    }

    // Every element of the tree shows a node that is in the recipe tree,
    // and the view's index finds each element by its node.
    void expectLinksLive()
    {
        const auto live = test::expectLinksLive(tree, page->tree().links(), recipeRoot());
        for (const PItem* selected :
             {static_cast<const PItem*>(page->currentRecipe()), static_cast<const PItem*>(page->currentRecipeCat())})
            EXPECT_TRUE(!selected || live.count(selected));
    }

    ProgramFixture program;
    ui::RecipesPage* page = nullptr;
    QTreeWidget* tree = nullptr;
};

} // namespace listrel::test
