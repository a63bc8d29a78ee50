/*
 * Turns the program's arguments into checked values for a run with or without a window. Each small
 * parse function reads one option's text and throws ArgumentError with a message for the user.
 * ProgramCommandLine registers every option with a QCommandLineParser, then firstFault checks the
 * combinations the single-option parsers cannot see. parsePoint and parsePlane resolve named or
 * coordinate points against a solid that is already built and placed, so they need that solid, its
 * catalogue entry and its placement. ParseSizedSolid reads a KIND:SIZES name such as
 * "cuboid:3,4,5" and leaves the checking of its sizes to SizesProblem.
 */
#include "cli/arguments.h"
#include "cli/commandline.h"
#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/pointentry.h"
#include "lesson/picture.h"
#include "lesson/placement.h"
#include "measure/areacurve.h"
#include "section/onface.h"
#include "worksheet/worksheet.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// --size refuses a width or height below this, so "15x600" fails while "16x16" passes.
constexpr int MinFigureSide = 16;
// More steps than this would show nothing a plot or a table could.
constexpr int MaxAreaSteps = 100000;

// A level's index in this array is its number, so parseLevel takes "small" and "2" alike; the
// order must match the 0 to 4 listed in the --perspective help.
const char* const LevelNames[] = {"super", "normal", "small", "extra-small", "off"};

}

