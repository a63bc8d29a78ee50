/*
 * Reads and writes lesson files as JSON and puts a lesson onto a solid. LessonFromJson parses the
 * text and refuses repeated keys. It reads each field against the solid's catalogue entry through
 * small checked readers that throw LessonError, then ends with CheckLesson, which builds the solid
 * and tests placement, points and plane. LessonToJson writes the same fields back with the oldest
 * format version that holds them, and ReadLessonFile puts file checks in front of LessonFromJson.
 * BuildLessonSolid and PlaceLesson turn a lesson into a gxObject, and LessonOfSolid makes a lesson
 * from one.
 */
#include "lesson/lessonfile.h"
#include "platform/filewrite.h"
#include "lesson/attemptjson.h"
#include "lesson/scene.h"
#include "section/onface.h"
#include "section/pointplace.h"
#include "section/planedefinition.h"
#include "solid/clipping.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {

// Gives tr() the translation context "Lessons" for this file's messages without needing a QObject.
struct Lessons {
    Q_DECLARE_TR_FUNCTIONS(Lessons)
};

// Coordinates and map entries beyond this put the solid so far off that no pixel of it shows.
constexpr double MaxMagnitude = 1e6;

[[noreturn]] void reject(const QString& why)
{
    throw LessonError(why.toStdString());
}


// Refuses non-numbers, NaN, infinities and anything larger in size than MaxMagnitude: 1e7 is
// refused, while -3.5 is kept.
double number(const QJsonValue& value, const QString& what)
{
    if (!value.isDouble())
        reject(Lessons::tr("%1 is not a number").arg(what));
    const double v = value.toDouble();
    if (!std::isfinite(v) || std::abs(v) > MaxMagnitude)
        reject(Lessons::tr("%1 is not a finite number of a sensible size").arg(what));
    return v;
}

// A missing or non-numeric value becomes NaN and fails the range test; with low 0 and high 5, the
// value 3 is kept while 2.5 and 6 are refused.
int wholeNumber(const QJsonValue& value, const QString& what, int low, int high)
{
    const double v = value.isDouble() ? value.toDouble() : NAN;
    if (!(v >= low && v <= high) || v != std::floor(v))
        reject(Lessons::tr("%1 is not a whole number from %2 to %3").arg(what).arg(low).arg(high));
    return int(v);
}

// When low equals high an exact count is wanted, and the message uses the plural form of %n.
QJsonArray array(const QJsonValue& value, const QString& what, qsizetype low, qsizetype high)
{
    if (!value.isArray())
        reject(Lessons::tr("%1 is not a list").arg(what));
    const QJsonArray a = value.toArray();
    if (a.size() < low || a.size() > high)
        reject(low == high ? Lessons::tr("%1 does not hold %n entries", nullptr, int(low)).arg(what)
                           : Lessons::tr("%1 does not hold %2 to %3 entries").arg(what).arg(low).arg(high));
    return a;
}

// An absent key gives an empty text, a plain string gives one entry under the empty language, and
// an object gives one entry per language, each of which must be a string.
LessonText textFromJson(const QJsonObject& o, const QString& key, const QString& what)
{
    const QJsonValue value = o[key];
    if (value.isUndefined())
        return {};
    if (value.isString())
        return {{QString(), value.toString()}};
    if (!value.isObject())
        reject(Lessons::tr("%1 is neither text nor texts by language").arg(what));
    LessonText text;
    const QJsonObject languages = value.toObject();
    for (auto i = languages.begin(); i != languages.end(); ++i) {
        if (!i.value().isString())
            reject(Lessons::tr("%1 in the language \"%2\" is not text").arg(what, i.key()));
        text[i.key()] = i.value().toString();
    }
    return text;
}

// A text holding only the empty language is written back as a plain string, so textFromJson reads
// it back as it was.
QJsonValue textToJson(const LessonText& text)
{
    if (text.size() == 1 && text.begin()->first.isEmpty())
        return text.begin()->second;
    QJsonObject languages;
    for (const auto& [language, words] : text)
        languages[language] = words;
    return languages;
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
        reject(Lessons::tr("the view is not an object"));
    const QJsonObject o = value.toObject();
    PictureView view;
    view.Zoom = number(o["zoom"], Lessons::tr("the view's zoom"));
    // The zoom has already passed number(), so it is finite before this range test.
    if (!(view.Zoom >= PictureView::SmallestZoom && view.Zoom <= PictureView::LargestZoom))
        reject(Lessons::tr("the view's zoom is not from %1 to %2").arg(PictureView::SmallestZoom).arg(PictureView::LargestZoom));
    const QJsonArray shift = array(o["shift"], Lessons::tr("the view's shift"), 2, 2);
    view.ShiftX = number(shift[0], Lessons::tr("the view's shift"));
    view.ShiftY = number(shift[1], Lessons::tr("the view's shift"));
    return view;
}

