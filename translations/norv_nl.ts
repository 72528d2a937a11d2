<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Afmelden</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Voer uw e-mailadres in</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Dit account bestaat niet.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>bijv. Sociale media</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Naam van de lijst</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Toe te voegen website</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Nog geen websites toegevoegd</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Dagelijks tegoed</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Websitelijst bewerken</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Tegoed voor websitelijst toevoegen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Deze website staat al in de lijst.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Voer een naam voor de lijst in.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Voeg ten minste één website toe.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Tegoed voor website toevoegen</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Domein van de website</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Dagelijks tegoed</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Voer een geldige URL of een geldig domein in.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Hoeveelheid</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Dagelijks tegoed, hoeveelheid</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Dagelijks tegoed, eenheid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Uren</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>bijv. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Voer een geldig domein in (bijv. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Voer een geldig getal in.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Het tegoed moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Het tegoed mag niet meer dan 24 uur zijn.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Websites tonen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Websites verbergen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Tegoed: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n website</numerusform>
            <numerusform>%n websites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Tijd op websites beperken</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Een website toevoegen</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Een lijst toevoegen</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Nog geen websitetegoeden. Voeg een website toe om het dagelijkse gebruik ervan te beperken.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Nog geen websitelijsten. Een lijst deelt één tegoed tussen haar websites.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Websitelijsten</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Een tegoed is een dagelijkse tijdslimiet voor een website. Is het op, dan blijft de website geblokkeerd tot middernacht; elke dag begint opnieuw.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Hoe tegoeden werken</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv kon het blokkeren niet starten.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Websites, toepassingen en pauzes worden mogelijk niet beheerd totdat Norv opnieuw is gestart. De reden was: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Uw geschiedenis kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv heeft het beschadigde bestand apart gezet als %1 en een nieuwe geschiedenis begonnen. Sessies en pauzes gaan door zoals voorheen.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Uw geschiedenis kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>De schijf is vol. Norv bewaart wat er gebeurt tot er weer ruimte is; sessies en pauzes gaan door zoals voorheen.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv kan niet naar %1 schrijven. Sessies en pauzes gaan door zoals voorheen; wat er gebeurt, wordt bewaard tot er weer naar de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv kon zijn geschiedenis niet openen. Sessies en pauzes gaan door zoals voorheen.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle instellingen herstellen?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Hiermee worden alle instellingen teruggezet naar hun standaardwaarden. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>De opgeslagen toestand van Norv kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv is gestart zoals de eerste keer. Uw vorige bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv is gestart met de standaardinstellingen. Uw vorige bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv is gestart met de standaardinstellingen. Het bestand kon niet apart worden gezet en wordt bij uw volgende wijziging vervangen.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Uw instellingen konden niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Blokkeren op systeemniveau is niet actief.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>De achtergronddienst van Norv staat aan maar reageert niet. Totdat hij weer draait, blokkeert deze sessie websites en toepassingen alleen vanuit Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Fout bij het laden van de sessies</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Geen sessies beschikbaar</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Pauzes onderbreken</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>1 uur lang</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Tot morgen</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Pauzes hervatten</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Uw week</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Diep werk</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · pauze · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · pauze bezig</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · bezig</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Pauze · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Pauze bezig</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Pauze over %n min · u was weg</numerusform>
            <numerusform>Pauze over %n min · u was weg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Pauze over %n min</numerusform>
            <numerusform>Pauze over %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Pauze wacht tot u tijd hebt</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pauzes staan uit</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>nog minder dan 1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>nog %n min</numerusform>
            <numerusform>nog %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Pauzes onderbroken tot morgen</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Pauzes onderbroken tot %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv heeft geen pictogram op deze desktop</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME toont statuspictogrammen alleen met een uitbreiding. Installeer het pakket gnome-shell-extension-appindicator, zet ‘AppIndicator and KStatusNotifierItem Support’ aan in Uitbreidingen, en meld u daarna af en weer aan. Open tot die tijd Norv opnieuw vanuit uw toepassingen om bij de instellingen te komen.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Deze desktop heeft geen statusgebied (systeemvak), waar Norv zijn pictogram en menu toont. Voeg een statusgebied of systeemvak toe aan uw paneel. Open tot die tijd Norv opnieuw vanuit uw toepassingen om bij de instellingen te komen.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Kan de sessie niet starten.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Er ging iets mis.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv draait op de achtergrond</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Het pictogram in de bovenbalk opent het menu van Norv: pauzes, sessies en instellingen.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Het pictogram in het statusgebied van het paneel opent het menu van Norv: pauzes, sessies en instellingen.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Toepassingen blokkeren</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv sluit de toepassingen hieronder telkens wanneer ze starten.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Toepassingen op systeemniveau blokkeren</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Toepassingen blijven geblokkeerd, ook als Norv gesloten is.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Geblokkeerde toepassingen</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Geen geblokkeerde toepassingen</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Een toepassing toevoegen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Kan deze toepassing niet blokkeren.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv kan zichzelf of zijn eigen hulpprogramma niet blokkeren, anders zou het niets meer kunnen deblokkeren.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv kon het desktopbestand van deze toepassing niet lezen.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv kan geen websites blokkeren in %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 draait zonder de extensie van Norv: sluit %1 af en open het opnieuw, zodat Norv er websites in kan blokkeren.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Sites blijven open in de privévensters van %1. Om ze daar ook te blokkeren, opent u about:addons, kiest u Norv en zet u ‘Uitvoeren in privévensters’ op Toestaan.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Sites blijven open in de incognitovensters van %1. Om ze daar ook te blokkeren, opent u chrome://extensions, kiest u Details onder Norv en zet u ‘Toestaan in incognitomodus’ aan. %1 zet Norv dan uit tot het herstart: doe dit vóór een sessie en herstart %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Sites blijven open in de incognitovensters van %1. Om ze daar ook te blokkeren, opent u chrome://extensions, kiest u Details onder Norv en zet u ‘Toestaan in incognitomodus’ aan.</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Privévensters worden niet geblokkeerd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Sommige sites kunnen niet voor het hele systeem worden geblokkeerd.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Streamingwebsites</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Gamewebsites</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Winkelwebsites</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Sociale netwerken</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Websites voor volwassenen</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Datingwebsites</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Berichtenwebsites</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Muziekstreamingwebsites</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Nieuwswebsites</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Gokwebsites</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Alle websites blokkeren</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Elke website behalve de toegestane, ongeacht de categorieën.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n website</numerusform>
            <numerusform>%n websites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Wijzigingen gelden zodra ze zijn toegepast.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Websites blokkeren</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv houdt de browsers in de gaten en blokkeert de websites hieronder.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium meldt ‘Beheerd door je organisatie’ omdat Norv zijn extensie daar via beleid installeert.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Websites op systeemniveau blokkeren</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Websites worden voor het hele systeem geblokkeerd, ook als de app gesloten is.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Een eigen blokkeerpagina gebruiken</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Geblokkeerde websites tonen een HTML-bestand naar keuze.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Voer een domein (bijv. %1) of URL (bijv. %2) in</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Voer een toe te staan domein of URL in</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Geblokkeerd domein of URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Toegestaan domein of URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Een domein of URL toevoegen</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Een toegestaan domein of URL toevoegen</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Websitecategorieën</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Kies categorieën van websites om te blokkeren.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Blokkeren in de browsers</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Geblokkeerde domeinen en URL’s</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Blokkeer hele domeinen (bijv. %1) of specifieke URL’s (bijv. %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Toegestane domeinen en URL’s</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Domeinen of URL’s in deze lijst worden nooit geblokkeerd, ook niet als de lijst hierboven of een gekozen categorie ze noemt.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Geen bestand gekozen</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Browsers tonen de pagina zonder haar scripts en ze laadt niets van het web: afbeeldingen en stijlen moeten in het bestand zelf staan.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Eigen blokkeerpagina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>De wijzigingen annuleren</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n item kon niet worden geblokkeerd in %1. Blokkeren op systeemniveau blokkeert de site ervan toch.</numerusform>
            <numerusform>%n items konden niet worden geblokkeerd in %1. Blokkeren op systeemniveau blokkeert hun sites toch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n item kon niet worden geblokkeerd in %1.</numerusform>
            <numerusform>%n items konden niet worden geblokkeerd in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Voer een domein of URL in van hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Voer een geldig domein (bijv. %1) of een geldige URL in.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 is groter dan 1 MiB, dus browsers tonen in plaats daarvan de eigen blokkeerpagina van Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n item is langer dan %1 tekens, meer dan elke browser van een adres bewaart. Maak het korter of verwijder het.</numerusform>
            <numerusform>%n items zijn langer dan %1 tekens, meer dan elke browser van een adres bewaart. Maak ze korter of verwijder ze.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Afbeelding kiezen…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Tijd voor een pauze</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Maak van de gelegenheid gebruik om een stukje te wandelen of een frisse neus te halen</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>De pauze begint over &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Nu beginnen</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 minuten uitstellen</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pauze overslaan</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Zo meteen is het tijd voor een pauze ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Pauzes nemen</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Duur van de pauze</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Tijd tussen pauzes</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Wachten zolang Niet storen aan staat</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Wachten zolang een venster schermvullend is</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Een presentatie, een film of een spel.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Wachten tijdens gesprekken</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Zolang een andere app de camera of de microfoon gebruikt.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Een pauze die dan valt, komt wanneer dat voorbij is, na een korte melding, en nooit meer dan een halfuur te laat.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Als u bezig bent</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Deze desktop laat Norv niet weten wanneer er een film of presentatie speelt, dus dan komen pauzes gewoon zoals altijd.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Timer gepauzeerd</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Neem even afstand van uw werkplek.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Doe &lt;b&gt;%n&lt;/b&gt; jumping jack om het venster te sluiten of wacht &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Doe &lt;b&gt;%n&lt;/b&gt; jumping jacks om het venster te sluiten of wacht &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Er is geen camera beschikbaar. Dit venster sluit wanneer de tijd om is.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Zorg dat uw hele lichaam in beeld van de camera is.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Stap achteruit: uw voeten zijn buiten beeld van de camera.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Oogpauze</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Kijk naar iets in de verte. Dit stopt vanzelf.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Tijd voor een pauze om uw ogen te ontspannen.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Weg van het toetsenbord</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Oogrust</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>In de modus weg van het toetsenbord zet Norv het aftellen stil als het u tijdens de pauze achter uw computer ziet. Het venster sluit alleen als u wegblijft totdat de timer is afgelopen. Deze modus is bedoeld voor een echte pauze, weg van uw computer.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>In de normale modus deblokkeert Norv websites en toepassingen en kunt u tijdens uw pauze doen wat u wilt.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>In de oefenmodus toont Norv een venster over het hele scherm. Dit venster sluit alleen als u enkele oefeningen doet voor uw webcam. Is uw webcam niet beschikbaar of hebt u er geen, dan moet u wachten tot de timer is afgelopen.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>In de oogrustmodus toont Norv een zwart venster met alleen de timer van de pauze. Zo krijgen uw ogen rust van het schermlicht, zonder camera of oefeningen.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>In de eenvoudige modus let Norv rustig op uw houding en waarschuwt het alleen als uw houding echt slecht wordt.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>De gemiddelde modus lijkt op de eenvoudige, maar Norv let beter op en staat minder afwijking toe voordat het u op een slechte houding wijst.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>In de strenge modus let Norv nauwkeurig op uw houding en blokkeert het uw scherm met een venster als uw houding slecht wordt, totdat u die verbetert.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>In de herinneringsmodus stuurt Norv u geregeld herinneringen om uw houding te controleren en te verbeteren, zonder er actief op te letten.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 minuten uitstellen</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Afsluiten annuleren</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv kon uw computer niet afsluiten.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv stuitte op een fout bij het uitschakelen van uw computer.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Elke avond afsluiten</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, uur</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, minuut</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Avondklok begint</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Avondklok eindigt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Herinner mij</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Een herinnering verschijnt een minuut voordat de computer wordt afgesloten.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Uitstellen toestaan</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>De herinnering kan het afsluiten 10 minuten uitstellen.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Annuleren toestaan</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>De herinnering kan het afsluiten annuleren.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>De computer wordt tijdens deze uren afgesloten. Sla uw werk daarvoor op: de avondklok is er om u te helpen stoppen en uitrusten.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Uw computer wordt over %n seconde afgesloten.</numerusform>
            <numerusform>Uw computer wordt over %n seconden afgesloten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Uw computer wordt niet afgesloten. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Tijd om los te koppelen</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv heeft uw toestemming nodig</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv heeft uw toestemming nodig om op de achtergrond te draaien, zodat het afleidende websites en toepassingen op systeemniveau kan blokkeren, vanzelf herstart na geforceerd afsluiten en de avondklok kan handhaven.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Uw gegevens blijven privé: Norv houdt alleen crashes bij om fouten op te sporen en verzamelt geen van uw gegevens. Alles gebeurt lokaal, op uw computer.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Kies Toestaan… en het systeem vraagt één keer om het wachtwoord van een beheerder. Daarna start de achtergronddienst van Norv samen met uw computer.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Achtergronddienst aanzetten?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv heeft zijn achtergronddienst nodig om websites en toepassingen te blokkeren wanneer u daarom vraagt. Het systeem vraagt om het wachtwoord van een beheerder.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Kon de achtergronddienst niet aanzetten</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>De achtergronddienst van Norv is niet op deze computer geïnstalleerd. Installeer Norv opnieuw en zet de dienst daarna weer aan in de algemene instellingen.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv kon systemd niet bereiken, de dienstbeheerder van het systeem die de achtergronddienst aanzet. Probeer het opnieuw in de algemene instellingen zodra systemd draait; blokkeren op systeemniveau heeft het nodig.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Het systeem gaf geen toestemming. Kies opnieuw Toestaan… en voer het wachtwoord van een beheerder in wanneer het systeem erom vraagt.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Het systeem kon de achtergronddienst van Norv niet starten. Probeer het opnieuw in de algemene instellingen; blijft het mislukken, herstart dan uw computer.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Als Norv niet op de achtergrond draait, verliest het een deel van zijn mogelijkheden. Geen zorgen: u kunt het later weer aanzetten in de algemene instellingen van Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Norv op de achtergrond laten draaien</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Norv niet op de achtergrond laten draaien</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>De achtergronddienst van Norv staat uit. Zet hem aan in de instellingen van Norv, Algemeen, ‘Op de achtergrond draaien’.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>De achtergronddienst van Norv reageert niet. Herstart de computer, of installeer Norv opnieuw als dit aanhoudt.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Volgende week</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tabel</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Als tabel tonen</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Grafieken kunnen niet worden getoond</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Als grafiek tonen</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exporteren als CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Geschiedenis bewaren gedurende</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv bewaart deze geschiedenis alleen op deze computer, in zijn gegevensmap; er wordt nooit iets van verstuurd.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>De geschiedenis naar een map exporteren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Bezig met exporteren…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>De geschiedenis kon niet naar %1 worden geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n bestand naar %1 geschreven.</numerusform>
            <numerusform>%n bestanden naar %1 geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Wat ouder is dan: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Wat moet er worden gewist? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>De geschiedenis is gewist.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>De geschiedenis kon niet worden gewist.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Genomen</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Weg van de computer</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Eerder beëindigd</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Uitgesteld</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Gewacht op Niet storen</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Gewacht op een schermvullend venster</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Gewacht op een gesprek</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Niets vastgelegd</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Nageleefd</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Afgesloten</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Afsluiten mislukt</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Afsluiten geannuleerd</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Week van %1</translation>
    </message>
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
            <numerusform>%n u</numerusform>
            <numerusform>%n u</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Voor altijd</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Een maand</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Drie maanden</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Zes maanden</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Een jaar</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Twee jaar</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Gefocuste tijd</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Gefocust</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Computer in gebruik</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Gefocust vorige week</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Deze week %1 gefocust, met de computer %2 in gebruik; vorige week %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n pauze deze week.</numerusform>
            <numerusform>%n pauzes deze week.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Deze week zijn er geen pauzes vastgelegd.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Houding</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minuten rechtop, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Rechtop</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Gevolgde minuten</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Rechtop, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Blokkeervensters</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Rechtop in %1% van %2 gevolgde minuten; %3 meldingen en %4 blokkeervensters.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>Uw houding is deze week niet gevolgd.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Wanneer het onderuitzakken begint</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Keren</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Begin van onderuitzakken</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Het onderuitzakken begon het vaakst in het uur vanaf %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Deze week is er geen onderuitzakken vastgelegd.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Geprobeerd tijdens blokkering</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Deze week is er niets geblokkeerds geprobeerd.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Het vaakst geprobeerd: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Websitetegoeden</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minuten per dag</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Gebruikt op een gemiddelde dag</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Daglimiet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 per dag bij een limiet van %3, de limiet bereikt op %n dag</numerusform>
            <numerusform>%1: %2 per dag bij een limiet van %3, de limiet bereikt op %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 per dag bij een limiet van %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Gemiddelde dag</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Dagen op de limiet</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Deze week is er geen tegoed gebruikt.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Avondklok</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Avonden</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Deze week is er geen avond met avondklok vastgelegd.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Updates komen van uw pakketbeheerder</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv wordt geïnstalleerd en bijgewerkt door de pakketbeheerder van uw systeem. Gebruik uw software-updater om de nieuwste versie te krijgen.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Welkom bij Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Blijf gefocust. Werk beter.
Uw nieuwe productiviteitsmaatje.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Blokken geconcentreerd werk zonder afleiding.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Geplande pauzes</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Automatische herinneringen om uw ogen rust te geven en te strekken.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Avondklok</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Stel een afsluittijd in om los te koppelen en op te laden.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Houdingscontrole</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Cameraseinen als u onderuitzakt of uw hoofd naar voren steekt.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Tegoeden</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Geef uzelf beperkt tijd op afleidende websites.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Volledig instelbaar</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Stem elk detail af op hoe u werkt.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Gemaakt voor focus</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Alles wat u nodig hebt voor gezondere werkgewoonten.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Welkom bij Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Websites en apps blokkeren</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Blokkeer elke website of app tijdens uw sessie.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Zo meteen is het tijd voor een pauze</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Uw pauze begint over %n seconde.</numerusform>
            <numerusform>Uw pauze begint over %n seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Automatische pauzes in uw sessie. Krijg een herinnering voordat ze beginnen.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Zie de resterende tijd in één oogopslag aan de rand van het scherm.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Focusmodus</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Vast tot het einde.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Start volgens schema.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Instelbaar</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Elke sessie op uw manier.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Kies een HTML-bestand voor de eigen blokkeerpagina</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-bestanden (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Kies een achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Kies een afbeelding als achtergrond tijdens oogpauzes</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Kies de toepassing om te blokkeren</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokkeren</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>De wijziging kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Uw instellingen zouden groter worden dan Norv kan bewaren (%1 MiB). Verwijder enkele items, zoals geblokkeerde websites, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Slechte houding gedetecteerd</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Ga rechtop zitten en verbeter uw houding.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Houdingscontrole</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Slechte houding gedetecteerd</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Ga rechtop zitten en verbeter uw houding om dit venster te sluiten.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Elke 5 minuten</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Elke 10 minuten</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Elke 15 minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Elke 30 minuten</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Elke 45 minuten</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Elke 90 minuten</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Elke 2 uur</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Houding bewaken</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Hoe vaak herinneren</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Opnieuw kalibreren</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Ga rechtop zitten en kies dan Opnieuw kalibreren</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Houdingsmeldingen hebben meldingen nodig</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Houdingsmeldingen verschijnen als meldingen, en op deze desktop reageert geen meldingendienst. Start er een (de meeste desktops hebben er een ingebouwd) en controleer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Uw houding is het best te zien als de camera u van opzij ziet.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Houding kalibreren</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Voortgang van het kalibreren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Deze houding aanhouden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Cameravoorbeeld</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Houdingscontrole staat uit: %1 Kies de herinneringsmodus om zonder camera herinnerd te worden.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Ga rechtop zitten, zoals u graag zou willen zitten, en kijk naar het scherm.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Dit lijkt geen rechtopzittende houding</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv kon niet kalibreren</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Gekalibreerd</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Blijf een paar seconden stil zitten.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv ziet u niet. Ga voor de camera zitten.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Blijf stil zitten.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Uw schouders zijn buiten beeld van de camera. Kantel het scherm naar u toe of ga verder naar achteren zitten.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Kijk naar het scherm.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Uw hoofd lijkt laag tussen uw schouders te zitten. Norv meet uw houding aan de hand van de houding die u kalibreert, dus ga rechtop zitten en probeer het opnieuw, of houd deze houding aan als u zo rechtop zit.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Uw hoofd lijkt naar voren te steken. Norv meet uw houding aan de hand van de houding die u kalibreert, dus ga rechtop zitten en probeer het opnieuw, of houd deze houding aan als u zo rechtop zit.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Er kwam geen beeld van de camera. Controleer of geen andere app hem gebruikt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Houdingscontrole draait niet, dus de camera kan u niet zien. Zet die aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv kon u niet zien. Ga voor de camera zitten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Uw schouders waren buiten beeld van de camera. Kantel het scherm naar u toe of ga verder naar achteren zitten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>U keek weg van het scherm. Kijk ernaar en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>U bewoog te veel. Blijf een paar seconden stil zitten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv meet uw houding nu aan de hand van deze houding.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Kantel het scherm naar u toe of ga verder naar achteren zitten: uw schouders zijn buiten beeld van de camera.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>De camera lijkt verplaatst sinds u hebt gekalibreerd. Ga rechtop zitten en kies dan Opnieuw kalibreren.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv kan de camera niet gebruiken.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Naar instellingen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Er kon geen camera worden gestart.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Houdingscontrole gepauzeerd zolang een andere app de camera gebruikt.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv kon uw rechtopzittende houding niet meten. Ga rechtop voor het scherm zitten en kies dan Opnieuw kalibreren.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>U zit aan de rand van het camerabeeld. Ga voor de camera zitten.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>De camera ziet u schuin. Zet hem recht voor u of helemaal opzij en kies dan Opnieuw kalibreren.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Het is te donker voor de camera om u te zien. Doe een lamp aan.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Let op uw houding</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Ga rechtop zitten en verbeter uw houding.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv kon zijn houdingsmodellen niet laden.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Houdingscontrole niet beschikbaar</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv kon zijn houdingsmodellen niet laden, dus de houdingscontrole staat uit.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Oefenpauzes niet beschikbaar</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv kon zijn oefenmodel niet laden, dus oefenpauzes verlopen als normale pauzes.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv kon uw werksessie niet starten</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Wilt u de volgende sessie starten?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>De volgende sessie begint meteen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Geen focussessies</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Een sessie is een periode van geconcentreerd werk met eigen pauzes en blokkering.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Zolang een sessie loopt, pauzeren de andere functies van Norv.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Goed om te weten</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nieuwe sessie</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Er loopt een andere sessie</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Er loopt een pauze</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Sessie verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv kon uw sessies niet laden.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Kan deze sessie niet starten.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Deze sessie is al actief.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv kan de sessie niet starten.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Kan de sessie niet opslaan.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv kon uw sessie niet opslaan doordat er een fout optrad.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Kan de sessie niet verwijderen.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>U kunt een actieve sessie niet verwijderen. Wacht tot de sessie is afgelopen voordat u haar verwijdert.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Kan deze sessie niet verwijderen.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv kon deze sessie niet verwijderen doordat er een fout optrad.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Websites op systeemniveau blokkeren</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Websites blijven voor het hele systeem geblokkeerd, ook als de app gesloten is, tot de sessie eindigt.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Websitecategorieën</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Geblokkeerde domeinen en URL’s</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Voer een domein (bijv. youtube.com) of URL (bijv. https://youtube.com/shorts) in</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Geblokkeerd domein of URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Een domein of URL toevoegen</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Toegestane domeinen</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Domeinen in deze lijst worden tijdens de sessie nooit geblokkeerd.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Voer een toe te staan domein in</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Toegestaan domein</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Een toegestaan domein toevoegen</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Websites blokkeren</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv blokkeert de websites die hieronder zijn gekozen.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Een toepassing toevoegen</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Toepassingen blokkeren</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv sluit de toepassingen die hieronder zijn gekozen.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Focussessie</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Geef uw sessie een naam.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Kies ten minste één dag om een sessie in te plannen.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Elke 5 minuten</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Elke 10 minuten</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Elke 15 minuten</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Elke 30 minuten</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Elke 45 minuten</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Elke 90 minuten</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Elke 2 uur</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Geblokkeerde domeinen: %1 · Toegestane domeinen: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Geblokkeerde toepassingen: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Duur, uren</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Duur, minuten</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Er begint meteen een nieuwe sessie wanneer deze eindigt.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Aftelpaneel tonen</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Toon de resterende sessietijd in het aftelpaneel tijdens uw werksessie.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Systeemmonitor blokkeren</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Systeemmonitor is tijdens de sessie geblokkeerd, zodat u er Norv niet mee kunt beëindigen.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Afsluiten als de sessie eindigt</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>De computer wordt afgesloten zodra de sessie (en de pauze erna, als die er is) voorbij is. Norv moet hiervoor op de achtergrond draaien.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>uur</numerusform>
            <numerusform>uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minuut</numerusform>
            <numerusform>minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>De sessie begint vanzelf op de gekozen dagen en tijden.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Het einde moet na het begin liggen, op dezelfde dag.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Volgens schema starten</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Afsluiten met een pauze</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv laat u aan het einde van de sessie een pauze nemen.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Hoe vaak herinneren</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Houding bewaken</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv let tijdens de sessie op uw houding en herinnert u eraan goed te zitten.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Houding</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Houding</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Websites blokkeren</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Apps blokkeren</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Herhalend</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Aftelpaneel</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Weet u zeker dat u ‘%1’ wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>resterend</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Sessie bewerken</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Sessie verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n item van deze sessie is langer dan %1 tekens, meer dan elke browser van een adres bewaart. Bewerk de sessie om het korter te maken of te verwijderen.</numerusform>
            <numerusform>%n items van deze sessie zijn langer dan %1 tekens, meer dan elke browser van een adres bewaart. Bewerk de sessie om ze korter te maken of te verwijderen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Deel uw ideeën en suggesties, of vertel ons over een probleem. Wilt u antwoord van ons, schrijf dan per e-mail naar de ondersteuning.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Feedback verstuurd. Bedankt!</translation>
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
        <translation>Kon feedback niet versturen: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Schrijf uw feedback voordat u die verstuurt.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Feedback mag hoogstens %1 tekens lang zijn.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Er is een fout opgetreden. Neem contact met ons op via %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Norv op de achtergrond laten draaien</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Draait</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Op de achtergrond draaien</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv draait op de achtergrond om afleidingen te blokkeren en de avondklok te handhaven, ook als de app gesloten is.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv start wanneer u zich aanmeldt.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Herstarten na afsluiten</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv start opnieuw wanneer het wordt afgesloten of beëindigd. Dit kan niet worden gewijzigd tijdens een focussessie. Norv moet hiervoor op de achtergrond draaien.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Instellingen herstellen</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle instellingen herstellen</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>De camera die tijdens pauzes en voor de houdingscontrole wordt gebruikt.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Er is een onbekende fout opgetreden. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 is niet beschikbaar in deze versie.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Onderdelen van de instellingen</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Instellingen van Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Houdingscontrole</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Websites blokkeren</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Websitetegoeden</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Toepassingen blokkeren</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Avondklok</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Probleemoplossing</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Uw week</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Als een sessie niet is geëindigd zoals het hoort en websites of toepassingen geblokkeerd blijven, stopt een code van ons ondersteuningsteam alles.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Voer code in</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Ondersteuningscode</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Alles stoppen</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Alle blokkering gestopt</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv heeft zijn sessies en blokkering beëindigd, en de achtergronddienst heeft het verzoek ontvangen om zijn blokkeringen op te heffen.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Blokkering alleen in Norv gestopt</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Sessies en blokkering zijn gestopt in de toepassing, maar de achtergronddienst was niet bereikbaar, dus blokkeren op systeemniveau staat mogelijk nog aan. Laat Norv op de achtergrond draaien in de algemene instellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>De code is ongeldig. U kunt een geldige code krijgen via de ondersteuning.</translation>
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
        <translation>Sessie eindigt over</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Pauze eindigt over</translation>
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
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Toegang tot camera vereist</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Geen toegang tot uw camera</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Er is een onbekende fout opgetreden</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv heeft toegang tot uw camera nodig. Sta cameratoegang toe in de instellingen van uw systeem.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv heeft geen toegang tot uw camera omdat het gebruik ervan beperkt is.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv kon de toestemmingsstatus van uw camera niet opvragen.</translation>
    </message>
</context>
</TS>
