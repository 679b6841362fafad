// Benchmarks of the calculation, each set beside a baseline measured in the same run:
// readDesignValue beside QLocale::toFloat and std::from_chars, taking the symbols from QLocale
// beside reading, our exact conversions beside <charconv>'s, computeDeflection beside the
// same formula without its floating-point watch, and one whole design command on an
// in-memory window beside its five conversions alone. The ratios are printed at the end.
#include "beam_formulas.h"
#include "decimal_conversion.h"
#include "design_command.h"
#include "numbers.h"
#include "user_locale.h"

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kTexts[] = {QStringLiteral("650"), QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("3000"),
                          QStringLiteral("5.25")};
const std::u16string kDesignTexts[] = {u"650", u"200", u"20", u"3000", u"5.25"};

void BM_readDesignValue(benchmark::State &state)
{
    const LocaleSymbols symbols; // the C locale's
    for (auto _ : state) {
        for (const std::u16string &text : kDesignTexts)
            benchmark::DoNotOptimize(readDesignValue(text, symbols));
    }
}
BENCHMARK(BM_readDesignValue);

void BM_QLocaleToFloat(benchmark::State &state)
{
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        for (const QString &text : kTexts)
            benchmark::DoNotOptimize(locale.toFloat(text));
    }
}
BENCHMARK(BM_QLocaleToFloat);

void BM_fromChars(benchmark::State &state)
{
    const std::string texts[] = {"650", "200", "20", "3000", "5.25"};
    for (auto _ : state) {
        for (const std::string &text : texts) {
            float value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_fromChars);

// The number symbols that the window takes from QLocale for each Design.
void BM_localeSymbols(benchmark::State &state)
{
    const QLocale locale = QLocale::c();
    for (auto _ : state)
        benchmark::DoNotOptimize(localeSymbols(locale));
}
BENCHMARK(BM_localeSymbols);

// The ASCII form of the five texts read by our exact conversion, as a library without
// floating-point from_chars (the web build's) reads them, beside the library's.
const std::string kAsciiTexts[] = {"650", "200", "20", "3000", "5.25"};

void BM_exactNearestSingle(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : kAsciiTexts)
            benchmark::DoNotOptimize(decimal::exactNearestSingle(text));
    }
}
BENCHMARK(BM_exactNearestSingle);

void BM_libraryNearestSingle(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : kAsciiTexts)
            benchmark::DoNotOptimize(decimal::libraryNearestSingle(text));
    }
}
BENCHMARK(BM_libraryNearestSingle);

// The four computed results of the defaults, written as the result boxes show them.
const std::pair<double, int> kResults[] = {{1.12, 15}, {double(2.08f), 7}, {0.26, 15}, {double(1.39f), 7}};

void BM_exactGeneralFormat(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &[value, digits] : kResults)
            benchmark::DoNotOptimize(decimal::exactGeneralFormat(value, digits));
    }
}
BENCHMARK(BM_exactGeneralFormat);

void BM_libraryGeneralFormat(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &[value, digits] : kResults)
            benchmark::DoNotOptimize(decimal::libraryGeneralFormat(value, digits));
    }
}
BENCHMARK(BM_libraryGeneralFormat);

void BM_computeDeflection(benchmark::State &state)
{
    DesignInput input{650, 200, 20, 3000, 5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(computeDeflection(input, SupportCondition::Simple));
    }
}
BENCHMARK(BM_computeDeflection);

void BM_unwatchedFormula(benchmark::State &state)
{
    DesignInput input{650, 200, 20, 3000, 5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        const double spanPower = std::pow(double(input.span) * 100.0, 4.0);
        const double stiffness = double(input.inertia) * 806400000.0;
        DeflectionResult result;
        result.totalDeflection = spanPower * ((double(input.beamWeight) + input.deadLoad + input.liveLoad) / 100 * 5) / stiffness;
        result.liveDeflection = spanPower * (double(input.liveLoad) / 100 * 5) / stiffness;
        result.permittedTotal = float(double(input.span) * 100 / 240);
        result.permittedLive = float(double(input.span) * 100 / 360);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_unwatchedFormula);

class MemoryForm : public FormFields
{
public:
    std::u16string inputText(InputField field) const override { return kDesignTexts[int(field) - 1]; }
    void setOutputText(OutputField field, const std::u16string &text) override { outputs[int(field) - 6] = text; }
    std::int16_t listIndex() const override { return 0; }

    std::u16string outputs[5];
};

void BM_designCommand(benchmark::State &state)
{
    const LocaleSymbols symbols; // the C locale's
    MemoryForm form;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runDesignCommand(form, symbols));
        benchmark::DoNotOptimize(form.outputs);
    }
}
BENCHMARK(BM_designCommand);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto ratio = [&](const char *what, const char *over) {
        if (reporter.times.count(what) && reporter.times.count(over))
            std::printf("%-22s / %-22s %8.3f\n", what, over, reporter.times[what] / reporter.times[over]);
    };
    std::printf("\nratios of time per iteration, measured in this run\n");
    ratio("BM_readDesignValue", "BM_QLocaleToFloat");
    ratio("BM_readDesignValue", "BM_fromChars");
    ratio("BM_localeSymbols", "BM_readDesignValue");
    ratio("BM_exactNearestSingle", "BM_libraryNearestSingle");
    ratio("BM_exactGeneralFormat", "BM_libraryGeneralFormat");
    ratio("BM_computeDeflection", "BM_unwatchedFormula");
    ratio("BM_designCommand", "BM_readDesignValue");
    return 0;
}
