// Qt's translations come with the system's Qt (Debian's qt6-translations-l10n) and are found
// where Qt says its translations live; a build for Windows carries its one file in resources.
#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

bool installToolkitTranslation(const QLocale &locale)
{
    // The language of messages (LANGUAGE, LC_MESSAGES) rather than of numbers.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || QLocale(languages.first()).language() != QLocale::Persian)
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_fa");
    if ((translator->load(name, QStringLiteral(":/i18n"))
         || translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// The translation sets the application's direction.
void readInToolkitDirection(QWidget *widget)
{
    widget->setLayoutDirection(QGuiApplication::layoutDirection());
}
