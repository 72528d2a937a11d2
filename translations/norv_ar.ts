<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>norv::account::AccountView</name>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginView</name>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>أدخل بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>norv::account::LoginViewModel</name>
    <message>
        <source>An error has occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>This account does not exist.</source>
        <translation>هذا الحساب غير موجود.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListView</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>e.g., Social media</source>
        <translation>مثلًا: وسائل التواصل</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>اسم القائمة</translation>
    </message>
    <message>
        <source>Website to add</source>
        <translation>الموقع المراد إضافته</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>No websites added yet</source>
        <translation>لم تُضَف مواقع بعد</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>الحصة اليومية</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddAllowanceListViewModel</name>
    <message>
        <source>Edit website list</source>
        <translation>تحرير قائمة المواقع</translation>
    </message>
    <message>
        <source>Add website list allowance</source>
        <translation>إضافة حصة لقائمة مواقع</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>This website is already in the list.</source>
        <translation>هذا الموقع موجود في القائمة بالفعل.</translation>
    </message>
    <message>
        <source>Please enter a list name.</source>
        <translation>أدخل اسمًا للقائمة.</translation>
    </message>
    <message>
        <source>Please add at least one website.</source>
        <translation>أضف موقعًا واحدًا على الأقل.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceView</name>
    <message>
        <source>Add website allowance</source>
        <translation>إضافة حصة لموقع</translation>
    </message>
    <message>
        <source>Website domain</source>
        <translation>نطاق الموقع</translation>
    </message>
    <message>
        <source>Daily allowance</source>
        <translation>الحصة اليومية</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AddWebsiteAllowanceViewModel</name>
    <message>
        <source>Please enter a valid URL or domain.</source>
        <translation>أدخل عنوان URL أو نطاقًا صالحًا.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceDialogs</name>
    <message>
        <source>Amount</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Daily allowance, amount</source>
        <translation>الحصة اليومية، المقدار</translation>
    </message>
    <message>
        <source>Daily allowance, unit</source>
        <translation>الحصة اليومية، الوحدة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceInput</name>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>e.g., %1</source>
        <translation>مثلًا: %1</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1).</source>
        <translation>أدخل نطاقًا صالحًا (مثلًا: %1).</translation>
    </message>
    <message>
        <source>Please enter a valid number.</source>
        <translation>أدخل رقمًا صالحًا.</translation>
    </message>
    <message>
        <source>Allowance must be greater than 0.</source>
        <translation>يجب أن تكون الحصة أكبر من 0.</translation>
    </message>
    <message>
        <source>Allowance can&apos;t exceed 24 hours.</source>
        <translation>لا يمكن أن تتجاوز الحصة 24 ساعة.</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceListRow</name>
    <message>
        <source>Show websites</source>
        <translation>إظهار المواقع</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Hide websites</source>
        <translation>إخفاء المواقع</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRow</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>norv::allowances::AllowanceRows</name>
    <message>
        <source>Allowance: %1 min</source>
        <translation>الحصة: %1 دقيقة</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%Ln موقع</numerusform>
            <numerusform>%Ln موقع</numerusform>
            <numerusform>%Ln موقعان</numerusform>
            <numerusform>%Ln مواقع</numerusform>
            <numerusform>%Ln موقعًا</numerusform>
            <numerusform>%Ln موقع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::allowances::WebsiteAllowanceSettingsView</name>
    <message>
        <source>Limit time on websites</source>
        <translation>تحديد الوقت على المواقع</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>إضافة موقع</translation>
    </message>
    <message>
        <source>Add a list</source>
        <translation>إضافة قائمة</translation>
    </message>
    <message>
        <source>No website allowances yet. Add a website to limit its daily use.</source>
        <translation>لا توجد حصص للمواقع بعد. أضف موقعًا لتحدّ من استخدامه اليومي.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>No website lists yet. A list shares one allowance between its websites.</source>
        <translation>لا توجد قوائم مواقع بعد. تتقاسم مواقع القائمة حصة واحدة.</translation>
    </message>
    <message>
        <source>Website lists</source>
        <translation>قوائم المواقع</translation>
    </message>
    <message>
        <source>An allowance is a daily time limit for a website. Once it is spent, the website is blocked until midnight; each day starts afresh.</source>
        <translation>الحصة حدّ زمني يومي لموقع ما. حين تنفد يُحظر الموقع حتى منتصف الليل، ويبدأ كل يوم من جديد.</translation>
    </message>
    <message>
        <source>How allowances work</source>
        <translation>كيف تعمل الحصص</translation>
    </message>
</context>
<context>
    <name>norv::app::AppCoordinator</name>
    <message>
        <source>Norv could not start blocking.</source>
        <translation>تعذّر على Norv بدء الحظر.</translation>
    </message>
    <message>
        <source>Websites, applications and breaks may not be managed until Norv is started again. The reason was: %1</source>
        <translation>قد لا تُدار المواقع والتطبيقات والاستراحات حتى يُشغَّل Norv من جديد. السبب: %1</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeFoundation</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>norv::app::ComposeHistory</name>
    <message>
        <source>Your history could not be read</source>
        <translation>تعذّرت قراءة سجلّك</translation>
    </message>
    <message>
        <source>Norv kept the damaged file aside as %1 and started a new history. Sessions and breaks go on as before.</source>
        <translation>وضع Norv الملف التالف جانبًا باسم %1 وبدأ سجلًّا جديدًا. تستمر الجلسات والاستراحات كما كانت.</translation>
    </message>
    <message>
        <source>Your history cannot be saved</source>
        <translation>لا يمكن حفظ سجلّك</translation>
    </message>
    <message>
        <source>The disk is full. Norv keeps what happens until there is room again; sessions and breaks go on as before.</source>
        <translation>القرص ممتلئ. يحتفظ Norv بما يحدث حتى تتوفر مساحة من جديد؛ وتستمر الجلسات والاستراحات كما كانت.</translation>
    </message>
    <message>
        <source>Norv cannot write to %1. Sessions and breaks go on as before; what happens is kept until the folder can be written.</source>
        <translation>لا يستطيع Norv الكتابة في %1. تستمر الجلسات والاستراحات كما كانت، ويُحتفظ بما يحدث حتى تصبح الكتابة في المجلد ممكنة.</translation>
    </message>
    <message>
        <source>Norv could not open its history. Sessions and breaks go on as before.</source>
        <translation>تعذّر على Norv فتح سجلّه. تستمر الجلسات والاستراحات كما كانت.</translation>
    </message>
</context>
<context>
    <name>norv::app::InForceController</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsAssembly</name>
    <message>
        <source>Reset all settings?</source>
        <translation>أتريد إعادة ضبط كل الإعدادات؟</translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. This action cannot be undone.</source>
        <translation>سيعيد هذا كل الإعدادات إلى قيمها الافتراضية. لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
</context>
<context>
    <name>norv::app::SettingsFiles</name>
    <message>
        <source>Norv&apos;s saved state could not be read.</source>
        <translation>تعذّرت قراءة الحالة المحفوظة لـNorv.</translation>
    </message>
    <message>
        <source>Norv started as it does the first time. Your previous file was kept as %1.</source>
        <translation>بدأ Norv كما يبدأ أول مرة. حُفظ ملفك السابق باسم %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. Your previous file was kept as %1.</source>
        <translation>بدأ Norv بإعداداته الافتراضية. حُفظ ملفك السابق باسم %1.</translation>
    </message>
    <message>
        <source>Norv started with its default settings. The file could not be kept aside and will be replaced by your next change.</source>
        <translation>بدأ Norv بإعداداته الافتراضية. تعذّر الاحتفاظ بالملف جانبًا، وسيُستبدل عند تغييرك التالي.</translation>
    </message>
    <message>
        <source>Your settings could not be read.</source>
        <translation>تعذّرت قراءة إعداداتك.</translation>
    </message>
</context>
<context>
    <name>norv::app::SilentDaemonWarning</name>
    <message>
        <source>System-level blocking is not active.</source>
        <translation>الحظر على مستوى النظام غير مفعّل.</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is enabled but does not answer. Until it runs again, this session blocks websites and applications only from within Norv.</source>
        <translation>خدمة الخلفية الخاصة بـNorv مفعّلة لكنها لا تستجيب. إلى أن تعود للعمل، تحظر هذه الجلسة المواقع والتطبيقات من داخل Norv فقط.</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBar</name>
    <message>
        <source>Error loading sessions</source>
        <translation>خطأ في تحميل الجلسات</translation>
    </message>
    <message>
        <source>No sessions available</source>
        <translation>لا توجد جلسات متاحة</translation>
    </message>
    <message>
        <source>Start break</source>
        <translation>بدء استراحة</translation>
    </message>
    <message>
        <source>Pause breaks</source>
        <translation>إيقاف الاستراحات مؤقتًا</translation>
    </message>
    <message>
        <source>For 1 hour</source>
        <translation>لمدة ساعة</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>حتى الغد</translation>
    </message>
    <message>
        <source>Resume breaks</source>
        <translation>استئناف الاستراحات</translation>
    </message>
    <message>
        <source>Start session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>أسبوعك</translation>
    </message>
