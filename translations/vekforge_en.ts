<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Examples: %1 (%n lesson(s))</source>
        <translation>
            <numerusform>Examples: %1 (%n lesson)</numerusform>
            <numerusform>Examples: %1 (%n lessons)</numerusform>
        </translation>
    </message>
</context>
</TS>
