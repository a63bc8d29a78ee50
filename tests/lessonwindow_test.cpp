#include "catalogue/revolution.h"
#include "app/exportdialog.h"
#include "app/form1.h"
#include "app/newsoliddialog.h"
#include "construction/pointentry.h"
#include "app/paintbox.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The main window with lessons saved and opened in a folder of its own.
class LessonWindow : public WindowTest {
protected:
    void open() { reopen({520, 460}); }

    // The cube turned by the keys, with a section through a vertex, an edge's midpoint and a
    // point of a face.
    void showCubeWithSection()
    {
        form->Run(&TForm1::CubeBtClick);
        for (int key : {Qt::Key_Home, Qt::Key_Home, Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete})
            QTest::keyClick(form.get(), Qt::Key(key));
        form->Run([] {
            CurrentSolid->PickRef({PointRef::Kind::Vertex, 6, 0, {}});
            CurrentSolid->PickRef({PointRef::Kind::Edge, 0, 0.5, {}});
            CurrentSolid->PickRef({PointRef::Kind::Edge, 9, 0.25, {}});
        });
        ASSERT_GT(CurrentSolid->SectionCount, 0);
    }

    // Runs action while a message box it opens is answered with the button that choose picks;
    // returns the box's text, and keeps its title in answeredTitle.
    QString answering(const std::function<QAbstractButton*(QMessageBox&)>& choose,
                      const std::function<void()>& action)
    {
        QString text;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                answeredTitle = box->windowTitle();
                choose(*box)->click();
            }
        });
        timer.start(10);
        action();
        return text;
    }

    static std::function<QAbstractButton*(QMessageBox&)> button(QMessageBox::StandardButton which)
    {
        return [which](QMessageBox& box) { return box.button(which); };
    }

    static std::function<QAbstractButton*(QMessageBox&)> button(const QString& caption)
    {
        return [caption](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == caption)
                    return b;
            return box.buttons().first();
        };
    }

    QImage picture() const
    {
        form->PaintBox1->Canvas()->release();
        return form->PaintBox1->Image().copy();
    }

    QAction* item(const char* name) const { return form->findChild<QAction*>(name); }

    QString answeredTitle;
};

