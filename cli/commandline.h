#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include "catalogue/sizedsolids.h"
#include "measure/givenmeasures.h"
#include <stdexcept>
#include <QStringList>

// The program's command line. One parser knows every option, the window's and the figures', so
// that --help documents them all.
class PicturesBeingWritten;

class ProgramCommandLine {
public:
    ProgramCommandLine();

    // False for arguments that are not understood, an option that takes one value given twice, or
    // options that do not go together; errorText() says why. Needs no application object, so that
    // bad arguments are refused before any window system is asked for.
    bool parse(const QStringList& arguments);
    QString errorText() const { return error_; }
    QString helpText() const { return parser_.helpText(); }

    bool wantsHelp() const { return parser_.isSet(help_); }
    bool wantsVersion() const { return parser_.isSet(version_); }
    // Figures, the section's facts or its steps: output without a window.
    bool wantsOutput() const;
    // Output, help and the version are made without a display.
    bool needsNoDisplay() const { return wantsHelp() || wantsVersion() || wantsOutput(); }

    QString settingsFile() const { return parser_.value(settings_); }
    bool hasSettingsFile() const { return parser_.isSet(settings_); }
    QString solid() const { return parser_.value(solid_); }
    bool hasSolid() const { return parser_.isSet(solid_); }
    // The lesson file named, or empty.
    QString lessonFile() const;
    // The measures --distance, --line and --skew ask for, printed after the facts.
    GivenMeasures givenMeasures() const;
    bool asksMeasures() const;

    // Writes every figure asked for (or every figure of the --batch file), then prints the facts
    // and steps asked for; the exit status: 0, 1 when a file could not be written, 2 for arguments
    // that make no scene (in a batch, the worst of its lines). Errors go to stderr, one line each.
    int runOutput() const;

private:
    // The figure of these arguments; where names the batch line they came from in messages. A
    // batch's pictures are handed to `later`, to be encoded while the next line is drawn.
    int writeFigure(const QString& where, PicturesBeingWritten* later = nullptr) const;
    int runBatch() const;
    int runWorksheet() const;
    QString firstFault() const;
    // The --settings file, or the user's.
    QString settingsPath() const;
    void warnIfSettingsUnreadable() const;

    QCommandLineParser parser_;
    QString error_;
    QCommandLineOption help_, version_, settings_, solid_, export_, size_, scale_, turn_, perspective_,
        points_, plane_, batch_, facts_, steps_, areaCurve_, areaSteps_,
        exportTrueShape_, worksheet_, solids_, seed_, kind_, distance_, line_, skew_;
};

// "cuboid:3,4,5": a solid of given sizes, as --solid names it, checked. Throws
// std::invalid_argument with the reason. A name without a colon is the catalogue's.
bool NamesSizedSolid(const QString& text);
SolidSizes ParseSizedSolid(const QString& text);
