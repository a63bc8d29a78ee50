#pragma once
#include <QString>
#include <QStringList>

// The language the program speaks: its own texts from the .qm files of the translations folder,
// and Qt's texts (standard buttons, the command line's headings) where the system has them.

// The code of a language ("de", "ru"), or empty for the system's.
// Installs the translations of that language, replacing those of another one; a language without
// a translation gets English. Needs the application object.
void UseLanguage(const QString& code, const QString& folder);
// The code of the language in use: "en" when no translation is installed.
QString ProgramLanguage();
// The codes of the languages with a translation in the folder, English first.
QStringList AvailableLanguages(const QString& folder);
// The language's own name for itself, as a menu lists it ("Deutsch", "русский").
QString LanguageName(const QString& code);
// The system's language: the code of its first UI language.
QString SystemLanguage();
