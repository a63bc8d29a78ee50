#pragma once
#include "worksheet/worksheet.h"
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// File > Worksheet...: how many problems, whether they are exam problems, on which solids, the
// seed that makes the sheet again, and the PDF to write.
class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // The seed offered is new each time, taken from the clock, and shown so that it can be noted.
    WorksheetDialog(const QString& offeredPath, QWidget* parent = nullptr);
    WorksheetRequest request() const;
    QString path() const;

private:
    void choosePath();
    void updateOk();

    QSpinBox* count_ = nullptr;
    QCheckBox* exam_ = nullptr;
    QListWidget* solids_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* ok_ = nullptr;
};
