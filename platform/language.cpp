/*
 * Keeps the installed pair of translators in file-scope state so that a later UseLanguage can
 * remove them before installing another language's. inUse records the language whose file actually
 * loaded, and ProgramLanguage reports it.
 */
#include "platform/language.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// The program's own texts and Qt's, installed as a pair.
std::unique_ptr<QTranslator> own, qt;
QString inUse = QStringLiteral("en");

void removeTranslators()
{
    for (std::unique_ptr<QTranslator>* translator : {&own, &qt})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
}

std::unique_ptr<QTranslator> load(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

}

QString SystemLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // Only the language part of the locale name is kept: "de_DE" gives "de".
    return QLocale(languages.isEmpty() ? QLocale::system().name() : languages.first()).name().section('_', 0, 0);
}

void UseLanguage(const QString& code, const QString& folder)
{
    const QString language = code.isEmpty() ? SystemLanguage() : code;
    removeTranslators();
    // English has a file too, for the plural forms of counted words; a language without a
    // translation gets English.
    own = load("vekforge_" + language, folder);
    // inUse is decided before the English fallback loads, so a language whose file is missing is
    // reported as "en".
    inUse = own ? language : QStringLiteral("en");
    if (!own)
        own = load("vekforge_en", folder);
    // Qt's own translations are loaded only for a language other than English.
    if (inUse != "en")
        qt = load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString ProgramLanguage()
{
    return inUse;
}

QStringList AvailableLanguages(const QString& folder)
{
    QStringList codes{"en"};
    // "vekforge_de.qm" gives "de": mid(9) drops the nine characters of "vekforge_" and chopped(3)
    // drops ".qm". English is skipped because it is already listed first.
    for (const QString& file : QDir(folder).entryList({"vekforge_*.qm"}, QDir::Files, QDir::Name))
        if (const QString code = file.mid(9).chopped(3); code != "en")
            codes << code;
    return codes;
}

QString LanguageName(const QString& code)
{
    const QLocale locale(code);
    // Qt names its English "American English" by the territory it assumes.
    if (locale.language() == QLocale::English)
        return QStringLiteral("English");
    const QString name = locale.nativeLanguageName();
    // The first letter is made upper case.
    return name.left(1).toUpper() + name.mid(1);
}
