/*
 * Tests the platform layer: the canvas's pen, brush and colour encoding, the box the canvas keeps
 * of everything painted and erases in one fill, the polygon hit test against Qt's winding-fill
 * regions, the display list replayed against direct painting, and whole-file writes through
 * ReplaceFileContent to devices, pipes, links, folders, sockets and regular files. The canvas
 * tests paint into a QImage or a TDisplayList and call release or flush before they read pixels.
 * The file-write tests share a fixture whose QTemporaryDir each test fills; its entries() lists
 * hidden and special names too, so any temporary file a write leaves behind shows up.
 */
#include "platform/displaylist.h"
#include "platform/filewrite.h"
#include "platform/region.h"
#include "platform/tcanvas.h"
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QRegion>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include "storagefixtures.h"

namespace {

QImage whiteImage(int w = 64, int h = 64)
{
    // Format_RGB32 reads back every pixel with full alpha, so comparisons with qRgb values match
    // exactly.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool allWhite(const QImage& image)
{
    // Stops at the first pixel that is not pure white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

}

TEST(Canvas, BrushColourAndStyleAreCoupled)
{
    // A clear brush reads back as white, and giving it a colour makes it solid; a patterned brush
    // only changes colour and keeps its pattern.
    TBrush brush;
    brush.setStyle(bsClear);
    EXPECT_EQ(brush.color(), clWhite);
    brush.setColor(clRed);
    EXPECT_EQ(brush.style(), bsSolid) << "a colour makes a clear brush solid";
    brush.setStyle(bsCross);
    brush.setColor(clBlue);
    EXPECT_EQ(brush.style(), bsCross) << "a patterned brush keeps its pattern";
    brush.setStyle(bsClear);
    EXPECT_EQ(brush.color(), clWhite);
}

TEST(Canvas, PenKeepsWhatIsSet)
{
    TCanvas canvas;
    canvas.Pen.setWidth(3);
    canvas.Pen.setStyle(psDot);
    canvas.Pen.setColor(clGray);
    EXPECT_EQ(canvas.Pen.width(), 3);
    EXPECT_EQ(canvas.Pen.style(), psDot);
    EXPECT_EQ(canvas.Pen.color(), clGray);
}

TEST(Canvas, ColoursKeepRedInTheLowByte)
{
    // Colours are integers with red in the low byte: 16744576 is 0xFF8080, so red 0x80 = 128,
    // green 0x80 = 128 and blue 0xFF = 255.
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(16744576), QColor(128, 128, 255));
    EXPECT_EQ(fromQColor(QColor(128, 128, 255)), 16744576);
}

// Whatever is painted, in any style, width, smoothness and pixel ratio, lies inside the box the
// canvas records, so one fill of that box removes the picture and touches nothing outside it.
TEST(Canvas, ErasingFillsExactlyTheBoxOfEverythingPainted)
{
    // Drawn with a count of 2, the last index, so all three corners are used.
    const QPoint triangle[] = {{25, 25}, {80, 32}, {40, 75}};
    // Every combination of smoothness, pixel ratio, each pen style, width and three brush styles
    // is painted into a fresh image.
    for (bool smooth : {false, true})
        for (qreal ratio : {1.0, 2.0})
            for (int style = psSolid; style <= psInsideFrame; ++style)
                for (int width : {1, 2, 3, 11})
                    for (int brush : {bsSolid, bsClear, bsDiagCross}) {
                        QImage image = whiteImage(int(120 * ratio), int(120 * ratio));
                        image.setDevicePixelRatio(ratio);
                        TCanvas canvas(&image);
                        canvas.setSmooth(smooth);
                        canvas.Pen.setWidth(width);
                        canvas.Pen.setStyle(TPenStyle(style));
                        canvas.Brush.setColor(clBlue);
                        canvas.Brush.setStyle(TBrushStyle(brush));
                        canvas.MoveTo(23, 80);
                        canvas.LineTo(80, 22);
                        canvas.LineTo(95, 24);
                        canvas.Ellipse(50, 50, 65, 61);
                        canvas.Polygon(triangle, 2);
                        canvas.release();
                        const QRect box = canvas.painted();
                        // The recorded box is in logical pixels; at ratio 2 a box at (20, 20)
                        // sized 80 by 60 covers device pixels from (40, 40), sized 160 by 120.
                        const QRect deviceBox(box.topLeft() * ratio, box.size() * ratio);
                        int outside = 0;
                        for (int y = 0; y < image.height(); ++y)
                            for (int x = 0; x < image.width(); ++x)
                                outside += image.pixel(x, y) != qRgb(255, 255, 255) && !deviceBox.contains(x, y);
                        const auto what = [&] {
                            return testing::Message() << "smooth " << smooth << " ratio " << ratio << " style "
                                                      << style << " width " << width << " brush " << brush;
                        };
                        EXPECT_EQ(outside, 0) << what();
                        // The erase must clear every painted pixel, leave the recorded box empty,
                        // and report the changed box exactly once, after which takeChanged returns
                        // an empty rectangle.
                        canvas.ErasePainted(clWhite);
                        canvas.release();
                        EXPECT_TRUE(allWhite(image)) << what();
                        EXPECT_TRUE(canvas.painted().isEmpty());
                        EXPECT_EQ(canvas.takeChanged(), box) << "the screen hears of the box once";
                        EXPECT_TRUE(canvas.takeChanged().isEmpty());
                    }
}

TEST(Canvas, PolygonCountIsTheLastIndex)
{
    QImage image = whiteImage();
    TCanvas canvas(&image);
    const QPoint square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    canvas.Brush.setColor(clBlack);
    // A count of 3 means indices 0 to 3, so all four corners are drawn; (12, 28) lies inside the
    // square but outside the triangle of the first three, so it turns black only if the fourth
    // point is used.
    canvas.Polygon(square, 3);
    canvas.release();
    EXPECT_EQ(image.pixel(12, 28), qRgb(0, 0, 0)) << "the fourth point is part of the polygon";
}

TEST(Region, WindingRuleHitTest)
{
    const QPoint square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // The left and top sides count as inside and the right and bottom sides (x or y of 30) as
    // outside; the far-left point probes a very large coordinate.
    struct Case { int x, y; bool in; } cases[] = {
        {20, 20, true}, {10, 10, true}, {29, 29, true}, {30, 20, false}, {20, 30, false},
        {5, 20, false}, {-100000, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PolygonContains(square, 4, c.x, c.y), c.in) << c.x << "," << c.y;
    // PolygonContains takes a number of points rather than a last index: 4 for the whole square
    // above, and 2 here leaves only a segment.
    EXPECT_FALSE(PolygonContains(square, 2, 20, 20)) << "fewer than three points enclose nothing";
}

// The hit test answers as the polygon's winding-rule region does, pixel for pixel: inside, outside
// and on the fringe of sides at every slant, for a concave shape and a star whose middle the
// winding rule fills, without building the region where the answer is plain.
TEST(Region, HitTestIsTheRegionsPixelForPixel)
{
    // A convex quadrilateral, a concave arrow, a self-crossing star whose centre the winding rule
    // fills, a thin spike, and a triangle reaching past the left edge of the probed grid.
    const std::vector<std::vector<QPoint>> shapes = {
        {{3, 2}, {40, 9}, {29, 41}, {5, 30}},
        {{0, 0}, {40, 20}, {0, 40}, {20, 20}},
        {{32, 2}, {44, 44}, {2, 16}, {46, 16}, {8, 44}},
        {{10, 1}, {11, 47}, {12, 2}, {47, 20}},
        {{-30, 5}, {70, 6}, {20, 90}},
    };
    for (size_t k = 0; k < shapes.size(); ++k) {
        const QRegion region(QPolygon(QList<QPoint>(shapes[k].begin(), shapes[k].end())), Qt::WindingFill);
        // The grid runs from -2 to 49, so it also probes pixels just outside every shape.
        for (int y = -2; y < 50; ++y)
            for (int x = -2; x < 50; ++x)
                ASSERT_EQ(PolygonContains(shapes[k].data(), int(shapes[k].size()), x, y), region.contains(QPoint(x, y)))
                    << "shape " << k << " at " << x << "," << y;
    }
}

// A picture kept as strokes shows, replayed, exactly what painting it straight onto the pixels
// shows, stepped and smooth and at a pixel ratio of 2; removing it leaves nothing behind.
TEST(DisplayList, ReplayShowsWhatPaintingShows)
{
    // The pen and brush change between strokes, so the display list must record state as well as
    // shapes; the triangle again uses a count of 2 for three corners.
    const auto paint = [](TCanvas& canvas) {
        canvas.Pen.setWidth(2);
        canvas.MoveTo(3, 5);
        canvas.LineTo(60, 41);
        canvas.Pen.setStyle(psDot);
        canvas.Pen.setColor(clGray);
        canvas.LineTo(10, 60);
        canvas.Brush.setStyle(bsFDiagonal);
        canvas.Brush.setColor(clBlue);
        const QPoint corners[] = {{20, 20}, {50, 12}, {44, 50}};
        canvas.Polygon(corners, 2);
        canvas.Pen.setStyle(psSolid);
        canvas.Pen.setColor(clRed);
        canvas.Ellipse(30, 30, 41, 41);
        canvas.TextOut(5, 8, "AB1");
        canvas.flush();
    };
    for (const qreal ratio : {1.0, 2.0})
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << (smooth ? " smooth" : " stepped"));
            QImage direct = whiteImage(int(64 * ratio), int(64 * ratio));
            direct.setDevicePixelRatio(ratio);
            // Both images start from the same white pixels at the same pixel ratio, so any
            // difference comes from the painting alone.
            QImage replayed = direct.copy();
            TCanvas onImage(&direct);
            onImage.setSmooth(smooth);
            paint(onImage);
            onImage.release();
            TDisplayList list;
            // The list is sized in logical pixels, while the image holds 64 times the ratio device
            // pixels.
            list.setSize({64, 64});
            TCanvas onList(&list);
            onList.setSmooth(smooth);
            paint(onList);
            QPainter painter(&replayed);
            list.replay(painter);
            painter.end();
            // QImage's == compares the pixels themselves, so replay must match direct painting
            // pixel for pixel.
            EXPECT_TRUE(replayed == direct);
            EXPECT_FALSE(allWhite(replayed));
            // On a display list, erasing removes the recorded strokes instead of adding a white
            // fill.
            onList.ErasePainted(clWhite);
            EXPECT_TRUE(list.isEmpty());
        }
}

