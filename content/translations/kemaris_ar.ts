<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت واربح المال. احصل على هذا البرنامج بعلامة موقعك التجارية كاملة.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Brand</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>ضع علامة موقعك التجارية على هذا البرنامج. زِد ولاء زوارك وعدد زياراتهم. ضع اسم موقعك ورابطه هنا. راجع قائمة «مساعدة» للتفاصيل. انقر هنا لمعرفة المزيد عن العلامة التجارية المشتركة.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت واربح المال. احصل على هذا البرنامج بعلامة موقعك التجارية كاملة. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Join our mystic forum - Visit %1 Now</source>
        <translation>انضم لمنتدى الروحانيات - زر %1 الآن</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds your sign in Egyptian astrology. Qt&apos;s standard options (for example -platform wayland) are accepted as well.</source>
        <translation>يحدد برجك الفرعوني. ويقبل أيضًا خيارات Qt القياسية (مثل -platform wayland).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>kemaris: the output could not be written: %1</source>
        <translation>kemaris: تعذّرت كتابة المخرجات: %1</translation>
    </message>
    <message>
        <source>kemaris: no graphical display was found</source>
        <translation>kemaris: لم يُعثر على شاشة رسومية</translation>
    </message>
    <message>
        <source>kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 to 40</source>
        <translation>kemaris: لا يمكن استخدام معامل التحجيم %1 (QT_SCALE_FACTOR): يجب أن يكون عددًا من 0.1 إلى 40</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>ادعُ صديقًا</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;ادعُ صديقًا الآن</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>حمّل برامج %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي البريد الإلكتروني على مسافات</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>يرجى إدخال عنوانَي بريد إلكتروني مختلفين</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
</context>
<context>
    <name>PersonalDetailsWindow</name>
    <message>
        <source>Please Fill in Your Personal Details</source>
        <translation>يرجى إدخال بياناتك الشخصية</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>*First Name:-</source>
        <translation>*الاسم:-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>اسم الأب:-</translation>
    </message>
    <message>
        <source>*Last Name:-</source>
        <translation>*اللقب:-</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date:-</source>
        <translation>اليوم:-</translation>
    </message>
    <message>
        <source>Month:-</source>
        <translation>الشهر:-</translation>
    </message>
    <message>
        <source>Year:-</source>
        <translation>السنة:-</translation>
    </message>
    <message>
        <source>Get my &amp;Egyptian Astrology Sign</source>
        <translation>اعرف &amp;برجي الفرعوني</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Get My &amp;Egyptian Astrology Sign</source>
        <translation>اعرف &amp;برجي الفرعوني</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>البحث عن &amp;تحديث للبرنامج</translation>
    </message>
