<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Вийти з облікового запису</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введіть адресу ел. пошти</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Такого облікового запису не існує.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>наприклад, Соцмережі</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Назва списку</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Сайт, який треба додати</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Сайтів ще не додано</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайти</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Денний ліміт</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Змінити список сайтів</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Додати ліміт для списку сайтів</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Зберегти зміни</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Цей сайт уже є в списку.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Введіть назву списку.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Додайте принаймні один сайт.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Додати ліміт для сайту</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Домен сайту</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Денний ліміт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Введіть правильну URL-адресу або домен.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Денний ліміт, кількість</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Денний ліміт, одиниця</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Години</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>наприклад, %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Введіть правильний домен (наприклад, %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Введіть правильне число.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Ліміт має бути більшим за 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Ліміт не може перевищувати 24 години.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Показати сайти</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Сховати сайти</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Ліміт: %1 хв</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n сайт</numerusform>
            <numerusform>%n сайти</numerusform>
            <numerusform>%n сайтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Обмежувати час на сайтах</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Додати сайт</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Додати список</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Лімітів для сайтів поки немає. Додайте сайт, щоб обмежити час на ньому щодня.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайти</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Списків сайтів поки немає. Список ділить один ліміт між своїми сайтами.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Списки сайтів</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Ліміт — це денне обмеження часу на сайті. Коли його вичерпано, сайт блокується до опівночі; кожен день починається заново.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Як працюють ліміти</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv не вдалося запустити блокування.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Сайти, застосунки й перерви можуть не керуватися, доки Norv не буде запущено знову. Причина: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Не вдалося прочитати історію</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv відклав пошкоджений файл як %1 і почав нову історію. Сеанси й перерви тривають як раніше.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Не вдається зберегти історію</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Диск заповнено. Norv зберігає те, що відбувається, доки знову не з&apos;явиться місце; сеанси й перерви тривають як раніше.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv не може записувати в %1. Сеанси й перерви тривають як раніше; те, що відбувається, зберігається, доки запис у теку не стане можливим.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv не вдалося відкрити історію. Сеанси й перерви тривають як раніше.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Скинути всі налаштування?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Усі налаштування повернуться до типових значень. Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Не вдалося прочитати збережений стан Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv запущено, як уперше. Ваш попередній файл збережено як %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv запущено з типовими налаштуваннями. Ваш попередній файл збережено як %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv запущено з типовими налаштуваннями. Попередній файл не вдалося відкласти, його буде замінено під час наступної зміни.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Не вдалося прочитати ваші налаштування.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Блокування на рівні системи не активне.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Фонову службу Norv увімкнено, але вона не відповідає. Доки вона знову не запрацює, цей сеанс блокує сайти й застосунки лише засобами самого Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Помилка завантаження сеансів</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Немає доступних сеансів</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Почати перерву</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Призупинити перерви</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>На 1 годину</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>До завтра</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Відновити перерви</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Ваш тиждень</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Глибока робота</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · перерва · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · триває перерва</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · триває</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Перерва · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Триває перерва</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Перерва за %n хв · ви відходили</numerusform>
            <numerusform>Перерва за %n хв · ви відходили</numerusform>
            <numerusform>Перерва за %n хв · ви відходили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Перерва за %n хв</numerusform>
            <numerusform>Перерва за %n хв</numerusform>
            <numerusform>Перерва за %n хв</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Перерва чекає, доки ви звільнитеся</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Перерви вимкнено</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>лишилося менше 1 хв</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>лишилася %n хв</numerusform>
            <numerusform>лишилося %n хв</numerusform>
            <numerusform>лишилося %n хв</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Перерви призупинено до завтра</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Перерви призупинено до %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv не має значка в цьому середовищі</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME показує значки стану лише з розширенням. Установіть пакунок gnome-shell-extension-appindicator, увімкніть «AppIndicator and KStatusNotifierItem Support» у «Розширеннях», а потім вийдіть із системи й увійдіть знову. Доти відкривайте Norv знову зі списку застосунків, щоб потрапити до налаштувань.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>У цьому середовищі немає області стану (системного лотка), де Norv показує свій значок і меню. Додайте область стану або системний лоток на панель. Доти відкривайте Norv знову зі списку застосунків, щоб потрапити до налаштувань.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Не вдалося почати сеанс.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Щось пішло не так.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv працює у фоні</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Його значок на верхній панелі відкриває меню Norv: перерви, сеанси й налаштування.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Його значок в області стану панелі відкриває меню Norv: перерви, сеанси й налаштування.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Блокувати застосунки</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv завершує застосунки зі списку нижче щоразу, коли вони запускаються.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Блокувати застосунки на рівні системи</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Застосунки лишаються заблокованими, навіть коли Norv закрито.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Заблоковані застосунки</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Немає заблокованих застосунків</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Додати застосунок</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Не вдалося заблокувати цей застосунок.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv не може заблокувати себе чи свою допоміжну програму, інакше він більше нічого не зміг би розблокувати.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv не вдалося прочитати файл .desktop цього застосунку.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv не може блокувати сайти в %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 працює без розширення Norv: закрийте й знову відкрийте %1, щоб Norv міг блокувати в ньому сайти.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Сайти лишаються відкритими в приватних вікнах %1. Щоб блокувати їх і там, відкрийте about:addons, виберіть Norv і встановіть для «Запуск у приватних вікнах» значення «Дозволити».</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Сайти лишаються відкритими у вікнах анонімного перегляду %1. Щоб блокувати їх і там, відкрийте chrome://extensions, виберіть «Докладніше» під Norv і ввімкніть «Дозволити в режимі анонімного перегляду». Після цього %1 вимкне Norv до перезапуску: зробіть це до початку сеансу й перезапустіть %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Сайти лишаються відкритими у вікнах анонімного перегляду %1. Щоб блокувати їх і там, відкрийте chrome://extensions, виберіть «Докладніше» під Norv і ввімкніть «Дозволити в режимі анонімного перегляду».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Приватні вікна не блокуються</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Більше не показувати</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Деякі сайти не можна заблокувати для всієї системи.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Стримінгові сайти</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Ігрові сайти</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Інтернет-магазини</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Соціальні мережі</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Сайти для дорослих</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Сайти знайомств</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Месенджери</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Музичні стримінгові сайти</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Новинні сайти</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Сайти азартних ігор</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Блокувати всі сайти</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Усі сайти, крім дозволених, незалежно від категорій.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n сайт</numerusform>
            <numerusform>%n сайти</numerusform>
            <numerusform>%n сайтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Зміни наберуть чинності після застосування.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Застосувати зміни</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Блокувати сайти</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv стежить за браузерами й блокує сайти зі списку нижче.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium пише «Керується вашою організацією», бо Norv встановлює туди своє розширення через правило.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Блокувати сайти на рівні системи</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Сайти блокуються в усій системі, навіть коли застосунок закрито.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Використовувати власну сторінку блокування</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Заблоковані сайти показують вибраний вами HTML-файл.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Введіть домен (наприклад, %1) або URL-адресу (наприклад, %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Введіть домен або URL-адресу, яку треба дозволити</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Заблокований домен або URL-адреса</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Дозволений домен або URL-адреса</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Додати домен або URL-адресу</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Додати дозволений домен або URL-адресу</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Категорії сайтів</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Виберіть категорії сайтів для блокування.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Блокування в браузерах</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Заблоковані домени й URL-адреси</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Блокуйте цілі домени (наприклад, %1) або окремі URL-адреси (наприклад, %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Дозволені домени й URL-адреси</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Домени й URL-адреси з цього списку ніколи не блокуються, навіть якщо вони є в списку вище чи у вибраній категорії.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Файл не вибрано</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Браузери показують її без скриптів, і вона нічого не завантажує з інтернету: зображення й стилі мають бути всередині файлу.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Власна сторінка блокування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Скасувати зміни</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n запис не вдалося заблокувати в %1. Блокування на рівні системи все одно блокує його сайт.</numerusform>
            <numerusform>%n записи не вдалося заблокувати в %1. Блокування на рівні системи все одно блокує їхні сайти.</numerusform>
            <numerusform>%n записів не вдалося заблокувати в %1. Блокування на рівні системи все одно блокує їхні сайти.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n запис не вдалося заблокувати в %1.</numerusform>
            <numerusform>%n записи не вдалося заблокувати в %1.</numerusform>
            <numerusform>%n записів не вдалося заблокувати в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Введіть домен або URL-адресу довжиною не більше %1 символів.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Введіть правильний домен (наприклад, %1) або URL-адресу.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 більший за 1 МіБ, тому браузери показують натомість сторінку блокування Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n запис довший за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Скоротіть або видаліть його.</numerusform>
            <numerusform>%n записи довші за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Скоротіть або видаліть їх.</numerusform>
            <numerusform>%n записів довші за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Скоротіть або видаліть їх.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Вибрати зображення…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Час зробити перерву</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Скористайтеся нагодою, щоб прогулятися чи подихати свіжим повітрям</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Перерва</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Перерва почнеться за &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Почати зараз</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Відкласти на 10 хвилин</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Пропустити перерву</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Незабаром час зробити перерву ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Робити перерви</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Тривалість перерви</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Час між перервами</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Чекати, поки ввімкнено «Не турбувати»</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Чекати, поки вікно розгорнуто на весь екран</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Презентація, фільм або гра.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Чекати під час дзвінків</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Поки інший застосунок використовує камеру чи мікрофон.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Перерва, що випаде на цей час, почнеться, коли він мине, після короткого попередження, і не більше ніж на пів години пізніше.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Коли ви зайняті</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Це середовище не повідомляє Norv, коли йде фільм чи показ слайдів, тож перерви тоді приходять як зазвичай.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Таймер призупинено</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Відійдіть ненадовго від робочого місця.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Зробіть &lt;b&gt;%n&lt;/b&gt; стрибок «зірочкою», щоб закрити вікно, або зачекайте &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Зробіть &lt;b&gt;%n&lt;/b&gt; стрибки «зірочкою», щоб закрити вікно, або зачекайте &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Зробіть &lt;b&gt;%n&lt;/b&gt; стрибків «зірочкою», щоб закрити вікно, або зачекайте &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Камера недоступна. Вікно закриється, коли мине час.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Переконайтеся, що камера бачить вас на повний зріст.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Відступіть назад: ваші ступні не потрапляють у кадр.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Лишилося часу</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Перерва для очей</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Подивіться на щось удалині. Перерва завершиться сама.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Час зробити перерву й дати очам відпочити.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Подалі від клавіатури</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Відпочинок для очей</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>У режимі «Подалі від клавіатури» Norv призупиняє зворотний відлік, якщо бачить вас за комп&apos;ютером під час перерви. Закрити вікно можна, лише залишаючись подалі, доки таймер не завершиться. Цей режим — для справжньої перерви, подалі від комп&apos;ютера.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>У звичайному режимі Norv розблоковує сайти й застосунки та дозволяє робити під час перерви все, що заманеться.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>У режимі вправ Norv показує вікно на весь екран. Закрити його можна, лише виконавши кілька вправ перед вебкамерою. Якщо вебкамера недоступна або її немає, доведеться зачекати, доки таймер не завершиться.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>У режимі відпочинку для очей Norv показує чорне вікно лише з таймером перерви. Цей режим дає очам відпочити від світла екрана без камери й вправ.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>У простому режимі Norv ненав&apos;язливо стежить за вашою поставою й попереджає, лише коли вона стає справді поганою.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Середній режим схожий на простий, але Norv уважніший і допускає менше відхилень, перш ніж повідомити про погану поставу.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>У суворому режимі Norv пильно стежить за вашою поставою і, якщо вона стає поганою, закриває екран вікном, доки ви її не виправите.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>У режимі нагадувань Norv періодично нагадує перевірити й виправити поставу, не стежачи за нею активно.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Відкласти на 10 хвилин</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Скасувати вимкнення</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv не вдалося вимкнути комп&apos;ютер.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv натрапив на помилку, намагаючись вимкнути комп&apos;ютер.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Вимикати комп&apos;ютер щовечора</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, година</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, хвилина</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Початок відбою</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Кінець відбою</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Нагадувати</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Нагадування з&apos;являється за хвилину до вимкнення комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Дозволити відкладати</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>У нагадуванні можна відкласти вимкнення на 10 хвилин.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Дозволити скасовувати</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>У нагадуванні можна скасувати вимкнення.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>У ці години комп&apos;ютер вимикається. Збережіть роботу заздалегідь: відбій допомагає вам зупинитися й відпочити.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Комп&apos;ютер вимкнеться за %n секунду.</numerusform>
            <numerusform>Комп&apos;ютер вимкнеться за %n секунди.</numerusform>
            <numerusform>Комп&apos;ютер вимкнеться за %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Комп&apos;ютер не буде вимкнено. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Час від&apos;єднатися</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv потрібен ваш дозвіл</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv потрібен ваш дозвіл на роботу у фоні, щоб блокувати відволікаючі сайти й застосунки на рівні системи, автоматично перезапускатися після примусового завершення та дотримуватися відбою.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Ваші дані залишаються приватними: Norv записує лише збої для налагодження й не збирає жодних ваших даних. Усе відбувається локально, на вашому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Виберіть «Дозволити…», і система один раз запитає пароль адміністратора. Відтоді фонова служба Norv запускатиметься разом із комп&apos;ютером.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Дозволити…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Увімкнути фонову службу?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Фонова служба потрібна Norv, щоб блокувати сайти й застосунки на запит. Система запитає пароль адміністратора.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Не вдалося ввімкнути фонову службу</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Фонову службу Norv не встановлено на цьому комп&apos;ютері. Перевстановіть Norv, а потім знову ввімкніть службу в загальних налаштуваннях.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv не вдалося зв&apos;язатися з systemd — системним менеджером служб, який вмикає його фонову службу. Спробуйте ще раз у загальних налаштуваннях, коли systemd працюватиме: без нього блокування на рівні системи не працює.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Система не надала дозволу. Знову виберіть «Дозволити…» і введіть пароль адміністратора, коли система його запитає.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Системі не вдалося запустити фонову службу Norv. Спробуйте ще раз у загальних налаштуваннях; якщо помилка не зникне, перезавантажте комп&apos;ютер.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Ви впевнені?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Без роботи у фоні Norv втратить частину своїх можливостей. Не хвилюйтеся: її можна ввімкнути пізніше в загальних налаштуваннях Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Дозволити Norv працювати у фоні</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Не дозволяти Norv працювати у фоні</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Фонову службу Norv вимкнено. Увімкніть її в налаштуваннях Norv: «Загальні», «Працювати у фоні».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Фонова служба Norv не відповідає. Перезавантажте комп&apos;ютер, а якщо це повториться, перевстановіть Norv.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Попередній тиждень</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Наступний тиждень</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Цей тиждень</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, таблиця</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Показати таблицею</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Не вдається показати графіки</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Показати графіком</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Експорт у CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Видалити історію…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Зберігати історію</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv зберігає цю історію лише на цьому комп&apos;ютері, у своїй теці даних; нічого з неї нікуди не надсилається.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Експорт історії в теку</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Експорт…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Не вдалося записати історію в %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>Записано %n файл у %1.</numerusform>
            <numerusform>Записано %n файли у %1.</numerusform>
            <numerusform>Записано %n файлів у %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Усе, що старше: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Видалити історію</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Що видалити? Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>Історію видалено.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Не вдалося видалити історію.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Зроблено</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Далеко від комп&apos;ютера</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Завершено раніше</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Відкладено</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Очікування: «Не турбувати»</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Очікування: повноекранне вікно</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Очікування: дзвінок</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Немає записів</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Дотримано</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Не вдалося вимкнути</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Вимкнення скасовано</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Початок тижня: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Безстроково</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Три місяці</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Шість місяців</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Два роки</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Час у фокусі</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Години</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>У фокусі</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Робота за комп&apos;ютером</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>У фокусі минулого тижня</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>У фокусі цього тижня: %1 за %2 роботи за комп&apos;ютером; минулого тижня — %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерви</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n перерва цього тижня.</numerusform>
            <numerusform>%n перерви цього тижня.</numerusform>
            <numerusform>%n перерв цього тижня.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Цього тижня перерв не записано.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Постава</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Хвилини з рівною поставою, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Рівна постава</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Хвилини спостереження</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Рівна постава, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Вікна блокування</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Рівна постава — %1 % із %2 хвилин спостереження; сповіщень: %3, вікон блокування: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>Цього тижня за поставою не стежили.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Коли ви починаєте сутулитися</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Рази</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Початок сутулості</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Година</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Найчастіше ви починали сутулитися в годину, що починається о %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Цього тижня сутулості не записано.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Спроби під час блокування</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Цього тижня спроб відкрити заблоковане не було.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Найчастіше: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Ліміти для сайтів</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Хвилин на день</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Використано в середній день</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Денний ліміт</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 на день за ліміту %3, днів із досягнутим лімітом: %n</numerusform>
            <numerusform>%1: %2 на день за ліміту %3, днів із досягнутим лімітом: %n</numerusform>
            <numerusform>%1: %2 на день за ліміту %3, днів із досягнутим лімітом: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 на день за ліміту %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Середній день</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Ліміт досягнуто, днів</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Цього тижня ліміти не використовувалися.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Відбій</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Вечори</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вечір</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Цього тижня вечорів із відбоєм не записано.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Оновлення надходять із менеджера пакунків</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv встановлюється й оновлюється менеджером пакунків вашої системи. Щоб отримати найновішу версію, скористайтеся засобом оновлення програм.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Ласкаво просимо до Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Зберігайте фокус. Працюйте краще.
Ваш новий помічник у продуктивності.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Відрізки зосередженої роботи без відволікань.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Перерви за розкладом</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Автоматичні нагадування дати очам відпочити й розім&apos;ятися.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Відбій</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Задайте час вимкнення, щоб від&apos;єднатися й набратися сил.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль постави</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Сигнали з камери, коли ви сутулитеся чи висуваєте голову вперед.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Ліміти</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Дайте собі трохи часу на відволікаючих сайтах.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Гнучке налаштування</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Налаштуйте кожну дрібницю під свій стиль роботи.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Створено для фокусу</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Усе, що треба для здоровіших робочих звичок.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Ласкаво просимо до Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Блокування сайтів і застосунків</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Блокуйте будь-який сайт чи застосунок під час сеансу.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Незабаром час зробити перерву</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Перерва почнеться за %n секунду.</numerusform>
            <numerusform>Перерва почнеться за %n секунди.</numerusform>
            <numerusform>Перерва почнеться за %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерви</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Автоматичні перерви всередині сеансу. Нагадування перед кожною перервою.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Час, що лишився, з першого погляду, біля краю екрана.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Режим фокусу</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Без виходу до кінця.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>За розкладом.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Налаштовуваний</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Кожен сеанс по-вашому.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Виберіть HTML-файл для власної сторінки блокування</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Файли HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Виберіть фонове зображення</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Виберіть зображення для тла під час перерв для очей</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Виберіть застосунок для блокування</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокувати</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Не вдалося зберегти зміну.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Ваші налаштування стали б більшими, ніж Norv може зберігати (%1 МіБ). Вилучіть частину записів, наприклад заблоковані сайти, і спробуйте знову.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Виявлено неправильну поставу</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Сядьте рівно й виправте поставу.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль постави</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Виявлено неправильну поставу</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Сядьте рівно й виправте поставу, щоб закрити це вікно.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Кожні 5 хвилин</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Кожні 10 хвилин</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Кожні 15 хвилин</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Кожні 30 хвилин</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Кожні 45 хвилин</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Кожні 90 хвилин</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Кожні 2 години</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Стежити за поставою</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Частота нагадувань</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Відкалібрувати знову</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Сядьте рівно й виберіть «Відкалібрувати знову»</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Для сповіщень про поставу потрібні сповіщення системи</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Сповіщення про поставу показуються як системні сповіщення, а в цьому середовищі не відповідає жодна служба сповіщень. Запустіть її (у більшості середовищ вона вбудована), а потім перевірте знову.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Поставу найкраще видно, коли камера бачить вас збоку.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Порада</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Калібрування постави</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Перебіг калібрування</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати знову</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Залишити цю позу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Зображення з камери</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Контроль постави вимкнено: %1 Виберіть режим нагадувань, щоб отримувати нагадування без камери.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Простий</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Суворий</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Сядьте рівно — так, як вам хотілося б сидіти, — і дивіться на екран.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Це не схоже на рівну позу</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv не вдалося відкалібрувати</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Відкалібровано</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Не рухайтеся кілька секунд.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv вас не бачить. Сядьте перед камерою.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Не рухайтеся.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Ваші плечі не потрапляють у кадр. Нахиліть екран до себе або сядьте далі.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Дивіться на екран.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Схоже, голову втягнуто в плечі. Norv порівнює вашу поставу з позою, заданою під час калібрування, тож сядьте рівно й спробуйте знову або залиште цю позу, якщо ви так сидите рівно.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Схоже, голову висунуто вперед. Norv порівнює вашу поставу з позою, заданою під час калібрування, тож сядьте рівно й спробуйте знову або залиште цю позу, якщо ви так сидите рівно.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>З камери не надійшло зображення. Переконайтеся, що її не використовує інший застосунок, і спробуйте знову.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Контроль постави не працює, тож камера вас не бачить. Увімкніть його й спробуйте знову.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv вас не бачив. Сядьте перед камерою й спробуйте знову.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Ваші плечі не потрапляли в кадр. Нахиліть екран до себе або сядьте далі й спробуйте знову.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Ви дивилися повз екран. Подивіться на нього й спробуйте знову.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Ви надто рухалися. Не рухайтеся кілька секунд і спробуйте знову.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Тепер Norv порівнює вашу поставу з цією позою.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Нахиліть екран до себе або сядьте далі: ваші плечі не потрапляють у кадр.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Схоже, камеру зсунули після калібрування. Сядьте рівно й виберіть «Відкалібрувати знову».</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv не може використовувати камеру.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Не вдалося запустити жодну камеру.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Контроль постави призупинено, поки камеру використовує інший застосунок.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv не вдалося виміряти вашу рівну поставу. Сядьте рівно обличчям до екрана й виберіть «Відкалібрувати знову».</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Ви на краю кадру. Сядьте перед камерою.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>Камера бачить вас під кутом. Поставте її перед собою або повністю збоку й виберіть «Відкалібрувати знову».</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Надто темно, камера вас не бачить. Увімкніть світло.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Стежте за поставою</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Сядьте рівно й виправте поставу.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv не вдалося завантажити моделі постави.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Контроль постави недоступний</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv не вдалося завантажити моделі постави, тож контроль постави вимкнено.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Перерви з вправами недоступні</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv не вдалося завантажити модель вправ, тож перерви з вправами проходять як звичайні.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv не вдалося почати робочий сеанс</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Почати наступний сеанс?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>Наступний сеанс почнеться одразу.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Немає сеансів глибокої роботи</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Сеанс — це відрізок зосередженої роботи з власними перервами й блокуванням.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Поки триває сеанс, інші функції Norv призупинено.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Варто знати</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новий сеанс</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Триває інший сеанс</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Триває перерва</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Видалити сеанс?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv не вдалося завантажити ваші сеанси.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Не вдалося почати цей сеанс.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Цей сеанс уже активний.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv не може почати сеанс.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Не вдалося зберегти сеанс.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv не вдалося зберегти ваш сеанс через помилку.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Не вдалося видалити сеанс.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Не можна видалити активний сеанс. Дочекайтеся завершення сеансу, перш ніж видаляти його.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Не вдалося видалити цей сеанс.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv не вдалося видалити цей сеанс через помилку.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Блокувати сайти на рівні системи</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Сайти лишаються заблокованими в усій системі, навіть коли застосунок закрито, до кінця сеансу.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Категорії сайтів</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Заблоковані домени й URL-адреси</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Введіть домен (наприклад, youtube.com) або URL-адресу (наприклад, https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Заблокований домен або URL-адреса</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Додати домен або URL-адресу</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Дозволені домени</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Домени з цього списку ніколи не блокуються під час сеансу.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Введіть домен, який треба дозволити</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Дозволений домен</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Додати дозволений домен</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Блокувати сайти</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv блокує сайти, вибрані нижче.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайти</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Додати застосунок</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Блокувати застосунки</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv завершує застосунки, вибрані нижче.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Застосунки</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Сеанс глибокої роботи</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Дайте сеансу назву.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Виберіть принаймні один день, щоб запланувати сеанс.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Кожні 5 хвилин</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Кожні 10 хвилин</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Кожні 15 хвилин</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Кожні 30 хвилин</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Кожні 45 хвилин</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Кожні 90 хвилин</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Кожні 2 години</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Заблоковані домени: %1 · Дозволені домени: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Заблоковані застосунки: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Час початку</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Час завершення</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Тривалість, години</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Тривалість, хвилини</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторювати</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Коли цей сеанс завершиться, одразу почнеться новий.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Показувати панель зворотного відліку</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Показувати час, що лишився до кінця сеансу, на панелі зворотного відліку під час роботи.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Блокувати «Системний монітор»</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>«Системний монітор» заблоковано під час сеансу, щоб ним не можна було завершити Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Вимкнути після сеансу</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Комп&apos;ютер вимикається, коли сеанс (і перерва після нього, якщо вона є) завершиться. Для цього Norv має працювати у фоні.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>година</numerusform>
            <numerusform>години</numerusform>
            <numerusform>годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>хвилина</numerusform>
            <numerusform>хвилини</numerusform>
            <numerusform>хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>Сеанс починається сам у вибрані дні й години.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дні</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Кінець має бути пізніше за початок, того самого дня.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Починати за розкладом</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Розклад</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Завершувати перервою</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv змусить вас зробити перерву наприкінці сеансу.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерва</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Частота нагадувань</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Стежити за поставою</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv стежить за вашою поставою під час сеансу й нагадує сидіти правильно.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Постава</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Перерви</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Постава</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Блокування сайтів</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Блокування застосунків</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Панель зворотного відліку</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Вимкнення</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Видалити «%1»? Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 хв</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>лишилося</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Змінити сеанс</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Видалити сеанс</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n запис цього сеансу довший за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Змініть сеанс, щоб скоротити або видалити його.</numerusform>
            <numerusform>%n записи цього сеансу довші за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Змініть сеанс, щоб скоротити або видалити їх.</numerusform>
            <numerusform>%n записів цього сеансу довші за %1 символів — більше, ніж будь-який браузер зберігає від адреси. Змініть сеанс, щоб скоротити або видалити їх.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Поділіться думками й пропозиціями або розкажіть про проблему. Щоб отримати відповідь, напишіть до служби підтримки електронною поштою.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Відгук надіслано. Дякуємо!</translation>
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
        <translation>Не вдалося надіслати відгук: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Напишіть відгук перед надсиланням.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Відгук має містити не більше %1 символів.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Сталася помилка. Зв&apos;яжіться з нами за адресою %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Дозволити Norv працювати у фоні</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Працює</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Працювати у фоні</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv працює у фоні, щоб блокувати відволікання й дотримуватися відбою, навіть коли застосунок закрито.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv запускається, коли ви входите в систему.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Перезапускати після виходу</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv знову запускається, коли його закривають чи завершують. Цього не можна змінити під час сеансу глибокої роботи. Для цього Norv має працювати у фоні.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Скинути налаштування</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Скинути всі налаштування</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Цього не можна скасувати.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>Камера, яку використовують під час перерв і для контролю постави.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камеру не знайдено</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Сталася помилка.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Сталася невідома помилка. Спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>Розділ «%1» недоступний у цій збірці.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Розділи налаштувань</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Налаштування Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерви</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль постави</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Блокування сайтів</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Ліміти для сайтів</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Блокування застосунків</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Відбій</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Усунення проблем</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Ваш тиждень</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Якщо сеанс не завершився як слід і сайти чи застосунки лишаються заблокованими, код від нашої служби підтримки зупинить усе.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Введіть код</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Код підтримки</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Зупинити все</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Усе блокування зупинено</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv завершив свої сеанси й блокування, а фонова служба отримала запит зняти свої блокування.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Блокування зупинено лише в Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Сеанси й блокування зупинено в застосунку, але зв&apos;язатися з фоновою службою не вдалося, тож блокування на рівні системи може лишатися ввімкненим. Дозвольте Norv працювати у фоні в загальних налаштуваннях і спробуйте знову.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Неправильний код. Правильний код можна отримати, звернувшись до служби підтримки.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>До кінця сеансу</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>До кінця перерви</translation>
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
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Потрібен доступ до камери</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Немає доступу до камери</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Сталася невідома помилка</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv потрібен доступ до камери. Дозвольте доступ до камери в налаштуваннях системи.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv не може отримати доступ до камери, бо доступ до неї обмежено.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv не вдалося з&apos;ясувати, чи є дозвіл на доступ до камери.</translation>
    </message>
</context>
</TS>
