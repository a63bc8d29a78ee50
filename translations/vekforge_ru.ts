<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AreaPlot</name>
    <message>
        <source>The area against the plane&apos;s offset shows here.</source>
        <translation>Здесь показывается площадь в зависимости от сдвига плоскости.</translation>
    </message>
</context>
<context>
    <name>Attempts</name>
    <message>
        <source>%1 is not a whole number from 0 to %2</source>
        <translation>%1 — не целое число от 0 до %2</translation>
    </message>
    <message>
        <source>%1 is neither {&quot;%2&quot;: i} nor {&quot;%3&quot;: i}</source>
        <translation>%1 — ни {&quot;%2&quot;: i}, ни {&quot;%3&quot;: i}</translation>
    </message>
    <message>
        <source>its attempt is not a list of at most %1 actions</source>
        <translation>его попытка — не список не более чем из %1 действий</translation>
    </message>
    <message>
        <source>action %1 of the attempt</source>
        <translation>действие %1 попытки</translation>
    </message>
    <message>
        <source>%1 names no tool</source>
        <translation>%1 не указывает инструмент</translation>
    </message>
    <message>
        <source>%1 has a hint mark that is neither true nor false</source>
        <translation>у %1 отметка подсказки — ни true, ни false</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size wants WIDTHxHEIGHT in pixels, as 800x600, not &apos;%1&apos;</source>
        <translation>--size ожидает ШИРИНАxВЫСОТА в пикселях, например 800x600, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size %1 is too small: at least %2 pixels on a side</source>
        <translation>--size %1 слишком мало: нужно не меньше %2 пикселей по стороне</translation>
    </message>
    <message>
        <source>--scale wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--scale ожидает целое число от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants three numbers joined by &apos;%2&apos;, not &apos;%3&apos;</source>
        <translation>%1 ожидает три числа через &apos;%2&apos;, а не &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--perspective wants 0 to 4 or super, normal, small, extra-small, off, not &apos;%1&apos;</source>
        <translation>--perspective ожидает число от 0 до 4 или super, normal, small, extra-small, off, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a point of --points</source>
        <translation>точка из --points</translation>
    </message>
    <message>
        <source>the point %1 is not on the surface of the %2</source>
        <translation>точка %1 не лежит на поверхности тела %2</translation>
    </message>
    <message>
        <source>the %1 has no named vertices: give its points as X:Y:Z</source>
        <translation>у тела %1 нет названных вершин: задайте его точки как X:Y:Z</translation>
    </message>
    <message>
        <source>the steps of this section cannot be drawn with ruler and pencil</source>
        <translation>шаги этого сечения нельзя построить линейкой и карандашом</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Keep the settings in FILE (the window); figures take the drawing preferences (unless the lesson has its own), labels and smooth lines from it.</source>
        <translation>Хранить настройки в FILE (окно); рисунки берут из него параметры рисования (если у урока нет своих), подписи и сглаживание линий.</translation>
    </message>
    <message>
        <source>Show the solid NAME (see the list above).</source>
        <translation>Показать тело NAME (см. список выше).</translation>
    </message>
    <message>
        <source>Write a figure to OUT, by its suffix PNG, SVG or PDF; may be repeated.</source>
        <translation>Записать рисунок в OUT, по расширению PNG, SVG или PDF; можно повторять.</translation>
    </message>
    <message>
        <source>The drawing area of the figure, in pixels (default 600x600).</source>
        <translation>Область рисунка в пикселях (по умолчанию 600x600).</translation>
    </message>
    <message>
        <source>PNG pixels per pixel of the area, 1 to 4 (default 1).</source>
        <translation>Пикселей PNG на пиксель области, от 1 до 4 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>Turn the solid by X, Y, Z degrees about the three axes.</source>
        <translation>Повернуть тело на X, Y, Z градусов вокруг трёх осей.</translation>
    </message>
    <message>
        <source>0 super, 1 normal, 2 small, 3 extra-small, 4 off (default: the solid&apos;s own).</source>
        <translation>0 super, 1 normal, 2 small, 3 extra-small, 4 off (по умолчанию: своя у тела).</translation>
    </message>
    <message>
        <source>Picked points; three make a section.</source>
        <translation>Отмеченные точки; три задают сечение.</translation>
    </message>
    <message>
        <source>Write the figures of FILE, one line of figure arguments each.</source>
        <translation>Записать рисунки из FILE, по строке аргументов на рисунок.</translation>
    </message>
    <message>
        <source>Print the facts of the section, as the Section panel shows them.</source>
        <translation>Вывести данные сечения, как их показывает панель «Сечение».</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>one lesson file at most, not &apos;%1&apos;</source>
        <translation>не больше одного файла урока, лишний: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size, --scale, --turn, --perspective and --points go with --export</source>
        <translation>--size, --scale, --turn, --perspective и --points используются вместе с --export</translation>
    </message>
    <message>
        <source>name either a lesson file or --solid NAME</source>
        <translation>укажите либо файл урока, либо --solid NAME</translation>
    </message>
    <message>
        <source>--batch takes its figures from the file; --%1 belongs on its lines</source>
        <translation>--batch берёт рисунки из файла; --%1 пишется в его строках</translation>
    </message>
    <message>
        <source>--batch takes one file and nothing else besides --settings</source>
        <translation>--batch принимает один файл и, кроме --settings, ничего больше</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>не удаётся прочитать пакетный файл %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: </source>
        <translation>%1, строка %2: </translation>
    </message>
    <message>
        <source>a line holds one figure&apos;s arguments, --export OUT among them</source>
        <translation>строка содержит аргументы одного рисунка, среди них --export OUT</translation>
    </message>
    <message>
        <source>--turn, --perspective and --points go with --solid, not a lesson file</source>
        <translation>--turn, --perspective и --points используются с --solid, а не с файлом урока</translation>
    </message>
    <message>
        <source>--size and --scale go with --export</source>
        <translation>--size и --scale используются вместе с --export</translation>
    </message>
    <message>
        <source>the figure would be over %1 pixels on a side</source>
        <translation>рисунок был бы больше %1 пикселей по стороне</translation>
    </message>
    <message>
        <source>--export %1: the name must end in .png, .svg or .pdf</source>
        <translation>--export %1: имя должно оканчиваться на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>unknown solid &apos;%1&apos;; one of: %2</source>
        <translation>неизвестное тело &apos;%1&apos;; допустимые: %2</translation>
    </message>
    <message>
        <source>--points names three points at most</source>
        <translation>--points задаёт не больше трёх точек</translation>
    </message>
    <message>
        <source>--steps needs a section: three points, by --points or in the lesson</source>
        <translation>--steps нужно сечение: три точки, через --points или в уроке</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>no solid of given sizes is called &apos;%1&apos;; the kinds: %2</source>
        <translation>нет тела заданных размеров с именем &apos;%1&apos;; виды: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; — не число</translation>
    </message>
    <message>
        <source>--area-steps wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--area-steps ожидает целое число от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Write the section&apos;s area as the plane moves parallel to itself across the solid to OUT.csv: offset, area, number of sides, shape name.</source>
        <translation>Записать в OUT.csv площадь сечения при параллельном переносе плоскости через тело: сдвиг, площадь, число сторон, название фигуры.</translation>
    </message>
    <message>
        <source>The steps of --area-curve across the solid, 1 to %1 (default %2).</source>
        <translation>Число шагов --area-curve через тело, от 1 до %1 (по умолчанию %2).</translation>
    </message>
    <message>
        <source>Write the section in its true shape to OUT, by its suffix PNG, SVG or PDF; may be repeated.</source>
        <translation>Записать сечение в натуральную величину в OUT, по расширению PNG, SVG или PDF; можно повторять.</translation>
    </message>
    <message>
        <source>--area-steps goes with --area-curve</source>
        <translation>--area-steps используется вместе с --area-curve</translation>
    </message>
    <message>
        <source>--export-true-shape %1: the name must end in .png, .svg or .pdf</source>
        <translation>--export-true-shape %1: имя должно оканчиваться на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>--export-true-shape needs a section: three points, by --points or in the lesson</source>
        <translation>--export-true-shape нужно сечение: три точки, через --points или в уроке</translation>
    </message>
    <message>
        <source>--area-curve needs a section: three points, by --points or in the lesson</source>
        <translation>--area-curve нужно сечение: три точки, через --points или в уроке</translation>
    </message>
    <message>
        <source>A lesson to open.</source>
        <translation>Урок, который нужно открыть.</translation>
    </message>
    <message>
        <source>the section of this exercise cannot be constructed</source>
        <translation>сечение этого упражнения нельзя построить</translation>
    </message>
    <message>
        <source>Print the numbered steps that construct the section; for a lesson with a pupil&apos;s attempt, the attempt&apos;s steps and how it went.</source>
        <translation>Вывести пронумерованные шаги построения сечения; для урока с попыткой ученика — шаги попытки и её итог.</translation>
    </message>
    <message>
        <source>--worksheet wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--worksheet ожидает целое число от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>--seed ожидает целое число от 0 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Write a worksheet of N section problems, 1 to %1, and their answer key to the PDF that --export names.</source>
        <translation>Записать рабочий лист из N задач на сечения (от 1 до %1) с ответами в PDF, названный в --export.</translation>
    </message>
    <message>
        <source>The solids of --worksheet, comma-separated (default %1).</source>
        <translation>Тела для --worksheet через запятую (по умолчанию %1).</translation>
    </message>
    <message>
        <source>The seed of --worksheet&apos;s choice of problems (default %1).</source>
        <translation>Начальное число выбора задач для --worksheet (по умолчанию %1).</translation>
    </message>
    <message>
        <source>--worksheet does not go with --%1</source>
        <translation>--worksheet не сочетается с --%1</translation>
    </message>
    <message>
        <source>--worksheet does not go with a lesson file</source>
        <translation>--worksheet не сочетается с файлом урока</translation>
    </message>
    <message>
        <source>--worksheet writes one PDF: give one --export SHEET.pdf</source>
        <translation>--worksheet записывает один PDF: укажите один --export ЛИСТ.pdf</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any batch of figures</source>
        <translation>он больше 1 МБ — намного больше любого набора рисунков</translation>
    </message>
    <message>
        <source>%1 line %2: it is longer than 64 KB, far more than one figure&apos;s arguments</source>
        <translation>%1, строка %2: она длиннее 64 КБ — намного больше аргументов одного рисунка</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>cannot read the settings file %1: %2; the default settings are used</source>
        <translation>не удалось прочитать файл настроек %1: %2; используются настройки по умолчанию</translation>
    </message>
    <message>
        <source>The worksheet is written to %1.</source>
        <translation>Рабочий лист записан в %1.</translation>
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
        <translation>Наглядное пособие по стереометрии. Без --export, --facts и --steps открывает своё окно и показывает урок ФАЙЛ.vekplane, если он указан.

Рисунки и ответы без окна (экран не нужен):
  vekforge [--export OUT.png|OUT.svg|OUT.pdf ...] [--size WxH] [--scale K] [--facts] [--steps]
           [--export-true-shape OUT.png|OUT.svg|OUT.pdf ...] [--area-curve OUT.csv|- [--area-steps N]]
           [--distance POINT ...] [--line LINE ...] [--skew LINE,LINE ...]
           (FILE.vekplane | --solid NAME [--turn X,Y,Z] [--perspective LEVEL] [--points POINTS])
POINTS: до трёх точек через запятую; три точки задают сечение. Точка — это вершина по имени (D1),
середина ребра (mid:AB), точка ребра как доля пути от первого названного конца (CC1@1/3,
CC1@0.25) или по отношению, в котором она делит ребро (&quot;BB1 1:3&quot;: BQ : QB1 = 1 : 3; в кавычках
из-за пробела), или X:Y:Z — точка поверхности в собственных координатах тела до масштабирования
и поворотов (для тел без названных вершин). На
конусе, цилиндре или усечённом конусе: O и O1 — центры нижнего и верхнего оснований; S — вершина;
rim:1/8 — окружность основания на 1/8 оборота (rim1: верхнего основания); &quot;gen:1/8 1:2&quot; — на
образующей на 1/8 оборота, делящая её в отношении 1 : 2 от основания; gen:1/8@0.25 — на ней на
четверти высоты.
  vekforge --batch FILE [--settings FILE]
           (в FILE по строке аргументов на каждый рисунок, как выше, &quot;двойные кавычки&quot; вокруг
           аргумента с пробелами; все рисунки пишет один процесс, гораздо быстрее, чем по
           запуску на каждый. Пустые строки и строки, начинающиеся с #, пропускаются; об ошибочной
           строке сообщается с её номером, остальные записываются. FILE может быть - для
           стандартного ввода или канала; именованного канала без писателя программа ждёт, как cat.)
  vekforge --worksheet N [--solids NAME,NAME,...] [--seed S] [--kind construct|exam] --export SHEET.pdf
           [--settings FILE]
           (N задач на сечения с ответами в одном PDF; одно и то же начальное число даёт один и
           тот же лист.)
