/*
 * Adds the Measure command and keeps the user's given measures. The dialog checks them against the
 * current solid by running MeasureGiven, and only accepted measures are stored in givenMeasures_,
 * shown and painted. givenMeasureLines runs the measures again for the text lines and turns a
 * failure into a single line instead of an exception.
 */
#include "app/form1.h"
#include "app/measuredialog.h"
#include "measure/measurepainting.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QMenu>

// Construction > Measure...: distances and angles a problem asks about named points and lines,
// shown under the facts and drawn in the picture.
void TForm1::buildMeasures(QMenu* construction)
{
    Measure1 = construction->addAction(tr("&Measure..."));
    Measure1->setObjectName("Measure1");
    Measure1->setStatusTip(tr("Measure the distance from a point to the plane, the angle of a line with it, "
                              "or the distance and angle between two lines"));
    connectHandler(Measure1, &TForm1::MeasureClick);
}

void TForm1::MeasureClick()
{
    if (!CurrentSolid)
        return;
    const gxObject& solid = *CurrentSolid;
    // The check runs MeasureGiven on the solid: an empty string lets the dialog accept, and the
    // error text keeps it open.
    MeasureDialog dialog(givenMeasures_, [&solid](const GivenMeasures& asked) {
        try {
            MeasureGiven(solid, asked);
            return QString();
        } catch (const GivenMeasureError& e) {
            return QString::fromStdString(e.what());
        }
    }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    givenMeasures_ = dialog.measures();
    ShowGivenMeasures(*CurrentSolid, givenMeasures_);
    CurrentSolid->PaintPicture();
}

QStringList TForm1::givenMeasureLines() const
{
    if (givenMeasures_.empty())
        return {};
    try {
        // Measures accepted earlier are measured again against the current solid, so a failure
        // here turns into one line of text.
        return MeasureGiven(*CurrentSolid, givenMeasures_).Lines;
    } catch (const GivenMeasureError& e) {
        return {tr("Measures: %1").arg(QString::fromStdString(e.what()))};
    }
}
