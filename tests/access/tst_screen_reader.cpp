// What a screen reader is told while the window is used from the keyboard: the support list's
// selected row as its focused child, keys that the reader claims kept from the window, the
// results of a Design announced once, and a box heard once as Tab moves into it.
#include "accessible_event_spy.h"
#include "form_design.h"
#include "message_catcher.h"
#include "result_announcement.h"
#include "shown_window.h"
#include "text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the accessibility bridge with a screen reader that claims some keys: every key
// the window system delivers is offered to it first; a key it does not claim is handed back to
// the control, as the bridge posts it again.
class KeyClaimingReader : public QObject
{
public:
    explicit KeyClaimingReader(QKeyCombination claimed)
        : m_claimed(claimed)
    {
        qApp->installEventFilter(this);
    }
    ~KeyClaimingReader() override { qApp->removeEventFilter(this); }

    int claimed = 0;

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() == m_claimed) {
            ++claimed;
            return true;
        }
        QCoreApplication::postEvent(target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text()));
        return true;
    }

private:
    QKeyCombination m_claimed;
};

QList<AccessibleEventSpy::Told> toldOf(const AccessibleEventSpy &spy, QAccessible::Event type)
{
    QList<AccessibleEventSpy::Told> told;
    for (const AccessibleEventSpy::Told &event : spy.events)
        if (event.type == type)
            told << event;
    return told;
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void listTellsItsSelectedRowOnFocus_data();
    void listTellsItsSelectedRowOnFocus();
    void listWithNoRowSaysNoneIsSelected();
    void listTellsEachRowItMovesTo();
    void firstKeyTellsTheRowShown_data();
    void firstKeyTellsTheRowShown();
    void rowIsNotFocusedOnceTheListLosesTheFocus();

    void keyClaimedByTheReaderDoesNotDesign();
    void keyTheReaderLeavesDesigns_data();
    void keyTheReaderLeavesDesigns();

    void designAnnouncesTheResultsOnce_data();
    void designAnnouncesTheResultsOnce();
    void failedDesignAnnouncesNothing();
    void announcementSpeaksEachLanguagesDigits_data();
    void announcementSpeaksEachLanguagesDigits();

    void resultBoxesAreHeardApart();
    void tabIntoABoxTellsItsFocusFirst_data();
    void tabIntoABoxTellsItsFocusFirst();
    void failingBoxTellsItsFocusFirst();
    void boxTabbedIntoElsewhereSelectsOnceItsFocusIsTold();
    void boxGivenTheFocusInAWindowNotActiveSelectsOnceItsFocusIsTold();

private:
    template<typename T = QLineEdit>
    T *control(const char *name) const
    {
        return formControl<T>(*m_window, name);
    }
    QListWidget *list() const { return control<QListWidget>("List1"); }
    QAccessibleInterface *listAccessible() const { return QAccessible::queryAccessibleInterface(list()); }
    void pickRow(int row) { pickSupportRow(*m_window, row); }

    std::unique_ptr<Form_def> m_window;
};

void TestScreenReader::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
}

void TestScreenReader::listTellsItsSelectedRowOnFocus_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("Tab from Text5 to simple supports")
        << 0 << u"Text5"_s << int(Qt::Key_Tab) << QString::fromUtf8("تکيه گاه ساده") << u"Simple supports"_s;
    QTest::newRow("Shift+Tab from Design to the cantilever")
        << 2 << u"Command1"_s << int(Qt::Key_Backtab) << QString::fromUtf8("تير کنسول") << u"Cantilever beam"_s;
}

