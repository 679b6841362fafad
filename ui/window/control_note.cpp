// The note is a tooltip window of its own rather than QToolTip's, which goes at the next key
// (the release of the Return that pressed "Design", say) and is replaced by any other tooltip.
#include "control_note.h"

#include "classic_palette.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The gap between the control and the note, in the note's font's average character widths.
constexpr int kGapInCharacters = 2;

} // namespace

ControlNote::ControlNote(QWidget *window, const QFont &font)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("ControlNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The classic tooltip's colours and border, whatever the desktop's theme.
    setPalette(classicPalette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setMargin(fontMetrics().averageCharWidth() * 2 / 3);

    m_shown.setSingleShot(true);
    m_shown.setInterval(kShownFor);
    connect(&m_shown, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

void ControlNote::showBeside(const QWidget *control, const QString &persian, const QString &english)
{
    setText(persian + QLatin1Char('\n') + english);
    setAccessibleName(persian);
    setAccessibleDescription(english);
    resize(sizeHint());

    const QRect beside(control->mapToGlobal(QPoint(control->width(), 0)), control->size());
    QPoint place(beside.left() + kGapInCharacters * fontMetrics().averageCharWidth(),
                 beside.center().y() - height() / 2);
    const QRect screen = control->screen()->availableGeometry();
    place.setX(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width())));
    place.setY(std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height())));
    move(place);

    show();
    raise();
    m_shown.start();
}

bool ControlNote::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        hide();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void ControlNote::mousePressEvent(QMouseEvent *)
{
    hide();
}
