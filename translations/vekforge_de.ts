<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AreaPlot</name>
    <message>
        <source>The area against the plane&apos;s offset shows here.</source>
        <translation>Hier erscheint der Flächeninhalt über der Verschiebung der Ebene.</translation>
    </message>
</context>
<context>
    <name>Attempts</name>
    <message>
        <source>%1 is not a whole number from 0 to %2</source>
        <translation>%1 ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>%1 is neither {&quot;%2&quot;: i} nor {&quot;%3&quot;: i}</source>
        <translation>%1 ist weder {&quot;%2&quot;: i} noch {&quot;%3&quot;: i}</translation>
    </message>
    <message>
        <source>its attempt is not a list of at most %1 actions</source>
        <translation>ihr Versuch ist keine Liste von höchstens %1 Aktionen</translation>
    </message>
    <message>
        <source>action %1 of the attempt</source>
        <translation>Aktion %1 des Versuchs</translation>
    </message>
    <message>
        <source>%1 names no tool</source>
        <translation>%1 nennt kein Werkzeug</translation>
    </message>
    <message>
        <source>%1 has a hint mark that is neither true nor false</source>
        <translation>%1 hat eine Hinweismarke, die weder true noch false ist</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size wants WIDTHxHEIGHT in pixels, as 800x600, not &apos;%1&apos;</source>
        <translation>--size erwartet BREITExHÖHE in Pixeln, etwa 800x600, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size %1 is too small: at least %2 pixels on a side</source>
        <translation>--size %1 ist zu klein: mindestens %2 Pixel je Seite</translation>
    </message>
    <message>
        <source>--scale wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--scale erwartet eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants three numbers joined by &apos;%2&apos;, not &apos;%3&apos;</source>
        <translation>%1 erwartet drei durch &apos;%2&apos; verbundene Zahlen, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--perspective wants 0 to 4 or super, normal, small, extra-small, off, not &apos;%1&apos;</source>
        <translation>--perspective erwartet 0 bis 4 oder super, normal, small, extra-small, off, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a point of --points</source>
        <translation>ein Punkt von --points</translation>
    </message>
    <message>
        <source>the point %1 is not on the surface of the %2</source>
        <translation>der Punkt %1 liegt nicht auf der Oberfläche von %2</translation>
    </message>
    <message>
        <source>the %1 has no named vertices: give its points as X:Y:Z</source>
        <translation>%1 hat keine benannten Ecken: seine Punkte als X:Y:Z angeben</translation>
    </message>
    <message>
        <source>the steps of this section cannot be drawn with ruler and pencil</source>
        <translation>die Schritte dieses Schnitts lassen sich nicht mit Lineal und Bleistift zeichnen</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the settings in FILE (the window); figures take the drawing preferences (unless the lesson has its own), labels and smooth lines from it.</source>
        <translation>Die Einstellungen in FILE halten (das Fenster); Figuren nehmen Zeicheneinstellungen (sofern die Lektion keine eigenen hat), Beschriftungen und glatte Linien daraus.</translation>
    </message>
    <message>
        <source>Show the solid NAME (see the list above).</source>
        <translation>Den Körper NAME zeigen (siehe die Liste oben).</translation>
    </message>
    <message>
        <source>Write a figure to OUT, by its suffix PNG, SVG or PDF; may be repeated.</source>
        <translation>Eine Figur nach OUT schreiben, je nach Endung PNG, SVG oder PDF; darf wiederholt werden.</translation>
    </message>
    <message>
        <source>The drawing area of the figure, in pixels (default 600x600).</source>
        <translation>Die Zeichenfläche der Figur in Pixeln (Vorgabe 600x600).</translation>
    </message>
    <message>
        <source>PNG pixels per pixel of the area, 1 to 4 (default 1).</source>
        <translation>PNG-Pixel je Pixel der Fläche, 1 bis 4 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Turn the solid by X, Y, Z degrees about the three axes.</source>
        <translation>Den Körper um X, Y, Z Grad um die drei Achsen drehen.</translation>
    </message>
    <message>
        <source>0 super, 1 normal, 2 small, 3 extra-small, 4 off (default: the solid&apos;s own).</source>
        <translation>0 super, 1 normal, 2 small, 3 extra-small, 4 off (Vorgabe: die des Körpers).</translation>
    </message>
    <message>
        <source>Picked points; three make a section.</source>
        <translation>Gewählte Punkte; drei ergeben einen Schnitt.</translation>
    </message>
    <message>
        <source>Write the figures of FILE, one line of figure arguments each.</source>
        <translation>Die Figuren aus FILE schreiben, je eine Zeile Argumente pro Figur.</translation>
    </message>
    <message>
        <source>Print the facts of the section, as the Section panel shows them.</source>
        <translation>Die Angaben zum Schnitt ausgeben, wie das Fenster „Schnitt“ sie zeigt.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>one lesson file at most, not &apos;%1&apos;</source>
        <translation>höchstens eine Lektionsdatei, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size, --scale, --turn, --perspective and --points go with --export</source>
        <translation>--size, --scale, --turn, --perspective und --points gehören zu --export</translation>
    </message>
    <message>
        <source>name either a lesson file or --solid NAME</source>
        <translation>entweder eine Lektionsdatei oder --solid NAME angeben</translation>
    </message>
    <message>
        <source>--batch takes its figures from the file; --%1 belongs on its lines</source>
        <translation>--batch nimmt seine Figuren aus der Datei; --%1 gehört in ihre Zeilen</translation>
    </message>
    <message>
        <source>--batch takes one file and nothing else besides --settings</source>
        <translation>--batch nimmt eine Datei und außer --settings nichts weiter</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>die Stapeldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 line %2: </source>
        <translation>%1 Zeile %2: </translation>
    </message>
    <message>
        <source>a line holds one figure&apos;s arguments, --export OUT among them</source>
        <translation>eine Zeile enthält die Argumente einer Figur, darunter --export OUT</translation>
    </message>
    <message>
        <source>--turn, --perspective and --points go with --solid, not a lesson file</source>
        <translation>--turn, --perspective und --points gehören zu --solid, nicht zu einer Lektionsdatei</translation>
    </message>
    <message>
        <source>--size and --scale go with --export</source>
        <translation>--size und --scale gehören zu --export</translation>
    </message>
    <message>
        <source>the figure would be over %1 pixels on a side</source>
        <translation>die Figur hätte über %1 Pixel je Seite</translation>
    </message>
    <message>
        <source>--export %1: the name must end in .png, .svg or .pdf</source>
        <translation>--export %1: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>unknown solid &apos;%1&apos;; one of: %2</source>
        <translation>unbekannter Körper &apos;%1&apos;; einer von: %2</translation>
    </message>
    <message>
        <source>--points names three points at most</source>
        <translation>--points nennt höchstens drei Punkte</translation>
    </message>
    <message>
        <source>--steps needs a section: three points, by --points or in the lesson</source>
        <translation>--steps braucht einen Schnitt: drei Punkte, mit --points oder in der Lektion</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no solid of given sizes is called &apos;%1&apos;; the kinds: %2</source>
        <translation>kein Körper mit gegebenen Maßen heißt &apos;%1&apos;; die Arten: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>--area-steps wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--area-steps erwartet eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Write the section&apos;s area as the plane moves parallel to itself across the solid to OUT.csv: offset, area, number of sides, shape name.</source>
        <translation>Den Flächeninhalt des Schnitts, während die Ebene parallel zu sich durch den Körper wandert, nach OUT.csv schreiben: Verschiebung, Flächeninhalt, Zahl der Seiten, Name der Form.</translation>
    </message>
    <message>
        <source>The steps of --area-curve across the solid, 1 to %1 (default %2).</source>
        <translation>Die Schritte von --area-curve über den Körper, 1 bis %1 (Vorgabe %2).</translation>
    </message>
    <message>
        <source>Write the section in its true shape to OUT, by its suffix PNG, SVG or PDF; may be repeated.</source>
        <translation>Den Schnitt in wahrer Gestalt nach OUT schreiben, je nach Endung PNG, SVG oder PDF; darf wiederholt werden.</translation>
    </message>
    <message>
        <source>--area-steps goes with --area-curve</source>
        <translation>--area-steps gehört zu --area-curve</translation>
    </message>
    <message>
        <source>--export-true-shape %1: the name must end in .png, .svg or .pdf</source>
        <translation>--export-true-shape %1: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>--export-true-shape needs a section: three points, by --points or in the lesson</source>
        <translation>--export-true-shape braucht einen Schnitt: drei Punkte, mit --points oder in der Lektion</translation>
    </message>
    <message>
        <source>--area-curve needs a section: three points, by --points or in the lesson</source>
        <translation>--area-curve braucht einen Schnitt: drei Punkte, mit --points oder in der Lektion</translation>
    </message>
    <message>
        <source>A lesson to open.</source>
        <translation>Eine zu öffnende Lektion.</translation>
    </message>
    <message>
        <source>the section of this exercise cannot be constructed</source>
        <translation>der Schnitt dieser Übung lässt sich nicht konstruieren</translation>
    </message>
    <message>
        <source>Print the numbered steps that construct the section; for a lesson with a pupil&apos;s attempt, the attempt&apos;s steps and how it went.</source>
        <translation>Die nummerierten Schritte der Konstruktion des Schnitts ausgeben; bei einer Lektion mit dem Versuch eines Schülers dessen Schritte und wie er verlief.</translation>
    </message>
    <message>
        <source>--worksheet wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--worksheet erwartet eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Write a worksheet of N section problems, 1 to %1, and their answer key to the PDF that --export names.</source>
        <translation>Ein Arbeitsblatt mit N Schnittaufgaben (1 bis %1) und ihren Lösungen in das PDF schreiben, das --export nennt.</translation>
    </message>
    <message>
        <source>The solids of --worksheet, comma-separated (default %1).</source>
        <translation>Die Körper von --worksheet, durch Kommas getrennt (Standard %1).</translation>
    </message>
    <message>
        <source>The seed of --worksheet&apos;s choice of problems (default %1).</source>
        <translation>Der Startwert für die Wahl der Aufgaben von --worksheet (Standard %1).</translation>
    </message>
    <message>
        <source>--worksheet does not go with --%1</source>
        <translation>--worksheet passt nicht zu --%1</translation>
    </message>
    <message>
        <source>--worksheet does not go with a lesson file</source>
        <translation>--worksheet passt nicht zu einer Lektionsdatei</translation>
    </message>
    <message>
        <source>--worksheet writes one PDF: give one --export SHEET.pdf</source>
        <translation>--worksheet schreibt ein PDF: ein --export BLATT.pdf angeben</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any batch of figures</source>
        <translation>sie ist größer als 1 MB, weit mehr als jeder Stapel von Figuren</translation>
    </message>
    <message>
        <source>%1 line %2: it is longer than 64 KB, far more than one figure&apos;s arguments</source>
        <translation>%1 Zeile %2: sie ist länger als 64 KB, weit mehr als die Argumente einer Figur</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot read the settings file %1: %2; the default settings are used</source>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden: %2; die Standardeinstellungen werden verwendet</translation>
    </message>
    <message>
        <source>The worksheet is written to %1.</source>
        <translation>Das Arbeitsblatt ist nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>A teaching aid for solid geometry. With no --export, --facts or --steps it opens its window, showing the lesson FILE.vekplane if one is named.

Figures and answers without a window (no display needed):
  vekforge [--export OUT.png|OUT.svg|OUT.pdf ...] [--size WxH] [--scale K] [--facts] [--steps]
           [--export-true-shape OUT.png|OUT.svg|OUT.pdf ...] [--area-curve OUT.csv|- [--area-steps N]]
           [--distance POINT ...] [--line LINE ...] [--skew LINE,LINE ...]
           (FILE.vekplane | --solid NAME [--turn X,Y,Z] [--perspective LEVEL] [--points POINTS])
POINTS: up to three points, comma-separated; three draw the section. A point is a vertex by
its name (D1), the midpoint of an edge (mid:AB), a place on an edge as a share of the way
from its first-named end (CC1@1/3, CC1@0.25) or by the ratio in which it divides the edge
(&quot;BB1 1:3&quot;: BQ : QB1 = 1 : 3; quoted for its space), or X:Y:Z, a point on the surface in the
solid&apos;s own coordinates before its scale and turns (for solids without named vertices). On a
cone, cylinder or truncated cone: O and O1, the centres of the base and the top; S, the apex;
rim:1/8, the base&apos;s rim at 1/8 of a turn (rim1: the top&apos;s); &quot;gen:1/8 1:2&quot;, on the generator
at 1/8 of a turn dividing it 1 : 2 from the base; gen:1/8@0.25, on it at a quarter of the height.
  vekforge --batch FILE [--settings FILE]
           (FILE holds one figure&apos;s arguments per line, as above, &quot;double quotes&quot; around an
           argument with spaces; all are written by one process, far faster than one run
           each. Empty lines and lines starting with # are skipped; a bad line is reported
           with its number and the others are written. FILE may be - for standard input or a
           pipe; a named pipe with no writer yet is waited for, as cat would.)
  vekforge --worksheet N [--solids NAME,NAME,...] [--seed S] [--kind construct|exam] --export SHEET.pdf
           [--settings FILE]
           (N section problems with their answer key in one PDF; the same seed makes the same
           sheet.)
