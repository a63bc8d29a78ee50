#include "app/examplesdialog.h"
#include "app/form1.h"
#include "catalogue/revolution.h"
#include "platform/language.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "trace/trace.h"
#include "lesson/lessonfile.h"
#include "tests/windowfixture.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The example lessons that come with the program, and Help > Examples, which lists and opens them.

namespace {

const QString Examples = VEK_EXAMPLES;

class ExamplesWindow : public WindowTest {
protected:
    // Runs the list of the examples, choosing the row, then the button, as a user would.
    void chooseExample(int row, QDialogButtonBox::StandardButton button)
    {
        QTimer::singleShot(0, [row, button] {
            auto* dialog = qobject_cast<ExamplesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QListWidget*>("ExampleList")->setCurrentRow(row);
            dialog->findChild<QDialogButtonBox*>()->button(button)->click();
        });
        form->Run([&] { form->ChooseExample(Examples); });
    }

};

}

// Every example reads, has its words in each language of the program, and shows a figure with
// a section beside its task.
TEST(ExampleLessons, EachHasATitleATaskAndASectionInEveryLanguage)
{
    const QStringList files = QDir(Examples).entryList({"*.vekplane"});
    EXPECT_GE(files.size(), 10);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Lesson lesson = ReadLessonFile(QDir(Examples).filePath(file));
        EXPECT_EQ(lesson.Points.size(), 3u);
        for (const char* language : {"en", "de", "ru"}) {
            EXPECT_TRUE(lesson.Title.contains(language)) << language;
            EXPECT_TRUE(lesson.Task.contains(language)) << language;
        }
        EXPECT_NE(TextIn(lesson.Task, "ru"), TextIn(lesson.Task, "en"));
    }
    ReleaseGeneratedBuffers();
}

TEST(ExampleLessons, TheListShowsTitleFigureAndTaskInTheProgramsLanguage)
{
    ExamplesDialog list(Examples);
    ASSERT_EQ(list.count(), QDir(Examples).entryList({"*.vekplane"}).size());
    const auto* titles = list.findChild<QListWidget*>("ExampleList");
    const auto* figure = list.findChild<QLabel*>("ExampleFigure");
    const auto* task = list.findChild<QLabel*>("ExampleTask");
    EXPECT_EQ(titles->currentRow(), 0) << "the first example is chosen as the list opens";
    EXPECT_EQ(titles->item(0)->text(), "Cube: a diagonal section");
    EXPECT_TRUE(task->text().startsWith("Construct the section of the cube ABCDA1B1C1D1")) << task->text().toStdString();
    const QImage picture = figure->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_NE(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(255, 255, 255))
        << "the figure shows the solid and its section in the middle";

    UseLanguage("ru", VEK_TRANSLATIONS);
    ExamplesDialog russian(Examples);
    UseLanguage("en", VEK_TRANSLATIONS);
    EXPECT_EQ(russian.findChild<QListWidget*>("ExampleList")->item(0)->text(), "Куб: диагональное сечение");
    EXPECT_TRUE(russian.findChild<QLabel*>("ExampleTask")->text().startsWith("Постройте сечение куба"));
}

// An example opens as an untitled lesson, so that Save asks for a file of the user's own and the
// shipped one stays as it is; Close opens nothing.
TEST_F(ExamplesWindow, OpenShowsTheExampleAsAnUntitledLesson)
{
    open();
    chooseExample(4, QDialogButtonBox::Close);
    EXPECT_EQ(CurrentSolid, nullptr);

    chooseExample(4, QDialogButtonBox::Open);
    ASSERT_NE(CurrentSolid, nullptr);
    EXPECT_EQ(form->SolidName, "cube");
    EXPECT_EQ(CurrentSolid->PickedCount, 3);
    EXPECT_EQ(CurrentSolid->SectionCount, 5) << "the worked case's pentagon";
    EXPECT_TRUE(form->LessonPath().isEmpty());
    EXPECT_FALSE(form->LessonModified());
    EXPECT_EQ(form->windowTitle(), "Vek Planeforge");
}

TEST_F(ExamplesWindow, AFolderWithoutExamplesIsReported)
{
    open();
    QTemporaryDir empty;
    QString message;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        message = box->findChild<QLabel*>("qt_msgbox_label")->text();
        box->close();
    });
    form->Run([&] { form->ChooseExample(empty.path()); });
    EXPECT_TRUE(message.contains("holds no example lesson")) << message.toStdString();
    EXPECT_EQ(CurrentSolid, nullptr);
}

// The round examples are built by the solid's generators, as a textbook builds them: the trace on
// the base, its points on the base circle, the generators through them.
TEST(ExampleLessons, TheRoundOnesAreBuiltByGenerators)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12-cone-through-apex.vekplane", "the section is the triangle S"},
        {"13-cylinder-along-axis.vekplane", "the section is the rectangle"},
    };
    for (const auto& [file, figure] : cases) {
        SCOPED_TRACE(file);
        const Lesson lesson = ReadLessonFile(QDir(Examples).filePath(file));
        const std::unique_ptr<gxObject> solid = BuildLessonSolid(lesson, DefaultDrawingPreferences, nullptr, 400, 400);
        const TraceConstruction c = ConstructSection(*solid, PickedInput(*solid));
        const QString steps = StepsText(c);
        EXPECT_TRUE(c.complete);
        EXPECT_FALSE(steps.contains('#')) << steps.toStdString();
        EXPECT_TRUE(steps.contains(figure)) << steps.toStdString();
        EXPECT_LE(c.steps.size(), 3u) << steps.toStdString();
    }
    ReleaseGeneratedBuffers();
}
