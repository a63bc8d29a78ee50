/*
 * Drives the main window as a user would, through simulated keys, mouse drags, wheel turns, menu
 * actions and answered message boxes, then checks what follows. The checks cover the solid's
 * vertices and section, the picked points, the status panels, the stored settings and the painted
 * image. The MainWindow fixture opens the form through WindowTest. Its helpers project model
 * points to pixels, compare images exactly or within one pixel, and answer modal boxes from a
 * timer while the action waits in their event loop. Table-driven cases mostly load a fresh solid
 * per row. The gesture and area-plot cases use a bare paint box or a Scene instead of the window.
 */
#include "app/areaplot.h"
#include "app/commandlog.h"
#include "app/form1.h"
#include "app/newsoliddialog.h"
#include "app/objectcommands.h"
#include "app/paintbox.h"
#include "app/practisemode.h"
#include "app/statusbar.h"
#include "catalogue/catalogue.h"
#include "catalogue/sizedsolids.h"
#include "app/traceplayer.h"
#include "construction/planeentry.h"
#include "trace/trace.h"
#include <QClipboard>
#include "construction/planemotion.h"
#include "measure/givenmeasures.h"
#include "measure/sectionfacts.h"
#include "prefs/aboutbox.h"
#include "names/labels.h"
#include "prefs/preferences.h"
#include "prefs/preferencesdialog.h"
#include "section/messages.h"
#include "section/pointplace.h"
#include "section/vector3.h"
#include "solid/solidlist.h"
#include "randomplaces.h"
#include "solidscene.h"
#include "storagefixtures.h"
#include "tests/namedplaces.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QSet>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

using Vertices = std::vector<Point3D>;

// The area of the picture that is not white; empty for a blank picture.
QRect drawnBounds(const QImage& image)
{
    // QRect's union with an empty rectangle is the other rectangle. The box therefore starts at
    // the first non-white pixel and grows from there, and an all-white image leaves it empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int differingPixels(const QImage& a, const QImage& b)
{
    // Images of different sizes count as wholly different, by the larger pixel count, so a resize
    // can never pass as no change.
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Drawn pixels of a with no drawn pixel of b at most one pixel away: pictures that differ only by
// rounding of their pixel coordinates have none.
int unmatchedPixels(const QImage& a, const QImage& b)
{
    const auto drawn = [](const QImage& image, int x, int y) {
        // Points outside the image count as not drawn, so a pixel at the border finds no neighbour
        // beyond it.
        return image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!drawn(a, x, y))
                continue;
            bool near = false;
            // Each drawn pixel of a looks through its 3 × 3 neighbourhood in b. A line shifted one
            // pixel sideways in b leaves nothing unmatched. A stroke missing from b counts every
            // one of its pixels.
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = drawn(b, x + dx, y + dy);
            count += !near;
        }
    }
    return count;
}

void expectVertices(const Vertices& actual, const Vertices& expected, double tolerance = 1e-6)
{
    // ASSERT_EQ returns from this helper only. A size mismatch skips the coordinate checks, but
    // the calling case goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "vertex " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, tolerance) << "vertex " << i;
    }
}

Vertices mapped(const Vertices& v, const std::function<Point3D(const Point3D&)>& f)
{
    Vertices out;
    // The expected motion is applied to each starting vertex in order, so the result lines up
    // index by index with Vertices.
    for (const Point3D& p : v)
        out.push_back(f(p));
    return out;
}

// Runs action while answering the first message box it opens; returns that box's text.
QString answerMessageBox(const std::function<void()>& action)
{
    QString text;
    QTimer timer;
    // Every 10 ms while action sits in a box's modal loop, any QMessageBox that is modal gets
    // accepted and its text kept, the latest one winning. With no box, text stays empty, and the
    // timer ends when this function returns.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    // The timer starts before action, because action does not return until its box closes.
    timer.start(10);
    action();
    return text;
}

// The pixel of the midpoint of the edge between the vertices named p and q, a few pixels off.
QPoint nearMidpoint(const gxObject& s, const QString& p, const QString& q, QPoint off)
{
    // The vertex is found by the position of its label in VertexLabels, and that position is used
    // as an index into Vertices.
    const auto at = [&](const QString& l) { return s.Vertices[std::ranges::find(s.VertexLabels, l) - s.VertexLabels.begin()]; };
    const Point3D m = 0.5 * (at(p) + at(q));
    double x = m.x, y = m.y;
    s.Project(x, y, m.z);
    // int() cuts the projected pixel toward zero before the offset is added. The clicks placed
    // this way still give t = 0.5 in the cases that check it, so the pick snaps to the midpoint.
    return QPoint(int(x), int(y)) + off;
}

class MainWindow : public WindowTest {
protected:
    // Another cube; the points of the last one are reset first, as they would be asked about.
    void freshCube()
    {
        // ResetSection runs inside form->Run, so the old cube's points are gone before the new
        // cube loads.
        if (CurrentSolid)
            form->Run([] { CurrentSolid->ResetSection(); });
        form->CubeBtClick();
    }

    void openWithCube()
    {
        open();
        form->CubeBtClick();
        // start and startPicture keep the loaded cube's vertices and image for later comparison.
        start = CurrentSolid->Vertices;
        startPicture = picture();
    }

    template <class T = QToolButton>
    T* child(const char* name) const
    {
        T* found = form->findChild<T*>(name);
        // A missing child is recorded as a non-fatal failure that names it, and null still comes
        // back.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks the middles of the first three visible faces of the cube.
    void pickThreeVisibleFaces()
    {
        gxObject& solid = *CurrentSolid;
        // picked stops the loop at three. A view with fewer visible faces clicks fewer.
        int picked = 0;
        for (int f = 0; f < solid.FaceCount && picked < 3; ++f) {
            if (!solid.Faces[f].Visible)
                continue;
            Point3D centre{};
            // The centre averages four corners, so this helper reads faces as quadrilaterals, as
            // the cube's are. The Shift click takes the face point under the cursor rather than a
            // snapped edge or vertex.
            for (int j = 0; j < 4; ++j) {
                const Point3D& v = solid.Vertices[solid.Faces[f].Index[j]];
                centre = {centre.x + v.x / 4, centre.y + v.y / 4, centre.z + v.z / 4};
            }
            double x = centre.x, y = centre.y;
            solid.Project(x, y, centre.z);
            QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::ShiftModifier, QPoint(int(x), int(y)));
            ++picked;
        }
    }

    // A drag in steps, as a hand makes it: press, moves, release.
    void drag(Qt::MouseButton button, QPoint from, QPoint by, int steps = 10)
    {
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton changed, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), form->PaintBox1->mapToGlobal(QPointF(at)), changed, held, {});
            QApplication::sendEvent(form->PaintBox1, &e);
        };
        // The press carries the button both as the one changed and as held. Moves change no button
        // and hold it. The release changes it and holds none.
        send(QEvent::MouseButtonPress, from, button, button);
        // Each move goes to from + by·i/steps, using QPoint's rounding division, and the last move
        // lands exactly on from + by. For example, by (300, 0) in 7 steps gives x offsets 43, 86,
        // 129 and so on up to 300.
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, from + by * i / steps, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, from + by, button, Qt::NoButton);
    }

    // The turned cube, its section through the midpoints of AB, CC1 and A1D1, clicked near them.
    gxObject& cubeWithSectionThroughThreeMidpoints()
    {
        open();
        QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
        // The cube is turned by Rotate(20, −30, 0) before the clicks, which land 2 pixels off each
        // midpoint. The plane through the midpoints of AB, CC1 and A1D1 gives a section of six
        // corners.
        CurrentSolid->Rotate(20, -30, 0);
        CurrentSolid->Redraw();
        gxObject& s = *CurrentSolid;
        const std::pair<const char*, const char*> edges[] = {{"A", "B"}, {"C", "C1"}, {"A1", "D1"}};
        for (const auto& [p, q] : edges)
            QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, p, q, {2, 2}));
        EXPECT_EQ(s.SectionCount, 6);
        return s;
    }

    void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // The changed button is always the left one. buttons gives what is held, which is
        // Qt::NoButton for a release.
        QMouseEvent event(type, at, form->PaintBox1->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(form->PaintBox1, &event);
    }

    void wheel(double notches, std::optional<QPointF> cursor = std::nullopt)
    {
        const QPointF at = cursor.value_or(form->PaintBox1->rect().center());
        // One notch is 120 units of angle delta, so 0.5 notch sends 60. Any fraction below one
        // unit is cut.
        QWheelEvent e(at, form->PaintBox1->mapToGlobal(at), {}, QPoint(0, int(notches * 120)), {}, {},
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->PaintBox1, &e);
    }

    // copy() detaches the image, so later painting leaves this snapshot as it was.
    QImage picture() const { return form->PaintBox1->Image().copy(); }
    // The picture once it rests: during a motion the names keep their places from an earlier
    // frame, and a command lays them out where the picture stands.
    QImage restedPicture()
    {
        form->Run([] {});
        return picture();
    }
    QString panel(int i) const { return form->StatusBar1->Panels[i]->text(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1, QWidget* target = nullptr)
    {
        // Each repetition is a separate key click, so times = 30 runs the key's command 30 times.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(target ? target : form.get(), Qt::Key(key), modifiers);
    }

    Vertices start;
    QImage startPicture;
};

// Alt+C and a letter choose one Construction item at once: a letter two items shared would only
// move between them (the scripts drive practise with Alt+C P).
TEST_F(MainWindow, EachConstructionItemHasALetterOfItsOwn)
{
    open();
    const QMenu* construction = form->menuBar()->findChild<QMenu*>("Construction");
    ASSERT_TRUE(construction);
    QMap<QChar, QString> taken;
    for (const QAction* a : construction->actions()) {
        const QString text = a->text();
        // The mnemonic is the letter after the first '&'. Separators, items without an '&' and
        // items ending in '&' are passed over. The letter is lowered so that 'P' and 'p' clash.
        const qsizetype at = text.indexOf('&');
        if (a->isSeparator() || at < 0 || at + 1 >= text.size())
            continue;
        const QChar letter = text[at + 1].toLower();
        EXPECT_FALSE(taken.contains(letter)) << text.toStdString() << " and " << taken.value(letter).toStdString();
        taken.insert(letter, text);
    }
    // At least eight items must carry letters, so a nearly empty menu cannot pass.
    EXPECT_GE(taken.size(), 8);
}

TEST_F(MainWindow, StartsWithItsControlsAndABlankArea)
{
    open();
    EXPECT_EQ(form->windowTitle(), "Vek Planeforge");

    QStringList menus;
    for (QAction* a : form->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Objects", "&Edit", "&View", "&Construction", "&Help"}));

    QStringList objects;
    // Separators read as '-', so the groups of the Objects menu show in the joined string.
    for (QAction* a : form->menuBar()->actions()[1]->menu()->actions())
        objects << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(objects.join(","), "Trian&gular prism,5&x prism,6x &prism,-,&4x pyramid,&5x pyramid,&6x pyramid,-,"
                                 "T&runcated triangular pyramid,Tr&uncated 4x pyramid,Tru&ncated 5x pyramid,"
                                 "Trunc&ated 6x pyramid,-,C&one,C&ylinder,T&runcated cone,-,&Cube,"
                                 "&Triangular pyramid,&Octahedron,&Icosahedron,&Dodecahedron,-,New &solid...");

    QStringList view;
    // Each View item reads as its text, '[x]' when checked, and its shortcut after a space, so
    // checks and keys are compared in one string.
    for (QAction* a : form->menuBar()->actions()[3]->menu()->actions())
        view << (a->isSeparator() ? "-"
                                  : a->text() + (a->isChecked() ? "[x]" : "") +
                                        (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString()));
    EXPECT_EQ(view.join(","), "&Main toolbar[x],&Object toolbar[x],&Statusbar[x],-,R&eset section,&Refresh F5,"
                              "&Auto Ctrl+P,-,Smoot&h lines[x],Standar&d view Ctrl+0,&Front view,F&it Ctrl+9,"
                              "F&ull screen F11,-,Presentation si&ze,Lan&guage,&Preferences...,-,S&nap to vertices and edges[x],&Labels[x],"
                              "Section &facts,&Construction steps,&True shape");
    EXPECT_EQ(child<QAction>("About1")->text(), "&About...");

    QStringList toolbar;
    for (QAction* a : form->ToolBar1->actions())
        toolbar << (a->isSeparator() ? "|" : form->ToolBar1->widgetForAction(a)->objectName());
    EXPECT_EQ(toolbar.join(" "), "ResetBt | LBtn RBtn UBtn DBtn ZBtn1 ZBtn2 | ZinBtn ZoutBtn | AutoBtn PrefBt | "
                                 "PBt | AboutBtn");
    EXPECT_EQ(child("ResetBt")->toolTip(), "Reset");
    EXPECT_EQ(child("ResetBt")->statusTip(), "Reset current section");
    EXPECT_EQ(child("DBtn")->statusTip(), "Rotate current figure over X-axis otherwise");

    // The perspective button starts disabled while no solid is shown. It opens the popup of
    // levels, which has Normal checked.
    EXPECT_FALSE(form->PBt->isEnabled());
    EXPECT_EQ(form->PBt->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(form->PBt->menu(), form->PopupMenu1);
    QStringList levels;
    for (QAction* a : form->PopupMenu1->actions())
        levels << a->text() + (a->isChecked() ? "[x]" : "");
    EXPECT_EQ(levels, QStringList({"&Super big", "&Normal[x]", "S&mall", "E&xtra small", "&OFF"}));

    // The auto-rotation timer starts idle and ticks every 25 ms once running.
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 25);
    // 97 pixels is also how far the drawing area widens when this toolbar is hidden.
    EXPECT_EQ(form->ToolBar2->width(), 97);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel(i), "") << "panel " << i;
    EXPECT_TRUE(drawnBounds(picture()).isEmpty());
}

TEST_F(MainWindow, SpeedButtonsSitInTwoColumnsWithTheirHints)
{
    open();
    struct Row {
        const char* name;
        QRect place;
        const char* hint;
    };
    // The buttons sit in two columns, at x 8 and 48. Within a group, rows are 40 apart; between
    // groups they are 48 apart, which leaves an 8-pixel gap. OktaBt and CylBt are 41 wide.
    const Row rows[] = {
        {"Prism3Bt", {8, 8, 40, 40}, "Triangular prism"}, {"CubeBt", {48, 8, 40, 40}, "Cube"},
        {"Prism5Bt", {8, 48, 40, 40}, "5x prism"}, {"Prism6Bt", {48, 48, 40, 40}, "6x prism"},
        {"TetraBt", {8, 96, 40, 40}, "Triangular pyramid"}, {"Piram4Bt", {48, 96, 40, 40}, "4x pyramid"},
        {"PentaBt", {8, 136, 40, 40}, "5x pyramid"}, {"Piram6Bt", {48, 136, 40, 40}, "6x pyramid"},
        {"UTetraBt", {8, 184, 40, 40}, "Truncated triangular pyramid"},
        {"UPiram4Bt", {48, 184, 40, 40}, "Truncated 4x pyramid"},
        {"UPentaBt", {8, 224, 40, 40}, "Truncated 5x pyramid"},
        {"UPiram6Bt", {48, 224, 40, 40}, "Truncated 6x pyramid"},
        {"OktaBt", {8, 272, 41, 40}, "Octahedron"}, {"IcosaBt", {48, 272, 40, 40}, "Icosahedron"},
        {"DodecaBt", {8, 312, 40, 40}, "Dodecahedron"}, {"CylBt", {48, 312, 41, 40}, "Cylinder"},
        {"UCylBt", {8, 360, 40, 40}, "Truncated cone"}, {"ConeBt", {48, 360, 40, 40}, "Cone"},
    };
    // The object toolbar holds exactly these 18 buttons and no others.
    EXPECT_EQ(form->ToolBar2->findChildren<QToolButton*>().size(), std::size(rows));
    for (const Row& r : rows) {
        QToolButton* b = child(r.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), r.place) << r.name;
        EXPECT_EQ(b->toolTip(), r.hint) << r.name;
        EXPECT_EQ(b->statusTip(), r.hint) << r.name;
    }
}

