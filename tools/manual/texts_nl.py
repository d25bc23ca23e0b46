"""The Dutch manual: written for a child who learns to read music, and for the parents.
A picture is written [[Name|alt text]] and becomes assets/Anleitung-Name-nl.png."""

NL = {
    "lang": "nl", "suffix": "-nl", "title": "Lesmora – Handleiding", "contents": "Inhoud",
    "top": "terug naar boven",
    "intro": "Met Lesmora leer je noten lezen – zo goed dat je een noot straks herkent zodra "
             "je hem ziet. Het programma laat je een noot zien en jij zegt welke het is: met de "
             "muis, met het toetsenbord, op de piano op het scherm of op een echt keyboard. "
             "Deze handleiding is voor jou en voor je ouders. Lees hem gerust samen! Het "
             "laatste deel is voor docenten.",
    "names": {
        "start": "De eerste keer starten",
        "startseite": "Het startscherm",
        "bildschirm": "Het scherm tijdens het oefenen",
        "methoden": "De oefenvormen",
        "arbeitsschritte": "De drie stappen",
        "antworten": "Vier manieren om te antwoorden",
        "rhythmus": "Ritme lezen en spelen",
        "lektion": "Lessen en boeken",
        "assistent": "Zelf lessen maken",
        "pruefung": "De toets en je resultaat",
        "fortschritt": "Je voortgang",
        "einstellungen": "De instellingen",
        "midi": "Een MIDI-keyboard aansluiten",
        "mikrofon": "Antwoorden met een microfoon",
        "lehrer": "Voor docenten: de resultatenserver en het dashboard",
        "dateien": "Waar Lesmora zijn bestanden bewaart"},
    "body": {
        "start": """
<p>De allereerste keer dat Lesmora start, kijkt het welke taal je computer spreekt. Staat je
computer op Nederlands, dan spreekt Lesmora Nederlands, en ook de oefenboeken hebben dan
Nederlandse namen. Lesmora kent zeven talen: Engels, Duits, Frans, Italiaans, Spaans,
Nederlands en Pools. Spreekt je computer geen van die talen, dan begint Lesmora in het
Engels. Je kunt de
taal altijd veranderen: open <b>Opties – Instellingen</b> en kies een taal in de lijst
<b>Language/Sprache</b> op de eerste pagina. Lesmora onthoudt je keuze voor de volgende
keer.</p>
<p>Daarna vraagt Lesmora je <b>voornaam</b>. Typ hem in en klik op <b>Klaar</b>. De naam
heeft minstens drie letters van A tot Z nodig, zonder spaties, cijfers of letters met een
accent. Lesmora vraagt de naam elke keer dat het start. Zo kunnen broers en zussen samen één
computer gebruiken, en houdt ieder zijn eigen voortgang.</p>
<p>Is de naam nieuw, dan volgt een korte <b>muistest</b>. Er staan drie knoppen naast
elkaar, en op één ervan staat <b>HIER</b>. Klik steeds op de knop met HIER, elf keer achter
elkaar. Na elke klik springt het woord naar een andere knop. Zo weet Lesmora hoe snel jij met
de muis bent. Geen zorgen: voor deze test kun je niet zakken! Je kunt hem later opnieuw doen
met <b>Opties – Muistest</b>, en een andere naam invullen met <b>Opties – Voornaam
invullen</b>.</p>
""",
        "startseite": """
[[Start|Het startscherm: de les van nu, de knoppen voor de stappen en de oefenvormen]]
<p>Zolang er geen oefening loopt, laat Lesmora het <b>startscherm</b> zien. Alles wat je nodig
hebt, staat bij elkaar:</p>
<ul>
<li>Bovenaan zie je het <b>boek</b> en de <b>les</b> waar je mee bezig bent: de naam van de
les, de sleutel, de toonsoort en het niveau. Een kleine notenbalk laat zien welke noten de
les gebruikt.</li>
<li>Drie grote knoppen starten de drie stappen: <b>Leren en kijken</b>, <b>Oefenen</b> en
<b>Toets</b>.</li>
<li>Daaronder kies je de oefenvorm: <b>Losse noten</b>, <b>Lopende noten</b> of <b>Woorden
raden</b>. Een ritmeles biedt alleen <b>Ritme</b>; bij alle andere lessen is die knop
grijs.</li>
<li><b>Les kiezen …</b> opent de lessenlijst, waar je een andere les uitzoekt.</li>
</ul>
<p>De eerste keer staat er ook een tip: „Kies een les en druk dan op Oefenen. Antwoord met de
knoppen, de letters C–B op je toetsenbord, de piano of een MIDI-keyboard.”</p>
<p>Elke knop op het startscherm doet precies hetzelfde als het menu-item dat erbij hoort,
dus gebruik wat je het fijnst vindt. Na elke oefening kom je hier terug, bijvoorbeeld als je
een resultaatpagina met het kruisje sluit of als je een nieuwe les hebt gekozen.</p>
<p class="tipp">Voor ouders: het startscherm laat altijd de les zien waar uw kind mee bezig
is. Eén blik en u weet hoe ver het is.</p>
""",
        "bildschirm": """
[[Bildschirm|Het scherm bij het oefenen met lopende noten, de tellers en de piano]]
<p>Tijdens het oefenen ziet het scherm er zo uit:</p>
<ul>
<li><b>Het notenpapier</b> linksboven, met de notenbalk. Hier verschijnen de noten die je
moet benoemen. Erboven staat wat je aan het doen bent, bijvoorbeeld „Oefenen: welke noten
zijn dit?”. De noot die aan de beurt is, heeft een groene achtergrond.</li>
<li><b>De tellers</b> rechtsboven. Bij het oefenen tonen ze <b>Tijd</b>, <b>Goed</b> en
<b>Fout</b>. Bij de toets tonen ze de tijd, de <b>Vragen</b> die nog over zijn en de
<b>Levens</b> die je nog hebt.</li>
<li><b>De piano</b> onderaan, of het <b>knoppenveld</b> met 21 knoppen voor de nootnamen.
Welke van de twee je krijgt, hangt af van de oefenvorm.</li>
<li><b>De menu's</b> helemaal bovenaan: <b>Start</b>, <b>Oefenvorm</b> en <b>Opties</b>.</li>
</ul>
<p>Je kunt de piano, het knoppenveld en de notenbalk met de muis naar een andere plek
slepen. Het kleine <b>Zoom</b>-knopje links van de piano maakt hem groter. Na een paar klikken
is hij weer even groot als in het begin.</p>
<p>Dit staat er in de menu's:</p>
<ul>
<li><b>Start</b>: <b>Les kiezen</b>, <b>Ander boek</b>, <b>Les maken</b> en
<b>Afsluiten</b>.</li>
<li><b>Oefenvorm</b>: <b>Losse noten</b>, <b>Lopende noten</b>, <b>Woorden raden</b> en
<b>Ritme</b>;
daaronder de <b>Stappen</b> <b>1. Leren en kijken</b>, <b>2. Oefenen</b>, <b>3. Toets</b>,
en helemaal onderaan <b>Stop</b>. <b>Dictee</b> is grijs: dat bestaat nog niet.</li>
<li><b>Opties</b>: <b>Over Lesmora</b>, <b>Instellingen</b>, <b>Website van Corvello</b> (de
website van de maker), <b>Help</b> (deze handleiding), <b>Voortgang</b>, <b>Voornaam
invullen</b>, <b>Leerlingcode bekijken</b> en <b>Muistest</b>.</li>
</ul>
<p><b>Stop</b> beëindigt elke oefening en brengt je terug naar het startscherm.</p>
""",
        "methoden": """
<p>De oefenvorm bepaalt hoe de noten naar je toe komen. Kies die op het startscherm of in het
menu <b>Oefenvorm</b>:</p>
<ul>
<li><b>Losse noten</b>: de ene noot na de andere verschijnt op een kleine notenbalk. Je
antwoordt met het knoppenveld, de 21 knoppen met de nootnamen. Het octaaf maakt hier niet
uit: een C is een C, hoog of laag.</li>
<li><b>Lopende noten</b>: de noten schuiven in hele maten van rechts naar links, net als in
een echt muziekstuk. In sommige lessen speel je met twee handen op twee notenbalken. Je
antwoordt op de piano.</li>
<li><b>Woorden raden</b>: een woord is in noten geschreven. Lees de noten en typ de letters
één voor één op het toetsenbord. De woorden zijn Duitse woorden, zoals „Badegast” (een
badgast). In het Duits heet onze B een H, dus voor die noot typ je H. Daarom heet dit
menu-item in het Nederlands <b>Woorden raden (Duits)</b>. Het is heel leuk zodra je een paar
noten kent.</li>
</ul>
<p>Daarnaast is er de oefenvorm <b>Ritme</b>. Daar telt niet alleen welke noot er komt,
maar vooral <i>wanneer</i> je hem speelt. Alles daarover staat bij <a
href="#rhythmus">Ritme lezen en spelen</a>.</p>
[[Einzelnoten|Losse noten: één noot op een kleine notenbalk en het veld met 21 knoppen voor de nootnamen]]
""",
        "arbeitsschritte": """
<p>Elke oefenvorm heeft stappen. Je vindt ze als grote knoppen op het startscherm, en in het
menu <b>Oefenvorm</b> onder <b>Stappen</b>:</p>
<ol>
<li><b>Leren en kijken</b>: alle noten van de les worden getoond. Elke noot die je speelt,
wordt opgeschreven en benoemd, hoe je hem ook speelt. Er is geen klok en je kunt hier
niets fout doen. Gewoon kijken, proberen en luisteren! Deze stap gebruikt altijd lopende
noten.</li>
<li><b>Oefenen</b>: nu ga je trainen. De klok loopt, en Lesmora telt je goede en foute
antwoorden. Noten die je vaak door elkaar haalt, komen vaker terug. Zo oefen je precies wat
nog moeilijk is.</li>
<li><b>Toets</b>: laat zien wat je kunt! Lees verder bij
<a href="#pruefung">De toets en je resultaat</a>.</li>
</ol>
[[Lernen|Leren en kijken: de noot die je speelde staat met zijn naam op de notenbalk]]
<p>Niet elke oefenvorm heeft alle drie de stappen. <b>Losse noten</b> heeft oefenen en de
toets; <b>Woorden raden</b> heeft alleen oefenen.</p>
<p class="tipp">Zo oefen je het best: begin met <b>Leren en kijken</b> tot je de noten kent.
Oefen dan een paar dagen, tien minuten per dag. Gaat het oefenen goed, probeer dan de
toets.</p>
""",
        "antworten": """
<p>Je kunt op vier manieren antwoorden. Kies de manier die je het fijnst vindt; je mag zelfs
midden in een oefening wisselen.</p>
<ol>
<li><b>Het knoppenveld</b>: 21 knoppen, één voor elke nootnaam. Dat zijn de zeven letters
C, D, E, F, G, A en B, elk ook met een mol en met een kruis, bijvoorbeeld Ces, C en Cis.
Klik op de naam van de noot. De noten van grijze knoppen komen in deze les niet voor. Een fout antwoord
kleurt rood. Zit je er bij het oefenen twee keer naast, dan laat een groene knop je het
goede antwoord zien.</li>
<li><b>Het toetsenbord van de computer</b>: typ gewoon de letter: C, D, E, F, G, A of B.
Houd tegelijk de pijltjestoets <b>omhoog</b> ingedrukt voor een kruis: C wordt Cis. Houd de
pijltjestoets <b>omlaag</b> ingedrukt voor een mol: D wordt Des, en B wordt Bes. Lesmora
neemt ook H aan voor B, want zo heet die noot in het Duits.</li>
<li><b>De piano op het scherm</b>: klik op de toets. Hij klinkt, en je antwoord telt. Hier
telt ook het octaaf: speel de noot precies waar hij op de notenbalk staat. Grijze toetsen
horen niet bij de les.</li>
<li><b>Een MIDI-keyboard</b>: speel de noot op je keyboard of digitale piano. Hoe je het
aansluit, lees je bij <a href="#midi">Een MIDI-keyboard aansluiten</a>.</li>
</ol>
<p>Elk antwoord wordt meteen nagekeken. Een knop of toets waar je op klikt, klinkt ook, zodat
je meteen hoort hoe de noot klinkt.</p>
""",
        "rhythmus": """
<p>Muziek lezen is niet alleen weten <i>welke</i> noot er komt, maar ook <i>wanneer</i> hij
komt. Dat oefen je met de oefenvorm <b>Ritme</b> in het menu <b>Oefenvorm</b>. Je kunt hem
kiezen zodra er een les uit het boek <b>Ritme</b> is ingesteld: kies onder <b>Start – Ander
boek</b> het boek <b>Ritme</b> en daarin een les. Zolang er een ritmeles is ingesteld, zijn
de andere oefenvormen grijs, en de drie grote knoppen op het startscherm starten het
ritme.</p>
<p>Het boek begint heel langzaam met kwartnoten en halve noten in de 4/4-maat. Daarna komen
rusten, de hele noot, de 2/4- en de 3/4-maat, achtste noten, gepunteerde noten,
overbindingen, zestiende noten, de 6/8- en de 3/8-maat, triolen en syncopen. In de laatste
lessen speel je ritme en noten samen. De hele tijd tikt er een metronoom mee. De eerste tik
van elke maat klinkt hoger: dat is de eerste tel.</p>
<h3>De notenwaarden</h3>
<p>Een <b>kwartnoot</b> duurt één tel, een <b>halve noot</b> twee en een <b>hele noot</b>
vier. Twee <b>achtste noten</b> passen in een kwartnoot, en vier <b>zestiende noten</b> ook.
Een punt achter een noot maakt hem de helft langer: een gepunteerde halve noot duurt drie
tellen. Een overbindingsboog maakt van twee noten één lange noot, die je maar één keer
aanslaat. Bij een <b>triool</b> delen drie achtste noten samen één kwarttel. In de 6/8-maat
tel je twee grote tellen van elk drie achtste noten. Elke noot heeft zijn eigen
<b>rust</b>: daar speel je niets, maar je telt gewoon door.</p>
<h3>Leren en kijken</h3>
<p>Lesmora speelt de maten voor je, met de metronoom erbij. Een dun rechtop staand lijntje
loopt door de noten en laat zien waar de muziek is. Luister, lees mee en tel zachtjes mee:
„een – twee – drie – vier”, en bij achtste noten „een en twee en”.</p>
<h3>Oefenen</h3>
<p>Eerst tikt de metronoom een hele maat alleen: dat is de voortel. Tel mee, maar speel nog
niet. Daarna speel je de maat op tempo. Elke noot is één tik: druk op de <b>spatiebalk</b>,
op een willekeurige toets van je MIDI-keyboard, of klik met de muis op de notenbalk. Als
je met een microfoon antwoordt, kun je ook in je handen klappen of op de tafel tikken. In
de lessen met noten speel je de goede noot, en precies op het goede moment.</p>
[[Rhythmus|Een gespeelde maat: groene, oranje en rode streepjes boven de noten en een rode cirkel om een gemiste noot]]
<p>Boven elke noot laat een klein teken zien hoe je hem geraakt hebt:</p>
<ul>
<li>een <b>groen streepje</b>: op tijd. Goed zo!</li>
<li>een <b>oranje streepje</b> links van de noot: te vroeg; rechts: te laat. Hoe verder het
streepje van het midden staat, hoe verder je ernaast zat.</li>
<li>een <b>rode cirkel</b> om de noot: gemist, die noot heb je niet gespeeld.</li>
<li>een <b>rood streepje</b> waar geen noot begint: een tik te veel, bijvoorbeeld op een
overbinding of in een rust.</li>
</ul>
<p>De tellers tellen de goede en de foute tikken. Dan komt de volgende maat, weer met een
voortel. Was de maat netjes, dan gaat het tempo een beetje omhoog. Ging er veel mis, dan
gaat het weer omlaag. Zo oefen je altijd in het tempo dat op dat moment bij je past.</p>
<h3>Toets</h3>
<p>Na één maat voortel speel je een rij maten achter elkaar, zonder te stoppen en in een
vast tempo: 8, 12 of 16 maten, afhankelijk van het niveau. Elke noot is een vraag. Een
gemiste noot, een tik te veel of een verkeerde noot kost een leven. Daarna komt de
resultaatpagina met het oordeel en, als dat nodig is, de geheime code voor de docent,
precies zoals bij de andere toetsen (zie <a href="#pruefung">De toets en je
resultaat</a>).</p>
<p class="tipp">Tips van je docent: tel altijd mee, in het begin gerust hardop. Luister naar
de eerste, hogere tik, want dat is de eerste tel. Met een koptelefoon of een MIDI-keyboard
meet Lesmora het nauwkeurigst. Een Bluetooth-speaker of een draadloze koptelefoon brengt het
geluid te laat bij je oor, en dan lijkt het of je te laat bent. Neem dan liever een
koptelefoon met snoer of de luidsprekers van de computer.</p>
""",
        "lektion": """
<p>Lessen staan in <b>oefenboeken</b>. Lesmora heeft al een heleboel boeken: van de
basiscursus en de toonsoorten tot de sleutels van altviool, cello, gitaar en contrabas, de
mineurtoonsoorten, en de eerste noten voor je eigen instrument: blokfluit, dwarsfluit,
klarinet, saxofoon, trompet, hoorn, viool, altviool, cello, gitaar, basgitaar of je stem. In
het menu <b>Start</b> opent <b>Les kiezen</b> het boek waarmee je oefent. Op het
startscherm doet <b>Les kiezen …</b> hetzelfde.</p>
[[Lektionen|De lessenlijst: links de lessen, rechts het voorbeeld met de noten]]
<p>Links staat de lijst met lessen, rechts het voorbeeld. Daar zie je de naam, een korte
beschrijving, het niveau, de toonsoort en de notenbalk. Je leest er ook hoeveel vragen,
hoeveel tijd en hoeveel levens de toets heeft, en een kleine notenbalk laat alle noten van
de les zien. <b>Alle</b>, <b>Beginners</b>, <b>Halfgevorderden</b> en <b>Experts</b> laten
alleen de lessen zien die bij jou passen.</p>
<ul>
<li>Klik op een les en dan op <b>OK</b>. Dubbelklikken op de les gaat ook.</li>
<li>Mag je bij de les zelf de notenbalk kiezen, kies dan onderaan <b>Sol</b> (de
solsleutel), <b>Bas</b> (de bassleutel) of allebei.</li>
<li>Mag je bij de les zelf de toonsoort kiezen, dan verschijnt de <b>kwintencirkel</b>. Klik
op de toonsoort waarin je wilt oefenen.</li>
<li>De toets <b>Esc</b> sluit het venster en verandert niets.</li>
</ul>
[[Quintenzirkel|De kwintencirkel: klik hier op de toonsoort]]
<p><b>Ander boek</b> in het menu <b>Start</b> toont alle <b>oefenboeken</b>. Kies een boek
en klik op <b>OK</b> om de lessen ervan te zien. Een nieuw boek brengt nieuwe lessen; je
instellingen en je voortgang blijven zoals ze zijn.</p>
""",
        "assistent": """
<p>Wil je precies de noten van je nieuwe pianostuk oefenen? Maak dan een eigen les! Kies
<b>Les maken</b> in het menu <b>Start</b>. De <b>lesassistent</b> neemt je stap voor
stap mee langs alles wat een les nodig heeft:</p>
<ol>
<li>de toonsoort, en welke kruisen en mollen mogen voorkomen;</li>
<li>de notenbalken: alleen solsleutel, alleen bassleutel, of allebei;</li>
<li>de noten zelf: die zet je op een piano aan en uit;</li>
<li>een voorbeeld van je noten;</li>
<li>de grootste sprong tussen twee noten, wanneer de oefening stopt, of de les voor twee handen
is, en voor wie hij bedoeld is;</li>
<li>en als laatste een naam en een korte beschrijving.</li>
</ol>
[[Assistent|De lesassistent: zet de noten van de les op de piano aan en uit]]
<p>Met <b>Verder</b> en <b>Terug</b> ga je door de stappen, en <b>Help</b> opent deze
handleiding. De balk onderaan laat zien hoe ver je al bent. Aan het eind bewaart Lesmora de
les in het boek <b>Mijn lessen</b> en vertelt je waar hij staat. Je vindt hem daar altijd
terug met <b>Ander boek</b>. Het boek heeft plaats voor 99 eigen lessen.</p>
<p class="tipp">Voor ouders en docenten: met de assistent zet u de noten van een nieuw stuk
klaar, nog voordat uw kind het voor het eerst openslaat.</p>
""",
        "pruefung": """
<p>Start de toets met de grote knop <b>Toets</b> op het startscherm, of met <b>3. Toets</b>
in het menu <b>Methode</b>. Eerst telt Lesmora zes seconden af, met zes tonen. Haal even
adem en leg je hand klaar. En dan begint het:</p>
[[Countdown|Het aftellen voor de toets]]
<ul>
<li>De <b>tijd</b> loopt terug. Elk goed antwoord geeft je een klein beetje tijd
terug.</li>
<li>Het aantal <b>vragen</b> wordt kleiner bij elk goed antwoord. De eerste fout bij een noot geeft
er een vraag bij.</li>
<li>Elke fout kost een <b>leven</b>.</li>
</ul>
[[Pruefung|De toets loopt: de tellers tonen tijd, vragen en levens]]
<p>De toets is klaar als alle vragen beantwoord zijn, als de levens op zijn of als de tijd om
is. Dan laat Lesmora de <b>resultaatpagina</b> zien: hoeveel noten goed waren, je fouten, de
tijd, en een oordeel van „Uitstekend” tot „Zwak”. Aan het eind klinkt een akkoord.</p>
[[Ergebnis|De resultaatpagina van een gehaalde toets]]
<p>Je bent geslaagd als je alle vragen binnen de tijd hebt beantwoord, voordat je levens op
waren. Hoe sneller je bent, hoe beter het oordeel. Deze keer niet gelukt? Geeft niets. Oefen
nog wat en probeer het opnieuw.</p>
<p><b>OK</b> start meteen de volgende toets, weer met het aftellen. Sluit de pagina met het
kruisje bovenaan om terug te gaan naar het startscherm.</p>
<h3>Je resultaat voor je docent</h3>
<p>Na elke toets stuurt Lesmora je resultaat naar de <b>resultatenserver</b> van je docent,
als die er is. Ben je geslaagd, dan staat op de resultaatpagina dat het resultaat is
aangekomen.</p>
<p>Is de server even niet bereikbaar, bijvoorbeeld omdat er geen internet is, dan bewaart
Lesmora het resultaat. Het stuurt het bij de volgende start of de volgende toets, in de goede
volgorde en maar één keer. Op de resultaatpagina staat dan dat je resultaat wordt verstuurd
zodra de server bereikbaar is.</p>
<p>Komt het resultaat van een gehaalde toets niet meteen aan, dan toont de pagina ook een
<b>geheime code voor de docent</b>: hoofdletters in groepjes met streepjes ertussen. Schrijf
hem zorgvuldig over en geef hem aan je docent. In de code staat alles wat belangrijk is: je
naam, de les, de datum, de tijd en je fouten. Een controleletter aan het eind laat zien of je
bij het overschrijven een foutje hebt gemaakt.</p>
""",
        "fortschritt": """
<p><b>Opties – Voortgang</b> laat zien wat je al kunt. Lesmora onthoudt elk antwoord bij het
oefenen en bij de toets, apart voor elke voornaam.</p>
[[Fortschritt|De voortgangspagina: elke gevraagde noot, met goede antwoorden en antwoordtijd]]
<ul>
<li><b>Noten van de laatste 30 dagen</b>: elke noot die je gevraagd is, staat op een
notenbalk. Daaronder zie je je goede antwoorden in procent en je doorsnee antwoordtijd. Hoe
groener het vakje, hoe beter je de noot kent; hoe roder, hoe meer oefening hij nodig
heeft.</li>
<li><b>Oefen deze noten</b>: de noten die je het moeilijkst vindt. Pak die als eerste
aan.</li>
<li><b>Goede antwoorden en doorsnee antwoordtijd per week</b>: de staafjes laten zien hoeveel
antwoorden goed waren, de lijn hoe snel je was. Zo zie je jezelf week na week beter
worden.</li>
<li><b>Toetsresultaten per les</b>: je toetsen, les voor les.</li>
</ul>
<p>Onderaan de pagina vind je <b>De hele geschiedenis als CSV</b>. Daarmee krijg je al je
antwoorden als een bestand dat je bijvoorbeeld in een rekenblad opent. Lesmora bewaart het
bestand waar jij wilt, of laat je de map zien waar het staat.</p>
<p>De knop <b>Geschiedenis wissen</b> wist de hele geschiedenis van jouw voornaam. Om te
voorkomen dat dat per ongeluk gebeurt, vraagt Lesmora het eerst: pas een tweede klik op
<b>Geschiedenis wissen</b> wist echt. <b>OK</b> bewaart alles.</p>
<p class="tipp">Voor ouders: de voortgangspagina laat zien hoe vaak en hoe goed uw kind heeft
geoefend, ook zonder docent of server.</p>
""",
        "einstellungen": """
<p><b>Opties – Instellingen</b> heeft vier pagina's. Je kiest ze met de vier plaatjes
bovenaan: <b>1</b>, <b>2</b>, <b>IN</b> en <b>OUT</b>. Elke verandering werkt meteen en wordt
meteen bewaard. <b>OK</b> of de toets <b>Esc</b> sluit het venster.</p>
[[Einstellungen|De eerste pagina van de instellingen: instrument, nootnamen, octaven, nootwaarden en taal]]
<ul>
<li><b>Pagina 1</b>: bij het instrument laat <b>Piano passend bij de les</b> maar zoveel
toetsen zien als de les nodig heeft, en <b>Piano met 6 octaven</b> toont altijd de grote
piano. Bij <b>Nootnamen</b> kies je hoe de noten heten: „C Cis Des … Bes B” zoals op
Nederlandse muziekscholen, „C C# Db …”, „C Cis Des … B H” zoals in het Duits, of
„Do Re Mi …”. De <b>Octaafaanduiding</b> bepaalt hoe octaven geschreven worden, bijvoorbeeld
c1 of C4. De vakjes bij <b>Nootwaarden</b> bepalen welke nootwaarden de lopende noten
gebruiken. <b>Language/Sprache</b> kiest een van de zeven talen.</li>
<li><b>Pagina 2</b> is de docentenpagina, met <b>Docentnummer</b>, <b>Resultatenserver</b> en
<b>Lijstsleutel</b>. Die vult je docent het best zelf in; zie
<a href="#lehrer">Voor docenten</a>.</li>
<li><b>IN</b>: hoe antwoord je? Met de <b>Computer</b> (muis en toetsenbord) of met
<b>MIDI IN</b> (een toetsinstrument). Verder vind je hier het apparaat in de lijst
<b>MIDI-ingang</b>, het <b>MIDI-ingangskanaal</b> en een invoertest met een
stoplicht.</li>
<li><b>OUT</b>: waar komt het geluid vandaan? Uit de computer (<b>Audio-uitgang</b>, met een
lijst van je luidsprekers en koptelefoons) of via MIDI (<b>MIDI-uitgang</b>). Verder vind je
hier het instrument, het <b>MIDI-uitgangskanaal</b>, <b>Toetsgeluid aan</b> en de knop
<b>Testen</b>, die een toonladder speelt.</li>
</ul>
""",
        "midi": """
<ol>
<li>Sluit het keyboard aan met een USB-kabel (of een MIDI-adapter) en zet het aan, het
liefst voordat je Lesmora start.</li>
<li>Open <b>Opties – Instellingen</b> en klik bovenaan op <b>IN</b>.</li>
<li>Kies <b>MIDI IN</b>, en je keyboard in de lijst <b>MIDI-ingang</b>.</li>
<li>Speel een toets. Het <b>stoplicht</b> van de invoertest springt op groen, en ernaast lees
je welke noot er aankwam.</li>
</ol>
[[MidiIn|De pagina IN van de instellingen: MIDI-ingang, kanaal en stoplicht]]
<h3>Komt er niets aan?</h3>
<ul>
<li>Staat het keyboard aan, en zit de kabel goed vast? Sommige keyboards hebben een eigen
USB-aansluiting voor MIDI.</li>
<li>Staat het keyboard in de lijst? Zo niet: sluit Lesmora af, steek het keyboard opnieuw in
en start Lesmora weer.</li>
<li>Blijft het licht rood? Zet het <b>MIDI-ingangskanaal</b> op het kanaal waarop het
keyboard zendt (meestal 1).</li>
<li>Onder Linux heeft het keyboard ALSA of een draaiende JACK-server nodig. Twijfel je, vraag
het dan aan een volwassene die de computer goed kent.</li>
</ul>
""",
        "mikrofon": """
<p>Je kunt ook antwoorden met je eigen instrument: een gewone piano, een blokfluit, een
dwarsfluit, een viool, een gitaar – of met je stem. Lesmora luistert via een microfoon en
hoort welke noot je speelt of zingt. Elke noot telt één keer, op het moment dat je hem
inzet: aanhouden, laten uitklinken of een beetje vibrato tellen nooit nog een keer. Speel je
dezelfde noot opnieuw aan, dan telt hij weer.</p>
<h3>De microfoon instellen</h3>
<ol>
<li>Sluit de microfoon aan (of gebruik de microfoon die in je computer of headset zit).</li>
<li>Open <b>Opties – Instellingen</b> en klik bovenaan op <b>IN</b>.</li>
<li>Kies <b>Audio In</b>, en je microfoon in de lijst <b>Audio-ingang</b>. Lesmora luistert
meteen en onthoudt je keuze. Kun je <b>Audio In</b> niet kiezen, dan staat op de pagina
waarom: de computer heeft geen microfoon die Lesmora kan gebruiken.</li>
</ol>
[[Mikrofon|De pagina IN met de microfoontest: het volume, de gehoorde noot en het stoplicht]]
<h3>De microfoontest</h3>
<p>Rechts op de pagina IN staat de <b>Microfoontest</b>. De balk laat zien hoe hard Lesmora
je hoort, en de woorden eronder vertellen je of het volume goed is, te zacht, te hard (dan
vervormt het geluid) of dat er alleen ruis te horen is. Speel of zing een noot: het stoplicht
springt bij <b>Noot ontvangen</b> op groen, en ernaast lees je de noot die Lesmora hoorde,
met het octaaf en hoeveel cent hij ernaast zat (een cent is een honderdste van een halve
toon). Met <b>Gevoeligheid</b> stel je in hoe zacht een noot mag zijn om toch nog te tellen:
schuif naar links in een lawaaiige kamer, en naar rechts voor een zacht instrument.</p>
<p>Zet een vinkje bij <b>Elk octaaf</b> als je zingt en je stem een octaaf hoger of lager
klinkt dan de noten op de notenbalk. Dan telt alleen de naam van de noot, niet het octaaf.
Kinderen en mannen hebben dat vaak nodig.</p>
<h3>Met koptelefoon of zonder?</h3>
<p>Lesmora maakt zelf ook geluid: de toetsgeluiden, het aftellen, het slotakkoord. Met een
koptelefoon op hoort de microfoon dat nooit. Zonder koptelefoon wel – maar Lesmora weet
wanneer het zelf speelt, en ziet zijn eigen geluid niet aan voor jouw antwoord. Daarvoor moet
het weten hoe lang zijn geluid erover doet om via de kamer terug te komen. Klik op
<b>Meten</b>: Lesmora speelt vier tonen en luistert of ze terugkomen. Wees zolang stil. De
gemeten tijd staat bij <b>Vertraging (ms)</b>; je kunt hem ook zelf instellen. Zeggen de
woorden dat de tonen niet terugkwamen? Zet de luidsprekers dan harder en meet opnieuw.</p>
<h3>Hoort Lesmora niets?</h3>
<ul>
<li>Blijft de balk leeg? Dan staat de microfoon uit of op stil, of er is een andere
microfoon gekozen. Kijk in de lijst en in de geluidsinstellingen van je computer.</li>
<li>Staat er <b>Te zacht</b>? Speel harder, kom dichterbij of schuif <b>Gevoeligheid</b>
naar rechts.</li>
<li>Staat er <b>Alleen ruis te horen</b>? Een ventilator, een radio of gepraat is te hard.
Maak het stiller in de kamer of schuif <b>Gevoeligheid</b> naar links.</li>
<li>Staat er <b>Te hard: het geluid vervormt</b>? Zet de microfoon verder weg of zet het
volume van de microfoon lager.</li>
<li>Haal je de microfoon eruit terwijl je oefent, dan zegt Lesmora dat één keer. Je
antwoordt dan weer met het toetsenbord van de computer, tot je opnieuw <b>Audio In</b>
kiest.</li>
</ul>
""",
        "lehrer": """
<p>Dit deel is voor docenten, en voor ouders die toetsresultaten willen verzamelen. Kinderen
mogen gerust meelezen.</p>
<h3>De resultatenserver opzetten</h3>
<p>De resultatenserver heet <b>lesmora-server</b>. Hij ontvangt de resultaten die de
programma's van uw leerlingen na een toets versturen, en toont ze u op een webpagina, het
<b>dashboard</b>. Zo zet u hem op:</p>
<ol>
<li>Installeer het pakket <b>lesmora-server</b> op een computer in het schoolnetwerk, of thuis.
De server draait dan als dienst en luistert op poort 80. De poort verandert u in
<b>/etc/default/lesmora-server</b>.</li>
<li>Bij de installatie wordt een willekeurige <b>dashboardsleutel</b> gemaakt en in het bestand
<b>/etc/lesmora-server/dashboard-key</b> gezet. Lees hem met
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. Het is uw wachtwoord voor het dashboard;
geef hem dus niet aan uw leerlingen.</li>
<li>Open op de computer van elke leerling <b>Opties – Instellingen</b>, pagina 2, en typ het
adres van de server bij <b>Resultatenserver</b>, in de vorm <b>computer:poort</b>.
Bijvoorbeeld: <b>muzieklokaal:80</b> of <b>192.168.1.20:8080</b>. Zonder poort gebruikt
Lesmora poort 80. Blijft het veld leeg, dan zoekt Lesmora de computer
<b>lesmora-code.local</b>.</li>
<li>Vul bij <b>Docentnummer</b> uw docentnummer in (alleen cijfers). Het reist met elk resultaat
mee, zodat u uw eigen leerlingen op het dashboard terugvindt.</li>
<li>Vul op uw eigen computer ook de dashboardsleutel in als <b>Lijstsleutel</b>. Dan mag uw
Lesmora de lijst met resultaten van de server ophalen.</li>
</ol>
[[Lehrer|De docentenpagina van de instellingen: docentnummer, resultatenserver en lijstsleutel]]
<h3>Het dashboard</h3>
<p>Open het adres van de server in een webbrowser, bijvoorbeeld <b>http://muzieklokaal/</b>.
Het dashboard vraagt om de sleutel. Daarna blijft u twaalf uur ingelogd, of tot u op
<b>Uitloggen</b> klikt. U ziet:</p>
<ul>
<li>een tabel met alle resultaten: wanneer het binnenkwam, leerling, boek, les, toonsoort,
notenbalk, datum, tijd, score, fouten, en of de toets gehaald is;</li>
<li>filters op docentnummer, leerling en data, met een korte samenvatting erboven: hoeveel
resultaten, hoeveel geslaagd, hoeveel leerlingen, en de gemiddelde score;</li>
<li>de muistijden van elke leerling uit de muistest;</li>
<li>een knop <b>CSV downloaden</b> voor alle resultaten als tabel;</li>
<li>een formulier waarin u een geheime code met de hand intypt.</li>
</ul>
<p>De score toont het oordeel van de resultaatpagina samen met een getal. 100 betekent dat de
toets precies in de toegestane tijd klaar was; meer dan 100 betekent sneller, en dus
beter.</p>
<h3>Een code met de hand intypen</h3>
<p>Kon de server tijdens de toets niet bereikt worden, dan brengt het kind u de <b>geheime code
voor de docent</b> van de resultaatpagina. Typ hem in het formulier van het dashboard: hij
wordt ontcijferd en bewaard zoals elk ander resultaat. Of typ hem in Lesmora zelf, met
<b>Opties – Leerlingcode bekijken</b>. Lesmora toont dan de naam, de les, de datum, de tijd,
de prestatie en de fouten. Is een code te kort of verkeerd overgeschreven, dan merkt Lesmora
dat en zegt het u.</p>
<p>Staat de lijstsleutel ingevuld, dan haalt Lesmora ook de lijst van de server op. Bij
<b>Leerlingcode bekijken</b> bladert u dan met de knoppen onderaan door de resultaten.</p>
""",
        "dateien": """
<p>Lesmora bewaart zijn bestanden in een eigen map:
<b>~/.local/share/Corvello/Lesmora/</b> (in je thuismap; de punt maakt hem onzichtbaar).
Daarin vind je:</p>
<ul>
<li><b>Lesmora.Ini</b>: je instellingen en je voornaam.</li>
<li><b>Lektionen.ini</b>: het oefenboek waarmee je oefent.</li>
<li><b>EigeneLektionen.ini</b>: je eigen lessen uit de assistent.</li>
<li><b>Verlauf.sqlite</b>: je antwoorden, voor de voortgangspagina.</li>
<li><b>Bewertung.html</b>: de pagina van je laatste toets.</li>
<li>Deze handleiding, de infopagina en hun plaatjes. Die worden bij elke start opnieuw
geschreven.</li>
</ul>
<p class="tipp">Wis je de map, dan begint Lesmora weer helemaal vooraan, en zijn ook je eigen
lessen en je voortgang weg.</p>
"""},
}
