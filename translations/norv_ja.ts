<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>このアカウントは存在しません。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>例: SNS</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>リスト名</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>追加するウェブサイト</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>まだウェブサイトが追加されていません</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>1 日の利用枠</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>ウェブサイトリストを編集</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>ウェブサイトリストの利用枠を追加</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>このウェブサイトはすでにリストにあります。</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>リスト名を入力してください。</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>ウェブサイトを 1 つ以上追加してください。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>ウェブサイトの利用枠を追加</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>ウェブサイトのドメイン</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>1 日の利用枠</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>有効な URL またはドメインを入力してください。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>1 日の利用枠、量</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>1 日の利用枠、単位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>有効なドメインを入力してください (例: %1)。</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>有効な数値を入力してください。</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>利用枠は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>利用枠は 24 時間を超えられません。</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>ウェブサイトを表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>ウェブサイトを隠す</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>利用枠: %1 分</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n 件のウェブサイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>ウェブサイトの利用時間を制限</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>ウェブサイトを追加</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>リストを追加</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>ウェブサイトの利用枠はまだありません。ウェブサイトを追加して 1 日の利用時間を制限しましょう。</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>ウェブサイトリストはまだありません。リスト内のウェブサイトは 1 つの利用枠を共有します。</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>ウェブサイトリスト</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>利用枠とは、ウェブサイトを 1 日に使える時間の上限です。使い切ると、そのウェブサイトは午前 0 時までブロックされます。毎日リセットされます。</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>利用枠のしくみ</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv はブロックを開始できませんでした。</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Norv を再起動するまで、ウェブサイト、アプリ、休憩が管理されない可能性があります。理由: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>履歴を読み込めませんでした</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv は破損したファイルを %1 として別に保管し、新しい履歴を始めました。セッションと休憩はこれまでどおり続きます。</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>履歴を保存できません</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>ディスクがいっぱいです。Norv は空きができるまで記録を手元に保持します。セッションと休憩はこれまでどおり続きます。</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv は %1 に書き込めません。セッションと休憩はこれまでどおり続きます。記録はフォルダーに書き込めるようになるまで保持されます。</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv は履歴を開けませんでした。セッションと休憩はこれまでどおり続きます。</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>すべての設定をリセットしますか？</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>すべての設定が既定値に戻ります。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Norv の保存された状態を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv は初回と同じ状態で起動しました。以前のファイルは %1 として保管されています。</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv は既定の設定で起動しました。以前のファイルは %1 として保管されています。</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv は既定の設定で起動しました。ファイルを別に保管できなかったため、次に変更したときに置き換えられます。</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>設定を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>システムレベルのブロックが有効になっていません。</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Norv のバックグラウンドサービスはオンですが、応答しません。再び動作するまで、このセッションは Norv の中だけでウェブサイトとアプリをブロックします。</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>セッションの読み込みエラー</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>利用できるセッションがありません</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>休憩を一時停止</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>明日まで</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>休憩を再開</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>1 週間のまとめ</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>ディープワーク</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · 休憩 · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · 休憩中</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · 実行中</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>休憩 · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>休憩中</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>%n 分後に休憩 · 離席していました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>%n 分後に休憩</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>手が空くまで休憩は待機します</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>休憩はオフです</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>残り 1 分未満</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>明日まで休憩を一時停止中</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>%1 まで休憩を一時停止中</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>このデスクトップには Norv のアイコンがありません</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME は拡張機能がないとステータスアイコンを表示しません。gnome-shell-extension-appindicator パッケージをインストールし、「拡張機能」で「AppIndicator and KStatusNotifierItem Support」をオンにしてから、ログアウトして再度ログインしてください。それまでは、アプリ一覧から Norv をもう一度開くと設定を表示できます。</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>このデスクトップには、Norv がアイコンとメニューを表示するステータス領域 (システムトレイ) がありません。パネルにステータス領域またはシステムトレイを追加してください。それまでは、アプリ一覧から Norv をもう一度開くと設定を表示できます。</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>セッションを開始できません。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv はバックグラウンドで動作しています</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>トップバーのアイコンから Norv のメニュー (休憩、セッション、設定) を開けます。</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>パネルのステータス領域にあるアイコンから Norv のメニュー (休憩、セッション、設定) を開けます。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>アプリをブロック</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv は以下のアプリが起動するたびに終了させます。</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>アプリをシステムレベルでブロック</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Norv を閉じていてもアプリはブロックされたままです。</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>ブロック中のアプリ</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>ブロック中のアプリはありません</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>アプリを追加</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>このアプリをブロックできません。</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv は自分自身やそのヘルパーをブロックできません。ブロックすると何も解除できなくなってしまいます。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv はこのアプリのデスクトップエントリーを読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv は %1 でウェブサイトをブロックできません</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1 が Norv の拡張機能なしで動作しています。Norv がウェブサイトをブロックできるように、%1 を終了してもう一度開いてください。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>%1 のプライベートウィンドウではサイトが開いたままになります。そこでもブロックするには、about:addons を開いて Norv を選び、「プライベートウィンドウで実行」を「許可する」にしてください。</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>%1 のシークレット ウィンドウではサイトが開いたままになります。そこでもブロックするには、chrome://extensions を開いて Norv の「詳細」を選び、「シークレット モードでの実行を許可する」をオンにしてください。その後 %1 は再起動するまで Norv をオフにします。セッションの前に設定して %1 を再起動してください。</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>%1 のシークレット ウィンドウではサイトが開いたままになります。そこでもブロックするには、chrome://extensions を開いて Norv の「詳細」を選び、「シークレット モードでの実行を許可する」をオンにしてください。</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>プライベートウィンドウはブロックされません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>一部のサイトはシステム全体ではブロックできません。</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>動画配信サイト</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>ゲームサイト</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>ショッピングサイト</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>SNS</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>アダルトサイト</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>出会い系サイト</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>メッセージングサイト</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>音楽配信サイト</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>ニュースサイト</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>ギャンブルサイト</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>すべてのウェブサイトをブロック</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>カテゴリーにかかわらず、許可したもの以外のすべてのウェブサイト。</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n 件のウェブサイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>変更は適用すると反映されます。</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>ウェブサイトをブロック</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv はブラウザーを見守り、以下のウェブサイトをブロックします。</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Norv がポリシーで拡張機能をインストールするため、Chromium には「組織によって管理されています」と表示されます。</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>ウェブサイトをシステムレベルでブロック</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>アプリを閉じていても、ウェブサイトはシステム全体でブロックされます。</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>カスタムのブロックページを使用</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>ブロックしたウェブサイトに、選んだ HTML ファイルを表示します。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>ドメイン (例: %1) または URL (例: %2) を入力</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>許可するドメインまたは URL を入力</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>ブロックするドメインまたは URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>許可するドメインまたは URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>ドメインまたは URL を追加</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>許可するドメインまたは URL を追加</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>ウェブサイトのカテゴリー</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>ブロックするウェブサイトのカテゴリーを選んでください。</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>ブラウザーでのブロック</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>ブロックするドメインと URL</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>ドメイン全体 (例: %1) または特定の URL (例: %2) をブロックします。</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>許可するドメインと URL</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>このリストのドメインと URL は、上のリストや選んだカテゴリーに含まれていても、ブロックされません。</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>ブラウザーはこのページをスクリプトなしで表示し、ページはウェブから何も読み込みません。画像とスタイルはファイル内に含めてください。</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>カスタムのブロックページ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>変更をキャンセル</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%1 で %n 件の項目をブロックできませんでした。システムレベルのブロックでは、引き続きそれらのサイトがブロックされます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%1 で %n 件の項目をブロックできませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>%1 文字以内のドメインまたは URL を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>有効なドメイン (例: %1) または URL を入力してください。</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 は 1 MiB を超えているため、ブラウザーには代わりに Norv のブロックページが表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n 件の項目が %1 文字を超えています。これはどのブラウザーもアドレスとして保持できる長さを超えています。短くするか削除してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>画像を選択…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>休憩の時間です</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>散歩に出たり、新鮮な空気を吸ったりしましょう</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>休憩は &lt;b&gt;%1&lt;/b&gt; 後に始まります。</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 分延期</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>休憩をスキップ</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>もうすぐ休憩の時間です ✨</translation>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>休憩を取る</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>休憩の長さ</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>休憩の間隔</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>おやすみモードの間は待機</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>ウィンドウが全画面の間は待機</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>プレゼンテーション、映画、ゲームなど。</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>通話中は待機</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>別のアプリがカメラやマイクを使用している間。</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>その間に予定された休憩は、終わってから短いお知らせの後に始まります。遅れは最大 30 分です。</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>取り込み中のとき</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>このデスクトップは映画やスライドの再生中であることを Norv に知らせないため、その間も休憩はいつもどおり始まります。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>タイマー一時停止中</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>少し作業場所から離れましょう。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; 回ジャンピングジャックをするか、&lt;b&gt;%1&lt;/b&gt; 待つとウィンドウが閉じます。</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ 使用できるカメラがありません。時間になるとこのウィンドウは閉じます。</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ 全身がカメラに映るようにしてください。</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ 後ろに下がってください: 足がカメラに映っていません。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>目の休憩</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>遠くのものを見てください。時間になると自動で終わります。</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>休憩して目を休める時間です。</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>離席</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>エクササイズ</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>目の休憩</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>離席モードでは、休憩中にコンピューターの前にいることを検出すると、Norv はカウントダウンを一時停止します。ウィンドウを閉じるには、タイマーが終わるまで離れているしかありません。コンピューターから離れて本当に休憩したいときのためのモードです。</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>通常モードでは、Norv はウェブサイトとアプリのブロックを解除し、休憩中は自由に過ごせます。</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>エクササイズモードでは、Norv は全画面のウィンドウを表示します。このウィンドウを閉じるには、ウェブカメラの前でエクササイズをするしかありません。ウェブカメラが使えない場合や持っていない場合は、タイマーが終わるまで待つ必要があります。</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>目の休憩モードでは、Norv は休憩タイマーだけを表示する黒いウィンドウを表示します。カメラもエクササイズも使わずに、画面の光から目を休めるためのモードです。</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>シンプルモードでは、Norv は姿勢をさりげなく見守り、本当に姿勢が悪くなったときだけ知らせます。</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>標準モードはシンプルモードと似ていますが、Norv がより注意深く見守り、姿勢の崩れを知らせるまでの許容範囲が小さくなります。</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>厳格モードでは、Norv は姿勢をしっかり見守り、姿勢が悪くなると直すまでウィンドウで画面をブロックします。</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>リマインダーモードでは、Norv は姿勢を常時見守る代わりに、姿勢を確認して直すよう定期的にリマインダーを送ります。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 分延期</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>シャットダウンをキャンセル</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv はコンピューターをシャットダウンできませんでした。</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv がコンピューターの電源を切ろうとしたときにエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>毎晩シャットダウン</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1、時</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1、分</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>門限の開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>門限の終了</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>通知する</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>コンピューターがシャットダウンする 1 分前にリマインダーが表示されます。</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>延期を許可</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>リマインダーからシャットダウンを 10 分延期できます。</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>キャンセルを許可</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>リマインダーからシャットダウンをキャンセルできます。</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>この時間帯はコンピューターがシャットダウンします。それまでに作業を保存してください。門限は、手を止めて休むきっかけのためにあります。</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>コンピューターは %n 秒後にシャットダウンします。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>コンピューターはシャットダウンしません。%1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>切り上げる時間です</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv には許可が必要です</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>気が散るウェブサイトやアプリをシステムレベルでブロックし、強制終了されたときに自動で再起動し、門限を守らせるために、Norv がバックグラウンドで動作する許可が必要です。</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>データは非公開のままです。Norv はデバッグのためにクラッシュを記録するだけで、あなたのデータは一切収集しません。すべてはこのコンピューター上で処理されます。</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>「許可…」を選ぶと、システムが一度だけ管理者のパスワードを求めます。以降、Norv のバックグラウンドサービスはコンピューターと一緒に起動します。</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>許可…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>バックグラウンドサービスをオンにしますか？</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>求められたときにウェブサイトやアプリをブロックするには、Norv のバックグラウンドサービスが必要です。システムが管理者のパスワードを求めます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>バックグラウンドサービスをオンにできませんでした</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>このコンピューターには Norv のバックグラウンドサービスがインストールされていません。Norv を再インストールしてから、「一般」設定でサービスを再度オンにしてください。</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv はバックグラウンドサービスをオンにするシステムのサービスマネージャー systemd に接続できませんでした。systemd が動作してから「一般」設定で再試行してください。システムレベルのブロックには systemd が必要です。</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>システムが許可しませんでした。もう一度「許可…」を選び、システムに求められたら管理者のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>システムは Norv のバックグラウンドサービスを開始できませんでした。「一般」設定で再試行してください。失敗が続く場合はコンピューターを再起動してください。</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>バックグラウンドで動作しないと、Norv の機能の一部が使えなくなります。後から Norv の一般設定でいつでもオンにできます。</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Norv のバックグラウンド実行を許可</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Norv のバックグラウンド実行を許可しない</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Norv のバックグラウンドサービスがオフになっています。Norv の設定の「一般」で「バックグラウンドで実行」をオンにしてください。</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Norv のバックグラウンドサービスが応答しません。コンピューターを再起動してください。それでも続く場合は Norv を再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>前の週</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>次の週</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1、表</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>表で表示</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>グラフを表示できません</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>グラフで表示</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>CSV でエクスポート…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>履歴を削除…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>履歴の保存期間</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv はこの履歴をこのコンピューターのデータフォルダーにのみ保存し、どこにも送信しません。</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>履歴をフォルダーにエクスポート</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>履歴を %1 に書き込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n 個のファイルを %1 に書き込みました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>次より古いもの: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>履歴を削除</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>何を削除しますか？ この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>履歴を削除しました。</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>履歴を削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>実施</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>離席</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>早めに終了</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>おやすみモードを待機</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>全画面ウィンドウを待機</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>通話を待機</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>遵守</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>シャットダウン失敗</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>シャットダウン取り消し</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>%1 からの週</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>2 年</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>集中した時間</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>コンピューターの使用</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>先週の集中</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>今週の集中は %1、コンピューターの使用は %2 でした。先週の集中は %3 でした。</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休憩</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>今週の休憩は %n 回でした。</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>今週の休憩の記録はありません。</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>良い姿勢の割合 (分)、%</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>良い姿勢</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>見守った時間 (分)</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>良い姿勢、%</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>ブロックウィンドウ</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>見守った %2 分のうち良い姿勢は %1% でした。アラート %3 回、ブロックウィンドウ %4 回。</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>今週は姿勢を見守っていません。</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>猫背になり始める時間帯</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>猫背の始まり</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>猫背になり始めたのは %1 からの 1 時間が最も多くありました。</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>今週の猫背の記録はありません。</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>ブロック中に試したもの</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>試行回数</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>今週はブロック中のものを開こうとしていません。</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>最も多く試したもの: %1。</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>ウェブサイトの利用枠</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>1 日あたりの分数</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>平均的な 1 日の使用</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>1 日の上限</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: 1 日 %2 (上限 %3)、上限に達した日は %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: 1 日 %2 (上限 %3)</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>平均的な 1 日</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>上限に達した日数</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>今週は利用枠を使っていません。</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>門限</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>今週の門限の夜の記録はありません。</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>アップデートはパッケージマネージャーから提供されます</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv はシステムのパッケージマネージャーによってインストール・更新されます。最新版はソフトウェアの更新ツールで入手してください。</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Norv へようこそ</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>集中して、よりよく働こう。
新しい生産性のパートナーです。</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>気を散らすものをすべて取り除いた集中作業の時間。</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>予定された休憩</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>目を休め、体を伸ばすための自動リマインダー。</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>門限</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>シャットダウンの時刻を決めて、離れてリフレッシュ。</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>姿勢モニター</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>猫背や頭が前に出たときにカメラで知らせます。</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>利用枠</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>気が散るウェブサイトの利用時間を限定しましょう。</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>自由にカスタマイズ</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>細かいところまで、あなたの働き方に合わせられます。</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>集中のために</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>より健康的な仕事の習慣に必要なすべてがここに。</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2 ページ中 %1 ページ目</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Norv へようこそ</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>ウェブサイトとアプリのブロック</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>セッション中、どんなウェブサイトやアプリもブロックできます。</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>もうすぐ休憩の時間です</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>休憩は %n 秒後に始まります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>セッションに組み込まれた自動の休憩。始まる前にお知らせします。</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>画面の端で、残り時間がひと目でわかります。</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>終わるまで抜け出せません。</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>自動開始</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>スケジュールで始まります。</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>セッションごとに自分流に。</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>カスタムのブロックページにする HTML ファイルを選択</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML ファイル (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>背景画像を選択</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>目の休憩中の背景にする画像ファイルを選択</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>ブロックするアプリを選択</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>設定が Norv が保存できるサイズ (%1 MiB) を超えてしまいます。ブロックしているウェブサイトなど、いくつかの項目を削除してから再試行してください。</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>姿勢の崩れを検出しました</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>背筋を伸ばして姿勢を整えてください。</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>姿勢モニター</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>姿勢の崩れを検出しました</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>このウィンドウを閉じるには、背筋を伸ばして姿勢を整えてください。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 分ごと</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>10 分ごと</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>15 分ごと</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 分ごと</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>45 分ごと</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>90 分ごと</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2 時間ごと</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>姿勢を見守る</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>リマインダーの頻度</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>再調整</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>背筋を伸ばして座り、「再調整」を選んでください</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>姿勢のアラートには通知が必要です</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>姿勢のアラートは通知として表示されますが、このデスクトップでは通知サービスが応答しません。通知サービスを起動してから (ほとんどのデスクトップには組み込まれています)、もう一度確認してください。</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>カメラが横からあなたを映すと、姿勢を最もよく読み取れます。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>姿勢の調整</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>調整の進み具合</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>この姿勢を使う</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>カメラのプレビュー</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>姿勢モニターはオフです: %1 カメラなしでリマインダーを受け取るには、リマインダーモードを選んでください。</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>厳格</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>座りたい姿勢で背筋を伸ばし、画面を見てください。</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>まっすぐな姿勢には見えません</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv は調整できませんでした</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>調整しました</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>数秒間じっとしていてください。</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv からあなたが見えません。カメラの前に座ってください。</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>じっとしていてください。</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>肩がカメラに映っていません。画面を手前に傾けるか、もう少し後ろに座ってください。</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>画面を見てください。</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>頭が肩の間に沈んでいるようです。Norv は調整した姿勢を基準に姿勢を測るので、背筋を伸ばしてもう一度試すか、それがまっすぐ座ったときの姿勢ならこの姿勢を使ってください。</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>頭が前に出ているようです。Norv は調整した姿勢を基準に姿勢を測るので、背筋を伸ばしてもう一度試すか、それがまっすぐ座ったときの姿勢ならこの姿勢を使ってください。</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>カメラから映像が届きませんでした。ほかのアプリがカメラを使っていないか確認してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>姿勢モニターが動作していないため、カメラからあなたが見えません。オンにしてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv からあなたが見えませんでした。カメラの前に座ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>肩がカメラに映っていませんでした。画面を手前に傾けるか、もう少し後ろに座ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>画面から目をそらしていました。画面を見てから、もう一度試してください。</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>動きすぎました。数秒間じっとしてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv は今後この姿勢を基準に姿勢を測ります。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>画面を手前に傾けるか、もう少し後ろに座ってください: 肩がカメラに映っていません。</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>調整後にカメラが動いたようです。背筋を伸ばして座り、「再調整」を選んでください。</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv はカメラを使用できません。</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>どのカメラも起動できませんでした。</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>別のアプリがカメラを使用している間、姿勢モニターを一時停止しています。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv は正しい姿勢を測定できませんでした。画面の正面で背筋を伸ばして座り、「再調整」を選んでください。</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>カメラの映像の端にいます。カメラの正面に座ってください。</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>カメラが斜めからあなたを映しています。カメラを正面か完全に横に置いてから、「再調整」を選んでください。</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>暗すぎてカメラにあなたが映りません。明かりをつけてください。</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>姿勢に気をつけましょう</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>背筋を伸ばして姿勢を整えてください。</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv は姿勢モデルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>姿勢モニターを利用できません</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv は姿勢モデルを読み込めなかったため、姿勢モニターはオフになっています。</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>エクササイズ休憩を利用できません</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv はエクササイズモデルを読み込めなかったため、エクササイズ休憩は通常の休憩として行われます。</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv は作業セッションを開始できませんでした</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>次のセッションを開始しますか？</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>次のセッションがすぐに始まります。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>ディープワークセッションはありません</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>セッションは、独自の休憩とブロック設定を持つ集中作業の時間です。</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>セッション中は、Norv のほかの機能は一時停止します。</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新しいセッション</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>別のセッションが実行中です</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>休憩中です</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>セッションを削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv はセッションを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>このセッションを開始できません。</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>このセッションはすでに実行中です。</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv はセッションを開始できません。</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>セッションを保存できません。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>エラーが発生したため、Norv はセッションを保存できませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>セッションを削除できません。</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>実行中のセッションは削除できません。セッションが終わってから削除してください。</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>このセッションを削除できません。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>エラーが発生したため、Norv はこのセッションを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>ウェブサイトをシステムレベルでブロック</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>アプリを閉じていても、セッションが終わるまでウェブサイトはシステム全体でブロックされたままです。</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>ウェブサイトのカテゴリー</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>ブロックするドメインと URL</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>ドメイン (例: youtube.com) または URL (例: https://youtube.com/shorts) を入力</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>ブロックするドメインまたは URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>ドメインまたは URL を追加</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>許可するドメイン</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>このリストのドメインはセッション中もブロックされません。</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>許可するドメインを入力</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>許可するドメイン</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>許可するドメインを追加</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>ウェブサイトをブロック</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv は以下で選んだウェブサイトをブロックします。</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>アプリをブロック</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv は以下で選んだアプリを終了させます。</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリ</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>ディープワークセッション</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>セッションに名前を付けてください。</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>セッションを予約するには、曜日を 1 つ以上選んでください。</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 分ごと</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>10 分ごと</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>15 分ごと</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 分ごと</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>45 分ごと</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>90 分ごと</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2 時間ごと</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>ブロックするドメイン: %1 · 許可するドメイン: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>ブロックするアプリ: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>長さ、時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>長さ、分</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>このセッションが終わると、すぐに新しいセッションが始まります。</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>カウントダウンパネルを表示</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>作業セッション中、セッションの残り時間をカウントダウンパネルに表示します。</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>システムモニターをブロック</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>セッション中はシステムモニターがブロックされるため、Norv を終了させるのに使えません。</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>セッション終了時にシャットダウン</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>セッション (と、あればその後の休憩) が終わると、コンピューターはシャットダウンします。これには Norv のバックグラウンド実行が必要です。</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>分</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>選んだ曜日と時刻にセッションが自動で始まります。</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>終了は開始より後の、同じ日の時刻にしてください。</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>スケジュールで開始</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>休憩で終える</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>セッションの終わりに Norv が休憩を取らせます。</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>リマインダーの頻度</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>姿勢を見守る</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>セッション中、Norv が姿勢を見守り、正しく座るよう知らせます。</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>姿勢</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>休憩</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>ウェブサイトのブロック</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>アプリのブロック</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>カウントダウンパネル</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>「%1」を削除してもよろしいですか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>残り</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>セッションを編集</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>セッションを削除</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>このセッションの %n 件の項目が %1 文字を超えています。これはどのブラウザーもアドレスとして保持できる長さを超えています。セッションを編集して、短くするか削除してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>ご意見やご提案、問題があればお聞かせください。返信をご希望の場合は、サポートにメールでご連絡ください。</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>フィードバックを送信しました。ありがとうございます！</translation>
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
        <translation>フィードバックを送信できませんでした: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>送信する前にフィードバックを入力してください。</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>フィードバックは %1 文字以内にしてください。</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>エラーが発生しました。%1 までお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Norv のバックグラウンド実行を許可</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● 実行中</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>アプリを閉じていても、Norv はバックグラウンドで動作して気が散るものをブロックし、門限を守らせます。</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>ログインすると Norv が起動します。</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>終了時に再起動</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv は終了されても再び起動します。ディープワークセッション中は変更できません。これには Norv のバックグラウンド実行が必要です。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>設定のリセット</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>休憩中と姿勢モニターで使用するカメラ。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>不明なエラーが発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>このビルドでは「%1」を利用できません。</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>設定のセクション</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Norv の設定</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>姿勢モニター</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>ウェブサイトのブロック</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>ウェブサイトの利用枠</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>アプリのブロック</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>門限</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>1 週間のまとめ</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>セッションが正しく終わらず、ウェブサイトやアプリがブロックされたままの場合は、サポートチームから受け取ったコードですべてを停止できます。</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>コードを入力</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>サポートコード</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>すべて停止</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>すべてのブロックを停止しました</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv はセッションとブロックを終了し、バックグラウンドサービスはブロック解除の要求を受け取りました。</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Norv 内でのみブロックを停止しました</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>アプリ内のセッションとブロックは停止しましたが、バックグラウンドサービスに接続できなかったため、システムレベルのブロックがまだ有効な可能性があります。「一般」設定で Norv のバックグラウンド実行を許可してから、再試行してください。</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>コードが無効です。有効なコードはサポートにお問い合わせいただくと入手できます。</translation>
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
        <translation>セッション終了まで</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>休憩終了まで</translation>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>カメラへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>カメラにアクセスできません</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv にはカメラへのアクセスが必要です。システムの設定でカメラへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>カメラが制限されているため、Norv はカメラにアクセスできません。</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv はカメラの許可状態を取得できませんでした。</translation>
    </message>
</context>
</TS>
