#include "app/areaplot.h"
#include "app/form1.h"
#include "app/paintbox.h"
#include "app/practisemode.h"
#include "app/traceplayer.h"
#include "construction/snapping.h"
#include "lesson/picture.h"
#include "measure/sectionfacts.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "tests/picturenames.h"
#include "tests/tracefixtures.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>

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
    // The names of the section's corners printed in the picture.
    QStringList cornersInPicture(const QStringList& corners) const
    {
        QStringList printed = namesInPicture(*CurrentSolid);
        printed.removeIf([&](const QString& name) { return !corners.contains(name); });
        return printed;
    }
    // Whether the facts, the true shape, the area plot and the picture give away the corners
    // named: no panel shows the section while hidden, every one shows it otherwise.
    void expectAnswerShown(bool shown, const QStringList& corners) const
    {
        const QString facts = form->FactsLabel->text();
        EXPECT_EQ(facts.contains("pentagon"), shown) << facts.toStdString();
        for (const QString& corner : corners) {
            EXPECT_EQ(facts.contains(QRegularExpression(QStringLiteral("%1(?![a-z])").arg(corner))), shown)
                << corner.toStdString() << " in " << facts.toStdString();
            EXPECT_EQ(cornersInPicture(corners).contains(corner), shown) << corner.toStdString();
        }
        EXPECT_EQ(!form->TrueShapeView->pixmap().isNull(), shown);
        EXPECT_EQ(!form->AreaPlot1->curve().samples.empty(), shown);
    }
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

// While the pupil constructs, the Section panel's facts and area plot, the true shape and the
// picture's names show nothing of the section not built yet; all of it comes back once the section
// is finished, or once the practice ends half-way.
TEST_F(PractiseWindow, TheAnswerStaysHiddenUntilTheSectionIsBuilt)
{
    const auto hintsToTheEnd = [this] {
        PractiseMode& practise = *form->Practising;
        for (int k = 0; k < 60 && !practise.Work()->finished(); ++k) {
            QTest::keyClick(form.get(), Qt::Key_H);
            // The corners found so far may be named, none other.
            QStringList found;
            for (const TracePoint& p : practise.Work()->work().points)
                found << p.label;
            for (const QString& printed : cornersInPicture(FactsOf(*CurrentSolid)->CornerNames))
                EXPECT_TRUE(found.contains(printed)) << printed.toStdString() << " named before it is found";
        }
        ASSERT_TRUE(practise.Work()->finished());
    };
    const auto endHalfWay = [this] {
        QTest::keyClick(form.get(), Qt::Key_H);
        QTest::keyClick(form.get(), Qt::Key_H);
        ASSERT_EQ(form->Practising->Work()->steps(), 1);
        form->Practising->PractiseAction->trigger();
        ASSERT_FALSE(form->Practising->Active());
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"finished with hints", hintsToTheEnd},
        {"practise ended half-way", endHalfWay},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        reopen({1000, 700});
        form->FactsDock->show();
        form->TrueShapeDock->show();
        pickWorkedCube();
        const QStringList corners{"K", "L"};
        ASSERT_EQ(FactsOf(*CurrentSolid)->CornerNames.filter(QRegularExpression("^[KL]$")).size(), 2);
        expectAnswerShown(true, corners);

        form->Practising->PractiseAction->trigger();
        ASSERT_TRUE(form->Practising->Active());
        expectAnswerShown(false, corners);
        ending();
        expectAnswerShown(true, corners);
    }
}

// The construction's lines run on beyond the drawing area; on a page the picture keeps within
// the margins all the same.
TEST_F(PractiseWindow, APrintedConstructionKeepsWithinThePage)
{
    open();
    pickWorkedCube();
    form->Practising->PractiseAction->trigger();
    for (int k = 0; k < 60 && !form->Practising->Work()->finished(); ++k)
        QTest::keyClick(form.get(), Qt::Key_H);
    QImage page(800, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect inside(100, 100, 600, 800);
    PaintFitted(*CurrentSolid, page, inside, form->DrawingAreaSize(), {});
    int outside = 0, within = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ++(inside.contains(x, y) ? within : outside);
    EXPECT_GT(within, 0);
    EXPECT_EQ(outside, 0);
}
