// A caption is laid out by hand rather than by QLabel, which would take the paragraph direction
// from the first strong character and mirror the alignment of a Persian caption.
#include "caption_text.h"

#include <QPainter>
#include <QTextLayout>

void drawCaption(QPainter &painter, const QRect &rect, const QString &text, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);

    QTextLayout layout(text, painter.font(), painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0; y < rect.height();) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, rect.topLeft());
}
