/*
 * Turns the command line into figures drawn without a window. One QCommandLineParser holds the
 * options. runFigures checks them in turn, then builds a Lesson either from a catalogue solid
 * named by --solid (with its turn, perspective and picked points) or from a lesson file. It builds
 * the solid from that lesson and writes one picture per --export. Bad arguments and bad lessons
 * print one line to stderr and give status 2; a picture that cannot be written gives 1 while the
 * others are still tried.
 */
#include "lesson/commandline.h"
#include "catalogue/catalogue.h"
#include "construction/labels.h"
#include "catalogue/revolution.h"
#include "lesson/lessonfile.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr QSize DefaultFigureSize(600, 600);
constexpr int MinFigureSide = 16;
// The largest picture on a side, in pixels of the file (area times scale).
constexpr int MaxFigurePixels = 8000;

// The position of a name is its perspective level: "super" is 0, "off" is 4.
const char* const LevelNames[] = {"super", "normal", "small", "extra-small", "off"};

// Bad arguments: a one-line message, exit status 2.
class ArgumentError : public std::runtime_error {
public:
    explicit ArgumentError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// Each catalogue solid is made once to read its name; ReleaseGeneratedBuffers is called after all
// are listed.
QString solidNames()
{
    QStringList names;
    for (const CatalogueMaker make : CatalogueSolids())
        names << make().Name;
    ReleaseGeneratedBuffers();
    return names.join(", ");
}

// The help text ends with the names of the catalogue solids, so building it makes each of them
// once.
QString description()
{
    return QString(
        "A teaching aid for solid geometry. With no --export it opens its window, showing the "
        "lesson FILE.vekplane if one is named.\n\n"
        "Figures without a window (no display needed):\n"
        "  vekforge --export OUT.png|OUT.svg|OUT.pdf [--export ...] [--size WxH] [--scale K]\n"
        "           (FILE.vekplane | --solid NAME [--turn X,Y,Z] [--perspective LEVEL] [--points POINTS])\n"
        "POINTS: up to three points, comma-separated; three draw the section. A point is a vertex by\n"
        "its name (D1), the midpoint of an edge (mid:AB), a place on an edge as a share of the way\n"
        "from its first-named end (CC1@1/3, CC1@0.25), or X:Y:Z, a point on the surface in the\n"
        "solid's own coordinates before its scale and turns (for solids without named vertices).\n"
        "Exit status: 0 done, 1 a file could not be written, 2 bad arguments or lesson file.\n\n"
        "Solids: %1.").arg(solidNames());
}

// Up to five digits a side, so at most 99999 here; the larger side is limited later against
// MaxFigurePixels together with the scale. "800x600" gives 800 by 600, and "10x600" is refused as
// too small.
QSize parseSize(const QString& text)
{
    static const QRegularExpression form("^(\\d{1,5})[xX](\\d{1,5})$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw ArgumentError("--size wants WIDTHxHEIGHT in pixels, as 800x600, not '" + text + "'");
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.width() < MinFigureSide || size.height() < MinFigureSide)
        throw ArgumentError(QString("--size %1 is too small: at least %2 pixels on a side")
                                .arg(text).arg(MinFigureSide));
    return size;
}

// toInt fails on anything but a whole number, so "2.5" is refused, as are 0 and any value above
// MaxPictureScale.
int parseScale(const QString& text)
{
    bool ok = false;
    const int scale = text.toInt(&ok);
    if (!ok || scale < 1 || scale > MaxPictureScale)
        throw ArgumentError(QString("--scale wants a whole number from 1 to %1, not '%2'")
                                .arg(MaxPictureScale).arg(text));
    return scale;
}

// Three finite numbers joined by sep.
std::array<double, 3> parseTriple(const QString& text, QChar sep, const QString& what)
{
    // Exactly three parts, each trimmed, finite and at most 1e6 in size: "30, 0,45" gives {30, 0,
    // 45}, while "1,2" or "1,2,3e7" is refused.
    const QStringList parts = text.split(sep);
    std::array<double, 3> v{};
    bool ok = parts.size() == 3;
    for (int i = 0; ok && i < 3; ++i) {
        v[i] = parts[i].trimmed().toDouble(&ok);
        ok = ok && std::isfinite(v[i]) && std::abs(v[i]) <= 1e6;
    }
    if (!ok)
        throw ArgumentError(what + " wants three numbers joined by '" + sep + "', not '" + text + "'");
    return v;
}

// A level is accepted by its name in any case or by its number: "Normal" and "1" both give 1.
int parseLevel(const QString& text)
{
    for (int level = 0; level < int(std::size(LevelNames)); ++level)
        if (text.compare(LevelNames[level], Qt::CaseInsensitive) == 0 || text == QString::number(level))
            return level;
    throw ArgumentError("--perspective wants 0 to 4 or super, normal, small, extra-small, off, not '" +
                        text + "'");
}

// The first face whose plane holds the point, or -1.
int32_t faceHolding(const gxObject& solid, const Point3D& p)
{
    // Faces are tried in index order with a tolerance of 1e-9, so a point on an edge shared by two
    // faces gets the lower-numbered face.
    for (int32_t f = 0; f < solid.FaceCount; ++f)
        if (LiesOnFace(solid, f, p, 1e-9))
            return f;
    return -1;
}

// "1/3" gives one third and "0.25" gives 0.25. A quotient such as "0/0" is NaN, which the negated
// range test refuses along with values outside 0 to 1.
double parseFraction(const QString& text, const QString& point)
{
    const QStringList parts = text.split('/');
    bool ok = parts.size() <= 2;
    double t = parts[0].toDouble(&ok);
    if (ok && parts.size() == 2)
        t /= parts[1].toDouble(&ok);
    if (!ok || !(t >= 0 && t <= 1))
        throw ArgumentError("the place along the edge in '" + point + "' is not a number from 0 to 1");
    return t;
}

int32_t vertexNamed(const std::vector<QString>& labels, const QString& name)
{
    // An empty name never matches, even where vertices carry empty labels.
    const auto found = std::ranges::find(labels, name);
    return found == labels.end() || name.isEmpty() ? -1 : int32_t(found - labels.begin());
}

// The place on the edge from the vertex named first to the other, t from the first; none when the
// name is not two vertices joined by an edge.
std::optional<PointRef> edgeNamed(const gxObject& solid, const std::vector<QString>& labels,
                                  const QString& name, double t)
{
    // Every split of the name into two non-empty parts is tried in turn: "CC1" is tried as C with
    // C1, then as CC with 1. The first split that names two vertices joined by an edge wins.
    for (qsizetype k = 1; k < name.size(); ++k) {
        const int32_t a = vertexNamed(labels, name.left(k)), b = vertexNamed(labels, name.mid(k));
        for (int32_t e = 0; a >= 0 && b >= 0 && e < solid.EdgeCount; ++e) {
            const EdgeRecord& edge = solid.Edges[e];
            if (edge.Vertex1 == a && edge.Vertex2 == b)
                return PointRef{PointRef::Kind::Edge, e, t, {}};
            // Here the edge is stored the other way, so the share is turned to count from its
            // first vertex: "CC1@1/3" on an edge stored from C1 to C gives t = 2/3.
            if (edge.Vertex1 == b && edge.Vertex2 == a)
                return PointRef{PointRef::Kind::Edge, e, 1 - t, {}};
        }
    }
    return std::nullopt;
}

// Vertices without a label are left out of the list shown in messages.
QString namesOf(const std::vector<QString>& labels)
{
    QStringList names;
    for (const QString& l : labels)
        if (!l.isEmpty())
            names << l;
    return names.join(", ");
}

// One point of --points: a vertex "D1", a midpoint "mid:AB", a place on an edge "CC1@1/3" (a
// third of the way from C), or catalogue coordinates "X:Y:Z" of a point on the surface.
PointRef parsePoint(const QString& point, const gxObject& solid, const CatalogueEntry& entry,
                    const Placement& place)
{
    // Text starting with a digit, a sign or a dot is taken as coordinates, never as a vertex name.
    static const QRegularExpression coordinates("^[-+.0-9]");
    if (coordinates.match(point).hasMatch()) {
        const auto c = parseTriple(point, ':', "a point of --points");
        // The catalogue coordinates are carried through the placement into the shown solid's
        // space, where its faces lie.
        const Point3D at = place.apply({c[0], c[1], c[2]});
        const int32_t face = faceHolding(solid, at);
        if (face < 0)
            throw ArgumentError("the point " + point + " is not on the surface of the " + entry.Name);
        return {PointRef::Kind::Face, face, 0, at};
    }
    const std::vector<QString> labels = LabelsOf(entry);
    // A solid with no labelled vertex can take points only as coordinates.
    if (namesOf(labels).isEmpty())
        throw ArgumentError(QString("the %1 has no named vertices: give its points as X:Y:Z").arg(entry.Name));
    // "mid:" is tested before '@'; its edge name is what follows the four characters of the
    // prefix, and its share is 0.5.
    const bool middle = point.startsWith("mid:");
    const qsizetype at = point.indexOf('@');
    if (middle || at >= 0) {
        const QString name = middle ? point.mid(4) : point.left(at);
        const double t = middle ? 0.5 : parseFraction(point.mid(at + 1), point);
        if (const std::optional<PointRef> edge = edgeNamed(solid, labels, name, t))
            return *edge;
        throw ArgumentError("'" + name + "' is no edge of the " + entry.Name + "; its vertices: " + namesOf(labels));
    }
    if (const int32_t v = vertexNamed(labels, point); v >= 0)
        return {PointRef::Kind::Vertex, v, 0, {}};
    throw ArgumentError("'" + point + "' is no vertex of the " + entry.Name + "; its vertices: " + namesOf(labels));
}


}

