#include "text_box.h"

#include "number_word_keys.h"
#include "shortcut_keys.h"
#include "text_baseline.h"
#include "toolkit_translation.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFrame>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_focus(this)
    , m_tooWide(this)
{
    keepTextOnItsBaseline(this);
    matchShortcutsByKeyPosition(this);
}

QStyleOptionFrame TextBox::panel() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return panel;
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (!m_tooWide.paint())
        QLineEdit::paintEvent(event);
}

// The zoom sizes the box after it is made.
void TextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_tooWide.boxChanged();
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_tooWide.boxChanged();
}

// The menu is the toolkit's, in its language.
void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    readInToolkitDirection(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!takeWordKey(*this, event))
        QLineEdit::keyPressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        selectWholeNumbers(*this);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    m_focus.focusIn(event, [this](QFocusEvent *toolkits) { QLineEdit::focusInEvent(toolkits); });
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_focus.focusOut(event, [this](QFocusEvent *toolkits) { QLineEdit::focusOutEvent(toolkits); });
}
