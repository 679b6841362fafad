// Fusion draws a push button as a gradient, whatever its palette says, and shows the focus
// as a thin line in the highlight colour, which disappears on navy. This style keeps Fusion
// for everything else. Every edge is filled as a rectangle rather than stroked, so that it
// covers whole device pixels at any scale factor.
#include "fixed_style.h"

#include "scroll_bar_arrows.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Fills a band `width` pixels wide just inside rect.
void fillBand(QPainter *painter, const QRect &rect, int width, const QColor &colour)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

// One pixel wide: the top and left edges in one colour, the bottom and right in another.
void fillBevel(QPainter *painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

bool isDark(const QColor &colour)
{
    return colour.lightnessF() < 0.5;
}

// The focus ring: a line one pixel in from rect's edge in black or white, whichever stands
// out from the face it borders, and outside it a line of the other, which keeps it clear of
// whatever lies around the control.
void drawFocusRing(QPainter *painter, const QRect &rect, const QColor &face)
{
    const bool darkFace = isDark(face);
    fillBand(painter, rect, 1, darkFace ? Qt::black : Qt::white);
    fillBand(painter, rect.adjusted(1, 1, -1, -1), 1, darkFace ? Qt::white : Qt::black);
}

// The classic raised button edge, two pixels deep; pressed, it is sunken.
void drawButtonEdge(QPainter *painter, const QRect &rect, const QPalette &palette, bool pressed)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor midlight = palette.color(QPalette::Midlight);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);
    if (pressed) {
        fillBevel(painter, rect, shadow, light);
        fillBevel(painter, rect.adjusted(1, 1, -1, -1), dark, midlight);
    } else {
        fillBevel(painter, rect, light, shadow);
        fillBevel(painter, rect.adjusted(1, 1, -1, -1), midlight, dark);
    }
}

} // namespace

FixedStyle::FixedStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void FixedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const bool focused = option->state & State_HasFocus;
    switch (element) {
    case PE_PanelLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option); frame && focused) {
            QStyleOptionFrame unfocused = *frame;
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
            drawFocusRing(painter, option->rect, option->palette.color(QPalette::Base));
            return;
        }
        break;
    case PE_Frame:
        if (qobject_cast<const QAbstractItemView *>(widget)) {
            const QColor face = option->palette.color(QPalette::Base);
            if (focused) {
                drawFocusRing(painter, option->rect, face);
            } else {
                fillBand(painter, option->rect, 1, option->palette.color(QPalette::Dark));
                fillBand(painter, option->rect.adjusted(1, 1, -1, -1), 1, face);
            }
            return;
        }
        break;
    case PE_FrameFocusRect:
        // The button draws its own ring with its face.
        if (qobject_cast<const QPushButton *>(widget))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FixedStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == CE_PushButtonBevel) {
        const QRect rect = option->rect;
        const QPalette &palette = option->palette;
        const bool pressed = option->state & (State_Sunken | State_On);
        painter->fillRect(rect, palette.color(QPalette::Button));
        drawButtonEdge(painter, rect, palette, pressed);
        if (option->state & State_HasFocus)
            drawFocusRing(painter, rect.adjusted(2, 2, -2, -2), palette.color(QPalette::Button));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FixedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar)
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option))
            drawLegibleArrows(*this, *bar, *painter, widget);
}

int FixedStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // A pressed button's caption moves a pixel down and right, into the sunken face.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 1;
    // Text boxes and lists hold the two-pixel focus ring inside their frame, clear of the
    // text and the text cursor.
    case PM_DefaultFrameWidth:
        if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget))
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
