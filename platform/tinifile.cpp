#include "platform/tinifile.h"
#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <string_view>

namespace {

const QByteArray Bom = "\xEF\xBB\xBF";

// One line of the file: its text runs from begin to end (line break excluded), the following line
// starts at next.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;

    // The line's text, without a copy of the file's bytes.
    std::string_view text(const QByteArray& data) const
    {
        return {data.constData() + begin, size_t(end - begin)};
    }
};

qsizetype firstLineStart(const QByteArray& data)
{
    return data.startsWith(Bom) ? Bom.size() : 0;
}

Line lineAt(const QByteArray& data, qsizetype pos)
{
    const qsizetype lf = data.indexOf('\n', pos);
    Line line{pos, lf < 0 ? data.size() : lf, lf < 0 ? data.size() : lf + 1};
    // Only a CR before a line feed belongs to the line break: a file ending in a bare CR keeps
    // it in its last line, so that a key added after that line starts a line of its own.
    if (lf >= 0 && line.end > line.begin && data[line.end - 1] == '\r')
        --line.end;
    return line;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A section or key name being looked for.
struct Name {
    explicit Name(const QString& name) : text(name), utf8(name.toUtf8()), ascii(isAscii({utf8.constData(), size_t(utf8.size())})) {}
    QString text;
    QByteArray utf8;
    bool ascii;
};

// Names in the file are trimmed and compared without regard to case. Plain ASCII on both sides is
// compared byte by byte, which gives the same answer as comparing the texts and spares a copy of
// every line read.
bool sameName(std::string_view raw, const Name& wanted)
{
    if (wanted.ascii && isAscii(raw)) {
        const std::string_view name = trimmed(raw);
        return qsizetype(name.size()) == wanted.utf8.size() &&
               qstrnicmp(name.data(), qsizetype(name.size()), wanted.utf8.constData(), wanted.utf8.size()) == 0;
    }
    return QString::fromUtf8(raw.data(), qsizetype(raw.size())).trimmed().compare(wanted.text, Qt::CaseInsensitive) == 0;
}

// The name of the section a line opens, untrimmed, if it opens one. A header without its closing
// bracket still opens a section, named by the rest of the line.
std::optional<std::string_view> sectionName(std::string_view text)
{
    const std::string_view t = trimmed(text);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const size_t close = t.find(']');
    return t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

// The key a "key=value" line sets, untrimmed, and where its value starts within the line. Comment
// lines and lines without "=" set nothing.
struct Entry {
    std::string_view key;
    qsizetype valueOffset = 0;
};

std::optional<Entry> entryOf(std::string_view text)
{
    const size_t eq = text.find('=');
    const std::string_view t = trimmed(text);
    if (eq == std::string_view::npos || (!t.empty() && t.front() == ';'))
        return std::nullopt;
    size_t value = eq + 1;
    while (value < text.size() && (text[value] == ' ' || text[value] == '\t'))
        ++value;
    return Entry{text.substr(0, eq), qsizetype(value)};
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

Lookup find(const QByteArray& data, const QString& sectionWanted, const QString& keyWanted)
{
    const Name section(sectionWanted);
    const Name key(keyWanted);
    Lookup found;
    bool inSection = false;
    for (qsizetype pos = firstLineStart(data); pos < data.size();) {
        const Line line = lineAt(data, pos);
        pos = line.next;
        const std::string_view text = line.text(data);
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

// The line break that new lines take: the one most lines of the file end with (on a tie, the
// first one found), a line feed in a file without any.
QByteArray commonLineBreak(const QByteArray& data)
{
    qsizetype crlf = 0;
    qsizetype lf = 0;
    QByteArray first;
    for (qsizetype pos = data.indexOf('\n'); pos >= 0; pos = data.indexOf('\n', pos + 1)) {
        const bool withCr = pos > 0 && data[pos - 1] == '\r';
        ++(withCr ? crlf : lf);
        if (first.isEmpty())
            first = withCr ? "\r\n" : "\n";
    }
    if (crlf == lf)
        return first.isEmpty() ? "\n" : first;
    return crlf > lf ? "\r\n" : "\n";
}

// The file's text with one key set, every other byte kept; added lines end with eol.
void setValue(QByteArray& data, const QString& section, const QString& key, const QByteArray& value,
              const QByteArray& eol)
{
    const Lookup at = find(data, section, key);
    if (at.keyFound) {
        data.replace(at.valueBegin, at.valueEnd - at.valueBegin, value);
        return;
    }
    const QByteArray entry = key.toUtf8() + '=' + value + eol;
    if (at.sectionFound) {
        data.insert(at.appendAt, (at.appendNeedsBreak ? eol : QByteArray()) + entry);
        return;
    }
    if (!data.isEmpty() && data != Bom && !data.endsWith('\n'))
        data += eol;
    data += '[' + section.toUtf8() + ']' + eol + entry;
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

QString writeErrorText(const QString& fileName, const QString& cause, const QString& note)
{
    QString text = QCoreApplication::translate("TIniFile", "Unable to write to %1").arg(fileName);
    for (const QString& line : {cause, note})
        if (!line.isEmpty())
            text += '\n' + line;
    return text;
}

} // namespace

EIniFileException::EIniFileException(const QString& fileName, const QString& cause, const QString& note)
    : std::runtime_error(writeErrorText(fileName, cause, note).toStdString()),
      fileName_(fileName), cause_(cause), note_(note)
{
}

EIniFileException EIniFileException::WithNote(const QString& note) const
{
    return EIniFileException(fileName_, cause_, note);
}

void TIniChanges::WriteString(const QString& section, const QString& key, const QString& value)
{
    changes_.push_back({QString::fromUtf8(oneLine(section)), QString::fromUtf8(oneLine(key)), oneLine(value)});
}

void TIniChanges::WriteFloat(const QString& section, const QString& key, double value)
{
    // The shortest general form: whole numbers come out as plain integers ("16744576", "-1").
    WriteString(section, key, QString::number(value, 'g', 15));
}

void TIniChanges::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

TIniFile::TIniFile(const QString& fileName, std::shared_ptr<TIniStorage> storage)
    : fileName_(fileName), storage_(std::move(storage))
{
}

QString TIniFile::ReadError() const
{
    const TIniText text = storage_->Read(fileName_);
    return text.state == TIniText::State::Unreadable ? text.cause : QString();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const TIniText text = storage_->Read(fileName_);
    if (text.state != TIniText::State::Read)
        return def;
    const Lookup at = find(text.bytes, section, key);
    if (!at.keyFound)
        return def;
    const QByteArray value = text.bytes.mid(at.valueBegin, at.valueEnd - at.valueBegin);
    return withoutQuotes(QString::fromUtf8(value).trimmed());
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    bool ok = false;
    const double value = ReadString(section, key, QString()).toDouble(&ok);
    return ok ? value : def;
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

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TIniChanges changes;
    changes.WriteString(section, key, value);
    Write(changes);
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    TIniChanges changes;
    changes.WriteFloat(section, key, value);
    Write(changes);
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    TIniChanges changes;
    changes.WriteBool(section, key, value);
    Write(changes);
}

void TIniFile::Write(const TIniChanges& changes)
{
    TIniText text = storage_->Read(fileName_);
    // A file that exists but cannot be read must not be replaced by one holding only our keys.
    if (text.state == TIniText::State::Unreadable)
        throw EIniFileException(fileName_, text.cause);
    const QByteArray eol = commonLineBreak(text.bytes);
    for (const TIniChanges::Change& c : changes.changes_)
        setValue(text.bytes, c.section, c.key, c.value, eol);
    storage_->Replace(fileName_, text.bytes);
}
