#pragma once

#include "app/properties.h"
#include "platform/node_item.h"

#include <QWidget>

#include <memory>

class QTreeWidget;

namespace Ui {
class RecipesPage;
}

namespace listrel::ui {

// The recipes page: the recipe categories and recipes in `lstRecipes`.
class RecipesPage : public QWidget {
    Q_OBJECT

public:
    explicit RecipesPage(PProperties& props, QWidget* parent = nullptr);
    ~RecipesPage() override;

    // Builds the tree from the recipe tree, sorted when the preferences say so.
    void rebuild();
    QTreeWidget* recipeView() const;

private:
    std::unique_ptr<Ui::RecipesPage> ui;
    PProperties& props_;
    NodeItemIndex links_;
};

} // namespace listrel::ui
