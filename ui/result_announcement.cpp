// The announcer takes no room and draws nothing: it is shown, with the words of the latest
// Design, only to be heard, and hidden again before the next one.
#include "result_announcement.h"

#include <QAccessibleWidget>

namespace {

// Words from the captions beside the results (deflection, live load, permitted, practical).
const char kPersianResults[] = "خيز %1، بار زنده %2؛ مجاز %3 و %4؛ اجرايي %5";
const char kEnglishResults[] = "Deflection %1, live load %2; permitted %3 and %4; practical %5";
const char kPersianPractical[] = "خيز مجاز اجرايي %1";
const char kEnglishPractical[] = "Practical limit %1";

class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

} // namespace

Announcement resultAnnouncement(const DesignResults &results)
{
    // " 2.5  cm" is written with its spaces; heard, it is one number and its unit.
    const QString practical = results.practical.simplified();
    if (results.total.isEmpty())
        return {QString::fromUtf8(kPersianPractical).arg(practical),
                QString::fromUtf8(kEnglishPractical).arg(practical)};
    const auto fill = [&](const char *words) {
        return QString::fromUtf8(words).arg(results.total, results.live, results.permittedTotal, results.permittedLive,
                                            practical);
    };
    return {fill(kPersianResults), fill(kEnglishResults)};
}

QAccessibleInterface *ResultAnnouncer::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("ResultAnnouncer"))
        if (auto *announcer = qobject_cast<ResultAnnouncer *>(object))
            return new AccessibleAnnouncer(announcer);
    return nullptr;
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
