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
constexpr double GrowthStep = 1.2;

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

// Painted afresh at the panel's size, as an exported picture is, whenever the section's true
// shape changes or the panel is resized; a hidden panel costs nothing.
void TForm1::showTrueShape()
{
    if (!TrueShapeView || TrueShapeDock->isHidden())
        return;
    // A pupil's section not yet constructed is not given away.
    const bool shown = sectionShown().Panels;
    const std::optional<TrueShape> shape = CurrentSolid && shown ? TrueShapeOf(*CurrentSolid) : std::nullopt;
    if (!shape) {
        shownTrueShape_.reset();
        TrueShapeView->setPixmap({});
        TrueShapeView->setText(shown ? tr("The section shows here at its true size once there is one.")
                                     : tr("The true shape shows once the section is constructed."));
        return;
    }
    PictureOptions look = screenLook({});
    look.WholeArea = true;
    look.Scale = std::clamp(int(std::ceil(devicePixelRatioF())), 1, MaxPictureScale);
    // This runs ten times a second while the picture moves, and a spin leaves the figure as it is.
    ShownTrueShape figure{*shape, TrueShapeView->size(), look, DrawingPreferences};
    if (shownTrueShape_ == figure)
        return;
    // The figure at its usual size is painted once; other sizes are tried only where it leaves a
    // measure out.
    int leftOut = 0;
    QImage picture = PngPicture(*TrueShapeFigure(*shape, *CurrentSolid, TrueShapeSpan, &leftOut), figure.area, look);
    if (leftOut > 0)
        picture = PngPicture(*FittedTrueShapeFigure(*shape, *CurrentSolid, figure.area, look, &leftOut), figure.area, look);
    TrueShapeView->setPixmap(QPixmap::fromImage(std::move(picture)));
    shownTrueShape_ = std::move(figure);
    if (leftOut > 0)
        growTrueShape();
}

// A figure with measures left out asks for a larger panel, a step at a time (each is painted as
// it comes), until it has room or the panel takes a third of the window's width and its share of
// the height: half of it, or less where other panels stand above or below it (the current step
// keeps room to be read whole). The drawing keeps the rest.
void TForm1::growTrueShape()
{
    const auto beside = std::ranges::count_if(openPanels(), [this](QWidget* panel) {
        auto* dock = static_cast<QDockWidget*>(panel);
        return dock != TrueShapeDock && !dock->isFloating() && dockWidgetArea(dock) == dockWidgetArea(TrueShapeDock);
    });
    const QSize most(width() / 3, height() / int(std::max<qsizetype>(2, beside + 1)));
    const QSize least = TrueShapeView->minimumSize();
    const QSize next = (TrueShapeView->size() * GrowthStep).boundedTo(most).expandedTo(least);
    if (next != least)
        TrueShapeView->setMinimumSize(next);
}
