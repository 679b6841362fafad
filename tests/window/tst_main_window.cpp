// The main window on the offscreen platform: start-up state, focus order, the "Design"
// click, the error report, what a screen reader is told, and spot checks of the pixels.
#include "accessible_event_spy.h"
#include "accessible_text_box.h"
#include "caption_label.h"
#include "control_note.h"
#include "form_design.h"
#include "fixed_style.h"
#include "message_catcher.h"
#include "scroll_bar_part.h"
#include "shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Drives a real main window through keys, clicks and scrolls, then checks box texts, the picked
// row, the focus, error reports, accessibility data and single pixels. QtTest runs init() before
// each table row and cleanup() after it, so a row starts with an untouched window. A function
// ending in _data fills a table, and the function of the same name without the suffix runs once
// per row, reading it with QFETCH. A typical test sets boxes with typeInto(), picks a support with
// pickRow() and starts the calculation with clickDesign(). Catchers and spies are created before
// the click, to be in place when the report or event comes.
const char *const kOutputBoxes[] = {"Text6", "Text7", "Text8", "Text9", "Text10"};

// Every control that takes the focus, in the order Tab visits them.
const char *const kFocusOrder[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "List1", "Command1",
                                   "Text6", "Text7", "Text9", "Text8", "Text10"};

// Positions are given in twips, 15 to a pixel, so a test point can be stated in the form's own
// units. The image must be at one image pixel per window pixel, or the point lands elsewhere.
QColor pixelAt(const QImage &image, int xTwips, int yTwips)
{
    // Integer division drops the fraction: (8100, 5330) twips becomes pixel (540, 355), since 5330
    // / 15 is 355.33. Points should therefore keep more than a pixel's distance from an edge.
    return image.pixelColor(xTwips / 15, yTwips / 15);
}

// How the user moves List1 to another row.
enum class Move { WheelDown, WheelUp, ArrowDown, ArrowUp, TrackBelowSlider, DragToEnd, ScrollToEnd, Key };

// Text6 and Text9 that "Design" writes with the default loads, inertia and span for each row.
// Row 2, the cantilever: 8.7 × 500⁴ / (3000 × 1.68e7) = 10.789 and 2 × 500⁴ / 5.04e10 = 2.480.
const char *const kDeflections[][2] = {{"1.12 cm", "0.26 cm"}, {"0.22 cm", "0.05 cm"}, {"10.79 cm", "2.48 cm"}};

// Positive notches turn the wheel up, away from the user, and negative ones down. The event is
// delivered synchronously, so a caller can check the result straight after the call.
void turnWheel(QWidget *widget, int notches)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // One wheel notch is 120 units of angle delta in Qt, so -1 notch gives -120. The pixel delta
    // is left null, as with an ordinary mouse wheel, and Qt::NoScrollPhase marks it as no part of
    // a touchpad gesture.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The centre of a part keeps the click clear of the part's borders. The point is handed to
// QTest::mouseClick on the same bar, which takes it in the bar's own coordinates.
QPoint scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    return scrollBarPartRect(bar, part).center();
}

} // namespace

// Lets a Move be stored in a QVariant, which the "move" column of theRowShownIsTheRowUsed_data()
// relies on. The macro specialises a template of Qt's global namespace, so it has to stand after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(Move)

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(), so the application-wide set-up is in place before a
    // window is shown.
    void initTestCase() { setUpApplication(); }
    void init();
    // Destroys the window after every row, also after a failed one, so focus, box texts and an
    // open note do not carry over. Pointers that a test took from the window end with it.
    void cleanup() { m_window.reset(); }

    void startsWithDefaults();
    void typingAtStartUpReplacesTheDeadLoad();
    void isAFixedDialogWithItsTitle();
    void applicationIsSetUpAsTheProgramSetsItUp();
    void isAFrameToScreenReaders();
    void carriesTheProgramsIcon();
    void tabVisitsTheFocusOrder();
    void enterInATextBoxRunsNothing();
    void enterOnTheFocusedButtonRunsTheDesign_data();
    void enterOnTheFocusedButtonRunsTheDesign();
    void focusByTabSelectsNoRow();
    void listShowsOneWholeRowAtATime();
    void keyboardPicksRowsAndNeverClearsThem_data();
    void keyboardPicksRowsAndNeverClearsThem();
    void theRowShownIsTheRowUsed_data();
    void theRowShownIsTheRowUsed();
    void designWithNoRowWritesOnlyTheLimit();
    void designWithARowWritesTheResults();
    void designWithNoRowSaysWhyAtTheList_data();
    void designWithNoRowSaysWhyAtTheList();
    void noteAtTheListGoesByItself();
    void designWithARowShowsNoNote();
    void pickingARowTakesTheNoteAway();
    void errorsAreReportedAndChangeNoBox_data();
    void errorsAreReportedAndChangeNoBox();
    // Uses the same table as the error report test, so a new failing input added there is checked
    // for the focus announcement too. failedDesignTellsTheFailingBox() fetches just the "changes"
    // and "failingBox" columns.
    void failedDesignTellsTheFailingBox_data() { errorsAreReportedAndChangeNoBox_data(); }
    void failedDesignTellsTheFailingBox();
    void ctrlCCopiesTheWholeReport_data();
    void ctrlCCopiesTheWholeReport();
    void ctrlCCopiesTheTextSelected();
    void reportNamesTheBoxAsItsCaptionShowsIt_data();
    void reportNamesTheBoxAsItsCaptionShowsIt();
    void tabOntoAnEmptyBoxTellsTheFocusFirst_data();
    void tabOntoAnEmptyBoxTellsTheFocusFirst();
    void screenReaderNamesEveryBox_data();
    void screenReaderNamesEveryBox();
    void focusableControlsHaveDistinctNames();
    void screenReaderReadsEveryCaption_data();
    void screenReaderReadsEveryCaption();
    void creditLineIsReadAsShown();
    void framesAreGroupingsOfTheirControls_data();
    void framesAreGroupingsOfTheirControls();
    void listRowsAreDescribedInEnglish();
    void drawsTheDesignColours_data();
    void drawsTheDesignColours();

private:
    template<typename T = QLineEdit>
    T *control(const char *name) const
    {
        // T defaults to QLineEdit, so a bare control("Text1") yields a text box. Other controls
        // must be asked for by their type, or by QWidget where a table mixes types, as in the
        // screen-reader tests.
        return formControl<T>(*m_window, name);
    }
    void pickRow(int row) { pickSupportRow(*m_window, row); }
    void typeInto(const QStringList &changes); // box=text
    // A real mouse click on the button, not a direct call of its handler. With a failing input the
    // report follows, so a test that expects one needs its MessageCatcher made before this.
    void clickDesign() { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }

    // Owned here and replaced by init() for each row; it is null between cleanup() and the next
    // init().
    std::unique_ptr<Form_def> m_window;
};

void TestMainWindow::init()
{
    m_window = showWindow();
    // A failed check in init() makes QtTest skip the test body for that row, so the tests can use
    // m_window without checking it for null.
    QVERIFY(m_window);
}


