#include "solid/gxobject.h"
#include <algorithm>
#include <unordered_map>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void reject(const std::string& why)
{
    throw std::invalid_argument("invalid solid: " + why);
}

}

gxObject::gxObject(const Point3D* vertexTable, int32_t vertexCount,
                   std::span<const int32_t> faceList, int32_t faceCount)
{
    if (vertexCount < 3 || !vertexTable)
        reject("fewer than three vertices");
    if (faceCount < 1)
        reject("no faces");
    SetIdentity(Pending);
    VertexCount = vertexCount;
    FaceCount = faceCount;
    Vertices.assign(vertexTable, vertexTable + vertexCount);
    FaceList = faceList.data();
    BuildFaceTable(faceList);
    BuildEdgeTable();
    SectionPoints.resize(FaceCount);
    SectionPolygon.resize(FaceCount);
    SectionFaces.resize(FaceCount);
}

// Reads the list up to its closing 0. The list must hold exactly FaceCount faces, each of 3 to
// MaxFaceVertices indices into the vertex table; anything else would read or write past a table.
void gxObject::BuildFaceTable(std::span<const int32_t> faceList)
{
    Faces.resize(FaceCount);
    size_t pos = 0;
    int32_t f = 0;
    for (;;) {
        if (pos >= faceList.size())
            reject("face list has no closing 0");
        const int32_t n = faceList[pos++];
        if (n == 0)
            break;
        if (f >= FaceCount)
            reject("face list holds more faces than " + std::to_string(FaceCount));
        if (n < 3 || n > MaxFaceVertices)
            reject("face " + std::to_string(f) + " has " + std::to_string(n) + " vertices");
        if (faceList.size() - pos < size_t(n))
            reject("face list ends inside face " + std::to_string(f));
        FaceRecord& face = Faces[f];
        face.Count = n;
        face.Visible = 1;
        for (int32_t j = 0; j < n; ++j) {
            const int32_t v = faceList[pos++];
            if (v < 0 || v >= VertexCount)
                reject("face " + std::to_string(f) + " uses vertex " + std::to_string(v));
            face.Index[j] = v;
        }
        ++f;
    }
    if (f != FaceCount)
        reject("face list holds " + std::to_string(f) + " faces, not " + std::to_string(FaceCount));
}

// Edges stand in the order of their first traversal, pointing along their first face. The table
// is sized from the data: a closed surface gives VertexCount + FaceCount - 2 edges, other input
// simply gets the edges it has. A hash of the vertex pairs finds an edge's second face, so a fine
// mesh loads in time linear in its size.
void gxObject::BuildEdgeTable()
{
    Edges.clear();
    Edges.reserve(size_t(VertexCount) + size_t(FaceCount));
    std::unordered_map<uint64_t, size_t> edgeOf;
    edgeOf.reserve(Edges.capacity());
    const auto key = [](int32_t a, int32_t b) {
        return uint64_t(uint32_t(std::min(a, b))) << 32 | uint32_t(std::max(a, b));
    };
    for (int32_t f = 0; f < FaceCount; ++f) {
        const FaceRecord& face = Faces[f];
        for (int32_t j = 0; j < face.Count; ++j) {
            const int32_t a = face.Index[j];
            const int32_t b = face.Index[j + 1 < face.Count ? j + 1 : 0];
            const auto [at, added] = edgeOf.try_emplace(key(a, b), Edges.size());
            if (added)
                Edges.push_back({f, -1, a, b});
            else
                Edges[at->second].Face2 = f;
        }
    }
    // An edge of an open surface has one face; it then stands for both, so it is drawn by that
    // face's visibility and never counts as an outline between a visible and a hidden face.
    for (EdgeRecord& e : Edges)
        if (e.Face2 < 0)
            e.Face2 = e.Face1;
    EdgeCount = int32_t(Edges.size());
}

void gxObject::SetCanvas(TCanvas* canvas, int32_t width, int32_t height)
{
    Canvas = canvas;
    CanvasWidth = width;
    CanvasHeight = height;
}

void gxObject::SetFit(double fitX, double fitY)
{
    FitX = fitX;
    FitY = fitY;
}

void gxObject::SetCamera(double screenDist, double eyeDist)
{
    ScreenDist = screenDist;
    EyeDist = eyeDist;
}

void gxObject::SetVisiblePen(TPenStyle style, TColor color, int32_t width)
{
    VisibleStyle = style;
    VisibleColor = color;
    VisibleWidth = width;
}

void gxObject::SetHiddenPen(TPenStyle style, TColor color, int32_t width)
{
    HiddenStyle = style;
    HiddenColor = color;
    HiddenWidth = width;
}

void gxObject::SetSectionBrush(TBrushStyle style, TColor color)
{
    SectionStyle = style;
    SectionColor = color;
}

void gxObject::SetPointStyle(TColor color, int32_t width, int32_t radius)
{
    PointColor = color;
    PointWidth = width;
    PointRadius = radius;
}
