#pragma once
#include "catalogue/catalogue.h"
#include "lesson/lessonfile.h"
#include "lesson/picture.h"
#include "measure/trueshape.h"
#include "measure/givenmeasures.h"
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QDockWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QPrinter;
class QSlider;
class AreaPlot;
class DrawingNotice;
class QTimer;
class QToolBar;
class QToolButton;
class TIniChanges;
class TPaintBox;
class PractiseMode;
class TAboutBox;
class TForm3;
class TracePlayer;
class TStatusBar;

// The main window. It holds its controls and turns every command, key and window event into one
// of the handlers below; the solid itself lives in the globals of solid/.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    using Handler = void (TForm1::*)();

    QToolBar* ToolBar1 = nullptr;
    QFrame* ToolBar2 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QFrame* Panel1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    // A refusal (of three points, a typed point, a pupil's step) shown large over the drawing.
    DrawingNotice* Notice = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QToolButton* PBt = nullptr;
    QAction* mi1 = nullptr;
    QAction* mi2 = nullptr;
    QAction* mi3 = nullptr;
    QAction* mi4 = nullptr;
    QAction* mi5 = nullptr;
    QAction* Showorhidetoolbar1 = nullptr;
    QAction* Objecttoolbar1 = nullptr;
    QAction* Statusbar2 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    // Edit > Point by name and the entry line it opens below the drawing area (built when it
    // first opens).
    QAction* Pointbyname1 = nullptr;
    QLineEdit* PointEntry = nullptr;
    QLabel* PointEntryMessage = nullptr;
    QAction* Snap1 = nullptr;
    QAction* Labels1 = nullptr;
    QAction* SectionFacts1 = nullptr;
    QDockWidget* FactsDock = nullptr;
    QLabel* FactsLabel = nullptr;
    QAction* Smoothlines1 = nullptr;
    QAction* Fullscreen1 = nullptr;
    // The plane in motion: the Edit menu's steps forward and back, small and large, and the
    // Section panel's slider and plot of the section's area against the plane's offset.
    std::array<QAction*, 4> PlaneSteps{};
    QSlider* PlaneSlider = nullptr;
    AreaPlot* AreaPlot1 = nullptr;
    // Moves the cutting plane by the share of the solid's depth along it (a frame of a motion).
    void MovePlaneBy(double share);
    void PlaneSliderMoved(int value);
    // View > True shape and its panel.
    QAction* TrueShape1 = nullptr;
    QDockWidget* TrueShapeDock = nullptr;
    QLabel* TrueShapeView = nullptr;
    // The Construction steps panel (View menu).
    TracePlayer* ConstructionSteps = nullptr;
    QAction* ConstructionSteps1 = nullptr;
    // Practise mode (Construction menu): its panel, toolbar and commands.
    PractiseMode* Practising = nullptr;
    QAction* SaveExercise1 = nullptr;
    QAction* ReplayAttempt1 = nullptr;
    QAction* Measure1 = nullptr;
    // Construction > Plane through ...: one per way of giving a plane besides three points.
    std::vector<QAction*> PlaneDefinitionActions;

    // Window events.
    void FormCreate();
    void FormClose();
    // Returns whether the key is one of the window's keys; those go nowhere else.
    bool FormKeyDown(const QKeyEvent& key);
    // The window's own keys, which reach it from any of its controls, each with what it does in
    // words. Help > Keys and mouse lists this very table, so the list cannot drift from the keys.
    struct WindowKey {
        int Key;
        Handler Action;
        const char* Does;
    };
    static std::span<const WindowKey> WindowKeys();
    // Shown in the empty drawing area.
    static constexpr const char* WelcomeText = QT_TRANSLATE_NOOP("TForm1", "Choose a solid on the left, then click three points on it.");
    // Help > Keys and mouse: the window's keys, every command's shortcut and the mouse's gestures.
    QString KeysAndMouseText() const;
    void KeysAndMouse1Click();
    // Whether the key only turns, moves or zooms the view: such a key is a frame of a motion.
    static bool MovesViewOnly(int key);
    void FormResize();
    void PaintBox1Paint();
    // A click picks a point; Shift held turns snapping off for it.
    void PaintBox1MouseDown(int x, int y, Qt::KeyboardModifiers modifiers = {});
    void PaintBox1Hover(int x, int y);
    // Drags picked point `index`; along an edge it snaps to simple fractions while Snap is on.
    void PaintBox1PointDrag(int index, int x, int y);
    void PaintBox1Left();
    // Mouse navigation: a left drag turns the solid like a trackball, a right or middle drag
    // moves it, the wheel zooms.
    void PaintBox1TurnDrag(int dx, int dy);
    void PaintBox1MoveDrag(int dx, int dy);
    void PaintBox1Wheel(double notches, int x, int y);
    void DisplayHint(const QString& hint);
    // Opens the point entry; Enter there picks the point typed, as a click would.
    void PointbynameClick();
    void PointEntryReturn();
    // The plane given otherwise than by three points: its kind chosen, the line or plane taken
    // from a click or from names typed; Esc before it is given in full goes back to three points.
    void DefinePlane(PlaneKind kind);
    bool PickReferenceAt(int x, int y);
    void GiveReference(std::vector<PointRef> reference);
    bool CancelPlaneDefinition();

    // Showing a solid.
    void LoadSolid(const CatalogueEntry& entry);
    void LoadSizedSolid(const SolidSizes& sizes);
    void SetPerspective(int level);

    // View commands.
    void ResetBtClick();
    void LBtnClick();
    void RBtnClick();
    void UBtnClick();
    void DBtnClick();
    void ZBtn1Click();
    void ZBtn2Click();
    void LMBtnClick();
    void RMBtnClick();
    void UMBtnClick();
    void DMBtnClick();
    void ZinBtnClick();
    void ZoutBtnClick();
    void AutoBtnClick();
    void Timer1Timer();
    void RefreshBtClick();
    void PBtClick();
    void mi1Click();
    void mi2Click();
    void mi3Click();
    void mi4Click();
    void mi5Click();
    // The textbook's oblique view, and back to the orientation the solid was loaded in; both keep
    // the size and place of the solid, its section and its points.
    void Standardview1Click();
    void Frontview1Click();
    // Centres the solid and scales it to fill most of the area's shorter side.
    void Fit1Click();
    void Smoothlines1Click();
    // The sizes' items, Normal first.
    std::array<QAction*, 3> PresentationSizes{};
    void Fullscreen1Click();

    // Layout and dialogs.
    void Showorhidetoolbar1Click();
    void Objecttoolbar1Click();
    void Statusbar2Click();
    void Preferences1Click();
    void AboutBtnClick();
    // The dialogs those two show, built when first asked for: built before the window showed,
    // they took a third of the time to its first frame.
    TForm3& PreferencesDialog();
    TAboutBox& AboutDialog();

    // The catalogue.
    void Prism3BtClick();
    void Prism5BtClick();
    void Prism6BtClick();
    void Piram4BtClick();
    void PentaBtClick();
    void Piram6BtClick();
    void UTetraBtClick();
    void UPiram4BtClick();
    void UPentaBtClick();
    void UPiram6BtClick();
    void ConeBtClick();
    void CylBtClick();
    void UCylBtClick();
    void CubeBtClick();
    void TetraBtClick();
    void OktaBtClick();
    void IcosaBtClick();
    void DodecaBtClick();
    // Objects > New solid...: a solid of given sizes.
    void NewsolidClick();

    // Construction > Practise: the pupil constructs the section of the three points.
    void PractiseClick();
    // Construction > Save as exercise...: the lesson opens in practise mode.
    void SaveExerciseClick();
    // Construction > Replay the attempt: the pupil's steps and mistakes in the steps panel.
    void ReplayAttemptClick();
    // Construction > Measure...: distances and angles of named points and lines.
    void MeasureClick();

    // Lessons and pictures.
    // The catalogue name of the shown solid, or its kind's with its sizes.
    QString SolidName;
    std::optional<SolidSizes> ShownSizes;
    void OpenLessonClick();
    void SaveLessonClick();
    void SaveLessonAsClick();
    void ExportPictureClick();
    void PrintClick();
    void PrintPreviewClick();
    void CopyPictureClick();
    // File > Worksheet...: section problems and their answer key as one PDF.
    void WorksheetClick();
    // Opens the lesson unless the scene has changes the user keeps; a file that cannot be read is
    // reported and the scene stays as it was.
    void OpenLesson(const QString& path);
    void ExamplesClick();
    // The list of the examples in the folder, once unsaved changes are dealt with; the one chosen
    // is shown as an untitled lesson: saving asks for a name, so that the shipped file stays as it is.
    void ChooseExample(const QString& folder);
    // Returns whether the lesson was written; a failure is reported and the old file stays.
    bool SaveLessonTo(const QString& path);
    void ExportPictureTo(const QString& path, const PictureOptions& options);
    // Runs write; where it fails, says so in a message box under the caption with the file and why.
    bool writeOrWarn(const QString& caption, const QString& path, const std::function<void()>& write);
    // The drawing on one page of the printer, fitted within its margins.
    void PrintTo(QPrinter& printer, const PictureOptions& options);
    // The file of the open lesson, empty when the scene has never been saved or opened.
    const QString& LessonPath() const { return lessonPath_; }
    // Whether closing would lose something: changes to the open lesson, or picked points that
    // were never saved (an untitled lesson).
    bool LessonModified() const;
    // The lesson's file name, "Untitled lesson" for unsaved points, empty when there is no lesson.
    QString LessonName() const;
    // The drawing area's size, which pictures take for theirs.
    QSize DrawingAreaSize() const;

    // Runs a handler as a user command does: an error it raises is shown and the program goes on,
    // the drawing area shows whatever the handler painted, and the window's texts, panels and menu
    // states are brought up to date with the scene. Returns whether it completed.
    bool Run(Handler handler);
    bool Run(const std::function<void()>& command);
    // Runs one frame of a motion (a spin tick, a key turn, a drag, a wheel notch, the mouse
    // passing over the area) as Run does, but only the picture is shown at once: the texts, panels
    // and menu states follow at most every SettleInterval while the motion goes on, and once after
    // it stops.
    bool RunFrame(const std::function<void()>& frame);
    bool RunFrame(Handler handler);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Stores the layout; when the settings file refuses it, the user chooses to close without
    // saving, to retry, or to keep the window.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<TForm3> preferencesDialog_;
    std::unique_ptr<TAboutBox> aboutDialog_;
    void buildMainMenu();
    void buildFileMenu();
    void addPictureToEditMenu();
    void fillRecentMenu();
    void rememberRecent(const QString& path);
    // The title names the lesson and marks unsaved changes; commands that need a solid are enabled
    // only while one is shown.
    void showLessonState();
    // Asks what to do with unsaved changes to the lesson; false when the user cancels.
    bool mayDiscardLesson();
    // Asks for a file and saves the lesson there; false when the user cancels or the save fails.
    bool saveLessonAs();
    // The scene is no lesson's any more (another solid was loaded).
    void forgetLesson();
    // Shows the lesson of the file and makes it the current lesson, once unsaved changes are
    // dealt with.
    void openLessonFile(const QString& path);
    // Shows the lesson of the file; false, with the reason shown, when it cannot be read.
    bool showLessonFile(const QString& path);
    // A catalogue command: another solid, once the user has dealt with unsaved changes.
    void loadAnother(const CatalogueEntry& entry);
    void loadAnother(const std::function<CatalogueEntry()>& make);
    Lesson sceneLesson() const;
    PictureOptions screenLook(PictureOptions options) const;
    void buildMainToolBar();
    void buildObjectToolBar();
    void buildDrawingArea();
    QWidget* buildPointEntry();
    void buildPointEntryLine();
    // Enter picks the point typed, Esc closes the entry; returns whether the key was one of those.
    bool pointEntryKey(const QKeyEvent& key);
    void connectHandler(QAction* action, Handler handler);
    void connectGestures();
    // Brings the texts, panels and menu states up to date with the scene.
    void showSceneState();
    // While a motion goes on, the labels keep their places from an earlier frame. One more paint
    // of the picture at rest lays them out where it stands: after a command, or once no frame has
    // come for two ticks (while frames still come, the settle timer looks again).
    void restPicture();
    void buildConstruction();
    // The plane's steps in the Edit menu; returns the Section panel holding the facts label.
    QWidget* buildPlaneMotion(QMenu* edit);
    void showPlanePosition();
    void showPlaneFrame();
    void showPlaneState();
    void buildTrueShape();
    void growTrueShape();
    void scaleTrueShape(double scale);
    void showTrueShape();
    void buildConstructionSteps();
    void buildPractise();
    void buildMeasures(QMenu* construction);
    // The lines of the measures asked for, as the Section panel shows them under the facts.
    QStringList givenMeasureLines() const;
    void buildPlaneDefinitions(QMenu* construction);
    bool awaitsReference() const;
    QString planeDefinitionPrompt() const;
    void showPractiseState();
    // Starts practise mode on the shown solid's points, carrying out a saved attempt again.
    void practiseOn(const std::vector<Practise::Action>& attempt);
    void readDisplaySettings();
    void displayOptionsChanged();
    void writeConstructionLayout(TIniChanges& layout);
    void setUpConstruction();
    // Paints the picture again when the names it shows change (a panel shown or hidden).
    void repaintNames();
    void showConstructionState();
    // What of the section the window may show now. While a pupil constructs it, the panels show
    // nothing of it; while it is constructed step by step, by the pupil or in the steps panel, the
    // picture names only the points built so far.
    struct SectionShown {
        // The facts, the true shape and the area plot.
        bool Panels = true;
        // The names of the points built so far; none while the section stands whole.
        std::optional<QStringList> Built;
    };
    SectionShown sectionShown() const;
    void toggleBar(QWidget* bar);
    void rotate(double ax, double ay, double az);
    void shift(double dx, double dy);
    // Enlarges the picture about the area's centre, or about the pixel given.
    void zoom(double factor);
    void zoomAt(double factor, double x, double y);
    void choosePerspective(int level);
    void closeForm();
    void warnIfSettingsUnreadable();
    void setUpDisplay();
    void setSmoothLines(bool smooth);
    // Normal, Large or Huge: pens, markers and labels at 1, 1.5 or 2 times their size.
    void setPresentationSize(int size);
    // Refusals of the section, the point entry and practise shown large over the drawing too.
    void buildDrawingNotice();
    void buildPresentationMenu(QMenu* view);
    void buildLanguageMenu(QMenu* view);
    // Keeps the language ("de", "ru", empty for the system's) for the next start.
    void chooseLanguage(const QString& code);
    void setFullScreen(bool on);
    std::vector<QWidget*> openPanels() const;
    void showDrawingAlone();
    // A panel squeezed by a small window gets a width to read by again as the window grows.
    void keepDocksReadable();
    // Ends full screen, if it is on, and returns the window's bounds outside it.
    QRect leaveFullScreen();
    // Whether the panel is shown, or was when full screen hid it.
    bool panelOpen(const QWidget* panel) const;
    void rememberLoadedPose();
    void turnFromLoadedPose(double tiltX, double turnY);
    std::array<QAction*, 5> perspectiveItems() const { return {mi1, mi2, mi3, mi4, mi5}; }

    // A file name for a save dialog: the lesson's or the solid's name with the suffix, in the
    // folder last used.
    QString offeredPath(const QString& suffix) const;
    void rememberFolder(const QString& path);

    // The plane's offsets at the solid's vertices for which the area plot was last worked out.
    std::vector<double> curveDepths_;
    // Fires after a frame of a motion, to bring the window's texts up to date.
    QTimer* settle_ = nullptr;
    // Whether frames of a motion were painted since the picture was last at rest, and when the
    // last one was.
    bool moving_ = false;
    QElapsedTimer lastFrame_;
    QString lessonPath_;
    // Where the point being dragged was when the drag began: Esc puts it back there.
    PointRef dragOrigin_;
    // The scene as last opened or saved.
    std::optional<Lesson> savedLesson_;
    // The title and task of the lesson shown, kept when it is saved again.
    LessonText lessonTitle_, lessonTask_;
    // The lesson is an exercise: it opens in practise mode.
    bool exercise_ = false;
    QMenu* recentMenu_ = nullptr;
    QList<QAction*> solidCommands_;
    PictureOptions exportOptions_;
    // The folder of the last file chosen in a file dialog; empty before the first.
    QString lastFolder_;
    // The shown solid's vertices as it was loaded, for the standard views.
    std::vector<Point3D> loadedPose_;
    // The facts the Section panel shows, as FactsText gave them.
    QString shownFacts_;
    // What the True shape panel was last painted from. A spin leaves the true shape as it is, so
    // while it, the panel's size, the look and the pens stay, the panel is not painted again.
    struct ShownTrueShape {
        TrueShape shape;
        QSize area;
        PictureOptions look;
        DrawingPreferencesRecord pens;
        bool operator==(const ShownTrueShape& other) const
        {
            return SameTrueShape(shape, other.shape) && area == other.area && look == other.look && pens == other.pens;
        }
    };
    std::optional<ShownTrueShape> shownTrueShape_;
    // The measures asked for in Construction > Measure..., for the solid shown.
    GivenMeasures givenMeasures_;
    // Full screen fits the solid to the area once the area has grown to the screen.
    bool fitOnResize_ = false;
    QRect boundsBeforeFullScreen_;
    std::vector<QWidget*> barsBeforeFullScreen_;
    // The panels that a second F11 took out of full screen, to come back when it ends.
    std::vector<QWidget*> panelsHiddenInFullScreen_;
};

// The main window of the running program.
extern TForm1* Form1;
