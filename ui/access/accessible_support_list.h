// What a screen reader is told about List1: a list of the support conditions, each row an item
// named in Persian as shown, with its English meaning as description. While the list has the
// focus, its selected row is its focused child, as on any list of the desktop; with no row
// selected the list says that nothing is. The caption above the list is its label.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class QListWidget;

class AccessibleSupportList : public QAccessibleWidget
{
public:
    explicit AccessibleSupportList(QListWidget *list);
    ~AccessibleSupportList() override;

    // Tells a screen reader of the selected row as the focus, while the list has it.
    static void tellFocusedRow(QListWidget *list);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QListWidget *list() const;

    // The rows' interfaces, by row, made when first asked for. Kept by their ids: the cache that
    // holds them may delete them first, as the application ends.
    mutable QList<QAccessible::Id> m_rows;
};