Exit status: 0 done, 1 a file could not be written or no display for the window, 2 bad
arguments or lesson file.

Solids: %1.

Solids of given sizes, NAME as KIND:SIZES (cuboid:3,4,5): %2. n is the number of sides of a
regular base (3 to 12); a and b are edges (a pyramid3sa&apos;s a, b, c are its base sides BC, CA,
AB), h heights, r radii, each from %3 to %4.</source>
        <translation>Ein Lehrmittel für Raumgeometrie. Ohne --export, --facts oder --steps öffnet es sein Fenster und zeigt die Lektion DATEI.vekplane, wenn eine genannt ist.

Figuren und Antworten ohne Fenster (keine Anzeige nötig):
  vekforge [--export OUT.png|OUT.svg|OUT.pdf ...] [--size WxH] [--scale K] [--facts] [--steps]
           [--export-true-shape OUT.png|OUT.svg|OUT.pdf ...] [--area-curve OUT.csv|- [--area-steps N]]
           [--distance POINT ...] [--line LINE ...] [--skew LINE,LINE ...]
           (FILE.vekplane | --solid NAME [--turn X,Y,Z] [--perspective LEVEL] [--points POINTS])
POINTS: bis zu drei Punkte, durch Kommas getrennt; drei ergeben den Schnitt. Ein Punkt ist eine
Ecke mit ihrem Namen (D1), der Mittelpunkt einer Kante (mid:AB), eine Stelle auf einer Kante als
Anteil des Weges vom zuerst genannten Ende (CC1@1/3, CC1@0.25) oder durch das Verhältnis, in dem
sie die Kante teilt (&quot;BB1 1:3&quot;: BQ : QB1 = 1 : 3; wegen des Leerzeichens in Anführungszeichen),
oder X:Y:Z, ein Punkt der Oberfläche in den eigenen Koordinaten des Körpers vor Skalierung und
Drehung (für Körper ohne benannte Ecken). Auf einem
Kegel, Zylinder oder Kegelstumpf: O und O1, die Mittelpunkte der Grund- und der Deckfläche; S, die
Spitze; rim:1/8, der Rand der Grundfläche bei 1/8 einer Umdrehung (rim1: der Deckfläche); &quot;gen:1/8 1:2&quot;,
auf der Mantellinie bei 1/8 einer Umdrehung, die sie von der Grundfläche aus im Verhältnis 1 : 2 teilt;
gen:1/8@0.25, auf ihr bei einem Viertel der Höhe.
  vekforge --batch FILE [--settings FILE]
           (FILE enthält je Zeile die Argumente einer Figur wie oben, &quot;doppelte Anführungszeichen&quot;
           um Argumente mit Leerzeichen; alle werden von einem Prozess geschrieben, weit schneller
           als je ein Aufruf. Leere Zeilen und Zeilen, die mit # beginnen, werden übersprungen; eine
           fehlerhafte Zeile wird mit ihrer Nummer gemeldet, die übrigen werden geschrieben. FILE
           darf - für die Standardeingabe oder eine Pipe sein; auf eine benannte Pipe ohne
           Schreiber wird gewartet, wie cat es tut.)
  vekforge --worksheet N [--solids NAME,NAME,...] [--seed S] [--kind construct|exam] --export SHEET.pdf
           [--settings FILE]
           (N Schnittaufgaben mit ihren Lösungen in einem PDF; derselbe Startwert ergibt dasselbe
           Blatt.)
Rückgabewert: 0 erledigt, 1 eine Datei konnte nicht geschrieben werden oder keine Anzeige für das
Fenster, 2 fehlerhafte Argumente oder Lektionsdatei.

Körper: %1.

Körper mit gegebenen Maßen, NAME als ART:MASSE (cuboid:3,4,5): %2. n ist die Zahl der Seiten einer
regelmäßigen Grundfläche (3 bis 12); a und b sind Kanten (bei pyramid3sa sind a, b, c die
Grundseiten BC, CA, AB), h Höhen, r Radien, jeweils von %3 bis %4.</translation>
    </message>
    <message>
        <source>--kind wants construct or exam, not &apos;%1&apos;</source>
        <translation>--kind erwartet construct oder exam, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The plane through one or two points, parallel or perpendicular to a line or a plane, instead of --points: &quot;B,N || AC&quot;, &quot;M || ABC&quot;, &quot;M perp AC&quot;, &quot;B,N perp ABC&quot; (also ∥ and ⊥).</source>
        <translation>Die Ebene durch einen oder zwei Punkte, parallel oder senkrecht zu einer Geraden oder Ebene, statt --points: &quot;B,N || AC&quot;, &quot;M || ABC&quot;, &quot;M perp AC&quot;, &quot;B,N perp ABC&quot; (auch ∥ und ⊥).</translation>
    </message>
    <message>
        <source>The problems of --worksheet: construct (the section, the default) or exam (the section, then a measure of it to find, answered in the key).</source>
        <translation>Die Aufgaben von --worksheet: construct (der Schnitt, die Vorgabe) oder exam (der Schnitt, dann eine Größe davon zu bestimmen, mit Lösung im Lösungsteil).</translation>
    </message>
    <message>
        <source>Print the distance from the point POINT (C1) to the section&apos;s plane; may be repeated.</source>
        <translation>Den Abstand des Punktes POINT (C1) von der Schnittebene ausgeben; darf wiederholt werden.</translation>
    </message>
    <message>
        <source>Print the angle between the line through two points (AC1) and the section&apos;s plane; may be repeated.</source>
        <translation>Den Winkel zwischen der Geraden durch zwei Punkte (AC1) und der Schnittebene ausgeben; darf wiederholt werden.</translation>
    </message>
    <message>
        <source>Print the distance and the angle between two lines, each through two points (AB1,BC1); may be repeated.</source>
        <translation>Abstand und Winkel zwischen zwei Geraden ausgeben, jede durch zwei Punkte (AB1,BC1); darf wiederholt werden.</translation>
    </message>
    <message>
        <source>give the plane either by --points or by --plane</source>
        <translation>die Ebene entweder mit --points oder mit --plane angeben</translation>
    </message>
    <message>
        <source>--solids, --seed and --kind go with --worksheet</source>
        <translation>--solids, --seed und --kind gehören zu --worksheet</translation>
    </message>
</context>
<context>
    <name>ExamplesDialog</name>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>&amp;Whole drawing area (else the drawing and a small margin)</source>
        <translation>&amp;Ganze Zeichenfläche (sonst die Zeichnung mit schmalem Rand)</translation>
    </message>
    <message>
        <source>%1× (at most %2 × %3 pixels)</source>
        <translation>%1× (höchstens %2 × %3 Pixel)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;A4, the figure fitted within margins</source>
        <translation>&amp;A4, die Figur in die Ränder eingepasst</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>The &amp;figure&apos;s own size</source>
        <translation>&amp;Eigene Größe der Figur</translation>
    </message>
    <message>
        <source>The section in its t&amp;rue shape (else the solid)</source>
        <translation>Der Schnitt in &amp;wahrer Gestalt (sonst der Körper)</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>elliptic segment</source>
        <translation>Ellipsenabschnitt</translation>
    </message>
    <message>
        <source>parabolic segment</source>
        <translation>Parabelabschnitt</translation>
    </message>
    <message>
        <source>hyperbolic segment</source>
        <translation>Hyperbelabschnitt</translation>
    </message>
    <message>
        <source>triangle through the apex</source>
        <translation>Dreieck durch die Spitze</translation>
    </message>
    <message>
        <source>rectangle along the axis</source>
        <translation>Rechteck parallel zur Achse</translation>
    </message>
    <message>
        <source>trapezoid along the axis</source>
        <translation>Trapez parallel zur Achse</translation>
    </message>
    <message>
        <source>equilateral triangle</source>
        <translation>gleichseitiges Dreieck</translation>
    </message>
    <message>
        <source>right isosceles triangle</source>
        <translation>gleichschenklig-rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>right triangle</source>
        <translation>rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>isosceles triangle</source>
        <translation>gleichschenkliges Dreieck</translation>
    </message>
    <message>
        <source>scalene triangle</source>
        <translation>unregelmäßiges Dreieck</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>isosceles trapezoid</source>
        <translation>gleichschenkliges Trapez</translation>
    </message>
    <message>
        <source>trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>quadrilateral</source>
        <translation>Viereck</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>regular hexagon</source>
        <translation>regelmäßiges Sechseck</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>%1-gon</source>
        <translation>%1-Eck</translation>
    </message>
    <message>
        <source>r = radius of the base</source>
        <translation>r = Radius der Grundfläche</translation>
    </message>
    <message>
        <source>No section yet.</source>
        <translation>Noch kein Schnitt.</translation>
    </message>
    <message>
        <source>Click three points on the solid: on vertices, edges or faces.</source>
        <translation>Drei Punkte auf dem Körper anklicken: auf Ecken, Kanten oder Flächen.</translation>
    </message>
    <message>
        <source>Shape: %1</source>
        <translation>Form: %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <source>Sides: %1, too many to list</source>
        <translation>Seiten: %1, zu viele für eine Liste</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Radius: %1%2</source>
        <translation>Radius: %1%2</translation>
    </message>
    <message>
        <source>Semi-axes: %1%3 and %2%3</source>
        <translation>Halbachsen: %1%3 und %2%3</translation>
    </message>
    <message>
        <source>Chord: %1%2</source>
        <translation>Sehne: %1%2</translation>
    </message>
    <message>
        <source>Height: %1%2</source>
        <translation>Höhe: %1%2</translation>
    </message>
    <message>
        <source>Perimeter: %1%2</source>
        <translation>Umfang: %1%2</translation>
    </message>
    <message>
        <source>Area: %1%2</source>
        <translation>Flächeninhalt: %1%2</translation>
    </message>
    <message>
        <source>Edges cut:</source>
        <translation>Geschnittene Kanten:</translation>
    </message>
    <message>
        <source>Angle with the base: %1</source>
        <translation>Winkel mit der Grundfläche: %1</translation>
    </message>
    <message>
        <source>Angle with the base %1: %2</source>
        <translation>Winkel mit der Grundfläche %1: %2</translation>
    </message>
    <message>
        <source>Angle with the face %1: %2</source>
        <translation>Winkel mit der Seitenfläche %1: %2</translation>
    </message>
    <message>
        <source>Distances from the plane:</source>
        <translation>Abstände von der Ebene:</translation>
    </message>
    <message>
        <source>Distances from the plane (side 1 holds %1):</source>
        <translation>Abstände von der Ebene (Seite 1 enthält %1):</translation>
    </message>
    <message>
        <source>  %1: 0, in the plane</source>
        <translation>  %1: 0, in der Ebene</translation>
    </message>
    <message>
        <source>  %1: %2%3, side %4</source>
        <translation>  %1: %2%3, Seite %4</translation>
    </message>
    <message>
        <source>Volumes: %1%3 on side 1, %2%3 on side 2</source>
        <translation>Volumina: %1%3 auf Seite 1, %2%3 auf Seite 2</translation>
    </message>
    <message>
        <source>Ratio of the volumes: %1</source>
        <translation>Verhältnis der Volumina: %1</translation>
    </message>
    <message>
        <source>Projection onto the base: %1%2</source>
        <translation>Projektion auf die Grundfläche: %1%2</translation>
    </message>
    <message numerus="yes">
        <source>Distances from the plane: %n vertices, too many to list</source>
        <translation>
            <numerusform>Abstände von der Ebene: %n Ecke, zu viele für eine Liste</numerusform>
            <numerusform>Abstände von der Ebene: %n Ecken, zu viele für eine Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>the height</source>
        <translation>die Höhe</translation>
    </message>
    <message>
        <source>%1 at the origin, x along %2, y along %3, z along %4</source>
        <translation>%1 im Ursprung, x entlang %2, y entlang %3, z entlang %4</translation>
    </message>
    <message>
        <source>%1 at the origin, the vectors %2, %3 and %4 as the units of x, y and z</source>
        <translation>%1 im Ursprung, die Vektoren %2, %3 und %4 als Einheiten von x, y und z</translation>
    </message>
    <message>
        <source>Plane: %1</source>
        <translation>Ebene: %1</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Koordinatensystem: %1</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>it is a socket, not a file</source>
        <translation>sie ist ein Socket, keine Datei</translation>
    </message>
