#include "lesson/lessonfile.h"
#include "lesson/scene.h"
#include "section/plane.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

// A point may stray from its face's plane by this much of the solid's size: the rounding of many
// turns, never a point somewhere else.
constexpr double OnFaceTolerance = 1e-6;
// A point picked by a click near a face's outline may lie a pixel beyond it, in the plane of its
// face; on a face seen almost edge-on that is a good way.
constexpr double PickedPointSlack = 0.05;
// Coordinates and map entries beyond this put the solid so far off that no pixel of it shows.
constexpr double MaxMagnitude = 1e6;

[[noreturn]] void reject(const QString& why)
{
    throw LessonError(why.toStdString());
}

CatalogueEntry entryOf(const QString& name)
{
    const std::optional<CatalogueEntry> entry = FindCatalogueEntry(name.toStdString());
    if (!entry)
        reject(QString("it names the solid \"%1\", which this program does not know").arg(name));
    return *entry;
}

double number(const QJsonValue& value, const QString& what)
{
    if (!value.isDouble())
        reject(what + " is not a number");
    const double v = value.toDouble();
    if (!std::isfinite(v) || std::abs(v) > MaxMagnitude)
        reject(what + " is not a finite number of a sensible size");
    return v;
}

int wholeNumber(const QJsonValue& value, const QString& what, int low, int high)
{
    const double v = value.isDouble() ? value.toDouble() : NAN;
    if (!(v >= low && v <= high) || v != std::floor(v))
        reject(QString("%1 is not a whole number from %2 to %3").arg(what).arg(low).arg(high));
    return int(v);
}

QJsonArray array(const QJsonValue& value, const QString& what, qsizetype low, qsizetype high)
{
    if (!value.isArray())
        reject(what + " is not a list");
    const QJsonArray a = value.toArray();
    if (a.size() < low || a.size() > high)
        reject(low == high ? QString("%1 does not hold %2 entries").arg(what).arg(low)
                           : QString("%1 does not hold %2 to %3 entries").arg(what).arg(low).arg(high));
    return a;
}

QJsonArray pointToJson(const Point3D& p)
{
    return {p.x, p.y, p.z};
}

Point3D pointFromJson(const QJsonValue& value, const QString& what)
{
    const QJsonArray a = array(value, what, 3, 3);
    return {number(a[0], what), number(a[1], what), number(a[2], what)};
}

QJsonObject viewToJson(const PictureView& view)
{
    return {{"zoom", view.Zoom}, {"shift", QJsonArray{view.ShiftX, view.ShiftY}}};
}

PictureView viewFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        reject("the view is not an object");
    const QJsonObject o = value.toObject();
    PictureView view;
    view.Zoom = number(o["zoom"], "the view's zoom");
    if (!(view.Zoom >= PictureView::SmallestZoom && view.Zoom <= PictureView::LargestZoom))
        reject(QString("the view's zoom is not from %1 to %2").arg(PictureView::SmallestZoom).arg(PictureView::LargestZoom));
    const QJsonArray shift = array(o["shift"], "the view's shift", 2, 2);
    view.ShiftX = number(shift[0], "the view's shift");
    view.ShiftY = number(shift[1], "the view's shift");
    return view;
}

// A vertex {"vertex": i}, a place on an edge {"edge": i, "t": t} (0 at the edge's first vertex,
// 1 at its second), or a point of a face {"face": i, "at": [x, y, z]}.
QJsonObject pointRefToJson(const PointRef& p)
{
    switch (p.kind) {
    case PointRef::Kind::Vertex:
        return {{"vertex", p.index}};
    case PointRef::Kind::Edge:
        return {{"edge", p.index}, {"t", p.t}};
    case PointRef::Kind::Face:
        break;
    }
    return {{"face", p.index}, {"at", pointToJson(p.point)}};
}

