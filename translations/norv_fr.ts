<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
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
    <name>norv::account::LoginViewModel</name>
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
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>p. ex. Réseaux sociaux</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Site web à ajouter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Aucun site web ajouté pour l’instant</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Quota quotidien</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Modifier la liste de sites web</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Ajouter un quota pour une liste de sites web</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Ce site web figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Veuillez saisir un nom de liste.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Veuillez ajouter au moins un site web.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Ajouter un quota de site web</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Domaine du site web</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Quota quotidien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Veuillez saisir une URL ou un domaine valide.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Quota quotidien, quantité</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Quota quotidien, unité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Veuillez saisir un domaine valide (p. ex. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Veuillez saisir un nombre valide.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Le quota doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Le quota ne peut pas dépasser 24 heures.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Afficher les sites web</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Masquer les sites web</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Quota&#xa0;: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n site web</numerusform>
            <numerusform>%n sites web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Limiter le temps passé sur les sites web</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Ajouter un site web</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Ajouter une liste</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Aucun quota de site web pour l’instant. Ajoutez un site web pour limiter son utilisation quotidienne.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Aucune liste de sites web pour l’instant. Une liste partage un même quota entre ses sites web.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Listes de sites web</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Un quota est une limite de temps quotidienne pour un site web. Une fois le quota épuisé, le site web est bloqué jusqu’à minuit&#xa0;; chaque jour repart de zéro.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Fonctionnement des quotas</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv n’a pas pu démarrer le blocage.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Les sites web, les applications et les pauses risquent de ne pas être gérés tant que Norv n’aura pas redémarré. Raison&#xa0;: %1</translation>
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
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Votre historique n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv a mis le fichier endommagé de côté sous le nom %1 et commencé un nouvel historique. Les sessions et les pauses continuent comme avant.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Votre historique ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Le disque est plein. Norv garde ce qui se passe jusqu’à ce qu’il y ait de nouveau de la place ; les sessions et les pauses continuent comme avant.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv ne peut pas écrire dans %1. Les sessions et les pauses continuent comme avant ; ce qui se passe est gardé jusqu’à ce que le dossier soit de nouveau accessible en écriture.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv n’a pas pu ouvrir son historique. Les sessions et les pauses continuent comme avant.</translation>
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
        <translation>Réinitialiser tous les paramètres&#xa0;?</translation>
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
    <message>
        <source>Your week</source>
        <translation>Votre semaine</translation>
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
        <translation>GNOME n’affiche les icônes d’état qu’avec une extension. Installez le paquet gnome-shell-extension-appindicator, activez «&#xa0;AppIndicator and KStatusNotifierItem Support&#xa0;» dans Extensions, puis fermez la session et rouvrez-la. En attendant, ouvrez de nouveau Norv depuis vos applications pour accéder à ses paramètres.</translation>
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
    <message>
        <source>Break waits until you are free</source>
        <translation>La pause attend que vous soyez disponible</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv fonctionne en arrière-plan</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Son icône dans la barre supérieure ouvre le menu de Norv : pauses, sessions et réglages.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Son icône dans la zone de notification du panneau ouvre le menu de Norv : pauses, sessions et réglages.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Bloquer des applications</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv ferme les applications ci-dessous dès qu’elles démarrent.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Bloquer les applications au niveau du système</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Les applications restent bloquées même lorsque Norv est fermé.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Applications bloquées</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Aucune application bloquée</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Ajouter une application</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Impossible de bloquer cette application.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv ne peut pas se bloquer lui-même ni son propre assistant, sinon il ne pourrait plus rien débloquer.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv n’a pas pu lire l’entrée de bureau de cette application.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv ne peut pas bloquer de sites web dans %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 fonctionne sans l&apos;extension de Norv : quittez puis rouvrez %1 pour que Norv puisse y bloquer des sites web.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Les sites restent ouverts dans les fenêtres privées de %1. Pour les y bloquer aussi, ouvrez about:addons, choisissez Norv et réglez «&#xa0;Exécution dans les fenêtres privées&#xa0;» sur Autoriser.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Les sites restent ouverts dans les fenêtres de navigation privée de %1. Pour les y bloquer aussi, ouvrez chrome://extensions, choisissez Détails sous Norv et activez «&#xa0;Autoriser en mode navigation privée&#xa0;». %1 désactive alors Norv jusqu’à son redémarrage&#xa0;: faites-le avant une session, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Les sites restent ouverts dans les fenêtres de navigation privée de %1. Pour les y bloquer aussi, ouvrez chrome://extensions, choisissez Détails sous Norv et activez «&#xa0;Autoriser en mode navigation privée&#xa0;».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Les fenêtres privées ne sont pas bloquées</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Certains sites ne peuvent pas être bloqués pour tout le système.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Block all websites</source>
        <translation>Bloquer tous les sites web</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Tous les sites web sauf ceux autorisés, quelles que soient les catégories.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n site web</numerusform>
            <numerusform>%n sites web</numerusform>
        </translation>
    </message>
    <message>
        <source>Streaming websites</source>
        <translation>Sites de streaming</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Sites de jeux</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Sites d’achat</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Sites pour adultes</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Sites de rencontre</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Sites de messagerie</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Sites de streaming musical</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Sites d’actualités</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Sites de jeux d’argent</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Les modifications prennent effet une fois appliquées.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquer des sites web</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv surveille les navigateurs et bloque les sites web ci-dessous.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquer les sites web au niveau du système</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Les sites web sont bloqués pour tout le système, même lorsque l’application est fermée.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Utiliser une page de blocage personnalisée</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Les sites web bloqués affichent un fichier HTML de votre choix.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Saisissez un domaine (p. ex. %1) ou une URL (p. ex. %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Saisissez un domaine ou une URL à autoriser</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Domaine ou URL bloqué</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Domaine ou URL autorisé</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Ajouter un domaine ou une URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Ajouter un domaine ou une URL autorisés</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Catégories de sites web</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Choisissez les catégories de sites web à bloquer.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Blocage dans les navigateurs</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domaines et URL bloqués</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Bloquez des domaines entiers (p. ex. %1) ou des URL précises (p. ex. %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Domaines et URL autorisés</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Les domaines ou URL de cette liste ne sont jamais bloqués, même lorsque la liste ci-dessus ou une catégorie choisie les mentionne.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium affiche «&#xa0;Géré par votre organisation&#xa0;», car Norv y installe son extension au moyen d’une règle.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Page de blocage personnalisée</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Les navigateurs l’affichent sans ses scripts, et elle ne charge rien depuis le Web&#xa0;: ses images et ses styles doivent se trouver dans le fichier.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Annuler les modifications</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n entrée n’a pas pu être bloquée dans %1. Le blocage au niveau du système bloque tout de même son site.</numerusform>
            <numerusform>%n entrées n’ont pas pu être bloquées dans %1. Le blocage au niveau du système bloque tout de même leurs sites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n entrée n’a pas pu être bloquée dans %1.</numerusform>
            <numerusform>%n entrées n’ont pas pu être bloquées dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Veuillez saisir un domaine ou une URL de %1 caractères au maximum.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Veuillez saisir un domaine valide (p. ex. %1) ou une URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 dépasse 1&#xa0;Mio&#xa0;: les navigateurs affichent donc la page de blocage de Norv à la place.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n entrée compte plus de %1 caractères, davantage que ce que tous les navigateurs conservent d’une adresse. Raccourcissez-la ou supprimez-la.</numerusform>
            <numerusform>%n entrées comptent plus de %1 caractères, davantage que ce que tous les navigateurs conservent d’une adresse. Raccourcissez-les ou supprimez-les.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Choisir une image…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>C’est l’heure de faire une pause</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Profitez-en pour aller marcher ou prendre un peu l’air</translation>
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
        <translation>La pause commencera dans &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Bientôt l’heure de faire une pause ✨</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Commencer maintenant</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Reporter de 10 minutes</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Passer la pause</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Faire des pauses</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Temps entre les pauses</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Attendre tant que « Ne pas déranger » est activé</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Attendre tant qu’une fenêtre est en plein écran</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Une présentation, un film ou un jeu.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Attendre pendant les appels</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Tant qu’une autre application utilise la caméra ou le micro.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Une pause prévue à ce moment-là arrive ensuite, après un court préavis, et jamais plus d’une demi-heure en retard.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Quand vous êtes occupé</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Ce bureau n’indique pas à Norv quand un film ou un diaporama est en cours : les pauses arrivent alors comme d’habitude.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Minuteur en pause</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Prenez un moment pour vous éloigner de votre poste de travail.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Faites &lt;b&gt;%n&lt;/b&gt; saut en étoile pour fermer la fenêtre ou attendez &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Faites &lt;b&gt;%n&lt;/b&gt; sauts en étoile pour fermer la fenêtre ou attendez &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Aucune caméra n’est disponible. Cette fenêtre se fermera à la fin du temps imparti.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Assurez-vous que votre corps entier est visible par la caméra.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Reculez&#xa0;: vos pieds sont hors du champ de la caméra.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Eye relief break</source>
        <translation>Pause repos des yeux</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Regardez au loin. La pause se termine d’elle-même.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>C’est l’heure de faire une pause et de reposer vos yeux.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Loin du clavier</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Repos des yeux</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>Lorsque le mode Loin du clavier est actif, Norv met le compte à rebours en pause s’il vous détecte devant votre ordinateur pendant la pause. La seule façon de fermer la fenêtre est de rester à l’écart jusqu’à la fin du minuteur. Ce mode est fait pour prendre une vraie pause, loin de votre ordinateur.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>En mode normal, Norv débloque les sites web et les applications et vous laisse libre de faire ce que vous voulez pendant votre pause.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>En mode exercice, Norv affiche une fenêtre en plein écran. La seule façon de fermer cette fenêtre est de faire quelques exercices devant votre webcam. Si votre webcam n’est pas disponible ou si vous n’en avez pas, vous devrez attendre la fin du minuteur.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>En mode repos des yeux, Norv affiche par-dessus l’écran une fenêtre noire avec seulement le minuteur de la pause. Ce mode est conçu pour reposer vos yeux de la lumière de l’écran, sans caméra ni exercices.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>En mode simple, Norv surveille votre posture en douceur et ne vous alerte que lorsqu’elle devient vraiment mauvaise.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Le mode moyen ressemble au mode simple, mais Norv devient plus attentif et tolère moins d’écart avant de vous signaler une mauvaise posture.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>En mode strict, Norv surveille de près votre posture et, si elle devient mauvaise, bloque votre écran avec une fenêtre jusqu’à ce que vous la corrigiez.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>En mode rappel, Norv vous envoie des rappels réguliers pour vérifier et corriger votre posture, sans la surveiller activement.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Reporter de 10 minutes</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Annuler l’extinction</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv n’a pas pu éteindre votre ordinateur.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv a rencontré une erreur en essayant d’éteindre votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Éteindre chaque soir</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, heure</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, minute</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Début du couvre-feu</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Fin du couvre-feu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me prévenir</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Un rappel s’affiche une minute avant l’extinction de l’ordinateur.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Autoriser le report</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>Le rappel peut reporter l’extinction de 10 minutes.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Autoriser l’annulation</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>Le rappel peut annuler l’extinction.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>L’ordinateur s’éteint pendant ces heures. Enregistrez votre travail avant&#xa0;: le couvre-feu est là pour vous aider à vous arrêter et à vous reposer.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>C’est l’heure de décrocher</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Votre ordinateur s’éteindra dans %n seconde.</numerusform>
            <numerusform>Votre ordinateur s’éteindra dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Votre ordinateur ne s’éteindra pas. %1</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv a besoin de votre autorisation</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv a besoin de votre autorisation pour fonctionner en arrière-plan afin de bloquer au niveau du système l’accès aux sites web et aux applications qui vous distraient, de redémarrer automatiquement s’il est forcé à quitter et de faire respecter les couvre-feux.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Vos données restent privées — Norv ne suit que les plantages, à des fins de débogage, et ne suit aucune de vos données. Tout se fait localement, sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Choisissez Autoriser… et le système vous demandera une seule fois le mot de passe d’un administrateur. Dès lors, le service d’arrière-plan de Norv démarre avec votre ordinateur.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Le service d’arrière-plan de Norv est désactivé. Activez-le dans les paramètres de Norv, Général, «&#xa0;Fonctionner en arrière-plan&#xa0;».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Le service d’arrière-plan de Norv ne répond pas. Redémarrez l’ordinateur, ou réinstallez Norv si le problème persiste.</translation>
    </message>
    <message>
        <source>Turn on the background service?</source>
        <translation>Activer le service d’arrière-plan&#xa0;?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv a besoin de son service d’arrière-plan pour bloquer les sites web et les applications à votre demande. Le système vous demandera le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Impossible d’activer le service d’arrière-plan</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Le service d’arrière-plan de Norv n’est pas installé sur cet ordinateur. Réinstallez Norv, puis réactivez le service dans les paramètres généraux.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv n’a pas pu joindre systemd, le gestionnaire de services du système, qui active son service d’arrière-plan. Réessayez dans les paramètres généraux une fois systemd lancé&#xa0;; le blocage au niveau du système en a besoin.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Le système n’a pas donné l’autorisation. Choisissez à nouveau Autoriser… et saisissez le mot de passe d’un administrateur lorsque le système le demande.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Le système n’a pas pu démarrer le service d’arrière-plan de Norv. Réessayez dans les paramètres généraux&#xa0;; si l’échec persiste, redémarrez votre ordinateur.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>En êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Si vous empêchez Norv de fonctionner en arrière-plan, il perdra certaines de ses fonctionnalités. Pas d’inquiétude, vous pourrez le réactiver plus tard dans les paramètres généraux de Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Laisser Norv fonctionner en arrière-plan</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Ne pas laisser Norv fonctionner en arrière-plan</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tableau</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Afficher en tableau</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Les graphiques ne peuvent pas être affichés</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Afficher en graphique</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Supprimer l’historique…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conserver l’historique pendant</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv conserve cet historique sur cet ordinateur uniquement, dans son dossier de données ; rien n’en est jamais envoyé.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Exporter l’historique dans un dossier</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>L’historique n’a pas pu être écrit dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n fichier écrit dans %1.</numerusform>
            <numerusform>%n fichiers écrits dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Ce qui est plus ancien que : %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Supprimer l’historique</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Que faut-il supprimer ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>L’historique a été supprimé.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>L’historique n’a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Loin de l’ordinateur</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Terminées plus tôt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sautées</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Reportées</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Attente de « Ne pas déranger »</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Attente d’une fenêtre plein écran</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Rien d’enregistré</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Respecté</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Échec de l’extinction</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Extinction annulée</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semaine du %1</translation>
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
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Trois mois</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Six mois</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un an</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Deux ans</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Temps concentré</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Concentré</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Ordinateur utilisé</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Concentré la semaine dernière</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Concentré %1 cette semaine, pour %2 d’utilisation de l’ordinateur ; la semaine dernière, %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n pause cette semaine.</numerusform>
            <numerusform>%n pauses cette semaine.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Aucune pause n’a été enregistrée cette semaine.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minutes droites, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Minutes observées</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Droit, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Fenêtres strictes</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Droit pendant %1 % des %2 minutes observées ; alertes : %3, fenêtres strictes : %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>La posture n’a pas été observée cette semaine.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Quand on commence à s’affaisser</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Début d’affaissement</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>L’affaissement commençait le plus souvent dans l’heure à partir de %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Aucun affaissement n’a été enregistré cette semaine.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Tenté pendant le blocage</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Rien de bloqué n’a été tenté cette semaine.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Les plus tentés : %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Quotas de sites web</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minutes par jour</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Utilisé un jour moyen</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Limite quotidienne</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1 : %2 par jour pour une limite de %3, limite atteinte %n jour</numerusform>
            <numerusform>%1 : %2 par jour pour une limite de %3, limite atteinte %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Jour moyen</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Jours à la limite</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Aucun quota n’a été utilisé cette semaine.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Couvre-feu</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Soirées</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Aucune soirée de couvre-feu n’a été enregistrée cette semaine.</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Attente d’un appel</translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1 : %2 par jour pour une limite de %3</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Les mises à jour viennent de votre gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv est installé et mis à jour par le gestionnaire de paquets de votre système. Utilisez votre outil de mise à jour des logiciels pour obtenir la dernière version.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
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
    <name>norv::onboarding::OnboardingView</name>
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
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Bienvenue dans Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Blocage des sites web et des applications</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Bloquez tout site ou application pendant la session.</translation>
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
        <translation>Démarrage auto</translation>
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
        <translation>Sessions sur mesure.</translation>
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
    <name>norv::panes::ScreenDialogs</name>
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
    <name>norv::panes::SettingsChange</name>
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
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Mauvaise posture détectée</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Redressez-vous et corrigez votre posture.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Surveillance de la posture</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Mauvaise posture détectée</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Veuillez vous redresser et corriger votre posture pour fermer cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>Toutes les 5 minutes</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Toutes les 10 minutes</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Toutes les 15 minutes</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Toutes les 45 minutes</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Toutes les 90 minutes</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Toutes les 2 heures</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Surveiller la posture</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Fréquence des rappels</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Recalibrer</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Redressez-vous, puis choisissez Recalibrer</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Les alertes de posture nécessitent les notifications</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Les alertes de posture s’affichent sous forme de notifications, et aucun service de notifications ne répond sur ce bureau. Démarrez-en un (la plupart des bureaux en intègrent un), puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>La posture est mieux détectée lorsque la caméra vous voit de profil.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Calibrage de la posture</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progression du calibrage</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Garder cette posture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Aperçu de la caméra</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>La surveillance de la posture est désactivée&#xa0;: %1 Choisissez le mode Rappel pour recevoir des rappels sans la caméra.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Strict</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Redressez-vous, comme vous aimeriez être assis, et regardez l’écran.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Cette posture ne semble pas droite</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv n’a pas pu calibrer</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibré</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Ne bougez pas pendant quelques secondes.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv ne vous voit pas. Asseyez-vous face à la caméra.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Ne bougez pas.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Vos épaules sont hors du champ de la caméra. Inclinez l’écran vers vous ou reculez-vous.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Regardez l’écran.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Votre tête semble enfoncée entre vos épaules. Norv mesure votre posture par rapport à celle que vous calibrez : redressez-vous et réessayez, ou gardez cette posture si c’est ainsi que vous vous tenez droit.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Votre tête semble avancée. Norv mesure votre posture par rapport à celle que vous calibrez : redressez-vous et réessayez, ou gardez cette posture si c’est ainsi que vous vous tenez droit.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Aucune image n’est venue de la caméra. Vérifiez qu’aucune autre app ne l’utilise, puis réessayez.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>La surveillance de la posture n’est pas active, la caméra ne peut donc pas vous voir. Activez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv n’a pas pu vous voir. Asseyez-vous face à la caméra, puis réessayez.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Vos épaules étaient hors du champ de la caméra. Inclinez l’écran vers vous ou reculez-vous, puis réessayez.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Vous ne regardiez pas l’écran. Regardez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Vous avez trop bougé. Ne bougez pas pendant quelques secondes, puis réessayez.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv mesure désormais votre posture par rapport à celle-ci.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Inclinez l’écran vers vous ou reculez-vous&#xa0;: vos épaules sont hors du champ de la caméra.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv ne peut pas utiliser la caméra.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Aucune caméra n’a pu être démarrée.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>La caméra semble avoir bougé depuis votre calibrage. Redressez-vous, puis choisissez Recalibrer.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Il fait trop sombre pour que la caméra vous voie. Allumez une lumière.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>La caméra vous voit de biais. Placez-la face à vous ou bien sur le côté, puis choisissez Recalibrer.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Vous êtes au bord de l’image de la caméra. Asseyez-vous face à la caméra.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv n’a pas pu mesurer votre posture droite. Asseyez-vous bien droit face à l’écran, puis choisissez Recalibrer.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Surveillance de la posture en pause tant qu’une autre app utilise la caméra.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Attention à votre posture</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Redressez-vous et corrigez votre posture.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv n’a pas pu charger ses modèles de posture.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Surveillance de la posture indisponible</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv n’a pas pu charger ses modèles de posture&#xa0;; la surveillance de la posture est donc désactivée.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Pauses d’exercice indisponibles</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv n’a pas pu charger son modèle d’exercice&#xa0;; les pauses d’exercice se déroulent donc comme des pauses normales.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv n’a pas pu démarrer votre session de travail</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Voulez-vous démarrer la session suivante&#xa0;?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>La session suivante démarrera immédiatement.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Aucune session de travail en profondeur</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Une session est une période de travail concentré avec ses propres pauses et blocages.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Pendant une session, les autres fonctionnalités de Norv sont suspendues.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bon à savoir</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Une autre session est en cours</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Une pause est en cours</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Supprimer la session&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv n’a pas pu charger vos sessions.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Impossible de démarrer cette session.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Cette session est déjà active.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv ne parvient pas à démarrer la session.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Impossible d’enregistrer la session.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Norv n’a pas pu enregistrer votre session en raison d’une erreur.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Impossible de supprimer la session.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Vous ne pouvez pas supprimer une session active. Attendez la fin de la session avant de la supprimer.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Impossible de supprimer cette session.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Norv n’a pas pu supprimer cette session en raison d’une erreur.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquer les sites web au niveau du système</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Les sites web restent bloqués pour tout le système, même lorsque l’application est fermée, jusqu’à la fin de la session.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Catégories de sites web</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domaines et URL bloqués</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Saisissez un domaine (p. ex. youtube.com) ou une URL (p. ex. https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Domaine ou URL bloqué</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Ajouter un domaine ou une URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Domaines autorisés</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Les domaines de cette liste ne sont jamais bloqués pendant la session.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Saisissez un domaine à autoriser</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Domaine autorisé</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Ajouter un domaine autorisé</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquer des sites web</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv bloque les sites web choisis ci-dessous.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Bloquer des applications</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv ferme les applications choisies ci-dessous.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Session de travail en profondeur</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Veuillez donner un nom à votre session.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Veuillez sélectionner au moins un jour pour planifier une session.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>Toutes les 5 minutes</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Toutes les 10 minutes</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>Toutes les 15 minutes</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>Toutes les 45 minutes</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>Toutes les 90 minutes</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Toutes les 2 heures</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Domaines bloqués&#xa0;: %1 · Domaines autorisés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Applications bloquées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Durée, heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Durée, minutes</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Une nouvelle session démarre dès que celle-ci se termine.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Afficher le panneau de compte à rebours</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Affiche le temps restant de la session dans le panneau de compte à rebours pendant votre session de travail.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Bloquer le Moniteur système</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Le Moniteur système est bloqué pendant la session, pour qu’il ne puisse pas servir à arrêter Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Éteindre à la fin de la session</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>L’ordinateur s’éteint une fois la session (et sa pause, le cas échéant) terminée. Pour cela, Norv doit fonctionner en arrière-plan.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>La session démarre d’elle-même aux jours et heures choisis.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>La fin doit être après le début, le même jour.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Démarrer selon un horaire</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Terminer par une pause</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv vous fait faire une pause à la fin de la session.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Fréquence des rappels</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Surveiller la posture</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv surveille votre posture pendant la session et vous rappelle de bien vous tenir.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Posture</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Blocage des sites web</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Blocage des applications</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Panneau de compte à rebours</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Extinction</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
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
        <translation>restant</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Modifier la session</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n entrée de cette session compte plus de %1 caractères, davantage que ce que tous les navigateurs conservent d’une adresse. Modifiez la session pour la raccourcir ou la supprimer.</numerusform>
            <numerusform>%n entrées de cette session comptent plus de %1 caractères, davantage que ce que tous les navigateurs conservent d’une adresse. Modifiez la session pour les raccourcir ou les supprimer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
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
        <translation>Commentaires envoyés. Merci&#xa0;!</translation>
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
        <translation>Échec de l’envoi des commentaires&#xa0;: %1</translation>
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
    <name>norv::settings::GeneralSettingsView</name>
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
    <name>norv::settings::GeneralSettingsViewModel</name>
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
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 n’est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Sections des paramètres</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Paramètres de Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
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
    <message>
        <source>Your week</source>
        <translation>Votre semaine</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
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
    <name>norv::settings::TroubleshootingViewModel</name>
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
        <translation>Les sessions et les blocages ont été arrêtés dans l’application, mais le service d’arrière-plan n’a pas pu être joint&#xa0;: le blocage au niveau du système est peut-être encore actif. Autorisez Norv à fonctionner en arrière-plan dans les paramètres généraux, puis réessayez.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Le code n’est pas valide. Vous pouvez obtenir un code valide en contactant l’assistance.</translation>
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
        <translation>Fin de session dans</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Fin de pause dans</translation>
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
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
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Accès à la caméra requis</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Impossible d’accéder à votre caméra</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Une erreur inconnue s’est produite</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv a besoin d’accéder à votre caméra. Veuillez autoriser l’accès à la caméra dans les paramètres de votre système.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Norv ne peut pas accéder à votre caméra, car son accès est restreint.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv n’a pas pu obtenir l’état d’autorisation de votre caméra.</translation>
    </message>
</context>
</TS>
