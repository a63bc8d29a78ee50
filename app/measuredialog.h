#pragma once
#include "measure/givenmeasures.h"
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

// Construction > Measure...: the points and lines a problem asks about, typed by name. OK takes
// them only while every name names a point; the reason shows in the dialog otherwise.
class MeasureDialog : public QDialog {
    Q_OBJECT
public:
    // check says why measures cannot be taken, or nothing.
    MeasureDialog(const GivenMeasures& shown, std::function<QString(const GivenMeasures&)> check,
                  QWidget* parent = nullptr);

    GivenMeasures measures() const;

private:
    void tryAccept();

    QLineEdit* distances_ = nullptr;
    QLineEdit* lines_ = nullptr;
    QLineEdit* pairs_ = nullptr;
    QLabel* problem_ = nullptr;
    std::function<QString(const GivenMeasures&)> check_;
};