namespace cli {

// Calls every catalogue maker only to read its Name, then joins the names with ", " for the help
// text and messages.
QString solidNames()
{
    QStringList names;
    for (const CatalogueMaker make : CatalogueSolids())
        names << make().Name;
    // The makers may generate into the buffers of the solids of revolution, so those buffers are
    // released once the loop is done; only the names are kept.
    ReleaseGeneratedBuffers();
    return names.join(", ");
}

namespace {

// Lists each sized kind as its name, a colon and its first SizeCount keys; a kind with SizeCount 2
// and keys a and h gives "NAME:a,h", and the unused slots of Keys are left out.
QString kindNames()
{
    QStringList names;
    for (const SizedKindInfo& info : SizedKinds())
        names << QString(info.Name) + ":" + QStringList(info.Keys.begin(), info.Keys.begin() + info.SizeCount).join(',');
    return names.join(", ");
}

// The first arg call fills %1 and %2 with the two lists, and the next two fill %3 and %4 with the
// length limits, so the help always shows the same bounds that SizesProblem enforces.
QString description()
{
    return CommandLine::tr(
        "A teaching aid for solid geometry. With no --export, --facts or --steps it opens its window, "
        "showing the lesson FILE.vekplane if one is named.\n\n"
        "Figures and answers without a window (no display needed):\n"
        "  vekforge [--export OUT.png|OUT.svg|OUT.pdf ...] [--size WxH] [--scale K] [--facts] [--steps]\n"
        "           [--export-true-shape OUT.png|OUT.svg|OUT.pdf ...] [--area-curve OUT.csv|- [--area-steps N]]\n"
        "           [--distance POINT ...] [--line LINE ...] [--skew LINE,LINE ...]\n"
        "           (FILE.vekplane | --solid NAME [--turn X,Y,Z] [--perspective LEVEL] [--points POINTS])\n"
        "POINTS: up to three points, comma-separated; three draw the section. A point is a vertex by\n"
        "its name (D1), the midpoint of an edge (mid:AB), a place on an edge as a share of the way\n"
        "from its first-named end (CC1@1/3, CC1@0.25) or by the ratio in which it divides the edge\n"
        "(\"BB1 1:3\": BQ : QB1 = 1 : 3; quoted for its space), or X:Y:Z, a point on the surface in the\n"
        "solid's own coordinates before its scale and turns (for solids without named vertices). On a\n"
        "cone, cylinder or truncated cone: O and O1, the centres of the base and the top; S, the apex;\n"
        "rim:1/8, the base's rim at 1/8 of a turn (rim1: the top's); \"gen:1/8 1:2\", on the generator\n"
        "at 1/8 of a turn dividing it 1 : 2 from the base; gen:1/8@0.25, on it at a quarter of the height.\n"
        "  vekforge --batch FILE [--settings FILE]\n"
        "           (FILE holds one figure's arguments per line, as above, \"double quotes\" around an\n"
        "           argument with spaces; all are written by one process, far faster than one run\n"
        "           each. Empty lines and lines starting with # are skipped; a bad line is reported\n"
        "           with its number and the others are written. FILE may be - for standard input or a\n"
        "           pipe; a named pipe with no writer yet is waited for, as cat would.)\n"
        "  vekforge --worksheet N [--solids NAME,NAME,...] [--seed S] [--kind construct|exam] --export SHEET.pdf\n"
        "           [--settings FILE]\n"
        "           (N section problems with their answer key in one PDF; the same seed makes the same\n"
        "           sheet.)\n"
        "Exit status: 0 done, 1 a file could not be written or no display for the window, 2 bad\n"
        "arguments or lesson file.\n\n"
        "Solids: %1.\n\n"
        "Solids of given sizes, NAME as KIND:SIZES (cuboid:3,4,5): %2. n is the number of sides of a\n"
        "regular base (3 to 12); a and b are edges (a pyramid3sa's a, b, c are its base sides BC, CA,\n"
        "AB), h heights, r radii, each from %3 to %4.").arg(solidNames(), kindNames()).arg(MinLength).arg(MaxLength);
}

}

QSize parseSize(const QString& text)
{
    // Compiled once and reused; each side takes one to five digits and the separator is x or X, so
    // "800X600" passes but "800 x 600" and "-5x5" do not.
    static const QRegularExpression form("^(\\d{1,5})[xX](\\d{1,5})$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw ArgumentError(CommandLine::tr("--size wants WIDTHxHEIGHT in pixels, as 800x600, not '%1'").arg(text));
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    // The pattern caps each side at 99999, so this adds only the lower bound; "800x10" is refused
    // here.
    if (size.width() < MinFigureSide || size.height() < MinFigureSide)
        throw ArgumentError(CommandLine::tr("--size %1 is too small: at least %2 pixels on a side")
                                .arg(text).arg(MinFigureSide));
    return size;
}

int parseScale(const QString& text)
{
    bool ok = false;
    // toInt fails on "2.5" or on an empty value, so those are reported together with numbers
    // outside 1 to MaxPictureScale.
    const int scale = text.toInt(&ok);
    if (!ok || scale < 1 || scale > MaxPictureScale)
        throw ArgumentError(CommandLine::tr("--scale wants a whole number from 1 to %1, not '%2'")
                                .arg(MaxPictureScale).arg(text));
    return scale;
}

// Three finite numbers joined by sep.
std::array<double, 3> parseTriple(const QString& text, QChar sep, const QString& what)
{
    // Exactly three parts are needed: "1,2" and "1,2,3,4" both leave ok false before the loop
    // runs.
    const QStringList parts = text.split(sep);
    std::array<double, 3> v{};
    bool ok = parts.size() == 3;
    for (int i = 0; ok && i < 3; ++i) {
        v[i] = parts[i].trimmed().toDouble(&ok);
        // Refuses infinities, NaN and any magnitude above 1e6, so "1,2,1e7" stops at the third
        // part, even though each part parses as a number.
        ok = ok && std::isfinite(v[i]) && std::abs(v[i]) <= 1e6;
    }
    if (!ok)
        throw ArgumentError(CommandLine::tr("%1 wants three numbers joined by '%2', not '%3'").arg(what, sep, text));
    return v;
}

int parseAreaSteps(const QString& text)
{
    bool ok = false;
    const int steps = text.toInt(&ok);
    // Refuses zero, negatives, non-integers and anything above MaxAreaSteps with the same message.
    if (!ok || steps < 1 || steps > MaxAreaSteps)
        throw ArgumentError(CommandLine::tr( "--area-steps wants a whole number from 1 to %1, not '%2'")
                                .arg(MaxAreaSteps)
                                .arg(text));
    return steps;
}

int parseWorksheetCount(const QString& text)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    // Refuses zero, negatives, non-integers and anything above MaxWorksheetProblems.
    if (!ok || count < 1 || count > MaxWorksheetProblems)
        throw ArgumentError(CommandLine::tr("--worksheet wants a whole number from 1 to %1, not '%2'")
                                .arg(MaxWorksheetProblems)
                                .arg(text));
    return count;
}

uint32_t parseSeed(const QString& text)
{
    bool ok = false;
    // toUInt refuses negative numbers and anything beyond an unsigned int, so every seed from 0 to
    // the uint32_t maximum is accepted.
    const uint seed = text.toUInt(&ok);
    if (!ok)
        throw ArgumentError(CommandLine::tr("--seed wants a whole number from 0 to %1, not '%2'")
                                .arg(std::numeric_limits<uint32_t>::max())
                                .arg(text));
    return seed;
}

WorksheetKind parseWorksheetKind(const QString& text)
{
    if (text == "construct")
        return WorksheetKind::Construct;
    if (text == "exam")
        return WorksheetKind::Exam;
    throw ArgumentError(CommandLine::tr("--kind wants construct or exam, not '%1'").arg(text));
}

int parseLevel(const QString& text)
{
    // A name matches in any case, and a number matches only as QString::number writes it: "Small"
    // and "2" give 2, but "02" is refused.
    for (int level = 0; level < int(std::size(LevelNames)); ++level)
        if (text.compare(LevelNames[level], Qt::CaseInsensitive) == 0 || text == QString::number(level))
            return level;
    throw ArgumentError(
        CommandLine::tr("--perspective wants 0 to 4 or super, normal, small, extra-small, off, not '%1'").arg(text));
}

namespace {

// The first face whose plane holds the point, or -1.
int32_t faceHolding(const gxObject& solid, const Point3D& p)
{
    // Faces are tried in index order, so a point on an edge shared by two faces goes to the
    // lower-numbered face.
    for (int32_t f = 0; f < solid.FaceCount; ++f)
        if (LiesOnFace(solid, f, p))
            return f;
    return -1;
}

}

PointRef parsePoint(const QString& point, const gxObject& solid, const CatalogueEntry& entry,
                    const Placement& place)
{
    // Text that starts with a sign, a dot or a digit is taken as X:Y:Z coordinates; vertex names
    // and forms such as mid:AB start with a letter and go to ParsePointEntry.
    static const QRegularExpression coordinates("^[-+.0-9]");
    if (coordinates.match(point).hasMatch()) {
        const auto c = parseTriple(point, ':', CommandLine::tr("a point of --points"));
        // The coordinates are in the solid's own frame, so the placement is applied first; this
        // gives the point where the built, turned solid's faces can be tested against it.
        const Point3D at = place.apply({c[0], c[1], c[2]});
        const int32_t face = faceHolding(solid, at);
        if (face < 0)
            throw ArgumentError(CommandLine::tr("the point %1 is not on the surface of the %2").arg(point, entry.Name));
        // The point becomes a face point on the first face that holds it, carrying the placed
        // position.
        return {PointRef::Kind::Face, face, 0, at};
    }
    // A round solid's places have names of their own (rim:1/8, O), whether its vertices have or not.
    if (solid.Kind == 0 && std::ranges::all_of(solid.VertexLabels, &QString::isEmpty))
        throw ArgumentError(CommandLine::tr("the %1 has no named vertices: give its points as X:Y:Z").arg(entry.Name));
    try {
        // Errors of the shared entry parser become ArgumentError, so a bad name is reported like
        // any other bad argument, with exit status 2.
        return ParsePointEntry(point, {solid, entry.Name});
    } catch (const PointEntryError& e) {
        throw ArgumentError(e.what());
    }
}

PlaneEntry parsePlane(const QString& text, const gxObject& solid, const CatalogueEntry& entry,
                      const Placement& place)
{
    try {
        // The callback lets the plane's points be given in every form --points takes, coordinates
        // included; errors get the "--plane: " prefix so the user knows which option failed.
        return ParsePlaneEntry(text, {solid, entry.Name},
                               [&](const QString& point) { return parsePoint(point, solid, entry, place); });
    } catch (const PointEntryError& e) {
        throw ArgumentError(QStringLiteral("--plane: ") + e.what());
    }
}

}

