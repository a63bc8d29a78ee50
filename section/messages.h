#pragma once
#include "platform/tstatuspanel.h"

// The section's texts in the status panel.
inline constexpr const char* SectionOkText = "OK";
inline constexpr const char* OneFaceErrorText = "ERROR: three points can't be on one facet";
inline constexpr const char* OneLineErrorText = "ERROR: three points must not lie on one line";

inline void ShowSectionMessage(TStatusPanel* panel, const char* text)
{
    if (panel)
        panel->setText(QString::fromUtf8(text));
}
