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
    for (const char* text : {OneFaceErrorText, OneLineErrorText, NoSectionErrorText, AlreadyPickedText})
        if (shown == QCoreApplication::translate("Section", text))
            return true;
    return false;
}
