#pragma once
#include "trace/trace.h"
#include "section/plane.h"
#include "section/vector3.h"
#include <QStringList>
#include <optional>
#include <vector>

// The state a construction by the trace method is worked out on: what it knows of the solid and
// of the section it aims at, and the partial construction that the rules extend.

namespace trace {

// Relative to the solid's radius: points closer than this are one point.
constexpr double SameTolerance = 1e-6;
// A meeting point farther than this many radii from the solid is off any sheet of paper.
constexpr double FarLimit = 30;
// Below this sine two directions count as parallel.
constexpr double ParallelSine = 1e-6;
// A line that meets a face's plane less steeply than this meets its image there at a glancing
// angle on the paper: it is projected only where no steeper one is left.
constexpr double ShallowSine = 0.05;

Point3D unit(const Point3D& p);

// A plane as a unit normal and an offset: n·x + d = 0.
struct UnitPlane {
    Point3D n;
    double d = 0;
    double value(const Point3D& p) const { return Dot(n, p) + d; }
};

// The point nearest to p that lies in both planes.
Point3D ontoBothPlanes(const Point3D& p, const UnitPlane& a, const UnitPlane& b);

double segmentDistance(const Point3D& p, const Point3D& a, const Point3D& b);

// Points sorted along x, so that the few near a place are found without a look at all of them.
class PointsAlongX {
public:
    PointsAlongX() = default;
    // Every point that has a value, under its index.
    explicit PointsAlongX(const std::vector<std::optional<Point3D>>& points);
    explicit PointsAlongX(const std::vector<Point3D>& points);
    // The indices of the points within `near` of p, in increasing order.
    std::vector<int32_t> near(const Point3D& p, double near) const;

private:
    struct Entry {
        double x;
        int32_t index;
        Point3D at;
    };
    void sort();
    std::vector<Entry> sorted_;
};

// What the construction needs to know of the solid besides its tables.
struct SolidFacts {
    double size = 0;
    Point3D centre;
    std::vector<UnitPlane> planes;                   // per face
    std::vector<std::vector<int32_t>> edgesOf;       // per face
    std::vector<std::vector<int32_t>> facesAround;   // per vertex

    explicit SolidFacts(const gxObject& solid);
};

// The section as the program's section code builds it, with what the construction needs to know
// of each vertex and side.
struct Target {
    std::vector<Point3D> points;
    std::vector<std::vector<int32_t>> faces; // per vertex: the faces it lies on
    std::vector<int32_t> vertexOf;           // per vertex: the solid's vertex it is, or -1
    std::vector<int32_t> edgeOf;             // per vertex: the edge it lies inside, or -1
    std::vector<int32_t> faceSide;           // per face: the side of the section it holds, or -1
    std::vector<std::vector<int32_t>> sideFaces;
    bool valid = false;

    size_t sideCount() const { return points.size(); }
    size_t next(size_t i) const { return (i + 1) % points.size(); }
};

Target buildTarget(const gxObject& solid, const Plane& plane, const SolidFacts& facts);

// A line of the cutting plane drawn in a face's plane: two points that name it, its direction,
// and the stretch drawn so far.
struct TraceLine {
    int32_t a = -1, b = -1;
    Point3D origin, direction;
    Point3D from, to;
};

// A partial construction. The search works on one state, taking each move back with undo()
// rather than copying the whole of it for every try.
struct State {
    TraceConstruction built;
    std::vector<std::vector<char>> inPlane;  // per point, per face
    // Per face: the points known to lie in its plane, in the order they were found.
    std::vector<std::vector<int32_t>> pointsOf;
    std::vector<std::optional<TraceLine>> traces; // per face
    std::vector<int32_t> tracedOrder;
    std::vector<char> sideDone;
    int32_t undrawn = 0;
    std::vector<int32_t> targetKnown; // per section vertex: its point, or -1
    std::vector<int32_t> cutKnown;    // per edge: the point where the cutting plane meets its line, or -1
    int32_t auxiliaries = 0; // auxiliary points named so far
    // Faces that gained a point since the last closure: the only ones a join may have opened.
    std::vector<int32_t> gained;

    int32_t stepCount() const { return int32_t(built.steps.size()); }
    const TracePoint& point(int32_t i) const { return built.points[i]; }

    // Where a state stands, to come back to with undo().
    struct Mark {
        size_t points = 0, steps = 0, traced = 0, traceLog = 0, filled = 0;
        int32_t undrawn = 0, auxiliaries = 0;
    };
    Mark mark() const;
    // Back to the state as it was at the mark; later marks are void.
    void undo(const Mark& m);
    // Every change of a face's trace, and every entry of targetKnown, cutKnown and sideDone, is
    // made through these, so that undo() can take it back.
    void setTrace(int32_t f, const TraceLine& line);
    enum class Table : uint8_t { Target, Cut, Side };
    void fill(Table table, int32_t i, int32_t value);

private:
    std::vector<std::pair<int32_t, std::optional<TraceLine>>> traceLog_;
    std::vector<std::pair<Table, int32_t>> filled_;
};

// Along: a trace drawn parallel to the line or plane the cutting plane is parallel to.
enum class MoveKind { Extend, Parallel, Join, Project, Along };

struct Move {
    MoveKind kind;
    int32_t face = -1;  // the face whose plane gains a point or a trace
    int32_t from = -1;  // Extend, Parallel: the traced face the move starts from
    int32_t edge = -1;  // Extend
    int32_t a = -1, b = -1; // Parallel, Along: a; Join: a, b; Project: the projected points a, b
};

}
