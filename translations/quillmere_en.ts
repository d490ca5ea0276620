<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ProblemsDock</name>
    <message numerus="yes">
        <location filename="../src/shell/problemsdock.cpp" line="+224"/>
        <location line="+231"/>
        <location line="+6"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-237"/>
        <location line="+232"/>
        <location line="+6"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-99"/>
        <location line="+91"/>
        <location line="+7"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-78"/>
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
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
<context>
    <name>SearchResultsDock</name>
    <message numerus="yes">
        <location filename="../src/site/searchresultsdock.cpp" line="+62"/>
        <location line="+192"/>
        <location line="+113"/>
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-304"/>
        <location line="+192"/>
        <location line="+112"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-298"/>
        <source>Left as they were (%n file(s)):</source>
        <translation>
            <numerusform>Left as they were (%n file):</numerusform>
            <numerusform>Left as they were (%n files):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+195"/>
        <source>%n file(s) searched</source>
        <translation>
            <numerusform>%n file searched</numerusform>
            <numerusform>%n files searched</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n skipped (binary or too large)</source>
        <translation>
            <numerusform>%n skipped (binary or too large)</numerusform>
            <numerusform>%n skipped (binary or too large)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be read</source>
        <translation>
            <numerusform>%n could not be read</numerusform>
            <numerusform>%n could not be read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message numerus="yes">
        <location filename="../src/site/searchresultsmodel.cpp" line="+156"/>
        <source>%1 (%n match(es), open in a window)</source>
        <translation>
            <numerusform>%1 (%n match, open in a window)</numerusform>
            <numerusform>%1 (%n matches, open in a window)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n match(es))</source>
        <translation>
            <numerusform>%1 (%n match)</numerusform>
            <numerusform>%1 (%n matches)</numerusform>
        </translation>
    </message>
</context>
</TS>
