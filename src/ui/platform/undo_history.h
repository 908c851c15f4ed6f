// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/data_snapshot.h"
#include "app/undo_budget.h"
#include "text/texts.h"

#include <QObject>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;

namespace listrel::ui {

class SnapshotCommand;

// Edit > Undo and Redo over the whole data. Each step holds one snapshot of
// the data (data_snapshot.h): the state before the command while the step
// can be undone, the state after it while it can be redone. Undo and redo
// alike swap the held snapshot with the data as it is, so a step costs one
// copy of the database. The history keeps the last 100 steps and at most
// the byte budget of snapshots, dropping the oldest; a step larger than the
// whole budget empties the history, since nothing before it can be undone
// correctly any more.
//
// Commands are recorded by an UndoStep at the start of the code that
// changes the data. Restoring goes through `restore`, which must let go of
// every pointer into the trees, put the new trees in and show them.
class UndoHistory : public QObject {
    Q_OBJECT

public:
    using Restore = std::function<void(Database restored)>;

    UndoHistory(Database& data, Texts texts, Restore restore, QObject* parent);
    ~UndoHistory() override;

    // The history of the main window `object` belongs to; none outside one
    // (a page tested on its own), and then commands are not recorded.
    static UndoHistory* of(const QObject* object);

    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    const QUndoStack& stack() const { return stack_; }
    // Empties the history and bounds it anew.
    void setBudget(const UndoBudget& budget);
    // Bytes held by the snapshots of all steps.
    size_t heldBytes() const;
    // Gives the menu items and the steps' names in the current language.
    void applyLanguage();

    void undo();
    void redo();

Q_SIGNALS:
    // A step was recorded, undone or redone: the data changed.
    void dataChanged();

private:
    friend class UndoStep;
    friend class SnapshotCommand;

    // Swaps the data for `held`, which then holds the data as it was.
    void swap(DataSnapshot& held);
    bool busy() const;
    void push(int32_t name, DataSnapshot before, const void* mergeKey);
    void keepWithinBudget(size_t newest);
    SnapshotCommand* top() const;
    void showTexts();

    Database& data_;
    Texts texts_;
    Restore restore_;
    QUndoStack stack_;
    UndoBudget budget_;
    QAction* undoAction_;
    QAction* redoAction_;
    // Set while a step is recorded or restored: nested steps are part of it.
    bool open_ = false;
    bool toldTooLarge_ = false;
};

// Records the user command running in its scope as one step named by the
// message `name`, when anything in the data changed: the snapshot before
// is taken here, the step pushed at the end of the scope. A step within
// another records nothing of its own. Steps with the same `mergeKey` that
// follow each other (the keys typed into one field) make one step.
class UndoStep {
public:
    UndoStep(const QObject* context, int32_t name, const void* mergeKey = nullptr);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    UndoHistory* history_ = nullptr;
    int32_t name_;
    const void* mergeKey_;
    std::optional<DataSnapshot> before_;
};

} // namespace listrel::ui
