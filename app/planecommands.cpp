#include "app/areaplot.h"
#include "app/form1.h"
#include "app/statusbar.h"
#include "measure/areacurve.h"
#include "construction/planemotion.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A small step moves the plane by this share of the solid's depth along it, a large one by ten.
constexpr double SmallStep = 0.01;
constexpr double LargeStep = 0.1;
// The slider's positions across the solid's depth.
constexpr int SliderPositions = 1000;

}

// The Edit menu's plane steps, and the Section panel: slider, area plot and facts.
QWidget* TForm1::buildPlaneMotion(QMenu* edit)
{
    edit->addSeparator();
    const struct {
        const char* text;
        const char* name;
        QKeyCombination key;
        double share;
    } steps[] = {
        {QT_TR_NOOP("Move the plane &forward"), "PlaneForward1", Qt::ALT | Qt::Key_Up, SmallStep},
        {QT_TR_NOOP("Move the plane &back"), "PlaneBack1", Qt::ALT | Qt::Key_Down, -SmallStep},
        {QT_TR_NOOP("Move the plane forward a &long way"), "PlaneForwardFar1", Qt::ALT | Qt::Key_PageUp, LargeStep},
        {QT_TR_NOOP("Move the plane back a lon&g way"), "PlaneBackFar1", Qt::ALT | Qt::Key_PageDown, -LargeStep},
    };
    for (size_t k = 0; k < std::size(steps); ++k) {
        QAction* step = PlaneSteps[k] = edit->addAction(tr(steps[k].text));
        step->setObjectName(steps[k].name);
        step->setShortcut(steps[k].key);
        step->setStatusTip(tr("Move the cutting plane parallel to itself"));
        connect(step, &QAction::triggered, this, [this, share = steps[k].share] { RunFrame([=, this] { MovePlaneBy(share); }); });
    }

    PlaneSlider = new QSlider(Qt::Horizontal);
    PlaneSlider->setObjectName("PlaneSlider");
    PlaneSlider->setRange(0, SliderPositions);
    PlaneSlider->setToolTip(tr("Move the cutting plane parallel to itself"));
    connect(PlaneSlider, &QSlider::valueChanged, this, [this](int value) { RunFrame([=, this] { PlaneSliderMoved(value); }); });
    AreaPlot1 = new AreaPlot;
    AreaPlot1->setObjectName("AreaPlot");
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 0);
    // The captions wrap, as the facts do, so that the panel never needs scrolling sideways.
    const auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    };
    layout->addWidget(caption(tr("Plane:")));
    layout->addWidget(PlaneSlider);
    layout->addWidget(caption(tr("Area against the plane's offset:")));
    layout->addWidget(AreaPlot1);
    layout->addWidget(FactsLabel, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);
    return scroll;
}

void TForm1::MovePlaneBy(double share)
{
    if (!CurrentSolid || !CanMovePlane(*CurrentSolid)) {
        StatusBar1->Panels[2]->setText(tr("There is no section to move: click three points on the solid first."));
        return;
    }
    gxObject& s = *CurrentSolid;
    MovePlaneTo(s, PlaneOffsetOf(s) + share * OffsetRangeOf(s).span());
    showPlaneFrame();
}

void TForm1::PlaneSliderMoved(int value)
{
    if (!CurrentSolid || !CanMovePlane(*CurrentSolid))
        return;
    const OffsetRange range = OffsetRangeOf(*CurrentSolid);
    MovePlaneTo(*CurrentSolid, range.low + range.span() * value / SliderPositions);
    showPlaneFrame();
}

// The slider and the plot's mark, which follow every frame of a motion.
void TForm1::showPlanePosition()
{
    const bool movable = CurrentSolid && CanMovePlane(*CurrentSolid);
    PlaneSlider->setEnabled(movable);
    if (!movable) {
        AreaPlot1->setCurrent(std::nullopt);
        return;
    }
    const OffsetRange range = OffsetRangeOf(*CurrentSolid);
    const QSignalBlocker quiet(PlaneSlider);
    PlaneSlider->setValue(int(std::lround((PlaneOffsetOf(*CurrentSolid) - range.low) / range.span() * SliderPositions)));
    AreaPlot1->setCurrent(CurveOffsetOf(*CurrentSolid));
}

// The section and what follows it at once in a frame of the plane's motion: the slider, the
// plot's mark and the true shape; the facts' text follows when the motion settles.
void TForm1::showPlaneFrame()
{
    showPlanePosition();
    showTrueShape();
}

// The curve changes only with the plane's direction and the solid, never in a motion's frame; it
// is worked out again only when the plane's offsets across the solid differ from the last ones.
void TForm1::showPlaneState()
{
    if (!AreaPlot1)
        return;
    // While the section is hidden the curve is none, which its shapes would give away.
    std::vector<double> depths;
    if (CurrentSolid && CanMovePlane(*CurrentSolid) && sectionShown().Panels) {
        const std::optional<Plane> plane = CuttingPlane(*CurrentSolid);
        const double l = NormalLength(*plane);
        for (const Point3D& v : CurrentSolid->Vertices)
            depths.push_back((PlaneValue(*plane, v) / l) + PlaneOffsetOf(*CurrentSolid));
    }
    const bool same = depths.size() == curveDepths_.size() &&
                      std::ranges::equal(depths, curveDepths_, [](double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(a)); });
    if (!same) {
        curveDepths_ = depths;
        AreaPlot1->setCurve(CurrentSolid && !depths.empty() ? AreaCurveOf(*CurrentSolid) : AreaCurve{});
    }
    showPlanePosition();
}
