<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Esta cuenta no existe.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>p. ej., Redes sociales</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Sitio web para añadir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Aún no has añadido sitios web</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Cuota diaria</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Editar lista de sitios web</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Añadir cuota para una lista de sitios web</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Este sitio web ya está en la lista.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Introduce un nombre para la lista.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Añade al menos un sitio web.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Añadir cuota de sitio web</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Dominio del sitio web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Cuota diaria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Introduce un URL o dominio válido.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Cuota diaria, cantidad</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Cuota diaria, unidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>p. ej., %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Introduce un dominio válido (p. ej., %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Introduce un número válido.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>La cuota debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>La cuota no puede superar las 24 horas.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Mostrar sitios web</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Ocultar sitios web</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Cuota: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n sitio web</numerusform>
            <numerusform>%n sitios web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Limitar el tiempo en sitios web</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Añadir un sitio web</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Añadir una lista</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Aún no hay cuotas de sitios web. Añade un sitio web para limitar su uso diario.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Aún no hay listas de sitios web. Una lista reparte una misma cuota entre sus sitios web.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Listas de sitios web</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Una cuota es un límite de tiempo diario para un sitio web. Cuando se agota, el sitio web queda bloqueado hasta medianoche; cada día se empieza de cero.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Cómo funcionan las cuotas</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv no pudo iniciar el bloqueo.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Es posible que los sitios web, las aplicaciones y los descansos no se gestionen hasta que Norv se vuelva a iniciar. El motivo fue: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>No se pudo leer tu historial</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv ha apartado el archivo dañado como %1 y ha empezado un historial nuevo. Las sesiones y los descansos siguen como antes.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>No se puede guardar tu historial</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>El disco está lleno. Norv guarda lo que ocurre hasta que vuelva a haber espacio; las sesiones y los descansos siguen como antes.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv no puede escribir en %1. Las sesiones y los descansos siguen como antes; lo que ocurre se guarda hasta que se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv no pudo abrir su historial. Las sesiones y los descansos siguen como antes.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Esto restablecerá toda la configuración a sus valores predeterminados. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>No se pudo leer el estado guardado de Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv se inició como la primera vez. Tu archivo anterior se conservó como %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv se inició con su configuración predeterminada. Tu archivo anterior se conservó como %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv se inició con su configuración predeterminada. No se pudo apartar el archivo y se reemplazará con tu próximo cambio.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>No se pudo leer tu configuración.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>El bloqueo a nivel del sistema no está activo.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>El servicio en segundo plano de Norv está activado pero no responde. Hasta que vuelva a funcionar, en esta sesión Norv bloquea sitios web y aplicaciones solo desde la propia aplicación.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Comenzar descanso</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Comenzar sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Pausar descansos</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Durante 1 hora</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Hasta mañana</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Reanudar descansos</translation>
    </message>
    <message>
        <source>Error loading sessions</source>
        <translation>Error al cargar las sesiones</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>No hay sesiones disponibles</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Tu semana</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Trabajo profundo</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · descanso · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · descanso en curso</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · en curso</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Descanso · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Descanso en curso</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Descansos desactivados</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>queda menos de 1 min</translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Descansos en pausa hasta mañana</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Descansos en pausa hasta %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv no tiene icono en este escritorio</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME solo muestra iconos de estado con una extensión. Instala el paquete gnome-shell-extension-appindicator, activa «AppIndicator and KStatusNotifierItem Support» en Extensiones y luego cierra la sesión y vuelve a entrar. Hasta entonces, abre Norv de nuevo desde tus aplicaciones para acceder a su configuración.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Este escritorio no tiene área de estado (bandeja del sistema), donde Norv muestra su icono y su menú. Añade un área de estado o una bandeja del sistema a tu panel. Hasta entonces, abre Norv de nuevo desde tus aplicaciones para acceder a su configuración.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>No se pudo comenzar la sesión.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Descanso en %n min · estuviste ausente</numerusform>
            <numerusform>Descanso en %n min · estuviste ausente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Descanso en %n min</numerusform>
            <numerusform>Descanso en %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>queda %n min</numerusform>
            <numerusform>quedan %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>El descanso espera a que estés libre</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv se ejecuta en segundo plano</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Su icono en la barra superior abre el menú de Norv: pausas, sesiones y ajustes.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Su icono en el área de notificación del panel abre el menú de Norv: pausas, sesiones y ajustes.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Bloquear aplicaciones</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv cierra las aplicaciones de abajo cada vez que se abren.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Bloquear aplicaciones a nivel del sistema</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Las aplicaciones siguen bloqueadas aunque Norv esté cerrado.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Aplicaciones bloqueadas</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>No hay aplicaciones bloqueadas</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Añadir una aplicación</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>No se puede bloquear esta aplicación.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv no puede bloquearse a sí mismo ni a su propio asistente, porque ya no podría desbloquear nada.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv no pudo leer la entrada de escritorio de esta aplicación.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv no puede bloquear sitios web en %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 se está ejecutando sin la extensión de Norv: cierre y vuelva a abrir %1 para que Norv pueda bloquear sitios web en él.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Los sitios siguen abiertos en las ventanas privadas de %1. Para bloquearlos también allí, abre about:addons, elige Norv y pon «Ejecutar en ventanas privadas» en Permitir.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Los sitios siguen abiertos en las ventanas de incógnito de %1. Para bloquearlos también allí, abre chrome://extensions, elige Detalles debajo de Norv y activa «Permitir en incógnito». Entonces %1 desactiva Norv hasta que se reinicie: hazlo antes de una sesión y reinicia %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Los sitios siguen abiertos en las ventanas de incógnito de %1. Para bloquearlos también allí, abre chrome://extensions, elige Detalles debajo de Norv y activa «Permitir en incógnito».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Las ventanas privadas no están bloqueadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Algunos sitios no se pueden bloquear para todo el sistema.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Block all websites</source>
        <translation>Bloquear todos los sitios web</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Todos los sitios web salvo los permitidos, sean cuales sean las categorías.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n sitio web</numerusform>
            <numerusform>%n sitios web</numerusform>
        </translation>
    </message>
    <message>
        <source>Streaming websites</source>
        <translation>Sitios de streaming</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Sitios de juegos</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Sitios de compras</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Sitios para adultos</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Sitios de citas</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Sitios de mensajería</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Sitios de música en streaming</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Sitios de noticias</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Sitios de apuestas</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Los cambios surten efecto una vez aplicados.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquear sitios web</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv vigila los navegadores y bloquea los sitios web de abajo.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquear sitios web a nivel del sistema</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Los sitios web se bloquean en todo el sistema, aunque la aplicación esté cerrada.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Usar una página de bloqueo personalizada</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Los sitios web bloqueados muestran un archivo HTML que elijas.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Introduce un dominio (p. ej., %1) o un URL (p. ej., %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Introduce un dominio o URL para permitir</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Dominio o URL bloqueado</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Dominio o URL permitido</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Añadir un dominio o URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Añadir un dominio o URL permitido</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorías de sitios web</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Elige las categorías de sitios web que quieras bloquear.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Bloqueo en los navegadores</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Dominios y URL bloqueados</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Bloquea dominios enteros (p. ej., %1) o URL concretos (p. ej., %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Dominios y URL permitidos</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Los dominios o URL de esta lista nunca se bloquean, aunque los incluyan la lista de arriba o una categoría elegida.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium muestra «Gestionado por tu organización» porque Norv instala allí su extensión mediante una política.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Página de bloqueo personalizada</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Los navegadores la muestran sin sus scripts y no carga nada de la web: sus imágenes y estilos deben estar dentro del archivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Descartar los cambios</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n entrada no se pudo bloquear en %1. El bloqueo a nivel del sistema sigue bloqueando su sitio.</numerusform>
            <numerusform>%n entradas no se pudieron bloquear en %1. El bloqueo a nivel del sistema sigue bloqueando sus sitios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n entrada no se pudo bloquear en %1.</numerusform>
            <numerusform>%n entradas no se pudieron bloquear en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Introduce un dominio o URL de %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Introduce un dominio válido (p. ej., %1) o un URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 ocupa más de 1&#xa0;MiB, así que los navegadores muestran en su lugar la página de bloqueo de Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n entrada tiene más de %1 caracteres, más de lo que todos los navegadores guardan de una dirección. Acórtala o elimínala.</numerusform>
            <numerusform>%n entradas tienen más de %1 caracteres, más de lo que todos los navegadores guardan de una dirección. Acórtalas o elimínalas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Elegir imagen…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Es hora de descansar</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Aprovecha para dar un paseo o tomar un poco de aire fresco</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>El descanso empezará en &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Pronto será hora de descansar ✨</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Aplazar 10 minutos</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Omitir descanso</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Tomar descansos</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Duración del descanso</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Tiempo entre descansos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Esperar mientras «No molestar» esté activado</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Esperar mientras una ventana esté a pantalla completa</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Una presentación, una película o un juego.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Esperar durante las llamadas</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Mientras otra aplicación usa la cámara o el micrófono.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Un descanso que toque entonces llega al terminar, tras un breve aviso, y nunca con más de media hora de retraso.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Mientras estás ocupado</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Este escritorio no avisa a Norv cuando se reproduce una película o una presentación, así que las pausas llegan como siempre.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Temporizador en pausa</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Tómate un momento para alejarte de tu puesto de trabajo.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Haz &lt;b&gt;%n&lt;/b&gt; salto de tijera para cerrar la ventana o espera &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Haz &lt;b&gt;%n&lt;/b&gt; saltos de tijera para cerrar la ventana o espera &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ No hay ninguna cámara disponible. Esta ventana se cerrará cuando se acabe el tiempo.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Asegúrate de que la cámara vea tu cuerpo entero.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Retrocede: tus pies quedan fuera del campo de la cámara.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Eye relief break</source>
        <translation>Descanso para la vista</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Mira algo lejano. El descanso termina solo.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Es hora de descansar y relajar la vista.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Lejos del teclado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Descanso visual</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>Con el modo Lejos del teclado activo, Norv pausa la cuenta atrás si te detecta frente al equipo durante el descanso. La única forma de cerrar la ventana es mantenerte alejado hasta que termine el temporizador. Este modo está pensado para tomar un descanso de verdad, lejos del equipo.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>En el modo normal, Norv desbloquea los sitios web y las aplicaciones y te deja hacer lo que quieras durante el descanso.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>En el modo ejercicio, Norv muestra una ventana a pantalla completa. La única forma de cerrarla es hacer algunos ejercicios delante de la cámara web. Si la cámara web no está disponible o no tienes una, tendrás que esperar a que termine el temporizador.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>En el modo descanso visual, Norv muestra una ventana negra superpuesta con solo el temporizador del descanso. Este modo está pensado para que la vista descanse de la luz de la pantalla, sin cámara ni ejercicios.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>En el modo simple, Norv vigila tu postura con suavidad y solo te avisa cuando es realmente mala.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>El modo medio se parece al simple, pero Norv está más atento y tolera menos desviación antes de avisarte de una mala postura.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>En el modo estricto, Norv vigila de cerca tu postura y, si empeora, bloquea la pantalla con una ventana hasta que la corrijas.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>En el modo recordatorio, Norv te envía recordatorios periódicos para que revises y corrijas tu postura, sin vigilarla activamente.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Aplazar 10 minutos</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Cancelar el apagado</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv no pudo apagar tu equipo.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv encontró un error al intentar apagar tu equipo.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Apagar cada noche</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, hora</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, minuto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Inicio del toque de queda</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Fin del toque de queda</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Avisarme</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Se muestra un recordatorio un minuto antes de que se apague el equipo.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Permitir aplazar</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>El recordatorio puede aplazar el apagado 10 minutos.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Permitir cancelar</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>El recordatorio puede cancelar el apagado.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>El equipo se apaga durante estas horas. Guarda tu trabajo antes: el toque de queda está para ayudarte a parar y descansar.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Es hora de desconectar</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Tu equipo se apagará en %n segundo.</numerusform>
            <numerusform>Tu equipo se apagará en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Tu equipo no se apagará. %1</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv necesita tu permiso</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv necesita tu permiso para ejecutarse en segundo plano, bloquear a nivel del sistema el acceso a los sitios web y las aplicaciones que te distraen, reiniciarse automáticamente si se fuerza su cierre y hacer cumplir los toques de queda.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Tus datos siguen siendo privados: Norv solo registra los fallos para depurarlos y no registra ninguno de tus datos. Todo se hace localmente, en tu equipo.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Elige Permitir… y el sistema te pedirá una sola vez la contraseña de un administrador. A partir de entonces, el servicio en segundo plano de Norv arranca con tu equipo.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>El servicio en segundo plano de Norv está desactivado. Actívalo en la configuración de Norv, General, «Ejecutar en segundo plano».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>El servicio en segundo plano de Norv no responde. Reinicia el equipo, o vuelve a instalar Norv si el problema continúa.</translation>
    </message>
    <message>
        <source>Turn on the background service?</source>
        <translation>¿Activar el servicio en segundo plano?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv necesita su servicio en segundo plano para bloquear sitios web y aplicaciones cuando se lo pidas. El sistema te pedirá la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>No se pudo activar el servicio en segundo plano</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>El servicio en segundo plano de Norv no está instalado en este equipo. Vuelve a instalar Norv y después activa de nuevo el servicio en la configuración general.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv no pudo contactar con systemd, el gestor de servicios del sistema, que es quien activa su servicio en segundo plano. Inténtalo de nuevo en la configuración general cuando systemd esté en ejecución; el bloqueo a nivel del sistema lo necesita.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>El sistema no concedió el permiso. Elige Permitir… de nuevo e introduce la contraseña de un administrador cuando el sistema la pida.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>El sistema no pudo iniciar el servicio en segundo plano de Norv. Inténtalo de nuevo en la configuración general; si sigue fallando, reinicia tu equipo.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Si impides que Norv se ejecute en segundo plano, perderá algunas de sus funciones. No te preocupes, puedes volver a activarlo más tarde en la configuración general de Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Dejar que Norv se ejecute en segundo plano</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>No dejar que Norv se ejecute en segundo plano</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tabla</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Mostrar como tabla</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>No se pueden mostrar los gráficos</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Mostrar como gráfico</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Borrar el historial…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conservar el historial durante</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv guarda este historial solo en este ordenador, en su carpeta de datos; nunca se envía nada de él.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Exportar el historial a una carpeta</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>No se pudo escribir el historial en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n archivo escrito en %1.</numerusform>
            <numerusform>%n archivos escritos en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Lo que tenga más de: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>¿Qué se debe borrar? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>Se ha borrado el historial.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>No se pudo borrar el historial.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Hechos</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Lejos del ordenador</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Terminados antes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitidos</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Aplazados</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Esperaron a «No molestar»</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Esperaron a una ventana a pantalla completa</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Cumplido</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Falló el apagado</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Apagado cancelado</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semana del %1</translation>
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
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Un mes</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Tres meses</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Seis meses</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Dos años</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Concentrado</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Ordenador en uso</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Concentrado la semana pasada</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Concentración de %1 esta semana, con el ordenador en uso durante %2; la semana pasada, %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n descanso esta semana.</numerusform>
            <numerusform>%n descansos esta semana.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Esta semana no se registró ningún descanso.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minutos erguido, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Erguido</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Minutos observados</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Erguido, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Ventanas estrictas</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Erguido el %1 % de %2 minutos observados; avisos: %3, ventanas estrictas: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>La postura no se observó esta semana.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Cuándo empiezas a encorvarte</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Empezó a encorvarse</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Empezaste a encorvarte con más frecuencia en la hora a partir de las %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Esta semana no se registró ninguna mala postura.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Intentado mientras estaba bloqueado</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Esta semana no se intentó abrir nada bloqueado.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Lo más intentado: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Cupos de sitios web</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minutos al día</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Usado en un día medio</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Límite diario</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 al día frente a %3, el límite alcanzado %n día</numerusform>
            <numerusform>%1: %2 al día frente a %3, el límite alcanzado %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Día medio</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Días en el límite</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Esta semana no se usó ningún cupo.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de queda</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Noches</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Esta semana no se registró ninguna noche de toque de queda.</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Esperaron a una llamada</translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 al día frente a %3</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Las actualizaciones llegan por tu gestor de paquetes</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>El gestor de paquetes de tu sistema instala y actualiza Norv. Usa tu herramienta de actualización de software para obtener la última versión.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenido a Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Mantén la concentración. Trabaja mejor.
Tu nuevo compañero de productividad.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Bloques de trabajo concentrado sin ninguna distracción.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Descansos programados</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Recordatorios automáticos para descansar la vista y estirarte.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de queda</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Fija una hora de apagado para desconectar y recargar energías.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Vigilancia de la postura</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>La cámara te avisa cuando te encorvas o adelantas la cabeza.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Date un tiempo limitado en los sitios web que te distraen.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Muy configurable</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Ajusta cada detalle a tu forma de trabajar.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Hecho para concentrarse</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Todo lo que necesitas para crear hábitos de trabajo más saludables.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenido a Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Bloqueo de sitios web y aplicaciones</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Bloquea cualquier sitio o app durante la sesión.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Pronto será hora de descansar</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Descansos automáticos integrados en tu sesión. Recibe un aviso antes de que empiecen.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Mira el tiempo restante de un vistazo en el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Fija hasta el final.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Empieza según un horario.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Configurable</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Cada sesión a tu manera.</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Tu descanso empezará en %n segundo.</numerusform>
            <numerusform>Tu descanso empezará en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Seleccionar archivo HTML para la página de redirección personalizada</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Archivos HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Elige un archivo de imagen para usarlo como fondo durante los descansos para la vista</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Seleccionar aplicación para bloquear</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>No se pudo guardar el cambio.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Tu configuración superaría el tamaño que Norv puede guardar (%1 MiB). Quita algunas entradas, como sitios web bloqueados, e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Se detectó una mala postura</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Siéntate recto y corrige tu postura.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Vigilancia de la postura</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Se detectó una mala postura</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Siéntate recto y corrige tu postura para cerrar esta ventana.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Cada 45 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Cada 90 minutos</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Vigilar la postura</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frecuencia de los recordatorios</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Recalibrar</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Siéntate recto y después elige Recalibrar</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Los avisos de postura necesitan notificaciones</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Los avisos de postura se muestran como notificaciones, y ningún servicio de notificaciones responde en este escritorio. Inicia uno (la mayoría de los escritorios lo incluyen) y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>La postura se detecta mejor cuando la cámara te ve de lado.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Calibración de la postura</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progreso de la calibración</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Mantener esta postura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Vista previa de la cámara</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>La vigilancia de la postura está desactivada: %1 Elige el modo Recordatorio para recibir avisos sin la cámara.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Siéntate recto, como te gustaría sentarte, y mira la pantalla.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Esta postura no parece erguida</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv no pudo calibrar</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Quédate quieto unos segundos.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv no te ve. Siéntate frente a la cámara.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Quédate quieto.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Tus hombros están fuera de la imagen de la cámara. Inclina la pantalla hacia ti o siéntate más atrás.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Mira la pantalla.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Tu cabeza parece hundida entre los hombros. Norv mide tu postura respecto a la que calibras, así que siéntate recto y vuelve a intentarlo, o mantén esta postura si así te sientas erguido.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Tu cabeza parece adelantada. Norv mide tu postura respecto a la que calibras, así que siéntate recto y vuelve a intentarlo, o mantén esta postura si así te sientas erguido.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>No llegó ninguna imagen de la cámara. Comprueba que ninguna otra app la esté usando y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>La supervisión de la postura no está en marcha, así que la cámara no te ve. Actívala y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv no pudo verte. Siéntate frente a la cámara y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Tus hombros estaban fuera de la imagen de la cámara. Inclina la pantalla hacia ti o siéntate más atrás y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Estabas mirando fuera de la pantalla. Mírala y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Te moviste demasiado. Quédate quieto unos segundos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv ahora mide tu postura respecto a esta.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Inclina la pantalla hacia ti o siéntate más atrás: tus hombros quedan fuera del campo de la cámara.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv no puede usar la cámara.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Ir a la configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>No se pudo iniciar ninguna cámara.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Parece que la cámara se ha movido desde que calibraste. Siéntate recto y elige «Recalibrar».</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Está demasiado oscuro para que la cámara te vea. Enciende una luz.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>La cámara te ve en ángulo. Colócala frente a ti o del todo a un lado y elige «Recalibrar».</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Estás en el borde de la imagen de la cámara. Siéntate frente a la cámara.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv no pudo medir tu postura erguida. Siéntate recto frente a la pantalla y elige «Recalibrar».</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Vigilancia de la postura en pausa mientras otra app usa la cámara.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Cuida tu postura</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Siéntate recto y corrige tu postura.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv no pudo cargar sus modelos de postura.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Vigilancia de la postura no disponible</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv no pudo cargar sus modelos de postura, así que la vigilancia de la postura está desactivada.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Descansos con ejercicio no disponibles</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv no pudo cargar su modelo de ejercicio, así que los descansos con ejercicio funcionan como descansos normales.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv no pudo comenzar tu sesión de trabajo</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>¿Quieres comenzar la siguiente sesión?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>La siguiente sesión comenzará de inmediato.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>No hay sesiones de trabajo profundo</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Una sesión es un periodo de trabajo concentrado con sus propios descansos y bloqueos.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Mientras hay una sesión en curso, las demás funciones de Norv se pausan.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Conviene saber</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Hay otra sesión en curso</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Hay un descanso en curso</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>¿Eliminar la sesión?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv no pudo cargar tus sesiones.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>No se puede comenzar esta sesión.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Esta sesión ya está activa.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv no puede comenzar la sesión.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>No se puede guardar la sesión.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv no pudo guardar tu sesión porque se produjo un error.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>No se puede eliminar la sesión.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>No puedes eliminar una sesión activa. Espera a que termine antes de eliminarla.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>No se puede eliminar esta sesión.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv no pudo eliminar esta sesión porque se produjo un error.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquear sitios web a nivel del sistema</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Los sitios web siguen bloqueados en todo el sistema, aunque la aplicación esté cerrada, hasta que termine la sesión.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorías de sitios web</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Dominios y URL bloqueados</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Introduce un dominio (p. ej., youtube.com) o un URL (p. ej., https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Dominio o URL bloqueado</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Añadir un dominio o URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Dominios permitidos</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Los dominios de esta lista nunca se bloquean durante la sesión.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Introduce un dominio para permitir</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Dominio permitido</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Añadir un dominio permitido</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquear sitios web</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv bloquea los sitios web elegidos abajo.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Añadir una aplicación</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Bloquear aplicaciones</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv cierra las aplicaciones elegidas abajo.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Sesión de trabajo profundo</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Ponle un nombre a tu sesión.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Selecciona al menos un día para programar una sesión.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Cada 45 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Cada 90 minutos</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Dominios bloqueados: %1 · Dominios permitidos: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Aplicaciones bloqueadas: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Duración, horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Duración, minutos</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Una nueva sesión comienza en cuanto termina esta.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Mostrar el panel de cuenta atrás</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Muestra el tiempo restante de la sesión en el panel de cuenta atrás durante tu sesión de trabajo.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Bloquear el Monitor del sistema</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>El Monitor del sistema se bloquea durante la sesión para que no pueda usarse para cerrar Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Apagar al terminar la sesión</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>El equipo se apaga cuando termina la sesión (y su descanso, si lo hay). Para ello, Norv debe ejecutarse en segundo plano.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>La sesión comienza sola en los días y horas elegidos.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>El fin debe ser posterior al inicio, el mismo día.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Comenzar según un horario</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Terminar con un descanso</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv te hace tomar un descanso al final de la sesión.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frecuencia de los recordatorios</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Vigilar la postura</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv vigila tu postura durante la sesión y te recuerda que te sientes bien.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Bloqueo de sitios web</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Bloqueo de aplicaciones</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Panel de cuenta atrás</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar «%1»? Esta acción no se puede deshacer.</translation>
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
        <translation>restante</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Comenzar sesión</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Editar sesión</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Eliminar sesión</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n entrada de esta sesión tiene más de %1 caracteres, más de lo que todos los navegadores guardan de una dirección. Edita la sesión para acortarla o eliminarla.</numerusform>
            <numerusform>%n entradas de esta sesión tienen más de %1 caracteres, más de lo que todos los navegadores guardan de una dirección. Edita la sesión para acortarlas o eliminarlas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Comparte tus ideas y sugerencias o cuéntanos un problema. Si quieres recibir respuesta, escribe a soporte por correo electrónico.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Comentarios enviados. ¡Gracias!</translation>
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
        <translation>No se pudieron enviar los comentarios: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Escribe tus comentarios antes de enviarlos.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Los comentarios no pueden superar los %1 caracteres.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Se produjo un error. Ponte en contacto con nosotros en %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Permitir que Norv se ejecute en segundo plano</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● En ejecución</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Ejecutar en segundo plano</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv se ejecuta en segundo plano para bloquear distracciones y mantener el toque de queda, incluso con la aplicación cerrada.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Arrancar al iniciar sesión</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv arranca cuando inicias sesión.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Reiniciar al salir</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv vuelve a arrancar cuando se cierra o se termina. Esto no se puede cambiar mientras haya una sesión de trabajo profundo en curso. Para ello, Norv debe ejecutarse en segundo plano.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>La cámara que se usa durante los descansos y para vigilar la postura.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se produjo un error.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Se produjo un error desconocido. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Secciones de la configuración</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Configuración de Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Vigilancia de la postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Bloqueo de sitios web</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Cuotas de sitios web</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Bloqueo de aplicaciones</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de queda</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Tu semana</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Si una sesión no terminó como debía y los sitios web o las aplicaciones siguen bloqueados, un código de nuestro equipo de soporte lo detiene todo.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Introducir código</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Código de soporte</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Detener todo</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Se detuvieron todos los bloqueos</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv terminó sus sesiones y bloqueos, y el servicio en segundo plano recibió la solicitud de levantar sus bloqueos.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Bloqueo detenido solo en Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Las sesiones y los bloqueos se detuvieron en la aplicación, pero no se pudo contactar con el servicio en segundo plano, así que el bloqueo a nivel del sistema puede seguir activo. Permite que Norv se ejecute en segundo plano en la configuración General y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>El código no es válido. Puedes obtener un código válido contactando con soporte.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>Fin de sesión en</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Fin del descanso en</translation>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Se necesita acceso a la cámara</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>No se puede acceder a tu cámara</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Se produjo un error desconocido</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv necesita acceder a tu cámara. Permite el acceso a la cámara en la configuración de tu sistema.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv no puede acceder a tu cámara porque su acceso está restringido.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv no pudo obtener el estado de autorización de tu cámara.</translation>
    </message>
</context>
</TS>