</context>
<context>
    <name>norv::app::StatusBarViewModel</name>
    <message>
        <source>Deep work</source>
        <translation>عمل عميق</translation>
    </message>
    <message>
        <source>%1 · break · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · استراحة · %2</translation>
    </message>
    <message>
        <source>%1 · break running</source>
        <translation>%1 · استراحة جارية</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the session&apos;s name, %2 the time left (&quot;12 min left&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · running</source>
        <translation>%1 · جارية</translation>
    </message>
    <message>
        <source>Break · %1</source>
        <translation>استراحة · %1</translation>
    </message>
    <message>
        <source>Break running</source>
        <translation>استراحة جارية</translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min · you were away</source>
        <translation>
            <numerusform>استراحة بعد %Ln دقيقة · كنت بعيدًا</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة · كنت بعيدًا</numerusform>
            <numerusform>استراحة بعد %Ln دقيقتين · كنت بعيدًا</numerusform>
            <numerusform>استراحة بعد %Ln دقائق · كنت بعيدًا</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة · كنت بعيدًا</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة · كنت بعيدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Break in %n min</source>
        <translation>
            <numerusform>استراحة بعد %Ln دقيقة</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة</numerusform>
            <numerusform>استراحة بعد %Ln دقيقتين</numerusform>
            <numerusform>استراحة بعد %Ln دقائق</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة</numerusform>
            <numerusform>استراحة بعد %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Break waits until you are free</source>
        <translation>الاستراحة تنتظر حتى تتفرّغ</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>الاستراحات متوقفة</translation>
    </message>
    <message>
        <source>less than 1 min left</source>
        <translation>بقيت أقل من دقيقة</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>بقيت %Ln دقيقة</numerusform>
            <numerusform>بقيت %Ln دقيقة</numerusform>
            <numerusform>بقيت %Ln دقيقتان</numerusform>
            <numerusform>بقيت %Ln دقائق</numerusform>
            <numerusform>بقيت %Ln دقيقة</numerusform>
            <numerusform>بقيت %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks paused until tomorrow</source>
        <translation>الاستراحات متوقفة مؤقتًا حتى الغد</translation>
    </message>
    <message>
        <source>Breaks paused until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>الاستراحات متوقفة مؤقتًا حتى %1</translation>
    </message>
    <message>
        <source>Norv has no icon on this desktop</source>
        <translation>ليس لـNorv أيقونة على سطح المكتب هذا</translation>
    </message>
    <message>
        <source>GNOME shows status icons only with an extension. Install the package gnome-shell-extension-appindicator, turn on &quot;AppIndicator and KStatusNotifierItem Support&quot; in Extensions, then log out and back in. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>لا يعرض GNOME أيقونات الحالة إلا بامتداد. ثبّت الحزمة gnome-shell-extension-appindicator، وفعّل «AppIndicator and KStatusNotifierItem Support» في «الامتدادات»، ثم اخرج من الجلسة وادخل من جديد. إلى ذلك الحين، افتح Norv مرة أخرى من قائمة التطبيقات للوصول إلى إعداداته.</translation>
    </message>
    <message>
        <source>This desktop runs no status area (system tray), where Norv shows its icon and menu. Add a status area or system tray to your panel. Until then, open Norv again from your applications to reach its settings.</source>
        <translation>لا يحتوي سطح المكتب هذا على منطقة حالة (علبة النظام) حيث يعرض Norv أيقونته وقائمته. أضف منطقة حالة أو علبة نظام إلى لوحتك. إلى ذلك الحين، افتح Norv مرة أخرى من قائمة التطبيقات للوصول إلى إعداداته.</translation>
    </message>
    <message>
        <source>Unable to start the session.</source>
        <translation>تعذّر بدء الجلسة.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>حدث خطأ ما.</translation>
    </message>
    <message>
        <source>Norv runs in the background</source>
        <translation>يعمل Norv في الخلفية</translation>
    </message>
    <message>
        <source>Its icon in the top bar opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>تفتح أيقونته في الشريط العلوي قائمة Norv: الاستراحات والجلسات والإعدادات.</translation>
    </message>
    <message>
        <source>Its icon in the panel&apos;s status area opens Norv&apos;s menu: breaks, sessions and settings.</source>
        <translation>تفتح أيقونته في منطقة الحالة على اللوحة قائمة Norv: الاستراحات والجلسات والإعدادات.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedAppRow</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsView</name>
    <message>
        <source>Block applications</source>
        <translation>حظر التطبيقات</translation>
    </message>
    <message>
        <source>Norv ends the applications below whenever they start.</source>
        <translation>يُنهي Norv التطبيقات أدناه كلما بدأت.</translation>
    </message>
    <message>
        <source>Block applications at system level</source>
        <translation>حظر التطبيقات على مستوى النظام</translation>
    </message>
    <message>
        <source>Applications stay blocked even when Norv is closed.</source>
        <translation>تبقى التطبيقات محظورة حتى عندما يكون Norv مغلقًا.</translation>
    </message>
    <message>
        <source>Blocked applications</source>
        <translation>التطبيقات المحظورة</translation>
    </message>
    <message>
        <source>No blocked applications</source>
        <translation>لا توجد تطبيقات محظورة</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>إضافة تطبيق</translation>
    </message>
</context>
<context>
    <name>norv::blocking::BlockedApplicationsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>Unable to block this application.</source>
        <translation>تعذّر حظر هذا التطبيق.</translation>
    </message>
    <message>
        <source>Norv can&apos;t block itself or its own helper, or it could no longer unblock anything.</source>
        <translation>لا يستطيع Norv حظر نفسه أو برنامجه المساعد، وإلا لما استطاع رفع أي حظر بعد ذلك.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t read the desktop entry of this application.</source>
        <translation>تعذّر على Norv قراءة ملف سطح المكتب لهذا التطبيق.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::DomainListView</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>norv::blocking::MissingExtensionNotice</name>
    <message>
        <source>Norv cannot block websites in %1</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>لا يستطيع Norv حظر المواقع في %1</translation>
    </message>
    <message>
        <source>%1 is running without Norv&apos;s extension: quit and reopen %1 so Norv can block websites in it.</source>
        <extracomment>%1 is a browser&apos;s name, such as &quot;Firefox&quot;.</extracomment>
        <translation>يعمل %1 دون امتداد Norv: أغلق %1 وافتحه من جديد كي يستطيع Norv حظر المواقع فيه.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::PrivateWindowNotice</name>
    <message>
        <source>Sites stay open in %1&apos;s private windows. To block them there too, open about:addons, choose Norv, and set &quot;Run in Private Windows&quot; to Allow.</source>
        <translation>تبقى المواقع مفتوحة في النوافذ الخاصة في %1. لحظرها هناك أيضًا، افتح about:addons واختر Norv واضبط «التشغيل في النوافذ الخاصة» على «اسمح».</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;. %1 then switches Norv off until it restarts: do it before a session, and restart %1.</source>
        <translation>تبقى المواقع مفتوحة في نوافذ التصفح المتخفي في %1. لحظرها هناك أيضًا، افتح chrome://extensions واختر «التفاصيل» تحت Norv وفعّل «السماح في وضع التصفّح المتخفي». بعد ذلك يوقف %1 امتداد Norv حتى يُعاد تشغيله: افعل ذلك قبل الجلسة وأعد تشغيل %1.</translation>
    </message>
    <message>
        <source>Sites stay open in %1&apos;s Incognito windows. To block them there too, open chrome://extensions, choose Details under Norv, and switch on &quot;Allow in Incognito&quot;.</source>
        <translation>تبقى المواقع مفتوحة في نوافذ التصفح المتخفي في %1. لحظرها هناك أيضًا، افتح chrome://extensions واختر «التفاصيل» تحت Norv وفعّل «السماح في وضع التصفّح المتخفي».</translation>
    </message>
    <message>
        <source>Private windows are not blocked</source>
        <translation>النوافذ الخاصة غير محظورة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>لا تعرض هذا مجددًا</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteBlocker</name>
    <message>
        <source>Some sites cannot be blocked for the whole system.</source>
        <translation>لا يمكن حظر بعض المواقع على مستوى النظام كله.</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsiteCategoriesView</name>
    <message>
        <source>Streaming websites</source>
        <translation>مواقع البث</translation>
    </message>
    <message>
        <source>Gaming websites</source>
        <translation>مواقع الألعاب</translation>
    </message>
    <message>
        <source>Shopping websites</source>
        <translation>مواقع التسوّق</translation>
    </message>
    <message>
        <source>Social networks</source>
        <translation>الشبكات الاجتماعية</translation>
    </message>
    <message>
        <source>Adult content websites</source>
        <translation>مواقع المحتوى للبالغين</translation>
    </message>
    <message>
        <source>Dating websites</source>
        <translation>مواقع المواعدة</translation>
    </message>
    <message>
        <source>Messaging websites</source>
        <translation>مواقع المراسلة</translation>
    </message>
    <message>
        <source>Music streaming websites</source>
        <translation>مواقع بث الموسيقى</translation>
    </message>
    <message>
        <source>News websites</source>
        <translation>المواقع الإخبارية</translation>
    </message>
    <message>
        <source>Gambling websites</source>
        <translation>مواقع المقامرة</translation>
    </message>
    <message>
        <source>Block all websites</source>
        <translation>حظر كل المواقع</translation>
    </message>
    <message>
        <source>Every website except the allowed ones, whatever the categories.</source>
        <translation>كل المواقع ما عدا المسموح بها، أيًّا كانت الفئات.</translation>
    </message>
    <message numerus="yes">
        <source>%n website(s)</source>
        <translation>
            <numerusform>%Ln موقع</numerusform>
            <numerusform>%Ln موقع</numerusform>
            <numerusform>%Ln موقعان</numerusform>
            <numerusform>%Ln مواقع</numerusform>
            <numerusform>%Ln موقعًا</numerusform>
            <numerusform>%Ln موقع</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsView</name>
    <message>
        <source>Changes take effect once applied.</source>
        <translation>تسري التغييرات بعد تطبيقها.</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>حظر المواقع</translation>
    </message>
    <message>
        <source>Norv watches the browsers and blocks the websites below.</source>
        <translation>يراقب Norv المتصفحات ويحظر المواقع أدناه.</translation>
    </message>
    <message>
        <source>Chromium says &quot;Managed by your organization&quot; because Norv installs its extension there by policy.</source>
        <translation>يعرض Chromium عبارة «تحت إدارة مؤسستك» لأن Norv يثبّت امتداده فيه عبر سياسة.</translation>
    </message>
    <message>
        <source>Block websites at system level</source>
        <translation>حظر المواقع على مستوى النظام</translation>
    </message>
    <message>
        <source>Websites are blocked for the whole system, even when the app is closed.</source>
        <translation>تُحظر المواقع على مستوى النظام كله، حتى عندما يكون التطبيق مغلقًا.</translation>
    </message>
    <message>
        <source>Use a custom blocking page</source>
        <translation>استخدام صفحة حظر مخصصة</translation>
    </message>
    <message>
        <source>Blocked websites show an HTML file of your choice.</source>
        <translation>تعرض المواقع المحظورة ملف HTML من اختيارك.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., %1) or URL (e.g., %2)</source>
        <translation>أدخل نطاقًا (مثلًا %1) أو عنوان URL (مثلًا %2)</translation>
    </message>
    <message>
        <source>Enter a domain or URL to allow</source>
        <translation>أدخل نطاقًا أو عنوان URL للسماح به</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>نطاق أو عنوان URL محظور</translation>
    </message>
    <message>
        <source>Allowed domain or URL</source>
        <translation>نطاق أو عنوان URL مسموح به</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>إضافة نطاق أو عنوان URL</translation>
    </message>
    <message>
        <source>Add an allowed domain or URL</source>
        <translation>إضافة نطاق أو عنوان URL مسموح به</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>فئات المواقع</translation>
    </message>
    <message>
        <source>Choose any categories of websites to block.</source>
        <translation>اختر أي فئات من المواقع لحظرها.</translation>
    </message>
    <message>
        <source>Blocking in the browsers</source>
        <translation>الحظر في المتصفحات</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>النطاقات وعناوين URL المحظورة</translation>
    </message>
    <message>
        <source>Block entire domains (e.g., %1) or specific URLs (e.g., %2).</source>
        <translation>احظر نطاقات كاملة (مثلًا %1) أو عناوين URL بعينها (مثلًا %2).</translation>
    </message>
    <message>
        <source>Allowed domains and URLs</source>
        <translation>النطاقات وعناوين URL المسموح بها</translation>
    </message>
    <message>
        <source>Domains or URLs in this list are never blocked, even when the list above or a chosen category names them.</source>
        <translation>لا تُحظر نطاقات هذه القائمة وعناوينها أبدًا، حتى لو ذكرتها القائمة أعلاه أو فئة مختارة.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>لم يُختر أي ملف</translation>
    </message>
    <message>
        <source>Browsers show it without its scripts, and it loads nothing from the web: its pictures and styles must be inside the file.</source>
        <translation>تعرضها المتصفحات دون نصوصها البرمجية، ولا تحمّل شيئًا من الويب: يجب أن تكون صورها وأنماطها داخل الملف نفسه.</translation>
    </message>
    <message>
        <source>Custom blocking page</source>
        <translation>صفحة حظر مخصصة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>إلغاء التغييرات</translation>
    </message>
