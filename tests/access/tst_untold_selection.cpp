// Canary of the one work-around that reaches into Qt's private editing object of a line edit
// (untold_selection.h): it fails once an upgrade of Qt no longer tells a screen reader of the
// deselection of a box that loses the focus, ahead of the next control's focus (then the
// work-around can go), or renames the object or tells the change another way (then it must change).
#include "accessible_event_spy.h"
#include "untold_selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class TestUntoldSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_window.reset(); }

    void toolkitTellsTheDeselectionOfABoxLeft();
    void changeIsMadeButNotTold_data();
    void changeIsMadeButNotTold();

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_left = nullptr;
    QLineEdit *m_next = nullptr;
};

// Two plain line edits, the first focused with its text selected, as Tab leaves it.
void TestUntoldSelection::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_left = new QLineEdit(u"200"_s);
    m_next = new QLineEdit(u"20"_s);
    layout->addWidget(m_left);
    layout->addWidget(m_next);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_left->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_left);
    m_left->selectAll();
}

void TestUntoldSelection::toolkitTellsTheDeselectionOfABoxLeft()
{
    AccessibleEventSpy spy;
    m_next->setFocus(Qt::TabFocusReason);
    QVERIFY(!m_left->hasSelectedText());
    qsizetype deselection = -1;
    qsizetype nextFocus = -1;
    for (qsizetype at = 0; at < spy.events.size(); ++at) {
        const AccessibleEventSpy::Told &told = spy.events[at];
        if (told.object == m_left && told.type == QAccessible::TextSelectionChanged && deselection < 0)
            deselection = at;
        if (told.object == m_next && told.type == QAccessible::Focus && nextFocus < 0)
            nextFocus = at;
    }
    QVERIFY2(deselection >= 0, "Qt no longer tells the deselection of a box left: changeSelectionUntold can go");
    QVERIFY(nextFocus > deselection);
}

void TestUntoldSelection::changeIsMadeButNotTold_data()
{
    QTest::addColumn<bool>("leaves");
    QTest::newRow("deselected") << false;
    QTest::newRow("deselected as the box is left") << true;
}

void TestUntoldSelection::changeIsMadeButNotTold()
{
    QFETCH(bool, leaves);
    QSignalSpy signalled(m_left, &QLineEdit::selectionChanged);
    AccessibleEventSpy spy;
    const bool held = changeSelectionUntold(*m_left, [&] {
        if (leaves)
            m_next->setFocus(Qt::TabFocusReason);
        else
            m_left->deselect();
    });
    QVERIFY2(held, "Qt's editing object of a line edit is not found");
    QVERIFY(!m_left->hasSelectedText());
    QCOMPARE(signalled.count(), 0);
    for (const AccessibleEventSpy::Told &told : std::as_const(spy.events))
        QVERIFY2(told.object != m_left || told.type == QAccessible::Focus, qPrintable(told.name));
}

QTEST_MAIN(TestUntoldSelection)
#include "tst_untold_selection.moc"
