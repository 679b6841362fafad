#include "error_report.h"

#include "shortcut_keys.h"
#include "toolkit_translation.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>

namespace {

QLabel *textLabel(const QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

ErrorReport::ErrorReport(const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent)
{
    // The report reads in the direction of the toolkit's language (right to left in Persian),
    // not in the window's fixed design. Its text goes through a text document, whose lines each
    // take the direction of their own script, so Persian lines start at the right, English ones
    // at the left.
    readInToolkitDirection(this);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting takes no focus from the button, so that the keys, Ctrl+C among them, stay the
    // report's.
    if (QLabel *label = textLabel(*this))
        label->setFocusPolicy(Qt::NoFocus);
    // The classic report's button carries no icon; in a right-to-left report Fusion would also
    // set the caption against the button's edge beside it.
    button(QMessageBox::Ok)->setIcon(QIcon());
}

QString ErrorReport::copiedText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList captions;
    for (const QAbstractButton *each : buttons())
        captions << each->text().remove(QLatin1Char('&'));
    return rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule
           + captions.join(QStringLiteral("   ")) + QLatin1Char('\n') + rule;
}

void ErrorReport::keyPressEvent(QKeyEvent *event)
{
    const bool copy = event->matches(QKeySequence::Copy)
                      || (latinShortcutKey(*event) == Qt::Key_C && event->modifiers() == Qt::ControlModifier);
    if (!copy) {
        QMessageBox::keyPressEvent(event);
        return;
    }
    const QLabel *label = textLabel(*this);
    QGuiApplication::clipboard()->setText(label && label->hasSelectedText() ? label->selectedText() : copiedText());
}
