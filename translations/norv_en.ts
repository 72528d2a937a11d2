<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n website</numerusform>
            <numerusform>%n websites</numerusform>
        </translation>
    </message>
</context>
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
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n website</numerusform>
            <numerusform>%n websites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n entry could not be blocked in %1. Blocking at system level still blocks their sites.</numerusform>
            <numerusform>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n entry could not be blocked in %1.</numerusform>
            <numerusform>%n entries could not be blocked in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n entry is longer than %1 characters, more than every browser keeps of an address. Shorten or remove it.</numerusform>
            <numerusform>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Do &lt;b&gt;%n&lt;/b&gt; jumping jack to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Do &lt;b&gt;%n&lt;/b&gt; jumping jacks to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Your computer will shut down in %n second.</numerusform>
            <numerusform>Your computer will shut down in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n file written to %1.</numerusform>
            <numerusform>%n files written to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n break this week.</numerusform>
            <numerusform>%n breaks this week.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 a day against %3, the limit reached on %n day</numerusform>
            <numerusform>%1: %2 a day against %3, the limit reached on %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Your break will start in %n second.</numerusform>
            <numerusform>Your break will start in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>hour</numerusform>
            <numerusform>hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n entry of this session is longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove it.</numerusform>
            <numerusform>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::CoreTexts</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
</context>
</TS>