TEST_F(LessonWindow, FileMenuComesFirstWithItsKeys)
{
    open();
    QStringList menus;
    for (QAction* a : form->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus.first(), "&File");
    QStringList file;
    for (QAction* a : form->menuBar()->actions()[0]->menu()->actions())
        file << (a->isSeparator() ? "-" : a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString()));
    EXPECT_EQ(file.mid(0, 9).join(","), "&Open lesson... Ctrl+O,&Save lesson Ctrl+S,Save lesson &as...,&Recent lessons,-,"
                                        "&Export picture... Ctrl+E,&Print... Ctrl+Shift+P,Print pre&view...,&Copy picture Ctrl+C");
    EXPECT_TRUE(form->menuBar()->findChild<QMenu*>("Edit")->actions().contains(item("CopyPicture1")));
    // Nothing to save, print or copy before a solid is shown.
    for (const char* name : {"SaveLesson1", "SaveLessonAs1", "ExportPicture1", "Print1", "PrintPreview1", "CopyPicture1"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    form->Run(&TForm1::CubeBtClick);
    for (const char* name : {"SaveLesson1", "SaveLessonAs1", "ExportPicture1", "Print1", "PrintPreview1", "CopyPicture1"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
}

// The lesson comes back in a new window as it was saved: the same vertices, points, section and
// pixels; the title names it and marks changes made since.
TEST_F(LessonWindow, SavedLessonReopensWithTheSamePicture)
{
    open();
    showCubeWithSection();
    EXPECT_EQ(form->windowTitle(), "Untitled lesson[*] - Vek Planeforge");
    EXPECT_TRUE(form->isWindowModified());
    const QString path = dir.filePath("sections.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(path));
    form->Run([] {});
    EXPECT_EQ(form->windowTitle(), "sections.vekplane[*] - Vek Planeforge");
    EXPECT_FALSE(form->isWindowModified());
    QTest::keyClick(form.get(), Qt::Key_End);
    EXPECT_TRUE(form->isWindowModified());
    form->Run(&TForm1::SaveLessonClick);
    // The picture's own zoom is part of the lesson too.
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(form->isWindowModified());
    form->Run(&TForm1::SaveLessonClick);
    EXPECT_FALSE(form->isWindowModified());

    const std::vector<Point3D> vertices = CurrentSolid->Vertices;
    const std::vector<Point3D> section(CurrentSolid->SectionPolygon.begin(),
                                       CurrentSolid->SectionPolygon.begin() + CurrentSolid->SectionCount);
    const QImage saved = picture();
    open();
    form->Run([&] { form->OpenLesson(path); });
    ASSERT_NE(CurrentSolid, nullptr);
    ASSERT_EQ(CurrentSolid->Vertices.size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(CurrentSolid->Vertices[i].x, vertices[i].x, 1e-12);
        EXPECT_NEAR(CurrentSolid->Vertices[i].y, vertices[i].y, 1e-12);
        EXPECT_NEAR(CurrentSolid->Vertices[i].z, vertices[i].z, 1e-12);
    }
    ASSERT_EQ(CurrentSolid->SectionCount, int32_t(section.size()));
    EXPECT_EQ(CurrentSolid->PickedRefs[0].kind, PointRef::Kind::Vertex);
    EXPECT_TRUE(picture() == saved);
    EXPECT_EQ(form->windowTitle(), "sections.vekplane[*] - Vek Planeforge");
    EXPECT_FALSE(form->isWindowModified());
}

// Objects > New solid..., a cuboid 300 x 400 x 500 with the section ACC1, as a teacher makes it
// for a problem in centimetres: saved, it opens again as it was.
TEST_F(LessonWindow, ASolidOfLargeSizesFromTheNewSolidDialogOpensAgain)
{
    open();
    const SolidSizes sizes{SizedKind::Cuboid, {300, 400, 500}};
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<NewSolidDialog*>(QApplication::activeModalWidget())) {
            dialog->setSizes(sizes);
            dialog->accept();
        }
    });
    timer.start(10);
    form->Run(&TForm1::NewsolidClick);
    timer.stop();
    ASSERT_TRUE(form->ShownSizes == sizes);
    form->Run([] {
        for (const char* point : {"A", "C", "C1"})
            CurrentSolid->PickRef(ParsePointEntry(point, {*CurrentSolid, "cuboid"}));
    });
    ASSERT_EQ(CurrentSolid->SectionCount, 4);
    const QString path = dir.filePath("cuboid.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(path));
    const std::vector<Point3D> vertices = CurrentSolid->Vertices;
    const QImage saved = picture();

    open();
    EXPECT_EQ(answering(button(QMessageBox::Ok), [&] { form->Run([&] { form->OpenLesson(path); }); }), "");
    EXPECT_TRUE(form->ShownSizes == sizes);
    ASSERT_EQ(CurrentSolid->Vertices.size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Point3D& v = CurrentSolid->Vertices[i];
        EXPECT_NEAR(std::hypot(v.x - vertices[i].x, v.y - vertices[i].y, v.z - vertices[i].z), 0, 1e-12) << i;
    }
    EXPECT_EQ(CurrentSolid->SectionCount, 4);
    EXPECT_TRUE(picture() == saved);
}

// The boxes of the window's errors carry its caption, not the application's name.
TEST_F(LessonWindow, AnErrorBoxIsTitledAsTheWindow)
{
    open();
    const QString text = answering(button(QMessageBox::Ok), [&] {
        form->Run([] { throw std::runtime_error("the disk went away"); });
    });
    EXPECT_EQ(text, "the disk went away");
    EXPECT_EQ(answeredTitle, form->windowTitle());
    EXPECT_EQ(answeredTitle, "Vek Planeforge");
}

// A file that cannot be shown is named with its reason, and the scene stays as it was.
TEST_F(LessonWindow, BadFileLeavesTheSceneAsItWas)
{
    open();
    showCubeWithSection();
    const QString good = dir.filePath("good.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(good));
    const std::vector<Point3D> vertices = CurrentSolid->Vertices;
    const QImage before = picture();
    struct Case {
        const char* Content;
        const char* Reason;
    };
    const Case cases[] = {
        {"{ not json", "it is not a JSON file"},
        {R"({"format": "vekplane", "version": 9})", "newer version"},
        {R"({"format": "vekplane", "version": 1, "solid": "hypercube"})", "does not know"},
        {nullptr, "larger than 1024 KB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        const QString path = dir.filePath("bad.vekplane");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Content ? QByteArray(c.Content) : QByteArray(3 << 20, ' '));
        file.close();
        const QString text = answering(button(QMessageBox::Ok), [&] { form->Run([&] { form->OpenLesson(path); }); });
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.Reason)) << text.toStdString();
        EXPECT_EQ(CurrentSolid->Vertices, vertices);
        EXPECT_TRUE(picture() == before);
        EXPECT_EQ(form->LessonPath(), good);
    }
}

// The lesson's pens replace the user's only when asked to, and then in the settings file too.
TEST_F(LessonWindow, TheLessonsPreferencesOnlyWhenTheUserAgrees)
{
    open();
    form->Run(&TForm1::CubeBtClick);
    const QString path = dir.filePath("wide.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(path));
    DrawingPreferencesRecord wide = DefaultDrawingPreferences;
    wide.vWidth = 7;
    Lesson lesson = ReadLessonFile(path);
    lesson.Preferences = wide;
    WriteLessonFile(path, lesson);

    struct Case {
        const char* Answer;
        int Width;
    };
    for (const Case c : {Case{"Keep mine", 2}, Case{"Use the lesson's", 7}}) {
        SCOPED_TRACE(c.Answer);
        open();
        const QString text = answering(button(c.Answer), [&] { form->Run([&] { form->OpenLesson(path); }); });
        EXPECT_TRUE(text.contains("other drawing preferences")) << text.toStdString();
        EXPECT_EQ(CurrentSolid->VisibleWidth, c.Width);
        EXPECT_EQ(ReadDrawingPreferences().vWidth, c.Width);
    }
}

// However the window is closed, work that would be lost is asked about first, with Cancel the
// default; where nothing would be lost nothing is asked.
TEST_F(LessonWindow, EveryWayOfClosingAsksAboutUnsavedWork)
{
    const std::pair<const char*, std::function<void(TForm1&)>> ways[] = {
        {"Esc", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"Ctrl+Q", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier); }},
        {"close box", [](TForm1& f) { f.close(); }},
    };
    const QString path = dir.filePath("close.vekplane");
    const std::function<void()> nothingPicked = [] {};
    const std::function<void()> untitledPoints = [] {
        CurrentSolid->PickRef({PointRef::Kind::Vertex, 6, 0, {}});
    };
    const std::function<void()> changedLesson = [&] {
        ASSERT_TRUE(form->SaveLessonTo(path));
        QTest::keyClick(form.get(), Qt::Key_Home);
    };
    const std::function<void()> savedLesson = [&] { ASSERT_TRUE(form->SaveLessonTo(path)); };
    const auto enter = [](QMessageBox& box) { return box.defaultButton(); };
    struct Case {
        const char* Scene;
        const std::function<void()>& Make;
        std::function<QAbstractButton*(QMessageBox&)> Answer;
        const char* Asked;  // the question's lesson name, or null when nothing may be asked
        bool Closed;
        bool Saved;  // the file holds the scene as it was at closing
    };
    const Case cases[] = {
        {"no points: closes at once", nothingPicked, enter, nullptr, true, false},
        {"untitled points, Enter: stays", untitledPoints, enter, "Untitled lesson", false, false},
        {"untitled points, Cancel: stays", untitledPoints, button(QMessageBox::Cancel), "Untitled lesson", false, false},
        {"untitled points, Discard: closes", untitledPoints, button(QMessageBox::Discard), "Untitled lesson", true, false},
        {"changed lesson, Cancel: stays", changedLesson, button(QMessageBox::Cancel), "close.vekplane", false, false},
        {"changed lesson, Save: saved and closes", changedLesson, button(QMessageBox::Save), "close.vekplane", true, true},
        {"saved lesson: closes at once", savedLesson, enter, nullptr, true, true},
    };
    for (const auto& [way, closeWindow] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ", " + c.Scene);
            QFile::remove(path);
            open();
            form->Run(&TForm1::CubeBtClick);
            form->Run(c.Make);
            const Lesson scene = LessonOfSolid(*CurrentSolid, "cube", DrawingPreferences);
            const QString text = answering(c.Answer, [&] { closeWindow(*form); });
            if (c.Asked)
                EXPECT_TRUE(text.contains(QString("The lesson %1 has changes").arg(c.Asked))) << text.toStdString();
            else
                EXPECT_EQ(text, "");
            EXPECT_EQ(form->isVisible(), !c.Closed);
            if (!c.Closed) {
                EXPECT_EQ(LessonOfSolid(*CurrentSolid, "cube", DrawingPreferences), scene) << "nothing was lost";
            }
            if (QFile::exists(path)) {
                EXPECT_EQ(ReadLessonFile(path) == scene, c.Saved);
            }
        }
    }
}