Код возврата: 0 — готово, 1 — файл не удалось записать или нет экрана для окна, 2 — ошибочные
аргументы или файл урока.

Тела: %1.

Тела заданных размеров, NAME в виде ВИД:РАЗМЕРЫ (cuboid:3,4,5): %2. n — число сторон правильного
основания (от 3 до 12); a и b — рёбра (у pyramid3sa a, b, c — стороны основания BC, CA, AB),
h — высоты, r — радиусы, каждый от %3 до %4.</translation>
    </message>
    <message>
        <source>--kind wants construct or exam, not &apos;%1&apos;</source>
        <translation>--kind ожидает construct или exam, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The plane through one or two points, parallel or perpendicular to a line or a plane, instead of --points: &quot;B,N || AC&quot;, &quot;M || ABC&quot;, &quot;M perp AC&quot;, &quot;B,N perp ABC&quot; (also ∥ and ⊥).</source>
        <translation>Плоскость через одну или две точки, параллельная или перпендикулярная прямой или плоскости, вместо --points: &quot;B,N || AC&quot;, &quot;M || ABC&quot;, &quot;M perp AC&quot;, &quot;B,N perp ABC&quot; (также ∥ и ⊥).</translation>
    </message>
    <message>
        <source>The problems of --worksheet: construct (the section, the default) or exam (the section, then a measure of it to find, answered in the key).</source>
        <translation>Задачи для --worksheet: construct (сечение, по умолчанию) или exam (сечение, затем найти его величину, с ответом в ключе).</translation>
    </message>
    <message>
        <source>Print the distance from the point POINT (C1) to the section&apos;s plane; may be repeated.</source>
        <translation>Вывести расстояние от точки POINT (C1) до плоскости сечения; можно повторять.</translation>
    </message>
    <message>
        <source>Print the angle between the line through two points (AC1) and the section&apos;s plane; may be repeated.</source>
        <translation>Вывести угол между прямой, проходящей через две точки (AC1), и плоскостью сечения; можно повторять.</translation>
    </message>
    <message>
        <source>Print the distance and the angle between two lines, each through two points (AB1,BC1); may be repeated.</source>
        <translation>Вывести расстояние и угол между двумя прямыми, каждая через две точки (AB1,BC1); можно повторять.</translation>
    </message>
    <message>
        <source>give the plane either by --points or by --plane</source>
        <translation>задайте плоскость либо через --points, либо через --plane</translation>
    </message>
    <message>
        <source>--solids, --seed and --kind go with --worksheet</source>
        <translation>--solids, --seed и --kind используются вместе с --worksheet</translation>
    </message>
</context>
<context>
    <name>ExamplesDialog</name>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export picture</source>
        <translation>Экспорт рисунка</translation>
    </message>
    <message>
        <source>&amp;Whole drawing area (else the drawing and a small margin)</source>
        <translation>&amp;Вся область рисования (иначе рисунок с небольшим полем)</translation>
    </message>
    <message>
        <source>%1× (at most %2 × %3 pixels)</source>
        <translation>%1× (не больше %2 × %3 пикселей)</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Прозрачный</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>W&amp;hite</source>
        <translation>&amp;Белый</translation>
    </message>
    <message>
        <source>&amp;A4, the figure fitted within margins</source>
        <translation>&amp;A4, рисунок вписан в поля</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>The &amp;figure&apos;s own size</source>
        <translation>&amp;Собственный размер рисунка</translation>
    </message>
    <message>
        <source>The section in its t&amp;rue shape (else the solid)</source>
        <translation>Сечение в &amp;натуральную величину (иначе тело)</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>circle</source>
        <translation>круг</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>эллипс</translation>
    </message>
    <message>
        <source>elliptic segment</source>
        <translation>сегмент эллипса</translation>
    </message>
    <message>
        <source>parabolic segment</source>
        <translation>параболический сегмент</translation>
    </message>
    <message>
        <source>hyperbolic segment</source>
        <translation>гиперболический сегмент</translation>
    </message>
    <message>
        <source>triangle through the apex</source>
        <translation>треугольник, проходящий через вершину</translation>
    </message>
    <message>
        <source>rectangle along the axis</source>
        <translation>прямоугольник, параллельный оси</translation>
    </message>
    <message>
        <source>trapezoid along the axis</source>
        <translation>трапеция, параллельная оси</translation>
    </message>
    <message>
        <source>equilateral triangle</source>
        <translation>равносторонний треугольник</translation>
    </message>
    <message>
        <source>right isosceles triangle</source>
        <translation>прямоугольный равнобедренный треугольник</translation>
    </message>
    <message>
        <source>right triangle</source>
        <translation>прямоугольный треугольник</translation>
    </message>
    <message>
        <source>isosceles triangle</source>
        <translation>равнобедренный треугольник</translation>
    </message>
    <message>
        <source>scalene triangle</source>
        <translation>разносторонний треугольник</translation>
    </message>
    <message>
        <source>square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>rhombus</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>parallelogram</source>
        <translation>параллелограмм</translation>
    </message>
    <message>
        <source>isosceles trapezoid</source>
        <translation>равнобедренная трапеция</translation>
    </message>
    <message>
        <source>trapezoid</source>
        <translation>трапеция</translation>
    </message>
    <message>
        <source>quadrilateral</source>
        <translation>четырёхугольник</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>пятиугольник</translation>
    </message>
    <message>
        <source>regular hexagon</source>
        <translation>правильный шестиугольник</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>шестиугольник</translation>
    </message>
    <message>
        <source>%1-gon</source>
        <translation>%1-угольник</translation>
    </message>
    <message>
        <source>r = radius of the base</source>
        <translation>r = радиус основания</translation>
    </message>
    <message>
        <source>No section yet.</source>
        <translation>Сечения пока нет.</translation>
    </message>
    <message>
        <source>Click three points on the solid: on vertices, edges or faces.</source>
        <translation>Отметьте на теле три точки: в вершинах, на рёбрах или гранях.</translation>
    </message>
    <message>
        <source>Shape: %1</source>
        <translation>Фигура: %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Единица: %1</translation>
    </message>
    <message>
        <source>Sides: %1, too many to list</source>
        <translation>Стороны: %1, слишком много для списка</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Стороны:</translation>
    </message>
    <message>
        <source>Radius: %1%2</source>
        <translation>Радиус: %1%2</translation>
    </message>
    <message>
        <source>Semi-axes: %1%3 and %2%3</source>
        <translation>Полуоси: %1%3 и %2%3</translation>
    </message>
    <message>
        <source>Chord: %1%2</source>
        <translation>Хорда: %1%2</translation>
    </message>
    <message>
        <source>Height: %1%2</source>
        <translation>Высота: %1%2</translation>
    </message>
    <message>
        <source>Perimeter: %1%2</source>
        <translation>Периметр: %1%2</translation>
    </message>
    <message>
        <source>Area: %1%2</source>
        <translation>Площадь: %1%2</translation>
    </message>
    <message>
        <source>Edges cut:</source>
        <translation>Пересечённые рёбра:</translation>
    </message>
    <message>
        <source>Angle with the base: %1</source>
        <translation>Угол с основанием: %1</translation>
    </message>
    <message>
        <source>Angle with the base %1: %2</source>
        <translation>Угол с основанием %1: %2</translation>
    </message>
    <message>
        <source>Angle with the face %1: %2</source>
        <translation>Угол с гранью %1: %2</translation>
    </message>
    <message>
        <source>Distances from the plane:</source>
        <translation>Расстояния до плоскости:</translation>
    </message>
    <message>
        <source>Distances from the plane (side 1 holds %1):</source>
        <translation>Расстояния до плоскости (на стороне 1 лежит %1):</translation>
    </message>
    <message>
        <source>  %1: 0, in the plane</source>
        <translation>  %1: 0, в плоскости</translation>
    </message>
    <message>
        <source>  %1: %2%3, side %4</source>
        <translation>  %1: %2%3, сторона %4</translation>
    </message>
    <message>
        <source>Volumes: %1%3 on side 1, %2%3 on side 2</source>
        <translation>Объёмы: %1%3 на стороне 1, %2%3 на стороне 2</translation>
    </message>
    <message>
        <source>Ratio of the volumes: %1</source>
        <translation>Отношение объёмов: %1</translation>
    </message>
    <message>
        <source>Projection onto the base: %1%2</source>
        <translation>Проекция на основание: %1%2</translation>
    </message>
    <message numerus="yes">
        <source>Distances from the plane: %n vertices, too many to list</source>
        <translation>
            <numerusform>Расстояния до плоскости: %n вершина, слишком много для списка</numerusform>
            <numerusform>Расстояния до плоскости: %n вершины, слишком много для списка</numerusform>
            <numerusform>Расстояния до плоскости: %n вершин, слишком много для списка</numerusform>
        </translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>the height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>%1 at the origin, x along %2, y along %3, z along %4</source>
        <translation>%1 в начале координат, x вдоль %2, y вдоль %3, z вдоль %4</translation>
    </message>
    <message>
        <source>%1 at the origin, the vectors %2, %3 and %4 as the units of x, y and z</source>
        <translation>%1 в начале координат, векторы %2, %3 и %4 — единицы по x, y и z</translation>
    </message>
    <message>
        <source>Plane: %1</source>
        <translation>Плоскость: %1</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>Система координат: %1</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
