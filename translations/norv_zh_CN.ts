<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>输入您的电子邮件</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>此账户不存在。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>例如：社交媒体</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>列表名称</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>要添加的网站</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>尚未添加网站</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>每日额度</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>编辑网站列表</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>添加网站列表额度</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>此网站已在列表中。</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>请输入列表名称。</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>请至少添加一个网站。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>添加网站额度</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>网站域名</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>每日额度</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>请输入有效的网址或域名。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>每日额度，数量</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>每日额度，单位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>例如：%1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>请输入有效的域名（例如：%1）。</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>请输入有效的数字。</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>额度必须大于 0。</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>额度不能超过 24 小时。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>显示网站</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>隐藏网站</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>额度：%1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n 个网站</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>限制网站使用时间</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>添加网站</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>添加列表</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>还没有网站额度。添加一个网站来限制它每天的使用时间。</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>还没有网站列表。一个列表中的网站共用一份额度。</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>网站列表</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>额度是网站每天可用的时间上限。用完后，该网站会被拦截到午夜；每天重新计算。</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>额度如何运作</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv 无法开始拦截。</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>在重新启动 Norv 之前，网站、应用和休息可能不受管理。原因：%1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>发生了未知错误。</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>无法读取您的历史记录</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv 已将损坏的文件另存为 %1，并开始了新的历史记录。时段和休息照常进行。</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>无法保存您的历史记录</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>磁盘已满。Norv 会先保留发生的事情，直到再次有空间；时段和休息照常进行。</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv 无法写入 %1。时段和休息照常进行；发生的事情会先保留，直到可以写入该文件夹。</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv 无法打开其历史记录。时段和休息照常进行。</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>发生了未知错误。</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>要重置所有设置吗？</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>这会将所有设置恢复为默认值。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>无法读取 Norv 保存的状态。</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv 已像首次启动一样开始运行。您之前的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv 已使用默认设置启动。您之前的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv 已使用默认设置启动。原文件无法另存，将在您下次更改时被替换。</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>无法读取您的设置。</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>系统层面的拦截未生效。</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Norv 的后台服务已开启但没有响应。在它恢复运行之前，本次时段只能在 Norv 内部拦截网站和应用。</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>加载时段时出错</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>没有可用的时段</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>暂停休息</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>暂停 1 小时</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>直到明天</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>恢复休息</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>开始时段</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>您的一周</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>深度工作</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · 休息 · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · 正在休息</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · 进行中</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>休息 · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>正在休息</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>%n 分钟后休息 · 您刚才离开了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>%n 分钟后休息</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>等您有空再休息</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>休息已关闭</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>剩余不到 1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>休息已暂停至明天</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>休息已暂停至 %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv 在此桌面上没有图标</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME 需要扩展才能显示状态图标。请安装软件包 gnome-shell-extension-appindicator，在“扩展”中打开“AppIndicator and KStatusNotifierItem Support”，然后注销并重新登录。在此之前，可以从应用列表再次打开 Norv 来进入设置。</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>此桌面没有状态区（系统托盘），而 Norv 的图标和菜单显示在那里。请在面板上添加状态区或系统托盘。在此之前，可以从应用列表再次打开 Norv 来进入设置。</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>无法开始该时段。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>出了点问题。</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv 正在后台运行</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>点击顶栏中的图标即可打开 Norv 的菜单：休息、时段和设置。</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>点击面板状态区中的图标即可打开 Norv 的菜单：休息、时段和设置。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>拦截应用</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>每当下方的应用启动时，Norv 都会将其结束。</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>在系统层面拦截应用</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>即使 Norv 已关闭，应用仍保持被拦截。</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>已拦截的应用</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>没有已拦截的应用</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>添加应用</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>无法拦截此应用。</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv 不能拦截自身或自己的辅助程序，否则将无法再解除任何拦截。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv 无法读取此应用的桌面文件。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv 无法在 %1 中拦截网站</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 正在没有 Norv 扩展的情况下运行：请退出并重新打开 %1，以便 Norv 能在其中拦截网站。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>网站在 %1 的隐私窗口中仍可打开。要在那里也拦截它们，请打开 about:addons，选择 Norv，并将“在隐私窗口中运行”设为“允许”。</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>网站在 %1 的无痕式窗口中仍可打开。要在那里也拦截它们，请打开 chrome://extensions，选择 Norv 下方的“详情”，并开启“在无痕模式下启用”。之后 %1 会关闭 Norv 直到重启：请在时段开始前操作，并重启 %1。</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>网站在 %1 的无痕式窗口中仍可打开。要在那里也拦截它们，请打开 chrome://extensions，选择 Norv 下方的“详情”，并开启“在无痕模式下启用”。</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>隐私窗口未被拦截</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>部分网站无法在整个系统中拦截。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>视频流媒体网站</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>游戏网站</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>购物网站</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>社交网络</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>成人内容网站</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>交友网站</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>即时通讯网站</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>音乐流媒体网站</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>新闻网站</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>赌博网站</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>拦截所有网站</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>除允许的网站外的所有网站，不论类别。</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n 个网站</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>更改在应用后生效。</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>拦截网站</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv 会监视浏览器并拦截下方的网站。</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Chromium 显示“由贵单位管理”，是因为 Norv 通过策略在其中安装了扩展。</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>在系统层面拦截网站</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>即使应用已关闭，网站也会在整个系统中被拦截。</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>使用自定义拦截页面</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>被拦截的网站会显示您选择的 HTML 文件。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>输入域名（例如 %1）或网址（例如 %2）</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>输入要允许的域名或网址</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>已拦截的域名或网址</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>允许的域名或网址</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>添加域名或网址</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>添加允许的域名或网址</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>网站类别</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>选择要拦截的网站类别。</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>在浏览器中拦截</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>已拦截的域名和网址</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>拦截整个域名（例如 %1）或特定网址（例如 %2）。</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>允许的域名和网址</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>此列表中的域名和网址永远不会被拦截，即使上面的列表或所选类别包含它们。</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>浏览器显示该页面时不运行其中的脚本，页面也不会从网络加载任何内容：图片和样式必须包含在文件内。</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>自定义拦截页面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>取消更改</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>有 %n 个条目无法在 %1 中拦截。系统层面的拦截仍会拦截这些网站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>有 %n 个条目无法在 %1 中拦截。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>请输入不超过 %1 个字符的域名或网址。</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>请输入有效的域名（例如 %1）或网址。</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 大于 1 MiB，因此浏览器会改为显示 Norv 自己的拦截页面。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>有 %n 个条目超过 %1 个字符，超出了各浏览器对一个地址所保留的长度。请缩短或删除它们。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>选择图片…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>该休息一下了</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>趁此机会去散散步，或者呼吸一下新鲜空气</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>休息将在 &lt;b&gt;%1&lt;/b&gt; 后开始。</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>现在开始</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>推迟 10 分钟</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>跳过休息</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>马上就该休息了 ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>定时休息</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>休息间隔</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>“勿扰”开启时等待</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>有窗口全屏时等待</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>例如演示、电影或游戏。</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>通话时等待</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>当其他应用正在使用摄像头或麦克风时。</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>此时到点的休息会在您忙完后、经简短提示再开始，最多推迟半小时。</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>忙碌时</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>此桌面不会在播放电影或幻灯片时通知 Norv，因此这时休息会照常开始。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>计时已暂停</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>花点时间离开您的工位吧。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>做 &lt;b&gt;%n&lt;/b&gt; 个开合跳即可关闭窗口，或等待 &lt;b&gt;%1&lt;/b&gt;。</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ 没有可用的摄像头。时间到后此窗口会自动关闭。</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ 请确保摄像头能拍到您的全身。</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ 请后退一步：您的双脚不在摄像头画面内。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>护眼休息</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>请望向远处。休息会自动结束。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>该休息一下，让眼睛放松了。</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>离开键盘</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>护眼</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>在离开键盘模式下，如果 Norv 在休息期间检测到您在电脑前，就会暂停倒计时。只有一直离开直到计时结束，窗口才会关闭。此模式适合想离开电脑、真正休息一下的您。</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>在普通模式下，Norv 会解除对网站和应用的拦截，休息期间您可以自由做任何事。</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>在运动模式下，Norv 会显示一个全屏窗口。关闭它的唯一方法是在网络摄像头前做一些运动。如果网络摄像头不可用或您没有摄像头，就需要等到计时结束。</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>在护眼模式下，Norv 会显示一个只有休息计时的黑色窗口。此模式让眼睛远离屏幕光线得到休息，无需摄像头，也无需运动。</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>在简单模式下，Norv 会温和地关注您的坐姿，只在坐姿确实很差时才提醒您。</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>中等模式与简单模式类似，但 Norv 会更加留意，在提醒您坐姿不良之前容忍的偏差更少。</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>在严格模式下，Norv 会密切监测您的坐姿；一旦坐姿变差，就用一个窗口挡住屏幕，直到您纠正为止。</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>在提醒模式下，Norv 会定期提醒您检查并调整坐姿，但不会主动监测。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>推迟 10 分钟</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv 无法关闭您的电脑。</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv 在尝试关闭您的电脑时遇到错误。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>每晚关机</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1，小时</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1，分钟</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>宵禁开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>宵禁结束</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>电脑关机前一分钟会显示提醒。</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>允许推迟</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>提醒可以将关机推迟 10 分钟。</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>允许取消</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>提醒可以取消关机。</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>电脑会在这段时间内关机。请提前保存工作：宵禁是为了帮助您停下来好好休息。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>您的电脑将在 %n 秒后关机。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>您的电脑不会关机。%1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>该断开连接了</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv 需要您的许可</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv 需要您允许它在后台运行，才能在系统层面拦截让人分心的网站和应用、在被强制退出后自动重启，并执行宵禁。</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>您的数据始终私密——Norv 只记录崩溃信息用于排查问题，不会收集您的任何数据。一切都在您的电脑本地完成。</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>选择“允许…”后，系统会询问一次管理员密码。此后，Norv 的后台服务会随电脑一起启动。</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允许…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>要打开后台服务吗？</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv 需要后台服务才能按您的要求拦截网站和应用。系统将询问管理员密码。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>无法打开后台服务</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>此电脑上没有安装 Norv 的后台服务。请重新安装 Norv，然后在通用设置中再次打开该服务。</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv 无法连接 systemd（系统的服务管理器，负责打开它的后台服务）。请在 systemd 运行后到通用设置中重试；系统层面的拦截需要它。</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>系统没有授予许可。请再次选择“允许…”，并在系统询问时输入管理员密码。</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>系统无法启动 Norv 的后台服务。请在通用设置中重试；如果仍然失败，请重启电脑。</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>您确定吗？</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>如果不让 Norv 在后台运行，它将失去部分功能。别担心，您以后仍可以在 Norv 的通用设置中开启。</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>允许 Norv 在后台运行</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>不允许 Norv 在后台运行</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Norv 的后台服务已关闭。请在 Norv 设置的“通用”中打开“在后台运行”。</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Norv 的后台服务没有响应。请重启电脑；如果问题持续，请重新安装 Norv。</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>上一周</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>下一周</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1，表格</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>以表格显示</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>无法显示图表</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>以图表显示</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>导出为 CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>删除历史记录…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>历史记录保留时长</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv 只将这些历史记录保存在这台电脑上它自己的数据文件夹中，绝不会发送其中任何内容。</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>将历史记录导出到文件夹</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>无法将历史记录写入 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>已将 %n 个文件写入 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>早于以下时间的内容：%1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>删除历史记录</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>要删除哪些内容？此操作无法撤销。</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>历史记录已删除。</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>无法删除历史记录。</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>已休息</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>离开电脑</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>提前结束</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>已推迟</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>等待“勿扰”结束</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>等待全屏窗口</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>等待通话结束</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>已遵守</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>已关机</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>关机失败</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>关机已取消</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>%1 开始的一周</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>三个月</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>六个月</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>一年</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>两年</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>电脑使用</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>上周专注</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>本周专注 %1，电脑使用 %2；上周专注 %3。</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>本周休息 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>本周没有休息记录。</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>坐姿端正的分钟占比，%</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>坐姿端正</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>监测分钟数</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>坐姿端正，%</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>遮挡窗口</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>在监测的 %2 分钟中，坐姿端正占 %1%；提醒 %3 次，遮挡窗口 %4 次。</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>本周未监测坐姿。</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>何时开始驼背</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>开始驼背</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>最常在 %1 起的一小时内开始驼背。</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>本周没有驼背记录。</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>拦截期间的尝试</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>尝试次数</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>本周没有尝试打开被拦截的内容。</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>尝试最多的是：%1。</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>网站额度</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>每天分钟数</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>平均每天使用</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>每日上限</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1：每天 %2，上限 %3，有 %n 天达到上限</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1：每天 %2，上限 %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>平均每天</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>达到上限的天数</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>本周没有使用额度。</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>宵禁</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>晚上</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>晚上</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>本周没有宵禁晚上的记录。</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>更新来自您的软件包管理器</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv 由系统的软件包管理器安装和更新。请使用软件更新工具获取最新版本。</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>欢迎使用 Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>保持专注，更好地工作。
您的新效率伙伴。</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>排除一切干扰的专注工作时间。</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>定时休息</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>自动提醒您让眼睛休息、活动身体。</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>宵禁</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>设定关机时间，断开连接，恢复精力。</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>坐姿监测</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>当您驼背或头部前伸时，摄像头会发出提醒。</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>额度</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>给让人分心的网站设定有限的时间。</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>高度可定制</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>每个细节都可以按您的工作方式调整。</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>为专注而生</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>养成更健康工作习惯所需的一切。</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>欢迎使用 Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>网站和应用拦截</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>在时段期间拦截任何网站或应用。</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>马上就该休息了</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>您的休息将在 %n 秒后开始。</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>时段内置自动休息。休息开始前会提醒您。</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>在屏幕边缘一眼看到剩余时间。</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>结束之前无法退出。</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>自动开始</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>按计划开始。</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>可定制</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>每个时段都随您安排。</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>选择用作自定义拦截页面的 HTML 文件</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>选择一个图片文件，作为护眼休息时的背景</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>选择要拦截的应用</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>拦截</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>无法保存更改。</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>您的设置将超过 Norv 能保存的大小（%1 MiB）。请删除一些条目（例如已拦截的网站）后重试。</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>发生了未知错误。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>检测到坐姿不良</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>请坐直并调整坐姿。</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>坐姿监测</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>检测到坐姿不良</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>请坐直并调整坐姿，以关闭此窗口。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>每 5 分钟</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>每 10 分钟</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>每 15 分钟</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>每 30 分钟</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>每 45 分钟</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>每 90 分钟</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>每 2 小时</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>监测坐姿</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>提醒频率</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>重新校准</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>请坐直，然后选择“重新校准”</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>坐姿提醒需要通知</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>坐姿提醒以通知的形式显示，但此桌面上没有通知服务响应。请启动一个通知服务（大多数桌面自带），然后再检查一次。</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再检查一次</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>摄像头从侧面拍到您时，坐姿识别效果最好。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>坐姿校准</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>校准进度</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>保持此姿势</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>摄像头预览</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>坐姿监测已关闭：%1 选择提醒模式，即可在不用摄像头的情况下收到提醒。</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>严格</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>请按您希望的样子坐直，并看向屏幕。</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>这看起来不像端正的坐姿</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv 无法完成校准</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>请保持不动几秒钟。</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv 看不到您。请坐到摄像头前。</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>请保持不动。</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>您的肩膀不在摄像头画面内。请将屏幕朝您倾斜，或坐得靠后一些。</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>请看向屏幕。</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>您的头似乎缩在两肩之间。Norv 以您校准时的姿势为基准衡量坐姿，所以请坐直后重试；如果这就是您坐正时的样子，也可以保持此姿势。</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>您的头似乎向前探出。Norv 以您校准时的姿势为基准衡量坐姿，所以请坐直后重试；如果这就是您坐正时的样子，也可以保持此姿势。</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>摄像头没有传来画面。请确认没有其他应用在使用它，然后重试。</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>坐姿监测没有运行，因此摄像头看不到您。请将其打开，然后重试。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv 没能看到您。请坐到摄像头前，然后重试。</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>您的肩膀不在摄像头画面内。请将屏幕朝您倾斜，或坐得靠后一些，然后重试。</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>您刚才没有看屏幕。请看向屏幕，然后重试。</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>您动得太多了。请保持不动几秒钟，然后重试。</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv 现在以此姿势为基准衡量您的坐姿。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>请将屏幕朝您倾斜，或坐得靠后一些：您的肩膀不在摄像头画面内。</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>摄像头似乎在校准后被移动过。请坐直，然后选择“重新校准”。</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv 无法使用摄像头。</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>前往设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>无法启动任何摄像头。</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>其他应用正在使用摄像头，坐姿监测已暂停。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv 无法测量您端正的坐姿。请面向屏幕坐直，然后选择“重新校准”。</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>您位于摄像头画面的边缘。请坐到摄像头正前方。</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>摄像头从斜侧拍到您。请将它放在您的正前方或完全放到一侧，然后选择“重新校准”。</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>光线太暗，摄像头看不到您。请打开灯。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>注意坐姿</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>请坐直并调整坐姿。</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv 无法加载坐姿模型。</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>坐姿监测不可用</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv 无法加载坐姿模型，因此坐姿监测已关闭。</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>运动休息不可用</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv 无法加载运动模型，因此运动休息将按普通休息进行。</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv 无法开始您的工作时段</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>要开始下一个时段吗？</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>下一个时段将立即开始。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>没有深度工作时段</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>时段是一段专注工作的时间，有自己的休息和拦截设置。</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>时段进行期间，Norv 的其他功能会暂停。</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>小贴士</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新建时段</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>另一个时段正在进行</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>正在休息</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>要删除时段吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv 无法加载您的时段。</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>无法开始此时段。</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>此时段已在进行中。</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv 无法开始该时段。</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>无法保存时段。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>发生错误，Norv 无法保存您的时段。</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>无法删除时段。</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>不能删除正在进行的时段。请等时段结束后再删除。</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>无法删除此时段。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>发生错误，Norv 无法删除此时段。</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>在系统层面拦截网站</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>即使应用已关闭，网站也会在整个系统中保持被拦截，直到时段结束。</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>网站类别</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>已拦截的域名和网址</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>输入域名（例如 youtube.com）或网址（例如 https://youtube.com/shorts）</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>已拦截的域名或网址</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>添加域名或网址</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>允许的域名</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>此列表中的域名在时段期间永远不会被拦截。</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>输入要允许的域名</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>允许的域名</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>添加允许的域名</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>拦截网站</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv 会拦截下方选择的网站。</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>拦截应用</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv 会结束下方选择的应用。</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>深度工作时段</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>请为时段命名。</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>请至少选择一天来安排时段。</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>每 5 分钟</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>每 10 分钟</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>每 15 分钟</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>每 30 分钟</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>每 45 分钟</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>每 90 分钟</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>每 2 小时</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>已拦截的域名：%1 · 允许的域名：%2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>已拦截的应用：%1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>时长，小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>时长，分钟</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>此时段结束后立即开始新的时段。</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>显示倒计时面板</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>工作时段期间在倒计时面板中显示剩余时间。</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>拦截系统监视器</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>时段期间系统监视器会被拦截，因此无法用它结束 Norv。</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>时段结束后关机</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>时段（以及之后的休息，如有）结束后，电脑会关机。此功能需要 Norv 在后台运行。</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>时段会在所选的日期和时间自动开始。</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>结束时间必须晚于开始时间，且在同一天。</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>按计划开始</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>以休息结束</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv 会让您在时段结束时休息一下。</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>提醒频率</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>监测坐姿</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv 会在时段期间关注您的坐姿，并提醒您坐好。</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>坐姿</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>网站拦截</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>应用拦截</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>倒计时面板</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>确定要删除“%1”吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>剩余</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>开始时段</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>编辑时段</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>删除时段</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>此时段有 %n 个条目超过 %1 个字符，超出了各浏览器对一个地址所保留的长度。请编辑该时段以缩短或删除它们。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>分享您的想法和建议，或告诉我们遇到的问题。如需回复，请发送电子邮件给支持团队。</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>反馈已发送。谢谢！</translation>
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
        <translation>发送反馈失败：%1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>请先填写反馈再发送。</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>反馈不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>发生了错误。请通过 %1 联系我们。</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>允许 Norv 在后台运行</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● 正在运行</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>在后台运行</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>即使应用已关闭，Norv 也会在后台运行，以拦截干扰并执行宵禁。</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>登录时启动 Norv。</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>退出后重启</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv 被退出或结束后会再次启动。深度工作时段进行期间无法更改此项。此功能需要 Norv 在后台运行。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>休息期间和坐姿监测所用的摄像头。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生了错误。</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>发生了未知错误。请重试。</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>此版本中没有“%1”。</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>设置分区</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Norv 设置</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>坐姿监测</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>网站拦截</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>网站额度</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>应用拦截</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>宵禁</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>您的一周</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>如果时段没有正常结束，网站或应用仍被拦截，可以使用支持团队提供的代码停止一切。</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>输入代码</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>支持代码</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>停止一切</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>所有拦截已停止</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv 已结束其时段和拦截，后台服务也已收到解除其拦截的请求。</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>仅在 Norv 中停止了拦截</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>应用中的时段和拦截已停止，但无法连接后台服务，因此系统层面的拦截可能仍在生效。请在通用设置中允许 Norv 在后台运行，然后重试。</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>代码无效。您可以联系支持团队获取有效的代码。</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>时段剩余</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>休息剩余</translation>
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
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>需要摄像头权限</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>无法访问您的摄像头</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>发生了未知错误</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv 需要访问您的摄像头。请在系统设置中允许摄像头访问。</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>您的摄像头受到限制，Norv 无法访问。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv 无法获取摄像头的授权状态。</translation>
    </message>
</context>
</TS>