// Each entry has to hold an equals sign, with a control name to its left. The text is set
// directly, with no key events and no change of focus, so it suits tests where the way of typing
// does not matter.
void TestMainWindow::typeInto(const QStringList &changes)
{
    for (const QString &change : changes) {
        // The split is at the first equals sign: "Text5=5,5" gives the box Text5 and the text
        // "5,5", and "Text1=" gives an empty text, which is how the tables ask for an empty box.
        const qsizetype equals = change.indexOf(QLatin1Char('='));
        // The pointer from qPrintable() lives until the end of the full expression, long enough
        // for the lookup. Keeping it in a variable for a later line would leave it dangling.
        control(qPrintable(change.left(equals)))->setText(change.mid(equals + 1));
    }
}

void TestMainWindow::startsWithDefaults()
{
    // In the order Text1 to Text5, so box number n is compared with defaults[n - 1].
    const char *const defaults[] = {"650", "200", "20", "3000", "5"};
    for (int box = 1; box <= 5; ++box)
        QCOMPARE(control(qPrintable(QStringLiteral("Text%1").arg(box)))->text(), QString::fromLatin1(defaults[box - 1]));
    for (const char *name : kOutputBoxes)
        QVERIFY(control(name)->text().isEmpty());
    // -1 stands for no row picked. The cast is needed because QCOMPARE wants both sides of the
    // same type and listIndex() gives a qint16.
    QCOMPARE(m_window->listIndex(), qint16(-1));
    QCOMPARE(QApplication::focusWidget(), control("Text1"));
}

void TestMainWindow::typingAtStartUpReplacesTheDeadLoad()
{
    QLineEdit *deadLoad = control("Text1");
    QCOMPARE(QApplication::focusWidget(), deadLoad);
    // The whole default text has to be selected at start-up; otherwise the keys would be inserted
    // beside "650" and the box would not read "800".
    QCOMPARE(deadLoad->selectedText(), QStringLiteral("650"));
    QTest::keyClicks(deadLoad, QStringLiteral("800"));
    QCOMPARE(deadLoad->text(), QStringLiteral("800"));
}

// The set-up that the program, the tests and the screenshot tool share: the desktop entry's
// name, the fixed style, and the window's own screen-reader interfaces for its boxes and
// captions only.
void TestMainWindow::applicationIsSetUpAsTheProgramSetsItUp()
{
    QCOMPARE(QGuiApplication::desktopFileName(), u"org.structural.BeamDeflection"_s);
    // The cast yields null unless the application's style is itself a FixedStyle, so a style
    // installed later over it would fail here.
    QVERIFY(qobject_cast<FixedStyle *>(QApplication::style()));
    // Looks at the concrete class of the interface, as its role alone would not tell the program's
    // own text box interface from the one Qt supplies for a QLineEdit.
    QVERIFY(dynamic_cast<AccessibleTextBox *>(QAccessible::queryAccessibleInterface(control("Text1"))));
    QCOMPARE(QAccessible::queryAccessibleInterface(control<CaptionLabel>("Label1(0)"))->role(),
             QAccessible::StaticText);
}

void TestMainWindow::isAFixedDialogWithItsTitle()
{
    // The leading blank belongs to the title, and the comparison is exact. The copied report
    // starts its title line with the same blank.
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(" محاسبه خيز تير"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. The pixel
    // test relies on the same 893 by 648.
    QCOMPARE(m_window->minimumSize(), QSize(893, 648));
    QCOMPARE(m_window->maximumSize(), QSize(893, 648));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(control<QPushButton>("Command1")->toolTip(), QString::fromUtf8("اجراء  برنامه   "));
    QVERIFY(!control<QListWidget>("List1")->toolTip().isEmpty());
}

// AT-SPI calls a plain widget a "filler"; a top-level window is a frame.
void TestMainWindow::isAFrameToScreenReaders()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), m_window->windowTitle());
    QCOMPARE(window->parent()->role(), QAccessible::Application);
}

// Its own icon, not the toolkit's generic one, for the window manager's title bar and switchers.
void TestMainWindow::carriesTheProgramsIcon()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the title bar stays without an icon; the executable carries it");
#endif
    // Asks the window rather than the application, so an icon that the window inherits counts as
    // well.
    const QIcon icon = m_window->windowIcon();
    QVERIFY(!icon.isNull());
    // Drawn for the sizes a window manager shows, as the desktop entry's small sizes are.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    // The icon's navy face, as the desktop entry's icon has it.
    const QImage image = icon.pixmap(QSize(64, 64), 1.0).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    // Column 32, row 6 is near the middle of the top edge in the 64-pixel drawing. A change to the
    // artwork there needs a new point or colour here.
    QCOMPARE(QColor(image.pixel(32, 6)), QColor(0x00, 0x00, 0x80));
}

void TestMainWindow::tabVisitsTheFocusOrder()
{
    // From Text1, where the focus starts, round to Text1 again.
    QStringList order;
    for (const char *name : kFocusOrder)
        order << QString::fromLatin1(name);
    // The first press leaves Text1, so Text1 has to come last in the expected list: Text2, Text3,
    // and so on to Text10, then Text1. Twelve presses close the circle, which also shows that no
    // further control takes the focus.
    order.move(0, order.size() - 1);
    QStringList visited;
    for (int press = 0; press < order.size(); ++press) {
        // The widget is asked for anew at each press, because the previous Tab moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);

    QStringList back;
    for (int press = 0; press < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back << QApplication::focusWidget()->objectName();
    }
    // The backward round also starts from Text1 and ends there. order ends with Text1, so the
    // reversed copy skips that first element, runs from Text10 to Text2, and gets Text1 appended
    // on the next line.
    QStringList reversed(order.rbegin() + 1, order.rend());
    reversed << order.last();
    QCOMPARE(back, reversed);
}

void TestMainWindow::enterInATextBoxRunsNothing()
{
    // With a row picked, a design started by mistake would fill all five result boxes, so the
    // empty boxes at the end are real evidence. Without it, Text10 alone would show one.
    pickRow(0);
    control("Text1")->setFocus();
    QTest::keyClick(control("Text1"), Qt::Key_Return);
    QTest::keyClick(control("Text1"), Qt::Key_Enter);
    for (const char *name : kOutputBoxes)
        QVERIFY(control(name)->text().isEmpty());
}

void TestMainWindow::enterOnTheFocusedButtonRunsTheDesign_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers();
    // Keypad Enter comes with its own modifier, so a handler that wants no modifiers at all would
    // miss this row while passing the two above.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestMainWindow::enterOnTheFocusedButtonRunsTheDesign()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *list = control<QListWidget>("List1");
    pickRow(0);
    QTest::keyClick(list, Qt::Key_Tab);
    // Checked before the key is sent, because the key goes to whatever has the focus; a wrong tab
    // order would otherwise show up as a missing result.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QCOMPARE(control("Text6")->text(), QStringLiteral("1.12 cm"));
    QCOMPARE(control("Text10")->text(), QStringLiteral(" 2.5  cm"));
}

