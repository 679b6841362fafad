// Getting the focus, a click beside the rows or Ctrl+click never clears the selection.
#include "support_list.h"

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