</context>
<context>
    <name>GivenMeasure</name>
    <message>
        <source>a distance is measured from one point, such as C1, not &quot;%1&quot;</source>
        <translation>расстояние измеряется от одной точки, например C1, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Distance from %1 to the plane: %2%3</source>
        <translation>Расстояние от %1 до плоскости: %2%3</translation>
    </message>
    <message>
        <source>Angle between %1 and the plane: %2</source>
        <translation>Угол между %1 и плоскостью: %2</translation>
    </message>
    <message>
        <source>two lines are given by four points, such as AB1,BC1, not &quot;%1&quot;</source>
        <translation>две прямые задаются четырьмя точками, например AB1,BC1, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Distance between %1 and %2: %3%4</source>
        <translation>Расстояние между %1 и %2: %3%4</translation>
    </message>
    <message>
        <source>Angle between %1 and %2: %3</source>
        <translation>Угол между %1 и %2: %3</translation>
    </message>
    <message>
        <source>a measure to the plane needs a section: pick three points first</source>
        <translation>для измерения до плоскости нужно сечение: сначала отметьте три точки</translation>
    </message>
    <message>
        <source>no point is named %1</source>
        <translation>нет точки с именем %1</translation>
    </message>
    <message>
        <source>a line is given by two points, such as AC1, not &quot;%1&quot;</source>
        <translation>прямая задаётся двумя точками, например AC1, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the points of the line %1 are one point</source>
        <translation>точки прямой %1 совпадают</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 — не число</translation>
    </message>
    <message>
        <source>%1 is not a finite number of a sensible size</source>
        <translation>%1 — не конечное число разумной величины</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 — не список</translation>
    </message>
    <message>
        <source>%1 does not hold %2 to %3 entries</source>
        <translation>%1 содержит не от %2 до %3 элементов</translation>
    </message>
    <message>
        <source>%1 is neither text nor texts by language</source>
        <translation>%1 — ни текст, ни тексты по языкам</translation>
    </message>
    <message>
        <source>%1 in the language &quot;%2&quot; is not text</source>
        <translation>%1 на языке &quot;%2&quot; — не текст</translation>
    </message>
    <message>
        <source>the view is not an object</source>
        <translation>вид — не объект</translation>
    </message>
    <message>
        <source>the view&apos;s zoom is not from %1 to %2</source>
        <translation>масштаб вида не от %1 до %2</translation>
    </message>
    <message>
        <source>the view&apos;s shift</source>
        <translation>сдвиг вида</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 — не объект</translation>
    </message>
    <message>
        <source>%1 names more than one of a vertex, an edge and a face</source>
        <translation>%1 указывает больше одного из: вершина, ребро, грань</translation>
    </message>
    <message>
        <source>the vertex of %1</source>
        <translation>вершина точки %1</translation>
    </message>
    <message>
        <source>the edge of %1</source>
        <translation>ребро точки %1</translation>
    </message>
    <message>
        <source>the place along the edge of %1</source>
        <translation>положение на ребре точки %1</translation>
    </message>
    <message>
        <source>the place along the edge of %1 is not from 0 to 1</source>
        <translation>положение на ребре точки %1 не от 0 до 1</translation>
    </message>
    <message>
        <source>the face of %1</source>
        <translation>грань точки %1</translation>
    </message>
    <message>
        <source>the place of %1</source>
        <translation>положение точки %1</translation>
    </message>
    <message>
        <source>%1 names no vertex, edge or face</source>
        <translation>%1 не указывает ни вершину, ни ребро, ни грань</translation>
    </message>
    <message>
        <source>it names the solid kind &quot;%1&quot;, which this program does not know</source>
        <translation>в нём указан вид тела &quot;%1&quot;, неизвестный программе</translation>
    </message>
    <message>
        <source>the size %1 of the %2</source>
        <translation>размер %1 тела %2</translation>
    </message>
    <message>
        <source>its %1 cannot be made: %2</source>
        <translation>его тело %1 нельзя построить: %2</translation>
    </message>
    <message>
        <source>the drawing preferences are not an object</source>
        <translation>параметры рисования — не объект</translation>
    </message>
    <message>
        <source>the preference %1</source>
        <translation>параметр %1</translation>
    </message>
    <message>
        <source>it gives the key &quot;%1&quot; twice</source>
        <translation>в нём дважды указан ключ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it names the solid &quot;%1&quot;, which this program does not know</source>
        <translation>в нём указано тело &quot;%1&quot;, неизвестное программе</translation>
    </message>
    <message>
        <source>its placement puts the solid at or behind the eye</source>
        <translation>его расположение ставит тело в точку глаза или за неё</translation>
    </message>
    <message>
        <source>point %1 does not lie on face %2</source>
        <translation>точка %1 не лежит на грани %2</translation>
    </message>
    <message>
        <source>its three points make no section</source>
        <translation>его три точки не задают сечения</translation>
    </message>
    <message>
        <source>the solid is no longer an image of its catalogue solid</source>
        <translation>тело больше не является образом своего тела из каталога</translation>
    </message>
    <message>
        <source>it is not a JSON file (%1 at character %2)</source>
        <translation>это не файл JSON (%1 в символе %2)</translation>
    </message>
    <message>
        <source>it is JSON, but not a lesson of this program</source>
        <translation>это JSON, но не урок этой программы</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>версия формата</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>он записан более новой версией программы (формат %1; эта читает формат %2)</translation>
    </message>
    <message>
        <source>it names no solid</source>
        <translation>в нём не указано тело</translation>
    </message>
    <message>
        <source>the placement</source>
        <translation>расположение</translation>
    </message>
    <message>
        <source>the perspective level</source>
        <translation>уровень перспективы</translation>
    </message>
    <message>
        <source>the list of points</source>
        <translation>список точек</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>точка %1</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>the task</source>
        <translation>задание</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>это не обычный файл (канал, устройство или сокет)</translation>
    </message>
    <message>
        <source>it is larger than %1 KB, far more than any lesson</source>
        <translation>он больше %1 КБ — гораздо больше любого урока</translation>
    </message>
    <message>
        <source>its placement flattens the solid</source>
        <translation>его расположение сплющивает тело</translation>
    </message>
    <message>
        <source>its placement mirrors the solid</source>
        <translation>его расположение зеркально отражает тело</translation>
    </message>
    <message>
        <source>its placement scales the solid by less than 1/100 or more than 100</source>
        <translation>его расположение масштабирует тело меньше чем в 1/100 или больше чем в 100 раз</translation>
    </message>
    <message>
        <source>its placement stretches or shears the solid: it is not a turn and one scale</source>
        <translation>его расположение растягивает или скашивает тело: это не поворот с одним масштабом</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not hold %n entries</source>
        <translation>
            <numerusform>%1 содержит не %n элемент</numerusform>
            <numerusform>%1 содержит не %n элемента</numerusform>
            <numerusform>%1 содержит не %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>the view&apos;s zoom</source>
        <translation>масштаб вида</translation>
    </message>
    <message>
        <source>its exercise mark is neither true nor false</source>
        <translation>его отметка упражнения — ни true, ни false</translation>
    </message>
    <message>
        <source>it is an exercise without three points</source>
        <translation>это упражнение без трёх точек</translation>
    </message>
    <message>
        <source>%1 is not from 0 to 1</source>
        <translation>%1 — не от 0 до 1</translation>
    </message>
    <message>
        <source>the rim of %1</source>
        <translation>окружность %1</translation>
    </message>
    <message>
        <source>the turn of %1</source>
        <translation>поворот %1</translation>
    </message>
    <message>
        <source>the height of %1</source>
        <translation>высота %1</translation>
    </message>
    <message>
        <source>the centre of %1</source>
        <translation>центр %1</translation>
    </message>
    <message>
        <source>the plane is not an object</source>
        <translation>плоскость — не объект</translation>
    </message>
    <message>
        <source>the plane&apos;s kind &quot;%1&quot; is not one this program knows</source>
        <translation>вид плоскости &quot;%1&quot; этой программе неизвестен</translation>
    </message>
    <message>
        <source>the plane&apos;s line or plane</source>
        <translation>прямая или плоскость, задающая плоскость</translation>
    </message>
    <message>
        <source>place %1 of the plane&apos;s line or plane</source>
        <translation>точка %1 прямой или плоскости, задающей плоскость</translation>
    </message>
    <message>
        <source>a place of the plane&apos;s line or plane does not lie on face %1</source>
        <translation>точка прямой или плоскости, задающей плоскость, не лежит на грани %1</translation>
    </message>
    <message numerus="yes">
        <source>its plane wants %n point(s) to pass through</source>
        <translation>
            <numerusform>её плоскость должна проходить через %n точку</numerusform>
            <numerusform>её плоскость должна проходить через %n точки</numerusform>
            <numerusform>её плоскость должна проходить через %n точек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MeasureDialog</name>
    <message>
        <source>Measure</source>
        <translation>Измерение</translation>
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
        <translation>&amp;Расстояние от точек до плоскости:</translation>
    </message>
    <message>
        <source>&amp;Angle with the plane of the lines:</source>
        <translation>&amp;Угол прямых с плоскостью:</translation>
    </message>
    <message>
        <source>Distance and angle &amp;between the lines:</source>
        <translation>Расстояние и угол &amp;между прямыми:</translation>
    </message>
    <message>
        <source>Points go by the names the picture shows; several entries are separated by semicolons. The results show in the Section panel.</source>
        <translation>Точки называются так, как подписаны на рисунке; несколько записей разделяются точкой с запятой. Результаты показываются на панели «Сечение».</translation>
    </message>
</context>
<context>
    <name>NewSolidDialog</name>
    <message>
        <source>New solid</source>
        <translation>Новое тело</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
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
        <translation>Очень сильная</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Слабая</translation>
    </message>
    <message>
        <source>Extra small</source>
        <translation>Очень слабая</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the vector picture could not be put together: %1</source>
        <translation>не удалось собрать векторный рисунок: %1</translation>
    </message>
    <message>
        <source>the file name does not end in .png, .svg or .pdf</source>
        <translation>имя файла не оканчивается на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>there is no section to draw in its true shape</source>
        <translation>нет сечения, которое можно изобразить в натуральную величину</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>vertex %1</source>
        <translation>вершина %1</translation>
    </message>
    <message>
        <source>midpoint of %1%2</source>
        <translation>середина %1%2</translation>
    </message>
    <message>
        <source>edge %1%2, %3 from %1</source>
        <translation>ребро %1%2, %3 от %1</translation>
    </message>
    <message>
        <source>point on a face</source>
        <translation>точка на грани</translation>
    </message>
    <message>
        <source>point on the rim of a base</source>
        <translation>точка на окружности основания</translation>
    </message>
    <message>
        <source>point on a generator</source>
        <translation>точка на образующей</translation>
    </message>
    <message>
        <source>centre of a base</source>
        <translation>центр основания</translation>
    </message>