TEST_F(MainWindow, EachObjectCommandReachesItsButtonMenuItemAndName)
{
    open();
    // forgetSolid before each load makes every button and every menu item create a solid of its
    // own. A null after either one means that control loaded nothing.
    for (const ObjectCommand& c : ObjectCommands()) {
        forgetSolid();
        // A button's name joins the command's Stem with "Bt".
        child(QString(c.Stem).append("Bt").toLatin1().constData())->click();
        EXPECT_NE(CurrentSolid, nullptr) << c.Stem;
        forgetSolid();
        child<QAction>(c.MenuItem)->trigger();
        ASSERT_NE(CurrentSolid, nullptr) << c.MenuItem;
        const CatalogueEntry solid = SolidOf(c);
        EXPECT_EQ(CurrentSolid->VertexCount, solid.VertexCount) << c.Stem;
        EXPECT_EQ(CurrentSolid->FaceCount, solid.FaceCount) << c.Stem;
        // Lookup by the catalogue's name leads back to the same command. The aliases cyl and
        // cylinder reach one command, and an unknown name gives null.
        EXPECT_EQ(FindObjectCommand(solid.Name), &c);
    }
    EXPECT_EQ(FindObjectCommand("cyl"), FindObjectCommand("cylinder"));
    EXPECT_EQ(FindObjectCommand("sphere"), nullptr);
}

TEST_F(MainWindow, HintsReachPanelTwoAndTheDrawingAreaClearsIt)
{
    open();
    // Passing over a button shows its status tip in panel 2. Entering the drawing area clears it.
    QTest::mouseMove(child("ResetBt"));
    EXPECT_EQ(panel(2), "Reset current section");
    QTest::mouseMove(child("CubeBt"));
    EXPECT_EQ(panel(2), "Cube");
    QTest::mouseMove(form->PaintBox1);
    EXPECT_EQ(panel(2), "");

    // A status tip event sent to the menu bar also reaches panel 2. A hint written as "short|long"
    // shows only its long part.
    QStatusTipEvent fromMenu("Refresh window");
    QApplication::sendEvent(form->menuBar(), &fromMenu);
    EXPECT_EQ(panel(2), "Refresh window");
    form->DisplayHint("Zoom in|Zoom in current figure");
    EXPECT_EQ(panel(2), "Zoom in current figure");
}

TEST_F(MainWindow, CubeButtonShowsTheCubeCentredAtNormal)
{
    open();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    ASSERT_NE(CurrentSolid, nullptr);
    // The cube is the list's only entry. The perspective button becomes enabled at Normal, and the
    // solid writes its messages to panel 0.
    EXPECT_EQ(SolidList.Count, 1);
    EXPECT_EQ(SolidList.Items[0], CurrentSolid);
    EXPECT_TRUE(form->PBt->isEnabled());
    EXPECT_TRUE(form->mi2->isChecked());
    EXPECT_EQ(panel(1), "Normal");
    EXPECT_EQ(CurrentSolid->StatusPanel, form->StatusBar1->Panels[0]);

    const QRect drawn = drawnBounds(picture());
    ASSERT_FALSE(drawn.isEmpty());
    const QPoint centre = form->PaintBox1->rect().center();
    EXPECT_LE(std::abs(drawn.center().x() - centre.x()), 2);
    EXPECT_LE(std::abs(drawn.center().y() - centre.y()), 2);
}

// Six units fit the shorter side, whichever it is: the cube stays square, centred and the same
// size in pixels when the area grows along its longer side.
TEST_F(MainWindow, FitKeepsTheCubeSquareInWideAndTallAreas)
{
    open();
    form->Labels1->trigger();  // the names stand beside the cube, outside its square
    form->CubeBtClick();
    // The shorter side is 300 in every size, so the cube's picture must keep one size while the
    // longer side grows from 400 to 520.
    for (QSize size : {QSize(400, 300), QSize(500, 300), QSize(300, 400), QSize(300, 520)}) {
        form->PaintBox1->setFixedSize(size);
        QApplication::processEvents();
        ASSERT_EQ(form->PaintBox1->size(), size);
        const QRect drawn = drawnBounds(picture());
        EXPECT_LE(std::abs(drawn.width() - drawn.height()), 2) << size.width() << "x" << size.height();
        EXPECT_LE(std::abs(drawn.center().x() - size.width() / 2), 2);
        EXPECT_LE(std::abs(drawn.center().y() - size.height() / 2), 2);
        EXPECT_NEAR(drawn.height(), 300 * 0.4, 30) << "a side of the cube spans about 2/6 of 300";
    }
}

TEST_F(MainWindow, RotationKeysAndButtonsTurnByNinetyDegreesInThirtySteps)
{
    struct Row {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* button;
        std::function<Point3D(const Point3D&)> expected;
    };
    // Each row's map is a quarter turn, made by 30 presses or clicks of 3° each. Shift and Ctrl
    // leave Home's turn unchanged.
    const Row rows[] = {
        {Qt::Key_Home, Qt::NoModifier, "UBtn", [](const Point3D& p) { return Point3D{p.x, p.z, -p.y}; }},
        {Qt::Key_Home, Qt::ShiftModifier, nullptr, [](const Point3D& p) { return Point3D{p.x, p.z, -p.y}; }},
        {Qt::Key_Home, Qt::ControlModifier, nullptr, [](const Point3D& p) { return Point3D{p.x, p.z, -p.y}; }},
        {Qt::Key_End, Qt::NoModifier, "DBtn", [](const Point3D& p) { return Point3D{p.x, -p.z, p.y}; }},
        {Qt::Key_Delete, Qt::NoModifier, "LBtn", [](const Point3D& p) { return Point3D{-p.z, p.y, p.x}; }},
        {Qt::Key_PageDown, Qt::NoModifier, "RBtn", [](const Point3D& p) { return Point3D{p.z, p.y, -p.x}; }},
        {Qt::Key_Insert, Qt::NoModifier, "ZBtn1", [](const Point3D& p) { return Point3D{-p.y, p.x, p.z}; }},
        {Qt::Key_PageUp, Qt::NoModifier, "ZBtn2", [](const Point3D& p) { return Point3D{p.y, -p.x, p.z}; }},
    };
    open();
    for (const Row& r : rows) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(r.modifiers, Qt::Key(r.key))).toString().toStdString());
        // Each row starts from a fresh cube, so every turn begins at the loaded orientation. The
        // button repeats the same 30 steps from another fresh cube.
        form->CubeBtClick();
        start = CurrentSolid->Vertices;
        press(r.key, r.modifiers, 30);
        expectVertices(CurrentSolid->Vertices, mapped(start, r.expected));
        if (!r.button)
            continue;
        form->CubeBtClick();
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(child(r.button), Qt::LeftButton);
        expectVertices(CurrentSolid->Vertices, mapped(start, r.expected));
    }
}

TEST_F(MainWindow, ArrowKeysMoveAndPlusAndMinusZoomFromEitherKeyboard)
{
    struct Row {
        int key;
        Qt::KeyboardModifiers modifiers;
        int times;
        std::function<Point3D(const Point3D&)> expected;
        double zoom;
    };
    // Plus multiplies the zoom by 1.1 and minus by 0.9, not by 1/1.1. Twenty presses give 1.1^20 ≈
    // 6.73, and one minus gives 0.9. Arrows shift the solid by 0.1 model units, and A changes
    // nothing.
    const double in20 = std::pow(1.1, 20);
    const auto same = [](const Point3D& p) { return p; };
    const Row rows[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, [](const Point3D& p) { return Point3D{p.x + 0.1, p.y, p.z}; }, 1},
        {Qt::Key_Left, Qt::NoModifier, 1, [](const Point3D& p) { return Point3D{p.x - 0.1, p.y, p.z}; }, 1},
        {Qt::Key_Up, Qt::NoModifier, 1, [](const Point3D& p) { return Point3D{p.x, p.y + 0.1, p.z}; }, 1},
        {Qt::Key_Down, Qt::ShiftModifier, 1, [](const Point3D& p) { return Point3D{p.x, p.y - 0.1, p.z}; }, 1},
        {Qt::Key_Plus, Qt::KeypadModifier, 20, same, in20},
        {Qt::Key_Minus, Qt::KeypadModifier, 1, same, 0.9},
        {Qt::Key_Plus, Qt::ShiftModifier, 20, same, in20},
        {Qt::Key_Equal, Qt::NoModifier, 20, same, in20},
        {Qt::Key_Minus, Qt::NoModifier, 1, same, 0.9},
        {Qt::Key_A, Qt::NoModifier, 1, same, 1},
    };
    open();
    for (const Row& r : rows) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(r.modifiers, Qt::Key(r.key))).toString().toStdString());
        form->CubeBtClick();
        start = CurrentSolid->Vertices;
        press(r.key, r.modifiers, r.times);
        expectVertices(CurrentSolid->Vertices, mapped(start, r.expected), 1e-9);
        EXPECT_NEAR(CurrentSolid->View.Zoom, r.zoom, 1e-9);
    }
}

// Every zoom enlarges the picture the solid had, about the cursor or the area's centre, whatever
// the perspective: the solid stays where it is, so the same faces show and the picture is the
// same, larger. Fit too is such a zoom.
TEST_F(MainWindow, ZoomingScalesTheProjectedPictureAtEveryPerspective)
{
    struct Row {
        const char* zoom;
        std::function<void()> act;
        double factor;  // 0: whatever Fit needs
        QPointF about;  // the fixed point; unused for Fit
    };
    const QSize area(500, 400);
    const QPointF centre(area.width() / 2, area.height() / 2);
    const Row rows[] = {
        {"wheel in at the cursor", [&] { wheel(3, QPointF(120, 90)); }, std::pow(1.1, 3), {120, 90}},
        {"wheel out at the cursor", [&] { wheel(-2, QPointF(400, 310)); }, std::pow(1.1, -2), {400, 310}},
        {"+ key", [&] { press(Qt::Key_Plus, Qt::KeypadModifier, 4); }, std::pow(1.1, 4), centre},
        {"- key", [&] { press(Qt::Key_Minus); }, 0.9, centre},
        {"zoom button", [&] { child("ZinBtn")->click(); }, 1.1, centre},
        {"Fit", [&] { press(Qt::Key_9, Qt::ControlModifier); }, 0, {}},
    };
    const auto projected = [] {
        std::vector<QPointF> points;
        for (const Point3D& v : CurrentSolid->Vertices) {
            double x = v.x, y = v.y;
            CurrentSolid->Project(x, y, v.z);
            points.emplace_back(x, y);
        }
        return points;
    };
    const auto visibility = [] {
        std::vector<int> v;
        for (const FaceRecord& f : CurrentSolid->Faces)
            v.push_back(f.Visible);
        return v;
    };
    open();
    form->PaintBox1->setFixedSize(area);
    QApplication::processEvents();
    // Every row runs at each of the five perspective levels, from Super to OFF, each time on a
    // fresh cube.
    for (int level = 0; level < 5; ++level) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.zoom) + ", perspective level " + std::to_string(level));
            form->CubeBtClick();
            QAction* const levels[] = {form->mi1, form->mi2, form->mi3, form->mi4, form->mi5};
            levels[level]->trigger();
            press(Qt::Key_0, Qt::ControlModifier);
            // Ctrl+0 sets the standard view, and three Right presses shift the solid 0.3, so its
            // picture sits off the area's centre before the zoom.
            press(Qt::Key_Right, Qt::NoModifier, 3);
            const Vertices solid = CurrentSolid->Vertices;
            const std::vector<int> faces = visibility();
            const std::vector<QPointF> before = projected();
            r.act();
            // A zoom touches only the view: the vertices compare exactly equal and the same faces
            // stay visible.
            EXPECT_EQ(CurrentSolid->Vertices, solid) << "the solid does not move";
            EXPECT_EQ(visibility(), faces);
            const std::vector<QPointF> after = projected();
            // The zoom and its fixed point; for Fit, read from the first two vertices.
            double k = r.factor;
            QPointF about = r.about;
            if (k == 0) {
                // For Fit, the factor is the ratio of the projected distance between vertices 0
                // and 6 after and before. Solving after0 = about + k(before0 − about) gives about
                // = (after0 − k·before0)/(1 − k).
                k = QLineF(after[0], after[6]).length() / QLineF(before[0], before[6]).length();
                about = (after[0] - k * before[0]) / (1 - k);
            }
            for (size_t i = 0; i < before.size(); ++i) {
                // Every vertex must obey p' = about + k(p − about). For example, three wheel
                // notches give k = 1.331 about (120, 90), so a vertex at (220, 190) goes to
                // (253.1, 223.1).
                const QPointF expected = about + k * (before[i] - about);
                EXPECT_NEAR(after[i].x(), expected.x(), 1e-9) << "vertex " << i;
                EXPECT_NEAR(after[i].y(), expected.y(), 1e-9) << "vertex " << i;
            }
        }
    }
}

// The standard view shows the top of a box; Fit, even under the strongest perspective, keeps
// showing it from above.
TEST_F(MainWindow, FitAfterTheStandardViewShowsTheTopFromAbove)
{
    SettingsFile->WriteBool("Display", "Labels", false);  // the names stand outside what is fitted
    open();
    form->CubeBtClick();
    form->mi1->trigger();
    const auto height = [](int face) {
        double y = 0;
        for (int j = 0; j < 4; ++j)
            y += CurrentSolid->Vertices[CurrentSolid->Faces[face].Index[j]].y;
        return y;
    };
    int top = 0;
    // The top face is the one whose four corners have the largest sum of y.
    for (int f = 1; f < CurrentSolid->FaceCount; ++f)
        if (height(f) > height(top))
            top = f;
    press(Qt::Key_0, Qt::ControlModifier);
    // At the strongest perspective, the top must show after Ctrl+0 and still show after Fit. The
    // drawing's larger side must then be 80% of the area's shorter side, within 2%.
    ASSERT_EQ(CurrentSolid->Faces[top].Visible, 1);
    press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(CurrentSolid->Faces[top].Visible, 1);
    const QRect drawn = drawnBounds(picture());
    const int shorter = std::min(form->PaintBox1->width(), form->PaintBox1->height());
    EXPECT_NEAR(std::max(drawn.width(), drawn.height()), 0.8 * shorter, 0.02 * shorter);
}

// A key belongs to the window wherever the focus sits, also right after a button took a click.
TEST_F(MainWindow, KeysReachTheWindowFromAnyOfItsControls)
{
    openWithCube();
    QTest::mouseClick(child("ZinBtn"), Qt::LeftButton);
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    start = CurrentSolid->Vertices;
    // Right presses sent to the focused widget, to a tool button and to the drawing area each
    // reach the window, adding up to a shift of 0.3.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    press(Qt::Key_Right, Qt::NoModifier, 1, focused);
    press(Qt::Key_Right, Qt::NoModifier, 1, child("CubeBt"));
    press(Qt::Key_Right, Qt::NoModifier, 1, form->PaintBox1);
    expectVertices(CurrentSolid->Vertices, mapped(start, [](const Point3D& p) {
        return Point3D{p.x + 0.3, p.y, p.z};
    }), 1e-9);
}

TEST_F(MainWindow, EnterLoadsTheCubeWhenNothingIsShownAndEscapeCloses)
{
    open();
    press(Qt::Key_Return);
    ASSERT_NE(CurrentSolid, nullptr);
    EXPECT_EQ(panel(1), "Normal");
    gxObject* shown = CurrentSolid;
    // Keypad Enter with a solid shown must not reload it, so CurrentSolid stays the same pointer.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(CurrentSolid, shown) << "with a solid shown, Enter only resets its section";
    // Esc with neither the entry nor full screen open closes the window.
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, FullTurnAboutYBringsBackTheStartingPicture)
{
    openWithCube();
    // 45 presses of 3° turn the cube 135°. 75 more complete 360°, and the picture must then match
    // the start within one pixel, both ways.
    press(Qt::Key_Delete, Qt::NoModifier, 45);
    EXPECT_GT(unmatchedPixels(picture(), startPicture), 100) << "turned by 135 degrees the picture differs";
    press(Qt::Key_Delete, Qt::NoModifier, 75);
    // Matching is checked in both directions, so a stroke missing from either image is counted.
    EXPECT_EQ(unmatchedPixels(picture(), startPicture), 0);
    EXPECT_EQ(unmatchedPixels(startPicture, picture()), 0);
}

