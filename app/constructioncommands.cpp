#include "app/form1.h"
#include "app/paintbox.h"
#include "app/statusbar.h"
#include "app/practisemode.h"
#include "app/traceplayer.h"
#include "construction/history.h"
#include "names/labels.h"
#include "names/pointnames.h"
#include "measure/sectionfacts.h"
#include "construction/snapping.h"
#include "construction/dragging.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QAction>
#include <memory>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

const QString DisplaySection = "Display";
const QString WindowSection = "Window";
// Wide enough for the longest line of facts, an edge's ratio, at the window's font.
constexpr int FactsPanelWidth = 200;

// The panel wraps long lines, but never inside a ratio ("BQ : QB1 = 1 : 3") nor between a length
// and its unit ("0.571 r"): a line that starts with ": 1" or "r" reads wrong from the back of a
// room. The facts elsewhere (--facts, the worksheet's key) keep plain spaces.
QString keptTogether(QString facts)
{
    static const QRegularExpression lengthAndUnit(QStringLiteral("(\\d) ([ar][\u00b2\u00b3]?)(?!\\w)"));
    facts.replace(QStringLiteral(" : "), QStringLiteral("\u00a0:\u00a0"));
    facts.replace(lengthAndUnit, QStringLiteral("\\1\u00a0\\2"));
    return facts;
}

}

