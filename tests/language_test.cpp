/*
 * Checks the translations in three ways: the worked cube's steps are built by ConstructSection and
 * compared with pinned text in each language, the .ts sources are parsed and their placeholders
 * compared with the English source, and a window is built under Russian and driven through its
 * menus, picks and settings file. Speaking sets a language for one scope through UseLanguage and
 * puts English back when it ends, so a test that stops half way still leaves English to the tests
 * after it. The window tests make their TForm1 only once their Speaking object is in place.
 */
#include "app/form1.h"
#include "app/traceplayer.h"
#include "catalogue/catalogue.h"
#include "construction/pointentry.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "lesson/scene.h"
#include "platform/language.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

// The program in Russian and German: the menus, the steps of a construction and the facts of a
// section speak the language, and the steps of the textbook's worked cube case are pinned word
// for word in each language.

namespace {

// The compiled translations, the folder that UseLanguage and AvailableLanguages search; both
// folders come from build-time macros.
const QString Translations = VEK_TRANSLATIONS;
// Where the .ts sources lie; the placeholder test opens vekforge_de.ts and vekforge_ru.ts from it.
const QString TranslationSources = VEK_TRANSLATION_SOURCES;

// A language for the length of a test; English again after it, as every other test expects.
class Speaking {
public:
    explicit Speaking(const QString& code) { UseLanguage(code, Translations); }
    // Also runs when an ASSERT leaves the test early, so English is back for the next test either
    // way.
    ~Speaking() { UseLanguage("en", Translations); }
};

// The worked case: P the midpoint of AA1, Q on BB1 with BQ : QB1 = 1 : 3, R the midpoint of CD.
constexpr const char* WorkedCase[] = {"mid:AA1", "BB1 1:3", "mid:CD"};

// Builds the cube of the worked case from the catalogue entry in a 600 by 600 area, turned, and
// picks the three points in the order of WorkedCase, the order in which the pinned steps name them
// P, Q and R.
std::unique_ptr<gxObject> workedCube()
{
    auto cube = std::make_unique<gxObject>(CubeEntry.VertexTable, CubeEntry.VertexCount, CubeEntry.FaceList,
                                           CubeEntry.FaceCount);
    PrepareSolid(*cube, CubeEntry, nullptr, 600, 600);
    cube->Rotate(20, -30, 0);
    cube->Redraw();
    // Each entry is parsed against this cube and its "cube" name, so "mid:AA1" and "BB1 1:3"
    // become places on its edges.
    for (const char* point : WorkedCase)
        cube->PickRef(ParsePointEntry(point, {*cube, "cube"}));
    return cube;
}

// Rebuilds the construction from the solid's first three picked references and its vertex labels;
// parallels says whether the steps may use parallel traces. The solid needs three picks, since
// copy_n always reads three entries.
QString stepsOf(const gxObject& solid, bool parallels)
{
    TraceInput input;
    std::copy_n(solid.PickedRefs, 3, input.points.begin());
    input.vertexLabels = solid.VertexLabels;
    input.parallels = parallels;
    return StepsText(ConstructSection(solid, input));
}

// One pinned beginning of the steps: a language code, whether parallel traces are allowed, and the
// UTF-8 text the steps must start with.
struct PinnedSteps {
    const char* Language;
    bool Parallels;
    const char* Text;
};

// English is pinned only without parallel traces; the parallel construction is pinned in Russian
// and German by its first two steps.
const PinnedSteps Pinned[] = {
    {"en", false,
     "1. P and Q lie in face AA1B1B, so PQ is a side of the section.\n"
     "2. Line PQ meets line AB at X; X lies in plane ABCD too.\n"
     "3. R and X lie in plane ABCD: line RX meets BC at K, so RK is a side of the section.\n"
     "4. Q and K lie in face BB1C1C, so QK is a side of the section.\n"
     "5. Line RX meets line AD at Y; Y lies in plane AA1D1D too.\n"
     "6. P and Y lie in plane AA1D1D: line PY meets DD1 at L, so PL is a side of the section.\n"
     "7. R and L lie in face CC1D1D, so RL is a side of the section. The section is the pentagon PQKRL.\n"},
    {"ru", false,
     "1. Точки P и Q лежат в грани AA1B1B, значит, PQ — сторона сечения.\n"
     "2. Прямая PQ пересекает прямую AB в точке X; точка X лежит и в плоскости ABCD.\n"
     "3. Точки R и X лежат в плоскости ABCD: прямая RX пересекает BC в точке K, значит, RK — сторона сечения.\n"
     "4. Точки Q и K лежат в грани BB1C1C, значит, QK — сторона сечения.\n"
     "5. Прямая RX пересекает прямую AD в точке Y; точка Y лежит и в плоскости AA1D1D.\n"
     "6. Точки P и Y лежат в плоскости AA1D1D: прямая PY пересекает DD1 в точке L, значит, PL — сторона сечения.\n"
     "7. Точки R и L лежат в грани CC1D1D, значит, RL — сторона сечения. Сечение — пятиугольник PQKRL.\n"},
    {"de", false,
     "1. P und Q liegen in der Seitenfläche AA1B1B, also ist PQ eine Seite des Schnitts.\n"
     "2. Die Gerade PQ schneidet die Gerade AB in X; X liegt auch in der Ebene ABCD.\n"
     "3. R und X liegen in der Ebene ABCD: Die Gerade RX schneidet BC in K, also ist RK eine Seite des Schnitts.\n"
     "4. Q und K liegen in der Seitenfläche BB1C1C, also ist QK eine Seite des Schnitts.\n"
     "5. Die Gerade RX schneidet die Gerade AD in Y; Y liegt auch in der Ebene AA1D1D.\n"
     "6. P und Y liegen in der Ebene AA1D1D: Die Gerade PY schneidet DD1 in L, also ist PL eine Seite des Schnitts.\n"
     "7. R und L liegen in der Seitenfläche CC1D1D, also ist RL eine Seite des Schnitts. Der Schnitt ist das Fünfeck "
     "PQKRL.\n"},
    {"ru", true,
     "1. Точки P и Q лежат в грани AA1B1B, значит, PQ — сторона сечения.\n"
     "2. Грани AA1B1B и CC1D1D параллельны, поэтому след в грани CC1D1D параллелен PQ; проведённый через R, он "
     "пересекает DD1 в точке L, значит, RL — сторона сечения.\n"},
    {"de", true,
     "1. P und Q liegen in der Seitenfläche AA1B1B, also ist PQ eine Seite des Schnitts.\n"
     "2. Die Seitenflächen AA1B1B und CC1D1D sind parallel, also ist die Spur in CC1D1D parallel zu PQ; die Spur "
     "durch R schneidet DD1 in L, also ist RL eine Seite des Schnitts.\n"},
};

// The %1, %2, ... of a text, each once.
std::set<QString> placeholders(const QString& text)
{
    std::set<QString> found;
    // A percent sign and one digit, or %n of a plural text; "%12" matches as "%1".
    static const QRegularExpression mark("%(\\d|n)");
    // The set counts each placeholder once, so "%1 of %2, %1" gives {%1, %2}, and a translation
    // may put them in another order.
    for (const QRegularExpressionMatch& m : mark.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// One message of a .ts file: its English source, its translated texts (one for a plain message,
// one per form for a plural) and whether the translation is still marked unfinished.
struct TsMessage {
    QString Source;
    QStringList Translations;
    bool Unfinished = false;
};

// The messages of a .ts file; a plural's forms are its translations.
std::vector<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no messages, which the count check of the test then
    // reports.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader ts(&file);
    std::vector<TsMessage> messages;
    // Set from each message's numerus attribute and kept until the next message starts.
    bool numerus = false;
    while (!ts.atEnd()) {
        // Only start elements matter; end elements, text and comments are stepped over.
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == u"message") {
            messages.emplace_back();
            numerus = ts.attributes().value("numerus") == u"yes";
        } else if (ts.name() == u"source") {
            messages.back().Source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            // Read from the translation element itself, for plain and plural messages alike.
            messages.back().Unfinished = ts.attributes().value("type") == u"unfinished";
            // A plural's translation holds numerusform children, and readElementText stops with an
            // error on a child element; the forms are read one by one below instead.
            if (!numerus)
                messages.back().Translations << ts.readElementText();
        } else if (ts.name() == u"numerusform") {
            messages.back().Translations << ts.readElementText();
        }
    }
    return messages;
}

}

