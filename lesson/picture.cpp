/*
 * Turns a solid's scene into a PNG, SVG or PDF picture and writes it to a file. RenderPicture is
 * the one painter: it paints a copy of the solid through a TCanvas onto any paint device.
 * PictureBox uses it on a recording QPicture to find the crop box, which each format then uses.
 * SVG is built by rendering each picture group on its own through QSvgGenerator and splicing the
 * bodies into one document of layers. WritePicture picks the format from the suffix; for a true
 * shape it first builds a fitted figure of the section and then writes that figure as an ordinary
 * picture.
 */
#include "lesson/picture.h"
#include "section/truesection.h"
#include "measure/trueshape.h"
#include "lesson/lessonfile.h"
#include "lesson/scene.h"
#include "platform/tcanvas.h"
#include "solid/picturegroups.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <future>
#include <limits>
#include <stdexcept>

namespace {

// An empty type whose only job is to give this file's messages a translation context, so
// Pictures::tr can be called outside any QObject.
struct Pictures {
    Q_DECLARE_TR_FUNCTIONS(Pictures)
};

constexpr const char* SvgNamespace = "http://www.w3.org/2000/svg";
// Drawing programs show groups of this kind as layers.
constexpr const char* InkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

// The names a drawing program shows for the groups.
QString groupLabel(const char* group)
{
    // Dashes become spaces and the first letter is raised, so a group named "cut-lines" would show
    // as "Cut lines"; the name must not be empty, since label[0] is read.
    QString label = QString(group).replace('-', ' ');
    label[0] = label[0].toUpper();
    return label;
}

// Only the copy painted in RenderPicture is changed: every line and point turns black, and the
// section is filled solid light grey.
void makeBlackAndWhite(gxObject& solid)
{
    solid.VisibleColor = clBlack;
    solid.HiddenColor = clBlack;
    solid.PointColor = clBlack;
    solid.SectionColor = LightGrey;
    solid.SectionStyle = bsSolid;
    // The grey is light already; on paper it is printed as it is.
    solid.SectionOpacity = 100;
}

// One group's strokes as QSvgGenerator writes them, the box's corner at the origin: a whole
// document, empty when the group has no stroke.
QByteArray svgOfGroup(const gxObject& solid, QSize area, const QRect& box, const PictureOptions& options,
                      const char* group)
{
    // The generator's size and view box are the crop box, and the translation moves the box's
    // corner to 0,0, so every group's document has the same coordinates as the joined one
    // SvgPicture writes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(box.size());
    generator.setViewBox(QRect(QPoint(0, 0), box.size()));
    RenderPicture(solid, generator, area, options, group, QTransform::fromTranslate(-box.left(), -box.top()));
    return buffer.data();
}

// The attributes that hold lengths and places; colours and names are left as they are.
bool isGeometry(QStringView attribute)
{
    static const QStringList names = {"d", "points", "transform", "x", "y", "x1", "y1", "x2", "y2", "cx",
                                      "cy", "rx", "ry", "r", "width", "height", "stroke-width", "font-size"};
    return names.contains(attribute);
}

// Every fractional number with at most two decimals: a hundredth of a pixel is far below what
// shows, and a drawing program's file stays readable.
QString withTwoDecimals(const QString& value)
{
    // Matches integers, decimals and exponent forms; text between matches is copied unchanged. For
    // example, "12.3456,-0.001 7" becomes "12.35,0 7": 12.3456 rounds to 12.35, -0.001 gives
    // "-0.00", then "-0", then "0", and the integer 7 is left alone.
    static const QRegularExpression number(R"([-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?)");
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : number.globalMatch(value)) {
        out += value.mid(from, m.capturedStart() - from);
        const QString text = m.captured();
        if (text.contains('.') || text.contains('e') || text.contains('E')) {
            QString rounded = QString::number(text.toDouble(), 'f', 2);
            while (rounded.endsWith('0'))
                rounded.chop(1);
            if (rounded.endsWith('.'))
                rounded.chop(1);
            // Tiny negative values round to "-0", which is written as plain "0".
            out += rounded == "-0" ? "0" : rounded;
        } else {
            out += text;
        }
        from = m.capturedEnd();
    }
    return out + value.mid(from);
}