// Told after the list itself, as Qt tells the list's focus when the list's focus-in returns.
void TestScreenReader::listTellsItsSelectedRowOnFocus()
{
    QFETCH(int, row);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, description);
    pickRow(row);
    control<QWidget>(qPrintable(from))->setFocus();

    AccessibleEventSpy spy;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), list());
    QTRY_VERIFY(spy.last(QAccessible::Focus) && spy.last(QAccessible::Focus)->child >= 0);

    const AccessibleEventSpy::Told *told = spy.last(QAccessible::Focus);
    QCOMPARE(told->object, list());
    QCOMPARE(told->child, row);
    QCOMPARE(told->role, QAccessible::ListItem);
    QCOMPARE(told->name, name);
    QCOMPARE(told->description, description);

    QAccessibleInterface *focused = listAccessible()->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused, listAccessible()->child(row));
    QCOMPARE(listAccessible()->indexOfChild(focused), row);
    QCOMPARE(focused->parent(), listAccessible());
    QVERIFY(focused->state().focused);
    QVERIFY(focused->state().selected);
    QCOMPARE(focused->text(QAccessible::Name), name);
}

void TestScreenReader::listWithNoRowSaysNoneIsSelected()
{
    control("Text5")->setFocus();
    AccessibleEventSpy spy;
    QTest::keyClick(control("Text5"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list());
    QTest::qWait(0);

    QCOMPARE(listAccessible()->childCount(), 3);
    QVERIFY(!listAccessible()->focusChild());
    QCOMPARE(listAccessible()->text(QAccessible::Description), QStringLiteral("Support condition, none selected"));
    const auto focus = toldOf(spy, QAccessible::Focus);
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().child, -1);
    QCOMPARE(focus.first().role, QAccessible::List);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!listAccessible()->child(row)->state().focused);

    pickRow(1);
    QCOMPARE(listAccessible()->text(QAccessible::Description), QStringLiteral("Support condition"));
}

void TestScreenReader::listTellsEachRowItMovesTo()
{
    pickRow(0);
    list()->setFocus();
    for (const int row : {1, 2, 1}) {
        AccessibleEventSpy spy;
        QTest::keyClick(list(), row == 1 && m_window->listIndex() == 2 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(m_window->listIndex(), qint16(row));
        const AccessibleEventSpy::Told *told = spy.last(QAccessible::Focus);
        QVERIFY(told);
        QCOMPARE(told->child, row);
        QCOMPARE(told->name, listAccessible()->child(row)->text(QAccessible::Name));
        QCOMPARE(listAccessible()->focusChild(), listAccessible()->child(row));
    }
}

void TestScreenReader::firstKeyTellsTheRowShown_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Home") << int(Qt::Key_Home);
}

// The untouched list shows simple supports: the first key picks that row and says it, the next
// Down says the fixed ends.
void TestScreenReader::firstKeyTellsTheRowShown()
{
    QFETCH(int, key);
    control("Text5")->setFocus();
    QTest::keyClick(control("Text5"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list());
    QTest::qWait(0);

    const char *const heard[] = {"تکيه گاه ساده", "تکيه گاه گيردار"};
    for (const int row : {0, 1}) {
        AccessibleEventSpy spy;
        QTest::keyClick(list(), row == 0 ? Qt::Key(key) : Qt::Key_Down);
        QCOMPARE(m_window->listIndex(), qint16(row));
        const auto focus = toldOf(spy, QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().child, row);
        QCOMPARE(focus.first().name, QString::fromUtf8(heard[row]));
        QCOMPARE(listAccessible()->focusChild(), listAccessible()->child(row));
    }
}

// Only the control with the focus is focused: a row moved by the wheel while the focus is on the
// button is not told as the focus, and a row keeps no focus once the list has lost it.
void TestScreenReader::rowIsNotFocusedOnceTheListLosesTheFocus()
{
    pickRow(0);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("Command1"));
    QVERIFY(!listAccessible()->focusChild());
    for (int row = 0; row < 3; ++row)
        QVERIFY(!listAccessible()->child(row)->state().focused);
    QVERIFY(listAccessible()->child(0)->state().selected);

    AccessibleEventSpy spy;
    list()->scrollToItem(list()->item(2));
    QCOMPARE(m_window->listIndex(), qint16(2));
    for (const AccessibleEventSpy::Told &told : std::as_const(spy.events))
        QVERIFY2(told.type != QAccessible::Focus, qPrintable(told.name));
    QVERIFY(!listAccessible()->child(2)->state().focused);
    QVERIFY(listAccessible()->child(2)->state().selected);
}

