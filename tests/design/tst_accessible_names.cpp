// The names a screen reader is given, as the rule makes them from the captions: the words of a
// caption without the spaces that place them in its strip, and the frame's heading after a
// caption that stands in two frames. The window and the web page both name their controls so.
#include "accessible_names.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownTextKeepsTheWords_data();
    void shownTextKeepsTheWords();
    void controlIsNamedByItsCaption_data();
    void controlIsNamedByItsCaption();
};

void TestAccessibleNames::shownTextKeepsTheWords_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("blanks around") << u"   بار مرده و زنده  "_s << u"بار مرده و زنده"_s;
    QTest::newRow("a run of blanks within") << u"  بار  زنده  "_s << u"بار زنده"_s;
    QTest::newRow("Persian and English") << u"    Compute beam Deflection  محاسبه خيز تير"_s
                                         << u"Compute beam Deflection محاسبه خيز تير"_s;
    // The non-joiner is part of a Persian word, not a blank between words.
    QTest::newRow("zero-width non-joiner") << u"تکیه\u200Cگاهی"_s << u"تکیه\u200Cگاهی"_s;
    QTest::newRow("no-break and ideographic spaces") << u"\u00A0بار\u3000\u2007زنده\u00A0"_s << u"بار زنده"_s;
    QTest::newRow("tab and line break") << u"\tDL\n(kg/m)\r\n"_s << u"DL (kg/m)"_s;
    QTest::newRow("blanks alone") << u"   "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestAccessibleNames::shownTextKeepsTheWords()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(FormDesign::shownText(caption.toStdString())), shown);
}

void TestAccessibleNames::controlIsNamedByItsCaption_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("a caption strip, by its words") << u"Label6(1)"_s << u"بار مرده و زنده"_s;
    QTest::newRow("a box, by the caption beside it") << u"Text1"_s << u"بارمرده وارده بر تير DL (kg/m ) ="_s;
    QTest::newRow("the list, by the caption above it") << u"List1"_s << u"انتخاب شرايط تکيه گاهي تير"_s;
    QTest::newRow("a result, with its frame's heading")
        << u"Text6"_s << u"بار مرده و زنده، خيز ايجاد شده در تير در اثر بارهاي وارده"_s;
    QTest::newRow("a permitted deflection, with its frame's heading")
        << u"Text8"_s << u"بار زنده، خيز مجاز طبق آيين نامه"_s;
    QTest::newRow("the practical limit, whose caption stands once")
        << u"Text10"_s << u"خيز مجاز باتوجه به مسايل اجرايي"_s;
    QTest::newRow("a frame, by its heading") << u"Image5"_s << u"خيز مجاز طبق آيين نامه"_s;
    QTest::newRow("a frame with no heading") << u"Image2"_s << QString();
    QTest::newRow("the button, by its own caption") << u"Command1"_s << u"Design"_s;
}

void TestAccessibleNames::controlIsNamedByItsCaption()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    const std::size_t index = FormDesign::controlIndex(control.toStdString());
    QVERIFY(index != FormDesign::kNoControl);
    QCOMPARE(QString::fromStdString(FormDesign::accessibleName(FormDesign::kControls[index])), name);
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
