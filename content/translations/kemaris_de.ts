<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>Besuchen Sie %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Online-Geschäft und verdienen Sie Geld. Diese Software mit Ihrer Marke für Ihre Website.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Für Details hier klicken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Brand</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Diese Software mit Ihrer Marke für Ihre Website: mehr Kundenbindung und Besucher. Name und Link Ihrer Website hier. Details unter „Hilfe“. Mehr zum Co-Branding: hier klicken.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Online-Geschäft und verdienen Sie Geld. Diese Software mit Ihrer Marke für Ihre Website. Für Details hier klicken.</translation>
    </message>
    <message>
        <source>Join our mystic forum - Visit %1 Now</source>
        <translation>Mystik-Forum: Besuchen Sie jetzt %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds your sign in Egyptian astrology. Qt&apos;s standard options (for example -platform wayland) are accepted as well.</source>
        <translation>Ermittelt Ihr Sternzeichen in der ägyptischen Astrologie. Die Standardoptionen von Qt (zum Beispiel -platform wayland) werden ebenfalls akzeptiert.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>kemaris: the output could not be written: %1</source>
        <translation>kemaris: Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>kemaris: no graphical display was found</source>
        <translation>kemaris: keine grafische Anzeige gefunden</translation>
    </message>
    <message>
        <source>kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 to 40</source>
        <translation>kemaris: Der Skalierungsfaktor %1 (QT_SCALE_FACTOR) kann nicht verwendet werden: Er muss eine Zahl von 0.1 bis 40 sein</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;empfehlen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Downloads von %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <translation>Besuchen Sie %1</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
</context>
<context>
    <name>PersonalDetailsWindow</name>
    <message>
        <source>Please Fill in Your Personal Details</source>
        <translation>Bitte geben Sie Ihre persönlichen Daten ein</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>*First Name:-</source>
        <translation>*Vorname:-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>2. Vorname:-</translation>
    </message>
    <message>
        <source>*Last Name:-</source>
        <translation>*Nachname:-</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date:-</source>
        <translation>Tag:-</translation>
    </message>
    <message>
        <source>Month:-</source>
        <translation>Monat:-</translation>
    </message>
    <message>
        <source>Year:-</source>
        <translation>Jahr:-</translation>
    </message>
    <message>
        <source>Get my &amp;Egyptian Astrology Sign</source>
        <translation>Mein ägyptisches Sternzeichen &amp;ermitteln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Get My &amp;Egyptian Astrology Sign</source>
        <translation>Mein ägyptisches Sternzeichen &amp;ermitteln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Update suchen</translation>
    </message>
</context>
<context>
    <name>ReferAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Your referral is too long to be sent. Please shorten what you have typed and try again.</source>
        <translation>Ihre Empfehlung ist zu lang zum Senden. Bitte kürzen Sie Ihren Text und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Please check that a web browser is installed and chosen as your default browser.</source>
        <translation>Die Webseite konnte nicht geöffnet werden. Bitte prüfen Sie, ob ein Webbrowser installiert und als Standardbrowser eingestellt ist.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Your Egyptian Astrology Sign is :-</source>
        <translation>Ihr ägyptisches Sternzeichen :-</translation>
    </message>
    <message>
        <source>Ruling Deity :-</source>
        <translation>Herrschende Gottheit :-</translation>
    </message>
    <message>
        <source>Appearance :-</source>
        <translation>Darstellung :-</translation>
    </message>
    <message>
        <source>Sacred Animal :-</source>
        <translation>Heiliges Tier :-</translation>
    </message>
    <message>
        <source>Keywords :-</source>
        <translation>Schlüsselbegriffe :-</translation>
    </message>
    <message>
        <source>Compatible Signs :-</source>
        <translation>Passende Zeichen :-</translation>
    </message>
    <message>
        <source>Lucky Color for Male :-</source>
        <translation>Glücksfarbe für Männer :-</translation>
    </message>
    <message>
        <source>Lucky Color for Female :-</source>
        <translation>Glücksfarbe für Frauen :-</translation>
    </message>
    <message>
        <source>Polarity :-</source>
        <translation>Polarität :-</translation>
    </message>
    <message>
        <source>Role :-</source>
        <translation>Rolle :-</translation>
    </message>
    <message>
        <source>Corresponding Zodiac Sign :-</source>
        <translation>Entsprechendes Tierkreiszeichen :-</translation>
    </message>
    <message>
        <source>Description of God/ Goddess :-</source>
        <translation>Beschreibung des Gottes/der Göttin :-</translation>
    </message>
    <message>
        <source>Characteristics of people under this Sign :-</source>
        <translation>Eigenschaften der in diesem Zeichen Geborenen :-</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written.</source>
        <translation>Nur %1 von %2 Bytes konnten geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Nach Software-Update suchen</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved to
