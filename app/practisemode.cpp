/*
 * A dock that runs a practice on a solid. Start copies the solid's three picked references, builds
 * a Practise, reapplies a saved attempt's actions and installs an overlay on the solid that paints
 * the TracePicture of the work and a ring around a tool's first pick. A click is resolved by
 * PractisePicking according to the checked tool into an action, which carryOut applies. showWork
 * then rebuilds the picture and the step list and hides the section until it is finished. End
 * removes the overlay, shows the section again and clears all state; Follow ends the practice when
 * the solid or its picked points change.
 */
#include "app/practisemode.h"
#include "names/pointnames.h"
#include "app/steplist.h"
#include "practise/practisepicking.h"
#include "trace/tracepicture.h"
#include "section/pointplace.h"
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One row per tool: its single-key shortcut, object name, caption, and the hint that becomes both
// status tip and tooltip.
struct ToolItem {
    Practise::Tool Tool;
    Qt::Key Key;
    const char* Name;
    const char* Caption;
    const char* Hint;
};

// The table's order is the order of the toolbar's buttons; QT_TRANSLATE_NOOP only marks the
// strings, which tr translates where they are used.
const ToolItem ToolItems[] = {
    {Practise::Tool::Line, Qt::Key_L, "PractiseLine", QT_TRANSLATE_NOOP("PractiseMode", "Line"),
     QT_TRANSLATE_NOOP("PractiseMode", "A line through two known points: click one, then the other")},
    {Practise::Tool::ExtendEdge, Qt::Key_E, "PractiseExtend", QT_TRANSLATE_NOOP("PractiseMode", "Extend edge"),
     QT_TRANSLATE_NOOP("PractiseMode", "The line of an edge across the drawing area: click the edge")},
    {Practise::Tool::Meet, Qt::Key_M, "PractiseMeet", QT_TRANSLATE_NOOP("PractiseMode", "Meet"),
     QT_TRANSLATE_NOOP("PractiseMode", "The point where two drawn lines meet: click where they cross")},
    {Practise::Tool::Parallel, Qt::Key_P, "PractiseParallel", QT_TRANSLATE_NOOP("PractiseMode", "Parallel"),
     QT_TRANSLATE_NOOP("PractiseMode", "A line through a known point parallel to a drawn line: click the point, then the line")},
    {Practise::Tool::Side, Qt::Key_S, "PractiseSide", QT_TRANSLATE_NOOP("PractiseMode", "Side"),
     QT_TRANSLATE_NOOP("PractiseMode", "Mark a drawn line's segment inside a face as a side of the section: click the line")},
};

// The marker of a point picked as a tool's first, in the colour of the current step.
constexpr TColor PickedColor = clRed;
// Passed through canvas.markerRadius, so the drawn radius may differ from this number.
constexpr int PickedRingRadius = 7;

}

