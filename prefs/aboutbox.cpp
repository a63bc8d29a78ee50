/*
 * Builds the About dialog and the program's icon, drawn by hand as a small cube with a translucent
 * section. The dialog places its labels and button at fixed pixel positions and shrinks any label
 * text that would run past the label's width.
 */
#include "prefs/aboutbox.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Where the intended font is missing its stand-in may run wider; the text then gets smaller
// rather than cut off at the dialog's edge.
void fitTextToWidth(QLabel* label)
{
    QFont font = label->font();
    // Shrinks the font one pixel at a time and stops at 6 px, even if the text still overflows. It
    // reads the label's width, so it must run after setGeometry.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

}

// A wire-frame cube cut by a blue section, the program's subject in one picture.
QPixmap ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF front[] = {{3, 11}, {21, 11}, {21, 29}, {3, 29}};
    const QPointF back[] = {{11, 3}, {29, 3}, {29, 21}, {11, 21}};
    // The section is filled before the edges so that the black outline is drawn over it. The back
    // face is the front one moved 8 px right and 8 px up, and the dashed grey lines from back[3]
    // are the hidden edges.
    p.setBrush(QColor(128, 128, 255, 170));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({front[0], back[2], front[2]}));
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(back[3], back[0]);
    p.drawLine(back[3], back[2]);
    p.drawLine(back[3], front[3]);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(front, 4);
    p.drawPolyline(QPolygonF({front[0], back[0], back[1], back[2], front[2]}));
    p.drawLine(front[1], back[1]);
    return pixmap;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutBox");
    setWindowTitle(tr("About..."));
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(273, 128);

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(16, 16, 41, 41);
    image->setPixmap(ProgramIcon());

    auto* name = new QLabel("Vek Planeforge", this);
    name->setObjectName("Label1");
    name->setGeometry(64, 16, 202, 32);
    QFont nameFont("Arial");
    nameFont.setBold(true);
    nameFont.setPixelSize(27);
    name->setFont(nameFont);
    fitTextToWidth(name);

    auto* version = new QLabel(tr("version %1").arg("1.0"), this);
    version->setObjectName("Label3");
    version->setGeometry(208, 46, 52, 13);
    fitTextToWidth(version);

    auto* authors = new QLabel(tr("by the Vek Planeforge authors"), this);
    authors->setObjectName("Label2");
    authors->setGeometry(88, 64, 175, 13);
    fitTextToWidth(authors);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("Button1");
    ok->setGeometry(192, 96, 75, 25);
    // OK is the default button, so Enter closes the dialog through accept.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
