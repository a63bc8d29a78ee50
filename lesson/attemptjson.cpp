/*
 * Converts a pupil's attempt, a list of Practise::Action values, to and from the JSON array a
 * lesson file holds. AttemptToJson writes each action's tool by name and only the references whose
 * index is not negative. AttemptFromJson reverses this, checking each key's shape and range and
 * throwing LessonError through reject with a translated reason. Keys left out keep the Action's
 * own default members.
 */
#include "lesson/attemptjson.h"
#include "lesson/lessonfile.h"
#include <QCoreApplication>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Gives tr() the translation context "Attempts" for this file's messages without needing a
// QObject.
struct Attempts {
    Q_DECLARE_TR_FUNCTIONS(Attempts)
};

using Tool = Practise::Tool;
using Known = Practise::Known;
using LineRef = Practise::LineRef;

struct ToolName {
    Tool tool;
    const char* name;
};
// Both directions search this one table, so a tool is written or read only if it has an entry
// here.
constexpr ToolName ToolNames[] = {{Tool::Line, "line"},         {Tool::ExtendEdge, "extend"}, {Tool::Meet, "meet"},
                                  {Tool::Parallel, "parallel"}, {Tool::Side, "side"},         {Tool::Project, "project"}};

// No solid has more vertices, edges or faces than this, nor a construction more points.
constexpr int MaxIndex = 1 << 20;

[[noreturn]] void reject(const QString& why)
{
    throw LessonError(why.toStdString());
}

// A non-number becomes NaN, which fails every comparison, so it is refused with the rest: 3 gives
// 3, while 2.5, -1 and the string "3" are all refused.
int index(const QJsonValue& value, const QString& what)
{
    const double v = value.isDouble() ? value.toDouble() : NAN;
    if (!(v >= 0 && v <= MaxIndex) || v != std::floor(v))
        reject(Attempts::tr("%1 is not a whole number from 0 to %2").arg(what).arg(MaxIndex));
    return int(v);
}

// An object of one key out of two: {"point": 3} or {"vertex": 5}.
template <class Ref>
Ref oneOf(const QJsonValue& value, const char* first, const char* second, const QString& what)
{
    // toObject on a non-object yields an empty object, so the isObject test decides; with exactly
    // one key present, begin() is that key's value. The first key gives the kind's value 0, the
    // second 1.
    const QJsonObject o = value.toObject();
    if (!value.isObject() || o.size() != 1 || (!o.contains(first) && !o.contains(second)))
        reject(Attempts::tr("%1 is neither {\"%2\": i} nor {\"%3\": i}").arg(what, first, second));
    const bool isFirst = o.contains(first);
    return {isFirst ? decltype(Ref::kind)(0) : decltype(Ref::kind)(1), index(o.begin().value(), what)};
}

QJsonObject known(const Known& k)
{
    return {{k.kind == Known::Kind::Point ? "point" : "vertex", k.index}};
}

QJsonObject line(const LineRef& l)
{
    return {{l.kind == LineRef::Kind::Trace ? "trace" : "edge", l.index}};
}

}

QJsonArray AttemptToJson(const std::vector<Practise::Action>& attempt)
{
    QJsonArray list;
    for (const Practise::Action& a : attempt) {
        QJsonObject o;
        o["tool"] = std::ranges::find(ToolNames, a.tool, &ToolName::tool)->name;
        // A negative index marks a reference the action does not use, so it is left out of the
        // object.
        if (a.a.index >= 0)
            o["a"] = known(a.a);
        if (a.b.index >= 0)
            o["b"] = known(a.b);
        if (a.first.index >= 0)
            o["first"] = line(a.first);
        if (a.second.index >= 0)
            o["second"] = line(a.second);
        if (a.face >= 0)
            o["face"] = a.face;
        if (a.hinted)
            o["hint"] = true;
        list.append(o);
    }
    return list;
}

std::vector<Practise::Action> AttemptFromJson(const QJsonValue& json)
{
    // More than MaxAttemptActions entries are refused before any is read.
    if (!json.isArray() || json.toArray().size() > MaxAttemptActions)
        reject(Attempts::tr("its attempt is not a list of at most %1 actions").arg(MaxAttemptActions));
    std::vector<Practise::Action> attempt;
    for (const QJsonValue& v : json.toArray()) {
        // Actions are numbered from 1 in messages; attempt.size() is the count read so far.
        const QString what = Attempts::tr("action %1 of the attempt").arg(attempt.size() + 1);
        const QJsonObject o = v.toObject();
        // The tool is looked up before the object test; a non-object gives an empty object, no
        // tool name, and so the same refusal.
        const auto tool = std::ranges::find(ToolNames, o["tool"].toString(), [](const ToolName& t) { return QString(t.name); });
        if (!v.isObject() || tool == std::end(ToolNames))
            reject(Attempts::tr("%1 names no tool").arg(what));
        Practise::Action a{.tool = tool->tool};
        if (o.contains("a"))
            a.a = oneOf<Known>(o["a"], "point", "vertex", what);
        if (o.contains("b"))
            a.b = oneOf<Known>(o["b"], "point", "vertex", what);
        if (o.contains("first"))
            a.first = oneOf<LineRef>(o["first"], "trace", "edge", what);
        if (o.contains("second"))
            a.second = oneOf<LineRef>(o["second"], "trace", "edge", what);
        if (o.contains("face"))
            a.face = index(o["face"], what);
        if (o.contains("hint")) {
            if (!o["hint"].isBool())
                reject(Attempts::tr("%1 has a hint mark that is neither true nor false").arg(what));
            a.hinted = o["hint"].toBool();
        }
        attempt.push_back(a);
    }
    return attempt;
}
