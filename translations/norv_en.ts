<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Break in %n min · you were away</numerusform>
            <numerusform>Break in %n min · you were away</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Break in %n min</numerusform>
            <numerusform>Break in %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n min left</numerusform>
            <numerusform>%n min left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::screens::onboarding::SessionCells</name>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Your break will start in %n second.</numerusform>
            <numerusform>Your break will start in %n seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
