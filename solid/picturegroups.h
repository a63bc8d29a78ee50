#pragma once

// The parts of a solid's picture. The painting names the part of every stroke on the canvas, so a
// vector picture can keep each part in a group of its own that a drawing program can restyle.
inline constexpr const char* SectionGroup = "section";
inline constexpr const char* HiddenEdgesGroup = "hidden-edges";
inline constexpr const char* VisibleEdgesGroup = "visible-edges";
inline constexpr const char* PointsGroup = "points";
inline constexpr const char* LabelsGroup = "labels";

// In the order they are stacked, the lowest first.
inline constexpr const char* PictureGroups[] = {
    SectionGroup, HiddenEdgesGroup, VisibleEdgesGroup, PointsGroup, LabelsGroup};
