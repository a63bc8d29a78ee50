// The spin as a plain Qt widget would paint it: the same solid turned by the same steps every
// 25 ms, and a paint event that fills the changed box white and draws the edges, with the program's
// default pens (hidden edges grey and dotted), and the vertex names as the picture prints them
// (A₁) beside their vertices with bare QPainter calls. No toolbars,
// no status bar, no construction: the least a program can do to show this picture. The tick
// script measures its CPU time beside the program's.
//
// With --window the picture stands still in a bare main window: menus, toolbars and a status bar
// as Qt puts them up with nothing behind them, as many as the program has. The start-up script
// measures the time to its first painted frame beside the program's.
//
//   plain_spin [--smooth] [--window] [--solid NAME] [--size WxH]   (a window at 0,0, 1920 x 1080
//   unless given, e.g. as large as the program's drawing area; Esc quits)
#include "catalogue/catalogue.h"
#include "lesson/scene.h"
#include "prefs/preferences.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>

namespace {

class PlainSpin : public QWidget {
public:
    PlainSpin(const CatalogueEntry& entry, bool smooth, bool spinning)
        : solid_(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount), smooth_(smooth)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        font_.setPixelSize(14);
        font_.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
        entry_ = entry;
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        if (spinning)
            timer_.start(25);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        PrepareSolid(solid_, entry_, nullptr, width(), height());
        GiveDrawingPreferences(solid_, DefaultDrawingPreferences);
        names_.clear();
        for (const QString& label : solid_.VertexLabels)
            names_ << solid_.NameInPicture(label);
        solid_.Redraw();
        box_ = rect();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, smooth_);
        painter.fillRect(event->rect(), Qt::white);
        const QPen visible(Qt::black, 2), hidden(QColor(128, 128, 128), 1, Qt::DotLine);
        for (const EdgeRecord& e : solid_.Edges) {
            const gxObject::EdgeLook look = solid_.LookOf(e);
            if (look == gxObject::EdgeLook::None)
                continue;
            painter.setPen(look == gxObject::EdgeLook::Visible ? visible : hidden);
            painter.drawLine(pixel(e.Vertex1), pixel(e.Vertex2));
        }
        painter.setFont(font_);
        painter.setPen(Qt::black);
        for (int32_t v = 0; v < solid_.VertexCount && v < int32_t(names_.size()); ++v)
            painter.drawText(pixel(v) + QPoint(6, -6), names_[v]);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            window()->close();
    }

private:
    QPoint pixel(int32_t v) const
    {
        const Point3D& p = solid_.Vertices[v];
        double x = p.x, y = p.y;
        solid_.Project(x, y, p.z);
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }

    // The box of the picture, with room for the pens and the names.
    QRect pictureBox() const
    {
        QRect box;
        for (int32_t v = 0; v < solid_.VertexCount; ++v)
            box |= QRect(pixel(v), QSize(1, 1));
        return box.adjusted(-8, -24, 40, 8);
    }

    void tick()
    {
        solid_.Rotate(3.0, 1.0, 5.0);
        solid_.Redraw();
        const QRect box = pictureBox();
        update(box | box_);
        box_ = box;
    }

    gxObject solid_;
    CatalogueEntry entry_;
    bool smooth_;
    QFont font_;
    QStringList names_;
    QTimer timer_;
    QRect box_;
};

// The program's bars in number: its menus with their items, the main toolbar, the solids' toolbar
// and a status bar of three panels, each item with plain text, each button with one of the
// style's pictures.
void putUpBars(QMainWindow& window)
{
    const int itemsPerMenu[] = {16, 21, 5, 24, 6, 6};
    for (size_t m = 0; m < std::size(itemsPerMenu); ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString("Menu &%1").arg(m + 1));
        for (int i = 0; i < itemsPerMenu[m]; ++i)
            menu->addAction(QString("Item %1").arg(i + 1));
    }
    const QIcon icon = window.style()->standardIcon(QStyle::SP_FileIcon);
    QToolBar* main = window.addToolBar("Main");
    for (int i = 0; i < 13; ++i)
        main->addAction(icon, QString("Button %1").arg(i + 1));
    QToolBar* solids = new QToolBar("Solids");
    window.addToolBar(Qt::LeftToolBarArea, solids);
    for (int i = 0; i < 18; ++i)
        solids->addAction(icon, QString("Solid %1").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        window.statusBar()->addWidget(new QLabel(QString("Panel %1").arg(i + 1)), i == 2 ? 1 : 0);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype solidAt = args.indexOf("--solid");
    const std::optional<CatalogueEntry> entry =
        FindCatalogueEntry(solidAt > 0 && solidAt + 1 < args.size() ? args[solidAt + 1].toStdString() : "cube");
    if (!entry)
        return 2;
    const bool bare = args.contains("--window");
    // The spin alone is its window; a bare main window holds the picture still.
    QMainWindow window;
    std::unique_ptr<PlainSpin> alone;
    QWidget* shown = &window;
    if (bare) {
        window.setCentralWidget(new PlainSpin(*entry, args.contains("--smooth"), false));
        window.centralWidget()->setFocus();
        putUpBars(window);
        window.setWindowTitle("plain window");
    } else {
        alone = std::make_unique<PlainSpin>(*entry, args.contains("--smooth"), true);
        alone->setWindowTitle("plain spin");
        shown = alone.get();
    }
    const qsizetype sizeAt = args.indexOf("--size");
    const QStringList size = sizeAt > 0 && sizeAt + 1 < args.size() ? args[sizeAt + 1].split('x') : QStringList{};
    shown->setGeometry(0, 0, size.size() == 2 ? size[0].toInt() : 1920, size.size() == 2 ? size[1].toInt() : 1080);
    shown->show();
    return app.exec();
}