// A vertex {"vertex": i}, a place on an edge {"edge": i, "t": t} (0 at the edge's first vertex,
// 1 at its second), or a point of a face {"face": i, "at": [x, y, z]}; on a round solid's true
// surface a rim {"rim": 0 or 1, "turn": t}, a generator {"generator": t, "height": h} or a centre
// {"centre": 0 or 1}.
QJsonObject pointRefToJson(const PointRef& p)
{
    // Face leaves the switch and is written after it.
    switch (p.kind) {
    case PointRef::Kind::Vertex:
        return {{"vertex", p.index}};
    case PointRef::Kind::Edge:
        return {{"edge", p.index}, {"t", p.t}};
    case PointRef::Kind::Face:
        break;
    case PointRef::Kind::Rim:
        return {{"rim", p.index}, {"turn", p.t}};
    case PointRef::Kind::Side:
        // A side point keeps its turn in t and its height in share; these are the fields
        // pointRefFromJson fills from "generator" and "height".
        return {{"generator", p.t}, {"height", p.share}};
    case PointRef::Kind::Centre:
        return {{"centre", p.index}};
    }
    return {{"face", p.index}, {"at", pointToJson(p.point)}};
}

// Places only a reader that knows the round solids' true surface can read.
bool onTrueSurface(const PointRef& p)
{
    return p.kind == PointRef::Kind::Rim || p.kind == PointRef::Kind::Side || p.kind == PointRef::Kind::Centre;
}

// A share of a turn or of a height, from 0 up to 1 (a turn below 1).
double shareFromJson(const QJsonValue& value, const QString& what, bool belowOne)
{
    const double share = number(value, what);
    if (!(share >= 0 && (belowOne ? share < 1 : share <= 1)))
        reject(Lessons::tr("%1 is not from 0 to 1").arg(what));
    return share;
}

PointRef pointRefFromJson(const QJsonValue& value, const gxObject& solid, const QString& what)
{
    if (!value.isObject())
        reject(Lessons::tr("%1 is not an object").arg(what));
    const QJsonObject o = value.toObject();
    const char* const kinds[] = {"vertex", "edge", "face", "rim", "generator", "centre"};
    // An object naming two kinds, such as both "vertex" and "edge", is refused rather than read by
    // whichever is tested first.
    if (std::ranges::count_if(kinds, [&](const char* k) { return o.contains(k); }) > 1)
        reject(Lessons::tr("%1 names more than one of a vertex, an edge and a face").arg(what));
    // Rim, generator and centre are read only on a round solid; on any other solid those keys fall
    // through to the final refusal.
    const bool round = solid.Kind != 0;
    // A cylinder's and a truncated cone's top is the second base.
    const int bases = solid.Kind == 2 ? 2 : 1;
    PointRef p;
    if (o.contains("vertex")) {
        p.kind = PointRef::Kind::Vertex;
        // The range comes from the solid, so an index past its last vertex is refused here.
        p.index = wholeNumber(o["vertex"], Lessons::tr("the vertex of %1").arg(what), 0, solid.VertexCount - 1);
    } else if (o.contains("edge")) {
        p.kind = PointRef::Kind::Edge;
        p.index = wholeNumber(o["edge"], Lessons::tr("the edge of %1").arg(what), 0, solid.EdgeCount - 1);
        // A missing "t" is not a number and is refused.
        p.t = number(o["t"], Lessons::tr("the place along the edge of %1").arg(what));
        if (!(p.t >= 0 && p.t <= 1))
            reject(Lessons::tr("the place along the edge of %1 is not from 0 to 1").arg(what));
    } else if (o.contains("face")) {
        p.kind = PointRef::Kind::Face;
        p.index = wholeNumber(o["face"], Lessons::tr("the face of %1").arg(what), 0, solid.FaceCount - 1);
        p.point = pointFromJson(o["at"], Lessons::tr("the place of %1").arg(what));
    } else if (round && o.contains("rim")) {
        p.kind = PointRef::Kind::Rim;
        p.index = wholeNumber(o["rim"], Lessons::tr("the rim of %1").arg(what), 0, bases - 1);
        // A turn must stay below 1, while a height below may reach 1.
        p.t = shareFromJson(o["turn"], Lessons::tr("the turn of %1").arg(what), true);
    } else if (round && o.contains("generator")) {
        p.kind = PointRef::Kind::Side;
        p.index = 0;
        p.t = shareFromJson(o["generator"], Lessons::tr("the turn of %1").arg(what), true);
        p.share = shareFromJson(o["height"], Lessons::tr("the height of %1").arg(what), false);
    } else if (round && o.contains("centre")) {
        p.kind = PointRef::Kind::Centre;
        p.index = wholeNumber(o["centre"], Lessons::tr("the centre of %1").arg(what), 0, bases - 1);
    } else {
        reject(Lessons::tr("%1 names no vertex, edge or face").arg(what));
    }
    return p;
}

