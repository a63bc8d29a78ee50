#include "app/commandlog.h"
#include <QActionEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStyle>

namespace {

// The arrow keys pass over separators, hidden items and, unless the style lets them be
// highlighted, greyed ones.
QList<QAction*> reachableItems(const QWidget* menu)
{
    const bool greyedToo = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
    QList<QAction*> items;
    for (QAction* item : menu->actions())
        if (item->isVisible() && !item->isSeparator() && (item->isEnabled() || greyedToo))
            items << item;
    return items;
}

QString nameOf(const QAction* command)
{
    if (!command->objectName().isEmpty())
        return command->objectName();
    const auto* menu = qobject_cast<const QMenu*>(command->parent());
    return menu ? menu->objectName() : command->text();
}

bool opensSubmenu(const QAction* item)
{
    return item->menu() && item->isEnabled();
}

// A menu opens with this item highlighted.
const QAction* firstItem(const QMenu* menu)
{
    const QList<QAction*> items = reachableItems(menu);
    return items.isEmpty() ? nullptr : items.first();
}

// Right on a highlighted item that opens a submenu opens it, its first item highlighted, rather
// than going on to the next menu of the bar.
int rightsPast(const QAction* highlighted)
{
    return highlighted && opensSubmenu(highlighted) ? 1 + rightsPast(firstItem(highlighted->menu())) : 1;
}

// A line for each enabled command of the menu and its submenus, once KEYS have opened it.
void listCommands(QString& lines, const QMenu* menu, const QString& keys)
{
    QString down = keys;
    for (const QAction* item : reachableItems(menu)) {
        if (opensSubmenu(item))
            listCommands(lines, item->menu(), down + " Right");
        else if (item->isEnabled())
            lines += down + " Return\t" + nameOf(item) + "\n";
        down += " Down";
    }
}

}

std::unique_ptr<CommandLog> CommandLog::FromEnvironment(QMenuBar* bar)
{
    const QString path = qEnvironmentVariable("VEK_MONKEY_LOG");
    return path.isEmpty() ? nullptr : std::make_unique<CommandLog>(bar, path);
}

CommandLog::CommandLog(QMenuBar* bar, const QString& path) : bar_(bar), path_(path)
{
    // A command may delete the item that chose it (opening a recent lesson fills that menu
    // afresh), and the bar tells of the choice only once the command has run: the name is taken
    // while the item is highlighted, as it always is before it is chosen.
    connect(bar, &QMenuBar::hovered, this, [this](const QAction* item) {
        highlighted_ = item;
        highlightedName_ = nameOf(item);
    });
    connect(bar, &QMenuBar::triggered, this, [this](const QAction* item) {
        if (item == highlighted_)
            logChosen(highlightedName_);
    });
    bar->installEventFilter(this);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->installEventFilter(this);
    writeMenus();
}

// Any item shown, hidden, greyed or enabled, and the bar itself shown or hidden (full screen). A
// submenu added later is watched from then on.
bool CommandLog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ActionAdded)
        if (QMenu* submenu = static_cast<QActionEvent*>(event)->action()->menu())
            submenu->installEventFilter(this);
    if (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved ||
        (watched == bar_ && (type == QEvent::Show || type == QEvent::Hide)))
        writeMenus();
    return false;
}

void CommandLog::logChosen(const QString& name) const
{
    QFile log(path_);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write(name.toUtf8() + '\n');
}

// The first menu is opened by its mnemonic, the others are reached from it with Right. Written
// whole and renamed into place, so that the monkey never reads half of it.
void CommandLog::writeMenus() const
{
    QString lines;
    const QList<QAction*> menus = reachableItems(bar_);
    const QKeySequence open = menus.isEmpty() ? QKeySequence() : QKeySequence::mnemonic(menus.first()->text());
    if (bar_->isVisible() && !open.isEmpty()) {
        QString keys = open.toString(QKeySequence::PortableText).toLower();
        for (const QAction* menu : menus) {
            const QMenu* items = menu->menu();
            if (items)
                listCommands(lines, items, keys);
            keys += QString(" Right").repeated(items ? rightsPast(firstItem(items)) : 1);
        }
    }
    QSaveFile file(path_ + ".menus");
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(lines.toUtf8());
        file.commit();
    }
}
