#pragma once
#include "catalogue/sizedsolids.h"
#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// Objects > New solid...: a kind, its sizes and a preview of the solid they make. OK is only
// offered while the sizes make one; the reason shows where the preview would be.
class NewSolidDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewSolidDialog(QWidget* parent = nullptr);

    SolidSizes sizes() const;
    void setSizes(const SolidSizes& sizes);

private:
    void showKind();
    void showPreview();

    QComboBox* kind_ = nullptr;
    std::array<QLabel*, 4> captions_{};
    std::array<QDoubleSpinBox*, 4> values_{};
    QLabel* preview_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
