/*
 * Makes the program's output without a window: a worksheet PDF, the figures of a batch file read
 * line by line, or one figure with its pictures, facts, measures, steps and area curve. runOutput
 * picks one of the three and then flushes standard output. runBatch parses each line into a fresh
 * ProgramCommandLine and calls its writeFigure with a shared PicturesBeingWritten. Earlier lines'
 * pictures are then encoded while later lines are drawn, and finish() waits for them at the end.
 * Exit statuses are 0 for success, 1 for a file not written and 2 for bad arguments, and they
 * combine by std::max so the worst one wins.
 */
#include "cli/commandline.h"
#include "cli/arguments.h"
#include "cli/batchfile.h"
#include "catalogue/catalogue.h"
#include "measure/areacurve.h"
#include "construction/pointentry.h"
#include "practise/practise.h"
#include "measure/measurepainting.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "catalogue/revolution.h"
#include "lesson/lessonfile.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include "worksheet/worksheetpdf.h"
#include "platform/filewrite.h"
#include "platform/systemcalls.h"
#include "platform/tinifile.h"
#include "section/onface.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <deque>
#include <future>

using namespace cli;

namespace {

void reportUnwritten(const QString& where, const QString& path, const QString& reason)
{
    std::fprintf(stderr, "vekforge: %s%s\n", qPrintable(where),
                 qPrintable(CommandLine::tr("cannot write %1: %2").arg(path, reason)));
}

}

// The PNGs of a batch being encoded and written by threads of their own, as many at once as there
// are cores: the oldest is waited for before another starts. A picture that could not be written is
// reported when it is waited for.
class PicturesBeingWritten {
public:
    // On 4 cores the fifth picture added first waits for the first one to end. The deque keeps the
    // order of adding, so failures are reported in batch-line order.
    void add(const QString& where, const QString& path, std::future<void> written)
    {
        // The bound is at least one, so there is always room for the new picture after the oldest
        // is waited for.
        if (int(pending_.size()) >= std::max(1, QThread::idealThreadCount()))
            finishOldest();
        pending_.push_back({where, path, std::move(written)});
    }

    // Waits for them all; 1 when any could not be written, else 0.
    int finish()
    {
        // Each round removes one entry, so the loop ends once every thread has been waited for.
        while (!pending_.empty())
            finishOldest();
        // status_ is never set back to 0, so one failed picture among many still gives 1.
        return status_;
    }

private:
    struct Picture {
        QString where, path;
        std::future<void> written;
    };

    // get() blocks until that picture's thread ends and rethrows what it threw. The entry is
    // popped whether it failed or not, so each picture is reported at most once.
    void finishOldest()
    {
        Picture& oldest = pending_.front();
        try {
            oldest.written.get();
        } catch (const std::exception& e) {
            reportUnwritten(oldest.where, oldest.path, e.what());
            status_ = 1;
        }
        pending_.pop_front();
    }

    std::deque<Picture> pending_;
    int status_ = 0;
};