</context>
<context>
    <name>PlaneEntry</name>
    <message>
        <source>a line: two vertices written together (AC) or two points joined by a comma (mid:AB,C1)</source>
        <translation>прямая: две вершины подряд (AC) или две точки через запятую (mid:AB,C1)</translation>
    </message>
    <message>
        <source>a plane: three vertices written together (ABC) or three points joined by commas (mid:AB,C,D1)</source>
        <translation>плоскость: три вершины подряд (ABC) или три точки через запятую (mid:AB,C,D1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>&apos;%1&apos; — это не %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no plane: write it as B,N || AC, M || ABC, M perp AC or B,N perp ABC</source>
        <translation>&apos;%1&apos; — не плоскость: запишите её как B,N || AC, M || ABC, M perp AC или B,N perp ABC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names more than two points before the sign</source>
        <translation>в &apos;%1&apos; перед знаком названо больше двух точек</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>the place along the edge in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>положение на ребре в &apos;%1&apos; — не число от 0 до 1</translation>
    </message>
    <message>
        <source>a ratio needs two positive numbers, as 1:3, not &apos;%1&apos;</source>
        <translation>для отношения нужны два положительных числа, например 1:3, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>type a point: a vertex (D1), a midpoint (mid:AB), a place on an edge (BB1@1/4) or a ratio (BB1 1:3)</source>
        <translation>введите точку: вершину (D1), середину (mid:AB), точку ребра (BB1@1/4) или отношение (BB1 1:3)</translation>
    </message>
    <message>
        <source>the %1 has no named vertices</source>
        <translation>у тела %1 нет названных вершин</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no edge of the %2; its vertices: %3</source>
        <translation>&apos;%1&apos; — не ребро тела %2; его вершины: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no vertex of the %2; its vertices: %3</source>
        <translation>&apos;%1&apos; — не вершина тела %2; его вершины: %3</translation>
    </message>
    <message>
        <source>the numbers of the ratio &apos;%1&apos; are too large</source>
        <translation>числа отношения &apos;%1&apos; слишком велики</translation>
    </message>
    <message>
        <source>the turn in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>поворот в &apos;%1&apos; — не число от 0 до 1</translation>
    </message>
    <message>
        <source>the height in &apos;%1&apos; is not a number from 0 to 1</source>
        <translation>высота в &apos;%1&apos; — не число от 0 до 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no place of the %2: type rim:1/8, gen:1/8 1:2, gen:1/8@0.5 or O</source>
        <translation>&apos;%1&apos; — не точка этого тела (%2): введите rim:1/8, gen:1/8 1:2, gen:1/8@0.5 или O</translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message>
        <source>The section is not finished yet.</source>
        <translation>Сечение ещё не достроено.</translation>
    </message>
    <message>
        <source>There is no section to construct.</source>
        <translation>Нет сечения, которое нужно построить.</translation>
    </message>
    <message>
        <source>The section is finished.</source>
        <translation>Сечение построено.</translation>
    </message>
    <message>
        <source>(hint) %1</source>
        <translation>(подсказка) %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n step</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hint</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistake</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>The section is the %1 %2: %3, %4, %5. The shortest construction takes %6.</source>
        <translation>Сечение — %1 %2: %3, %4, %5. Кратчайшее построение: %6.</translation>
    </message>
    <message>
        <source>No hint: the rules cannot go on from here. Take a step back.</source>
        <translation>Подсказки нет: правила отсюда не продолжаются. Вернитесь на шаг назад.</translation>
    </message>
    <message>
        <source>the parallel through %1</source>
        <translation>параллельная прямая через %1</translation>
    </message>
    <message>
        <source>Unknown action.</source>
        <translation>Неизвестное действие.</translation>
    </message>
    <message>
        <source>Pick two known points.</source>
        <translation>Выберите две известные точки.</translation>
    </message>
    <message>
        <source>Pick two different points.</source>
        <translation>Выберите две разные точки.</translation>
    </message>
    <message>
        <source>This line is not in the cutting plane.</source>
        <translation>Эта прямая не лежит в секущей плоскости.</translation>
    </message>
    <message>
        <source>%1 and %2 do not lie in one face&apos;s plane, so the line %1%2 is not a trace.</source>
        <translation>Точки %1 и %2 не лежат в плоскости одной грани, поэтому прямая %1%2 — не след.</translation>
    </message>
    <message>
        <source>Line %1%2 is drawn already.</source>
        <translation>Прямая %1%2 уже проведена.</translation>
    </message>
    <message>
        <source>Pick an edge.</source>
        <translation>Выберите ребро.</translation>
    </message>
    <message>
        <source>Edge %1 is extended already.</source>
        <translation>Ребро %1 уже продолжено.</translation>
    </message>
    <message>
        <source>Edge %1 is extended to its full line.</source>
        <translation>Ребро %1 продолжено до прямой.</translation>
    </message>
    <message>
        <source>Pick two drawn lines.</source>
        <translation>Выберите две проведённые прямые.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet too far away to draw.</source>
        <translation>Прямые %1 и %2 пересекаются слишком далеко, чтобы это нарисовать.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet at %3, which is known already.</source>
        <translation>Прямые %1 и %2 пересекаются в точке %3, которая уже известна.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 are parallel: they do not meet.</source>
        <translation>Прямые %1 и %2 параллельны: они не пересекаются.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 do not meet: they lie in different planes.</source>
        <translation>Прямые %1 и %2 не пересекаются: они лежат в разных плоскостях.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet outside the cutting plane.</source>
        <translation>Прямые %1 и %2 пересекаются вне секущей плоскости.</translation>
    </message>
    <message>
        <source>Lines %1 and %2 meet at %3, a point of the cutting plane.</source>
        <translation>Прямые %1 и %2 пересекаются в точке %3 — точке секущей плоскости.</translation>
    </message>
    <message>
        <source>Pick a known point and a drawn line.</source>
        <translation>Выберите известную точку и проведённую прямую.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to %2 lies in no face&apos;s plane, so it is not a trace.</source>
        <translation>Прямая через %1, параллельная %2, не лежит в плоскости ни одной грани, поэтому это не след.</translation>
    </message>
    <message>
        <source>The trace in plane %1 is drawn already.</source>
        <translation>След в плоскости %1 уже проведён.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; it is drawn through %4.</source>
        <translation>Грани %1 и %2 параллельны, поэтому след в грани %2 параллелен %3; он проведён через %4.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to the cutting plane and to plane %2, so the trace there is parallel to it; it is drawn through %3.</source>
        <translation>Прямая %1 параллельна секущей плоскости и плоскости %2, поэтому след в ней параллелен %1; он проведён через %3.</translation>
    </message>
    <message>
        <source>That segment is not inside a face.</source>
        <translation>Этот отрезок не лежит внутри грани.</translation>
    </message>
    <message>
        <source>That side is marked already.</source>
        <translation>Эта сторона уже отмечена.</translation>
    </message>
    <message>
        <source>These points cannot be projected onto that plane.</source>
        <translation>Эти точки нельзя спроектировать на эту плоскость.</translation>
    </message>
    <message>
        <source>Mark the side that line %1 gives in face %2.</source>
        <translation>Отметьте сторону, которую прямая %1 даёт в грани %2.</translation>
    </message>
    <message>
        <source>Draw line %1%2: %1 and %2 lie in plane %3.</source>
        <translation>Проведите прямую %1%2: точки %1 и %2 лежат в плоскости %3.</translation>
    </message>
    <message>
        <source>Extend %1 until it meets line %2.</source>
        <translation>Продолжите %1 до пересечения с прямой %2.</translation>
    </message>
    <message>
        <source>Draw the line through %1 parallel to %2, in plane %3.</source>
        <translation>Проведите через %1 прямую, параллельную %2, в плоскости %3.</translation>
    </message>
    <message>
        <source>Project %1 and %2 onto plane %3.</source>
        <translation>Спроектируйте %1 и %2 на плоскость %3.</translation>
    </message>
    <message>
        <source>%1 is a side of the section.</source>
        <translation>%1 — сторона сечения.</translation>
    </message>
    <message>
        <source>It %1, so %2 is a side of the section.</source>
        <translation>Он %1, значит, %2 — сторона сечения.</translation>
    </message>
    <message>
        <source>Line %1 %2, so %3 is a side of the section.</source>
        <translation>Прямая %1 %2, значит, %3 — сторона сечения.</translation>
    </message>
    <message>
        <source>Practise does not take round solids yet: the Construction steps panel shows how this section is built by generators and circles.</source>
        <translation>Практикум пока не работает с телами вращения: панель «Шаги построения» показывает, как это сечение строится с помощью образующих и окружностей.</translation>
    </message>
</context>
<context>
    <name>PractiseMode</name>
    <message>
        <source>Line</source>
        <translation>Прямая</translation>
    </message>
    <message>
        <source>A line through two known points: click one, then the other</source>
        <translation>Прямая через две известные точки: щёлкните одну, затем другую</translation>
    </message>
    <message>
        <source>Extend edge</source>
        <translation>Продолжить ребро</translation>
    </message>
    <message>
        <source>The line of an edge across the drawing area: click the edge</source>
        <translation>Прямая ребра через всю область рисования: щёлкните ребро</translation>
    </message>
    <message>
        <source>Meet</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>The point where two drawn lines meet: click where they cross</source>
        <translation>Точка пересечения двух проведённых прямых: щёлкните там, где они пересекаются</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Параллель</translation>
    </message>
    <message>
        <source>A line through a known point parallel to a drawn line: click the point, then the line</source>
        <translation>Прямая через известную точку параллельно проведённой прямой: щёлкните точку, затем прямую</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Mark a drawn line&apos;s segment inside a face as a side of the section: click the line</source>
        <translation>Отметить отрезок проведённой прямой внутри грани как сторону сечения: щёлкните прямую</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Практикум</translation>
    </message>
    <message>
        <source>Practise tools</source>
        <translation>Инструменты практикума</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Name the next useful step; press again to draw it</source>
        <translation>Назвать следующий полезный шаг; нажмите ещё раз, чтобы его построить</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Практикум</translation>
    </message>
    <message>
        <source>Construct the section yourself, step by step, with every step checked</source>
        <translation>Построить сечение самостоятельно, шаг за шагом, с проверкой каждого шага</translation>
    </message>
    <message>
        <source>Pick three points of a section first: the practice constructs it.</source>
        <translation>Сначала отметьте три точки сечения: в практикуме оно строится.</translation>
    </message>
    <message>
        <source>Construct the section through %1, %2 and %3. Choose a tool above the drawing.</source>
        <translation>Постройте сечение через %1, %2 и %3. Выберите инструмент над рисунком.</translation>
    </message>
    <message>
        <source>Choose a tool first: Line, Extend edge, Meet, Parallel or Side.</source>
        <translation>Сначала выберите инструмент: Прямая, Продолжить ребро, Пересечение, Параллель или Сторона.</translation>
    </message>
    <message>
        <source>Click a known point: a given point, a vertex of the solid or a point found.</source>
        <translation>Щёлкните известную точку: данную точку, вершину тела или найденную точку.</translation>
    </message>
    <message>
        <source>Now click the line&apos;s second point.</source>
        <translation>Теперь щёлкните вторую точку прямой.</translation>
    </message>
    <message>
        <source>Now click the drawn line to be parallel to.</source>
        <translation>Теперь щёлкните проведённую прямую, которой нужна параллельная.</translation>
    </message>
    <message>
        <source>Click an edge of the solid.</source>
        <translation>Щёлкните ребро тела.</translation>
    </message>
    <message>
        <source>Click where two drawn lines cross.</source>
        <translation>Щёлкните там, где пересекаются две проведённые прямые.</translation>
    </message>
    <message>
        <source>Click a drawn line.</source>
        <translation>Щёлкните проведённую прямую.</translation>
    </message>
    <message>
        <source>Tool put down.</source>
        <translation>Инструмент отложен.</translation>
    </message>
    <message>
        <source>The last step is taken back.</source>
        <translation>Последний шаг отменён.</translation>
    </message>
    <message>
        <source>There is no step to take back.</source>
        <translation>Нет шага, который можно отменить.</translation>
    </message>
    <message>
        <source>Hint: %1 Press H again to have it drawn.</source>
        <translation>Подсказка: %1 Нажмите H ещё раз, чтобы построить.</translation>
    </message>
    <message>
        <source>No hint: the rules cannot go on from here. Take a step back.</source>
        <translation>Подсказки нет: правила отсюда не продолжаются. Вернитесь на шаг назад.</translation>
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
        <translation>ОШИБКА: три точки не могут лежать на одной грани</translation>
    </message>
    <message>
        <source>ERROR: three points must not lie on one line</source>
        <translation>ОШИБКА: три точки не должны лежать на одной прямой</translation>
    </message>
    <message>
        <source>ERROR: the plane through the three points makes no section</source>
        <translation>ОШИБКА: плоскость через три точки не даёт сечения</translation>
    </message>
    <message>
        <source>This point is already picked.</source>
        <translation>Эта точка уже отмечена.</translation>
    </message>
    <message>
        <source>ERROR: the points coincide</source>
        <translation>ОШИБКА: точки совпадают</translation>
    </message>
    <message>
        <source>ERROR: the line is not given: its two points coincide</source>
        <translation>ОШИБКА: прямая не задана: её две точки совпадают</translation>
    </message>
    <message>
        <source>ERROR: the plane is not given: its three points lie on one line</source>
        <translation>ОШИБКА: плоскость не задана: её три точки лежат на одной прямой</translation>
    </message>
    <message>
        <source>ERROR: the line lies in the plane through the two points</source>
        <translation>ОШИБКА: прямая лежит в плоскости, проходящей через две точки</translation>
    </message>
    <message>
        <source>ERROR: the line through the two points is parallel to the given line, so many planes pass through it</source>
        <translation>ОШИБКА: прямая через две точки параллельна данной прямой, поэтому через неё проходит много плоскостей</translation>
    </message>
    <message>
        <source>ERROR: the point lies in the given plane</source>
        <translation>ОШИБКА: точка лежит в данной плоскости</translation>
    </message>
    <message>
        <source>ERROR: the line through the two points is perpendicular to the plane, so many planes pass through it</source>
        <translation>ОШИБКА: прямая через две точки перпендикулярна плоскости, поэтому через неё проходит много плоскостей</translation>
    </message>
    <message>
        <source>ERROR: the plane misses the solid or only touches it</source>
        <translation>ОШИБКА: плоскость не пересекает тело или только касается его</translation>
    </message>
</context>
<context>
    <name>SizedSolids</name>
    <message>
        <source>Cuboid ABCDA1B1C1D1</source>
        <translation>Прямоугольный параллелепипед ABCDA1B1C1D1</translation>
    </message>
    <message>
        <source>Regular prism ABC...A1B1C1...</source>
        <translation>Правильная призма ABC...A1B1C1...</translation>
    </message>
    <message>
        <source>Sides of the base</source>
        <translation>Сторон основания</translation>
    </message>
    <message>
        <source>Base edge</source>
        <translation>Ребро основания</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Regular pyramid SABC...</source>
        <translation>Правильная пирамида SABC...</translation>
    </message>
    <message>
        <source>Regular tetrahedron DABC</source>
        <translation>Правильный тетраэдр DABC</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Ребро</translation>
    </message>
    <message>
        <source>Pyramid SABC, SA perpendicular to the base</source>
        <translation>Пирамида SABC, SA перпендикулярно основанию</translation>
    </message>
    <message>
        <source>Truncated regular pyramid ABC...A1B1C1...</source>
        <translation>Правильная усечённая пирамида ABC...A1B1C1...</translation>
    </message>
    <message>
        <source>Sides of the bases</source>
        <translation>Сторон оснований</translation>
    </message>
    <message>
        <source>Lower edge</source>
        <translation>Нижнее ребро</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Верхнее ребро</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Truncated cone</source>
        <translation>Усечённый конус</translation>
    </message>
    <message>
        <source>Lower radius</source>
        <translation>Нижний радиус</translation>
    </message>
    <message>
        <source>Upper radius</source>
        <translation>Верхний радиус</translation>
    </message>
    <message>
        <source>the base edge</source>
        <translation>ребро основания</translation>
    </message>
    <message>
        <source>the height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>the edge</source>
        <translation>ребро</translation>
    </message>
    <message>
        <source>the lower edge</source>
        <translation>нижнее ребро</translation>
    </message>
    <message>
        <source>the upper edge</source>
        <translation>верхнее ребро</translation>
    </message>
    <message>
        <source>the radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>the lower radius</source>
        <translation>нижний радиус</translation>
    </message>
    <message>
        <source>the upper radius</source>
        <translation>верхний радиус</translation>
    </message>
    <message>
        <source>the sizes are more than %1 times apart: the solid would be too flat to draw</source>
        <translation>размеры отличаются больше чем в %1 раз: тело было бы слишком плоским для рисунка</translation>
    </message>
    <message>
        <source>the base sides make no triangle: each must be shorter than the other two together</source>
        <translation>стороны основания не образуют треугольник: каждая должна быть короче суммы двух других</translation>
    </message>
    <message>
        <source>the number of sides must be a whole number from %1 to %2, not %3</source>
        <translation>число сторон должно быть целым от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>the upper edge must be shorter than the lower edge</source>
        <translation>верхнее ребро должно быть короче нижнего</translation>
    </message>
    <message>
        <source>the upper radius must be smaller than the lower radius</source>
        <translation>верхний радиус должен быть меньше нижнего</translation>
    </message>
    <message>
        <source>%1 must be a length from %2 to %3, not %4</source>
        <translation>%1: нужна длина от %2 до %3, а не %4</translation>
    </message>
    <message numerus="yes">
        <source>a %1 takes %n sizes, not %2</source>
        <translation>
            <numerusform>для %1 нужен %n размер, а не %2</numerusform>
            <numerusform>для %1 нужно %n размера, а не %2</numerusform>
            <numerusform>для %1 нужно %n размеров, а не %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>quadrilateral</source>
        <translation>четырёхугольник</translation>
    </message>
    <message>
        <source>pentagon</source>
        <translation>пятиугольник</translation>
    </message>
    <message>
        <source>hexagon</source>
        <translation>шестиугольник</translation>
    </message>
    <message>
        <source>heptagon</source>
        <translation>семиугольник</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>восьмиугольник</translation>
    </message>
    <message>
        <source>nonagon</source>
        <translation>девятиугольник</translation>
    </message>
    <message>
        <source>decagon</source>
        <translation>десятиугольник</translation>
    </message>
    <message>
        <source>%1-gon</source>
        <translation>%1-угольник</translation>
    </message>
    <message>
        <source>passes through %1</source>
        <translation>проходит через %1</translation>
    </message>
    <message>
        <source>meets %1 at %2</source>
        <translation>пересекает %1 в точке %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3, so %4 is a side of the section.</source>
        <translation>Точки %1 и %2 лежат в грани %3, значит, %4 — сторона сечения.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3, so %4 is a side of the section.</source>
        <translation>Точки %1 и %2 лежат в плоскости %3, значит, %4 — сторона сечения.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3: line %4 %5, so %6 is a side of the section.</source>
        <translation>Точки %1 и %2 лежат в грани %3: прямая %4 %5, значит, %6 — сторона сечения.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3: line %4 %5, so %6 is a side of the section.</source>
        <translation>Точки %1 и %2 лежат в плоскости %3: прямая %4 %5, значит, %6 — сторона сечения.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in face %3: line %4 is the trace of the cutting plane there.</source>
        <translation>Точки %1 и %2 лежат в грани %3: прямая %4 — след секущей плоскости на этой грани.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in plane %3: line %4 is the trace of the cutting plane there.</source>
        <translation>Точки %1 и %2 лежат в плоскости %3: прямая %4 — след секущей плоскости в этой плоскости.</translation>
    </message>
    <message>
        <source>Line %1 meets %2 at %3, a vertex of the section; %3 lies in plane %4 too.</source>
        <translation>Прямая %1 пересекает %2 в точке %3 — вершине сечения; точка %3 лежит и в плоскости %4.</translation>
    </message>
    <message>
        <source>Line %1 meets line %2 at %3; %3 lies in plane %4 too.</source>
        <translation>Прямая %1 пересекает прямую %2 в точке %3; точка %3 лежит и в плоскости %4.</translation>
    </message>
    <message>
        <source>It lies on lines %1 as well, and so in planes %2.</source>
        <translation>Она лежит также на прямых %1, а значит, и в плоскостях %2.</translation>
    </message>
    <message>
        <source>It lies on lines %1 as well, and so in plane %2.</source>
        <translation>Она лежит также на прямых %1, а значит, и в плоскости %2.</translation>
    </message>
    <message>
        <source>It lies on line %1 as well, and so in planes %2.</source>
        <translation>Она лежит также на прямой %1, а значит, и в плоскостях %2.</translation>
    </message>
    <message>
        <source>It lies on line %1 as well, and so in plane %2.</source>
        <translation>Она лежит также на прямой %1, а значит, и в плоскости %2.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; through %4, so %5 is a side of the section.</source>
        <translation>Прямая %1 параллельна %2, поэтому след в плоскости %3 тоже параллелен ей; проводим его через %4, значит, %5 — сторона сечения.</translation>
    </message>
    <message>
        <source>Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; through %4, it %5, so %6 is a side of the section.</source>
        <translation>Прямая %1 параллельна %2, поэтому след в плоскости %3 тоже параллелен ей; проведённый через %4, он %5, значит, %6 — сторона сечения.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; through %4, so %5 is a side of the section.</source>
        <translation>Грани %1 и %2 параллельны, поэтому след в грани %2 параллелен %3; проводим его через %4, значит, %5 — сторона сечения.</translation>
    </message>
    <message>
        <source>Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; through %4, it %5, so %6 is a side of the section.</source>
        <translation>Грани %1 и %2 параллельны, поэтому след в грани %2 параллелен %3; проведённый через %4, он %5, значит, %6 — сторона сечения.</translation>
    </message>
    <message>
        <source>Projected onto plane %1 along %2, %3 and %4 go to %5 and %6; lines %3%4 and %5%6 meet at %7, which lies in plane %1.</source>
        <translation>При проектировании на плоскость %1 параллельно %2 точки %3 и %4 переходят в %5 и %6; прямые %3%4 и %5%6 пересекаются в точке %7, которая лежит в плоскости %1.</translation>
    </message>
    <message>
        <source>Projected onto plane %1 perpendicularly, %2 and %3 go to %4 and %5; lines %2%3 and %4%5 meet at %6, which lies in plane %1.</source>
        <translation>При ортогональном проектировании на плоскость %1 точки %2 и %3 переходят в %4 и %5; прямые %2%3 и %4%5 пересекаются в точке %6, которая лежит в плоскости %1.</translation>
    </message>
    <message>
        <source>The section is the %1 %2.</source>
        <translation>Сечение — %1 %2.</translation>
    </message>
    <message>
        <source>%1 lies outside the solid, %2.</source>
        <translation>Точка %1 лежит вне тела, %2.</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to the base, so the section is a circle with its centre on the axis: the axis %1%2 meets the plane at %3.</source>
        <translation>Секущая плоскость параллельна основанию, поэтому сечение — круг с центром на оси: ось %1%2 пересекает плоскость в точке %3.</translation>
    </message>
    <message>
        <source>The generator %1 meets the plane at %2.</source>
        <translation>Образующая %1 пересекает плоскость в точке %2.</translation>
    </message>
    <message>
        <source>The section is the circle with centre %1 and radius %1%2.</source>
        <translation>Сечение — круг с центром %1 и радиусом %1%2.</translation>
    </message>
    <message>
        <source>line %1%2 is the trace of the cutting plane on the base&apos;s plane</source>
        <translation>прямая %1%2 — след секущей плоскости в плоскости основания</translation>
    </message>
    <message>
        <source>%1: %2, and it meets the base circle at %3 and %4.</source>
        <translation>%1: %2, и он пересекает окружность основания в точках %3 и %4.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The lines through %1 and %2 parallel to the axis lie in the cutting plane and meet the base&apos;s plane at %3 and %4.</source>
        <translation>Прямые через %1 и %2, параллельные оси, лежат в секущей плоскости и пересекают плоскость основания в точках %3 и %4.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to the axis lies in the cutting plane and meets the base&apos;s plane at %2.</source>
        <translation>Прямая через %1, параллельная оси, лежит в секущей плоскости и пересекает плоскость основания в точке %2.</translation>
    </message>
    <message>
        <source>Lines %1%2 and %1%3 lie in the cutting plane and meet the base&apos;s plane at %4 and %5.</source>
        <translation>Прямые %1%2 и %1%3 лежат в секущей плоскости и пересекают плоскость основания в точках %4 и %5.</translation>
    </message>
    <message>
        <source>Line %1%2 lies in the cutting plane and meets the base&apos;s plane at %3.</source>
        <translation>Прямая %1%2 лежит в секущей плоскости и пересекает плоскость основания в точке %3.</translation>
    </message>
    <message>
        <source>%1, the apex of the whole cone where the generators meet, lies outside the solid above the top.</source>
        <translation>%1 — вершина полного конуса, где пересекаются образующие, — лежит вне тела над верхним основанием.</translation>
    </message>
    <message>
        <source>%1 and %2 lie in the base&apos;s plane</source>
        <translation>Точки %1 и %2 лежат в плоскости основания</translation>
    </message>
    <message>
        <source>%1%2 and %1%3 are generators of the cone in the cutting plane: the section is the triangle %1%2%3.</source>
        <translation>%1%2 и %1%3 — образующие конуса в секущей плоскости: сечение — треугольник %1%2%3.</translation>
    </message>
    <message>
        <source>%1%2 and %3%4 are generators of the truncated cone in the cutting plane, which passes through the apex of the whole cone: the section is the trapezoid %5.</source>
        <translation>%1%2 и %3%4 — образующие усечённого конуса в секущей плоскости, которая проходит через вершину полного конуса: сечение — трапеция %5.</translation>
    </message>
    <message>
        <source>%1%2 and %3%4 are generators of the cylinder in the cutting plane, which is parallel to the axis: the section is the rectangle %5.</source>
        <translation>%1%2 и %3%4 — образующие цилиндра в секущей плоскости, которая параллельна оси: сечение — прямоугольник %5.</translation>
    </message>
    <message>
        <source>Along the axis, %1 and %2 go to %3 and %4 in the base&apos;s plane; lines %1%2 and %3%4 meet at %5, a point of the trace.</source>
        <translation>Параллельно оси точки %1 и %2 проецируются в точки %3 и %4 плоскости основания; прямые %1%2 и %3%4 пересекаются в точке %5 — точке следа.</translation>
    </message>
    <message>
        <source>where line %1%2 reaches the base&apos;s plane</source>
        <translation>где прямая %1%2 достигает плоскости основания</translation>
    </message>
    <message>
        <source>Line %1%2 is parallel to the base, so the trace through %3 is parallel to it; %4 is a second point of that trace.</source>
        <translation>Прямая %1%2 параллельна основанию, поэтому след через %3 параллелен ей; %4 — вторая точка этого следа.</translation>
    </message>
    <message>
        <source>meets the base at %1</source>
        <translation>пересекает основание в точке %1</translation>
    </message>
    <message>
        <source>meets the top at %1</source>
        <translation>пересекает верхнее основание в точке %1</translation>
    </message>
    <message>
        <source>meets generator %1 at %2</source>
        <translation>пересекает образующую %1 в точке %2</translation>
    </message>
    <message>
        <source>Join %1 with a smooth curve: the section is the %2.</source>
        <translation>Соедините %1 плавной кривой: сечение — %2.</translation>
    </message>
    <message>
        <source>Join %1 with a smooth curve and close it with chord %2: the section is the %3.</source>
        <translation>Соедините %1 плавной кривой и замкните её хордой %2: сечение — %3.</translation>
    </message>
    <message>
        <source>Join %1 with smooth curves and close them with chords %2 and %3: the section is the %4.</source>
        <translation>Соедините %1 плавными кривыми и замкните их хордами %2 и %3: сечение — %4.</translation>
    </message>
    <message>
        <source>The diameter %1%2 of the base, perpendicular to the trace, meets it at %3: the plane through the axis %4%5 and %1%2 is the section&apos;s plane of symmetry.</source>
        <translation>Диаметр %1%2 основания, перпендикулярный следу, пересекает его в точке %3: плоскость, проходящая через ось %4%5 и %1%2, — плоскость симметрии сечения.</translation>
    </message>
    <message>
        <source>since the cutting plane reaches the base&apos;s plane only far from the axis</source>
        <translation>так как секущая плоскость достигает плоскости основания лишь далеко от оси</translation>
    </message>
    <message>
        <source>%1 lies in the plane of symmetry; line %2%1 %3, so %4 is the axis of the section.</source>
        <translation>Точка %1 лежит в плоскости симметрии; прямая %2%1 %3, значит, %4 — ось сечения.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>The line through %1 parallel to the trace meets the plane of symmetry at %2; line %3%2 %4, so %5 is the axis of the section.</source>
        <translation>Прямая через %1, параллельная следу, пересекает плоскость симметрии в точке %2; прямая %3%2 %4, значит, %5 — ось сечения.</translation>
    </message>
    <message>
        <source>The plane through %1 parallel to the base cuts the surface in a circle; the line through %1 parallel to the trace meets it at %2 and %3.</source>
        <translation>Плоскость через %1, параллельная основанию, пересекает боковую поверхность по окружности; прямая через %1, параллельная следу, пересекает её в точках %2 и %3.</translation>
    </message>
    <message>
        <source>The line through %1 parallel to the trace meets the top circle at %2 and %3.</source>
        <translation>Прямая через %1, параллельная следу, пересекает окружность верхнего основания в точках %2 и %3.</translation>
    </message>
    <message>
        <source>the given line</source>
        <translation>данная прямая</translation>
    </message>
    <message>
        <source>the given plane</source>
        <translation>данная плоскость</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to plane %1, so face %2 meets them in parallel lines: its trace in %2 is parallel to %3</source>
        <translation>Секущая плоскость параллельна плоскости %1, поэтому грань %2 пересекает их по параллельным прямым: её след в грани %2 параллелен %3</translation>
    </message>
    <message>
        <source>The cutting plane is parallel to %1 and face %2 holds %1, so it meets %2 in a line parallel to %1</source>
        <translation>Секущая плоскость параллельна %1, а грань %2 содержит %1, поэтому она пересекает грань %2 по прямой, параллельной %1</translation>
    </message>
    <message>
        <source>The cutting plane and face %2 are both parallel to %1, so they meet in a line parallel to %1</source>
        <translation>Секущая плоскость и грань %2 обе параллельны %1, поэтому они пересекаются по прямой, параллельной %1</translation>
    </message>
    <message>
        <source>%1; it is drawn through %2.</source>
        <translation>%1; он проведён через %2.</translation>
    </message>
    <message>
        <source>%1; through %2, so %3 is a side of the section.</source>
        <translation>%1; проводим его через %2, значит, %3 — сторона сечения.</translation>
    </message>
    <message>
        <source>%1; through %2, it %3, so %4 is a side of the section.</source>
        <translation>%1; проведённый через %2, он %3, значит, %4 — сторона сечения.</translation>
    </message>
    <message>
        <source>The plane through %1 perpendicular to %2 is not constructed here with ruler and pencil: its section is drawn where the plane cuts the solid.</source>
        <translation>Плоскость через %1, перпендикулярная %2, здесь не строится линейкой и карандашом: её сечение изображено там, где плоскость пересекает тело.</translation>
    </message>
    <message>
        <source>The plane through %1 perpendicular to plane %2 is not constructed here with ruler and pencil: its section is drawn where the plane cuts the solid.</source>
        <translation>Плоскость через %1, перпендикулярная плоскости %2, здесь не строится линейкой и карандашом: её сечение изображено там, где плоскость пересекает тело.</translation>
    </message>
    <message>
        <source>Line %1 is perpendicular to face %2, so the plane through %3 perpendicular to %1 is parallel to %2.</source>
        <translation>Прямая %1 перпендикулярна грани %2, поэтому плоскость через %3, перпендикулярная %1, параллельна %2.</translation>
    </message>
    <message>
        <source>Line %1 passes through %2 and is perpendicular to plane %3, so the plane through %4 and %5 perpendicular to %3 holds it, and %6 with it.</source>
        <translation>Прямая %1 проходит через %2 и перпендикулярна плоскости %3, поэтому плоскость через %4 и %5, перпендикулярная %3, содержит эту прямую, а вместе с ней и %6.</translation>
    </message>
    <message>
        <source>The parallel to %1 through %2 meets %3 at %4, a vertex of the section; %4 lies in plane %5 too.</source>
        <translation>Прямая, параллельная %1 и проходящая через %2, пересекает %3 в точке %4 — вершине сечения; точка %4 лежит и в плоскости %5.</translation>
    </message>
    <message>
        <source>The parallel to %1 through %2 meets line %3 at %4; %4 lies in plane %5 too.</source>
        <translation>Прямая, параллельная %1 и проходящая через %2, пересекает прямую %3 в точке %4; точка %4 лежит и в плоскости %5.</translation>
    </message>
    <message>
        <source>the parallel to %1 through %2</source>
        <translation>прямая через %2, параллельная %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>by the Vek Planeforge authors</source>
        <translation>авторы Vek Planeforge</translation>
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
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo point</source>
        <translation>&amp;Отменить точку</translation>
    </message>
    <message>
        <source>Take back the last point</source>
        <translation>Убрать последнюю точку</translation>
    </message>
    <message>
        <source>&amp;Redo point</source>
        <translation>&amp;Вернуть точку</translation>
    </message>
    <message>
        <source>Put back the point taken back last</source>
        <translation>Вернуть последнюю убранную точку</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>S&amp;nap to vertices and edges</source>
        <translation>&amp;Привязка к вершинам и рёбрам</translation>
    </message>
    <message>
        <source>Clicks near a vertex, an edge&apos;s midpoint or an edge take it exactly</source>
        <translation>Щелчок рядом с вершиной, серединой ребра или ребром попадает точно в них</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Подписи</translation>
    </message>
    <message>
        <source>Show the names of the vertices and points</source>
        <translation>Показывать имена вершин и точек</translation>
    </message>
    <message>
        <source>Section &amp;facts</source>
        <translation>&amp;Данные сечения</translation>
    </message>
    <message>
        <source>Show or hide the facts of the section</source>
        <translation>Показать или скрыть данные сечения</translation>
    </message>
    <message>
        <source>No solid yet.</source>
        <translation>Тело пока не выбрано.</translation>
    </message>
    <message>
        <source>Choose one from the Objects menu.</source>
        <translation>Выберите его в меню «Тела».</translation>
    </message>
    <message>
        <source>Click on the solid: on a visible face, an edge or a vertex.</source>
        <translation>Щёлкните по телу: по видимой грани, ребру или вершине.</translation>
    </message>
    <message>
        <source>&amp;Construction steps</source>
        <translation>&amp;Шаги построения</translation>
    </message>
    <message>
        <source>Show how the section is constructed, step by step</source>
        <translation>Показать, как строится сечение, шаг за шагом</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычная</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Крупный</translation>
    </message>
    <message>
        <source>&amp;Huge</source>
        <translation>&amp;Очень крупный</translation>
    </message>
    <message>
        <source>Presentation si&amp;ze</source>
        <translation>Размер для &amp;показа</translation>
    </message>
    <message>
        <source>Thicker lines, larger points and labels for a projector</source>
        <translation>Толстые линии, крупные точки и подписи для проектора</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open lesson...</source>
        <translation>&amp;Открыть урок...</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Открыть файл урока</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;Сохранить урок</translation>
    </message>
    <message>
        <source>Save the solid, its position and its points as a lesson</source>
        <translation>Сохранить тело, его положение и точки как урок</translation>
    </message>
    <message>
        <source>Save lesson &amp;as...</source>
        <translation>Сохранить урок &amp;как...</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Сохранить урок под другим именем</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Экспорт рисунка...</translation>
    </message>
    <message>
        <source>Write the drawing as a PNG, SVG or PDF picture</source>
        <translation>Записать рисунок в файл PNG, SVG или PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print the drawing</source>
        <translation>Напечатать рисунок</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Show the printed page before printing it</source>
        <translation>Показать страницу перед печатью</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Копировать рисунок</translation>
    </message>
    <message>
        <source>Put the drawing on the clipboard</source>
        <translation>Поместить рисунок в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Recent lessons</source>
        <translation>&amp;Недавние уроки</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Close the window and end the program</source>
        <translation>Закрыть окно и завершить программу</translation>
    </message>
    <message>
        <source>Reset|Reset current section</source>
        <translation>Сброс|Сбросить текущее сечение</translation>
    </message>
    <message>
        <source>Y-axes rotation|Rotate current figure over Y-axis clockwise</source>
        <translation>Поворот вокруг Y|Повернуть фигуру вокруг оси Y по часовой стрелке</translation>
    </message>
    <message>
        <source>Y-axes rotation|Rotate current figure over Y-axis otherwise</source>
        <translation>Поворот вокруг Y|Повернуть фигуру вокруг оси Y против часовой стрелки</translation>
    </message>
    <message>
        <source>X-axes rotation|Rotate current figure over X-axis clockwise</source>
        <translation>Поворот вокруг X|Повернуть фигуру вокруг оси X по часовой стрелке</translation>
    </message>
    <message>
        <source>X-axes rotation|Rotate current figure over X-axis otherwise</source>
        <translation>Поворот вокруг X|Повернуть фигуру вокруг оси X против часовой стрелки</translation>
    </message>
    <message>
        <source>Z-axes rotation|Rotate current figure over Z-axis clockwise</source>
        <translation>Поворот вокруг Z|Повернуть фигуру вокруг оси Z по часовой стрелке</translation>
    </message>
    <message>
        <source>Z-axes rotation|Rotate current figure over Z-axis otherwise</source>
        <translation>Поворот вокруг Z|Повернуть фигуру вокруг оси Z против часовой стрелки</translation>
    </message>
    <message>
        <source>Zoom in|Zoom in current figure</source>
        <translation>Увеличить|Увеличить фигуру</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out current figure</source>
        <translation>Уменьшить|Уменьшить фигуру</translation>
    </message>
    <message>
        <source>Auto|Set on-off auto rotation</source>
        <translation>Авто|Включить или выключить автоповорот</translation>
    </message>
    <message>
        <source>Preferences|Show preferences dialog box</source>
        <translation>Настройки|Открыть окно настроек</translation>
    </message>
    <message>
        <source>Perspective|Set perspective level</source>
        <translation>Перспектива|Выбрать силу перспективы</translation>
    </message>
    <message>
        <source>About|Show program version and copyright information</source>
        <translation>О программе|Показать версию программы и сведения об авторских правах</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Тела</translation>
    </message>
    <message>
        <source>New &amp;solid...</source>
        <translation>&amp;Новое тело...</translation>
    </message>
    <message>
        <source>Make a solid of the sizes a problem gives</source>
        <translation>Построить тело с размерами из задачи</translation>
    </message>
    <message>
        <source>&amp;Main toolbar</source>
        <translation>&amp;Главная панель</translation>
    </message>
    <message>
        <source>Show or hide the main toolbar</source>
        <translation>Показать или скрыть главную панель</translation>
    </message>
    <message>
        <source>&amp;Object toolbar</source>
        <translation>Панель &amp;тел</translation>
    </message>
    <message>
        <source>Show or hide the object toolbar</source>
        <translation>Показать или скрыть панель тел</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the statusbar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>R&amp;eset section</source>
        <translation>С&amp;бросить сечение</translation>
    </message>
    <message>
        <source>Reset current section</source>
        <translation>Сбросить текущее сечение</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Refresh window</source>
        <translation>Перерисовать окно</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Авто</translation>
    </message>
    <message>
        <source>Set on-off auto rotation</source>
        <translation>Включить или выключить автоповорот</translation>
    </message>
    <message>
        <source>Smoot&amp;h lines</source>
        <translation>&amp;Сглаженные линии</translation>
    </message>
    <message>
        <source>Draw smooth lines instead of stepped ones</source>
        <translation>Рисовать сглаженные линии вместо ступенчатых</translation>
    </message>
    <message>
        <source>Standar&amp;d view</source>
        <translation>Стан&amp;дартный вид</translation>
    </message>
    <message>
        <source>Turn the solid to show three of its faces</source>
        <translation>Повернуть тело так, чтобы были видны три его грани</translation>
    </message>
    <message>
        <source>&amp;Front view</source>
        <translation>Вид &amp;спереди</translation>
    </message>
    <message>
        <source>Turn the solid back to how it was loaded</source>
        <translation>Вернуть тело в положение, в котором оно было загружено</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>&amp;Вписать</translation>
    </message>
    <message>
        <source>Centre the solid and fit it to the drawing area</source>
        <translation>Поместить тело в центр и вписать в область рисования</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>Show the drawing area on the whole screen</source>
        <translation>Показать область рисования на весь экран</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>Show preferences dialog box</source>
        <translation>Открыть окно настроек</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Examples...</source>
        <translation>&amp;Примеры...</translation>
    </message>
    <message>
        <source>Open one of the example lessons that come with the program</source>
        <translation>Открыть один из примеров уроков, поставляемых с программой</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse...</source>
        <translation>&amp;Клавиши и мышь...</translation>
    </message>
    <message>
        <source>List every key and mouse gesture</source>
        <translation>Список всех клавиш и действий мышью</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Show program version and copyright information</source>
        <translation>Показать версию программы и сведения об авторских правах</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Главная панель</translation>
    </message>
    <message>
        <source>&amp;Super big</source>
        <translation>&amp;Очень сильная</translation>
    </message>
    <message>
        <source>S&amp;mall</source>
        <translation>&amp;Слабая</translation>
    </message>
    <message>
        <source>E&amp;xtra small</source>
        <translation>О&amp;чень слабая</translation>
    </message>
    <message>
        <source>&amp;OFF</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Choose a solid on the left, then click three points on it.</source>
        <translation>Выберите тело слева, затем отметьте на нём три точки.</translation>
    </message>
    <message>
        <source>Click (moving less than 4 pixels)</source>
        <translation>Щелчок (сдвиг меньше 4 пикселей)</translation>
    </message>
    <message>
        <source>Pick a point: a vertex, an edge&apos;s midpoint, a point of an edge or of a visible face</source>
        <translation>Отметить точку: вершину, середину ребра, точку ребра или видимой грани</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Shift+щелчок</translation>
    </message>
    <message>
        <source>Pick a point without snapping to vertices and edges</source>
        <translation>Отметить точку без привязки к вершинам и рёбрам</translation>
    </message>
    <message>
        <source>Left drag from a point&apos;s marker</source>
        <translation>Перетаскивание левой кнопкой от метки точки</translation>
    </message>
    <message>
        <source>Drag that point along its edge or over its face</source>
        <translation>Перемещать эту точку вдоль её ребра или по её грани</translation>
    </message>
    <message>
        <source>Left drag elsewhere</source>
        <translation>Перетаскивание левой кнопкой в другом месте</translation>
    </message>
    <message>
        <source>Turn the solid like a trackball, about 90° per 300 pixels</source>
        <translation>Поворачивать тело как шар, около 90° на 300 пикселей</translation>
    </message>
    <message>
        <source>Right or middle drag</source>
        <translation>Перетаскивание правой или средней кнопкой</translation>
    </message>
    <message>
        <source>Move the solid; its middle stays under the cursor</source>
        <translation>Перемещать тело; его середина остаётся под курсором</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колёсико</translation>
    </message>
    <message>
        <source>Zoom the picture about the cursor, 10% a notch</source>
        <translation>Масштабировать рисунок относительно курсора, на 10% за щелчок колёсика</translation>
    </message>
    <message>
        <source>Rest the mouse on the solid</source>
        <translation>Задержать мышь над телом</translation>
    </message>
    <message>
        <source>Highlight and name the place a click would pick</source>
        <translation>Выделить и назвать место, которое отметит щелчок</translation>
    </message>
    <message>
        <source>Keys (main keyboard or keypad)</source>
        <translation>Клавиши (основная клавиатура или цифровой блок)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Mouse in the drawing area</source>
        <translation>Мышь в области рисования</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Клавиши и мышь</translation>
    </message>
    <message>
        <source>Reset the section (show the cube when nothing is shown)</source>
        <translation>Сбросить сечение (показать куб, если ничего не показано)</translation>
    </message>
    <message>
        <source>Leave full screen, else close the program</source>
        <translation>Выйти из полноэкранного режима, иначе закрыть программу</translation>
    </message>
    <message>
        <source>Turn about the x axis</source>
        <translation>Повернуть вокруг оси x</translation>
    </message>
    <message>
        <source>Turn about the x axis the other way</source>
        <translation>Повернуть вокруг оси x в другую сторону</translation>
    </message>
    <message>
        <source>Turn about the y axis</source>
        <translation>Повернуть вокруг оси y</translation>
    </message>
    <message>
        <source>Turn about the y axis the other way</source>
        <translation>Повернуть вокруг оси y в другую сторону</translation>
    </message>
    <message>
        <source>Turn about the z axis</source>
        <translation>Повернуть вокруг оси z</translation>
    </message>
    <message>
        <source>Turn about the z axis the other way</source>
        <translation>Повернуть вокруг оси z в другую сторону</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Выбрать язык программы</translation>
    </message>
    <message>
        <source>&amp;System language (%1)</source>
        <translation>&amp;Язык системы (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The program will speak %1 from its next start.</source>
        <translation>Программа перейдёт на язык «%1» при следующем запуске.</translation>
    </message>
    <message>
        <source>Lessons (*.vekplane)</source>
        <translation>Уроки (*.vekplane)</translation>
    </message>
    <message>
        <source>Untitled lesson</source>
        <translation>Урок без имени</translation>
    </message>
    <message>
        <source>The lesson %1 has changes that are not saved.</source>
        <translation>В уроке %1 есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them before you go on?</source>
        <translation>Сохранить их, прежде чем продолжить?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Открыть урок</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>The example lessons were not found beside the program.</source>
        <translation>Примеры уроков не найдены рядом с программой.</translation>
    </message>
    <message>
        <source>The folder %1 holds no example lesson that can be read.</source>
        <translation>В папке %1 нет примеров уроков, которые можно прочитать.</translation>
    </message>
    <message>
        <source>Cannot open the lesson %1:
%2.</source>
        <translation>Не удаётся открыть урок %1:
%2.</translation>
    </message>
    <message>
        <source>Use the lesson&apos;s</source>
        <translation>Взять из урока</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Оставить мои</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Сохранить урок</translation>
    </message>
    <message>
        <source>Cannot save the lesson to %1:
%2.
The file is as it was before.</source>
        <translation>Не удаётся сохранить урок в %1:
%2.
Файл остался прежним.</translation>
    </message>
    <message>
        <source>Trian&amp;gular prism</source>
        <translation>Треугольная &amp;призма</translation>
    </message>
    <message>
        <source>Triangular prism</source>
        <translation>Треугольная призма</translation>
    </message>
    <message>
        <source>5&amp;x prism</source>
        <translation>&amp;Пятиугольная призма</translation>
    </message>
    <message>
        <source>5x prism</source>
        <translation>Пятиугольная призма</translation>
    </message>
    <message>
        <source>6x &amp;prism</source>
        <translation>Ш&amp;естиугольная призма</translation>
    </message>
    <message>
        <source>6x prism</source>
        <translation>Шестиугольная призма</translation>
    </message>
    <message>
        <source>&amp;4x pyramid</source>
        <translation>&amp;Четырёхугольная пирамида</translation>
    </message>
    <message>
        <source>4x pyramid</source>
        <translation>Четырёхугольная пирамида</translation>
    </message>
    <message>
        <source>&amp;5x pyramid</source>
        <translation>П&amp;ятиугольная пирамида</translation>
    </message>
    <message>
        <source>5x pyramid</source>
        <translation>Пятиугольная пирамида</translation>
    </message>
    <message>
        <source>&amp;6x pyramid</source>
        <translation>Шестиуго&amp;льная пирамида</translation>
    </message>
    <message>
        <source>6x pyramid</source>
        <translation>Шестиугольная пирамида</translation>
    </message>
    <message>
        <source>T&amp;runcated triangular pyramid</source>
        <translation>&amp;Усечённая треугольная пирамида</translation>
    </message>
    <message>
        <source>Truncated triangular pyramid</source>
        <translation>Усечённая треугольная пирамида</translation>
    </message>
    <message>
        <source>Tr&amp;uncated 4x pyramid</source>
        <translation>Усечённая ч&amp;етырёхугольная пирамида</translation>
    </message>
    <message>
        <source>Truncated 4x pyramid</source>
        <translation>Усечённая четырёхугольная пирамида</translation>
    </message>
    <message>
        <source>Tru&amp;ncated 5x pyramid</source>
        <translation>Усечённая пят&amp;иугольная пирамида</translation>
    </message>
    <message>
        <source>Truncated 5x pyramid</source>
        <translation>Усечённая пятиугольная пирамида</translation>
    </message>
    <message>
        <source>Trunc&amp;ated 6x pyramid</source>
        <translation>Усечённая шестиугольн&amp;ая пирамида</translation>
    </message>
    <message>
        <source>Truncated 6x pyramid</source>
        <translation>Усечённая шестиугольная пирамида</translation>
    </message>
    <message>
        <source>C&amp;one</source>
        <translation>&amp;Конус</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>C&amp;ylinder</source>
        <translation>Ц&amp;илиндр</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>T&amp;runcated cone</source>
        <translation>Усечённый ко&amp;нус</translation>
    </message>
    <message>
        <source>Truncated cone</source>
        <translation>Усечённый конус</translation>
    </message>
    <message>
        <source>&amp;Cube</source>
        <translation>К&amp;уб</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>&amp;Triangular pyramid</source>
        <translation>&amp;Треугольная пирамида</translation>
    </message>
    <message>
        <source>Triangular pyramid</source>
        <translation>Треугольная пирамида</translation>
    </message>
    <message>
        <source>&amp;Octahedron</source>
        <translation>&amp;Октаэдр</translation>
    </message>
    <message>
        <source>Octahedron</source>
        <translation>Октаэдр</translation>
    </message>
    <message>
        <source>&amp;Icosahedron</source>
        <translation>Ик&amp;осаэдр</translation>
    </message>
    <message>
        <source>Icosahedron</source>
        <translation>Икосаэдр</translation>
    </message>
    <message>
        <source>&amp;Dodecahedron</source>
        <translation>&amp;Додекаэдр</translation>
    </message>
    <message>
        <source>Dodecahedron</source>
        <translation>Додекаэдр</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспорт рисунка</translation>
    </message>
    <message>
        <source>Cannot write %1:
%2.</source>
        <translation>Не удаётся записать %1:
%2.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>&amp;Black and white (the section in light grey)</source>
        <translation>&amp;Чёрно-белый (сечение светло-серым)</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Точка:</translation>
    </message>
    <message>
        <source>D1, mid:AB, BB1@1/4 or BB1 1:3, then Enter</source>
        <translation>D1, mid:AB, BB1@1/4 или BB1 1:3, затем Enter</translation>
    </message>
    <message>
        <source>A vertex, a midpoint, a share of an edge from its first-named end, or a ratio measured from the first-named end; Esc closes</source>
        <translation>Вершина, середина, доля ребра от первого названного конца или отношение, отсчитанное от первого названного конца; Esc закрывает</translation>
    </message>
    <message>
        <source>Point by &amp;name...</source>
        <translation>Точка по &amp;имени...</translation>
    </message>
    <message>
        <source>Pick a point by typing it: D1, mid:AB, BB1@1/4, BB1 1:3</source>
        <translation>Отметить точку, набрав её: D1, mid:AB, BB1@1/4, BB1 1:3</translation>
    </message>
    <message>
        <source>Choose a solid first.</source>
        <translation>Сначала выберите тело.</translation>
    </message>
    <message>
        <source>Three points are picked: undo one first.</source>
        <translation>Три точки уже отмечены: сначала уберите одну.</translation>
    </message>
    <message>
        <source>Close without saving ends the program; the window&apos;s place, size and bars are not kept.</source>
        <translation>«Закрыть без сохранения» завершает программу; положение, размер и панели окна не сохраняются.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
    <message>
        <source>Unable to read %1
%2
The default settings are used, and the file will not be overwritten.</source>
        <translation>Не удаётся прочитать %1
%2
Используются настройки по умолчанию, файл не будет перезаписан.</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>presentation size</comment>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>This lesson was saved with other drawing preferences (pens, section brush, markers). Use the lesson&apos;s preferences instead of yours?</source>
        <translation>Этот урок сохранён с другими параметрами рисования (перья, заливка сечения, метки точек). Использовать параметры урока вместо ваших?</translation>
    </message>
    <message>
        <source>Move the plane &amp;forward</source>
        <translation>Сдвинуть плоскость &amp;вперёд</translation>
    </message>
    <message>
        <source>Move the plane &amp;back</source>
        <translation>Сдвинуть плоскость &amp;назад</translation>
    </message>
    <message>
        <source>Move the plane forward a &amp;long way</source>
        <translation>Сдвинуть плоскость далеко в&amp;перёд</translation>
    </message>
    <message>
        <source>Move the plane back a lon&amp;g way</source>
        <translation>Сдвинуть плоскость далеко на&amp;зад</translation>
    </message>
    <message>
        <source>Move the cutting plane parallel to itself</source>
        <translation>Сдвинуть секущую плоскость параллельно самой себе</translation>
    </message>
    <message>
        <source>Plane:</source>
        <translation>Плоскость:</translation>
    </message>
    <message>
        <source>Area against the plane&apos;s offset:</source>
        <translation>Площадь в зависимости от сдвига плоскости:</translation>
    </message>
    <message>
        <source>There is no section to move: click three points on the solid first.</source>
        <translation>Нет сечения, которое можно сдвинуть: сначала отметьте на теле три точки.</translation>
    </message>
    <message>
        <source>True shape</source>
        <translation>Натуральная величина</translation>
    </message>
    <message>
        <source>&amp;True shape</source>
        <translation>&amp;Натуральная величина</translation>
    </message>
    <message>
        <source>Show the section laid flat, at its true size and angles</source>
        <translation>Показать сечение, положенное в плоскость чертежа, в натуральную величину и с истинными углами</translation>
    </message>
    <message>
        <source>The section shows here at its true size once there is one.</source>
        <translation>Здесь сечение появится в натуральную величину, как только оно будет.</translation>
    </message>
    <message>
        <source>The facts of the section show once it is constructed.</source>
        <translation>Данные сечения появятся, когда оно будет построено.</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>&amp;Построение</translation>
    </message>
    <message>
        <source>Save as &amp;exercise...</source>
        <translation>Сохранить как &amp;упражнение...</translation>
    </message>
    <message>
        <source>Save the lesson so that it opens in practise mode</source>
        <translation>Сохранить урок так, чтобы он открывался в режиме практикума</translation>
    </message>
    <message>
        <source>&amp;Replay the attempt</source>
        <translation>&amp;Воспроизвести попытку</translation>
    </message>
    <message>
        <source>Show the pupil&apos;s steps, hints and mistakes one by one in the steps panel</source>
        <translation>Показать шаги, подсказки и ошибки ученика по одному на панели шагов</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Рабочий лист...</translation>
    </message>
    <message>
        <source>Write section problems on chosen solids and their answer key as a PDF</source>
        <translation>Записать задачи на сечения выбранных тел и ответы к ним в PDF</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>рабочий-лист</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>The worksheet is written to %1.</source>
        <translation>Рабочий лист записан в %1.</translation>
    </message>
    <message>
        <source>The true shape shows once the section is constructed.</source>
        <translation>Натуральная величина появится, когда сечение будет построено.</translation>
    </message>
    <message>
        <source>&amp;Measure...</source>
        <translation>&amp;Измерить...</translation>
    </message>
    <message>
        <source>Measure the distance from a point to the plane, the angle of a line with it, or the distance and angle between two lines</source>
        <translation>Измерить расстояние от точки до плоскости, угол прямой с ней или расстояние и угол между двумя прямыми</translation>
    </message>
    <message>
        <source>Measures: %1</source>
        <translation>Измерения: %1</translation>
    </message>
    <message>
        <source>Plane through a point parallel to a pla&amp;ne</source>
        <translation>Плоскость через точку параллельно пл&amp;оскости</translation>
    </message>
    <message>
        <source>Pick a point, then click a face or type a plane: the section through the point parallel to it</source>
        <translation>Отметьте точку, затем щёлкните грань или введите плоскость: сечение через точку параллельно ей</translation>
    </message>
    <message>
        <source>Plane through two points parallel to a &amp;line</source>
        <translation>Плоскость через две точки параллельно п&amp;рямой</translation>
    </message>
    <message>
        <source>Pick two points, then click an edge or type a line: the section through them parallel to it</source>
        <translation>Отметьте две точки, затем щёлкните ребро или введите прямую: сечение через них параллельно ей</translation>
    </message>
    <message>
        <source>Plane through a point perpendicular to a l&amp;ine</source>
        <translation>Плоскость через точку перпендикулярно пря&amp;мой</translation>
    </message>
    <message>
        <source>Pick a point, then click an edge or type a line: the section through the point perpendicular to it</source>
        <translation>Отметьте точку, затем щёлкните ребро или введите прямую: сечение через точку перпендикулярно ей</translation>
    </message>
    <message>
        <source>Plane through two points perpendicular to a pl&amp;ane</source>
        <translation>Плоскость через две точки перпендикулярно пло&amp;скости</translation>
    </message>
    <message>
        <source>Pick two points, then click a face or type a plane: the section through them perpendicular to it</source>
        <translation>Отметьте две точки, затем щёлкните грань или введите плоскость: сечение через них перпендикулярно ей</translation>
    </message>
    <message numerus="yes">
        <source>Pick the %n point(s) the plane passes through; Esc goes back to three points.</source>
        <translation>
            <numerusform>Отметьте %n точку, через которую проходит плоскость; Esc возвращает к трём точкам.</numerusform>
            <numerusform>Отметьте %n точки, через которые проходит плоскость; Esc возвращает к трём точкам.</numerusform>
            <numerusform>Отметьте %n точек, через которые проходит плоскость; Esc возвращает к трём точкам.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now click an edge, or type a line in Point by name (AC, or mid:AB,C1); Esc cancels.</source>
        <translation>Теперь щёлкните ребро или введите прямую в поле «Точка по имени» (AC или mid:AB,C1); Esc — отмена.</translation>
    </message>
    <message>
        <source>Now click a face, or type a plane in Point by name (ABC, or mid:AB,C,D1); Esc cancels.</source>
        <translation>Теперь щёлкните грань или введите плоскость в поле «Точка по имени» (ABC или mid:AB,C,D1); Esc — отмена.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Штриховая</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Пунктирная</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Штрихпунктирная</translation>
    </message>
    <message>
        <source>Dash and two dots</source>
        <translation>Штрих и две точки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Solid, inside the outline</source>
        <translation>Сплошная, внутри контура</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>Vertical lines</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message>
        <source>Diagonal lines /</source>
        <translation>Наклонные линии /</translation>
    </message>
    <message>
        <source>Diagonal lines \</source>
        <translation>Наклонные линии \</translation>
    </message>
    <message>
        <source>Crossed lines</source>
        <translation>Клетка</translation>
    </message>
    <message>
        <source>Crossed diagonal lines</source>
        <translation>Косая клетка</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Visible edges</source>
        <translation>Видимые рёбра</translation>
    </message>
    <message>
        <source>Hidden edges</source>
        <translation>Невидимые рёбра</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Толщ.:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>это не обычный файл (канал, устройство или сокет)</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, far more than any settings file</source>
        <translation>он больше 1 МБ — намного больше любого файла настроек</translation>
    </message>
</context>
<context>
    <name>TracePlayer</name>
    <message>
        <source>Pick three points on the solid: its section is then built here step by step.</source>
        <translation>Отметьте на теле три точки: здесь его сечение будет построено шаг за шагом.</translation>
    </message>
    <message>
        <source>Construction steps</source>
        <translation>Шаги построения</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>&amp;Parallel traces</source>
        <translation>&amp;Параллельные следы</translation>
    </message>
    <message>
        <source>Draw a trace parallel to one in a parallel face where that is shorter</source>
        <translation>Проводить след параллельно следу в параллельной грани, где так короче</translation>
    </message>
    <message>
        <source>&amp;Copy steps</source>
        <translation>&amp;Копировать шаги</translation>
    </message>
    <message>
        <source>Put the numbered steps on the clipboard</source>
        <translation>Поместить пронумерованные шаги в буфер обмена</translation>
    </message>
    <message>
        <source>Construction step &amp;back</source>
        <translation>Шаг построения &amp;назад</translation>
    </message>
    <message>
        <source>Construction step &amp;next</source>
        <translation>Шаг построения &amp;вперёд</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>unknown solid &apos;%1&apos;</source>
        <translation>неизвестное тело &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a worksheet has 1 to %1 problems, not %2</source>
        <translation>в рабочем листе от 1 до %1 задач, а не %2</translation>
    </message>
    <message>
        <source>a worksheet needs at least one solid</source>
        <translation>для рабочего листа нужно хотя бы одно тело</translation>
    </message>
    <message>
        <source>no further problem could be found on the %1</source>
        <translation>для тела %1 не нашлось больше задач</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Задача %1</translation>
    </message>
    <message numerus="yes">
        <source>Sections of solids: %n problem(s)</source>
        <translation>
            <numerusform>Сечения многогранников: %n задача</numerusform>
            <numerusform>Сечения многогранников: %n задачи</numerusform>
            <numerusform>Сечения многогранников: %n задач</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by Vek Planeforge with the seed %1: the same seed makes the same sheet.</source>
        <translation>Составлено Vek Planeforge, начальное число %1: то же число даёт тот же лист.</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>куба</translation>
    </message>
    <message>
        <source>triangular prism</source>
        <translation>треугольной призмы</translation>
    </message>
    <message>
        <source>pentagonal prism</source>
        <translation>пятиугольной призмы</translation>
    </message>
    <message>
        <source>hexagonal prism</source>
        <translation>шестиугольной призмы</translation>
    </message>
    <message>
        <source>tetrahedron</source>
        <translation>тетраэдра</translation>
    </message>
    <message>
        <source>quadrilateral pyramid</source>
        <translation>четырёхугольной пирамиды</translation>
    </message>
    <message>
        <source>pentagonal pyramid</source>
        <translation>пятиугольной пирамиды</translation>
    </message>
    <message>
        <source>hexagonal pyramid</source>
        <translation>шестиугольной пирамиды</translation>
    </message>
    <message>
        <source>truncated triangular pyramid</source>
        <translation>усечённой треугольной пирамиды</translation>
    </message>
    <message>
        <source>truncated quadrilateral pyramid</source>
        <translation>усечённой четырёхугольной пирамиды</translation>
    </message>
    <message>
        <source>truncated pentagonal pyramid</source>
        <translation>усечённой пятиугольной пирамиды</translation>
    </message>
    <message>
        <source>truncated hexagonal pyramid</source>
        <translation>усечённой шестиугольной пирамиды</translation>
    </message>
    <message>
        <source>octahedron</source>
        <translation>октаэдра</translation>
    </message>
    <message>
        <source>icosahedron</source>
        <translation>икосаэдра</translation>
    </message>
    <message>
        <source>dodecahedron</source>
        <translation>додекаэдра</translation>
    </message>
    <message>
        <source>%1 is the midpoint of %2</source>
        <translation>%1 — середина ребра %2</translation>
    </message>
    <message>
        <source>%1 lies on %2 with %3</source>
        <translation>%1 лежит на ребре %2, причём %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 и %3</translation>
    </message>
    <message>
        <source>Construct the section of the %1 %2 by the plane through %3.</source>
        <translation>Постройте сечение %1 %2 плоскостью, проходящей через %3.</translation>
    </message>
    <message>
        <source>Construct the section of the %1 %2 by the plane through %3, where %4.</source>
        <translation>Постройте сечение %1 %2 плоскостью, проходящей через %3, где %4.</translation>
    </message>
    <message>
        <source>%1 is a solid of given sizes, and a worksheet takes only the catalogue&apos;s solids: %2</source>
        <translation>%1 — тело заданных размеров, а в лист заданий входят только тела каталога: %2</translation>
    </message>
    <message>
        <source>Find the area of the section.</source>
        <translation>Найдите площадь сечения.</translation>
    </message>
    <message>
        <source>Find the angle between the plane of the section and the base %1.</source>
        <translation>Найдите угол между плоскостью сечения и основанием %1.</translation>
    </message>
    <message>
        <source>Find the distance from %1 to the plane of the section.</source>
        <translation>Найдите расстояние от %1 до плоскости сечения.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Ответ: %1</translation>
    </message>
    <message>
        <source>cone</source>
        <translation>конуса</translation>
    </message>
    <message>
        <source>cylinder</source>
        <translation>цилиндра</translation>
    </message>
    <message>
        <source>truncated cone</source>
        <translation>усечённого конуса</translation>
    </message>
    <message>
        <source>Construct the section of the %1 by the plane through %2 marked on the figure.</source>
        <translation>Постройте сечение %1 плоскостью, проходящей через %2, отмеченные на рисунке.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>The same seed makes the same sheet; it is printed on the sheet.</source>
        <translation>Одно и то же начальное число даёт один и тот же лист; оно напечатано на листе.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Задач:</translation>
    </message>
    <message>
        <source>&amp;Solids:</source>
        <translation>&amp;Тела:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Начальное число:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;xam problems: construct the section, then find a measure of it</source>
        <translation>&amp;Экзаменационные задачи: построить сечение, затем найти его величину</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Translations: %1 (%2)</source>
        <translation>Переводы: %1 (%2)</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>не найдены</translation>
    </message>
    <message>
        <source>unknown solid &apos;%1&apos;</source>
        <translation>неизвестное тело &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the window needs a display, and none is set; --export writes figures without one</source>
        <translation>окну нужен экран, а он не задан; --export записывает рисунки без экрана</translation>
    </message>
    <message numerus="yes">
        <source>Examples: %1 (%n lessons)</source>
        <translation>
            <numerusform>Примеры: %1 (%n урок)</numerusform>
            <numerusform>Примеры: %1 (%n урока)</numerusform>
            <numerusform>Примеры: %1 (%n уроков)</numerusform>
        </translation>
    </message>
</context>
</TS>
