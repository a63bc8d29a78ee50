#pragma once
#include "lesson/picture.h"
#include <QDialog>

class QComboBox;
class QRadioButton;

// The choices of a PNG picture: its scale and what lies behind the drawing.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(const PictureOptions& options, QSize area, QWidget* parent = nullptr);
    PictureOptions options() const;

private:
    QComboBox* scale_ = nullptr;
    QRadioButton* white_ = nullptr;
    QRadioButton* transparent_ = nullptr;
};
