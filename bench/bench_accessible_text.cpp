// What a screen reader's requests cost on a text box: the toolkit's own interface for a bare
// QLineEdit beside the window's text box interface, on the same pasted text, in alternating
// rounds so that drift on a shared machine falls on both. Reports the median time of each
// request and the ratio. The word at the end of the text is asked of the window's box only:
// the toolkit's interface never answers it.
//
//   bench_accessible_text [rounds]   (default 7; QT_QPA_PLATFORM defaults to offscreen)
#include "application.h"
#include "main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// "650 " over and over, cut to a length.
QString paste(int length)
{
    return QStringLiteral("650 ").repeated(length / 4 + 1).left(length);
}

double milliseconds(const std::function<void()> &request)
{
    QElapsedTimer timer;
    timer.start();
    request();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The rectangle of every character, as AT-SPI's GetRangeExtents asks them for a review of a line.
void everyRectangle(QAccessibleTextInterface *text)
{
    QRect line;
    for (int offset = 0; offset < text->characterCount(); ++offset)
        line |= text->characterRect(offset);
}

// The character at every offset, as reading a value character by character does.
void everyCharacter(QAccessibleTextInterface *text)
{
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < text->characterCount(); ++offset)
        text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
}

// The attribute run at every offset, as a reader walks the runs to speak a line.
void everyAttributeRun(QAccessibleTextInterface *text)
{
    int start = 0;
    int end = 0;
    for (int offset = 0; offset <= text->characterCount(); ++offset)
        text->attributes(offset, &start, &end);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    setUpApplication();
    // A plain QLineEdit keeps the toolkit's interface: the window's is for its own text boxes.
    QLineEdit bare;
    bare.show();
    QAccessibleTextInterface *toolkit = QAccessible::queryAccessibleInterface(&bare)->textInterface();
    Form_def window;
    window.show();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QAccessibleTextInterface *ours = QAccessible::queryAccessibleInterface(box)->textInterface();

    struct Request
    {
        const char *name;
        int length;
        void (*run)(QAccessibleTextInterface *);
    };
    const Request requests[] = {
        {"rectangle of every character", 4096, everyRectangle},
        {"character at every offset", 4096, everyCharacter},
        {"attribute run at every offset", 4096, everyAttributeRun},
    };

    std::printf("%-32s %7s %14s %14s %8s\n", "request", "length", "toolkit (ms)", "ours (ms)", "ratio");
    for (const Request &request : requests) {
        bare.setText(paste(request.length));
        box->setText(paste(request.length));
        std::vector<double> theirs;
        std::vector<double> mine;
        for (int round = 0; round < rounds; ++round) {
            theirs.push_back(milliseconds([&] { request.run(toolkit); }));
            mine.push_back(milliseconds([&] { request.run(ours); }));
        }
        std::printf("%-32s %7d %14.2f %14.2f %8.1f\n", request.name, request.length, median(theirs), median(mine),
                    median(theirs) / median(mine));
    }

    // Ours alone, at the longest paste a box takes: the first request after the text changed
    // (the box keeps what it found until then), and the same request again.
    const QString longest[] = {paste(32767), QLatin1Char('7') + paste(32766)};
    int start = 0;
    int end = 0;
    struct Alone
    {
        const char *name;
        std::function<void()> run;
    };
    const Alone alone[] = {
        {"rectangle of every character", [&] { everyRectangle(ours); }},
        {"word at the end", [&] { ours->textAtOffset(32767, QAccessible::WordBoundary, &start, &end); }},
        {"character at the end", [&] { ours->textAtOffset(32766, QAccessible::CharBoundary, &start, &end); }},
        {"line at the end", [&] { ours->textAtOffset(32767, QAccessible::LineBoundary, &start, &end); }},
    };
    std::printf("\nthe window's box alone, 32767 characters (the toolkit's never answers the word at the end)\n");
    std::printf("%-32s %14s %14s\n", "request", "first (ms)", "again (ms)");
    for (const Alone &request : alone) {
        std::vector<double> first;
        std::vector<double> again;
        for (int round = 0; round < rounds; ++round) {
            box->setText(longest[round % 2]);
            first.push_back(milliseconds(request.run));
            again.push_back(milliseconds(request.run));
        }
        std::printf("%-32s %14.2f %14.2f\n", request.name, median(first), median(again));
    }
    return 0;
}
