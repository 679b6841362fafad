// The forms a result text too wide for its box may be shortened to: the digits that may be
// left out, and the sign, integer digits, exponent and unit that stay, in any locale's symbols.
#include "result_cut.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Symbols { C, German, Persian, FarDigits };

LocaleSymbols symbolsOf(Symbols symbols)
{
    LocaleSymbols locale;
    switch (symbols) {
    case Symbols::C:
        break;
    case Symbols::German:
        locale.decimal = u",";
        locale.group = u".";
        break;
    case Symbols::Persian:
        // As Qt's Persian locale writes numbers: its signs carry a left-to-right mark.
        locale.decimal = u"٫";
        locale.group = u"٬";
        locale.minus = u"\u200E\u2212";
        locale.plus = u"\u200E+";
        locale.zero = U'۰';
        break;
    case Symbols::FarDigits:
        // Digits beyond the 16-bit plane, a pair of surrogates each (Chakma's).
        locale.zero = U'\U00011136';
        break;
    }
    return locale;
}

// A form as head|digits|tail, its digits written together.
QString described(const ResultCut::CutForm &form)
{
    QString digits;
    for (const std::u16string &digit : form.digits)
        digits += QString::fromStdU16String(digit);
    return QString::fromStdU16String(form.head) + u'|' + digits + u'|' + QString::fromStdU16String(form.tail);
}

QStringList formsOf(const QString &text, Symbols symbols)
{
    QStringList forms;
    for (const ResultCut::CutForm &form : ResultCut::cutForms(text.toStdU16String(), symbolsOf(symbols)))
        forms.append(described(form));
    return forms;
}

} // namespace

Q_DECLARE_METATYPE(Symbols)

class TestResultCut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsSplitIntoWhatStaysAndWhatMayGo_data();
    void resultsSplitIntoWhatStaysAndWhatMayGo();
    void otherTextsHaveNoForm_data();
    void otherTextsHaveNoForm();
    void cutTextsMarkWhatIsLeftOut_data();
    void cutTextsMarkWhatIsLeftOut();
};

void TestResultCut::resultsSplitIntoWhatStaysAndWhatMayGo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Symbols>("symbols");
    QTest::addColumn<QStringList>("forms"); // head|digits|tail, the first to try first

    QTest::newRow("exponent: the mantissa's digits go")
        << u"1.79811507936508e+33 cm"_s << Symbols::C << QStringList{u"1|79811507936508|e+33 cm"_s};
    QTest::newRow("negative exponent and value") << u"-2.5e-05 cm"_s << Symbols::C << QStringList{u"-2|5|e-05 cm"_s};
    // 1078869047.62 = 1.07886904762 × 10⁹.
    QTest::newRow("plain: its fraction, then all after its first digit")
        << u"1078869047.62 cm"_s << Symbols::C << QStringList{u"1078869047|62| cm"_s, u"1|07886904762|e+09 cm"_s};
    QTest::newRow("plain and negative") << u"-248015873.02 cm"_s << Symbols::C
                                        << QStringList{u"-248015873|02| cm"_s, u"-2|4801587302|e+08 cm"_s};
    QTest::newRow("plain whole: trailing zeros are no digits of the mantissa")
        << u"1000000000 cm"_s << Symbols::C << QStringList{u"1000000000|| cm"_s, u"1||e+09 cm"_s};
    QTest::newRow("plain, 101 digits: a three-digit exponent")
        << QString(101, u'9') + u" cm"_s << Symbols::C
        << QStringList{QString(101, u'9') + u"|| cm"_s, u"9|"_s + QString(100, u'9') + u"|e+100 cm"_s};
    QTest::newRow("plain, one integer digit: no exponent gains room")
        << u"2.08 cm"_s << Symbols::C << QStringList{u"2|08| cm"_s};
    QTest::newRow("plain below one") << u"0.12 cm"_s << Symbols::C << QStringList{u"0|12| cm"_s};
    QTest::newRow("no unit") << u"208.33"_s << Symbols::C << QStringList{u"208|33|"_s, u"2|0833|e+02"_s};
    QTest::newRow("German separator") << u"1078869047,62 cm"_s << Symbols::German
                                      << QStringList{u"1078869047|62| cm"_s, u"1|07886904762|e+09 cm"_s};
    QTest::newRow("Persian digits and signs") << u"\u200E\u2212۱٫۷۹۸۱۱۵۰۷۹۳۶۵۰۸e\u200E+۳۳ cm"_s << Symbols::Persian
                                              << QStringList{u"\u200E\u2212۱|۷۹۸۱۱۵۰۷۹۳۶۵۰۸|e\u200E+۳۳ cm"_s};
    QTest::newRow("Persian plain: the exponent in Persian digits")
        << u"۱۰۷۸۸۶۹۰۴۷٫۶۲ cm"_s << Symbols::Persian
        << QStringList{u"۱۰۷۸۸۶۹۰۴۷|۶۲| cm"_s, u"۱|۰۷۸۸۶۹۰۴۷۶۲|e\u200E+۰۹ cm"_s};
    QTest::newRow("digits beyond the 16-bit plane")
        << u"\U00011137\U00011138\U00011139.\U0001113A cm"_s << Symbols::FarDigits
        << QStringList{u"\U00011137\U00011138\U00011139|\U0001113A| cm"_s,
                       u"\U00011137|\U00011138\U00011139\U0001113A|e+\U00011136\U00011138 cm"_s};
}