// Nothing is lost by one key: Enter resets the section, and Ctrl+Z brings the points and the
// section back; File > Open lesson asks about unsaved work before a file is chosen, and Cancel
// there opens no file dialog.
TEST_F(LessonWindow, ResetIsUndoneAndOpenAsksBeforeTheFileDialog)
{
    open();
    showCubeWithSection();
    const Lesson scene = LessonOfSolid(*CurrentSolid, "cube", DrawingPreferences);
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(CurrentSolid->PickedCount, 0);
    EXPECT_EQ(CurrentSolid->SectionCount, 0);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LessonOfSolid(*CurrentSolid, "cube", DrawingPreferences), scene);

    QStringList modals;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            modals << "question";
            box->button(QMessageBox::Cancel)->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            modals << "files";
            files->reject();
        }
    });
    timer.start(10);
    form->Run(&TForm1::OpenLessonClick);
    EXPECT_EQ(modals, QStringList{"question"});
    EXPECT_EQ(LessonOfSolid(*CurrentSolid, "cube", DrawingPreferences), scene);
}

// Loading another solid or opening a lesson asks as closing does; the new scene is no lesson's
// and the title says so.
TEST_F(LessonWindow, AnotherSolidOrLessonAsksBeforeUnsavedWorkGoes)
{
    open();
    form->Run(&TForm1::CubeBtClick);
    EXPECT_EQ(form->windowTitle(), "Vek Planeforge");
    form->Run([] { CurrentSolid->PickRef({PointRef::Kind::Vertex, 6, 0, {}}); });
    EXPECT_EQ(form->windowTitle(), "Untitled lesson[*] - Vek Planeforge");
    EXPECT_TRUE(form->isWindowModified());

    QString text = answering(button(QMessageBox::Cancel), [&] { form->Run(&TForm1::TetraBtClick); });
    EXPECT_TRUE(text.contains("Untitled lesson")) << text.toStdString();
    EXPECT_EQ(form->SolidName, "cube");
    EXPECT_EQ(CurrentSolid->PickedCount, 1);

    const QString other = dir.filePath("other.vekplane");
    ASSERT_TRUE(form->SaveLessonTo(other));
    QTest::keyClick(form.get(), Qt::Key_Home);
    text = answering(button(QMessageBox::Cancel), [&] { form->Run([&] { form->OpenLesson(other); }); });
    EXPECT_TRUE(text.contains("other.vekplane has changes")) << text.toStdString();
    EXPECT_TRUE(form->isWindowModified()) << "the turn is kept";

    text = answering(button(QMessageBox::Discard), [&] { form->Run(&TForm1::TetraBtClick); });
    EXPECT_TRUE(text.contains("other.vekplane has changes")) << text.toStdString();
    EXPECT_EQ(form->SolidName, "pyramid3");
    EXPECT_EQ(form->LessonPath(), "");
    EXPECT_EQ(form->windowTitle(), "Vek Planeforge");
    EXPECT_EQ(answering(button(QMessageBox::Cancel), [&] { form->Run(&TForm1::CubeBtClick); }), "")
        << "nothing to lose, nothing asked";

    // From a saved lesson on one solid of revolution to another: asking compares the scene with the
    // lesson, which looks up the cone, whose table shares the generators' buffers with the
    // cylinder's; the cylinder is made after the question.
    form->Run(&TForm1::ConeBtClick);
    ASSERT_TRUE(form->SaveLessonTo(dir.filePath("cone.vekplane")));
    form->Run([] { CurrentSolid->PickRef({PointRef::Kind::Vertex, 0, 0, {}}); });
    answering(button(QMessageBox::Discard), [&] { form->Run(&TForm1::CylBtClick); });
    EXPECT_EQ(form->SolidName, "cylinder");
    EXPECT_EQ(CurrentSolid->VertexCount, CylinderEntry().VertexCount);
}

