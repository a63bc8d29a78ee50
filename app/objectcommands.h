#pragma once
#include "app/form1.h"
#include "catalogue/catalogue.h"
#include <QIcon>
#include <span>

// One solid of the catalogue as the window offers it: a speed button of the object toolbar and an
// item of the Objects menu sharing one handler.
struct ObjectCommand {
    const char* Stem;      // the button is <Stem>Bt
    const char* MenuItem;  // object name of the menu item
    const char* Caption;   // menu caption with its access key
    const char* Hint;      // tooltip and status text alike
    TForm1::Handler Handler;
    int Left, Top, Width;  // place on the object toolbar
    bool GroupStart;       // a separator precedes the item in the menu
};

// In the order of the Objects menu.
std::span<const ObjectCommand> ObjectCommands();

// The command's solid; its commands and the catalogue's solids are in the same order.
CatalogueEntry SolidOf(const ObjectCommand& command);

// The command whose solid's Name or whose lower-case Stem is name, or null.
const ObjectCommand* FindObjectCommand(const QString& name);

QIcon ObjectButtonIcon(const ObjectCommand& command);
