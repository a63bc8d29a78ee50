/*
 * Plays a section construction step by step in a dock panel and draws it over the solid. Follow
 * runs after each window command and ends a construction whose solid or plane has changed; start
 * or ShowAttempt hands the construction to play, which builds a TracePicture, hooks it into the
 * solid's Overlay and fills the step list. Each change of step goes through show, which hides the
 * filled section until the last step, makes the panel tall enough to read the current step, and
 * zooms the picture out so every point made so far is visible. end undoes all of that. picture_,
 * solid_, zoomedOut_ and the remembered plane are the state these methods share.
 */
#include "app/traceplayer.h"
#include "app/steplist.h"
#include "trace/trace.h"
#include "trace/tracepicture.h"
#include "section/pointplace.h"
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The placeholder line of the step list; the macro only marks it for translation, and
// updateControls translates it with tr in this same context.
constexpr const char* NoSectionText =
    QT_TRANSLATE_NOOP("TracePlayer", "Pick three points on the solid: its section is then built here step by step.");
// A step of zooming out while the construction leaves the drawing area, and the most of them.
constexpr double ZoomOutStep = 0.8;
// Twelve failed checks leave the picture at 0.8^12, about 0.069 of its size, and the loop stops
// there whether or not the points fit.
constexpr int MostZoomSteps = 12;

}

// The parent must not be null: the step shortcuts are added to it so that they work anywhere in
// the window, not only in this panel.
TracePlayer::TracePlayer(QWidget* parent, std::function<void(const std::function<void()>&)> run)
    : QDockWidget(tr("Construction steps"), parent), run_(std::move(run))
{
    setObjectName("ConstructionDock");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    list_ = NewStepList("ConstructionSteps");
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton(tr("&Back"));
    next_ = new QPushButton(tr("&Next"));
    all_ = new QPushButton(tr("&All"));
    for (QPushButton* b : {back_, next_, all_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    auto* more = new QHBoxLayout;
    parallels_ = new QCheckBox(tr("&Parallel traces"));
    parallels_->setChecked(true);
    parallels_->setToolTip(tr("Draw a trace parallel to one in a parallel face where that is shorter"));
    copy_ = new QPushButton(tr("&Copy steps"));
    copy_->setToolTip(tr("Put the numbered steps on the clipboard"));
    more->addWidget(parallels_);
    more->addStretch();
    more->addWidget(copy_);
    layout->addLayout(more);
    setWidget(body);

    BackAction = new QAction(tr("Construction step &back"), this);
    BackAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    NextAction = new QAction(tr("Construction step &next"), this);
    NextAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    parent->addAction(BackAction);
    parent->addAction(NextAction);

    // Stepping goes through run_ so that errors and redrawing are handled as for the window's
    // commands; copying only touches the clipboard and is called directly.
    connect(back_, &QPushButton::clicked, this, [this] { run_([this] { Back(); }); });
    connect(BackAction, &QAction::triggered, this, [this] { run_([this] { Back(); }); });
    connect(next_, &QPushButton::clicked, this, [this] { run_([this] { Next(); }); });
    connect(NextAction, &QAction::triggered, this, [this] { run_([this] { Next(); }); });
    connect(all_, &QPushButton::clicked, this, [this] { run_([this] { All(); }); });
    connect(copy_, &QPushButton::clicked, this, [this] { CopySteps(); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is counted from 0 and show takes a number of steps, so clicking the third row
        // shows three steps.
        run_([this, row = list_->row(item)] { show(row + 1); });
    });
    // Another choice of rules is another construction: it starts again.
    connect(parallels_, &QCheckBox::toggled, this, [this] {
        run_([this] {
            // end clears solid_, so the solid is saved first; when nothing was playing it is null
            // and Follow only refreshes the buttons.
            gxObject* solid = solid_;
            end();
            Follow(solid);
        });
    });
    // Closing the panel ends the construction; reopening starts nothing here, the next Follow
    // does.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool open) {
        run_([this, open] {
            if (!open)
                end();
        });
    });
    updateControls();
}

TracePlayer::~TracePlayer() = default;

int TracePlayer::Shown() const
{
    return picture_ ? picture_->shown() : 0;
}

std::optional<QStringList> TracePlayer::NamesBuilt() const
{
    if (!picture_ || picture_->finished())
        return std::nullopt;
    return picture_->namesMade();
}