TEST_F(LessonWindow, CopyPicturePutsAnImageAndAnSvgOnTheClipboard)
{
    open();
    showCubeWithSection();
    QApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const QRect box = PictureBox(*CurrentSolid, form->DrawingAreaSize(), {});
    EXPECT_EQ(image.size(), box.size());
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == picture().copy(box).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
}

TEST_F(LessonWindow, ExportWritesTheDrawingAreaAtItsScale)
{
    open();
    showCubeWithSection();
    const QSize box = PictureBox(*CurrentSolid, form->DrawingAreaSize(), {}).size();
    for (int scale : {1, 2, 4}) {
        for (bool whole : {false, true}) {
            const QString path = dir.filePath(QString("figure%1.png").arg(scale));
            form->Run([&] { form->ExportPictureTo(path, {scale, false, false, false, whole}); });
            EXPECT_EQ(QImage(path).size(), (whole ? form->DrawingAreaSize() : box) * scale);
        }
    }
    const QString text = answering(button(QMessageBox::Ok), [&] {
        form->Run([&] { form->ExportPictureTo(dir.filePath("no/such/folder/figure.svg"), {}); });
    });
    EXPECT_TRUE(text.contains("Cannot write")) << text.toStdString();
}

// The export dialog offers what the format has: the whole area for every one, scale and
// background for a PNG, the page for a PDF; a choice a format lacks keeps its value.
TEST_F(LessonWindow, TheExportDialogOffersWhatTheFormatHas)
{
    const PictureOptions before{2, true, false, false, false, true};
    struct Row {
        PictureFormat format;
        bool scale, page;
    };
    for (const Row& r : {Row{PictureFormat::Png, true, false}, Row{PictureFormat::Svg, false, false},
                         Row{PictureFormat::Pdf, false, true}}) {
        ExportDialog dialog(before, {400, 300}, r.format);
        EXPECT_EQ(dialog.findChild<QComboBox*>("ScaleCombo") != nullptr, r.scale);
        EXPECT_EQ(dialog.findChild<QRadioButton*>("A4Radio") != nullptr, r.page);
        dialog.findChild<QCheckBox*>("WholeAreaCheck")->setChecked(true);
        if (r.scale)
            dialog.findChild<QComboBox*>("ScaleCombo")->setCurrentIndex(3);
        const PictureOptions chosen = dialog.options();
        EXPECT_TRUE(chosen.WholeArea);
        EXPECT_EQ(chosen.Scale, r.scale ? 4 : 2);
        EXPECT_TRUE(chosen.Transparent);
        EXPECT_TRUE(chosen.PdfOnA4);
        EXPECT_FALSE(chosen.TrueShape);
        // The true shape in place of the solid, where there is a section to lay flat.
        dialog.findChild<QCheckBox*>("TrueShapeCheck")->setChecked(true);
        EXPECT_TRUE(dialog.options().TrueShape);
        dialog.allowTrueShape(false);
        EXPECT_FALSE(dialog.options().TrueShape);
    }
}

