#pragma once
#include <QDialog>
#include <QPixmap>

// The program's own 32 x 32 picture: the window icon and the About box's image.
QPixmap ProgramIcon();

// The About dialog: the program's name, version and authors.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
