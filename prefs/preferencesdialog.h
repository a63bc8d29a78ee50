#pragma once
#include "platform/tcolor.h"
#include "prefs/preferences.h"
#include <QDialog>
#include <QFrame>
#include <QSpinBox>

class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// A colour swatch: a lowered panel filled with the colour it stands for; a click asks for another.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent);
    TColor color() const { return color_; }
    void setColor(TColor color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = 0;
};

// A whole number from 1 to 100. A value set into it is clamped; a field the user emptied or left
// without a number in range becomes 1 (or the nearest bound) once its text is taken, that is on
// Enter or when the focus leaves it.
class SpinEdit : public QSpinBox {
public:
    explicit SpinEdit(QWidget* parent);

protected:
    void fixup(QString& input) const override;
};

// The preferences dialog: colours, styles and widths of the edges, the section and the markers.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Shows the given preferences. A style that is no item of its list leaves its combo empty.
    void fill(const DrawingPreferencesRecord& p);
    // Writes what the dialog shows to section "Main", all eleven keys in one replacement of the
    // file; an empty style combo stores the key's default. A failing write throws
    // EIniFileException and leaves the file as it was.
    void store(TIniFile& file) const;

    void vPanelClick();
    void nvPanelClick();
    void sPanelClick();
    void pPanelClick();

    QPushButton* Button1;
    QPushButton* Button3;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    ColorSwatch* vPanel;
    ColorSwatch* nvPanel;
    ColorSwatch* sPanel;
    ColorSwatch* pPanel;
    QComboBox* vsCombo;
    QComboBox* nsCombo;
    QComboBox* sCombo;
    SpinEdit* vwSpin;
    SpinEdit* nwSpin;
    SpinEdit* pwSpin;
    SpinEdit* prSpin;
    QColorDialog* ColorDialog1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pickColor(ColorSwatch* panel);

    // The colour dialog opens on the colour it returned last, whichever swatch asked for it.
    TColor lastColor_ = clBlack;
};

// What the user is told under the write error when the preferences could not be stored.
inline constexpr char PreferencesNotApplied[] = "Your changes were not applied.";

// The Preferences command: shows the dialog filled from the settings file and, on OK, writes the
// eleven "Main" keys and applies them. A write error propagates as EIniFileException with
// PreferencesNotApplied as its last line; the file stays as it was and nothing is applied.
void RunPreferencesDialog(TForm3& dialog);