// Save and export dialogs offer a file named after the solid, then after the open lesson in its
// folder; never a folder's name as a file's.
TEST_F(LessonWindow, FileDialogsOfferTheSolidsThenTheLessonsName)
{
    open();
    form->Run(&TForm1::CubeBtClick);
    // Reads the file the dialog offers and cancels it.
    const auto offered = [&](const std::function<void()>& action) {
        QString shown;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        timer.start(20);
        action();
        return shown;
    };
    const QString first = offered([&] { form->Run(&TForm1::SaveLessonAsClick); });
    EXPECT_EQ(QFileInfo(first).fileName(), "cube.vekplane");
    EXPECT_TRUE(QFileInfo(first).dir().exists());
    EXPECT_EQ(QFileInfo(offered([&] { form->Run(&TForm1::ExportPictureClick); })).fileName(), "cube.png");
    ASSERT_TRUE(form->SaveLessonTo(dir.filePath("Lesson one.vekplane")));
    EXPECT_EQ(offered([&] { form->Run(&TForm1::ExportPictureClick); }), dir.filePath("Lesson one.png"));
}

// The newest first, each once, eight at most, in the settings file; the menu opens them.
TEST_F(LessonWindow, RecentLessonsKeepTheLastEight)
{
    open();
    form->Run(&TForm1::CubeBtClick);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(form->SaveLessonTo(dir.filePath(QString("lesson%1.vekplane").arg(i))));
    ASSERT_TRUE(form->SaveLessonTo(dir.filePath("lesson4.vekplane")));
    QStringList recent;
    for (int i = 1; i <= 9; ++i)
        recent << QFileInfo(SettingsFile->ReadString("Recent", QString("File%1").arg(i), "")).fileName();
    EXPECT_EQ(recent.join(","), "lesson4.vekplane,lesson10.vekplane,lesson9.vekplane,lesson8.vekplane,"
                                "lesson7.vekplane,lesson6.vekplane,lesson5.vekplane,lesson3.vekplane,");

    open();
    QMenu* menu = form->findChild<QMenu*>("RecentLessons1");
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(menu->actions()[1]->text(), "&2 lesson10.vekplane");
    menu->actions()[1]->trigger();
    EXPECT_EQ(QFileInfo(form->LessonPath()).fileName(), "lesson10.vekplane");
    ASSERT_NE(CurrentSolid, nullptr);
}

}
