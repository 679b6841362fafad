// Getting the focus, a click beside the rows or Ctrl+click never clears the selection; a
// scroll or a movement key never leaves a row shown that is not the one selected.
#include "support_list.h"

#include "accessible_support_list.h"

#include <QKeyEvent>
#include <QScrollBar>

SupportList::SupportList(QWidget *parent)
    : QListWidget(parent)
{
    // A scroll of one step is then exactly one row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Nothing but the user moves the list once it is built: the start-up state, no row
    // selected, stays until the user touches the list.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &SupportList::selectRowShown);
}

// The toolkit tells of the list itself taking the focus once this returns; its row comes after.
void SupportList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { AccessibleSupportList::tellFocusedRow(this); }, Qt::QueuedConnection);
}

// QListView's own handler tells a screen reader of the new current row as the focus, even while
// the focus is elsewhere (a wheel turned over the list); here only while the list has it.
void SupportList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    AccessibleSupportList::tellFocusedRow(this);
}

// Space selects the current row, of which there is none before the first pick: it picks the row
// shown then.
void SupportList::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && !currentIndex().isValid()) {
        selectRowShown();
        event->accept();
    }
}

// Before the first pick the view would step from row 0, which it takes as current on taking the
// focus (it asks for the next row then). Instead the focus makes no row current, and the first
// movement key picks the row shown, as a press on it would; End picks the last row.
QModelIndex SupportList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (currentIndex().isValid())
        return QListWidget::moveCursor(action, modifiers);
    switch (action) {
    case MoveNext:
    case MovePrevious:
        return {};
    case MoveEnd:
        return model()->index(count() - 1, 0);
    default:
        return rowShown();
    }
}

// The list is one row high: each row takes the whole view, whatever the face's line height,
// so that the row shown is never cut and the arrow keys step a whole row.
void SupportList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(viewport()->size());
}

QItemSelectionModel::SelectionFlags SupportList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command == QItemSelectionModel::NoUpdate)
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

QModelIndex SupportList::rowShown() const
{
    return indexAt(viewport()->rect().center());
}

void SupportList::selectRowShown()
{
    const QModelIndex shown = rowShown();
    if (shown.isValid() && !selectionModel()->isSelected(shown))
        selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
}