</context>
<context>
    <name>norv::blocking::WebsitesBlockerSettingsViewModel</name>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1. Blocking at system level still blocks their sites.</source>
        <translation>
            <numerusform>تعذّر حظر %Ln عنصر في %1. يظل الحظر على مستوى النظام يحظر مواقعها.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصر في %1. يظل الحظر على مستوى النظام يحظر موقعه.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصرين في %1. يظل الحظر على مستوى النظام يحظر موقعيهما.</numerusform>
            <numerusform>تعذّر حظر %Ln عناصر في %1. يظل الحظر على مستوى النظام يحظر مواقعها.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصرًا في %1. يظل الحظر على مستوى النظام يحظر مواقعها.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصر في %1. يظل الحظر على مستوى النظام يحظر مواقعها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be blocked in %1.</source>
        <translation>
            <numerusform>تعذّر حظر %Ln عنصر في %1.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصر في %1.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصرين في %1.</numerusform>
            <numerusform>تعذّر حظر %Ln عناصر في %1.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصرًا في %1.</numerusform>
            <numerusform>تعذّر حظر %Ln عنصر في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a domain or URL of at most %1 characters.</source>
        <translation>أدخل نطاقًا أو عنوان URL لا يتجاوز %1 حرفًا.</translation>
    </message>
    <message>
        <source>Please enter a valid domain (e.g., %1) or URL.</source>
        <translation>أدخل نطاقًا صالحًا (مثلًا %1) أو عنوان URL.</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB, so browsers show Norv&apos;s own blocking page instead.</source>
        <extracomment>%1 is the name of the user&apos;s HTML file.</extracomment>
        <translation>حجم %1 أكبر من 1 ميبيبايت، لذا تعرض المتصفحات صفحة الحظر الخاصة بـNorv بدلًا منه.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are longer than %1 characters, more than every browser keeps of an address. Shorten or remove them.</source>
        <translation>
            <numerusform>%Ln عنصر أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصرها أو احذفها.</numerusform>
            <numerusform>%Ln عنصر أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصره أو احذفه.</numerusform>
            <numerusform>%Ln عنصران أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصرهما أو احذفهما.</numerusform>
            <numerusform>%Ln عناصر أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصرها أو احذفها.</numerusform>
            <numerusform>%Ln عنصرًا أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصرها أو احذفها.</numerusform>
            <numerusform>%Ln عنصر أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. اختصرها أو احذفها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakImageSelector</name>
    <message>
        <source>Remove image</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>اختيار صورة…</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakManager</name>
    <message>
        <source>It&apos;s time to take a break</source>
        <translation>حان وقت الاستراحة</translation>
    </message>
    <message>
        <source>Take the opportunity to go for a walk or get a bit of fresh air</source>
        <translation>اغتنم الفرصة للتمشّي قليلًا أو استنشاق بعض الهواء النقي</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakOverlayView</name>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderView</name>
    <message>
        <source>The break will start in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>ستبدأ الاستراحة بعد &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>أجّل 10 دقائق</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>تخطَّ الاستراحة</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon ✨</source>
        <translation>اقترب وقت الاستراحة ✨</translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreakReminderViewModel</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانيتان</numerusform>
            <numerusform>%Ln ثوانٍ</numerusform>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::breaks::BreaksSettingsView</name>
    <message>
        <source>Take breaks</source>
        <translation>أخذ استراحات</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>مدة الاستراحة</translation>
    </message>
    <message>
        <source>Time between breaks</source>
        <translation>الوقت بين الاستراحات</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Wait while Do Not Disturb is on</source>
        <translation>الانتظار ما دام «عدم الإزعاج» مفعّلًا</translation>
    </message>
    <message>
        <source>Wait while a window is full screen</source>
        <translation>الانتظار ما دامت نافذة تملأ الشاشة</translation>
    </message>
    <message>
        <source>A presentation, a film or a game.</source>
        <translation>عرض تقديمي أو فيلم أو لعبة.</translation>
    </message>
    <message>
        <source>Wait during calls</source>
        <translation>الانتظار أثناء المكالمات</translation>
    </message>
    <message>
        <source>While another app uses the camera or the microphone.</source>
        <translation>ما دام تطبيق آخر يستخدم الكاميرا أو الميكروفون.</translation>
    </message>
    <message>
        <source>A break that falls due then comes once it is over, after a short notice, and never more than half an hour late.</source>
        <translation>الاستراحة التي يحين وقتها حينئذٍ تأتي بعد انتهاء ذلك، بعد تنبيه قصير، ولا تتأخر أبدًا أكثر من نصف ساعة.</translation>
    </message>
    <message>
        <source>While you are busy</source>
        <translation>عندما تكون مشغولًا</translation>
    </message>
    <message>
        <source>This desktop does not tell Norv when a film or slides play, so breaks come as usual then.</source>
        <translation>لا يُعلِم سطح المكتب هذا Norv بتشغيل فيلم أو عرض شرائح، لذا تأتي الاستراحات حينها كالمعتاد.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::CameraDetectionAlert</name>
    <message>
        <source>Timer paused</source>
        <translation>المؤقّت متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Take a moment to step away from your workspace.</source>
        <translation>خذ لحظة وابتعد عن مكان عملك.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::ExerciseBreakModeOverlayView</name>
    <message numerus="yes">
        <source>Do &lt;b&gt;%n&lt;/b&gt; jumping jack(s) to dismiss the window or wait &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزة فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزة فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزتَي فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزات فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزة فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
            <numerusform>أدِّ &lt;b&gt;%Ln&lt;/b&gt; قفزة فتح وضم لإغلاق النافذة أو انتظر &lt;b&gt;%1&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ No camera is available. This window closes when the time is up.</source>
        <translation>⚠️ لا تتوفر كاميرا. تُغلق هذه النافذة حين ينتهي الوقت.</translation>
    </message>
    <message>
        <source>⚠️ Make sure your full body is visible in the camera.</source>
        <translation>⚠️ تأكد من أن جسمك كله ظاهر في الكاميرا.</translation>
    </message>
    <message>
        <source>⚠️ Step back: your feet are out of the camera&apos;s view.</source>
        <translation>⚠️ تراجع خطوة: قدماك خارج مجال رؤية الكاميرا.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::EyeRelieverBreakModeOverlayView</name>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Eye relief break</source>
        <translation>استراحة للعينين</translation>
    </message>
    <message>
        <source>Look at something far away. This ends by itself.</source>
        <translation>انظر إلى شيء بعيد. تنتهي الاستراحة من تلقاء نفسها.</translation>
    </message>
</context>
<context>
    <name>norv::breaks::NormalBreakModeOverlayView</name>
    <message>
        <source>It&apos;s time to take a break and relax your eyes.</source>
        <translation>حان وقت الاستراحة وإراحة عينيك.</translation>
    </message>