// Nor does it make a row current, from which the first key would step.
void TestMainWindow::focusByTabSelectsNoRow()
{
    // Goes through Text5 because it comes just before List1 in the tab order, so the list gets the
    // focus as it does for a keyboard user, with no click that would pick a row.
    control("Text5")->setFocus();
    QTest::keyClick(control("Text5"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QListWidget>("List1"));
    QCOMPARE(m_window->listIndex(), qint16(-1));
    // Qt's item views by themselves make an item current when they gain the focus without one.
    // Selection and current row are separate states, so both are checked.
    QCOMPARE(control<QListWidget>("List1")->currentRow(), -1);
}

void TestMainWindow::listShowsOneWholeRowAtATime()
{
    auto *list = control<QListWidget>("List1");
    QCOMPARE(list->count(), 3);
    for (int row = 0; row < list->count(); ++row) {
        list->scrollToItem(list->item(row));
        // A row exactly as high as the viewport is what makes "the row shown" a single, definite
        // row, which theRowShownIsTheRowUsed() builds on.
        QCOMPARE(list->visualItemRect(list->item(row)).height(), list->viewport()->height());
        // Equal height alone would still allow two half rows; containment shows that the scroll
        // position settles on row boundaries.
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
    }
}

void TestMainWindow::keyboardPicksRowsAndNeverClearsThem_data()
{
    QTest::addColumn<int>("firstKey");

    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Home") << int(Qt::Key_Home);
}

// The first key picks the row shown, simple supports, and only the next Down the fixed ends.
void TestMainWindow::keyboardPicksRowsAndNeverClearsThem()
{
    QFETCH(int, firstKey);
    auto *list = control<QListWidget>("List1");
    control("Text5")->setFocus();
    // The focus comes by Tab, so no row is current when the first key arrives. That is the state
    // in which Down has to pick row 0 instead of stepping to row 1.
    QTest::keyClick(control("Text5"), Qt::Key_Tab);
    QTest::keyClick(list, Qt::Key(firstKey));
    QCOMPARE(m_window->listIndex(), qint16(0));
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(m_window->listIndex(), qint16(1));
    // In a plain Qt list Ctrl+Space can toggle the current row's selection off, and so can Ctrl
    // with a click. Here row 1 has to stay picked after both, so the user cannot get back to
    // having no support.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(m_window->listIndex(), qint16(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(1)).center());
    QCOMPARE(m_window->listIndex(), qint16(1));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(m_window->listIndex(), qint16(2));
}

void TestMainWindow::theRowShownIsTheRowUsed_data()
{
    // With -1 the test leaves the list as the window opened it: row 0 in view and none selected.
    QTest::addColumn<int>("picked"); // the row picked first, -1 for none
    QTest::addColumn<Move>("move");
    // Read for Move::Key alone; the other moves carry 0 as a filler, since each table row must
    // fill all columns.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");

    QTest::newRow("wheel down from simple") << 0 << Move::WheelDown << 0 << 1;
    QTest::newRow("wheel up from cantilever") << 2 << Move::WheelUp << 0 << 1;
    // Row 0 is in view at the start, so one notch down brings row 1 into view, and row 1 is then
    // the picked one, although nothing was picked before.
    QTest::newRow("wheel on the untouched list") << -1 << Move::WheelDown << 0 << 1;
    QTest::newRow("scroll-bar down arrow from simple") << 0 << Move::ArrowDown << 0 << 1;
    QTest::newRow("scroll-bar up arrow from fixed") << 1 << Move::ArrowUp << 0 << 0;
    QTest::newRow("scroll-bar track from simple") << 0 << Move::TrackBelowSlider << 0 << 1;
    QTest::newRow("slider dragged to the end") << 0 << Move::DragToEnd << 0 << 2;
    QTest::newRow("scroll bar to its end, untouched") << -1 << Move::ScrollToEnd << 0 << 2;
    QTest::newRow("Down from simple") << 0 << Move::Key << int(Qt::Key_Down) << 1;
    QTest::newRow("Up from cantilever") << 2 << Move::Key << int(Qt::Key_Up) << 1;
    QTest::newRow("Home from fixed") << 1 << Move::Key << int(Qt::Key_Home) << 0;
    QTest::newRow("End from simple") << 0 << Move::Key << int(Qt::Key_End) << 2;
    // A page is one row here, because the viewport is one row high, so PageDown moves from 0 to 1
    // and not to the end.
    QTest::newRow("PageDown from simple") << 0 << Move::Key << int(Qt::Key_PageDown) << 1;
    QTest::newRow("PageUp from cantilever") << 2 << Move::Key << int(Qt::Key_PageUp) << 1;
    // Untouched, the list shows row 0 and no row is current: the first key picks the row shown,
    // End the last row.
    QTest::newRow("Home, untouched") << -1 << Move::Key << int(Qt::Key_Home) << 0;
    QTest::newRow("Up, untouched") << -1 << Move::Key << int(Qt::Key_Up) << 0;
    QTest::newRow("PageUp, untouched") << -1 << Move::Key << int(Qt::Key_PageUp) << 0;
    QTest::newRow("Down, untouched") << -1 << Move::Key << int(Qt::Key_Down) << 0;
    QTest::newRow("PageDown, untouched") << -1 << Move::Key << int(Qt::Key_PageDown) << 0;
    QTest::newRow("Space, untouched") << -1 << Move::Key << int(Qt::Key_Space) << 0;
    QTest::newRow("End, untouched") << -1 << Move::Key << int(Qt::Key_End) << 2;
}

void TestMainWindow::theRowShownIsTheRowUsed()
{
    QFETCH(int, picked);
    QFETCH(Move, move);
    QFETCH(int, key);
    QFETCH(int, row);

    auto *list = control<QListWidget>("List1");
    QScrollBar *bar = list->verticalScrollBar();
    // Skipped for -1, as a pick would create the selection that the "untouched" rows are meant to
    // start without.
    if (picked >= 0)
        pickRow(picked);
    switch (move) {
    case Move::WheelDown:
        turnWheel(list->viewport(), -1);
        break;
    case Move::WheelUp:
        turnWheel(list->viewport(), 1);
        break;
    case Move::ArrowDown:
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine));
        break;
    case Move::ArrowUp:
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSubLine));
        break;
    case Move::TrackBelowSlider:
        // The page step is triggered on the bar itself, so the result does not depend on where in
        // the track a press would land or on what the style makes of it.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Move::DragToEnd:
        // Between the two setSliderDown() calls the bar takes the change as a drag, and the second
        // call ends it with the release. The order matters: a position set with the slider up
        // would be an ordinary value change.
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->maximum());
        bar->setSliderDown(false);
        break;
    case Move::ScrollToEnd:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Move::Key:
        // Gives the list the focus the way a user's Tab does, so the "untouched" rows meet their
        // first key with no current row.
        control("Text5")->setFocus();
        QTest::keyClick(control("Text5"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key(key));
        break;
    }

    // Three things have to agree for the target row: it is the picked one, it is the one in view,
    // and, after the click below, its formula is the one behind the results.
    QCOMPARE(m_window->listIndex(), qint16(row));
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
    clickDesign();
    // The rows give clearly different figures, so the text tells which support was used: 1.12 cm
    // for row 0 against 0.22 cm for row 1, about a fifth, and 10.79 cm for row 2.
    QCOMPARE(control("Text6")->text(), QString::fromLatin1(kDeflections[row][0]));
    QCOMPARE(control("Text9")->text(), QString::fromLatin1(kDeflections[row][1]));
}

