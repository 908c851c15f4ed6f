// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_editor.h"

#include "ui_recipe_editor.h"

#include "ingredient_list.h"
#include "ingredient_model.h"
#include "picture_tab.h"
#include "platform/child_signals.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "statistics_tab.h"
#include "text/message_ids.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace listrel::ui {

namespace {

// The data files keep line ends as CR LF; the instructions box uses LF.
QString withLfLineEnds(const Text& text)
{
    return shownText(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

Text withCrLfLineEnds(QString text)
{
    return storedText(text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

// A selection as the box reports it holds paragraph separators for its line breaks.
QString plainText(QString selected)
{
    return selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace

RecipeEditor::RecipeEditor(const PProperties& props, QMenu* ingredientPopup, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RecipeEditor>())
    , texts_(props.texts())
{
    ui->setupUi(this);
    ingredients_ = new IngredientList(ui->ingredientList, new IngredientModel(this), ingredientPopup);
    picture_ = new PictureTab(props);
    statistics_ = new StatisticsTab(texts_);
    // The pages of their own forms carry their designed titles.
    ui->editorTabs->addTab(picture_, picture_->windowTitle());
    ui->editorTabs->addTab(statistics_, statistics_->windowTitle());
    ui->editorTabs->setCurrentIndex(0);

    ui->instructionsEdit->installEventFilter(this);
    connect(ui->instructionsEdit, &QPlainTextEdit::textChanged, this, &RecipeEditor::onInstructionsEdited);
    connect(statistics_, &StatisticsTab::servingsChanged, ingredients_, &IngredientList::refill);
    connect(ui->editorTabs, &QTabWidget::currentChanged, this, &RecipeEditor::pageChanged);
}

// The pages go after this editor's own part: none of their last signals may reach it.
RecipeEditor::~RecipeEditor()
{
    disconnectChildren(this);
}

QTreeView* RecipeEditor::ingredientView() const
{
    return ui->ingredientList;
}

void RecipeEditor::setRecipe(PRecipe* recipe)
{
    recipe_ = recipe;
    ingredients_->setRecipe(recipe);
    picture_->setRecipe(recipe);
    statistics_->setRecipe(recipe);
    refresh();
}

void RecipeEditor::refresh()
{
    // Without a recipe nothing here may name an ingredient that is gone.
    ingredients_->refill();
    if (!recipe_)
        return;
    const QSignalBlocker quiet(ui->instructionsEdit);
    ui->instructionsEdit->setPlainText(withLfLineEnds(recipe_->Instructions));
}

void RecipeEditor::showIngredients()
{
    ui->editorTabs->setCurrentWidget(ui->ingredientsTab);
}

void RecipeEditor::showInInstructions(const QString& text)
{
    ui->editorTabs->setCurrentWidget(ui->instructionsTab);
    const QTextCursor found = ui->instructionsEdit->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    if (!found.isNull())
        ui->instructionsEdit->setTextCursor(found);
    ui->instructionsEdit->setFocus();
}

void RecipeEditor::onInstructionsEdited()
{
    if (!recipe_)
        return;
    // The keys typed into the instructions of one recipe make one step.
    const UndoStep undoStep(this, msg::UndoEditRecipe, &recipe_->Instructions);
    QPlainTextEdit* box = ui->instructionsEdit;
    const QString typed = box->toPlainText();
    if (refuseUnkeepableText(window(), texts_, typed)) {
        // Back to what is stored, the cursor where the refused text went in.
        const int position = box->textCursor().position();
        const QSignalBlocker quiet(box);
        box->setPlainText(withLfLineEnds(recipe_->Instructions));
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(std::min(position, static_cast<int>(box->toPlainText().size())));
        box->setTextCursor(cursor);
        return;
    }
    recipe_->Instructions = withCrLfLineEnds(typed);
}

void RecipeEditor::cleanInstructions(InstructionCleanup how)
{
    if (!recipe_)
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    QTextCursor cursor = ui->instructionsEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    const int start = cursor.selectionStart();
    const QString cleaned = listrel::cleanInstructions(plainText(cursor.selectedText()), how);
    cursor.insertText(cleaned);
    // The cleaned part stays selected.
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(cleaned.size()), QTextCursor::KeepAnchor);
    ui->instructionsEdit->setTextCursor(cursor);
}

bool RecipeEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A typed at sign becomes a blank.
    if (watched == ui->instructionsEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->text() == QLatin1String("@")) {
        ui->instructionsEdit->insertPlainText(QStringLiteral(" "));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace listrel::ui
