/*
 * Tests the settings file reader and writer, and the drawing preferences and dialog built on them.
 * A fixture opens a settings file in a fresh temporary folder through OpenSettingsFile, and resets
 * CurrentSolid, SettingsFile and DrawingPreferences afterwards so no test sees another's globals.
 * The TIniFile tests cover how keys are found, in-place writes that keep every other byte, number
 * and flag parsing, failed writes, links, batched writes and files that must not be read. The
 * preference tests follow values from the file through ApplyPreferences into DrawingPreferences
 * and the current solid. The dialog tests drive TForm3 from inside its modal loop, through a
 * zero-delay timer set up before RunPreferencesDialog.
 */
#include "prefs/preferences.h"
#include "prefs/preferencesdialog.h"
#include "solid/solidlist.h"
#include "storagefixtures.h"
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Corners of a cube of side 2 centred on the origin; indices 0 to 3 have y = -1 and 4 to 7 have y
// = 1.
const Point3D CubeVertices[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
// Laid out as six runs of a 4 followed by four corner indices, then a closing 0, matching the face
// count 6 passed with it to gxObject.
const int32_t CubeFaces[] = {4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                             4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};

// A settings file in a fresh folder, opened as SettingsFile; the globals are reset afterwards.
class SettingsTest : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before it runs, so no test ever works without its
    // temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        OpenSettingsFile(path);
    }
    // Several tests point CurrentSolid at a cube on their own stack, so it must be cleared before
    // that cube is gone.
    void TearDown() override
    {
        CurrentSolid = nullptr;
        SettingsFile.reset();
        DrawingPreferences = {};
    }

    // A failed ASSERT inside this helper ends only the helper; the test goes on and reports the
    // failure at the end.
    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(WriteBytes(path, bytes)); }
    // An unopenable file reads as "<missing>" rather than as empty, so a file that vanished never
    // passes for one that is empty.
    QByteArray readFile() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Declared before path on purpose: members are initialised in declaration order, and path is
    // built from dir.
    QTemporaryDir dir;
    QString path = dir.filePath("VekForge.ini");
};

// Lets writes past the given size fail as on a full disk, whoever runs the tests (root too).
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit, keeping the hard maximum, so the destructor may raise
    // it again without privilege. The limit binds root as well, unlike file permissions.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // The default action for SIGXFSZ ends the process; with the signal ignored, an oversized
        // write fails with an error instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and the handler second, so a write past the old size can no longer
    // raise the signal once its default action is back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// The first line of every write error; the tests append a newline and the system's reason.
std::string writeError(const QString& path)
{
    return ("Unable to write to " + path).toStdString();
}

} // namespace

using IniFile = SettingsTest;

// The cases show that names match in any case and with spaces trimmed, CRLF and a leading byte
// order mark are ignored, and the first matching key wins even across a second section differing
// only in case. Keys before any header or in another section do not count. Comment lines and lines
// without '=' are skipped, and quotes are stripped. An unclosed header still opens its section,
// and only the first '=' splits: "vWidth==5" reads "=5". An empty value reads as empty, not as the
// default.
TEST_F(IniFile, ReadFindsKeysAsTheProfileFunctionsDo)
{
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"[Main]\nvWidth=5\n", "main", "VWIDTH", "5"},
        {"[ Main ]\n  vWidth  =  5 7  \n", "Main", "vWidth", "5 7"},
        {"[Main]\r\nvWidth=5\r\npRad=6\r\n", "Main", "vWidth", "5"},
        {"\xEF\xBB\xBF[Main]\nvWidth=5", "Main", "vWidth", "5"},
        {"[Main]\nvWidth=5\nvWidth=6\n[main]\nvWidth=7\n", "Main", "vWidth", "5"},
        {"[Window]\nvWidth=5\n[Main]\npRad=6\n", "Main", "vWidth", "<default>"},
        {"vWidth=5\n[Main]\n", "Main", "vWidth", "<default>"},
        {"[Main]\n;vWidth=5\nvWidth\n", "Main", "vWidth", "<default>"},
        {"[Main]\nvWidth=\"5\"\nsColor='x y'\n", "Main", "vWidth", "5"},
        {"[Main]\nvWidth=\"5\"\nsColor='x y'\n", "Main", "sColor", "x y"},
        {"[Main\nvWidth=5\n", "Main", "vWidth", "5"},
        {"[Main]\nvWidth==5\n", "Main", "vWidth", "=5"},
        {"[Main]\nvWidth=\n", "Main", "vWidth", ""},
    };
    // One object serves every case. The second case's "5 7" after the first's "5" shows that each
    // read goes back to the file instead of a copy held from an earlier read.
    TIniFile ini(path);
    for (const Case& c : cases) {
        writeFile(c.file);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>").toStdString(), c.expected)
            << c.file;
    }
}

