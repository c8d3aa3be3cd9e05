<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haga clic y visite %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa. Cree su propio negocio en internet y gane dinero en línea. Obtenga este programa con la marca de su sitio web.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haga clic para más detalles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Brand</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Ponga su marca en este programa y gane fidelidad y tráfico. Añada aquí el nombre y el enlace de su sitio. Detalles en «Ayuda». Haga clic para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa. Cree su propio negocio en internet y gane dinero en línea. Obtenga este programa con la marca de su sitio web. Haga clic para más detalles.</translation>
    </message>
    <message>
        <source>Join our mystic forum - Visit %1 Now</source>
        <translation>Únase a nuestro foro místico en %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds your sign in Egyptian astrology. Qt&apos;s standard options (for example -platform wayland) are accepted as well.</source>
        <translation>Averigua su signo en la astrología egipcia. También acepta las opciones estándar de Qt (por ejemplo, -platform wayland).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
    <message>
        <source>kemaris: the output could not be written: %1</source>
        <translation>kemaris: no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>kemaris: no graphical display was found</source>
        <translation>kemaris: no se encontró ninguna pantalla gráfica</translation>
    </message>
    <message>
        <source>kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 to 40</source>
        <translation>kemaris: no se puede usar el factor de escala %1 (QT_SCALE_FACTOR): debe ser un número entre 0.1 y 40</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haga clic y visite %1 ya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiende a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descargas de %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <translation>Haga clic y visite %1</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escriba dos direcciones de correo distintas.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escriba una dirección de correo válida.</translation>
    </message>
</context>
<context>
    <name>PersonalDetailsWindow</name>
    <message>
        <source>Please Fill in Your Personal Details</source>
        <translation>Complete sus datos personales</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>*First Name:-</source>
        <translation>*Nombre:-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>2.º nombre:-</translation>
    </message>
    <message>
        <source>*Last Name:-</source>
        <translation>*Apellidos:-</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date:-</source>
        <translation>Día:-</translation>
    </message>
    <message>
        <source>Month:-</source>
        <translation>Mes:-</translation>
    </message>
    <message>
        <source>Year:-</source>
        <translation>Año:-</translation>
    </message>
    <message>
        <source>Get my &amp;Egyptian Astrology Sign</source>
        <translation>&amp;Obtener mi signo de astrología egipcia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Get My &amp;Egyptian Astrology Sign</source>
        <translation>&amp;Obtener mi signo de astrología egipcia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones del programa</translation>
    </message>
</context>
<context>
    <name>ReferAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de su amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de su amigo</translation>
    </message>
    <message>
        <source>Your referral is too long to be sent. Please shorten what you have typed and try again.</source>
        <translation>Su recomendación es demasiado larga para enviarla. Acorte el texto e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Please check that a web browser is installed and chosen as your default browser.</source>
        <translation>No se pudo abrir la página web. Compruebe que haya un navegador web instalado y configurado como navegador predeterminado.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escriba su nombre.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escriba su correo electrónico.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escriba su mensaje.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escriba el nombre de su amigo.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escriba el correo electrónico de su amigo.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Your Egyptian Astrology Sign is :-</source>
        <translation>Su signo de astrología egipcia es :-</translation>
    </message>
    <message>
        <source>Ruling Deity :-</source>
        <translation>Deidad regente :-</translation>
    </message>
    <message>
        <source>Appearance :-</source>
        <translation>Aspecto :-</translation>
    </message>
    <message>
        <source>Sacred Animal :-</source>
        <translation>Animal sagrado :-</translation>
    </message>
    <message>
        <source>Keywords :-</source>
        <translation>Palabras clave :-</translation>
    </message>
    <message>
        <source>Compatible Signs :-</source>
        <translation>Signos compatibles :-</translation>
    </message>
    <message>
        <source>Lucky Color for Male :-</source>
        <translation>Color de la suerte para hombres :-</translation>
    </message>
    <message>
        <source>Lucky Color for Female :-</source>
        <translation>Color de la suerte para mujeres :-</translation>
    </message>
    <message>
        <source>Polarity :-</source>
        <translation>Polaridad :-</translation>
    </message>
    <message>
        <source>Role :-</source>
        <translation>Función :-</translation>
    </message>
    <message>
        <source>Corresponding Zodiac Sign :-</source>
        <translation>Signo zodiacal correspondiente :-</translation>
    </message>
    <message>
        <source>Description of God/ Goddess :-</source>
        <translation>Descripción del dios o la diosa :-</translation>
    </message>
    <message>
        <source>Characteristics of people under this Sign :-</source>
        <translation>Características de las personas nacidas bajo este signo :-</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written.</source>
        <translation>Solo se pudieron escribir %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones del programa</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Formato de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved to