PractiseMode::PractiseMode(QMainWindow* parent, std::function<void(const std::function<void()>&)> run)
    : QDockWidget(tr("Practise"), parent), run_(std::move(run))
{
    setObjectName("PractiseDock");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    message_ = new QLabel;
    message_->setObjectName("PractiseMessage");
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message_);
    list_ = NewStepList("PractiseSteps");
    layout->addWidget(list_, 1);
    setWidget(body);

    Tools = new QToolBar(tr("Practise tools"), parent);
    Tools->setObjectName("PractiseTools");
    Tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolGroup_ = new QActionGroup(this);
    // ExclusiveOptional lets a checked tool be unchecked by triggering it again, leaving no tool
    // in hand, which Click then refuses.
    toolGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ToolItem& item : ToolItems) {
        QAction* action = Tools->addAction(tr(item.Caption));
        action->setObjectName(item.Name);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(item.Key));
        action->setStatusTip(tr(item.Hint));
        action->setToolTip(QStringLiteral("%1 (%2)").arg(tr(item.Hint), action->shortcut().toString(QKeySequence::NativeText)));
        action->setData(int(item.Tool));
        toolGroup_->addAction(action);
    }
    connect(toolGroup_, &QActionGroup::triggered, this, [this](QAction* action) {
        // Changing or dropping the tool discards a half-made pick, so a point picked for Line does
        // not carry over into Parallel.
        picked_.reset();
        if (action->isChecked())
            setMessage(action->statusTip() + ".", false);
        // Repaints so that a pick ring disappears; solid_ is set only while a practice runs.
        if (solid_)
            run_([this] { solid_->PaintPicture(); });
    });
    Tools->addSeparator();
    HintAction = Tools->addAction(tr("&Hint"));
    HintAction->setObjectName("PractiseHint");
    HintAction->setShortcut(QKeySequence(Qt::Key_H));
    HintAction->setStatusTip(tr("Name the next useful step; press again to draw it"));
    connect(HintAction, &QAction::triggered, this, [this] { run_([this] { Hint(); }); });
    parent->addToolBar(Qt::TopToolBarArea, Tools);
    // The toolbar is shown by Start and hidden again by End.
    Tools->hide();

    PractiseAction = new QAction(tr("&Practise"), this);
    PractiseAction->setObjectName("Practise1");
    PractiseAction->setCheckable(true);
    PractiseAction->setStatusTip(tr("Construct the section yourself, step by step, with every step checked"));
    connect(PractiseAction, &QAction::triggered, this, [this](bool on) {
        run_([this, on] {
            // Only switching off is handled here; switching on is left to the window's handler on
            // the same action.
            if (!on)
                End();
        });
    });
    // Closing the dock by its own button ends the practice too.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool open) {
        run_([this, open] {
            if (!open)
                End();
        });
    });
    hide();
    // With no practice yet, this leaves the Practise action unchecked and the hint and tools
    // disabled.
    updateControls();
}

PractiseMode::~PractiseMode() = default;

bool PractiseMode::Start(gxObject& solid, const std::vector<Practise::Action>& attempt)
{
    // Ending first removes the previous overlay and restores that solid before a new practice is
    // set up.
    End();
    // The picked references are kept so that Follow can tell later whether a point has moved.
    std::copy_n(solid.PickedRefs, 3, refs_);
    const TraceInput input = PickedInput(solid);
    auto practise = std::make_unique<Practise>(solid, input);
    const QStringList given = PickedNames(solid);
    // On refusal the dock is shown with the reason, but practise_ stays null, so Active is false.
    // An empty refusal text falls back to the generic message.
    if (solid.PickedCount != 3 || !practise->valid()) {
        setMessage(practise->refusal().isEmpty() ? tr("Pick three points of a section first: the practice constructs it.")
                                                 : practise->refusal(),
                   true);
        show();
        updateControls();
        return false;
    }
    practise_ = std::move(practise);
    // The saved actions are applied again in their order; their outcomes are not shown.
    for (const Practise::Action& action : attempt)
        practise_->apply(action);
    solid_ = &solid;
    // The picture must exist before the overlay below is installed, since the overlay paints it.
    drawWork();
    // The overlay captures this; End clears it again. The first pick is either a point found,
    // looked up in the work, or a vertex of the solid.
    solid.Overlay = [this](TCanvas& canvas) {
        picture_->paint(*solid_, canvas);
        if (!picked_)
            return;
        const PractisePicking picking(*practise_, *picture_, *solid_);
        const Point3D at = picked_->kind == Practise::Known::Kind::Point
                               ? practise_->work().points[picked_->index].position
                               : practise_->solid().Vertices[picked_->index];
        // With no image for the picked place, no ring is drawn; the brush is set back to solid
        // afterwards.
        if (const auto image = picking.imageOf(at)) {
            canvas.Pen.setColor(PickedColor);
            canvas.Pen.setStyle(psSolid);
            canvas.Pen.setWidth(2);
            canvas.Brush.setStyle(bsClear);
            const int r = canvas.markerRadius(PickedRingRadius);
            canvas.Ellipse(toPixel(image->x() - r), toPixel(image->y() - r), toPixel(image->x() + r) + 1,
                           toPixel(image->y() + r) + 1);
            canvas.Brush.setStyle(bsSolid);
        }
    };
    show();
    Tools->show();
    // An attempt that already finishes the section shows the closing message; given holds three
    // names because the count was checked above.
    setMessage(practise_->finished() ? practise_->closingMessage()
                                     : tr("Construct the section through %1, %2 and %3. Choose a tool above the drawing.")
                                           .arg(given[0], given[1], given[2]),
               false);
    showWork();
    return true;
}