using namespace cli;

// Every option's help text is built here once; those with %1 and %2 take their limits and defaults
// from the same constants the parsers and the worksheet use.
ProgramCommandLine::ProgramCommandLine()
    : help_({"h", "help"}, CommandLine::tr("Show this help and exit.")),
      version_({"v", "version"}, CommandLine::tr("Show the version and exit.")),
      settings_("settings", CommandLine::tr("Keep the settings in FILE (the window); figures take the drawing "
                                            "preferences (unless the lesson has its own), labels and smooth "
                                            "lines from it."), "FILE"),
      solid_("solid", CommandLine::tr("Show the solid NAME (see the list above)."), "NAME"),
      export_("export", CommandLine::tr("Write a figure to OUT, by its suffix PNG, SVG or PDF; may be repeated."), "OUT"),
      size_("size", CommandLine::tr("The drawing area of the figure, in pixels (default 600x600)."), "WxH"),
      scale_("scale", CommandLine::tr("PNG pixels per pixel of the area, 1 to 4 (default 1)."), "K"),
      turn_("turn", CommandLine::tr("Turn the solid by X, Y, Z degrees about the three axes."), "X,Y,Z"),
      perspective_("perspective", CommandLine::tr("0 super, 1 normal, 2 small, 3 extra-small, 4 off (default: "
                                                  "the solid's own)."), "LEVEL"),
      points_("points", CommandLine::tr("Picked points; three make a section."), "POINTS"),
      plane_("plane", CommandLine::tr("The plane through one or two points, parallel or perpendicular to a line or "
                                      "a plane, instead of --points: \"B,N || AC\", \"M || ABC\", \"M perp AC\", "
                                      "\"B,N perp ABC\" (also \u2225 and \u22a5)."), "PLANE"),
      batch_("batch", CommandLine::tr("Write the figures of FILE, one line of figure arguments each."), "FILE"),
      facts_("facts", CommandLine::tr("Print the facts of the section, as the Section panel shows them.")),
      steps_("steps", CommandLine::tr("Print the numbered steps that construct the section; for a lesson with a "
                                      "pupil's attempt, the attempt's steps and how it went.")),
      areaCurve_("area-curve", CommandLine::tr(
                                   "Write the section's area as the plane moves parallel to itself across "
                                   "the solid to OUT.csv: offset, area, number of sides, shape name."), "OUT.csv"),
      areaSteps_("area-steps", CommandLine::tr(
                                   "The steps of --area-curve across the solid, 1 to %1 (default %2).")
                                   .arg(MaxAreaSteps).arg(DefaultAreaSteps), "N"),
      exportTrueShape_("export-true-shape", CommandLine::tr(
                                   "Write the section in its true shape to OUT, by its suffix PNG, SVG or PDF; "
                                   "may be repeated."), "OUT"),
      worksheet_("worksheet", CommandLine::tr("Write a worksheet of N section problems, 1 to %1, and their answer "
                                              "key to the PDF that --export names.").arg(MaxWorksheetProblems), "N"),
      solids_("solids", CommandLine::tr("The solids of --worksheet, comma-separated (default %1).")
                            .arg(DefaultWorksheetSolids().join(',')), "NAMES"),
      seed_("seed", CommandLine::tr("The seed of --worksheet's choice of problems (default %1).")
                        .arg(WorksheetRequest{}.Seed), "S"),
      kind_("kind", CommandLine::tr("The problems of --worksheet: construct (the section, the default) or exam "
                                    "(the section, then a measure of it to find, answered in the key)."), "KIND"),
      distance_("distance", CommandLine::tr("Print the distance from the point POINT (C1) to the section's plane; "
                                            "may be repeated."), "POINT"),
      line_("line", CommandLine::tr("Print the angle between the line through two points (AC1) and the "
                                    "section's plane; may be repeated."), "LINE"),
      skew_("skew", CommandLine::tr("Print the distance and the angle between two lines, each through two "
                                    "points (AB1,BC1); may be repeated."), "LINE,LINE")
{
    parser_.setApplicationDescription(description());
    // The help lists the options in the order they are added here.
    parser_.addOptions({help_, version_, settings_, solid_, export_, size_, scale_, turn_, perspective_,
                        points_, plane_, batch_, facts_, steps_, areaCurve_, areaSteps_,
                        exportTrueShape_, worksheet_, solids_, seed_, kind_, distance_, line_, skew_});
    parser_.addPositionalArgument("FILE.vekplane", CommandLine::tr("A lesson to open."), "[FILE.vekplane]");
}

