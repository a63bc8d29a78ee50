/*
 * Builds a catalogue solid ready for interaction tests. It wires a status panel, vertex labels and
 * picture layers to a gxObject, then fits, styles and scales it. It applies the entry's own turn
 * and draws it, then applies an optional extra turn. Tests then turn the solid further, project
 * points to pixels, click them through PickPoint, and read back the released image and the status
 * text.
 */
#pragma once
#include "catalogue/catalogue.h"
#include "names/labels.h"
#include "construction/picturelayers.h"
#include "platform/tcanvas.h"
#include "platform/tstatuspanel.h"
#include "solid/gxobject.h"
#include <QImage>
#include <array>
#include <memory>

// A solid on a white image, set up as the program loads it: the fit that gives 6 units to the
// shorter side, the catalogue's eye distance, scale and turn.

class Scene {
    QImage image_;
    TCanvas canvas_;

public:
    TStatusPanel Panel;
    std::unique_ptr<gxObject> Solid;

    // Panel, labels and layers are attached before any drawing. The entry's scale and angles stay
    // pending until the first Redraw, and the extra turn follows as a separate Rotate and Redraw.
    explicit Scene(const CatalogueEntry& e, std::array<double, 3> turn = {}, int width = 600,
                   int height = 400)
        : image_(width, height, QImage::Format_RGB32), canvas_(&image_)
    {
        image_.fill(Qt::white);
        Solid = std::make_unique<gxObject>(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
        gxObject& s = *Solid;
        s.SetStatusPanel(&Panel);
        s.VertexLabels = LabelsOf(e);
        AttachPictureLayers(s);
        s.SetCanvas(&canvas_, width, height);
        // For 600 x 400, height / 6 is 66 in integer division, so FitX = 600 / 66 ≈ 9.09 while
        // FitY stays 6.
        if (width >= height)
            s.SetFit(double(width) / (height / 6), 6.0);
        else
            s.SetFit(6.0, double(height) / (width / 6));
        s.SetKind(e.Kind);
        s.SetCamera(4.0, e.EyeDistance);
        s.SetVisiblePen(psSolid, clBlack, 1);
        // Hidden edges use psClear, while sections are filled solid silver.
        s.SetHiddenPen(psClear, clBlack, 1);
        s.SetSectionBrush(bsSolid, clSilver);
        s.SetPointStyle(clRed, 1, 3);
        s.SetScale(e.Scale, e.Scale, e.Scale);
        s.Rotate(e.AngleX, e.AngleY, e.AngleZ);
        s.Redraw();
        this->turn(turn[0], turn[1], turn[2]);
    }

    void turn(double ax, double ay, double az)
    {
        Solid->Rotate(ax, ay, az);
        Solid->Redraw();
    }

    QPointF pixelOf(const Point3D& p) const
    {
        double x = p.x, y = p.y;
        Solid->Project(x, y, p.z);
        return {x, y};
    }

    // Truncates the projected pixel toward zero before PickPoint and returns PickPoint's result
    // unchanged.
    int32_t clickAt(const Point3D& p)
    {
        const QPointF pixel = pixelOf(p);
        return Solid->PickPoint(int(pixel.x()), int(pixel.y()));
    }

    const QImage& picture()
    {
        canvas_.release();
        return image_;
    }

    // Counts pixels of exactly the given colour in the square of side 2·radius + 1 around centre;
    // valid() skips positions off the image.
    int pixelsOf(TColor color, QPoint centre, int radius)
    {
        const QImage& img = picture();
        int count = 0;
        for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
            for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
                if (img.valid(x, y) && img.pixel(x, y) == toQColor(color).rgb())
                    ++count;
        return count;
    }

    QString status() const { return Panel.text(); }
};