</context>
<context>
    <name>norv::core::Enumerations</name>
    <message>
        <source>Away from keyboard</source>
        <translation>بعيدًا عن لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>تمارين</translation>
    </message>
    <message>
        <source>Eye relief</source>
        <translation>راحة العينين</translation>
    </message>
    <message>
        <source>When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer during the break. The only way to dismiss the window is to stay away until the timer completes. This mode is made if you want to take a real break, away from your computer.</source>
        <translation>في وضع «بعيدًا عن لوحة المفاتيح» يوقف Norv العدّ التنازلي مؤقتًا إذا رآك أمام الحاسوب أثناء الاستراحة. الطريقة الوحيدة لإغلاق النافذة هي البقاء بعيدًا حتى ينتهي المؤقّت. صُمّم هذا الوضع لاستراحة حقيقية بعيدًا عن حاسوبك.</translation>
    </message>
    <message>
        <source>In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want during your break.</source>
        <translation>في الوضع العادي يرفع Norv الحظر عن المواقع والتطبيقات ويتركك حرًّا تفعل ما تشاء أثناء استراحتك.</translation>
    </message>
    <message>
        <source>In exercise mode, Norv displays a full screen window. The only way to close this window is to perform some exercises in front of your webcam. If your webcam is not available or if you don&apos;t have one, you will have to wait until the timer completes.</source>
        <translation>في وضع التمارين يعرض Norv نافذة تملأ الشاشة. الطريقة الوحيدة لإغلاقها هي أداء بعض التمارين أمام كاميرا الويب. إذا لم تكن كاميرا الويب متاحة أو لم تكن لديك واحدة، فعليك الانتظار حتى ينتهي المؤقّت.</translation>
    </message>
    <message>
        <source>In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is designed to give your eyes a rest from screen light without requiring any camera interaction or exercises.</source>
        <translation>في وضع راحة العينين يعرض Norv نافذة سوداء لا يظهر فيها إلا مؤقّت الاستراحة. يمنح هذا الوضع عينيك راحة من ضوء الشاشة دون كاميرا أو تمارين.</translation>
    </message>
    <message>
        <source>When set to simple mode, Norv will gently monitor your posture and only alert you when your posture becomes truly poor.</source>
        <translation>في الوضع البسيط يراقب Norv وضعيتك بلطف ولا ينبّهك إلا حين تسوء فعلًا.</translation>
    </message>
    <message>
        <source>Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation before notifying you of bad posture.</source>
        <translation>الوضع المتوسط شبيه بالبسيط، لكن Norv يصبح أكثر انتباهًا ويتسامح مع انحراف أقل قبل أن ينبّهك إلى سوء وضعيتك.</translation>
    </message>
    <message>
        <source>In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking your screen with a window until you correct it.</source>
        <translation>في الوضع الصارم يراقب Norv وضعيتك عن كثب، وإذا ساءت يحجب شاشتك بنافذة حتى تصحّحها.</translation>
    </message>
    <message>
        <source>In reminder mode, Norv will send you periodic reminders to check and fix your posture, without actively monitoring it.</source>
        <translation>في وضع التذكير يرسل إليك Norv تذكيرات دورية لتتفقّد وضعيتك وتصحّحها، دون أن يراقبها فعليًا.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewManager</name>
    <message>
        <source>Delay by 10 minutes</source>
        <translation>أجّل 10 دقائق</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>إلغاء الإطفاء</translation>
    </message>
    <message>
        <source>Norv was unable to shut down your computer.</source>
        <translation>تعذّر على Norv إطفاء حاسوبك.</translation>
    </message>
    <message>
        <source>Norv encountered an error while trying to turn off your computer.</source>
        <translation>واجه Norv خطأً أثناء محاولة إطفاء حاسوبك.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::CurfewSettingsView</name>
    <message>
        <source>Shut down every evening</source>
        <translation>الإطفاء كل مساء</translation>
    </message>
    <message>
        <source>%1, hour</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1، الساعة</translation>
    </message>
    <message>
        <source>%1, minute</source>
        <comment>a time picker&apos;s spoken name</comment>
        <translation>%1، الدقيقة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Curfew starts</source>
        <translation>بداية موعد الإطفاء</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Curfew ends</source>
        <translation>نهاية موعد الإطفاء</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>ذكّرني</translation>
    </message>
    <message>
        <source>A reminder shows a minute before the computer shuts down.</source>
        <translation>يظهر تذكير قبل دقيقة من إطفاء الحاسوب.</translation>
    </message>
    <message>
        <source>Allow postponing</source>
        <translation>السماح بالتأجيل</translation>
    </message>
    <message>
        <source>The reminder can put the shutdown off by 10 minutes.</source>
        <translation>يمكن للتذكير تأجيل الإطفاء 10 دقائق.</translation>
    </message>
    <message>
        <source>Allow cancelling</source>
        <translation>السماح بالإلغاء</translation>
    </message>
    <message>
        <source>The reminder can cancel the shutdown.</source>
        <translation>يمكن للتذكير إلغاء الإطفاء.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The computer shuts down during these hours. Save your work before then: the curfew is there to help you stop and rest.</source>
        <translation>يُطفأ الحاسوب خلال هذه الساعات. احفظ عملك قبلها: موعد الإطفاء موجود ليساعدك على التوقف والراحة.</translation>
    </message>
</context>
<context>
    <name>norv::curfew::ShutdownReminderNotificationView</name>
    <message numerus="yes">
        <source>Your computer will shut down in %n second(s).</source>
        <translation>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثانية.</numerusform>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثانية.</numerusform>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثانيتين.</numerusform>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثوانٍ.</numerusform>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثانية.</numerusform>
            <numerusform>سيُطفأ حاسوبك بعد %Ln ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your computer will not shut down. %1</source>
        <translation>لن يُطفأ حاسوبك. %1</translation>
    </message>
    <message>
        <source>It&apos;s time to disconnect</source>
        <translation>حان وقت الانفصال</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonInstallationApprovalPermissionView</name>
    <message>
        <source>Norv needs your permission</source>
        <translation>يحتاج Norv إلى إذنك</translation>
    </message>
    <message>
        <source>Norv needs your permission to run in background to block access to distracting websites and applications at system level, automatically restart when forced to quit and enforce curfews.</source>
        <translation>يحتاج Norv إلى إذنك ليعمل في الخلفية، كي يحظر على مستوى النظام المواقع والتطبيقات المشتِّتة، ويعيد تشغيل نفسه تلقائيًا إذا أُجبر على الإنهاء، ويفرض موعد الإطفاء.</translation>
    </message>
    <message>
        <source>Your data stays private — Norv only tracks crashes for debugging purposes and does not track any of your data. Everything is done locally, on your computer.</source>
        <translation>تبقى بياناتك خاصة، فـNorv لا يسجّل إلا الأعطال لإصلاح الأخطاء ولا يجمع أيًّا من بياناتك. يجري كل شيء محليًا على حاسوبك.</translation>
    </message>
    <message>
        <source>Choose Allow… and the system asks for an administrator&apos;s password once. From then on, Norv&apos;s background service starts with your computer.</source>
        <translation>اختر «اسمح…» وسيطلب النظام كلمة مرور أحد المديرين مرة واحدة. بعدها تبدأ خدمة الخلفية الخاصة بـNorv مع تشغيل حاسوبك.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>اسمح…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>norv::daemonlink::DaemonManager</name>
    <message>
        <source>Turn on the background service?</source>
        <translation>أتريد تشغيل خدمة الخلفية؟</translation>
    </message>
    <message>
        <source>Norv needs its background service to block websites and applications when asked. The system will ask for an administrator&apos;s password.</source>
        <translation>يحتاج Norv إلى خدمة الخلفية ليحظر المواقع والتطبيقات عند الطلب. سيطلب النظام كلمة مرور أحد المديرين.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Couldn&apos;t turn on the background service</source>
        <translation>تعذّر تشغيل خدمة الخلفية</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is not installed on this computer. Reinstall Norv, then turn the service on again in General settings.</source>
        <translation>خدمة الخلفية الخاصة بـNorv غير مثبّتة على هذا الحاسوب. أعد تثبيت Norv، ثم شغّل الخدمة من جديد في الإعدادات العامة.</translation>
    </message>
    <message>
        <source>Norv could not reach systemd, the system&apos;s service manager, which turns its background service on. Try again in General settings once systemd runs; blocking at system level needs it.</source>
        <translation>تعذّر على Norv الوصول إلى systemd، مدير خدمات النظام الذي يشغّل خدمة الخلفية. أعد المحاولة من الإعدادات العامة حين يعمل systemd، فالحظر على مستوى النظام يحتاج إليه.</translation>
    </message>
    <message>
        <source>The system did not give permission. Choose Allow… again and enter an administrator&apos;s password when the system asks.</source>
        <translation>لم يمنح النظام الإذن. اختر «اسمح…» مرة أخرى وأدخل كلمة مرور أحد المديرين حين يطلبها النظام.</translation>
    </message>
    <message>
        <source>The system could not start Norv&apos;s background service. Try again in General settings; if it keeps failing, restart your computer.</source>
        <translation>تعذّر على النظام بدء خدمة الخلفية الخاصة بـNorv. أعد المحاولة من الإعدادات العامة، وإذا استمر الفشل فأعد تشغيل حاسوبك.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>By disabling Norv to run in background, Norv will lose some of its capabilities. Don&apos;t worry, you can still enable it later in Norv&apos;s general settings.</source>
        <translation>إذا لم يعمل Norv في الخلفية فسيفقد بعض قدراته. لا تقلق، يمكنك تفعيل ذلك لاحقًا من إعدادات Norv العامة.</translation>
    </message>
    <message>
        <source>Let Norv run in background</source>
        <translation>اسمح لـNorv بالعمل في الخلفية</translation>
    </message>
    <message>
        <source>Don&apos;t let Norv run in background</source>
        <translation>لا تسمح لـNorv بالعمل في الخلفية</translation>
    </message>
    <message>
        <source>Norv&apos;s background service is off. Turn it on in Norv&apos;s Settings, General, &quot;Run in the background&quot;.</source>
        <translation>خدمة الخلفية الخاصة بـNorv متوقفة. شغّلها من إعدادات Norv، «عام»، «التشغيل في الخلفية».</translation>
    </message>
    <message>
        <source>Norv&apos;s background service does not answer. Restart the computer, or reinstall Norv if this goes on.</source>
        <translation>خدمة الخلفية الخاصة بـNorv لا تستجيب. أعد تشغيل الحاسوب، أو أعد تثبيت Norv إذا استمر ذلك.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekView</name>
    <message>
        <source>Earlier week</source>
        <translation>الأسبوع السابق</translation>
    </message>
    <message>
        <source>Later week</source>
        <translation>الأسبوع التالي</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>%1, table</source>
        <translation>%1، جدول</translation>
    </message>
    <message>
        <source>Show as table</source>
        <translation>العرض كجدول</translation>
    </message>
    <message>
        <source>Plots cannot be shown</source>
        <translation>تعذّر عرض الرسوم البيانية</translation>
    </message>
    <message>
        <source>Show as plot</source>
        <translation>العرض كرسم بياني</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>تصدير بصيغة CSV…</translation>
    </message>
    <message>
        <source>Delete history…</source>
        <translation>حذف السجل…</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>الاحتفاظ بالسجل لمدة</translation>
    </message>
    <message>
        <source>Norv keeps this history on this computer alone, in its data folder; nothing of it is ever sent.</source>
        <translation>يحتفظ Norv بهذا السجل على هذا الحاسوب وحده، في مجلد بياناته؛ ولا يُرسَل أي شيء منه أبدًا.</translation>
    </message>
    <message>
        <source>Export the history to a folder</source>
        <translation>تصدير السجل إلى مجلد</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>جارٍ التصدير…</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>تعذّرت كتابة السجل في %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written to %1.</source>
        <translation>
            <numerusform>كُتب %Ln ملف في %1.</numerusform>
            <numerusform>كُتب %Ln ملف في %1.</numerusform>
            <numerusform>كُتب %Ln ملفان في %1.</numerusform>
            <numerusform>كُتبت %Ln ملفات في %1.</numerusform>
            <numerusform>كُتب %Ln ملفًا في %1.</numerusform>
            <numerusform>كُتب %Ln ملف في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>What is older than: %1</source>
        <translation>ما هو أقدم من: %1</translation>
    </message>
    <message>
        <source>Delete history</source>
        <translation>حذف السجل</translation>
    </message>
    <message>
        <source>What should be deleted? This cannot be undone.</source>
        <translation>ما الذي تريد حذفه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>The history was deleted.</source>
        <translation>حُذف السجل.</translation>
    </message>
    <message>
        <source>The history could not be deleted.</source>
        <translation>تعذّر حذف السجل.</translation>
    </message>
