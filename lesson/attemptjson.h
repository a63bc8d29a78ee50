#pragma once
#include "practise/practise.h"
#include <QJsonArray>
#include <vector>

// A pupil's attempt in a lesson file: a list of actions, each an object
//   "tool": "line", "extend", "meet", "parallel", "side" or "project"
//   "a", "b": a known point, {"point": i} (i into the construction's points, the given ones
//       first) or {"vertex": i}
//   "first", "second": a drawn line, {"trace": face} or {"edge": i}
//   "face": the face a projection goes onto
//   "hint": true for an action the pupil had drawn by a hint
// Only the keys an action uses are written. Indices are checked when the attempt is carried out
// again: one that names nothing is refused there, as a wrong click would be.

// A lesson holds no more actions than this.
constexpr qsizetype MaxAttemptActions = 2000;

QJsonArray AttemptToJson(const std::vector<Practise::Action>& attempt);
// Throws LessonError.
std::vector<Practise::Action> AttemptFromJson(const QJsonValue& json);