// Writing a whole file: regular files are replaced at once, everything else is written in place.
class FileWrite : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        // A marker text tells a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // The reason of a write that fails, empty for one that succeeds.
    static QString failureOf(const QString& path, const QByteArray& bytes)
    {
        // Turns a FileWriteError into its reason text, so tests compare one string whether the
        // write failed or not.
        try {
            ReplaceFileContent(path, bytes);
            return {};
        } catch (const FileWriteError& e) {
            return e.Reason();
        }
    }

    QStringList entries() const
    {
        // Hidden and System are needed to list dot-named temporary files, device nodes, fifos and
        // sockets.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(FileWrite, ANodeThatIsNoRegularFileIsWrittenInPlaceAndStays)
{
    ASSERT_TRUE(MakeDevice(path("full"), MemoryDevice::Full));
    ASSERT_TRUE(MakeDevice(path("null"), MemoryDevice::Null));
    ASSERT_TRUE(MakeFifo(path("pipe")));
    ASSERT_TRUE(QFile::link(path("pipe"), path("link-to-pipe")));
    // The full device refuses the bytes with the system's out-of-space message, and the null
    // device accepts them.
    EXPECT_EQ(failureOf(path("full"), "a,b\n"), "No space left on device");
    EXPECT_EQ(failureOf(path("null"), "a,b\n"), "");
    for (const char* name : {"pipe", "link-to-pipe"}) {
        // Both names lead to the same fifo, and the reader created before each write is where the
        // bytes are checked.
        PipeReader reader(path("pipe"));
        EXPECT_EQ(failureOf(path(name), "a,b\n"), "") << name;
        EXPECT_EQ(reader.bytes(), "a,b\n") << name;
    }
    const auto kind = [&](const char* name) {
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(path(name)).constData(), &info), 0) << name;
        return info.st_mode & S_IFMT;
    };
    // lstat does not follow links, so each node, the link included, must still be of its original
    // kind and not a replaced regular file.
    EXPECT_EQ(kind("full"), S_IFCHR);
    EXPECT_EQ(kind("null"), S_IFCHR);
    EXPECT_EQ(kind("pipe"), S_IFIFO);
    EXPECT_EQ(kind("link-to-pipe"), S_IFLNK);
    // Exactly the four nodes made above: the writes created nothing beside them.
    EXPECT_EQ(entries().size(), 4) << entries().join(' ').toStdString();

    // A link into /proc/self/fd, as /dev/stdout is: its text ("pipe:[N]") names no file.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The link's target is the write end of a fresh pipe, reached through /proc/self/fd.
    ASSERT_TRUE(QFile::link(QString("/proc/self/fd/%1").arg(ends[1]), path("link-to-descriptor")));
    EXPECT_EQ(failureOf(path("link-to-descriptor"), "a,b\n"), "");
    ::close(ends[1]);
    char received[16] = {};
    // The four bytes must arrive at the pipe's read end.
    EXPECT_EQ(::read(ends[0], received, sizeof received), 4);
    EXPECT_STREQ(received, "a,b\n");
    ::close(ends[0]);
}