void TestMainWindow::designWithNoRowWritesOnlyTheLimit()
{
    // Marks the box, so that a write of any kind, even of an empty text, would show. Without a row
    // the design has to leave it as typed.
    control("Text7")->setText(QStringLiteral("typed"));
    clickDesign();
    // This limit does not need a support, so it is written even when no row is picked. The text is
    // compared to the blank, including the leading one and the two before the unit.
    QCOMPARE(control("Text10")->text(), QStringLiteral(" 2.5  cm"));
    QCOMPARE(control("Text7")->text(), QStringLiteral("typed"));
    for (const char *name : {"Text6", "Text8", "Text9"})
        QVERIFY(control(name)->text().isEmpty());
}

void TestMainWindow::designWithARowWritesTheResults()
{
    // The counterpart of the test above: with a row picked, the typed text has to be replaced by
    // the computed limit.
    control("Text7")->setText(QStringLiteral("typed"));
    pickRow(0);
    clickDesign();
    QCOMPARE(control("Text6")->text(), QStringLiteral("1.12 cm"));
    QCOMPARE(control("Text9")->text(), QStringLiteral("0.26 cm"));
    // The limits follow from the default span of 5 m, or 500 cm: 500 / 240 = 2.083 gives 2.08 cm
    // here, and 500 / 360 = 1.389 gives 1.39 cm in Text8.
    QCOMPARE(control("Text7")->text(), QStringLiteral("2.08 cm"));
    QCOMPARE(control("Text8")->text(), QStringLiteral("1.39 cm"));
    QCOMPARE(control("Text10")->text(), QStringLiteral(" 2.5  cm"));

    // A second design in the same window shows that old results are overwritten. At 4 m the
    // deflections shrink with the fourth power of the span, 0.8⁴ = 0.4096: 10.789 × 0.4096 = 4.419
    // and 2.480 × 0.4096 = 1.016. The limits shrink in proportion: 400 / 240 = 1.667 and 400 / 360
    // = 1.111.
    control("Text5")->setText(QStringLiteral("4"));
    pickRow(2);
    clickDesign();
    QCOMPARE(control("Text6")->text(), QStringLiteral("4.42 cm"));
    QCOMPARE(control("Text9")->text(), QStringLiteral("1.02 cm"));
    QCOMPARE(control("Text7")->text(), QStringLiteral("1.67 cm"));
    QCOMPARE(control("Text8")->text(), QStringLiteral("1.11 cm"));
}

void TestMainWindow::designWithNoRowSaysWhyAtTheList_data()
{
    QTest::addColumn<int>("key"); // on the focused button; 0 for a click

    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("click") << 0;
}

// A note right of the list, in both languages, that leaves the focus and the window's
// activation alone and asks for nothing; the key's release does not take it away.
void TestMainWindow::designWithNoRowSaysWhyAtTheList()
{
    QFETCH(int, key);
    auto *button = control<QPushButton>("Command1");
    // The focus is set for the click case as well, so that the check further down can expect it on
    // the button whichever way the design was started.
    button->setFocus();
    if (key)
        QTest::keyClick(button, Qt::Key(key));
    else
        clickDesign();
    QCOMPARE(control("Text10")->text(), QStringLiteral(" 2.5  cm"));

    auto *note = m_window->findChild<ControlNote *>();
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString::fromUtf8(FormDesign::kChooseSupportPersian) + QLatin1Char('\n')
                               + QString::fromUtf8(FormDesign::kChooseSupportEnglish));
    auto *list = control<QListWidget>("List1");
    // Brought into screen coordinates, since the note's frame geometry is in those and the two
    // rectangles are compared with each other.
    const QRect listShown(list->mapToGlobal(QPoint()), list->size());
    const QRect noteShown = note->frameGeometry();
    // The note has to start right of the list's last pixel column, with a distance of less than 20
    // pixels. If the list ends at x = 300, a left edge from 301 to 319 passes.
    QVERIFY2(noteShown.left() > listShown.right() && noteShown.left() - listShown.right() < 20,
             "just right of the list");
    // The list's vertical centre has to lie within the note's height; the two need not be centred
    // on each other.
    QVERIFY2(noteShown.top() <= listShown.center().y() && noteShown.bottom() >= listShown.center().y(),
             "level with the list");

    // To a screen reader, which hears the same words in the Design's announcement, a tooltip.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(note);
    QCOMPARE(accessible->role(), QAccessible::ToolTip);
    QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(FormDesign::kChooseSupportPersian));
    QCOMPARE(accessible->text(QAccessible::Description), QString::fromUtf8(FormDesign::kChooseSupportEnglish));

    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(QApplication::activeWindow(), m_window.get());
    QVERIFY(!QApplication::activeModalWidget());
    // Lets the event loop run for a second, so that anything queued by the key press or its
    // release has its effect first. The note must therefore stay up longer than this second.
    QTest::qWait(1000);
    QVERIFY(note->isVisible());
}

