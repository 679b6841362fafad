// A user whose language is Persian: the toolkit's own texts come in Persian, the window keeps
// its left-to-right design, and the keypad's point is a decimal separator.
#include "message_catcher.h"
#include "shown_window.h"
#include "toolkit_translation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The decimal separator a Persian user's results show: the momayyez of the common locale data
// that Linux has; on Windows whatever the regional settings say (Wine's say a full stop).
QString persianDecimalSeparator()
{
#ifdef Q_OS_WIN
    return QLocale().decimalPoint();
#else
    return QString::fromUtf8("٫");
#endif
}

} // namespace

class TestPersianUser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void englishUsersKeepTheToolkitsEnglish();
    void errorReportIsPersian();
    void errorReportReadsRightToLeft();
    void contextMenuIsPersian();
    void contextMenuReadsRightToLeft();
    void windowKeepsItsLeftToRightDesign();
    void keypadPointReadsAsDecimal_data();
    void keypadPointReadsAsDecimal();

private:
    template<typename T = QLineEdit>
    T *control(const char *name) const
    {
        return formControl<T>(*m_window, name);
    }
    void pickRow(int row) { pickSupportRow(*m_window, row); }

    std::unique_ptr<Form_def> m_window;
};

void TestPersianUser::initTestCase()
{
    QCOMPARE(QLocale().language(), QLocale::Persian);
    // Where the test is given regional settings of their own (under Wine, which resets them when
    // it starts in another locale), it first checks that they hold.
    const QString regionalDecimal = qEnvironmentVariable("BEAM_REGIONAL_DECIMAL");
    if (!regionalDecimal.isEmpty())
        QCOMPARE(QLocale().decimalPoint(), regionalDecimal);
    setUpApplication();
}

void TestPersianUser::init()
{
    m_window = showWindow(QLocale::system());
    QVERIFY(m_window);
}


void TestPersianUser::englishUsersKeepTheToolkitsEnglish()
{
    for (const char *name : {"en_US", "de_DE", "ar_EG"})
        QVERIFY2(!installToolkitTranslation(QLocale(QString::fromLatin1(name))), name);
}

void TestPersianUser::errorReportIsPersian()
{
    control("Text1")->clear();
    pickRow(0);
    MessageCatcher catcher;
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(catcher.seen);

    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    QVERIFY(ok != QLatin1String("OK"));
    QCOMPARE(catcher.buttons, QStringList{ok});
    QVERIFY2(catcher.text.contains(QString::fromUtf8("بارمرده وارده بر تير")), qPrintable(catcher.text));
}

// The report is laid out right to left; its heading, like its sentence, says it in Persian
// first, and each line starts where its own script starts: the Persian ones at the right, the
// English one at the left.
void TestPersianUser::errorReportReadsRightToLeft()
{
    control("Text1")->clear();
    pickRow(0);
    MessageCatcher catcher;
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(catcher.seen);

    QCOMPARE(catcher.direction, Qt::RightToLeft);
    const QStringList lines = catcher.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(QString::fromUtf8("عدم تطابق نوع")), qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(QStringLiteral("Type mismatch")), qPrintable(lines[0]));

    QCOMPARE(catcher.lines.size(), 3);
    QVERIFY(catcher.lines[0].text.isRightToLeft());
    QVERIFY2(catcher.lines[0].left > 1, "the heading is narrower than the report");
    for (const MessageCatcher::Line &line : catcher.lines) {
        if (line.text.isRightToLeft())
            QVERIFY2(catcher.textWidth - line.right < 1, qPrintable(line.text));
        else
            QVERIFY2(line.left < 1, qPrintable(line.text));
    }
}

void TestPersianUser::contextMenuIsPersian()
{
    const std::unique_ptr<QMenu> menu(control("Text1")->createStandardContextMenu());
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    QVERIFY(undo != QLatin1String("&Undo"));
    QCOMPARE(menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0), undo);
}

// The toolkit's menu reads right to left, in a window that stays left to right.
void TestPersianUser::contextMenuReadsRightToLeft()
{
    auto *box = control("Text1");
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &opening);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QVERIFY(!menu->actions().isEmpty());
    // The first item's text starts at the menu's right.
    const QRect item = menu->actionGeometry(menu->actions().constFirst());
    QVERIFY(item.right() > menu->width() / 2);
    QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
    menu->close();
}

// Persian turns the toolkit right to left; the window is a fixed design and stays as drawn.
void TestPersianUser::windowKeepsItsLeftToRightDesign()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
    for (const char *name : {"Text1", "Text6", "Text10"})
        QCOMPARE(control(name)->layoutDirection(), Qt::LeftToRight);
    auto *list = control<QListWidget>("List1");
    QVERIFY(list->verticalScrollBar()->mapTo(list, QPoint()).x() > list->width() / 2);
}

void TestPersianUser::keypadPointReadsAsDecimal_data()
{
    QTest::addColumn<QString>("span");
    QTest::newRow("Persian digits and the keypad's point") << QString::fromUtf8("۲.۵");
    QTest::newRow("Latin digits and the keypad's point") << QStringLiteral("2.5");
    QTest::newRow("Persian digits and the momayyez") << QString::fromUtf8("۲٫۵");
    QTest::newRow("Latin digits and the locale's own separator")
        << QLatin1Char('2') + QLocale().decimalPoint() + QLatin1Char('5');
}

void TestPersianUser::keypadPointReadsAsDecimal()
{
    QFETCH(QString, span);
    control("Text5")->setText(span);
    pickRow(0);
    // A span not read as a number is reported in a message box, which is answered and told.
    MessageCatcher catcher;
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY2(!catcher.seen, qPrintable(catcher.text));
    // 2.5 m, simple: 5 × 8.7 × 250⁴ / (3000 × 8.064e8) = 0.0702..., 250/240 = 1.0416...
    const QString separator = persianDecimalSeparator();
    QCOMPARE(control("Text6")->text(), QString::fromUtf8("۰") + separator + QString::fromUtf8("۰۷ cm"));
    QCOMPARE(control("Text7")->text(), QString::fromUtf8("۱") + separator + QString::fromUtf8("۰۴ cm"));
}

int main(int argc, char *argv[])
{
    // Set before Qt first asks for the system locale.
    // (Windows takes its regional settings at the process's start instead; under Wine they come
    // from the same LC_ALL, which the test's environment sets.)
    qputenv("LC_ALL", "fa_IR.UTF-8");
    qputenv("LANG", "fa_IR.UTF-8");
    QApplication app(argc, argv);
    TestPersianUser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_persian_user.moc"
