<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>norv::account::AccountView</name>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Gib deine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Gib dein Passwort ein</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Dieses Konto existiert nicht.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>z. B. Soziale Medien</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Name der Liste</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Hinzuzufügende Website</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Noch keine Websites hinzugefügt</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Tageskontingent</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Website-Liste bearbeiten</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Kontingent für Website-Liste hinzufügen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Diese Website ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Bitte gib einen Namen für die Liste ein.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Bitte füge mindestens eine Website hinzu.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Website-Kontingent hinzufügen</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Domain der Website</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Tageskontingent</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Bitte gib eine gültige URL oder Domain ein.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Tageskontingent, Menge</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Tageskontingent, Einheit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>z. B. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Bitte gib eine gültige Domain ein (z. B. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Bitte gib eine gültige Zahl ein.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Das Kontingent muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Das Kontingent darf 24 Stunden nicht überschreiten.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Websites anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Websites ausblenden</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Kontingent: %1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n Website</numerusform>
            <numerusform>%n Websites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Zeit auf Websites begrenzen</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Website hinzufügen</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Noch keine Website-Kontingente. Füge eine Website hinzu, um ihre tägliche Nutzung zu begrenzen.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Noch keine Website-Listen. Eine Liste teilt ein Kontingent auf ihre Websites auf.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Website-Listen</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Ein Kontingent ist ein tägliches Zeitlimit für eine Website. Ist es aufgebraucht, bleibt die Website bis Mitternacht gesperrt; jeder Tag beginnt von vorn.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>So funktionieren Kontingente</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv konnte das Sperren nicht starten.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Websites, Anwendungen und Pausen werden möglicherweise nicht verwaltet, bis Norv neu gestartet wird. Der Grund war: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Dein Verlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv hat die beschädigte Datei als %1 beiseitegelegt und einen neuen Verlauf begonnen. Sitzungen und Pausen laufen weiter wie bisher.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Dein Verlauf kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Der Datenträger ist voll. Norv behält, was geschieht, bis wieder Platz ist; Sitzungen und Pausen laufen weiter wie bisher.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv kann nicht in %1 schreiben. Sitzungen und Pausen laufen weiter wie bisher; was geschieht, wird behalten, bis der Ordner wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv konnte seinen Verlauf nicht öffnen. Sitzungen und Pausen laufen weiter wie bisher.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Damit werden alle Einstellungen auf ihre Standardwerte zurückgesetzt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Der gespeicherte Zustand von Norv konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv wurde wie beim ersten Mal gestartet. Deine bisherige Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv wurde mit den Standardeinstellungen gestartet. Deine bisherige Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv wurde mit den Standardeinstellungen gestartet. Die Datei konnte nicht beiseitegelegt werden und wird bei deiner nächsten Änderung ersetzt.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Deine Einstellungen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Die systemweite Sperre ist nicht aktiv.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Der Hintergrunddienst von Norv ist aktiviert, antwortet aber nicht. Bis er wieder läuft, sperrt Norv in dieser Sitzung Websites und Anwendungen nur aus der App heraus.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Pause starten</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Pausen aussetzen</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Bis morgen</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Pausen fortsetzen</translation>
    </message>
    <message>
        <source>Error loading sessions</source>
        <translation>Fehler beim Laden der Sitzungen</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Keine Sitzungen verfügbar</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Deine Woche</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Deep Work</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · Pause · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · Pause läuft</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · läuft</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Pause · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Pause läuft</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pausen sind aus</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>noch weniger als 1 Min.</translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Pausen bis morgen ausgesetzt</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Pausen bis %1 ausgesetzt</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv hat in dieser Arbeitsumgebung kein Symbol</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME zeigt Statussymbole nur mit einer Erweiterung an. Installiere das Paket gnome-shell-extension-appindicator, schalte in „Erweiterungen“ „AppIndicator and KStatusNotifierItem Support“ ein, melde dich dann ab und wieder an. Bis dahin öffne Norv erneut über deine Anwendungen, um zu seinen Einstellungen zu gelangen.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Diese Arbeitsumgebung hat keinen Statusbereich (Systemabschnitt), in dem Norv sein Symbol und sein Menü anzeigt. Füge deiner Leiste einen Statusbereich oder Systemabschnitt hinzu. Bis dahin öffne Norv erneut über deine Anwendungen, um zu seinen Einstellungen zu gelangen.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Die Sitzung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Pause in %n Min. · du warst abwesend</numerusform>
            <numerusform>Pause in %n Min. · du warst abwesend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Pause in %n Min.</numerusform>
            <numerusform>Pause in %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>noch %n Min.</numerusform>
            <numerusform>noch %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Pause wartet, bis du frei bist</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv läuft im Hintergrund</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Sein Symbol in der oberen Leiste öffnet Norvs Menü: Pausen, Sitzungen und Einstellungen.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Sein Symbol im Statusbereich der Leiste öffnet Norvs Menü: Pausen, Sitzungen und Einstellungen.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Anwendungen sperren</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv beendet die folgenden Anwendungen, sobald sie starten.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Anwendungen systemweit sperren</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Anwendungen bleiben gesperrt, auch wenn Norv geschlossen ist.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Gesperrte Anwendungen</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Keine gesperrten Anwendungen</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Anwendung hinzufügen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Diese Anwendung kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv kann weder sich selbst noch seinen eigenen Helfer sperren, sonst könnte es nichts mehr freigeben.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv konnte den Desktop-Eintrag dieser Anwendung nicht lesen.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv kann in %1 keine Websites blockieren</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 läuft ohne die Erweiterung von Norv: Beenden Sie %1 und öffnen Sie es erneut, damit Norv darin Websites blockieren kann.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>In privaten Fenstern von %1 bleiben Websites offen. Um sie auch dort zu sperren, öffne about:addons, wähle Norv und setze „In privaten Fenstern ausführen“ auf „Erlauben“.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>In Inkognitofenstern von %1 bleiben Websites offen. Um sie auch dort zu sperren, öffne chrome://extensions, wähle unter Norv „Details“ und schalte „Im Inkognitomodus zulassen“ ein. %1 schaltet Norv dann bis zum Neustart aus: Mach das vor einer Sitzung und starte %1 neu.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>In Inkognitofenstern von %1 bleiben Websites offen. Um sie auch dort zu sperren, öffne chrome://extensions, wähle unter Norv „Details“ und schalte „Im Inkognitomodus zulassen“ ein.</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Private Fenster werden nicht gesperrt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Einige Websites können nicht systemweit gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Block all websites</source>
        <translation>Alle Websites sperren</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Jede Website außer den erlaubten, unabhängig von den Kategorien.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n Website</numerusform>
            <numerusform>%n Websites</numerusform>
        </translation>
    </message>
    <message>
        <source>Streaming websites</source>
        <translation>Streaming-Websites</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Spiele-Websites</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Shopping-Websites</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Soziale Netzwerke</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Websites für Erwachsene</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Dating-Websites</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Messaging-Websites</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Musik-Streaming-Websites</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Nachrichten-Websites</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Glücksspiel-Websites</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Änderungen werden wirksam, sobald sie angewendet sind.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Websites sperren</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv überwacht die Browser und sperrt die folgenden Websites.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Websites systemweit sperren</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Websites werden systemweit gesperrt, auch wenn die App geschlossen ist.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Eigene Sperrseite verwenden</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Gesperrte Websites zeigen eine HTML-Datei deiner Wahl.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Gib eine Domain (z. B. %1) oder URL (z. B. %2) ein</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Gib eine zu erlaubende Domain oder URL ein</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Gesperrte Domain oder URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Erlaubte Domain oder URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Domain oder URL hinzufügen</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Erlaubte Domain oder URL hinzufügen</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Website-Kategorien</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Wähle beliebige Kategorien von Websites, die gesperrt werden sollen.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Sperren in den Browsern</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Gesperrte Domains und URLs</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Sperre ganze Domains (z. B. %1) oder bestimmte URLs (z. B. %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Erlaubte Domains und URLs</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Domains oder URLs in dieser Liste werden nie gesperrt, auch wenn die Liste oben oder eine gewählte Kategorie sie enthält.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium zeigt &quot;Wird von Ihrer Organisation verwaltet&quot; an, weil Norv seine Erweiterung dort über eine Richtlinie installiert.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Eigene Sperrseite</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Browser zeigen sie ohne ihre Skripte, und sie lädt nichts aus dem Web: Bilder und Stile müssen in der Datei selbst liegen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n Eintrag konnte in %1 nicht gesperrt werden. Die systemweite Sperre sperrt seine Websites trotzdem.</numerusform>
            <numerusform>%n Einträge konnten in %1 nicht gesperrt werden. Die systemweite Sperre sperrt ihre Websites trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n Eintrag konnte in %1 nicht gesperrt werden.</numerusform>
            <numerusform>%n Einträge konnten in %1 nicht gesperrt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Bitte gib eine Domain oder URL mit höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Bitte gib eine gültige Domain (z. B. %1) oder URL ein.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 ist größer als 1&#xa0;MiB, daher zeigen Browser stattdessen Norvs eigene Sperrseite.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n Eintrag ist länger als %1 Zeichen, mehr als jeder Browser von einer Adresse behält. Kürze oder entferne ihn.</numerusform>
            <numerusform>%n Einträge sind länger als %1 Zeichen, mehr als jeder Browser von einer Adresse behält. Kürze oder entferne sie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Bild auswählen …</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Nutze die Gelegenheit für einen Spaziergang oder etwas frische Luft</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Die Pause beginnt in &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Bald ist Zeit für eine Pause ✨</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Um 10 Minuten verschieben</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pause überspringen</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Pausen machen</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Zeit zwischen Pausen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Warten, solange „Bitte nicht stören“ an ist</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Warten, solange ein Fenster im Vollbild ist</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Eine Präsentation, ein Film oder ein Spiel.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Während Anrufen warten</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Solange eine andere Anwendung die Kamera oder das Mikrofon nutzt.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Eine Pause, die dann fällig wird, kommt danach mit kurzer Vorankündigung und nie mehr als eine halbe Stunde später.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Während du beschäftigt bist</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Diese Arbeitsumgebung teilt Norv nicht mit, wenn ein Film oder eine Präsentation läuft; Pausen kommen dann wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Timer angehalten</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Nimm dir einen Moment und geh weg von deinem Arbeitsplatz.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Mach &lt;b&gt;%n&lt;/b&gt; Hampelmann, um das Fenster zu schließen, oder warte &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Mach &lt;b&gt;%n&lt;/b&gt; Hampelmänner, um das Fenster zu schließen, oder warte &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Keine Kamera verfügbar. Dieses Fenster schließt sich, wenn die Zeit abgelaufen ist.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Achte darauf, dass dein ganzer Körper im Kamerabild ist.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Geh einen Schritt zurück: Deine Füße sind außerhalb des Kamerabilds.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Eye relief break</source>
        <translation>Pause zur Augenentspannung</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Schau auf etwas weit Entferntes. Die Pause endet von selbst.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Zeit für eine Pause, um deine Augen zu entspannen.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Weg vom Rechner</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Augenentspannung</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>Im Modus „Weg vom Rechner“ hält Norv den Countdown an, wenn es dich während der Pause an deinem Rechner erkennt. Das Fenster schließt sich nur, wenn du wegbleibst, bis der Timer abgelaufen ist. Dieser Modus ist für eine echte Pause abseits deines Rechners gedacht.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>Im normalen Modus gibt Norv Websites und Anwendungen frei und lässt dich in deiner Pause tun, was du möchtest.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>Im Bewegungsmodus zeigt Norv ein Vollbildfenster. Du kannst es nur schließen, indem du vor deiner Webcam ein paar Übungen machst. Ist deine Webcam nicht verfügbar oder hast du keine, musst du warten, bis der Timer abgelaufen ist.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>Im Modus „Augenentspannung“ zeigt Norv ein schwarzes Fenster, auf dem nur der Pausen-Timer zu sehen ist. Dieser Modus gönnt deinen Augen eine Pause vom Bildschirmlicht, ganz ohne Kamera oder Übungen.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>Im einfachen Modus überwacht Norv deine Haltung behutsam und warnt dich nur, wenn sie wirklich schlecht wird.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Der mittlere Modus ähnelt dem einfachen, aber Norv ist aufmerksamer und duldet weniger Abweichung, bevor es dich auf eine schlechte Haltung hinweist.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>Im strengen Modus überwacht Norv deine Haltung genau und greift ein, wenn sie schlecht wird: Ein Fenster sperrt deinen Bildschirm, bis du sie korrigierst.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>Im Erinnerungsmodus erinnert dich Norv regelmäßig daran, deine Haltung zu prüfen und zu korrigieren, ohne sie aktiv zu überwachen.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Um 10 Minuten verschieben</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Herunterfahren abbrechen</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv konnte deinen Rechner nicht herunterfahren.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Beim Ausschalten deines Rechners ist in Norv ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Jeden Abend herunterfahren</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, Stunde</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, Minute</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Feierabend beginnt</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Feierabend endet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnerung anzeigen</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Eine Minute vor dem Herunterfahren erscheint eine Erinnerung.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Verschieben erlauben</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>Mit der Erinnerung lässt sich das Herunterfahren um 10 Minuten verschieben.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Abbrechen erlauben</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>Mit der Erinnerung lässt sich das Herunterfahren abbrechen.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>In diesen Stunden wird der Rechner heruntergefahren. Speichere deine Arbeit vorher: Der Feierabend soll dir helfen, aufzuhören und dich auszuruhen.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Zeit zum Abschalten</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Dein Rechner wird in %n Sekunde heruntergefahren.</numerusform>
            <numerusform>Dein Rechner wird in %n Sekunden heruntergefahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Dein Rechner wird nicht heruntergefahren. %1</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Allow…</source>
        <translation>Erlauben …</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv braucht deine Erlaubnis</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv braucht deine Erlaubnis, im Hintergrund zu laufen, um ablenkende Websites und Anwendungen systemweit zu sperren, nach einem erzwungenen Beenden automatisch neu zu starten und den Feierabend durchzusetzen.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Deine Daten bleiben privat – Norv erfasst nur Abstürze zur Fehlersuche und keine deiner Daten. Alles geschieht lokal auf deinem Rechner.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Wähle „Erlauben …“, dann fragt das System einmalig nach einem Administratorpasswort. Danach startet der Hintergrunddienst von Norv mit deinem Rechner.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Der Hintergrunddienst von Norv ist aus. Schalte ihn in den Einstellungen von Norv unter „Allgemein“, „Im Hintergrund ausführen“ ein.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Der Hintergrunddienst von Norv antwortet nicht. Starte den Rechner neu oder installiere Norv neu, falls das so bleibt.</translation>
    </message>
    <message>
        <source>Turn on the background service?</source>
        <translation>Hintergrunddienst einschalten?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv braucht seinen Hintergrunddienst, um Websites und Anwendungen auf Wunsch zu sperren. Das System wird nach einem Administratorpasswort fragen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Der Hintergrunddienst konnte nicht eingeschaltet werden</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Der Hintergrunddienst von Norv ist auf diesem Rechner nicht installiert. Installiere Norv neu und schalte den Dienst dann in den allgemeinen Einstellungen wieder ein.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv konnte systemd nicht erreichen, die Dienstverwaltung des Systems, die seinen Hintergrunddienst einschaltet. Versuche es in den allgemeinen Einstellungen erneut, sobald systemd läuft; systemweite Sperren brauchen es.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Das System hat die Erlaubnis nicht erteilt. Wähle erneut „Erlauben …“ und gib ein Administratorpasswort ein, wenn das System danach fragt.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Das System konnte den Hintergrunddienst von Norv nicht starten. Versuche es in den allgemeinen Einstellungen erneut; wenn es weiterhin fehlschlägt, starte deinen Rechner neu.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Wenn Norv nicht im Hintergrund laufen darf, verliert es einige seiner Fähigkeiten. Keine Sorge, du kannst es später in den allgemeinen Einstellungen von Norv wieder erlauben.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Norv im Hintergrund laufen lassen</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Norv nicht im Hintergrund laufen lassen</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Frühere Woche</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Spätere Woche</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, Tabelle</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Als Tabelle zeigen</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Diagramme können nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Als Diagramm zeigen</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Als CSV exportieren …</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Verlauf löschen …</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Verlauf aufbewahren für</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv bewahrt diesen Verlauf nur auf diesem Computer auf, in seinem Datenordner; nichts davon wird je gesendet.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Verlauf in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n Datei nach %1 geschrieben.</numerusform>
            <numerusform>%n Dateien nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Was älter ist als: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Was soll gelöscht werden? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>Der Verlauf wurde gelöscht.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Gemacht</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Vom Computer weg</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Früher beendet</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Auf „Bitte nicht stören“ gewartet</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Auf ein Vollbildfenster gewartet</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Eingehalten</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Heruntergefahren</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Herunterfahren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Herunterfahren abgebrochen</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Woche ab %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Einen Monat</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Drei Monate</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Zwei Jahre</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Konzentrierte Zeit</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Konzentriert</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Computer in Gebrauch</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Konzentriert letzte Woche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Letzte Woche %3 konzentriert, diese Woche %1, bei %2 mit dem Computer in Gebrauch.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n Pause diese Woche.</numerusform>
            <numerusform>%n Pausen diese Woche.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Diese Woche wurden keine Pausen aufgezeichnet.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Haltung</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Aufrechte Minuten, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Beobachtete Minuten</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Aufrecht, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Strenge Fenster</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Aufrecht in %1 % von %2 beobachteten Minuten; Hinweise: %3, strenge Fenster: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>Die Haltung wurde diese Woche nicht beobachtet.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Wann das Zusammensacken beginnt</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Zusammensacken begann</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Das Zusammensacken begann am häufigsten in der Stunde ab %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Diese Woche wurde kein Zusammensacken aufgezeichnet.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Trotz Sperre versucht</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Diese Woche wurde nichts Gesperrtes versucht.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Am häufigsten versucht: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Website-Kontingente</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minuten am Tag</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>An einem durchschnittlichen Tag genutzt</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Tageslimit</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 am Tag bei %3 Limit, das Limit an %n Tag erreicht</numerusform>
            <numerusform>%1: %2 am Tag bei %3 Limit, das Limit an %n Tagen erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Durchschnittlicher Tag</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Tage am Limit</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Diese Woche wurde kein Kontingent genutzt.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Abende</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Diese Woche wurde kein Feierabend aufgezeichnet.</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Auf einen Anruf gewartet</translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 am Tag bei %3 Limit</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Aktualisierungen kommen über deine Paketverwaltung</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv wird über die Paketverwaltung deines Systems installiert und aktualisiert. Hole dir die neueste Version mit deiner Softwareaktualisierung.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Willkommen bei Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Bleib konzentriert. Arbeite besser.
Dein neuer Begleiter für mehr Produktivität.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Konzentrierte Arbeitsphasen ohne jede Ablenkung.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Geplante Pausen</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Automatische Erinnerungen, die Augen auszuruhen und dich zu strecken.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Lege eine Ausschaltzeit fest, um abzuschalten und Kraft zu tanken.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Haltungsüberwachung</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Die Kamera warnt dich, wenn du zusammensackst oder den Kopf nach vorn schiebst.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Kontingente</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Gönn dir begrenzte Zeit auf ablenkenden Websites.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Vielseitig einstellbar</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Passe jedes Detail an deine Arbeitsweise an.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Gemacht für Konzentration</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Alles, was du für gesündere Arbeitsgewohnheiten brauchst.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Willkommen bei Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Websites und Apps sperren</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Sperre während deiner Sitzung beliebige Websites oder Apps.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Bald ist Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Automatische Pausen in deiner Sitzung. Du wirst erinnert, bevor deine Pausen beginnen.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Sieh die verbleibende Zeit auf einen Blick am Bildschirmrand.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Fest bis zum Schluss.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Startet nach Zeitplan.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Einstellbar</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Sitzungen nach Wunsch.</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Deine Pause beginnt in %n Sekunde.</numerusform>
            <numerusform>Deine Pause beginnt in %n Sekunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>HTML-Datei für eigene Umleitungsseite auswählen</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Wähle eine Bilddatei als Hintergrund für die Pausen zur Augenentspannung</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Zu sperrende Anwendung auswählen</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Deine Einstellungen würden größer, als Norv speichern kann (%1 MiB). Entferne einige Einträge, etwa gesperrte Websites, und versuche es erneut.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Schlechte Haltung erkannt</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Setz dich gerade hin und korrigiere deine Haltung.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Haltungsüberwachung</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Schlechte Haltung erkannt</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Bitte setz dich gerade hin und korrigiere deine Haltung, um dieses Fenster zu schließen.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Alle 5 Minuten</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Alle 10 Minuten</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Alle 15 Minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Alle 45 Minuten</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Alle 90 Minuten</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Alle 2 Stunden</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Haltung überwachen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Erinnerungshäufigkeit</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Neu kalibrieren</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Setz dich gerade hin und wähle dann „Neu kalibrieren“</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Haltungswarnungen brauchen Benachrichtigungen</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Haltungswarnungen erscheinen als Benachrichtigungen, aber in dieser Arbeitsumgebung antwortet kein Benachrichtigungsdienst. Starte einen (die meisten Arbeitsumgebungen haben einen eingebaut) und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Die Haltung wird am besten erkannt, wenn die Kamera dich von der Seite sieht.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Haltungskalibrierung</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Fortschritt der Kalibrierung</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Diese Haltung behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kameravorschau</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Die Haltungsüberwachung ist aus: %1 Wähle den Erinnerungsmodus, um ohne Kamera erinnert zu werden.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Setz dich gerade hin, so wie du sitzen möchtest, und schau auf den Bildschirm.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Das sieht nicht nach einer aufrechten Haltung aus</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv konnte nicht kalibrieren</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Halte ein paar Sekunden still.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv kann dich nicht sehen. Setz dich vor die Kamera.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Halte still.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Deine Schultern sind außerhalb des Kamerabilds. Neige den Bildschirm zu dir oder setz dich weiter zurück.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Schau auf den Bildschirm.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Dein Kopf scheint tief zwischen den Schultern zu sitzen. Norv misst deine Haltung an der Haltung, die du kalibrierst. Setz dich also gerade hin und versuche es erneut, oder behalte diese Haltung, wenn du so aufrecht sitzt.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Dein Kopf scheint nach vorne geschoben zu sein. Norv misst deine Haltung an der Haltung, die du kalibrierst. Setz dich also gerade hin und versuche es erneut, oder behalte diese Haltung, wenn du so aufrecht sitzt.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Von der Kamera kam kein Bild. Prüfe, dass keine andere App sie verwendet, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Die Haltungsüberwachung läuft nicht, daher kann die Kamera dich nicht sehen. Schalte sie ein und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv konnte dich nicht sehen. Setz dich vor die Kamera und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Deine Schultern waren außerhalb des Kamerabilds. Neige den Bildschirm zu dir oder setz dich weiter zurück und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Du hast vom Bildschirm weggeschaut. Schau darauf und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Du hast dich zu viel bewegt. Halte ein paar Sekunden still und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv misst deine Haltung jetzt an dieser Haltung.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Neige den Bildschirm zu dir oder setz dich weiter zurück: Deine Schultern sind außerhalb des Kamerabilds.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv kann die Kamera nicht verwenden.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Keine Kamera konnte gestartet werden.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Die Kamera scheint seit deiner Kalibrierung bewegt worden zu sein. Setz dich gerade hin und wähle dann „Neu kalibrieren“.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Es ist zu dunkel, als dass die Kamera dich sehen könnte. Mach Licht an.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>Die Kamera sieht dich schräg. Stell sie vor dich oder ganz zur Seite und wähle dann „Neu kalibrieren“.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Du bist am Rand des Kamerabilds. Setz dich vor die Kamera.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv konnte deine aufrechte Haltung nicht messen. Setz dich gerade vor den Bildschirm und wähle dann „Neu kalibrieren“.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Haltungsüberwachung pausiert, solange eine andere App die Kamera verwendet.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Achte auf deine Haltung</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Setz dich gerade hin und korrigiere deine Haltung.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv konnte seine Haltungsmodelle nicht laden.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Haltungsüberwachung nicht verfügbar</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv konnte seine Haltungsmodelle nicht laden, daher ist die Haltungsüberwachung ausgeschaltet.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Bewegungspausen nicht verfügbar</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv konnte sein Bewegungsmodell nicht laden, daher laufen Bewegungspausen als normale Pausen.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv konnte deine Arbeitssitzung nicht starten</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Möchtest du die nächste Sitzung starten?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>Die nächste Sitzung beginnt sofort.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Keine Deep-Work-Sitzungen</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Eine Sitzung ist eine Phase konzentrierter Arbeit mit eigenen Pausen und Sperren.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Während eine Sitzung läuft, ruhen die anderen Funktionen von Norv.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Eine andere Sitzung läuft</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Eine Pause läuft</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Sitzung löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv konnte deine Sitzungen nicht laden.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Diese Sitzung kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Diese Sitzung ist bereits aktiv.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv kann die Sitzung nicht starten.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Die Sitzung kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv konnte deine Sitzung wegen eines Fehlers nicht speichern.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Die Sitzung kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Eine aktive Sitzung kann nicht gelöscht werden. Warte, bis die Sitzung beendet ist, bevor du sie löschst.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Diese Sitzung kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv konnte diese Sitzung wegen eines Fehlers nicht löschen.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Websites systemweit sperren</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Websites bleiben systemweit gesperrt, auch wenn die App geschlossen ist, bis die Sitzung endet.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Website-Kategorien</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Gesperrte Domains und URLs</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Gib eine Domain (z. B. youtube.com) oder URL (z. B. https://youtube.com/shorts) ein</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Gesperrte Domain oder URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Domain oder URL hinzufügen</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Erlaubte Domains</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Domains in dieser Liste werden während der Sitzung nie gesperrt.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Gib eine zu erlaubende Domain ein</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Erlaubte Domain</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Erlaubte Domain hinzufügen</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Websites sperren</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv sperrt die unten gewählten Websites.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Anwendungen sperren</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv beendet die unten gewählten Anwendungen.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Deep-Work-Sitzung</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Bitte gib deiner Sitzung einen Namen.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Bitte wähle mindestens einen Tag, um eine Sitzung zu planen.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Alle 5 Minuten</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Alle 10 Minuten</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Alle 15 Minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Alle 45 Minuten</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Alle 90 Minuten</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Alle 2 Stunden</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Gesperrte Domains: %1 · Erlaubte Domains: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Gesperrte Anwendungen: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Dauer, Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Dauer, Minuten</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Wenn diese Sitzung endet, beginnt sofort eine neue.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Countdown-Leiste anzeigen</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Zeigt während deiner Arbeitssitzung die verbleibende Zeit in der Countdown-Leiste an.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Systemüberwachung sperren</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Die Systemüberwachung ist während der Sitzung gesperrt, damit sich Norv damit nicht beenden lässt.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Nach der Sitzung herunterfahren</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Der Rechner wird heruntergefahren, sobald die Sitzung (und gegebenenfalls ihre Pause) vorbei ist. Dafür muss Norv im Hintergrund laufen.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>Die Sitzung beginnt von selbst an den gewählten Tagen und Uhrzeiten.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Das Ende muss nach dem Beginn liegen, am selben Tag.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Nach Zeitplan starten</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Mit einer Pause enden</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv lässt dich am Ende der Sitzung eine Pause machen.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Erinnerungshäufigkeit</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Haltung überwachen</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv überwacht während der Sitzung deine Haltung und erinnert dich daran, gut zu sitzen.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Haltung</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Haltung</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Websites sperren</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Apps sperren</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Countdown-Leiste</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Möchtest du „%1“ wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>verbleibend</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Sitzung bearbeiten</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Sitzung löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n Eintrag dieser Sitzung ist länger als %1 Zeichen, mehr als jeder Browser von einer Adresse behält. Bearbeite die Sitzung, um ihn zu kürzen oder zu entfernen.</numerusform>
            <numerusform>%n Einträge dieser Sitzung sind länger als %1 Zeichen, mehr als jeder Browser von einer Adresse behält. Bearbeite die Sitzung, um sie zu kürzen oder zu entfernen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Teile uns deine Gedanken und Vorschläge mit oder berichte uns von einem Problem. Wenn du eine Antwort möchtest, schreib unserem Support eine E-Mail.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Feedback gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>Characters written out of the most a message may hold, as &quot;120 / 10,000&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackViewModel</name>
    <message>
        <source>Failed to send feedback: %1</source>
        <translation>Feedback konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Bitte gib vor dem Senden dein Feedback ein.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Das Feedback darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte kontaktiere uns unter %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Norv erlauben, im Hintergrund zu laufen</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Läuft</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv läuft im Hintergrund, um Ablenkungen zu sperren und den Feierabend durchzusetzen, auch wenn die App geschlossen ist.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv startet, wenn du dich anmeldest.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Nach dem Beenden neu starten</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv startet erneut, wenn es beendet oder abgebrochen wird. Dies kann während einer Deep-Work-Sitzung nicht geändert werden. Dafür muss Norv im Hintergrund laufen.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>Die Kamera, die in den Pausen und für die Haltungsüberwachung verwendet wird.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Einstellungsbereiche</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Norv-Einstellungen</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Haltungsüberwachung</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Websites sperren</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Website-Kontingente</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Anwendungen sperren</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Deine Woche</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Wenn eine Sitzung nicht wie vorgesehen geendet hat und Websites oder Anwendungen gesperrt bleiben, beendet ein Code von unserem Support-Team alles.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Support-Code</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Alles beenden</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Alle Sperren aufgehoben</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv hat seine Sitzungen und Sperren beendet, und der Hintergrunddienst hat die Anfrage erhalten, seine Sperren aufzuheben.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Sperren nur in Norv aufgehoben</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Sitzungen und Sperren wurden in der App beendet, aber der Hintergrunddienst war nicht erreichbar, daher sind systemweite Sperren möglicherweise noch aktiv. Erlaube Norv in den allgemeinen Einstellungen, im Hintergrund zu laufen, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Der Code ist ungültig. Einen gültigen Code erhältst du von unserem Support.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>Sitzung endet in</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Pause endet in</translation>
    </message>
</context>
<context>
    <name>norv::ui::AlertDialog</name>
    <message>
        <source>Norv</source>
        <translation>Norv</translation>
    </message>
</context>
<context>
    <name>norv::ui::CoreTexts</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Kamerazugriff erforderlich</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Kein Zugriff auf deine Kamera</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv braucht Zugriff auf deine Kamera. Bitte erlaube den Kamerazugriff in den Einstellungen deines Systems.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv kann nicht auf deine Kamera zugreifen, weil sie eingeschränkt ist.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv konnte den Berechtigungsstatus deiner Kamera nicht abrufen.</translation>
    </message>
</context>
</TS>