// The options are made here and handed to one parser, so --help lists them together with the
// solids that description() names.
ProgramCommandLine::ProgramCommandLine()
    : help_({"h", "help"}, "Show this help and exit."),
      version_({"v", "version"}, "Show the version and exit."),
      settings_("settings", "Keep the settings in FILE (the window); figures take the drawing "
                            "preferences (unless the lesson has its own), labels and smooth lines "
                            "from it.", "FILE"),
      solid_("solid", "Show the solid NAME (see the list above).", "NAME"),
      export_("export", "Write a figure to OUT, by its suffix PNG, SVG or PDF; may be repeated.", "OUT"),
      size_("size", "The drawing area of the figure, in pixels (default 600x600).", "WxH"),
      scale_("scale", "PNG pixels per pixel of the area, 1 to 4 (default 1).", "K"),
      turn_("turn", "Turn the solid by X, Y, Z degrees about the three axes.", "X,Y,Z"),
      perspective_("perspective", "0 super, 1 normal, 2 small, 3 extra-small, 4 off (default: the "
                                  "solid's own).", "LEVEL"),
      points_("points", "Picked points; three make a section.", "POINTS")
{
    parser_.setApplicationDescription(description());
    parser_.addOptions({help_, version_, settings_, solid_, export_, size_, scale_, turn_, perspective_,
                        points_});
    parser_.addPositionalArgument("FILE.vekplane", "A lesson to open.", "[FILE.vekplane]");
}