%1

%2</source>
        <translation>No se pudo guardar el informe en
%1

%2</translation>
    </message>
    <message>
        <source>Kemaris report</source>
        <translation>Informe de Kemaris</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
Esta carpeta no existe. Compruebe el nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1
This file name is too long. Try again with a shorter name.</source>
        <translation>%1
Este nombre de archivo es demasiado largo. Inténtelo de nuevo con un nombre más corto.</translation>
    </message>
    <message>
        <source>%1
This is a folder. Try again with a file name.</source>
        <translation>%1
Esto es una carpeta. Inténtelo de nuevo con un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1
This is not a file a report can be saved to. Try again with a different name.</source>
        <translation>%1
Esto no es un archivo en el que se pueda guardar un informe. Inténtelo de nuevo con otro nombre.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Try again with a different file name.</source>
        <translation>%1
Este archivo es de solo lectura. Inténtelo de nuevo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Try again with a different folder.</source>
        <translation>%1
Esta carpeta está protegida contra escritura. Inténtelo de nuevo con otra carpeta.</translation>
    </message>
    <message>
        <source>%1
is a link to %2, which does not exist yet.
Do you want to save the report there?</source>
        <translation>%1
es un enlace a %2, que todavía no existe.
¿Desea guardar el informe allí?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Amon Ra</source>
        <translation>Amón-Ra</translation>
    </message>
    <message>
        <source>The Nile and Horus</source>
        <translation>El Nilo y Horus</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculina</translation>
    </message>
    <message>
        <source>Amon-Ra</source>
        <translation>Amón-Ra</translation>
    </message>
    <message>
        <source>Generous, Fruitful and Helpful</source>
        <translation>Generoso, fructífero y servicial</translation>
    </message>
    <message>
        <source>The god of Creation</source>
        <translation>El dios de la creación</translation>
    </message>
    <message>
        <source>Ram and Goose</source>
        <translation>Carnero y ganso</translation>
    </message>
    <message>
        <source>A man with blue skin wearing a crown having double feather plumes</source>
        <translation>Un hombre de piel azul con una corona rematada por un doble penacho de plumas</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Anubis</source>
        <translation>Anubis</translation>
    </message>
    <message>
        <source>Bastet and Isis</source>
        <translation>Bastet e Isis</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Cunning, Clever, Sympathetic and Persevering</source>
        <translation>Astuto, listo, comprensivo y perseverante</translation>
    </message>
    <message>
        <source>The god of Death</source>
        <translation>El dios de la muerte</translation>
    </message>
    <message>
        <source>Jackal</source>
        <translation>Chacal</translation>
    </message>
    <message>
        <source>A jackal headed man</source>
        <translation>Un hombre con cabeza de chacal</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Bastet</source>
        <translation>Bastet</translation>
    </message>
    <message>
        <source>Horus and Sekhmet</source>
        <translation>Horus y Sejmet</translation>
    </message>
    <message>
        <source>Yellow Ochre</source>
        <translation>Ocre amarillo</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Femenina</translation>
    </message>
    <message>
        <source>Anxious and Balanced</source>
        <translation>Ansioso y equilibrado</translation>
    </message>
    <message>
        <source>The goddess of Cats</source>
        <translation>La diosa de los gatos</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>A cat headed woman</source>
        <translation>Una mujer con cabeza de gato</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Geb</source>
        <translation>Geb</translation>
    </message>
    <message>
        <source>Seth and Horus</source>
        <translation>Seth y Horus</translation>
    </message>
    <message>
        <source>Violet Ochre</source>
        <translation>Ocre violeta</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sensitive, Proud and Modest</source>
        <translation>Sensible, orgulloso y modesto</translation>
    </message>
    <message>
        <source>The god of the Earth</source>
        <translation>El dios de la tierra</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>A man with green skin wearing leaves and with a goose over his head</source>
        <translation>Un hombre de piel verde, vestido de hojas y con un ganso sobre la cabeza</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Horus</source>
        <translation>Horus</translation>
    </message>
    <message>
        <source>Geb and Bastet</source>
        <translation>Geb y Bastet</translation>
    </message>
    <message>
        <source>Red carmine</source>
        <translation>Rojo carmín</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Witty, Powerful will and Impatient</source>
        <translation>Ingenioso, de voluntad poderosa e impaciente</translation>
    </message>
    <message>
        <source>The god of Pharaoh</source>
        <translation>El dios del faraón</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>A man falcon headed man</source>
        <translation>Un hombre con cabeza de halcón</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>Isis</translation>
    </message>
    <message>
        <source>Osiris and Thoth</source>
        <translation>Osiris y Thot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Active, Confident, Respectable and Outspoken</source>
        <translation>Activo, seguro de sí mismo, respetable y franco</translation>
    </message>
    <message>
        <source>The goddess of Motherhood.</source>
        <translation>La diosa de la maternidad.</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>Carnero</translation>
    </message>
    <message>
        <source>A woman wearing the hieroglyph on her head</source>
        <translation>Una mujer con el jeroglífico del trono sobre la cabeza</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Mut</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Amon-Ra and Thoth</source>
        <translation>Amón-Ra y Thot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Ironic</source>
        <translation>Irónico</translation>
    </message>
    <message>
        <source>The Creator goddess</source>
        <translation>La diosa creadora</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Buitre</translation>
    </message>
    <message>
        <source>A woman with the wings of a vulture</source>
        <translation>Una mujer con alas de buitre</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>The Nile</source>
        <translation>El Nilo</translation>
    </message>
    <message>
        <source>Amon-Ra and Seth</source>
        <translation>Amón-Ra y Seth</translation>
    </message>
    <message>
        <source>Deep red</source>
        <translation>Rojo intenso</translation>
    </message>
    <message>
        <source>Deep blue</source>
        <translation>Azul intenso</translation>
    </message>
    <message>
        <source>Nile</source>
        <translation>El Nilo</translation>
    </message>
    <message>
        <source>Peace loving, Practical and Logical minded</source>
        <translation>Amante de la paz, práctico y de mente lógica</translation>
    </message>
    <message>
        <source>The goddess of who saved the Nile</source>
        <translation>La diosa que salvó el Nilo</translation>
    </message>
    <message>
        <source>Antelope</source>
        <translation>Antílope</translation>
    </message>
    <message>
        <source>A woman with antelope horns</source>
        <translation>Una mujer con cuernos de antílope</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Osiris</source>
        <translation>Osiris</translation>
    </message>
    <message>
        <source>Isis and Thoth</source>
        <translation>Isis y Thot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dual Personality and Indecisive</source>
        <translation>De personalidad doble e indeciso</translation>
    </message>
    <message>
        <source>The god of after life</source>
        <translation>El dios del más allá</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>A mummy like green skinned man</source>
        <translation>Un hombre de piel verde con aspecto de momia</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Sekhmet</source>
        <translation>Sejmet</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Intelligent, Observant and Authoritative</source>
        <translation>Inteligente, observador y con don de mando</translation>
    </message>
    <message>
        <source>The goddess of War</source>
        <translation>La diosa de la guerra</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>A lion headed woman</source>
        <translation>Una mujer con cabeza de leona</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Seth</source>
        <translation>Seth</translation>
    </message>
    <message>
        <source>Geb and The Nile</source>
        <translation>Geb y el Nilo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Irrational and Perfectionist</source>
        <translation>Irracional y perfeccionista</translation>
    </message>
    <message>
        <source>The god of Evil</source>
        <translation>El dios del mal</translation>
    </message>
    <message>
        <source>The legendary &apos;Seth&apos; animal</source>
        <translation>El legendario animal de «Seth»</translation>
    </message>
    <message>
        <source>Sometimes seen as a pig or a hippopotamus, a man with a donkey head</source>
        <translation>A veces representado como cerdo o hipopótamo; un hombre con cabeza de asno</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Thoth</source>
        <translation>Thot</translation>
    </message>
    <message>
        <source>Isis and Bastet</source>
        <translation>Isis y Bastet</translation>
    </message>
    <message>
        <source>Kind, Enthusiastic and Brave</source>
        <translation>Amable, entusiasta y valiente</translation>
    </message>
    <message>
        <source>The god of Wisdom</source>
        <translation>El dios de la sabiduría</translation>
    </message>
    <message>
        <source>Baboon and Ibis</source>
        <translation>Babuino e ibis</translation>
    </message>
    <message>
        <source>A baboon or an ibis headed man</source>
        <translation>Un babuino o un hombre con cabeza de ibis</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
</context>
<context>
    <name>SiteMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganar dinero en &amp;línea</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Es posible que haya una actualización de este programa.
¿Desea comprobar si hay actualizaciones?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter First Name!</source>
        <translation>¡Escriba su nombre!</translation>
    </message>
    <message>
        <source>Please Enter Last Name !</source>
        <translation>¡Escriba sus apellidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>¡Indique una fecha correcta!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Indique un día o un mes correcto!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Escriba solo letras.</translation>
    </message>
</context>
</TS>