// The construction with parallel traces is pinned by its first steps: the rest repeat the rules.
TEST(Translations, WorkedCubeStepsReadAsPinned)
{
    const std::unique_ptr<gxObject> cube = workedCube();
    // Every pinned text describes the pentagon PQKRL, so a different section fails here once
    // rather than once per language.
    ASSERT_EQ(cube->SectionCount, 5);
    for (const PinnedSteps& pinned : Pinned) {
        SCOPED_TRACE(std::string(pinned.Language) + (pinned.Parallels ? ", parallel traces" : ""));
        const Speaking language(pinned.Language);
        // Fails at once if the language did not take, rather than as a long mismatch of texts.
        ASSERT_EQ(ProgramLanguage(), pinned.Language);
        const QString steps = stepsOf(*cube, pinned.Parallels);
        // The pinned literals are UTF-8 bytes and need fromUtf8 to compare with a QString;
        // startsWith lets the steps past the pinned ones differ.
        EXPECT_TRUE(steps.startsWith(QString::fromUtf8(pinned.Text))) << steps.toStdString();
    }
}

// A translation that lost or invented a %1 would show a wrong name or a raw "%2" in a step, a
// message or a fact; one left unfinished would show in English.
TEST(Translations, EveryTextIsTranslatedWithTheSamePlaceholders)
{
    for (const char* language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        const std::vector<TsMessage> messages = readTs(QDir(TranslationSources).filePath(QString("vekforge_%1.ts").arg(language)));
        // Over 400 messages guards against a file that was not found or not parsed, which would
        // pass the loop with nothing in it.
        EXPECT_GT(messages.size(), 400u);
        for (const TsMessage& m : messages) {
            EXPECT_FALSE(m.Unfinished) << m.Source.toStdString();
            EXPECT_FALSE(m.Translations.isEmpty()) << m.Source.toStdString();
            for (const QString& text : m.Translations)
                EXPECT_EQ(placeholders(text), placeholders(m.Source)) << m.Source.toStdString() << " / " << text.toStdString();
        }
    }
}