TEST_F(FileWrite, AFolderOrASocketIsRefusedWithAReason)
{
    ASSERT_TRUE(QDir().mkpath(path("folder.png")));
    ASSERT_TRUE(MakeSocket(path("socket.png")));
    EXPECT_EQ(failureOf(path("folder.png"), "x"), "Is a directory");
    EXPECT_EQ(failureOf(path("socket.png"), "x"), "it is a socket, not a file");
    // A refused write leaves no file beside the folder or the socket.
    EXPECT_EQ(entries(), QStringList({"folder.png", "socket.png"}));
}

TEST_F(FileWrite, ARegularFileIsReplacedByARenameAndKeepsItsPermissions)
{
    QFile old(path("w.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old and longer");
    old.close();
    // Owner-only permissions, so the replacement can be seen to take the old file's mode.
    ASSERT_TRUE(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    struct stat before {}, after {};
    ASSERT_EQ(::stat(QFile::encodeName(path("w.pdf")).constData(), &before), 0);
    EXPECT_EQ(failureOf(path("w.pdf"), "new"), "");
    ASSERT_EQ(::stat(QFile::encodeName(path("w.pdf")).constData(), &after), 0);
    // A different inode shows the file was replaced by a rename rather than rewritten in place.
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's name";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(contentOf(path("w.pdf")), "new");
    EXPECT_EQ(entries(), QStringList{"w.pdf"});
}

// Every file a write creates on its way is hidden and named after its target.
TEST_F(FileWrite, TheTemporaryFileIsHiddenBesideItsTarget)
{
    // Non-blocking, so the read loop below ends once the queued events run out.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_CREATE), 0);
    EXPECT_EQ(failureOf(path("w.pdf"), "new"), "");
    EXPECT_EQ(failureOf(path("w.pdf"), "newer"), "");
    QStringList created;
    alignas(inotify_event) char events[4096];
    // Each event is a fixed header followed by len bytes of name, so p steps by both.
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
        for (const char* p = events; p < events + n; p += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(p)->len)
            created << QFile::decodeName(reinterpret_cast<const inotify_event*>(p)->name);
    ::close(watch);
    // One temporary file per write; a rename onto w.pdf raises a move event, not a create, so the
    // target itself is not counted.
    ASSERT_EQ(created.size(), 2);
    for (const QString& name : created)
        EXPECT_TRUE(QRegularExpression("^\\.w\\.pdf\\.[A-Za-z0-9]{6}$").match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(contentOf(path("w.pdf")), "newer");
}

// The temporary files of writers that were killed go with the next write to the same name; one
// that a running writer holds (locked) stays, and so does every other name.
TEST_F(FileWrite, AWriteRemovesTheStaleTemporaryFilesOfItsTarget)
{
    // Two stale temporaries of the right form, one that will be held, one with a five-character
    // suffix, one for another target, and one not hidden.
    const char* const names[] = {".w.pdf.k1LL3d", ".w.pdf.Ab3dEf", ".w.pdf.held99", ".w.pdf.short", ".x.pdf.k1LL3d",
                                 "w.pdf.k1LL3d"};
    for (const char* name : names) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const int held = ::open(QFile::encodeName(path(".w.pdf.held99")).constData(), O_RDONLY | O_CLOEXEC);
    // An exclusive flock on the file stands for a writer still running.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(failureOf(path("w.pdf"), "new"), "");
    ::close(held);
    // Only the two unlocked temporaries of w.pdf are gone; every other name stays beside the new
    // w.pdf.
    EXPECT_EQ(entries(), QStringList({".w.pdf.held99", ".w.pdf.short", ".x.pdf.k1LL3d", "w.pdf", "w.pdf.k1LL3d"}));
}
