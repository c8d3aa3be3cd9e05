<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>Clique para visitar %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidade de negócio em casa. Abra seu negócio na web e ganhe dinheiro online. Tenha este software só com a marca do seu site.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui e saiba mais.</translation>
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
        <translation>Ponha a marca do seu site neste software. Aumente a fidelidade e o tráfego do site. Coloque aqui o nome e o link dele. Veja a “Ajuda”. Clique aqui e saiba mais sobre co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidade de negócio em casa. Abra seu negócio na web e ganhe dinheiro online. Tenha este software só com a marca do seu site. Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Join our mystic forum - Visit %1 Now</source>
        <translation>Entre no fórum místico: visite já %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds your sign in Egyptian astrology. Qt&apos;s standard options (for example -platform wayland) are accepted as well.</source>
        <translation>Descobre o seu signo na astrologia egípcia. As opções padrão do Qt (por exemplo, -platform wayland) também são aceitas.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: “%1”.</translation>
    </message>
    <message>
        <source>kemaris: the output could not be written: %1</source>
        <translation>kemaris: não foi possível gravar a saída: %1</translation>
    </message>
    <message>
        <source>kemaris: no graphical display was found</source>
        <translation>kemaris: nenhuma tela gráfica foi encontrada</translation>
    </message>
    <message>
        <source>kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 to 40</source>
        <translation>kemaris: o fator de escala %1 (QT_SCALE_FACTOR) não pode ser usado: deve ser um número entre 0.1 e 40</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique e visite %1 agora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indicar &amp;agora</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Baixe os programas da %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1</source>
        <translation>Clique para visitar %1</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Por favor, informe endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Por favor, informe um endereço de e-mail válido</translation>
    </message>
</context>
<context>
    <name>PersonalDetailsWindow</name>
    <message>
        <source>Please Fill in Your Personal Details</source>
        <translation>Preencha seus dados pessoais</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>*First Name:-</source>
        <translation>*Nome:-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>2º nome:-</translation>
    </message>
    <message>
        <source>*Last Name:-</source>
        <translation>*Sobrenome:-</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date:-</source>
        <translation>Dia:-</translation>
    </message>
    <message>
        <source>Month:-</source>
        <translation>Mês:-</translation>
    </message>
    <message>
        <source>Year:-</source>
        <translation>Ano:-</translation>
    </message>
    <message>
        <source>Get my &amp;Egyptian Astrology Sign</source>
        <translation>Ver meu &amp;signo na astrologia egípcia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Get My &amp;Egyptian Astrology Sign</source>
        <translation>Ver meu &amp;signo na astrologia egípcia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar &amp;atualização do software</translation>
    </message>
