// The announcer takes no room and draws nothing: it is shown, with the words of the latest
// Design, only to be heard, and hidden again before the next one.
#include "result_announcement.h"

#include "form_design.h"
#include "number_characters.h"

#include <algorithm>
#include <iterator>

namespace {

// Words from the captions beside the results (deflection, live load, permitted, practical).
const char kPersianResults[] = "خيز %1، بار زنده %2؛ مجاز %3 و %4؛ اجرايي %5";
const char kEnglishResults[] = "Deflection %1, live load %2; permitted %3 and %4; practical %5";
// With no support condition picked: why the limit came alone, then the limit.
const char kPersianPractical[] = "%1؛ خيز مجاز اجرايي %2";
const char kEnglishPractical[] = "%1; practical limit %2";

// A number as an English voice reads it: Persian and Arabic-Indic digits and signs become ASCII
// ones, and the marks that keep a sign beside its digits go.
QString inEnglishDigits(const QString &number)
{
    QString english;
    english.reserve(number.size());
    for (const QChar c : number) {
        const auto form =
            std::find_if(std::begin(NumberCharacters::kAsciiForms), std::end(NumberCharacters::kAsciiForms),
                         [c](const NumberCharacters::AsciiForm &form) { return form.character == c.unicode(); });
        if (form == std::end(NumberCharacters::kAsciiForms))
            english += c;
        else
            english += QStringView(form->ascii);
    }
    return english;
}

} // namespace

Announcement resultAnnouncement(const DesignResults &results)
{
    // " 2.5  cm" is written with its spaces; heard, it is one number and its unit.
    const QString practical = results.practical.simplified();
    if (results.total.isEmpty())
        return {
            QString::fromUtf8(kPersianPractical).arg(QString::fromUtf8(FormDesign::kChooseSupportPersian), practical),
            QString::fromUtf8(kEnglishPractical).arg(QString::fromUtf8(FormDesign::kChooseSupportEnglish), practical)};
    const QString persian =
        QString::fromUtf8(kPersianResults)
            .arg(results.total, results.live, results.permittedTotal, results.permittedLive, practical);
    const QString english =
        QString::fromUtf8(kEnglishResults)
            .arg(inEnglishDigits(results.total), inEnglishDigits(results.live), inEnglishDigits(results.permittedTotal),
                 inEnglishDigits(results.permittedLive), practical);
    return {persian, english};
}

ResultAnnouncer::ResultAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultAnnouncer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ResultAnnouncer::announce(const Announcement &announcement)
{
    hide();
    setAccessibleName(announcement.persian);
    setAccessibleDescription(announcement.english);
    show();
}