void PractiseMode::End()
{
    // Follow nulls solid_ when the solid changed, so a solid that may be gone is not touched here.
    if (solid_) {
        solid_->Overlay = nullptr;
        solid_->SectionHidden = false;
        solid_->PaintPicture();
    }
    solid_ = nullptr;
    practise_.reset();
    picture_.reset();
    picked_.reset();
    hintNamed_ = false;
    // setChecked does not emit triggered, so the group's handler does not run for this.
    if (QAction* tool = toolGroup_->checkedAction())
        tool->setChecked(false);
    list_->clear();
    Tools->hide();
    updateControls();
}

std::optional<QStringList> PractiseMode::NamesBuilt() const
{
    if (!practise_ || practise_->finished())
        return std::nullopt;
    // picture_ exists whenever practise_ does, because Start draws the work before returning.
    return picture_->namesMade();
}

void PractiseMode::Follow(gxObject* solid)
{
    // moved compares each current picked reference with the copy taken at Start.
    const auto moved = [&] {
        for (int i = 0; i < 3; ++i)
            if (!SamePlace(solid->PickedRefs[i], refs_[i]))
                return true;
        return false;
    };
    // The practice ends for a different solid, a picked count other than three, or any moved
    // point; moved runs only when the count is three.
    if (practise_ && (solid != solid_ || solid->PickedCount != 3 || moved())) {
        // The solid practised on may be gone: only the one still shown is given back its section.
        if (solid != solid_)
            solid_ = nullptr;
        End();
    }
    updateControls();
}

Practise::Tool PractiseMode::tool() const
{
    // A tool must be checked; Click checks this before calling.
    return Practise::Tool(toolGroup_->checkedAction()->data().toInt());
}

void PractiseMode::Click(double x, double y)
{
    if (!practise_)
        return;
    if (!toolGroup_->checkedAction()) {
        setMessage(tr("Choose a tool first: Line, Extend edge, Meet, Parallel or Side."), true);
        return;
    }
    const PractisePicking picking(*practise_, *picture_, *solid_);
    const QPointF at(x, y);
    using Tool = Practise::Tool;
    const Tool t = tool();
    Practise::Action action{.tool = t};
    // Line takes two known points; Parallel takes a point and then a line. The first click of
    // either only stores the point in picked_ and repaints to show the ring; the second Line click
    // fills a and b, while the second Parallel click falls through to the last branch.
    if (t == Tool::Line || (t == Tool::Parallel && !picked_)) {
        const std::optional<Practise::Known> known = picking.knownAt(at);
        if (!known) {
            setMessage(tr("Click a known point: a given point, a vertex of the solid or a point found."), true);
            return;
        }
        if (!picked_) {
            picked_ = known;
            setMessage(t == Tool::Line ? tr("Now click the line's second point.") : tr("Now click the drawn line to be parallel to."), false);
            solid_->PaintPicture();
            return;
        }
        action.a = *picked_;
        action.b = *known;
    } else if (t == Tool::ExtendEdge) {
        const std::optional<int32_t> edge = picking.edgeAt(at);
        if (!edge) {
            setMessage(tr("Click an edge of the solid."), true);
            return;
        }
        action.first = {Practise::LineRef::Kind::Edge, *edge};
    } else if (t == Tool::Meet) {
        const auto crossing = picking.crossingAt(at);
        if (!crossing) {
            setMessage(tr("Click where two drawn lines cross."), true);
            return;
        }
        action.first = crossing->first;
        action.second = crossing->second;
    } else {
        const std::optional<Practise::LineRef> line = picking.lineAt(at);
        if (!line) {
            setMessage(tr("Click a drawn line."), true);
            return;
        }
        // For Side no point has been picked, so a is a default Known; for Parallel it is the
        // stored first point.
        action.a = picked_.value_or(Practise::Known{});
        action.first = *line;
    }
    // The pick is cleared before applying, so a refused action also starts over from its first
    // click.
    picked_.reset();
    carryOut(action);
}

