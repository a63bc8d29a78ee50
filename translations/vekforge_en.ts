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