// {"kind": "cuboid", "a": 3, "b": 4, "c": 5}
QJsonObject sizesToJson(const SolidSizes& sizes)
{
    const SizedKindInfo& info = InfoOf(sizes.Kind);
    QJsonObject o{{"kind", info.Name}};
    for (int i = 0; i < info.SizeCount; ++i)
        o[info.Keys[i]] = sizes.Values[i];
    return o;
}

SolidSizes sizesFromJson(const QJsonObject& o)
{
    // An unknown or missing kind gives a null info and leads to the refusal.
    const SizedKindInfo* info = SizedKindNamed(o["kind"].toString());
    if (!info)
        reject(Lessons::tr("it names the solid kind \"%1\", which this program does not know").arg(o["kind"].toString()));
    SolidSizes sizes{info->Kind, {}};
    // Every size the kind names must be present as a number; SizesProblem then gives the reason a
    // set of sizes cannot be made.
    for (int i = 0; i < info->SizeCount; ++i)
        sizes.Values.push_back(number(o[info->Keys[i]], Lessons::tr("the size %1 of the %2").arg(info->Keys[i], info->Name)));
    if (const QString why = SizesProblem(sizes); !why.isEmpty())
        reject(Lessons::tr("its %1 cannot be made: %2").arg(info->Name, why));
    return sizes;
}

// The scale that shows the solid's table at its usual size. A table in the solid's own lengths is
// loaded at the scale that makes it as large as the catalogue's cube; the catalogue's tables are
// made at about that size, and their lessons have always been judged at 1.
double usualScale(const CatalogueEntry& entry)
{
    return entry.OwnLengths ? entry.Scale : 1;
}

// The kinds of plane as the file names them, in the order of PlaneKind after three points.
constexpr const char* PlaneKindNames[] = {"parallel-to-plane", "parallel-to-line", "perpendicular-to-line",
                                          "perpendicular-to-plane"};

QJsonObject planeToJson(const Lesson& lesson)
{
    QJsonArray to;
    for (const PointRef& p : lesson.Reference)
        to.append(pointRefToJson(p));
    // The names are indexed from the PlaneKind value after ThreePoints, so this is meant only for
    // a plane given otherwise; LessonToJson calls it only then.
    return {{"kind", PlaneKindNames[int(lesson.PlaneBy) - 1]}, {"to", to}};
}

void planeFromJson(const QJsonValue& value, const gxObject& solid, Lesson& lesson)
{
    if (!value.isObject())
        reject(Lessons::tr("the plane is not an object"));
    const QJsonObject o = value.toObject();
    const auto kind = std::ranges::find(PlaneKindNames, o["kind"].toString());
    if (kind == std::end(PlaneKindNames))
        reject(Lessons::tr("the plane's kind \"%1\" is not one this program knows").arg(o["kind"].toString()));
    // The inverse of the index in planeToJson: the first name gives the PlaneKind right after
    // ThreePoints.
    lesson.PlaneBy = PlaneKind(kind - std::begin(PlaneKindNames) + 1);
    // The list must hold exactly the number of places this plane kind takes.
    const int32_t count = ReferenceCount(lesson.PlaneBy);
    for (const QJsonValue& v : array(o["to"], Lessons::tr("the plane's line or plane"), count, count))
        lesson.Reference.push_back(
            pointRefFromJson(v, solid, Lessons::tr("place %1 of the plane's line or plane").arg(lesson.Reference.size() + 1)));
}

