#pragma once
#include "section/planedefinition.h"
#include "section/pointref.h"
#include "platform/tcanvas.h"
#include "platform/tcolor.h"
#include "solid/transformmatrix.h"
#include <array>
#include <QString>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class TStatusPanel;
struct Plane;

// 0 polyhedron, 1 cone (apex last), 2 cylinder or truncated cone (two rings of equal size).
using SolidKind = uint8_t;

// The colour of the drawing area, with which a picture is erased.
constexpr TColor BackgroundColor = clWhite;

constexpr int MaxFaceVertices = 100;

// The picture's own zoom and shift, in pixels: what the user's zoom changes. Enlarging the
// picture instead of bringing the solid toward the eye keeps the perspective as chosen.
struct PictureView {
    // The user zooms within these, so that a picture never shrinks to a dot or overflows.
    static constexpr double SmallestZoom = 1e-3;
    static constexpr double LargestZoom = 1e4;
    double Zoom = 1.0;
    double ShiftX = 0.0;
    double ShiftY = 0.0;
    bool operator==(const PictureView&) const = default;
};

struct FaceRecord {
    int32_t Count = 0;
    int32_t Index[MaxFaceVertices] = {};
    int32_t Visible = 1;
};

struct EdgeRecord {
    int32_t Face1 = -1;
    int32_t Face2 = -1;
    int32_t Vertex1 = -1;
    int32_t Vertex2 = -1;
};

// The shown solid: its geometry, the transform gathered for the next redraw, the camera, the
// pixel mapping, the drawing styles and the state of the plane section. Vertices are stored
// already transformed; there is no untransformed copy.
class gxObject {
public:
    // faceList: per face its vertex count and indices, closed by 0. Input that does not describe
    // faceCount faces of 3 to 100 valid vertex indices is rejected with std::invalid_argument.
    gxObject(const Point3D* vertexTable, int32_t vertexCount, std::span<const int32_t> faceList,
             int32_t faceCount);

    int32_t VertexCount = 0;
    int32_t EdgeCount = 0;
    int32_t FaceCount = 0;
    int32_t SectionCount = 0;
    const int32_t* FaceList = nullptr;
    TransformMatrix Pending{};
    double FitX = 1.0;
    double FitY = 1.0;
    int32_t CanvasWidth = 0;
    int32_t CanvasHeight = 0;
    TCanvas* Canvas = nullptr;
    PictureView View;
    double ScreenDist = 1.0;
    double EyeDist = 2.0;
    TPenStyle HiddenStyle = psClear;
    TPenStyle VisibleStyle = psSolid;
    TColor HiddenColor = clBlack;
    TColor VisibleColor = clBlack;
    TColor SectionColor = clGray;
    TColor PointColor = clRed;
    TBrushStyle SectionStyle = bsClear;
    // A solid section fill is this translucent (percent), so that what lies behind it shows.
    int32_t SectionOpacity = 100;
    int32_t HiddenWidth = 1;
    int32_t VisibleWidth = 1;
    int32_t PointWidth = 1;
    int32_t PointRadius = 3;
    std::vector<Point3D> Vertices;
    std::vector<EdgeRecord> Edges;
    std::vector<FaceRecord> Faces;
    std::vector<Point3D> SectionPoints;
    std::vector<Point3D> SectionPolygon;
    std::vector<std::array<int32_t, 2>> SectionFaces;
    // Three points spanning the cutting plane, turned with the solid: a round solid's section is
    // drawn where the plane meets its true surface, which the drawn facets only come near.
    std::array<Point3D, 3> SectionPlanePoints{};
    // How far, in pixels, a drawn curve may stray from the true one between its points, at the
    // picture's usual size: the screen is looked at no closer than the user zooms it, while an
    // exported picture may be enlarged at will and takes its curves far finer.
    double CurveStray = 0.125;
    Point3D PickedPoints[3] = {};
    int32_t PickedFaces[3] = {};
    // Where each picked point lies; PickedPoints are its coordinates, worked out from these.
    PointRef PickedRefs[3] = {};
    // How the cutting plane is given: through three picked points, or through the first one or two
    // and parallel or perpendicular to the line or plane of the places in PlaneReference (which
    // stay where they are on the solid as it turns, as picked points do).
    PlaneKind PlaneBy = PlaneKind::ThreePoints;
    std::vector<PointRef> PlaneReference;
    // The points taken back by undo, the latest last; a new pick forgets them.
    std::vector<PointRef> UndonePoints;
    // The cutting plane moved parallel to itself: the three points that set it gave way to its
    // offset along their plane's unit normal (model lengths), and undo brings them back.
    struct MovedPlane {
        PointRef Picked[3] = {};
        double Offset = 0;
    };
    std::optional<MovedPlane> Moved;
    // What the user's Reset cleared, for undo to bring back: the picked points and the moved plane.
    struct ClearedSection {
        PointRef Picked[3] = {};
        int32_t Count = 0;
        std::optional<MovedPlane> Moved;
    };
    std::optional<ClearedSection> Cleared;
    // The vertices' names as textbooks give them, empty where a vertex has none; drawn beside the
    // vertices while ShowLabels is set, with the picked points named P, Q, R.
    std::vector<QString> VertexLabels;
    bool ShowLabels = false;
    // For a solid made to given sizes: the true length of its first edge, so that lengths can be
    // given in the solid's own units. Zero for the catalogue's solids, measured in their edge a.
    double OwnFirstEdgeLength = 0;
    // The other points named in the picture while ShowLabels is set (the picked points, and the
    // section's corners where they are wanted), with the names that every text of the program
    // gives them; unset, only the vertices are named. The name is printed as NameInPicture has it.
    struct NamedPoint {
        Point3D at;
        QString name;
    };
    std::function<std::vector<NamedPoint>(const gxObject&)> NamedPoints;
    std::function<QString(const QString&)> NameInPicture;
    // The place a click would pick, highlighted while the mouse rests on it; index -1 for none.
    PointRef Hover;
    // Laid over the picture at every pass, after the edges: the steps of a construction being
    // shown, which lead to the section; while SectionHidden is set the section is not filled.
    std::function<void(TCanvas&)> Overlay;
    // What the layers above the solid paint into its picture, where PaintPicture stacks them: the
    // perpendiculars of the measures asked for and the highlight of the place under the mouse
    // after the overlay, each picked point's marker, the labels last. A solid without a marker painter marks its points with plain rings.
    struct PictureLayers {
        std::function<void(const gxObject&, TCanvas&)> Hover;
        std::function<void(const gxObject&, TCanvas&, int32_t point)> Marker;
        std::function<void(const gxObject&, TCanvas&)> Labels;
        std::function<void(const gxObject&, TCanvas&)> Measures;
    };
    PictureLayers Layers;
    bool SectionHidden = false;
    TStatusPanel* StatusPanel = nullptr;
    SolidKind Kind = 0;
    int32_t PickedCount = 0;

