/*
 * Builds the main toolbar's icons from SVG markup held in the code. svgBody gives the drawing
 * elements for one picture on a 16 by 16 grid, render wraps them in an SVG document and paints it
 * onto a transparent square pixmap, and ToolbarIcon collects two such pixmaps into one QIcon.
 * Several pictures share the same stroke and fill attribute strings, put into their markup with
 * QString::arg.
 */
#include "app/toolbarpictures.h"
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// All pictures are drawn on a 16 x 16 grid.
constexpr char Arrow[] = R"(fill="none" stroke="#1f4fbf" stroke-width="1.6" stroke-linecap="round")";
// Head, Arrow and Axis are attribute lists, not elements: each is put inside a path tag in place
// of a %n marker, so pictures that share them share one look.
constexpr char Head[] = R"(fill="#1f4fbf")";
constexpr char Axis[] = R"(stroke="#999" stroke-width="1")";

// One body per picture; a value the switch does not name gives an empty string, which renders as a
// blank, transparent icon.
QString svgBody(ToolbarPicture picture)
{
    switch (picture) {
    case ToolbarPicture::Reset:
        return R"(<path d="M12.6 9.5A5 5 0 1 1 11 4.4" fill="none" stroke="#d01010" stroke-width="2.2"/>
                  <path d="M13.8 1.2V7H8z" fill="#d01010"/>)";
    case ToolbarPicture::RotateLeft:
        // arg with three strings fills %1, %2 and %3 in order, so the axis, the curve and the
        // arrowhead take Axis, Arrow and Head; each rotation picture is the mirror of its partner.
        return QString(R"(<path d="M8 1V15" %1/><path d="M13 6.5C12 3 4 3 3.2 8.5" %2/>
                  <path d="M0.8 7.5H5.6L3.2 12z" %3/>)").arg(Axis, Arrow, Head);
    case ToolbarPicture::RotateRight:
        return QString(R"(<path d="M8 1V15" %1/><path d="M3 6.5C4 3 12 3 12.8 8.5" %2/>
                  <path d="M10.4 7.5H15.2L12.8 12z" %3/>)").arg(Axis, Arrow, Head);
    case ToolbarPicture::RotateUp:
        return QString(R"(<path d="M1 8H15" %1/><path d="M9.5 13C13 12 13 4 7.5 3.2" %2/>
                  <path d="M8.5 0.8V5.6L4 3.2z" %3/>)").arg(Axis, Arrow, Head);
    case ToolbarPicture::RotateDown:
        return QString(R"(<path d="M1 8H15" %1/><path d="M9.5 3C13 4 13 12 7.5 12.8" %2/>
                  <path d="M8.5 10.4V15.2L4 12.8z" %3/>)").arg(Axis, Arrow, Head);
    case ToolbarPicture::TurnLeft:
        return QString(R"(<path d="M14 7C13 12 3 12 3.5 8.5" %1/><path d="M1 9.5L3.6 5.5L6.2 9.5z" %2/>)")
            .arg(Arrow, Head);
    case ToolbarPicture::TurnRight:
        return QString(R"(<path d="M2 7C3 12 13 12 12.5 8.5" %1/><path d="M9.8 9.5L12.4 5.5L15 9.5z" %2/>)")
            .arg(Arrow, Head);
    case ToolbarPicture::ZoomIn:
    case ToolbarPicture::ZoomOut: {
        // ZoomIn and ZoomOut share the glass and handle; only the sign differs, ZoomIn adding a
        // vertical stroke to the horizontal one to make a plus.
        const QString sign = picture == ToolbarPicture::ZoomIn ? "M4 6.5H9M6.5 4V9" : "M4 6.5H9";
        return QString(R"(<path d="M10 10L14.5 14.5" stroke="#7a4a10" stroke-width="2.6" stroke-linecap="round"/>
                  <circle cx="6.5" cy="6.5" r="4.6" fill="#d8ecff" stroke="#333" stroke-width="1.3"/>
                  <path d="%1" stroke="#000" stroke-width="1.4"/>)").arg(sign);
    }
    case ToolbarPicture::Auto:
        return R"(<circle cx="3.8" cy="4" r="2.6" fill="#777" stroke="#222"/>
                  <circle cx="8.8" cy="4" r="2.6" fill="#777" stroke="#222"/>
                  <rect x="1" y="6.5" width="10" height="7" rx="1" fill="#444"/>
                  <path d="M11 9L15 6.5V13.5L11 11z" fill="#444"/>)";
    case ToolbarPicture::Preferences:
        return R"(<path d="M2.5 1.5H10L12.5 4V14.5H2.5z" fill="#fff" stroke="#555"/>
                  <path d="M4.5 5H9M4.5 7H10M4.5 9H7" stroke="#aaa"/>
                  <path d="M6 13.5L13 6.5" stroke="#d01010" stroke-width="1.8"/>
                  <path d="M15 4.5L14.2 10L9.5 5.3z" fill="#d01010"/>)";
    case ToolbarPicture::Perspective:
        return R"(<circle cx="8" cy="8" r="6.8" fill="#eee" stroke="#444" stroke-width="1.2"/>
                  <path d="M3.2 8H4.8" stroke="#d01010" stroke-width="1.6"/>
                  <path d="M4.6 4.6L5.7 5.7" stroke="#e0a000" stroke-width="1.6"/>
                  <path d="M8 3.2V4.8" stroke="#20a020" stroke-width="1.6"/>
                  <path d="M11.4 4.6L10.3 5.7" stroke="#1f4fbf" stroke-width="1.6"/>
                  <path d="M12.8 8H11.2" stroke="#8020a0" stroke-width="1.6"/>
                  <path d="M8 8L11 5" stroke="#000" stroke-width="1.4"/><circle cx="8" cy="8" r="1.3"/>)";
    case ToolbarPicture::About:
        return R"(<circle cx="8" cy="8" r="7.2" fill="#ffd400" stroke="#b08000"/>
                  <path d="M5.6 6.2A2.4 2.4 0 1 1 8 8.6V10" fill="none" stroke="#d01010" stroke-width="1.9"/>
                  <circle cx="8" cy="12.6" r="1.1" fill="#d01010"/>)";
    }
    return {};
}

QPixmap render(ToolbarPicture picture, int size)
{
    const QString svg = QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">%1</svg>)")
                            .arg(svgBody(picture));
    // The viewBox makes the renderer scale the 16-unit grid to the whole pixmap, so at size 32
    // each unit becomes 2 pixels.
    QSvgRenderer renderer(svg.toUtf8());
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared first; otherwise whatever the drawing
    // leaves uncovered would show.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

}

QIcon ToolbarIcon(ToolbarPicture picture)
{
    QIcon icon;
    // Both sizes go into one icon so Qt can pick the sharper one on a display with twice the pixel
    // density.
    for (int size : {16, 32})
        icon.addPixmap(render(picture, size));
    return icon;
}