</context>
<context>
    <name>GivenMeasure</name>
    <message>
        <source>a distance is measured from one point, such as C1, not &quot;%1&quot;</source>
        <translation>ein Abstand wird von einem Punkt aus gemessen, etwa C1, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Distance from %1 to the plane: %2%3</source>
        <translation>Abstand von %1 zur Ebene: %2%3</translation>
    </message>
    <message>
        <source>Angle between %1 and the plane: %2</source>
        <translation>Winkel zwischen %1 und der Ebene: %2</translation>
    </message>
    <message>
        <source>two lines are given by four points, such as AB1,BC1, not &quot;%1&quot;</source>
        <translation>zwei Geraden werden durch vier Punkte angegeben, etwa AB1,BC1, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Distance between %1 and %2: %3%4</source>
        <translation>Abstand zwischen %1 und %2: %3%4</translation>
    </message>
    <message>
        <source>Angle between %1 and %2: %3</source>
        <translation>Winkel zwischen %1 und %2: %3</translation>
    </message>
    <message>
        <source>a measure to the plane needs a section: pick three points first</source>
        <translation>eine Messung zur Ebene braucht einen Schnitt: zuerst drei Punkte wählen</translation>
    </message>
    <message>
        <source>no point is named %1</source>
        <translation>kein Punkt heißt %1</translation>
    </message>
    <message>
        <source>a line is given by two points, such as AC1, not &quot;%1&quot;</source>
        <translation>eine Gerade wird durch zwei Punkte angegeben, etwa AC1, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the points of the line %1 are one point</source>
        <translation>die Punkte der Geraden %1 fallen zusammen</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a finite number of a sensible size</source>
        <translation>%1 ist keine endliche Zahl vernünftiger Größe</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 ist keine Liste</translation>
    </message>
    <message>
        <source>%1 does not hold %2 to %3 entries</source>
        <translation>%1 enthält nicht %2 bis %3 Einträge</translation>
    </message>
    <message>
        <source>%1 is neither text nor texts by language</source>
        <translation>%1 ist weder ein Text noch Texte nach Sprachen</translation>
    </message>
    <message>
        <source>%1 in the language &quot;%2&quot; is not text</source>
        <translation>%1 in der Sprache &quot;%2&quot; ist kein Text</translation>
    </message>
    <message>
        <source>the view is not an object</source>
        <translation>die Ansicht ist kein Objekt</translation>
    </message>
    <message>
        <source>the view&apos;s zoom is not from %1 to %2</source>
        <translation>der Zoom der Ansicht liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>the view&apos;s shift</source>
        <translation>die Verschiebung der Ansicht</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 names more than one of a vertex, an edge and a face</source>
        <translation>%1 nennt mehr als eines von Ecke, Kante und Fläche</translation>
    </message>
    <message>
        <source>the vertex of %1</source>
        <translation>die Ecke von %1</translation>
    </message>
    <message>
        <source>the edge of %1</source>
        <translation>die Kante von %1</translation>
    </message>
    <message>
        <source>the place along the edge of %1</source>
        <translation>die Stelle auf der Kante von %1</translation>
    </message>
    <message>
        <source>the place along the edge of %1 is not from 0 to 1</source>
        <translation>die Stelle auf der Kante von %1 liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>the face of %1</source>
        <translation>die Fläche von %1</translation>
    </message>
    <message>
        <source>the place of %1</source>
        <translation>der Ort von %1</translation>
    </message>
    <message>
        <source>%1 names no vertex, edge or face</source>
        <translation>%1 nennt weder Ecke noch Kante noch Fläche</translation>
    </message>
    <message>
        <source>it names the solid kind &quot;%1&quot;, which this program does not know</source>
        <translation>sie nennt die Körperart &quot;%1&quot;, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>the size %1 of the %2</source>
        <translation>das Maß %1 von %2</translation>
    </message>
    <message>
        <source>its %1 cannot be made: %2</source>
        <translation>ihr Körper %1 lässt sich nicht bilden: %2</translation>
    </message>
    <message>
        <source>the drawing preferences are not an object</source>
        <translation>die Zeicheneinstellungen sind kein Objekt</translation>
    </message>
    <message>
        <source>the preference %1</source>
        <translation>die Einstellung %1</translation>
    </message>
    <message>
        <source>it gives the key &quot;%1&quot; twice</source>
        <translation>sie enthält den Schlüssel &quot;%1&quot; zweimal</translation>
    </message>
    <message>
        <source>it names the solid &quot;%1&quot;, which this program does not know</source>
        <translation>sie nennt den Körper &quot;%1&quot;, den dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>its placement puts the solid at or behind the eye</source>
        <translation>ihre Lage setzt den Körper auf oder hinter das Auge</translation>
    </message>
    <message>
        <source>point %1 does not lie on face %2</source>
        <translation>Punkt %1 liegt nicht auf Fläche %2</translation>
    </message>
    <message>
        <source>its three points make no section</source>
        <translation>seine drei Punkte ergeben keinen Schnitt</translation>
    </message>
    <message>
        <source>the solid is no longer an image of its catalogue solid</source>
        <translation>der Körper ist kein Bild seines Katalogkörpers mehr</translation>
    </message>
    <message>
        <source>it is not a JSON file (%1 at character %2)</source>
        <translation>sie ist keine JSON-Datei (%1 bei Zeichen %2)</translation>
    </message>
    <message>
        <source>it is JSON, but not a lesson of this program</source>
        <translation>sie ist JSON, aber keine Lektion dieses Programms</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>die Formatversion</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>sie wurde von einer neueren Version dieses Programms geschrieben (Format %1; diese liest Format %2)</translation>
    </message>
    <message>
        <source>it names no solid</source>
        <translation>sie nennt keinen Körper</translation>
    </message>
    <message>
        <source>the placement</source>
        <translation>die Lage</translation>
    </message>
    <message>
        <source>the perspective level</source>
        <translation>die Perspektivstufe</translation>
    </message>
    <message>
        <source>the list of points</source>
        <translation>die Liste der Punkte</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the task</source>
        <translation>die Aufgabe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>sie ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>it is larger than %1 KB, far more than any lesson</source>
        <translation>sie ist größer als %1 KB, weit mehr als jede Lektion</translation>
    </message>
    <message>
        <source>its placement flattens the solid</source>
        <translation>ihre Lage plättet den Körper</translation>
    </message>
    <message>
        <source>its placement mirrors the solid</source>
        <translation>ihre Lage spiegelt den Körper</translation>
    </message>
    <message>
        <source>its placement scales the solid by less than 1/100 or more than 100</source>
        <translation>ihre Lage skaliert den Körper um weniger als 1/100 oder mehr als 100</translation>
    </message>
    <message>
        <source>its placement stretches or shears the solid: it is not a turn and one scale</source>
        <translation>ihre Lage streckt oder schert den Körper: sie ist keine Drehung mit einem Maßstab</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not hold %n entries</source>
        <translation>
            <numerusform>%1 enthält nicht %n Eintrag</numerusform>
            <numerusform>%1 enthält nicht %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>the view&apos;s zoom</source>
        <translation>der Zoom der Ansicht</translation>
    </message>
    <message>
        <source>its exercise mark is neither true nor false</source>
        <translation>ihre Übungsmarke ist weder true noch false</translation>
    </message>
    <message>
        <source>it is an exercise without three points</source>
        <translation>sie ist eine Übung ohne drei Punkte</translation>
    </message>
    <message>
        <source>%1 is not from 0 to 1</source>
        <translation>%1 liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>the rim of %1</source>
        <translation>der Rand von %1</translation>
    </message>
    <message>
        <source>the turn of %1</source>
        <translation>die Drehung von %1</translation>
    </message>
    <message>
        <source>the height of %1</source>
        <translation>die Höhe von %1</translation>
    </message>
    <message>
        <source>the centre of %1</source>
        <translation>der Mittelpunkt von %1</translation>
    </message>
    <message>
        <source>the plane is not an object</source>
        <translation>die Ebene ist kein Objekt</translation>
    </message>
    <message>
        <source>the plane&apos;s kind &quot;%1&quot; is not one this program knows</source>
        <translation>die Art der Ebene &quot;%1&quot; kennt dieses Programm nicht</translation>
    </message>
    <message>
        <source>the plane&apos;s line or plane</source>
        <translation>die Gerade oder Ebene der Ebene</translation>
    </message>
    <message>
        <source>place %1 of the plane&apos;s line or plane</source>
        <translation>Stelle %1 der Geraden oder Ebene der Ebene</translation>
    </message>
    <message>
        <source>a place of the plane&apos;s line or plane does not lie on face %1</source>
        <translation>eine Stelle der Geraden oder Ebene der Ebene liegt nicht auf der Seitenfläche %1</translation>
    </message>
    <message numerus="yes">
        <source>its plane wants %n point(s) to pass through</source>
        <translation>
            <numerusform>ihre Ebene soll durch %n Punkt gehen</numerusform>
            <numerusform>ihre Ebene soll durch %n Punkte gehen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MeasureDialog</name>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>C1; A</source>
        <translation>C1; A</translation>
    </message>
    <message>
        <source>AC1</source>
        <translation>AC1</translation>
    </message>
    <message>
        <source>AB1, BC1</source>
        <translation>AB1, BC1</translation>
    </message>
    <message>
        <source>&amp;Distance to the plane from the points:</source>
        <translation>&amp;Abstand der Punkte von der Ebene:</translation>
    </message>
    <message>
        <source>&amp;Angle with the plane of the lines:</source>
        <translation>&amp;Winkel der Geraden mit der Ebene:</translation>
    </message>
    <message>
        <source>Distance and angle &amp;between the lines:</source>
        <translation>Abstand und Winkel &amp;zwischen den Geraden:</translation>
    </message>
    <message>
        <source>Points go by the names the picture shows; several entries are separated by semicolons. The results show in the Section panel.</source>
        <translation>Punkte heißen so, wie das Bild sie beschriftet; mehrere Eingaben werden durch Semikolons getrennt. Die Ergebnisse erscheinen im Bereich Schnitt.</translation>
    </message>
</context>
<context>
    <name>NewSolidDialog</name>
    <message>
        <source>New solid</source>
        <translation>Neuer Körper</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;%1:</source>
        <translation>&amp;%1:</translation>
    </message>
</context>
<context>
    <name>Perspective</name>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Extra small</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the vector picture could not be put together: %1</source>
        <translation>das Vektorbild ließ sich nicht zusammensetzen: %1</translation>
    </message>
    <message>
        <source>the file name does not end in .png, .svg or .pdf</source>
        <translation>der Dateiname endet nicht auf .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>there is no section to draw in its true shape</source>
        <translation>es gibt keinen Schnitt, der in wahrer Gestalt zu zeichnen wäre</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>vertex %1</source>
        <translation>Ecke %1</translation>
    </message>
    <message>
        <source>midpoint of %1%2</source>
        <translation>Mittelpunkt von %1%2</translation>
    </message>
    <message>
        <source>edge %1%2, %3 from %1</source>
        <translation>Kante %1%2, %3 von %1</translation>
    </message>
    <message>
        <source>point on a face</source>
        <translation>Punkt auf einer Fläche</translation>
    </message>
    <message>
        <source>point on the rim of a base</source>
        <translation>Punkt auf dem Rand einer Grundfläche</translation>
    </message>
    <message>
        <source>point on a generator</source>
        <translation>Punkt auf einer Mantellinie</translation>
    </message>
    <message>
        <source>centre of a base</source>
        <translation>Mittelpunkt einer Grundfläche</translation>
    </message>
