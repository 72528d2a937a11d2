<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv n’a pas pu démarrer le blocage.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Les sites web, les applications et les pauses risquent de ne pas être gérés tant que Norv n’aura pas redémarré. Raison : %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Réinitialiser tous les paramètres ?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Tous les paramètres vont être réinitialisés à leurs valeurs par défaut. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>L’état enregistré de Norv n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv a démarré comme au premier lancement. Votre fichier précédent a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv a démarré avec ses paramètres par défaut. Votre fichier précédent a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv a démarré avec ses paramètres par défaut. Le fichier n’a pas pu être mis de côté et sera remplacé lors de votre prochaine modification.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Vos paramètres n’ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Le blocage au niveau du système n’est pas actif.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Le service d’arrière-plan de Norv est activé mais ne répond pas. Tant qu’il ne fonctionne pas de nouveau, Norv bloque les sites web et les applications dans cette session uniquement depuis l’application.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Commencer une pause</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Démarrer une session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Suspendre les pauses</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Jusqu’à demain</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Reprendre les pauses</translation>
    </message>
    <message>
        <source>Error loading sessions</source>
        <translation>Erreur lors du chargement des sessions</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Aucune session disponible</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Travail en profondeur</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · pause · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · pause en cours</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · en cours</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Pause · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Pause en cours</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pauses désactivées</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>moins d’1 min restante</translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Pauses suspendues jusqu’à demain</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Pauses suspendues jusqu’à %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv n’a pas d’icône sur ce bureau</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME n’affiche les icônes d’état qu’avec une extension. Installez le paquet gnome-shell-extension-appindicator, activez « AppIndicator and KStatusNotifierItem Support » dans Extensions, puis fermez la session et rouvrez-la. En attendant, ouvrez de nouveau Norv depuis vos applications pour accéder à ses paramètres.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Ce bureau n’a pas de zone d’état (zone de notification), où Norv affiche son icône et son menu. Ajoutez une zone d’état ou une zone de notification à votre tableau de bord. En attendant, ouvrez de nouveau Norv depuis vos applications pour accéder à ses paramètres.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Un problème est survenu.</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Pause dans %n min · après votre absence</numerusform>
            <numerusform>Pause dans %n min · après votre absence</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Pause dans %n min</numerusform>
            <numerusform>Pause dans %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n min restante</numerusform>
            <numerusform>%n min restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::screens::AccountView</name>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>norv::screens::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Partagez vos idées et suggestions, ou signalez-nous un problème. Pour recevoir une réponse, écrivez à l’assistance par courriel.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Commentaires envoyés. Merci !</translation>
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
        <translation>Échec de l’envoi des commentaires : %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Veuillez saisir vos commentaires avant l’envoi.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Les commentaires ne doivent pas dépasser %1 caractères.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Une erreur s’est produite. Veuillez nous contacter à l’adresse %1.</translation>
    </message>
</context>
<context>
    <name>norv::screens::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Autoriser Norv à fonctionner en arrière-plan</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Actif</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Fonctionner en arrière-plan</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv fonctionne en arrière-plan pour bloquer les distractions et faire respecter le couvre-feu, même lorsque l’application est fermée.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv démarre lorsque vous ouvrez une session.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Redémarrer après fermeture</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv redémarre lorsqu’il est quitté ou arrêté. Ce réglage ne peut pas être modifié pendant une session de travail en profondeur. Norv doit pour cela fonctionner en arrière-plan.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>La caméra utilisée pendant les pauses et pour la surveillance de la posture.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
</context>
<context>
    <name>norv::screens::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Une erreur inconnue s’est produite. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>norv::screens::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Saisissez votre adresse électronique</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>norv::screens::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Ce compte n’existe pas.</translation>
    </message>
</context>
<context>
    <name>norv::screens::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenue dans Norv</translation>
    </message>
</context>
<context>
    <name>norv::screens::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Sélectionner un fichier HTML pour la page de redirection personnalisée</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Fichiers HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Choisir une image d’arrière-plan</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Choisissez un fichier image à utiliser comme arrière-plan pendant les pauses de repos des yeux</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Sélectionner l’application à bloquer</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>La modification n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Vos paramètres dépasseraient la taille que Norv peut conserver (%1 Mio). Supprimez quelques entrées, par exemple des sites web bloqués, puis réessayez.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 n’est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Sections des paramètres</translation>
    </message>
</context>
<context>
    <name>norv::screens::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Paramètres de Norv</translation>
    </message>
</context>
<context>
    <name>norv::screens::TabType</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Surveillance de la posture</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blocage des sites web</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Quotas de sites web</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Blocage des applications</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Couvre-feu</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
</context>
<context>
    <name>norv::screens::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Si une session ne s’est pas terminée comme prévu et que des sites web ou des applications restent bloqués, un code de notre équipe d’assistance arrête tout.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Saisir le code</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Code d’assistance</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Tout arrêter</translation>
    </message>
</context>
<context>
    <name>norv::screens::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Tous les blocages sont levés</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv a mis fin à ses sessions et à ses blocages, et le service d’arrière-plan a reçu la demande de lever ses blocages.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Blocages levés dans Norv uniquement</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Les sessions et les blocages ont été arrêtés dans l’application, mais le service d’arrière-plan n’a pas pu être joint : le blocage au niveau du système est peut-être encore actif. Autorisez Norv à fonctionner en arrière-plan dans les paramètres généraux, puis réessayez.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Le code n’est pas valide. Vous pouvez obtenir un code valide en contactant l’assistance.</translation>
    </message>
</context>
<context>
    <name>norv::screens::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenue dans Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Restez concentré. Travaillez mieux.
Votre nouveau compagnon de productivité.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Des plages de travail concentré, sans aucune distraction.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Pauses planifiées</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Des rappels automatiques pour reposer vos yeux et vous étirer.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Couvre-feu</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Fixez une heure d’arrêt pour décrocher et recharger vos batteries.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Surveillance de la posture</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>La caméra vous alerte lorsque vous vous avachissez ou avancez la tête.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Quotas</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Accordez-vous un temps limité sur les sites web qui vous distraient.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Hautement configurable</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Adaptez chaque détail à votre façon de travailler.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Conçu pour la concentration</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Tout ce qu’il faut pour adopter des habitudes de travail plus saines.</translation>
    </message>
</context>
<context>
    <name>norv::screens::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>norv::screens::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Blocage des sites web et des applications</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Bloquez n’importe quel site web ou application pendant votre session.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Bientôt l’heure de faire une pause</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Des pauses automatiques intégrées à votre session. Recevez un rappel avant le début de vos pauses.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Voyez le temps restant d’un coup d’œil au bord de l’écran.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Verrouillée jusqu’à la fin.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Démarre selon un horaire.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Configurable</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Chaque session à votre façon.</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Votre pause commence dans %n seconde.</numerusform>
            <numerusform>Votre pause commence dans %n secondes.</numerusform>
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
        <translation>La session se termine dans</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>La pause se termine dans</translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
