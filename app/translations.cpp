#include "app/translations.h"

#include "content/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program's translations, compiled in by qt_add_translations.
const QString ProgramTranslations = u":/i18n"_s;

QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void putAside()
{
    for (const QPointer<QTranslator> &translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}

// Installs the translation named so for the locale (or the nearest one
// there is, as QTranslator looks for it), and gives it; null where there is
// none.
const QTranslator *install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, u"_"_s, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
    return translator;
}

// Where Qt's own translations lie: on Windows in the program's folder, as
// the installer puts them; elsewhere where Qt's packages put them.
QString qtTranslations()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u"/translations"_s;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Speaks the translation of that name (empty: English), from the side
// its script is written from.
void speak(const QString &code)
{
    Language::Set(code);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Language::Current().textDirection());
}

} // namespace

void UseLanguage(const QLocale &locale)
{
    putAside();
    // The languages asked for in their order: English, the program's own,
    // where it comes first, else the first one translated.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            break;
        if (const QTranslator *program = install(wanted, u"kemaris"_s, ProgramTranslations)) {
            speak(program->language());
            install(Language::Current(), u"qtbase"_s, qtTranslations());
            return;
        }
    }
    speak({});
}

void UseDesktopLanguage()
{
    UseLanguage(QLocale::system());
}