TEST_F(MainWindow, PerspectiveButtonCyclesTheLevels)
{
    openWithCube();
    form->mi5->trigger();
    EXPECT_TRUE(form->mi5->isChecked());
    // OFF puts the eye at 1000, far enough that the perspective is slight.
    EXPECT_EQ(panel(1), "OFF");
    EXPECT_EQ(CurrentSolid->EyeDist, 1000.0);

    // A click on the button part of PBt steps to the next level. From OFF it wraps round to Super,
    // with EyeDist 6.
    QTest::mouseClick(form->PBt, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form->mi1->isChecked());
    EXPECT_EQ(panel(1), "Super");
    EXPECT_EQ(CurrentSolid->EyeDist, 6.0);

    const char* words[] = {"Normal", "Small", "Extra small", "OFF", "Super"};
    // Five clicks run through all five levels and end back on Super.
    for (const char* word : words) {
        form->PBtClick();
        EXPECT_EQ(panel(1), word);
    }

    // A level only changes the camera: back at Normal the picture is the one the cube started with.
    form->mi2Click();
    EXPECT_TRUE(form->mi2->isChecked());
    EXPECT_EQ(CurrentSolid->EyeDist, 8.0);
    // Back at Normal, with EyeDist 8, the image must equal the loaded cube's image pixel for
    // pixel.
    EXPECT_EQ(differingPixels(picture(), startPicture), 0);
}

TEST_F(MainWindow, AutoRotationTicksTurnBy315AndStopInPlace)
{
    openWithCube();
    form->Timer1Timer();
    // The twin is a second solid built from the loaded vertices and the cube's faces. One timer
    // tick must equal Rotate(3, 1, 5) followed by Redraw, to 1e-12.
    gxObject twin(start.data(), int32_t(start.size()), CubeEntry.FaceList, CubeEntry.FaceCount);
    twin.Rotate(3.0, 1.0, 5.0);
    twin.Redraw();
    expectVertices(CurrentSolid->Vertices, twin.Vertices, 1e-12);

    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(form->Timer1->isActive());
    const Vertices before = CurrentSolid->Vertices;
    // At a 25 ms interval, 120 ms allows several ticks. After AutoBtn stops the timer, a further
    // 60 ms must leave the vertices exactly where they stopped.
    QTest::qWait(120);
    EXPECT_NE(CurrentSolid->Vertices[0].x, before[0].x);
    QTest::mouseClick(child("AutoBtn"), Qt::LeftButton);
    EXPECT_FALSE(form->Timer1->isActive());
    const Vertices stopped = CurrentSolid->Vertices;
    QTest::qWait(60);
    expectVertices(CurrentSolid->Vertices, stopped, 0);
}

// During a drag the names keep their places from an earlier frame; once it stops they are laid
// out where the picture rests, as a fresh paint of it lays them out.
TEST_F(MainWindow, NamesAreLaidOutAnewWhereADragStops)
{
    openWithCube();
    ASSERT_TRUE(CurrentSolid->ShowLabels);
    drag(Qt::LeftButton, {60, 60}, {200, 90});
    const QImage moving = picture();
    // After 250 ms the names are laid out for the resting picture, which must differ from the last
    // drag frame and equal a fresh refresh.
    QTest::qWait(250);
    const QImage rested = picture();
    EXPECT_FALSE(rested == moving) << "the last frame of the drag kept the names of an earlier one";
    form->RefreshBtClick();
    EXPECT_TRUE(picture() == rested);
}

TEST_F(MainWindow, RefreshRepaintsTheSamePicture)
{
    open();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(drawnBounds(picture()).isEmpty()) << "with nothing shown the area stays white";
    form->CubeBtClick();
    press(Qt::Key_Home, Qt::NoModifier, 7);
    // restedPicture is used rather than picture, so the labels already stand where a refresh puts
    // them when F5 is compared.
    const QImage before = restedPicture();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(differingPixels(picture(), before), 0);
}

// The new solid's picture is all there is: nothing of the old one survives its erasing.
TEST_F(MainWindow, LoadingAgainLeavesOnlyTheNewPicture)
{
    openWithCube();
    press(Qt::Key_Home, Qt::NoModifier, 5);
    press(Qt::Key_Delete, Qt::NoModifier, 7);
    press(Qt::Key_Plus, Qt::KeypadModifier, 2);
    press(Qt::Key_Right);
    // The turns, zoom and shift must change more than 100 pixels, so the reload has something to
    // erase.
    ASSERT_GT(differingPixels(picture(), startPicture), 100);
    // Extra small is chosen before the reload. The new cube must still come back at Normal, with
    // the start image and one entry in the list.
    form->mi4Click();
    form->CubeBtClick();
    EXPECT_EQ(differingPixels(picture(), startPicture), 0);
    EXPECT_EQ(SolidList.Count, 1);
    EXPECT_TRUE(form->mi2->isChecked());
    EXPECT_EQ(panel(1), "Normal");
}

// A load that fails half way must still leave the list and the shown solid in agreement.
TEST_F(MainWindow, AFailedLoadIsReportedAndLeavesNoSolidBehind)
{
    openWithCube();
    const Point3D points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const int32_t badFaces[] = {3, 0, 1, 7, 0};
    // This catalogue entry is one that LoadSolid cannot complete. Run reports false, and its
    // message box is answered.
    const CatalogueEntry bad{points, 3, badFaces, 1, 8, 1.0f, 0, 0, 0, 0};
    const QString message = answerMessageBox([&] { EXPECT_FALSE(form->Run([&] { form->LoadSolid(bad); })); });
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(CurrentSolid, nullptr);
    EXPECT_EQ(SolidList.Count, 0);
    // The failed load has already erased the old cube, and the list and CurrentSolid agree that
    // nothing is shown. The next cube then loads as it does on a fresh start.
    EXPECT_TRUE(drawnBounds(picture()).isEmpty()) << "the old solid was erased";
    form->CubeBtClick();
    EXPECT_EQ(differingPixels(picture(), startPicture), 0);
}

TEST_F(MainWindow, TinyAreasAndASolidZoomedIntoTheEyeDoNoHarm)
{
    open();
    for (QSize size : {QSize(1, 1), QSize(5, 3), QSize(0, 0)}) {
        form->PaintBox1->setFixedSize(size);
        QApplication::processEvents();
        form->CubeBtClick();
        // Even 1 × 1 and 0 × 0 areas must give finite, positive fit factors, which Project divides
        // by.
        EXPECT_TRUE(std::isfinite(CurrentSolid->FitX) && CurrentSolid->FitX > 0);
        EXPECT_TRUE(std::isfinite(CurrentSolid->FitY) && CurrentSolid->FitY > 0);
        press(Qt::Key_Home, Qt::NoModifier, 3);
    }
    form->PaintBox1->setFixedSize(300, 300);
    QApplication::processEvents();
    form->mi1Click();
    // 60 zoom steps (1.1^60 ≈ 304) at Super perspective bring the cube toward the eye. The refresh
    // must still end with a 300 × 300 image.
    press(Qt::Key_Plus, Qt::KeypadModifier, 60);
    press(Qt::Key_Home, Qt::NoModifier, 10);
    form->RefreshBtClick();
    EXPECT_EQ(form->PaintBox1->Image().size(), QSize(300, 300));
}

TEST_F(MainWindow, HidingTheObjectToolbarWidensAndRefitsTheArea)
{
    openWithCube();
    const int width = form->PaintBox1->width();
    const double fitX = CurrentSolid->FitX;
    form->Objecttoolbar1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->ToolBar2->isHidden());
    EXPECT_FALSE(form->Objecttoolbar1->isChecked());
    // Hiding the object toolbar gives its 97 pixels to the area. The fit factor grows with the
    // area, and the cube stays centred.
    EXPECT_EQ(form->PaintBox1->width(), width + 97);
    EXPECT_GT(CurrentSolid->FitX, fitX);
    const QRect drawn = drawnBounds(picture());
    EXPECT_LE(std::abs(drawn.center().x() - form->PaintBox1->width() / 2), 2);

    form->Objecttoolbar1->trigger();
    form->Statusbar2->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form->ToolBar2->isHidden());
    EXPECT_TRUE(form->StatusBar1->isHidden());
    EXPECT_FALSE(form->Statusbar2->isChecked());
    EXPECT_EQ(form->PaintBox1->width(), width);
    const QRect taller = drawnBounds(picture());
    // With the status bar hidden, the area grows only in height. Its width is still the shorter
    // side, so the cube keeps its size in pixels.
    EXPECT_EQ(taller.size(), drawnBounds(startPicture).size()) << "the width still spans six units";
    EXPECT_LE(std::abs(taller.center().y() - form->PaintBox1->height() / 2), 2);
}

TEST_F(MainWindow, FirstRunOpensAtTheDefaultsAndCloseStoresTheLayout)
{
    open();
    // 162, 17, 497 × 544 is the layout of a first run.
    EXPECT_EQ(QRect(form->pos(), form->size()), QRect(162, 17, 497, 544));
    form->Statusbar2->trigger();
    ASSERT_TRUE(form->close());
    // Close writes the status bar as hidden, both toolbars as shown, and the window's place and
    // size.
    EXPECT_FALSE(SettingsFile->ReadBool("Window", "StatusBar", true));
    EXPECT_TRUE(SettingsFile->ReadBool("Window", "MToolBar", false));
    EXPECT_TRUE(SettingsFile->ReadBool("Window", "OToolBar", false));
    EXPECT_EQ(SettingsFile->ReadFloat("Window", "Left", 0), 162);
    EXPECT_EQ(SettingsFile->ReadFloat("Window", "Top", 0), 17);
    EXPECT_EQ(SettingsFile->ReadFloat("Window", "Width", 0), 497);
    EXPECT_EQ(SettingsFile->ReadFloat("Window", "Height", 0), 544);

    // A new form reads the stored layout back, so the status bar stays hidden.
    form.reset();
    open();
    EXPECT_TRUE(form->StatusBar1->isHidden());
    EXPECT_FALSE(form->Statusbar2->isChecked());
    EXPECT_TRUE(form->Showorhidetoolbar1->isChecked());
}

TEST_F(MainWindow, StoredBoundsAreUsedUnlessTheWindowWouldBeOutOfReach)
{
    struct Row {
        double left, top, width, height;
        QRect expected;
    };
    // Fractions are cut, so 30.7 becomes 30 and 600.9 becomes 600. A place out of reach falls back
    // to 162, 17 and keeps the size. A 20 × 5 size falls back to 497 × 544 and keeps the place. A
    // larger size shrinks to the screen less 12 × 40. A left edge off the screen moves to the
    // screen's edge. Values beyond any int give the whole default.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Row rows[] = {
        {4, 30.7, 600.9, 400, {4, 30, 600, 400}},
        {5000, 5000, 300, 300, {162, 17, 300, 300}},
        {10, 10, 20, 5, {10, 10, 497, 544}},
        // Stored on a larger screen: within this one, whole, with room for a window manager's frame.
        {0, 0, 3000, 2500, {screen.topLeft(), screen.size() - QSize(12, 40)}},
        {-300, 20, 500, 400, {screen.left(), 20, 500, 400}},
        {1e300, -1e300, 3e9, 1e12, {162, 17, 497, 544}},  // beyond any whole number a window has
    };
    for (const Row& r : rows) {
        SettingsFile->WriteFloat("Window", "Left", r.left);
        SettingsFile->WriteFloat("Window", "Top", r.top);
        SettingsFile->WriteFloat("Window", "Width", r.width);
        SettingsFile->WriteFloat("Window", "Height", r.height);
        // MToolBar false must hide the main toolbar in every row.
        SettingsFile->WriteBool("Window", "MToolBar", false);
        open();
        EXPECT_EQ(QRect(form->pos(), form->size()), r.expected);
        // Every row must end wholly inside the screen's available area.
        EXPECT_TRUE(screen.contains(QRect(form->pos(), form->size())));
        EXPECT_TRUE(form->ToolBar1->isHidden());
        EXPECT_FALSE(form->Showorhidetoolbar1->isChecked());
        form.reset();
    }
}

TEST_F(MainWindow, QuitIsTheLastItemOfTheFirstMenuAndCtrlQClosesAsEscDoes)
{
    open();
    const QList<QAction*> file = form->menuBar()->actions()[0]->menu()->actions();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(file.back()->text(), "&Quit");
    EXPECT_EQ(file.back()->shortcut(), QKeySequence("Ctrl+Q"));
    form->Statusbar2->trigger();
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(SettingsFile->ReadBool("Window", "StatusBar", true)) << "the layout was stored";
}

namespace {

using Answer = std::function<void(QMessageBox*)>;

void click(QMessageBox* box, const QString& text)
{
    // Button texts are compared without their '&' mnemonic markers.
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&') == text)
            return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
    // With no such button, the box is rejected, so its modal loop ends and the action can return.
    box->reject();
}

// Runs action while answering each message box it opens, in turn, with the next answer; returns
// the texts of the boxes.
QStringList answerMessageBoxes(const std::function<void()>& action, const std::vector<Answer>& answers)
{
    QStringList texts;
    // answered keeps the last box handled and becomes null if that box is deleted. A box still
    // showing while it closes is therefore not answered twice.
    QPointer<QMessageBox> answered;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered || !box->isVisible())
            return;
        answered = box;
        texts << box->text();
        // A box beyond the given answers is still counted and then rejected, so callers see one
        // more text than answers.
        if (texts.size() > int(answers.size()))
            return box->reject();
        answers[texts.size() - 1](box);
    });
    timer.start(10);
    action();
    return texts;
}

} // namespace

// The settings file's folder is missing, so the layout cannot be stored; the user is asked what to
// do however the window is closed.
TEST_F(MainWindow, AFailedSaveAtCloseOffersToCloseWithoutSavingRetryOrCancel)
{
    const Answer closeWithoutSaving = [](QMessageBox* b) { click(b, "Close without saving"); };
    const Answer cancel = [](QMessageBox* b) { click(b, "Cancel"); };
    const Answer enter = [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); };
    const Answer retry = [](QMessageBox* b) { click(b, "Retry"); };
    const QString folder = dir.filePath("missing");
    // mend creates the missing folder and then retries, so the next write succeeds.
    const auto mend = [&](QMessageBox* b) {
        ASSERT_TRUE(QDir().mkpath(folder));
        click(b, "Retry");
    };
    struct Row {
        const char* name;
        std::function<void()> closeWindow;
        std::vector<Answer> answers;
        bool closed;
        bool stored;
    };
    const auto esc = [this] { press(Qt::Key_Escape); };
    const auto ctrlQ = [this] { press(Qt::Key_Q, Qt::ControlModifier); };
    const auto closeBox = [this] { form->close(); };
    // Enter presses the box's default button, which must be Cancel. Retry asks again while the
    // folder is still missing. Only the row that creates the folder stores the layout.
    const Row rows[] = {
        {"Cancel keeps the window", esc, {cancel}, false, false},
        {"Enter means Cancel", closeBox, {enter}, false, false},
        {"Retry asks again while the file still fails", ctrlQ, {retry, retry, cancel}, false, false},
        {"Retry stores the layout once the file can be written", esc, {retry, mend}, true, true},
        {"Close without saving ends without the layout", ctrlQ, {closeWithoutSaving}, true, false},
        {"the close box asks too", closeBox, {closeWithoutSaving}, true, false},
    };
    // The settings file sits in a folder that does not exist, so every write at close fails until
    // it is created.
    settingsPath = folder + "/VekForge.ini";
    OpenSettingsFile(settingsPath);
    for (const Row& r : rows) {
        openWithCube();
        // The number of boxes must equal the number of answers: no fewer, and no extra one
        // rejected.
        const QStringList texts = answerMessageBoxes(r.closeWindow, r.answers);
        ASSERT_EQ(texts.size(), int(r.answers.size())) << r.name;
        // The first box names the path and the system's reason.
        EXPECT_EQ(texts.front(), "Unable to write to " + settingsPath + "\nNo such file or directory") << r.name;
        EXPECT_EQ(form->isVisible(), !r.closed) << r.name;
        // A Width of "497" is found only where the layout was written.
        EXPECT_EQ(SettingsFile->ReadString("Window", "Width", "").toStdString(), r.stored ? "497" : "")
            << r.name;
        if (!r.closed) {
            // A window kept open still obeys keys: Home turns the cube.
            press(Qt::Key_Home);
            EXPECT_NE(CurrentSolid->Vertices[0].y, start[0].y) << r.name << ": the program goes on";
        }
        form.reset();
        // Removing the folder again makes the next row's save fail as this row's did.
        QDir(folder).removeRecursively();
    }
}