TEST_F(IniFile, WriteChangesOneKeyAndKeepsEveryOtherByte)
{
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    };
    const Case cases[] = {
        // In place, in the key's own spelling, comments, order and other sections kept.
        {"; mine\n[Window]\nLeft=1\n\n[Main]\npRad=6\nVWIDTH = 5 ; old\n# x\n[Other]\nvWidth=1\n",
         "main", "vWidth",
         "; mine\n[Window]\nLeft=1\n\n[Main]\npRad=6\nVWIDTH = 7\n# x\n[Other]\nvWidth=1\n"},
        // A missing key goes after the last entry of its section, before the blank line.
        {"[Main]\npRad=6\n; note\n\n[Window]\nLeft=1\n", "Main", "vWidth",
         "[Main]\npRad=6\nvWidth=7\n; note\n\n[Window]\nLeft=1\n"},
        {"[Main]\n[Window]\n", "Main", "vWidth", "[Main]\nvWidth=7\n[Window]\n"},
        {"[Window]\nLeft=1\n[Main]\npRad=6", "Main", "vWidth",
         "[Window]\nLeft=1\n[Main]\npRad=6\nvWidth=7\n"},
        // A missing section goes at the end of the file.
        {"[Window]\nLeft=1", "Main", "vWidth", "[Window]\nLeft=1\n[Main]\nvWidth=7\n"},
        {"", "Main", "vWidth", "[Main]\nvWidth=7\n"},
        // Windows line breaks and the byte order mark stay.
        {"\xEF\xBB\xBF[Main]\r\nvWidth=5\r\npRad=6\r\n", "Main", "vWidth",
         "\xEF\xBB\xBF[Main]\r\nvWidth=7\r\npRad=6\r\n"},
        {"[Main]\r\npRad=6\r\n", "Main", "vWidth", "[Main]\r\npRad=6\r\nvWidth=7\r\n"},
        {"\xEF\xBB\xBF", "Main", "vWidth", "\xEF\xBB\xBF[Main]\nvWidth=7\n"},
    };
    TIniFile ini(path);
    for (const Case& c : cases) {
        writeFile(c.before);
        // The first case shows the replaced line keeps the key's spelling VWIDTH and its spaces
        // around '=', but loses its trailing "; old" comment. The fourth shows a final line
        // without a break gets one before the new key.
        ini.WriteString(c.section, c.key, "7");
        EXPECT_EQ(readFile().toStdString(), c.after) << c.before;
    }
}

// WriteFloat writes whole numbers without a decimal point and 1/3 with 15 significant digits.
// ReadFloat accepts surrounding spaces and exponents; empty text, trailing letters, a comma or hex
// all give the default -42.
TEST_F(IniFile, NumbersAndFlags)
{
    TIniFile ini(path);
    const std::pair<double, const char*> written[] = {
        {16744576, "16744576"}, {-1, "-1"}, {0, "0"}, {2.5, "2.5"},
        {1.0 / 3, "0.333333333333333"}, {2147483647, "2147483647"}};
    for (const auto& [value, text] : written) {
        ini.WriteFloat("Main", "x", value);
        EXPECT_EQ(ini.ReadString("Main", "x", "").toStdString(), text);
    }

    const std::pair<const char*, double> read[] = {
        {" 5.7 ", 5.7}, {"-2.9", -2.9}, {"1e3", 1000}, {"", -42}, {"abc", -42}, {"5.7abc", -42},
        {"5,7", -42}, {"0x10", -42}};
    for (const auto& [text, value] : read) {
        ini.WriteString("Main", "x", text);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "x", -42), value) << text;
    }
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "missing", -42), -42);

    // Each row is the stored text, the default passed and the result. Nonzero integers, 0x10
    // included, read true and "0" reads false, although ReadFloat refuses hex above. Text such as
    // "abc" or "" gives back whichever default was passed.
    const std::tuple<const char*, bool, bool> flags[] = {
        {"1", false, true}, {"2", false, true}, {"-1", false, true}, {"0", true, false},
        {"0x10", false, true}, {"abc", true, true}, {"abc", false, false}, {"", true, true},
        {"1.5", false, false}};
    for (const auto& [text, def, value] : flags) {
        ini.WriteString("Window", "MToolBar", text);
        EXPECT_EQ(ini.ReadBool("Window", "MToolBar", def), value) << text;
    }
    ini.WriteBool("Window", "MToolBar", false);
    EXPECT_EQ(ini.ReadString("Window", "MToolBar", "").toStdString(), "0");
}

