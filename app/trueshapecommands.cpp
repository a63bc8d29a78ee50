#include "app/form1.h"
#include "measure/trueshape.h"
#include "lesson/picture.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

constexpr int TrueShapePanelWidth = 280;
// Below this the names and lengths would crowd the figure.
constexpr int SmallestPicture = 160;

}

// View > True shape: a panel with the section laid flat at its true size and angles.
void TForm1::buildTrueShape()
{
    TrueShapeView = new QLabel;
    TrueShapeView->setObjectName("TrueShapeView");
    TrueShapeView->setAlignment(Qt::AlignCenter);
    scaleTrueShape(1);
    TrueShapeView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TrueShapeView->setWordWrap(true);
    TrueShapeDock = new QDockWidget(tr("True shape"), this);
    TrueShapeDock->setObjectName("TrueShapeDock");
    TrueShapeDock->setWidget(TrueShapeView);
    addDockWidget(Qt::RightDockWidgetArea, TrueShapeDock);
    resizeDocks({TrueShapeDock}, {TrueShapePanelWidth}, Qt::Horizontal);
    TrueShapeDock->setVisible(SettingsFile->ReadBool("Window", "TrueShape", false));
    connect(TrueShapeDock, &QDockWidget::visibilityChanged, this, [this] { showTrueShape(); });
    TrueShape1 = TrueShapeDock->toggleViewAction();
    TrueShape1->setText(tr("&True shape"));
    TrueShape1->setObjectName("TrueShape1");
    TrueShape1->setStatusTip(tr("Show the section laid flat, at its true size and angles"));
    menuBar()->findChild<QMenu*>("View")->addAction(TrueShape1);
}

// The figure's least height grows with the presentation size, as its names and lengths do: a panel
// squeezed by the Section panel above it takes its room from that one, which scrolls. Its least
// width stays, so that a small window keeps room for the drawing.
void TForm1::scaleTrueShape(double scale)
{
    TrueShapeView->setMinimumSize(SmallestPicture, int(SmallestPicture * scale));
}

// Painted afresh at the panel's size, as an exported picture is, whenever the section changes
// or the panel is resized; a hidden panel costs nothing.
void TForm1::showTrueShape()
{
    if (!TrueShapeView || TrueShapeDock->isHidden())
        return;
    // A pupil's section not yet constructed is not given away.
    const bool shown = sectionShown().Panels;
    const std::optional<TrueShape> shape = CurrentSolid && shown ? TrueShapeOf(*CurrentSolid) : std::nullopt;
    if (!shape) {
        TrueShapeView->setPixmap({});
        TrueShapeView->setText(shown ? tr("The section shows here at its true size once there is one.")
                                     : tr("The true shape shows once the section is constructed."));
        return;
    }
    PictureOptions look = screenLook({});
    look.WholeArea = true;
    look.Scale = std::clamp(int(std::ceil(devicePixelRatioF())), 1, MaxPictureScale);
    const QSize area = TrueShapeView->size();
    QImage picture = PngPicture(*TrueShapeFigure(*shape, *CurrentSolid), area, look);
    TrueShapeView->setPixmap(QPixmap::fromImage(std::move(picture)));
}
