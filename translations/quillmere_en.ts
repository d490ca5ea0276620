<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ProblemsDock</name>
    <message numerus="yes">
        <location filename="../src/shell/problemsdock.cpp" line="+181"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message numerus="yes">
        <location filename="../src/document/recoverydialog.cpp" line="+85"/>
        <source>+%1 / −%2 characters in %n edit(s)</source>
        <translation>
            <numerusform>+%1 / −%2 characters in %n edit</numerusform>
            <numerusform>+%1 / −%2 characters in %n edits</numerusform>
        </translation>
    </message>
</context>
</TS>