    // Setters store their arguments and nothing else.
    void SetStatusPanel(TStatusPanel* panel) { StatusPanel = panel; }
    void SetKind(SolidKind kind) { Kind = kind; }
    void SetCanvas(TCanvas* canvas, int32_t width, int32_t height);
    void SetFit(double fitX, double fitY);
    void SetCamera(double screenDist, double eyeDist);
    void SetVisiblePen(TPenStyle style, TColor color, int32_t width);
    void SetHiddenPen(TPenStyle style, TColor color, int32_t width);
    void SetSectionBrush(TBrushStyle style, TColor color);
    void SetSectionOpacity(int32_t percent) { SectionOpacity = percent; }
    void SetPointStyle(TColor color, int32_t width, int32_t radius);

    // Transform and projection.
    void Rotate(double ax, double ay, double az);
    void SetScale(double sx, double sy, double sz);
    void Move(double dx, double dy, double dz);
    void Redraw();
    void Project(double& x, double& y, double z) const;
    // Enlarges the picture by factor about the pixel (atX, atY), which stays where it is; a zoom
    // beyond the view's limits is refused and changes nothing.
    void ZoomPicture(double factor, double atX, double atY);
    // The point of the projection plane, in model units, that shows at the pixel (x, y).
    QPointF Unproject(double x, double y) const;

    // Painting. The picture is made of parts painted in this order; it is only ever removed whole,
    // by one fill of the box its strokes covered, since smooth strokes cannot be painted over.
    enum class PicturePart { Section, Edges, Points, None };
    // Removes the picture and paints it afresh from the current state, leaving out one part.
    void PaintPicture(PicturePart leftOut = PicturePart::None);
    // Draw mode paints the whole picture; erase mode paints it without that part.
    void PaintEdges(bool erase);
    void UpdateVisibility();
    // How an edge is drawn as the faces' visibility stands; None also for hidden edges that the
    // hidden pen leaves out.
    enum class EdgeLook { Visible, Hidden, None };
    EdgeLook LookOf(const EdgeRecord& edge) const;
    void SelectEdgePen(bool visible);
    void PaintPickedPoints(bool erase);
    void ErasePickedPoints() { PaintPickedPoints(true); }
    void DrawPickedPoints() { PaintPickedPoints(false); }
    void PaintSection(bool erase);
    // Removes the picture and nothing else.
    void Erase();

    // Point picking and the plane section.
    int32_t PickPoint(int32_t x, int32_t y);
    void AddPickedPoint(int32_t x, int32_t y, int32_t face);
    // Adds a point at an exact place as a click does: it is drawn, and a third builds the
    // section. Returns the number of points added, as PickPoint does.
    int32_t PickRef(const PointRef& ref);
    // The coordinates of an exact place, as the solid stands now.
    Point3D PointAt(const PointRef& ref) const;
    // The pixel where a point shows, or none where it is behind the eye or off the area.
    std::optional<QPointF> MarkerPixel(const Point3D& p) const;
    // The number of picked points the plane passes through, and whether everything that gives
    // the plane is there, so that the section can be built.
    int32_t PointsWanted() const { return ThroughCount(PlaneBy); }
    bool PlaneComplete() const;
    void BuildSection();
    // Replaces the section by the plane's, without painting it.
    void CutBy(const Plane& plane);
    void OrderSectionPolygon();
    void ResetSection();

private:
    // Draws the points and builds the section after a pick; the number of points it added.
    int32_t pickedAfter(int32_t before);
    void buildDefinedSection();
    void drawEdges();
    void drawPickedPoints();
    void drawPlainMarker(const Point3D& p);
    void drawSection();
    // A round solid's section, filled and outlined on its true surface with the pens set.
    void drawTrueSection();
    void BuildFaceTable(std::span<const int32_t> faceList);
    void BuildEdgeTable();
};