void TestMainWindow::noteAtTheListGoesByItself()
{
    auto *button = control<QPushButton>("Command1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    auto *note = m_window->findChild<ControlNote *>();
    QVERIFY(note && note->isVisible());
    // The macro takes its limit in milliseconds, so the sum must be counted in milliseconds too. A
    // kShownFor declared in whole seconds would turn, say, 5 s plus 2 s into a wait of 7 ms. The
    // two extra seconds allow for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), int((ControlNote::kShownFor + std::chrono::seconds(2)).count()));
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(QApplication::activeWindow(), m_window.get());
}

void TestMainWindow::designWithARowShowsNoNote()
{
    pickRow(0);
    clickDesign();
    QCOMPARE(control("Text6")->text(), QStringLiteral("1.12 cm"));
    // Runs the events already queued, so a note that was posted for later would be up before the
    // check.
    QTest::qWait(0);
    auto *note = m_window->findChild<ControlNote *>();
    // Either outcome passes: a note that was never created, or one that exists and is hidden.
    QVERIFY(!note || !note->isVisible());
}

void TestMainWindow::pickingARowTakesTheNoteAway()
{
    clickDesign();
    auto *note = m_window->findChild<ControlNote *>();
    QVERIFY(note && note->isVisible());
    pickRow(1);
    // Checked with no wait in between, so the note has to be hidden as part of picking the row and
    // not by its own timer.
    QVERIFY(!note->isVisible());
}

void TestMainWindow::errorsAreReportedAndChangeNoBox_data()
{
    QTest::addColumn<QStringList>("changes"); // box=text
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("persianName"); // as the box's caption names it
    QTest::addColumn<QString>("failingBox");

    const QString deadLoad = QString::fromUtf8("بارمرده وارده بر تير");
    const QString liveLoad = QString::fromUtf8("بارزنده وارده بر تير");
    const QString span = QString::fromUtf8("طول دهانه تير");
    const QString inertia = QString::fromUtf8("ممان اينرسي مقطع تير");
    // The kind is the exact English name in the report's heading. The Persian names above have to
    // match the caption's spelling letter for letter, including its forms of ye and kaf.
    QTest::newRow("empty dead load") << QStringList{u"Text1="_s} << "Type mismatch" << "dead load" << deadLoad << "Text1";
    // Two boxes are wrong here, Text2 and the empty Text4, and the report has to name Text2: the
    // first faulty box in order is the one reported.
    QTest::newRow("letters in live load") << QStringList{u"Text2=abc"_s, u"Text4="_s} << "Type mismatch" << "live load"
                                          << liveLoad << "Text2";
    // Assumes settings whose decimal mark is a point; a comma then makes the text no number, and
    // must not be read as 5.5 or 55.
    QTest::newRow("span with a comma for a point") << QStringList{u"Text5=5,5"_s} << "Type mismatch"
                                                   << "span" << span << "Text5";
    // 1e39 is above the largest single-precision value, about 3.4e38, though a double could hold
    // it. It counts as an overflow, not as text that is no number.
    QTest::newRow("span too large") << QStringList{u"Text5=1e39"_s} << "Overflow" << "span" << span << "Text5";
    // The smallest single-precision value above 0 is about 1.4e-45, so 1e-46 turns into 0 and ends
    // as a division by zero, like the typed 0 below.
    QTest::newRow("inertia too small") << QStringList{u"Text4=1e-46"_s} << "Division by zero"
                                       << "moment of inertia" << inertia << "Text4";
    QTest::newRow("inertia 0") << QStringList{u"Text4=0"_s} << "Division by zero" << "moment of inertia" << inertia
                               << "Text4";
    // The loads add up to 650 + 200 - 850 = 0, so the deflection is 0 / 0. That is reported as an
    // invalid operation, while a load other than 0 over 0 is a division by zero.
    QTest::newRow("inertia 0, loads adding to 0") << QStringList{u"Text4=0"_s, u"Text3=-850"_s} << "Invalid operation"
                                                  << "moment of inertia" << inertia << "Text4";
}

void TestMainWindow::errorsAreReportedAndChangeNoBox()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, kind);
    QFETCH(QString, meaning);
    QFETCH(QString, persianName);
    QFETCH(QString, failingBox);

    typeInto(changes);
    // The marker text makes any write visible, so the check at the end proves that a failed design
    // leaves all five boxes alone, Text10 included.
    for (const char *name : kOutputBoxes)
        control(name)->setText(QStringLiteral("before"));
    // Needed to get as far as the errors in the formula: without a support no deflection is
    // computed, and a zero inertia would not come up.
    pickRow(0);

    MessageCatcher catcher;
    clickDesign();
    // Runs the event loop until the catcher has seen the report. Its copies of the text and the
    // buttons are used below, so nothing may be read from it before this.
    QTRY_VERIFY(catcher.seen);

    // Compares presence with expectation for all four kinds, so the report has to name the right
    // one and none of the other three.
    for (const char *name : {"Type mismatch", "Overflow", "Division by zero", "Invalid operation"})
        QCOMPARE(catcher.text.contains(QLatin1String(name)), kind == QLatin1String(name));
    // The heading names the kind; then the sentence naming the box, in Persian, then in English.
    const QStringList lines = catcher.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The blank line after the heading is dropped by the split, which leaves heading, Persian
    // sentence and English sentence. The count guards the indexes 1 and 2 used next.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].contains(persianName), qPrintable(catcher.text));
    QVERIFY2(lines[2].contains(meaning), qPrintable(catcher.text));
    QCOMPARE(catcher.buttons, QStringList{QStringLiteral("OK")});
    for (const char *name : kOutputBoxes)
        QCOMPARE(control(name)->text(), QStringLiteral("before"));
    QVERIFY(m_window->isVisible());
    QLineEdit *failing = control(qPrintable(failingBox));
    // Polled, because the focus comes back to the window after the report has closed, which need
    // not have happened by now. For an empty box the selection check that follows compares two
    // empty texts.
    QTRY_COMPARE(QApplication::focusWidget(), failing);
    // Selected once its focus has been told, which may come with the window's activation.
    QTRY_COMPARE(failing->selectedText(), failing->text());
}

// After the report the focus is back in the box at fault, and the last focus a screen reader
// was told of is that box, with its caption's text as its name and its whole text.
void TestMainWindow::failedDesignTellsTheFailingBox()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, failingBox);

    typeInto(changes);
    pickRow(0);
    QLineEdit *failing = control(qPrintable(failingBox));
    // A Label relation on a box leads to its caption, so the expected name is taken from the
    // window itself and not from a second copy of the text.
    const QString caption = QAccessible::queryAccessibleInterface(failing)->relations(QAccessible::Label).value(0).first
                                ->text(QAccessible::Name);
    QVERIFY(!caption.isEmpty());

    // Made after the boxes are set and the row is picked, so it records just what the design, its
    // report and the return of the focus tell a screen reader.
    AccessibleEventSpy spy;
    MessageCatcher catcher;
    clickDesign();
    QTRY_VERIFY(catcher.seen);
    QTRY_COMPARE(QApplication::focusWidget(), failing);

    QTRY_VERIFY(spy.last(QAccessible::Focus));
    // The report takes the focus for a while, and that may be told too. It is the last focus event
    // that counts, since it leaves the user in the box to correct.
    const AccessibleEventSpy::Told *focus = spy.last(QAccessible::Focus);
    QCOMPARE(focus->object, failing);
    QCOMPARE(focus->name, caption);
    QCOMPARE(focus->text, failing->text());
}

void TestMainWindow::ctrlCCopiesTheWholeReport_data()
{
    QTest::addColumn<QStringList>("changes"); // box=text
    QTest::addColumn<QString>("copied");

    // The expected text is written out in full, rules and line breaks included, so a change in the
    // report's wording or layout has to be made here as well.
    const QString title = u"---------------------------\n محاسبه خيز تير\n---------------------------\n"_s;
    const QString button = u"\n---------------------------\nOK\n---------------------------\n"_s;
    // Two blanks count as an empty box: the report says that the box is empty, not that its
    // content is no number.
    QTest::newRow("empty box") << QStringList{u"Text1=  "_s}
                               << title
                                      + u"عدم تطابق نوع  —  Type mismatch\n\n"
                                        u"کادر «بارمرده وارده بر تير» خالی است.\n"
                                        u"The box for the dead load DL (kg/m) is empty."_s
                                      + button;
    // The sentence names the decimal mark of the user's settings, so this row, too, holds where
    // that mark is a point.
    QTest::newRow("another decimal mark")
        << QStringList{u"Text2=6,5"_s}
        << title
               + u"عدم تطابق نوع  —  Type mismatch\n\n"
                 u"مقدار «بارزنده وارده بر تير» عدد نیست: ممیز اعشار در تنظیمات شما «.» است.\n"
                 u"The live load LL (kg/m) is not a number: the decimal mark of your settings is \".\"."_s
               + button;
    // Reported in words of its own, because a user who typed 1e-46 sees no zero in the box. The
    // adjacent literals join without a break, so the Persian sentence stays on one line.
    QTest::newRow("too small, reads as 0")
        << QStringList{u"Text4=1e-46"_s}
        << title
               + u"تقسیم بر صفر  —  Division by zero\n\n"
                 u"خیز را نمی‌توان محاسبه کرد: مقدار «ممان اينرسي مقطع تير» بیش از حد کوچک است و صفر خوانده "
                 u"می‌شود.\n"
                 u"The deflection cannot be computed: the moment of inertia I (cm⁴) is too small a number and reads as 0."_s
               + button;
}

