#pragma once
#include "lesson/lessonfile.h"
#include <QDialog>
#include <QImage>
#include <vector>

class QLabel;
class QListWidget;

// Help > Examples: the example lessons that come with the program, each listed by its title and
// shown with its figure and its task; Open (or a double click) chooses one.
class ExamplesDialog : public QDialog {
    Q_OBJECT
public:
    // Every lesson of the folder that can be read, in the order of the file names.
    explicit ExamplesDialog(const QString& folder, QWidget* parent = nullptr);
    int count() const { return int(examples_.size()); }
    // The file of the example chosen; empty while none is.
    QString chosenPath() const;

private:
    struct Example {
        QString Path;
        Lesson Contents;
    };
    void showExample(int row);
    QImage figureOf(const Lesson& lesson) const;

    std::vector<Example> examples_;
    QListWidget* list_ = nullptr;
    QLabel* figure_ = nullptr;
    QLabel* task_ = nullptr;
};