void TestResultCut::resultsSplitIntoWhatStaysAndWhatMayGo()
{
    QFETCH(QString, text);
    QFETCH(Symbols, symbols);
    QFETCH(QStringList, forms);
    QCOMPARE(formsOf(text, symbols), forms);
}

// Such texts are cut at their end, whatever they hold.
void TestResultCut::otherTextsHaveNoForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Symbols>("symbols");

    QTest::newRow("empty") << QString() << Symbols::C;
    QTest::newRow("infinite") << u"inf cm"_s << Symbols::C;
    QTest::newRow("not a number") << u"nan cm"_s << Symbols::C;
    QTest::newRow("the practical limit's leading space") << u" 2.5  cm"_s << Symbols::C;
    QTest::newRow("a unit with no blank before it") << u"12cm"_s << Symbols::C;
    QTest::newRow("a separator with no digits after it") << u"12. cm"_s << Symbols::C;
    QTest::newRow("an exponent with no digits") << u"1.5e+ cm"_s << Symbols::C;
    QTest::newRow("two separators") << u"1.5.5 cm"_s << Symbols::C;
    QTest::newRow("another locale's digits") << u"۱۲۳ cm"_s << Symbols::C;
    QTest::newRow("another locale's separator") << u"1078869047.62 cm"_s << Symbols::German;
    QTest::newRow("a lone surrogate") << u"\U00011137"_s + QChar(0xD804) + u" cm"_s << Symbols::FarDigits;
}

void TestResultCut::otherTextsHaveNoForm()
{
    QFETCH(QString, text);
    QFETCH(Symbols, symbols);
    QCOMPARE(formsOf(text, symbols), QStringList());
}

void TestResultCut::cutTextsMarkWhatIsLeftOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Symbols>("symbols");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("shown");

    const QString huge = u"1.79811507936508e+33 cm"_s;
    QTest::newRow("no digit kept: no separator") << huge << Symbols::C << 0 << 0 << u"1…e+33 cm"_s;
    QTest::newRow("two digits kept") << huge << Symbols::C << 0 << 2 << u"1.79…e+33 cm"_s;
    QTest::newRow("all digits kept: the whole text") << huge << Symbols::C << 0 << 14 << huge;
    QTest::newRow("more than all: the whole text") << huge << Symbols::C << 0 << 99 << huge;
    QTest::newRow("plain, its fraction left out")
        << u"1078869047.62 cm"_s << Symbols::C << 0 << 0 << u"1078869047… cm"_s;
    QTest::newRow("plain in an exponent") << u"1078869047.62 cm"_s << Symbols::C << 1 << 1 << u"1.0…e+09 cm"_s;
    QTest::newRow("plain in an exponent, nothing left out")
        << u"1000000000 cm"_s << Symbols::C << 1 << 0 << u"1e+09 cm"_s;
    QTest::newRow("Persian") << u"۱۰۷۸۸۶۹۰۴۷٫۶۲ cm"_s << Symbols::Persian << 1 << 2 << u"۱٫۰۷…e\u200E+۰۹ cm"_s;
    QTest::newRow("digits beyond the 16-bit plane, none split")
        << u"\U00011137\U00011138\U00011139.\U0001113A cm"_s << Symbols::FarDigits << 1 << 1
        << u"\U00011137.\U00011138…e+\U00011136\U00011138 cm"_s;
}

void TestResultCut::cutTextsMarkWhatIsLeftOut()
{
    QFETCH(QString, text);
    QFETCH(Symbols, symbols);
    QFETCH(int, form);
    QFETCH(int, kept);
    QFETCH(QString, shown);
    const std::vector<ResultCut::CutForm> forms = ResultCut::cutForms(text.toStdU16String(), symbolsOf(symbols));
    QVERIFY(std::size_t(form) < forms.size());
    QCOMPARE(QString::fromStdU16String(forms[std::size_t(form)].text(std::size_t(kept))), shown);
}

QTEST_APPLESS_MAIN(TestResultCut)
#include "tst_result_cut.moc"
