// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_history.h"

#include "platform/message_box.h"
#include "text/message_ids.h"

#include <QAction>
#include <QDrag>
#include <QScopedValueRollback>
#include <QWidget>

#include <utility>
#include <vector>

namespace listrel::ui {

// One step: the snapshot the step gives back when it is undone or redone.
class SnapshotCommand final : public QUndoCommand {
public:
    SnapshotCommand(UndoHistory& history, int32_t name, DataSnapshot held, const void* mergeKey)
        : history_(history)
        , name_(name)
        , mergeKey_(mergeKey)
        , held_(std::move(held))
    {
    }

    void undo() override { history_.swap(held_); }
    // The first redo is the command itself, which has run already.
    void redo() override
    {
        if (std::exchange(done_, true))
            history_.swap(held_);
    }

    int32_t name() const { return name_; }
    bool mergesWith(int32_t name, const void* mergeKey) const
    {
        return mergeKey && name == name_ && mergeKey == mergeKey_;
    }
    size_t size() const { return held_.size(); }
    // The same step anew, for a history made again without its oldest steps.
    SnapshotCommand* copy() const { return new SnapshotCommand(history_, name_, held_, mergeKey_); }

private:
    UndoHistory& history_;
    int32_t name_;
    const void* mergeKey_;
    DataSnapshot held_;
    bool done_ = false;
};

UndoHistory::UndoHistory(Database& data, Texts texts, Restore restore, QObject* parent)
    : QObject(parent)
    , data_(data)
    , texts_(texts)
    , restore_(std::move(restore))
    , undoAction_(new QAction(this))
    , redoAction_(new QAction(this))
{
    setObjectName(QStringLiteral("undoHistory"));
    stack_.setUndoLimit(static_cast<int>(budget_.steps));
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undoAction_, &QAction::triggered, this, &UndoHistory::undo);
    connect(redoAction_, &QAction::triggered, this, &UndoHistory::redo);
    connect(&stack_, &QUndoStack::indexChanged, this, &UndoHistory::showTexts);
    showTexts();
}

UndoHistory::~UndoHistory() = default;

UndoHistory* UndoHistory::of(const QObject* object)
{
    for (; object; object = object->parent())
        if (auto* history = object->findChild<UndoHistory*>(QString(), Qt::FindDirectChildrenOnly))
            return history;
    return nullptr;
}

void UndoHistory::setBudget(const UndoBudget& budget)
{
    stack_.clear();
    budget_ = budget;
    stack_.setUndoLimit(static_cast<int>(budget.steps));
}

size_t UndoHistory::heldBytes() const
{
    size_t bytes = 0;
    for (int index = 0; index < stack_.count(); ++index)
        bytes += static_cast<const SnapshotCommand*>(stack_.command(index))->size();
    return bytes;
}

void UndoHistory::applyLanguage()
{
    showTexts();
}

// The menu items name the step they undo or redo.
void UndoHistory::showTexts()
{
    const int index = stack_.index();
    const auto nameAt = [this](int at) {
        return texts_.text(static_cast<const SnapshotCommand*>(stack_.command(at))->name());
    };
    undoAction_->setEnabled(stack_.canUndo());
    redoAction_->setEnabled(stack_.canRedo());
    undoAction_->setText(stack_.canUndo() ? texts_.text(msg::UndoMenu).arg(nameAt(index - 1))
                                          : texts_.text(msg::UndoNothing));
    redoAction_->setText(stack_.canRedo() ? texts_.text(msg::RedoMenu).arg(nameAt(index))
                                          : texts_.text(msg::RedoNothing));
}

// Nothing is restored in the middle of a command, nor while a drag holds nodes it has not dropped yet.
bool UndoHistory::busy() const
{
    return open_ || (parent() && !parent()->findChildren<QDrag*>().isEmpty());
}

void UndoHistory::undo()
{
    if (busy() || !stack_.canUndo())
        return;
    {
        const QScopedValueRollback open(open_, true);
        stack_.undo();
    }
    Q_EMIT dataChanged();
}

void UndoHistory::redo()
{
    if (busy() || !stack_.canRedo())
        return;
    {
        const QScopedValueRollback open(open_, true);
        stack_.redo();
    }
    Q_EMIT dataChanged();
}

void UndoHistory::swap(DataSnapshot& held)
{
    DataSnapshot now = DataSnapshot::of(data_);
    restore_(held.read());
    held = std::move(now);
}

SnapshotCommand* UndoHistory::top() const
{
    if (stack_.index() != stack_.count() || stack_.count() == 0)
        return nullptr;
    return const_cast<SnapshotCommand*>(static_cast<const SnapshotCommand*>(stack_.command(stack_.count() - 1)));
}

void UndoHistory::push(int32_t name, DataSnapshot before, const void* mergeKey)
{
    const size_t size = before.size();
    stack_.push(new SnapshotCommand(*this, name, std::move(before), mergeKey));
    keepWithinBudget(size);
}

void UndoHistory::keepWithinBudget(size_t newest)
{
    std::vector<size_t> sizes;
    for (int index = 0; index < stack_.count(); ++index)
        sizes.push_back(static_cast<const SnapshotCommand*>(stack_.command(index))->size());
    const size_t dropped = oldestStepsOverBudget(sizes, budget_);
    if (dropped == 0)
        return;
    // The newest steps are kept as they are; the stack cannot lose its oldest ones otherwise.
    std::vector<SnapshotCommand*> kept;
    for (int index = static_cast<int>(dropped); index < stack_.count(); ++index)
        kept.push_back(static_cast<const SnapshotCommand*>(stack_.command(index))->copy());
    stack_.clear();
    for (SnapshotCommand* command : kept)
        stack_.push(command);
    if (kept.empty() && !toldTooLarge_) {
        toldTooLarge_ = true;
        auto* window = qobject_cast<QWidget*>(parent());
        MessageBox::show(window, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::UndoTooLarge).arg((newest + (1u << 20) - 1) >> 20));
    }
}

UndoStep::UndoStep(const QObject* context, int32_t name, const void* mergeKey)
    : history_(UndoHistory::of(context))
    , name_(name)
    , mergeKey_(mergeKey)
{
    if (!history_ || history_->open_) {
        history_ = nullptr;
        return;
    }
    history_->open_ = true;
    // Keys typed into one field after another join the step that holds the state before the first.
    const SnapshotCommand* top = history_->top();
    if (!top || !top->mergesWith(name, mergeKey))
        before_ = DataSnapshot::of(history_->data_);
}

UndoStep::~UndoStep()
{
    if (!history_)
        return;
    history_->open_ = false;
    if (before_) {
        if (before_->holds(history_->data_))
            return;
        history_->push(name_, std::move(*before_), mergeKey_);
    }
    Q_EMIT history_->dataChanged();
}

} // namespace listrel::ui
