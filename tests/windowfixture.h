#pragma once
#include "app/form1.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The main window under test: its settings in a folder of its own, and no solid left over from an
// earlier test, since the current solid and the solid list outlive a window.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetSolid();
        settingsPath = dir.filePath("VekForge.ini");
        OpenSettingsFile(settingsPath);
    }

    void TearDown() override
    {
        form.reset();
        forgetSolid();
    }

    static void forgetSolid()
    {
        delete CurrentSolid;
        CurrentSolid = nullptr;
        SolidList.Clear();
    }

    // Shows a new window, at the given size where one is given, and waits until it has the focus.
    void open(QSize size = {})
    {
        form = std::make_unique<TForm1>();
        if (size.isValid())
            form->resize(size);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Closes the window and forgets its solid before showing a new one.
    void reopen(QSize size = {})
    {
        form.reset();
        forgetSolid();
        open(size);
    }

    QTemporaryDir dir;
    QString settingsPath;
    std::unique_ptr<TForm1> form;
};