PointRef pointRefFromJson(const QJsonValue& value, const gxObject& solid, const QString& what)
{
    if (!value.isObject())
        reject(what + " is not an object");
    const QJsonObject o = value.toObject();
    PointRef p;
    if (o.contains("vertex")) {
        p.kind = PointRef::Kind::Vertex;
        p.index = wholeNumber(o["vertex"], "the vertex of " + what, 0, solid.VertexCount - 1);
    } else if (o.contains("edge")) {
        p.kind = PointRef::Kind::Edge;
        p.index = wholeNumber(o["edge"], "the edge of " + what, 0, solid.EdgeCount - 1);
        p.t = number(o["t"], "the place along the edge of " + what);
        if (!(p.t >= 0 && p.t <= 1))
            reject("the place along the edge of " + what + " is not from 0 to 1");
    } else if (o.contains("face")) {
        p.kind = PointRef::Kind::Face;
        p.index = wholeNumber(o["face"], "the face of " + what, 0, solid.FaceCount - 1);
        p.point = pointFromJson(o["at"], "the place of " + what);
    } else {
        reject(what + " names no vertex, edge or face");
    }
    return p;
}

bool samePlace(const PointRef& a, const PointRef& b)
{
    return a.kind == b.kind && a.index == b.index && a.t == b.t && a.point == b.point;
}

struct PreferenceKey {
    const char* Name;
    int DrawingPreferencesRecord::*Int = nullptr;
    uint8_t DrawingPreferencesRecord::*Style = nullptr;
    int Low, High;
};

// The keys of the settings file's section "Main", with what the preferences dialog can set.
const PreferenceKey PreferenceKeys[] = {
    {"vColor", &DrawingPreferencesRecord::vColor, nullptr, 0, 0xFFFFFF},
    {"nvColor", &DrawingPreferencesRecord::nvColor, nullptr, 0, 0xFFFFFF},
    {"pColor", &DrawingPreferencesRecord::pColor, nullptr, 0, 0xFFFFFF},
    {"sColor", &DrawingPreferencesRecord::sColor, nullptr, 0, 0xFFFFFF},
    {"vStyle", nullptr, &DrawingPreferencesRecord::vStyle, 0, PenStyleCount - 1},
    {"nvStyle", nullptr, &DrawingPreferencesRecord::nvStyle, 0, PenStyleCount - 1},
    {"sStyle", nullptr, &DrawingPreferencesRecord::sStyle, 0, BrushStyleCount - 1},
    {"vWidth", &DrawingPreferencesRecord::vWidth, nullptr, MinPreferenceSize, MaxPreferenceSize},
    {"nvWidth", &DrawingPreferencesRecord::nvWidth, nullptr, MinPreferenceSize, MaxPreferenceSize},
    {"pWidth", &DrawingPreferencesRecord::pWidth, nullptr, MinPreferenceSize, MaxPreferenceSize},
    {"pRad", &DrawingPreferencesRecord::pRad, nullptr, MinPreferenceSize, MaxPreferenceSize},
};

QJsonObject preferencesToJson(const DrawingPreferencesRecord& p)
{
    QJsonObject o;
    for (const PreferenceKey& k : PreferenceKeys)
        o[k.Name] = k.Int ? p.*k.Int : p.*k.Style;
    return o;
}

DrawingPreferencesRecord preferencesFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        reject("the drawing preferences are not an object");
    const QJsonObject o = value.toObject();
    DrawingPreferencesRecord p;
    for (const PreferenceKey& k : PreferenceKeys) {
        const int v = wholeNumber(o[k.Name], QString("the preference %1").arg(k.Name), k.Low, k.High);
        if (k.Int)
            p.*k.Int = v;
        else
            p.*k.Style = uint8_t(v);
    }
    return p;
}

