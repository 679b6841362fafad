// List1, the support-condition list: one row high, and its selection changes only when the
// user picks a row, since ListIndex reports the row last picked.
#pragma once

#include <QListWidget>

class SupportList : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void resizeEvent(QResizeEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
};
