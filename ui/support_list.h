// List1, the support-condition list. It is one row high, so the row it shows is the row the
// design uses: moving it to another row, by the wheel, the scroll bar or the keyboard, picks
// that row. Its selection is otherwise changed only by the user picking a row, and never
// cleared, since ListIndex reports the row last picked.
#pragma once

#include <QListWidget>

class SupportList : public QListWidget
{
    Q_OBJECT

public:
    explicit SupportList(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void selectRowShown();
};