TEST(Translations, LanguagesAreFoundAndNamedInTheirOwnWords)
{
    // English first, then the translations found in the folder.
    EXPECT_EQ(AvailableLanguages(Translations), (QStringList{"en", "de", "ru"}));
    EXPECT_EQ(LanguageName("de"), "Deutsch");
    EXPECT_EQ(LanguageName("ru"), "Русский");
    EXPECT_EQ(LanguageName("en"), "English");
    // "xx" has no translation file; the program still speaks, in English.
    const Speaking unknown("xx");
    EXPECT_EQ(ProgramLanguage(), "en") << "a language without a translation is spoken in English";
}

namespace {

class RussianWindow : public WindowTest {
protected:
    // The texts of the menu bar's top-level menus, with the ampersands of their shortcuts.
    QStringList menuTitles() const
    {
        QStringList titles;
        for (const QAction* menu : form->menuBar()->actions())
            titles << menu->text();
        return titles;
    }

};

}

TEST_F(RussianWindow, MenusStepsAndFactsSpeakRussian)
{
    const Speaking russian("ru");
    // The window is made after the language is set, in place of any the fixture holds.
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(menuTitles().join(' ').toStdString(), "&Файл &Тела &Правка &Вид &Построение &Справка");
    EXPECT_EQ(form->findChild<QAction*>("Examples1")->text(), "&Примеры...");

    form->Run(&TForm1::CubeBtClick);
    // Both panels are opened before the points are picked; their contents are read only after the
    // section is built.
    form->ConstructionSteps1->trigger();
    form->SectionFacts1->trigger();
    // The picks go to the solid the window shows, inside Run.
    form->Run([] {
        for (const char* point : WorkedCase)
            CurrentSolid->PickRef(ParsePointEntry(point, {*CurrentSolid, "cube"}));
    });
    form->Run([] {});
    ASSERT_EQ(CurrentSolid->SectionCount, 5);
    const QListWidget* steps = form->ConstructionSteps->findChild<QListWidget*>();
    ASSERT_NE(steps, nullptr);
    ASSERT_GE(steps->count(), 2);
    EXPECT_TRUE(steps->item(0)->text().startsWith("1. Точки P и Q лежат в грани AA1B1B, значит, PQ — сторона сечения."))
        << steps->item(0)->text().toStdString();
    EXPECT_TRUE(form->FactsLabel->text().contains("Фигура: пятиугольник")) << form->FactsLabel->text().toStdString();
    EXPECT_TRUE(form->FactsLabel->text().contains(QString::fromUtf8("BB1: BQ\u00a0:\u00a0QB1 = 1\u00a0:\u00a03")));
}

// View > Language keeps the choice in [Display] at once, says so only when the language changes
// (at the next start), and keeps the system's language as no choice at all. Beside a test program
// only English is found.
TEST_F(RussianWindow, ViewLanguageKeepsTheChoiceForTheNextStart)
{
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Triggers a View > Language item and returns the text of any message box it opens, or an
    // empty string when none opens. The zero-delay timer is set first so that it fires inside the
    // modal loop of a box the trigger opens, reads the box and accepts it.
    const auto choose = [&](const char* item) {
        QString told;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        QAction* action = form->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr) << item;
        if (action)
            action->trigger();
        // Lets the timer run when no box opened, so it does not fire during a later call.
        QApplication::processEvents();
        return told;
    };
    // With no choice stored, the system's language is the checked item.
    EXPECT_TRUE(form->findChild<QAction*>("Language_system")->isChecked());
    EXPECT_EQ(choose("Language_en"), "") << "English is spoken already";
    // Stored at once, while the window stays open; the "?" default makes a missing key visible.
    EXPECT_EQ(SettingsFile->ReadString(LanguageSection, LanguageKey, "?"), "en");
    EXPECT_TRUE(form->findChild<QAction*>("Language_en")->isChecked());
    choose("Language_system");
    // The system's language is stored as an empty value, not as a code.
    EXPECT_EQ(SettingsFile->ReadString(LanguageSection, LanguageKey, "?"), "");

    const Speaking russian("ru");
    // Under Russian, choosing English is a change, so the box says so, in Russian.
    EXPECT_EQ(choose("Language_en"), "Программа перейдёт на язык «English» при следующем запуске.");
}
