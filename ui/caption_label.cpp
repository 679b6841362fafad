// Captions are painted directly rather than through QLabel, which would take the paragraph
// direction from the first strong character and mirror the alignment of a Persian caption.
#include "caption_label.h"

#include "window_style.h"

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

QAccessibleInterface *captionAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CaptionLabel"))
        if (auto *caption = qobject_cast<CaptionLabel *>(object))
            return new AccessibleCaption(caption);
    return nullptr;
}

} // namespace

CaptionLabel::CaptionLabel(const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_alignment(alignment)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(captionAccessible), true);
    Q_UNUSED(accessibleInstalled);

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
