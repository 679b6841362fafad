// A user whose language is Persian: the toolkit's own texts come in Persian, the window keeps
// its left-to-right design, and the keypad's point is a decimal separator.
#include "cut_result.h"
#include "message_catcher.h"
#include "platform_window.h"
#include "shown_window.h"
#include "text_box.h"
#include "toolkit_translation.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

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

// A result written in ASCII as the user's results write it: Persian digits, the user's decimal
// separator and plus sign.
QString persianResult(const char *ascii)
{
    QString text;
    for (const char *c = ascii; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            text += QChar(0x06F0 + (*c - '0'));
        else if (*c == '.')
            text += persianDecimalSeparator();
        else if (*c == '+')
            text += QLocale().positiveSign();
        else
            text += QLatin1Char(*c);
    }
    return text;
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
    void ctrlCCopiesTheReportInPersian_data();
    void ctrlCCopiesTheReportInPersian();
    void contextMenuIsPersian();
    void contextMenuReadsRightToLeft();
    void windowKeepsItsLeftToRightDesign();
    void keypadPointReadsAsDecimal_data();
    void keypadPointReadsAsDecimal();
    void tooWideResultKeepsItsMagnitude_data();
    void tooWideResultKeepsItsMagnitude();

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

void TestPersianUser::ctrlCCopiesTheReportInPersian_data()
{
    QTest::addColumn<bool>("persianKeys"); // a layout without Latin letters, where the key marked C gives "ز"
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("Ctrl and the key marked C, of a Persian layout") << true;
}

// The whole report as a Windows message box copies itself, its button in Persian, the decimal
// mark the user's own.
void TestPersianUser::ctrlCCopiesTheReportInPersian()
{
    QFETCH(bool, persianKeys);
    control("Text2")->setText(QStringLiteral("6,5"));
    pickRow(0);
    QGuiApplication::clipboard()->clear();
    MessageCatcher catcher;
    catcher.whenShown = [persianKeys](QMessageBox &report) {
        QTRY_COMPARE(QApplication::focusWidget(), report.button(QMessageBox::Ok));
        if (!persianKeys) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            return;
        }
        const quint32 keyC = PlatformWindow::letterRows()[2].firstScanCode + 2; // Z X C
        QKeyEvent press(QEvent::KeyPress, 0x0632, Qt::ControlModifier, keyC, 0, 0, QString::fromUtf8("ز"));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(catcher.seen);

    const QString mark = persianDecimalSeparator();
    const QString rule = QStringLiteral("---------------------------\n");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             rule + QString::fromUtf8(" محاسبه خيز تير\n") + rule
                 + QString::fromUtf8("عدم تطابق نوع  —  Type mismatch\n\n"
                                     "مقدار «بارزنده وارده بر تير» عدد نیست: ممیز اعشار در تنظیمات شما «")
                 + mark
                 + QString::fromUtf8(
                     "» است.\nThe live load LL (kg/m) is not a number: the decimal mark of your settings is \"")
                 + mark + QStringLiteral("\".\n") + rule + QCoreApplication::translate("QPlatformTheme", "OK")
                 + QStringLiteral("\n") + rule);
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

void TestPersianUser::tooWideResultKeepsItsMagnitude_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("kept"); // what is shown: `kept`, as many of `digits` as fit, `tail`
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("tail");
    // Span 1e9 m, simple: 5 × 8.7 × 1e44 / (384 × 2.1e6 × 3000) = 1.798115079365079...e33 cm.
    QTest::newRow("span 1e9, Text6") << u"1e9"_s << 0 << u"Text6"_s << persianResult("1.79811507936508e+33 cm")
                                     << persianResult("1") << persianResult("79811507936508")
                                     << persianResult("e+33 cm");
    // Span 500 m, cantilever: 8.7 × 50000⁴ / (8 × 2.1e6 × 3000) = 1078869047.62 cm.
    QTest::newRow("cantilever 500 m, Text6")
        << u"500"_s << 2 << u"Text6"_s << persianResult("1078869047.62 cm") << persianResult("1")
        << persianResult("07886904762") << persianResult("e+09 cm");
    // 50000 / 240 = 208.33.
    QTest::newRow("cantilever 500 m, Text7") << u"500"_s << 2 << u"Text7"_s << persianResult("208.33 cm")
                                             << persianResult("208") << persianResult("33") << persianResult(" cm");
}

// Persian digits are drawn from another face than the box's: the shortened result still ends
// inside the box.
void TestPersianUser::tooWideResultKeepsItsMagnitude()
{
    QFETCH(QString, span);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, whole);
    QFETCH(QString, kept);
    QFETCH(QString, digits);
    QFETCH(QString, tail);
    control("Text5")->setText(span);
    pickRow(row);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    auto *result = control<TextBox>(qPrintable(name));
    QCOMPARE(result->text(), whole);
    QVERIFY2(isCutOf(result->shownText(), kept, persianDecimalSeparator(), digits, tail),
             qPrintable(result->shownText()));
    QCOMPARE(result->toolTip(), whole);
    QVERIFY2(endsInsideItsFrame(*result), qPrintable(result->shownText()));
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