namespace {

// The section's area across the solid as CSV, to standard output for "-"; false, with a line on
// stderr, when it cannot be written.
bool writeAreaCurve(const gxObject& solid, const QString& path, int steps, const QString& where)
{
    // The whole CSV is built before anything is written, so a file is replaced in one call.
    const QByteArray csv = AreaCurveCsv(AreaCurveOf(solid, steps)).toUtf8();
    try {
        // A failure of standard output stays with the stream and is told at the end of the run.
        if (path == "-")
            std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
        else
            ReplaceFileContent(path, csv);
        return true;
    } catch (const FileWriteError& e) {
        reportUnwritten(where, path, e.Reason());
        return false;
    }
}

// Everything printed reaches standard output, or the run fails: a full disk or a closed pipe must
// not pass for success. Returns the exit status it adds.
int flushStandardOutput()
{
    // fflush reports a failure while flushing, and ferror reports one from any earlier fwrite or
    // fputs. Checking both catches a closed pipe whenever it happened.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    // The where part is empty because the failure belongs to the whole run and not to one batch
    // line.
    reportUnwritten({}, CommandLine::tr("standard output"), SystemReason(errno));
    return 1;
}

// A lesson that has passed CheckLesson with a plane given otherwise than by three points has its
// section.
bool givesSection(const Lesson& lesson)
{
    // A plane by three points needs all three. Any other kind passes, so ThreePoints with two
    // points gives false.
    return lesson.PlaneBy != PlaneKind::ThreePoints || lesson.Points.size() == 3;
}

// The construction of the solid's section, as Copy steps gives it. False, with a line on stderr,
// when the rules cannot finish it.
bool printSteps(const gxObject& solid)
{
    // The construction starts from the solid's picked points.
    const TraceConstruction construction = ConstructSection(solid, PickedInput(solid));
    if (!construction.complete) {
        std::fprintf(stderr, "vekforge: %s\n",
                     qPrintable(CommandLine::tr("the steps of this section cannot be drawn with ruler and pencil")));
        return false;
    }
    std::fputs(qPrintable(StepsText(construction)), stdout);
    return true;
}

// A pupil's attempt, carried out again: its steps with the refusals and hints in their places,
// then how it went.
bool printAttempt(const gxObject& solid, const std::vector<Practise::Action>& attempt)
{
    // An exercise that cannot be set up prints its own refusal, or a general reason when that
    // refusal is empty.
    Practise practise(solid, PickedInput(solid));
    if (!practise.valid()) {
        std::fprintf(stderr, "vekforge: %s\n",
                     qPrintable(practise.refusal().isEmpty()
                                    ? CommandLine::tr("the section of this exercise cannot be constructed")
                                    : practise.refusal()));
        return false;
    }
    // The actions are replayed in their recorded order. The apply results are not looked at, so
    // refused actions show in the replayed steps.
    for (const Practise::Action& action : attempt)
        practise.apply(action);
    const QString end = practise.finished() ? practise.closingMessage()
                                            : QCoreApplication::translate("Practise", "The section is not finished yet.");
    std::fputs(qPrintable(StepsText(practise.attempt()) + end + '\n'), stdout);
    return true;
}


}

// --worksheet wins over --batch. With neither, one figure is written with no where prefix. The
// flush runs even after a failure, so a figure written with 0 and a closed standard output
// together give 1.
int ProgramCommandLine::runOutput() const
{
    // The settings are checked once here, before the chosen path reads them.
    warnIfSettingsUnreadable();
    const int status = parser_.isSet(worksheet_) ? runWorksheet() : parser_.isSet(batch_) ? runBatch() : writeFigure({});
    return std::max(status, flushStandardOutput());
}

QString ProgramCommandLine::settingsPath() const
{
    // A --settings file on the command line replaces the user's default path.
    return hasSettingsFile() ? settingsFile() : DefaultSettingsPath();
}

// Said once for the whole run, a batch's lines and all: each figure then uses the defaults.
void ProgramCommandLine::warnIfSettingsUnreadable() const
{
    // An empty ReadError means the file was read without trouble, and nothing is printed.
    const QString cause = TIniFile(settingsPath()).ReadError();
    if (!cause.isEmpty())
        std::fprintf(stderr, "vekforge: %s\n",
                     qPrintable(CommandLine::tr("cannot read the settings file %1: %2; the default settings are used")
                                    .arg(settingsPath(), cause)));
}

// Every argument fault returns 2 before the settings are opened or anything is written.
int ProgramCommandLine::runWorksheet() const
{
    WorksheetRequest request;
    try {
        // The first figure option found is the one named in the error.
        for (const QCommandLineOption& other : {solid_, size_, scale_, turn_, perspective_, points_, plane_, batch_, facts_,
                                                steps_, areaCurve_, exportTrueShape_})
            if (parser_.isSet(other))
                throw ArgumentError(CommandLine::tr("--worksheet does not go with --%1").arg(other.names().constFirst()));
        if (!lessonFile().isEmpty())
            throw ArgumentError(CommandLine::tr("--worksheet does not go with a lesson file"));
        // Exactly one --export is needed, and its name must give the PDF format.
        if (parser_.values(export_).size() != 1 || PictureFormatOf(parser_.value(export_)) != PictureFormat::Pdf)
            throw ArgumentError(CommandLine::tr("--worksheet writes one PDF: give one --export SHEET.pdf"));
        request.Count = parseWorksheetCount(parser_.value(worksheet_));
        // "cube, prism" splits into "cube" and " prism", and the loop below trims the second.
        if (parser_.isSet(solids_))
            request.Solids = parser_.value(solids_).split(',');
        for (QString& name : request.Solids)
            name = name.trimmed();
        if (parser_.isSet(seed_))
            request.Seed = parseSeed(parser_.value(seed_));
        if (parser_.isSet(kind_))
            request.Kind = parseWorksheetKind(parser_.value(kind_));
        CheckWorksheetRequest(request);
    } catch (const WorksheetError& e) {
        std::fprintf(stderr, "vekforge: --solids: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vekforge: %s\n", e.what());
        return 2;
    }
    // Only read: a worksheet never changes the settings.
    OpenSettingsFile(settingsPath());
    const QString out = parser_.value(export_);
    try {
        WriteWorksheet(out, request, {ReadDrawingPreferences(), ReadDisplayOptions().SmoothLines});
    } catch (const std::exception& e) {
        reportUnwritten({}, out, e.what());
        // A worksheet that could not be written gives 1, as a picture does.
        return 1;
    }
    ReleaseGeneratedBuffers();
    // The whole path: a teacher who typed a bare name finds the sheet from anywhere.
    std::fputs(qPrintable(CommandLine::tr("The worksheet is written to %1.")
                              .arg(QDir::toNativeSeparators(QFileInfo(out).absoluteFilePath())) + '\n'),
               stdout);
    return 0;
}

