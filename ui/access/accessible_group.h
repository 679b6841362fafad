// What a screen reader is told of a frame (GroupFrame). Qt tells a plain QFrame as a border, which
// AT-SPI calls a frame, a window's role: here it is a grouping, labelled by its heading both ways.
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPair>

class GroupFrame;

class AccessibleGroup : public QAccessibleWidget
{
public:
    explicit AccessibleGroup(GroupFrame *frame);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};
