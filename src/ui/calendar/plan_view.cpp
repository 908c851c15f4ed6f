// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_view.h"

#include "plan_model.h"
#include "platform/text_edge.h"
#include "recipes/recipe_drag.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

namespace listrel::ui {

namespace {

// Margin between a cell's border and its lines.
constexpr int CellPadding = 3;
// Added to the font height for each line, and the indent of each event's text.
constexpr int LineSpacing = 2;
// Lines an empty cell still reserves in its size hint.
constexpr int EmptyLines = 1;

// Paints a cell's lines: the day in a month view, then each event, the
// picked one framed, those naming no recipe in italics and dimmed.
class PlanDelegate : public QStyledItemDelegate {
public:
    explicit PlanDelegate(PlanView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The text is cleared so the style paints only the background and selection; the lines are
        // drawn below by hand.
        cell.text.clear();
        const QWidget* widget = option.widget;
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        const PlanModel* model = view_->planModel();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
        const int height = view_->lineHeight();
        // The first line's rectangle inside the padding; it moves down one line height after each
        // line drawn.
        QRect line(option.rect.left() + CellPadding, option.rect.top() + CellPadding,
                   option.rect.width() - 2 * CellPadding, height);
        painter->save();
        if (view_->leadingLines() > 0) {
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            // Days of the grid outside the shown month are drawn in the disabled colour.
            const bool inMonth = model->dayOf(index).month() == model->month().month();
            painter->setPen(option.palette.color(inMonth ? QPalette::Active : QPalette::Disabled, textRole));
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::number(model->dayOf(index).day()));
            line.translate(0, height);
        }
        for (const PEvent* event : model->events(index)) {
            // Events whose line would start at or below the cell's bottom are not painted.
            if (line.top() >= option.rect.bottom())
                break;
            const bool plain = !model->namesRecipe(*event);
            QFont font = option.font;
            font.setItalic(plain);
            painter->setFont(font);
            QColor colour = option.palette.color(textRole);
            // A selected cell keeps the highlighted text colour for plain events so they stay
            // readable on the highlight.
            if (plain && !selected)
                colour = option.palette.color(QPalette::PlaceholderText);
            painter->setPen(colour);
            // Elided to the line's width less the spacing on both sides, then drawn indented by
            // LineSpacing.
            const QString text = painter->fontMetrics().elidedText(shownText(event->Caption), Qt::ElideRight,
                                                                   line.width() - 2 * LineSpacing);
            painter->drawText(line.adjusted(LineSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            if (view_->isPicked(event)) {
                // The picked event gets a dotted frame kept one pixel inside its line.
                painter->setPen(QPen(option.palette.color(textRole), 1, Qt::DotLine));
                painter->drawRect(line.adjusted(0, 0, -1, -1));
            }
            line.translate(0, height);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A month cell with three events wants four lines: 4 * lineHeight() + 2 * CellPadding; an
        // empty one still wants EmptyLines plus its leading lines.
        const auto lines = static_cast<int>(view_->planModel()->events(index).size()) + view_->leadingLines();
        return {option.fontMetrics.horizontalAdvance(QStringLiteral("Wednesday")),
                std::max(lines, EmptyLines + view_->leadingLines()) * view_->lineHeight() + 2 * CellPadding};
    }

private:
    PlanView* view_;
};

} // namespace

PlanView::PlanView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new PlanDelegate(this));
    // A contiguous selection lets selectedDays cover a block of days.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    // Drag events reach a scroll area through its viewport, so it must accept drops too.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void PlanView::setPlanModel(PlanModel* model)
{
    model_ = model;
    setModel(model);
    // Both pointers belong to the old grid and are dropped before a new one is built.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        selected_ = nullptr;
        pressed_ = nullptr;
    });
}

int PlanView::lineHeight() const
{
    // The same height is used for painting, size hints, eventRect and eventAt, so hit tests land
    // on the painted lines.
    return fontMetrics().height() + LineSpacing;
}

int PlanView::leadingLines() const
{
    // A month cell starts with one line for the day of the month.
    return model_ && model_->shownSpan() == PlanModel::Span::Month ? 1 : 0;
}

void PlanView::pick(PEvent* event)
{
    selected_ = event;
    // Repaints so the dotted frame moves; eventPicked is emitted even when the event is the same
    // or null.
    viewport()->update();
    Q_EMIT eventPicked();
}

void PlanView::selectEvent(const PEvent* event)
{
    // An event not shown in any cell changes nothing.
    const QModelIndex cell = model_->cellOf(event);
    if (!cell.isValid())
        return;
    // Making the cell current runs currentChanged, which picks the cell's first event; the loop
    // then picks the one asked for.
    setCurrentIndex(cell);
    for (PEvent* shown : model_->events(cell))
        if (shown == event)
            pick(shown);
}

std::optional<std::pair<QDate, QDate>> PlanView::selectedDays() const
{
    QModelIndexList cells = selectionModel()->selectedIndexes();
    // Without a selection the current cell alone counts.
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    if (cells.isEmpty())
        return std::nullopt;
    // Seeded from one cell, then widened over all, so the order of the selected indexes does not
    // matter.
    QDate first = model_->dayOf(cells.front());
    QDate last = first;
    for (const QModelIndex& cell : cells) {
        first = std::min(first, model_->dayOf(cell));
        last = std::max(last, model_->dayOf(cell));
    }
    return std::pair(first, last);
}

QRect PlanView::eventRect(const PEvent* event) const
{
    const QModelIndex cell = model_->cellOf(event);
    const std::span<PEvent* const> events = model_->events(cell);
    const auto found = std::find(events.begin(), events.end(), event);
    // An event not shown gives an invalid cell, an empty span and so an empty rectangle.
    if (found == events.end())
        return {};
    const QRect rect = visualRect(cell);
    const int line = static_cast<int>(found - events.begin()) + leadingLines();
    return {rect.left() + CellPadding, rect.top() + CellPadding + line * lineHeight(), rect.width() - 2 * CellPadding,
            lineHeight()};
}