bool ProgramCommandLine::parse(const QStringList& arguments)
{
    // When the parser itself fails (an unknown option or a missing value) its own text is kept and
    // firstFault is not run; an empty error_ means the arguments were accepted.
    error_ = parser_.parse(arguments) ? firstFault() : parser_.errorText();
    return error_.isEmpty();
}

QString ProgramCommandLine::firstFault() const
{
    // Each option in this list may appear at most once; export, export-true-shape, distance, line
    // and skew are left out because they may be repeated.
    for (const QCommandLineOption* option : {&settings_, &solid_, &size_, &scale_, &turn_, &perspective_, &points_, &plane_,
                                             &areaCurve_, &areaSteps_, &worksheet_, &solids_, &seed_, &kind_})
        if (parser_.values(*option).size() > 1)
            return CommandLine::tr("--%1 is given more than once").arg(option->names().constFirst());
    if (parser_.positionalArguments().size() > 1)
        return CommandLine::tr("one lesson file at most, not '%1'").arg(parser_.positionalArguments()[1]);
    // Size, scale, turn, perspective, points and plane only shape a figure drawn without a window,
    // so they are refused unless needsNoDisplay() holds.
    const bool figureOptions = parser_.isSet(size_) || parser_.isSet(scale_) || parser_.isSet(turn_) ||
                               parser_.isSet(perspective_) || parser_.isSet(points_) || parser_.isSet(plane_);
    if (figureOptions && !needsNoDisplay())
        return CommandLine::tr("--size, --scale, --turn, --perspective and --points go with --export");
    if (parser_.isSet(points_) && parser_.isSet(plane_))
        return CommandLine::tr("give the plane either by --points or by --plane");
    // A figure comes from either a lesson file or a catalogue solid, never both.
    if (hasSolid() && !lessonFile().isEmpty())
        return CommandLine::tr("name either a lesson file or --solid NAME");
    if (parser_.isSet(areaSteps_) && !parser_.isSet(areaCurve_))
        return CommandLine::tr( "--area-steps goes with --area-curve");
    if ((parser_.isSet(solids_) || parser_.isSet(seed_) || parser_.isSet(kind_)) && !parser_.isSet(worksheet_))
        return CommandLine::tr("--solids, --seed and --kind go with --worksheet");
    return {};
}