TEST_F(MainWindow, CloseStoresTheLayoutInOneReplacement)
{
    open();
    // The settings file gets this storage just before close. No box may open, and the file must
    // then hold the whole layout in the order shown.
    auto storage = std::make_shared<FirstWriteOnly>();
    SettingsFile = std::make_unique<TIniFile>(settingsPath, storage);
    const QStringList refusals = answerMessageBoxes([&] { EXPECT_TRUE(form->close()); }, {});
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(", ").toStdString();
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "[Window]\nMToolBar=1\nOToolBar=1\nStatusBar=1\nSectionFacts=0\nTrueShape=0\nLeft=162\nTop=17\nWidth=497\nHeight=544\n");
}

// Said once, as the window opens; the window runs on the defaults and closes without asking, and
// the file is left as it was.
TEST_F(MainWindow, AnUnreadableSettingsFileIsReportedOnceAndLeftAlone)
{
    // Three nodes that cannot be read as a settings file: a folder, a named pipe, and a file of 1
    // MB plus one byte.
    const struct {
        const char* name;
        MakeNode make;
        const char* cause;
    } cases[] = {
        // a folder cannot be read as a file, not even by root
        {"a folder", MakeFolder, "Is a directory"},
        {"a named pipe", MakeFifo,
         "it is not a regular file (a pipe, a device or a socket)"},
        {"a file over 1 MB", FileNode(QByteArray(1024 * 1024 + 1, ';')),
         "it is larger than 1 MB, far more than any settings file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(settingsPath));
        const QFileInfo before(settingsPath);
        // open runs inside the answered action, so the one box raised while the window opens is
        // accepted. The 100 ms wait gives the timer time to find it.
        const QStringList texts = answerMessageBoxes([&] {
            open();
            QTest::qWait(100);
        }, {[](QMessageBox* b) { b->accept(); }});
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.front(), "Unable to read " + settingsPath + "\n" + c.cause +
                                 "\nThe default settings are used, and the file will not be overwritten.");
        EXPECT_EQ(QRect(form->pos(), form->size()), QRect(162, 17, 497, 544));
        EXPECT_FALSE(form->ToolBar1->isHidden());
        // Closing asks nothing, since the file is left alone.
        const QStringList atClose = answerMessageBoxes([&] { EXPECT_TRUE(form->close()); }, {});
        EXPECT_TRUE(atClose.isEmpty()) << atClose.join(", ").toStdString();
        // The node's kind, size and modification time must be as before, so nothing was written to
        // it.
        const QFileInfo after(settingsPath);
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified());
        form.reset();
        forgetSolid();
        // A file or pipe goes by remove, a folder by removeRecursively.
        ASSERT_TRUE(QFile::remove(settingsPath) || QDir(settingsPath).removeRecursively());
    }
}

// Picks made with the mouse in the real window: the section appears, turns with the solid, and
// Reset leaves exactly the picture of the bare solid.
TEST_F(MainWindow, SectionPickedWithTheMouseTurnsWithTheSolidAndResetRemovesIt)
{
    openWithCube();
    // Eight Home and eight Delete presses, 24° each, turn the cube so that three faces show for
    // pickThreeVisibleFaces.
    press(Qt::Key_Home, Qt::NoModifier, 8);
    press(Qt::Key_Delete, Qt::NoModifier, 8);
    gxObject& solid = *CurrentSolid;
    pickThreeVisibleFaces();
    ASSERT_EQ(solid.PickedCount, 3);
    // Three face points give "OK" in panel 0 and a section of at least three corners.
    EXPECT_EQ(panel(0), "OK");
    ASSERT_GE(solid.SectionCount, 3);

    const Vertices polygon(solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount);
    const Vertices markers(solid.PickedPoints, solid.PickedPoints + 3);
    press(Qt::Key_End);
    // One End press turns 3° about x: y' = y·cos r − z·sin r and z' = y·sin r + z·cos r. The
    // section's corners and the markers must turn the same way.
    const double r = 3 * 3.141592654 / 180;
    const auto turned = [&](const Point3D& p) {
        return Point3D{p.x, std::cos(r) * p.y - std::sin(r) * p.z, std::sin(r) * p.y + std::cos(r) * p.z};
    };
    expectVertices({solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount},
                   mapped(polygon, turned));
    expectVertices({solid.PickedPoints, solid.PickedPoints + 3}, mapped(markers, turned));

    child("ResetBt")->click();
    EXPECT_EQ(solid.SectionCount, 0);
    EXPECT_EQ(solid.PickedCount, 0);
    EXPECT_EQ(panel(0), "");
    const QImage afterReset = picture();
    // After Reset, the image must equal a fresh refresh, so no pixel of the section or the markers
    // remains.
    form->RefreshBtClick();
    EXPECT_EQ(differingPixels(afterReset, picture()), 0);
}

// A left drag of 300 pixels is a quarter turn made by the very path of the keys, so the section and
// the markers turn along and no pixel of an earlier picture is left; right and middle drags carry
// the solid along with the cursor; the wheel leaves the solid where it is.
TEST_F(MainWindow, MouseTurnsMovesAndZoomsTheSolidAndTheSectionFollows)
{
    struct Row {
        const char* gesture;
        std::function<void()> act;
        std::function<Point3D(const Point3D&)> expected;
    };
    const QPoint from(60, 60);
    // Each drag's map is the one its matching key gives after 30 presses: right as PageDown, down
    // as End, left as Delete. So 300 pixels make 90°, whether the drag is sent in 10, 7 or 3
    // steps.
    const Row rows[] = {
        {"drag right", [&] { drag(Qt::LeftButton, from, {300, 0}); },
         [](const Point3D& p) { return Point3D{p.z, p.y, -p.x}; }},
        {"drag down", [&] { drag(Qt::LeftButton, from, {0, 300}, 7); },
         [](const Point3D& p) { return Point3D{p.x, -p.z, p.y}; }},
        {"drag left and up", [&] { drag(Qt::LeftButton, from, {-300, 0}, 3); },
         [](const Point3D& p) { return Point3D{-p.z, p.y, p.x}; }},
        {"wheel in, which zooms the picture only", [&] { wheel(1); }, [](const Point3D& p) { return p; }},
    };
    open();
    form->PaintBox1->setFixedSize(500, 400);
    // Both smooth and stepped lines must leave no trace of an earlier picture after each gesture.
    for (bool smooth : {true, false}) {
        if (form->Smoothlines1->isChecked() != smooth)
            form->Smoothlines1->trigger();
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.gesture) + (smooth ? ", smooth" : ", aliased"));
            freshCube();
            press(Qt::Key_Home, Qt::NoModifier, 8);
            press(Qt::Key_Delete, Qt::NoModifier, 8);
            pickThreeVisibleFaces();
            gxObject& solid = *CurrentSolid;
            ASSERT_GE(solid.SectionCount, 3);
            start = solid.Vertices;
            const Vertices polygon(solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount);
            r.act();
            expectVertices(solid.Vertices, mapped(start, r.expected), 1e-9);
            expectVertices({solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount},
                           mapped(polygon, r.expected), 1e-9);
            EXPECT_EQ(solid.PickedCount, 3);
            // restedPicture is taken before Refresh, so the two images differ only if the gesture
            // left pixels behind.
            const QImage shown = restedPicture();
            form->RefreshBtClick();
            EXPECT_EQ(differingPixels(shown, picture()), 0) << "the picture is the solid's and nothing else";
        }
    }
    // The middle of the solid stays under the cursor.
    const auto middleOnScreen = [] {
        // The middle is the mean of the cube's eight vertices. A right or middle drag of (50, −30)
        // must carry its projection exactly that far, and pick nothing.
        Point3D c{};
        for (const Point3D& v : CurrentSolid->Vertices)
            c = {c.x + v.x / 8, c.y + v.y / 8, c.z + v.z / 8};
        CurrentSolid->Project(c.x, c.y, c.z);
        return QPointF(c.x, c.y);
    };
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        freshCube();
        press(Qt::Key_Home, Qt::NoModifier, 5);
        const QPointF before = middleOnScreen();
        drag(button, from, {50, -30});
        EXPECT_NEAR(middleOnScreen().x() - before.x(), 50, 1e-6);
        EXPECT_NEAR(middleOnScreen().y() - before.y(), -30, 1e-6);
        EXPECT_EQ(CurrentSolid->PickedCount, 0) << "a drag picks nothing";
    }
}

// After a change only the union of the old and the new picture's boxes reaches the screen.
TEST_F(MainWindow, OnlyTheOldAndNewBoxesAreSentToTheScreen)
{
    openWithCube();
    form->PaintBox1->setFixedSize(600, 500);
    QApplication::processEvents();
    QRegion repainted;
    struct PaintSpy : QObject {
        QRegion* region;
        explicit PaintSpy(QRegion* r) : region(r) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The spy adds up every paint region the drawing area receives, and lets each event
            // through.
            if (e->type() == QEvent::Paint)
                *region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } spy(&repainted);
    form->PaintBox1->installEventFilter(&spy);
    const std::function<void()> changes[] = {
        [&] { press(Qt::Key_Home); },
        [&] { press(Qt::Key_Right, Qt::NoModifier, 3); },
        [&] { wheel(-1); },
        [&] { drag(Qt::LeftButton, {100, 100}, {20, 10}, 1); },
    };
    // The 50 ms wait lets the window's first paints arrive before any change is measured.
    QTest::qWait(50);
    for (const auto& change : changes) {
        // Pending events are processed before the region is reset, so earlier paints are not
        // counted.
        QApplication::processEvents();
        repainted = QRegion();
        // painted() is read before and after each change. The region sent to the screen must have
        // the union of the two as its bounding box, and that box must stay under a third of 600 ×
        // 500, that is 100 000 pixels.
        const QRect oldBox = form->PaintBox1->Canvas()->painted();
        change();
        const QRect newBox = form->PaintBox1->Canvas()->painted();
        QApplication::processEvents();
        EXPECT_FALSE(repainted.isEmpty());
        EXPECT_EQ(repainted.boundingRect(), oldBox | newBox);
        EXPECT_LT(repainted.boundingRect().width() * repainted.boundingRect().height(), 600 * 500 / 3);
    }
}

// Standard and front views turn the solid relative to how it was loaded, whatever turns came
// before, and keep its size, the place of its middle, its section and its points.
TEST_F(MainWindow, StandardAndFrontViewsTurnFromTheLoadedOrientation)
{
    const double pi = 3.141592654, a = 20 * pi / 180, b = -30 * pi / 180;
    struct Row {
        const char* view;
        std::function<void()> choose;
        std::function<Point3D(const Point3D&)> turn;
        int visibleFaces;
    };
    const Row rows[] = {
        {"standard view by Ctrl+0", [&] { press(Qt::Key_0, Qt::ControlModifier); },
         [&](const Point3D& p) {
             // The standard view turns by −30° about y first and then by 20° about x. This is the
             // order Rotate(20, −30, 0) gives, because Rotate multiplies the pending matrix on the
             // right, so the y turn reaches the point first.
             const Point3D t{std::cos(b) * p.x + std::sin(b) * p.z, p.y, -std::sin(b) * p.x + std::cos(b) * p.z};
             return Point3D{t.x, std::cos(a) * t.y - std::sin(a) * t.z, std::sin(a) * t.y + std::cos(a) * t.z};
         },
         3},
        {"front view", [&] { child<QAction>("Frontview1")->trigger(); }, [](const Point3D& p) { return p; }, 1},
    };
    open();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.view);
        freshCube();
        const Vertices loaded = CurrentSolid->Vertices;
        press(Qt::Key_Home, Qt::NoModifier, 8);
        press(Qt::Key_Delete, Qt::NoModifier, 8);
        pickThreeVisibleFaces();
        gxObject& solid = *CurrentSolid;
        ASSERT_GE(solid.SectionCount, 3);
        // Shifts, zooms and seven PageUp turns come after the picks, so the view must undo all of
        // them while keeping the section and the markers.
        press(Qt::Key_Right, Qt::NoModifier, 2);
        press(Qt::Key_Plus, Qt::KeypadModifier, 2);
        press(Qt::Key_PageUp, Qt::NoModifier, 7);
        // Each point of the section and each marker keeps its distances to the vertices.
        const auto distances = [&] {
            std::vector<double> d;
            const auto add = [&](const Point3D& p) {
                for (const Point3D& v : solid.Vertices)
                    d.push_back(std::hypot(p.x - v.x, p.y - v.y, p.z - v.z));
            };
            std::for_each(solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount, add);
            std::for_each(solid.PickedPoints, solid.PickedPoints + solid.PickedCount, add);
            return d;
        };
        const std::vector<double> before = distances();
        Point3D middle{};
        for (const Point3D& v : solid.Vertices)
            middle = {middle.x + v.x / 8, middle.y + v.y / 8, middle.z + v.z / 8};
        r.choose();
        // The expected vertices are the loaded ones turned about the origin and then moved to the
        // middle the solid had before the view. The turn keeps that middle in place.
        expectVertices(solid.Vertices, mapped(loaded, [&](const Point3D& p) {
            const Point3D t = r.turn(p);
            return Point3D{middle.x + t.x, middle.y + t.y, middle.z + t.z};
        }), 1e-6);
        int visible = 0;
        for (const FaceRecord& f : solid.Faces)
            visible += f.Visible;
        EXPECT_EQ(visible, r.visibleFaces);
        EXPECT_EQ(solid.PickedCount, 3);
        const std::vector<double> after = distances();
        ASSERT_EQ(after.size(), before.size());
        // Every distance from a section corner or marker to a vertex is unchanged, so the section
        // and points moved rigidly with the solid.
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR(after[i], before[i], 1e-6);
        const QImage shown = restedPicture();
        form->RefreshBtClick();
        EXPECT_EQ(differingPixels(shown, picture()), 0);
    }
}

// Fit centres the solid's picture and makes its larger side 80% of the area's shorter one, from
// any zoom and place, in wide and tall areas.
TEST_F(MainWindow, FitCentresTheSolidAndFillsMostOfTheShorterSide)
{
    struct Row {
        QSize area;
        const char* solid;
        std::function<void()> before;
    };
    // Each row first moves or zooms away from the fit: zoom out and shift left, the standard view
    // and zoom in, or a turn and a shift up.
    const Row rows[] = {
        {{600, 400}, "CubeBt", [&] { wheel(-10); press(Qt::Key_Left, Qt::NoModifier, 9); }},
        {{300, 520}, "DodecaBt", [&] { press(Qt::Key_0, Qt::ControlModifier); wheel(6); }},
        {{500, 500}, "ConeBt", [&] { press(Qt::Key_Home, Qt::NoModifier, 20); press(Qt::Key_Up); }},
    };
    open();
    form->Labels1->trigger();  // the names stand beside the solid, outside what is fitted
    for (const Row& r : rows) {
        SCOPED_TRACE(r.solid);
        form->PaintBox1->setFixedSize(r.area);
        QApplication::processEvents();
        child(r.solid)->click();
        // Every row is fitted at Super, the strongest perspective.
        form->mi1->trigger();
        r.before();
        press(Qt::Key_9, Qt::ControlModifier);
        const QRect drawn = drawnBounds(picture());
        const int shorter = std::min(r.area.width(), r.area.height());
        // Fit must make the drawing's larger side 0.8 of the area's shorter side, within 2%, and
        // centre it within 5%. In 600 × 400, for example, that is 320 ± 8 pixels.
        EXPECT_NEAR(std::max(drawn.width(), drawn.height()), 0.8 * shorter, 0.02 * shorter);
        EXPECT_NEAR(drawn.center().x(), r.area.width() / 2, 0.05 * shorter);
        EXPECT_NEAR(drawn.center().y(), r.area.height() / 2, 0.05 * shorter);
    }
}

