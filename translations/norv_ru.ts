<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>Выйти из учётной записи</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введите адрес эл. почты</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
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
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Такой учётной записи не существует.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>например, Соцсети</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Название списка</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Добавляемый сайт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Сайты ещё не добавлены</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Дневной лимит</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Изменить список сайтов</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Добавить лимит для списка сайтов</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Этот сайт уже есть в списке.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Введите название списка.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Добавьте хотя бы один сайт.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Добавить лимит для сайта</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Домен сайта</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Дневной лимит</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Введите правильный URL или домен.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Дневной лимит, количество</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Дневной лимит, единица</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>например, %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Введите правильный домен (например, %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Введите правильное число.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Лимит должен быть больше 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Лимит не может превышать 24 часа.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Показать сайты</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Скрыть сайты</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Лимит: %1 мин</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n сайт</numerusform>
            <numerusform>%n сайта</numerusform>
            <numerusform>%n сайтов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Ограничивать время на сайтах</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Добавить сайт</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Добавить список</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Лимитов для сайтов пока нет. Добавьте сайт, чтобы ограничить время на нём в день.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Списков сайтов пока нет. Список делит один лимит между своими сайтами.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Списки сайтов</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Лимит — это дневное ограничение времени на сайте. Когда он исчерпан, сайт блокируется до полуночи; каждый день начинается заново.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Как работают лимиты</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv не удалось запустить блокировку.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Сайты, приложения и перерывы могут не управляться, пока Norv не будет запущен снова. Причина: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Не удалось прочитать историю</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv отложил повреждённый файл как %1 и начал новую историю. Сеансы и перерывы идут как прежде.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Не удаётся сохранить историю</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Диск заполнен. Norv хранит происходящее, пока снова не появится место; сеансы и перерывы идут как прежде.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv не может записывать в %1. Сеансы и перерывы идут как прежде; происходящее хранится, пока запись в папку не станет возможной.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv не удалось открыть историю. Сеансы и перерывы идут как прежде.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Сбросить все настройки?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Все настройки вернутся к значениям по умолчанию. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Не удалось прочитать сохранённое состояние Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv запущен как в первый раз. Ваш прежний файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv запущен с настройками по умолчанию. Ваш прежний файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv запущен с настройками по умолчанию. Прежний файл не удалось отложить в сторону, он будет заменён при следующем изменении.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Не удалось прочитать ваши настройки.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Блокировка на уровне системы не активна.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Фоновая служба Norv включена, но не отвечает. Пока она снова не заработает, этот сеанс блокирует сайты и приложения только средствами самого Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Ошибка загрузки сеансов</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Нет доступных сеансов</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Приостановить перерывы</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>На 1 час</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>До завтра</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Возобновить перерывы</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Ваша неделя</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Глубокая работа</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · перерыв · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · идёт перерыв</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · идёт</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Перерыв · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Идёт перерыв</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Перерыв через %n мин · вы отходили</numerusform>
            <numerusform>Перерыв через %n мин · вы отходили</numerusform>
            <numerusform>Перерыв через %n мин · вы отходили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Перерыв через %n мин</numerusform>
            <numerusform>Перерыв через %n мин</numerusform>
            <numerusform>Перерыв через %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Перерыв ждёт, пока вы освободитесь</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Перерывы выключены</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>осталось меньше 1 мин</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>осталась %n мин</numerusform>
            <numerusform>осталось %n мин</numerusform>
            <numerusform>осталось %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Перерывы приостановлены до завтра</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Перерывы приостановлены до %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>У Norv нет значка в этой среде рабочего стола</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME показывает значки состояния только с расширением. Установите пакет gnome-shell-extension-appindicator, включите «AppIndicator and KStatusNotifierItem Support» в «Расширениях», затем выйдите из системы и войдите снова. До тех пор открывайте Norv снова из списка приложений, чтобы попасть в его настройки.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>В этой среде рабочего стола нет области состояния (системного лотка), где Norv показывает свой значок и меню. Добавьте область состояния или системный лоток на панель. До тех пор открывайте Norv снова из списка приложений, чтобы попасть в его настройки.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Не удалось начать сеанс.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Что-то пошло не так.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv работает в фоне</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Его значок на верхней панели открывает меню Norv: перерывы, сеансы и настройки.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Его значок в области состояния панели открывает меню Norv: перерывы, сеансы и настройки.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Блокировать приложения</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv завершает приложения из списка ниже всякий раз, когда они запускаются.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Блокировать приложения на уровне системы</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Приложения остаются заблокированными, даже когда Norv закрыт.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Заблокированные приложения</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Нет заблокированных приложений</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Добавить приложение</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Не удалось заблокировать это приложение.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv не может заблокировать себя или свою вспомогательную программу, иначе он больше ничего не смог бы разблокировать.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv не удалось прочитать файл .desktop этого приложения.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv не может блокировать сайты в %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 работает без расширения Norv: закройте и снова откройте %1, чтобы Norv мог блокировать в нём сайты.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Сайты остаются открытыми в приватных окнах %1. Чтобы блокировать их и там, откройте about:addons, выберите Norv и установите для «Запуск в приватных окнах» значение «Разрешить».</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Сайты остаются открытыми в окнах инкогнито %1. Чтобы блокировать их и там, откройте chrome://extensions, выберите «Подробнее» под Norv и включите «Разрешить использование в режиме инкогнито». После этого %1 отключит Norv до перезапуска: сделайте это до начала сеанса и перезапустите %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Сайты остаются открытыми в окнах инкогнито %1. Чтобы блокировать их и там, откройте chrome://extensions, выберите «Подробнее» под Norv и включите «Разрешить использование в режиме инкогнито».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Приватные окна не блокируются</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Некоторые сайты нельзя заблокировать для всей системы.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Стриминговые сайты</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Игровые сайты</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Интернет-магазины</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Социальные сети</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Сайты для взрослых</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Сайты знакомств</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Мессенджеры</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Музыкальные стриминговые сайты</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Новостные сайты</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Сайты азартных игр</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Блокировать все сайты</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Все сайты, кроме разрешённых, независимо от категорий.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n сайт</numerusform>
            <numerusform>%n сайта</numerusform>
            <numerusform>%n сайтов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Изменения вступят в силу после применения.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Блокировать сайты</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv следит за браузерами и блокирует сайты из списка ниже.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium пишет «Управляется вашей организацией», потому что Norv устанавливает туда своё расширение через политику.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Блокировать сайты на уровне системы</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Сайты блокируются во всей системе, даже когда приложение закрыто.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Использовать свою страницу блокировки</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Заблокированные сайты показывают выбранный вами HTML-файл.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Введите домен (например, %1) или URL (например, %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Введите домен или URL, который нужно разрешить</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Заблокированный домен или URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Разрешённый домен или URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Добавить домен или URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Добавить разрешённый домен или URL</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Категории сайтов</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Выберите категории сайтов для блокировки.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Блокировка в браузерах</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Заблокированные домены и URL</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Блокируйте целые домены (например, %1) или отдельные URL (например, %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Разрешённые домены и URL</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Домены и URL из этого списка никогда не блокируются, даже если они есть в списке выше или в выбранной категории.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Браузеры показывают её без скриптов, и она ничего не загружает из интернета: изображения и стили должны быть внутри файла.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Своя страница блокировки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Отменить изменения</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n запись не удалось заблокировать в %1. Блокировка на уровне системы всё равно блокирует её сайт.</numerusform>
            <numerusform>%n записи не удалось заблокировать в %1. Блокировка на уровне системы всё равно блокирует их сайты.</numerusform>
            <numerusform>%n записей не удалось заблокировать в %1. Блокировка на уровне системы всё равно блокирует их сайты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n запись не удалось заблокировать в %1.</numerusform>
            <numerusform>%n записи не удалось заблокировать в %1.</numerusform>
            <numerusform>%n записей не удалось заблокировать в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Введите домен или URL длиной не более %1 символов.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Введите правильный домен (например, %1) или URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 больше 1 МиБ, поэтому браузеры показывают вместо него страницу блокировки Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n запись длиннее %1 символов — больше, чем любой браузер хранит от адреса. Сократите или удалите её.</numerusform>
            <numerusform>%n записи длиннее %1 символов — больше, чем любой браузер хранит от адреса. Сократите или удалите их.</numerusform>
            <numerusform>%n записей длиннее %1 символов — больше, чем любой браузер хранит от адреса. Сократите или удалите их.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Выбрать изображение…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Пора сделать перерыв</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Воспользуйтесь моментом, чтобы прогуляться или подышать свежим воздухом</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Перерыв начнётся через &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Начать сейчас</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Отложить на 10 минут</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Пропустить перерыв</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Скоро пора сделать перерыв ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Делать перерывы</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Длительность перерыва</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Время между перерывами</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Ждать, пока включён режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Ждать, пока окно развёрнуто на весь экран</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Презентация, фильм или игра.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Ждать во время звонков</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Пока другое приложение использует камеру или микрофон.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Перерыв, выпавший на это время, начнётся, когда оно закончится, после короткого предупреждения и не более чем на полчаса позже.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Когда вы заняты</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Эта среда рабочего стола не сообщает Norv, когда идёт фильм или показ слайдов, поэтому перерывы в это время приходят как обычно.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Таймер приостановлен</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Отойдите ненадолго от рабочего места.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Сделайте &lt;b&gt;%n&lt;/b&gt; прыжок «звёздочкой», чтобы закрыть окно, или подождите &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Сделайте &lt;b&gt;%n&lt;/b&gt; прыжка «звёздочкой», чтобы закрыть окно, или подождите &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Сделайте &lt;b&gt;%n&lt;/b&gt; прыжков «звёздочкой», чтобы закрыть окно, или подождите &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Камера недоступна. Окно закроется, когда время истечёт.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Убедитесь, что камера видит вас целиком.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Отойдите назад: ваши ступни не попадают в кадр.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Перерыв для глаз</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Посмотрите на что-нибудь вдали. Перерыв закончится сам.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Пора сделать перерыв и дать глазам отдохнуть.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Вдали от клавиатуры</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Отдых для глаз</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>В режиме «Вдали от клавиатуры» Norv приостанавливает обратный отсчёт, если видит вас за компьютером во время перерыва. Закрыть окно можно, только оставаясь вдали, пока таймер не закончится. Этот режим — для настоящего перерыва, вдали от компьютера.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>В обычном режиме Norv разблокирует сайты и приложения и позволяет делать во время перерыва всё, что хочется.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>В режиме упражнений Norv показывает окно во весь экран. Закрыть его можно, только выполнив несколько упражнений перед веб-камерой. Если веб-камера недоступна или её нет, придётся подождать, пока таймер не закончится.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>В режиме отдыха для глаз Norv показывает чёрное окно только с таймером перерыва. Этот режим даёт глазам отдохнуть от света экрана без камеры и упражнений.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>В простом режиме Norv ненавязчиво следит за вашей осанкой и предупреждает, только когда она становится действительно плохой.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Средний режим похож на простой, но Norv внимательнее и допускает меньше отклонений, прежде чем сообщить о плохой осанке.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>В строгом режиме Norv пристально следит за вашей осанкой и, если она становится плохой, закрывает экран окном, пока вы её не исправите.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>В режиме напоминаний Norv периодически напоминает проверить и поправить осанку, не следя за ней активно.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Отложить на 10 минут</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Отменить выключение</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv не удалось выключить компьютер.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv столкнулся с ошибкой при попытке выключить компьютер.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Выключать компьютер каждый вечер</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, час</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, минута</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Начало отбоя</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Конец отбоя</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напоминать</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Напоминание появляется за минуту до выключения компьютера.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Разрешить откладывать</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>В напоминании можно отложить выключение на 10 минут.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Разрешить отменять</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>В напоминании можно отменить выключение.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>В эти часы компьютер выключается. Сохраните работу заранее: отбой нужен, чтобы помочь вам остановиться и отдохнуть.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Компьютер выключится через %n секунду.</numerusform>
            <numerusform>Компьютер выключится через %n секунды.</numerusform>
            <numerusform>Компьютер выключится через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Компьютер не будет выключен. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Пора отключиться</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv нужно ваше разрешение</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv нужно ваше разрешение на работу в фоне, чтобы блокировать отвлекающие сайты и приложения на уровне системы, автоматически перезапускаться после принудительного завершения и соблюдать отбой.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Ваши данные остаются конфиденциальными: Norv записывает только сбои для отладки и не собирает никаких ваших данных. Всё происходит локально, на вашем компьютере.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Выберите «Разрешить…», и система один раз запросит пароль администратора. После этого фоновая служба Norv будет запускаться вместе с компьютером.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Разрешить…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Включить фоновую службу?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Фоновая служба нужна Norv, чтобы блокировать сайты и приложения по запросу. Система запросит пароль администратора.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Не удалось включить фоновую службу</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Фоновая служба Norv не установлена на этом компьютере. Переустановите Norv, затем снова включите службу в общих настройках.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv не удалось связаться с systemd — системным диспетчером служб, который включает его фоновую службу. Повторите попытку в общих настройках, когда systemd будет запущен: без него блокировка на уровне системы не работает.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Система не дала разрешения. Снова выберите «Разрешить…» и введите пароль администратора, когда система его запросит.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Системе не удалось запустить фоновую службу Norv. Повторите попытку в общих настройках; если ошибка не исчезнет, перезагрузите компьютер.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Без работы в фоне Norv лишится части своих возможностей. Не волнуйтесь: её можно включить позже в общих настройках Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Разрешить Norv работать в фоне</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Не разрешать Norv работать в фоне</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Фоновая служба Norv выключена. Включите её в настройках Norv: «Общие», «Работать в фоне».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Фоновая служба Norv не отвечает. Перезагрузите компьютер, а если это повторится, переустановите Norv.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Следующая неделя</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, таблица</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Показать таблицей</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Не удаётся показать графики</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Показать графиком</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Удалить историю…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Хранить историю</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv хранит эту историю только на этом компьютере, в своей папке данных; ничего из неё никуда не отправляется.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Экспорт истории в папку</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Не удалось записать историю в %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>Записан %n файл в %1.</numerusform>
            <numerusform>Записано %n файла в %1.</numerusform>
            <numerusform>Записано %n файлов в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Всё, что старше: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Удалить историю</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Что удалить? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>История удалена.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Не удалось удалить историю.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Сделаны</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Вдали от компьютера</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Закончены раньше</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущены</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Отложены</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Ожидание: «Не беспокоить»</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Ожидание: полноэкранное окно</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Ожидание: звонок</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Нет записей</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Соблюдён</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Выключение не удалось</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Выключение отменено</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Начало недели: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Три месяца</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Шесть месяцев</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Два года</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Время в фокусе</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>В фокусе</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Работа за компьютером</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>В фокусе на прошлой неделе</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>В фокусе на этой неделе: %1 при %2 работы за компьютером; на прошлой неделе — %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n перерыв на этой неделе.</numerusform>
            <numerusform>%n перерыва на этой неделе.</numerusform>
            <numerusform>%n перерывов на этой неделе.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>На этой неделе перерывы не записаны.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Осанка</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Минуты с прямой осанкой, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Прямая осанка</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Минуты наблюдения</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Прямая осанка, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Окна блокировки</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Прямая осанка — %1 % из %2 минут наблюдения; оповещений: %3, окон блокировки: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>На этой неделе осанка не отслеживалась.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Когда вы начинаете сутулиться</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Раз</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Начало сутулости</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Чаще всего вы начинали сутулиться в час, начиная с %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>На этой неделе сутулость не отмечалась.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Попытки при блокировке</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>На этой неделе попыток открыть заблокированное не было.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Чаще всего: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Лимиты для сайтов</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Минут в день</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Использовано в средний день</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Дневной лимит</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 в день при лимите %3, дней с достигнутым лимитом: %n</numerusform>
            <numerusform>%1: %2 в день при лимите %3, дней с достигнутым лимитом: %n</numerusform>
            <numerusform>%1: %2 в день при лимите %3, дней с достигнутым лимитом: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 в день при лимите %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Средний день</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Лимит достигнут, дней</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>На этой неделе лимиты не использовались.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Отбой</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Вечера</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вечер</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>На этой неделе вечера с отбоем не записаны.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Обновления приходят из менеджера пакетов</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv устанавливается и обновляется менеджером пакетов вашей системы. Чтобы получить последнюю версию, воспользуйтесь средством обновления программ.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Добро пожаловать в Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Сохраняйте фокус. Работайте лучше.
Ваш новый помощник в продуктивности.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Отрезки сосредоточенной работы без отвлечений.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Перерывы по расписанию</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Автоматические напоминания дать отдых глазам и размяться.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Отбой</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Задайте время выключения, чтобы отключиться и набраться сил.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль осанки</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Сигналы с камеры, когда вы сутулитесь или выдвигаете голову вперёд.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Лимиты</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Дайте себе немного времени на отвлекающих сайтах.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Гибкая настройка</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Настройте каждую мелочь под свой стиль работы.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Создан для фокуса</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Всё, что нужно для более здоровых рабочих привычек.</translation>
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
        <translation>Далее</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Добро пожаловать в Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Блокировка сайтов и приложений</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Блокируйте любой сайт или приложение во время сеанса.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Скоро пора сделать перерыв</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Перерыв начнётся через %n секунду.</numerusform>
            <numerusform>Перерыв начнётся через %n секунды.</numerusform>
            <numerusform>Перерыв начнётся через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Автоматические перерывы внутри сеанса. Напоминание перед каждым перерывом.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Оставшееся время с первого взгляда, у края экрана.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Без выхода до конца.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>По расписанию.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Настраиваемый</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Каждый сеанс по-вашему.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Выберите HTML-файл для своей страницы блокировки</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Файлы HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Выберите фоновое изображение</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Выберите изображение для фона во время перерывов для глаз</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Выберите приложение для блокировки</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокировать</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Не удалось сохранить изменение.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Ваши настройки стали бы больше, чем Norv может хранить (%1 МиБ). Удалите часть записей, например заблокированные сайты, и повторите попытку.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Обнаружена неправильная осанка</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Сядьте прямо и поправьте осанку.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль осанки</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Обнаружена неправильная осанка</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Сядьте прямо и поправьте осанку, чтобы закрыть это окно.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Каждые 5 минут</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Каждые 10 минут</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Каждые 15 минут</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Каждые 30 минут</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Каждые 45 минут</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Каждые 90 минут</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Каждые 2 часа</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Следить за осанкой</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Частота напоминаний</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Откалибровать заново</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Сядьте прямо и выберите «Откалибровать заново»</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Для оповещений об осанке нужны уведомления</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Оповещения об осанке показываются как уведомления, а в этой среде рабочего стола не отвечает ни одна служба уведомлений. Запустите её (в большинстве сред она встроена), затем проверьте снова.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Осанку лучше всего видно, когда камера смотрит на вас сбоку.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Калибровка осанки</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Ход калибровки</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Оставить эту позу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Изображение с камеры</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Контроль осанки выключен: %1 Выберите режим напоминаний, чтобы получать напоминания без камеры.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Строгий</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Сядьте прямо — так, как вам хотелось бы сидеть, — и смотрите на экран.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Это не похоже на прямую позу</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv не удалось выполнить калибровку</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Откалибровано</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Не двигайтесь несколько секунд.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv вас не видит. Сядьте перед камерой.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Не двигайтесь.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Ваши плечи не попадают в кадр. Наклоните экран к себе или сядьте дальше.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Смотрите на экран.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Похоже, голова слишком низко опущена в плечи. Norv сравнивает вашу осанку с позой, заданной при калибровке, поэтому сядьте прямо и повторите попытку или оставьте эту позу, если вы так сидите прямо.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Похоже, голова выдвинута вперёд. Norv сравнивает вашу осанку с позой, заданной при калибровке, поэтому сядьте прямо и повторите попытку или оставьте эту позу, если вы так сидите прямо.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>С камеры не пришло изображение. Убедитесь, что её не использует другое приложение, и повторите попытку.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Контроль осанки не работает, поэтому камера вас не видит. Включите его и повторите попытку.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv вас не видел. Сядьте перед камерой и повторите попытку.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Ваши плечи не попадали в кадр. Наклоните экран к себе или сядьте дальше и повторите попытку.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Вы смотрели мимо экрана. Посмотрите на него и повторите попытку.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Вы слишком много двигались. Не двигайтесь несколько секунд и повторите попытку.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Теперь Norv сравнивает вашу осанку с этой позой.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Наклоните экран к себе или сядьте дальше: ваши плечи не попадают в кадр.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Похоже, камеру сдвинули после калибровки. Сядьте прямо и выберите «Откалибровать заново».</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv не может использовать камеру.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Не удалось запустить ни одну камеру.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Контроль осанки приостановлен, пока камеру использует другое приложение.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv не удалось измерить вашу прямую осанку. Сядьте прямо лицом к экрану и выберите «Откалибровать заново».</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Вы у края кадра. Сядьте перед камерой.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>Камера видит вас под углом. Поставьте её перед собой или полностью сбоку и выберите «Откалибровать заново».</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Слишком темно, камера вас не видит. Включите свет.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Следите за осанкой</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Сядьте прямо и поправьте осанку.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv не удалось загрузить модели осанки.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Контроль осанки недоступен</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv не удалось загрузить модели осанки, поэтому контроль осанки выключен.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Перерывы с упражнениями недоступны</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv не удалось загрузить модель упражнений, поэтому перерывы с упражнениями проходят как обычные.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv не удалось начать рабочий сеанс</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Начать следующий сеанс?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>Следующий сеанс начнётся сразу.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Нет сеансов глубокой работы</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Сеанс — это отрезок сосредоточенной работы со своими перерывами и блокировками.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Пока идёт сеанс, остальные функции Norv приостановлены.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Полезно знать</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новый сеанс</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Идёт другой сеанс</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Идёт перерыв</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Удалить сеанс?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv не удалось загрузить ваши сеансы.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Не удалось начать этот сеанс.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Этот сеанс уже активен.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv не может начать сеанс.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Не удалось сохранить сеанс.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv не удалось сохранить ваш сеанс из-за ошибки.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Не удалось удалить сеанс.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Нельзя удалить активный сеанс. Дождитесь окончания сеанса, прежде чем удалять его.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Не удалось удалить этот сеанс.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv не удалось удалить этот сеанс из-за ошибки.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Блокировать сайты на уровне системы</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Сайты остаются заблокированными во всей системе, даже когда приложение закрыто, до конца сеанса.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Категории сайтов</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Заблокированные домены и URL</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Введите домен (например, youtube.com) или URL (например, https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Заблокированный домен или URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Добавить домен или URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Разрешённые домены</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Домены из этого списка никогда не блокируются во время сеанса.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Введите домен, который нужно разрешить</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Разрешённый домен</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Добавить разрешённый домен</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Блокировать сайты</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv блокирует выбранные ниже сайты.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Блокировать приложения</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv завершает выбранные ниже приложения.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Сеанс глубокой работы</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Дайте сеансу название.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Выберите хотя бы один день, чтобы запланировать сеанс.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Каждые 5 минут</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Каждые 10 минут</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Каждые 15 минут</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Каждые 30 минут</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Каждые 45 минут</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Каждые 90 минут</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Каждые 2 часа</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Заблокированные домены: %1 · Разрешённые домены: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Заблокированные приложения: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Длительность, часы</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Длительность, минуты</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Когда этот сеанс закончится, сразу начнётся новый.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Показывать панель обратного отсчёта</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Показывать оставшееся время сеанса на панели обратного отсчёта во время работы.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Блокировать «Системный монитор»</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>«Системный монитор» заблокирован во время сеанса, чтобы им нельзя было завершить Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Выключить по окончании сеанса</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Компьютер выключается, когда сеанс (и перерыв после него, если он есть) закончится. Для этого Norv должен работать в фоне.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>час</numerusform>
            <numerusform>часа</numerusform>
            <numerusform>часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>минута</numerusform>
            <numerusform>минуты</numerusform>
            <numerusform>минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>Сеанс начинается сам в выбранные дни и часы.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Конец должен быть позже начала, в тот же день.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Начинать по расписанию</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Завершать перерывом</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv заставит вас сделать перерыв в конце сеанса.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Частота напоминаний</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Следить за осанкой</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv следит за вашей осанкой во время сеанса и напоминает сидеть правильно.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Осанка</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Осанка</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Блокировка сайтов</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Блокировка приложений</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Панель обратного отсчёта</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Удалить «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>осталось</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Изменить сеанс</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Удалить сеанс</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n запись этого сеанса длиннее %1 символов — больше, чем любой браузер хранит от адреса. Измените сеанс, чтобы сократить или удалить её.</numerusform>
            <numerusform>%n записи этого сеанса длиннее %1 символов — больше, чем любой браузер хранит от адреса. Измените сеанс, чтобы сократить или удалить их.</numerusform>
            <numerusform>%n записей этого сеанса длиннее %1 символов — больше, чем любой браузер хранит от адреса. Измените сеанс, чтобы сократить или удалить их.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Поделитесь мыслями и предложениями или расскажите о проблеме. Чтобы получить ответ, напишите в службу поддержки по электронной почте.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Отзыв отправлен. Спасибо!</translation>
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
        <translation>Не удалось отправить отзыв: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Напишите отзыв перед отправкой.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Отзыв должен содержать не более %1 символов.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Произошла ошибка. Свяжитесь с нами по адресу %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Разрешить Norv работать в фоне</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Работает</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Работать в фоне</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv работает в фоне, чтобы блокировать отвлечения и соблюдать отбой, даже когда приложение закрыто.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv запускается, когда вы входите в систему.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Перезапускать после выхода</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv снова запускается, когда его закрывают или завершают. Это нельзя изменить во время сеанса глубокой работы. Для этого Norv должен работать в фоне.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>Камера, используемая во время перерывов и для контроля осанки.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камера не найдена</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Произошла неизвестная ошибка. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>Раздел «%1» недоступен в этой сборке.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Разделы настроек</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Настройки Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Контроль осанки</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Блокировка сайтов</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Лимиты для сайтов</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Блокировка приложений</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Отбой</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Ваша неделя</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Если сеанс не закончился как положено и сайты или приложения остаются заблокированными, код от нашей службы поддержки остановит всё.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Код поддержки</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Остановить всё</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Вся блокировка остановлена</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv завершил свои сеансы и блокировку, а фоновая служба получила запрос снять свои блокировки.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Блокировка остановлена только в Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Сеансы и блокировка остановлены в приложении, но связаться с фоновой службой не удалось, поэтому блокировка на уровне системы может оставаться включённой. Разрешите Norv работать в фоне в общих настройках и повторите попытку.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Неверный код. Правильный код можно получить, связавшись со службой поддержки.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>До конца сеанса</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>До конца перерыва</translation>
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
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Нужен доступ к камере</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Нет доступа к камере</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Произошла неизвестная ошибка</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv нужен доступ к камере. Разрешите доступ к камере в настройках системы.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv не может получить доступ к камере, потому что доступ к ней ограничен.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv не удалось узнать, есть ли разрешение на доступ к камере.</translation>
    </message>
</context>
</TS>
