// List1, the support-condition list. It is one row high, so the row it shows is the row the
// design uses: moving it to another row, by the wheel, the scroll bar or the keyboard, picks
// that row. Until the user picks one, no row is current either, so that the first key picks the
// row shown rather than stepping past it. Its selection is otherwise changed only by the user
// picking a row, and never cleared, since ListIndex reports the row last picked. A screen
// reader hears the selected row whenever the list takes the focus or moves to another row.
#pragma once

#include <QListWidget>

class SupportList : public QListWidget
{
    Q_OBJECT

public:
    explicit SupportList(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    QModelIndex rowShown() const;
    void selectRowShown();
};
