#pragma once
#include "platform/tstatuspanel.h"
#include <QCoreApplication>

// The section's texts in the status panel. Arrays, not pointers to literals: each text has one
// address in the whole program, so a text handed on can be told apart by comparing pointers.
inline constexpr char SectionOkText[] = QT_TRANSLATE_NOOP("Section", "OK");
inline constexpr char OneFaceErrorText[] = QT_TRANSLATE_NOOP("Section", "ERROR: three points can't be on one facet");
inline constexpr char OneLineErrorText[] = QT_TRANSLATE_NOOP("Section", "ERROR: three points must not lie on one line");
// A plane that only touches the solid, at a vertex or along an edge.
inline constexpr char NoSectionErrorText[] =
    QT_TRANSLATE_NOOP("Section", "ERROR: the plane through the three points makes no section");
// A plane given otherwise than by three points, and why it is none.
inline constexpr char PointsCoincideText[] = QT_TRANSLATE_NOOP("Section", "ERROR: the points coincide");
inline constexpr char NoLineText[] =
    QT_TRANSLATE_NOOP("Section", "ERROR: the line is not given: its two points coincide");
inline constexpr char NoReferencePlaneText[] =
    QT_TRANSLATE_NOOP("Section", "ERROR: the plane is not given: its three points lie on one line");
inline constexpr char LineInPlaneText[] =
    QT_TRANSLATE_NOOP("Section", "ERROR: the line lies in the plane through the two points");
inline constexpr char ParallelLinesText[] = QT_TRANSLATE_NOOP(
    "Section", "ERROR: the line through the two points is parallel to the given line, so many planes pass through it");
inline constexpr char PointInPlaneText[] = QT_TRANSLATE_NOOP("Section", "ERROR: the point lies in the given plane");
inline constexpr char PerpendicularLineText[] = QT_TRANSLATE_NOOP(
    "Section", "ERROR: the line through the two points is perpendicular to the plane, so many planes pass through it");
inline constexpr char MissesSolidText[] =
    QT_TRANSLATE_NOOP("Section", "ERROR: the plane misses the solid or only touches it");
// A second click on a picked point would only lead to the misleading "one line" error later.
inline constexpr char AlreadyPickedText[] = QT_TRANSLATE_NOOP("Section", "This point is already picked.");

inline void ShowSectionMessage(TStatusPanel* panel, const char* text)
{
    if (panel)
        panel->setText(*text ? QCoreApplication::translate("Section", text) : QString());
}

// Whether a text shown in the status panel turns the user's points down (rather than saying OK).
inline bool IsSectionRefusal(const QString& shown)
{
    for (const char* text : {OneFaceErrorText, OneLineErrorText, NoSectionErrorText, AlreadyPickedText,
                             PointsCoincideText, NoLineText, NoReferencePlaneText, LineInPlaneText,
                             ParallelLinesText, PointInPlaneText, PerpendicularLineText, MissesSolidText})
        if (shown == QCoreApplication::translate("Section", text))
            return true;
    return false;
}