// Each way a write can fail gives the system's reason and leaves the folder as it was: the old
// file, and no temporary file beside it.
TEST_F(IniFile, FailedWriteGivesTheSystemsReasonAndLeavesEverythingAsItWas)
{
    // CRLF endings and a comment line make any rewrite of the old file visible byte for byte.
    const QByteArray old = "; keep me\r\n[Main]\r\nvWidth=5\r\n";
    struct Row {
        const char* name;
        std::function<QString(const QString& folder)> prepare;  // returns the settings file's name
        const char* cause;
        bool root = true;  // whether the row can fail for root, who may write anywhere
    };
    // Uses EXPECT rather than ASSERT because the lambda has to return the name.
    const auto withOld = [&](const QString& name) {
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        return name;
    };
    // QFile::link(target, name) makes name a symbolic link to target; the target need not exist.
    const auto link = [](const QString& target, const QString& name) {
        EXPECT_TRUE(QFile::link(target, name));
        return name;
    };
    // Each row makes the settings path unwritable in a different way: a folder in its place, a
    // missing parent folder, a link into a missing folder, two links pointing at each other, a
    // read-only file and a folder without write permission.
    const Row rows[] = {
        {"a folder", [](const QString& d) { QDir(d).mkdir("s.ini"); return d + "/s.ini"; }, "Is a directory"},
        {"a missing folder", [](const QString& d) { return d + "/none/s.ini"; }, "No such file or directory"},
        {"a link into a missing folder", [&](const QString& d) { return link(d + "/none/s.ini", d + "/s.ini"); },
         "No such file or directory"},
        {"a loop of links", [&](const QString& d) { link(d + "/b.ini", d + "/a.ini"); return link(d + "/a.ini", d + "/b.ini"); },
         "Too many levels of symbolic links"},
        {"a read-only file", [&](const QString& d) {
             const QString name = withOld(d + "/s.ini");
             QFile::setPermissions(name, QFile::ReadOwner);
             return name;
         }, "Permission denied", false},
        {"a read-only folder", [&](const QString& d) {
             const QString name = withOld(d + "/s.ini");
             // Without write permission on the folder nothing can be created or renamed in it. The
             // permission is given back at the end of the loop so QTemporaryDir can remove the
             // folder.
             QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner);
             return name;
         }, "Permission denied", false},
    };
    for (const Row& r : rows) {
        // Root passes permission checks, so the two permission rows cannot fail for it and are
        // skipped when the effective user id is 0.
        if (!r.root && geteuid() == 0)
            continue;
        QTemporaryDir folder;
        const QString name = r.prepare(folder.path());
        // QDir::System makes Qt list broken symbolic links on Unix, so a dangling link left behind
        // would show up too, as would a hidden temporary file.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        TIniFile ini(name);
        // Reaching ADD_FAILURE means the write did not throw. It is non-fatal, so the folder check
        // below still runs.
        try {
            ini.WriteFloat("Main", "vWidth", 7);
            ADD_FAILURE() << r.name << ": no error";
        } catch (const EIniFileException& e) {
            // The message is exactly two lines: the writeError line, then the system's reason for
            // this row.
            EXPECT_EQ(e.what(), writeError(name) + "\n" + r.cause) << r.name;
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before) << r.name;
        // Applied after every row; it only matters for the read-only folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A full disk: the old file stays whole.
    writeFile(old);
    TIniFile ini(path);
    {
        // The limit equals the old file's size, so any content longer than the old bytes cannot be
        // written. The added vColor line makes the new content longer.
        FileSizeLimit fullDisk(old.size());
        EXPECT_THROW(ini.WriteString("Main", "vColor", "16744576"), EIniFileException);
    }
    EXPECT_EQ(readFile(), old);
    // Only the settings file remains in the fixture folder: no temporary file is left behind by
    // the failed write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"VekForge.ini"});
}

// A link whose target does not exist yet is a settings file not written yet.
TEST_F(IniFile, WritingThroughALinkCreatesOrReplacesItsTargetAndKeepsTheLink)
{
    struct Row {
        const char* name;
        // A relative name is resolved from the folder holding the link, as the system resolves
        // symbolic links.
        QStringList links;  // each link points at the next name; the last one at the target
        bool targetExists;
    };
    const Row rows[] = {
        {"relative link to a missing file", {"s.ini", "target.ini"}, false},
        {"absolute link to a missing file", {"s.ini", dir.filePath("sub/target.ini")}, false},
        {"two links to a missing file", {"s.ini", "middle.ini", "sub/target.ini"}, false},
        {"link to an existing file", {"s.ini", "target.ini"}, true},
    };
    // The sub folder exists, so sub/target.ini is a missing file in an existing folder, not a
    // missing folder.
    QDir(dir.path()).mkdir("sub");
    for (const Row& r : rows) {
        // absoluteFilePath leaves an absolute name as it is and resolves a relative one against
        // the fixture folder.
        const QString target = QDir(dir.path()).absoluteFilePath(r.links.back());
        // Clears the target left by the previous row; on a missing file the call fails harmlessly.
        QFile::remove(target);
        if (r.targetExists) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("[Main]\nvWidth=1\n");
        }
        for (int i = 0; i + 1 < r.links.size(); ++i) {
            // QFile::link refuses to replace an existing file, so the previous row's link is
            // removed first.
            QFile::remove(dir.filePath(r.links[i]));
            ASSERT_TRUE(QFile::link(r.links[i + 1], dir.filePath(r.links[i]))) << r.name;
        }
        TIniFile ini(dir.filePath("s.ini"));
        // Two writes in turn: the expected text shows the second write read the first write's
        // result through the links. Where the target existed, its vWidth=1 was replaced.
        ini.WriteFloat("Main", "vWidth", 7);
        ini.WriteFloat("Main", "pRad", 8);
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << r.name;
        EXPECT_EQ(written.readAll().toStdString(), "[Main]\nvWidth=7\npRad=8\n") << r.name;
        // Each name is still a link to the same next name, so the writes replaced the target
        // rather than turning a link into a plain file.
        for (int i = 0; i + 1 < r.links.size(); ++i)
            EXPECT_EQ(QFileInfo(dir.filePath(r.links[i])).symLinkTarget(),
                      QDir(dir.path()).absoluteFilePath(r.links[i + 1])) << r.name << ": the link stays";
    }
}