double solidSize(const gxObject& solid)
{
    double size = 0;
    for (const Point3D& v : solid.Vertices)
        size = std::max({size, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    return size;
}

}

bool LiesOnFace(const gxObject& solid, int32_t face, const Point3D& p, double slack)
{
    Point3D inside;
    for (const Point3D& v : solid.Vertices) {
        inside.x += v.x / solid.VertexCount;
        inside.y += v.y / solid.VertexCount;
        inside.z += v.z / solid.VertexCount;
    }
    const double size = std::max(solidSize(solid), 1.0);
    const double tolerance = OnFaceTolerance * size;
    // In the face's plane and on the inner side of every other face's plane: the solids are convex.
    for (int32_t g = 0; g < solid.FaceCount; ++g) {
        const FaceRecord& f = solid.Faces[g];
        const std::optional<Plane> plane = PlaneThroughPoints(
            solid.Vertices[f.Index[0]], solid.Vertices[f.Index[1]], solid.Vertices[f.Index[2]]);
        if (!plane)
            return false;
        const double reach = tolerance * NormalLength(*plane);
        const double slackReach = slack * size * NormalLength(*plane);
        const double value = PlaneValue(*plane, p);
        const double innerSide = PlaneValue(*plane, inside) < 0 ? -1 : 1;
        if (g == face ? std::abs(value) > reach : value * innerSide < -slackReach)
            return false;
    }
    return true;
}

void CheckLesson(const Lesson& lesson)
{
    const std::unique_ptr<gxObject> solid =
        BuildLessonSolid(lesson, DefaultDrawingPreferences, nullptr, 600, 600);
    for (size_t i = 0; i < lesson.Points.size(); ++i) {
        const PointRef& point = lesson.Points[i];
        if (point.kind == PointRef::Kind::Face && !LiesOnFace(*solid, point.index, point.point, PickedPointSlack))
            reject(QString("point %1 does not lie on face %2").arg(i + 1).arg(point.index));
    }
    if (solid->PickedCount != int32_t(lesson.Points.size()))
        reject("its three points make no section");
}

Lesson LessonOfSolid(const gxObject& solid, const QString& name,
                     const std::optional<DrawingPreferencesRecord>& preferences)
{
    const CatalogueEntry entry = entryOf(name);
    const std::optional<Placement> place = FitPlacement(
        {entry.VertexTable, size_t(entry.VertexCount)}, solid.Vertices);
    if (!place)
        reject("the solid is no longer an image of its catalogue solid");
    Lesson lesson;
    lesson.Solid = name;
    lesson.Place = *place;
    lesson.Perspective = std::max(PerspectiveLevelOf(solid.EyeDist), 0);
    lesson.View = solid.View;
    lesson.Points.assign(solid.PickedRefs, solid.PickedRefs + solid.PickedCount);
    lesson.Preferences = preferences;
    return lesson;
}

bool Lesson::operator==(const Lesson& other) const
{
    return Solid == other.Solid && Place == other.Place && Perspective == other.Perspective &&
           View == other.View &&
           std::ranges::equal(Points, other.Points, samePlace) && Preferences == other.Preferences;
}

QByteArray LessonToJson(const Lesson& lesson)
{
    QJsonObject o;
    o["format"] = LessonFormatName;
    o["version"] = LessonFormatVersion;
    o["solid"] = lesson.Solid;
    QJsonArray place;
    for (double v : lesson.Place.m)
        place.append(v);
    o["placement"] = place;
    o["perspective"] = lesson.Perspective;
    if (lesson.View != PictureView{})
        o["view"] = viewToJson(lesson.View);
    QJsonArray points;
    for (const PointRef& p : lesson.Points)
        points.append(pointRefToJson(p));
    o["points"] = points;
    if (lesson.Preferences)
        o["preferences"] = preferencesToJson(*lesson.Preferences);
    return QJsonDocument(o).toJson();
}

Lesson LessonFromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        reject("it is not a JSON file (" + error.errorString() + " at character " +
               QString::number(error.offset) + ")");
    const QJsonObject o = document.object();
    if (!document.isObject() || o["format"] != LessonFormatName)
        reject("it is JSON, but not a lesson of this program");
    const int version = wholeNumber(o["version"], "the format version", 1, INT_MAX);
    if (version > LessonFormatVersion)
        reject(QString("it was written by a newer version of this program (format %1; this one reads "
                       "format %2)").arg(version).arg(LessonFormatVersion));
    Lesson lesson;
    if (!o["solid"].isString())
        reject("it names no solid");
    const CatalogueEntry entry = entryOf(o["solid"].toString());
    // A former name of the solid is written back as its name now.
    lesson.Solid = entry.Name;
    const QJsonArray place = array(o["placement"], "the placement", 12, 12);
    for (int i = 0; i < 12; ++i)
        lesson.Place.m[i] = number(place[i], "the placement");
    if (!(std::abs(lesson.Place.determinant()) > 1e-9))
        reject("its placement flattens the solid");
    lesson.Perspective = wholeNumber(o["perspective"], "the perspective level", 0,
                                     int(PerspectiveLevels().size()) - 1);
    if (o.contains("view"))
        lesson.View = viewFromJson(o["view"]);
    if (o.contains("points")) {
        const gxObject solid(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
        for (const QJsonValue& v : array(o["points"], "the list of points", 0, 3))
            lesson.Points.push_back(pointRefFromJson(v, solid, QString("point %1").arg(lesson.Points.size() + 1)));
    }
    if (o.contains("preferences"))
        lesson.Preferences = preferencesFromJson(o["preferences"]);
    CheckLesson(lesson);
    return lesson;
}

Lesson ReadLessonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        reject(file.errorString());
    // The size is checked on what is read, not on what the file system says: a device or a file
    // that grows would otherwise slip past.
    const QByteArray json = file.read(MaxLessonFileSize + 1);
    if (json.size() > MaxLessonFileSize)
        reject(QString("it is larger than %1 KB, far more than any lesson").arg(MaxLessonFileSize / 1024));
    if (file.error() != QFileDevice::NoError)
        reject(file.errorString());
    return LessonFromJson(json);
}