// On top of SamePlace, the stored points must be exactly equal, so two points at different places
// on one face differ.
bool samePlace(const PointRef& a, const PointRef& b)
{
    return SamePlace(a, b) && a.point == b.point;
}

// Each key fills either an int member or a uint8_t style member, whichever pointer is set, and is
// read within Low to High.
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
        reject(Lessons::tr("the drawing preferences are not an object"));
    const QJsonObject o = value.toObject();
    DrawingPreferencesRecord p;
    // Every key is required, because a missing one is not a number and is refused; keys not in the
    // table are ignored.
    for (const PreferenceKey& k : PreferenceKeys) {
        const int v = wholeNumber(o[k.Name], Lessons::tr("the preference %1").arg(k.Name), k.Low, k.High);
        if (k.Int)
            p.*k.Int = v;
        else
            p.*k.Style = uint8_t(v);
    }
    return p;
}

// Where the string that starts at the quote at begin ends (its closing quote).
qsizetype endOfString(const QByteArray& json, qsizetype begin)
{
    // A backslash skips the character after it, so an escaped quote does not end the string; if no
    // closing quote follows, the size of the text is returned.
    qsizetype i = begin + 1;
    while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
    return i;
}

// Qt's reader keeps the last of two equal keys of an object and drops the first in silence; a
// lesson that says two things under one name is refused instead. The text is valid JSON here.
void refuseRepeatedKeys(const QByteArray& json)
{
    std::vector<char> open;                 // '{' or '[' for every container not closed yet
    std::vector<std::set<QString>> keys;    // per open object
    // Strings are skipped whole, so braces, brackets and colons inside them are not counted; since
    // the JSON is valid, every close meets a matching open.
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '{':
            keys.emplace_back();
            [[fallthrough]];
        case '[':
            open.push_back(json[i]);
            break;
        case '}':
            keys.pop_back();
            [[fallthrough]];
        case ']':
            open.pop_back();
            break;
        case '"': {
            const qsizetype end = endOfString(json, i);
            qsizetype after = end + 1;
            while (after < json.size() && QChar::isSpace(uchar(json[after])))
                ++after;
            // A string is a key only inside an object and only when a colon follows it after any
            // spaces.
            if (!open.empty() && open.back() == '{' && after < json.size() && json[after] == ':') {
                // Escapes decoded, so that "\u0061" and "a" are one key.
                const QString key =
                    QJsonDocument::fromJson("[" + json.mid(i, end - i + 1) + "]").array().at(0).toString();
                // Each open object has its own set, so the same key in two sibling objects is
                // allowed; only a repeat within one object is refused.
                if (!keys.back().insert(key).second)
                    reject(Lessons::tr("it gives the key \"%1\" twice").arg(key));
            }
            i = end;
            break;
        }
        default:
            break;
        }
    }
}

}

// Tries the language asked for, then "en", then the first entry the map yields; an empty text
// gives an empty string.
QString TextIn(const LessonText& text, const QString& language)
{
    for (const QString& choice : {language, QStringLiteral("en")})
        if (const auto found = text.find(choice); found != text.end())
            return found->second;
    return text.empty() ? QString() : text.begin()->second;
}

// A lesson with sizes builds its entry from them; otherwise the name is looked up in the catalogue
// and an unknown name is refused.
CatalogueEntry EntryOf(const Lesson& lesson)
{
    if (lesson.Sizes)
        return SizedEntry(*lesson.Sizes);
    const std::optional<CatalogueEntry> entry = FindCatalogueEntry(lesson.Solid.toStdString());
    if (!entry)
        reject(Lessons::tr("it names the solid \"%1\", which this program does not know").arg(lesson.Solid));
    return *entry;
}

