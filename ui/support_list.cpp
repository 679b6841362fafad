// Getting the focus, a click beside the rows or Ctrl+click never clears the selection; a
// scroll or a movement key never leaves a row shown that is not the one selected.
#include "support_list.h"

#include "accessible_support_list.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The keys that move the list from row to row.
constexpr Qt::Key kMovementKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                     Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};

bool isMovementKey(int key)
{
    return std::find(std::begin(kMovementKeys), std::end(kMovementKeys), key) != std::end(kMovementKeys);
}

} // namespace

QAccessibleInterface *SupportList::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("SupportList"))
        if (auto *list = qobject_cast<SupportList *>(object))
            return new AccessibleSupportList(list);
    return nullptr;
}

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

// At the first row Up, Home and PageUp move nowhere, and the view then leaves the
// selection alone; with no row selected yet they pick the row shown all the same.
void SupportList::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (isMovementKey(event->key()) && selectedIndexes().isEmpty()) {
        selectRowShown();
        event->accept();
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

void SupportList::selectRowShown()
{
    const QModelIndex shown = indexAt(viewport()->rect().center());
    if (shown.isValid() && !selectionModel()->isSelected(shown))
        selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
}
