#pragma once
#include <QString>
#include <exception>

// The application's title: the caption of its message boxes and its name towards the desktop.
inline constexpr char ApplicationTitle[] = "3D Planeforge";

// Shows an error message in a modal box; the program goes on afterwards.
void ShowException(const QString& message);

// Runs f; an exception escaping it is shown with ShowException instead of unwinding through the
// event loop. Returns whether f completed.
template <class F>
bool RunReportingErrors(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
        return false;
    }
}
