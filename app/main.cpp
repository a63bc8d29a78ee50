#include "app/errordisplay.h"
#include "app/form1.h"
#include "app/objectcommands.h"
#include "catalogue/revolution.h"
#include "prefs/aboutbox.h"
#include "prefs/preferences.h"
#include "prefs/preferencesdialog.h"
#include "solid/solidlist.h"
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

QString solidNames()
{
    QStringList names;
    for (const CatalogueMaker make : CatalogueSolids())
        names << make().Name;
    ReleaseGeneratedBuffers();
    return names.join(", ");
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application's name is its title; no display name is set, because X11 would append it to
    // every window caption.
    QApplication::setApplicationName(ApplicationTitle);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption settings("settings", "Keep the settings in FILE.", "FILE");
    const QCommandLineOption solid("solid", "Show the solid NAME at start: " + solidNames() + ".", "NAME");
    parser.addOptions({settings, solid});
    parser.process(app);

    const ObjectCommand* firstSolid = nullptr;
    if (parser.isSet(solid) && !(firstSolid = FindObjectCommand(parser.value(solid)))) {
        std::fprintf(stderr, "unknown solid '%s'; one of: %s\n", qPrintable(parser.value(solid)),
                     qPrintable(solidNames()));
        return 2;
    }

    RunReportingErrors([&] {
        OpenSettingsFile(parser.isSet(settings) ? parser.value(settings) : DefaultSettingsPath());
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
        app.exec();
    });
    return 0;
}
