#include "app/form1.h"
#include "app/traceplayer.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Wide enough for a step's line of reason to wrap into two or three lines.
constexpr int StepsPanelWidth = 280;

}

// View > Construction steps: the panel that builds the section step by step.
void TForm1::buildConstructionSteps()
{
    ConstructionSteps = new TracePlayer(this, [this](const std::function<void()>& command) { Run(command); });
    addDockWidget(Qt::RightDockWidgetArea, ConstructionSteps);
    resizeDocks({ConstructionSteps}, {StepsPanelWidth}, Qt::Horizontal);
    ConstructionSteps->hide();
    connect(ConstructionSteps, &QDockWidget::visibilityChanged, this, &TForm1::repaintNames);
    ConstructionSteps1 = ConstructionSteps->toggleViewAction();
    ConstructionSteps1->setText(tr("&Construction steps"));
    ConstructionSteps1->setObjectName("ConstructionSteps1");
    ConstructionSteps1->setStatusTip(tr("Show how the section is constructed, step by step"));
    menuBar()->findChild<QMenu*>("View")->addAction(ConstructionSteps1);
}
