// Mapping of the design's colours and faces onto what a Linux desktop has.
#include "window_style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

QColor designColor(DesignColor value)
{
    if (!(value & 0x80000000u))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

    const QPalette palette = QApplication::palette();
    switch (value) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Text);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    case SystemColor::Desktop:
    default:
        // Qt knows no desktop colour; this is the classic desktop blue.
        return QColor(0x3A, 0x6E, 0xA5);
    }
}

QFont designFont(Face face, qreal points)
{
    QFont font;
    // Arial Unicode MS carries Latin and Arabic script in one face; Noto Sans and Noto Sans
    // Arabic share its proportions between them. MS Sans Serif, a plain UI sans that only
    // shows the typed digits, takes Noto Sans too: every further face costs start-up time.
    // (DejaVu Sans would serve both scripts alone, but its width wraps the captions.)
    if (face == Face::ArialUnicode)
        font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    else
        font.setFamilies({QStringLiteral("Noto Sans")});
    font.setPixelSize(qRound(points * 96 / 72));
    font.setWeight(QFont::Bold);
    return font;
}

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
