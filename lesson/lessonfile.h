#pragma once
#include "catalogue/catalogue.h"
#include "catalogue/sizedsolids.h"
#include "practise/practise.h"
#include "lesson/placement.h"
#include "prefs/preferences.h"
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class TCanvas;

// A lesson file, .vekplane: a JSON object that brings a scene back exactly.
//   "format": "vekplane", "version": 1, 2 for a solid of given sizes, 3 for points on a round
//       solid's true surface or a plane given otherwise than by three points
//   "solid": the catalogue name ("cube", "prism3", ...); from version 2 also a solid of given
//       sizes by its kind and sizes, {"kind": "cuboid", "a": 3, "b": 4, "c": 5}
//   "placement": 12 numbers, the rows (a, b, c, t) of the affine map from the catalogue's (or
//       the sized solid's) vertices to the scene's
//   "perspective": the level, 0 (Super big) to 4 (OFF)
//   "view": optional, the picture's zoom and shift: {"zoom": z, "shift": [x, y]} (pixels from
//       the area's centre); without it the picture is not zoomed
//   "points": up to three picked points in the order picked, each a vertex {"vertex": i}, a place
//       on an edge {"edge": i, "t": t} (i into the solid's edge table, t from 0 at its first
//       vertex to 1 at its second) or a point of a face {"face": i, "at": [x, y, z]} in the scene;
//       on a cone, cylinder or truncated cone also a place of its true surface: on a rim
//       {"rim": 0 (the base) or 1 (the top), "turn": t}, on a generator {"generator": t,
//       "height": h}, a centre {"centre": 0 or 1}; t the share of a full turn from the first
//       generator, h the share of the height from the base
//   "plane": from version 3, a plane given otherwise than by three points: {"kind": K, "to": [...]}
//       with K one of "parallel-to-plane", "parallel-to-line", "perpendicular-to-line",
//       "perpendicular-to-plane", and "to" the places (as "points" has them) of the line (two) or
//       the plane (three); "points" then holds the one or two points the plane passes through.
//       Only such lessons, and those with places on a true surface, are written with version 3.
//   "preferences": the eleven drawing preferences, named as in the settings file
//   "title", "task": optional, what the lesson is called and what it asks of the pupils, in words:
//       a text, or an object of texts by language code, {"en": "...", "ru": "..."}
//   "exercise": optional, true for a lesson that opens in practise mode
//   "attempt": optional, a pupil's actions in practise mode in the order made, refused ones too
//       (see lesson/attemptjson.h)
// Keys that a reader does not know are left alone; a change that an older reader would
// misunderstand raises the version, and only the lessons that need it are written with the new one.
constexpr int LessonFormatVersion = 3;
constexpr const char* LessonFormatName = "vekplane";
constexpr const char* LessonSuffix = "vekplane";
// A lesson takes a few kilobytes; anything larger is not read at all.
constexpr qint64 MaxLessonFileSize = 1 << 20;

// Why a lesson could not be read or written, or a picture written, in words for the user.
class LessonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words of a lesson by language code ("en", "ru"), or under "" when the file names no language.
using LessonText = std::map<QString, QString>;
// The text in the language asked for, else in English, else in the first language the lesson has.
QString TextIn(const LessonText& text, const QString& language);

struct Lesson {
    // The catalogue name, or the kind's name for a solid of given sizes.
    QString Solid;
    Placement Place;
    int Perspective = 1;
    PictureView View;
    // Exact places; a face point is where the scene has it.
    std::vector<PointRef> Points;
    std::optional<DrawingPreferencesRecord> Preferences;
    // A solid of given sizes; none for the catalogue's.
    std::optional<SolidSizes> Sizes;
    // Either may be empty.
    LessonText Title{}, Task{};
    bool Exercise = false;
    std::vector<Practise::Action> Attempt{};
    // How the plane is given; the line or plane of Reference goes with every kind but three points.
    PlaneKind PlaneBy = PlaneKind::ThreePoints;
    std::vector<PointRef> Reference{};
    bool operator==(const Lesson& other) const;
};

// The scene of a solid of the named catalogue entry, or of the given sizes. Throws LessonError
// when its vertices are no longer an image of the catalogue's (they always are).
Lesson LessonOfSolid(const gxObject& solid, const QString& name,
                     const std::optional<DrawingPreferencesRecord>& preferences,
                     const std::optional<SolidSizes>& sizes = std::nullopt);

// The lesson's solid as its tables; a sized solid's are good until the next generator call.
// Throws LessonError.
CatalogueEntry EntryOf(const Lesson& lesson);

QByteArray LessonToJson(const Lesson& lesson);
// Checks everything: a lesson that comes back can be shown. Throws LessonError.
Lesson LessonFromJson(const QByteArray& json);

// Whether a solid can show the lesson: a placement that is a turn and a scale, with the solid in
// front of the eye; points on their faces and, with three, a section of at least three corners.
// Throws LessonError.
void CheckLesson(const Lesson& lesson);

// Throw LessonError with the reason; the caller names the file.
Lesson ReadLessonFile(const QString& path);
// A failed save keeps the old file.
void WriteLessonFile(const QString& path, const Lesson& lesson);
// The file holds data, all of it, or it is as it was; a device or a pipe is written in place (see
// ReplaceFileContent). Throws LessonError.
void WriteWholeFile(const QString& path, const QByteArray& data);

// Puts a solid of the lesson's catalogue entry where the lesson has it: vertices, camera, picked
// points and section. Its pens and its canvas stay as they are.
void PlaceLesson(gxObject& solid, const Lesson& lesson);

// A new solid showing the lesson on the canvas (which may be null) at the given size, drawn with
// the preferences given. Nothing is painted yet.
std::unique_ptr<gxObject> BuildLessonSolid(const Lesson& lesson, const DrawingPreferencesRecord& preferences,
                                           TCanvas* canvas, int width, int height);