%1

%2</source>
        <translation>Der Bericht konnte nicht gespeichert werden unter
%1

%2</translation>
    </message>
    <message>
        <source>Kemaris report</source>
        <translation>Kemaris-Bericht</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
Dieser Ordner existiert nicht. Überprüfen Sie den Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1
This file name is too long. Try again with a shorter name.</source>
        <translation>%1
Dieser Dateiname ist zu lang. Versuchen Sie es mit einem kürzeren Namen erneut.</translation>
    </message>
    <message>
        <source>%1
This is a folder. Try again with a file name.</source>
        <translation>%1
Dies ist ein Ordner. Versuchen Sie es erneut mit einem Dateinamen.</translation>
    </message>
    <message>
        <source>%1
This is not a file a report can be saved to. Try again with a different name.</source>
        <translation>%1
In dieser Datei kann kein Bericht gespeichert werden. Versuchen Sie es mit einem anderen Namen erneut.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Try again with a different file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt. Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Try again with a different folder.</source>
        <translation>%1
Dieser Ordner ist schreibgeschützt. Versuchen Sie es mit einem anderen Ordner erneut.</translation>
    </message>
    <message>
        <source>%1
is a link to %2, which does not exist yet.
Do you want to save the report there?</source>
        <translation>%1
ist eine Verknüpfung auf das noch nicht vorhandene Ziel %2.
Möchten Sie den Bericht dort speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Amon Ra</source>
        <translation>Amun-Ra</translation>
    </message>
    <message>
        <source>The Nile and Horus</source>
        <translation>Der Nil und Horus</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Amon-Ra</source>
        <translation>Amun-Ra</translation>
    </message>
    <message>
        <source>Generous, Fruitful and Helpful</source>
        <translation>Großzügig, fruchtbar und hilfsbereit</translation>
    </message>
    <message>
        <source>The god of Creation</source>
        <translation>Der Gott der Schöpfung</translation>
    </message>
    <message>
        <source>Ram and Goose</source>
        <translation>Widder und Gans</translation>
    </message>
    <message>
        <source>A man with blue skin wearing a crown having double feather plumes</source>
        <translation>Ein Mann mit blauer Haut und einer Krone mit doppeltem Federschmuck</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Anubis</source>
        <translation>Anubis</translation>
    </message>
    <message>
        <source>Bastet and Isis</source>
        <translation>Bastet und Isis</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>Cunning, Clever, Sympathetic and Persevering</source>
        <translation>Listig, klug, mitfühlend und beharrlich</translation>
    </message>
    <message>
        <source>The god of Death</source>
        <translation>Der Gott des Todes</translation>
    </message>
    <message>
        <source>Jackal</source>
        <translation>Schakal</translation>
    </message>
    <message>
        <source>A jackal headed man</source>
        <translation>Ein Mann mit Schakalkopf</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Bastet</source>
        <translation>Bastet</translation>
    </message>
    <message>
        <source>Horus and Sekhmet</source>
        <translation>Horus und Sachmet</translation>
    </message>
    <message>
        <source>Yellow Ochre</source>
        <translation>Gelber Ocker</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Anxious and Balanced</source>
        <translation>Ängstlich und ausgeglichen</translation>
    </message>
    <message>
        <source>The goddess of Cats</source>
        <translation>Die Göttin der Katzen</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>A cat headed woman</source>
        <translation>Eine Frau mit Katzenkopf</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Geb</source>
        <translation>Geb</translation>
    </message>
    <message>
        <source>Seth and Horus</source>
        <translation>Seth und Horus</translation>
    </message>
    <message>
        <source>Violet Ochre</source>
        <translation>Violetter Ocker</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sensitive, Proud and Modest</source>
        <translation>Sensibel, stolz und bescheiden</translation>
    </message>
    <message>
        <source>The god of the Earth</source>
        <translation>Der Gott der Erde</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>A man with green skin wearing leaves and with a goose over his head</source>
        <translation>Ein Mann mit grüner Haut, in Blätter gekleidet, mit einer Gans auf dem Kopf</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Horus</source>
        <translation>Horus</translation>
    </message>
    <message>
        <source>Geb and Bastet</source>
        <translation>Geb und Bastet</translation>
    </message>
    <message>
        <source>Red carmine</source>
        <translation>Karminrot</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Witty, Powerful will and Impatient</source>
        <translation>Geistreich, willensstark und ungeduldig</translation>
    </message>
    <message>
        <source>The god of Pharaoh</source>
        <translation>Der Gott des Pharaos</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>A man falcon headed man</source>
        <translation>Ein Mann mit Falkenkopf</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>Isis</translation>
    </message>
    <message>
        <source>Osiris and Thoth</source>
        <translation>Osiris und Thot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Active, Confident, Respectable and Outspoken</source>
        <translation>Aktiv, selbstbewusst, ehrenwert und freimütig</translation>
    </message>
    <message>
        <source>The goddess of Motherhood.</source>
        <translation>Die Göttin der Mutterschaft.</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>A woman wearing the hieroglyph on her head</source>
        <translation>Eine Frau mit der Thron-Hieroglyphe auf dem Kopf</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Mut</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Amon-Ra and Thoth</source>
        <translation>Amun-Ra und Thot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Ironic</source>
        <translation>Ironisch</translation>
    </message>
    <message>
        <source>The Creator goddess</source>
        <translation>Die Schöpfergöttin</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Geier</translation>
    </message>
    <message>
        <source>A woman with the wings of a vulture</source>
        <translation>Eine Frau mit Geierflügeln</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>The Nile</source>
        <translation>Der Nil</translation>
    </message>
    <message>
        <source>Amon-Ra and Seth</source>
        <translation>Amun-Ra und Seth</translation>
    </message>
    <message>
        <source>Deep red</source>
        <translation>Tiefrot</translation>
    </message>
    <message>
        <source>Deep blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <source>Nile</source>
        <translation>Nil</translation>
    </message>
    <message>
        <source>Peace loving, Practical and Logical minded</source>
        <translation>Friedliebend, praktisch und logisch denkend</translation>
    </message>
    <message>
        <source>The goddess of who saved the Nile</source>
        <translation>Die Göttin, die den Nil rettete</translation>
    </message>
    <message>
        <source>Antelope</source>
        <translation>Antilope</translation>
    </message>
    <message>
        <source>A woman with antelope horns</source>
        <translation>Eine Frau mit Antilopenhörnern</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Osiris</source>
        <translation>Osiris</translation>
    </message>
    <message>
        <source>Isis and Thoth</source>
        <translation>Isis und Thot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dual Personality and Indecisive</source>
        <translation>Doppelte Persönlichkeit und unentschlossen</translation>
    </message>
    <message>
        <source>The god of after life</source>
        <translation>Der Gott des Jenseits</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>A mummy like green skinned man</source>
        <translation>Ein mumienartiger Mann mit grüner Haut</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Sekhmet</source>
        <translation>Sachmet</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Intelligent, Observant and Authoritative</source>
        <translation>Intelligent, aufmerksam und bestimmend</translation>
    </message>
    <message>
        <source>The goddess of War</source>
        <translation>Die Göttin des Krieges</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>A lion headed woman</source>
        <translation>Eine Frau mit Löwenkopf</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Seth</source>
        <translation>Seth</translation>
    </message>
    <message>
        <source>Geb and The Nile</source>
        <translation>Geb und der Nil</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Irrational and Perfectionist</source>
        <translation>Irrational und perfektionistisch</translation>
    </message>
    <message>
        <source>The god of Evil</source>
        <translation>Der Gott des Bösen</translation>
    </message>
    <message>
        <source>The legendary &apos;Seth&apos; animal</source>
        <translation>Das legendäre „Seth“-Tier</translation>
    </message>
    <message>
        <source>Sometimes seen as a pig or a hippopotamus, a man with a donkey head</source>
        <translation>Ein Mann mit Eselskopf, manchmal auch als Schwein oder Nilpferd dargestellt</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Thoth</source>
        <translation>Thot</translation>
    </message>
    <message>
        <source>Isis and Bastet</source>
        <translation>Isis und Bastet</translation>
    </message>
    <message>
        <source>Kind, Enthusiastic and Brave</source>
        <translation>Gütig, begeisterungsfähig und mutig</translation>
    </message>
    <message>
        <source>The god of Wisdom</source>
        <translation>Der Gott der Weisheit</translation>
    </message>
    <message>
        <source>Baboon and Ibis</source>
        <translation>Pavian und Ibis</translation>
    </message>
    <message>
        <source>A baboon or an ibis headed man</source>
        <translation>Ein Pavian oder ein Mann mit Ibiskopf</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
</context>
<context>
    <name>SiteMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Uns online &amp;besuchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über die &amp;Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>S&amp;penden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Geld &amp;online verdienen</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar.
Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter First Name!</source>
        <translation>Bitte geben Sie den Vornamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Last Name !</source>
        <translation>Bitte geben Sie den Nachnamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>Bitte geben Sie ein gültiges Datum ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Bitte geben Sie nur Buchstaben ein.</translation>
    </message>
</context>
</TS>
