/*
 * Builds the table of solid commands that the window turns into object-toolbar buttons and
 * Objects-menu items, and ties each command to its catalogue solid by position. ObjectCommands
 * hands out the table. SolidOf maps an entry to the catalogue generator with the same index, so
 * this table's order must match CatalogueSolids(). FindObjectCommand looks a command up by a solid
 * name or by its stem, and ObjectButtonIcon draws a command's solid as its button icon. The TForm1
 * handlers at the end each pass one fixed catalogue entry to loadAnother.
 */
#include "app/objectcommands.h"
#include "catalogue/glyph.h"
#include "catalogue/revolution.h"
#include <QPixmap>

namespace {

// L and R are the two Left columns of the toolbar. Narrow and Wide are the button widths, Wide
// being one pixel wider; only Cyl and Okta use Wide.
constexpr int L = 8, R = 48, Narrow = 40, Wide = 41;

// Position is meaningful here: SolidOf indexes CatalogueSolids() by an entry's place in this
// array, so adding or moving an entry needs the same change in the catalogue. Entries follow menu
// order, not toolbar order (Cube, at R and 8, comes after Cone at R and 360). GroupStart puts
// separators before Piram4, UTetra, Cone and Cube.
constexpr ObjectCommand Commands[] = {
    {"Prism3", "N3xprism1", QT_TRANSLATE_NOOP("TForm1", "Trian&gular prism"),
     QT_TRANSLATE_NOOP("TForm1", "Triangular prism"), &TForm1::Prism3BtClick, L, 8, Narrow, false},
    {"Prism5", "N4xprism1", QT_TRANSLATE_NOOP("TForm1", "5&x prism"), QT_TRANSLATE_NOOP("TForm1", "5x prism"),
     &TForm1::Prism5BtClick, L, 48, Narrow, false},
    {"Prism6", "N6xprism1", QT_TRANSLATE_NOOP("TForm1", "6x &prism"), QT_TRANSLATE_NOOP("TForm1", "6x prism"),
     &TForm1::Prism6BtClick, R, 48, Narrow, false},
    {"Piram4", "N4xpyramid1", QT_TRANSLATE_NOOP("TForm1", "&4x pyramid"), QT_TRANSLATE_NOOP("TForm1", "4x pyramid"),
     &TForm1::Piram4BtClick, R, 96, Narrow, true},
    {"Penta", "N5xpiramid1", QT_TRANSLATE_NOOP("TForm1", "&5x pyramid"), QT_TRANSLATE_NOOP("TForm1", "5x pyramid"),
     &TForm1::PentaBtClick, L, 136, Narrow, false},
    {"Piram6", "N6xpiramid1", QT_TRANSLATE_NOOP("TForm1", "&6x pyramid"), QT_TRANSLATE_NOOP("TForm1", "6x pyramid"),
     &TForm1::Piram6BtClick, R, 136, Narrow, false},
    {"UTetra", "Truncatedtetrahedron1", QT_TRANSLATE_NOOP("TForm1", "T&runcated triangular pyramid"),
     QT_TRANSLATE_NOOP("TForm1", "Truncated triangular pyramid"),
     &TForm1::UTetraBtClick, L, 184, Narrow, true},
    {"UPiram4", "Truncated4xpiramid1", QT_TRANSLATE_NOOP("TForm1", "Tr&uncated 4x pyramid"),
     QT_TRANSLATE_NOOP("TForm1", "Truncated 4x pyramid"),
     &TForm1::UPiram4BtClick, R, 184, Narrow, false},
    {"UPenta", "Truncated4xpiramid2", QT_TRANSLATE_NOOP("TForm1", "Tru&ncated 5x pyramid"),
     QT_TRANSLATE_NOOP("TForm1", "Truncated 5x pyramid"),
     &TForm1::UPentaBtClick, L, 224, Narrow, false},
    {"UPiram6", "Truncated4xpiramid3", QT_TRANSLATE_NOOP("TForm1", "Trunc&ated 6x pyramid"),
     QT_TRANSLATE_NOOP("TForm1", "Truncated 6x pyramid"),
     &TForm1::UPiram6BtClick, R, 224, Narrow, false},
    {"Cone", "Cone1", QT_TRANSLATE_NOOP("TForm1", "C&one"), QT_TRANSLATE_NOOP("TForm1", "Cone"),
     &TForm1::ConeBtClick, R, 360, Narrow, true},
    {"Cyl", "Cylinder1", QT_TRANSLATE_NOOP("TForm1", "C&ylinder"), QT_TRANSLATE_NOOP("TForm1", "Cylinder"),
     &TForm1::CylBtClick, R, 312, Wide, false},
    {"UCyl", "Truncatedcylinder1", QT_TRANSLATE_NOOP("TForm1", "T&runcated cone"),
     QT_TRANSLATE_NOOP("TForm1", "Truncated cone"), &TForm1::UCylBtClick, L, 360,
     Narrow, false},
    {"Cube", "Cube1", QT_TRANSLATE_NOOP("TForm1", "&Cube"), QT_TRANSLATE_NOOP("TForm1", "Cube"),
     &TForm1::CubeBtClick, R, 8, Narrow, true},
    {"Tetra", "Tetrahedron1", QT_TRANSLATE_NOOP("TForm1", "&Triangular pyramid"),
     QT_TRANSLATE_NOOP("TForm1", "Triangular pyramid"), &TForm1::TetraBtClick, L, 96, Narrow, false},
    {"Okta", "Octahedron1", QT_TRANSLATE_NOOP("TForm1", "&Octahedron"), QT_TRANSLATE_NOOP("TForm1", "Octahedron"),
     &TForm1::OktaBtClick, L, 272, Wide, false},
    {"Icosa", "Icosahedron1", QT_TRANSLATE_NOOP("TForm1", "&Icosahedron"), QT_TRANSLATE_NOOP("TForm1", "Icosahedron"),
     &TForm1::IcosaBtClick, R, 272, Narrow, false},
    {"Dodeca", "Dodecahedron1", QT_TRANSLATE_NOOP("TForm1", "&Dodecahedron"),
     QT_TRANSLATE_NOOP("TForm1", "Dodecahedron"), &TForm1::DodecaBtClick, L, 312, Narrow,
     false},
};

}

