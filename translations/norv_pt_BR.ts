<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Sair da conta</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Esta conta não existe.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>ex.: Redes sociais</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nome da lista</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Site a adicionar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Nenhum site adicionado ainda</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Cota diária</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Editar lista de sites</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Adicionar cota para lista de sites</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Este site já está na lista.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Digite um nome para a lista.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Adicione pelo menos um site.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Adicionar cota para site</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Domínio do site</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Cota diária</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Digite uma URL ou um domínio válido.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Cota diária, quantidade</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Cota diária, unidade</translation>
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
        <translation>ex.: %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Digite um domínio válido (ex.: %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Digite um número válido.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>A cota deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>A cota não pode passar de 24 horas.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Mostrar sites</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Ocultar sites</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Cota: %1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n site</numerusform>
            <numerusform>%n sites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Limitar o tempo em sites</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Adicionar um site</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Adicionar uma lista</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Nenhuma cota de site ainda. Adicione um site para limitar o uso diário dele.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Nenhuma lista de sites ainda. Uma lista divide uma única cota entre os seus sites.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Listas de sites</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Uma cota é um limite diário de tempo para um site. Quando ela acaba, o site fica bloqueado até a meia-noite; cada dia começa do zero.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Como as cotas funcionam</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>O Norv não conseguiu iniciar o bloqueio.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Sites, aplicativos e pausas podem não ser gerenciados até que o Norv seja iniciado de novo. O motivo foi: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Não foi possível ler seu histórico</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>O Norv guardou o arquivo danificado à parte como %1 e começou um novo histórico. As sessões e as pausas continuam como antes.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Não é possível salvar seu histórico</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>O disco está cheio. O Norv guarda o que acontece até haver espaço de novo; as sessões e as pausas continuam como antes.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>O Norv não consegue gravar em %1. As sessões e as pausas continuam como antes; o que acontece fica guardado até que seja possível gravar na pasta.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>O Norv não conseguiu abrir o histórico. As sessões e as pausas continuam como antes.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Todas as configurações voltarão aos valores padrão. Essa ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Não foi possível ler o estado salvo do Norv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>O Norv iniciou como na primeira vez. Seu arquivo anterior foi guardado como %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>O Norv iniciou com as configurações padrão. Seu arquivo anterior foi guardado como %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>O Norv iniciou com as configurações padrão. Não foi possível guardar o arquivo à parte; ele será substituído na sua próxima alteração.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Não foi possível ler suas configurações.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>O bloqueio no nível do sistema não está ativo.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>O serviço em segundo plano do Norv está ativado, mas não responde. Até que volte a funcionar, esta sessão bloqueia sites e aplicativos apenas de dentro do Norv.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Erro ao carregar as sessões</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Nenhuma sessão disponível</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Iniciar pausa</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Suspender pausas</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>Por 1 hora</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Até amanhã</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Retomar pausas</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Sua semana</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Trabalho focado</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · pausa · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · pausa em andamento</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · em andamento</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Pausa · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Pausa em andamento</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>Pausa em %n min · você estava ausente</numerusform>
            <numerusform>Pausa em %n min · você estava ausente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>Pausa em %n min</numerusform>
            <numerusform>Pausa em %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>A pausa espera você ficar livre</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pausas desativadas</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>menos de 1 min restante</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n min restante</numerusform>
            <numerusform>%n min restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Pausas suspensas até amanhã</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Pausas suspensas até %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>O Norv não tem ícone neste ambiente de trabalho</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>O GNOME só mostra ícones de status com uma extensão. Instale o pacote gnome-shell-extension-appindicator, ative &quot;AppIndicator and KStatusNotifierItem Support&quot; em Extensões e depois encerre a sessão e entre de novo. Até lá, abra o Norv de novo pelos aplicativos para chegar às configurações.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Este ambiente de trabalho não tem área de status (bandeja do sistema), onde o Norv mostra seu ícone e seu menu. Adicione uma área de status ou bandeja do sistema ao painel. Até lá, abra o Norv de novo pelos aplicativos para chegar às configurações.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Não foi possível iniciar a sessão.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo deu errado.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>O Norv roda em segundo plano</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>O ícone dele na barra superior abre o menu do Norv: pausas, sessões e configurações.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>O ícone dele na área de status do painel abre o menu do Norv: pausas, sessões e configurações.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Bloquear aplicativos</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>O Norv fecha os aplicativos abaixo sempre que eles são abertos.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Bloquear aplicativos no nível do sistema</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Os aplicativos continuam bloqueados mesmo com o Norv fechado.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Aplicativos bloqueados</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Nenhum aplicativo bloqueado</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Adicionar um aplicativo</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Não foi possível bloquear este aplicativo.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>O Norv não pode bloquear a si mesmo nem o seu programa auxiliar, senão não conseguiria desbloquear mais nada.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>O Norv não conseguiu ler a entrada de área de trabalho deste aplicativo.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>O Norv não consegue bloquear sites no %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>O %1 está rodando sem a extensão do Norv: feche e abra o %1 de novo para que o Norv possa bloquear sites nele.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Os sites continuam abertos nas janelas privativas do %1. Para bloqueá-los lá também, abra about:addons, escolha Norv e defina &quot;Executar em janelas privativas&quot; como Permitir.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Os sites continuam abertos nas janelas anônimas do %1. Para bloqueá-los lá também, abra chrome://extensions, escolha Detalhes em Norv e ative &quot;Permitir no modo anônimo&quot;. O %1 então desativa o Norv até reiniciar: faça isso antes de uma sessão e reinicie o %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Os sites continuam abertos nas janelas anônimas do %1. Para bloqueá-los lá também, abra chrome://extensions, escolha Detalhes em Norv e ative &quot;Permitir no modo anônimo&quot;.</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Janelas privativas não são bloqueadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar de novo</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Alguns sites não podem ser bloqueados para o sistema inteiro.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Sites de streaming</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Sites de jogos</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Sites de compras</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Redes sociais</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Sites de conteúdo adulto</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Sites de namoro</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Sites de mensagens</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Sites de streaming de música</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Sites de notícias</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Sites de apostas</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Bloquear todos os sites</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Todos os sites, exceto os permitidos, independentemente das categorias.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n site</numerusform>
            <numerusform>%n sites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>As alterações valem depois de aplicadas.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquear sites</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>O Norv observa os navegadores e bloqueia os sites abaixo.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>O Chromium diz &quot;Gerenciado pela sua organização&quot; porque o Norv instala a extensão nele por política.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquear sites no nível do sistema</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Os sites são bloqueados no sistema inteiro, mesmo com o aplicativo fechado.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Usar uma página de bloqueio personalizada</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Os sites bloqueados mostram um arquivo HTML da sua escolha.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Digite um domínio (ex.: %1) ou uma URL (ex.: %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>Digite um domínio ou uma URL a permitir</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Domínio ou URL bloqueado</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>Domínio ou URL permitido</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Adicionar um domínio ou URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>Adicionar um domínio ou URL permitido</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorias de sites</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Escolha as categorias de sites a bloquear.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Bloqueio nos navegadores</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domínios e URLs bloqueados</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Bloqueie domínios inteiros (ex.: %1) ou URLs específicas (ex.: %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>Domínios e URLs permitidos</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Os domínios e URLs desta lista nunca são bloqueados, mesmo quando a lista acima ou uma categoria escolhida os inclui.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Os navegadores a mostram sem os scripts dela, e ela não carrega nada da web: as imagens e os estilos precisam estar dentro do arquivo.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Página de bloqueio personalizada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Cancelar as alterações</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n entrada não pôde ser bloqueada no %1. O bloqueio no nível do sistema ainda bloqueia o site dela.</numerusform>
            <numerusform>%n entradas não puderam ser bloqueadas no %1. O bloqueio no nível do sistema ainda bloqueia os sites delas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n entrada não pôde ser bloqueada no %1.</numerusform>
            <numerusform>%n entradas não puderam ser bloqueadas no %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Digite um domínio ou uma URL de no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Digite um domínio válido (ex.: %1) ou uma URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 tem mais de 1 MiB, então os navegadores mostram a página de bloqueio do próprio Norv.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n entrada tem mais de %1 caracteres, mais do que qualquer navegador guarda de um endereço. Encurte-a ou remova-a.</numerusform>
            <numerusform>%n entradas têm mais de %1 caracteres, mais do que qualquer navegador guarda de um endereço. Encurte-as ou remova-as.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Escolher imagem…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Hora de fazer uma pausa</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Aproveite para dar uma caminhada ou tomar um pouco de ar fresco</translation>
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
        <translation>A pausa começará em &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Adiar 10 minutos</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pular pausa</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Daqui a pouco é hora de uma pausa ✨</translation>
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
        <translation>Fazer pausas</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Tempo entre pausas</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Esperar enquanto &quot;Não perturbe&quot; estiver ativo</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Esperar enquanto uma janela estiver em tela cheia</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Uma apresentação, um filme ou um jogo.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Esperar durante chamadas</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Enquanto outro aplicativo usa a câmera ou o microfone.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>Uma pausa que cair nesse momento vem quando terminar, após um breve aviso, e nunca com mais de meia hora de atraso.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Quando você está ocupado</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Este ambiente de trabalho não avisa o Norv quando um filme ou uma apresentação está passando, então as pausas vêm normalmente nesses momentos.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Cronômetro pausado</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Tire um momento para se afastar da sua mesa.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Faça &lt;b&gt;%n&lt;/b&gt; polichinelo para fechar a janela ou espere &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>Faça &lt;b&gt;%n&lt;/b&gt; polichinelos para fechar a janela ou espere &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Nenhuma câmera disponível. Esta janela fecha quando o tempo acabar.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Verifique se o seu corpo inteiro aparece na câmera.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Dê um passo para trás: seus pés estão fora do campo da câmera.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Pausa para os olhos</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Olhe para algo distante. A pausa termina sozinha.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Hora de fazer uma pausa e descansar os olhos.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Longe do teclado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Descanso dos olhos</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>No modo longe do teclado, o Norv pausa a contagem regressiva se detectar você no computador durante a pausa. A única forma de fechar a janela é ficar longe até o cronômetro terminar. Este modo é para quem quer fazer uma pausa de verdade, longe do computador.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>No modo normal, o Norv desbloqueia sites e aplicativos e deixa você livre para fazer o que quiser durante a pausa.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>No modo exercícios, o Norv mostra uma janela em tela cheia. A única forma de fechá-la é fazer alguns exercícios na frente da webcam. Se a webcam não estiver disponível ou se você não tiver uma, terá de esperar o cronômetro terminar.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>No modo descanso dos olhos, o Norv mostra uma janela preta apenas com o cronômetro da pausa. Este modo dá um descanso aos seus olhos da luz da tela, sem câmera nem exercícios.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>No modo simples, o Norv acompanha sua postura com discrição e só avisa quando ela fica realmente inadequada.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>O modo médio é parecido com o simples, mas o Norv fica mais atento e tolera menos desvios antes de avisar sobre uma postura inadequada.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>No modo rigoroso, o Norv acompanha sua postura de perto e, se ela ficar inadequada, bloqueia a tela com uma janela até você corrigi-la.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>No modo lembrete, o Norv envia lembretes periódicos para você verificar e corrigir a postura, sem monitorá-la ativamente.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>Adiar 10 minutos</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Cancelar desligamento</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>O Norv não conseguiu desligar o computador.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>O Norv encontrou um erro ao tentar desligar o computador.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Desligar toda noite</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Início do toque de recolher</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Fim do toque de recolher</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Avisar</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Um lembrete aparece um minuto antes de o computador desligar.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Permitir adiar</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>O lembrete pode adiar o desligamento em 10 minutos.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>Permitir cancelar</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>O lembrete pode cancelar o desligamento.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>O computador desliga nesse horário. Salve seu trabalho antes: o toque de recolher existe para ajudar você a parar e descansar.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Seu computador será desligado em %n segundo.</numerusform>
            <numerusform>Seu computador será desligado em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Seu computador não será desligado. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Hora de se desconectar</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>O Norv precisa da sua permissão</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>O Norv precisa da sua permissão para rodar em segundo plano, para bloquear no nível do sistema o acesso a sites e aplicativos que distraem, reiniciar sozinho quando for forçado a fechar e aplicar o toque de recolher.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Seus dados continuam privados: o Norv só registra travamentos para corrigir erros e não coleta nenhum dado seu. Tudo é feito localmente, no seu computador.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>Escolha Permitir… e o sistema pedirá a senha de um administrador uma única vez. A partir daí, o serviço em segundo plano do Norv inicia junto com o computador.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Ativar o serviço em segundo plano?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>O Norv precisa do serviço em segundo plano para bloquear sites e aplicativos quando solicitado. O sistema pedirá a senha de um administrador.</translation>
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
        <translation>Não foi possível ativar o serviço em segundo plano</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>O serviço em segundo plano do Norv não está instalado neste computador. Reinstale o Norv e ative o serviço de novo nas configurações gerais.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>O Norv não conseguiu falar com o systemd, o gerenciador de serviços do sistema, que ativa o serviço em segundo plano. Tente de novo nas configurações gerais quando o systemd estiver rodando; o bloqueio no nível do sistema depende dele.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>O sistema não deu permissão. Escolha Permitir… de novo e digite a senha de um administrador quando o sistema pedir.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>O sistema não conseguiu iniciar o serviço em segundo plano do Norv. Tente de novo nas configurações gerais; se continuar falhando, reinicie o computador.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Se o Norv não rodar em segundo plano, ele perderá alguns dos seus recursos. Não se preocupe: você pode ativar isso depois nas configurações gerais do Norv.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Deixar o Norv rodar em segundo plano</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Não deixar o Norv rodar em segundo plano</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>O serviço em segundo plano do Norv está desativado. Ative-o nas Configurações do Norv, Geral, &quot;Executar em segundo plano&quot;.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>O serviço em segundo plano do Norv não responde. Reinicie o computador ou, se isso continuar, reinstale o Norv.</translation>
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
        <translation>Semana seguinte</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tabela</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Mostrar como tabela</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Não é possível mostrar gráficos</translation>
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
        <translation>Apagar histórico…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Manter o histórico por</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>O Norv guarda este histórico só neste computador, na pasta de dados dele; nada dele jamais é enviado.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Exportar o histórico para uma pasta</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Não foi possível gravar o histórico em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n arquivo gravado em %1.</numerusform>
            <numerusform>%n arquivos gravados em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>O que for mais antigo que: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Apagar histórico</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>O que deve ser apagado? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>O histórico foi apagado.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Não foi possível apagar o histórico.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Feitas</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Longe do computador</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Encerradas antes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Puladas</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Adiadas</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>À espera do &quot;Não perturbe&quot;</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>À espera de uma janela em tela cheia</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>À espera de uma chamada</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Cumprido</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Falha ao desligar</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Desligamento cancelado</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semana de %1</translation>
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
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Um mês</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Três meses</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Seis meses</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Um ano</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>Dois anos</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Tempo em foco</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Em foco</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Computador em uso</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Em foco na semana passada</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Em foco por %1 nesta semana, com o computador em uso por %2; na semana passada, %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausas</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%n pausa nesta semana.</numerusform>
            <numerusform>%n pausas nesta semana.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Nenhuma pausa foi registrada nesta semana.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Minutos com postura correta, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Postura correta</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>Minutos observados</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Postura correta, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Janelas de bloqueio</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>Postura correta em %1% de %2 minutos observados; %3 alertas e %4 janelas de bloqueio.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>A postura não foi observada nesta semana.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Quando a postura inadequada começa</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Início da postura inadequada</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>A postura inadequada começou com mais frequência na hora a partir das %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Nenhuma postura inadequada foi registrada nesta semana.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Tentativas durante o bloqueio</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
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
        <translation>Nada bloqueado foi tentado nesta semana.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>Mais tentados: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Cotas de sites</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Minutos por dia</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Uso em um dia médio</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Limite diário</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 por dia para um limite de %3, limite atingido em %n dia</numerusform>
            <numerusform>%1: %2 por dia para um limite de %3, limite atingido em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 por dia para um limite de %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Dia médio</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Dias no limite</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Nenhuma cota foi usada nesta semana.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de recolher</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Noites</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Nenhuma noite de toque de recolher foi registrada nesta semana.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>As atualizações vêm do gerenciador de pacotes</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>O Norv é instalado e atualizado pelo gerenciador de pacotes do sistema. Use o atualizador de programas para obter a versão mais recente.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Boas-vindas ao Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Mantenha o foco. Trabalhe melhor.
Seu novo parceiro de produtividade.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Blocos de trabalho focado, sem nenhuma distração.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Pausas agendadas</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Lembretes automáticos para descansar os olhos e se alongar.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de recolher</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Defina um horário de desligamento para se desconectar e recarregar.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoramento da postura</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Alertas da câmera quando você se curva ou projeta a cabeça para a frente.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Cotas de tempo</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Dê a si mesmo um tempo limitado em sites que distraem.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Altamente configurável</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Ajuste cada detalhe ao seu jeito de trabalhar.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Feito para o foco</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Tudo o que você precisa para hábitos de trabalho mais saudáveis.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Começar</translation>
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
        <translation>Boas-vindas ao Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Bloqueio de sites e aplicativos</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Bloqueie qualquer site ou aplicativo durante a sessão.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Daqui a pouco é hora de uma pausa</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Sua pausa começará em %n segundo.</numerusform>
            <numerusform>Sua pausa começará em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Pausas automáticas dentro da sessão. Receba um lembrete antes de cada pausa.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Veja o tempo restante num relance, na borda da tela.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Sem saída até o fim.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Começa por agendamento.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Configurável</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Cada sessão do seu jeito.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Selecione um arquivo HTML para a página de bloqueio personalizada</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Arquivos HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Escolha uma imagem de fundo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Escolha um arquivo de imagem para usar como fundo nas pausas para os olhos</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Selecione o aplicativo a bloquear</translation>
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
        <translation>Não foi possível salvar a alteração.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Suas configurações ficariam maiores do que o Norv consegue guardar (%1 MiB). Remova algumas entradas, como sites bloqueados, e tente de novo.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Postura inadequada detectada</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Sente-se direito e ajuste sua postura.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoramento da postura</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Postura inadequada detectada</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Sente-se direito e ajuste sua postura para fechar esta janela.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>A cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>A cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>A cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>A cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>A cada 45 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>A cada 90 minutos</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>A cada 2 horas</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Observar a postura</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frequência dos lembretes</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Recalibrar</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Sente-se direito e escolha Recalibrar</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Os alertas de postura precisam de notificações</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Os alertas de postura aparecem como notificações, e nenhum serviço de notificações responde neste ambiente de trabalho. Inicie um (a maioria dos ambientes já tem um) e verifique de novo.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>A postura é lida melhor quando a câmera vê você de lado.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Calibração da postura</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progresso da calibração</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Manter esta posição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Prévia da câmera</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>O monitoramento da postura está desativado: %1 Escolha o modo lembrete para receber lembretes sem a câmera.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Rigoroso</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Sente-se direito, como gostaria de se sentar, e olhe para a tela.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Isso não parece uma postura ereta</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>O Norv não conseguiu calibrar</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Fique parado por alguns segundos.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>O Norv não está vendo você. Sente-se na frente da câmera.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Fique parado.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Seus ombros estão fora do campo da câmera. Incline a tela na sua direção ou sente-se mais para trás.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Olhe para a tela.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Sua cabeça parece baixa entre os ombros. O Norv mede sua postura comparando com a posição que você calibra; então sente-se direito e tente de novo, ou mantenha esta posição se é assim que você se senta ereto.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Sua cabeça parece projetada para a frente. O Norv mede sua postura comparando com a posição que você calibra; então sente-se direito e tente de novo, ou mantenha esta posição se é assim que você se senta ereto.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Nenhuma imagem veio da câmera. Verifique se nenhum outro aplicativo está usando a câmera e tente de novo.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>O monitoramento da postura não está ativo, então a câmera não consegue ver você. Ative-o e tente de novo.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>O Norv não conseguiu ver você. Sente-se na frente da câmera e tente de novo.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Seus ombros estavam fora do campo da câmera. Incline a tela na sua direção ou sente-se mais para trás e tente de novo.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Você estava olhando para outro lado. Olhe para a tela e tente de novo.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Você se mexeu demais. Fique parado por alguns segundos e tente de novo.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Agora o Norv mede sua postura comparando com esta posição.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Incline a tela na sua direção ou sente-se mais para trás: seus ombros estão fora do campo da câmera.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>A câmera parece ter mudado de lugar desde a calibração. Sente-se direito e escolha Recalibrar.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>O Norv não pode usar a câmera.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Ir para as configurações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Nenhuma câmera pôde ser iniciada.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Monitoramento da postura pausado enquanto outro aplicativo usa a câmera.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>O Norv não conseguiu medir sua postura correta. Sente-se direito de frente para a tela e escolha Recalibrar.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Você está na borda da imagem da câmera. Sente-se em frente à câmera.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>A câmera vê você em ângulo. Coloque-a à sua frente ou totalmente de um lado e escolha Recalibrar.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Está escuro demais para a câmera ver você. Acenda uma luz.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Cuide da sua postura</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Sente-se direito e ajuste sua postura.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>O Norv não conseguiu carregar os modelos de postura.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Monitoramento da postura indisponível</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>O Norv não conseguiu carregar os modelos de postura, então o monitoramento da postura foi desativado.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Pausas com exercícios indisponíveis</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>O Norv não conseguiu carregar o modelo de exercícios, então as pausas com exercícios funcionam como pausas normais.</translation>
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
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>O Norv não conseguiu iniciar sua sessão de trabalho</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Deseja iniciar a próxima sessão?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>A próxima sessão começará imediatamente.</translation>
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
        <translation>Nenhuma sessão de trabalho focado</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Uma sessão é um período de trabalho concentrado, com pausas e bloqueios próprios.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Enquanto uma sessão está em andamento, os outros recursos do Norv ficam pausados.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bom saber</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Outra sessão está em andamento</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Uma pausa está em andamento</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Excluir a sessão?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>O Norv não conseguiu carregar suas sessões.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Não foi possível iniciar esta sessão.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Esta sessão já está ativa.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>O Norv não consegue iniciar a sessão.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Não foi possível salvar a sessão.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>O Norv não conseguiu salvar sua sessão porque ocorreu um erro.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Não foi possível excluir a sessão.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Não é possível excluir uma sessão ativa. Espere a sessão terminar antes de excluí-la.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Não foi possível excluir esta sessão.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>O Norv não conseguiu excluir esta sessão porque ocorreu um erro.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Bloquear sites no nível do sistema</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Os sites continuam bloqueados no sistema inteiro, mesmo com o aplicativo fechado, até a sessão terminar.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Categorias de sites</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Domínios e URLs bloqueados</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Digite um domínio (ex.: youtube.com) ou uma URL (ex.: https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Domínio ou URL bloqueado</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Adicionar um domínio ou URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>Domínios permitidos</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Os domínios desta lista nunca são bloqueados durante a sessão.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>Digite um domínio a permitir</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>Domínio permitido</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>Adicionar um domínio permitido</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Bloquear sites</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>O Norv bloqueia os sites escolhidos abaixo.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Adicionar um aplicativo</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Bloquear aplicativos</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>O Norv fecha os aplicativos escolhidos abaixo.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Sessão de trabalho focado</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Dê um nome à sua sessão.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Selecione pelo menos um dia para agendar uma sessão.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>A cada 5 minutos</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>A cada 10 minutos</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>A cada 15 minutos</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>A cada 30 minutos</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>A cada 45 minutos</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>A cada 90 minutos</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>A cada 2 horas</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Domínios bloqueados: %1 · Domínios permitidos: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Aplicativos bloqueados: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Duração, horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Duração, minutos</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Uma nova sessão começa logo que esta terminar.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Mostrar o painel de contagem regressiva</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Mostra o tempo restante da sessão no painel de contagem regressiva enquanto você trabalha.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Bloquear o Monitor do sistema</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>O Monitor do sistema fica bloqueado durante a sessão, para não ser usado para encerrar o Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Desligar quando a sessão terminar</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>O computador desliga quando a sessão (e a pausa, se houver) terminar. O Norv precisa rodar em segundo plano para isso.</translation>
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
        <translation>Sessão</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>A sessão começa sozinha nos dias e horários escolhidos.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>O fim precisa ser depois do início, no mesmo dia.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Iniciar por agendamento</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Terminar com uma pausa</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>O Norv faz você tirar uma pausa no fim da sessão.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Frequência dos lembretes</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Observar a postura</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>O Norv observa sua postura durante a sessão e lembra você de se sentar bem.</translation>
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
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Bloqueio de sites</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Bloqueio de aplicativos</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Painel de contagem regressiva</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligamento</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir &quot;%1&quot;? Essa ação não pode ser desfeita.</translation>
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
        <translation>restantes</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Editar sessão</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Excluir sessão</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%n entrada desta sessão tem mais de %1 caracteres, mais do que qualquer navegador guarda de um endereço. Edite a sessão para encurtá-la ou removê-la.</numerusform>
            <numerusform>%n entradas desta sessão têm mais de %1 caracteres, mais do que qualquer navegador guarda de um endereço. Edite a sessão para encurtá-las ou removê-las.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Compartilhe suas ideias e sugestões ou conte sobre um problema. Para receber uma resposta, escreva para o suporte por e-mail.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Comentário enviado. Obrigado!</translation>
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
        <translation>Falha ao enviar o comentário: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Escreva seu comentário antes de enviar.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>O comentário deve ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Ocorreu um erro. Fale conosco em %1.</translation>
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
        <translation>Permitir que o Norv rode em segundo plano</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Em execução</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>O Norv roda em segundo plano para bloquear distrações e manter o toque de recolher, mesmo com o aplicativo fechado.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>O Norv inicia quando você entra na sessão.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Reiniciar ao ser fechado</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>O Norv inicia de novo quando é fechado ou encerrado. Isso não pode ser alterado durante uma sessão de trabalho focado. O Norv precisa rodar em segundo plano para isso.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>A câmera usada durante as pausas e no monitoramento da postura.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Ocorreu um erro desconhecido. Tente de novo.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Seções das configurações</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Configurações do Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Monitoramento da postura</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Bloqueio de sites</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Cotas de sites</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Bloqueio de aplicativos</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Toque de recolher</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solução de problemas</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Sua semana</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Se uma sessão não terminou como deveria e sites ou aplicativos continuam bloqueados, um código da nossa equipe de suporte interrompe tudo.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Digite o código</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Código de suporte</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Interromper tudo</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Todo o bloqueio foi interrompido</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>O Norv encerrou as sessões e os bloqueios, e o serviço em segundo plano recebeu o pedido para retirar os seus bloqueios.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Bloqueio interrompido só no Norv</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>As sessões e os bloqueios foram interrompidos no aplicativo, mas não foi possível falar com o serviço em segundo plano, então o bloqueio no nível do sistema pode continuar ativo. Permita que o Norv rode em segundo plano nas configurações gerais e tente de novo.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>O código é inválido. Você pode obter um código válido falando com o suporte.</translation>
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
        <translation>A sessão termina em</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>A pausa termina em</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Acesso à câmera necessário</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Não foi possível acessar a câmera</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ocorreu um erro desconhecido</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>O Norv precisa de acesso à câmera. Permita o acesso à câmera nas configurações do sistema.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>O Norv não pode acessar a câmera porque ela está restrita.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>O Norv não conseguiu obter o status de autorização da câmera.</translation>
    </message>
</context>
</TS>
