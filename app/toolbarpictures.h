#pragma once
#include <QIcon>

// The pictures of the main toolbar, one per button.
enum class ToolbarPicture {
    Reset, RotateLeft, RotateRight, RotateUp, RotateDown, TurnLeft, TurnRight, ZoomIn, ZoomOut,
    Auto, Preferences, Perspective, About
};

QIcon ToolbarIcon(ToolbarPicture picture);
