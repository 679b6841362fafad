// The conversions follow the locale the user's environment names (LC_ALL here), as the window
// hands its symbols to the calculation, while the practical limit keeps its full stop.
#include "design_command.h"
#include "numbers.h"
#include "user_locale.h"

#include <QCoreApplication>
#include <QTest>

#include <clocale>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

class DefaultsForm : public FormFields
{
public:
    std::u16string inputText(InputField field) const override
    {
        static const char16_t *const defaults[] = {u"650", u"200", u"20", u"3000", u"2,5"};
        return defaults[int(field) - int(InputField::Text1)];
    }
    void setOutputText(OutputField field, const std::u16string &text) override
    {
        texts[int(field)] = QString::fromStdU16String(text);
    }
    std::int16_t listIndex() const override { return 0; }

    QString texts[11];
};

} // namespace

class TestUserLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commaLocaleFromEnvironment()
    {
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        DefaultsForm form;
        QVERIFY(!runDesignCommand(form, localeSymbols()));
        // 2.5 m: 5 × 8.7 × 250⁴ / 2.4192e12 = 0.0702..., 250/240 = 1.0416..., 250/360 = 0.6944...
        QCOMPARE(form.texts[int(OutputField::Text6)], QStringLiteral("0,07 cm"));
        QCOMPARE(form.texts[int(OutputField::Text7)], QStringLiteral("1,04 cm"));
        QCOMPARE(form.texts[int(OutputField::Text8)], QStringLiteral("0,69 cm"));
        QCOMPARE(form.texts[int(OutputField::Text10)], QStringLiteral(" 2.5  cm"));
    }

    // Qt's start-up sets the C library's locale from the environment too, which strtod and
    // printf would follow; the conversions take their symbols from the value alone.
    void conversionsIgnoreTheCLibrarysLocale()
    {
        if (std::string_view(std::localeconv()->decimal_point) != ",")
            QSKIP("the C library has no German locale installed here");
        const LocaleSymbols c;
        const Checked<float> value = readDesignValue(u"2.5", c);
        QVERIFY(value.ok());
        QCOMPARE(*value, 2.5f);
        QCOMPARE(QString::fromStdU16String(resultText(1.12, c)), QStringLiteral("1.12 cm"));
        QCOMPARE(QString::fromStdU16String(resultText(2.08f, c)), QStringLiteral("2.08 cm"));
    }
};

int main(int argc, char *argv[])
{
    // Set before Qt first asks for the system locale. (Windows takes its regional settings
    // at the process's start instead; under Wine they come from the same LC_ALL, which the
    // test's environment sets.)
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    TestUserLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_user_locale.moc"
