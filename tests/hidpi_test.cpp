// The program on a screen of pixel ratio 2, as a user's QT_SCALE_FACTOR=2 makes it. The factor
// must be set before the application starts, hence a test program of its own.
#include "app/form1.h"
#include "app/objectcommands.h"
#include "app/paintbox.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const bool ScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

class SharpScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ScaledScreen);
        OpenSettingsFile(dir.filePath("VekForge.ini"));
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->CubeBtClick();
    }

    void TearDown() override
    {
        form.reset();
        delete CurrentSolid;
        CurrentSolid = nullptr;
        SolidList.Clear();
    }

    QImage picture() const { return form->PaintBox1->Image().copy(); }
    static bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

// The picture has a pixel for each of the screen's; pens keep their width in the window's units.
TEST_F(SharpScreen, ThePictureHasTheScreensPixelsAndPensTheirWidth)
{
    ASSERT_EQ(form->PaintBox1->devicePixelRatioF(), 2);
    const QImage image = picture();
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.size(), form->PaintBox1->size() * 2);
    // The cube's front square: its top edge, two units wide, is four pixels thick in the middle.
    const int x = image.width() / 2;
    int top = 0;
    while (top < image.height() && !dark(image, x, top))
        ++top;
    int thick = 0;
    while (dark(image, x, top + thick))
        ++thick;
    EXPECT_EQ(thick, 4);
}

// A shallow edge climbs one pixel of the screen at a time, stepped or smooth: never two at once,
// as a picture drawn at half the detail and stretched would.
TEST_F(SharpScreen, ShallowEdgesClimbOneScreenPixelAtATime)
{
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "stepped");
        if (form->Smoothlines1->isChecked() != smooth)
            form->Smoothlines1->trigger();
        form->CubeBtClick();
        form->ZBtn1Click();
        const QImage image = picture();
        // The top edge is the first dark pixel from the top in the middle half of the picture's
        // width; its edge of coverage moves by whole screen pixels.
        std::vector<int> tops;
        for (int x = image.width() * 3 / 8; x < image.width() * 5 / 8; ++x) {
            int y = 0;
            while (y < image.height() && !dark(image, x, y))
                ++y;
            tops.push_back(y);
        }
        int steps = 0;
        for (size_t i = 1; i < tops.size(); ++i) {
            EXPECT_LE(std::abs(tops[i] - tops[i - 1]), 1) << "column " << i;
            steps += tops[i] != tops[i - 1];
        }
        EXPECT_GE(steps, 4);
    }
}

TEST_F(SharpScreen, ObjectButtonsHavePicturesAtTwiceTheDetail)
{
    for (const ObjectCommand& c : ObjectCommands()) {
        const auto* button = form->findChild<QToolButton*>(QString(c.Stem) + "Bt");
        ASSERT_NE(button, nullptr) << c.Stem;
        EXPECT_TRUE(button->icon().availableSizes().contains(QSize(80, 80))) << c.Stem;
    }
}

}

// A window stored on a larger screen opens whole within this one, in the window's units.
TEST_F(SharpScreen, AWindowStoredLargerThanTheScreenOpensWithinIt)
{
    form.reset();
    for (const char* key : {"Left", "Top"})
        SettingsFile->WriteFloat("Window", key, 0);
    SettingsFile->WriteFloat("Window", "Width", 3000);
    SettingsFile->WriteFloat("Window", "Height", 2500);
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = form->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(QRect(form->pos(), form->size())));
    EXPECT_GE(form->width(), available.width() / 2);
    EXPECT_GE(form->height(), available.height() / 2);
}