void PractiseMode::carryOut(const Practise::Action& action)
{
    hintNamed_ = false;
    const Practise::Outcome outcome = practise_->apply(action);
    // A refused action is shown as a refusal, which also emits Refused.
    setMessage(outcome.text, !outcome.accepted);
    showWork();
}

bool PractiseMode::Cancel()
{
    // Cancel does something only while a practice runs with a tool checked.
    QAction* inHand = practise_ ? toolGroup_->checkedAction() : nullptr;
    if (!inHand)
        return false;
    inHand->setChecked(false);
    picked_.reset();
    setMessage(tr("Tool put down."), false);
    solid_->PaintPicture();
    return true;
}

void PractiseMode::Undo()
{
    if (!practise_)
        return;
    picked_.reset();
    hintNamed_ = false;
    // undo reports whether a step was taken back.
    setMessage(practise_->undo() ? tr("The last step is taken back.") : tr("There is no step to take back."), false);
    showWork();
}

void PractiseMode::Hint()
{
    if (!practise_ || practise_->finished())
        return;
    // First press: the hint is only named, and hintNamed_ is set only when a hint exists, so with
    // no hint the next press asks again. Any step, undo or click clears the flag, so a stale hint
    // is never drawn.
    if (!hintNamed_) {
        const std::optional<Practise::Hint> hint = practise_->hint();
        setMessage(hint ? tr("Hint: %1 Press H again to have it drawn.").arg(hint->text)
                        : tr("No hint: the rules cannot go on from here. Take a step back."),
                   false);
        hintNamed_ = hint.has_value();
        return;
    }
    hintNamed_ = false;
    picked_.reset();
    // The second press draws the named hint as a step, reported like any other action.
    const Practise::Outcome outcome = practise_->takeHint();
    setMessage(outcome.text, !outcome.accepted);
    showWork();
}

QString PractiseMode::Message() const
{
    return message_->text();
}

void PractiseMode::setMessage(const QString& text, bool refusal)
{
    message_->setText(text);
    // Refusals are shown in bold red; any other message resets the style.
    message_->setStyleSheet(refusal ? QStringLiteral("color: #b00000; font-weight: bold") : QString());
    if (refusal)
        emit Refused(text);
}

void PractiseMode::drawWork()
{
    // The picture is rebuilt from scratch and shows every step.
    picture_ = std::make_unique<TracePicture>(practise_->solid(), practise_->work());
    picture_->setShown(picture_->stepCount());
}

void PractiseMode::showWork()
{
    drawWork();
    list_->clear();
    const std::vector<TraceStep>& steps = practise_->work().steps;
    for (size_t i = 0; i < steps.size(); ++i)
        list_->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(steps[i].reason));
    list_->scrollToBottom();
    if (practise_->finished()) {
        setMessage(practise_->closingMessage(), false);
        // Once finished, the tool in hand is put down; updateControls then disables the tools.
        if (QAction* tool = toolGroup_->checkedAction())
            tool->setChecked(false);
    }
    // The solid's own section stays hidden while the pupil works and is shown once the section is
    // finished.
    solid_->SectionHidden = !practise_->finished();
    solid_->PaintPicture();
    updateControls();
}

void PractiseMode::updateControls()
{
    // The Practise action stays checked after the section is finished; only the hint and the tools
    // are disabled then.
    PractiseAction->setChecked(practise_ != nullptr);
    const bool open = practise_ && !practise_->finished();
    HintAction->setEnabled(open);
    toolGroup_->setEnabled(open);
}
