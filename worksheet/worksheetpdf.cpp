#include "worksheet/worksheetpdf.h"
#include "names/pointnames.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "trace/tracepicture.h"
#include "lesson/picture.h"
#include "worksheet/worksheettask.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

namespace {

struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// The page is laid out in pixels at the pictures' own 96 an inch, so that a figure keeps the pens
// and label sizes of the drawing area.
constexpr int PageDpi = int(PicturePixelsPerInch);
// The drawing area a figure is made in before it is fitted to its box on the page.
constexpr QSize FigureArea(420, 420);
constexpr double ColumnGap = 24;
constexpr double RowGap = 20;
constexpr double ProblemFigureHeight = 200;
constexpr double KeyFigureWidth = 260;
constexpr double KeyFigureHeight = 230;
constexpr double TitlePoints = 15, HeadingPoints = 11, TaskPoints = 10, KeyPoints = 8.5;
constexpr int ProblemColumns = 2;
// A figure is fitted this far inside its box, which it is cut at: a name's letters reach a little
// beyond the box its canvas measures for it.
constexpr double FigureInset = 8;
// A key's figure shrinks at most this far to show points far outside the solid; lines to points
// beyond are cut at the figure's box, so that the solid stays large enough to read.
constexpr double SmallestKeyZoom = 0.6;

QFont fontOf(double points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Texts and figures placed down the pages' printable area, a new page wherever the next would not
// fit on this one.
class PageFlow {
public:
    PageFlow(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), height_(writer.pageLayout().paintRectPixels(PageDpi).height()),
          width_(writer.pageLayout().paintRectPixels(PageDpi).width())
    {
    }

    double width() const { return width_; }
    double y() const { return y_; }
    int page() const { return page_; }
    void moveTo(double y) { y_ = y; }
    // The space below y is too short for height: the rest goes on a new page.
    void keepTogether(double height)
    {
        if (y_ > 0 && y_ + height > height_)
            newPage();
    }
    void newPage()
    {
        writer_.newPage();
        y_ = 0;
        ++page_;
    }

    double textHeight(const QFont& font, double width, const QString& text) const
    {
        return QFontMetricsF(font, &writer_).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }
    // Draws the text wrapped to the width at (x, y) and returns its height.
    double text(const QFont& font, double x, double width, const QString& words)
    {
        const double height = textHeight(font, width, words);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(x, y_, width, height), Qt::TextWordWrap, words);
        return height;
    }
    // A paragraph in a column, on the next page where it does not fit on this one.
    void paragraph(const QFont& font, double x, double width, const QString& words)
    {
        keepTogether(textHeight(font, width, words));
        y_ += text(font, x, width, words);
    }
    // A figure, cut at its box.
    void picture(const QPicture& picture, const QRectF& box)
    {
        painter_.save();
        painter_.setClipRect(box);
        painter_.drawPicture(QPointF(0, 0), picture);
        painter_.restore();
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double height_, width_;
    double y_ = 0;
    int page_ = 0;
};

std::unique_ptr<gxObject> figureOf(const WorksheetProblem& problem, const WorksheetLook& look)
{
    std::unique_ptr<gxObject> solid =
        BuildLessonSolid(problem.Scene, look.Preferences, nullptr, FigureArea.width(), FigureArea.height());
    solid->ShowLabels = true;
    return solid;
}

// The figure fitted to the box on the page, recorded so that the page's painter can draw it. Pens,
// markers and names are grown or shrunk against the fit, so that they are the same size in every
// figure, whatever the size of its solid.
QPicture fittedFigure(const gxObject& solid, const WorksheetLook& look, const QRectF& box)
{
    PictureOptions options;
    options.Smooth = look.Smooth;
    const QRectF inside = box.adjusted(FigureInset, FigureInset, -FigureInset, -FigureInset);
    const QRect drawn = PictureBox(solid, FigureArea, options);
    options.PresentationScale = std::max(drawn.width() / inside.width(), drawn.height() / inside.height());
    QPicture picture;
    PaintFitted(solid, picture, inside, FigureArea, options);
    return picture;
}

QString heading(int number)
{
    return Worksheet::tr("Problem %1").arg(number);
}

// One problem: its figure, the points marked and named but no section, and its task below.
struct ProblemCell {
    std::unique_ptr<gxObject> solid;
    QString task;
    double height = 0;
};

void problemRows(PageFlow& page, const std::vector<WorksheetProblem>& problems, const WorksheetLook& look)
{
    const double column = (page.width() - ColumnGap * (ProblemColumns - 1)) / ProblemColumns;
    for (size_t first = 0; first < problems.size(); first += ProblemColumns) {
        std::vector<ProblemCell> row;
        double rowHeight = 0;
        for (size_t k = first; k < std::min(problems.size(), first + ProblemColumns); ++k) {
            ProblemCell cell{figureOf(problems[k], look), {}, 0};
            cell.solid->SectionHidden = true;
            cell.task = ProblemTask(*cell.solid, problems[k].Scene.Solid);
            cell.height = ProblemFigureHeight +
                          page.textHeight(fontOf(HeadingPoints, true), column, heading(int(k) + 1)) +
                          page.textHeight(fontOf(TaskPoints), column, cell.task);
            rowHeight = std::max(rowHeight, cell.height);
            row.push_back(std::move(cell));
        }
        page.keepTogether(rowHeight);
        const double top = page.y();
        for (size_t c = 0; c < row.size(); ++c) {
            const double x = double(c) * (column + ColumnGap);
            const QRectF box(x, top, column, ProblemFigureHeight);
            page.picture(fittedFigure(*row[c].solid, look, box), box);
            page.moveTo(top + ProblemFigureHeight);
            page.moveTo(page.y() + page.text(fontOf(HeadingPoints, true), x, column, heading(int(first + c) + 1)));
            page.text(fontOf(TaskPoints), x, column, row[c].task);
        }
        page.moveTo(top + rowHeight + RowGap);
    }
}

// The construction's steps and the section's facts, one paragraph a line.
QStringList answerLines(const gxObject& solid, const TraceConstruction& construction)
{
    QStringList lines = StepsText(construction).split('\n', Qt::SkipEmptyParts);
    lines << QString() << FactsText(solid);
    return lines;
}

// Zooms the picture out about the area's centre so that the points of the construction outside
// the solid are within the area, as far as SmallestKeyZoom allows.
void zoomToShow(gxObject& solid, const TracePicture& construction)
{
    const QPointF centre(FigureArea.width() / 2.0, FigureArea.height() / 2.0);
    const QPointF reach = centre - QPointF(CropMargin, CropMargin);
    double zoom = 1;
    for (const TracePoint& p : construction.construction().points) {
        const Point3D at = construction.pointNow(solid, p.position);
        double x = at.x, y = at.y;
        solid.Project(x, y, at.z);
        const QPointF off = QPointF(x, y) - centre;
        zoom = std::min({zoom, reach.x() / std::max(std::abs(off.x()), 1.0),
                         reach.y() / std::max(std::abs(off.y()), 1.0)});
    }
    if (zoom < 1)
        solid.ZoomPicture(std::max(zoom, SmallestKeyZoom), centre.x(), centre.y());
}

// One entry of the key: the heading, the figure with its whole construction, its section filled and
// its points named, and beside it the steps and facts, which go on over the page where they are long.
void keyEntry(PageFlow& page, int number, const WorksheetProblem& problem, const WorksheetLook& look)
{
    const std::unique_ptr<gxObject> solid = figureOf(problem, look);
    solid->NamedPoints = [](const gxObject& s) { return NamedPointsOf(s, true); };
    TracePicture construction(*solid, ConstructSection(*solid, PickedInput(*solid)));
    construction.setShown(construction.stepCount());
    construction.setMarksCurrent(false);
    zoomToShow(*solid, construction);
    solid->Overlay = [&](TCanvas& canvas) { construction.paint(*solid, canvas); };
    const QFont headingFont = fontOf(HeadingPoints, true), keyFont = fontOf(KeyPoints);
    const double headingHeight = page.textHeight(headingFont, page.width(), heading(number));
    page.keepTogether(headingHeight + KeyFigureHeight);
    page.moveTo(page.y() + page.text(headingFont, 0, page.width(), heading(number)));
    const double top = page.y();
    const int figurePage = page.page();
    const QRectF box(0, top, KeyFigureWidth, KeyFigureHeight);
    page.picture(fittedFigure(*solid, look, box), box);
    const double x = KeyFigureWidth + ColumnGap, width = page.width() - x;
    for (const QString& line : answerLines(*solid, construction.construction()))
        page.paragraph(keyFont, x, width, line.isEmpty() ? QStringLiteral(" ") : line);
    // Text that went over the page leaves the figure behind; on the figure's page both end below it.
    const double bottom = page.page() == figurePage ? std::max(page.y(), top + KeyFigureHeight) : page.y();
    page.moveTo(bottom + RowGap);
}

QString title(const WorksheetRequest& request)
{
    return Worksheet::tr("Sections of solids: %n problem(s)", nullptr, request.Count);
}

QString seedLine(const WorksheetRequest& request)
{
    return Worksheet::tr("Made by Vek Planeforge with the seed %1: the same seed makes the same sheet.")
        .arg(request.Seed);
}

}

QByteArray WorksheetPdf(const WorksheetRequest& request, const std::vector<WorksheetProblem>& problems,
                        const WorksheetLook& look)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator("Vek Planeforge");
    writer.setTitle(title(request));
    writer.setResolution(PageDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    PageFlow page(writer, painter);
    page.paragraph(fontOf(TitlePoints, true), 0, page.width(), title(request));
    page.paragraph(fontOf(KeyPoints), 0, page.width(), seedLine(request));
    page.moveTo(page.y() + RowGap);
    problemRows(page, problems, look);
    page.newPage();
    page.paragraph(fontOf(TitlePoints, true), 0, page.width(), Worksheet::tr("Answer key"));
    page.moveTo(page.y() + RowGap / 2);
    for (size_t k = 0; k < problems.size(); ++k)
        keyEntry(page, int(k) + 1, problems[k], look);
    painter.end();
    return pdf;
}

void WriteWorksheet(const QString& path, const WorksheetRequest& request, const WorksheetLook& look)
{
    WriteWholeFile(path, WorksheetPdf(request, MakeWorksheet(request), look));
}
