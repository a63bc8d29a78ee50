#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include "catalogue/sizedsolids.h"
#include <stdexcept>
#include <QStringList>

// The program's command line. One parser knows every option, the window's and the figures', so
// that --help documents them all.
class ProgramCommandLine {
public:
    ProgramCommandLine();

    // False for arguments that are not understood; errorText() says why.
    bool parse(const QStringList& arguments);
    QString errorText() const { return parser_.errorText(); }
    QString helpText() const { return parser_.helpText(); }

    bool wantsHelp() const { return parser_.isSet(help_); }
    bool wantsVersion() const { return parser_.isSet(version_); }
    // Figures, the section's facts or its steps: output without a window.
    bool wantsOutput() const;

    QString settingsFile() const { return parser_.value(settings_); }
    bool hasSettingsFile() const { return parser_.isSet(settings_); }
    QString solid() const { return parser_.value(solid_); }
    bool hasSolid() const { return parser_.isSet(solid_); }
    // The lesson file named, or empty.
    QString lessonFile() const;

    // Writes every figure asked for, then prints the facts and steps asked for; the exit status:
    // 0, 1 when a file could not be written, 2 for arguments that make no scene. Errors go to
    // stderr, one line each.
    int runOutput() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_, version_, settings_, solid_, export_, size_, scale_, turn_, perspective_,
        points_, facts_, steps_;
};

// "cuboid:3,4,5": a solid of given sizes, as --solid names it, checked. Throws
// std::invalid_argument with the reason. A name without a colon is the catalogue's.
bool NamesSizedSolid(const QString& text);
SolidSizes ParseSizedSolid(const QString& text);

// Whether the raw arguments ask only for things that need no display (figures, facts, steps,
// help, the version); the program then chooses the offscreen platform before Qt starts.
bool NeedsNoDisplay(int argc, char** argv);