void copyStartElement(const QXmlStreamReader& in, QXmlStreamWriter& out)
{
    // The element and every attribute keep their namespace; only the geometry attributes have
    // their numbers rounded.
    out.writeStartElement(in.namespaceUri().toString(), in.name().toString());
    for (const QXmlStreamAttribute& a : in.attributes()) {
        const QString value = isGeometry(a.name()) ? withTwoDecimals(a.value().toString()) : a.value().toString();
        out.writeAttribute(a.namespaceUri().toString(), a.name().toString(), value);
    }
}

// Copies what lies inside the root element of one SVG document, leaving out its title and
// description, which the joined document has once.
void copyBody(const QByteArray& svg, QXmlStreamWriter& out)
{
    // A group with no strokes contributes nothing, and its layer group stays empty.
    if (svg.isEmpty())
        return;
    QXmlStreamReader in(svg);
    // depth counts open elements: 0 outside the root svg, 1 directly inside it. The root's own
    // start and end tags are dropped, so only its children land in the caller's layer group.
    int depth = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isWhitespace())
            continue;
        if (in.isStartElement()) {
            // skipCurrentElement reads through to the matching end tag, so depth is not changed by
            // a skipped title or desc.
            if (depth == 1 && (in.name() == u"title" || in.name() == u"desc")) {
                in.skipCurrentElement();
                continue;
            }
            if (depth++ == 0)
                continue;
            copyStartElement(in, out);
            continue;
        } else if (in.isEndElement() && --depth == 0) {
            continue;
        }
        // Text, comments and inner end tags are passed through. Document start, document end and
        // the DTD are left out, because the joined document writes its own.
        if (depth > 0 && !in.isStartDocument() && !in.isEndDocument() && !in.isDTD())
            out.writeCurrentToken(in);
    }
    // A parse error makes atEnd true and ends the loop; it is reported here as a runtime_error
    // with a translated message.
    if (in.hasError())
        throw std::runtime_error(
            Pictures::tr("the vector picture could not be put together: %1").arg(in.errorString()).toStdString());
}

// zlib's level 3, as Qt spells it. Measured on twenty figures (scripts/measure-batch.sh's): with
// the alpha channel left out where a picture has its background, encoding takes about 0.55 of the
// instructions of the default level with it, and the files are the same size within 1%.
constexpr int PngQuality = 60;

// Without transparency the image is converted to RGB32, so the PNG carries no alpha channel.
QByteArray pngBytes(const QImage& image, bool transparent)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    (transparent ? image : image.convertToFormat(QImage::Format_RGB32)).save(&buffer, "PNG", PngQuality);
    return png;
}

}