void TracePlayer::Follow(gxObject* solid)
{
    if (picture_ && (solid != solid_ || !solid->PlaneComplete() || solid->SectionCount == 0 || !showsPlaneOf(*solid))) {
        // The solid shown before may be gone: only the one still shown is given back its section.
        if (solid != solid_)
            solid_ = nullptr;
        end();
    }
    // A construction that came out incomplete is not played, so picture_ stays null and the next
    // Follow tries again.
    if (!picture_ && solid && !isHidden() && solid->PlaneComplete() && solid->SectionCount > 0)
        start(*solid);
    updateControls();
}

void TracePlayer::rememberPlane(const gxObject& solid)
{
    // All three references are copied whatever PickedCount is; showsPlaneOf compares only the
    // first PickedCount of them.
    std::copy_n(solid.PickedRefs, 3, refs_);
    kind_ = solid.PlaneBy;
    reference_ = solid.PlaneReference;
}

bool TracePlayer::showsPlaneOf(const gxObject& solid) const
{
    return solid.PlaneBy == kind_ && std::ranges::equal(solid.PlaneReference, reference_, SamePlace) &&
           std::equal(refs_, refs_ + solid.PickedCount, solid.PickedRefs, SamePlace);
}

void TracePlayer::start(gxObject& solid)
{
    rememberPlane(solid);
    TraceConstruction construction = ConstructSection(solid, PickedInput(solid, parallels_->isChecked()));
    if (construction.complete)
        play(solid, std::move(construction));
}

void TracePlayer::ShowAttempt(gxObject& solid, const gxObject& then, TraceConstruction attempt)
{
    end();
    rememberPlane(solid);
    // Qualified because the member show(int) hides the base class's show().
    QDockWidget::show();
    play(solid, std::move(attempt), &then);
}

void TracePlayer::play(gxObject& solid, TraceConstruction construction, const gxObject* then)
{
    solid_ = &solid;
    // The picture is built from the solid as it stood for the attempt when there is one, but
    // always painted on the current solid.
    picture_ = std::make_unique<TracePicture>(then ? *then : solid, std::move(construction));
    // The overlay refers back to this panel, so end must clear it before the picture and panel go.
    solid.Overlay = [this](TCanvas& canvas) { picture_->paint(*solid_, canvas); };
    list_->clear();
    // One list row per non-empty line of the text, so row i is taken to be step i + 1.
    const QStringList steps = StepsText(picture_->construction()).split('\n', Qt::SkipEmptyParts);
    list_->addItems(steps);
    show(1);
}

void TracePlayer::end()
{
    // Gone before the picture is painted again, so that it names every corner, not only those
    // the steps shown had made.
    picture_.reset();
    if (solid_) {
        solid_->Overlay = nullptr;
        solid_->SectionHidden = false;
        // Undoes the whole zoom-out in one call: zoomedOut_ at 0.64 zooms by 1 / 0.64 = 1.5625.
        if (zoomedOut_ != 1)
            zoomAboutCentre(1 / zoomedOut_);
        solid_->PaintPicture();
    }
    zoomedOut_ = 1;
    solid_ = nullptr;
    list_->clear();
    updateControls();
}

void TracePlayer::show(int steps)
{
    if (!picture_)
        return;
    picture_->setShown(steps);
    // The filled section stays hidden until the last step is shown.
    solid_->SectionHidden = !picture_->finished();
    list_->setCurrentRow(picture_->shown() - 1);
    // The panel is resized before the picture is zoomed and repainted in keepInView.
    keepStepReadable();
    keepInView();
    updateControls();
}

// The current step is read whole, with the one before it where there is room: the panel grows,
// taking the room from the panels above and below it down to their least heights, and the list
// scrolls the two into view.
void TracePlayer::keepStepReadable()
{
    const int row = list_->currentRow();
    if (row < 0)
        return;
    // Lays the items out now so their heights reflect word wrapping at the current width before
    // they are measured.
    list_->doItemsLayout();
    const auto heightOf = [&](int r) { return list_->visualItemRect(list_->item(r)).height(); };
    // Rows 40 and 20 pixels high with a 1-pixel frame give 40 + 20 + 2 = 62.
    const int wanted = heightOf(row) + (row > 0 ? heightOf(row - 1) : 0) + 2 * list_->frameWidth();
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget()); window && list_->height() < wanted)
        growBy(*window, wanted - list_->height());
    // The earlier step is scrolled to first, so that if both do not fit the current step is the
    // one left in view.
    if (row > 0)
        list_->scrollToItem(list_->item(row - 1), QAbstractItemView::EnsureVisible);
    list_->scrollToItem(list_->currentItem(), QAbstractItemView::EnsureVisible);
}

