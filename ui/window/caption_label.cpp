// Captions are painted by drawCaption, and told to a screen reader by an interface of their own
// (AccessibleCaption).
#include "caption_label.h"

#include "caption_text.h"

#include <QPainter>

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