// The checks run on a solid built at 600 by 600 with the default preferences, so the lesson's own
// preferences play no part in them.
void CheckLesson(const Lesson& lesson)
{
    // The placement is judged against the entry's usual scale.
    if (const char* fault = PlacementFault(lesson.Place, usualScale(EntryOf(lesson))))
        reject(Lessons::tr(fault));
    const std::unique_ptr<gxObject> solid =
        BuildLessonSolid(lesson, DefaultDrawingPreferences, nullptr, 600, 600);
    const double nearZ = NearPlaneZ(solid->EyeDist, solid->ScreenDist);
    // Every vertex must have a z below that of the near plane.
    if (!std::ranges::all_of(solid->Vertices, [&](const Point3D& v) { return v.z < nearZ; }))
        reject(Lessons::tr("its placement puts the solid at or behind the eye"));
    for (size_t i = 0; i < lesson.Points.size(); ++i) {
        const PointRef& point = lesson.Points[i];
        if (point.kind == PointRef::Kind::Face && !LiesOnFace(*solid, point.index, point.point))
            reject(Lessons::tr("point %1 does not lie on face %2").arg(i + 1).arg(point.index));
    }
    for (const PointRef& place : lesson.Reference)
        if (place.kind == PointRef::Kind::Face && !LiesOnFace(*solid, place.index, place.point))
            reject(Lessons::tr("a place of the plane's line or plane does not lie on face %1").arg(place.index));
    // A plane given otherwise needs exactly ThroughCount points and a definition with no fault,
    // and it skips the three-point test below.
    if (lesson.PlaneBy != PlaneKind::ThreePoints) {
        if (int32_t(lesson.Points.size()) != ThroughCount(lesson.PlaneBy))
            reject(Lessons::tr("its plane wants %n point(s) to pass through", nullptr, ThroughCount(lesson.PlaneBy)));
        if (const char* fault = PlaneOfDefinition(*solid, lesson.PlaneBy, lesson.Points, lesson.Reference).fault)
            reject(QCoreApplication::translate("Section", fault));
        return;
    }
    // A point that picking did not take shows up as a smaller PickedCount. A lesson with no points
    // passes, and three points must make a section of at least three vertices.
    const bool allPicked = solid->PickedCount == int32_t(lesson.Points.size());
    if (!allPicked || (solid->PickedCount == 3 && solid->SectionCount < 3))
        reject(Lessons::tr("its three points make no section"));
}

Lesson LessonOfSolid(const gxObject& solid, const QString& name,
                     const std::optional<DrawingPreferencesRecord>& preferences,
                     const std::optional<SolidSizes>& sizes)
{
    Lesson lesson;
    lesson.Solid = name;
    lesson.Sizes = sizes;
    const CatalogueEntry entry = EntryOf(lesson);
    // FitPlacement gives none when the solid's vertices are not an image of the entry's table.
    const std::optional<Placement> place = FitPlacement(
        {entry.VertexTable, size_t(entry.VertexCount)}, solid.Vertices);
    if (!place)
        reject(Lessons::tr("the solid is no longer an image of its catalogue solid"));
    lesson.Place = *place;
    // A negative level from PerspectiveLevelOf is stored as 0.
    lesson.Perspective = std::max(PerspectiveLevelOf(solid.EyeDist), 0);
    lesson.View = solid.View;
    // A moved plane is kept by the points it was moved from; its offset is not a lesson's.
    if (solid.PickedCount == 0 && solid.Moved)
        lesson.Points.assign(solid.Moved->Picked, solid.Moved->Picked + 3);
    else
        lesson.Points.assign(solid.PickedRefs, solid.PickedRefs + solid.PickedCount);
    // A plane given otherwise is kept once it is given in full; before, only its points are.
    if (solid.PlaneBy != PlaneKind::ThreePoints && solid.PlaneComplete()) {
        lesson.PlaneBy = solid.PlaneBy;
        lesson.Reference = solid.PlaneReference;
    } else if (solid.PlaneBy != PlaneKind::ThreePoints) {
        // An unfinished plane keeps no points at all, so the lesson opens with none picked.
        lesson.Points.clear();
    }
    // Title, task, exercise and attempt keep their defaults.
    lesson.Preferences = preferences;
    return lesson;
}

// Points and plane places are compared with samePlace, so their stored points must match exactly.
bool Lesson::operator==(const Lesson& other) const
{
    return Solid == other.Solid && Sizes == other.Sizes && Place == other.Place && Perspective == other.Perspective &&
           View == other.View &&
           std::ranges::equal(Points, other.Points, samePlace) && PlaneBy == other.PlaneBy &&
           std::ranges::equal(Reference, other.Reference, samePlace) && Preferences == other.Preferences &&
           Title == other.Title && Task == other.Task && Exercise == other.Exercise && Attempt == other.Attempt;
}

