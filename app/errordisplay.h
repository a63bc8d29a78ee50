#pragma once
#include <QString>
#include <exception>

// The application's name towards the desktop, as the task bar shows it.
inline constexpr char ApplicationTitle[] = "3D Planeforge";
// The main window's caption; its message boxes are titled as it is, so that they read as its own.
inline constexpr char WindowCaption[] = "Vek Planeforge";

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
