/*
 * Replaces the solid shown in the main window and keeps the camera and drawing area in step with
 * it. LoadSolid tears down the current gxObject, builds a new one from a catalogue entry, prepares
 * it on the paint box and registers it in SolidList. LoadSizedSolid and both loadAnother overloads
 * go through LoadSolid. NewsolidClick and loadAnother ask mayDiscardLesson before loading and call
 * forgetLesson after.
 */
#include "app/form1.h"
#include "app/newsoliddialog.h"
#include "app/paintbox.h"
#include "app/statusbar.h"
#include "lesson/scene.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

void TForm1::LoadSolid(const CatalogueEntry& entry)
{
    if (CurrentSolid) {
        // The old solid is erased and taken off the end of SolidList before it is deleted, so the
        // list never holds a freed pointer; this relies on it being the last one added.
        CurrentSolid->Erase();
        SolidList.RemoveLast();
        delete CurrentSolid;
        CurrentSolid = nullptr;
    }
    // The welcome text shows while the new object is being built and is cleared right after.
    PaintBox1->setWelcome(tr(WelcomeText));
    PBt->setEnabled(true);
    CurrentSolid = new gxObject(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    PaintBox1->setWelcome({});
    CurrentSolid->SetStatusPanel(StatusBar1->Panels[0]);
    PrepareSolid(*CurrentSolid, entry, PaintBox1->Canvas(), PaintBox1->width(), PaintBox1->height());
    setUpConstruction();
    ApplyPreferences();
    SolidList.Add(CurrentSolid);
    SolidName = entry.Name;
    ShownSizes.reset();
    // A negative level means the entry's eye distance matches no perspective level, so the current
    // perspective stays.
    if (const int level = PerspectiveLevelOf(entry.EyeDistance); level >= 0) {
        SetPerspective(level);
        perspectiveItems()[level]->setChecked(true);
    }
    rememberLoadedPose();
}

void TForm1::LoadSizedSolid(const SolidSizes& sizes)
{
    LoadSolid(SizedEntry(sizes));
    // Set after LoadSolid, because LoadSolid resets ShownSizes.
    ShownSizes = sizes;
}

void TForm1::SetPerspective(int level)
{
    SolidList.EraseAll();
    if (CurrentSolid)
        CurrentSolid->SetCamera(ScreenDistance, PerspectiveLevels()[level].EyeDistance);
    StatusBar1->Panels[1]->setText(QCoreApplication::translate("Perspective", PerspectiveLevels()[level].PanelText));
    SolidList.RedrawAll();
}

void TForm1::FormResize()
{
    keepDocksReadable();
    if (!CurrentSolid)
        return;
    const int width = PaintBox1->width(), height = PaintBox1->height();
    CurrentSolid->SetCanvas(PaintBox1->Canvas(), width, height);
    FitToDrawingArea(*CurrentSolid, width, height);
    if (fitOnResize_)
        Fit1Click();
}

void TForm1::PaintBox1Paint()
{
    SolidList.RedrawAll();
}

void TForm1::NewsolidClick()
{
    NewSolidDialog dialog(this);
    if (ShownSizes)
        dialog.setSizes(*ShownSizes);
    // The size dialog comes first, so a cancel asks nothing; the question about the lesson follows
    // only once a size is accepted.
    if (dialog.exec() != QDialog::Accepted || !mayDiscardLesson())
        return;
    LoadSizedSolid(dialog.sizes());
    forgetLesson();
}

void TForm1::loadAnother(const CatalogueEntry& entry)
{
    loadAnother([&entry] { return entry; });
}

// The entry is made only once the lesson may go: a solid of revolution's table lives in the
// generators' buffers, which the question about unsaved work fills afresh when it looks up the
// shown solid's own entry.
void TForm1::loadAnother(const std::function<CatalogueEntry()>& make)
{
    if (!mayDiscardLesson())
        return;
    LoadSolid(make());
    forgetLesson();
}
