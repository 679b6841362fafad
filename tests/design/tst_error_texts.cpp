// The error report's words: the heading of each kind, and the sentence of each reason for the
// box at fault, as a user reads them, in Persian and in English.
#include "error_texts.h"

#include <QTest>

#include <optional>
#include <string>

Q_DECLARE_METATYPE(ErrorKind)
Q_DECLARE_METATYPE(ErrorReason)
Q_DECLARE_METATYPE(std::optional<InputField>)

using namespace Qt::StringLiterals;

class TestErrorTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingNamesTheKind_data();
    void headingNamesTheKind();
    void sentenceSaysWhy_data();
    void sentenceSaysWhy();
};

void TestErrorTexts::headingNamesTheKind_data()
{
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<QString>("heading");

    QTest::newRow("type mismatch") << ErrorKind::TypeMismatch << u"عدم تطابق نوع  —  Type mismatch"_s;
    QTest::newRow("overflow") << ErrorKind::Overflow << u"سرریز  —  Overflow"_s;
    QTest::newRow("division by zero") << ErrorKind::DivisionByZero << u"تقسیم بر صفر  —  Division by zero"_s;
    QTest::newRow("invalid operation") << ErrorKind::InvalidOperation << u"عملیات نامعتبر  —  Invalid operation"_s;
}

void TestErrorTexts::headingNamesTheKind()
{
    QFETCH(ErrorKind, kind);
    QFETCH(QString, heading);
    QCOMPARE(QString::fromStdString(errorHeading(kind)), heading);
}

void TestErrorTexts::sentenceSaysWhy_data()
{
    QTest::addColumn<ErrorReason>("reason");
    QTest::addColumn<std::optional<InputField>>("box");
    QTest::addColumn<QString>("decimalMark"); // of the user's settings
    QTest::addColumn<QString>("persian");
    QTest::addColumn<QString>("english");

    using R = ErrorReason;
    using F = InputField;
    QTest::newRow("dead load empty") << R::Empty << std::optional(F::Text1) << "."
                                     << u"کادر «بارمرده وارده بر تير» خالی است."_s
                                     << u"The box for the dead load DL (kg/m) is empty."_s;
    QTest::newRow("span empty") << R::Empty << std::optional(F::Text5) << "." << u"کادر «طول دهانه تير» خالی است."_s
                                << u"The box for the span L (m) is empty."_s;
    QTest::newRow("live load not a number")
        << R::NotANumber << std::optional(F::Text2) << "." << u"مقدار «بارزنده وارده بر تير» عدد نیست."_s
        << u"The live load LL (kg/m) is not a number."_s;
    QTest::newRow("beam weight, another mark than a point")
        << R::OtherDecimalMark << std::optional(F::Text3) << "."
        << u"مقدار «وزن تير» عدد نیست: ممیز اعشار در تنظیمات شما «.» است."_s
        << u"The beam weight (kg/m) is not a number: the decimal mark of your settings is \".\"."_s;
    QTest::newRow("span, another mark than a comma")
        << R::OtherDecimalMark << std::optional(F::Text5) << ","
        << u"مقدار «طول دهانه تير» عدد نیست: ممیز اعشار در تنظیمات شما «,» است."_s
        << u"The span L (m) is not a number: the decimal mark of your settings is \",\"."_s;
    QTest::newRow("inertia, another mark than the momayyez")
        << R::OtherDecimalMark << std::optional(F::Text4) << u"٫"_s
        << u"مقدار «ممان اينرسي مقطع تير» عدد نیست: ممیز اعشار در تنظیمات شما «٫» است."_s
        << u"The moment of inertia I (cm⁴) is not a number: the decimal mark of your settings is \"٫\"."_s;
    QTest::newRow("dead load, another mark than a slash")
        << R::OtherDecimalMark << std::optional(F::Text1) << "/"
        << u"مقدار «بارمرده وارده بر تير» عدد نیست: ممیز اعشار در تنظیمات شما «/» است."_s
        << u"The dead load DL (kg/m) is not a number: the decimal mark of your settings is \"/\"."_s;
    QTest::newRow("span too large") << R::TooLarge << std::optional(F::Text5) << "."
                                    << u"مقدار «طول دهانه تير» بیش از حد بزرگ است."_s
                                    << u"The span L (m) is too large a number."_s;
    QTest::newRow("inertia 0")
        << R::MustNotBeZero << std::optional(F::Text4) << "."
        << u"خیز را نمی‌توان محاسبه کرد: «ممان اينرسي مقطع تير» نباید صفر باشد."_s
        << u"The deflection cannot be computed: the moment of inertia I (cm⁴) must not be 0."_s;
    QTest::newRow("inertia too small")
        << R::TooSmall << std::optional(F::Text4) << "."
        << u"خیز را نمی‌توان محاسبه کرد: مقدار «ممان اينرسي مقطع تير» بیش از حد کوچک است و صفر خوانده می‌شود."_s
        << u"The deflection cannot be computed: the moment of inertia I (cm⁴) is too small a number and reads as 0."_s;
    QTest::newRow("no box to blame") << R::CannotCompute << std::optional<F>() << "."
                                     << u"خیز را نمی‌توان محاسبه کرد."_s
                                     << u"The deflection cannot be computed."_s;
    QTest::newRow("a box's reason, with no box")
        << R::TooSmall << std::optional<F>() << "." << u"خیز را نمی‌توان محاسبه کرد."_s
        << u"The deflection cannot be computed."_s;
}

void TestErrorTexts::sentenceSaysWhy()
{
    QFETCH(ErrorReason, reason);
    QFETCH(std::optional<InputField>, box);
    QFETCH(QString, decimalMark);
    QFETCH(QString, persian);
    QFETCH(QString, english);

    // The kind is the heading's: the sentence is the same for every kind.
    const std::string sentence = errorSentence({ErrorKind::InvalidOperation, reason, box}, decimalMark.toStdString());
    QCOMPARE(QString::fromStdString(sentence), persian + u'\n' + english);
}

QTEST_APPLESS_MAIN(TestErrorTexts)
#include "tst_error_texts.moc"
