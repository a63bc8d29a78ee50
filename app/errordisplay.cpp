/*
 * Raises a critical message box over whichever window is active.
 */
#include "app/errordisplay.h"
#include <QApplication>
#include <QMessageBox>

void ShowException(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), WindowCaption, message);
}