std::optional<PictureFormat> PictureFormatOf(const QString& path)
{
    // The suffix is compared in lower case, so "Figure.PNG" gives Png. Any other suffix, or none,
    // gives nullopt, which WritePicture refuses.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png")
        return PictureFormat::Png;
    if (suffix == "svg")
        return PictureFormat::Svg;
    if (suffix == "pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

QRect RenderPicture(const gxObject& solid, QPaintDevice& device, QSize area, const PictureOptions& options,
                    const char* onlyGroup, const QTransform& transform, const QRectF& clip)
{
    // The canvas carries the group filter, smoothing, transform, clip and presentation scale.
    // Painting goes through a copy of the solid, so the caller's status panel, hover, curve
    // precision, canvas and colours are left as they were.
    TCanvas canvas(&device);
    canvas.keepOnly(onlyGroup);
    canvas.setSmooth(options.Smooth);
    canvas.setTransform(transform);
    canvas.setClip(clip);
    canvas.setPresentationScale(options.PresentationScale);
    gxObject picture = solid;
    picture.SetStatusPanel(nullptr);
    // The highlight under the mouse is the screen's, not the picture's.
    picture.Hover = {};
    picture.CurveStray = FinestCurveStray;
    picture.SetCanvas(&canvas, area.width(), area.height());
    FitToDrawingArea(picture, area.width(), area.height());
    if (options.BlackAndWhite)
        makeBlackAndWhite(picture);
    picture.PaintPicture();
    canvas.release();
    // The rectangle the strokes covered is read after release; PictureBox crops with it.
    return canvas.painted();
}

// The strokes are measured by painting them onto a picture that records them and draws nothing.
QRect PictureBox(const gxObject& solid, QSize area, const PictureOptions& options)
{
    // With WholeArea the whole area is returned. Otherwise the strokes' bounds are grown by
    // CropMargin on every side and cut to the area. If nothing is painted, the intersection is
    // empty and the whole area is used instead.
    const QRect whole(QPoint(0, 0), area);
    if (options.WholeArea)
        return whole;
    QPicture measure;
    const QRect drawn = RenderPicture(solid, measure, area, options)
                            .adjusted(-CropMargin, -CropMargin, CropMargin, CropMargin) & whole;
    return drawn.isEmpty() ? whole : drawn;
}

QImage PngPicture(const gxObject& solid, QSize area, const PictureOptions& options)
{
    // The image has the box's size times scale in pixels, with that device pixel ratio, so
    // painting in area units fills it. For example, a 300x200 box at scale 2 gives a 600x400
    // image.
    const int scale = std::clamp(options.Scale, 1, MaxPictureScale);
    const QRect box = PictureBox(solid, area, options);
    QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(options.Transparent ? Qt::transparent : Qt::white);
    RenderPicture(solid, image, area, options, nullptr, QTransform::fromTranslate(-box.left(), -box.top()));
    return image;
}

QByteArray SvgPicture(const gxObject& solid, QSize area, const PictureOptions& options)
{
    // The root svg takes the box's size. Each entry of PictureGroups, in order, becomes a g marked
    // as an Inkscape layer and holds only that group's strokes, so later groups lie above earlier
    // ones.
    const QRect box = PictureBox(solid, area, options);
    QByteArray svg;
    QXmlStreamWriter out(&svg);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDefaultNamespace(SvgNamespace);
    out.writeNamespace(InkscapeNamespace, "inkscape");
    out.writeStartElement(SvgNamespace, "svg");
    out.writeAttribute("version", "1.1");
    out.writeAttribute("width", QString::number(box.width()));
    out.writeAttribute("height", QString::number(box.height()));
    out.writeAttribute("viewBox", QString("0 0 %1 %2").arg(box.width()).arg(box.height()));
    out.writeTextElement(SvgNamespace, "title", "Vek Planeforge");
    for (const char* group : PictureGroups) {
        out.writeStartElement(SvgNamespace, "g");
        out.writeAttribute("id", group);
        out.writeAttribute(InkscapeNamespace, "groupmode", "layer");
        out.writeAttribute(InkscapeNamespace, "label", groupLabel(group));
        copyBody(svgOfGroup(solid, area, box, options, group), out);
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
    // The resolution makes one area pixel one device unit.
    QPdfWriter writer(&buffer);
    writer.setCreator("Vek Planeforge");
    writer.setResolution(int(PicturePixelsPerInch));
    const QRect box = PictureBox(solid, area, options);
    if (options.PdfOnA4) {
        // A box wider than it is tall goes on a landscape page; a square or tall box goes on a
        // portrait page.
        const auto orientation = box.width() > box.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                         QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                                         QPageLayout::Millimeter));
        PaintOnPage(solid, writer, area, options);
    } else {
        // Without A4, the page is exactly the box. At 100 pixels per inch, for example, a
        // 300-pixel-wide box would give a page 76.2 mm wide.
        const double mmPerPixel = 25.4 / PicturePixelsPerInch;
        writer.setPageSize(QPageSize(QSizeF(box.size()) * mmPerPixel, QPageSize::Millimeter, {}, QPageSize::ExactMatch));
        writer.setPageMargins({});
        RenderPicture(solid, writer, area, options, nullptr, QTransform::fromTranslate(-box.left(), -box.top()));
    }
    return pdf;
}

void PaintFitted(const gxObject& solid, QPaintDevice& device, const QRectF& target, QSize area,
                 const PictureOptions& options)
{
    const QRectF box = PictureBox(solid, area, options);
    // The smaller ratio keeps the proportions and fits the whole box. For a 500x700 target and a
    // 400x200 box, the ratios are 1.25 and 3.5, so the scale is 1.25 and the box is drawn 500x250,
    // centred. The steps act on a point from last to first: box centre to the origin, then scale,
    // then out to the target's centre.
    const double scale = std::min(target.width() / box.width(), target.height() / box.height());
    QTransform place;
    place.translate(target.center().x(), target.center().y());
    place.scale(scale, scale);
    place.translate(-box.center().x(), -box.center().y());
    // A construction's lines run on beyond the drawing area, where a page has no room for them.
    RenderPicture(solid, device, area, options, nullptr, place, box);
}

// A painter on a paged device starts at the corner of the page's margins.
void PaintOnPage(const gxObject& solid, QPagedPaintDevice& device, QSize area, const PictureOptions& options)
{
    // Only the size of the printable rectangle is used, measured in device pixels at the device's
    // logical DPI.
    const QRect inside = device.pageLayout().paintRectPixels(device.logicalDpiX());
    PaintFitted(solid, device, QRectF(QPointF(0, 0), inside.size()), area, options);
}

std::future<void> WritePictureInBackground(const QString& path, const gxObject& solid, QSize area,
                                           const PictureOptions& options)
{
    // The capture initializer paints the image on the calling thread; only the PNG encoding and
    // the file write run on the new thread. Every other case is written here and now, and the
    // future is already ready, holding any exception for get() to rethrow.
    if (PictureFormatOf(path) == PictureFormat::Png && !options.TrueShape)
        return std::async(std::launch::async, [path, image = PngPicture(solid, area, options), options] {
            WriteWholeFile(path, pngBytes(image, options.Transparent));
        });
    std::promise<void> written;
    try {
        WritePicture(path, solid, area, options);
        written.set_value();
    } catch (...) {
        written.set_exception(std::current_exception());
    }
    return written.get_future();
}

std::unique_ptr<gxObject> FittedTrueShapeFigure(const TrueShape& shape, const gxObject& solid, QSize area,
                                                const PictureOptions& options, int* leftOut)
{
    std::unique_ptr<gxObject> best;
    int fewest = std::numeric_limits<int>::max();
    PictureOptions trial = options;
    trial.Scale = 1;
    // Spans are tried in order, starting with TrueShapeSpan. The loop stops at the first figure
    // that leaves nothing missing after it is painted at scale 1; otherwise it keeps the earliest
    // span with the fewest missing. For example, counts of 2 and then 0 stop the loop at 4.2.
    for (const double span : {TrueShapeSpan, 4.2, 3.0, 4.8, 2.4}) {
        int missing = 0;
        QImage scratch(area, QImage::Format_ARGB32_Premultiplied);
        RenderPicture(*TrueShapeFigure(shape, solid, span, &missing), scratch, area, trial);
        if (missing < fewest) {
            fewest = missing;
            // The kept figure is built again, without the counter.
            best = TrueShapeFigure(shape, solid, span);
        }
        if (missing == 0)
            break;
    }
    // fewest stays at the int maximum only if no span was tried, which the fixed list rules out.
    if (leftOut)
        *leftOut = fewest;
    return best;
}

void WritePicture(const QString& path, const gxObject& solid, QSize area, const PictureOptions& options)
{
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    // The suffix is checked before any painting is done.
    if (!format)
        throw std::runtime_error(Pictures::tr("the file name does not end in .png, .svg or .pdf").toStdString());
    if (options.TrueShape) {
        const std::optional<TrueShape> shape = TrueShapeOf(solid);
        if (!shape)
            throw std::runtime_error(
                Pictures::tr("there is no section to draw in its true shape").toStdString());
        // TrueShape is turned off in the copy, so the recursive call writes the fitted figure as
        // an ordinary picture and does not recurse again.
        PictureOptions flat = options;
        flat.TrueShape = false;
        WritePicture(path, *FittedTrueShapeFigure(*shape, solid, area, flat), area, flat);
        return;
    }
    // The whole file is encoded in memory before WriteWholeFile, which, by its contract, either
    // writes all of it or leaves the file as it was.
    const QByteArray data = *format == PictureFormat::Png ? pngBytes(PngPicture(solid, area, options), options.Transparent)
                            : *format == PictureFormat::Svg ? SvgPicture(solid, area, options)
                                                            : PdfPicture(solid, area, options);
    WriteWholeFile(path, data);
}