PEvent* PlanView::eventAt(QPoint point) const
{
    const QModelIndex cell = indexAt(point);
    if (!cell.isValid())
        return nullptr;
    // The inverse of eventRect: with a line height of 18, a point 40 pixels below the cell's top
    // gives (40 - 3) / 18 = 2, minus one leading line in a month, so event 1; the day line gives
    // -1 and no event.
    const int line = (point.y() - visualRect(cell).top() - CellPadding) / lineHeight() - leadingLines();
    const std::span<PEvent* const> events = model_->events(cell);
    return line >= 0 && line < static_cast<int>(events.size()) ? events[size_t(line)] : nullptr;
}

QMimeData* PlanView::dragData(const PEvent* event) const
{
    auto* data = new QMimeData;
    // The process id comes first so dropEvent can refuse an address from another process.
    data->setData(EventMimeType,
                  QByteArray::number(QCoreApplication::applicationPid()) + ':'
                      + QByteArray::number(reinterpret_cast<quintptr>(event)));
    // Plain text with the caption, for drop targets that do not know the event format.
    data->setText(shownText(event->Caption));
    return data;
}

void PlanView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    const std::span<PEvent* const> events = model_ ? model_->events(current) : std::span<PEvent* const>();
    // The new current cell's first event is picked, or none in an empty cell or without a model.
    pick(events.empty() ? nullptr : events.front());
}

void PlanView::mousePressEvent(QMouseEvent* event)
{
    // Looked up before the base handler, which may change the current cell and pick its first
    // event; the pick below then puts the hit event back.
    PEvent* hit = eventAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    // Only a left-button press can start a drag of an event.
    pressed_ = event->button() == Qt::LeftButton ? hit : nullptr;
    pressedAt_ = event->position().toPoint();
    // A press outside every cell leaves the pick as it was; a press on a cell's empty part picks
    // none.
    if (hit || indexAt(pressedAt_).isValid())
        pick(hit);
}

void PlanView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag starts only while the left button is held and the pointer has moved the start
    // distance from the press; otherwise the table handles the move.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return QTableView::mouseMoveEvent(event);
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(pressed_));
    // Cleared before exec, so further moves during the drag do not start another.
    pressed_ = nullptr;
    // Moving is the default; the drop target decides between copy and move.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void PlanView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A double click on an event asks to edit it, one on the empty part of a cell asks to add
    // there.
    if (PEvent* hit = eventAt(at)) {
        pick(hit);
        Q_EMIT editAsked();
    } else if (const QModelIndex cell = indexAt(at); cell.isValid()) {
        Q_EMIT addAsked(cell);
    }
}

bool PlanView::pickNextInCell(int step)
{
    const std::span<PEvent* const> events = model_->events(currentIndex());
    const auto found = std::find(events.begin(), events.end(), selected_);
    // When the picked event is not in the current cell, or none is picked, the arrow keys move
    // between cells.
    if (found == events.end())
        return false;
    const auto next = (found - events.begin()) + step;
    // With three events and the last picked, Down gives index 3, out of range, so the table moves
    // to the next cell.
    if (next < 0 || next >= static_cast<int>(events.size()))
        return false;
    pick(events[size_t(next)]);
    return true;
}

void PlanView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter edits the picked event, or asks for a new one in the current cell when none is
        // picked.
        if (selected_)
            Q_EMIT editAsked();
        else if (currentIndex().isValid())
            Q_EMIT addAsked(currentIndex());
        return;
    case Qt::Key_Insert:
        if (currentIndex().isValid())
            Q_EMIT addAsked(currentIndex());
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Only unmodified arrows step within a cell; with Shift and the like the table extends its
        // selection.
        if (event->modifiers() == Qt::NoModifier && pickNextInCell(event->key() == Qt::Key_Down ? 1 : -1))
            return;
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void PlanView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only dragged events and recipes are offered a drop.
    if (event->mimeData()->hasFormat(EventMimeType) || event->mimeData()->hasFormat(RecipeMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PlanView::dragMoveEvent(QDragMoveEvent* event)
{
    // Over no cell the drag is refused, so the pointer shows it cannot drop there.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->ignore();
        return;
    }
    // Ctrl turns an event's move into a copy; a recipe is always copied.
    const bool copy = event->modifiers().testFlag(Qt::ControlModifier);
    if (event->mimeData()->hasFormat(EventMimeType))
        event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    else if (event->mimeData()->hasFormat(RecipeMimeType))
        event->setDropAction(Qt::CopyAction);
    else
        return event->ignore();
    event->accept();
}

void PlanView::dropEvent(QDropEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    const QMimeData* data = event->mimeData();
    if (!cell.isValid())
        return event->ignore();
    if (data->hasFormat(EventMimeType)) {
        const bool copy = event->modifiers().testFlag(Qt::ControlModifier);
        event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        // A payload that does not split into two parts, or carries another process's id, is
        // accepted but emits nothing.
        if (const QList<QByteArray> parts = data->data(EventMimeType).split(':');
            parts.size() == 2 && parts[0].toLongLong() == QCoreApplication::applicationPid())
            Q_EMIT eventDropped(parts[1].toULongLong(), cell, copy);
    } else if (data->hasFormat(RecipeMimeType)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The recipe payload is read as a UTF-8 name.
        Q_EMIT recipeDropped(QString::fromUtf8(data->data(RecipeMimeType)), cell);
    } else {
        event->ignore();
    }
}

} // namespace listrel::ui
