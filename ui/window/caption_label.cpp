// Captions are painted by drawCaption, and told to a screen reader by an interface of their own.
#include "caption_label.h"

#include "caption_text.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(CaptionLabel *caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        QWidget *buddy = static_cast<CaptionLabel *>(widget())->buddy();
        if ((match & QAccessible::Labelled) && buddy)
            related.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        return related;
    }
};

} // namespace

QAccessibleInterface *CaptionLabel::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("CaptionLabel"))
        if (auto *caption = qobject_cast<CaptionLabel *>(object))
            return new AccessibleCaption(caption);
    return nullptr;
}

CaptionLabel::CaptionLabel(const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_alignment(alignment)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    drawCaption(painter, rect(), m_text, m_alignment);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> captionRelations(const QWidget *control)
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related;
    if (QWidget *parent = control->parentWidget()) {
        const auto captions = parent->findChildren<CaptionLabel *>(Qt::FindDirectChildrenOnly);
        for (CaptionLabel *caption : captions)
            if (caption->buddy() == control)
                related.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    }
    return related;
}