int ProgramCommandLine::runBatch() const
{
    // The fail lambda prints one stderr line and gives 2, the status for bad arguments.
    const QString path = parser_.value(batch_);
    const auto fail = [](const QString& why) {
        std::fprintf(stderr, "vekforge: %s\n", qPrintable(why));
        return 2;
    };
    // Figure options must sit on the batch lines. The first one found on the command line is
    // named.
    for (const QCommandLineOption& other : {export_, solid_, size_, scale_, turn_, perspective_, points_, plane_})
        if (parser_.isSet(other))
            return fail(CommandLine::tr("--batch takes its figures from the file; --%1 belongs on its lines")
                            .arg(other.names().constFirst()));
    // --batch given twice or a stray positional argument is refused before the file is read.
    if (parser_.values(batch_).size() > 1 || !parser_.positionalArguments().isEmpty())
        return fail(CommandLine::tr("--batch takes one file and nothing else besides --settings"));
    QStringList lines;
    try {
        // ReadBatchLines throws ArgumentError for an unreadable file, one larger than
        // MaxBatchFileSize or a line longer than MaxBatchLineLength.
        lines = ReadBatchLines(path);
    } catch (const ArgumentError& e) {
        return fail(e.what());
    }
    // number counts every line, including blank and '#' lines, so the messages match the file's
    // own line numbers.
    int status = 0, number = 0;
    PicturesBeingWritten pictures;
    for (const QString& text : lines) {
        const QString line = text.trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString where = CommandLine::tr("%1 line %2: ").arg(path).arg(number);
        // The parser takes the first argument as the program's name, so one is put in front.
        // splitCommand keeps quoted names containing spaces whole.
        QStringList arguments = QStringList{"vekforge"} + QProcess::splitCommand(line);
        // A fresh object per line, so no option of one line carries over to the next.
        ProgramCommandLine figure;
        int lineStatus = 0;
        // Each failing line gives 2 and the batch goes on with the next line.
        if (!figure.parse(arguments))
            lineStatus = fail(where + figure.errorText());
        else if (!figure.parser_.isSet(figure.export_) || figure.wantsHelp() || figure.wantsVersion() ||
                 figure.parser_.isSet(figure.batch_) || figure.parser_.isSet(figure.worksheet_))
            lineStatus = fail(where + CommandLine::tr("a line holds one figure's arguments, --export OUT among them"));
        else {
            // A line without its own --settings is parsed again with the batch's one added. A
            // line's own --settings wins.
            if (!figure.hasSettingsFile() && hasSettingsFile())
                figure.parse(arguments << "--settings" << settingsFile());
            // Pictures go to the shared queue. Their write failures come out of pictures.finish()
            // and not out of lineStatus.
            lineStatus = figure.writeFigure(where, &pictures);
        }
        status = std::max(status, lineStatus);
    }
    // Every background picture is waited for before the status is returned.
    return std::max(status, pictures.finish());
}