// A command's keys go in together; each line keeps its own ending, and added lines take the
// ending most lines of the file have.
TEST_F(IniFile, OneWriteSetsAllItsKeysAndKeepsEachLinesEnding)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // Endings that already exist are kept per line, and added lines take the majority ending. The
    // first file has four CRLF lines against two LF lines, so the added section uses CRLF. The
    // second has three LF lines against one CRLF, so it uses LF. With one line of each, the third
    // and fourth cases follow the first line's ending. In the file with only lone CR characters,
    // Left=1 is not replaced and a new Left=9 line follows it.
    const Case cases[] = {
        {"; mine\r\n[Main]\r\npRad=6\nvWidth=5\r\n[Other]\nx=1\r\n",
         "; mine\r\n[Main]\r\npRad=8\nvWidth=7\r\n[Other]\nx=1\r\n[Window]\r\nLeft=9\r\n"},
        {"[Main]\npRad=6\r\n; c\n\n", "[Main]\npRad=8\r\nvWidth=7\n; c\n\n[Window]\nLeft=9\n"},
        {"[Main]\r\npRad=6\n", "[Main]\r\npRad=8\nvWidth=7\r\n[Window]\r\nLeft=9\r\n"},
        {"[Main]\npRad=6\r\n", "[Main]\npRad=8\r\nvWidth=7\n[Window]\nLeft=9\n"},
        {"[Main]\r\npRad=6", "[Main]\r\npRad=8\r\nvWidth=7\r\n[Window]\r\nLeft=9\r\n"},
        {"[Window]\rLeft=1\r", "[Window]\rLeft=1\r\nLeft=9\n[Main]\npRad=8\nvWidth=7\n"},
        {"", "[Main]\npRad=8\nvWidth=7\n[Window]\nLeft=9\n"},
    };
    for (const Case& c : cases) {
        writeFile(c.before);
        auto storage = std::make_shared<FirstWriteOnly>();
        TIniFile ini(path, storage);
        TIniChanges changes;
        changes.WriteFloat("Main", "pRad", 8);
        changes.WriteFloat("Main", "vWidth", 7);
        changes.WriteFloat("Window", "Left", 9);
        // All three keys, in two sections, go to the file through this single Write call.
        ini.Write(changes);
        EXPECT_EQ(readFile().toStdString(), c.after) << c.before;
    }
}

namespace {

// A settings file that exists but cannot be read, whoever runs the tests.
class Unreadable : public TIniStorage {
public:
    // Reports the file as existing but unreadable with a fixed reason, whoever runs the test.
    TIniText Read(const QString&) const override
    {
        return {TIniText::State::Unreadable, {}, "Permission denied"};
    }
    // Counts replacement attempts instead of touching the disk, so the test can prove none was
    // made.
    void Replace(const QString&, const QByteArray&) override { ++writes; }

    int writes = 0;
};

} // namespace

TEST_F(IniFile, AFileThatCannotBeReadReadsAsDefaultsAndIsNeverReplaced)
{
    // Reads give defaults and ReadError gives the reason. A write throws with that same reason and
    // never reaches Replace, so a file that could not be read is not replaced by one holding only
    // the new key.
    auto storage = std::make_shared<Unreadable>();
    TIniFile ini(path, storage);
    EXPECT_EQ(ini.ReadError(), "Permission denied");
    EXPECT_EQ(ini.ReadFloat("Main", "pRad", 3), 3);
    try {
        ini.WriteFloat("Main", "pRad", 6);
        ADD_FAILURE() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.what(), writeError(path) + "\nPermission denied");
    }
    EXPECT_EQ(storage->writes, 0);

    // A readable file and a missing file both report no read error; a missing file is only a file
    // not written yet.
    writeFile("[Main]\npRad=6\n");
    EXPECT_EQ(TIniFile(path).ReadError(), "");
    EXPECT_EQ(TIniFile(dir.filePath("missing.ini")).ReadError(), "");
}

