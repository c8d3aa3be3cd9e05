<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>Rendez-vous sur %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travaillez de chez vous&#xa0;! Créez votre entreprise en ligne et gagnez de l’argent. Obtenez ce logiciel à la marque de votre site.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez pour en savoir plus.</translation>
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
        <translation>Associez votre site à ce logiciel pour fidéliser vos visiteurs et gagner du trafic. Mettez ici son nom et son lien (voir «&#xa0;Aide&#xa0;»). Cliquez ici pour tout savoir sur le co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travaillez de chez vous&#xa0;! Créez votre entreprise en ligne et gagnez de l’argent. Obtenez ce logiciel à la marque de votre site. Cliquez pour en savoir plus.</translation>
    </message>
    <message>
        <source>Join our mystic forum - Visit %1 Now</source>
        <translation>Forum ésotérique&#xa0;: visitez vite %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds your sign in Egyptian astrology. Qt&apos;s standard options (for example -platform wayland) are accepted as well.</source>
        <translation>Trouve votre signe en astrologie égyptienne. Les options standard de Qt (par exemple -platform wayland) sont également acceptées.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>kemaris: the output could not be written: %1</source>
        <translation>kemaris: impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>kemaris: no graphical display was found</source>
        <translation>kemaris: aucun affichage graphique n’a été trouvé</translation>
    </message>
    <message>
        <source>kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 to 40</source>
        <translation>kemaris: le facteur d’échelle %1 (QT_SCALE_FACTOR) est inutilisable&#xa0;: il doit s’agir d’un nombre compris entre 0.1 et 40</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander maintenant</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Téléchargez %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <translation>Visitez le site de %1</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
</context>
<context>
    <name>PersonalDetailsWindow</name>
    <message>
        <source>Please Fill in Your Personal Details</source>
        <translation>Veuillez saisir vos informations personnelles</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>*First Name:-</source>
        <translation>*Prénom :-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>2e prénom :-</translation>
    </message>
    <message>
        <source>*Last Name:-</source>
        <translation>*Nom :-</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date:-</source>
        <translation>Jour :-</translation>
    </message>
    <message>
        <source>Month:-</source>
        <translation>Mois :-</translation>
    </message>
    <message>
        <source>Year:-</source>
        <translation>Année :-</translation>
    </message>
    <message>
        <source>Get my &amp;Egyptian Astrology Sign</source>
        <translation>Trouver mon &amp;signe astrologique égyptien</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Get My &amp;Egyptian Astrology Sign</source>
        <translation>Trouver mon &amp;signe astrologique égyptien</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour du logiciel</translation>
    </message>
</context>
<context>
    <name>ReferAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Your referral is too long to be sent. Please shorten what you have typed and try again.</source>
        <translation>Votre recommandation est trop longue pour être envoyée. Veuillez raccourcir votre texte et réessayer.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Please check that a web browser is installed and chosen as your default browser.</source>
        <translation>La page Web n’a pas pu être ouverte. Veuillez vérifier qu’un navigateur Web est installé et défini comme navigateur par défaut.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Your Egyptian Astrology Sign is :-</source>
        <translation>Votre signe astrologique égyptien est :-</translation>
    </message>
    <message>
        <source>Ruling Deity :-</source>
        <translation>Divinité régente :-</translation>
    </message>
    <message>
        <source>Appearance :-</source>
        <translation>Représentation :-</translation>
    </message>
    <message>
        <source>Sacred Animal :-</source>
        <translation>Animal sacré :-</translation>
    </message>
    <message>
        <source>Keywords :-</source>
        <translation>Mots-clés :-</translation>
    </message>
    <message>
        <source>Compatible Signs :-</source>
        <translation>Signes compatibles :-</translation>
    </message>
    <message>
        <source>Lucky Color for Male :-</source>
        <translation>Couleur porte-bonheur pour les hommes :-</translation>
    </message>
    <message>
        <source>Lucky Color for Female :-</source>
        <translation>Couleur porte-bonheur pour les femmes :-</translation>
    </message>
    <message>
        <source>Polarity :-</source>
        <translation>Polarité :-</translation>
    </message>
    <message>
        <source>Role :-</source>
        <translation>Rôle :-</translation>
    </message>
    <message>
        <source>Corresponding Zodiac Sign :-</source>
        <translation>Signe du zodiaque correspondant :-</translation>
    </message>
    <message>
        <source>Description of God/ Goddess :-</source>
        <translation>Description du dieu ou de la déesse :-</translation>
    </message>
    <message>
        <source>Characteristics of people under this Sign :-</source>
        <translation>Caractéristiques des natifs de ce signe :-</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written.</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher une mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Format RTF (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved to
%1

%2</source>
        <translation>Le rapport n’a pas pu être enregistré dans
%1

%2</translation>
    </message>
    <message>
        <source>Kemaris report</source>
        <translation>Rapport Kemaris</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
Ce dossier n’existe pas. Vérifiez le nom et réessayez.</translation>
    </message>
    <message>
        <source>%1
This file name is too long. Try again with a shorter name.</source>
        <translation>%1
Ce nom de fichier est trop long. Réessayez avec un nom plus court.</translation>
    </message>
    <message>
        <source>%1
This is a folder. Try again with a file name.</source>
        <translation>%1
Ceci est un dossier. Réessayez avec un nom de fichier.</translation>
    </message>
    <message>
        <source>%1
This is not a file a report can be saved to. Try again with a different name.</source>
        <translation>%1
Ce n’est pas un fichier dans lequel un rapport peut être enregistré. Réessayez avec un autre nom.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Try again with a different file name.</source>
        <translation>%1
Ce fichier est en lecture seule. Réessayez avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Try again with a different folder.</source>
        <translation>%1
Ce dossier est protégé en écriture. Réessayez avec un autre dossier.</translation>
    </message>
    <message>
        <source>%1
is a link to %2, which does not exist yet.
Do you want to save the report there?</source>
        <translation>%1
est un lien vers %2, qui n’existe pas encore.
Voulez-vous y enregistrer le rapport&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Amon Ra</source>
        <translation>Amon-Rê</translation>
    </message>
    <message>
        <source>The Nile and Horus</source>
        <translation>Le Nil et Horus</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculine</translation>
    </message>
    <message>
        <source>Amon-Ra</source>
        <translation>Amon-Rê</translation>
    </message>
    <message>
        <source>Generous, Fruitful and Helpful</source>
        <translation>Généreux, Fécond et Serviable</translation>
    </message>
    <message>
        <source>The god of Creation</source>
        <translation>Le dieu de la Création</translation>
    </message>
    <message>
        <source>Ram and Goose</source>
        <translation>Bélier et oie</translation>
    </message>
    <message>
        <source>A man with blue skin wearing a crown having double feather plumes</source>
        <translation>Un homme à la peau bleue coiffé d’une couronne surmontée de deux plumes</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Anubis</source>
        <translation>Anubis</translation>
    </message>
    <message>
        <source>Bastet and Isis</source>
        <translation>Bastet et Isis</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Terre de Sienne</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>Cunning, Clever, Sympathetic and Persevering</source>
        <translation>Rusé, Astucieux, Compatissant et Persévérant</translation>
    </message>
    <message>
        <source>The god of Death</source>
        <translation>Le dieu de la mort</translation>
    </message>
    <message>
        <source>Jackal</source>
        <translation>Chacal</translation>
    </message>
    <message>
        <source>A jackal headed man</source>
        <translation>Un homme à tête de chacal</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Bastet</source>
        <translation>Bastet</translation>
    </message>
    <message>
        <source>Horus and Sekhmet</source>
        <translation>Horus et Sekhmet</translation>
    </message>
    <message>
        <source>Yellow Ochre</source>
        <translation>Ocre jaune</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Féminine</translation>
    </message>
    <message>
        <source>Anxious and Balanced</source>
        <translation>Anxieux et Équilibré</translation>
    </message>
    <message>
        <source>The goddess of Cats</source>
        <translation>La déesse des chats</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>A cat headed woman</source>
        <translation>Une femme à tête de chat</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Geb</source>
        <translation>Geb</translation>
    </message>
    <message>
        <source>Seth and Horus</source>
        <translation>Seth et Horus</translation>
    </message>
    <message>
        <source>Violet Ochre</source>
        <translation>Ocre violet</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Sensitive, Proud and Modest</source>
        <translation>Sensible, Fier et Modeste</translation>
    </message>
    <message>
        <source>The god of the Earth</source>
        <translation>Le dieu de la Terre</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oie</translation>
    </message>
    <message>
        <source>A man with green skin wearing leaves and with a goose over his head</source>
        <translation>Un homme à la peau verte, vêtu de feuilles, une oie sur la tête</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Horus</source>
        <translation>Horus</translation>
    </message>
    <message>
        <source>Geb and Bastet</source>
        <translation>Geb et Bastet</translation>
    </message>
    <message>
        <source>Red carmine</source>
        <translation>Rouge carmin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Witty, Powerful will and Impatient</source>
        <translation>Spirituel, Volontaire et Impatient</translation>
    </message>
    <message>
        <source>The god of Pharaoh</source>
        <translation>Le dieu du pharaon</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>A man falcon headed man</source>
        <translation>Un homme à tête de faucon</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>Isis</translation>
    </message>
    <message>
        <source>Osiris and Thoth</source>
        <translation>Osiris et Thot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Active, Confident, Respectable and Outspoken</source>
        <translation>Actif, Confiant, Respectable et Franc</translation>
    </message>
    <message>
        <source>The goddess of Motherhood.</source>
        <translation>La déesse de la maternité.</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>A woman wearing the hieroglyph on her head</source>
        <translation>Une femme coiffée du hiéroglyphe du trône</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Mut</source>
        <translation>Mout</translation>
    </message>
    <message>
        <source>Amon-Ra and Thoth</source>
        <translation>Amon-Rê et Thot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Ironic</source>
        <translation>Ironique</translation>
    </message>
    <message>
        <source>The Creator goddess</source>
        <translation>La déesse créatrice</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Vautour</translation>
    </message>
    <message>
        <source>A woman with the wings of a vulture</source>
        <translation>Une femme aux ailes de vautour</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>The Nile</source>
        <translation>Le Nil</translation>
    </message>
    <message>
        <source>Amon-Ra and Seth</source>
        <translation>Amon-Rê et Seth</translation>
    </message>
    <message>
        <source>Deep red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Deep blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Nile</source>
        <translation>Le Nil</translation>
    </message>
    <message>
        <source>Peace loving, Practical and Logical minded</source>
        <translation>Pacifique, Pragmatique et Logique</translation>
    </message>
    <message>
        <source>The goddess of who saved the Nile</source>
        <translation>La déesse qui a sauvé le Nil</translation>
    </message>
    <message>
        <source>Antelope</source>
        <translation>Antilope</translation>
    </message>
    <message>
        <source>A woman with antelope horns</source>
        <translation>Une femme aux cornes d’antilope</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Osiris</source>
        <translation>Osiris</translation>
    </message>
    <message>
        <source>Isis and Thoth</source>
        <translation>Isis et Thot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dual Personality and Indecisive</source>
        <translation>Double personnalité et Indécis</translation>
    </message>
    <message>
        <source>The god of after life</source>
        <translation>Le dieu de l’au-delà</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>A mummy like green skinned man</source>
        <translation>Un homme à la peau verte, semblable à une momie</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Sekhmet</source>
        <translation>Sekhmet</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Intelligent, Observant and Authoritative</source>
        <translation>Intelligent, Observateur et Plein d’autorité</translation>
    </message>
    <message>
        <source>The goddess of War</source>
        <translation>La déesse de la guerre</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>A lion headed woman</source>
        <translation>Une femme à tête de lionne</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Seth</source>
        <translation>Seth</translation>
    </message>
    <message>
        <source>Geb and The Nile</source>
        <translation>Geb et le Nil</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Irrational and Perfectionist</source>
        <translation>Irrationnel et Perfectionniste</translation>
    </message>
    <message>
        <source>The god of Evil</source>
        <translation>Le dieu du Mal</translation>
    </message>
    <message>
        <source>The legendary &apos;Seth&apos; animal</source>
        <translation>Le légendaire «&#xa0;animal de Seth&#xa0;»</translation>
    </message>
    <message>
        <source>Sometimes seen as a pig or a hippopotamus, a man with a donkey head</source>
        <translation>Un homme à tête d’âne, parfois représenté sous la forme d’un cochon ou d’un hippopotame</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Thoth</source>
        <translation>Thot</translation>
    </message>
    <message>
        <source>Isis and Bastet</source>
        <translation>Isis et Bastet</translation>
    </message>
    <message>
        <source>Kind, Enthusiastic and Brave</source>
        <translation>Bienveillant, Enthousiaste et Courageux</translation>
    </message>
    <message>
        <source>The god of Wisdom</source>
        <translation>Le dieu de la sagesse</translation>
    </message>
    <message>
        <source>Baboon and Ibis</source>
        <translation>Babouin et ibis</translation>
    </message>
    <message>
        <source>A baboon or an ibis headed man</source>
        <translation>Un babouin, ou un homme à tête d’ibis</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
</context>
<context>
    <name>SiteMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site Web</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Gagner de l’argent en &amp;ligne</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>L’application est déjà en cours d’exécution.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.
Voulez-vous vérifier s’il existe une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter First Name!</source>
        <translation>Veuillez saisir votre prénom&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Last Name !</source>
        <translation>Veuillez saisir votre nom&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>Veuillez saisir une date valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez saisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Veuillez ne saisir que des lettres.</translation>
    </message>
</context>
</TS>
