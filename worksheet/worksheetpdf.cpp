#include "worksheet/worksheetpdf.h"
#include "worksheet/examquestion.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "lesson/picture.h"
#include "worksheet/worksheettask.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// The page is laid out in pixels at the pictures' own 96 an inch, so that a figure keeps the pens
// and label sizes of the drawing area.
constexpr int PageDpi = int(PicturePixelsPerInch);
constexpr double ColumnGap = 24;
constexpr double RowGap = 20;
constexpr double ProblemFigureHeight = 200;
constexpr double TitlePoints = 15, HeadingPoints = 11, TaskPoints = 10, KeyPoints = 8.5;
constexpr int ProblemColumns = 2;
// The steps and facts go beside the key's figure where they have this much of the page's width,
// else below it.
constexpr double LeastKeyTextWidth = 240;

QPageLayout sheetLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm), QPageLayout::Millimeter);
}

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
    // A figure with its top left corner at the point, cut at its box.
    void picture(const SheetFigure& figure, QPointF at)
    {
        painter_.save();
        painter_.setClipRect(QRectF(at, figure.size()));
        painter_.drawPicture(at, figure.picture());
        painter_.restore();
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double height_, width_;
    double y_ = 0;
    int page_ = 0;
};

QString heading(int number)
{
    return Worksheet::tr("Problem %1").arg(number);
}

// One problem: its figure, the points marked and named but no section, and its task below.
struct ProblemCell {
    const SheetFigure& figure;
    QString task;
    double height = 0;
};

// The problem's task in words; an exam's asks for a measure of the section too.
QString taskOf(const WorksheetRequest& request, const WorksheetProblem& problem, const SheetFigures& figures, int k)
{
    const QString task = ProblemTask(figures.problem.solid(), problem.Scene.Solid);
    if (request.Kind != WorksheetKind::Exam)
        return task;
    return task + ' ' + Subscripted(ExamQuestion(figures.key.solid(), ExamMeasureOf(k)));
}

void problemRows(PageFlow& page, const WorksheetRequest& request, const std::vector<WorksheetProblem>& problems,
                 const std::vector<SheetFigures>& figures)
{
    const double column = ProblemFigureBox().width();
    for (size_t first = 0; first < problems.size(); first += ProblemColumns) {
        std::vector<ProblemCell> row;
        double rowHeight = 0;
        for (size_t k = first; k < std::min(problems.size(), first + ProblemColumns); ++k) {
            ProblemCell cell{figures[k].problem, taskOf(request, problems[k], figures[k], int(k)), 0};
            cell.height = ProblemFigureHeight +
                          page.textHeight(fontOf(HeadingPoints, true), column, heading(int(k) + 1)) +
                          page.textHeight(fontOf(TaskPoints), column, cell.task);
            rowHeight = std::max(rowHeight, cell.height);
            row.push_back(cell);
        }
        page.keepTogether(rowHeight);
        const double top = page.y();
        for (size_t c = 0; c < row.size(); ++c) {
            const double x = double(c) * (column + ColumnGap);
            page.picture(row[c].figure, QPointF(x, top));
            page.moveTo(top + ProblemFigureHeight);
            page.moveTo(page.y() + page.text(fontOf(HeadingPoints, true), x, column, heading(int(first + c) + 1)));
            page.text(fontOf(TaskPoints), x, column, row[c].task);
        }
        page.moveTo(top + rowHeight + RowGap);
    }
}

// An exam's answer first, then the construction's steps and the section's facts, one paragraph a
// line.
QStringList answerLines(const WorksheetRequest& request, int k, const gxObject& solid, const TraceConstruction& construction)
{
    QStringList lines;
    if (request.Kind == WorksheetKind::Exam)
        lines << ExamAnswer(solid, ExamMeasureOf(k)) << QString();
    // Named as the problems and the figures name them: A₁, not A1.
    lines << StepsText(construction).split('\n', Qt::SkipEmptyParts);
    lines << QString() << FactsText(solid);
    for (QString& line : lines)
        line = Subscripted(line);
    return lines;
}

// One entry of the key: the heading, the figure with its whole construction, its section filled and
// its points named, and beside it the steps and facts, which go on over the page where they are long.
void keyEntry(PageFlow& page, const WorksheetRequest& request, int number, const SheetFigure& figure)
{
    const QFont headingFont = fontOf(HeadingPoints, true), keyFont = fontOf(KeyPoints);
    const double headingHeight = page.textHeight(headingFont, page.width(), heading(number));
    page.keepTogether(headingHeight + figure.size().height());
    page.moveTo(page.y() + page.text(headingFont, 0, page.width(), heading(number)));
    const double top = page.y();
    const int figurePage = page.page();
    page.picture(figure, QPointF(0, top));
    // Beside the figure where there is room for the text, else below it.
    const bool beside = page.width() - figure.size().width() - ColumnGap >= LeastKeyTextWidth;
    const double x = beside ? figure.size().width() + ColumnGap : 0, width = page.width() - x;
    if (!beside)
        page.moveTo(top + figure.size().height());
    for (const QString& line : answerLines(request, number - 1, figure.solid(), figure.construction()))
        page.paragraph(keyFont, x, width, line.isEmpty() ? QStringLiteral(" ") : line);
    // Text that went over the page leaves the figure behind; on the figure's page both end below it.
    const double bottom = page.page() == figurePage ? std::max(page.y(), top + figure.size().height()) : page.y();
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

QSizeF ProblemFigureBox()
{
    const double width = sheetLayout().paintRectPixels(PageDpi).width();
    return {(width - ColumnGap * (ProblemColumns - 1)) / ProblemColumns, ProblemFigureHeight};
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
    writer.setPageLayout(sheetLayout());
    QPainter painter(&writer);
    PageFlow page(writer, painter);
    page.paragraph(fontOf(TitlePoints, true), 0, page.width(), title(request));
    page.paragraph(fontOf(KeyPoints), 0, page.width(), seedLine(request));
    page.moveTo(page.y() + RowGap);
    std::vector<SheetFigures> figures;
    figures.reserve(problems.size());
    for (const WorksheetProblem& problem : problems)
        figures.emplace_back(problem, look, ProblemFigureBox());
    problemRows(page, request, problems, figures);
    page.newPage();
    page.paragraph(fontOf(TitlePoints, true), 0, page.width(), Worksheet::tr("Answer key"));
    page.moveTo(page.y() + RowGap / 2);
    for (size_t k = 0; k < problems.size(); ++k)
        keyEntry(page, request, int(k) + 1, figures[k].key);
    painter.end();
    return pdf;
}

void WriteWorksheet(const QString& path, const WorksheetRequest& request, const WorksheetLook& look)
{
    WriteWholeFile(path, WorksheetPdf(request, MakeWorksheet(request), look));
}
