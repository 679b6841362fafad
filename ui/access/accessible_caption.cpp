/*
 * Links a caption and its buddy from both ends: the caption's interface reports the buddy as
 * Labelled, and captionRelations gives the buddy's own interface the matching Label entries.
 */
#include "accessible_caption.h"

#include "caption_label.h"

AccessibleCaption::AccessibleCaption(CaptionLabel *caption)
    : QAccessibleWidget(caption, QAccessible::StaticText)
{
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleCaption::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    QWidget *buddy = static_cast<CaptionLabel *>(widget())->buddy();
    if ((match & QAccessible::Labelled) && buddy)
        related.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
    return related;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> captionRelations(const QWidget *control)
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related;
    if (QWidget *parent = control->parentWidget()) {
        // Only siblings of the control are searched, so a caption in another container goes
        // unseen; several captions sharing the buddy are all returned.
        const auto captions = parent->findChildren<CaptionLabel *>(Qt::FindDirectChildrenOnly);
        for (CaptionLabel *caption : captions)
            if (caption->buddy() == control)
                related.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    }
    return related;
}