std::span<const ObjectCommand> ObjectCommands()
{
    // The span covers all 18 entries, and the array's static storage keeps it valid for the whole
    // run.
    return Commands;
}

CatalogueEntry SolidOf(const ObjectCommand& command)
{
    // The pointer difference is the entry's index, so Cube gives 13 and element 13 of
    // CatalogueSolids() is called to build its solid. This only works when command is an element
    // of Commands itself, not a copy.
    return CatalogueSolids()[&command - Commands]();
}

const ObjectCommand* FindObjectCommand(const QString& name)
{
    // The catalogue knows the solids' old names too.
    const std::optional<CatalogueEntry> entry = FindCatalogueEntry(name.toStdString());
    // An old name is first resolved to the catalogue's current Name. The Stem test needs name in
    // lower case, so "cube" matches Cube's stem. The first match in table order wins. SolidOf
    // builds a full entry for each command tried, so a lookup may build up to 18.
    for (const ObjectCommand& c : Commands)
        if ((entry && QString(SolidOf(c).Name) == entry->Name) || name == QString(c.Stem).toLower())
            return &c;
    // Neither an unknown name nor an empty name matches anything.
    return nullptr;
}

// The solid's own wire frame, also at twice the pixels for screens of that pixel ratio. The
// generators' buffers are released again, so that start-up leaves them as empty as a run that
// never shows a solid of revolution.
QIcon ObjectButtonIcon(const ObjectCommand& command)
{
    QIcon icon;
    // QIcon picks the ratio-1 or ratio-2 pixmap by the screen's device pixel ratio.
    for (qreal ratio : {1, 2})
        icon.addPixmap(QPixmap::fromImage(SolidGlyph(SolidOf(command), ratio)));
    // This runs after both glyphs are drawn, so buffers are released once per icon.
    ReleaseGeneratedBuffers();
    return icon;
}

// These are the Handler pointers stored in Commands, so a command's menu item and button call the
// same function. The entry names need not echo the stems: UCyl loads TruncatedConeEntry.
void TForm1::Prism3BtClick() { loadAnother(Prism3Entry); }
void TForm1::Prism5BtClick() { loadAnother(Prism5Entry); }
void TForm1::Prism6BtClick() { loadAnother(Prism6Entry); }
void TForm1::Piram4BtClick() { loadAnother(Piram4Entry); }
void TForm1::PentaBtClick() { loadAnother(PentaEntry); }
void TForm1::Piram6BtClick() { loadAnother(Piram6Entry); }
void TForm1::UTetraBtClick() { loadAnother(UTetraEntry); }
void TForm1::UPiram4BtClick() { loadAnother(UPiram4Entry); }
void TForm1::UPentaBtClick() { loadAnother(UPentaEntry); }
void TForm1::UPiram6BtClick() { loadAnother(UPiram6Entry); }
void TForm1::ConeBtClick() { loadAnother(ConeEntry); }
void TForm1::CylBtClick() { loadAnother(CylinderEntry); }
void TForm1::UCylBtClick() { loadAnother(TruncatedConeEntry); }
void TForm1::CubeBtClick() { loadAnother(CubeEntry); }
void TForm1::TetraBtClick() { loadAnother(TetraEntry); }
void TForm1::OktaBtClick() { loadAnother(OktaEntry); }
void TForm1::IcosaBtClick() { loadAnother(IcosaEntry); }
void TForm1::DodecaBtClick() { loadAnother(DodecaEntry); }