void WriteLessonFile(const QString& path, const Lesson& lesson)
{
    WriteWholeFile(path, LessonToJson(lesson));
}

// QSaveFile's commit reports success after a short write (a full disk, a file size limit), so
// the data is flushed, and checked, before the old file is replaced.
void WriteWholeFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush() && file.commit())
        return;
    const QString why = file.error() == QFileDevice::NoError || file.errorString() == "Unknown error"
                            ? QString("the disk did not take all of it")
                            : file.errorString();
    file.cancelWriting();
    reject(why);
}

void PlaceLesson(gxObject& solid, const Lesson& lesson)
{
    const CatalogueEntry entry = entryOf(lesson.Solid);
    SetIdentity(solid.Pending);
    for (int32_t i = 0; i < solid.VertexCount; ++i)
        solid.Vertices[i] = lesson.Place.apply(entry.VertexTable[i]);
    solid.SetCamera(ScreenDistance, PerspectiveLevels()[lesson.Perspective].EyeDistance);
    solid.View = lesson.View;
    solid.SectionCount = 0;
    solid.PickedCount = 0;
    for (const PointRef& p : lesson.Points)
        solid.PickRef(p);
}

std::unique_ptr<gxObject> BuildLessonSolid(const Lesson& lesson, const DrawingPreferencesRecord& preferences,
                                           TCanvas* canvas, int width, int height)
{
    const CatalogueEntry entry = entryOf(lesson.Solid);
    auto solid = std::make_unique<gxObject>(entry.VertexTable, entry.VertexCount, entry.FaceList,
                                            entry.FaceCount);
    PrepareSolid(*solid, entry, canvas, width, height);
    GiveDrawingPreferences(*solid, preferences);
    PlaceLesson(*solid, lesson);
    return solid;
}