// Orca's Where Am I is keypad Enter: claimed by the reader, the key never reaches the button.
void TestScreenReader::keyClaimedByTheReaderDoesNotDesign()
{
    pickRow(0);
    auto *button = control<QPushButton>("Command1");
    button->setFocus();
    KeyClaimingReader reader(Qt::KeypadModifier | Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(0);
    QCOMPARE(reader.claimed, 2); // press and release
    for (const char *name : {"Text6", "Text10"})
        QVERIFY(control(name)->text().isEmpty());
}

void TestScreenReader::keyTheReaderLeavesDesigns_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers();
}

void TestScreenReader::keyTheReaderLeavesDesigns()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    pickRow(0);
    auto *button = control<QPushButton>("Command1");
    button->setFocus();
    KeyClaimingReader reader(Qt::KeypadModifier | Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QTRY_COMPARE(control("Text6")->text(), QStringLiteral("1.12 cm"));
    QCOMPARE(reader.claimed, 0);
}

void TestScreenReader::designAnnouncesTheResultsOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("persian");
    QTest::addColumn<QString>("english");

    // The default loads, inertia and span: 1.12 and 0.26 cm with simple supports, 0.22 and
    // 0.05 cm with fixed ends; span/240 and span/360 of 500 cm are 2.08 and 1.39 cm.
    QTest::newRow("simple supports, Space")
        << 0 << int(Qt::Key_Space)
        << QString::fromUtf8("خيز 1.12 cm، بار زنده 0.26 cm؛ مجاز 2.08 cm و 1.39 cm؛ اجرايي 2.5 cm")
        << u"Deflection 1.12 cm, live load 0.26 cm; permitted 2.08 cm and 1.39 cm; practical 2.5 cm"_s;
    QTest::newRow("fixed ends, Return")
        << 1 << int(Qt::Key_Return)
        << QString::fromUtf8("خيز 0.22 cm، بار زنده 0.05 cm؛ مجاز 2.08 cm و 1.39 cm؛ اجرايي 2.5 cm")
        << u"Deflection 0.22 cm, live load 0.05 cm; permitted 2.08 cm and 1.39 cm; practical 2.5 cm"_s;
    // With no row, why the limit comes alone: the note's words, as the list shows them.
    QTest::newRow("no row, Space") << -1 << int(Qt::Key_Space)
                                   << QString::fromUtf8(FormDesign::kChooseSupportPersian)
                                          + QString::fromUtf8("؛ خيز مجاز اجرايي 2.5 cm")
                                   << QString::fromUtf8(FormDesign::kChooseSupportEnglish)
                                          + u"; practical limit 2.5 cm"_s;
}

// Told by a notification that becomes showing, while the focus stays on the button.
void TestScreenReader::designAnnouncesTheResultsOnce()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, persian);
    QFETCH(QString, english);
    if (row >= 0)
        pickRow(row);
    auto *button = control<QPushButton>("Command1");
    button->setFocus();

    for (int design = 0; design < 2; ++design) {
        AccessibleEventSpy spy;
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(control("Text10")->text(), QStringLiteral(" 2.5  cm"));
        QList<AccessibleEventSpy::Told> shown;
        for (const AccessibleEventSpy::Told &told : toldOf(spy, QAccessible::ObjectShow))
            if (told.role == QAccessible::Notification)
                shown << told;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().name, persian);
        QCOMPARE(shown.first().description, english);
        QVERIFY(QAccessible::queryAccessibleInterface(shown.first().object)->state().invisible == false);
        QVERIFY(toldOf(spy, QAccessible::Focus).isEmpty());
        QCOMPARE(QApplication::focusWidget(), button);
    }
}

void TestScreenReader::failedDesignAnnouncesNothing()
{
    pickRow(0);
    control("Text2")->setText(QStringLiteral("abc"));
    AccessibleEventSpy spy;
    MessageCatcher catcher;
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(catcher.seen);
    for (const AccessibleEventSpy::Told &told : toldOf(spy, QAccessible::ObjectShow))
        QVERIFY2(told.role != QAccessible::Notification, qPrintable(told.name));
}

