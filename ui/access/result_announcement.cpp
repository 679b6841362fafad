// The announcer takes no room and draws nothing: it is shown, with the words of the latest
// Design, only to be heard, and hidden again before the next one.
#include "result_announcement.h"

#include "form_design.h"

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
        const char16_t u = c.unicode();
        if ((u >= u'\u06F0' && u <= u'\u06F9') || (u >= u'\u0660' && u <= u'\u0669'))
            english += QChar(u'0' + (u & 0xF));
        else if (u == u'\u066B')
            english += u'.';
        else if (u == u'\u066C')
            english += u',';
        else if (u == u'\u2212')
            english += u'-';
        else if (u != u'\u200E' && u != u'\u061C')
            english += c;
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
