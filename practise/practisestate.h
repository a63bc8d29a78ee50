#pragma once
#include "practise/practise.h"
#include "trace/tracebuilder.h"
#include <QString>
#include <vector>

// What Practise keeps of each step and how it reads a pick: shared by the attempt's bookkeeping
// (practise.cpp) and the checking of one action (practiseaction.cpp).

struct Practise::Snapshot {
    trace::State state;
    std::vector<char> extended; // per edge: drawn out to its full line
};

struct Practise::Resolved {
    int32_t point = -1;  // the construction's point, or -1 for a vertex not in it yet
    int32_t vertex = -1;
    Point3D position;
    QString label;
    bool inCut = false;  // a point of the cutting plane
};

// An action turned down, with its reason; a mistake unless the pupil merely picked too little.
inline Practise::Outcome Refused(const QString& reason, bool mistake = true)
{
    return {false, mistake, reason};
}