// Arguments are checked and the figure is built inside one try, and any failure there returns 2
// with nothing written. After that, each output that fails raises status, but the remaining
// outputs are still made.
int ProgramCommandLine::writeFigure(const QString& where, PicturesBeingWritten* later) const
{
    std::unique_ptr<gxObject> figure;
    std::vector<Practise::Action> attempt;
    QSize area = DefaultFigureSize;
    // --size names the figure's size, so a figure shows the whole area it gives.
    PictureOptions options;
    options.WholeArea = true;
    // The default number of steps for the area curve, used unless --area-steps gives another.
    int areaSteps = DefaultAreaSteps;
    try {
        // A figure comes either from --solid or from a lesson file.
        if (!hasSolid() && lessonFile().isEmpty())
            throw ArgumentError(CommandLine::tr("name either a lesson file or --solid NAME"));
        if (!hasSolid() && (parser_.isSet(turn_) || parser_.isSet(perspective_) || parser_.isSet(points_) ||
                            parser_.isSet(plane_)))
            throw ArgumentError(CommandLine::tr("--turn, --perspective and --points go with --solid, not a lesson file"));
        // Size and scale only mean something for a picture, so they need --export or
        // --export-true-shape.
        if (!parser_.isSet(export_) && !parser_.isSet(exportTrueShape_) && (parser_.isSet(size_) || parser_.isSet(scale_)))
            throw ArgumentError(CommandLine::tr("--size and --scale go with --export"));
        if (parser_.isSet(size_))
            area = parseSize(parser_.value(size_));
        if (parser_.isSet(scale_))
            options.Scale = parseScale(parser_.value(scale_));
        // The longer side times the scale is checked: 800x600 at scale 2 gives 1600, which is then
        // compared with MaxFigurePixels.
        if (std::max(area.width(), area.height()) * options.Scale > MaxFigurePixels)
            throw ArgumentError(CommandLine::tr("the figure would be over %1 pixels on a side").arg(MaxFigurePixels));
        if (parser_.isSet(areaSteps_))
            areaSteps = parseAreaSteps(parser_.value(areaSteps_));
        // Every output name is checked before drawing, so a bad name never leaves some pictures
        // written and others not.
        for (const QString& out : parser_.values(export_))
            if (!PictureFormatOf(out))
                throw ArgumentError(CommandLine::tr("--export %1: the name must end in .png, .svg or .pdf").arg(out));
        for (const QString& out : parser_.values(exportTrueShape_))
            if (!PictureFormatOf(out))
                throw ArgumentError(CommandLine::tr("--export-true-shape %1: the name must end in .png, .svg or .pdf").arg(out));

        Lesson lesson;
        if (hasSolid()) {
            std::optional<CatalogueEntry> entry;
            // A sized name such as "cuboid:3,4,5" builds its entry from the parsed sizes. Its
            // parse errors become ArgumentError so the handler below prints them with the --solid
            // prefix.
            if (NamesSizedSolid(solid())) {
                try {
                    lesson.Sizes = ParseSizedSolid(solid());
                } catch (const std::invalid_argument& e) {
                    throw ArgumentError(QString("--solid %1: %2").arg(solid(), e.what()));
                }
                entry = SizedEntry(*lesson.Sizes);
            } else if (!(entry = FindCatalogueEntry(solid().toStdString()))) {
                throw ArgumentError(CommandLine::tr("unknown solid '%1'; one of: %2").arg(solid(), solidNames()));
            }
            lesson.Solid = entry->Name;
            // The solid is prepared for the figure's area and turned. FitPlacement then compares
            // the catalogue vertices with the drawn ones to get the placement that is stored in
            // the lesson.
            gxObject shown(entry->VertexTable, entry->VertexCount, entry->FaceList, entry->FaceCount);
            PrepareSolid(shown, *entry, nullptr, area.width(), area.height());
            if (parser_.isSet(turn_)) {
                const auto turn = parseTriple(parser_.value(turn_), ',', QStringLiteral("--turn"));
                shown.Rotate(turn[0], turn[1], turn[2]);
            }
            shown.Redraw();
            lesson.Place = *FitPlacement({entry->VertexTable, size_t(entry->VertexCount)}, shown.Vertices);
            lesson.Perspective = parser_.isSet(perspective_) ? parseLevel(parser_.value(perspective_))
                                                             : PerspectiveLevelOf(entry->EyeDistance);
            // The plane's points come first, and any --points are appended after them.
            if (parser_.isSet(plane_)) {
                const PlaneEntry plane = parsePlane(parser_.value(plane_), shown, *entry, lesson.Place);
                lesson.PlaneBy = plane.Kind;
                lesson.Points = plane.Through;
                lesson.Reference = plane.Reference;
            }
            if (parser_.isSet(points_)) {
                const QStringList points = parser_.value(points_).split(',');
                // More than three points are refused before any of them is parsed.
                if (points.size() > 3)
                    throw ArgumentError(CommandLine::tr("--points names three points at most"));
                for (const QString& point : points)
                    lesson.Points.push_back(parsePoint(point.trimmed(), shown, *entry, lesson.Place));
            }
            // CheckLesson's LessonError becomes an ArgumentError with the option prefix. It
            // therefore never reaches the lesson-file handler below, which would name a file that
            // was never given.
            try {
                CheckLesson(lesson);
            } catch (const LessonError& e) {
                throw ArgumentError((parser_.isSet(plane_) ? QString("--plane: ") : QString("--points: ")) + e.what());
            }
        } else {
            // Faults from reading the file arrive as LessonError and are reported with the file's
            // name.
            lesson = ReadLessonFile(lessonFile());
        }
        // Only read: a figure never changes the settings.
        OpenSettingsFile(settingsPath());
        // Each section output is refused the same way when the lesson gives no section.
        if (parser_.isSet(steps_) && !givesSection(lesson))
            throw ArgumentError(CommandLine::tr("--steps needs a section: three points, by --points or in the lesson"));
        if (parser_.isSet(exportTrueShape_) && !givesSection(lesson))
            throw ArgumentError(CommandLine::tr(
                "--export-true-shape needs a section: three points, by --points or in the lesson"));
        if (parser_.isSet(areaCurve_) && !givesSection(lesson))
            throw ArgumentError(CommandLine::tr(
                "--area-curve needs a section: three points, by --points or in the lesson"));
        // A lesson's own drawing preferences win over those in the settings file.
        figure = BuildLessonSolid(lesson, lesson.Preferences.value_or(ReadDrawingPreferences()), nullptr,
                                 area.width(), area.height());
        attempt = lesson.Attempt;
        const DisplayOptions display = ReadDisplayOptions();
        figure->ShowLabels = display.Labels;
        options.Smooth = display.SmoothLines;
    } catch (const LessonError& e) {
        std::fprintf(stderr, "vekforge: %s%s: %s\n", qPrintable(where), qPrintable(lessonFile()), e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vekforge: %s%s\n", qPrintable(where), e.what());
        return 2;
    }
    // From here on a failure no longer stops the outputs after it.
    int status = 0;
    // The figures draw the perpendiculars of the measures asked for.
    ShowGivenMeasures(*figure, givenMeasures());
    // True-shape pictures use the same options with only TrueShape turned on.
    PictureOptions trueShape = options;
    trueShape.TrueShape = true;
    // Each output name is paired with its options: plain exports first, then true-shape ones, each
    // in command-line order.
    const auto pictures = [&] {
        std::vector<std::pair<QString, const PictureOptions*>> all;
        for (const QString& out : parser_.values(export_))
            all.emplace_back(out, &options);
        for (const QString& out : parser_.values(exportTrueShape_))
            all.emplace_back(out, &trueShape);
        return all;
    }();
    for (const auto& [out, look] : pictures) {
        // With a batch queue the picture is handed off and its failure is reported later by
        // finish(). Without one it is written at once, and a failure gives 1.
        if (later) {
            later->add(where, out, WritePictureInBackground(out, *figure, area, *look));
            continue;
        }
        try {
            WritePicture(out, *figure, area, *look);
        } catch (const std::exception& e) {
            reportUnwritten(where, out, e.what());
            status = 1;
        }
    }
    if (parser_.isSet(facts_))
        std::fputs(qPrintable(FactsText(*figure).join('\n') + '\n'), stdout);
    // A measure that cannot be taken gives 2 even though the pictures are already written.
    if (asksMeasures()) {
        try {
            std::fputs(qPrintable(MeasureGiven(*figure, givenMeasures()).Lines.join('\n') + '\n'), stdout);
        } catch (const GivenMeasureError& e) {
            std::fprintf(stderr, "vekforge: %s%s\n", qPrintable(where), e.what());
            status = 2;
        }
    }
    // With no recorded attempt the construction itself is printed; with one, the pupil's attempt
    // is replayed.
    if (parser_.isSet(steps_) && !(attempt.empty() ? printSteps(*figure) : printAttempt(*figure, attempt)))
        status = 1;
    if (parser_.isSet(areaCurve_) && !writeAreaCurve(*figure, parser_.value(areaCurve_), areaSteps, where))
        status = 1;
    // Called only on the path that reaches the end; the early return 2 skips it.
    ReleaseGeneratedBuffers();
    return status;
}