bool ProgramCommandLine::parse(const QStringList& arguments)
{
    return parser_.parse(arguments);
}

QString ProgramCommandLine::lessonFile() const
{
    // value(0) gives an empty string when no file is named.
    return parser_.positionalArguments().value(0);
}

// Every check on the arguments runs before a solid is built or a file written. The checks cover
// how many files are named, the choice between a lesson and --solid, options that only go with
// --solid, the size and scale, and every export suffix.
int ProgramCommandLine::runFigures() const
{
    std::unique_ptr<gxObject> figure;
    QSize area = DefaultFigureSize;
    // --size names the figure's size, so a figure shows the whole area it gives.
    PictureOptions options;
    options.WholeArea = true;
    try {
        if (parser_.positionalArguments().size() > 1)
            throw ArgumentError("one lesson file at most, not '" + parser_.positionalArguments()[1] + "'");
        // This is true for both or for neither, so exactly one of a lesson file and --solid must
        // be named.
        if (hasSolid() == !lessonFile().isEmpty())
            throw ArgumentError("name either a lesson file or --solid NAME");
        if (!hasSolid() && (parser_.isSet(turn_) || parser_.isSet(perspective_) || parser_.isSet(points_)))
            throw ArgumentError("--turn, --perspective and --points go with --solid, not a lesson file");
        if (parser_.isSet(size_))
            area = parseSize(parser_.value(size_));
        if (parser_.isSet(scale_))
            options.Scale = parseScale(parser_.value(scale_));
        // The larger side times the scale is limited: 2500x2000 at scale 4 gives 10000, over 8000,
        // and is refused.
        if (std::max(area.width(), area.height()) * options.Scale > MaxFigurePixels)
            throw ArgumentError(QString("the figure would be over %1 pixels on a side").arg(MaxFigurePixels));
        for (const QString& out : parser_.values(export_))
            if (!PictureFormatOf(out))
                throw ArgumentError("--export " + out + ": the name must end in .png, .svg or .pdf");

        Lesson lesson;
        if (hasSolid()) {
            const std::optional<CatalogueEntry> entry = FindCatalogueEntry(solid().toStdString());
            if (!entry)
                throw ArgumentError("unknown solid '" + solid() + "'; one of: " + solidNames());
            lesson.Solid = entry->Name;
            // The shown solid is prepared and turned as the window would show it. FitPlacement
            // then recovers the placement that carries the catalogue table onto its vertices.
            gxObject shown(entry->VertexTable, entry->VertexCount, entry->FaceList, entry->FaceCount);
            PrepareSolid(shown, *entry, nullptr, area.width(), area.height());
            if (parser_.isSet(turn_)) {
                const auto turn = parseTriple(parser_.value(turn_), ',', "--turn");
                shown.Rotate(turn[0], turn[1], turn[2]);
            }
            shown.Redraw();
            lesson.Place = *FitPlacement({entry->VertexTable, size_t(entry->VertexCount)}, shown.Vertices);
            // Without --perspective the level is the one the entry's eye distance gives.
            lesson.Perspective = parser_.isSet(perspective_) ? parseLevel(parser_.value(perspective_))
                                                             : PerspectiveLevelOf(entry->EyeDistance);
            if (parser_.isSet(points_)) {
                const QStringList points = parser_.value(points_).split(',');
                if (points.size() > 3)
                    throw ArgumentError("--points names three points at most");
                for (const QString& point : points)
                    lesson.Points.push_back(parsePoint(point.trimmed(), shown, *entry, lesson.Place));
            }
            try {
                // A lesson built from --points passes the same check as a lesson file; a failure
                // is reported as a bad argument, without a file name.
                CheckLesson(lesson);
            } catch (const LessonError& e) {
                throw ArgumentError(QString("--points: ") + e.what());
            }
        } else {
            lesson = ReadLessonFile(lessonFile());
        }
        // Only read: a figure never changes the settings.
        OpenSettingsFile(hasSettingsFile() ? settingsFile() : DefaultSettingsPath());
        // The lesson's own preferences come before those of the settings file.
        figure = BuildLessonSolid(lesson, lesson.Preferences.value_or(ReadDrawingPreferences()), nullptr,
                                 area.width(), area.height());
        const DisplayOptions display = ReadDisplayOptions();
        figure->ShowLabels = display.Labels;
        options.Smooth = display.SmoothLines;
    } catch (const LessonError& e) {
        std::fprintf(stderr, "vekforge: %s: %s\n", qPrintable(lessonFile()), e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vekforge: %s\n", e.what());
        return 2;
    }
    int status = 0;
    // Each export is tried even after one has failed, and any failure leaves status 1.
    for (const QString& out : parser_.values(export_)) {
        try {
            WritePicture(out, *figure, area, options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vekforge: cannot write %s: %s\n", qPrintable(out), e.what());
            status = 1;
        }
    }
    ReleaseGeneratedBuffers();
    return status;
}

// The raw arguments are searched for exact spellings, including the "--export=OUT" form, because
// the parser does not exist yet.
bool NeedsNoDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--export") || !std::strncmp(a, "--export=", 9) || !std::strcmp(a, "--help") ||
            !std::strcmp(a, "-h") || !std::strcmp(a, "--version") || !std::strcmp(a, "-v"))
            return true;
    }
    return false;
}
