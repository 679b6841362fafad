#include "focus_told_first.h"

#include "untold_selection.h"

#include <QFocusEvent>
#include <QLineEdit>

FocusToldFirst::FocusToldFirst(QLineEdit *box)
    : m_box(box)
{
    box->setCursorPosition(0);
}

void FocusToldFirst::focusIn(QFocusEvent *event, const std::function<void(QFocusEvent *)> &toolkit)
{
    const Qt::FocusReason reason = event->reason();
    const bool tabbedInto =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (tabbedInto && !m_box->hasSelectedText() && m_box->inputMask().isEmpty()) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        toolkit(&unselected);
        m_selectsOnceFocusTold = true;
    } else {
        toolkit(event);
    }
    if (m_selectsOnceFocusTold)
        QMetaObject::invokeMethod(
            m_box, [this] { focusTold(); }, Qt::QueuedConnection);
}

void FocusToldFirst::focusOut(QFocusEvent *event, const std::function<void(QFocusEvent *)> &toolkit)
{
    m_selectsOnceFocusTold = false;
    changeSelectionUntold(*m_box, [&] { toolkit(event); });
}

void FocusToldFirst::takeFocusSelected()
{
    m_selectsOnceFocusTold = true;
    m_box->setFocus(Qt::OtherFocusReason);
    // Told at once where the window is active; else the focus comes, and is told, with the
    // window's activation.
    if (m_box->hasFocus())
        focusTold();
}

void FocusToldFirst::focusTold()
{
    if (!m_selectsOnceFocusTold)
        return;
    m_selectsOnceFocusTold = false;
    m_box->selectAll();
}