GivenMeasures ProgramCommandLine::givenMeasures() const
{
    // The three repeatable measure options, each in the order given.
    return {parser_.values(distance_), parser_.values(line_), parser_.values(skew_)};
}

bool ProgramCommandLine::asksMeasures() const
{
    return !givenMeasures().empty();
}

QString ProgramCommandLine::lessonFile() const
{
    // value(0) gives an empty string when no lesson file is named, which hasSolid checks and
    // callers rely on.
    return parser_.positionalArguments().value(0);
}

bool ProgramCommandLine::wantsOutput() const
{
    // Any one of these options means the run writes or prints something rather than only opening
    // the window.
    return parser_.isSet(export_) || parser_.isSet(batch_) || parser_.isSet(worksheet_) || parser_.isSet(facts_) ||
           parser_.isSet(steps_) || parser_.isSet(areaCurve_) || parser_.isSet(exportTrueShape_) || asksMeasures();
}

bool NamesSizedSolid(const QString& text)
{
    // Any colon marks a sized solid, as in "cuboid:3,4,5".
    return text.contains(':');
}

// Expects text for which NamesSizedSolid holds, and throws std::invalid_argument rather than
// ArgumentError.
SolidSizes ParseSizedSolid(const QString& text)
{
    const qsizetype colon = text.indexOf(':');
    const SizedKindInfo* info = SizedKindNamed(QStringView(text).left(colon));
    if (!info)
        throw std::invalid_argument(qPrintable(
            CommandLine::tr("no solid of given sizes is called '%1'; the kinds: %2").arg(text.left(colon), kindNames())));
    SolidSizes sizes{info->Kind, {}};
    // Each comma-separated part must be a number, so "cuboid:3,,5" fails on the empty part; how
    // many sizes there are and their ranges are checked afterwards, all at once.
    for (const QString& part : text.mid(colon + 1).split(',')) {
        bool ok = false;
        sizes.Values.push_back(part.trimmed().toDouble(&ok));
        if (!ok)
            throw std::invalid_argument(qPrintable(CommandLine::tr("'%1' is not a number").arg(part)));
    }
    // SizesProblem gives an empty string only when the sizes make a solid; otherwise its words
    // become the exception's message.
    if (const QString why = SizesProblem(sizes); !why.isEmpty())
        throw std::invalid_argument(why.toStdString());
    return sizes;
}
