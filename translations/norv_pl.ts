<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Wpisz adres e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>To konto nie istnieje.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>np. Media społecznościowe</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nazwa listy</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Witryna do dodania</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Nie dodano jeszcze żadnych witryn</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Witryny</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Dzienny limit</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Edytuj listę witryn</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Dodaj limit dla listy witryn</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Ta witryna jest już na liście.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Wpisz nazwę listy.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Dodaj co najmniej jedną witrynę.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Dodaj limit dla witryny</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Domena witryny</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Dzienny limit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Wpisz prawidłowy adres URL lub domenę.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Dzienny limit, ilość</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Dzienny limit, jednostka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>np. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Wpisz prawidłową domenę (np. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Wpisz prawidłową liczbę.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Limit musi być większy niż 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Limit nie może przekraczać 24 godzin.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Pokaż witryny</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Ukryj witryny</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Limit: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n witryna</numerusform>
            <numerusform>%n witryny</numerusform>
            <numerusform>%n witryn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Ogranicz czas w witrynach</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Dodaj witrynę</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Dodaj listę</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Brak limitów dla witryn. Dodaj witrynę, aby ograniczyć jej dzienne użycie.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Witryny</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Brak list witryn. Lista dzieli jeden limit między swoje witryny.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Listy witryn</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Limit to dzienny czas przeznaczony na witrynę. Po jego wykorzystaniu witryna jest zablokowana do północy; każdy dzień zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Jak działają limity</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv nie mógł rozpocząć blokowania.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Witryny, aplikacje i przerwy mogą nie być obsługiwane, dopóki Norv nie zostanie ponownie uruchomiony. Przyczyna: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Nie można odczytać historii</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv odłożył uszkodzony plik jako %1 i rozpoczął nową historię. Sesje i przerwy działają jak dotąd.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Nie można zapisać historii</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Dysk jest pełny. Norv przechowuje to, co się dzieje, aż znów będzie miejsce; sesje i przerwy działają jak dotąd.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv nie może zapisywać w %1. Sesje i przerwy działają jak dotąd; to, co się dzieje, jest przechowywane, dopóki zapis w folderze nie będzie możliwy.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv nie mógł otworzyć historii. Sesje i przerwy działają jak dotąd.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Przywrócić wszystkie ustawienia?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Wszystkie ustawienia wrócą do wartości domyślnych. Tej czynności nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Nie można odczytać zapisanego stanu Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv uruchomił się jak za pierwszym razem. Poprzedni plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv uruchomił się z ustawieniami domyślnymi. Poprzedni plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv uruchomił się z ustawieniami domyślnymi. Nie udało się odłożyć pliku na bok; zostanie zastąpiony przy następnej zmianie.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Nie można odczytać ustawień.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Blokowanie na poziomie systemu nie jest aktywne.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Usługa Norv działająca w tle jest włączona, ale nie odpowiada. Dopóki nie zacznie znów działać, ta sesja blokuje witryny i aplikacje tylko z poziomu Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Błąd wczytywania sesji</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Brak dostępnych sesji</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Wstrzymaj przerwy</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Na 1 godzinę</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Do jutra</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Wznów przerwy</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Twój tydzień</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Praca głęboka</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · przerwa · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · trwa przerwa</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · trwa</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Przerwa · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Trwa przerwa</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Przerwa za %n min · była nieobecność</numerusform>
            <numerusform>Przerwa za %n min · była nieobecność</numerusform>
            <numerusform>Przerwa za %n min · była nieobecność</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Przerwa za %n min</numerusform>
            <numerusform>Przerwa za %n min</numerusform>
            <numerusform>Przerwa za %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Przerwa czeka, aż znajdziesz chwilę</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Przerwy są wyłączone</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>zostało mniej niż 1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>została %n min</numerusform>
            <numerusform>zostały %n min</numerusform>
            <numerusform>zostało %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Przerwy wstrzymane do jutra</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Przerwy wstrzymane do %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv nie ma ikony w tym środowisku</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME pokazuje ikony stanu tylko z rozszerzeniem. Zainstaluj pakiet gnome-shell-extension-appindicator, włącz „AppIndicator and KStatusNotifierItem Support” w Rozszerzeniach, a potem wyloguj się i zaloguj ponownie. Do tego czasu otwieraj Norv ponownie z listy aplikacji, aby dostać się do ustawień.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>To środowisko nie ma obszaru stanu (zasobnika systemowego), w którym Norv pokazuje swoją ikonę i menu. Dodaj obszar stanu lub zasobnik systemowy do panelu. Do tego czasu otwieraj Norv ponownie z listy aplikacji, aby dostać się do ustawień.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Nie można rozpocząć sesji.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Coś poszło nie tak.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv działa w tle</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Jego ikona na górnym pasku otwiera menu Norv: przerwy, sesje i ustawienia.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Jego ikona w obszarze stanu panelu otwiera menu Norv: przerwy, sesje i ustawienia.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Blokuj aplikacje</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv zamyka poniższe aplikacje za każdym razem, gdy się uruchomią.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Blokuj aplikacje na poziomie systemu</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Aplikacje pozostają zablokowane, nawet gdy Norv jest zamknięty.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Zablokowane aplikacje</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Brak zablokowanych aplikacji</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Dodaj aplikację</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Nie można zablokować tej aplikacji.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv nie może zablokować siebie ani swojego programu pomocniczego, bo nie mógłby już niczego odblokować.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv nie mógł odczytać pliku .desktop tej aplikacji.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv nie może blokować witryn w przeglądarce %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 działa bez rozszerzenia Norv: zamknij i otwórz ponownie przeglądarkę %1, aby Norv mógł w niej blokować witryny.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Witryny pozostają otwarte w oknach prywatnych przeglądarki %1. Aby blokować je także tam, otwórz about:addons, wybierz Norv i ustaw „Działanie w oknach prywatnych” na Zezwalaj.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Witryny pozostają otwarte w oknach incognito przeglądarki %1. Aby blokować je także tam, otwórz chrome://extensions, wybierz Szczegóły pod Norv i włącz „Zezwalaj w trybie incognito”. %1 wyłącza wtedy Norv aż do ponownego uruchomienia: zrób to przed sesją i uruchom ponownie przeglądarkę %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Witryny pozostają otwarte w oknach incognito przeglądarki %1. Aby blokować je także tam, otwórz chrome://extensions, wybierz Szczegóły pod Norv i włącz „Zezwalaj w trybie incognito”.</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Okna prywatne nie są blokowane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Niektórych witryn nie można zablokować w całym systemie.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Witryny ze streamingiem</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Witryny z grami</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Sklepy internetowe</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Serwisy społecznościowe</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Witryny dla dorosłych</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Serwisy randkowe</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Komunikatory internetowe</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Serwisy streamingowe z muzyką</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Serwisy informacyjne</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Serwisy hazardowe</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Blokuj wszystkie witryny</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Każda witryna poza dozwolonymi, niezależnie od kategorii.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n witryna</numerusform>
            <numerusform>%n witryny</numerusform>
            <numerusform>%n witryn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Zmiany zaczną obowiązywać po zastosowaniu.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Blokuj witryny</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv obserwuje przeglądarki i blokuje poniższe witryny.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium wyświetla „Zarządzana przez Twoją organizację”, ponieważ Norv instaluje w nim swoje rozszerzenie za pomocą zasad.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Blokuj witryny na poziomie systemu</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Witryny są blokowane w całym systemie, nawet gdy aplikacja jest zamknięta.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Używaj własnej strony blokady</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Zablokowane witryny pokazują wybrany plik HTML.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Wpisz domenę (np. %1) lub adres URL (np. %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Wpisz domenę lub adres URL do dopuszczenia</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Zablokowana domena lub adres URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Dozwolona domena lub adres URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Dodaj domenę lub adres URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Dodaj dozwoloną domenę lub adres URL</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Kategorie witryn</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Wybierz kategorie witryn do zablokowania.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Blokowanie w przeglądarkach</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Zablokowane domeny i adresy URL</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Blokuj całe domeny (np. %1) lub konkretne adresy URL (np. %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Dozwolone domeny i adresy URL</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Domeny i adresy URL z tej listy nigdy nie są blokowane, nawet jeśli wymienia je lista powyżej lub wybrana kategoria.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Przeglądarki pokazują ją bez skryptów i nie wczytuje ona niczego z sieci: obrazy i style muszą być w samym pliku.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Własna strona blokady</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Anuluj zmiany</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n wpisu nie udało się zablokować w przeglądarce %1. Blokowanie na poziomie systemu nadal blokuje jego witrynę.</numerusform>
            <numerusform>%n wpisów nie udało się zablokować w przeglądarce %1. Blokowanie na poziomie systemu nadal blokuje ich witryny.</numerusform>
            <numerusform>%n wpisów nie udało się zablokować w przeglądarce %1. Blokowanie na poziomie systemu nadal blokuje ich witryny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n wpisu nie udało się zablokować w przeglądarce %1.</numerusform>
            <numerusform>%n wpisów nie udało się zablokować w przeglądarce %1.</numerusform>
            <numerusform>%n wpisów nie udało się zablokować w przeglądarce %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Wpisz domenę lub adres URL o długości najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Wpisz prawidłową domenę (np. %1) lub adres URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 ma ponad 1 MiB, więc przeglądarki pokazują zamiast niej stronę blokady Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n wpis ma więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Skróć go lub usuń.</numerusform>
            <numerusform>%n wpisy mają więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Skróć je lub usuń.</numerusform>
            <numerusform>%n wpisów ma więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Skróć je lub usuń.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Wybierz obraz…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Czas na przerwę</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Wykorzystaj tę chwilę na spacer lub zaczerpnij świeżego powietrza</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Przerwa zacznie się za &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Zacznij teraz</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Odłóż o 10 minut</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pomiń przerwę</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Niedługo czas na przerwę ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Rób przerwy</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Długość przerwy</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Czas między przerwami</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Czekaj, gdy włączone jest „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Czekaj, gdy okno jest na pełnym ekranie</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Prezentacja, film lub gra.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Czekaj w trakcie rozmów</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Gdy inna aplikacja używa kamery lub mikrofonu.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Przerwa, która wypadnie w tym czasie, przyjdzie po jego zakończeniu, po krótkim powiadomieniu, i nigdy ponad pół godziny później.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Gdy jesteś zajęty</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>To środowisko nie informuje Norv, kiedy odtwarzany jest film lub pokaz slajdów, więc przerwy przychodzą wtedy jak zwykle.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Minutnik wstrzymany</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Odejdź na chwilę od swojego stanowiska.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Zrób &lt;b&gt;%n&lt;/b&gt; pajacyk, aby zamknąć okno, lub poczekaj &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Zrób &lt;b&gt;%n&lt;/b&gt; pajacyki, aby zamknąć okno, lub poczekaj &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Zrób &lt;b&gt;%n&lt;/b&gt; pajacyków, aby zamknąć okno, lub poczekaj &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Brak dostępnej kamery. To okno zamknie się, gdy upłynie czas.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Upewnij się, że kamera widzi całą Twoją sylwetkę.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Cofnij się: stopy są poza kadrem kamery.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Przerwa dla oczu</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Popatrz na coś w oddali. Przerwa skończy się sama.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Czas na przerwę i odpoczynek dla oczu.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Z dala od klawiatury</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Odpoczynek dla oczu</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>W trybie z dala od klawiatury Norv wstrzymuje odliczanie, jeśli w trakcie przerwy wykryje Cię przy komputerze. Okno można zamknąć tylko, pozostając z dala, aż minutnik dobiegnie końca. Ten tryb jest dla tych, którzy chcą zrobić prawdziwą przerwę, z dala od komputera.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>W trybie zwykłym Norv odblokowuje witryny i aplikacje i pozwala robić w czasie przerwy, co tylko chcesz.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>W trybie ćwiczeń Norv wyświetla okno na pełnym ekranie. Można je zamknąć tylko, wykonując kilka ćwiczeń przed kamerą internetową. Jeśli kamera jest niedostępna lub jej nie masz, trzeba poczekać, aż minutnik dobiegnie końca.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>W trybie odpoczynku dla oczu Norv wyświetla czarne okno z samym minutnikiem przerwy. Ten tryb daje oczom odpocząć od światła ekranu, bez kamery i bez ćwiczeń.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>W trybie prostym Norv dyskretnie obserwuje Twoją postawę i ostrzega tylko wtedy, gdy staje się naprawdę zła.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Tryb średni jest podobny do prostego, ale Norv jest uważniejszy i toleruje mniejsze odchylenia, zanim zwróci uwagę na złą postawę.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>W trybie ścisłym Norv uważnie obserwuje Twoją postawę, a gdy stanie się zła, blokuje ekran oknem, dopóki jej nie poprawisz.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>W trybie przypomnień Norv co jakiś czas przypomina, by sprawdzić i poprawić postawę, bez aktywnego jej monitorowania.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Odłóż o 10 minut</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Anuluj wyłączenie</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv nie mógł wyłączyć komputera.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv napotkał błąd podczas wyłączania komputera.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Wyłączaj komputer co wieczór</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, godzina</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, minuta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Początek ciszy nocnej</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Koniec ciszy nocnej</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij mi</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Przypomnienie pojawia się minutę przed wyłączeniem komputera.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Zezwalaj na odkładanie</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>Przypomnienie może odłożyć wyłączenie o 10 minut.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Zezwalaj na anulowanie</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>Przypomnienie może anulować wyłączenie.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>W tych godzinach komputer się wyłącza. Zapisz wcześniej swoją pracę: cisza nocna ma pomóc Ci przestać i odpocząć.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Komputer wyłączy się za %n sekundę.</numerusform>
            <numerusform>Komputer wyłączy się za %n sekundy.</numerusform>
            <numerusform>Komputer wyłączy się za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Komputer się nie wyłączy. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Czas się odłączyć</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv potrzebuje Twojej zgody</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv potrzebuje Twojej zgody na działanie w tle, aby blokować na poziomie systemu rozpraszające witryny i aplikacje, samoczynnie uruchamiać się ponownie po wymuszonym zamknięciu i pilnować ciszy nocnej.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Twoje dane pozostają prywatne — Norv zapisuje tylko awarie w celu usuwania błędów i nie zbiera żadnych Twoich danych. Wszystko dzieje się lokalnie, na Twoim komputerze.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Wybierz Zezwól…, a system jednorazowo poprosi o hasło administratora. Od tej pory usługa Norv działająca w tle uruchamia się razem z komputerem.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Zezwól…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Włączyć usługę działającą w tle?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv potrzebuje swojej usługi działającej w tle, aby na żądanie blokować witryny i aplikacje. System poprosi o hasło administratora.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Nie można włączyć usługi działającej w tle</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Usługa Norv działająca w tle nie jest zainstalowana na tym komputerze. Zainstaluj Norv ponownie, a potem znów włącz usługę w ustawieniach ogólnych.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv nie mógł połączyć się z systemd, menedżerem usług systemu, który włącza jego usługę działającą w tle. Spróbuj ponownie w ustawieniach ogólnych, gdy systemd będzie działać; blokowanie na poziomie systemu go wymaga.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>System nie udzielił zgody. Wybierz ponownie Zezwól… i wpisz hasło administratora, gdy system o nie poprosi.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>System nie mógł uruchomić usługi Norv działającej w tle. Spróbuj ponownie w ustawieniach ogólnych; jeśli nadal się nie uda, uruchom ponownie komputer.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Bez działania w tle Norv straci część swoich możliwości. Bez obaw — można je później włączyć w ustawieniach ogólnych Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Pozwól Norv działać w tle</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Nie pozwalaj Norv działać w tle</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Usługa Norv działająca w tle jest wyłączona. Włącz ją w ustawieniach Norv: Ogólne, „Działanie w tle”.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Usługa Norv działająca w tle nie odpowiada. Uruchom ponownie komputer, a jeśli to się powtarza, zainstaluj Norv ponownie.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Poprzedni tydzień</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Następny tydzień</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tabela</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Pokaż jako tabelę</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Nie można pokazać wykresów</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Pokaż jako wykres</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Eksportuj jako CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Usuń historię…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Przechowuj historię przez</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv przechowuje tę historię tylko na tym komputerze, w swoim folderze danych; nic z niej nigdy nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Eksportuj historię do folderu</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Eksportowanie…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Nie udało się zapisać historii w %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>Zapisano %n plik w %1.</numerusform>
            <numerusform>Zapisano %n pliki w %1.</numerusform>
            <numerusform>Zapisano %n plików w %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Starsze niż: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Usuń historię</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Co usunąć? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>Historia została usunięta.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Nie udało się usunąć historii.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Odbyte</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Z dala od komputera</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Zakończone wcześniej</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Odłożone</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Czekały na „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Czekały na okno pełnoekranowe</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Czekały na koniec rozmowy</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nic nie zapisano</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Dotrzymana</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłączono komputer</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Wyłączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Wyłączenie anulowane</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Początek tygodnia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Bezterminowo</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Trzy miesiące</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sześć miesięcy</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Dwa lata</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Komputer w użyciu</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Skupienie w zeszłym tygodniu</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Skupienie w tym tygodniu: %1, komputer w użyciu przez %2; w zeszłym tygodniu: %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n przerwa w tym tygodniu.</numerusform>
            <numerusform>%n przerwy w tym tygodniu.</numerusform>
            <numerusform>%n przerw w tym tygodniu.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>W tym tygodniu nie zapisano żadnej przerwy.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postawa</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minuty prostej postawy, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Prosta postawa</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Obserwowane minuty</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Prosta postawa, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerty</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Okna blokady</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Prosta postawa przez %1% z %2 obserwowanych minut; alerty: %3, okna blokady: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>W tym tygodniu postawa nie była obserwowana.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Kiedy zaczynasz się garbić</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Razy</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Początek garbienia</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Garbienie zaczynało się najczęściej w godzinie od %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>W tym tygodniu nie zapisano garbienia.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Próby mimo blokady</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>W tym tygodniu nie było prób otwarcia niczego zablokowanego.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Najczęstsze próby: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Limity czasu witryn</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minuty dziennie</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Użycie w przeciętnym dniu</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Dzienny limit</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 dziennie przy limicie %3, dni z osiągniętym limitem: %n</numerusform>
            <numerusform>%1: %2 dziennie przy limicie %3, dni z osiągniętym limitem: %n</numerusform>
            <numerusform>%1: %2 dziennie przy limicie %3, dni z osiągniętym limitem: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 dziennie przy limicie %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Przeciętny dzień</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Dni z osiągniętym limitem</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>W tym tygodniu nie użyto żadnego limitu.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Cisza nocna</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Wieczory</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>W tym tygodniu nie zapisano żadnego wieczoru z ciszą nocną.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Aktualizacje pochodzą z menedżera pakietów</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv jest instalowany i aktualizowany przez menedżera pakietów systemu. Użyj narzędzia do aktualizacji oprogramowania, aby pobrać najnowszą wersję.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Witaj w Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Zachowaj skupienie. Pracuj lepiej.
Twój nowy towarzysz produktywności.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Bloki skupionej pracy bez żadnych rozpraszaczy.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Zaplanowane przerwy</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Automatyczne przypomnienia, by dać odpocząć oczom i się rozciągnąć.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Cisza nocna</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Ustaw godzinę wyłączenia, by się odłączyć i naładować baterie.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitorowanie postawy</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Ostrzeżenia z kamery, gdy się garbisz lub wysuwasz głowę do przodu.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Limity czasu</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Daj sobie ograniczony czas na rozpraszające witryny.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Bogate możliwości ustawień</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Dopasuj każdy szczegół do swojego stylu pracy.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Stworzony dla skupienia</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Wszystko, czego potrzeba do zdrowszych nawyków w pracy.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Witaj w Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Blokowanie witryn i aplikacji</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Blokuj dowolną witrynę lub aplikację w trakcie sesji.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Niedługo czas na przerwę</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Przerwa zacznie się za %n sekundę.</numerusform>
            <numerusform>Przerwa zacznie się za %n sekundy.</numerusform>
            <numerusform>Przerwa zacznie się za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Automatyczne przerwy wbudowane w sesję. Przypomnienie przed każdą przerwą.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Pozostały czas na pierwszy rzut oka, przy krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Tryb skupienia</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Bez wyjścia aż do końca.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Automatyczny start</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Według harmonogramu.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Dopasowanie</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Każda sesja po Twojemu.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Wybierz plik HTML własnej strony blokady</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Pliki HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Wybierz obraz tła</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Wybierz plik obrazu jako tło przerw dla oczu</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Wybierz aplikację do zablokowania</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Zablokuj</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Nie można zapisać zmiany.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Ustawienia przekroczyłyby rozmiar, który Norv może przechować (%1 MiB). Usuń część wpisów, na przykład zablokowanych witryn, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Wykryto złą postawę</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Wyprostuj się i popraw postawę.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitorowanie postawy</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Wykryto złą postawę</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Wyprostuj się i popraw postawę, aby zamknąć to okno.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Co 5 minut</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Co 10 minut</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Co 15 minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Co 30 minut</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Co 45 minut</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Co 90 minut</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Co 2 godziny</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Obserwuj postawę</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Częstotliwość przypomnień</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Kalibruj ponownie</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Wyprostuj się, a potem wybierz Kalibruj ponownie</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Ostrzeżenia o postawie wymagają powiadomień</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Ostrzeżenia o postawie są wyświetlane jako powiadomienia, a w tym środowisku nie odpowiada żadna usługa powiadomień. Uruchom ją (większość środowisk ma wbudowaną), a potem sprawdź ponownie.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Postawę najlepiej widać, gdy kamera patrzy z boku.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Kalibracja postawy</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Postęp kalibracji</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Zachowaj tę pozycję</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Podgląd z kamery</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Monitorowanie postawy jest wyłączone: %1 Wybierz tryb przypomnień, aby otrzymywać przypomnienia bez kamery.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Prosty</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Ścisły</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Usiądź prosto, tak jak chcesz siedzieć, i patrz na ekran.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>To nie wygląda na wyprostowaną pozycję</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv nie mógł przeprowadzić kalibracji</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Skalibrowano</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Nie ruszaj się przez kilka sekund.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv Cię nie widzi. Usiądź przed kamerą.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Nie ruszaj się.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Ramiona są poza kadrem kamery. Przechyl ekran do siebie lub usiądź dalej.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Patrz na ekran.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Głowa wydaje się nisko osadzona między ramionami. Norv mierzy postawę względem pozycji z kalibracji, więc usiądź prosto i spróbuj ponownie albo zachowaj tę pozycję, jeśli tak właśnie siedzisz prosto.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Głowa wydaje się wysunięta do przodu. Norv mierzy postawę względem pozycji z kalibracji, więc usiądź prosto i spróbuj ponownie albo zachowaj tę pozycję, jeśli tak właśnie siedzisz prosto.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Z kamery nie dotarł żaden obraz. Sprawdź, czy nie używa jej inna aplikacja, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Monitorowanie postawy nie działa, więc kamera nie może Cię zobaczyć. Włącz je i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv Cię nie widział. Usiądź przed kamerą i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Ramiona były poza kadrem kamery. Przechyl ekran do siebie lub usiądź dalej i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Wzrok był odwrócony od ekranu. Popatrz na ekran i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Za dużo ruchu. Nie ruszaj się przez kilka sekund i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv mierzy teraz postawę względem tej pozycji.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Przechyl ekran do siebie lub usiądź dalej: ramiona są poza kadrem kamery.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Wygląda na to, że kamera została przesunięta od czasu kalibracji. Wyprostuj się, a potem wybierz Kalibruj ponownie.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv nie może używać kamery.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Przejdź do ustawień</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Nie udało się uruchomić żadnej kamery.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Monitorowanie postawy wstrzymane, gdy inna aplikacja używa kamery.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv nie zdołał zmierzyć Twojej prostej postawy. Usiądź prosto przodem do ekranu, a potem wybierz Kalibruj ponownie.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Jesteś na skraju obrazu z kamery. Usiądź przed kamerą.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>Kamera widzi Cię pod kątem. Ustaw ją przed sobą albo całkiem z boku, a potem wybierz Kalibruj ponownie.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Jest zbyt ciemno, by kamera Cię widziała. Włącz światło.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Pamiętaj o postawie</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Wyprostuj się i popraw postawę.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv nie mógł wczytać modeli postawy.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Monitorowanie postawy niedostępne</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv nie mógł wczytać modeli postawy, dlatego monitorowanie postawy jest wyłączone.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Przerwy z ćwiczeniami niedostępne</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv nie mógł wczytać modelu ćwiczeń, dlatego przerwy z ćwiczeniami działają jak zwykłe przerwy.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv nie mógł rozpocząć sesji pracy</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Rozpocząć następną sesję?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>Następna sesja rozpocznie się natychmiast.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Brak sesji pracy głębokiej</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Sesja to okres skupionej pracy z własnymi przerwami i blokadami.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>W trakcie sesji pozostałe funkcje Norv są wstrzymane.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Warto wiedzieć</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Trwa inna sesja</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Trwa przerwa</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Usunąć sesję?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv nie mógł wczytać Twoich sesji.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Nie można rozpocząć tej sesji.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Ta sesja jest już aktywna.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv nie może rozpocząć sesji.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Nie można zapisać sesji.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv nie mógł zapisać sesji, ponieważ wystąpił błąd.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Nie można usunąć sesji.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Nie można usunąć aktywnej sesji. Zaczekaj, aż sesja się skończy, a potem ją usuń.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Nie można usunąć tej sesji.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv nie mógł usunąć tej sesji, ponieważ wystąpił błąd.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Blokuj witryny na poziomie systemu</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Witryny pozostają zablokowane w całym systemie, nawet gdy aplikacja jest zamknięta, aż do końca sesji.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Kategorie witryn</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Zablokowane domeny i adresy URL</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Wpisz domenę (np. youtube.com) lub adres URL (np. https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Zablokowana domena lub adres URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Dodaj domenę lub adres URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Dozwolone domeny</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Domeny z tej listy nigdy nie są blokowane w trakcie sesji.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Wpisz domenę do dopuszczenia</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Dozwolona domena</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Dodaj dozwoloną domenę</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Blokuj witryny</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv blokuje wybrane poniżej witryny.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Witryny</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Blokuj aplikacje</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv zamyka wybrane poniżej aplikacje.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikacje</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Sesja pracy głębokiej</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Nadaj sesji nazwę.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Wybierz co najmniej jeden dzień, aby zaplanować sesję.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Co 5 minut</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Co 10 minut</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Co 15 minut</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Co 30 minut</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Co 45 minut</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Co 90 minut</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Co 2 godziny</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Zablokowane domeny: %1 · Dozwolone domeny: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Zablokowane aplikacje: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Czas trwania, godziny</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Czas trwania, minuty</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Nowa sesja rozpoczyna się zaraz po zakończeniu tej.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Pokazuj panel odliczania</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Pokazuje pozostały czas sesji w panelu odliczania podczas pracy.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Blokuj Monitor systemu</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Monitor systemu jest zablokowany w trakcie sesji, więc nie da się nim zakończyć Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Wyłącz komputer po sesji</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Komputer wyłącza się, gdy sesja (i ewentualna przerwa po niej) dobiegnie końca. Wymaga to działania Norv w tle.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>godzina</numerusform>
            <numerusform>godziny</numerusform>
            <numerusform>godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minuta</numerusform>
            <numerusform>minuty</numerusform>
            <numerusform>minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>Sesja rozpoczyna się sama w wybrane dni i o wybranych godzinach.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Koniec musi być po początku, tego samego dnia.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Rozpoczynaj według harmonogramu</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Zakończ przerwą</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv każe zrobić przerwę na koniec sesji.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Częstotliwość przypomnień</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Obserwuj postawę</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv obserwuje postawę w trakcie sesji i przypomina o prawidłowym siedzeniu.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postawa</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postawa</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blokowanie witryn</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Blokowanie aplikacji</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Panel odliczania</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączenie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Na pewno usunąć „%1”? Tej czynności nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 godz.</translation>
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
        <translation>pozostało</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Edytuj sesję</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Usuń sesję</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n wpis tej sesji ma więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Edytuj sesję, aby go skrócić lub usunąć.</numerusform>
            <numerusform>%n wpisy tej sesji mają więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Edytuj sesję, aby je skrócić lub usunąć.</numerusform>
            <numerusform>%n wpisów tej sesji ma więcej niż %1 znaków, więcej, niż każda przeglądarka zachowuje z adresu. Edytuj sesję, aby je skrócić lub usunąć.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Podziel się przemyśleniami i sugestiami albo opisz problem. Aby otrzymać odpowiedź, napisz do pomocy technicznej e-mailem.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Opinia wysłana. Dziękujemy!</translation>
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
        <translation>Nie udało się wysłać opinii: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Przed wysłaniem wpisz swoją opinię.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Opinia może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Wystąpił błąd. Skontaktuj się z nami pod adresem %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Zezwól Norv na działanie w tle</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Działa</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Działanie w tle</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv działa w tle, aby blokować rozpraszacze i pilnować ciszy nocnej, nawet gdy aplikacja jest zamknięta.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv uruchamia się po zalogowaniu.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Uruchamiaj ponownie po zamknięciu</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv uruchamia się ponownie, gdy zostanie zamknięty lub zakończony. Nie można tego zmienić w trakcie sesji pracy głębokiej. Wymaga to działania Norv w tle.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Przywróć ustawienia</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Przywróć wszystkie ustawienia</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>Kamera używana w czasie przerw i do monitorowania postawy.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Wystąpił nieznany błąd. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 — niedostępne w tej wersji.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Sekcje ustawień</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Ustawienia Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitorowanie postawy</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blokowanie witryn</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Limity czasu witryn</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Blokowanie aplikacji</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Cisza nocna</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Twój tydzień</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Jeśli sesja nie zakończyła się prawidłowo, a witryny lub aplikacje pozostają zablokowane, kod od naszego zespołu pomocy technicznej zatrzymuje wszystko.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Wpisz kod</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Kod pomocy technicznej</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Zatrzymaj wszystko</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Całe blokowanie zatrzymane</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv zakończył swoje sesje i blokowanie, a usługa działająca w tle otrzymała prośbę o zdjęcie swoich blokad.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Blokowanie zatrzymane tylko w Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Sesje i blokowanie zostały zatrzymane w aplikacji, ale nie udało się połączyć z usługą działającą w tle, więc blokowanie na poziomie systemu może nadal działać. Zezwól Norv na działanie w tle w ustawieniach ogólnych i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Kod jest nieprawidłowy. Prawidłowy kod można otrzymać od pomocy technicznej.</translation>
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
        <translation>Sesja kończy się za</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Przerwa kończy się za</translation>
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
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Wymagany dostęp do kamery</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Nie można uzyskać dostępu do kamery</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Wystąpił nieznany błąd</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv potrzebuje dostępu do kamery. Zezwól na dostęp do kamery w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv nie ma dostępu do kamery, ponieważ kamera jest objęta ograniczeniami.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv nie mógł sprawdzić stanu uprawnień kamery.</translation>
    </message>
</context>
</TS>
