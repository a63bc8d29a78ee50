#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

// The program's command line. One parser knows every option, the window's and the figures', so
// that --help documents them all.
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
    bool wantsFigures() const { return parser_.isSet(export_) || parser_.isSet(batch_); }
    // Figures, help and the version are made without a display.
    bool needsNoDisplay() const { return wantsHelp() || wantsVersion() || wantsFigures(); }

    QString settingsFile() const { return parser_.value(settings_); }
    bool hasSettingsFile() const { return parser_.isSet(settings_); }
    QString solid() const { return parser_.value(solid_); }
    bool hasSolid() const { return parser_.isSet(solid_); }
    // The lesson file named, or empty.
    QString lessonFile() const;

    // Writes every figure asked for, or every figure of the --batch file; the exit status: 0, 1
    // when a file could not be written, 2 for arguments that make no figure (in a batch, the worst
    // of its lines). Errors go to stderr, one line each.
    int runFigures() const;

private:
    // The figure of these arguments; where names the batch line they came from in messages.
    int writeFigure(const QString& where) const;
    int runBatch() const;
    QString firstFault() const;

    QCommandLineParser parser_;
    QString error_;
    QCommandLineOption help_, version_, settings_, solid_, export_, size_, scale_, turn_, perspective_,
        points_, batch_;
};