</context>
<context>
    <name>norv::history::YourWeekViewModel</name>
    <message>
        <source>Taken</source>
        <translation>أُخذت</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>بعيدًا عن الحاسوب</translation>
    </message>
    <message>
        <source>Ended early</source>
        <translation>انتهت مبكرًا</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تُخطّيت</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>أُجّلت</translation>
    </message>
    <message>
        <source>Waited for Do Not Disturb</source>
        <translation>انتظرت «عدم الإزعاج»</translation>
    </message>
    <message>
        <source>Waited for a full-screen window</source>
        <translation>انتظرت نافذة تملأ الشاشة</translation>
    </message>
    <message>
        <source>Waited for a call</source>
        <translation>انتظرت انتهاء مكالمة</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>لا شيء مسجَّل</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>التُزم به</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>أُطفئ الحاسوب</translation>
    </message>
    <message>
        <source>Shutdown failed</source>
        <translation>فشل الإطفاء</translation>
    </message>
    <message>
        <source>Shutdown cancelled</source>
        <translation>أُلغي الإطفاء</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>الأسبوع الذي يبدأ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعتان</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س و%2 د</translation>
    </message>
    <message>
        <source>For ever</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>شهر واحد</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>ثلاثة أشهر</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>ستة أشهر</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>سنة واحدة</translation>
    </message>
    <message>
        <source>Two years</source>
        <translation>سنتان</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>%Ln يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Focused time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Computer in use</source>
        <translation>استخدام الحاسوب</translation>
    </message>
    <message>
        <source>Focused last week</source>
        <translation>التركيز في الأسبوع الماضي</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Focused %1 this week, with the computer in use for %2; last week %3.</source>
        <translation>ركّزت %1 هذا الأسبوع، واستخدمت الحاسوب %2؛ وفي الأسبوع الماضي %3.</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>الاستراحات</translation>
    </message>
    <message numerus="yes">
        <source>%n break(s) this week.</source>
        <translation>
            <numerusform>%Ln استراحة هذا الأسبوع.</numerusform>
            <numerusform>%Ln استراحة هذا الأسبوع.</numerusform>
            <numerusform>%Ln استراحتان هذا الأسبوع.</numerusform>
            <numerusform>%Ln استراحات هذا الأسبوع.</numerusform>
            <numerusform>%Ln استراحةً هذا الأسبوع.</numerusform>
            <numerusform>%Ln استراحة هذا الأسبوع.</numerusform>
        </translation>
    </message>
    <message>
        <source>No breaks were recorded this week.</source>
        <translation>لم تُسجَّل أي استراحة هذا الأسبوع.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>الوضعية</translation>
    </message>
    <message>
        <source>Upright minutes, %</source>
        <translation>دقائق الجلوس المستقيم، %</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>جلوس مستقيم</translation>
    </message>
    <message>
        <source>Minutes watched</source>
        <translation>الدقائق المراقَبة</translation>
    </message>
    <message>
        <source>Upright, %</source>
        <translation>جلوس مستقيم، %</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Strict windows</source>
        <translation>نوافذ الحجب</translation>
    </message>
    <message>
        <source>Upright %1 % of %2 minutes watched; %3 alerts and %4 strict windows.</source>
        <translation>جلوس مستقيم في %1% من الدقائق المراقَبة (%2)؛ التنبيهات: %3، نوافذ الحجب: %4.</translation>
    </message>
    <message>
        <source>Posture was not watched this week.</source>
        <translation>لم تُراقَب الوضعية هذا الأسبوع.</translation>
    </message>
    <message>
        <source>When slouching begins</source>
        <translation>متى يبدأ الانحناء</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>المرات</translation>
    </message>
    <message>
        <source>Slouching began</source>
        <translation>بدء الانحناء</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Slouching began most often in the hour from %1.</source>
        <translation>بدأ الانحناء غالبًا في الساعة التي تبدأ %1.</translation>
    </message>
    <message>
        <source>No slouching was recorded this week.</source>
        <translation>لم يُسجَّل أي انحناء هذا الأسبوع.</translation>
    </message>
    <message>
        <source>Tried while blocked</source>
        <translation>محاولات أثناء الحظر</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>موقع</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Nothing blocked was tried this week.</source>
        <translation>لم تُجرَ أي محاولة لفتح شيء محظور هذا الأسبوع.</translation>
    </message>
    <message>
        <source>Most often tried: %1.</source>
        <translation>الأكثر محاولةً: %1.</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>حصص المواقع</translation>
    </message>
    <message>
        <source>Minutes a day</source>
        <translation>دقائق في اليوم</translation>
    </message>
    <message>
        <source>Used on an average day</source>
        <translation>الاستخدام في يوم متوسط</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>الحد اليومي</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 a day against %3, the limit reached on %n day(s)</source>
        <translation>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
            <numerusform>%1: %2 في اليوم من حد %3، وأيام بلوغ الحد: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 a day against %3</source>
        <translation>%1: %2 في اليوم من حد %3</translation>
    </message>
    <message>
        <source>Average day</source>
        <translation>اليوم المتوسط</translation>
    </message>
    <message>
        <source>Days at the limit</source>
        <translation>أيام بلوغ الحد</translation>
    </message>
    <message>
        <source>No allowance was used this week.</source>
        <translation>لم تُستخدم أي حصة هذا الأسبوع.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>موعد الإطفاء</translation>
    </message>
    <message>
        <source>Evenings</source>
        <translation>الأمسيات</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>المساء</translation>
    </message>
    <message>
        <source>No curfew evening was recorded this week.</source>
        <translation>لم تُسجَّل أي أمسية بموعد إطفاء هذا الأسبوع.</translation>
    </message>
</context>
<context>
    <name>norv::linux::PackageManagerUpdater</name>
    <message>
        <source>Updates come from your package manager</source>
        <translation>التحديثات تأتي من مدير الحزم</translation>
    </message>
    <message>
        <source>Norv is installed and updated by your system&apos;s package manager. Use your software updater to get the latest version.</source>
        <translation>يثبّت مدير حزم النظام Norv ويحدّثه. استخدم أداة تحديث البرمجيات للحصول على أحدث إصدار.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingSlides</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>مرحبًا بك في Norv</translation>
    </message>
    <message>
        <source>Stay focused. Work better.
Your new productivity companion.</source>
        <translation>ابقَ مركّزًا. اعمل أفضل.
رفيقك الجديد في الإنتاجية.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Focused work blocks with all distractions removed.</source>
        <translation>فترات عمل مركّز خالية من كل المشتّتات.</translation>
    </message>
    <message>
        <source>Scheduled breaks</source>
        <translation>استراحات مجدولة</translation>
    </message>
    <message>
        <source>Automatic reminders to rest your eyes and stretch.</source>
        <translation>تذكيرات تلقائية لإراحة عينيك والتمدّد.</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>موعد الإطفاء</translation>
    </message>
    <message>
        <source>Set a shutdown time to disconnect and recharge.</source>
        <translation>حدّد وقتًا للإطفاء لتنفصل وتستعيد نشاطك.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>مراقبة الوضعية</translation>
    </message>
    <message>
        <source>Camera alerts when you slouch or push your head forward.</source>
        <translation>تنبيهات من الكاميرا حين تنحني أو تمدّ رأسك إلى الأمام.</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>الحصص</translation>
    </message>
    <message>
        <source>Give yourself limited time on distracting websites.</source>
        <translation>امنح نفسك وقتًا محدودًا على المواقع المشتِّتة.</translation>
    </message>
    <message>
        <source>Highly configurable</source>
        <translation>قابل للتخصيص بدرجة عالية</translation>
    </message>
    <message>
        <source>Tailor every detail to match the way you work.</source>
        <translation>كيّف كل تفصيل ليناسب طريقة عملك.</translation>
    </message>
    <message>
        <source>Built for focus</source>
        <translation>مصمَّم للتركيز</translation>
    </message>
    <message>
        <source>Everything you need to build healthier work habits.</source>
        <translation>كل ما تحتاج إليه لعادات عمل أكثر صحة.</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>لنبدأ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::OnboardingWindowController</name>
    <message>
        <source>Welcome to Norv</source>
        <translation>مرحبًا بك في Norv</translation>
    </message>