void TestScreenReader::announcementSpeaksEachLanguagesDigits_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("english");

    QTest::newRow("German")
        << u"1,12 cm"_s << u"0,26 cm"_s
        << u"Deflection 1,12 cm, live load 0,26 cm; permitted 2,08 cm and 1,39 cm; practical 2.5 cm"_s;
    QTest::newRow("Persian")
        << u"۱٫۱۲ cm"_s << u"\u200E−۰٫۲۶ cm"_s
        << u"Deflection 1.12 cm, live load -0.26 cm; permitted 2,08 cm and 1,39 cm; practical 2.5 cm"_s;
}

// The Persian words keep the numbers as the boxes show them; an English voice gets ASCII digits.
void TestScreenReader::announcementSpeaksEachLanguagesDigits()
{
    QFETCH(QString, total);
    QFETCH(QString, live);
    QFETCH(QString, english);
    ResultTexts written;
    written[OutputField::Text6] = total.toStdU16String();
    written[OutputField::Text9] = live.toStdU16String();
    written[OutputField::Text7] = u"2,08 cm";
    written[OutputField::Text8] = u"1,39 cm";
    written[OutputField::Text10] = u" 2.5  cm";
    const Announcement told = resultAnnouncement(written);
    QCOMPARE(QString::fromStdU16String(told.english), english);
    QCOMPARE(QString::fromStdU16String(told.persian),
             QString::fromUtf8("خيز %1، بار زنده %2؛ مجاز 2,08 cm و 1,39 cm؛ اجرايي 2.5 cm").arg(total, live));
}

namespace {

// What Orca says first of a control the focus moves to from another: the name of each grouping
// it enters, outermost first, then the caption tied to it as its label. Orca reads that caption
// rather than the control's name.
QString heardOnEntering(QAccessibleInterface *control, QAccessibleInterface *from)
{
    QList<QAccessibleInterface *> left;
    for (QAccessibleInterface *up = from->parent(); up; up = up->parent())
        left << up;
    QStringList heard;
    for (QAccessibleInterface *up = control->parent(); up && !left.contains(up); up = up->parent())
        if (up->role() == QAccessible::Grouping && !up->text(QAccessible::Name).isEmpty())
            heard.prepend(up->text(QAccessible::Name));
    for (const auto &[label, relation] : control->relations(QAccessible::Label))
        heard << label->text(QAccessible::Name);
    return heard.join(QStringLiteral(". "));
}

} // namespace

// The result captions repeat in the two frames ("بار مرده و زنده", "بار زنده"): tabbing from
// Design through the results, each box is heard with the frame it enters, and no two alike.
void TestScreenReader::resultBoxesAreHeardApart()
{
    QWidget *from = control<QPushButton>("Command1");
    from->setFocus();
    QStringList heard;
    for (const char *box : {"Text6", "Text7", "Text9", "Text8", "Text10"}) {
        QTest::keyClick(from, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(box));
        heard << heardOnEntering(QAccessible::queryAccessibleInterface(control(box)),
                                 QAccessible::queryAccessibleInterface(from));
        from = control(box);
    }
    const QString deflections = QString::fromUtf8("خيز ايجاد شده در تير در اثر بارهاي وارده");
    const QString permitted = QString::fromUtf8("خيز مجاز طبق آيين نامه");
    QCOMPARE(heard, (QStringList{deflections + u". بار مرده و زنده"_s, permitted + u". بار مرده و زنده"_s,
                                 deflections + u". بار زنده"_s, permitted + u". بار زنده"_s,
                                 QString::fromUtf8("خيز مجاز باتوجه به مسايل اجرايي")}));
}

namespace {

// What a box tells before the last word of its focus, which is the one a screen reader keeps:
// nothing of its text, so that its value is heard once, with its focus.
QList<QAccessible::Event> toldBeforeFocus(const AccessibleEventSpy &spy, QObject *box)
{
    QList<QAccessible::Event> early;
    qsizetype lastFocus = -1;
    for (qsizetype at = 0; at < spy.events.size(); ++at)
        if (spy.events[at].object == box && spy.events[at].type == QAccessible::Focus)
            lastFocus = at;
    for (qsizetype at = 0; at < lastFocus; ++at)
        if (spy.events[at].object == box && spy.events[at].type != QAccessible::Focus)
            early << spy.events[at].type;
    return early;
}

} // namespace

