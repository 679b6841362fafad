// What a screen reader is told of a caption (CaptionLabel): static text, which labels the control
// beside it (its buddy); and, for that control's own interface, the captions that label it.
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPair>

class CaptionLabel;

class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(CaptionLabel *caption);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};

// The captions beside a control that name it (their buddy is the control), as its labels.
QList<QPair<QAccessibleInterface *, QAccessible::Relation>> captionRelations(const QWidget *control);