// F11 keeps the open panels beside the drawing, the next F11 shows the drawing alone and one more
// gives the window back; Esc steps out the same way before it closes the program, and a window
// closed in full screen stores the layout it had before.
TEST_F(MainWindow, FullScreenShowsThePanelsThenTheDrawingAloneAndIsNoPartOfTheStoredLayout)
{
    SettingsFile->WriteBool("Window", "OToolBar", false);
    SettingsFile->WriteBool("Window", "SectionFacts", true);
    SettingsFile->WriteBool("Display", "Labels", false);  // the names stand outside what is fitted
    openWithCube();
    const QRect normal(form->pos(), form->size());
    // Five digits, 1 meaning hidden: menu bar, main toolbar, object toolbar, status bar and facts
    // panel. The settings hide the object toolbar and open the facts panel, so the window starts
    // at 00100.
    const auto bars = [&] {
        return QString("%1%2%3%4%5").arg(form->menuBar()->isHidden()).arg(form->ToolBar1->isHidden())
            .arg(form->ToolBar2->isHidden()).arg(form->StatusBar1->isHidden()).arg(form->FactsDock->isHidden());
    };
    const auto fitted = [&] {
        QApplication::processEvents();
        const QRect drawn = drawnBounds(picture());
        const QSize area = form->PaintBox1->size();
        EXPECT_NEAR(std::max(drawn.width(), drawn.height()), 0.8 * std::min(area.width(), area.height()), 6);
        EXPECT_NEAR(drawn.center().x(), area.width() / 2, 6);
        EXPECT_NEAR(drawn.center().y(), area.height() / 2, 6);
    };
    ASSERT_EQ(bars(), "00100");
    // The first F11 hides the bars but keeps the open panel. The second F11 hides the panel too.
    press(Qt::Key_F11);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_EQ(bars(), "11110") << "the drawing with the open panel";
    EXPECT_TRUE(form->Fullscreen1->isChecked());
    fitted();
    press(Qt::Key_F11);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_EQ(bars(), "11111") << "the drawing area alone";
    EXPECT_TRUE(form->Fullscreen1->isChecked());
    fitted();
    // Ctrl+P still reaches its command with the menu bar hidden, and the second press stops the
    // spin again.
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(form->Timer1->isActive()) << "the menus' keys still work";
    press(Qt::Key_P, Qt::ControlModifier);
    press(Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(bars(), "00100");
    press(Qt::Key_F11);
    // Esc steps forward like F11 while full screen is on, and it only leaves full screen, never
    // the window.
    press(Qt::Key_Escape);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_EQ(bars(), "11111") << "Esc as F11: the drawing alone";
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(form->Fullscreen1->isChecked());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(bars(), "00100");
    form->FactsDock->close();
    press(Qt::Key_F11);
    EXPECT_EQ(bars(), "11111") << "no panel open: the drawing alone at once";
    press(Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    form->FactsDock->show();
    press(Qt::Key_F11);
    press(Qt::Key_F11);
    // Closing in full screen stores the bars and the geometry the window had before full screen.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(SettingsFile->ReadBool("Window", "MToolBar", false));
    EXPECT_FALSE(SettingsFile->ReadBool("Window", "OToolBar", true));
    EXPECT_TRUE(SettingsFile->ReadBool("Window", "SectionFacts", false));
    EXPECT_EQ(QRect(SettingsFile->ReadFloat("Window", "Left", 0), SettingsFile->ReadFloat("Window", "Top", 0),
                    SettingsFile->ReadFloat("Window", "Width", 0), SettingsFile->ReadFloat("Window", "Height", 0)),
              normal);
}

// Full screen only takes the panels out of sight: the section's corners keep the names that an open
// panel speaks of, and a closed panel's corners stay unnamed.
TEST_F(MainWindow, FullScreenKeepsTheCornerNamesOfTheOpenPanels)
{
    gxObject& s = cubeWithSectionThroughThreeMidpoints();
    form->FactsDock->show();
    const auto names = [&] {
        QStringList names;
        for (const gxObject::NamedPoint& point : s.NamedPoints(s))
            names << point.name;
        return names.join(',').toStdString();
    };
    // P, Q and R are the picked points. K, M and L name the other corners while the facts panel is
    // open, even when full screen hides that panel.
    EXPECT_EQ(names(), "P,Q,R,K,M,L");
    press(Qt::Key_F11);
    ASSERT_TRUE(form->isFullScreen());
    EXPECT_EQ(names(), "P,Q,R,K,M,L");
    press(Qt::Key_F11);
    ASSERT_TRUE(form->FactsDock->isHidden());
    EXPECT_EQ(names(), "P,Q,R,K,M,L");
    press(Qt::Key_F11);
    // Closing the panel drops the corner names it spoke of.
    form->FactsDock->close();
    EXPECT_EQ(names(), "P,Q,R");
    press(Qt::Key_F11);
    EXPECT_EQ(names(), "P,Q,R");
}

// A panel squeezed by a narrow window is wide enough to read again once the window has room.
TEST_F(MainWindow, APanelGetsAReadableWidthBackWhenTheWindowGrows)
{
    SettingsFile->WriteBool("Window", "SectionFacts", true);
    openWithCube();
    // 260 pixels squeeze the panel below 200. At a width of 1000, the panel must get back at least
    // 240 while the drawing keeps at least 200.
    form->resize(260, 400);
    QApplication::processEvents();
    ASSERT_LT(form->FactsDock->width(), 200);
    form->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_GE(form->FactsDock->width(), 240);
    EXPECT_GE(form->PaintBox1->width(), 200);
}

// The empty area greets a new user over a picture that stays blank; a solid takes its place.
TEST_F(MainWindow, TheEmptyAreaShowsAWelcome)
{
    open();
    EXPECT_EQ(form->PaintBox1->welcome(), "Choose a solid on the left, then click three points on it.");
    EXPECT_TRUE(drawnBounds(picture()).isEmpty());
    // The stored image stays blank while a grab of the widget shows something, so the welcome is
    // painted over the widget rather than into the picture.
    EXPECT_FALSE(drawnBounds(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32)).isEmpty());
    form->CubeBtClick();
    EXPECT_EQ(form->PaintBox1->welcome(), "");
}

// Help > Keys and mouse lists the window's own keys from the table the key handling reads, the
// shortcut of every command and the gestures; every key of the table does something.
TEST_F(MainWindow, KeysAndMouseListsEveryKeyShortcutAndGesture)
{
    openWithCube();
    const QString text = form->KeysAndMouseText();
    for (const TForm1::WindowKey& k : TForm1::WindowKeys()) {
        const QString name = QKeySequence(k.Key).toString(QKeySequence::NativeText);
        // A key's native name must stand in bold or after a comma, and so must its description,
        // both HTML-escaped.
        EXPECT_TRUE(text.contains("<b>" + name.toHtmlEscaped()) || text.contains(", " + name.toHtmlEscaped()))
            << name.toStdString();
        EXPECT_TRUE(text.contains(QString(k.Does).toHtmlEscaped())) << k.Does;
    }
    // Every shortcut of every action must appear, whatever menu holds it.
    for (const QAction* a : form->findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts())
            EXPECT_TRUE(text.contains(s.toString(QKeySequence::NativeText).toHtmlEscaped())) << a->text().toStdString();
    for (const char* gesture : {"Wheel", "Right or middle drag", "Shift+click", "Left drag from a point's marker"})
        EXPECT_TRUE(text.contains(gesture)) << gesture;
    QString title;
    QTimer timer;
    // The timer reads the modal dialog's title and rejects it, so trigger returns.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    timer.start(10);
    child<QAction>("KeysAndMouse1")->trigger();
    EXPECT_EQ(title, "Keys and mouse");
}

// Large and Huge draw pens, markers and labels, and the panels' texts, 1.5 and 2 times as large, for
// the back of a room; the choice is kept in section Display.
TEST_F(MainWindow, PresentationSizeScalesPensMarkersAndLabels)
{
    open();
    form->Smoothlines1->trigger();  // stepped strokes have whole pixels to count
    form->PaintBox1->setFixedSize(600, 500);
    QApplication::processEvents();
    form->CubeBtClick();
    // The cube's front face seen from the front: its top edge, crossed half way along.
    const auto topEdgeThickness = [&] {
        const QImage image = picture();
        // The column 20 pixels right of the middle crosses the front face's top edge. The
        // thickness counts the dark pixels, gray below 128, from the first one found going down.
        const int x = image.width() / 2 + 20;
        int top = 0;
        while (top < image.height() && qGray(image.pixel(x, top)) >= 128)
            ++top;
        int thick = 0;
        while (top + thick < image.height() && qGray(image.pixel(x, top + thick)) < 128)
            ++thick;
        return thick;
    };
    const int normal = topEdgeThickness();
    ASSERT_GT(normal, 0);
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    const int normalText = canvas.TextExtent("A1").height();
    const int statusText = form->StatusBar1->fontMetrics().height();
    struct Row {
        const char* item;
        double scale;
    };
    for (const Row& r : {Row{"PresentationLarge1", 1.5}, Row{"PresentationHuge1", 2}, Row{"PresentationNormal1", 1}}) {
        SCOPED_TRACE(r.item);
        child<QAction>(r.item)->trigger();
        // A half-pixel tolerance makes the thickness scale to whole pixels: a 2-pixel edge must
        // become 3 at Large and 4 at Huge.
        EXPECT_NEAR(topEdgeThickness(), normal * r.scale, 0.5);
        // markerRadius(4) must be lround(4·scale): 6 at Large, 8 at Huge and 4 at Normal.
        EXPECT_EQ(canvas.markerRadius(4), std::lround(4 * r.scale));
        EXPECT_NEAR(canvas.TextExtent("A1").height(), normalText * r.scale, 3);
        // The panels' fonts, the status bar, the point entry's message and the practise tools all
        // grow by the same scale, and the status bar stays tall enough for its text.
        EXPECT_NEAR(form->FactsDock->widget()->font().pointSizeF(), QApplication::font().pointSizeF() * r.scale, 0.01)
            << "the panels' texts grow with the drawing";
        EXPECT_NEAR(form->StatusBar1->fontMetrics().height(), statusText * r.scale, 2) << "messages grow too";
        EXPECT_NEAR(form->PointEntryMessage->font().pointSizeF(), QApplication::font().pointSizeF() * r.scale, 0.01);
        EXPECT_NEAR(form->Practising->Tools->font().pointSizeF(), QApplication::font().pointSizeF() * r.scale, 0.01)
            << "the pupil's tools";
        EXPECT_GE(form->StatusBar1->height(), form->StatusBar1->fontMetrics().height());
        if (r.scale == 1.5) {
            EXPECT_GE(canvas.TextExtent("A1").height(), 20);
        }
    }
    child<QAction>("PresentationHuge1")->trigger();
    // Huge is stored as 2 under Display and comes back checked in a new form.
    EXPECT_EQ(ReadWholeNumber("Display", "PresentationSize", -1), 2);
    form.reset();
    open();
    EXPECT_TRUE(child<QAction>("PresentationHuge1")->isChecked());
    EXPECT_EQ(form->PaintBox1->Canvas()->presentationScale(), 2);
}

// Smooth lines are on unless the settings file says otherwise; the choice is stored at once in a
// section of its own. Smooth edges have shades between the pen and the background, stepped ones
// have none.
TEST_F(MainWindow, SmoothLinesAreTheDefaultAndTheChoiceIsStored)
{
    // shades counts the distinct colours in the image. Smooth edges blend many; stepped edges
    // leave at most white and the two pen colours.
    const auto shades = [](const QImage& image) {
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y));
        return found.size();
    };
    openWithCube();
    press(Qt::Key_Home, Qt::NoModifier, 5);
    EXPECT_TRUE(form->Smoothlines1->isChecked());
    EXPECT_GT(shades(picture()), 10);
    form->Smoothlines1->trigger();
    EXPECT_FALSE(form->Smoothlines1->isChecked());
    EXPECT_LE(shades(picture()), 3) << "white, and the visible and hidden edges' colours";
    form.reset();
    TIniFile stored(settingsPath);
    EXPECT_FALSE(stored.ReadBool("Display", "SmoothLines", true));
    // Only the SmoothLines choice is written. A drawing preference such as vColor stays absent and
    // reads back as the given default "none".
    EXPECT_EQ(stored.ReadString("Main", "vColor", "none"), "none") << "the drawing preferences are not written";
    open();
    // Both the reopened menu item and the canvas itself come back without smoothing.
    EXPECT_FALSE(form->Smoothlines1->isChecked());
    EXPECT_FALSE(form->PaintBox1->Canvas()->smooth());
}

