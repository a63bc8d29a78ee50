/*
 * Builds View > Language as a group of exclusive checkable items: the system's language under an
 * empty code, then one item per translation found in the shipped translations folder. Choosing an
 * item stores its code at once. The user is told only when the choice changes the language the
 * program runs in.
 */
#include "app/form1.h"
#include "platform/language.h"
#include "platform/shippedfiles.h"
#include "prefs/preferences.h"
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

// View > Language: the system's language, or one of those the program has a translation for. The
// choice is kept at once; the menus and panels are built in it at the next start.
void TForm1::buildLanguageMenu(QMenu* view)
{
    auto* languages = new QMenu(tr("Lan&guage"), view);
    languages->setObjectName("Language1");
    languages->menuAction()->setStatusTip(tr("Choose the language of the program"));
    auto* group = new QActionGroup(languages);
    // With no stored choice this is empty and checks the system item. A stored code with no
    // shipped translation checks none of the items.
    const QString chosen = SettingsFile->ReadString(LanguageSection, LanguageKey, {});
    const auto addChoice = [&](const QString& code, const QString& caption) {
        QAction* item = languages->addAction(caption);
        item->setObjectName("Language_" + (code.isEmpty() ? QString("system") : code));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        // code is captured by value, since the slot runs long after addChoice returns. Run shows
        // any error chooseLanguage raises.
        connect(item, &QAction::triggered, this, [this, code] { Run([&] { chooseLanguage(code); }); });
    };
    addChoice({}, tr("&System language (%1)").arg(LanguageName(SystemLanguage())));
    languages->addSeparator();
    for (const QString& code : AvailableLanguages(ShippedFolder("translations")))
        addChoice(code, LanguageName(code));
    // The menu goes before the Preferences item. Should that item not be found, insertMenu gets a
    // null action and appends the menu at the end.
    view->insertMenu(view->findChild<QAction*>("Preferences1"), languages);
}

void TForm1::chooseLanguage(const QString& code)
{
    SettingsFile->WriteString(LanguageSection, LanguageKey, code);
    const QString language = code.isEmpty() ? SystemLanguage() : code;
    // Running in "de" and choosing "de", or choosing the system's language when that is German,
    // stores the choice silently.
    if (language == ProgramLanguage())
        return;
    QMessageBox::information(this, tr("Language"),
                             tr("The program will speak %1 from its next start.").arg(LanguageName(language)));
}
