#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenuBar;

// What the GUI monkey (scripts/monkey.sh) needs to choose every menu command, whichever are greyed
// at the moment: made only when the environment variable VEK_MONKEY_LOG names a file. Each command
// chosen in a menu is appended to that file, its name on a line. The file of the same name with
// ".menus" added always holds the commands the keyboard can choose now, a line each: the keys that
// choose it (as xdotool names them), a tab, its name. A command's name is its object name, or the
// submenu's for the unnamed items of one (the recent lessons).
class CommandLog : public QObject {
public:
    // Null unless the variable is set.
    static std::unique_ptr<CommandLog> FromEnvironment(QMenuBar* bar);

    CommandLog(QMenuBar* bar, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void logChosen(const QString& name) const;
    void writeMenus() const;

    QMenuBar* bar_;
    QString path_;
    // Compared, never followed: the item may be gone when it is chosen.
    const QAction* highlighted_ = nullptr;
    QString highlightedName_;
};
