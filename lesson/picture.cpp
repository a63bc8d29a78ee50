#include "lesson/picture.h"
#include "lesson/lessonfile.h"
#include "lesson/scene.h"
#include "platform/tcanvas.h"
#include "solid/picturegroups.h"
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace {

constexpr const char* SvgNamespace = "http://www.w3.org/2000/svg";
// Drawing programs show groups of this kind as layers.
constexpr const char* InkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

// The names a drawing program shows for the groups.
QString groupLabel(const char* group)
{
    QString label = QString(group).replace('-', ' ');
    label[0] = label[0].toUpper();
    return label;
}

void makeBlackAndWhite(gxObject& solid)
{
    solid.VisibleColor = clBlack;
    solid.HiddenColor = clBlack;
    solid.PointColor = clBlack;
    solid.SectionColor = LightGrey;
    solid.SectionStyle = bsSolid;
}

// One group's strokes as QSvgGenerator writes them: a whole document, empty when the group has
// no stroke.
QByteArray svgOfGroup(const gxObject& solid, QSize area, const PictureOptions& options, const char* group)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area);
    generator.setViewBox(QRect(QPoint(0, 0), area));
    RenderPicture(solid, generator, area, options, group);
    return buffer.data();
}

// Copies what lies inside the root element of one SVG document, leaving out its title and
// description, which the joined document has once.
void copyBody(const QByteArray& svg, QXmlStreamWriter& out)
{
    if (svg.isEmpty())
        return;
    QXmlStreamReader in(svg);
    int depth = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isWhitespace())
            continue;
        if (in.isStartElement()) {
            if (depth == 1 && (in.name() == u"title" || in.name() == u"desc")) {
                in.skipCurrentElement();
                continue;
            }
            if (depth++ == 0)
                continue;
        } else if (in.isEndElement() && --depth == 0) {
            continue;
        }
        if (depth > 0 && !in.isStartDocument() && !in.isEndDocument() && !in.isDTD())
            out.writeCurrentToken(in);
    }
    if (in.hasError())
        throw std::runtime_error("the vector picture could not be put together: " +
                                 in.errorString().toStdString());
}

QByteArray pngBytes(QImage image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}

std::optional<PictureFormat> PictureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png")
        return PictureFormat::Png;
    if (suffix == "svg")
        return PictureFormat::Svg;
    if (suffix == "pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

void RenderPicture(const gxObject& solid, QPaintDevice& device, QSize area, const PictureOptions& options,
                   const char* onlyGroup)
{
    TCanvas canvas(&device);
    canvas.keepOnly(onlyGroup);
    canvas.setSmooth(options.Smooth);
    gxObject picture = solid;
    picture.SetStatusPanel(nullptr);
    // The highlight under the mouse is the screen's, not the picture's.
    picture.Hover = {};
    picture.SetCanvas(&canvas, area.width(), area.height());
    FitToDrawingArea(picture, area.width(), area.height());
    if (options.BlackAndWhite)
        makeBlackAndWhite(picture);
    picture.PaintPicture();
    canvas.release();
}

QImage PngPicture(const gxObject& solid, QSize area, const PictureOptions& options)
{
    const int scale = std::clamp(options.Scale, 1, MaxPictureScale);
    QImage image(area * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(options.Transparent ? Qt::transparent : Qt::white);
    RenderPicture(solid, image, area, options);
    return image;
}

QByteArray SvgPicture(const gxObject& solid, QSize area, const PictureOptions& options)
{
    QByteArray svg;
    QXmlStreamWriter out(&svg);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDefaultNamespace(SvgNamespace);
    out.writeNamespace(InkscapeNamespace, "inkscape");
    out.writeStartElement(SvgNamespace, "svg");
    out.writeAttribute("version", "1.1");
    out.writeAttribute("width", QString::number(area.width()));
    out.writeAttribute("height", QString::number(area.height()));
    out.writeAttribute("viewBox", QString("0 0 %1 %2").arg(area.width()).arg(area.height()));
    out.writeTextElement(SvgNamespace, "title", "Vek Planeforge");
    for (const char* group : PictureGroups) {
        out.writeStartElement(SvgNamespace, "g");
        out.writeAttribute("id", group);
        out.writeAttribute(InkscapeNamespace, "groupmode", "layer");
        out.writeAttribute(InkscapeNamespace, "label", groupLabel(group));
        copyBody(svgOfGroup(solid, area, options, group), out);
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeEndDocument();
    return svg;
}

QByteArray PdfPicture(const gxObject& solid, QSize area, const PictureOptions& options)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator("Vek Planeforge");
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(area), QPageSize::Point, {}, QPageSize::ExactMatch));
    writer.setPageMargins({});
    RenderPicture(solid, writer, area, options);
    return pdf;
}

void PaintFitted(const gxObject& solid, QPaintDevice& device, const QRectF& target, QSize area,
                 const PictureOptions& options)
{
    QPicture picture;
    RenderPicture(solid, picture, area, options);
    const double scale = std::min(target.width() / area.width(), target.height() / area.height());
    QPainter painter(&device);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-area.width() / 2.0, -area.height() / 2.0);
    painter.drawPicture(0, 0, picture);
}

void WritePicture(const QString& path, const gxObject& solid, QSize area, const PictureOptions& options)
{
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format)
        throw std::runtime_error("the file name does not end in .png, .svg or .pdf");
    const QByteArray data = *format == PictureFormat::Png ? pngBytes(PngPicture(solid, area, options))
                            : *format == PictureFormat::Svg ? SvgPicture(solid, area, options)
                                                            : PdfPicture(solid, area, options);
    WriteWholeFile(path, data);
}
