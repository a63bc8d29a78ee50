#include "app/errordisplay.h"
#include "app/form1.h"
#include "app/objectcommands.h"
#include "catalogue/revolution.h"
#include "lesson/commandline.h"
#include "prefs/aboutbox.h"
#include "prefs/preferences.h"
#include "prefs/preferencesdialog.h"
#include "solid/solidlist.h"
#include <QApplication>
#include <cstdio>

namespace {

int badArguments(const QString& why)
{
    std::fprintf(stderr, "vekforge: %s\n", qPrintable(why));
    return 2;
}

}

int main(int argc, char** argv)
{
    // Figures, help and the version need no display: with the offscreen platform they run where
    // there is none at all.
    if (NeedsNoDisplay(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's name is its title; no display name is set, because X11 would append it to
    // every window caption.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(PROJECT_VERSION);

    ProgramCommandLine commandLine;
    if (!commandLine.parse(app.arguments()))
        return badArguments(commandLine.errorText());
    if (commandLine.wantsHelp()) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    }
    if (commandLine.wantsVersion()) {
        std::printf("vekforge %s\n", PROJECT_VERSION);
        return 0;
    }
    if (commandLine.wantsFigures())
        return commandLine.runFigures();

    const ObjectCommand* firstSolid = nullptr;
    if (commandLine.hasSolid() && !(firstSolid = FindObjectCommand(commandLine.solid())))
        return badArguments("unknown solid '" + commandLine.solid() + "'");
    if (firstSolid && !commandLine.lessonFile().isEmpty())
        return badArguments("name either a lesson file or --solid NAME");

    RunReportingErrors([&] {
        OpenSettingsFile(commandLine.hasSettingsFile() ? commandLine.settingsFile() : DefaultSettingsPath());
        SolidList.Clear();
        TForm1 form;
        Form1 = &form;
        TAboutBox aboutBox;
        AboutBox = &aboutBox;
        TForm3 preferences;
        Form3 = &preferences;
        form.show();
        if (firstSolid)
            form.Run(firstSolid->Handler);
        if (!commandLine.lessonFile().isEmpty())
            form.Run([&] { form.OpenLesson(commandLine.lessonFile()); });
        app.exec();
    });
    return 0;
}
