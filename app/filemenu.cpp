#include "app/form1.h"
#include <QMenuBar>

// The first menu of the bar. Quit stays its last item, below whatever works on files.
void TForm1::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    QAction* quit = file->addAction("&Quit");
    quit->setObjectName("Quit1");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setStatusTip("Close the window and end the program");
    // The same way out as Esc and the close box: the layout is stored, or the user is asked.
    connect(quit, &QAction::triggered, this, &TForm1::closeForm);
}