</context>
<context>
    <name>ReferAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Your referral is too long to be sent. Please shorten what you have typed and try again.</source>
        <translation>Sua indicação é longa demais para ser enviada. Encurte o que você digitou e tente novamente.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Please check that a web browser is installed and chosen as your default browser.</source>
        <translation>Não foi possível abrir a página da web. Verifique se há um navegador instalado e definido como navegador padrão.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Por favor, digite seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Por favor, digite sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Por favor, digite o nome do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Por favor, digite o e-mail do seu amigo</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Your Egyptian Astrology Sign is :-</source>
        <translation>Seu signo na astrologia egípcia é :-</translation>
    </message>
    <message>
        <source>Ruling Deity :-</source>
        <translation>Divindade regente :-</translation>
    </message>
    <message>
        <source>Appearance :-</source>
        <translation>Aparência :-</translation>
    </message>
    <message>
        <source>Sacred Animal :-</source>
        <translation>Animal sagrado :-</translation>
    </message>
    <message>
        <source>Keywords :-</source>
        <translation>Palavras-chave :-</translation>
    </message>
    <message>
        <source>Compatible Signs :-</source>
        <translation>Signos compatíveis :-</translation>
    </message>
    <message>
        <source>Lucky Color for Male :-</source>
        <translation>Cor da sorte para homens :-</translation>
    </message>
    <message>
        <source>Lucky Color for Female :-</source>
        <translation>Cor da sorte para mulheres :-</translation>
    </message>
    <message>
        <source>Polarity :-</source>
        <translation>Polaridade :-</translation>
    </message>
    <message>
        <source>Role :-</source>
        <translation>Função :-</translation>
    </message>
    <message>
        <source>Corresponding Zodiac Sign :-</source>
        <translation>Signo do zodíaco correspondente :-</translation>
    </message>
    <message>
        <source>Description of God/ Goddess :-</source>
        <translation>Descrição do deus/da deusa :-</translation>
    </message>
    <message>
        <source>Characteristics of people under this Sign :-</source>
        <translation>Características das pessoas nascidas sob este signo :-</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written.</source>
        <translation>Só foi possível gravar %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Verificar a&amp;tualização do software</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Formato Rich Text (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved to
%1

%2</source>
        <translation>Não foi possível salvar o relatório em
%1

%2</translation>
    </message>
    <message>
        <source>Kemaris report</source>
        <translation>Relatório do Kemaris</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
This folder does not exist. Check the name and try again.</source>
        <translation>%1
Esta pasta não existe. Verifique o nome e tente novamente.</translation>
    </message>
    <message>
        <source>%1
This file name is too long. Try again with a shorter name.</source>
        <translation>%1
Este nome de arquivo é longo demais. Tente novamente com um nome mais curto.</translation>
    </message>
    <message>
        <source>%1
This is a folder. Try again with a file name.</source>
        <translation>%1
Isto é uma pasta. Tente novamente com um nome de arquivo.</translation>
    </message>
    <message>
        <source>%1
This is not a file a report can be saved to. Try again with a different name.</source>
        <translation>%1
Não é um arquivo em que se possa salvar um relatório. Tente novamente com outro nome.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Try again with a different file name.</source>
        <translation>%1
Este arquivo é somente leitura. Tente novamente com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Try again with a different folder.</source>
        <translation>%1
Esta pasta está protegida contra gravação. Tente novamente com outra pasta.</translation>
    </message>
    <message>
        <source>%1
is a link to %2, which does not exist yet.
Do you want to save the report there?</source>
        <translation>%1
é um link para %2, que ainda não existe.
Deseja salvar o relatório lá?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Amon Ra</source>
        <translation>Amon-Rá</translation>
    </message>
    <message>
        <source>The Nile and Horus</source>
        <translation>O Nilo e Hórus</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Amon-Ra</source>
        <translation>Amon-Rá</translation>
    </message>
    <message>
        <source>Generous, Fruitful and Helpful</source>
        <translation>Generoso, Produtivo e Prestativo</translation>
    </message>
    <message>
        <source>The god of Creation</source>
        <translation>O deus da Criação</translation>
    </message>
    <message>
        <source>Ram and Goose</source>
        <translation>Carneiro e Ganso</translation>
    </message>
    <message>
        <source>A man with blue skin wearing a crown having double feather plumes</source>
        <translation>Um homem de pele azul usando uma coroa com duas plumas</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Anubis</source>
        <translation>Anúbis</translation>
    </message>
    <message>
        <source>Bastet and Isis</source>
        <translation>Bastet e Ísis</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesim</translation>
    </message>
    <message>
        <source>Cunning, Clever, Sympathetic and Persevering</source>
        <translation>Astuto, Esperto, Compreensivo e Perseverante</translation>
    </message>
    <message>
        <source>The god of Death</source>
        <translation>O deus da Morte</translation>
    </message>
    <message>
        <source>Jackal</source>
        <translation>Chacal</translation>
    </message>
    <message>
        <source>A jackal headed man</source>
        <translation>Um homem com cabeça de chacal</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Bastet</source>
        <translation>Bastet</translation>
    </message>
    <message>
        <source>Horus and Sekhmet</source>
        <translation>Hórus e Sekhmet</translation>
    </message>
    <message>
        <source>Yellow Ochre</source>
        <translation>Ocre-amarelo</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Anxious and Balanced</source>
        <translation>Ansioso e Equilibrado</translation>
    </message>
    <message>
        <source>The goddess of Cats</source>
        <translation>A deusa dos Gatos</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>A cat headed woman</source>
        <translation>Uma mulher com cabeça de gato</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Geb</source>
        <translation>Geb</translation>
    </message>
    <message>
        <source>Seth and Horus</source>
        <translation>Seth e Hórus</translation>
    </message>
    <message>
        <source>Violet Ochre</source>
        <translation>Ocre-violeta</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sensitive, Proud and Modest</source>
        <translation>Sensível, Orgulhoso e Modesto</translation>
    </message>
    <message>
        <source>The god of the Earth</source>
        <translation>O deus da Terra</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>A man with green skin wearing leaves and with a goose over his head</source>
        <translation>Um homem de pele verde, coberto de folhas e com um ganso sobre a cabeça</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Horus</source>
        <translation>Hórus</translation>
    </message>
    <message>
        <source>Geb and Bastet</source>
        <translation>Geb e Bastet</translation>
    </message>
    <message>
        <source>Red carmine</source>
        <translation>Vermelho-carmim</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Witty, Powerful will and Impatient</source>
        <translation>Espirituoso, de Vontade Forte e Impaciente</translation>
    </message>
    <message>
        <source>The god of Pharaoh</source>
        <translation>O deus do Faraó</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>A man falcon headed man</source>
        <translation>Um homem com cabeça de falcão</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>Ísis</translation>
    </message>
    <message>
        <source>Osiris and Thoth</source>
        <translation>Osíris e Thoth</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Active, Confident, Respectable and Outspoken</source>
        <translation>Ativo, Confiante, Respeitável e Franco</translation>
    </message>
    <message>
        <source>The goddess of Motherhood.</source>
        <translation>A deusa da Maternidade.</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>Carneiro</translation>
    </message>
    <message>
        <source>A woman wearing the hieroglyph on her head</source>
        <translation>Uma mulher com o hieróglifo do trono sobre a cabeça</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>Mut</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Amon-Ra and Thoth</source>
        <translation>Amon-Rá e Thoth</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Ironic</source>
        <translation>Irônico</translation>
    </message>
    <message>
        <source>The Creator goddess</source>
        <translation>A deusa Criadora</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Abutre</translation>
    </message>
    <message>
        <source>A woman with the wings of a vulture</source>
        <translation>Uma mulher com asas de abutre</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>The Nile</source>
        <translation>O Nilo</translation>
    </message>
    <message>
        <source>Amon-Ra and Seth</source>
        <translation>Amon-Rá e Seth</translation>
    </message>
    <message>
        <source>Deep red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Deep blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Nile</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <source>Peace loving, Practical and Logical minded</source>
        <translation>Amante da Paz, Prático e de Raciocínio Lógico</translation>
    </message>
    <message>
        <source>The goddess of who saved the Nile</source>
        <translation>A deusa que salvou o Nilo</translation>
    </message>
    <message>
        <source>Antelope</source>
        <translation>Antílope</translation>
    </message>
    <message>
        <source>A woman with antelope horns</source>
        <translation>Uma mulher com chifres de antílope</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Osiris</source>
        <translation>Osíris</translation>
    </message>
    <message>
        <source>Isis and Thoth</source>
        <translation>Ísis e Thoth</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dual Personality and Indecisive</source>
        <translation>Dupla Personalidade e Indeciso</translation>
    </message>
    <message>
        <source>The god of after life</source>
        <translation>O deus da vida após a morte</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>A mummy like green skinned man</source>
        <translation>Um homem de pele verde, semelhante a uma múmia</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Sekhmet</source>
        <translation>Sekhmet</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Intelligent, Observant and Authoritative</source>
        <translation>Inteligente, Observador e com Autoridade</translation>
    </message>
    <message>
        <source>The goddess of War</source>
        <translation>A deusa da Guerra</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>A lion headed woman</source>
        <translation>Uma mulher com cabeça de leoa</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Seth</source>
        <translation>Seth</translation>
    </message>
    <message>
        <source>Geb and The Nile</source>
        <translation>Geb e o Nilo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Irrational and Perfectionist</source>
        <translation>Irracional e Perfeccionista</translation>
    </message>
    <message>
        <source>The god of Evil</source>
        <translation>O deus do Mal</translation>
    </message>
    <message>
        <source>The legendary &apos;Seth&apos; animal</source>
        <translation>O lendário animal de “Seth”</translation>
    </message>
    <message>
        <source>Sometimes seen as a pig or a hippopotamus, a man with a donkey head</source>
        <translation>Às vezes visto como um porco ou um hipopótamo; um homem com cabeça de burro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Thoth</source>
        <translation>Thoth</translation>
    </message>
    <message>
        <source>Isis and Bastet</source>
        <translation>Ísis e Bastet</translation>
    </message>
    <message>
        <source>Kind, Enthusiastic and Brave</source>
        <translation>Bondoso, Entusiasmado e Corajoso</translation>
    </message>
    <message>
        <source>The god of Wisdom</source>
        <translation>O deus da Sabedoria</translation>
    </message>
    <message>
        <source>Baboon and Ibis</source>
        <translation>Babuíno e Íbis</translation>
    </message>
    <message>
        <source>A baboon or an ibis headed man</source>
        <translation>Um babuíno ou um homem com cabeça de íbis</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
</context>
<context>
    <name>SiteMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganhe dinheiro &amp;online</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este software.
Deseja verificar se há uma atualização?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter First Name!</source>
        <translation>Por favor, digite o nome!</translation>
    </message>
    <message>
        <source>Please Enter Last Name !</source>
        <translation>Por favor, digite o sobrenome!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>Por favor, informe uma data válida!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Por favor, informe uma data ou um mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Por favor, digite apenas letras</translation>
    </message>
</context>
</TS>