// What the drawing area makes of the mouse, from the press of a button to its release. A marker
// lies at (50, 50); steps are press (P), move (M), release (R) and wheel (W).
TEST(PaintBoxGestures, EachGestureGivesItsSignals)
{
    struct Step {
        char kind;
        Qt::MouseButtons button;  // held during a move, pressed or released otherwise
        QPoint at;
        Qt::KeyboardModifiers modifiers = {};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList heard;
    };
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton, N = Qt::NoButton;
    // A 2-pixel wobble still ends in a click at the press point. A left drag to (20, 10) reports
    // turn 10,0, the motion since the press, and then 0,15 for the next move. A drag from the
    // marker reports absolute places followed by a drop. Wheel deltas of 240, −120 and 60 arrive
    // as 2, −1 and 0.5 notches.
    const Case cases[] = {
        {"a shaky click picks where it was pressed",
         {{'P', L, {10, 10}, Qt::ShiftModifier}, {'M', L, {12, 12}}, {'R', L, {12, 12}}},
         {"click 10,10 shift"}},
        {"a left drag turns by the motion since the last signal, the first one included",
         {{'P', L, {10, 10}}, {'M', L, {12, 10}}, {'M', L, {20, 10}}, {'M', L, {20, 25}}, {'R', L, {20, 25}}},
         {"turn 10,0", "turn 0,15"}},
        {"right and middle drags move and never pick",
         {{'P', R, {10, 10}}, {'M', R, {13, 14}}, {'R', R, {13, 14}}, {'P', M, {5, 5}}, {'M', M, {4, 5}},
          {'R', M, {4, 5}}, {'P', R, {9, 9}}, {'R', R, {9, 9}}},
         {"move 3,4", "move -1,0"}},
        {"a drag from a marker carries that point and drops it",
         {{'P', L, {50, 50}}, {'M', L, {52, 50}}, {'M', L, {60, 55}}, {'M', L, {61, 55}}, {'R', L, {61, 55}}},
         {"drag 1 60,55", "drag 1 61,55", "drop 1"}},
        {"a click on a marker picks", {{'P', L, {50, 50}}, {'R', L, {50, 50}}}, {"click 50,50"}},
        {"another button during a drag changes nothing",
         {{'P', L, {10, 10}}, {'P', R, {10, 10}}, {'M', L | R, {10, 30}}, {'R', R, {10, 30}},
          {'R', L, {10, 30}}},
         {"turn 0,20"}},
        {"motion with no button held hovers", {{'M', N, {30, 40}}}, {"hover 30,40"}},
        {"the wheel counts notches, away from the user positive",
         {{'W', N, {240, 0}}, {'W', N, {-120, 0}}, {'W', N, {60, 0}}},
         {"wheel 2", "wheel -1", "wheel 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPaintBox box;
        box.resize(100, 100);
        // MarkerAt reports marker 1 within 4 pixels of (50, 50), and −1 anywhere else.
        box.MarkerAt = [](int x, int y) { return std::abs(x - 50) <= 4 && std::abs(y - 50) <= 4 ? 1 : -1; };
        QStringList heard;
        const auto xy = [](int x, int y) { return QString("%1,%2").arg(x).arg(y); };
        // Each signal is recorded as one line of text, so a whole case compares as one joined
        // string.
        QObject::connect(&box, &TPaintBox::Clicked, [&](int x, int y, Qt::KeyboardModifiers m) {
            heard << "click " + xy(x, y) + (m.testFlag(Qt::ShiftModifier) ? " shift" : "");
        });
        QObject::connect(&box, &TPaintBox::TurnDragged, [&](int dx, int dy) { heard << "turn " + xy(dx, dy); });
        QObject::connect(&box, &TPaintBox::MoveDragged, [&](int dx, int dy) { heard << "move " + xy(dx, dy); });
        QObject::connect(&box, &TPaintBox::PointDragged,
                         [&](int i, int x, int y) { heard << QString("drag %1 ").arg(i) + xy(x, y); });
        QObject::connect(&box, &TPaintBox::PointDropped, [&](int i) { heard << QString("drop %1").arg(i); });
        QObject::connect(&box, &TPaintBox::Hovered, [&](int x, int y) { heard << "hover " + xy(x, y); });
        QObject::connect(&box, &TPaintBox::Wheeled, [&](double n, int, int) { heard << QString("wheel %1").arg(n); });
        // held follows presses and releases, so a release reports the buttons still down. A move
        // sends the step's buttons as held and no button as changed.
        Qt::MouseButtons held;
        for (const Step& s : c.steps) {
            if (s.kind == 'W') {
                // For a wheel step, at.x is the vertical angle delta.
                QWheelEvent e(QPointF(20, 20), QPointF(20, 20), {}, QPoint(0, s.at.x()), {}, {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&box, &e);
                continue;
            }
            const QEvent::Type type = s.kind == 'P' ? QEvent::MouseButtonPress
                                    : s.kind == 'R' ? QEvent::MouseButtonRelease : QEvent::MouseMove;
            if (s.kind == 'P')
                held |= s.button;
            if (s.kind == 'R')
                held &= ~s.button;
            const Qt::MouseButton changed = s.kind == 'M' ? N : Qt::MouseButton(s.button.toInt());
            QMouseEvent e(type, QPointF(s.at), box.mapToGlobal(QPointF(s.at)), changed,
                          s.kind == 'M' ? s.button : held, s.modifiers);
            QApplication::sendEvent(&box, &e);
        }
        EXPECT_EQ(heard.join("; ").toStdString(), c.heard.join("; ").toStdString());
    }
}

TEST_F(MainWindow, AboutShowsTheProgramModally)
{
    open();
    QString title, name;
    QWidget* modal = nullptr;
    // 50 ms after scheduling, while AboutBtnClick waits in the dialog, the box's title and name
    // are read and Return is pressed, so the call returns with the box hidden.
    QTimer::singleShot(50, [&] {
        modal = QApplication::activeModalWidget();
        title = modal->windowTitle();
        name = modal->findChild<QLabel*>("Label1")->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    form->AboutBtnClick();
    const TAboutBox& box = form->AboutDialog();
    // The modal box is the form's own About dialog.
    EXPECT_EQ(modal, &box);
    EXPECT_EQ(title, "About...");
    EXPECT_EQ(name, "Vek Planeforge");
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.findChild<QLabel*>("Label3")->text(), "version 1.0");
    EXPECT_EQ(box.findChild<QLabel*>("Image1")->pixmap().size(), QSize(32, 32));
}

// The dialogs and the point entry's line are built when first opened, not before the window
// shows; the dialogs' commands then open the one dialog, which keeps what it holds from one
// opening to the next.
TEST_F(MainWindow, TheDialogsAreBuiltWhenFirstOpenedAndKept)
{
    open();
    const auto built = [](const char* type) {
        return std::ranges::count_if(QApplication::topLevelWidgets(), [&](QWidget* w) { return w->inherits(type); });
    };
    // Before any command, no dialog and no point entry exist. After each dialog is opened twice,
    // there is exactly one of each, and every opening shows that same one.
    EXPECT_EQ(built("TForm3"), 0);
    EXPECT_EQ(built("TAboutBox"), 0);
    EXPECT_EQ(form->PointEntry, nullptr);
    for (const char* command : {"Preferences1", "About1", "Preferences1", "About1"}) {
        SCOPED_TRACE(command);
        QWidget* shown = nullptr;
        QTimer::singleShot(50, [&] {
            shown = QApplication::activeModalWidget();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        child<QAction>(command)->trigger();
        EXPECT_EQ(shown, std::string(command) == "About1" ? static_cast<QWidget*>(&form->AboutDialog())
                                                          : static_cast<QWidget*>(&form->PreferencesDialog()));
    }
    EXPECT_EQ(built("TForm3"), 1);
    EXPECT_EQ(built("TAboutBox"), 1);
}

}

// ---------------------------------------------------------------------------------------------
// Constructions through the window

// A spin leaves the true shape as it is, so the panel is not painted again while the solid turns;
// a new section is.
TEST_F(MainWindow, TheTrueShapeIsPaintedAgainOnlyWhenTheSectionChanges)
{
    open();
    form->TrueShapeDock->show();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    gxObject& s = *CurrentSolid;
    s.Rotate(20, -30, 0);
    s.Redraw();
    for (const auto& [p, q] : {std::pair{"A", "B"}, {"C", "C1"}, {"A1", "D1"}})
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, p, q, {3, -2}));
    ASSERT_EQ(s.SectionCount, 6);
    // The true shape is painted some time after the picks, so the case waits for a pixmap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->TrueShapeView->pixmap().isNull(); }));
    // cacheKey identifies the pixmap. An unchanged key after three turns means the true shape was
    // not painted again.
    const qint64 painted = form->TrueShapeView->pixmap().cacheKey();
    const Point3D cornerBefore = s.SectionPolygon[0];
    for (int step = 0; step < 3; ++step) {
        press(Qt::Key_Home);  // a turn, as a spin's tick makes it
        QTest::qWait(250);    // the window goes over its panels once the picture settles
    }
    // The turns did move the section's corners by more than 0.01, so an unchanged pixmap is no
    // accident.
    ASSERT_GT(Length(s.SectionPolygon[0] - cornerBefore), 0.01);
    EXPECT_EQ(form->TrueShapeView->pixmap().cacheKey(), painted) << "the spin painted the same figure again";
    press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->TrueShapeView->pixmap().cacheKey() != painted; }))
        << "the moved plane's section is smaller";
}

// Alt+Up moves the cutting plane: the section, the slider, the plot's mark and the true shape go
// along at once, the facts when the motion settles; undo brings the picked points back.
TEST_F(MainWindow, AltArrowsMoveThePlaneAndUndoBringsThePointsBack)
{
    open();
    form->FactsDock->show();
    form->TrueShapeDock->show();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    press(Qt::Key_Up, Qt::AltModifier);
    // Before any section, Alt+Up only explains that there is nothing to move, and the slider stays
    // disabled.
    EXPECT_TRUE(panel(2).startsWith("There is no section to move")) << panel(2).toStdString();
    EXPECT_FALSE(form->PlaneSlider->isEnabled());
    CurrentSolid->Rotate(20, -30, 0);
    CurrentSolid->Redraw();
    gxObject& s = *CurrentSolid;
    for (const auto& [p, q] : {std::pair{"A", "B"}, {"C", "C1"}, {"A1", "D1"}})
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, p, q, {3, -2}));
    ASSERT_EQ(s.SectionCount, 6);
    ASSERT_TRUE(form->PlaneSlider->isEnabled());
    // The slider stands at 500 for the hexagon, and the plot's mark is √3/2, half the diagonal.
    // Each Alt+Up moves 10 slider steps and 0.01·√3 along it, so five presses give 550 and
    // +0.05·√3. Alt+PageDown then goes back 100 steps, to 450.
    EXPECT_EQ(form->PlaneSlider->value(), 500) << "the hexagon halves the cube";
    // The curve changes shape twice along the diagonal: triangle to hexagon and back.
    EXPECT_EQ(form->AreaPlot1->curve().changes.size(), 2u);
    const std::optional<double> markBefore = form->AreaPlot1->current();
    ASSERT_TRUE(markBefore);
    EXPECT_NEAR(*markBefore, std::sqrt(3.0) / 2, 1e-9) << "the middle of the diagonal";
    EXPECT_FALSE(form->TrueShapeView->pixmap().isNull());
    const Point3D cornerBefore = s.SectionPolygon[0];
    press(Qt::Key_Up, Qt::AltModifier, 5);
    // Moving the plane leaves no picked points. Undo later brings all three back and clears Moved.
    EXPECT_EQ(s.PickedCount, 0) << "the points gave way";
    EXPECT_GT(Length(s.SectionPolygon[0] - cornerBefore), 0.01);
    EXPECT_EQ(form->PlaneSlider->value(), 550);
    EXPECT_NEAR(*form->AreaPlot1->current(), *markBefore + 0.05 * std::sqrt(3.0), 1e-9);
    press(Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(form->PlaneSlider->value(), 450);
    // The facts panel changes only once the motion settles, so the case waits for the hexagon's
    // area to go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->FactsLabel->text().contains(QString::fromUtf8("Area: 3\u221a3/4\u00a0a\u00b2 = 1.299\u00a0a\u00b2")); }))
        << "the facts follow once the motion settles";
    form->PlaneSlider->setValue(0);
    // Slider 0 puts the plane at the diagonal's end, where fewer than three corners remain.
    EXPECT_LT(s.SectionCount, 3) << "the plane only touches the cube at its end";
    form->PlaneSlider->setValue(500);
    EXPECT_EQ(s.SectionCount, 6);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.PickedCount, 3);
    EXPECT_FALSE(s.Moved);
    EXPECT_TRUE(form->FactsLabel->text().contains("Shape: regular hexagon"));
    EXPECT_NEAR(*form->AreaPlot1->current(), *markBefore, 1e-9);
}

TEST_F(MainWindow, ClicksNearMidpointsBuildTheHexagonAndTheKeysTakeBackAndPutBackPoints)
{
    open();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    CurrentSolid->Rotate(20, -30, 0);
    CurrentSolid->Redraw();
    gxObject& s = *CurrentSolid;
    // Before any pick, nothing can be undone and the facts say there is no section yet.
    EXPECT_FALSE(form->Undo1->isEnabled());
    EXPECT_TRUE(form->FactsLabel->text().startsWith("No section yet."));
    const std::pair<const char*, const char*> edges[] = {{"A", "B"}, {"C", "C1"}, {"A1", "D1"}};
    for (const auto& [p, q] : edges)
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, p, q, {3, -2}));
    ASSERT_EQ(s.PickedCount, 3);
    // Clicks 3 pixels right of and 2 above each midpoint still give t exactly 0.5.
    for (const PointRef& ref : s.PickedRefs)
        EXPECT_EQ(ref.t, 0.5);
    EXPECT_EQ(panel(0), "OK");
    EXPECT_TRUE(form->FactsLabel->text().contains("Shape: regular hexagon"));
    EXPECT_TRUE(form->FactsLabel->text().contains(QString::fromUtf8("Area: 3\u221a3/4\u00a0a\u00b2 = 1.299\u00a0a\u00b2")));

    // Backspace takes back the last point, leaving two and no section. Ctrl+Y puts it back. After
    // Ctrl+Z, Ctrl+Shift+Z does the same and leaves nothing to redo.
    press(Qt::Key_Backspace);
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(s.SectionCount, 0);
    EXPECT_TRUE(form->Redo1->isEnabled());
    EXPECT_TRUE(form->FactsLabel->text().startsWith("No section yet."));
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(s.SectionCount, 6);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(s.SectionCount, 6);
    EXPECT_FALSE(form->Redo1->isEnabled());

    // Shift, or snapping switched off, takes the point of the face under the cursor.
    press(Qt::Key_Return);
    // With a solid shown, Return resets the section, so these picks start from none. The Shift
    // click and the click made after snapping is switched off both give face points.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::ShiftModifier, nearMidpoint(s, "A", "B", {0, -3}));
    ASSERT_EQ(s.PickedCount, 1);
    EXPECT_EQ(s.PickedRefs[0].kind, PointRef::Kind::Face);
    form->Snap1->trigger();
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, "B", "C", {0, -3}));
    ASSERT_EQ(s.PickedCount, 2);
    EXPECT_EQ(s.PickedRefs[1].kind, PointRef::Kind::Face);
    // Turning snapping off is stored at once under Display, while Labels keeps its default, on.
    EXPECT_FALSE(SettingsFile->ReadBool("Display", "Snap", true));
    EXPECT_TRUE(SettingsFile->ReadBool("Display", "Labels", false));
}

TEST_F(MainWindow, HoveringNamesThePlaceAClickWouldTake)
{
    open();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    CurrentSolid->Rotate(20, -30, 0);
    CurrentSolid->Redraw();
    CurrentSolid->PaintPicture();
    const QImage plain = picture();
    // Hovering 2 pixels off the midpoint of AB names it in panel 2 and sets t = 0.5 in Hover,
    // which changes the image.
    QTest::mouseMove(form->PaintBox1, nearMidpoint(*CurrentSolid, "A", "B", {2, 2}));
    EXPECT_EQ(panel(2), "midpoint of AB");
    EXPECT_EQ(CurrentSolid->Hover.t, 0.5);
    EXPECT_FALSE(picture() == plain);
    // Leaving the area takes the highlight and its text away.
    QEvent leave(QEvent::Leave);
    // A Leave event clears the text and the hover index, and the image returns exactly to the
    // plain one.
    QApplication::sendEvent(form->PaintBox1, &leave);
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(CurrentSolid->Hover.index, -1);
    EXPECT_TRUE(picture() == plain);
}

// A click on a picked point, or beside the solid, picks nothing and says why.
TEST_F(MainWindow, AClickThatPicksNothingSaysWhy)
{
    open();
    QTest::mouseClick(child("CubeBt"), Qt::LeftButton);
    CurrentSolid->Rotate(20, -30, 0);
    CurrentSolid->Redraw();
    gxObject& s = *CurrentSolid;
    const QPoint ab = nearMidpoint(s, "A", "B", {1, 1});
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, ab);
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        // The first round clicks again on the midpoint of AB, which is already picked. The second
        // round shift-clicks a new spot twice: the first click picks the face point there, the
        // second is refused. That leaves two points.
        const QPoint at = modifiers ? QPoint(nearMidpoint(s, "A", "C1", {0, 0})) : ab;
        if (modifiers)
            QTest::mouseClick(form->PaintBox1, Qt::LeftButton, modifiers, at);
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, modifiers, at);
        EXPECT_EQ(panel(0), "This point is already picked.");
    }
    EXPECT_EQ(s.PickedCount, 2);
    // (3, 3) lies beside the cube, so nothing is picked and panel 2 says where to click.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(panel(2), "Click on the solid: on a visible face, an edge or a vertex.");
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, nearMidpoint(s, "C", "C1", {1, 1}));
    EXPECT_EQ(s.PickedCount, 3);
    EXPECT_EQ(panel(0), "OK");
}

TEST_F(MainWindow, StatusMessagesAreNeverCutFrom497PixelsUp)
{
    open();
    for (const int width : {497, 640, 1600}) {
        form->resize(width, 500);
        QApplication::processEvents();
        for (const char* message : {OneFaceErrorText, OneLineErrorText}) {
            form->StatusBar1->Panels[0]->setText(message);
            form->StatusBar1->Panels[2]->setText("edge CC1, 0.33 from C");
            for (const char* name : {"Panel0", "Panel2"}) {
                const QLabel* label = form->StatusBar1->findChild<QLabel*>(name);
                // For widths from 497 up, each panel's contents must be as wide as its text's
                // advance and must end inside the status bar.
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                EXPECT_GE(label->contentsRect().width(), needed) << width << " " << name;
                EXPECT_LE(label->geometry().left() + needed, label->parentWidget()->width()) << width << " " << name;
            }
        }
    }
}

TEST_F(MainWindow, APressOnAMarkerDragsThePointAlongItsEdge)
{
    gxObject& s = cubeWithSectionThroughThreeMidpoints();
    // nearMidpoint of C with C gives C's own pixel. Moving four of eight steps toward it and
    // releasing there places the point half way from the midpoint to C, so the place text reads
    // 0.25 within 0.03.
    const QPoint from = nearMidpoint(s, "C", "C1", {0, 0});
    const QPoint towardC = nearMidpoint(s, "C", "C", {0, 0});
    sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(QEvent::MouseMove, from + (towardC - from) * step / 8, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, from + (towardC - from) / 2, Qt::NoButton);
    EXPECT_EQ(s.PickedCount, 3);
    // The point stays on its edge, and the section keeps six corners.
    EXPECT_EQ(s.PickedRefs[1].kind, PointRef::Kind::Edge);
    EXPECT_NEAR(PlaceText(s, s.PickedRefs[1]).section(' ', 2, 2).toDouble(), 0.25, 0.03)
        << PlaceText(s, s.PickedRefs[1]).toStdString();
    EXPECT_EQ(s.SectionCount, 6);
    EXPECT_EQ(panel(0), "OK");
}

