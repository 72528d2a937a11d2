<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>Oturumu kapat</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>E-posta adresinizi girin</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>Böyle bir hesap yok.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>örn. Sosyal medya</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Liste adı</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>Eklenecek web sitesi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>Henüz web sitesi eklenmedi</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web siteleri</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Günlük süre hakkı</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>Web sitesi listesini düzenle</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>Web sitesi listesi için süre hakkı ekle</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Değişiklikleri kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>Bu web sitesi zaten listede.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>Lütfen bir liste adı girin.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>Lütfen en az bir web sitesi ekleyin.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>Web sitesi için süre hakkı ekle</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>Web sitesinin alan adı</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>Günlük süre hakkı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>Lütfen geçerli bir URL ya da alan adı girin.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>Günlük süre hakkı, miktar</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>Günlük süre hakkı, birim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>örn. %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>Lütfen geçerli bir alan adı girin (örn. %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>Lütfen geçerli bir sayı girin.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>Süre hakkı 0&apos;dan büyük olmalı.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>Süre hakkı 24 saati geçemez.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>Web sitelerini göster</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>Web sitelerini gizle</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>Süre hakkı: %1 dk</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n web sitesi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>Web sitelerinde süreyi sınırla</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Bir web sitesi ekle</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>Bir liste ekle</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>Henüz web sitesi süre hakkı yok. Günlük kullanımını sınırlamak için bir web sitesi ekleyin.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web siteleri</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>Henüz web sitesi listesi yok. Bir liste, tek bir süre hakkını kendi siteleri arasında paylaştırır.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>Web sitesi listeleri</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>Süre hakkı, bir web sitesi için günlük süre sınırıdır. Tükendiğinde web sitesi gece yarısına kadar engellenir; her gün sıfırdan başlar.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>Süre hakları nasıl işler</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>Norv engellemeyi başlatamadı.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>Norv yeniden başlatılana kadar web siteleri, uygulamalar ve molalar yönetilemeyebilir. Nedeni: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>Geçmişiniz okunamadı</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>Norv hasarlı dosyayı %1 olarak bir kenara ayırdı ve yeni bir geçmiş başlattı. Oturumlar ve molalar eskisi gibi sürüyor.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>Geçmişiniz kaydedilemiyor</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>Disk dolu. Norv, yeniden yer açılana kadar olanları saklıyor; oturumlar ve molalar eskisi gibi sürüyor.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>Norv %1 konumuna yazamıyor. Oturumlar ve molalar eskisi gibi sürüyor; olanlar, klasöre yeniden yazılabilene kadar saklanıyor.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>Norv geçmişini açamadı. Oturumlar ve molalar eskisi gibi sürüyor.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>Tüm ayarlar sıfırlansın mı?</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>Bu işlem tüm ayarları varsayılan değerlerine döndürür. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>Norv&apos;un kayıtlı durumu okunamadı.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>Norv ilk kez açılıyormuş gibi başladı. Önceki dosyanız %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>Norv varsayılan ayarlarıyla başladı. Önceki dosyanız %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>Norv varsayılan ayarlarıyla başladı. Dosya bir kenara ayrılamadı; bir sonraki değişikliğinizde değiştirilecek.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>Ayarlarınız okunamadı.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>Sistem düzeyinde engelleme etkin değil.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>Norv&apos;un arka plan hizmeti açık ama yanıt vermiyor. Yeniden çalışana kadar bu oturum web sitelerini ve uygulamaları yalnızca Norv&apos;un içinden engeller.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>Oturumlar yüklenirken hata oluştu</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>Kullanılabilir oturum yok</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>Mola başlat</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>Molaları duraklat</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>1 saatliğine</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Yarına kadar</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>Molaları sürdür</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>Oturum başlat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Haftanız</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>Derin çalışma</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · mola · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · mola sürüyor</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · sürüyor</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>Mola · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>Mola sürüyor</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>%n dk sonra mola · uzaktaydınız</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>%n dk sonra mola</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>Mola, müsait olmanızı bekliyor</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Molalar kapalı</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>1 dk&apos;dan az kaldı</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n dk kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>Molalar yarına kadar duraklatıldı</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Molalar şu saate kadar duraklatıldı: %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>Norv&apos;un bu masaüstünde simgesi yok</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>GNOME durum simgelerini yalnızca bir uzantıyla gösterir. gnome-shell-extension-appindicator paketini kurun, Uzantılar&apos;da &quot;AppIndicator and KStatusNotifierItem Support&quot; seçeneğini açın, ardından oturumu kapatıp yeniden açın. O zamana kadar ayarlarına ulaşmak için Norv&apos;u uygulamalarınızdan yeniden açın.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>Bu masaüstünde Norv&apos;un simgesini ve menüsünü gösterdiği bir durum alanı (sistem tepsisi) yok. Panelinize bir durum alanı ya da sistem tepsisi ekleyin. O zamana kadar ayarlarına ulaşmak için Norv&apos;u uygulamalarınızdan yeniden açın.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>Oturum başlatılamıyor.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Bir şeyler ters gitti.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>Norv arka planda çalışıyor</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Üst çubuktaki simgesi Norv&apos;un menüsünü açar: molalar, oturumlar ve ayarlar.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>Panelin durum alanındaki simgesi Norv&apos;un menüsünü açar: molalar, oturumlar ve ayarlar.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>Uygulamaları engelle</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>Norv aşağıdaki uygulamaları her başladıklarında kapatır.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>Uygulamaları sistem düzeyinde engelle</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>Uygulamalar, Norv kapalıyken bile engelli kalır.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>Engellenen uygulamalar</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>Engellenen uygulama yok</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Bir uygulama ekle</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>Bu uygulama engellenemiyor.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>Norv kendisini ya da kendi yardımcı programını engelleyemez; yoksa artık hiçbir şeyin engelini kaldıramaz.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>Norv bu uygulamanın masaüstü girdisini okuyamadı.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>Norv, %1 tarayıcısında web sitelerini engelleyemiyor</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>%1, Norv&apos;un uzantısı olmadan çalışıyor: Norv&apos;un bu tarayıcıda web sitelerini engelleyebilmesi için %1 tarayıcısını kapatıp yeniden açın.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>Siteler, %1 tarayıcısının gizli pencerelerinde açık kalır. Oralarda da engellemek için about:addons sayfasını açın, Norv&apos;u seçin ve &quot;Gizli pencerelerde çalıştır&quot; ayarını İzin ver yapın.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>Siteler, %1 tarayıcısının gizli pencerelerinde açık kalır. Oralarda da engellemek için chrome://extensions sayfasını açın, Norv&apos;un altındaki Ayrıntılar&apos;ı seçin ve &quot;Gizli modda izin ver&quot; seçeneğini açın. %1 bundan sonra yeniden başlayana kadar Norv&apos;u kapatır: bunu bir oturumdan önce yapın ve %1 tarayıcısını yeniden başlatın.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>Siteler, %1 tarayıcısının gizli pencerelerinde açık kalır. Oralarda da engellemek için chrome://extensions sayfasını açın, Norv&apos;un altındaki Ayrıntılar&apos;ı seçin ve &quot;Gizli modda izin ver&quot; seçeneğini açın.</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>Gizli pencereler engellenmiyor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>Bazı siteler tüm sistem için engellenemiyor.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>Yayın siteleri</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>Oyun siteleri</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>Alışveriş siteleri</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>Sosyal ağlar</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>Yetişkin içerikli siteler</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>Arkadaşlık siteleri</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>Mesajlaşma siteleri</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>Müzik yayın siteleri</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>Haber siteleri</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>Kumar siteleri</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>Tüm web sitelerini engelle</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>Kategorilerden bağımsız olarak, izin verilenler dışındaki tüm web siteleri.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%n web sitesi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>Değişiklikler uygulandığında geçerli olur.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Değişiklikleri uygula</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Web sitelerini engelle</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>Norv tarayıcıları izler ve aşağıdaki web sitelerini engeller.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>Norv uzantısını oraya ilkeyle kurduğu için Chromium &quot;Kuruluşunuz tarafından yönetiliyor&quot; der.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>Web sitelerini sistem düzeyinde engelle</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>Web siteleri, uygulama kapalıyken bile tüm sistemde engellenir.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>Özel bir engelleme sayfası kullan</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>Engellenen web siteleri seçtiğiniz bir HTML dosyasını gösterir.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>Bir alan adı (örn. %1) ya da URL (örn. %2) girin</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>İzin verilecek bir alan adı ya da URL girin</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Engellenen alan adı ya da URL</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>İzin verilen alan adı ya da URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Bir alan adı ya da URL ekle</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>İzin verilen bir alan adı ya da URL ekle</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Web sitesi kategorileri</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>Engellenecek web sitesi kategorilerini seçin.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>Tarayıcılarda engelleme</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Engellenen alan adları ve URL&apos;ler</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>Alan adlarının tamamını (örn. %1) ya da belirli URL&apos;leri (örn. %2) engelleyin.</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>İzin verilen alan adları ve URL&apos;ler</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>Bu listedeki alan adları ve URL&apos;ler, yukarıdaki liste ya da seçilen bir kategori onları içerse bile asla engellenmez.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Dosya seçilmedi</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>Tarayıcılar sayfayı betikleri olmadan gösterir ve sayfa web&apos;den hiçbir şey yüklemez: resimleri ve stilleri dosyanın içinde olmalıdır.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>Özel engelleme sayfası</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Değişiklikleri iptal et</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>%n girdi %1 tarayıcısında engellenemedi. Sistem düzeyinde engelleme yine de sitelerini engelliyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>%n girdi %1 tarayıcısında engellenemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>Lütfen en fazla %1 karakterlik bir alan adı ya da URL girin.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>Lütfen geçerli bir alan adı (örn. %1) ya da URL girin.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>%1 1 MiB&apos;tan büyük; bu yüzden tarayıcılar onun yerine Norv&apos;un kendi engelleme sayfasını gösterir.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%n girdi %1 karakterden uzun; bu, her tarayıcının bir adresten sakladığından fazla. Kısaltın veya kaldırın.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Resim seç…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>Mola zamanı</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>Bu fırsatı bir yürüyüşe çıkmak ya da biraz temiz hava almak için değerlendirin</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Mola &lt;b&gt;%1&lt;/b&gt; sonra başlayacak.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Şimdi başlat</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 dakika ertele</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Molayı atla</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>Birazdan mola zamanı ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>Mola ver</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Mola süresi</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>Molalar arası süre</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>Rahatsız Etmeyin açıkken bekle</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>Bir pencere tam ekrandayken bekle</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>Bir sunum, bir film ya da bir oyun.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>Görüşmeler sırasında bekle</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>Başka bir uygulama kamerayı ya da mikrofonu kullanırken.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>O sırada gelen bir mola, bu durum bitince kısa bir uyarının ardından gelir; asla yarım saatten fazla gecikmez.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>Meşgulken</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>Bu masaüstü, bir film ya da slayt gösterisi oynatıldığında bunu Norv&apos;a bildirmez; bu yüzden o sırada molalar her zamanki gibi gelir.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>Zamanlayıcı duraklatıldı</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>Çalışma alanınızdan biraz uzaklaşın.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>Pencereyi kapatmak için &lt;b&gt;%n&lt;/b&gt; kez jumping jack yapın ya da &lt;b&gt;%1&lt;/b&gt; bekleyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ Kullanılabilir kamera yok. Süre dolunca bu pencere kapanır.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ Tüm vücudunuzun kamerada göründüğünden emin olun.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ Geri çekilin: ayaklarınız kameranın görüş alanı dışında.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>Göz dinlendirme molası</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>Uzaktaki bir şeye bakın. Bu kendiliğinden sona erer.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>Mola verme ve gözlerinizi dinlendirme zamanı.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>Klavyeden uzakta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Egzersiz</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>Göz dinlendirme</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>Klavyeden uzakta kipinde Norv, mola sırasında sizi bilgisayar başında görürse geri sayımı duraklatır. Pencereyi kapatmanın tek yolu zamanlayıcı bitene kadar uzakta kalmaktır. Bu kip, bilgisayardan uzakta gerçek bir mola vermek isteyenler içindir.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>Normal kipte Norv web sitelerinin ve uygulamaların engelini kaldırır ve molanız boyunca dilediğinizi yapmanıza izin verir.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>Egzersiz kipinde Norv tam ekran bir pencere gösterir. Bu pencereyi kapatmanın tek yolu web kameranızın önünde birkaç egzersiz yapmaktır. Web kameranız kullanılamıyorsa ya da yoksa zamanlayıcının bitmesini beklemeniz gerekir.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>Göz dinlendirme kipinde Norv yalnızca mola zamanlayıcısının olduğu siyah bir pencere gösterir. Bu kip, kamera ya da egzersiz gerektirmeden gözlerinizi ekran ışığından dinlendirmek için tasarlanmıştır.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>Basit kipte Norv duruşunuzu nazikçe izler ve yalnızca duruşunuz gerçekten kötüleştiğinde sizi uyarır.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>Orta kip basit kipe benzer, ancak Norv daha dikkatli olur ve kötü duruşu bildirmeden önce daha az sapmaya göz yumar.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>Sıkı kipte Norv duruşunuzu yakından izler ve duruşunuz kötüleşirse siz düzeltene kadar ekranınızı bir pencereyle engeller.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>Hatırlatıcı kipinde Norv, duruşunuzu etkin olarak izlemeden, kontrol edip düzeltmeniz için size düzenli hatırlatmalar gönderir.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>10 dakika ertele</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Kapatmayı iptal et</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>Norv bilgisayarınızı kapatamadı.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>Norv bilgisayarınızı kapatmaya çalışırken bir hatayla karşılaştı.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>Her akşam kapat</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, saat</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1, dakika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>Kapanış saati başlangıcı</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>Kapanış saati bitişi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Bana hatırlat</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>Bilgisayar kapanmadan bir dakika önce bir hatırlatma görünür.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>Ertelemeye izin ver</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>Hatırlatma, kapatmayı 10 dakika erteleyebilir.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>İptale izin ver</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>Hatırlatma, kapatmayı iptal edebilir.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>Bilgisayar bu saatlerde kapanır. Çalışmanızı daha önce kaydedin: kapanış saati, durup dinlenmenize yardım etmek için var.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>Bilgisayarınız %n saniye içinde kapanacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>Bilgisayarınız kapanmayacak. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>Bağlantıyı koparma zamanı</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>Norv&apos;un izninize ihtiyacı var</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>Norv&apos;un arka planda çalışmak için izninize ihtiyacı var: böylece dikkat dağıtan web sitelerini ve uygulamaları sistem düzeyinde engelleyebilir, zorla kapatıldığında kendiliğinden yeniden başlayabilir ve kapanış saatini uygulayabilir.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>Verileriniz gizli kalır: Norv yalnızca hata ayıklamak için çökmeleri kaydeder ve hiçbir verinizi toplamaz. Her şey yerel olarak, bilgisayarınızda yapılır.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>İzin ver… seçeneğini seçin; sistem bir kez yönetici parolası ister. Bundan sonra Norv&apos;un arka plan hizmeti bilgisayarınızla birlikte başlar.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>İzin ver…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>Arka plan hizmeti açılsın mı?</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>Norv&apos;un, istendiğinde web sitelerini ve uygulamaları engellemek için arka plan hizmetine ihtiyacı var. Sistem bir yönetici parolası isteyecek.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>Arka plan hizmeti açılamadı</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>Norv&apos;un arka plan hizmeti bu bilgisayarda kurulu değil. Norv&apos;u yeniden kurun, ardından hizmeti Genel ayarlarda yeniden açın.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>Norv, arka plan hizmetini açan sistem hizmet yöneticisi systemd&apos;ye ulaşamadı. systemd çalışır duruma gelince Genel ayarlarda yeniden deneyin; sistem düzeyinde engelleme buna ihtiyaç duyar.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>Sistem izin vermedi. İzin ver… seçeneğini yeniden seçin ve sistem sorduğunda bir yönetici parolası girin.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>Sistem, Norv&apos;un arka plan hizmetini başlatamadı. Genel ayarlarda yeniden deneyin; başarısız olmaya devam ederse bilgisayarınızı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Emin misiniz?</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>Norv arka planda çalışmazsa bazı yeteneklerini kaybeder. Endişelenmeyin, bunu daha sonra Norv&apos;un genel ayarlarından yeniden açabilirsiniz.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>Norv arka planda çalışsın</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>Norv arka planda çalışmasın</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>Norv&apos;un arka plan hizmeti kapalı. Norv ayarlarında Genel, &quot;Arka planda çalış&quot; bölümünden açın.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>Norv&apos;un arka plan hizmeti yanıt vermiyor. Bilgisayarı yeniden başlatın; sorun sürerse Norv&apos;u yeniden kurun.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>Önceki hafta</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>Sonraki hafta</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1, tablo</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>Tablo olarak göster</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>Grafikler gösterilemiyor</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>Grafik olarak göster</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>CSV olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>Geçmişi sil…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Geçmişin saklanma süresi</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>Norv bu geçmişi yalnızca bu bilgisayarda, kendi veri klasöründe tutar; hiçbir kısmı hiçbir yere gönderilmez.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>Geçmişi bir klasöre dışa aktar</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Geçmiş %1 konumuna yazılamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>%n dosya %1 konumuna yazıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>Şundan eski olanlar: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>Geçmişi sil</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>Ne silinsin? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>Geçmiş silindi.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>Geçmiş silinemedi.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>Verilen</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Bilgisayardan uzakta</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>Erken bitirilen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlanan</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Ertelenen</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>Rahatsız Etmeyin&apos;i bekleyen</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>Tam ekran pencereyi bekleyen</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>Görüşmeyi bekleyen</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Kayıt yok</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Uyuldu</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Kapatıldı</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>Kapatma başarısız</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>Kapatma iptal edildi</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>%1 ile başlayan hafta</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n sa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>Süresiz</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Bir ay</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Üç ay</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Altı ay</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Bir yıl</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>İki yıl</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>Odaklanılan süre</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Odaklanılan</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>Bilgisayar kullanımı</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>Geçen hafta odaklanılan</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>Bu hafta %1 odaklandınız, bilgisayar %2 kullanıldı; geçen hafta %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Molalar</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>Bu hafta %n mola.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>Bu hafta hiç mola kaydedilmedi.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Duruş</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>Dik duruşlu dakikalar, %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Dik duruş</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>İzlenen dakikalar</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>Dik duruş, %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>Engelleme pencereleri</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>İzlenen %2 dakikada dik duruş oranı %%1; %3 uyarı ve %4 engelleme penceresi.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>Bu hafta duruş izlenmedi.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>Kamburlaşma ne zaman başlıyor</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Kez</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>Kamburlaşma başlangıcı</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>Kamburlaşma en sık %1 ile başlayan saatte başladı.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>Bu hafta kamburlaşma kaydedilmedi.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>Engelliyken denenenler</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Denemeler</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>Bu hafta engellenen hiçbir şey denenmedi.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>En sık denenenler: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Web sitesi süre hakları</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>Günlük dakika</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>Ortalama bir günde kullanılan</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>Günlük sınır</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: günde %2, sınır %3; sınıra %n gün ulaşıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: günde %2, sınır %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>Ortalama gün</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>Sınıra ulaşılan günler</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>Bu hafta hiç süre hakkı kullanılmadı.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Kapanış saati</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>Akşamlar</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>Bu hafta kapanış saatli bir akşam kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>Güncellemeler paket yöneticinizden gelir</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>Norv, sisteminizin paket yöneticisi tarafından kurulur ve güncellenir. En son sürümü almak için yazılım güncelleyicinizi kullanın.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Norv&apos;a hoş geldiniz</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>Odaklanın. Daha iyi çalışın.
Yeni verimlilik yol arkadaşınız.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Oturumlar</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>Tüm dikkat dağıtıcılardan arınmış odaklı çalışma blokları.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>Zamanlanmış molalar</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>Gözlerinizi dinlendirip esnemeniz için otomatik hatırlatmalar.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Kapanış saati</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>Bağlantıyı koparıp dinlenmek için bir kapanma saati belirleyin.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Duruş izleme</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>Kamburlaştığınızda ya da başınızı öne uzattığınızda kameradan uyarı.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Süre hakları</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>Dikkat dağıtan web sitelerine kendinize sınırlı süre tanıyın.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>Son derece ayarlanabilir</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>Her ayrıntıyı çalışma biçiminize göre uyarlayın.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>Odak için tasarlandı</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>Daha sağlıklı çalışma alışkanlıkları için gereken her şey.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>Norv&apos;a hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>Web sitesi ve uygulama engelleme</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>Oturumunuz boyunca istediğiniz web sitesini ya da uygulamayı engelleyin.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>Birazdan mola zamanı</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>Molanız %n saniye içinde başlayacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Molalar</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>Oturumunuza yerleşik otomatik molalar. Molalar başlamadan önce hatırlatma alın.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>Kalan süreyi ekranın kenarında bir bakışta görün.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Odak kipi</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>Bitene kadar kilitli.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>Otomatik başlatma</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>Zamanlamayla başlar.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>Ayarlanabilir</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>Her oturum sizin tarzınızda.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>Özel engelleme sayfası için bir HTML dosyası seçin</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML dosyaları (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Bir arka plan resmi seçin</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>Göz dinlendirme molalarında arka plan olarak kullanılacak bir resim dosyası seçin</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>Engellenecek uygulamayı seçin</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Engelle</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>Değişiklik kaydedilemedi.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>Ayarlarınız Norv&apos;un saklayabileceğinden (%1 MiB) büyük olacaktı. Engellenen web siteleri gibi bazı girdileri kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Kötü duruş algılandı</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Dik oturun ve duruşunuzu düzeltin.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Duruş izleme</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>Kötü duruş algılandı</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>Bu pencereyi kapatmak için lütfen dik oturun ve duruşunuzu düzeltin.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 dakikada bir</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>10 dakikada bir</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>15 dakikada bir</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 dakikada bir</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>45 dakikada bir</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Saatte bir</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>90 dakikada bir</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2 saatte bir</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Duruşu izle</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Hatırlatma sıklığı</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>Yeniden kalibre et</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>Dik oturun, ardından Yeniden kalibre et&apos;i seçin</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>Duruş uyarıları bildirim gerektirir</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>Duruş uyarıları bildirim olarak gösterilir ve bu masaüstünde hiçbir bildirim hizmeti yanıt vermiyor. Bir tane başlatın (çoğu masaüstünde yerleşik olarak bulunur), ardından yeniden denetleyin.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>Duruş en iyi, kamera sizi yandan gördüğünde okunur.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>Duruş kalibrasyonu</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibrasyon ilerlemesi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>Bu duruşu koru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kamera önizlemesi</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>Duruş izleme kapalı: %1 Kamera olmadan hatırlatma almak için hatırlatıcı kipini seçin.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>Basit</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>Sıkı</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>Hatırlatıcı</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>Oturmak istediğiniz gibi dik oturun ve ekrana bakın.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>Bu dik bir duruş gibi görünmüyor</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>Norv kalibre edemedi</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibre edildi</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>Birkaç saniye kıpırdamadan durun.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>Norv sizi göremiyor. Kameranın önüne oturun.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>Kıpırdamayın.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>Omuzlarınız kameranın görüş alanı dışında. Ekranı kendinize doğru eğin ya da biraz geride oturun.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>Ekrana bakın.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Başınız omuzlarınızın arasına gömülmüş görünüyor. Norv duruşunuzu kalibre ettiğiniz duruşa göre ölçer; bu yüzden dik oturup yeniden deneyin ya da dik otururken böyle duruyorsanız bu duruşu koruyun.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>Başınız öne doğru uzanmış görünüyor. Norv duruşunuzu kalibre ettiğiniz duruşa göre ölçer; bu yüzden dik oturup yeniden deneyin ya da dik otururken böyle duruyorsanız bu duruşu koruyun.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>Kameradan görüntü gelmedi. Başka bir uygulamanın kamerayı kullanmadığından emin olun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>Duruş izleme çalışmıyor, bu yüzden kamera sizi göremiyor. İzlemeyi açın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>Norv sizi göremedi. Kameranın önüne oturun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>Omuzlarınız kameranın görüş alanı dışındaydı. Ekranı kendinize doğru eğin ya da biraz geride oturun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>Ekrandan başka yere bakıyordunuz. Ekrana bakın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>Çok fazla hareket ettiniz. Birkaç saniye kıpırdamadan durun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>Norv artık duruşunuzu bu duruşa göre ölçüyor.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>Ekranı kendinize doğru eğin ya da biraz geride oturun: omuzlarınız kameranın görüş alanı dışında.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>Kamera, kalibrasyondan bu yana yer değiştirmiş görünüyor. Dik oturun, ardından Yeniden kalibre et&apos;i seçin.</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>Norv kamerayı kullanamıyor.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Ayarlara git</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>Hiçbir kamera başlatılamadı.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>Başka bir uygulama kamerayı kullanırken duruş izleme duraklatıldı.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>Norv dik duruşunuzu ölçemedi. Ekrana dönük olarak dik oturun, ardından Yeniden kalibre et&apos;i seçin.</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>Kamera görüntüsünün kenarındasınız. Kameranın önüne oturun.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>Kamera sizi açılı görüyor. Kamerayı önünüze ya da tamamen bir yanınıza koyun, ardından Yeniden kalibre et&apos;i seçin.</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>Kameranın sizi görmesi için ortam çok karanlık. Bir ışık açın.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>Duruşunuza dikkat edin</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>Dik oturun ve duruşunuzu düzeltin.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>Norv duruş modellerini yükleyemedi.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>Duruş izleme kullanılamıyor</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>Norv duruş modellerini yükleyemedi, bu yüzden duruş izleme kapalı.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>Egzersiz molaları kullanılamıyor</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>Norv egzersiz modelini yükleyemedi, bu yüzden egzersiz molaları normal mola olarak geçer.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>Norv çalışma oturumunuzu başlatamadı</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>Sonraki oturumu başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>Sonraki oturum hemen başlayacak.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>Derin çalışma oturumu yok</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>Oturum, kendi molaları ve engellemeleri olan odaklı bir çalışma dönemidir.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>Bir oturum sürerken Norv&apos;un diğer özellikleri duraklar.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bilmekte fayda var</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Yeni oturum</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>Başka bir oturum sürüyor</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>Bir mola sürüyor</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>Oturum silinsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>Norv oturumlarınızı yükleyemedi.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>Bu oturum başlatılamıyor.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>Bu oturum zaten etkin.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>Norv oturumu başlatamıyor.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>Oturum kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>Bir hata oluştuğu için Norv oturumunuzu kaydedemedi.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>Oturum silinemiyor.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>Etkin bir oturumu silemezsiniz. Silmeden önce oturumun bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>Bu oturum silinemiyor.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>Bir hata oluştuğu için Norv bu oturumu silemedi.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>Web sitelerini sistem düzeyinde engelle</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>Web siteleri, uygulama kapalıyken bile oturum bitene kadar tüm sistemde engelli kalır.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>Web sitesi kategorileri</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>Engellenen alan adları ve URL&apos;ler</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>Bir alan adı (örn. youtube.com) ya da URL (örn. https://youtube.com/shorts) girin</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>Engellenen alan adı ya da URL</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>Bir alan adı ya da URL ekle</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>İzin verilen alan adları</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>Bu listedeki alan adları oturum boyunca asla engellenmez.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>İzin verilecek bir alan adı girin</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>İzin verilen alan adı</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>İzin verilen bir alan adı ekle</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>Web sitelerini engelle</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>Norv aşağıda seçilen web sitelerini engeller.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web siteleri</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Bir uygulama ekle</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>Uygulamaları engelle</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>Norv aşağıda seçilen uygulamaları kapatır.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>Derin çalışma oturumu</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>Lütfen oturumunuza bir ad verin.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>Oturum zamanlamak için lütfen en az bir gün seçin.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5 dakikada bir</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>10 dakikada bir</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>15 dakikada bir</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30 dakikada bir</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>45 dakikada bir</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Saatte bir</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>90 dakikada bir</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2 saatte bir</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>Engellenen alan adları: %1 · İzin verilen alan adları: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>Engellenen uygulamalar: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Bitiş saati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>Süre, saat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>Süre, dakika</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>Bu oturum bitince hemen yeni bir oturum başlar.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>Geri sayım panelini göster</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>Çalışma oturumunuz boyunca kalan oturum süresini geri sayım panelinde gösterir.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>Sistem Gözlemcisi&apos;ni engelle</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>Sistem Gözlemcisi oturum boyunca engellenir; böylece Norv&apos;u sonlandırmak için kullanılamaz.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>Oturum bitince kapat</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>Oturum (ve varsa molası) bittiğinde bilgisayar kapanır. Bunun için Norv&apos;un arka planda çalışması gerekir.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>Oturum, seçilen gün ve saatlerde kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Günler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>Bitiş, aynı gün içinde başlangıçtan sonra olmalı.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>Zamanlamayla başlat</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>Molayla bitir</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>Norv, oturumun sonunda mola vermenizi sağlar.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>Hatırlatma sıklığı</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>Duruşu izle</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>Norv oturum boyunca duruşunuzu izler ve düzgün oturmanızı hatırlatır.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Duruş</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>Molalar</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>Duruş</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Web sitesi engelleme</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>Uygulama engelleme</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Yineleme</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>Geri sayım paneli</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Kapatma</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>&quot;%1&quot; oturumunu silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>kaldı</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>Oturumu başlat</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>Oturumu düzenle</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>Oturumu sil</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>Bu oturumun %n girdisi %1 karakterden uzun; bu, her tarayıcının bir adresten sakladığından fazla. Kısaltmak veya kaldırmak için oturumu düzenleyin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>Düşüncelerinizi ve önerilerinizi paylaşın ya da bize bir sorunu anlatın. Yanıt almak için desteğe e-posta ile yazın.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>Geri bildirim gönderildi. Teşekkürler!</translation>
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
        <translation>Geri bildirim gönderilemedi: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>Lütfen göndermeden önce geri bildiriminizi yazın.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>Geri bildirim en fazla %1 karakter olmalı.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>Bir hata oluştu. Lütfen %1 adresinden bize ulaşın.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>Norv&apos;un arka planda çalışmasına izin ver</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● Çalışıyor</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>Arka planda çalış</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>Norv, uygulama kapalıyken bile dikkat dağıtıcıları engellemek ve kapanış saatini uygulamak için arka planda çalışır.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>Norv, oturum açtığınızda başlar.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>Kapatılınca yeniden başlat</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>Norv kapatıldığında ya da sonlandırıldığında yeniden başlar. Derin çalışma oturumu sürerken bu değiştirilemez. Bunun için Norv&apos;un arka planda çalışması gerekir.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Ayarları sıfırla</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Tüm ayarları sıfırla</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>Molalarda ve duruş izlemede kullanılan kamera.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamera bulunamadı</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>Bilinmeyen bir hata oluştu. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>%1 bu sürümde kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>Ayar bölümleri</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>Norv Ayarları</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Oturumlar</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Molalar</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>Duruş izleme</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>Web sitesi engelleme</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>Web sitesi süre hakları</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>Uygulama engelleme</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>Kapanış saati</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>Haftanız</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>Bir oturum gerektiği gibi bitmediyse ve web siteleri ya da uygulamalar engelli kaldıysa, destek ekibimizden alınan bir kod her şeyi durdurur.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Kodu girin</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>Destek kodu</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>Her şeyi durdur</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>Tüm engellemeler durduruldu</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>Norv oturumlarını ve engellemelerini sonlandırdı; arka plan hizmeti de kendi engellerini kaldırma isteğini aldı.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>Engelleme yalnızca Norv&apos;da durduruldu</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>Oturumlar ve engellemeler uygulamada durduruldu, ancak arka plan hizmetine ulaşılamadı; bu yüzden sistem düzeyinde engelleme hâlâ açık olabilir. Genel ayarlarda Norv&apos;un arka planda çalışmasına izin verin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>Kod geçersiz. Destek ile iletişime geçerek geçerli bir kod alabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>Oturum sonuna</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>Mola sonuna</translation>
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
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>Kamera erişimi gerekli</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>Kameranıza erişilemiyor</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Bilinmeyen bir hata oluştu</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>Norv&apos;un kameranıza erişmesi gerekiyor. Lütfen sistem ayarlarınızdan kamera erişimine izin verin.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>Kameranız kısıtlandığı için Norv kameranıza erişemiyor.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>Norv kameranızın yetki durumunu alamadı.</translation>
    </message>
</context>
</TS>
