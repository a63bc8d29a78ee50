/*
 * Provides the Preferences dialog for the look of the solid: colour swatches that open one shared
 * colour dialog, style combos and width spin edits at fixed pixel positions. RunPreferencesDialog
 * drives it in order. It re-reads the settings file, fills the widgets from the record and runs
 * the dialog. On OK, store writes all keys back, and the new values are then applied to the shown
 * solid. Combo items follow the order of the stored numbers, so an item index is the stored style
 * itself.
 */
#include "prefs/preferencesdialog.h"
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// In the order of the stored numbers, which stay as they are.
constexpr std::array<const char*, PenStyleCount> PenStyleNames{
    QT_TRANSLATE_NOOP("TForm3", "Solid"),        QT_TRANSLATE_NOOP("TForm3", "Dashed"),
    QT_TRANSLATE_NOOP("TForm3", "Dotted"),       QT_TRANSLATE_NOOP("TForm3", "Dash and dot"),
    QT_TRANSLATE_NOOP("TForm3", "Dash and two dots"), QT_TRANSLATE_NOOP("TForm3", "None"),
    QT_TRANSLATE_NOOP("TForm3", "Solid, inside the outline")};
constexpr std::array<const char*, BrushStyleCount> BrushStyleNames{
    QT_TRANSLATE_NOOP("TForm3", "Solid"),            QT_TRANSLATE_NOOP("TForm3", "None"),
    QT_TRANSLATE_NOOP("TForm3", "Horizontal lines"), QT_TRANSLATE_NOOP("TForm3", "Vertical lines"),
    QT_TRANSLATE_NOOP("TForm3", "Diagonal lines /"), QT_TRANSLATE_NOOP("TForm3", "Diagonal lines \\"),
    QT_TRANSLATE_NOOP("TForm3", "Crossed lines"),    QT_TRANSLATE_NOOP("TForm3", "Crossed diagonal lines")};

QGroupBox* makeGroup(QWidget* parent, const char* title, QRect place)
{
    auto* group = new QGroupBox(TForm3::tr(title), parent);
    group->setGeometry(place);
    return group;
}

QLabel* makeLabel(QWidget* parent, const char* text, int x, int y)
{
    auto* label = new QLabel(TForm3::tr(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

ColorSwatch* makeSwatch(QWidget* parent, int x, int y)
{
    auto* swatch = new ColorSwatch(parent);
    swatch->setGeometry(x, y, 137, 21);
    return swatch;
}

// Items are added in array order, so item i is stored style i. Each name is translated under the
// TForm3 context it was marked with.
template <size_t N>
QComboBox* makeCombo(QWidget* parent, const std::array<const char*, N>& items, int x, int y)
{
    auto* combo = new QComboBox(parent);
    for (const char* item : items)
        combo->addItem(TForm3::tr(item));
    combo->setGeometry(x, y, 137, 21);
    return combo;
}

SpinEdit* makeSpin(QWidget* parent, int x, int y)
{
    auto* spin = new SpinEdit(parent);
    spin->setGeometry(x, y, 49, 22);
    return spin;
}

QPushButton* makeButton(QWidget* parent, const char* text, int x)
{
    auto* button = new QPushButton(TForm3::tr(text), parent);
    // All buttons share the bottom row at y 272; only x differs.
    button->setGeometry(x, 272, 75, 25);
    return button;
}

// Styles are shown by their item index; a style that is no index of the list shows no item. The
// record holds styles as bytes that the combo reads as signed.
void selectStyle(QComboBox* combo, uint8_t style)
{
    // The byte is cast through int8_t, so a byte of 200 reads as -56 and shows no item. A pen
    // style of 9 is past the 7 items and also shows none.
    const int index = int8_t(style);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

int selectedStyle(const QComboBox* combo, uint8_t def)
{
    // When no item is shown, store writes the key's default. An unknown style read from the file
    // therefore becomes the default once OK is pressed.
    return combo->currentIndex() < 0 ? def : combo->currentIndex();
}

} // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setColor(DefaultDrawingPreferences.sColor);
}

void ColorSwatch::setColor(TColor color)
{
    // The colour is masked like readColor, so the swatch shows and returns the colour that is
    // drawn. The constructor shows the default section colour until fill sets the real one.
    color_ = color & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color_));
    setPalette(p);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    // Emits only when the left button is released inside the swatch, so dragging off it cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(MinPreferenceSize, MaxPreferenceSize);
    setValue(2);
}

