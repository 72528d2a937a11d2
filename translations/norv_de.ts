<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
<context>
    <name>norv::screens::AccountView</name>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>norv::screens::FeedbackView</name>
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
    <name>norv::screens::FeedbackViewModel</name>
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
    <name>norv::screens::GeneralSettingsView</name>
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
    <name>norv::screens::GeneralSettingsViewModel</name>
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
    <name>norv::screens::LoginView</name>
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
    <name>norv::screens::LoginViewModel</name>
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
    <name>norv::screens::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Willkommen bei Norv</translation>
    </message>
</context>
<context>
    <name>norv::screens::ScreenDialogs</name>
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
    <name>norv::screens::SettingsChange</name>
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
    <name>norv::screens::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Einstellungsbereiche</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Norv-Einstellungen</translation>
    </message>
</context>
<context>
    <name>norv::screens::TabType</name>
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
</context>
<context>
    <name>norv::screens::TroubleshootingView</name>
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
    <name>norv::screens::TroubleshootingViewModel</name>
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
    <name>norv::screens::onboarding::OnboardingSlides</name>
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
    <name>norv::screens::onboarding::OnboardingView</name>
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
</context>
<context>
    <name>norv::screens::onboarding::SessionCells</name>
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
        <translation>Kein Abbruch bis zum Ende.</translation>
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
        <translation>Jede Sitzung nach deinen Wünschen.</translation>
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
</TS>
