#include "platform/tinifile.h"
#include <QFile>
#include <QSaveFile>
#include <optional>
#include <vector>

namespace {

const QByteArray Bom = "\xEF\xBB\xBF";

// One line of the file: its text runs from begin to end (line break excluded), the following line
// starts at next.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

std::vector<Line> splitLines(const QByteArray& data)
{
    std::vector<Line> lines;
    qsizetype pos = data.startsWith(Bom) ? Bom.size() : 0;
    while (pos < data.size()) {
        const qsizetype lf = data.indexOf('\n', pos);
        Line line{pos, lf < 0 ? data.size() : lf, lf < 0 ? data.size() : lf + 1};
        // Only a CR before a line feed belongs to the line break: a file ending in a bare CR keeps
        // it in its last line, so that a key added after that line starts a line of its own.
        if (lf >= 0 && line.end > line.begin && data[line.end - 1] == '\r')
            --line.end;
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of the section a line opens, if it opens one. A header without its closing bracket
// still opens a section, named by the rest of the line.
std::optional<QString> sectionName(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    return QString::fromUtf8(t.mid(1, close < 0 ? -1 : close - 1)).trimmed();
}

// The key a "key=value" line sets and where its value starts within the line. Comment lines and
// lines without "=" set nothing.
struct Entry {
    QString key;
    qsizetype valueOffset = 0;
};

std::optional<Entry> entryOf(const QByteArray& text)
{
    const qsizetype eq = text.indexOf('=');
    if (eq < 0 || text.trimmed().startsWith(';'))
        return std::nullopt;
    qsizetype value = eq + 1;
    while (value < text.size() && (text[value] == ' ' || text[value] == '\t'))
        ++value;
    return Entry{QString::fromUtf8(text.left(eq)).trimmed(), value};
}

// Where a key stands in the file, or where it would be added. Only the first section of a name
// and the first key of a name within it count, as with the profile functions.
struct Lookup {
    bool sectionFound = false;
    bool keyFound = false;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
    // A missing key goes after the last entry of its section (or after the header), so that
    // comments and blank lines before the next section stay with that section.
    qsizetype appendAt = 0;
    bool appendNeedsBreak = false;

    void appendAfter(const Line& line)
    {
        appendAt = line.next;
        appendNeedsBreak = line.next == line.end;
    }
};

Lookup find(const QByteArray& data, const QString& section, const QString& key)
{
    Lookup found;
    bool inSection = false;
    for (const Line& line : splitLines(data)) {
        const QByteArray text = data.mid(line.begin, line.end - line.begin);
        if (const auto name = sectionName(text)) {
            if (found.sectionFound)
                break;
            inSection = sameName(*name, section);
            if (inSection) {
                found.sectionFound = true;
                found.appendAfter(line);
            }
            continue;
        }
        const auto entry = inSection ? entryOf(text) : std::nullopt;
        if (!entry)
            continue;
        found.appendAfter(line);
        if (sameName(entry->key, key)) {
            found.keyFound = true;
            found.valueBegin = line.begin + entry->valueOffset;
            found.valueEnd = line.end;
            break;
        }
    }
    return found;
}

QByteArray lineBreakOf(const QByteArray& data)
{
    return data.contains("\r\n") ? "\r\n" : "\n";
}

// The file's text with one key set, every other byte kept.
QByteArray withValue(const QByteArray& data, const QString& section, const QString& key,
                     const QByteArray& value)
{
    const Lookup at = find(data, section, key);
    QByteArray result = data;
    if (at.keyFound)
        return result.replace(at.valueBegin, at.valueEnd - at.valueBegin, value);
    const QByteArray eol = lineBreakOf(data);
    const QByteArray entry = key.toUtf8() + '=' + value + eol;
    if (at.sectionFound)
        return result.insert(at.appendAt, (at.appendNeedsBreak ? eol : QByteArray()) + entry);
    if (!result.isEmpty() && result != Bom && !result.endsWith('\n'))
        result += eol;
    return result + '[' + section.toUtf8() + ']' + eol + entry;
}

QString withoutQuotes(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

// Text that must stay on one line of the file.
QByteArray oneLine(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    return bytes.replace('\r', ' ').replace('\n', ' ');
}

enum class FileState { Missing, Unreadable, Read };

FileState load(const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.exists())
        return FileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    data = file.readAll();
    return FileState::Read;
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    QByteArray data;
    if (load(fileName_, data) != FileState::Read)
        return def;
    const Lookup at = find(data, section, key);
    if (!at.keyFound)
        return def;
    const QByteArray value = data.mid(at.valueBegin, at.valueEnd - at.valueBegin);
    return withoutQuotes(QString::fromUtf8(value).trimmed());
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const auto fail = [this] {
        return EIniFileException(("Unable to write to " + fileName_).toStdString());
    };
    QByteArray data;
    // A file that exists but cannot be read must not be replaced by one holding a single key.
    if (load(fileName_, data) == FileState::Unreadable)
        throw fail();
    const QByteArray text = withValue(data, QString::fromUtf8(oneLine(section)),
                                      QString::fromUtf8(oneLine(key)), oneLine(value));
    // QSaveFile writes a temporary file and renames it over the old one only once all of it is
    // on disk; until commit() succeeds the old file stays as it was. Unbuffered, because a
    // buffered QSaveFile lets a short write on a full disk pass and commits the truncated file.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fail();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        throw fail();
    }
    if (!file.commit())
        throw fail();
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    bool ok = false;
    const double value = ReadString(section, key, QString()).toDouble(&ok);
    return ok ? value : def;
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // The shortest general form: whole numbers come out as plain integers ("16744576", "-1").
    WriteString(section, key, QString::number(value, 'g', 15));
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    // As the classic integer conversion: a whole decimal (or 0x hex) number, anything else gives
    // the default; any non-zero number is true.
    const QString text = ReadString(section, key, QString());
    const bool hex = text.startsWith("0x", Qt::CaseInsensitive);
    bool ok = false;
    const int value = hex ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    return ok ? value != 0 : def;
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}
