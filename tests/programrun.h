#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What a program run from the tests said and how it ended.
struct ProgramResult {
    int Status;
    QString Error;  // standard error, trimmed
    QString Output;
};

// Runs a program as from a shell with no display at all, in the folder, which is also its home,
// so that no settings or files of the machine's user come into it.
inline ProgramResult RunWithoutDisplay(const QString& binary, const QStringList& arguments, const QTemporaryDir& dir,
                                       int timeoutMs = 60000)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", dir.path());
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(binary, arguments);
    EXPECT_TRUE(program.waitForFinished(timeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError()).trimmed(),
            QString::fromUtf8(program.readAllStandardOutput())};
}