void SpinEdit::fixup(QString& input) const
{
    bool ok = false;
    const int typed = input.trimmed().toInt(&ok);
    // A number is clamped, so "250" becomes "100". Anything that is not a number becomes the
    // minimum, 1.
    input = QString::number(ok ? std::clamp(typed, minimum(), maximum()) : minimum());
}

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The places below are pixels of a design made with an 11-pixel font.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setFixedSize(448, 302);

    Button1 = makeButton(this, QT_TRANSLATE_NOOP("TForm3", "OK"), 280);
    Button1->setDefault(true);
    Button3 = makeButton(this, QT_TRANSLATE_NOOP("TForm3", "Cancel"), 360);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    GroupBox1 = makeGroup(this, QT_TRANSLATE_NOOP("TForm3", "Visible edges"), {8, 8, 217, 129});
    GroupBox4 = makeGroup(this, QT_TRANSLATE_NOOP("TForm3", "Hidden edges"), {232, 8, 209, 129});
    GroupBox3 = makeGroup(this, QT_TRANSLATE_NOOP("TForm3", "Section"), {8, 144, 217, 121});
    GroupBox2 = makeGroup(this, QT_TRANSLATE_NOOP("TForm3", "Points"), {232, 144, 209, 121});

    Label1 = makeLabel(GroupBox1, QT_TRANSLATE_NOOP("TForm3", "Color:"), 16, 40);
    vPanel = makeSwatch(GroupBox1, 56, 32);
    Label5 = makeLabel(GroupBox1, QT_TRANSLATE_NOOP("TForm3", "Style:"), 16, 72);
    vsCombo = makeCombo(GroupBox1, PenStyleNames, 56, 64);
    Label9 = makeLabel(GroupBox1, QT_TRANSLATE_NOOP("TForm3", "Width:"), 11, 104);
    vwSpin = makeSpin(GroupBox1, 56, 96);

    Label2 = makeLabel(GroupBox4, QT_TRANSLATE_NOOP("TForm3", "Color:"), 16, 40);
    nvPanel = makeSwatch(GroupBox4, 56, 32);
    Label6 = makeLabel(GroupBox4, QT_TRANSLATE_NOOP("TForm3", "Style:"), 16, 72);
    nsCombo = makeCombo(GroupBox4, PenStyleNames, 56, 64);
    Label10 = makeLabel(GroupBox4, QT_TRANSLATE_NOOP("TForm3", "Width:"), 11, 104);
    nwSpin = makeSpin(GroupBox4, 56, 96);

    Label3 = makeLabel(GroupBox3, QT_TRANSLATE_NOOP("TForm3", "Color:"), 8, 32);
    sPanel = makeSwatch(GroupBox3, 56, 24);
    Label7 = makeLabel(GroupBox3, QT_TRANSLATE_NOOP("TForm3", "Style:"), 9, 64);
    sCombo = makeCombo(GroupBox3, BrushStyleNames, 56, 56);

    Label4 = makeLabel(GroupBox2, QT_TRANSLATE_NOOP("TForm3", "Color:"), 16, 32);
    pPanel = makeSwatch(GroupBox2, 56, 24);
    Label8 = makeLabel(GroupBox2, QT_TRANSLATE_NOOP("TForm3", "Width:"), 8, 64);
    pwSpin = makeSpin(GroupBox2, 56, 56);
    Label11 = makeLabel(GroupBox2, QT_TRANSLATE_NOOP("TForm3", "Radius:"), 8, 96);
    prSpin = makeSpin(GroupBox2, 56, 88);

    connect(vPanel, &ColorSwatch::clicked, this, &TForm3::vPanelClick);
    connect(nvPanel, &ColorSwatch::clicked, this, &TForm3::nvPanelClick);
    connect(sPanel, &ColorSwatch::clicked, this, &TForm3::sPanelClick);
    connect(pPanel, &ColorSwatch::clicked, this, &TForm3::pPanelClick);

    // The swatches take no focus, so they have no place in the chain.
    QWidget* const order[] = {Button1, Button3, vsCombo, vwSpin, prSpin,
                              pwSpin,  sCombo,  nsCombo, nwSpin};
    // Links each widget to the next. The tab order is OK, Cancel, the visible-edge controls, the
    // point spins, then the section and hidden-edge controls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    ColorDialog1 = new QColorDialog(this);
    // The platform's own dialog may ignore the colour it is asked to open on.
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
}