</context>
<context>
    <name>PlaneEntry</name>
    <message>
        <source>a line: two vertices written together (AC) or two points joined by a comma (mid:AB,C1)</source>
        <translation>eine Gerade: zwei Ecken zusammengeschrieben (AC) oder zwei Punkte mit Komma verbunden (mid:AB,C1)</translation>
    </message>
    <message>
        <source>a plane: three vertices written together (ABC) or three points joined by commas (mid:AB,C,D1)</source>
        <translation>eine Ebene: drei Ecken zusammengeschrieben (ABC) oder drei Punkte mit Kommas verbunden (mid:AB,C,D1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>&apos;%1&apos; ist nicht %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no plane: write it as B,N || AC, M || ABC, M perp AC or B,N perp ABC</source>
        <translation>&apos;%1&apos; ist keine Ebene: als B,N || AC, M || ABC, M perp AC oder B,N perp ABC schreiben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names more than two points before the sign</source>
        <translation>&apos;%1&apos; nennt vor dem Zeichen mehr als zwei Punkte</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>the place along the edge in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>die Stelle auf der Kante in &apos;%1&apos; ist keine Zahl von 0 bis 1</translation>
    </message>
    <message>
        <source>a ratio needs two positive numbers, as 1:3, not &apos;%1&apos;</source>
        <translation>ein Verhältnis braucht zwei positive Zahlen, etwa 1:3, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>type a point: a vertex (D1), a midpoint (mid:AB), a place on an edge (BB1@1/4) or a ratio (BB1 1:3)</source>
        <translation>einen Punkt eingeben: eine Ecke (D1), einen Mittelpunkt (mid:AB), eine Stelle auf einer Kante (BB1@1/4) oder ein Verhältnis (BB1 1:3)</translation>
    </message>
    <message>
        <source>the %1 has no named vertices</source>
        <translation>%1 hat keine benannten Ecken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no edge of the %2; its vertices: %3</source>
        <translation>&apos;%1&apos; ist keine Kante von %2; seine Ecken: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no vertex of the %2; its vertices: %3</source>
        <translation>&apos;%1&apos; ist keine Ecke von %2; seine Ecken: %3</translation>
    </message>
    <message>
        <source>the numbers of the ratio &apos;%1&apos; are too large</source>
        <translation>die Zahlen des Verhältnisses &apos;%1&apos; sind zu groß</translation>
    </message>
    <message>
        <source>the turn in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>die Drehung in &apos;%1&apos; ist keine Zahl von 0 bis 1</translation>
    </message>
    <message>
        <source>the height in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>die Höhe in &apos;%1&apos; ist keine Zahl von 0 bis 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no place of the %2: type rim:1/8, gen:1/8 1:2, gen:1/8@0.5 or O</source>
        <translation>&apos;%1&apos; ist keine Stelle dieses Körpers (%2): rim:1/8, gen:1/8 1:2, gen:1/8@0.5 oder O eingeben</translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>The section is not finished yet.</source>
        <translation>Der Schnitt ist noch nicht fertig.</translation>
    </message>
    <message>
        <source>There is no section to construct.</source>
        <translation>Es gibt keinen Schnitt zu konstruieren.</translation>
    </message>
    <message>
        <source>The section is finished.</source>
        <translation>Der Schnitt ist fertig.</translation>
    </message>
    <message>
        <source>(hint) %1</source>
        <translation>(Hinweis) %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hint</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistake</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>The section is the %1 %2: %3, %4, %5. The shortest construction takes %6.</source>
        <translation>Der Schnitt ist das %1 %2: %3, %4, %5. Die kürzeste Konstruktion braucht %6.</translation>
    </message>
    <message>
        <source>No hint: the rules cannot go on from here. Take a step back.</source>
        <translation>Kein Hinweis: Die Regeln kommen von hier nicht weiter. Einen Schritt zurückgehen.</translation>
    </message>
    <message>
        <source>the parallel through %1</source>
        <translation>die Parallele durch %1</translation>
    </message>
    <message>
        <source>Unknown action.</source>
        <translation>Unbekannte Aktion.</translation>
    </message>
    <message>
        <source>Pick two known points.</source>
        <translation>Zwei bekannte Punkte wählen.</translation>
    </message>
    <message>
        <source>Pick two different points.</source>
        <translation>Zwei verschiedene Punkte wählen.</translation>
    </message>
    <message>
        <source>This line is not in the cutting plane.</source>
        <translation>Diese Gerade liegt nicht in der Schnittebene.</translation>
    </message>
    <message>
        <source>%1 and %2 do not lie in one face&apos;s plane, so the line %1%2 is not a trace.</source>
        <translation>%1 und %2 liegen nicht in der Ebene einer Seitenfläche, also ist die Gerade %1%2 keine Spur.</translation>
    </message>
    <message>
        <source>Line %1%2 is drawn already.</source>
        <translation>Die Gerade %1%2 ist schon gezeichnet.</translation>
    </message>
    <message>
        <source>Pick an edge.</source>
        <translation>Eine Kante wählen.</translation>
    </message>
    <message>
        <source>Edge %1 is extended already.</source>
        <translation>Die Kante %1 ist schon verlängert.</translation>
    </message>
    <message>
        <source>Edge %1 is extended to its full line.</source>
        <translation>Die Kante %1 ist zu ihrer ganzen Geraden verlängert.</translation>
    </message>
    <message>
        <source>Pick two drawn lines.</source>
        <translation>Zwei gezeichnete Geraden wählen.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet too far away to draw.</source>
        <translation>Die Geraden %1 und %2 schneiden sich zu weit entfernt zum Zeichnen.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet at %3, which is known already.</source>
        <translation>Die Geraden %1 und %2 schneiden sich in %3, der schon bekannt ist.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 are parallel: they do not meet.</source>
        <translation>Die Geraden %1 und %2 sind parallel: Sie schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 do not meet: they lie in different planes.</source>
        <translation>Die Geraden %1 und %2 schneiden sich nicht: Sie liegen in verschiedenen Ebenen.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet outside the cutting plane.</source>
        <translation>Die Geraden %1 und %2 schneiden sich außerhalb der Schnittebene.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet at %3, a point of the cutting plane.</source>
        <translation>Die Geraden %1 und %2 schneiden sich in %3, einem Punkt der Schnittebene.</translation>
    </message>
    <message>
        <source>Pick a known point and a drawn line.</source>
        <translation>Einen bekannten Punkt und eine gezeichnete Gerade wählen.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to %2 lies in no face&apos;s plane, so it is not a trace.</source>
        <translation>Die Gerade durch %1 parallel zu %2 liegt in keiner Ebene einer Seitenfläche, also ist sie keine Spur.</translation>
    </message>
    <message>
        <source>The trace in plane %1 is drawn already.</source>
        <translation>Die Spur in der Ebene %1 ist schon gezeichnet.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; it is drawn through %4.</source>
        <translation>Die Seitenflächen %1 und %2 sind parallel, also ist die Spur in %2 parallel zu %3; sie wird durch %4 gezeichnet.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to the cutting plane and to plane %2, so the trace there is parallel to it; it is drawn through %3.</source>
        <translation>Die Gerade %1 ist parallel zur Schnittebene und zur Ebene %2, also ist die Spur dort parallel zu ihr; sie wird durch %3 gezeichnet.</translation>
    </message>
    <message>
        <source>That segment is not inside a face.</source>
        <translation>Diese Strecke liegt nicht in einer Seitenfläche.</translation>
    </message>
    <message>
        <source>That side is marked already.</source>
        <translation>Diese Seite ist schon markiert.</translation>
    </message>
    <message>
        <source>These points cannot be projected onto that plane.</source>
        <translation>Diese Punkte lassen sich nicht auf diese Ebene projizieren.</translation>
    </message>
    <message>
        <source>Mark the side that line %1 gives in face %2.</source>
        <translation>Die Seite markieren, die die Gerade %1 in der Seitenfläche %2 ergibt.</translation>
    </message>
    <message>
        <source>Draw line %1%2: %1 and %2 lie in plane %3.</source>
        <translation>Die Gerade %1%2 zeichnen: %1 und %2 liegen in der Ebene %3.</translation>
    </message>
    <message>
        <source>Extend %1 until it meets line %2.</source>
        <translation>%1 verlängern, bis sie die Gerade %2 schneidet.</translation>
    </message>
    <message>
        <source>Draw the line through %1 parallel to %2, in plane %3.</source>
        <translation>Die Gerade durch %1 parallel zu %2 in der Ebene %3 zeichnen.</translation>
    </message>
    <message>
        <source>Project %1 and %2 onto plane %3.</source>
        <translation>%1 und %2 auf die Ebene %3 projizieren.</translation>
    </message>
    <message>
        <source>%1 is a side of the section.</source>
        <translation>%1 ist eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>It %1, so %2 is a side of the section.</source>
        <translation>Sie %1, also ist %2 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Line %1 %2, so %3 is a side of the section.</source>
        <translation>Die Gerade %1 %2, also ist %3 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Practise does not take round solids yet: the Construction steps panel shows how this section is built by generators and circles.</source>
        <translation>Das Üben kennt noch keine runden Körper: Der Bereich Konstruktionsschritte zeigt, wie dieser Schnitt mit Mantellinien und Kreisen konstruiert wird.</translation>
    </message>
</context>
<context>
    <name>PractiseMode</name>
    <message>
        <source>Line</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>A line through two known points: click one, then the other</source>
        <translation>Eine Gerade durch zwei bekannte Punkte: einen anklicken, dann den anderen</translation>
    </message>
    <message>
        <source>Extend edge</source>
        <translation>Kante verlängern</translation>
    </message>
    <message>
        <source>The line of an edge across the drawing area: click the edge</source>
        <translation>Die Gerade einer Kante über die Zeichenfläche: die Kante anklicken</translation>
    </message>
    <message>
        <source>Meet</source>
        <translation>Schnittpunkt</translation>
    </message>
    <message>
        <source>The point where two drawn lines meet: click where they cross</source>
        <translation>Der Punkt, in dem sich zwei gezeichnete Geraden schneiden: auf die Kreuzung klicken</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallele</translation>
    </message>
    <message>
        <source>A line through a known point parallel to a drawn line: click the point, then the line</source>
        <translation>Eine Gerade durch einen bekannten Punkt parallel zu einer gezeichneten Geraden: den Punkt anklicken, dann die Gerade</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Mark a drawn line&apos;s segment inside a face as a side of the section: click the line</source>
        <translation>Die Strecke einer gezeichneten Geraden in einer Seitenfläche als Seite des Schnitts markieren: die Gerade anklicken</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Practise tools</source>
        <translation>Übungswerkzeuge</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Name the next useful step; press again to draw it</source>
        <translation>Den nächsten sinnvollen Schritt nennen; nochmals drücken, um ihn zu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Construct the section yourself, step by step, with every step checked</source>
        <translation>Den Schnitt selbst Schritt für Schritt konstruieren, jeder Schritt wird geprüft</translation>
    </message>
    <message>
        <source>Pick three points of a section first: the practice constructs it.</source>
        <translation>Zuerst drei Punkte eines Schnitts wählen: Die Übung konstruiert ihn.</translation>
    </message>
    <message>
        <source>Construct the section through %1, %2 and %3. Choose a tool above the drawing.</source>
        <translation>Den Schnitt durch %1, %2 und %3 konstruieren. Ein Werkzeug über der Zeichnung wählen.</translation>
    </message>
    <message>
        <source>Choose a tool first: Line, Extend edge, Meet, Parallel or Side.</source>
        <translation>Zuerst ein Werkzeug wählen: Gerade, Kante verlängern, Schnittpunkt, Parallele oder Seite.</translation>
    </message>
    <message>
        <source>Click a known point: a given point, a vertex of the solid or a point found.</source>
        <translation>Einen bekannten Punkt anklicken: einen gegebenen Punkt, eine Ecke des Körpers oder einen gefundenen Punkt.</translation>
    </message>
    <message>
        <source>Now click the line&apos;s second point.</source>
        <translation>Jetzt den zweiten Punkt der Geraden anklicken.</translation>
    </message>
    <message>
        <source>Now click the drawn line to be parallel to.</source>
        <translation>Jetzt die gezeichnete Gerade anklicken, zu der parallel gezeichnet wird.</translation>
    </message>
    <message>
        <source>Click an edge of the solid.</source>
        <translation>Eine Kante des Körpers anklicken.</translation>
    </message>
    <message>
        <source>Click where two drawn lines cross.</source>
        <translation>Dort klicken, wo sich zwei gezeichnete Geraden kreuzen.</translation>
    </message>
    <message>
        <source>Click a drawn line.</source>
        <translation>Eine gezeichnete Gerade anklicken.</translation>
    </message>
    <message>
        <source>Tool put down.</source>
        <translation>Werkzeug abgelegt.</translation>
    </message>
    <message>
        <source>The last step is taken back.</source>
        <translation>Der letzte Schritt ist zurückgenommen.</translation>
    </message>
    <message>
        <source>There is no step to take back.</source>
        <translation>Es gibt keinen Schritt zum Zurücknehmen.</translation>
    </message>
    <message>
        <source>Hint: %1 Press H again to have it drawn.</source>
        <translation>Hinweis: %1 Nochmals H drücken, um es zeichnen zu lassen.</translation>
    </message>
    <message>
        <source>No hint: the rules cannot go on from here. Take a step back.</source>
        <translation>Kein Hinweis: Die Regeln kommen von hier nicht weiter. Einen Schritt zurückgehen.</translation>
    </message>
</context>
<context>
    <name>Section</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR: three points can&apos;t be on one facet</source>
        <translation>FEHLER: Die drei Punkte dürfen nicht auf einer Seitenfläche liegen</translation>
    </message>
    <message>
        <source>ERROR: three points must not lie on one line</source>
        <translation>FEHLER: Die drei Punkte dürfen nicht auf einer Geraden liegen</translation>
    </message>
    <message>
        <source>ERROR: the plane through the three points makes no section</source>
        <translation>FEHLER: Die Ebene durch die drei Punkte ergibt keinen Schnitt</translation>
    </message>
    <message>
        <source>This point is already picked.</source>
        <translation>Dieser Punkt ist schon gewählt.</translation>
    </message>
    <message>
        <source>ERROR: the points coincide</source>
        <translation>FEHLER: Die Punkte fallen zusammen</translation>
    </message>
    <message>
        <source>ERROR: the line is not given: its two points coincide</source>
        <translation>FEHLER: Die Gerade ist nicht gegeben: Ihre zwei Punkte fallen zusammen</translation>
    </message>
    <message>
        <source>ERROR: the plane is not given: its three points lie on one line</source>
        <translation>FEHLER: Die Ebene ist nicht gegeben: Ihre drei Punkte liegen auf einer Geraden</translation>
    </message>
    <message>
        <source>ERROR: the line lies in the plane through the two points</source>
        <translation>FEHLER: Die Gerade liegt in der Ebene durch die zwei Punkte</translation>
    </message>
    <message>
        <source>ERROR: the line through the two points is parallel to the given line, so many planes pass through it</source>
        <translation>FEHLER: Die Gerade durch die zwei Punkte ist parallel zur gegebenen Geraden, also gehen viele Ebenen durch sie</translation>
    </message>
    <message>
        <source>ERROR: the point lies in the given plane</source>
        <translation>FEHLER: Der Punkt liegt in der gegebenen Ebene</translation>
    </message>
    <message>
        <source>ERROR: the line through the two points is perpendicular to the plane, so many planes pass through it</source>
        <translation>FEHLER: Die Gerade durch die zwei Punkte ist senkrecht zur Ebene, also gehen viele Ebenen durch sie</translation>
    </message>
    <message>
        <source>ERROR: the plane misses the solid or only touches it</source>
        <translation>FEHLER: Die Ebene verfehlt den Körper oder berührt ihn nur</translation>
    </message>
</context>
<context>
    <name>SizedSolids</name>
    <message>
        <source>Cuboid ABCDA1B1C1D1</source>
        <translation>Quader ABCDA1B1C1D1</translation>
    </message>
    <message>
        <source>Regular prism ABC...A1B1C1...</source>
        <translation>Regelmäßiges Prisma ABC...A1B1C1...</translation>
    </message>
    <message>
        <source>Sides of the base</source>
        <translation>Seiten der Grundfläche</translation>
    </message>
    <message>
        <source>Base edge</source>
        <translation>Grundkante</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Regular pyramid SABC...</source>
        <translation>Regelmäßige Pyramide SABC...</translation>
    </message>
    <message>
        <source>Regular tetrahedron DABC</source>
        <translation>Regelmäßiges Tetraeder DABC</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>Pyramid SABC, SA perpendicular to the base</source>
        <translation>Pyramide SABC, SA senkrecht zur Grundfläche</translation>
    </message>
    <message>
        <source>Truncated regular pyramid ABC...A1B1C1...</source>
        <translation>Regelmäßiger Pyramidenstumpf ABC...A1B1C1...</translation>
    </message>
    <message>
        <source>Sides of the bases</source>
        <translation>Seiten der Grundflächen</translation>
    </message>
    <message>
        <source>Lower edge</source>
        <translation>Untere Kante</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Obere Kante</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Truncated cone</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Lower radius</source>
        <translation>Unterer Radius</translation>
    </message>
    <message>
        <source>Upper radius</source>
        <translation>Oberer Radius</translation>
    </message>
    <message>
        <source>the base edge</source>
        <translation>die Grundkante</translation>
    </message>
    <message>
        <source>the height</source>
        <translation>die Höhe</translation>
    </message>
    <message>
        <source>the edge</source>
        <translation>die Kante</translation>
    </message>
    <message>
        <source>the lower edge</source>
        <translation>die untere Kante</translation>
    </message>
    <message>
        <source>the upper edge</source>
        <translation>die obere Kante</translation>
    </message>
    <message>
        <source>the radius</source>
        <translation>der Radius</translation>
    </message>
    <message>
        <source>the lower radius</source>
        <translation>der untere Radius</translation>
    </message>
    <message>
        <source>the upper radius</source>
        <translation>der obere Radius</translation>
    </message>
    <message>
        <source>the sizes are more than %1 times apart: the solid would be too flat to draw</source>
        <translation>die Maße unterscheiden sich um mehr als das %1-Fache: der Körper wäre zu flach zum Zeichnen</translation>
    </message>
    <message>
        <source>the base sides make no triangle: each must be shorter than the other two together</source>
        <translation>die Grundseiten ergeben kein Dreieck: jede muss kürzer sein als die beiden anderen zusammen</translation>
    </message>
    <message>
        <source>the number of sides must be a whole number from %1 to %2, not %3</source>
        <translation>die Zahl der Seiten muss eine ganze Zahl von %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>the upper edge must be shorter than the lower edge</source>
        <translation>die obere Kante muss kürzer sein als die untere</translation>
    </message>
    <message>
        <source>the upper radius must be smaller than the lower radius</source>
        <translation>der obere Radius muss kleiner sein als der untere</translation>
    </message>
    <message>
        <source>%1 must be a length from %2 to %3, not %4</source>
        <translation>%1 muss eine Länge von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message numerus="yes">
        <source>a %1 takes %n sizes, not %2</source>
        <translation>
            <numerusform>ein %1 hat %n Maß, nicht %2</numerusform>
            <numerusform>ein %1 hat %n Maße, nicht %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>quadrilateral</source>
        <translation>Viereck</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>heptagon</source>
        <translation>Siebeneck</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>nonagon</source>
        <translation>Neuneck</translation>
    </message>
    <message>
        <source>decagon</source>
        <translation>Zehneck</translation>
    </message>
    <message>
        <source>%1-gon</source>
        <translation>%1-Eck</translation>
    </message>
    <message>
        <source>passes through %1</source>
        <translation>geht durch %1</translation>
    </message>
    <message>
        <source>meets %1 at %2</source>
        <translation>schneidet %1 in %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3, so %4 is a side of the section.</source>
        <translation>%1 und %2 liegen in der Seitenfläche %3, also ist %4 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3, so %4 is a side of the section.</source>
        <translation>%1 und %2 liegen in der Ebene %3, also ist %4 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3: line %4 %5, so %6 is a side of the section.</source>
        <translation>%1 und %2 liegen in der Seitenfläche %3: Die Gerade %4 %5, also ist %6 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3: line %4 %5, so %6 is a side of the section.</source>
        <translation>%1 und %2 liegen in der Ebene %3: Die Gerade %4 %5, also ist %6 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3: line %4 is the trace of the cutting plane there.</source>
        <translation>%1 und %2 liegen in der Seitenfläche %3: Die Gerade %4 ist dort die Spur der Schnittebene.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3: line %4 is the trace of the cutting plane there.</source>
        <translation>%1 und %2 liegen in der Ebene %3: Die Gerade %4 ist dort die Spur der Schnittebene.</translation>
    </message>
    <message>
        <source>Line %1 meets %2 at %3, a vertex of the section; %3 lies in plane %4 too.</source>
        <translation>Die Gerade %1 schneidet %2 in %3, einer Ecke des Schnitts; %3 liegt auch in der Ebene %4.</translation>
    </message>
    <message>
        <source>Line %1 meets line %2 at %3; %3 lies in plane %4 too.</source>
        <translation>Die Gerade %1 schneidet die Gerade %2 in %3; %3 liegt auch in der Ebene %4.</translation>
    </message>
    <message>
        <source>It lies on lines %1 as well, and so in planes %2.</source>
        <translation>Er liegt auch auf den Geraden %1 und damit in den Ebenen %2.</translation>
    </message>
    <message>
        <source>It lies on lines %1 as well, and so in plane %2.</source>
        <translation>Er liegt auch auf den Geraden %1 und damit in der Ebene %2.</translation>
    </message>
    <message>
        <source>It lies on line %1 as well, and so in planes %2.</source>
        <translation>Er liegt auch auf der Geraden %1 und damit in den Ebenen %2.</translation>
    </message>
    <message>
        <source>It lies on line %1 as well, and so in plane %2.</source>
        <translation>Er liegt auch auf der Geraden %1 und damit in der Ebene %2.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; through %4, so %5 is a side of the section.</source>
        <translation>Die Gerade %1 ist parallel zu %2, also ist auch die Spur in der Ebene %3 parallel dazu; die Spur geht durch %4, also ist %5 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; through %4, it %5, so %6 is a side of the section.</source>
        <translation>Die Gerade %1 ist parallel zu %2, also ist auch die Spur in der Ebene %3 parallel dazu; die Spur durch %4 %5, also ist %6 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; through %4, so %5 is a side of the section.</source>
        <translation>Die Seitenflächen %1 und %2 sind parallel, also ist die Spur in %2 parallel zu %3; die Spur geht durch %4, also ist %5 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; through %4, it %5, so %6 is a side of the section.</source>
        <translation>Die Seitenflächen %1 und %2 sind parallel, also ist die Spur in %2 parallel zu %3; die Spur durch %4 %5, also ist %6 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>Projected onto plane %1 along %2, %3 and %4 go to %5 and %6; lines %3%4 and %5%6 meet at %7, which lies in plane %1.</source>
        <translation>Bei der Parallelprojektion auf die Ebene %1 längs %2 gehen %3 und %4 in %5 und %6 über; die Geraden %3%4 und %5%6 schneiden sich in %7, der in der Ebene %1 liegt.</translation>
    </message>
    <message>
        <source>Projected onto plane %1 perpendicularly, %2 and %3 go to %4 and %5; lines %2%3 and %4%5 meet at %6, which lies in plane %1.</source>
        <translation>Bei der senkrechten Projektion auf die Ebene %1 gehen %2 und %3 in %4 und %5 über; die Geraden %2%3 und %4%5 schneiden sich in %6, der in der Ebene %1 liegt.</translation>
    </message>
    <message>
        <source>The section is the %1 %2.</source>
        <translation>Der Schnitt ist das %1 %2.</translation>
    </message>
    <message>
        <source>%1 lies outside the solid, %2.</source>
        <translation>%1 liegt außerhalb des Körpers, %2.</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to the base, so the section is a circle with its centre on the axis: the axis %1%2 meets the plane at %3.</source>
        <translation>Die Schnittebene ist parallel zur Grundfläche, also ist der Schnitt ein Kreis mit dem Mittelpunkt auf der Achse: Die Achse %1%2 schneidet die Ebene in %3.</translation>
    </message>
    <message>
        <source>The generator %1 meets the plane at %2.</source>
        <translation>Die Mantellinie %1 schneidet die Ebene in %2.</translation>
    </message>
    <message>
        <source>The section is the circle with centre %1 and radius %1%2.</source>
        <translation>Der Schnitt ist der Kreis mit Mittelpunkt %1 und Radius %1%2.</translation>
    </message>
    <message>
        <source>line %1%2 is the trace of the cutting plane on the base&apos;s plane</source>
        <translation>die Gerade %1%2 ist die Spur der Schnittebene in der Ebene der Grundfläche</translation>
    </message>
    <message>
        <source>%1: %2, and it meets the base circle at %3 and %4.</source>
        <translation>%1: %2, und sie schneidet den Grundkreis in %3 und %4.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The lines through %1 and %2 parallel to the axis lie in the cutting plane and meet the base&apos;s plane at %3 and %4.</source>
        <translation>Die Geraden durch %1 und %2 parallel zur Achse liegen in der Schnittebene und schneiden die Ebene der Grundfläche in %3 und %4.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to the axis lies in the cutting plane and meets the base&apos;s plane at %2.</source>
        <translation>Die Gerade durch %1 parallel zur Achse liegt in der Schnittebene und schneidet die Ebene der Grundfläche in %2.</translation>
    </message>
    <message>
        <source>Lines %1%2 and %1%3 lie in the cutting plane and meet the base&apos;s plane at %4 and %5.</source>
        <translation>Die Geraden %1%2 und %1%3 liegen in der Schnittebene und schneiden die Ebene der Grundfläche in %4 und %5.</translation>
    </message>
    <message>
        <source>Line %1%2 lies in the cutting plane and meets the base&apos;s plane at %3.</source>
        <translation>Die Gerade %1%2 liegt in der Schnittebene und schneidet die Ebene der Grundfläche in %3.</translation>
    </message>
    <message>
        <source>%1, the apex of the whole cone where the generators meet, lies outside the solid above the top.</source>
        <translation>%1, die Spitze des ganzen Kegels, in der sich die Mantellinien schneiden, liegt außerhalb des Körpers über der Deckfläche.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in the base&apos;s plane</source>
        <translation>%1 und %2 liegen in der Ebene der Grundfläche</translation>
    </message>
    <message>
        <source>%1%2 and %1%3 are generators of the cone in the cutting plane: the section is the triangle %1%2%3.</source>
        <translation>%1%2 und %1%3 sind Mantellinien des Kegels in der Schnittebene: Der Schnitt ist das Dreieck %1%2%3.</translation>
    </message>
    <message>
        <source>%1%2 and %3%4 are generators of the truncated cone in the cutting plane, which passes through the apex of the whole cone: the section is the trapezoid %5.</source>
        <translation>%1%2 und %3%4 sind Mantellinien des Kegelstumpfs in der Schnittebene, die durch die Spitze des ganzen Kegels geht: Der Schnitt ist das Trapez %5.</translation>
    </message>
    <message>
        <source>%1%2 and %3%4 are generators of the cylinder in the cutting plane, which is parallel to the axis: the section is the rectangle %5.</source>
        <translation>%1%2 und %3%4 sind Mantellinien des Zylinders in der Schnittebene, die parallel zur Achse ist: Der Schnitt ist das Rechteck %5.</translation>
    </message>
    <message>
        <source>Along the axis, %1 and %2 go to %3 and %4 in the base&apos;s plane; lines %1%2 and %3%4 meet at %5, a point of the trace.</source>
        <translation>Parallel zur Achse gehen %1 und %2 in %3 und %4 in der Ebene der Grundfläche über; die Geraden %1%2 und %3%4 schneiden sich in %5, einem Punkt der Spur.</translation>
    </message>
    <message>
        <source>where line %1%2 reaches the base&apos;s plane</source>
        <translation>wo die Gerade %1%2 die Ebene der Grundfläche erreicht</translation>
    </message>
    <message>
        <source>Line %1%2 is parallel to the base, so the trace through %3 is parallel to it; %4 is a second point of that trace.</source>
        <translation>Die Gerade %1%2 ist parallel zur Grundfläche, also ist die Spur durch %3 parallel zu ihr; %4 ist ein zweiter Punkt dieser Spur.</translation>
    </message>
    <message>
        <source>meets the base at %1</source>
        <translation>schneidet die Grundfläche in %1</translation>
    </message>
    <message>
        <source>meets the top at %1</source>
        <translation>schneidet die Deckfläche in %1</translation>
    </message>
    <message>
        <source>meets generator %1 at %2</source>
        <translation>schneidet die Mantellinie %1 in %2</translation>
    </message>
    <message>
        <source>Join %1 with a smooth curve: the section is the %2.</source>
        <translation>%1 mit einer glatten Kurve verbinden: Der Schnitt ist eine %2.</translation>
    </message>
    <message>
        <source>Join %1 with a smooth curve and close it with chord %2: the section is the %3.</source>
        <translation>%1 mit einer glatten Kurve verbinden und sie mit der Sehne %2 schließen: Der Schnitt ist ein %3.</translation>
    </message>
    <message>
        <source>Join %1 with smooth curves and close them with chords %2 and %3: the section is the %4.</source>
        <translation>%1 mit glatten Kurven verbinden und sie mit den Sehnen %2 und %3 schließen: Der Schnitt ist ein %4.</translation>
    </message>
    <message>
        <source>The diameter %1%2 of the base, perpendicular to the trace, meets it at %3: the plane through the axis %4%5 and %1%2 is the section&apos;s plane of symmetry.</source>
        <translation>Der Durchmesser %1%2 der Grundfläche, senkrecht zur Spur, schneidet sie in %3: Die Ebene durch die Achse %4%5 und %1%2 ist die Symmetrieebene des Schnitts.</translation>
    </message>
    <message>
        <source>since the cutting plane reaches the base&apos;s plane only far from the axis</source>
        <translation>da die Schnittebene die Ebene der Grundfläche erst weit von der Achse erreicht</translation>
    </message>
    <message>
        <source>%1 lies in the plane of symmetry; line %2%1 %3, so %4 is the axis of the section.</source>
        <translation>%1 liegt in der Symmetrieebene; die Gerade %2%1 %3, also ist %4 die Achse des Schnitts.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The line through %1 parallel to the trace meets the plane of symmetry at %2; line %3%2 %4, so %5 is the axis of the section.</source>
        <translation>Die Gerade durch %1 parallel zur Spur schneidet die Symmetrieebene in %2; die Gerade %3%2 %4, also ist %5 die Achse des Schnitts.</translation>
    </message>
    <message>
        <source>The plane through %1 parallel to the base cuts the surface in a circle; the line through %1 parallel to the trace meets it at %2 and %3.</source>
        <translation>Die Ebene durch %1 parallel zur Grundfläche schneidet die Mantelfläche in einem Kreis; die Gerade durch %1 parallel zur Spur schneidet ihn in %2 und %3.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to the trace meets the top circle at %2 and %3.</source>
        <translation>Die Gerade durch %1 parallel zur Spur schneidet den Deckkreis in %2 und %3.</translation>
    </message>
    <message>
        <source>the given line</source>
        <translation>die gegebene Gerade</translation>
    </message>
    <message>
        <source>the given plane</source>
        <translation>die gegebene Ebene</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to plane %1, so face %2 meets them in parallel lines: its trace in %2 is parallel to %3</source>
        <translation>Die Schnittebene ist parallel zur Ebene %1, also schneidet die Seitenfläche %2 beide in parallelen Geraden: Ihre Spur in %2 ist parallel zu %3</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to %1 and face %2 holds %1, so it meets %2 in a line parallel to %1</source>
        <translation>Die Schnittebene ist parallel zu %1 und die Seitenfläche %2 enthält %1, also schneidet sie %2 in einer Geraden parallel zu %1</translation>
    </message>
    <message>
        <source>The cutting plane and face %2 are both parallel to %1, so they meet in a line parallel to %1</source>
        <translation>Die Schnittebene und die Seitenfläche %2 sind beide parallel zu %1, also schneiden sie sich in einer Geraden parallel zu %1</translation>
    </message>
    <message>
        <source>%1; it is drawn through %2.</source>
        <translation>%1; sie wird durch %2 gezeichnet.</translation>
    </message>
    <message>
        <source>%1; through %2, so %3 is a side of the section.</source>
        <translation>%1; die Spur geht durch %2, also ist %3 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>%1; through %2, it %3, so %4 is a side of the section.</source>
        <translation>%1; die Spur durch %2 %3, also ist %4 eine Seite des Schnitts.</translation>
    </message>
    <message>
        <source>The plane through %1 perpendicular to %2 is not constructed here with ruler and pencil: its section is drawn where the plane cuts the solid.</source>
        <translation>Die Ebene durch %1 senkrecht zu %2 wird hier nicht mit Lineal und Bleistift konstruiert: Ihr Schnitt wird dort gezeichnet, wo die Ebene den Körper schneidet.</translation>
    </message>
    <message>
        <source>The plane through %1 perpendicular to plane %2 is not constructed here with ruler and pencil: its section is drawn where the plane cuts the solid.</source>
        <translation>Die Ebene durch %1 senkrecht zur Ebene %2 wird hier nicht mit Lineal und Bleistift konstruiert: Ihr Schnitt wird dort gezeichnet, wo die Ebene den Körper schneidet.</translation>
    </message>
    <message>
        <source>Line %1 is perpendicular to face %2, so the plane through %3 perpendicular to %1 is parallel to %2.</source>
        <translation>Die Gerade %1 ist senkrecht zur Seitenfläche %2, also ist die Ebene durch %3 senkrecht zu %1 parallel zu %2.</translation>
    </message>
    <message>
        <source>Line %1 passes through %2 and is perpendicular to plane %3, so the plane through %4 and %5 perpendicular to %3 holds it, and %6 with it.</source>
        <translation>Die Gerade %1 geht durch %2 und ist senkrecht zur Ebene %3, also enthält die Ebene durch %4 und %5 senkrecht zu %3 diese Gerade und mit ihr %6.</translation>
    </message>
    <message>
        <source>The parallel to %1 through %2 meets %3 at %4, a vertex of the section; %4 lies in plane %5 too.</source>
        <translation>Die Parallele zu %1 durch %2 schneidet %3 in %4, einer Ecke des Schnitts; %4 liegt auch in der Ebene %5.</translation>
    </message>
    <message>
        <source>The parallel to %1 through %2 meets line %3 at %4; %4 lies in plane %5 too.</source>
        <translation>Die Parallele zu %1 durch %2 schneidet die Gerade %3 in %4; %4 liegt auch in der Ebene %5.</translation>
    </message>
    <message>
        <source>the parallel to %1 through %2</source>
        <translation>die Parallele zu %1 durch %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>by the Vek Planeforge authors</source>
        <translation>von den Autoren von Vek Planeforge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo point</source>
        <translation>Punkt &amp;rückgängig</translation>
    </message>
    <message>
        <source>Take back the last point</source>
        <translation>Den letzten Punkt zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo point</source>
        <translation>Punkt &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Put back the point taken back last</source>
        <translation>Den zuletzt zurückgenommenen Punkt wieder setzen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>S&amp;nap to vertices and edges</source>
        <translation>&amp;An Ecken und Kanten einrasten</translation>
    </message>
    <message>
        <source>Clicks near a vertex, an edge&apos;s midpoint or an edge take it exactly</source>
        <translation>Ein Klick nahe einer Ecke, eines Kantenmittelpunkts oder einer Kante trifft sie genau</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Beschriftungen</translation>
    </message>
    <message>
        <source>Show the names of the vertices and points</source>
        <translation>Die Namen der Ecken und Punkte zeigen</translation>
    </message>
    <message>
        <source>Section &amp;facts</source>
        <translation>&amp;Angaben zum Schnitt</translation>
    </message>
    <message>
        <source>Show or hide the facts of the section</source>
        <translation>Die Angaben zum Schnitt zeigen oder verbergen</translation>
    </message>
    <message>
        <source>No solid yet.</source>
        <translation>Noch kein Körper.</translation>
    </message>
    <message>
        <source>Choose one from the Objects menu.</source>
        <translation>Einen im Menü „Körper“ wählen.</translation>
    </message>
    <message>
        <source>Click on the solid: on a visible face, an edge or a vertex.</source>
        <translation>Auf den Körper klicken: auf eine sichtbare Fläche, eine Kante oder eine Ecke.</translation>
    </message>
    <message>
        <source>&amp;Construction steps</source>
        <translation>&amp;Konstruktionsschritte</translation>
    </message>
    <message>
        <source>Show how the section is constructed, step by step</source>
        <translation>Zeigen, wie der Schnitt Schritt für Schritt konstruiert wird</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>&amp;Huge</source>
        <translation>&amp;Sehr groß</translation>
    </message>
    <message>
        <source>Presentation si&amp;ze</source>
        <translation>&amp;Präsentationsgröße</translation>
    </message>
    <message>
        <source>Thicker lines, larger points and labels for a projector</source>
        <translation>Dickere Linien, größere Punkte und Beschriftungen für einen Projektor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open lesson...</source>
        <translation>Lektion ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Eine Lektionsdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>Lektion &amp;speichern</translation>
    </message>
    <message>
        <source>Save the solid, its position and its points as a lesson</source>
        <translation>Den Körper, seine Lage und seine Punkte als Lektion speichern</translation>
    </message>
    <message>
        <source>Save lesson &amp;as...</source>
        <translation>Lektion speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Die Lektion unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write the drawing as a PNG, SVG or PDF picture</source>
        <translation>Die Zeichnung als PNG-, SVG- oder PDF-Bild schreiben</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the drawing</source>
        <translation>Die Zeichnung drucken</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Show the printed page before printing it</source>
        <translation>Die gedruckte Seite vor dem Drucken zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Put the drawing on the clipboard</source>
        <translation>Die Zeichnung in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Recent lessons</source>
        <translation>&amp;Zuletzt geöffnete Lektionen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the window and end the program</source>
        <translation>Das Fenster schließen und das Programm beenden</translation>
    </message>
    <message>
        <source>Reset|Reset current section</source>
        <translation>Zurücksetzen|Den aktuellen Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Y-axes rotation|Rotate current figure over Y-axis clockwise</source>
        <translation>Drehung um Y|Die Figur im Uhrzeigersinn um die Y-Achse drehen</translation>
    </message>
    <message>
        <source>Y-axes rotation|Rotate current figure over Y-axis otherwise</source>
        <translation>Drehung um Y|Die Figur gegen den Uhrzeigersinn um die Y-Achse drehen</translation>
    </message>
    <message>
        <source>X-axes rotation|Rotate current figure over X-axis clockwise</source>
        <translation>Drehung um X|Die Figur im Uhrzeigersinn um die X-Achse drehen</translation>
    </message>
    <message>
        <source>X-axes rotation|Rotate current figure over X-axis otherwise</source>
        <translation>Drehung um X|Die Figur gegen den Uhrzeigersinn um die X-Achse drehen</translation>
    </message>
    <message>
        <source>Z-axes rotation|Rotate current figure over Z-axis clockwise</source>
        <translation>Drehung um Z|Die Figur im Uhrzeigersinn um die Z-Achse drehen</translation>
    </message>
    <message>
        <source>Z-axes rotation|Rotate current figure over Z-axis otherwise</source>
        <translation>Drehung um Z|Die Figur gegen den Uhrzeigersinn um die Z-Achse drehen</translation>
    </message>
    <message>
        <source>Zoom in|Zoom in current figure</source>
        <translation>Vergrößern|Die Figur vergrößern</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out current figure</source>
        <translation>Verkleinern|Die Figur verkleinern</translation>
    </message>
    <message>
        <source>Auto|Set on-off auto rotation</source>
        <translation>Auto|Selbstdrehung ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Preferences|Show preferences dialog box</source>
        <translation>Einstellungen|Den Einstellungsdialog zeigen</translation>
    </message>
    <message>
        <source>Perspective|Set perspective level</source>
        <translation>Perspektive|Die Stärke der Perspektive wählen</translation>
    </message>
    <message>
        <source>About|Show program version and copyright information</source>
        <translation>Über|Programmversion und Urheberrecht zeigen</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Körper</translation>
    </message>
    <message>
        <source>New &amp;solid...</source>
        <translation>Neuer &amp;Körper...</translation>
    </message>
    <message>
        <source>Make a solid of the sizes a problem gives</source>
        <translation>Einen Körper mit den Maßen einer Aufgabe erzeugen</translation>
    </message>
    <message>
        <source>&amp;Main toolbar</source>
        <translation>&amp;Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar</source>
        <translation>Die Hauptwerkzeugleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>&amp;Object toolbar</source>
        <translation>&amp;Körperleiste</translation>
    </message>
    <message>
        <source>Show or hide the object toolbar</source>
        <translation>Die Körperleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the statusbar</source>
        <translation>Die Statusleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>R&amp;eset section</source>
        <translation>Schnitt &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset current section</source>
        <translation>Den aktuellen Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu zeichnen</translation>
    </message>
    <message>
        <source>Refresh window</source>
        <translation>Das Fenster neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Auto</translation>
    </message>
    <message>
        <source>Set on-off auto rotation</source>
        <translation>Selbstdrehung ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Smoot&amp;h lines</source>
        <translation>&amp;Glatte Linien</translation>
    </message>
    <message>
        <source>Draw smooth lines instead of stepped ones</source>
        <translation>Glatte statt treppenförmiger Linien zeichnen</translation>
    </message>
    <message>
        <source>Standar&amp;d view</source>
        <translation>Standard&amp;ansicht</translation>
    </message>
    <message>
        <source>Turn the solid to show three of its faces</source>
        <translation>Den Körper so drehen, dass drei seiner Flächen zu sehen sind</translation>
    </message>
    <message>
        <source>&amp;Front view</source>
        <translation>&amp;Vorderansicht</translation>
    </message>
    <message>
        <source>Turn the solid back to how it was loaded</source>
        <translation>Den Körper zurückdrehen, wie er geladen wurde</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Centre the solid and fit it to the drawing area</source>
        <translation>Den Körper zentrieren und in die Zeichenfläche einpassen</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Show the drawing area on the whole screen</source>
        <translation>Die Zeichenfläche auf dem ganzen Bildschirm zeigen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Show preferences dialog box</source>
        <translation>Den Einstellungsdialog zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Examples...</source>
        <translation>&amp;Beispiele...</translation>
    </message>
    <message>
        <source>Open one of the example lessons that come with the program</source>
        <translation>Eine der mitgelieferten Beispiellektionen öffnen</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse...</source>
        <translation>&amp;Tasten und Maus...</translation>
    </message>
    <message>
        <source>List every key and mouse gesture</source>
        <translation>Alle Tasten und Mausgesten auflisten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Show program version and copyright information</source>
        <translation>Programmversion und Urheberrecht zeigen</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Super big</source>
        <translation>&amp;Sehr stark</translation>
    </message>
    <message>
        <source>S&amp;mall</source>
        <translation>&amp;Schwach</translation>
    </message>
    <message>
        <source>E&amp;xtra small</source>
        <translation>Sehr sch&amp;wach</translation>
    </message>
    <message>
        <source>&amp;OFF</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>Choose a solid on the left, then click three points on it.</source>
        <translation>Links einen Körper wählen, dann drei Punkte auf ihm anklicken.</translation>
    </message>
    <message>
        <source>Click (moving less than 4 pixels)</source>
        <translation>Klick (weniger als 4 Pixel Bewegung)</translation>
    </message>
    <message>
        <source>Pick a point: a vertex, an edge&apos;s midpoint, a point of an edge or of a visible face</source>
        <translation>Einen Punkt wählen: eine Ecke, einen Kantenmittelpunkt, einen Punkt einer Kante oder einer sichtbaren Fläche</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>Pick a point without snapping to vertices and edges</source>
        <translation>Einen Punkt ohne Einrasten an Ecken und Kanten wählen</translation>
    </message>
    <message>
        <source>Left drag from a point&apos;s marker</source>
        <translation>Ziehen mit links von einer Punktmarke aus</translation>
    </message>
    <message>
        <source>Drag that point along its edge or over its face</source>
        <translation>Diesen Punkt entlang seiner Kante oder über seine Fläche ziehen</translation>
    </message>
    <message>
        <source>Left drag elsewhere</source>
        <translation>Ziehen mit links anderswo</translation>
    </message>
    <message>
        <source>Turn the solid like a trackball, about 90° per 300 pixels</source>
        <translation>Den Körper wie einen Trackball drehen, etwa 90° je 300 Pixel</translation>
    </message>
    <message>
        <source>Right or middle drag</source>
        <translation>Ziehen mit rechts oder Mitte</translation>
    </message>
    <message>
        <source>Move the solid; its middle stays under the cursor</source>
        <translation>Den Körper verschieben; seine Mitte bleibt unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Zoom the picture about the cursor, 10% a notch</source>
        <translation>Das Bild um den Mauszeiger zoomen, 10 % je Raste</translation>
    </message>
    <message>
        <source>Rest the mouse on the solid</source>
        <translation>Die Maus auf dem Körper ruhen lassen</translation>
    </message>
    <message>
        <source>Highlight and name the place a click would pick</source>
        <translation>Die Stelle hervorheben und benennen, die ein Klick wählen würde</translation>
    </message>
    <message>
        <source>Keys (main keyboard or keypad)</source>
        <translation>Tasten (Haupttastatur oder Ziffernblock)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Mouse in the drawing area</source>
        <translation>Maus in der Zeichenfläche</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>Reset the section (show the cube when nothing is shown)</source>
        <translation>Den Schnitt zurücksetzen (den Würfel zeigen, wenn nichts gezeigt wird)</translation>
    </message>
    <message>
        <source>Leave full screen, else close the program</source>
        <translation>Das Vollbild verlassen, sonst das Programm schließen</translation>
    </message>
    <message>
        <source>Turn about the x axis</source>
        <translation>Um die x-Achse drehen</translation>
    </message>
    <message>
        <source>Turn about the x axis the other way</source>
        <translation>Andersherum um die x-Achse drehen</translation>
    </message>
    <message>
        <source>Turn about the y axis</source>
        <translation>Um die y-Achse drehen</translation>
    </message>
    <message>
        <source>Turn about the y axis the other way</source>
        <translation>Andersherum um die y-Achse drehen</translation>
    </message>
    <message>
        <source>Turn about the z axis</source>
        <translation>Um die z-Achse drehen</translation>
    </message>
    <message>
        <source>Turn about the z axis the other way</source>
        <translation>Andersherum um die z-Achse drehen</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Die Sprache des Programms wählen</translation>
    </message>
    <message>
        <source>&amp;System language (%1)</source>
        <translation>&amp;Systemsprache (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The program will speak %1 from its next start.</source>
        <translation>Das Programm spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Lessons (*.vekplane)</source>
        <translation>Lektionen (*.vekplane)</translation>
    </message>
    <message>
        <source>Untitled lesson</source>
        <translation>Unbenannte Lektion</translation>
    </message>
    <message>
        <source>The lesson %1 has changes that are not saved.</source>
        <translation>Die Lektion %1 hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before you go on?</source>
        <translation>Vor dem Weitermachen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>The example lessons were not found beside the program.</source>
        <translation>Die Beispiellektionen wurden neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder %1 holds no example lesson that can be read.</source>
        <translation>Der Ordner %1 enthält keine lesbare Beispiellektion.</translation>
    </message>
    <message>
        <source>Cannot open the lesson %1:
%2.</source>
        <translation>Die Lektion %1 kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Use the lesson&apos;s</source>
        <translation>Die der Lektion nehmen</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Cannot save the lesson to %1:
%2.
The file is as it was before.</source>
        <translation>Die Lektion kann nicht nach %1 gespeichert werden:
%2.
Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Trian&amp;gular prism</source>
        <translation>Dreiseitiges &amp;Prisma</translation>
    </message>
    <message>
        <source>Triangular prism</source>
        <translation>Dreiseitiges Prisma</translation>
    </message>
    <message>
        <source>5&amp;x prism</source>
        <translation>&amp;Fünfseitiges Prisma</translation>
    </message>
    <message>
        <source>5x prism</source>
        <translation>Fünfseitiges Prisma</translation>
    </message>
    <message>
        <source>6x &amp;prism</source>
        <translation>Se&amp;chsseitiges Prisma</translation>
    </message>
    <message>
        <source>6x prism</source>
        <translation>Sechsseitiges Prisma</translation>
    </message>
    <message>
        <source>&amp;4x pyramid</source>
        <translation>&amp;Vierseitige Pyramide</translation>
    </message>
    <message>
        <source>4x pyramid</source>
        <translation>Vierseitige Pyramide</translation>
    </message>
    <message>
        <source>&amp;5x pyramid</source>
        <translation>F&amp;ünfseitige Pyramide</translation>
    </message>
    <message>
        <source>5x pyramid</source>
        <translation>Fünfseitige Pyramide</translation>
    </message>
    <message>
        <source>&amp;6x pyramid</source>
        <translation>Sec&amp;hsseitige Pyramide</translation>
    </message>
    <message>
        <source>6x pyramid</source>
        <translation>Sechsseitige Pyramide</translation>
    </message>
    <message>
        <source>T&amp;runcated triangular pyramid</source>
        <translation>Dreiseitiger Pyramiden&amp;stumpf</translation>
    </message>
    <message>
        <source>Truncated triangular pyramid</source>
        <translation>Dreiseitiger Pyramidenstumpf</translation>
    </message>
    <message>
        <source>Tr&amp;uncated 4x pyramid</source>
        <translation>Vierseitiger P&amp;yramidenstumpf</translation>
    </message>
    <message>
        <source>Truncated 4x pyramid</source>
        <translation>Vierseitiger Pyramidenstumpf</translation>
    </message>
    <message>
        <source>Tru&amp;ncated 5x pyramid</source>
        <translation>Fünfseitiger Pyrami&amp;denstumpf</translation>
    </message>
    <message>
        <source>Truncated 5x pyramid</source>
        <translation>Fünfseitiger Pyramidenstumpf</translation>
    </message>
    <message>
        <source>Trunc&amp;ated 6x pyramid</source>
        <translation>Sechsseitiger Pyramide&amp;nstumpf</translation>
    </message>
    <message>
        <source>Truncated 6x pyramid</source>
        <translation>Sechsseitiger Pyramidenstumpf</translation>
    </message>
    <message>
        <source>C&amp;one</source>
        <translation>&amp;Kegel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>C&amp;ylinder</source>
        <translation>&amp;Zylinder</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>T&amp;runcated cone</source>
        <translation>Ke&amp;gelstumpf</translation>
    </message>
    <message>
        <source>Truncated cone</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>&amp;Cube</source>
        <translation>&amp;Würfel</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>&amp;Triangular pyramid</source>
        <translation>&amp;Dreiseitige Pyramide</translation>
    </message>
    <message>
        <source>Triangular pyramid</source>
        <translation>Dreiseitige Pyramide</translation>
    </message>
    <message>
        <source>&amp;Octahedron</source>
        <translation>&amp;Oktaeder</translation>
    </message>
    <message>
        <source>Octahedron</source>
        <translation>Oktaeder</translation>
    </message>
    <message>
        <source>&amp;Icosahedron</source>
        <translation>&amp;Ikosaeder</translation>
    </message>
    <message>
        <source>Icosahedron</source>
        <translation>Ikosaeder</translation>
    </message>
    <message>
        <source>&amp;Dodecahedron</source>
        <translation>Do&amp;dekaeder</translation>
    </message>
    <message>
        <source>Dodecahedron</source>
        <translation>Dodekaeder</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Cannot write %1:
%2.</source>
        <translation>%1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Black and white (the section in light grey)</source>
        <translation>&amp;Schwarzweiß (der Schnitt in Hellgrau)</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Punkt:</translation>
    </message>
    <message>
        <source>D1, mid:AB, BB1@1/4 or BB1 1:3, then Enter</source>
        <translation>D1, mid:AB, BB1@1/4 oder BB1 1:3, dann Eingabe</translation>
    </message>
    <message>
        <source>A vertex, a midpoint, a share of an edge from its first-named end, or a ratio measured from the first-named end; Esc closes</source>
        <translation>Eine Ecke, ein Mittelpunkt, ein Anteil einer Kante vom zuerst genannten Ende oder ein Verhältnis vom zuerst genannten Ende aus; Esc schließt</translation>
    </message>
    <message>
        <source>Point by &amp;name...</source>
        <translation>Punkt nach &amp;Namen...</translation>
    </message>
    <message>
        <source>Pick a point by typing it: D1, mid:AB, BB1@1/4, BB1 1:3</source>
        <translation>Einen Punkt durch Eintippen wählen: D1, mid:AB, BB1@1/4, BB1 1:3</translation>
    </message>
    <message>
        <source>Choose a solid first.</source>
        <translation>Zuerst einen Körper wählen.</translation>
    </message>
    <message>
        <source>Three points are picked: undo one first.</source>
        <translation>Drei Punkte sind gewählt: zuerst einen zurücknehmen.</translation>
    </message>
    <message>
        <source>Close without saving ends the program; the window&apos;s place, size and bars are not kept.</source>
        <translation>„Ohne Speichern schließen“ beendet das Programm; Lage, Größe und Leisten des Fensters werden nicht behalten.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Unable to read %1
%2
The default settings are used, and the file will not be overwritten.</source>
        <translation>%1 kann nicht gelesen werden
%2
Die Standardeinstellungen werden verwendet, und die Datei wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>presentation size</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>This lesson was saved with other drawing preferences (pens, section brush, markers). Use the lesson&apos;s preferences instead of yours?</source>
        <translation>Diese Lektion wurde mit anderen Zeicheneinstellungen gespeichert (Stifte, Schnittfüllung, Punktmarken). Die Einstellungen der Lektion statt der eigenen verwenden?</translation>
    </message>
    <message>
        <source>Move the plane &amp;forward</source>
        <translation>Ebene &amp;vor</translation>
    </message>
    <message>
        <source>Move the plane &amp;back</source>
        <translation>Ebene &amp;zurück</translation>
    </message>
    <message>
        <source>Move the plane forward a &amp;long way</source>
        <translation>Ebene w&amp;eit vor</translation>
    </message>
    <message>
        <source>Move the plane back a lon&amp;g way</source>
        <translation>Ebene &amp;weit zurück</translation>
    </message>
    <message>
        <source>Move the cutting plane parallel to itself</source>
        <translation>Die Schnittebene parallel zu sich verschieben</translation>
    </message>
    <message>
        <source>Plane:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Area against the plane&apos;s offset:</source>
        <translation>Flächeninhalt über der Verschiebung der Ebene:</translation>
    </message>
    <message>
        <source>There is no section to move: click three points on the solid first.</source>
        <translation>Es gibt keinen Schnitt zum Verschieben: zuerst drei Punkte auf dem Körper anklicken.</translation>
    </message>
    <message>
        <source>True shape</source>
        <translation>Wahre Gestalt</translation>
    </message>
    <message>
        <source>&amp;True shape</source>
        <translation>&amp;Wahre Gestalt</translation>
    </message>
    <message>
        <source>Show the section laid flat, at its true size and angles</source>
        <translation>Den Schnitt flach gelegt zeigen, in wahrer Größe und mit wahren Winkeln</translation>
    </message>
    <message>
        <source>The section shows here at its true size once there is one.</source>
        <translation>Hier erscheint der Schnitt in wahrer Größe, sobald es einen gibt.</translation>
    </message>
    <message>
        <source>The facts of the section show once it is constructed.</source>
        <translation>Die Angaben zum Schnitt erscheinen, sobald er konstruiert ist.</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>&amp;Konstruktion</translation>
    </message>
    <message>
        <source>Save as &amp;exercise...</source>
        <translation>Als &amp;Übung speichern...</translation>
    </message>
    <message>
        <source>Save the lesson so that it opens in practise mode</source>
        <translation>Die Lektion so speichern, dass sie im Übungsmodus öffnet</translation>
    </message>
    <message>
        <source>&amp;Replay the attempt</source>
        <translation>Versuch &amp;abspielen</translation>
    </message>
    <message>
        <source>Show the pupil&apos;s steps, hints and mistakes one by one in the steps panel</source>
        <translation>Die Schritte, Hinweise und Fehler des Schülers einzeln im Schrittfenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Write section problems on chosen solids and their answer key as a PDF</source>
        <translation>Schnittaufgaben zu gewählten Körpern und ihre Lösungen als PDF schreiben</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>arbeitsblatt</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>The worksheet is written to %1.</source>
        <translation>Das Arbeitsblatt ist nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The true shape shows once the section is constructed.</source>
        <translation>Die wahre Gestalt erscheint, sobald der Schnitt konstruiert ist.</translation>
    </message>
    <message>
        <source>&amp;Measure...</source>
        <translation>&amp;Messen...</translation>
    </message>
    <message>
        <source>Measure the distance from a point to the plane, the angle of a line with it, or the distance and angle between two lines</source>
        <translation>Den Abstand eines Punktes von der Ebene, den Winkel einer Geraden mit ihr oder Abstand und Winkel zwischen zwei Geraden messen</translation>
    </message>
    <message>
        <source>Measures: %1</source>
        <translation>Messungen: %1</translation>
    </message>
    <message>
        <source>Plane through a point parallel to a pla&amp;ne</source>
        <translation>Ebene durch einen Punkt parallel zu einer E&amp;bene</translation>
    </message>
    <message>
        <source>Pick a point, then click a face or type a plane: the section through the point parallel to it</source>
        <translation>Einen Punkt wählen, dann eine Fläche anklicken oder eine Ebene eintippen: der Schnitt durch den Punkt parallel zu ihr</translation>
    </message>
    <message>
        <source>Plane through two points parallel to a &amp;line</source>
        <translation>Ebene durch zwei Punkte parallel zu einer &amp;Geraden</translation>
    </message>
    <message>
        <source>Pick two points, then click an edge or type a line: the section through them parallel to it</source>
        <translation>Zwei Punkte wählen, dann eine Kante anklicken oder eine Gerade eintippen: der Schnitt durch sie parallel zu ihr</translation>
    </message>
    <message>
        <source>Plane through a point perpendicular to a l&amp;ine</source>
        <translation>Ebene durch einen Punkt senkrecht zu einer Gera&amp;de</translation>
    </message>
    <message>
        <source>Pick a point, then click an edge or type a line: the section through the point perpendicular to it</source>
        <translation>Einen Punkt wählen, dann eine Kante anklicken oder eine Gerade eintippen: der Schnitt durch den Punkt senkrecht zu ihr</translation>
    </message>
    <message>
        <source>Plane through two points perpendicular to a pl&amp;ane</source>
        <translation>Ebene durch zwei Punkte senkrecht zu einer Ebe&amp;ne</translation>
    </message>
    <message>
        <source>Pick two points, then click a face or type a plane: the section through them perpendicular to it</source>
        <translation>Zwei Punkte wählen, dann eine Fläche anklicken oder eine Ebene eintippen: der Schnitt durch sie senkrecht zu ihr</translation>
    </message>
    <message numerus="yes">
        <source>Pick the %n point(s) the plane passes through; Esc goes back to three points.</source>
        <translation>
            <numerusform>Den %n Punkt wählen, durch den die Ebene geht; Esc kehrt zu drei Punkten zurück.</numerusform>
            <numerusform>Die %n Punkte wählen, durch die die Ebene geht; Esc kehrt zu drei Punkten zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now click an edge, or type a line in Point by name (AC, or mid:AB,C1); Esc cancels.</source>
        <translation>Jetzt eine Kante anklicken oder eine Gerade unter Punkt nach Namen eintippen (AC oder mid:AB,C1); Esc bricht ab.</translation>
    </message>
    <message>
        <source>Now click a face, or type a plane in Point by name (ABC, or mid:AB,C,D1); Esc cancels.</source>
        <translation>Jetzt eine Fläche anklicken oder eine Ebene unter Punkt nach Namen eintippen (ABC oder mid:AB,C,D1); Esc bricht ab.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Strichpunkt</translation>
    </message>
    <message>
        <source>Dash and two dots</source>
        <translation>Strich und zwei Punkte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Solid, inside the outline</source>
        <translation>Durchgezogen, innerhalb der Kontur</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Waagerechte Linien</translation>
    </message>
    <message>
        <source>Vertical lines</source>
        <translation>Senkrechte Linien</translation>
    </message>
    <message>
        <source>Diagonal lines /</source>
        <translation>Schräge Linien /</translation>
    </message>
    <message>
        <source>Diagonal lines \</source>
        <translation>Schräge Linien \</translation>
    </message>
    <message>
        <source>Crossed lines</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Crossed diagonal lines</source>
        <translation>Schräges Gitter</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Visible edges</source>
        <translation>Sichtbare Kanten</translation>
    </message>
    <message>
        <source>Hidden edges</source>
        <translation>Verdeckte Kanten</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>sie ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings file</source>
        <translation>sie ist größer als 1 MB, weit mehr als jede Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>TracePlayer</name>
    <message>
        <source>Pick three points on the solid: its section is then built here step by step.</source>
        <translation>Drei Punkte auf dem Körper wählen: Sein Schnitt wird dann hier Schritt für Schritt konstruiert.</translation>
    </message>
    <message>
        <source>Construction steps</source>
        <translation>Konstruktionsschritte</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Parallel traces</source>
        <translation>&amp;Parallele Spuren</translation>
    </message>
    <message>
        <source>Draw a trace parallel to one in a parallel face where that is shorter</source>
        <translation>Eine Spur parallel zu einer in einer parallelen Fläche zeichnen, wo das kürzer ist</translation>
    </message>
    <message>
        <source>&amp;Copy steps</source>
        <translation>Schritte &amp;kopieren</translation>
    </message>
    <message>
        <source>Put the numbered steps on the clipboard</source>
        <translation>Die nummerierten Schritte in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Construction step &amp;back</source>
        <translation>Konstruktionsschritt &amp;zurück</translation>
    </message>
    <message>
        <source>Construction step &amp;next</source>
        <translation>Konstruktionsschritt &amp;weiter</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>unknown solid &apos;%1&apos;</source>
        <translation>unbekannter Körper &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a worksheet has 1 to %1 problems, not %2</source>
        <translation>ein Arbeitsblatt hat 1 bis %1 Aufgaben, nicht %2</translation>
    </message>
    <message>
        <source>a worksheet needs at least one solid</source>
        <translation>ein Arbeitsblatt braucht mindestens einen Körper</translation>
    </message>
    <message>
        <source>no further problem could be found on the %1</source>
        <translation>zu %1 wurde keine weitere Aufgabe gefunden</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message numerus="yes">
        <source>Sections of solids: %n problem(s)</source>
        <translation>
            <numerusform>Schnitte von Körpern: %n Aufgabe</numerusform>
            <numerusform>Schnitte von Körpern: %n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by Vek Planeforge with the seed %1: the same seed makes the same sheet.</source>
        <translation>Erstellt mit Vek Planeforge, Startwert %1: derselbe Startwert ergibt dasselbe Blatt.</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>des Würfels</translation>
    </message>
    <message>
        <source>triangular prism</source>
        <translation>des dreiseitigen Prismas</translation>
    </message>
    <message>
        <source>pentagonal prism</source>
        <translation>des fünfseitigen Prismas</translation>
    </message>
    <message>
        <source>hexagonal prism</source>
        <translation>des sechsseitigen Prismas</translation>
    </message>
    <message>
        <source>tetrahedron</source>
        <translation>des Tetraeders</translation>
    </message>
    <message>
        <source>quadrilateral pyramid</source>
        <translation>der vierseitigen Pyramide</translation>
    </message>
    <message>
        <source>pentagonal pyramid</source>
        <translation>der fünfseitigen Pyramide</translation>
    </message>
    <message>
        <source>hexagonal pyramid</source>
        <translation>der sechsseitigen Pyramide</translation>
    </message>
    <message>
        <source>truncated triangular pyramid</source>
        <translation>des dreiseitigen Pyramidenstumpfs</translation>
    </message>
    <message>
        <source>truncated quadrilateral pyramid</source>
        <translation>des vierseitigen Pyramidenstumpfs</translation>
    </message>
    <message>
        <source>truncated pentagonal pyramid</source>
        <translation>des fünfseitigen Pyramidenstumpfs</translation>
    </message>
    <message>
        <source>truncated hexagonal pyramid</source>
        <translation>des sechsseitigen Pyramidenstumpfs</translation>
    </message>
    <message>
        <source>octahedron</source>
        <translation>des Oktaeders</translation>
    </message>
    <message>
        <source>icosahedron</source>
        <translation>des Ikosaeders</translation>
    </message>
    <message>
        <source>dodecahedron</source>
        <translation>des Dodekaeders</translation>
    </message>
    <message>
        <source>%1 is the midpoint of %2</source>
        <translation>%1 ist der Mittelpunkt der Kante %2</translation>
    </message>
    <message>
        <source>%1 lies on %2 with %3</source>
        <translation>%1 liegt auf der Kante %2 mit %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>Construct the section of the %1 %2 by the plane through %3.</source>
        <translation>Konstruiere den Schnitt %1 %2 mit der Ebene durch %3.</translation>
    </message>
    <message>
        <source>Construct the section of the %1 %2 by the plane through %3, where %4.</source>
        <translation>Konstruiere den Schnitt %1 %2 mit der Ebene durch %3. Dabei gilt: %4.</translation>
    </message>
    <message>
        <source>%1 is a solid of given sizes, and a worksheet takes only the catalogue&apos;s solids: %2</source>
        <translation>%1 ist ein Körper mit gegebenen Maßen, ein Arbeitsblatt nimmt nur die Körper des Katalogs: %2</translation>
    </message>
    <message>
        <source>Find the area of the section.</source>
        <translation>Bestimme den Flächeninhalt des Schnitts.</translation>
    </message>
    <message>
        <source>Find the angle between the plane of the section and the base %1.</source>
        <translation>Bestimme den Winkel zwischen der Schnittebene und der Grundfläche %1.</translation>
    </message>
    <message>
        <source>Find the distance from %1 to the plane of the section.</source>
        <translation>Bestimme den Abstand von %1 zur Schnittebene.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>cone</source>
        <translation>des Kegels</translation>
    </message>
    <message>
        <source>cylinder</source>
        <translation>des Zylinders</translation>
    </message>
    <message>
        <source>truncated cone</source>
        <translation>des Kegelstumpfs</translation>
    </message>
    <message>
        <source>Construct the section of the %1 by the plane through %2 marked on the figure.</source>
        <translation>Konstruiere den Schnitt %1 mit der Ebene durch %2, die in der Figur markiert sind.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>The same seed makes the same sheet; it is printed on the sheet.</source>
        <translation>Derselbe Startwert ergibt dasselbe Blatt; er steht auf dem Blatt.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Solids:</source>
        <translation>&amp;Körper:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;tartwert:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;xam problems: construct the section, then find a measure of it</source>
        <translation>&amp;Prüfungsaufgaben: den Schnitt konstruieren, dann eine Größe davon bestimmen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Translations: %1 (%2)</source>
        <translation>Übersetzungen: %1 (%2)</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keine gefunden</translation>
    </message>
    <message>
        <source>unknown solid &apos;%1&apos;</source>
        <translation>unbekannter Körper &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the window needs a display, and none is set; --export writes figures without one</source>
        <translation>das Fenster braucht eine Anzeige, und keine ist eingestellt; --export schreibt Figuren ohne Anzeige</translation>
    </message>
    <message numerus="yes">
        <source>Examples: %1 (%n lessons)</source>
        <translation>
            <numerusform>Beispiele: %1 (%n Lektion)</numerusform>
            <numerusform>Beispiele: %1 (%n Lektionen)</numerusform>
        </translation>
    </message>
</context>
</TS>
