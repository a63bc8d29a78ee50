/*
 * Wires practise mode into the main window: it builds the practise dock and the Construction menu,
 * starts a practice on the current solid, saves the lesson flagged as an exercise and hands an
 * attempt to the steps panel for replay. The dock's commands are passed through Run, as the
 * window's own commands are. showPractiseState enables the menu items from the solid's picked
 * count and whether the practice has recorded events.
 */
#include "app/form1.h"
#include "app/practisemode.h"
#include "app/traceplayer.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Wide enough for a refusal's reason to wrap into two or three lines.
constexpr int PractisePanelWidth = 280;

}

// The Construction menu: practise mode, its hint, exercises and the replay of an attempt.
void TForm1::buildPractise()
{
    Practising = new PractiseMode(this, [this](const std::function<void()>& command) { Run(command); });
    addDockWidget(Qt::RightDockWidgetArea, Practising);
    resizeDocks({Practising}, {PractisePanelWidth}, Qt::Horizontal);
    QMenu* construction = new QMenu(tr("&Construction"), menuBar());
    construction->setObjectName("Construction");
    // A menu with the object name Help must already be on the bar, since its action is used as the
    // place to insert before.
    menuBar()->insertMenu(menuBar()->findChild<QMenu*>("Help")->menuAction(), construction);
    construction->addAction(Practising->PractiseAction);
    // Only switching on is handled here; switching off is handled by PractiseMode's own connection
    // to the same action, which calls End.
    connect(Practising->PractiseAction, &QAction::triggered, this, [this](bool on) {
        if (on)
            Run(&TForm1::PractiseClick);
    });
    construction->addAction(Practising->HintAction);
    construction->addSeparator();
    SaveExercise1 = construction->addAction(tr("Save as &exercise..."));
    SaveExercise1->setObjectName("SaveExercise1");
    SaveExercise1->setStatusTip(tr("Save the lesson so that it opens in practise mode"));
    connectHandler(SaveExercise1, &TForm1::SaveExerciseClick);
    ReplayAttempt1 = construction->addAction(tr("&Replay the attempt"));
    ReplayAttempt1->setObjectName("ReplayAttempt1");
    ReplayAttempt1->setStatusTip(tr("Show the pupil's steps, hints and mistakes one by one in the steps panel"));
    connectHandler(ReplayAttempt1, &TForm1::ReplayAttemptClick);
    construction->addSeparator();
    buildMeasures(construction);
    buildPlaneDefinitions(construction);
}

void TForm1::PractiseClick()
{
    // Nothing starts without a current solid; the empty attempt starts a fresh practice.
    if (CurrentSolid)
        practiseOn({});
}

void TForm1::practiseOn(const std::vector<Practise::Action>& attempt)
{
    ConstructionSteps->hide();
    Practising->Start(*CurrentSolid, attempt);
}

void TForm1::SaveExerciseClick()
{
    if (!CurrentSolid || CurrentSolid->PickedCount != 3)
        return;
    // The exercise flag is set only for this save and put back when saveLessonAs fails or is
    // cancelled, so it stays set only after a successful save.
    const bool was = exercise_;
    exercise_ = true;
    if (!saveLessonAs())
        exercise_ = was;
}

// The attempt is played over the solid as it stood when the practice began, for its points.
void TForm1::ReplayAttemptClick()
{
    if (!Practising->Active())
        return;
    // The solid and attempt are taken out before End, because End resets the practice and Work()
    // would then return null.
    const gxObject then = Practising->Work()->solid();
    TraceConstruction attempt = Practising->Work()->attempt();
    Practising->End();
    ConstructionSteps->ShowAttempt(*CurrentSolid, then, std::move(attempt));
}

void TForm1::showPractiseState()
{
    // SaveExercise1 is null until buildPractise has run, so calls made earlier do nothing.
    if (!SaveExercise1)
        return;
    SaveExercise1->setEnabled(CurrentSolid && CurrentSolid->PickedCount == 3);
    // Replay needs a running practice with at least one recorded event.
    ReplayAttempt1->setEnabled(Practising->Active() && !Practising->Work()->events().empty());
    Practising->PractiseAction->setEnabled(CurrentSolid && CurrentSolid->PickedCount == 3);
}