// Construction > Measure...: the measures typed stand under the facts as MeasureGiven gives them
// (and so as --distance and --skew print them), and the picture draws their perpendiculars; a name
// no point has keeps the dialog open with the reason.
TEST_F(MainWindow, MeasuresTypedByNameStandUnderTheFacts)
{
    open();
    // This is a 3 × 4 × 6 cuboid with A1, B and D picked. The distance between AA1 and BD is the
    // distance from A to the base diagonal BD, the height onto the hypotenuse of a 3-4-5 right
    // triangle: 3·4/5 = 12/5.
    form->Run([this] { form->LoadSizedSolid({SizedKind::Cuboid, {3, 4, 6}}); });
    gxObject& s = *CurrentSolid;
    form->Run([&s] {
        for (const char* point : {"A1", "B", "D"})
            s.PickRef(vertex(s, point));
    });
    const auto measureWith = [&](const char* distances, const char* pairs) {
        QString problem;
        QTimer timer;
        // The timer fills the dialog and presses OK. Once the dialog shows a problem, the timer
        // keeps that problem and rejects the dialog, so trigger returns with the reason.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!problem.isEmpty() || !dialog->findChild<QLabel*>("MeasureProblem")->text().isEmpty()) {
                problem = dialog->findChild<QLabel*>("MeasureProblem")->text();
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("MeasureDistances")->setText(distances);
            dialog->findChild<QLineEdit*>("MeasurePairs")->setText(pairs);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        timer.start(10);
        child<QAction>("Measure1")->trigger();
        return problem;
    };
    const QImage before = picture();
    EXPECT_EQ(measureWith("C1", "AA1, BD"), "");
    // The facts text must be the facts followed by MeasureGiven's lines for the same request, with
    // non-breaking spaces read as plain spaces.
    const QStringList expected = FactsText(s) + MeasureGiven(s, {{"C1"}, {}, {"AA1, BD"}}).Lines;
    EXPECT_EQ(form->FactsLabel->text().replace(QChar(0xa0), ' '), expected.join('\n'));
    EXPECT_TRUE(expected.contains(QString::fromUtf8("Distance between AA1 and BD: 12/5 = 2.400")));
    EXPECT_NE(picture(), before) << "the perpendiculars are drawn";

    // An unknown name keeps the dialog open with its reason, and the measures already shown stay.
    EXPECT_EQ(measureWith("Z", ""), "no point is named Z");
    EXPECT_TRUE(form->FactsLabel->text().contains("Distance from C1")) << "the measures shown stay";
    // A new solid forgets the names of the last.
    form->Run([this] { form->LoadSolid(CubeEntry); });
    // Loading a new solid drops the measures of the old one.
    EXPECT_FALSE(form->FactsLabel->text().contains("Distance from"));
}

TEST_F(MainWindow, PointsTypedByNamePickAsClicksDoAndBadLinesPickNothing)
{
    openWithCube();
    gxObject& s = *CurrentSolid;
    QWidget* bar = child<QWidget>("PointEntryBar");
    // The entry bar starts hidden. A period opens it, with focus in the entry.
    EXPECT_FALSE(bar->isVisible());
    press(Qt::Key_Period);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(form->PointEntry->hasFocus());
    const auto enter = [&](const char* text) {
        form->PointEntry->setText(text);
        press(Qt::Key_Return, {}, 1, form->PointEntry);
    };
    // Enter reaches the entry, not the window's Enter (which resets the view).
    const Vertices before = s.Vertices;
    enter("A");
    EXPECT_EQ(s.Vertices, before);
    EXPECT_EQ(s.PickedCount, 1) << form->PointEntryMessage->text().toStdString();
    EXPECT_TRUE(form->PointEntry->text().isEmpty());
    enter("mid:AC");
    EXPECT_EQ(s.PickedCount, 1);
    // A bad line states its reason and stays in the entry, and PickedCount does not change.
    EXPECT_TRUE(form->PointEntryMessage->text().contains("'AC' is no edge of the cube"));
    EXPECT_EQ(form->PointEntry->text(), "mid:AC") << "a bad line stays to be corrected";
    enter("B");
    // Typed keys are the entry's: the dot and Backspace edit the line, not the scene.
    form->PointEntry->clear();
    // After typing "CC1 1:3.", Backspace removes the dot. Both the period and Backspace edit the
    // line instead of opening the entry or taking back a point.
    QTest::keyClicks(form->PointEntry, "CC1 1:3.");
    press(Qt::Key_Backspace, {}, 1, form->PointEntry);
    EXPECT_EQ(form->PointEntry->text(), "CC1 1:3");
    EXPECT_EQ(s.PickedCount, 2);
    press(Qt::Key_Return, {}, 1, form->PointEntry);
    ASSERT_EQ(s.PickedCount, 3);
    // A, B and the point dividing CC1 as 1 : 3 cut the cube in a four-cornered rectangle, and the
    // facts give the ratio.
    EXPECT_EQ(s.SectionCount, 4);
    EXPECT_TRUE(form->PointEntryMessage->text().isEmpty());
    EXPECT_TRUE(form->FactsLabel->text().contains("Shape: rectangle"));
    EXPECT_TRUE(form->FactsLabel->text().contains(QString::fromUtf8("CC1: CP\u00a0:\u00a0PC1 = 1\u00a0:\u00a03"))) << form->FactsLabel->text().toStdString();
    enter("B");
    // A fourth point is refused while three are picked.
    EXPECT_TRUE(form->PointEntryMessage->text().contains("undo one first"));

    form->Undo1->trigger();
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(s.SectionCount, 0);
    // Undo leaves two points and no section. Esc inside the entry hides only the entry, and Ctrl+L
    // opens it again.
    press(Qt::Key_Escape, {}, 1, form->PointEntry);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(form->isVisible()) << "Esc in the entry closes the entry, not the window";
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(MainWindow, DraggingAlongAnEdgeSnapsToAThirdAndTheStatusBarGivesTheRatio)
{
    openWithCube();
    gxObject& s = *CurrentSolid;
    const auto named = [&](const char* l) { return int32_t(std::ranges::find(s.VertexLabels, l) - s.VertexLabels.begin()); };
    int32_t cc1 = 0;
    // Edge CC1 is found whichever way round its vertices are stored, by comparing sorted pairs.
    while (std::minmax(s.Edges[cc1].Vertex1, s.Edges[cc1].Vertex2) != std::minmax(named("C"), named("C1")))
        ++cc1;
    // t runs from Vertex1, so the third nearer C is t = 1/3 when the edge starts at C and t = 2/3
    // when it starts at C1.
    const double fromC = s.Edges[cc1].Vertex1 == named("C") ? 1.0 / 3 : 2.0 / 3;
    const auto pixel = [&](double t) {
        const Point3D p = s.PointAt({PointRef::Kind::Edge, cc1, t, {}});
        double x = p.x, y = p.y;
        s.Project(x, y, p.z);
        return QPoint(qRound(x), qRound(y));
    };
    form->Run([&] {
        s.PickRef({PointRef::Kind::Vertex, named("A"), 0, {}});
        s.PickRef({PointRef::Kind::Vertex, named("B"), 0, {}});
        s.PickRef({PointRef::Kind::Edge, cc1, 0.5, {}});
    });
    ASSERT_GT(s.SectionCount, 0);
    // Two pixels short of the third: it snaps there exactly.
    const QPoint third = pixel(fromC);
    // Released 2 pixels right of the third's pixel, the point lands exactly on the third, and
    // panel 2 shows CP : PC1 = 1 : 2.
    drag(Qt::LeftButton, pixel(0.5), third + QPoint(2, 0) - pixel(0.5));
    EXPECT_EQ(s.PickedRefs[2].t, fromC);
    EXPECT_EQ(panel(2), "CP : PC1 = 1 : 2");
    // Without snapping it stays where it was let go.
    form->Snap1->trigger();
    // With snapping off, the point keeps the place where it was released, and panel 2 stays empty.
    drag(Qt::LeftButton, third, QPoint(2, 12));
    EXPECT_NE(s.PickedRefs[2].t, fromC);
    EXPECT_EQ(panel(2), "");
}

TEST_F(MainWindow, TheNewSolidDialogOffersOnlySizesThatMakeASolidAndTheSolidKeepsItsLengths)
{
    open();
    NewSolidDialog dialog(form.get());
    auto* kind = dialog.findChild<QComboBox*>("Kind");
    auto* preview = dialog.findChild<QLabel*>("Preview");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    const auto size = [&](int i) { return dialog.findChild<QDoubleSpinBox*>(QString("Size%1").arg(i)); };
    EXPECT_EQ(kind->count(), int(SizedKinds().size()));
    // A new dialog starts at a 3 × 4 × 5 cuboid, with a preview and with OK enabled.
    EXPECT_TRUE(dialog.sizes() == (SolidSizes{SizedKind::Cuboid, {3, 4, 5}}));
    EXPECT_FALSE(preview->pixmap().isNull());
    EXPECT_TRUE(ok->isEnabled());
    // Its lengths are those the command line and lesson files take.
    for (const int i : {1, 2, 3})
        EXPECT_TRUE(size(i)->minimum() == MinLength && size(i)->maximum() == MaxLength) << i;

    kind->setCurrentIndex(int(SizedKind::Pyramid3SA));
    EXPECT_TRUE(size(4)->isVisibleTo(&dialog));
    // Setting size 3 to 9 leaves lengths that make no triangle, so OK is disabled and the preview
    // says why.
    size(3)->setValue(9);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(preview->text().contains("make no triangle")) << preview->text().toStdString();
    // Switching to a tetrahedron hides the second length and replaces the sizes with ones that
    // make the new kind.
    kind->setCurrentIndex(int(SizedKind::Tetrahedron));
    EXPECT_FALSE(size(2)->isVisibleTo(&dialog));
    EXPECT_TRUE(ok->isEnabled()) << "a new kind starts from sizes that make it";
    size(1)->setValue(3);
    EXPECT_TRUE(dialog.sizes() == (SolidSizes{SizedKind::Tetrahedron, {3}}));

    form->Run([&] { form->LoadSizedSolid({SizedKind::Cuboid, {3, 4, 5}}); });
    EXPECT_EQ(form->SolidName, "cuboid");
    press(Qt::Key_Period);
    for (const char* point : {"A", "C", "C1"}) {
        form->PointEntry->setText(point);
        press(Qt::Key_Return, {}, 1, form->PointEntry);
    }
    const QString facts = form->FactsLabel->text();
    // A, C and C1 of the 3 × 4 × 5 cuboid cut the rectangle ACC1A1, with AC = 5 and CC1 = 5, so
    // the area is 25. A solid sized in its own lengths prints no unit line.
    EXPECT_TRUE(facts.contains("Area: 25.000")) << facts.toStdString();
    EXPECT_FALSE(facts.contains("Unit:")) << facts.toStdString();
}

// A fresh start fills a section light and translucent, so that the hidden edges behind it still
// show; a chosen hatch keeps its pattern, a chosen opacity is kept, and a section without a fill is
// outlined 2 pixels wide in its own colour, never like a hidden edge.
TEST_F(MainWindow, TheSectionShowsAndWhatLiesBehindItStaysInSight)
{
    const QColor blue(128, 128, 255);  // the default section colour
    struct Case {
        const char* Settings;  // lines of the settings file
        QColor Inside;         // the colour of the section's inside, invalid where it takes no colour
        bool HatchGaps;        // some of the inside stays white
        bool BoldOutline;      // outlined 2 pixels wide in the section's colour
        bool OutlineSeen;      // the outline can be told from the inside
    };
    // The four cases are: no settings, full opacity, and two stored fill styles. Inside is the
    // colour expected inside the section, invalid where the fill gives no colour.
    const Case cases[] = {
        {"", QColor(204, 204, 255), false, false, true},
        {"[Display]\nSectionOpacity=100\n", blue, false, false, false},
        {"[Main]\nsStyle=6\n", blue, true, false, false},
        {"[Main]\nsStyle=1\n", QColor(), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Settings);
        // Each case writes its own settings file and opens a new form on it, so only that case's
        // lines apply.
        QFile::remove(settingsPath);
        QFile file(settingsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Settings);
        file.close();
        OpenSettingsFile(settingsPath);
        form.reset();
        forgetSolid();
        gxObject& s = cubeWithSectionThroughThreeMidpoints();
        form->PaintBox1->Canvas()->release();
        const QImage image = picture();
        QPolygonF section;
        for (int i = 0; i < s.SectionCount; ++i) {
            Point3D p = s.SectionPolygon[i];
            s.Project(p.x, p.y, p.z);
            section << QPointF(p.x, p.y);
        }
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
                   std::abs(a.blue() - b.blue()) <= 3;
        };
        // The inside, a few pixels in from the outline, away from the middle (the labels and edges
        // that cross it are counted out by taking most of the pixels, not all).
        int inside = 0, coloured = 0, white = 0;
        const QRect box = section.boundingRect().toRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                // A pixel counts as inside only when the points 4 pixels away in all four
                // directions are inside too, which keeps the outline out of the count.
                const bool deepInside = section.containsPoint(QPointF(x + 4, y), Qt::OddEvenFill) &&
                                        section.containsPoint(QPointF(x - 4, y), Qt::OddEvenFill) &&
                                        section.containsPoint(QPointF(x, y + 4), Qt::OddEvenFill) &&
                                        section.containsPoint(QPointF(x, y - 4), Qt::OddEvenFill);
                if (!deepInside)
                    continue;
                ++inside;
                const QColor pixel = image.pixelColor(x, y);
                coloured += c.Inside.isValid() && near(pixel, c.Inside);
                white += pixel == Qt::white;
            }
        // More than 1000 inside pixels are needed for the fractions below to mean anything.
        ASSERT_GT(inside, 1000);
        if (c.Inside.isValid()) {
            // At least half the inside must show the expected colour, or a tenth where a pattern
            // leaves gaps. White covers more than a quarter exactly when gaps are expected.
            EXPECT_GT(coloured, inside / (c.HatchGaps ? 10 : 2));
        }
        EXPECT_EQ(white > inside / 4, c.HatchGaps);
        // The outline: the pixels on the section's sides, and one pixel beside them.
        int onSide = 0, blueOnSide = 0;
        for (int i = 0; i < section.size(); ++i) {
            const QLineF side(section[i], section[(i + 1) % section.size()]);
            // across is the unit normal of the side: normalVector starts at p1, unitVector keeps
            // that start, and subtracting p1 leaves the direction.
            const QPointF across = side.normalVector().unitVector().p2() - side.p1();
            for (double t = 0.2; t <= 0.8; t += 0.01) {
                const QPointF at = side.pointAt(t);
                ++onSide;
                int thick = 0;
                for (double k : {-1.0, 0.0, 1.0}) {
                    const QColor pixel = image.pixelColor((at + k * across).toPoint());
                    thick += pixel.blue() > 200 && pixel.blue() - pixel.red() > 60;
                }
                // A sample on a side counts as bold when at least two of the three pixels across
                // it, the one on the side and one on each side of it, are strongly blue.
                blueOnSide += thick >= 2;
            }
        }
        if (c.OutlineSeen) {
            EXPECT_EQ(blueOnSide > onSide / 4, c.BoldOutline) << blueOnSide << " of " << onSide;
        }
        // Only the case with no settings checks the edges behind the section.
        if (*c.Settings)
            continue;
        // The hidden edges behind the section are drawn through it in their own grey.
        int behind = 0, grey = 0;
        for (const EdgeRecord& e : s.Edges) {
            if (s.LookOf(e) != gxObject::EdgeLook::Hidden)
                continue;
            Point3D p = s.Vertices[e.Vertex1], q = s.Vertices[e.Vertex2];
            s.Project(p.x, p.y, p.z);
            s.Project(q.x, q.y, q.z);
            const QLineF edge(p.x, p.y, q.x, q.y);
            // Samples are taken every half pixel from 5% to 95% of each hidden edge. Among those
            // inside the section, at least one in twenty must be grey, with red close to blue and
            // red below 180.
            for (double t = 0.05; t <= 0.95; t += 0.5 / edge.length()) {
                const QPointF at = edge.pointAt(t);
                if (!section.containsPoint(at, Qt::OddEvenFill))
                    continue;
                ++behind;
                const QColor pixel = image.pixelColor(at.toPoint());
                grey += std::abs(pixel.red() - pixel.blue()) < 40 && pixel.red() < 180;
            }
        }
        // The hidden edges must actually pass behind the section, with more than 40 samples there.
        ASSERT_GT(behind, 40) << "hidden edges lie behind the section";
        EXPECT_GT(grey, behind / 20);
    }
}