QByteArray LessonToJson(const Lesson& lesson)
{
    QJsonObject o;
    // The version below follows from the lesson: a sized cuboid through three vertices gets 2, and
    // a lesson with any rim point gets 3.
    o["format"] = LessonFormatName;
    // A lesson is written with the oldest version that holds it, so that older readers still open
    // it: 1 for a catalogue solid through three points of its drawn surface, 2 for a solid of given
    // sizes, 3 for places on a round solid's true surface or a plane given otherwise.
    o["version"] = std::ranges::any_of(lesson.Points, onTrueSurface) || lesson.PlaneBy != PlaneKind::ThreePoints ? 3
                   : lesson.Sizes                                                                                ? 2
                                                                                                                 : 1;
    if (lesson.Sizes)
        o["solid"] = sizesToJson(*lesson.Sizes);
    else
        o["solid"] = lesson.Solid;
    QJsonArray place;
    // The twelve entries of Place.m are written in order, just as LessonFromJson reads them.
    for (double v : lesson.Place.m)
        place.append(v);
    o["placement"] = place;
    o["perspective"] = lesson.Perspective;
    // A default view is left out; a reader then leaves View at its default.
    if (lesson.View != PictureView{})
        o["view"] = viewToJson(lesson.View);
    QJsonArray points;
    for (const PointRef& p : lesson.Points)
        points.append(pointRefToJson(p));
    // The points key is written even when the list is empty.
    o["points"] = points;
    if (lesson.PlaneBy != PlaneKind::ThreePoints)
        o["plane"] = planeToJson(lesson);
    if (lesson.Preferences)
        o["preferences"] = preferencesToJson(*lesson.Preferences);
    if (!lesson.Title.empty())
        o["title"] = textToJson(lesson.Title);
    if (!lesson.Task.empty())
        o["task"] = textToJson(lesson.Task);
    // Readers before practise mode leave these keys alone: the lesson opens as a plain one.
    if (lesson.Exercise)
        o["exercise"] = true;
    if (!lesson.Attempt.empty())
        o["attempt"] = AttemptToJson(lesson.Attempt);
    return QJsonDocument(o).toJson();
}

