<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</context>
<context>
    <name>norv::screens::AccountView</name>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>norv::screens::FeedbackView</name>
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
    <name>norv::screens::FeedbackViewModel</name>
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
    <name>norv::screens::GeneralSettingsView</name>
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
    <name>norv::screens::GeneralSettingsViewModel</name>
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
    <name>norv::screens::LoginView</name>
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
    <name>norv::screens::LoginViewModel</name>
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
    <name>norv::screens::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenido a Norv</translation>
    </message>
</context>
<context>
    <name>norv::screens::ScreenDialogs</name>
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
    <name>norv::screens::SettingsChange</name>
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
    <name>norv::screens::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Secciones de la configuración</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Configuración de Norv</translation>
    </message>
</context>
<context>
    <name>norv::screens::TabType</name>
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
</context>
<context>
    <name>norv::screens::TroubleshootingView</name>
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
    <name>norv::screens::TroubleshootingViewModel</name>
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
    <name>norv::screens::onboarding::OnboardingSlides</name>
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
    <name>norv::screens::onboarding::OnboardingView</name>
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
</context>
<context>
    <name>norv::screens::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Bloqueo de sitios web y aplicaciones</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Bloquea cualquier sitio web o aplicación durante tu sesión.</translation>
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
        <translation>Consulta el tiempo restante de un vistazo en el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Bloqueada hasta que termine.</translation>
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
        <translation>La sesión termina en</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>El descanso termina en</translation>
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
</TS>