// The Edit menu, the construction items of the View menu and the section facts panel.
void TForm1::buildConstruction()
{
    QMenu* view = menuBar()->findChild<QMenu*>("View");
    QMenu* edit = new QMenu(tr("&Edit"), menuBar());
    edit->setObjectName("Edit");
    menuBar()->insertMenu(view->menuAction(), edit);
    Undo1 = edit->addAction(tr("&Undo point"));
    Undo1->setObjectName("Undo1");
    Undo1->setStatusTip(tr("Take back the last point"));
    Undo1->setShortcuts({QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(Undo1, &QAction::triggered, this, [this] {
        Run([this] {
            if (Practising->Active())
                Practising->Undo();
            else if (CurrentSolid)
                UndoPoint(*CurrentSolid);
        });
    });
    Redo1 = edit->addAction(tr("&Redo point"));
    Redo1->setObjectName("Redo1");
    Redo1->setStatusTip(tr("Put back the point taken back last"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(Redo1, &QAction::triggered, this, [this] { Run([] { if (CurrentSolid) RedoPoint(*CurrentSolid); }); });
    edit->addAction(Pointbyname1);

    FactsLabel = new QLabel;
    FactsLabel->setObjectName("SectionFacts");
    FactsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FactsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FactsLabel->setMargin(6);
    FactsLabel->setWordWrap(true);
    FactsDock = new QDockWidget(tr("Section"), this);
    FactsDock->setObjectName("SectionDock");
    FactsDock->setWidget(buildPlaneMotion(edit));
    addDockWidget(Qt::RightDockWidgetArea, FactsDock);
    resizeDocks({FactsDock}, {FactsPanelWidth}, Qt::Horizontal);
    FactsDock->setVisible(SettingsFile->ReadBool(WindowSection, "SectionFacts", false));
    connect(FactsDock, &QDockWidget::visibilityChanged, this, &TForm1::repaintNames);

    view->addSeparator();
    Snap1 = view->addAction(tr("S&nap to vertices and edges"));
    Snap1->setObjectName("Snap1");
    Snap1->setStatusTip(tr("Clicks near a vertex, an edge's midpoint or an edge take it exactly"));
    Labels1 = view->addAction(tr("&Labels"));
    Labels1->setObjectName("Labels1");
    Labels1->setStatusTip(tr("Show the names of the vertices and points"));
    for (QAction* item : {Snap1, Labels1}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this] { Run([this] { displayOptionsChanged(); }); });
    }
    SectionFacts1 = FactsDock->toggleViewAction();
    SectionFacts1->setText(tr("Section &facts"));
    SectionFacts1->setObjectName("SectionFacts1");
    SectionFacts1->setStatusTip(tr("Show or hide the facts of the section"));
    view->addAction(SectionFacts1);
    readDisplaySettings();

    // The given points of an exercise stay where they are.
    PaintBox1->MarkerAt = [this](int x, int y) {
        return CurrentSolid && !Practising->Active() ? ::MarkerAt(*CurrentSolid, x, y) : -1;
    };
    connect(PaintBox1, &TPaintBox::Hovered, this, [this](int x, int y) { RunFrame([&] { PaintBox1Hover(x, y); }); });
    connect(PaintBox1, &TPaintBox::Left, this, [this] { RunFrame([this] { PaintBox1Left(); }); });
    connect(PaintBox1, &TPaintBox::PointGrabbed, this, [this](int index) {
        if (CurrentSolid && index < CurrentSolid->PickedCount)
            dragOrigin_ = CurrentSolid->PickedRefs[index];
    });
    connect(PaintBox1, &TPaintBox::PointDragged, this, [this](int index, int x, int y) {
        RunFrame([&] { PaintBox1PointDrag(index, x, y); });
    });
    connect(PaintBox1, &TPaintBox::PointDragCancelled, this, [this](int index) {
        Run([&] { if (CurrentSolid) MovePickedPoint(*CurrentSolid, index, dragOrigin_); });
    });
    showConstructionState();
}

// Snapping and labels are kept in the settings file in a small section of their own.
void TForm1::readDisplaySettings()
{
    Snap1->setChecked(SettingsFile->ReadBool(DisplaySection, "Snap", true));
    Labels1->setChecked(SettingsFile->ReadBool(DisplaySection, "Labels", true));
}

void TForm1::displayOptionsChanged()
{
    SettingsFile->WriteBool(DisplaySection, "Snap", Snap1->isChecked());
    SettingsFile->WriteBool(DisplaySection, "Labels", Labels1->isChecked());
    if (CurrentSolid) {
        CurrentSolid->ShowLabels = Labels1->isChecked();
        CurrentSolid->Hover = {};
        CurrentSolid->PaintPicture();
    }
}

void TForm1::writeConstructionLayout(TIniChanges& layout)
{
    layout.WriteBool(WindowSection, "SectionFacts", !FactsDock->isHidden());
    layout.WriteBool(WindowSection, "TrueShape", !TrueShapeDock->isHidden());
}

TForm1::SectionShown TForm1::sectionShown() const
{
    if (Practising && Practising->Active()) {
        std::optional<QStringList> built = Practising->NamesBuilt();
        return {.Panels = !built, .Built = std::move(built)};
    }
    return {.Panels = true, .Built = ConstructionSteps ? ConstructionSteps->NamesBuilt() : std::nullopt};
}

// The section's corners are named in the picture while a panel speaks of them (the pupil's
// practice speaks of those found), in full screen too, which only takes the panels out of sight;
// a construction not yet finished names only the corners it has made.
void TForm1::setUpConstruction()
{
    // The names of the measures asked for were the last solid's.
    givenMeasures_ = {};
    CurrentSolid->ShowLabels = Labels1->isChecked();
    CurrentSolid->NamedPoints = [this, names = std::make_shared<CornerNameCache>()](const gxObject& solid) {
        const bool spoken = panelOpen(FactsDock) || panelOpen(ConstructionSteps) || Practising->Active();
        std::vector<gxObject::NamedPoint> named = NamedPointsOf(solid, spoken, *names);
        if (const std::optional<QStringList> built = sectionShown().Built)
            std::erase_if(named, [&](const gxObject::NamedPoint& p) { return !built->contains(p.name); });
        return named;
    };
}

// After every command: the Edit items greyed where there is nothing to do, the facts current.
void TForm1::showConstructionState()
{
    if (!Undo1)
        return;
    const bool practising = Practising && Practising->Active();
    Undo1->setEnabled(practising ? Practising->Work()->steps() > 0 : CurrentSolid && CanUndoPoint(*CurrentSolid));
    Redo1->setEnabled(!practising && CurrentSolid && CanRedoPoint(*CurrentSolid));
    // The facts would give the section away before the pupil has constructed it.
    const QString facts = !sectionShown().Panels
                              ? tr("The facts of the section show once it is constructed.")
                              : (CurrentSolid ? ::FactsText(*CurrentSolid) + givenMeasureLines()
                                              : QStringList{tr("No solid yet."), tr("Choose one from the Objects menu.")})
                                    .join('\n');
    if (Measure1)
        Measure1->setEnabled(CurrentSolid && !practising);
    // This runs ten times a second while the picture moves; the panel's text is made only anew.
    if (facts != shownFacts_) {
        shownFacts_ = facts;
        FactsLabel->setText(keptTogether(facts));
    }
    showPlaneState();
    showTrueShape();
    if (const QString prompt = planeDefinitionPrompt(); !prompt.isEmpty())
        StatusBar1->Panels[2]->setText(prompt);
}

// A click that finds nothing to pick says where to click instead of doing nothing.
void TForm1::PaintBox1MouseDown(int x, int y, Qt::KeyboardModifiers modifiers)
{
    if (!CurrentSolid)
        return;
    if (Practising->Active()) {
        Practising->Click(x, y);
        return;
    }
    if (awaitsReference()) {
        if (!PickReferenceAt(x, y))
            StatusBar1->Panels[2]->setText(planeDefinitionPrompt());
        return;
    }
    const bool snap = Snap1->isChecked() && !(modifiers & Qt::ShiftModifier);
    if (PickAt(*CurrentSolid, x, y, snap) == 0 && CurrentSolid->PickedCount < CurrentSolid->PointsWanted() &&
        !PlaceAt(*CurrentSolid, x, y, snap))
        StatusBar1->Panels[2]->setText(tr("Click on the solid: on a visible face, an edge or a vertex."));
}

// While a point on an edge rests on a simple fraction, the status bar gives it as a textbook does.
void TForm1::PaintBox1PointDrag(int index, int x, int y)
{
    if (!CurrentSolid)
        return;
    gxObject& s = *CurrentSolid;
    DragPoint(s, index, x, y, Snap1->isChecked());
    const PointRef& ref = s.PickedRefs[index];
    const bool named = ref.kind == PointRef::Kind::Edge && !VertexName(s, s.Edges[ref.index].Vertex1).startsWith('#') &&
                       !VertexName(s, s.Edges[ref.index].Vertex2).startsWith('#');
    StatusBar1->Panels[2]->setText(named && IsSnapFraction(ref.t)
                                       ? EdgeRatioText(s, s.Edges[ref.index], ref.t, PickedNames(s)[index])
                                       : QString());
}

// The place a click would take is highlighted and named in the status bar.
void TForm1::PaintBox1Hover(int x, int y)
{
    // In practise mode a click picks no place of the surface: nothing is offered.
    if (!CurrentSolid || Practising->Active())
        return;
    gxObject& s = *CurrentSolid;
    std::optional<PointRef> place = PlaceAt(s, x, y, Snap1->isChecked());
    if (place && place->kind == PointRef::Kind::Face)
        place.reset();
    const PointRef hover = place.value_or(PointRef{});
    if (hover.kind != s.Hover.kind || hover.index != s.Hover.index || hover.t != s.Hover.t) {
        s.Hover = hover;
        s.PaintPicture();
    }
    StatusBar1->Panels[2]->setText(place ? PlaceText(s, *place) : planeDefinitionPrompt());
}

void TForm1::repaintNames()
{
    if (CurrentSolid && CurrentSolid->SectionCount > 0)
        Run([] { CurrentSolid->PaintPicture(); });
}

// Nothing stays highlighted, and no status text names a place, once the mouse is elsewhere.
void TForm1::PaintBox1Left()
{
    StatusBar1->Panels[2]->setText(planeDefinitionPrompt());
    if (!CurrentSolid || CurrentSolid->Hover.index < 0)
        return;
    CurrentSolid->Hover = {};
    CurrentSolid->PaintPicture();
}