// A device or a pipe may never end and loses what is read from it; a file past 1 MB is none of
// ours. Neither is read, and neither is ever replaced.
TEST_F(IniFile, OnlyARegularFileOfAtMostOneMegabyteIsRead)
{
    const QByteArray settings = "[Main]\npRad=6\n";
    // Exactly 1024 * 1024 bytes: the 14 bytes of settings, then 1048562 semicolons forming one
    // comment line. big.ini adds one byte and is refused; full.ini is read.
    const QByteArray oneMegabyte = settings + QByteArray(1024 * 1024 - settings.size(), ';');
    // An empty cause marks the one file that must read normally and is left unwritten.
    const struct {
        const char* name;
        MakeNode make;
        const char* cause;
    } cases[] = {
        {"zero.ini", DeviceNode(MemoryDevice::Zero),
         "it is not a regular file (a pipe, a device or a socket)"},
        {"pipe.ini", MakeFifo, "it is not a regular file (a pipe, a device or a socket)"},
        {"big.ini", FileNode(oneMegabyte + ';'),
         "it is larger than 1 MB, far more than any settings file"},
        {"full.ini", FileNode(oneMegabyte), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(c.name);
        ASSERT_TRUE(c.make(file));
        TIniFile ini(file);
        EXPECT_EQ(ini.ReadError(), c.cause);
        // A refused file gives the default 3; the accepted one gives its stored 6.
        EXPECT_EQ(ini.ReadFloat("Main", "pRad", 3), *c.cause ? 3 : 6);
        if (!*c.cause)
            continue;
        const QFileInfo before(file);
        // The write must throw, and the node must keep its kind and size: the device stays a
        // device and the large file keeps its length.
        EXPECT_THROW(ini.WriteFloat("Main", "pRad", 7), EIniFileException);
        EXPECT_EQ(QFileInfo(file).isFile(), before.isFile());
        EXPECT_EQ(QFileInfo(file).size(), before.size());
    }
}

// Whatever bytes the file holds, a written key reads back and other keys read as before.
TEST_F(IniFile, ArbitraryContentSurvivesAWrite)
{
    // Fragments of headers, keys in several cases, '=', ';', spaces, every line ending, a byte
    // order mark, two more bytes and a NUL. Random joins of them make malformed files.
    const QByteArray pieces[] = {"[Main]", "[main", "[Window]", "]", "vwidth", "VWidth", "pRad",
                                 "Left",   "=",     "6",        ";",  " ",      "\n",     "\r\n",
                                 "\r",     "\xEF\xBB\xBF",      "\xFF\xFE", QByteArray(1, '\0')};
    // A fixed seed makes every round reproducible when one fails.
    QRandomGenerator random(2024);
    TIniFile ini(path);
    for (int round = 0; round < 400; ++round) {
        QByteArray content;
        // Each file joins 0 to 29 pieces, so the empty file is among the inputs too.
        const int count = random.bounded(30);
        for (int i = 0; i < count; ++i)
            content += pieces[random.bounded(int(std::size(pieces)))];
        writeFile(content);
        const QString pRad = ini.ReadString("Main", "pRad", "<none>");
        const QString left = ini.ReadString("Window", "Left", "<none>");
        ini.WriteString("Main", "vWidth", "7");
        // Stops at the first bad round and prints its content in hex, since it may hold NUL and
        // control bytes.
        ASSERT_EQ(ini.ReadString("Main", "vWidth", "<none>"), "7") << content.toHex().data();
        ASSERT_EQ(ini.ReadString("Main", "pRad", "<none>"), pRad) << content.toHex().data();
        ASSERT_EQ(ini.ReadString("Window", "Left", "<none>"), left) << content.toHex().data();
    }
}

using Preferences = SettingsTest;

TEST_F(Preferences, DefaultSettingsPathIsInTheConfigurationFolder)
{
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration folder at a folder not created yet; the second check shows
    // DefaultSettingsPath creates it.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    EXPECT_EQ(DefaultSettingsPath(), dir.filePath("config/VekForge.ini"));
    EXPECT_TRUE(QDir(dir.filePath("config")).exists());
    // Puts the variable back exactly as it was, unset included, so later tests see the real
    // environment.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", old);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(Preferences, WithoutFileTheSolidGetsTheDefaults)
{
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    CurrentSolid = &cube;
    // With no file, the record equals the defaults and the cube takes them. The last check shows
    // applying preferences does not create the file.
    ApplyPreferences();
    EXPECT_EQ(DrawingPreferences, DefaultDrawingPreferences);
    EXPECT_EQ((std::tuple{cube.VisibleStyle, cube.VisibleColor, cube.VisibleWidth}),
              (std::tuple{psSolid, 0, 2}));
    EXPECT_EQ((std::tuple{cube.HiddenStyle, cube.HiddenColor, cube.HiddenWidth}),
              (std::tuple{psDot, 8421504, 1}));
    EXPECT_EQ((std::tuple{cube.SectionStyle, cube.SectionColor}), (std::tuple{bsSolid, 16744576}));
    EXPECT_EQ((std::tuple{cube.PointColor, cube.PointWidth, cube.PointRadius}),
              (std::tuple{255, 1, 3}));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Preferences, KeysInAnyOrderAndCaseReachTheSolid)
{
    // Keys in mixed case and in no fixed order; the [window] section holds none of these keys.
    writeFile("[window]\nLeft=3\n[MAIN]\nPRAD=9\npwidth=4\nSStyle=7\nsColor=65280\npColor=0\n"
              "nvWidth=3\nvWidth=6\nnvStyle=5\nvStyle=1\nnvColor=255\nvColor=16711680\n");
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    CurrentSolid = &cube;
    ApplyPreferences();
    // The record's field order, read from this file: vColor, nvColor, pColor, sColor, vStyle,
    // nvStyle, vWidth, nvWidth, pWidth, pRad, sStyle. It differs from the order the dialog writes
    // them.
    EXPECT_EQ(DrawingPreferences,
              (DrawingPreferencesRecord{16711680, 255, 0, 65280, 1, 5, 6, 3, 4, 9, 7}));
    EXPECT_EQ((std::tuple{cube.VisibleStyle, cube.VisibleColor, cube.VisibleWidth}),
              (std::tuple{psDash, 16711680, 6}));
    EXPECT_EQ((std::tuple{cube.HiddenStyle, cube.HiddenColor, cube.HiddenWidth}),
              (std::tuple{psClear, 255, 3}));
    EXPECT_EQ((std::tuple{cube.SectionStyle, cube.SectionColor}), (std::tuple{bsDiagCross, 65280}));
    EXPECT_EQ((std::tuple{cube.PointColor, cube.PointWidth, cube.PointRadius}),
              (std::tuple{0, 4, 9}));
}

TEST_F(Preferences, HandEditedValuesAreMadeSafe)
{
    using Change = std::function<void(DrawingPreferencesRecord&)>;
    // Each case is the whole Main section, and its change turns the defaults into the expected
    // record. Fractions are cut: 5.7 gives 5 and 9.99 gives 9. Widths of 0 or below give 1, and
    // too large gives 100, up to 2147483647. Beyond that, infinities, NaN and text are ignored.
    // Style 7 is ignored for lines but taken for the section, and 8 is ignored. 16777471, which is
    // 16777216 + 255, reads as 255, while 1e20 is ignored.
    const std::pair<const char*, Change> cases[] = {
        {"pRad=6", [](auto& p) { p.pRad = 6; }},
        {"vWidth=5.7", [](auto& p) { p.vWidth = 5; }},
        {"vWidth= 9.99 ", [](auto& p) { p.vWidth = 9; }},
        {"vWidth=abc", [](auto&) {}},
        {"vWidth=", [](auto&) {}},
        {"vWidth=0", [](auto& p) { p.vWidth = 1; }},
        {"vWidth=-2.9", [](auto& p) { p.vWidth = 1; }},
        {"nvWidth=250", [](auto& p) { p.nvWidth = 100; }},
        {"pWidth=2147483647", [](auto& p) { p.pWidth = 100; }},
        {"pWidth=2147483648", [](auto&) {}},
        {"pWidth=-1e300", [](auto&) {}},
        {"pWidth=nan", [](auto&) {}},
        {"pWidth=inf", [](auto&) {}},
        {"vStyle=258", [](auto& p) { p.vStyle = psDot; }},
        {"vStyle=6.9", [](auto& p) { p.vStyle = psInsideFrame; }},
        {"vStyle=7", [](auto&) {}},
        {"nvStyle=-1", [](auto&) {}},
        {"sStyle=7", [](auto& p) { p.sStyle = bsDiagCross; }},
        {"sStyle=8", [](auto&) {}},
        {"vColor=-1", [](auto& p) { p.vColor = 0xFFFFFF; }},
        {"pColor=16777471", [](auto& p) { p.pColor = 255; }},
        {"sColor=1e20", [](auto&) {}},
    };
    for (const auto& [line, change] : cases) {
        // The file is rewritten for every case, so each case starts from defaults plus its one
        // line.
        writeFile(QByteArray("[Main]\n") + line + "\n");
        DrawingPreferencesRecord expected = DefaultDrawingPreferences;
        change(expected);
        ApplyPreferences();
        EXPECT_EQ(DrawingPreferences, expected) << line;
    }
}

namespace {

// Runs action once the dialog's modal loop has started. The action must close the dialog.
void whenShown(std::function<void()> action)
{
    // A zero-delay timer fires only once an event loop runs, here the dialog's modal loop inside
    // RunPreferencesDialog. It must be set before that call, and an action that leaves the dialog
    // open would keep the loop running.
    QTimer::singleShot(0, action);
}

void setSpinText(SpinEdit* spin, const QString& text)
{
    // Select-all then Backspace empties the field, so it ends up holding exactly the typed text,
    // or nothing for "".
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
}

// The dialog's write order for the eleven keys: vColor, nvColor, vWidth, nvWidth, vStyle, nvStyle,
// sColor, pColor, sStyle, pWidth, pRad.
const char* const AllDefaultsWritten = "[Main]\nvColor=0\nnvColor=8421504\nvWidth=2\nnvWidth=1\n"
                                       "vStyle=0\nnvStyle=2\nsColor=16744576\npColor=255\n"
                                       "sStyle=0\npWidth=1\npRad=3\n";

} // namespace

using PreferencesDialog = SettingsTest;

TEST_F(PreferencesDialog, OkWithoutChangesWritesAllElevenKeysInOrder)
{
    TForm3 dialog;
    whenShown([&] { dialog.Button1->click(); });
    RunPreferencesDialog(dialog);
    EXPECT_EQ(readFile().toStdString(), AllDefaultsWritten);
}

TEST_F(PreferencesDialog, NotOkLeavesTheFileUntouched)
{
    // Lower-case section, upper-case key and CRLF endings, so any rewrite would change these
    // bytes.
    const QByteArray old = "; hand made\r\n[main]\r\nVWIDTH=5\r\n[Window]\r\nLeft=7\r\n";
    const std::pair<const char*, std::function<void(TForm3&)>> ways[] = {
        {"Cancel", [](TForm3& d) { d.Button3->click(); }},
        {"close box", [](TForm3& d) { d.close(); }},
        {"Esc", [](TForm3& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& [way, leave] : ways) {
        writeFile(old);
        TForm3 dialog;
        // Changes every kind of control before leaving, so a rejected dialog that stored anything
        // would alter the file. vWidth staying 5 shows the file's value, not the dialog's 40, is
        // in force.
        whenShown([&] {
            dialog.vPanel->setColor(clLime);
            dialog.vsCombo->setCurrentIndex(3);
            dialog.sCombo->setCurrentIndex(0);
            dialog.vwSpin->setValue(40);
            leave(dialog);
        });
        RunPreferencesDialog(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << way;
        EXPECT_EQ(readFile(), old) << way;
        EXPECT_EQ(DrawingPreferences.vWidth, 5) << way;
    }
}

TEST_F(PreferencesDialog, OkStoresTheChoicesAndAppliesThem)
{
    // Out-of-range values are shown clamped: 0 as 1 and 250 as 100. On OK these clamped values are
    // written over their own lines, and the seven missing keys are appended in the dialog's order.
    writeFile("[Main]\nvWidth=0\nnvWidth=250\npWidth=0\npRad=250\n");
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    CurrentSolid = &cube;
    TForm3 dialog;
    whenShown([&] {
        EXPECT_EQ(dialog.vwSpin->value(), 1);
        EXPECT_EQ(dialog.nwSpin->value(), 100);
        EXPECT_EQ(dialog.pwSpin->value(), 1);
        EXPECT_EQ(dialog.prSpin->value(), 100);
        dialog.nvPanel->setColor(clNavy);
        dialog.nsCombo->setCurrentIndex(4);
        dialog.sCombo->setCurrentIndex(6);
        dialog.Button1->click();
    });
    RunPreferencesDialog(dialog);
    EXPECT_EQ(readFile().toStdString(),
              "[Main]\nvWidth=1\nnvWidth=100\npWidth=1\npRad=100\nvColor=0\nnvColor=8388608\n"
              "vStyle=0\nnvStyle=4\nsColor=16744576\npColor=255\nsStyle=6\n");
    EXPECT_EQ((std::tuple{cube.HiddenStyle, cube.HiddenColor, cube.HiddenWidth}),
              (std::tuple{psDashDotDot, clNavy, 100}));
    EXPECT_EQ(cube.SectionStyle, bsCross);
}

TEST_F(PreferencesDialog, ASpinFieldWithoutANumberStoresOne)
{
    const std::pair<const char*, std::function<void(TForm3&)>> confirms[] = {
        {"OK clicked", [](TForm3& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); }},
        {"Enter in the field", [](TForm3& d) { QTest::keyClick(d.vwSpin, Qt::Key_Return); }},
    };
    for (const auto& [confirm, how] : confirms) {
        TForm3 dialog;
        whenShown([&] {
            // Activating the window lets the key clicks reach the fields. If Enter has not closed
            // the dialog, reject() lets RunPreferencesDialog return, and the Accepted check then
            // fails instead of the test hanging.
            dialog.activateWindow();
            setSpinText(dialog.vwSpin, "");
            setSpinText(dialog.prSpin, "");
            how(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        RunPreferencesDialog(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << confirm;
        EXPECT_EQ(SettingsFile->ReadString("Main", "vWidth", "").toStdString(), "1") << confirm;
        EXPECT_EQ(SettingsFile->ReadString("Main", "pRad", "").toStdString(), "1") << confirm;
    }
}

TEST_F(PreferencesDialog, AStyleOutsideItsListShowsNoItemAndStoresTheDefault)
{
    TForm3 dialog;
    DrawingPreferencesRecord p = DefaultDrawingPreferences;
    // Each style lies past its list's last position, so fill selects no item. store then writes
    // the default for each, giving the same bytes as an untouched dialog.
    p.vStyle = 9;
    p.nvStyle = 200;
    p.sStyle = 8;
    dialog.fill(p);
    EXPECT_EQ(dialog.vsCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.nsCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.sCombo->currentIndex(), -1);
    dialog.store(*SettingsFile);
    EXPECT_EQ(readFile().toStdString(), AllDefaultsWritten);
}

TEST_F(PreferencesDialog, OkStoresAllElevenKeysInOneReplacement)
{
    writeFile("; mine\n[Main]\npRad=6\n");
    auto storage = std::make_shared<FirstWriteOnly>();
    // Replaces the fixture's settings file for the rest of the test; TearDown resets it as usual.
    SettingsFile = std::make_unique<TIniFile>(path, storage);
    TForm3 dialog;
    whenShown([&] {
        dialog.prSpin->setValue(9);
        dialog.Button1->click();
    });
    RunPreferencesDialog(dialog);
    // The comment line and pRad stay in place with the new value 9. The other ten keys follow in
    // the dialog's order with pRad left out.
    EXPECT_EQ(readFile().toStdString(),
              "; mine\n[Main]\npRad=9\nvColor=0\nnvColor=8421504\nvWidth=2\nnvWidth=1\nvStyle=0\n"
              "nvStyle=2\nsColor=16744576\npColor=255\nsStyle=0\npWidth=1\n");
    EXPECT_EQ(DrawingPreferences.pRad, 9);
}

TEST_F(PreferencesDialog, WriteErrorSaysTheChangesWereNotApplied)
{
    const QByteArray old = "[Main]\nvColor=5\n";
    writeFile(old);
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    CurrentSolid = &cube;
    // Loads vColor=5 into the cube first, so the checks afterwards can tell old values from the
    // dialog's.
    ApplyPreferences();
    TForm3 dialog;
    whenShown([&] {
        dialog.vPanel->setColor(0x123456);
        dialog.pPanel->setColor(clGreen);
        dialog.Button1->click();
    });
    // Room for a few more bytes only.
    FileSizeLimit fullDisk(old.size() + 30);
    try {
        RunPreferencesDialog(dialog);
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.what(), writeError(path) + "\nFile too large\nYour changes were not applied.");
    }
    // Nothing is half-applied: the file is unchanged, and the cube keeps vColor 5 and the default
    // point colour 255 instead of the chosen colours.
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(cube.VisibleColor, 5);
    EXPECT_EQ(cube.PointColor, 255);
}

TEST_F(PreferencesDialog, ColorDialogOpensOnTheColourItReturnedLast)
{
    TForm3 dialog;
    dialog.fill(DefaultDrawingPreferences);
    dialog.show();
    QColor opened;
    // chosen is copied into the timer's lambda because the timer fires after answer has returned.
    // An invalid colour stands for pressing Cancel.
    const auto answer = [&](QColor chosen) {
        whenShown([&, chosen] {
            opened = dialog.ColorDialog1->currentColor();
            if (!chosen.isValid())
                return dialog.ColorDialog1->reject();
            dialog.ColorDialog1->setCurrentColor(chosen);
            dialog.ColorDialog1->accept();
        });
    };

    // First open: the dialog starts on black. Choosing (10, 20, 30) sets vPanel.
    answer(QColor(10, 20, 30));
    QTest::mouseClick(dialog.vPanel, Qt::LeftButton);
    EXPECT_EQ(opened, QColor(Qt::black));
    EXPECT_EQ(dialog.vPanel->color(), fromQColor(QColor(10, 20, 30)));

    // pPanel holds 255, yet the dialog opens on (10, 20, 30), the last colour returned. Cancelling
    // leaves pPanel and that remembered colour unchanged.
    answer(QColor());
    dialog.pPanelClick();
    EXPECT_EQ(opened, QColor(10, 20, 30));
    EXPECT_EQ(dialog.pPanel->color(), 255);

    // After a cancel the dialog still opens on (10, 20, 30). The new choice sets only sPanel and
    // leaves vPanel alone.
    answer(QColor(200, 100, 0));
    dialog.sPanelClick();
    EXPECT_EQ(opened, QColor(10, 20, 30));
    EXPECT_EQ(dialog.sPanel->color(), fromQColor(QColor(200, 100, 0)));
    EXPECT_EQ(dialog.vPanel->color(), fromQColor(QColor(10, 20, 30)));
}

TEST_F(PreferencesDialog, TabOrder)
{
    TForm3 dialog;
    dialog.show();
    dialog.activateWindow();
    // Key clicks only move focus in an active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const std::pair<const QWidget*, std::string> controls[] = {
        {dialog.Button3, "Button3"}, {dialog.vsCombo, "vsCombo"}, {dialog.vwSpin, "vwSpin"},
        {dialog.prSpin, "prSpin"},   {dialog.pwSpin, "pwSpin"},   {dialog.sCombo, "sCombo"},
        {dialog.nsCombo, "nsCombo"}, {dialog.nwSpin, "nwSpin"},   {dialog.Button1, "Button1"}};
    // Unknown widgets print their class name, or "nothing" when no widget has focus, so a failure
    // shows where focus went.
    const auto nameOf = [&](const QWidget* w) {
        for (const auto& [control, name] : controls)
            if (control == w)
                return name;
        return std::string(w ? w->metaObject()->className() : "nothing");
    };
    // Starts on Button1, so the table reads as the whole cycle: each Tab must land on the next
    // entry, ending back on Button1.
    dialog.Button1->setFocus();
    for (const auto& [control, name] : controls) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(nameOf(QApplication::focusWidget()), name);
    }
}

// The lists speak plainly; the numbers stored stay the positions they always had.
TEST_F(PreferencesDialog, StylesAndGroupsHavePlainNamesAndKeepTheirStoredNumbers)
{
    TForm3 dialog;
    const auto items = [](const QComboBox* combo) {
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names.join(",");
    };
    EXPECT_EQ(items(dialog.vsCombo), "Solid,Dashed,Dotted,Dash and dot,Dash and two dots,None,Solid, inside the outline");
    // Only the first two section styles are checked: "Solid" at position 0 and "None" at position
    // 1.
    EXPECT_EQ(items(dialog.sCombo).left(10), "Solid,None");
    QStringList groups;
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        groups << g->title();
    groups.sort();
    EXPECT_EQ(groups.join(","), "Hidden edges,Points,Section,Visible edges");
    whenShown([&] {
        // Items are chosen by their text. The stored numbers must still be the positions: "Dotted"
        // stores psDot and "None" stores bsClear.
        dialog.nsCombo->setCurrentIndex(dialog.nsCombo->findText("Dotted"));
        dialog.sCombo->setCurrentIndex(dialog.sCombo->findText("None"));
        dialog.Button1->click();
    });
    RunPreferencesDialog(dialog);
    EXPECT_EQ(ReadWholeNumber("Main", "nvStyle", -1), psDot);
    EXPECT_EQ(ReadWholeNumber("Main", "sStyle", -1), bsClear);
}