Lesson LessonFromJson(const QByteArray& json)
{
    QJsonParseError error;
    // The text must parse before refuseRepeatedKeys runs, because that scan relies on valid JSON.
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        reject(Lessons::tr("it is not a JSON file (%1 at character %2)").arg(error.errorString()).arg(error.offset));
    refuseRepeatedKeys(json);
    const QJsonObject o = document.object();
    if (!document.isObject() || o["format"] != LessonFormatName)
        reject(Lessons::tr("it is JSON, but not a lesson of this program"));
    // The version must be a whole number of at least 1, and no more than this reader's
    // LessonFormatVersion.
    const int version = wholeNumber(o["version"], Lessons::tr("the format version"), 1, INT_MAX);
    if (version > LessonFormatVersion)
        reject(Lessons::tr("it was written by a newer version of this program (format %1; this one reads "
                       "format %2)").arg(version).arg(LessonFormatVersion));
    Lesson lesson;
    // An object for the solid is read only from version 2 on; in a version 1 file it counts as
    // naming no solid.
    if (version >= 2 && o["solid"].isObject()) {
        lesson.Sizes = sizesFromJson(o["solid"].toObject());
        // The stored name is the kind's name from InfoOf.
        lesson.Solid = InfoOf(lesson.Sizes->Kind).Name;
    } else if (o["solid"].isString()) {
        lesson.Solid = o["solid"].toString();
    } else {
        reject(Lessons::tr("it names no solid"));
    }
    const CatalogueEntry entry = EntryOf(lesson);
    // A former name of the solid is written back as its name now.
    lesson.Solid = entry.Name;
    // Exactly twelve numbers, stored in order into Place.m.
    const QJsonArray place = array(o["placement"], Lessons::tr("the placement"), 12, 12);
    for (int i = 0; i < 12; ++i)
        lesson.Place.m[i] = number(place[i], Lessons::tr("the placement"));
    lesson.Perspective = wholeNumber(o["perspective"], Lessons::tr("the perspective level"), 0,
                                     int(PerspectiveLevels().size()) - 1);
    if (o.contains("view"))
        lesson.View = viewFromJson(o["view"]);
    if (o.contains("points")) {
        // A bare, unplaced solid of the entry, with its kind set, gives the index ranges and the
        // roundness that the point readers check against.
        gxObject solid(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
        solid.SetKind(entry.Kind);
        for (const QJsonValue& v : array(o["points"], Lessons::tr("the list of points"), 0, 3))
            lesson.Points.push_back(pointRefFromJson(v, solid, Lessons::tr("point %1").arg(lesson.Points.size() + 1)));
        // The plane is read only from version 3 on, and only when a points key is present.
        if (version >= 3 && o.contains("plane"))
            planeFromJson(o["plane"], solid, lesson);
    }
    if (o.contains("preferences"))
        lesson.Preferences = preferencesFromJson(o["preferences"]);
    lesson.Title = textFromJson(o, "title", Lessons::tr("the title"));
    lesson.Task = textFromJson(o, "task", Lessons::tr("the task"));
    if (o.contains("exercise")) {
        if (!o["exercise"].isBool())
            reject(Lessons::tr("its exercise mark is neither true nor false"));
        lesson.Exercise = o["exercise"].toBool();
    }
    if (o.contains("attempt"))
        lesson.Attempt = AttemptFromJson(o["attempt"]);
    // An exercise or an attempt needs exactly three points.
    if ((lesson.Exercise || !lesson.Attempt.empty()) && lesson.Points.size() != 3)
        reject(Lessons::tr("it is an exercise without three points"));
    // This runs last, so every lesson returned has passed CheckLesson.
    CheckLesson(lesson);
    return lesson;
}

Lesson ReadLessonFile(const QString& path)
{
    // Without blocking, so that a named pipe cannot hang the program in open(); then only a
    // regular file is read, never a pipe, a device or a socket.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        reject(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    // With AutoCloseHandle the QFile closes fd when it goes out of scope; if open fails, fd is
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reject(file.errorString());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        reject(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(info.st_mode))
        reject(Lessons::tr("it is a folder"));
    if (!S_ISREG(info.st_mode))
        reject(Lessons::tr("it is not a regular file (a pipe, a device or a socket)"));
    // The size is checked on what is read, not on what the file system says: a file that grows
    // would otherwise slip past.
    const QByteArray json = file.read(MaxLessonFileSize + 1);
    // Asking for one byte beyond the limit shows an oversized file: a file of MaxLessonFileSize +
    // 1 bytes yields that many bytes and is refused.
    if (json.size() > MaxLessonFileSize)
        reject(Lessons::tr("it is larger than %1 KB, far more than any lesson").arg(MaxLessonFileSize / 1024));
    if (file.error() != QFileDevice::NoError)
        reject(file.errorString());
    return LessonFromJson(json);
}

void WriteLessonFile(const QString& path, const Lesson& lesson)
{
    WriteWholeFile(path, LessonToJson(lesson));
}

// Turns FileWriteError into LessonError, so callers of the lesson functions catch one type.
void WriteWholeFile(const QString& path, const QByteArray& data)
{
    try {
        ReplaceFileContent(path, data);
    } catch (const FileWriteError& e) {
        reject(e.Reason());
    }
}

// The vertices become the entry's catalogue table carried by the placement, and the camera comes
// from the perspective level. Picks and section are then cleared, and the lesson's points are
// picked again in order.
void PlaceLesson(gxObject& solid, const Lesson& lesson)
{
    const CatalogueEntry entry = EntryOf(lesson);
    SetIdentity(solid.Pending);
    for (int32_t i = 0; i < solid.VertexCount; ++i)
        solid.Vertices[i] = lesson.Place.apply(entry.VertexTable[i]);
    solid.SetCamera(ScreenDistance, PerspectiveLevels()[lesson.Perspective].EyeDistance);
    solid.View = lesson.View;
    solid.SectionCount = 0;
    solid.PickedCount = 0;
    // The plane kind and its references are set before the points are picked again, so PickRef
    // runs with them already in place.
    solid.PlaneBy = lesson.PlaneBy;
    solid.PlaneReference = lesson.Reference;
    for (const PointRef& p : lesson.Points)
        solid.PickRef(p);
}

// PlaceLesson runs last, so the lesson's vertices, camera and view overwrite whatever PrepareSolid
// left for them.
std::unique_ptr<gxObject> BuildLessonSolid(const Lesson& lesson, const DrawingPreferencesRecord& preferences,
                                           TCanvas* canvas, int width, int height)
{
    const CatalogueEntry entry = EntryOf(lesson);
    auto solid = std::make_unique<gxObject>(entry.VertexTable, entry.VertexCount, entry.FaceList,
                                            entry.FaceCount);
    PrepareSolid(*solid, entry, canvas, width, height);
    GiveDrawingPreferences(*solid, preferences);
    PlaceLesson(*solid, lesson);
    return solid;
}
