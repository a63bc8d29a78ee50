#pragma once
#include "lesson/picture.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// The choices of an exported picture: how much of the drawing area it shows, and for a PNG its
// scale and what lies behind the drawing, for a PDF its page.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(const PictureOptions& options, QSize area, PictureFormat format, QWidget* parent = nullptr);
    PictureOptions options() const;
    // The true shape can be chosen only while there is a section.
    void allowTrueShape(bool allowed);

private:
    PictureOptions options_;
    QCheckBox* wholeArea_ = nullptr;
    QCheckBox* trueShape_ = nullptr;
    QComboBox* scale_ = nullptr;
    QRadioButton* transparent_ = nullptr;
    QRadioButton* a4_ = nullptr;
};