// As a Windows message box copies itself: the title, the text and the button, each between
// rules; Ctrl+C needs no click in the text first.
void TestMainWindow::ctrlCCopiesTheWholeReport()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, copied);
    typeInto(changes);
    pickRow(0);
    // Clears what an earlier row left behind, which could otherwise satisfy the comparison when
    // nothing was copied.
    QGuiApplication::clipboard()->clear();

    MessageCatcher catcher;
    catcher.whenShown = [](QMessageBox &report) {
        // Waits until OK has the focus, which may take a moment after the report appears; keys
        // sent earlier could go elsewhere. A failed check leaves just this lambda, but the test is
        // still marked as failed.
        QTRY_COMPARE(QApplication::focusWidget(), report.button(QMessageBox::Ok));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    };
    clickDesign();
    QTRY_VERIFY(catcher.seen);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// Text selected with the mouse is what Ctrl+C copies, and the keys stay the report's.
void TestMainWindow::ctrlCCopiesTheTextSelected()
{
    control("Text1")->clear();
    pickRow(0);
    QGuiApplication::clipboard()->clear();

    // Filled inside the lambda by reference and compared after the report is gone, so it has to be
    // declared outside the lambda.
    QString selected;
    MessageCatcher catcher;
    catcher.whenShown = [&selected](QMessageBox &report) {
        QTRY_COMPARE(QApplication::focusWidget(), report.button(QMessageBox::Ok));
        // The object name that QMessageBox itself gives to the label holding its main text. The
        // null check matters, as the lines below use the label at once.
        auto *label = report.findChild<QLabel *>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        // Dragged across the English sentence, the last line, from its start to well past its end.
        const int line = label->fontMetrics().height();
        const QRect text = label->contentsRect();
        // Half a line above the bottom edge is the middle of the last line, where the English
        // sentence stands. With a line height of 16 the drag runs 8 pixels above the bottom.
        const QPoint start(text.left() + 1, text.bottom() - line / 2);
        // One line height past the label's right edge, so the drag takes in the last character
        // whatever the sentence's width: a label 400 wide with lines of 16 gives x = 416.
        const QPoint end(label->width() + line, start.y());
        QTest::mousePress(label, Qt::LeftButton, {}, start);
        QTest::mouseMove(label, end);
        QTest::mouseRelease(label, Qt::LeftButton, {}, end);
        selected = label->selectedText();
        // Selecting with the mouse must not pull the focus into the label: OK keeps it, so Enter
        // still closes the report, and Ctrl+C reaches the selection from there.
        QCOMPARE(QApplication::focusWidget(), report.button(QMessageBox::Ok));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    };
    clickDesign();
    QTRY_VERIFY(catcher.seen);
    QCOMPARE(selected, u"The box for the dead load DL (kg/m) is empty."_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
}

void TestMainWindow::reportNamesTheBoxAsItsCaptionShowsIt_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

// The report names the box at fault by the Persian words of the caption beside it, as shown,
// and by its English meaning, as a screen reader describes the box.
void TestMainWindow::reportNamesTheBoxAsItsCaptionShowsIt()
{
    QFETCH(QString, box);
    QLineEdit *failing = control(qPrintable(box));
    const QList<CaptionLabel *> captions = m_window->findChildren<CaptionLabel *>();
    // The caption is found through its buddy, the box it is tied to, so the test needs no list of
    // caption names and follows the window if one changes.
    const auto caption = std::find_if(captions.begin(), captions.end(),
                                      [failing](const CaptionLabel *label) { return label->buddy() == failing; });
    QVERIFY(caption != captions.end());
    const QString shown = (*caption)->text();
    const auto isArabic = [](QChar c) { return c.script() == QChar::Script_Arabic; };
    // The search for the first and last letters of Arabic script cuts the caption to its Persian
    // words: from "بارمرده وارده بر تير DL (kg/m ) =" it leaves the part before " DL". Blanks
    // between the words stay, since they lie inside the range.
    const qsizetype first = std::find_if(shown.begin(), shown.end(), isArabic) - shown.begin();
    // base() of a reverse iterator points one past the character found, so last is an exclusive
    // end and last - first is the length.
    const qsizetype last = std::find_if(shown.rbegin(), shown.rend(), isArabic).base() - shown.begin();
    // A caption with no such letter gives first equal to its length and last equal to 0, and fails
    // here instead of passing with an empty text.
    QVERIFY(last > first);
    const QString persianWords = shown.mid(first, last - first);
    QString meaning = failing->accessibleDescription();
    // The description opens with a capital, the sentence has it after "The": "Span L (m)" becomes
    // "span L (m)". Indexing needs a description that is not empty.
    meaning[0] = meaning[0].toLower();

    // Letters bring up the sentence of the form "The span L (m) is not a number". An empty box has
    // another wording, "The box for the ...", which the last check would not match.
    failing->setText(QStringLiteral("abc"));
    pickRow(0);
    MessageCatcher catcher;
    clickDesign();
    QTRY_VERIFY(catcher.seen);
    const QStringList lines = catcher.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The quotation marks are part of the search, so the name in the report has to be the
    // caption's words in full and not a longer text that contains them.
    QVERIFY2(lines[1].contains(QStringLiteral("«") + persianWords + QStringLiteral("»")), qPrintable(catcher.text));
    QVERIFY2(lines[2].contains(QStringLiteral("The ") + meaning + QStringLiteral(" is")), qPrintable(catcher.text));
}

void TestMainWindow::tabOntoAnEmptyBoxTellsTheFocusFirst_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("emptied"); // by the user, before

    // The pairs follow the tab order, in which Text9 comes before Text8, so a single Tab leads
    // from the first box to the second.
    QTest::newRow("Text6, empty from the start") << "Command1" << "Text6" << false;
    QTest::newRow("Text7, empty from the start") << "Text6" << "Text7" << false;
    QTest::newRow("Text9, empty from the start") << "Text7" << "Text9" << false;
    QTest::newRow("Text8, empty from the start") << "Text9" << "Text8" << false;
    QTest::newRow("Text10, empty from the start") << "Text8" << "Text10" << false;
    QTest::newRow("Text2, emptied") << "Text1" << "Text2" << true;
}