void TestScreenReader::tabIntoABoxTellsItsFocusFirst_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");

    QTest::newRow("Tab from Text1 to Text2") << u"Text1"_s << u"Text2"_s << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab from Text3 to Text2") << u"Text3"_s << u"Text2"_s << int(Qt::Key_Backtab);
    QTest::newRow("Tab from Design to Text6") << u"Command1"_s << u"Text6"_s << int(Qt::Key_Tab);
    QTest::newRow("Tab from Text10 to Text1") << u"Text10"_s << u"Text1"_s << int(Qt::Key_Tab);
}

// The box tabbed into tells its focus before its selection, and the box left does not tell that
// its selection went: Orca had said "Text unselected", the value, "selected", then the box.
void TestScreenReader::tabIntoABoxTellsItsFocusFirst()
{
    QFETCH(QString, from);
    QFETCH(QString, box);
    QFETCH(int, key);
    pickRow(0);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QWidget *left = control<QWidget>(qPrintable(from));
    left->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QApplication::focusWidget() == left);
    if (auto *leftBox = qobject_cast<QLineEdit *>(left))
        QTRY_VERIFY(leftBox->hasSelectedText());
    QLineEdit *target = control(qPrintable(box));
    QVERIFY(!target->text().isEmpty());

    AccessibleEventSpy spy;
    QTest::keyClick(left, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->selectedText(), target->text());
    QVERIFY(spy.last(QAccessible::Focus));
    QCOMPARE(spy.last(QAccessible::Focus)->object, target);
    QCOMPARE(toldBeforeFocus(spy, target), QList<QAccessible::Event>());
    for (const AccessibleEventSpy::Told &told : std::as_const(spy.events))
        QVERIFY2(told.object != left || told.type == QAccessible::Focus, qPrintable(told.name));
}

void TestScreenReader::failingBoxTellsItsFocusFirst()
{
    pickRow(0);
    QLineEdit *failing = control("Text3");
    failing->setText(u"abc"_s);
    AccessibleEventSpy spy;
    MessageCatcher catcher;
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(catcher.seen);
    QTRY_COMPARE(QApplication::focusWidget(), failing);
    QTRY_COMPARE(failing->selectedText(), u"abc"_s);
    QCOMPARE(spy.last(QAccessible::Focus)->object, failing);
    QCOMPARE(toldBeforeFocus(spy, failing), QList<QAccessible::Event>());
}

// A window that does not move the focus itself, as Form_def does: the box tabbed into selects its
// text on the next turn of the event loop, after the toolkit has told its focus.
void TestScreenReader::boxTabbedIntoElsewhereSelectsOnceItsFocusIsTold()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *left = new TextBox;
    auto *target = new TextBox;
    left->setText(u"650"_s);
    target->setText(u"200"_s);
    layout->addWidget(left);
    layout->addWidget(target);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    left->setFocus();

    AccessibleEventSpy spy;
    QTest::keyClick(left, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(!target->hasSelectedText());
    QTRY_COMPARE(target->selectedText(), u"200"_s);
    QCOMPARE(spy.last(QAccessible::Focus)->object, target);
    QCOMPARE(toldBeforeFocus(spy, target), QList<QAccessible::Event>());
}

// The box at fault after an error report, where another window took the activation meanwhile:
// its focus comes, and is told, only with the window's activation, and its text is selected after.
void TestScreenReader::boxGivenTheFocusInAWindowNotActiveSelectsOnceItsFocusIsTold()
{
    auto *box = control<TextBox>("Text3");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    box->takeFocusSelected();
    QVERIFY(!box->hasFocus());
    QVERIFY(!box->hasSelectedText());
    AccessibleEventSpy spy;
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), box);
    QTRY_COMPARE(box->selectedText(), box->text());
    QCOMPARE(spy.last(QAccessible::Focus)->object, box);
    QCOMPARE(toldBeforeFocus(spy, box), QList<QAccessible::Event>());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
