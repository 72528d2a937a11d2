<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Esci dall&apos;account</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Questo account non esiste.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>es. Social network</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nome dell&apos;elenco</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Sito web da aggiungere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Nessun sito web aggiunto</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Quota giornaliera</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Modifica l&apos;elenco di siti web</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Aggiungi una quota per un elenco di siti</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Questo sito web è già nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Inserisci un nome per l&apos;elenco.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Aggiungi almeno un sito web.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Aggiungi una quota per un sito web</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Dominio del sito web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Quota giornaliera</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Inserisci un URL o un dominio valido.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Quota giornaliera, quantità</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Quota giornaliera, unità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>es. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Inserisci un dominio valido (es. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Inserisci un numero valido.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>La quota deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>La quota non può superare le 24 ore.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Mostra i siti web</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Nascondi i siti web</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Quota: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n sito web</numerusform>
            <numerusform>%n siti web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Limita il tempo sui siti web</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Aggiungi un sito web</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Aggiungi un elenco</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Nessuna quota per i siti web. Aggiungi un sito web per limitarne l&apos;uso giornaliero.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Nessun elenco di siti web. Un elenco divide una sola quota tra i suoi siti.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Elenchi di siti web</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Una quota è un limite di tempo giornaliero per un sito web. Una volta esaurita, il sito resta bloccato fino a mezzanotte; ogni giorno si ricomincia da capo.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Come funzionano le quote</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv non è riuscito ad avviare il blocco.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Siti web, applicazioni e pause potrebbero non essere gestiti finché Norv non viene riavviato. Motivo: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Impossibile leggere la cronologia</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv ha messo da parte il file danneggiato come %1 e ha iniziato una nuova cronologia. Sessioni e pause continuano come prima.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Impossibile salvare la cronologia</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Il disco è pieno. Norv conserva ciò che accade finché non c&apos;è di nuovo spazio; sessioni e pause continuano come prima.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv non può scrivere in %1. Sessioni e pause continuano come prima; ciò che accade viene conservato finché non si potrà scrivere nella cartella.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv non è riuscito ad aprire la cronologia. Sessioni e pause continuano come prima.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Tutte le impostazioni torneranno ai valori predefiniti. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Impossibile leggere lo stato salvato di Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv si è avviato come la prima volta. Il file precedente è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv si è avviato con le impostazioni predefinite. Il file precedente è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv si è avviato con le impostazioni predefinite. Non è stato possibile mettere da parte il file, che verrà sostituito alla prossima modifica.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Impossibile leggere le impostazioni.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Il blocco a livello di sistema non è attivo.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Il servizio in background di Norv è attivato ma non risponde. Finché non torna a funzionare, questa sessione blocca siti web e applicazioni solo dall&apos;interno di Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Errore nel caricamento delle sessioni</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Nessuna sessione disponibile</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Inizia una pausa</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Sospendi le pause</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Per 1 ora</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Fino a domani</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Riprendi le pause</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>La tua settimana</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Lavoro profondo</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · pausa · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · pausa in corso</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · in corso</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Pausa · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Pausa in corso</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Pausa tra %n min · eri assente</numerusform>
            <numerusform>Pausa tra %n min · eri assente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Pausa tra %n min</numerusform>
            <numerusform>Pausa tra %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>La pausa aspetta che tu sia libero</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pause disattivate</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>meno di 1 min rimasto</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n min rimasto</numerusform>
            <numerusform>%n min rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Pause sospese fino a domani</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Pause sospese fino alle %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv non ha un&apos;icona su questo desktop</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME mostra le icone di stato solo con un&apos;estensione. Installa il pacchetto gnome-shell-extension-appindicator, attiva «AppIndicator and KStatusNotifierItem Support» in Estensioni, poi esci e rientra nella sessione. Nel frattempo, per raggiungere le impostazioni apri di nuovo Norv dalle applicazioni.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Questo desktop non ha un&apos;area di stato (vassoio di sistema), dove Norv mostra la sua icona e il suo menu. Aggiungi un&apos;area di stato o un vassoio di sistema al pannello. Nel frattempo, per raggiungere le impostazioni apri di nuovo Norv dalle applicazioni.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Qualcosa è andato storto.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv è in esecuzione in background</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>La sua icona nella barra superiore apre il menu di Norv: pause, sessioni e impostazioni.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>La sua icona nell&apos;area di stato del pannello apre il menu di Norv: pause, sessioni e impostazioni.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Blocca le applicazioni</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv chiude le applicazioni qui sotto ogni volta che si avviano.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Blocca le applicazioni a livello di sistema</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Le applicazioni restano bloccate anche quando Norv è chiuso.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Applicazioni bloccate</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Nessuna applicazione bloccata</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Aggiungi un&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Impossibile bloccare questa applicazione.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv non può bloccare se stesso né il proprio programma di supporto, altrimenti non potrebbe più sbloccare nulla.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv non è riuscito a leggere la voce desktop di questa applicazione.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv non può bloccare i siti web in %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 è in esecuzione senza l&apos;estensione di Norv: chiudi e riapri %1 perché Norv possa bloccarvi i siti web.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>I siti restano aperti nelle finestre anonime di %1. Per bloccarli anche lì, apri about:addons, scegli Norv e imposta «Esecuzione in finestre anonime» su Consenti.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>I siti restano aperti nelle finestre in incognito di %1. Per bloccarli anche lì, apri chrome://extensions, scegli Dettagli sotto Norv e attiva «Consenti in modalità in incognito». %1 disattiva poi Norv fino al riavvio: fallo prima di una sessione e riavvia %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>I siti restano aperti nelle finestre in incognito di %1. Per bloccarli anche lì, apri chrome://extensions, scegli Dettagli sotto Norv e attiva «Consenti in modalità in incognito».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Le finestre private non vengono bloccate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Alcuni siti non possono essere bloccati per l&apos;intero sistema.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Siti di streaming</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Siti di giochi</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Siti di shopping</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Social network</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Siti per adulti</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Siti di incontri</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Siti di messaggistica</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Siti di musica in streaming</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Siti di notizie</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Siti di gioco d&apos;azzardo</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Blocca tutti i siti web</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Tutti i siti web tranne quelli consentiti, a prescindere dalle categorie.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n sito web</numerusform>
            <numerusform>%n siti web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Le modifiche hanno effetto una volta applicate.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Blocca i siti web</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv controlla i browser e blocca i siti web qui sotto.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium indica «Gestito dalla tua organizzazione» perché Norv vi installa la sua estensione tramite criterio.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Blocca i siti web a livello di sistema</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>I siti web vengono bloccati per l&apos;intero sistema, anche quando l&apos;app è chiusa.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Usa una pagina di blocco personalizzata</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>I siti bloccati mostrano un file HTML a tua scelta.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Inserisci un dominio (es. %1) o un URL (es. %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Inserisci un dominio o un URL da consentire</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Dominio o URL bloccato</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Dominio o URL consentito</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Aggiungi un dominio o un URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Aggiungi un dominio o un URL consentito</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorie di siti web</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Scegli le categorie di siti web da bloccare.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Blocco nei browser</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domini e URL bloccati</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Blocca interi domini (es. %1) o URL specifici (es. %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Domini e URL consentiti</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>I domini e gli URL di questo elenco non vengono mai bloccati, anche se compaiono nell&apos;elenco sopra o in una categoria scelta.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>I browser la mostrano senza i suoi script e non carica nulla dal web: immagini e stili devono trovarsi nel file stesso.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Pagina di blocco personalizzata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n voce non è stata bloccata in %1. Il blocco a livello di sistema blocca comunque il suo sito.</numerusform>
            <numerusform>%n voci non sono state bloccate in %1. Il blocco a livello di sistema blocca comunque i loro siti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n voce non è stata bloccata in %1.</numerusform>
            <numerusform>%n voci non sono state bloccate in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Inserisci un dominio o un URL di al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Inserisci un dominio valido (es. %1) o un URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 supera 1 MiB, quindi i browser mostrano al suo posto la pagina di blocco di Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n voce è più lunga di %1 caratteri, più di quanto ogni browser conservi di un indirizzo. Accorciala o rimuovila.</numerusform>
            <numerusform>%n voci sono più lunghe di %1 caratteri, più di quanto ogni browser conservi di un indirizzo. Accorciale o rimuovile.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Rimuovi l&apos;immagine</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Scegli un&apos;immagine…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>È ora di fare una pausa</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Approfittane per fare una passeggiata o prendere un po&apos; d&apos;aria fresca</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>La pausa inizierà tra &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Rimanda di 10 minuti</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Salta la pausa</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Tra poco è ora di fare una pausa ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Fai delle pause</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Tempo tra le pause</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Aspetta mentre «Non disturbare» è attivo</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Aspetta mentre una finestra è a schermo intero</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Una presentazione, un film o un gioco.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Aspetta durante le chiamate</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Mentre un&apos;altra app usa la fotocamera o il microfono.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Una pausa che cade in quel momento arriva quando hai finito, dopo un breve avviso, e mai con più di mezz&apos;ora di ritardo.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Quando sei impegnato</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Questo desktop non avvisa Norv quando è in riproduzione un film o una presentazione, quindi in quei momenti le pause arrivano come sempre.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Timer in pausa</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Prenditi un momento per allontanarti dalla postazione.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Fai &lt;b&gt;%n&lt;/b&gt; jumping jack per chiudere la finestra o attendi &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Fai &lt;b&gt;%n&lt;/b&gt; jumping jack per chiudere la finestra o attendi &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Nessuna fotocamera disponibile. Questa finestra si chiude allo scadere del tempo.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Assicurati che la fotocamera veda tutto il tuo corpo.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Fai un passo indietro: i piedi sono fuori dall&apos;inquadratura.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Pausa per gli occhi</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Guarda qualcosa di lontano. Finisce da sola.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>È ora di fare una pausa e far riposare gli occhi.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Lontano dalla tastiera</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Riposo degli occhi</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>In modalità lontano dalla tastiera, Norv mette in pausa il conto alla rovescia se ti vede al computer durante la pausa. La finestra si chiude solo se resti lontano finché il timer non termina. Questa modalità è pensata per fare una vera pausa, lontano dal computer.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>In modalità normale, Norv sblocca siti web e applicazioni e ti lascia libero di fare ciò che vuoi durante la pausa.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>In modalità esercizi, Norv mostra una finestra a schermo intero. L&apos;unico modo per chiuderla è fare alcuni esercizi davanti alla webcam. Se la webcam non è disponibile o non ne hai una, dovrai attendere che il timer termini.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>In modalità riposo degli occhi, Norv mostra una finestra nera con il solo timer della pausa. Questa modalità fa riposare gli occhi dalla luce dello schermo senza usare la fotocamera né fare esercizi.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>In modalità semplice, Norv tiene d&apos;occhio la postura con discrezione e ti avvisa solo quando diventa davvero scorretta.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>La modalità media è simile a quella semplice, ma Norv è più attento e tollera meno scostamenti prima di segnalarti una postura scorretta.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>In modalità rigorosa, Norv controlla da vicino la postura e, se diventa scorretta, blocca lo schermo con una finestra finché non la correggi.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>In modalità promemoria, Norv ti invia promemoria periodici per controllare e correggere la postura, senza monitorarla attivamente.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Rimanda di 10 minuti</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Annulla lo spegnimento</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv non è riuscito a spegnere il computer.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv ha riscontrato un errore durante lo spegnimento del computer.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Spegni ogni sera</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, ora</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, minuto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Inizio del coprifuoco</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Fine del coprifuoco</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Avvisami</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Un promemoria compare un minuto prima che il computer si spenga.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Consenti di rimandare</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>Il promemoria può rimandare lo spegnimento di 10 minuti.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Consenti di annullare</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>Il promemoria può annullare lo spegnimento.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>Il computer si spegne in queste ore. Salva il tuo lavoro prima: il coprifuoco serve ad aiutarti a staccare e riposare.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Il computer si spegnerà tra %n secondo.</numerusform>
            <numerusform>Il computer si spegnerà tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Il computer non si spegnerà. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>È ora di staccare</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv ha bisogno del tuo permesso</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv ha bisogno del tuo permesso per funzionare in background: così può bloccare a livello di sistema i siti web e le applicazioni che distraggono, riavviarsi da solo se viene chiuso forzatamente e far rispettare il coprifuoco.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>I tuoi dati restano privati: Norv registra solo gli arresti anomali per correggere gli errori e non raccoglie nessuno dei tuoi dati. Tutto avviene in locale, sul tuo computer.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Scegli Consenti… e il sistema ti chiederà una sola volta la password di un amministratore. Da quel momento il servizio in background di Norv si avvia insieme al computer.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Attivare il servizio in background?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv ha bisogno del suo servizio in background per bloccare siti web e applicazioni quando richiesto. Il sistema ti chiederà la password di un amministratore.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Impossibile attivare il servizio in background</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Il servizio in background di Norv non è installato su questo computer. Reinstalla Norv, poi riattiva il servizio nelle impostazioni Generali.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv non è riuscito a contattare systemd, il gestore dei servizi del sistema, che attiva il suo servizio in background. Riprova nelle impostazioni Generali quando systemd è in esecuzione: serve per il blocco a livello di sistema.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Il sistema non ha concesso il permesso. Scegli di nuovo Consenti… e inserisci la password di un amministratore quando il sistema la chiede.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Il sistema non è riuscito ad avviare il servizio in background di Norv. Riprova nelle impostazioni Generali; se continua a non funzionare, riavvia il computer.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Se Norv non funziona in background, perderà alcune delle sue capacità. Nessun problema: puoi riattivarlo più tardi nelle impostazioni generali di Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Consenti a Norv di funzionare in background</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Non consentire a Norv di funzionare in background</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Il servizio in background di Norv è disattivato. Attivalo nelle impostazioni di Norv, Generali, «Esegui in background».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Il servizio in background di Norv non risponde. Riavvia il computer o, se il problema persiste, reinstalla Norv.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Settimana precedente</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Settimana successiva</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tabella</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Mostra come tabella</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Impossibile mostrare i grafici</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Mostra come grafico</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Esporta come CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Elimina la cronologia…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conserva la cronologia per</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv conserva questa cronologia solo su questo computer, nella sua cartella dei dati; non ne viene mai inviato nulla.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Esporta la cronologia in una cartella</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Impossibile scrivere la cronologia in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n file scritto in %1.</numerusform>
            <numerusform>%n file scritti in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Ciò che è più vecchio di: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Elimina la cronologia</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Cosa vuoi eliminare? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>La cronologia è stata eliminata.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Impossibile eliminare la cronologia.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Fatte</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Lontano dal computer</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Finite prima</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltate</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Rimandate</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>In attesa di «Non disturbare»</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>In attesa di una finestra a schermo intero</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>In attesa di una chiamata</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Niente di registrato</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Rispettato</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Spegnimento non riuscito</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Spegnimento annullato</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Settimana del %1</translation>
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
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Un mese</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Tre mesi</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sei mesi</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un anno</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Due anni</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Computer in uso</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Concentrazione la settimana scorsa</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Concentrazione: %1 questa settimana, con il computer in uso per %2; la settimana scorsa %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n pausa questa settimana.</numerusform>
            <numerusform>%n pause questa settimana.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Nessuna pausa registrata questa settimana.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minuti con postura corretta, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Postura corretta</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Minuti osservati</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Postura corretta, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Finestre di blocco</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Postura corretta nel %1% di %2 minuti osservati; %3 avvisi e %4 finestre di blocco.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>La postura non è stata osservata questa settimana.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Quando inizia la postura scorretta</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Volte</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Inizio postura scorretta</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>La postura scorretta è iniziata più spesso nell&apos;ora dalle %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Nessuna postura scorretta registrata questa settimana.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Tentativi durante il blocco</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Questa settimana non hai provato ad aprire nulla di bloccato.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Tentati più spesso: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Quote per i siti web</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minuti al giorno</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Usati in un giorno medio</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Limite giornaliero</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 al giorno su un limite di %3, limite raggiunto in %n giorno</numerusform>
            <numerusform>%1: %2 al giorno su un limite di %3, limite raggiunto in %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 al giorno su un limite di %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Giorno medio</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Giorni al limite</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Nessuna quota usata questa settimana.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Coprifuoco</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Sere</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Nessuna sera di coprifuoco registrata questa settimana.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Gli aggiornamenti arrivano dal gestore dei pacchetti</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv viene installato e aggiornato dal gestore dei pacchetti del sistema. Usa lo strumento di aggiornamento software per ottenere l&apos;ultima versione.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Benvenuto in Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Resta concentrato. Lavora meglio.
Il tuo nuovo compagno di produttività.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Blocchi di lavoro concentrato, senza distrazioni.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Pause programmate</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Promemoria automatici per riposare gli occhi e sgranchirti.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Coprifuoco</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Scegli un&apos;ora di spegnimento per staccare e ricaricarti.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoraggio della postura</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Avvisi dalla fotocamera quando ti ingobbisci o sporgi la testa in avanti.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Quote di tempo</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Concediti un tempo limitato sui siti web che distraggono.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Altamente configurabile</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Adatta ogni dettaglio al tuo modo di lavorare.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Pensato per la concentrazione</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Tutto ciò che serve per abitudini di lavoro più sane.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Benvenuto in Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Blocco di siti web e app</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Blocca qualsiasi sito web o app durante la sessione.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Tra poco è ora di fare una pausa</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>La pausa inizierà tra %n secondo.</numerusform>
            <numerusform>La pausa inizierà tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Pause automatiche integrate nella sessione. Ricevi un promemoria prima che inizino.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Vedi a colpo d&apos;occhio il tempo rimanente sul bordo dello schermo.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Bloccato fino alla fine.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Parte secondo programma.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Configurabile</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Ogni sessione a modo tuo.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Seleziona un file HTML per la pagina di blocco personalizzata</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Scegli un&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Scegli un&apos;immagine da usare come sfondo durante le pause per gli occhi</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Seleziona l&apos;applicazione da bloccare</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Impossibile salvare la modifica.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Le impostazioni supererebbero la dimensione massima che Norv può conservare (%1 MiB). Rimuovi alcune voci, ad esempio siti web bloccati, e riprova.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Postura scorretta rilevata</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Siediti dritto e correggi la postura.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoraggio della postura</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Postura scorretta rilevata</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Siediti dritto e correggi la postura per chiudere questa finestra.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Ogni 5 minuti</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Ogni 10 minuti</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Ogni 15 minuti</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Ogni 30 minuti</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Ogni 45 minuti</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Ogni 90 minuti</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Ogni 2 ore</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Controlla la postura</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frequenza dei promemoria</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Ricalibra</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Siediti dritto, poi scegli Ricalibra</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Gli avvisi sulla postura richiedono le notifiche</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Gli avvisi sulla postura compaiono come notifiche, ma su questo desktop non risponde nessun servizio di notifica. Avviane uno (quasi tutti i desktop ne hanno uno integrato), poi controlla di nuovo.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>La postura si vede meglio quando la fotocamera ti inquadra di lato.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Calibrazione della postura</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Avanzamento della calibrazione</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Mantieni questa posizione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Anteprima della fotocamera</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Il monitoraggio della postura è disattivato: %1 Scegli la modalità promemoria per ricevere promemoria senza fotocamera.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Rigorosa</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Siediti dritto, come vorresti stare seduto, e guarda lo schermo.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Non sembra una posizione eretta</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv non è riuscito a calibrare</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Resta fermo per qualche secondo.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv non ti vede. Siediti davanti alla fotocamera.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Resta fermo.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Le spalle sono fuori dall&apos;inquadratura. Inclina lo schermo verso di te o siediti più indietro.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Guarda lo schermo.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>La testa sembra incassata tra le spalle. Norv misura la postura rispetto alla posizione che calibri, quindi siediti dritto e riprova, oppure mantieni questa posizione se è così che stai seduto dritto.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>La testa sembra protesa in avanti. Norv misura la postura rispetto alla posizione che calibri, quindi siediti dritto e riprova, oppure mantieni questa posizione se è così che stai seduto dritto.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Dalla fotocamera non è arrivata nessuna immagine. Controlla che nessun&apos;altra app la stia usando, poi riprova.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Il monitoraggio della postura non è attivo, quindi la fotocamera non può vederti. Attivalo, poi riprova.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv non ti vedeva. Siediti davanti alla fotocamera, poi riprova.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Le spalle erano fuori dall&apos;inquadratura. Inclina lo schermo verso di te o siediti più indietro, poi riprova.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Stavi guardando altrove. Guarda lo schermo, poi riprova.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Ti sei mosso troppo. Resta fermo per qualche secondo, poi riprova.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Ora Norv misura la postura rispetto a questa posizione.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Inclina lo schermo verso di te o siediti più indietro: le spalle sono fuori dall&apos;inquadratura.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Sembra che la fotocamera si sia spostata dalla calibrazione. Siediti dritto, poi scegli Ricalibra.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv non può usare la fotocamera.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Vai alle impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Non è stato possibile avviare nessuna fotocamera.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Monitoraggio della postura in pausa mentre un&apos;altra app usa la fotocamera.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv non è riuscito a misurare la tua postura dritta. Siediti dritto di fronte allo schermo, poi scegli Ricalibra.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Sei al bordo dell&apos;immagine della fotocamera. Siediti davanti alla fotocamera.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>La fotocamera ti vede di sbieco. Mettila davanti a te o del tutto di lato, poi scegli Ricalibra.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>È troppo buio perché la fotocamera ti veda. Accendi una luce.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Attenzione alla postura</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Siediti dritto e correggi la postura.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv non è riuscito a caricare i modelli della postura.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Monitoraggio della postura non disponibile</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv non è riuscito a caricare i modelli della postura, quindi il monitoraggio della postura è disattivato.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Pause con esercizi non disponibili</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv non è riuscito a caricare il modello degli esercizi, quindi le pause con esercizi si svolgono come pause normali.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv non è riuscito ad avviare la sessione di lavoro</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Vuoi avviare la sessione successiva?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>La sessione successiva inizierà subito.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Nessuna sessione di lavoro profondo</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Una sessione è un periodo di lavoro concentrato con pause e blocchi propri.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Durante una sessione, le altre funzioni di Norv vanno in pausa.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Buono a sapersi</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>È in corso un&apos;altra sessione</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>È in corso una pausa</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Eliminare la sessione?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv non è riuscito a caricare le sessioni.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Impossibile avviare questa sessione.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Questa sessione è già attiva.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv non riesce ad avviare la sessione.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Impossibile salvare la sessione.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv non è riuscito a salvare la sessione a causa di un errore.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Impossibile eliminare la sessione.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Non puoi eliminare una sessione attiva. Attendi che la sessione finisca prima di eliminarla.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Impossibile eliminare questa sessione.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv non è riuscito a eliminare questa sessione a causa di un errore.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Blocca i siti web a livello di sistema</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>I siti web restano bloccati per l&apos;intero sistema, anche ad app chiusa, fino alla fine della sessione.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorie di siti web</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domini e URL bloccati</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Inserisci un dominio (es. youtube.com) o un URL (es. https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Dominio o URL bloccato</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Aggiungi un dominio o un URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Domini consentiti</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>I domini di questo elenco non vengono mai bloccati durante la sessione.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Inserisci un dominio da consentire</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Dominio consentito</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Aggiungi un dominio consentito</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Blocca i siti web</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv blocca i siti web scelti qui sotto.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Aggiungi un&apos;applicazione</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Blocca le applicazioni</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv chiude le applicazioni scelte qui sotto.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Sessione di lavoro profondo</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Dai un nome alla sessione.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Seleziona almeno un giorno per programmare una sessione.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Ogni 5 minuti</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Ogni 10 minuti</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Ogni 15 minuti</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Ogni 30 minuti</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Ogni 45 minuti</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Ogni 90 minuti</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Ogni 2 ore</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Domini bloccati: %1 · Domini consentiti: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Applicazioni bloccate: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Durata, ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Durata, minuti</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Una nuova sessione inizia subito quando questa finisce.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Mostra il pannello del conto alla rovescia</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Mostra il tempo rimanente della sessione nel pannello del conto alla rovescia durante il lavoro.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Blocca Monitor di sistema</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Monitor di sistema è bloccato durante la sessione, così non si può usare per chiudere Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Spegni alla fine della sessione</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Il computer si spegne quando la sessione (e l&apos;eventuale pausa) è finita. Norv deve funzionare in background.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>ora</numerusform>
            <numerusform>ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>La sessione inizia da sola nei giorni e negli orari scelti.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>La fine deve essere dopo l&apos;inizio, nello stesso giorno.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Avvia secondo un programma</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Termina con una pausa</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv ti fa fare una pausa alla fine della sessione.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frequenza dei promemoria</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Controlla la postura</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv controlla la tua postura durante la sessione e ti ricorda di stare seduto bene.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blocco dei siti web</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Blocco delle app</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Pannello del conto alla rovescia</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Vuoi davvero eliminare «%1»? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 h</translation>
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
        <translation>rimanenti</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Avvia la sessione</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Modifica la sessione</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Elimina la sessione</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n voce di questa sessione è più lunga di %1 caratteri, più di quanto ogni browser conservi di un indirizzo. Modifica la sessione per accorciarla o rimuoverla.</numerusform>
            <numerusform>%n voci di questa sessione sono più lunghe di %1 caratteri, più di quanto ogni browser conservi di un indirizzo. Modifica la sessione per accorciarle o rimuoverle.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Condividi idee e suggerimenti o segnalaci un problema. Per ricevere una risposta, scrivi al supporto via email.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Commento inviato. Grazie!</translation>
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
        <translation>Impossibile inviare il commento: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Scrivi il tuo commento prima di inviarlo.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Il commento deve avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Si è verificato un errore. Contattaci all&apos;indirizzo %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Consenti a Norv di funzionare in background</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● In esecuzione</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv funziona in background per bloccare le distrazioni e far rispettare il coprifuoco, anche quando l&apos;app è chiusa.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv si avvia quando accedi.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Riavvia se chiuso</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv si riavvia quando viene chiuso o terminato. Non si può cambiare durante una sessione di lavoro profondo. Norv deve funzionare in background.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Ripristina le impostazioni</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>La fotocamera usata durante le pause e per il monitoraggio della postura.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nessuna fotocamera trovata</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Si è verificato un errore sconosciuto. Riprova.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Sezioni delle impostazioni</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Impostazioni di Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoraggio della postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blocco dei siti web</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Quote per i siti web</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Blocco delle applicazioni</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Coprifuoco</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>La tua settimana</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Se una sessione non è terminata come doveva e siti web o applicazioni restano bloccati, un codice del nostro supporto interrompe tutto.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Inserisci il codice</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Codice del supporto</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Interrompi tutto</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Tutti i blocchi interrotti</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv ha terminato le sessioni e i blocchi, e il servizio in background ha ricevuto la richiesta di rimuovere i suoi blocchi.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Blocco interrotto solo in Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Sessioni e blocchi sono stati interrotti nell&apos;applicazione, ma il servizio in background non era raggiungibile, quindi il blocco a livello di sistema potrebbe essere ancora attivo. Consenti a Norv di funzionare in background nelle impostazioni Generali, poi riprova.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Il codice non è valido. Puoi ottenere un codice valido contattando il supporto.</translation>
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
        <translation>Fine sessione tra</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Fine pausa tra</translation>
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
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Accesso alla fotocamera necessario</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Impossibile accedere alla fotocamera</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv ha bisogno di accedere alla fotocamera. Consenti l&apos;accesso alla fotocamera nelle impostazioni del sistema.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv non può accedere alla fotocamera perché la fotocamera è soggetta a restrizioni.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv non è riuscito a leggere lo stato di autorizzazione della fotocamera.</translation>
    </message>
</context>
</TS>
