// An event filter on the box hands it, for a key press or shortcut override with Ctrl and a
// letter of another script, the same event with the Latin letter of the key's position. Where the
// key is is told by its native scan code, which the platform's own module reads.
#include "shortcut_keys.h"

#include "platform_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <array>
#include <cstring>

namespace {

// A key that a layout without Latin letters gives: a letter beyond ASCII.
bool isOtherScriptLetter(int key)
{
    return key > 0x7F && key <= 0xFFFF && QChar(char16_t(key)).isLetter();
}

class ShortcutsByKeyPosition : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const int latin = latinShortcutKey(*key);
        if (!latin)
            return false;
        QKeyEvent byPosition(key->type(), latin, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                             key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &byPosition);
        event->setAccepted(byPosition.isAccepted());
        return true;
    }
};

} // namespace

int latinShortcutKey(const QKeyEvent &event)
{
    if (!(event.modifiers() & Qt::ControlModifier) || !isOtherScriptLetter(event.key()))
        return 0;
    for (const PlatformWindow::LetterRow &row : PlatformWindow::letterRows()) {
        const quint32 length = quint32(std::strlen(row.letters));
        if (event.nativeScanCode() >= row.firstScanCode && event.nativeScanCode() < row.firstScanCode + length)
            return Qt::Key_A + (row.letters[event.nativeScanCode() - row.firstScanCode] - 'A');
    }
    return 0;
}

void matchShortcutsByKeyPosition(QWidget *box)
{
    box->installEventFilter(new ShortcutsByKeyPosition(box));
}