// Orca takes a caret move in an unfocused box for the focus itself, and then says nothing about
// the box: the focus must be told before any caret move in the box.
void TestMainWindow::tabOntoAnEmptyBoxTellsTheFocusFirst()
{
    QFETCH(QString, from);
    QFETCH(QString, box);
    QFETCH(bool, emptied);
    QLineEdit *target = control(qPrintable(box));
    if (emptied) {
        target->setFocus();
        // Emptied with keys, as a user would do it, so that the box goes through the same edits
        // and caret moves as in real use.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        QVERIFY(target->text().isEmpty());
    }
    // Set before the spy exists, so this change of focus is not recorded and the one Tab below is
    // the sole cause of the events.
    control<QWidget>(qPrintable(from))->setFocus();

    AccessibleEventSpy spy;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);

    QList<QAccessible::Event> told;
    // Keeps the target's own events in the order they came and leaves out selection changes, which
    // may come before the focus. Events of the box being left are of no interest either.
    for (const AccessibleEventSpy::Told &event : spy.events)
        if (event.object == target && event.type != QAccessible::TextSelectionChanged)
            told << event.type;
    QVERIFY(!told.isEmpty());
    // A caret move or any other kept event ahead of the focus event would stand first in the list
    // and fail here.
    QCOMPARE(told.first(), QAccessible::Focus);
    QCOMPARE(spy.last(QAccessible::Focus)->name, QAccessible::queryAccessibleInterface(target)->text(QAccessible::Name));
}

void TestMainWindow::screenReaderNamesEveryBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");      // the shown text of the caption beside it
    QTest::addColumn<QString>("description"); // its meaning in English, with the unit
    QTest::addColumn<QString>("caption");     // the caption tied to it as its label, if any

    // Also names the table row after the control, so a failure tells which one it was. Persian
    // text goes through fromUtf8, and an empty caption means that no label is expected.
    const auto row = [](const char *name, const char *spoken, const char *description, const char *caption) {
        QTest::newRow(name) << name << QString::fromUtf8(spoken) << description << caption;
    };
    row("Text1", "بارمرده وارده بر تير DL (kg/m ) =", "Dead load DL (kg/m)", "Label1(0)");
    row("Text2", "بارزنده وارده بر تير LL (kg/m ) =", "Live load LL (kg/m)", "Label2");
    row("Text3", "وزن تير DL (kg/m ) =", "Beam weight (kg/m)", "Label3(0)");
    row("Text4", "ممان اينرسي مقطع تير I (cm4 ) =", "Moment of inertia I (cm⁴)", "Label3(1)");
    // The description writes the unit as cm⁴ where the caption on screen has a plain 4: the spoken
    // name follows the screen, and the description the meaning.
    row("Text5", "طول دهانه تير L (m ) =", "Span L (m)", "Label3(2)");
    // The result captions repeat across the two frames; each frame's heading tells them apart.
    row("Text6", "بار مرده و زنده، خيز ايجاد شده در تير در اثر بارهاي وارده",
        "Deflection under dead and live load (cm)", "Label6(1)");
    // The name joins caption and frame heading with a Persian comma. Text6 and Text7 have the same
    // caption, so the heading is the part that sets them apart.
    row("Text7", "بار مرده و زنده، خيز مجاز طبق آيين نامه",
        "Permitted deflection under dead and live load, span/240 (cm)", "Label6(0)");
    row("Text8", "بار زنده، خيز مجاز طبق آيين نامه", "Permitted deflection under live load, span/360 (cm)",
        "Label6(3)");
    row("Text9", "بار زنده، خيز ايجاد شده در تير در اثر بارهاي وارده", "Deflection under live load (cm)",
        "Label6(2)");
    // Its caption appears once in the window and says enough, so no heading is added to the name.
    row("Text10", "خيز مجاز باتوجه به مسايل اجرايي", "Practical deflection limit (cm)", "Label6(4)");
    // At start no row is selected, and the list says so.
    row("List1", "انتخاب شرايط تکيه گاهي تير", "Support condition, none selected", "Label7");
    // A button shows its own text, so its name is that text and no caption is tied to it.
    row("Command1", "Design", "Run the program", "");
}

// Label in Name: a control's name holds the text a sighted user sees beside it, so a user who
// says or hears that text finds the control; the English meaning comes as the description.
void TestMainWindow::screenReaderNamesEveryBox()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    QFETCH(QString, caption);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(name)));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    QCOMPARE(accessible->text(QAccessible::Description), description);

    const auto labels = accessible->relations(QAccessible::Label);
    if (caption.isEmpty()) {
        // An empty list is demanded, so a caption tied to the button by accident is noticed. The
        // return keeps the code below from looking up a control with an empty name.
        QVERIFY(labels.isEmpty());
        return;
    }
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(caption)));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first, label);
    // startsWith and not equality, because the result boxes add their frame's heading: Text8 is
    // spoken as its caption "بار زنده" followed by the heading.
    QVERIFY(spoken.startsWith(label->text(QAccessible::Name)));
    // The relation has to hold in both directions and one to one: the box leads to its caption,
    // and the caption to this box and no other.
    const auto labelled = label->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first, accessible);
    QVERIFY(accessible->relations(QAccessible::Labelled).isEmpty());
}

// A user tabbing through the window tells the controls apart by their names alone.
void TestMainWindow::focusableControlsHaveDistinctNames()
{
    QSet<QString> names;
    for (const char *name : kFocusOrder)
        names.insert(QAccessible::queryAccessibleInterface(control<QWidget>(name))->text(QAccessible::Name));
    // A set drops duplicates, so its size reaches the 12 controls of kFocusOrder only if all names
    // differ.
    QCOMPARE(names.size(), qsizetype(std::size(kFocusOrder)));
}

void TestMainWindow::screenReaderReadsEveryCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");      // the shown text, runs of spaces collapsed
    QTest::addColumn<QString>("description"); // its meaning in English
    QTest::addColumn<QString>("box");         // the box or frame it labels, if any

    // An empty last argument marks a caption that labels nothing, such as the title; the test then
    // demands that it has no such relation.
    const auto row = [](const char *name, const char *spoken, const char *description, const char *box) {
        QTest::newRow(name) << name << QString::fromUtf8(spoken) << description << box;
    };
    row("Label1(1)", "Please Enter Design Data لطفا اطلاعات طراحي را وارد کنيد", "Please enter the design data", "");
    row("Label1(0)", "بارمرده وارده بر تير DL (kg/m ) =", "Dead load applied to the beam, DL (kg/m)", "Text1");
    row("Label2", "بارزنده وارده بر تير LL (kg/m ) =", "Live load applied to the beam, LL (kg/m)", "Text2");
    row("Label3(0)", "وزن تير DL (kg/m ) =", "Weight of the beam (kg/m)", "Text3");
    row("Label3(1)", "ممان اينرسي مقطع تير I (cm4 ) =", "Moment of inertia of the beam's cross-section, I (cm⁴)",
        "Text4");
    row("Label3(2)", "طول دهانه تير L (m ) =", "Span length of the beam, L (m)", "Text5");
    row("Label17(0)", "Compute beam Deflection محاسبه خيز تير", "Compute beam deflection", "");
    row("Label7", "انتخاب شرايط تکيه گاهي تير", "Choice of the beam's support conditions", "List1");
    // The results' headings label their frames.
    row("Label10(0)", "خيز ايجاد شده در تير در اثر بارهاي وارده",
        "Deflection produced in the beam by the applied loads", "Image4");
    row("Label6(1)", "بار مرده و زنده", "Dead and live load", "Text6");
    row("Label6(2)", "بار زنده", "Live load", "Text9");
    // A heading names its whole frame, so the target here is Image5 and not one of the boxes
    // inside it.
    row("Label10(1)", "خيز مجاز طبق آيين نامه", "Permitted deflection according to the building code", "Image5");
    row("Label6(0)", "بار مرده و زنده", "Dead and live load", "Text7");
    row("Label6(3)", "بار زنده", "Live load", "Text8");
    row("Label6(4)", "خيز مجاز باتوجه به مسايل اجرايي", "Permitted deflection in view of practical construction matters",
        "Text10");
}