</context>
<context>
    <name>norv::onboarding::SessionCells</name>
    <message>
        <source>Website and app blocking</source>
        <translation>حظر المواقع والتطبيقات</translation>
    </message>
    <message>
        <source>Block any website or app during your session.</source>
        <translation>احظر أي موقع أو تطبيق أثناء جلستك.</translation>
    </message>
    <message>
        <source>It&apos;s time to take a break soon</source>
        <translation>اقترب وقت الاستراحة</translation>
    </message>
    <message numerus="yes">
        <source>Your break will start in %n second(s).</source>
        <translation>
            <numerusform>ستبدأ استراحتك بعد %Ln ثانية.</numerusform>
            <numerusform>ستبدأ استراحتك بعد %Ln ثانية.</numerusform>
            <numerusform>ستبدأ استراحتك بعد %Ln ثانيتين.</numerusform>
            <numerusform>ستبدأ استراحتك بعد %Ln ثوانٍ.</numerusform>
            <numerusform>ستبدأ استراحتك بعد %Ln ثانية.</numerusform>
            <numerusform>ستبدأ استراحتك بعد %Ln ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>Automatic breaks built into your session. Get reminded before your breaks start.</source>
        <translation>استراحات تلقائية مدمجة في جلستك. تلقَّ تذكيرًا قبل أن تبدأ.</translation>
    </message>
    <message>
        <source>See the remaining time at a glance at the edge of the screen.</source>
        <translation>اطّلع على الوقت المتبقي بنظرة سريعة عند حافة الشاشة.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>وضع التركيز</translation>
    </message>
    <message>
        <source>Locked in until it ends.</source>
        <translation>لا خروج حتى النهاية.</translation>
    </message>
    <message>
        <source>Auto-start</source>
        <translation>البدء التلقائي</translation>
    </message>
    <message>
        <source>Starts on a schedule.</source>
        <translation>يبدأ وفق جدول.</translation>
    </message>
    <message>
        <source>Configurable</source>
        <translation>قابل للتخصيص</translation>
    </message>
    <message>
        <source>Each session your way.</source>
        <translation>كل جلسة على طريقتك.</translation>
    </message>
</context>
<context>
    <name>norv::panes::ScreenDialogs</name>
    <message>
        <source>Select HTML file for custom redirect page</source>
        <translation>اختر ملف HTML لصفحة الحظر المخصصة</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>ملفات HTML (*.html)</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>اختر صورة للخلفية</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose an image file to use as the background during eye relief breaks</source>
        <translation>اختر ملف صورة لاستخدامه خلفيةً أثناء استراحات العينين</translation>
    </message>
    <message>
        <source>Select Application to Block</source>
        <translation>اختر التطبيق المراد حظره</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حظر</translation>
    </message>
</context>
<context>
    <name>norv::panes::SettingsChange</name>
    <message>
        <source>The change could not be saved.</source>
        <translation>تعذّر حفظ التغيير.</translation>
    </message>
    <message>
        <source>Your settings would grow larger than Norv can keep (%1 MiB). Remove some entries, such as blocked websites, and try again.</source>
        <translation>ستصبح إعداداتك أكبر مما يستطيع Norv الاحتفاظ به (%1 م.ب). أزل بعض العناصر، كالمواقع المحظورة، وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>An unknown error has occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureAlertManager</name>
    <message>
        <source>Poor posture detected</source>
        <translation>رُصدت وضعية جلوس سيئة</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>اجلس مستقيمًا وعدّل وضعيتك.</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>مراقبة الوضعية</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringBlockingView</name>
    <message>
        <source>Poor posture detected</source>
        <translation>رُصدت وضعية جلوس سيئة</translation>
    </message>
    <message>
        <source>Please sit up straight and adjust your posture to dismiss this window.</source>
        <translation>اجلس مستقيمًا وعدّل وضعيتك لإغلاق هذه النافذة.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsView</name>
    <message>
        <source>Every 5 minutes</source>
        <translation>كل 5 دقائق</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>كل 10 دقائق</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>كل 15 دقيقة</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>كل 30 دقيقة</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>كل 45 دقيقة</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>كل 90 دقيقة</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>كل ساعتين</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>مراقبة الوضعية</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>تواتر التذكيرات</translation>
    </message>
    <message>
        <source>Recalibrate</source>
        <translation>إعادة المعايرة</translation>
    </message>
    <message>
        <source>Sit up straight, then choose Recalibrate</source>
        <translation>اجلس مستقيمًا، ثم اختر «إعادة المعايرة»</translation>
    </message>
    <message>
        <source>Posture alerts need notifications</source>
        <translation>تنبيهات الوضعية تحتاج إلى الإشعارات</translation>
    </message>
    <message>
        <source>Posture alerts are shown as notifications, and no notification service answers on this desktop. Start one (most desktops have one built in), then check again.</source>
        <translation>تظهر تنبيهات الوضعية على شكل إشعارات، ولا تستجيب أي خدمة إشعارات على سطح المكتب هذا. شغّل واحدة (معظم أسطح المكتب فيها خدمة مدمجة)، ثم تحقّق مرة أخرى.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>تحقّق مرة أخرى</translation>
    </message>
    <message>
        <source>Posture is read best when the camera sees you from the side.</source>
        <translation>تُقرأ الوضعية بأفضل شكل حين تراك الكاميرا من الجانب.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>نصيحة</translation>
    </message>
    <message>
        <source>Posture calibration</source>
        <translation>معايرة الوضعية</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>تقدّم المعايرة</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Keep this pose</source>
        <translation>اعتمد هذه الوضعية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>معاينة الكاميرا</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringSettingsViewModel</name>
    <message>
        <source>Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.</source>
        <translation>مراقبة الوضعية متوقفة: %1 اختر وضع التذكير لتتلقى تذكيرات دون كاميرا.</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>posture monitoring mode</comment>
        <translation>بسيط</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>posture monitoring mode</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Strict</source>
        <comment>posture monitoring mode</comment>
        <translation>صارم</translation>
    </message>
    <message>
        <source>Reminder</source>
        <comment>posture monitoring mode</comment>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Sit up straight, as you would like to sit, and look at the screen.</source>
        <translation>اجلس مستقيمًا كما تحب أن تجلس، وانظر إلى الشاشة.</translation>
    </message>
    <message>
        <source>This doesn&apos;t look like an upright pose</source>
        <translation>لا تبدو هذه وضعية مستقيمة</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t calibrate</source>
        <translation>تعذّرت المعايرة على Norv</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>تمت المعايرة</translation>
    </message>
    <message>
        <source>Hold still for a few seconds.</source>
        <translation>ابقَ ثابتًا بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Norv can&apos;t see you. Sit in front of the camera.</source>
        <translation>لا يراك Norv. اجلس أمام الكاميرا.</translation>
    </message>
    <message>
        <source>Hold still.</source>
        <translation>ابقَ ثابتًا.</translation>
    </message>
    <message>
        <source>Your shoulders are out of the camera&apos;s view. Tilt the screen towards you or sit further back.</source>
        <translation>كتفاك خارج مجال رؤية الكاميرا. أمِل الشاشة نحوك أو اجلس أبعد قليلًا.</translation>
    </message>
    <message>
        <source>Look at the screen.</source>
        <translation>انظر إلى الشاشة.</translation>
    </message>
    <message>
        <source>Your head seems low between your shoulders. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>يبدو رأسك منخفضًا بين كتفيك. يقيس Norv وضعيتك مقارنةً بالوضعية التي تعايرها، لذا اجلس مستقيمًا وحاول مرة أخرى، أو اعتمد هذه الوضعية إن كانت هي جلستك المستقيمة.</translation>
    </message>
    <message>
        <source>Your head seems to be forward. Norv measures your posture against the pose you calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.</source>
        <translation>يبدو رأسك مائلًا إلى الأمام. يقيس Norv وضعيتك مقارنةً بالوضعية التي تعايرها، لذا اجلس مستقيمًا وحاول مرة أخرى، أو اعتمد هذه الوضعية إن كانت هي جلستك المستقيمة.</translation>
    </message>
    <message>
        <source>No picture came from the camera. Check that no other app is using it, then try again.</source>
        <translation>لم تصل أي صورة من الكاميرا. تأكد من أن أي تطبيق آخر لا يستخدمها، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Posture monitoring isn&apos;t running, so the camera can&apos;t see you. Turn it on, then try again.</source>
        <translation>مراقبة الوضعية لا تعمل، لذا لا تستطيع الكاميرا رؤيتك. شغّلها، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t see you. Sit in front of the camera, then try again.</source>
        <translation>لم يستطع Norv رؤيتك. اجلس أمام الكاميرا، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Your shoulders were out of the camera&apos;s view. Tilt the screen towards you or sit further back, then try again.</source>
        <translation>كان كتفاك خارج مجال رؤية الكاميرا. أمِل الشاشة نحوك أو اجلس أبعد قليلًا، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You were looking away from the screen. Look at it, then try again.</source>
        <translation>كنت تنظر بعيدًا عن الشاشة. انظر إليها، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>You moved too much. Hold still for a few seconds, then try again.</source>
        <translation>تحرّكت كثيرًا. ابقَ ثابتًا بضع ثوانٍ، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Norv now measures your posture against this pose.</source>
        <translation>يقيس Norv الآن وضعيتك مقارنةً بهذه الوضعية.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureMonitoringVideoProcessing</name>
    <message>
        <source>Tilt the screen towards you or sit further back: your shoulders are out of the camera&apos;s view.</source>
        <translation>أمِل الشاشة نحوك أو اجلس أبعد قليلًا: كتفاك خارج مجال رؤية الكاميرا.</translation>
    </message>
    <message>
        <source>The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.</source>
        <translation>يبدو أن الكاميرا تحرّكت منذ المعايرة. اجلس مستقيمًا، ثم اختر «إعادة المعايرة».</translation>
    </message>
    <message>
        <source>Norv can&apos;t use the camera.</source>
        <translation>لا يستطيع Norv استخدام الكاميرا.</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>الانتقال إلى الإعدادات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No camera could be started.</source>
        <translation>تعذّر تشغيل أي كاميرا.</translation>
    </message>
    <message>
        <source>Posture paused while another app uses the camera.</source>
        <translation>توقفت مراقبة الوضعية مؤقتًا ما دام تطبيق آخر يستخدم الكاميرا.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.</source>
        <translation>تعذّر على Norv قياس جلستك المستقيمة. اجلس مستقيمًا مواجهًا الشاشة، ثم اختر «إعادة المعايرة».</translation>
    </message>
    <message>
        <source>You&apos;re at the edge of the camera&apos;s picture. Sit in front of the camera.</source>
        <translation>أنت على حافة صورة الكاميرا. اجلس أمام الكاميرا.</translation>
    </message>
    <message>
        <source>The camera sees you at an angle. Put it in front of you or fully to one side, then choose Recalibrate.</source>
        <translation>ترى الكاميرا جسمك بزاوية مائلة. ضعها أمامك أو على أحد جانبيك تمامًا، ثم اختر «إعادة المعايرة».</translation>
    </message>
    <message>
        <source>It&apos;s too dark for the camera to see you. Turn on a light.</source>
        <translation>الإضاءة خافتة جدًا فلا تراك الكاميرا. أشعل ضوءًا.</translation>
    </message>