void TForm3::fill(const DrawingPreferencesRecord& p)
{
    vPanel->setColor(p.vColor);
    nvPanel->setColor(p.nvColor);
    vwSpin->setValue(p.vWidth);
    nwSpin->setValue(p.nvWidth);
    selectStyle(vsCombo, p.vStyle);
    selectStyle(nsCombo, p.nvStyle);
    sPanel->setColor(p.sColor);
    pPanel->setColor(p.pColor);
    selectStyle(sCombo, p.sStyle);
    pwSpin->setValue(p.pWidth);
    prSpin->setValue(p.pRad);
}

void TForm3::store(TIniFile& file) const
{
    const DrawingPreferencesRecord& d = DefaultDrawingPreferences;
    DrawingPreferencesRecord p;
    p.vColor = vPanel->color();
    p.nvColor = nvPanel->color();
    p.vWidth = vwSpin->value();
    p.nvWidth = nwSpin->value();
    p.vStyle = selectedStyle(vsCombo, d.vStyle);
    p.nvStyle = selectedStyle(nsCombo, d.nvStyle);
    p.sColor = sPanel->color();
    p.pColor = pPanel->color();
    p.sStyle = selectedStyle(sCombo, d.sStyle);
    p.pWidth = pwSpin->value();
    p.pRad = prSpin->value();
    StoreDrawingPreferences(file, p);
}

void TForm3::vPanelClick() { pickColor(vPanel); }
void TForm3::nvPanelClick() { pickColor(nvPanel); }
void TForm3::sPanelClick() { pickColor(sPanel); }
void TForm3::pPanelClick() { pickColor(pPanel); }

void TForm3::pickColor(ColorSwatch* panel)
{
    // The colour dialog opens on the last colour accepted in any swatch, not on this swatch's own
    // colour. Cancelling leaves both the swatch and lastColor_ unchanged.
    ColorDialog1->setCurrentColor(toQColor(lastColor_));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    lastColor_ = fromQColor(ColorDialog1->selectedColor());
    panel->setColor(lastColor_);
}

void TForm3::showEvent(QShowEvent* event)
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void RunPreferencesDialog(TForm3& dialog)
{
    // Re-reading first makes the dialog open on the file's values, made safe as ApplyPreferences
    // makes them, rather than on what was drawn before.
    ApplyPreferences();
    dialog.fill(DrawingPreferences);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A missing file only counts as an error after OK; Cancel returns before this check.
    if (!SettingsFile)
        throw std::logic_error("the settings file is not open");
    // If store throws, the exception carries PreferencesNotApplied and the second ApplyPreferences
    // is skipped, so the solid keeps its old look.
    try {
        dialog.store(*SettingsFile);
    } catch (const EIniFileException& e) {
        throw e.WithNote(PreferencesNotApplied);
    }
    // Applying after the write hands the new look to CurrentSolid, if there is one.
    ApplyPreferences();
}