// Esc during a drag puts the point back where the drag began and ends the drag; it closes nothing.
TEST_F(MainWindow, EscDuringADragPutsThePointBackAndEndsTheDrag)
{
    gxObject& s = cubeWithSectionThroughThreeMidpoints();
    const std::vector<Point3D> section(s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount);
    const QPoint from = nearMidpoint(s, "C", "C1", {0, 0});
    const QPoint towardC = nearMidpoint(s, "C", "C", {0, 0});
    sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(QEvent::MouseMove, from + (towardC - from) * step / 8, Qt::LeftButton);
    // Four of eight steps toward C have moved the point off the midpoint before Esc.
    ASSERT_NE(s.PickedRefs[1].t, 0.5) << "the drag moved the point";
    // Esc restores t = 0.5 and the section to 1e-12, and the window stays open.
    press(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(s.PickedRefs[1].t, 0.5);
    ASSERT_EQ(s.SectionCount, int32_t(section.size()));
    expectVertices({s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount}, section, 1e-12);
    // The button is still down, but the drag is over: neither motion nor release moves anything.
    sendMouse(QEvent::MouseMove, towardC, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, towardC, Qt::NoButton);
    EXPECT_EQ(s.PickedRefs[1].t, 0.5);
    EXPECT_EQ(s.PickedCount, 3);
}

// A refusal reads from the back row: three points of one face, a typed point that names nothing
// and a pupil's click without a tool each stand large over the drawing for a while, with the
// status bar's own words kept as they are.
TEST_F(MainWindow, RefusalsStandLargeOverTheDrawing)
{
    open();
    form->CubeBtClick();
    const auto notice = [&] { return form->findChild<QLabel*>("DrawingNotice"); };
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(notice()->isVisible());
    // The notice starts hidden and uses a larger font than the status bar.
    EXPECT_GT(notice()->font().pointSizeF(), form->StatusBar1->font().pointSizeF());

    // Vertices 0, 1 and 2 lie on one face of the cube, so the third pick is refused. The notice
    // repeats the status bar's text unchanged, lets clicks through, and stays within the drawing
    // area.
    form->Run([] {
        for (const int32_t v : {0, 1, 2})
            CurrentSolid->PickRef({PointRef::Kind::Vertex, v, 0, {}});
    });
    EXPECT_EQ(form->StatusBar1->Panels[0]->text(), "ERROR: three points can't be on one facet");
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), form->StatusBar1->Panels[0]->text());
    EXPECT_TRUE(notice()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the drawing";
    EXPECT_LE(notice()->geometry().right(), form->PaintBox1->width());

    notice()->hide();
    // Reset followed by an unknown typed point gives the second refusal, and the notice repeats
    // the entry's message.
    form->Run(&TForm1::ResetBtClick);
    form->Pointbyname1->trigger();
    QTest::keyClicks(form->PointEntry, "Z9");
    QTest::keyClick(form->PointEntry, Qt::Key_Return);
    EXPECT_FALSE(form->PointEntryMessage->text().isEmpty());
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), form->PointEntryMessage->text());

    QTest::keyClick(form->PointEntry, Qt::Key_Escape);
    notice()->hide();
    form->Run([] {
        CurrentSolid->PickRef({PointRef::Kind::Edge, 0, 0.5, {}});
        CurrentSolid->PickRef({PointRef::Kind::Edge, 5, 0.5, {}});
        CurrentSolid->PickRef({PointRef::Kind::Edge, 10, 0.5, {}});
    });
    ASSERT_GT(CurrentSolid->SectionCount, 0);
    // Practise starts with a section in place, and a click with no tool gives the third refusal in
    // the notice.
    form->Run(&TForm1::PractiseClick);
    ASSERT_TRUE(form->Practising->Active());
    form->Run([&] { form->Practising->Click(10, 10); });
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), form->Practising->Message());
}

// ---------------------------------------------------------------------------------------------
// The area plot

namespace {

// A solid and the three places its plane goes through. The solid is made when the case runs, since
// a generated one lives in buffers that the next generator call fills anew.
struct PlotCase {
    std::string name;
    std::function<CatalogueEntry()> entry;
    std::function<std::array<PointRef, 3>(const gxObject&)> places;
};

// The two cuts a teacher met, then three random planes through each catalogue solid.
std::vector<PlotCase> plotCases()
{
    std::vector<PlotCase> cases{
        {"cube through the midpoints of AB, BC and CC1", [] { return CubeEntry; },
         [](const gxObject& s) { return std::array{midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")}; }},
        {"cuboid 2 x 3 x 4 through D1 and the midpoints of AB and BC", [] { return SizedEntry({SizedKind::Cuboid, {2, 3, 4}}); },
         [](const gxObject& s) { return std::array{vertex(s, "D1"), midpoint(s, "A", "B"), midpoint(s, "B", "C")}; }},
    };
    // Each catalogue solid adds three cases, seeds 1 to 3. seed % 4 turns these into the second
    // argument 1, 2 or 3.
    for (const CatalogueMaker make : CatalogueSolids())
        for (unsigned seed = 1; seed <= 3; ++seed)
            cases.push_back({std::string(make().Name) + ", seed " + std::to_string(seed), make,
                             [seed](const gxObject& s) { return RandomPoints(seed).input(s, int(seed) % 4).points; }});
    return cases;
}

// Where each name's stretch ends: at the next change of shape, or where the plane leaves the solid.
double stretchEnd(const AreaCurve& curve, double from)
{
    // The end is the first change past from, or else the last sample's offset. With changes at 0.2
    // and 0.5, a stretch from 0.2 ends at 0.5 and one from 0.5 ends at the last sample.
    const auto next = std::ranges::find_if(curve.changes, [&](const ShapeChange& c) { return c.offset > from; });
    return next == curve.changes.end() ? curve.samples.back().offset : next->offset;
}

}

// Wherever the plot names a shape, the facts panel names the same shape for the plane moved there,
// and so along the whole curve; the names stand apart, in a narrow panel as in a wide one.
TEST(AreaPlotTest, NamesTheShapesTheFactsNameAndKeepsThemApart)
{
    for (const PlotCase& c : plotCases()) {
        SCOPED_TRACE(c.name);
        // Each solid is turned by (20, −30, 0) before its three places are picked.
        Scene scene(c.entry(), {20, -30, 0});
        gxObject& s = *scene.Solid;
        for (const PointRef& place : c.places(s))
            s.PickRef(place);
        // A plane that cannot move has no curve to plot, so the case is passed over.
        if (!CanMovePlane(s))
            continue;
        const double unit = UnitOf(s).first, low = OffsetRangeOf(s).low;
        const auto panelsFamilyAt = [&](double offset) {
            // A plot offset is measured in units from the low end of the range, so the plane goes
            // to low + offset·unit.
            MovePlaneTo(s, low + offset * unit);
            const std::optional<SectionFacts> facts = FactsOf(s);
            return facts ? facts->Family : QString();
        };
        AreaPlot plot;
        plot.setCurve(AreaCurveOf(s));
        const AreaCurve& curve = plot.curve();
        // Every tenth sample's shape must be the family the facts name for the plane moved to that
        // sample.
        for (size_t k = 0; k < curve.samples.size(); k += 10)
            EXPECT_EQ(panelsFamilyAt(curve.samples[k].offset).toStdString(), curve.samples[k].shape.toStdString()) << "sample " << k;
        // Labels are laid out at a narrow and a wide width, and each box must lie within the
        // width.
        for (const int width : {160, 420}) {
            plot.resize(width, plot.height());
            const std::vector<AreaPlot::Label> labels = plot.labels();
            ASSERT_FALSE(labels.empty());
            const double wordSpace = QFontMetricsF(plot.font()).horizontalAdvance(' ');
            for (size_t i = 0; i < labels.size(); ++i) {
                const AreaPlot::Label& label = labels[i];
                // Each name is checked at the middle of its stretch.
                const double middle = 0.5 * (label.offset + stretchEnd(curve, label.offset));
                EXPECT_EQ(label.text.toStdString(), panelsFamilyAt(middle).toStdString()) << "the name at " << label.offset;
                EXPECT_GE(label.box.left(), 0);
                EXPECT_LE(label.box.right(), width);
                for (size_t j = 0; j < i; ++j) {
                    const QRectF& other = labels[j].box;
                    EXPECT_FALSE(label.box.intersects(other)) << label.text.toStdString() << ", " << labels[j].text.toStdString();
                    // Names on one row must stand more than two spaces apart, so they cannot read
                    // as one phrase.
                    if (label.box.top() == other.top()) {
                        EXPECT_GT(std::max(label.box.left() - other.right(), other.left() - label.box.right()), 2 * wordSpace)
                            << "two names read as one phrase: " << labels[j].text.toStdString() << " " << label.text.toStdString();
                    }
                }
            }
        }
    }
}

// The cube's hexagon plane, moved along the diagonal: triangle, hexagon, triangle, though the plane
// passes three vertices at once on either side of the hexagon.
TEST(AreaPlotTest, TheCubesDiagonalReadsTriangleHexagonTriangle)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    for (const PointRef& place : {midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")})
        s.PickRef(place);
    AreaPlot plot;
    plot.resize(420, plot.height());
    plot.setCurve(AreaCurveOf(s));
    QStringList names;
    for (const AreaPlot::Label& label : plot.labels())
        names << label.text;
    // At both changes the plane meets three vertices at once, yet the labels must be exactly these
    // three.
    EXPECT_EQ(names, (QStringList{"triangle", "hexagon", "triangle"}));
}

// The GUI monkey chooses menu commands by the keys the command log lists for them: each listed
// command's keys must choose it, past greyed items and into submenus; a greyed command is not
// listed, nor any while full screen hides the menu bar.
TEST_F(MainWindow, TheCommandLogListsEachEnabledCommandWithTheKeysThatChooseIt)
{
    open();
    const QString path = dir.filePath("commands");
    // The log writes the chosen commands to path and the menu listing to path + ".menus".
    const CommandLog log(form->menuBar(), path);
    const auto lines = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly | QIODevice::Text)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    };
    const auto listed = [&] {
        QMap<QString, QString> keys;
        // Each .menus line is the keys, a tab, and then the action's name.
        for (const QString& line : lines(path + ".menus"))
            keys[line.section('\t', 1)] = line.section('\t', 0, 0);
        return keys;
    };
    const auto choose = [&](const QString& name) {
        const QStringList keys = listed().value(name).split(' ', Qt::SkipEmptyParts);
        ASSERT_FALSE(keys.isEmpty()) << name.toStdString() << " is not listed";
        for (const QString& key : keys) {
            // Each listed key goes to the open popup if there is one, else to the form. The log's
            // last line must then name the chosen command.
            const QKeyCombination k = QKeySequence::fromString(key)[0];
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : form.get(), k.key(), k.keyboardModifiers());
        }
        EXPECT_EQ(lines(path).value(lines(path).size() - 1), name) << keys.join(' ').toStdString();
    };
    // SaveLessonAs1 is listed only once a solid is shown. Practise1 is listed only once three
    // points are picked.
    EXPECT_FALSE(listed().contains("SaveLessonAs1"));
    form->Run(&TForm1::CubeBtClick);
    EXPECT_TRUE(listed().contains("SaveLessonAs1"));
    EXPECT_FALSE(listed().contains("Practise1"));
    press(Qt::Key_Period);
    for (const char* point : {"A", "C", "C1"}) {
        form->PointEntry->setText(point);
        press(Qt::Key_Return, {}, 1, form->PointEntry);
    }
    press(Qt::Key_Escape, {}, 1, form->PointEntry);
    ASSERT_EQ(CurrentSolid->PickedCount, 3);
    // Redo1 is not listed until something has been undone.
    EXPECT_FALSE(listed().contains("Redo1"));
    for (const char* name : {"Undo1", "Redo1", "PresentationLarge1", "Labels1", "Practise1", "PractiseHint", "PlaneForward1"})
        choose(name);
    form->Run(&TForm1::Fullscreen1Click);
    // Full screen hides the menu bar, and nothing is listed.
    EXPECT_TRUE(listed().isEmpty());
}

// Construction > Plane through two points parallel to a line: the points as always, then the line
// typed or clicked; the same definition as --plane gives. Undo takes the line back, Esc before the
// plane is given in full goes back to three points.
TEST_F(MainWindow, APlaneIsGivenThroughPointsAndParallelToALineTypedOrClicked)
{
    openWithCube();
    gxObject& s = *CurrentSolid;
    child<QAction>("PlaneParallelToLine1")->trigger();
    // Choosing this plane kind starts from no points and asks for two.
    EXPECT_EQ(s.PlaneBy, PlaneKind::TwoPointsParallelToLine);
    EXPECT_TRUE(panel(2).contains("Pick the 2 point")) << panel(2).toStdString();
    press(Qt::Key_Period);
    const auto enter = [&](const char* text) {
        form->PointEntry->setText(text);
        press(Qt::Key_Return, {}, 1, form->PointEntry);
    };
    enter("B");
    enter("mid:CC1");
    // Two points alone give no section while the line is still missing.
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(s.SectionCount, 0);
    EXPECT_TRUE(panel(2).contains("Now click an edge")) << panel(2).toStdString();
    enter("ACB");
    // Three letters are not a line. AC is, and B, the midpoint of CC1 and the direction AC cut a
    // rhombus.
    EXPECT_TRUE(form->PointEntryMessage->text().contains("'ACB' is not a line"));
    enter("AC");
    ASSERT_EQ(s.SectionCount, 4);
    EXPECT_EQ(panel(0), "OK");
    EXPECT_TRUE(form->FactsLabel->text().contains("Shape: rhombus")) << form->FactsLabel->text().toStdString();

    // The typed definition parses to the same kind, points and line reference as the ones picked
    // through the window.
    const PlaneEntry typed = ParsePlaneEntry("B,mid:CC1 || AC", {s, "cube"},
                                             [&](const QString& p) { return ParsePointEntry(p, {s, "cube"}); });
    EXPECT_EQ(typed.Kind, s.PlaneBy);
    ASSERT_EQ(typed.Through.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(SamePlace(typed.Through[i], s.PickedRefs[i]));
    EXPECT_TRUE(std::ranges::equal(typed.Reference, s.PlaneReference, SamePlace));

    // The steps panel constructs it as --steps does.
    form->ConstructionSteps1->trigger();
    ASSERT_TRUE(form->ConstructionSteps->Playing());
    form->ConstructionSteps->CopySteps();
    // The steps panel's copied text must equal StepsText for the construction of the same picks.
    EXPECT_EQ(QApplication::clipboard()->text(), StepsText(ConstructSection(s, PickedInput(s))));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("The cutting plane is parallel to AC"));
    form->ConstructionSteps1->trigger();

    // Undo takes the line back; a click on a visible edge that gives a plane gives it again.
    form->Undo1->trigger();
    // Undo takes back only the line, leaving both points and no section.
    EXPECT_EQ(s.SectionCount, 0);
    EXPECT_EQ(s.PickedCount, 2);
    int32_t clicked = -1;
    // The clicked edge is the first visible one whose line, together with the two points, defines
    // a plane.
    for (int32_t e = 0; e < s.EdgeCount && clicked < 0; ++e)
        if (s.LookOf(s.Edges[e]) == gxObject::EdgeLook::Visible &&
            PlaneOfDefinition(s, s.PlaneBy, {s.PickedRefs, 2}, LineOfEdge(s, e)).plane)
            clicked = e;
    ASSERT_GE(clicked, 0);
    const Point3D middle = 0.5 * (s.Vertices[s.Edges[clicked].Vertex1] + s.Vertices[s.Edges[clicked].Vertex2]);
    double x = middle.x, y = middle.y;
    s.Project(x, y, middle.z);
    // The edge's projected middle is clicked at the nearest pixel, and the reference becomes that
    // edge's line.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(int(std::lround(x)), int(std::lround(y))));
    EXPECT_TRUE(std::ranges::equal(s.PlaneReference, LineOfEdge(s, clicked), SamePlace));
    EXPECT_GE(s.SectionCount, 3);

    // Esc while the plane waits for its points goes back to planes through three points.
    child<QAction>("PlanePerpendicularToLine1")->trigger();
    // Choosing the perpendicular kind clears the picked points.
    EXPECT_EQ(s.PickedCount, 0);
    // The entry is still open, so the first Esc closes it and keeps the plane kind. The second Esc
    // returns to three points without closing the window.
    press(Qt::Key_Escape, {}, 1, form->PointEntry);
    EXPECT_EQ(s.PlaneBy, PlaneKind::PointPerpendicularToLine) << "the first Esc closes the entry";
    press(Qt::Key_Escape);
    EXPECT_EQ(s.PlaneBy, PlaneKind::ThreePoints);
    EXPECT_TRUE(form->isVisible());
}
