<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Facts</name>
    <message numerus="yes">
        <source>Distances from the plane: %n vertices, too many to list</source>
        <translation>
            <numerusform>Distances from the plane: %n vertex, too many to list</numerusform>
            <numerusform>Distances from the plane: %n vertices, too many to list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message numerus="yes">
        <source>%1 does not hold %n entries</source>
        <translation>
            <numerusform>%1 does not hold %n entry</numerusform>
            <numerusform>%1 does not hold %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its plane wants %n point(s) to pass through</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Practise</name>
    <message numerus="yes">
        <source>%n step</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hint</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistake</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizedSolids</name>
    <message numerus="yes">
        <source>a %1 takes %n sizes, not %2</source>
        <translation>
            <numerusform>a %1 takes %n size, not %2</numerusform>
            <numerusform>a %1 takes %n sizes, not %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Pick the %n point(s) the plane passes through; Esc goes back to three points.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Sections of solids: %n problem(s)</source>
        <translation>
            <numerusform>Sections of solids: %n problem</numerusform>
            <numerusform>Sections of solids: %n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Examples: %1 (%n lessons)</source>
        <translation>
            <numerusform>Examples: %1 (%n lesson)</numerusform>
            <numerusform>Examples: %1 (%n lessons)</numerusform>
        </translation>
    </message>
</context>
</TS>
