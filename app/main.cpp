#include "app/commandlog.h"
#include "app/errordisplay.h"
#include "app/form1.h"
#include "app/objectcommands.h"
#include "catalogue/revolution.h"
#include "cli/commandline.h"
#include "platform/language.h"
#include "platform/shippedfiles.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

int badArguments(const QString& why)
{
    std::fprintf(stderr, "vekforge: %s\n", qPrintable(why));
    return 2;
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The language kept in the settings file the arguments name (they are read for --settings alone),
// else the system's. Needs the application object.
void speakChosenLanguage(const QStringList& arguments)
{
    ProgramCommandLine settingsOnly;
    settingsOnly.parse(arguments);
    const QString path = settingsOnly.hasSettingsFile() ? settingsOnly.settingsFile() : DefaultSettingsPath();
    UseLanguage(TIniFile(path).ReadString(LanguageSection, LanguageKey, {}), ShippedFolder("translations"));
}

// The version, and where the files that come with the program were found.
void printVersion()
{
    std::printf("vekforge %s\n", PROJECT_VERSION);
    const QString translations = ShippedFolder("translations"), examples = ShippedFolder("examples");
    const QStringList languages = AvailableLanguages(translations);
    const auto lessons = examples.isEmpty() ? 0 : QDir(examples).entryList({"*.vekplane"}, QDir::Files).size();
    std::printf("%s\n", qPrintable(QCoreApplication::translate("main", "Translations: %1 (%2)")
                                       .arg(translations.isEmpty() ? QCoreApplication::translate("main", "none found")
                                                                   : QDir::toNativeSeparators(translations),
                                            languages.join(", "))));
    std::printf("%s\n", qPrintable(QCoreApplication::translate("main", "Examples: %1 (%n lessons)", nullptr, int(lessons))
                                       .arg(examples.isEmpty() ? QCoreApplication::translate("main", "none found")
                                                               : QDir::toNativeSeparators(examples))));
}

// A run without a window prints its own lines only. Qt's start looks up a file in the runtime
// folder (QStandardPaths::locate, from QGuiApplication's choice of platform, even with offscreen
// named) and warns when XDG_RUNTIME_DIR is not set, as under su or in a container; notes of that
// kind say nothing to whoever asked for a figure. A fatal message still says why Qt stops.
void printFatalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether the window system Qt will ask for is named; Qt aborts where it is not. A platform other
// than X11 and Wayland (offscreen, VNC) is Qt's own to check.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    if (platform.startsWith("xcb"))
        return isSet("DISPLAY");
    if (platform.startsWith("wayland"))
        return isSet("WAYLAND_DISPLAY");
    return true;
}

}

int main(int argc, char** argv)
{
    // A write past the file size limit then fails with a reason the user is shown, and the old
    // file stays, instead of the program being killed without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The arguments are checked before Qt looks for a display, so that a mistyped option gets its
    // message wherever the program runs, in the user's language: a core application is enough to
    // install it.
    const QStringList arguments = argumentsOf(argc, argv);
    auto early = std::make_unique<QCoreApplication>(argc, argv);
    speakChosenLanguage(arguments);
    ProgramCommandLine commandLine;
    if (!commandLine.parse(arguments))
        return badArguments(commandLine.errorText());
    const ObjectCommand* firstSolid = nullptr;
    std::optional<SolidSizes> firstSizes;
    try {
        if (commandLine.hasSolid() && NamesSizedSolid(commandLine.solid()))
            firstSizes = ParseSizedSolid(commandLine.solid());
    } catch (const std::invalid_argument& e) {
        return badArguments("--solid " + commandLine.solid() + ": " + e.what());
    }
    if (commandLine.hasSolid() && !commandLine.wantsOutput() && !firstSizes &&
        !(firstSolid = FindObjectCommand(commandLine.solid())))
        return badArguments(QCoreApplication::translate("main", "unknown solid '%1'").arg(commandLine.solid()));
    // Figures, facts, steps, help and the version need no display: with the offscreen platform
    // they run where there is none at all.
    if (commandLine.needsNoDisplay()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(printFatalOnly);
    } else if (!hasDisplay()) {
        std::fprintf(stderr, "vekforge: %s\n",
                     qPrintable(QCoreApplication::translate("main", "the window needs a display, and none is set; "
                                                                    "--export writes figures without one")));
        return 1;
    }
    early.reset();
    QApplication app(argc, argv);
    speakChosenLanguage(arguments);
    // The application's name is its title; no display name is set, because X11 would append it to
    // every window caption.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(PROJECT_VERSION);

    if (commandLine.wantsHelp()) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    }
    if (commandLine.wantsVersion()) {
        printVersion();
        return 0;
    }
    if (commandLine.wantsOutput())
        return commandLine.runOutput();

    RunReportingErrors([&] {
        OpenSettingsFile(commandLine.hasSettingsFile() ? commandLine.settingsFile() : DefaultSettingsPath());
        SolidList.Clear();
        TForm1 form;
        Form1 = &form;
        // Made after the window, so that it is gone before the menus it watches.
        const auto commandLog = CommandLog::FromEnvironment(form.menuBar());
        form.show();
        if (firstSolid)
            form.Run(firstSolid->Handler);
        if (firstSizes)
            form.Run([&] { form.LoadSizedSolid(*firstSizes); });
        if (!commandLine.lessonFile().isEmpty())
            form.Run([&] { form.OpenLesson(commandLine.lessonFile()); });
        app.exec();
    });
    return 0;
}
