#include "app/form1.h"
#include "app/paintbox.h"
#include "app/practisemode.h"
#include "app/traceplayer.h"
#include "construction/snapping.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "tests/tracefixtures.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class PractiseWindow : public WindowTest {
protected:
    void open() { reopen({800, 600}); }
    // The worked cube case: the midpoint of AA1, BQ : QB1 = 1 : 3 and the midpoint of CD.
    void pickWorkedCube()
    {
        form->Run(&TForm1::CubeBtClick);
        gxObject& s = *CurrentSolid;
        for (const OnLine& o : {OnLine{A, A1, 0.5}, OnLine{B, B1, 0.25}, OnLine{C, D, 0.5}})
            form->Run([&] { s.PickRef(placeOf(s, o)); });
        ASSERT_EQ(s.SectionCount, 5);
    }
    void clickAt(const Point3D& p)
    {
        const std::optional<QPointF> at = ImageOf(*CurrentSolid, p);
        ASSERT_TRUE(at);
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, at->toPoint());
    }
    void useTool(const char* name) { form->findChild<QAction*>(name)->trigger(); }
    QString message() const { return form->Practising->Message(); }

};

} // namespace

// Practise hides the section and its facts; clicks on the markers draw or refuse lines, Esc puts
// the tool down, Backspace takes a step back, H names and then draws the next step, and the
// finished section fills with the closing message.
TEST_F(PractiseWindow, ClicksKeysAndHintsLeadToTheFilledSection)
{
    open();
    pickWorkedCube();
    gxObject& s = *CurrentSolid;
    PractiseMode& practise = *form->Practising;
    practise.PractiseAction->trigger();
    ASSERT_TRUE(practise.Active());
    EXPECT_TRUE(s.SectionHidden);
    EXPECT_TRUE(practise.Tools->isVisible());
    EXPECT_FALSE(form->findChild<QLabel*>("SectionFacts")->text().contains("pentagon"));

    useTool("PractiseLine");
    clickAt(s.PickedPoints[0]);
    clickAt(s.PickedPoints[2]);
    EXPECT_TRUE(message().contains("do not lie in one face's plane")) << message().toStdString();
    EXPECT_EQ(practise.Work()->mistakes(), 1);
    const QImage before = form->PaintBox1->Image().copy();
    clickAt(s.PickedPoints[0]);
    clickAt(s.PickedPoints[1]);
    EXPECT_TRUE(message().endsWith("is the trace of the cutting plane there.")) << message().toStdString();
    EXPECT_EQ(practise.Work()->steps(), 1);
    EXPECT_NE(form->PaintBox1->Image(), before);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->findChild<QAction*>("PractiseLine")->isChecked());
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    EXPECT_EQ(practise.Work()->steps(), 0);
    EXPECT_EQ(s.PickedCount, 3);

    QTest::keyClick(form.get(), Qt::Key_H);
    EXPECT_TRUE(message().startsWith("Hint: Draw line PQ")) << message().toStdString();
    EXPECT_EQ(practise.Work()->steps(), 0);
    for (int k = 0; k < 60 && !practise.Work()->finished(); ++k)
        QTest::keyClick(form.get(), Qt::Key_H);
    ASSERT_TRUE(practise.Work()->finished());
    EXPECT_FALSE(s.SectionHidden);
    EXPECT_TRUE(message().startsWith("The section is the pentagon PQ")) << message().toStdString();
    EXPECT_TRUE(message().contains(", 1 mistake. The shortest construction takes")) << message().toStdString();
}

// The pupil's attempt is saved with the lesson, opens in practise mode as it was left, and the
// teacher replays it in the steps panel, the refused line in its place.
TEST_F(PractiseWindow, AnAttemptIsSavedReopenedAndReplayed)
{
    open();
    pickWorkedCube();
    PractiseMode& practise = *form->Practising;
    practise.PractiseAction->trigger();
    useTool("PractiseLine");
    clickAt(CurrentSolid->PickedPoints[0]);
    clickAt(CurrentSolid->PickedPoints[2]);
    QTest::keyClick(form.get(), Qt::Key_H);
    QTest::keyClick(form.get(), Qt::Key_H);
    QTest::keyClick(form.get(), Qt::Key_H);
    QTest::keyClick(form.get(), Qt::Key_H);
    ASSERT_EQ(practise.Work()->steps(), 2);
    EXPECT_TRUE(form->LessonModified());
    const QString path = dir.filePath("attempt.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    EXPECT_TRUE(json.contains("\"exercise\": true"));
    EXPECT_TRUE(json.contains("\"attempt\""));

    open();
    form->OpenLesson(path);
    PractiseMode& again = *form->Practising;
    ASSERT_TRUE(again.Active());
    EXPECT_TRUE(CurrentSolid->SectionHidden);
    EXPECT_EQ(again.Work()->steps(), 2);
    EXPECT_EQ(again.Work()->hints(), 2);
    EXPECT_EQ(again.Work()->mistakes(), 1);
    EXPECT_FALSE(form->LessonModified());

    form->ReplayAttempt1->trigger();
    EXPECT_FALSE(again.Active());
    TracePlayer& player = *form->ConstructionSteps;
    ASSERT_TRUE(player.Playing());
    const QListWidget* steps = player.findChild<QListWidget*>("ConstructionSteps");
    ASSERT_EQ(steps->count(), 3);
    EXPECT_TRUE(steps->item(0)->text().startsWith("1. Refused: P and R do not lie")) << steps->item(0)->text().toStdString();
    EXPECT_TRUE(steps->item(1)->text().startsWith("2. (hint) ")) << steps->item(1)->text().toStdString();
}