</context>
<context>
    <name>ReferAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <source>Your referral is too long to be sent. Please shorten what you have typed and try again.</source>
        <translation>دعوتك أطول من أن تُرسل. يرجى اختصار ما كتبته والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Please check that a web browser is installed and chosen as your default browser.</source>
        <translation>تعذّر فتح صفحة الويب. يرجى التأكد من تثبيت متصفح ويب واختياره متصفحًا افتراضيًا.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>يرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>يرجى إدخال بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>يرجى إدخال رسالتك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>يرجى إدخال اسم صديقك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>يرجى إدخال البريد الإلكتروني لصديقك</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Your Egyptian Astrology Sign is :-</source>
        <translation>برجك الفرعوني هو :-</translation>
    </message>
    <message>
        <source>Ruling Deity :-</source>
        <translation>الإله الحاكم :-</translation>
    </message>
    <message>
        <source>Appearance :-</source>
        <translation>الهيئة :-</translation>
    </message>
    <message>
        <source>Sacred Animal :-</source>
        <translation>الحيوان المقدس :-</translation>
    </message>
    <message>
        <source>Keywords :-</source>
        <translation>أبرز الصفات :-</translation>
    </message>
    <message>
        <source>Compatible Signs :-</source>
        <translation>الأبراج المتوافقة :-</translation>
    </message>
    <message>
        <source>Lucky Color for Male :-</source>
        <translation>لون الحظ للرجل :-</translation>
    </message>
    <message>
        <source>Lucky Color for Female :-</source>
        <translation>لون الحظ للمرأة :-</translation>
    </message>
    <message>
        <source>Polarity :-</source>
        <translation>القطبية :-</translation>
    </message>
    <message>
        <source>Role :-</source>
        <translation>الدور :-</translation>
    </message>
    <message>
        <source>Corresponding Zodiac Sign :-</source>
        <translation>البرج الغربي المقابل :-</translation>
    </message>
    <message>
        <source>Description of God/ Goddess :-</source>
        <translation>وصف الإله/الإلهة :-</translation>
    </message>
    <message>
        <source>Characteristics of people under this Sign :-</source>
        <translation>صفات مواليد هذا البرج :-</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written.</source>
        <translation>لم يُكتب سوى %1 من أصل %2 بايت.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>ال&amp;بحث عن تحديث للبرنامج</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>تنسيق النص المنسق (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved to
%1

%2</source>
        <translation>تعذّر حفظ التقرير في
%1

%2</translation>
    </message>
    <message>
        <source>Kemaris report</source>
        <translation>تقرير Kemaris</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
هذا المجلد غير موجود. تحقق من الاسم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1
This file name is too long. Try again with a shorter name.</source>
        <translation>%1
اسم الملف هذا طويل جدًا. حاول مرة أخرى باسم أقصر.</translation>
    </message>
    <message>
        <source>%1
This is a folder. Try again with a file name.</source>
        <translation>%1
هذا مجلد. حاول مرة أخرى باسم ملف.</translation>
    </message>
    <message>
        <source>%1
This is not a file a report can be saved to. Try again with a different name.</source>
        <translation>%1
هذا ليس ملفًا يمكن حفظ التقرير فيه. حاول مرة أخرى باسم آخر.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Try again with a different file name.</source>
        <translation>%1
هذا الملف للقراءة فقط. حاول مرة أخرى باسم ملف آخر.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Try again with a different folder.</source>
        <translation>%1
هذا المجلد محمي ضد الكتابة. حاول مرة أخرى بمجلد آخر.</translation>
    </message>
    <message>
        <source>%1
is a link to %2, which does not exist yet.
Do you want to save the report there?</source>
        <translation>%1
رابط يشير إلى %2، وهذا المسار غير موجود بعد.
هل تريد حفظ التقرير هناك؟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Amon Ra</source>
        <translation>آمون رع</translation>
    </message>
    <message>
        <source>The Nile and Horus</source>
        <translation>النيل وحورس</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>مذكر</translation>
    </message>
    <message>
        <source>Amon-Ra</source>
        <translation>آمون رع</translation>
    </message>
    <message>
        <source>Generous, Fruitful and Helpful</source>
        <translation>كريم ومثمر ومتعاون</translation>
    </message>
    <message>
        <source>The god of Creation</source>
        <translation>إله الخلق</translation>
    </message>
    <message>
        <source>Ram and Goose</source>
        <translation>الكبش والإوزة</translation>
    </message>
    <message>
        <source>A man with blue skin wearing a crown having double feather plumes</source>
        <translation>رجل أزرق البشرة يرتدي تاجًا يعلوه ريش مزدوج</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>Anubis</source>
        <translation>أنوبيس</translation>
    </message>
    <message>
        <source>Bastet and Isis</source>
        <translation>باستيت وإيزيس</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>بني محمر</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>قرمزي</translation>
    </message>
    <message>
        <source>Cunning, Clever, Sympathetic and Persevering</source>
        <translation>داهية وذكي ومتعاطف ومثابر</translation>
    </message>
    <message>
        <source>The god of Death</source>
        <translation>إله الموت</translation>
    </message>
    <message>
        <source>Jackal</source>
        <translation>ابن آوى</translation>
    </message>
    <message>
        <source>A jackal headed man</source>
        <translation>رجل برأس ابن آوى</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>Bastet</source>
        <translation>باستيت</translation>
    </message>
    <message>
        <source>Horus and Sekhmet</source>
        <translation>حورس وسخمت</translation>
    </message>
    <message>
        <source>Yellow Ochre</source>
        <translation>مغرة صفراء</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>مؤنث</translation>
    </message>
    <message>
        <source>Anxious and Balanced</source>
        <translation>قلق ومتوازن</translation>
    </message>
    <message>
        <source>The goddess of Cats</source>
        <translation>إلهة القطط</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>القطة</translation>
    </message>
    <message>
        <source>A cat headed woman</source>
        <translation>امرأة برأس قطة</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>Geb</source>
        <translation>جب</translation>
    </message>
    <message>
        <source>Seth and Horus</source>
        <translation>ست وحورس</translation>
    </message>
    <message>
        <source>Violet Ochre</source>
        <translation>مغرة بنفسجية</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Sensitive, Proud and Modest</source>
        <translation>حساس ومعتز بنفسه ومتواضع</translation>
    </message>
    <message>
        <source>The god of the Earth</source>
        <translation>إله الأرض</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>الإوزة</translation>
    </message>
    <message>
        <source>A man with green skin wearing leaves and with a goose over his head</source>
        <translation>رجل أخضر البشرة يكتسي بالأوراق وفوق رأسه إوزة</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>Horus</source>
        <translation>حورس</translation>
    </message>
    <message>
        <source>Geb and Bastet</source>
        <translation>جب وباستيت</translation>
    </message>
    <message>
        <source>Red carmine</source>
        <translation>أحمر كرميني</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Witty, Powerful will and Impatient</source>
        <translation>سريع البديهة وقوي الإرادة ونافد الصبر</translation>
    </message>
    <message>
        <source>The god of Pharaoh</source>
        <translation>إله الفرعون</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>الثعبان</translation>
    </message>
    <message>
        <source>A man falcon headed man</source>
        <translation>رجل برأس صقر</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>إيزيس</translation>
    </message>
    <message>
        <source>Osiris and Thoth</source>
        <translation>أوزوريس وتحوت</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Active, Confident, Respectable and Outspoken</source>
        <translation>نشيط وواثق ومحترم وصريح</translation>
    </message>
    <message>
        <source>The goddess of Motherhood.</source>
        <translation>إلهة الأمومة.</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>الكبش</translation>
    </message>
    <message>
        <source>A woman wearing the hieroglyph on her head</source>
        <translation>امرأة تضع على رأسها علامة العرش الهيروغليفية</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
    <message>
        <source>Mut</source>
        <translation>موت</translation>
    </message>
    <message>
        <source>Amon-Ra and Thoth</source>
        <translation>آمون رع وتحوت</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Ironic</source>
        <translation>ساخر</translation>
    </message>
    <message>
        <source>The Creator goddess</source>
        <translation>الإلهة الخالقة</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>النسر</translation>
    </message>
    <message>
        <source>A woman with the wings of a vulture</source>
        <translation>امرأة بجناحي نسر</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>The Nile</source>
        <translation>النيل</translation>
    </message>
    <message>
        <source>Amon-Ra and Seth</source>
        <translation>آمون رع وست</translation>
    </message>
    <message>
        <source>Deep red</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>Deep blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>Nile</source>
        <translation>النيل</translation>
    </message>
    <message>
        <source>Peace loving, Practical and Logical minded</source>
        <translation>محب للسلام وعملي ومنطقي التفكير</translation>
    </message>
    <message>
        <source>The goddess of who saved the Nile</source>
        <translation>الإلهة التي أنقذت النيل</translation>
    </message>
    <message>
        <source>Antelope</source>
        <translation>الظبي</translation>
    </message>
    <message>
        <source>A woman with antelope horns</source>
        <translation>امرأة بقرني ظبي</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>الجدي</translation>
    </message>
    <message>
        <source>Osiris</source>
        <translation>أوزوريس</translation>
    </message>
    <message>
        <source>Isis and Thoth</source>
        <translation>إيزيس وتحوت</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Dual Personality and Indecisive</source>
        <translation>مزدوج الشخصية ومتردد</translation>
    </message>
    <message>
        <source>The god of after life</source>
        <translation>إله الحياة الآخرة</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>A mummy like green skinned man</source>
        <translation>رجل أخضر البشرة على هيئة مومياء</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Sekhmet</source>
        <translation>سخمت</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Intelligent, Observant and Authoritative</source>
        <translation>ذكي ودقيق الملاحظة وذو هيبة</translation>
    </message>
    <message>
        <source>The goddess of War</source>
        <translation>إلهة الحرب</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>A lion headed woman</source>
        <translation>امرأة برأس لبؤة</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>Seth</source>
        <translation>ست</translation>
    </message>
    <message>
        <source>Geb and The Nile</source>
        <translation>جب والنيل</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Irrational and Perfectionist</source>
        <translation>غير عقلاني ومحب للكمال</translation>
    </message>
    <message>
        <source>The god of Evil</source>
        <translation>إله الشر</translation>
    </message>
    <message>
        <source>The legendary &apos;Seth&apos; animal</source>
        <translation>حيوان «ست» الأسطوري</translation>
    </message>
    <message>
        <source>Sometimes seen as a pig or a hippopotamus, a man with a donkey head</source>
        <translation>يُصوَّر أحيانًا خنزيرًا أو فرس نهر، أو رجلًا برأس حمار</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>Thoth</source>
        <translation>تحوت</translation>
    </message>
    <message>
        <source>Isis and Bastet</source>
        <translation>إيزيس وباستيت</translation>
    </message>
    <message>
        <source>Kind, Enthusiastic and Brave</source>
        <translation>طيب ومتحمس وشجاع</translation>
    </message>
    <message>
        <source>The god of Wisdom</source>
        <translation>إله الحكمة</translation>
    </message>
    <message>
        <source>Baboon and Ibis</source>
        <translation>قرد البابون وطائر أبو منجل</translation>
    </message>
    <message>
        <source>A baboon or an ibis headed man</source>
        <translation>قرد بابون، أو رجل برأس طائر أبو منجل</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
</context>
<context>
    <name>SiteMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ال&amp;مساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زورونا على الإنترنت</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;تبرع</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ا&amp;كسب المال عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ربما يتوفر تحديث لهذا البرنامج
هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter First Name!</source>
        <translation>يرجى إدخال الاسم الأول!</translation>
    </message>
    <message>
        <source>Please Enter Last Name !</source>
        <translation>يرجى إدخال اللقب!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>يرجى إدخال تاريخ صحيح!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>يرجى إدخال تاريخ أو شهر صحيح!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>يرجى إدخال حروف فقط</translation>
    </message>
</context>
</TS>