</context>
<context>
    <name>norv::posture::PostureReminderManager</name>
    <message>
        <source>Mind your posture</source>
        <translation>انتبه لوضعيتك</translation>
    </message>
    <message>
        <source>Sit up straight and adjust your posture.</source>
        <translation>اجلس مستقيمًا وعدّل وضعيتك.</translation>
    </message>
</context>
<context>
    <name>norv::posture::VisionProblemReporter</name>
    <message>
        <source>Norv couldn&apos;t load its posture models.</source>
        <translation>تعذّر على Norv تحميل نماذج الوضعية.</translation>
    </message>
    <message>
        <source>Posture monitoring unavailable</source>
        <translation>مراقبة الوضعية غير متاحة</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its posture models, so posture monitoring is turned off.</source>
        <translation>تعذّر على Norv تحميل نماذج الوضعية، لذا أُوقفت مراقبة الوضعية.</translation>
    </message>
    <message>
        <source>Exercise breaks unavailable</source>
        <translation>استراحات التمارين غير متاحة</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t load its exercise model, so exercise breaks run as normal breaks.</source>
        <translation>تعذّر على Norv تحميل نموذج التمارين، لذا تجري استراحات التمارين كاستراحات عادية.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::ClockFace</name>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionScheduler</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>Norv was unable to start your work session</source>
        <translation>تعذّر على Norv بدء جلسة العمل</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsManager</name>
    <message>
        <source>Do you want to start the next session?</source>
        <translation>أتريد بدء الجلسة التالية؟</translation>
    </message>
    <message>
        <source>The next session will start immediately.</source>
        <translation>ستبدأ الجلسة التالية فورًا.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsView</name>
    <message>
        <source>No deep work sessions</source>
        <translation>لا توجد جلسات عمل عميق</translation>
    </message>
    <message>
        <source>A session is a stretch of focused work with its own breaks and blocking.</source>
        <translation>الجلسة فترة من العمل المركّز لها استراحاتها وحظرها الخاص.</translation>
    </message>
    <message>
        <source>While a session runs, Norv’s other features pause.</source>
        <translation>أثناء الجلسة تتوقف ميزات Norv الأخرى مؤقتًا.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>من المفيد أن تعرف</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>جلسة جديدة</translation>
    </message>
    <message>
        <source>Another session is running</source>
        <translation>هناك جلسة أخرى جارية</translation>
    </message>
    <message>
        <source>A break is running</source>
        <translation>هناك استراحة جارية</translation>
    </message>
    <message>
        <source>Delete session?</source>
        <translation>أتريد حذف الجلسة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>norv::sessions::DeepWorkSessionsSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>Norv was unable to load your sessions.</source>
        <translation>تعذّر على Norv تحميل جلساتك.</translation>
    </message>
    <message>
        <source>Unable to start this session.</source>
        <translation>تعذّر بدء هذه الجلسة.</translation>
    </message>
    <message>
        <source>This session is already active.</source>
        <translation>هذه الجلسة نشطة بالفعل.</translation>
    </message>
    <message>
        <source>Norv is unable to start the session.</source>
        <translation>لا يستطيع Norv بدء الجلسة.</translation>
    </message>
    <message>
        <source>Unable to save the session.</source>
        <translation>تعذّر حفظ الجلسة.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t save your session because an error occurred.</source>
        <translation>تعذّر على Norv حفظ جلستك بسبب حدوث خطأ.</translation>
    </message>
    <message>
        <source>Unable to delete the session.</source>
        <translation>تعذّر حذف الجلسة.</translation>
    </message>
    <message>
        <source>You can&apos;t delete an active session. Wait for the session to finish before deleting it.</source>
        <translation>لا يمكنك حذف جلسة نشطة. انتظر حتى تنتهي الجلسة قبل حذفها.</translation>
    </message>
    <message>
        <source>Unable to delete this session.</source>
        <translation>تعذّر حذف هذه الجلسة.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t delete this session because an error occurred.</source>
        <translation>تعذّر على Norv حذف هذه الجلسة بسبب حدوث خطأ.</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionBlockingSections</name>
    <message>
        <source>Block websites at system level</source>
        <translation>حظر المواقع على مستوى النظام</translation>
    </message>
    <message>
        <source>Websites stay blocked for the whole system, even when the app is closed, until the session ends.</source>
        <translation>تبقى المواقع محظورة على مستوى النظام كله، حتى عندما يكون التطبيق مغلقًا، إلى أن تنتهي الجلسة.</translation>
    </message>
    <message>
        <source>Website categories</source>
        <translation>فئات المواقع</translation>
    </message>
    <message>
        <source>Blocked domains and URLs</source>
        <translation>النطاقات وعناوين URL المحظورة</translation>
    </message>
    <message>
        <source>Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)</source>
        <translation>أدخل نطاقًا (مثلًا youtube.com) أو عنوان URL (مثلًا https://youtube.com/shorts)</translation>
    </message>
    <message>
        <source>Blocked domain or URL</source>
        <translation>نطاق أو عنوان URL محظور</translation>
    </message>
    <message>
        <source>Add a domain or URL</source>
        <translation>إضافة نطاق أو عنوان URL</translation>
    </message>
    <message>
        <source>Allowed domains</source>
        <translation>النطاقات المسموح بها</translation>
    </message>
    <message>
        <source>Domains in this list are never blocked during the session.</source>
        <translation>لا تُحظر نطاقات هذه القائمة أبدًا أثناء الجلسة.</translation>
    </message>
    <message>
        <source>Enter a domain to allow</source>
        <translation>أدخل نطاقًا للسماح به</translation>
    </message>
    <message>
        <source>Allowed domain</source>
        <translation>نطاق مسموح به</translation>
    </message>
    <message>
        <source>Add an allowed domain</source>
        <translation>إضافة نطاق مسموح به</translation>
    </message>
    <message>
        <source>Block websites</source>
        <translation>حظر المواقع</translation>
    </message>
    <message>
        <source>Norv blocks the websites chosen below.</source>
        <translation>يحظر Norv المواقع المختارة أدناه.</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Block applications</source>
        <translation>حظر التطبيقات</translation>
    </message>
    <message>
        <source>Norv ends the applications chosen below.</source>
        <translation>يُنهي Norv التطبيقات المختارة أدناه.</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormDialog</name>
    <message>
        <source>Deep work session</source>
        <translation>جلسة عمل عميق</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormModel</name>
    <message>
        <source>Please assign a name to your session.</source>
        <translation>أعطِ جلستك اسمًا.</translation>
    </message>
    <message>
        <source>Please select at least one day to schedule a session.</source>
        <translation>اختر يومًا واحدًا على الأقل لجدولة الجلسة.</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>كل 5 دقائق</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>كل 10 دقائق</translation>
    </message>
    <message>
        <source>Every 15 minutes</source>
        <translation>كل 15 دقيقة</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>كل 30 دقيقة</translation>
    </message>
    <message>
        <source>Every 45 minutes</source>
        <translation>كل 45 دقيقة</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Every 90 minutes</source>
        <translation>كل 90 دقيقة</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>كل ساعتين</translation>
    </message>
    <message>
        <source>Blocked domains: %1 · Allowed domains: %2</source>
        <translation>النطاقات المحظورة: %1 · النطاقات المسموح بها: %2</translation>
    </message>
    <message>
        <source>Blocked applications: %1</source>
        <translation>التطبيقات المحظورة: %1</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormSections</name>
    <message>
        <source>Start time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Duration, hours</source>
        <translation>المدة، ساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Duration, minutes</source>
        <translation>المدة، دقائق</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>A new session starts right away when this one ends.</source>
        <translation>تبدأ جلسة جديدة فور انتهاء هذه الجلسة.</translation>
    </message>
    <message>
        <source>Show the countdown panel</source>
        <translation>إظهار لوحة العدّ التنازلي</translation>
    </message>
    <message>
        <source>Show the remaining session time in the countdown panel during your work session.</source>
        <translation>يعرض الوقت المتبقي من الجلسة في لوحة العدّ التنازلي أثناء جلسة عملك.</translation>
    </message>
    <message>
        <source>Block System Monitor</source>
        <translation>حظر «مراقب النظام»</translation>
    </message>
    <message>
        <source>System Monitor is blocked during the session, so it can’t be used to end Norv.</source>
        <translation>يُحظر «مراقب النظام» أثناء الجلسة، فلا يمكن استخدامه لإنهاء Norv.</translation>
    </message>
    <message>
        <source>Shut down when the session ends</source>
        <translation>الإطفاء عند انتهاء الجلسة</translation>
    </message>
    <message>
        <source>The computer shuts down once the session (and its break, if any) is over. Norv must run in the background for this.</source>
        <translation>يُطفأ الحاسوب بعد انتهاء الجلسة (واستراحتها إن وُجدت). يجب أن يعمل Norv في الخلفية لذلك.</translation>
    </message>
    <message numerus="yes">
        <source>hour(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>ساعات</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <comment>unit beside a number picker</comment>
        <translation>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>دقائق</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>The session starts by itself on the chosen days and times.</source>
        <translation>تبدأ الجلسة تلقائيًا في الأيام والأوقات المختارة.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>الأيام</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The end must be after the start, on the same day.</source>
        <translation>يجب أن تكون النهاية بعد البداية، في اليوم نفسه.</translation>
    </message>
    <message>
        <source>Start on a schedule</source>
        <translation>البدء وفق جدول</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>End with a break</source>
        <translation>الإنهاء باستراحة</translation>
    </message>
    <message>
        <source>Norv makes you take a break at the end of the session.</source>
        <translation>يجعلك Norv تأخذ استراحة في نهاية الجلسة.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Reminder frequency</source>
        <translation>تواتر التذكيرات</translation>
    </message>
    <message>
        <source>Watch posture</source>
        <translation>مراقبة الوضعية</translation>
    </message>
    <message>
        <source>Norv watches your posture during the session and reminds you to sit well.</source>
        <translation>يراقب Norv وضعيتك أثناء الجلسة ويذكّرك بالجلوس جيدًا.</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>الوضعية</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormView</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionFormats</name>
    <message>
        <source>Breaks</source>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>الوضعية</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>حظر المواقع</translation>
    </message>
    <message>
        <source>App blocking</source>
        <translation>حظر التطبيقات</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Countdown panel</source>
        <translation>لوحة العدّ التنازلي</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>الإطفاء</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>أمتأكد من أنك تريد حذف «%1»؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A session&apos;s length, short: hours and minutes.</extracomment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A session&apos;s length in whole hours, short.</extracomment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session&apos;s length under an hour, short.</extracomment>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRemainingTimeView</name>
    <message>
        <source>remaining</source>
        <comment>the time left of a session</comment>
        <translation>متبقٍّ</translation>
    </message>
</context>
<context>
    <name>norv::sessions::SessionRowView</name>
    <message>
        <source>Start session</source>
        <translation>بدء الجلسة</translation>
    </message>
    <message>
        <source>Edit session</source>
        <translation>تحرير الجلسة</translation>
    </message>
    <message>
        <source>Delete session</source>
        <translation>حذف الجلسة</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of this session are longer than %1 characters, more than every browser keeps of an address. Edit the session to shorten or remove them.</source>
        <translation>
            <numerusform>%Ln عنصر في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصارها أو حذفها.</numerusform>
            <numerusform>%Ln عنصر في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصاره أو حذفه.</numerusform>
            <numerusform>%Ln عنصران في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصارهما أو حذفهما.</numerusform>
            <numerusform>%Ln عناصر في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصارها أو حذفها.</numerusform>
            <numerusform>%Ln عنصرًا في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصارها أو حذفها.</numerusform>
            <numerusform>%Ln عنصر في هذه الجلسة أطول من %1 حرف، أي أكثر مما تحتفظ به كل المتصفحات من العنوان. عدّل الجلسة لاختصارها أو حذفها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::settings::FeedbackView</name>
    <message>
        <source>Share your thoughts and suggestions, or tell us about a problem. To hear back from us, write to support by email.</source>
        <translation>شاركنا أفكارك واقتراحاتك، أو أخبرنا بمشكلة. لتتلقى ردًّا منا، راسل الدعم بالبريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Feedback sent. Thank you!</source>
        <translation>أُرسلت الملاحظات. شكرًا لك!</translation>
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
        <translation>تعذّر إرسال الملاحظات: %1</translation>
    </message>
    <message>
        <source>Please enter your feedback before sending.</source>
        <translation>اكتب ملاحظاتك قبل الإرسال.</translation>
    </message>
    <message>
        <source>Feedback must be %1 characters or less.</source>
        <translation>يجب ألا تتجاوز الملاحظات %1 حرفًا.</translation>
    </message>
    <message>
        <source>An error occurred. Please contact us at %1.</source>
        <translation>حدث خطأ. تواصل معنا عبر %1.</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsView</name>
    <message>
        <source>Allow</source>
        <translation>اسمح</translation>
    </message>
    <message>
        <source>Allow Norv to run in the background</source>
        <translation>السماح لـNorv بالعمل في الخلفية</translation>
    </message>
    <message>
        <source>● Running</source>
        <translation>● يعمل</translation>
    </message>
    <message>
        <source>Run in the background</source>
        <translation>التشغيل في الخلفية</translation>
    </message>
    <message>
        <source>Norv runs in the background to block distractions and keep the curfew, even when the app is closed.</source>
        <translation>يعمل Norv في الخلفية ليحظر المشتّتات ويفرض موعد الإطفاء، حتى عندما يكون التطبيق مغلقًا.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>البدء عند الدخول</translation>
    </message>
    <message>
        <source>Norv starts when you log in.</source>
        <translation>يبدأ Norv عندما تدخل إلى جلستك.</translation>
    </message>
    <message>
        <source>Restart when quit</source>
        <translation>إعادة التشغيل عند الإنهاء</translation>
    </message>
    <message>
        <source>Norv starts again when it is quit or ended. This can&apos;t be changed while a deep work session runs. Norv must run in the background for this.</source>
        <translation>يبدأ Norv من جديد عند إغلاقه أو إنهائه. لا يمكن تغيير هذا أثناء جلسة عمل عميق. يجب أن يعمل Norv في الخلفية لذلك.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>إعادة ضبط كل الإعدادات</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>The camera used during breaks and for posture monitoring.</source>
        <translation>الكاميرا المستخدمة أثناء الاستراحات ولمراقبة الوضعية.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>لم يُعثر على كاميرا</translation>
    </message>
</context>
<context>
    <name>norv::settings::GeneralSettingsViewModel</name>
    <message>
        <source>An error occurred.</source>
        <translation>حدث خطأ.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please try again.</source>
        <translation>حدث خطأ غير معروف. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsPanes</name>
    <message>
        <source>%1 is not available in this build.</source>
        <extracomment>%1 is the name of a settings section, such as &quot;Curfew&quot;.</extracomment>
        <translation>قسم «%1» غير متاح في هذا الإصدار.</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsView</name>
    <message>
        <source>Settings sections</source>
        <translation>أقسام الإعدادات</translation>
    </message>
</context>
<context>
    <name>norv::settings::SettingsWindowController</name>
    <message>
        <source>Norv Settings</source>
        <translation>إعدادات Norv</translation>
    </message>
</context>
<context>
    <name>norv::settings::TabType</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>Posture monitoring</source>
        <translation>مراقبة الوضعية</translation>
    </message>
    <message>
        <source>Website blocking</source>
        <translation>حظر المواقع</translation>
    </message>
    <message>
        <source>Website allowances</source>
        <translation>حصص المواقع</translation>
    </message>
    <message>
        <source>Application blocking</source>
        <translation>حظر التطبيقات</translation>
    </message>
    <message>
        <source>Curfew</source>
        <translation>موعد الإطفاء</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>استكشاف الأخطاء وإصلاحها</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Your week</source>
        <translation>أسبوعك</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingView</name>
    <message>
        <source>If a session did not end as it should and websites or applications stay blocked, a code from our support team stops everything.</source>
        <translation>إذا لم تنتهِ جلسة كما ينبغي وبقيت مواقع أو تطبيقات محظورة، فإن رمزًا من فريق الدعم لدينا يوقف كل شيء.</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>أدخل الرمز</translation>
    </message>
    <message>
        <source>Support code</source>
        <translation>رمز الدعم</translation>
    </message>
    <message>
        <source>Stop everything</source>
        <translation>إيقاف كل شيء</translation>
    </message>
</context>
<context>
    <name>norv::settings::TroubleshootingViewModel</name>
    <message>
        <source>All blocking stopped</source>
        <translation>توقّف كل الحظر</translation>
    </message>
    <message>
        <source>Norv ended its sessions and blocking, and the background service received the request to lift its blocks.</source>
        <translation>أنهى Norv جلساته وحظره، وتلقّت خدمة الخلفية طلب رفع الحظر الخاص بها.</translation>
    </message>
    <message>
        <source>Blocking stopped in Norv only</source>
        <translation>توقّف الحظر في Norv فقط</translation>
    </message>
    <message>
        <source>Sessions and blocking were stopped in the application, but the background service could not be reached, so blocking at system level may still be on. Allow Norv to run in the background in the General settings, then try again.</source>
        <translation>توقّفت الجلسات والحظر في التطبيق، لكن تعذّر الوصول إلى خدمة الخلفية، لذا قد يظل الحظر على مستوى النظام قائمًا. اسمح لـNorv بالعمل في الخلفية من الإعدادات العامة، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The code is invalid. You can obtain a valid code by contacting support.</source>
        <translation>الرمز غير صالح. يمكنك الحصول على رمز صالح بالتواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>norv::shell::AlertManager</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>norv::shell::RemainingTimeCountdownPanelView</name>
    <message>
        <source>Session ends in</source>
        <translation>تنتهي الجلسة بعد</translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation>تنتهي الاستراحة بعد</translation>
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
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعتان</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norv::ui::MessageViews</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>norv::ui::NorvWindow</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>norv::vision::CameraClientError</name>
    <message>
        <source>Camera Access Required</source>
        <translation>يلزم الوصول إلى الكاميرا</translation>
    </message>
    <message>
        <source>Unable to access your camera</source>
        <translation>تعذّر الوصول إلى الكاميرا</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>حدث خطأ غير معروف</translation>
    </message>
    <message>
        <source>Norv needs access to your camera. Please allow camera access in your system&apos;s settings.</source>
        <translation>يحتاج Norv إلى الوصول إلى الكاميرا. اسمح بالوصول إلى الكاميرا من إعدادات النظام.</translation>
    </message>
    <message>
        <source>Norv can&apos;t access your camera because your camera is restricted.</source>
        <translation>لا يستطيع Norv الوصول إلى الكاميرا لأنها مقيّدة.</translation>
    </message>
    <message>
        <source>Norv couldn&apos;t retrieve the authorization status for your camera.</source>
        <translation>تعذّر على Norv معرفة حالة الإذن بالوصول إلى الكاميرا.</translation>
    </message>
</context>
</TS>