void TestMainWindow::screenReaderReadsEveryCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    QFETCH(QString, box);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(name)));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // A caption labels other things and must not be labelled itself, or a screen reader could find
    // the relation reversed.
    QVERIFY(accessible->relations(QAccessible::Label).isEmpty());

    const auto labelled = accessible->relations(QAccessible::Labelled);
    if (box.isEmpty()) {
        QVERIFY(labelled.isEmpty());
    } else {
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first, QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(box))));
    }
}

void TestMainWindow::framesAreGroupingsOfTheirControls_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("name");      // its heading's shown text; none where it has no heading
    QTest::addColumn<QStringList>("holds"); // its controls

    const auto row = [](const char *tag, const char *frame, const char *name,
                        std::initializer_list<const char *> holds) {
        // Gathers the names into a QStringList, the type of the "holds" column, because an
        // initializer list does not outlive the call.
        QStringList controls;
        for (const char *control : holds)
            controls << QLatin1String(control);
        QTest::newRow(tag) << QString::fromLatin1(frame) << QString::fromUtf8(name) << controls;
    };
    row("Image2, the inputs", "Image2", "",
        {"Label1(1)", "Label1(0)", "Text1", "Label2", "Text2", "Label3(0)", "Text3", "Label3(1)", "Text4", "Label3(2)",
         "Text5"});
    // An empty name stands for a frame without a heading; the test then expects an empty
    // accessible name and no label.
    row("Image1, the title", "Image1", "", {"Label17(0)", "Label18(1)"});
    row("Image3, the support list", "Image3", "", {"Label7", "List1", "Command1"});
    row("Image4, the deflections", "Image4", "خيز ايجاد شده در تير در اثر بارهاي وارده",
        {"Label10(0)", "Label6(1)", "Text6", "Label6(2)", "Text9"});
    row("Image5, the permitted deflections", "Image5", "خيز مجاز طبق آيين نامه",
        {"Label10(1)", "Label6(0)", "Text7", "Label6(3)", "Text8", "Label6(4)", "Text10"});
}

// Each frame is a grouping in the window, the parent of the controls it encloses, and each of
// them its child, both ways; a frame with a heading is named and labelled by it.
void TestMainWindow::framesAreGroupingsOfTheirControls()
{
    QFETCH(QString, frame);
    QFETCH(QString, name);
    QFETCH(QStringList, holds);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(frame)));
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), name);
    QCOMPARE(group->parent(), window);
    QCOMPARE(window->child(window->indexOfChild(group)), group);

    // The count and the loop together fix the exact set: the loop finds each listed control, and
    // the count rules out any further child. The order of the children is left open.
    QCOMPARE(group->childCount(), holds.size());
    for (const QString &held : std::as_const(holds)) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QWidget>(qPrintable(held)));
        QCOMPARE(accessible->parent(), group);
        const int index = group->indexOfChild(accessible);
        QVERIFY2(index >= 0, qPrintable(held));
        QCOMPARE(group->child(index), accessible);
        // A control enclosed by a frame must not be listed as the window's direct child as well,
        // or a screen reader would come upon it twice.
        QCOMPARE(window->indexOfChild(accessible), -1);
    }

    const auto labels = group->relations(QAccessible::Label);
    if (name.isEmpty()) {
        QVERIFY(labels.isEmpty());
        return;
    }
    QCOMPARE(labels.size(), 1);
    // Compares texts, so the frame's name cannot drift from its heading; the next line requires
    // the heading to lie inside the frame it names.
    QCOMPARE(labels.first().first->text(QAccessible::Name), name);
    QCOMPARE(labels.first().first->parent(), group);
}

void TestMainWindow::creditLineIsReadAsShown()
{
    auto *credit = control<CaptionLabel>("Label18(1)");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(credit);
    // Just the opening words are fixed here, and the spoken name is compared with whatever is
    // shown, so a new version number in the line needs no change to this test.
    QVERIFY(credit->text().startsWith(QLatin1String("Beam Deflection ")));
    QCOMPARE(accessible->text(QAccessible::Name), credit->text());
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Credit and version"));
}

// The rows keep their Persian names; an English voice gets their meaning as the description.
void TestMainWindow::listRowsAreDescribedInEnglish()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control<QListWidget>("List1"));
    const char *const names[] = {"تکيه گاه ساده", "تکيه گاه گيردار", "تير کنسول"};
    const char *const meanings[] = {"Simple supports", "Fixed supports", "Cantilever beam"};
    // Three children means that the rows are the list's only accessible children; the loop then
    // takes the child index as the row number.
    QCOMPARE(list->childCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *item = list->child(row);
        QVERIFY(item);
        // The role is what makes a screen reader announce the entry as part of a list and not as
        // loose text.
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QString::fromUtf8(names[row]));
        QCOMPARE(item->text(QAccessible::Description), QString::fromLatin1(meanings[row]));
    }
}

void TestMainWindow::drawsTheDesignColours_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");

    // Points in twips, on a part of each control that carries no text.
    QTest::newRow("navy background") << 300 << 300 << QColor(0x00, 0x00, 0x80);
    QTest::newRow("navy between frames") << 7000 << 4500 << QColor(0x00, 0x00, 0x80);
    QTest::newRow("Label1(0) black") << 800 << 1150 << QColor(0x00, 0x00, 0x00);
    QTest::newRow("Label1(1) red") << 7700 << 650 << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("Label17(0) orange") << 8820 << 780 << QColor(0xFF, 0x80, 0x00);
    QTest::newRow("Label10(0) green") << 8100 << 5330 << QColor(0x00, 0x80, 0x00);
    QTest::newRow("Label6(1) dark navy") << 8100 << 5700 << QColor(0x00, 0x00, 0x40);
    QTest::newRow("Text1 light grey") << 7700 << 1300 << QColor(0xE0, 0xE0, 0xE0);
    // Checks one result box on its own colour, as Text7 below has another: (12100, 5820) twips is
    // pixel (806, 388).
    QTest::newRow("Text6 light green") << 12100 << 5820 << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("Text7 white") << 12100 << 7740 << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("List1 dark green") << 4700 << 8100 << QColor(0x00, 0x40, 0x00);
}

void TestMainWindow::drawsTheDesignColours()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    const QImage image = m_window->grab().toImage();
    // The size in image pixels equals the window's only at a device pixel ratio of 1; at 2 it
    // would be 1786 by 1296 and pixelAt() would read wrong places. So it is checked before the
    // colour.
    QCOMPARE(image.size(), QSize(893, 648));
    QCOMPARE(pixelAt(image, x, y), colour);
}

// Supplies main(), which creates the QApplication and runs the private slots. The .moc file after
// it is needed because the Q_OBJECT class is defined in a .cpp file, and without it the program
// would not link.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
