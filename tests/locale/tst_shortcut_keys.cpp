// The boxes' standard shortcuts under the Persian keyboard layout alone, as its keys arrive:
// Ctrl with the key marked A gives "ش", and so on. Each is matched by the key's position, while
// the keys typed without Ctrl still type their Persian letters.
#include "shortcut_keys.h"
#include "shown_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace {

// The Persian layout's letter on a key, and the key's native scan code, by the letter printed
// on it: X11's key codes, or the scan codes that Windows gives.
struct PersianKey
{
    char32_t letter;
    quint32 scanCode;
};
#ifdef Q_OS_WIN
constexpr PersianKey kA{U'ش', 0x1E}, kC{U'ز', 0x2E}, kV{U'ر', 0x2F}, kX{U'ط', 0x2D}, kZ{U'ظ', 0x2C};
#else
constexpr PersianKey kA{U'ش', 38}, kC{U'ز', 54}, kV{U'ر', 55}, kX{U'ط', 53}, kZ{U'ظ', 52};
#endif

} // namespace

class TestShortcutKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void lettersOfOtherScriptsMatchByPosition_data();
    void lettersOfOtherScriptsMatchByPosition();
    void editingShortcutsWorkInTheBoxes();
    void lettersWithoutCtrlAreTyped();

private:
    // Presses and releases the key with the modifiers, as the windowing system delivers it.
    void press(QWidget *box, const PersianKey &key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);

    std::unique_ptr<Form_def> m_window;
};

void TestShortcutKeys::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
}

void TestShortcutKeys::press(QWidget *box, const PersianKey &key, Qt::KeyboardModifiers modifiers)
{
    const QString text = QString::fromUcs4(&key.letter, 1);
    const int code = int(key.letter);
    QKeyEvent override(QEvent::ShortcutOverride, code, modifiers, key.scanCode, 0, 0, text);
    QCoreApplication::sendEvent(box, &override);
    QKeyEvent down(QEvent::KeyPress, code, modifiers, key.scanCode, 0, 0, text);
    QCoreApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, code, modifiers, key.scanCode, 0, 0, text);
    QCoreApplication::sendEvent(box, &up);
}

void TestShortcutKeys::lettersOfOtherScriptsMatchByPosition_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("latin");

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+ش is Ctrl+A") << int(kA.letter) << kA.scanCode << ctrl << int(Qt::Key_A);
    QTest::newRow("Ctrl+ز is Ctrl+C") << int(kC.letter) << kC.scanCode << ctrl << int(Qt::Key_C);
    QTest::newRow("Ctrl+ر is Ctrl+V") << int(kV.letter) << kV.scanCode << ctrl << int(Qt::Key_V);
    QTest::newRow("Ctrl+ط is Ctrl+X") << int(kX.letter) << kX.scanCode << ctrl << int(Qt::Key_X);
    QTest::newRow("Ctrl+Shift+ظ is Ctrl+Shift+Z")
        << int(kZ.letter) << kZ.scanCode << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
    QTest::newRow("ز alone is typed") << int(kC.letter) << kC.scanCode << 0 << 0;
    QTest::newRow("Ctrl+C of a Latin layout keeps its key") << int(Qt::Key_C) << kC.scanCode << ctrl << 0;
    QTest::newRow("AZERTY's Ctrl+A, at Q's place, keeps its key") << int(Qt::Key_A) << kA.scanCode - 14 << ctrl << 0;
    QTest::newRow("Ctrl with a Persian digit is no letter") << int(U'۳') << kA.scanCode << ctrl << 0;
}

void TestShortcutKeys::lettersOfOtherScriptsMatchByPosition()
{
    QFETCH(int, letter);
    QFETCH(quint32, scanCode);
    QFETCH(int, modifiers);
    QFETCH(int, latin);
    const QKeyEvent event(QEvent::KeyPress, letter, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0);
    QCOMPARE(latinShortcutKey(event), latin);
}

// Select all, copy, cut, paste and undo, each by its Persian key with Ctrl.
void TestShortcutKeys::editingShortcutsWorkInTheBoxes()
{
    QLineEdit *dead = formControl(*m_window, "Text1");
    QLineEdit *live = formControl(*m_window, "Text2");
    dead->setFocus();
    dead->deselect();
    press(dead, kA);
    QCOMPARE(dead->selectedText(), QStringLiteral("650"));
    QGuiApplication::clipboard()->clear();
    press(dead, kC);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("650"));

    live->setFocus();
    live->selectAll();
    press(live, kX);
    QCOMPARE(live->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("200"));
    press(live, kV);
    press(live, kV);
    QCOMPARE(live->text(), QStringLiteral("200200"));
    press(live, kZ);
    QCOMPARE(live->text(), QStringLiteral("200"));
}

void TestShortcutKeys::lettersWithoutCtrlAreTyped()
{
    QLineEdit *dead = formControl(*m_window, "Text1");
    dead->setFocus();
    dead->selectAll();
    press(dead, kC, Qt::NoModifier);
    QCOMPARE(dead->text(), QString::fromUtf8("ز"));
}

QTEST_MAIN(TestShortcutKeys)
#include "tst_shortcut_keys.moc"