void TracePlayer::growBy(QMainWindow& window, int more)
{
    // A floating panel is not sized by the window's dock layout.
    if (isFloating())
        return;
    QList<QDockWidget*> docks{this};
    QList<int> heights{height()};
    for (QDockWidget* other : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->isHidden() || other->isFloating() ||
            window.dockWidgetArea(other) != window.dockWidgetArea(this))
            continue;
        const int spare = std::max(0, other->height() - other->minimumSizeHint().height());
        // more minus what has been taken so far is what is still needed: with more = 50, a first
        // panel with 30 spare gives 30 and a second with 40 spare gives only 20.
        const int taken = std::min(spare, more - (heights[0] - height()));
        docks.append(other);
        heights.append(other->height() - taken);
        heights[0] += taken;
    }
    window.resizeDocks(docks, heights, Qt::Vertical);
    // Laid out now, so that the list scrolls within its new height.
    window.layout()->activate();
    widget()->layout()->activate();
}

void TracePlayer::keepInView()
{
    gxObject& s = *solid_;
    double zoom = 1;
    if (picture_->finished()) {
        // At the last step the accumulated zoom-out is undone, bringing zoomedOut_ back to 1.
        zoom = 1 / zoomedOut_;
    } else {
        // The points shown reach this far from the centre; the solid's own outline fits already.
        const QRectF area(0, 0, s.CanvasWidth, s.CanvasHeight);
        const QPointF centre(s.CanvasWidth / 2, s.CanvasHeight / 2);
        // Each pass tests every point made by the steps shown, projected and then scaled about the
        // centre by the zoom being tried, against the drawing area less a 10-pixel margin.
        for (int k = 0; k < MostZoomSteps; ++k) {
            bool inside = true;
            const TraceConstruction& c = picture_->construction();
            for (int step = 0; step < picture_->shown() && inside; ++step)
                for (const int32_t p : c.steps[step].newPoints) {
                    const Point3D at = picture_->pointNow(s, c.points[p].position);
                    double x = at.x, y = at.y;
                    s.Project(x, y, at.z);
                    inside = inside && area.adjusted(10, 10, -10, -10).contains(centre + zoom * (QPointF(x, y) - centre));
                }
            if (inside)
                break;
            zoom *= ZoomOutStep;
        }
    }
    zoomedOut_ *= zoom;
    // Before the last step zoom never exceeds 1, so stepping back keeps the picture as small as it
    // already is.
    if (zoom != 1)
        zoomAboutCentre(zoom);
    s.PaintPicture();
}

// The picture shrinks, never the solid, so that the perspective stays as it is.
void TracePlayer::zoomAboutCentre(double factor)
{
    solid_->ZoomPicture(factor, solid_->CanvasWidth / 2, solid_->CanvasHeight / 2);
}

void TracePlayer::Back()
{
    // Back stops at one step shown.
    if (picture_ && picture_->shown() > 1)
        show(picture_->shown() - 1);
}

void TracePlayer::Next()
{
    if (picture_)
        show(picture_->shown() + 1);
}

void TracePlayer::All()
{
    if (picture_)
        show(picture_->stepCount());
}

void TracePlayer::CopySteps()
{
    if (picture_)
        QApplication::clipboard()->setText(StepsText(picture_->construction()));
}

void TracePlayer::updateControls()
{
    const int shown = Shown(), count = picture_ ? picture_->stepCount() : 0;
    // The keys stay taken at either end, or Ctrl+Right would reach the window as Right and move
    // the solid.
    back_->setEnabled(shown > 1);
    next_->setEnabled(shown < count);
    all_->setEnabled(shown < count);
    copy_->setEnabled(count > 0);
    // Added only to an empty list, so repeated calls do not repeat the line.
    if (!picture_ && list_->count() == 0)
        list_->addItem(tr(NoSectionText));
}
