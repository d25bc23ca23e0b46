"""The Polish manual: written for a child who learns to read music, and for the parents.
A picture is written [[Name|alt text]] and becomes assets/Anleitung-Name-pl.png."""

PL = {
    "lang": "pl", "suffix": "-pl", "title": "Lesmora – Instrukcja", "contents": "Spis treści",
    "top": "do góry",
    "intro": "Z Lesmorą nauczysz się czytać nuty – tak dobrze, że wkrótce rozpoznasz każdą "
             "nutę od pierwszego spojrzenia. Program pokazuje ci nutę, a ty mówisz, jaka to "
             "nuta: myszką, klawiaturą komputera, na fortepianie na ekranie albo na prawdziwym "
             "keyboardzie. Ta instrukcja jest dla ciebie i dla twoich rodziców – najlepiej "
             "przeczytajcie ją razem! Ostatnia część jest dla nauczycieli.",
    "names": {
        "start": "Pierwsze uruchomienie",
        "startseite": "Ekran startowy",
        "bildschirm": "Ekran podczas ćwiczenia",
        "methoden": "Metody",
        "arbeitsschritte": "Trzy etapy",
        "antworten": "Cztery sposoby odpowiadania",
        "rhythmus": "Czytanie i granie rytmu",
        "lektion": "Lekcje i zeszyty",
        "assistent": "Własne lekcje",
        "pruefung": "Sprawdzian i twój wynik",
        "fortschritt": "Twoje postępy",
        "einstellungen": "Ustawienia",
        "midi": "Podłączanie klawiatury MIDI",
        "mikrofon": "Odpowiadanie przez mikrofon",
        "lehrer": "Dla nauczycieli: serwer wyników i panel",
        "dateien": "Gdzie Lesmora trzyma swoje pliki"},
    "body": {
        "start": """
<p>Przy pierwszym uruchomieniu Lesmora sprawdza, w jakim języku mówi twój komputer. Jeśli
komputer jest ustawiony po polsku, Lesmora mówi po polsku. Lesmora zna siedem języków:
angielski, niemiecki, francuski, włoski, hiszpański, niderlandzki i polski. Jeśli komputer
nie mówi żadnym z nich, Lesmora zaczyna po angielsku.
Język możesz zmienić w każdej chwili: otwórz <b>Opcje – Ustawienia</b> i wybierz język
z listy <b>Language/Sprache</b> na pierwszej stronie. Lesmora zapamięta twój wybór na
następny raz.</p>
<p>Potem Lesmora pyta o twoje <b>imię</b>. Wpisz je i kliknij <b>Gotowe</b>. Imię musi mieć
co najmniej trzy litery od A do Z, bez spacji, cyfr i polskich znaków: Łucja pisze więc
„Lucja”, a Jaś „Jas”. Lesmora pyta o imię przy każdym uruchomieniu. Dzięki temu rodzeństwo
może korzystać z jednego komputera, a każde ma swoje własne postępy.</p>
<p>Jeśli imię jest nowe, następuje krótki <b>test myszy</b>. W rzędzie stoją trzy przyciski,
a na jednym z nich jest napis <b>TUTAJ</b>. Klikaj zawsze przycisk z napisem TUTAJ, jedenaście
razy z rzędu. Po każdym kliknięciu napis przeskakuje na inny przycisk. W ten sposób Lesmora
dowiaduje się, jak szybko posługujesz się myszką. Spokojnie, tego testu nie da się oblać!
Możesz go później powtórzyć przez <b>Opcje – Test myszy</b>, a inne imię wpiszesz przez
<b>Opcje – Wpisz imię</b>.</p>
""",
        "startseite": """
[[Start|Ekran startowy: bieżąca lekcja, przyciski etapów i metod]]
<p>Kiedy nie trwa żadne ćwiczenie, Lesmora pokazuje <b>ekran startowy</b>. Wszystko, czego
potrzebujesz, jest w jednym miejscu:</p>
<ul>
<li>Na górze widzisz <b>zeszyt</b> i <b>lekcję</b>, nad którą pracujesz: nazwę lekcji, jej
klucz, tonację i poziom. Mała pięciolinia pokazuje, jakich nut używa lekcja.</li>
<li>Trzy duże przyciski uruchamiają trzy etapy: <b>Poznaj i zobacz</b>, <b>Ćwicz</b> i
<b>Sprawdzian</b>.</li>
<li>Pod nimi wybierasz metodę: <b>Pojedyncze nuty</b>, <b>Płynące nuty</b> albo
<b>Zgadywanie niemieckich słów</b>. Lekcja rytmu oferuje tylko <b>Rytm</b>; przy
wszystkich innych lekcjach ten przycisk jest wyszarzony.</li>
<li><b>Wybierz lekcję …</b> otwiera przeglądarkę lekcji, w której wybierzesz inną
lekcję.</li>
</ul>
<p>Za pierwszym razem znajdziesz tam też wskazówkę: „Wybierz lekcję i naciśnij Ćwicz.
Odpowiadaj przyciskami, literami C–H na klawiaturze komputera, fortepianem albo klawiaturą
MIDI.”</p>
<p>Każdy przycisk na ekranie startowym robi dokładnie to samo, co odpowiadająca mu pozycja
menu na górze, więc używaj tego, co wolisz. Po każdym ćwiczeniu wracasz tutaj, na przykład
kiedy zamkniesz stronę wyniku krzyżykiem albo wybierzesz nową lekcję.</p>
<p class="tipp">Dla rodziców: ekran startowy zawsze pokazuje lekcję, nad którą pracuje
dziecko. Wystarczy jedno spojrzenie, żeby wiedzieć, gdzie jest.</p>
""",
        "bildschirm": """
[[Bildschirm|Ekran podczas ćwiczenia z płynącymi nutami, liczniki i fortepian]]
<p>Podczas ćwiczenia ekran wygląda tak:</p>
<ul>
<li><b>Papier nutowy</b> w lewym górnym rogu, z pięciolinią. Tu pojawiają się nuty, które
masz nazwać. Nad nimi jest napisane, co robisz, na przykład „Ćwiczenie: jakie to nuty?”.
Nuta, na którą przyszła kolej, ma zielone tło.</li>
<li><b>Liczniki</b> w prawym górnym rogu. W ćwiczeniu pokazują <b>Czas</b>, <b>Dobrze</b> i
<b>Źle</b>. W sprawdzianie pokazują czas, pozostałe <b>Pytania</b> i pozostałe
<b>Życia</b>.</li>
<li><b>Fortepian</b> na dole albo <b>pole przycisków</b> z 21 przyciskami z nazwami nut. Co
dostaniesz, zależy od metody.</li>
<li><b>Menu</b> na samej górze: <b>Start</b>, <b>Metoda</b> i <b>Opcje</b>.</li>
</ul>
<p>Fortepian, pole przycisków i pięciolinię możesz myszką przeciągnąć w inne miejsce. Mały
przycisk <b>Zoom</b> po lewej stronie fortepianu powiększa go. Po kilku kliknięciach wraca
do swojej pierwszej wielkości.</p>
<p>Oto, co jest w menu:</p>
<ul>
<li><b>Start</b>: <b>Wybierz lekcję</b>, <b>Zmień zeszyt</b>, <b>Utwórz lekcję</b> i
<b>Koniec</b>.</li>
<li><b>Metoda</b>: <b>Pojedyncze nuty</b>, <b>Płynące nuty</b>, <b>Zgadywanie
niemieckich słów</b> i <b>Rytm</b>; pod nimi <b>Etapy</b> <b>1. Poznaj i zobacz</b>, <b>2. Ćwicz</b>,
<b>3. Sprawdzian</b>, a na samym dole <b>Stop</b>. <b>Dyktando</b> jest szare: jeszcze go
nie ma.</li>
<li><b>Opcje</b>: <b>O programie Lesmora</b>, <b>Ustawienia</b>, <b>Strona internetowa Corvello</b>
(strona internetowa twórcy), <b>Pomoc</b> (ta instrukcja), <b>Postępy</b>, <b>Wpisz
imię</b>, <b>Sprawdź kod ucznia</b> i <b>Test myszy</b>.</li>
</ul>
<p><b>Stop</b> kończy każde ćwiczenie i zabiera cię z powrotem na ekran startowy.</p>
""",
        "methoden": """
<p>Metoda decyduje, w jaki sposób przychodzą do ciebie nuty. Wybierz ją na ekranie startowym
albo w menu <b>Metoda</b>:</p>
<ul>
<li><b>Pojedyncze nuty</b>: na małej pięciolinii pojawia się jedna nuta po drugiej.
Odpowiadasz polem przycisków, czyli 21 przyciskami z nazwami nut. Oktawa nie ma tu
znaczenia: C to C, wysokie czy niskie.</li>
<li><b>Płynące nuty</b>: nuty płyną całymi taktami od prawej do lewej,
zupełnie jak w prawdziwym utworze. W niektórych lekcjach grasz obiema rękami na dwóch
pięcioliniach. Odpowiadasz na fortepianie.</li>
<li><b>Zgadywanie słów</b>: słowo jest zapisane nutami. Przeczytaj nuty i wpisuj litery na
klawiaturze, jedną po drugiej. Słowa są niemieckie, na przykład „Badegast” (plażowicz).
Niemieckie nazwy nut są takie same jak polskie: H to H, a B to B, więc każdą literę
czytasz z nut tak jak zwykle. Ta pozycja menu nazywa się <b>Zgadywanie niemieckich słów</b>. To świetna zabawa,
kiedy znasz już kilka nut.</li>
</ul>
<p>Jest jeszcze metoda <b>Rytm</b>. Tu liczy się nie tylko to, jaka nuta przychodzi, ale
przede wszystkim <i>kiedy</i> ją grasz. Wszystko o niej znajdziesz w części <a
href="#rhythmus">Czytanie i granie rytmu</a>.</p>
[[Einzelnoten|Pojedyncze nuty: jedna nuta na małej pięciolinii i pole 21 przycisków z nazwami nut]]
""",
        "arbeitsschritte": """
<p>Każda metoda ma etapy. Znajdziesz je jako duże przyciski na ekranie startowym oraz w menu
<b>Metoda</b> pod <b>Etapy</b>:</p>
<ol>
<li><b>Poznaj i zobacz</b>: pokazane są wszystkie nuty lekcji. Każda nuta, którą zagrasz,
zostaje zapisana i nazwana, obojętnie czym ją zagrasz. Nie ma zegara i nie można się tu
pomylić. Po prostu patrz, próbuj i słuchaj! Ten etap zawsze używa płynących nut.</li>
<li><b>Ćwicz</b>: teraz trenujesz. Zegar biegnie, a Lesmora liczy twoje dobre i złe
odpowiedzi. Nuty, które często ci się mylą, pojawiają się częściej, więc ćwiczysz dokładnie
to, co jest jeszcze trudne.</li>
<li><b>Sprawdzian</b>: pokaż, co umiesz! Więcej przeczytasz w części
<a href="#pruefung">Sprawdzian i twój wynik</a>.</li>
</ol>
[[Lernen|Poznaj i zobacz: zagrana nuta stoi na pięciolinii razem ze swoją nazwą]]
<p>Nie każda metoda ma wszystkie trzy etapy. <b>Pojedyncze nuty</b> mają ćwiczenie i
sprawdzian; <b>Zgadywanie słów</b> ma tylko ćwiczenie.</p>
<p class="tipp">Najlepiej ćwiczyć tak: zacznij od <b>Poznaj i zobacz</b>, aż poznasz nuty.
Potem ćwicz przez kilka dni, po dziesięć minut dziennie. Kiedy ćwiczenie idzie dobrze,
spróbuj sprawdzianu.</p>
""",
        "antworten": """
<p>Odpowiadać można na cztery sposoby. Wybierz ten, który lubisz najbardziej; możesz nawet
zmienić go w środku ćwiczenia.</p>
<ol>
<li><b>Pole przycisków</b>: 21 przycisków, po jednym na każdą nazwę nuty. To siedem nut C,
D, E, F, G, A i H, każda także z bemolem i z krzyżykiem, na przykład Ces, C i Cis. Kliknij
nazwę nuty. Nut z szarych przycisków nie ma w tej lekcji. Zła odpowiedź robi się czerwona. Jeśli
w ćwiczeniu pomylisz się dwa razy, zielony przycisk pokaże ci dobrą odpowiedź.</li>
<li><b>Klawiatura komputera</b>: po prostu wpisz literę: C, D, E, F, G, A albo H. Przytrzymaj
przy tym strzałkę <b>w górę</b>, żeby dodać krzyżyk: C staje się Cis. Przytrzymaj strzałkę
<b>w dół</b>, żeby dodać bemol: D staje się Des, a H staje się B. Uwaga: sama litera B na
klawiaturze też oznacza H, tak jak w angielskich nazwach nut. Dźwięk B wpisujesz więc jako H
ze strzałką w dół.</li>
<li><b>Fortepian na ekranie</b>: kliknij klawisz. Zabrzmi, a twoja odpowiedź się liczy. Tu
liczy się też oktawa: zagraj nutę dokładnie tam, gdzie stoi na pięciolinii. Szare klawisze
nie należą do lekcji.</li>
<li><b>Klawiatura MIDI</b>: zagraj nutę na swoim keyboardzie albo pianinie cyfrowym. Jak ją
podłączyć, przeczytasz w części <a href="#midi">Podłączanie klawiatury MIDI</a>.</li>
</ol>
<p>Każda odpowiedź jest od razu sprawdzana. Kliknięty przycisk albo klawisz też brzmi, więc od
razu słyszysz, jak brzmi nuta.</p>
""",
        "rhythmus": """
<p>Czytać nuty to wiedzieć nie tylko, <i>jaki</i> dźwięk przychodzi, ale też <i>kiedy</i>
przychodzi. Ćwiczysz to metodą <b>Rytm</b> w menu <b>Metoda</b>. Możesz ją wybrać, gdy
ustawiona jest lekcja z zeszytu <b>Rytm</b>: wybierz zeszyt <b>Rytm</b> w <b>Start – Zmień
zeszyt</b>, a potem jedną z jego lekcji. Dopóki ustawiona jest lekcja rytmu, pozostałe
metody są szare, a trzy duże przyciski ekranu startowego uruchamiają rytm.</p>
<p>Zeszyt zaczyna się bardzo powoli od ćwierćnut i półnut w metrum 4/4. Potem przychodzą
pauzy, cała nuta, metrum 2/4 i 3/4, ósemki, nuty z kropką, łuki, szesnastki, metrum 6/8 i
3/8, triole i synkopy. W ostatnich lekcjach grasz rytm i dźwięki razem. Przez cały czas
stuka metronom. Pierwsze stuknięcie w każdym takcie jest wyższe: to jest „raz”, pierwsza
miara taktu.</p>
<h3>Wartości nut</h3>
<p><b>Ćwierćnuta</b> trwa jedną miarę, <b>półnuta</b> dwie, a <b>cała nuta</b> cztery. W
jednej ćwierćnucie mieszczą się dwie <b>ósemki</b> albo cztery <b>szesnastki</b>. Kropka
przy nucie przedłuża ją o połowę: półnuta z kropką trwa trzy miary. Łuk łączy dwie nuty w
jedną długą, którą grasz tylko raz. W <b>trioli</b> trzy ósemki dzielą między siebie jedną
ćwierćnutową miarę. W metrum 6/8 liczysz dwie duże miary po trzy ósemki. Każda nuta ma
swoją <b>pauzę</b>: wtedy nic nie grasz, ale dalej liczysz.</p>
<h3>Poznaj i zobacz</h3>
<p>Lesmora gra ci takty razem z metronomem. Cienka pionowa kreska przesuwa się po nutach i
pokazuje, gdzie jest teraz muzyka. Słuchaj, czytaj i licz po cichu: „raz – dwa – trzy –
cztery”, a przy ósemkach „raz i dwa i”.</p>
<h3>Ćwicz</h3>
<p>Najpierw metronom sam wystukuje cały takt. To odliczanie: licz razem z nim, ale
jeszcze nie graj. Potem grasz takt w tempie. Każda nuta to jedno uderzenie: naciśnij
<b>spację</b>, dowolny klawisz klawiatury MIDI albo kliknij myszką na pięciolinię. Jeśli
odpowiadasz przez mikrofon, możesz też klaskać albo stukać w stół. W lekcjach z dźwiękami grasz właściwy dźwięk, i to dokładnie we właściwej chwili.</p>
[[Rhythmus|Zagrany takt: zielone, pomarańczowe i czerwone kreski nad nutami i czerwone kółko wokół pominiętej nuty]]
<p>Nad każdą nutą mały znak pokazuje, jak ją trafiłeś:</p>
<ul>
<li><b>zielona kreska</b>: równo, w sam raz. Brawo!</li>
<li><b>pomarańczowa kreska</b> na lewo od nuty: za wcześnie; na prawo: za późno. Im dalej od
środka stoi kreska, tym bardziej się rozminąłeś.</li>
<li><b>czerwone kółko</b> wokół nuty: pominięta, tej nuty nie zagrałeś.</li>
<li><b>czerwona kreska</b> tam, gdzie nie zaczyna się żadna nuta: uderzenie za dużo, na
przykład na łuku albo w pauzie.</li>
</ul>
<p>Liczniki liczą dobre i złe uderzenia. Potem przychodzi następny takt, znowu z taktem
odliczania. Jeśli takt był czysty, tempo trochę przyspiesza. Jeśli dużo poszło źle, znowu
zwalnia. Dzięki temu zawsze ćwiczysz w tempie, które teraz do ciebie pasuje.</p>
<h3>Sprawdzian</h3>
<p>Po jednym takcie odliczania grasz szereg taktów bez przerwy, w stałym tempie: 8, 12 albo
16 taktów, zależnie od poziomu. Każda nuta to jedno pytanie. Pominięta nuta, uderzenie za
dużo albo zły dźwięk kosztuje jedno życie. Potem pojawia się strona wyniku z oceną i, jeśli
trzeba, tajnym kodem dla nauczyciela, tak samo jak przy innych sprawdzianach (zobacz
<a href="#pruefung">Sprawdzian i twój wynik</a>).</p>
<p class="tipp">Rady twojego nauczyciela: zawsze licz, na początku nawet na głos. Słuchaj
pierwszego, wyższego stuknięcia, bo to jest „raz”. Ze słuchawkami albo z klawiaturą MIDI
Lesmora mierzy najdokładniej. Głośnik Bluetooth albo słuchawki bezprzewodowe przynoszą
dźwięk do ucha za późno, i wtedy wygląda to tak, jakbyś się spóźniał. Lepiej użyj
słuchawek z kablem albo głośników komputera.</p>
""",
        "lektion": """
<p>Lekcje mieszkają w <b>zeszytach ćwiczeń</b>. Lesmora ma od razu kilka zeszytów: od kursu
podstawowego i tonacji przez klucze altówki, wiolonczeli, gitary i kontrabasu i tonacje
molowe aż po pierwsze nuty na twój własny instrument: flet prosty, flet poprzeczny, klarnet,
saksofon, trąbkę, waltornię, skrzypce, altówkę, wiolonczelę, gitarę, gitarę basową albo
głos. W menu <b>Start</b> pozycja <b>Wybierz lekcję</b> otwiera zeszyt, z którym
ćwiczysz. Na ekranie startowym to samo robi przycisk <b>Wybierz lekcję …</b>.</p>
[[Lektionen|Przeglądarka lekcji: po lewej lekcje, po prawej podgląd z nutami]]
<p>Po lewej jest lista lekcji, po prawej podgląd. Pokazuje nazwę, krótki opis, poziom,
tonację i pięciolinię. Dowiesz się z niego też, ile pytań, ile czasu i ile żyć ma
sprawdzian, a mała pięciolinia pokazuje wszystkie nuty lekcji. <b>Wszystkie</b>,
<b>Początkujący</b>, <b>Średnio zaawansowani</b> i <b>Zaawansowani</b> pokazują tylko
lekcje, które do ciebie pasują.</p>
<ul>
<li>Kliknij lekcję, a potem <b>OK</b>. Można też kliknąć lekcję dwa razy.</li>
<li>Jeśli lekcja pozwala wybrać pięciolinię, wybierz na dole <b>Wiolinowy</b>
(klucz wiolinowy), <b>Basowy</b> (klucz basowy) albo oba.</li>
<li>Jeśli lekcja pozwala wybrać tonację, pojawia się <b>koło kwintowe</b>. Kliknij
tonację, w której chcesz ćwiczyć.</li>
<li>Klawisz <b>Esc</b> zamyka okno i niczego nie zmienia.</li>
</ul>
[[Quintenzirkel|Koło kwintowe: tu kliknij tonację]]
<p><b>Zmień zeszyt</b> w menu <b>Start</b> pokazuje wszystkie <b>zeszyty ćwiczeń</b>. Wybierz
zeszyt i kliknij <b>OK</b>, żeby zobaczyć jego lekcje. Nowy zeszyt przynosi nowe lekcje, a
twoje ustawienia i postępy zostają takie, jak były.</p>
""",
        "assistent": """
<p>Chcesz poćwiczyć dokładnie te nuty, które są w twoim nowym utworze na fortepian? Zrób
własną lekcję! Wybierz <b>Utwórz lekcję</b> w menu <b>Start</b>. <b>Kreator lekcji</b>
prowadzi cię krok po kroku przez wszystko, czego potrzebuje lekcja:</p>
<ol>
<li>tonacja oraz to, jakie krzyżyki i bemole mogą się pojawić;</li>
<li>pięciolinie: tylko klucz wiolinowy, tylko klucz basowy albo oba;</li>
<li>same nuty: włączasz je i wyłączasz na fortepianie;</li>
<li>podgląd twoich nut;</li>
<li>największy skok między dwiema nutami, kiedy ćwiczenie się kończy, czy jest na dwie ręce
i dla kogo jest przeznaczone;</li>
<li>na koniec nazwa i krótki opis.</li>
</ol>
[[Assistent|Kreator lekcji: włączaj i wyłączaj nuty lekcji na fortepianie]]
<p><b>Dalej</b> i <b>Wstecz</b> przechodzą między krokami, a <b>Pomoc</b> otwiera tę
instrukcję. Pasek na dole pokazuje, ile kroków jest już za tobą. Na końcu Lesmora zapisuje lekcję w
zeszycie <b>Moje lekcje</b> i mówi ci, gdzie jej szukać. Zawsze znajdziesz ją tam przez
<b>Zmień zeszyt</b>. Zeszyt mieści do 99 własnych lekcji.</p>
<p class="tipp">Dla rodziców i nauczycieli: kreator to dobry sposób, żeby przygotować nuty
nowego utworu, zanim dziecko otworzy go po raz pierwszy.</p>
""",
        "pruefung": """
<p>Sprawdzian zaczynasz dużym przyciskiem <b>Sprawdzian</b> na ekranie startowym albo pozycją
<b>3. Sprawdzian</b> w menu <b>Metoda</b>. Najpierw Lesmora odlicza sześć sekund, z sześcioma
dźwiękami. Weź oddech i przygotuj rękę. A potem start:</p>
[[Countdown|Odliczanie przed sprawdzianem]]
<ul>
<li><b>Czas</b> biegnie do tyłu. Każda dobra odpowiedź oddaje ci odrobinę czasu.</li>
<li><b>Pytań</b> ubywa z każdą dobrą odpowiedzią. Pierwszy błąd przy nucie dokłada jedno
pytanie.</li>
<li>Każdy błąd kosztuje jedno <b>życie</b>.</li>
</ul>
[[Pruefung|Trwa sprawdzian: liczniki pokazują czas, pytania i życia]]
<p>Sprawdzian kończy się, kiedy wszystkie pytania mają odpowiedź, kiedy skończą się życia
albo kiedy minie czas. Wtedy Lesmora pokazuje <b>stronę wyniku</b>: ile nut było dobrze,
twoje błędy, czas i ocenę od „Znakomicie” do „Słabo”. Na koniec brzmi akord.</p>
[[Ergebnis|Strona wyniku zdanego sprawdzianu]]
<p>Sprawdzian jest zdany, jeśli odpowiesz na wszystkie pytania w wyznaczonym czasie, zanim
skończą się życia. Im szybciej, tym lepsza ocena. Tym razem się nie udało? Nic nie szkodzi.
Poćwicz jeszcze trochę i spróbuj znowu.</p>
<p><b>OK</b> od razu zaczyna następny sprawdzian, znowu z odliczaniem. Zamknij stronę
krzyżykiem na górze, żeby wrócić na ekran startowy.</p>
<h3>Twój wynik dla nauczyciela</h3>
<p>Po każdym sprawdzianie Lesmora wysyła twój wynik na <b>serwer wyników</b> twojego
nauczyciela, jeśli taki serwer jest. Jeśli sprawdzian jest zdany, strona wyniku mówi, że wynik dotarł.</p>
<p>Jeśli serwer akurat jest nieosiągalny, na przykład bo nie ma internetu, Lesmora zachowuje
wynik. Wyśle go przy następnym uruchomieniu albo po następnym sprawdzianie, we właściwej
kolejności i tylko raz. Strona wyniku mówi wtedy, że wynik zostanie wysłany, gdy serwer
będzie dostępny.</p>
<p>Jeśli wynik zdanego sprawdzianu nie dotrze od razu, strona pokazuje też <b>tajny kod dla
nauczyciela</b>: wielkie litery w grupach połączonych kreskami. Przepisz go starannie i daj
nauczycielowi. W kodzie jest wszystko, co ważne: twoje imię, lekcja, data, czas i błędy.
Litera kontrolna na końcu pokazuje, czy przy przepisywaniu nie wkradła się pomyłka.</p>
""",
        "fortschritt": """
<p><b>Opcje – Postępy</b> pokazuje, co już umiesz. Lesmora pamięta każdą odpowiedź z
ćwiczenia i ze sprawdzianu, osobno dla każdego imienia.</p>
[[Fortschritt|Strona postępów: każda pytana nuta z dobrymi odpowiedziami i czasem odpowiedzi]]
<ul>
<li><b>Nuty z ostatnich 30 dni</b>: każda nuta, o którą cię pytano, stoi na pięciolinii. Pod
nią widzisz swoje dobre odpowiedzi w procentach i swój typowy czas odpowiedzi. Im bardziej
zielone pole, tym lepiej znasz nutę; im bardziej czerwone, tym więcej ćwiczenia
potrzebuje.</li>
<li><b>Poćwicz te nuty</b>: nuty, które są dla ciebie najtrudniejsze. Weź się za nie
najpierw.</li>
<li><b>Dobre odpowiedzi i typowy czas odpowiedzi tydzień po tygodniu</b>: słupki pokazują, ile
odpowiedzi było dobrych, a linia, jak szybkie były odpowiedzi. Widzisz, jak z tygodnia na
tydzień idzie ci coraz lepiej.</li>
<li><b>Wyniki sprawdzianów według lekcji</b>: twoje sprawdziany, lekcja po lekcji.</li>
</ul>
<p>Na dole strony znajdziesz <b>Cała historia jako CSV</b>. Dostajesz wtedy wszystkie swoje
odpowiedzi w pliku, który otworzysz na przykład w arkuszu kalkulacyjnym. Lesmora zapisuje
plik tam, gdzie chcesz, albo pokazuje folder, w którym leży.</p>
<p>Przycisk <b>Wyczyść historię</b> usuwa całą historię twojego imienia. Żeby nigdy nie stało
się to przez przypadek, Lesmora najpierw pyta: dopiero drugie kliknięcie <b>Wyczyść
historię</b> naprawdę ją usuwa. <b>OK</b> zachowuje wszystko.</p>
<p class="tipp">Dla rodziców: strona postępów pokazuje, jak regularnie i jak dobrze dziecko
ćwiczyło, nawet bez nauczyciela i bez serwera.</p>
""",
        "einstellungen": """
<p><b>Opcje – Ustawienia</b> mają cztery strony. Wybierasz je czterema obrazkami na górze:
<b>1</b>, <b>2</b>, <b>IN</b> i <b>OUT</b>. Każda zmiana działa od razu i od razu jest
zapisana. <b>OK</b> albo klawisz <b>Esc</b> zamyka okno.</p>
[[Einstellungen|Pierwsza strona ustawień: instrument, nazwy nut, oktawy, wartości nut i język]]
<ul>
<li><b>Strona 1</b>: przy instrumencie <b>Fortepian na miarę lekcji</b> pokazuje
tylko tyle klawiszy, ile potrzebuje lekcja, a <b>Fortepian z 6 oktawami</b> zawsze pokazuje
duży fortepian. W <b>Nazwach dźwięków</b> wybierasz, jak nazywają się dźwięki: „C Cis Des … B H” jak
w polskiej szkole muzycznej, „C C# Db …” jak po angielsku albo „Do Re Mi …”.
<b>Oznaczenie oktaw</b> ustala, jak zapisuje się oktawy, na przykład c1 (c razkreślne) albo
C4. Pola <b>Wartości nut</b> decydują, jakich wartości rytmicznych używają płynące nuty. <b>Language/Sprache</b> wybiera jeden z siedmiu języków.</li>
<li><b>Strona 2</b> to strona nauczyciela, z polami <b>Numer nauczyciela</b>, <b>Serwer
wyników</b> i <b>Klucz listy</b>. Najlepiej, żeby wypełnił ją twój nauczyciel; zobacz
<a href="#lehrer">Dla nauczycieli</a>.</li>
<li><b>IN</b>: jak odpowiadasz? <b>Komputer</b> (myszką i klawiaturą) albo <b>MIDI IN</b>
(instrumentem klawiszowym). Jest tu też urządzenie na liście <b>Wejście MIDI</b>,
<b>Kanał wejścia MIDI</b> i test wejścia ze światłem jak na skrzyżowaniu.</li>
<li><b>OUT</b>: skąd płynie dźwięk? Z komputera (<b>Wyjście audio</b>, z listą twoich
głośników i słuchawek) albo przez MIDI (<b>Wyjście MIDI</b>). Jest tu też instrument,
<b>Kanał wyjścia MIDI</b>, <b>Dźwięk klawiszy</b> i przycisk <b>sprawdź</b>, który gra
gamę.</li>
</ul>
""",
        "midi": """
<ol>
<li>Podłącz klawiaturę kablem USB (albo przejściówką MIDI) i włącz ją, najlepiej zanim
uruchomisz Lesmorę.</li>
<li>Otwórz <b>Opcje – Ustawienia</b> i kliknij na górze <b>IN</b>.</li>
<li>Wybierz <b>MIDI IN</b> i swoją klawiaturę z listy <b>Wejście MIDI</b>.</li>
<li>Zagraj jakiś klawisz. <b>Światło</b> testu wejścia zmienia się na zielone, a obok
przeczytasz, jaka nuta dotarła.</li>
</ol>
[[MidiIn|Strona IN w ustawieniach: wejście MIDI, kanał i światło]]
<h3>Nic nie dociera?</h3>
<ul>
<li>Czy klawiatura jest włączona, a kabel dobrze wetknięty? Niektóre klawiatury mają osobne
gniazdo USB do MIDI.</li>
<li>Czy klawiatura jest na liście? Jeśli nie: zamknij Lesmorę, podłącz klawiaturę jeszcze raz
i znowu uruchom Lesmorę.</li>
<li>Światło zostaje czerwone? Ustaw <b>Kanał wejścia MIDI</b> na kanał, na którym nadaje
klawiatura (zwykle 1).</li>
<li>W Linuksie klawiatura potrzebuje ALSA albo uruchomionego serwera JACK. W razie wątpliwości
poproś o pomoc dorosłego, który dobrze zna komputer.</li>
</ul>
""",
        "mikrofon": """
<p>Możesz też odpowiadać na swoim własnym instrumencie: na zwykłym pianinie, na flecie
prostym, na flecie poprzecznym, na skrzypcach, na gitarze – albo głosem. Lesmora słucha przez
mikrofon i rozpoznaje, jaki dźwięk grasz albo śpiewasz. Każdy dźwięk liczy się raz, w chwili,
gdy go zaczynasz: trzymanie, wybrzmiewanie ani lekkie vibrato nigdy nie liczą się drugi raz.
Zagrasz ten sam dźwięk od nowa – liczy się znowu.</p>
<h3>Jak ustawić mikrofon</h3>
<ol>
<li>Podłącz mikrofon (albo użyj tego, który jest wbudowany w komputer lub w słuchawki z
mikrofonem).</li>
<li>Otwórz <b>Opcje – Ustawienia</b> i kliknij na górze <b>IN</b>.</li>
<li>Wybierz <b>Audio In</b> i swój mikrofon z listy <b>Wejście audio</b>. Lesmora od razu
zaczyna słuchać i zapamiętuje twój wybór. Jeśli nie da się wybrać <b>Audio In</b>, na
stronie jest napisane dlaczego: komputer nie ma mikrofonu, którego Lesmora mogłaby
użyć.</li>
</ol>
[[Mikrofon|Strona IN z testem mikrofonu: poziom, usłyszany dźwięk i światło]]
<h3>Test mikrofonu</h3>
<p>Na stronie IN, po prawej, znajdziesz <b>Test mikrofonu</b>. Pasek pokazuje, jak głośno
Lesmora cię słyszy, a napis pod nim mówi, czy poziom jest dobry, za cichy, za głośny (wtedy
dźwięk jest przesterowany), czy słychać tylko szum. Zagraj albo zaśpiewaj jakiś dźwięk:
światło przy <b>Nuta odebrana</b> zmienia się na zielone, a obok przeczytasz, jaki dźwięk
usłyszała Lesmora, w której oktawie i o ile centów był za wysoki albo za niski (cent to
setna część półtonu). Suwakiem <b>Czułość</b> ustawiasz, jak cichy może być dźwięk, żeby
jeszcze się liczył: w hałaśliwym pokoju przesuń go w lewo, przy cichym instrumencie w
prawo.</p>
<p>Zaznacz <b>Dowolna oktawa</b>, jeśli śpiewasz, a twój głos brzmi oktawę wyżej albo niżej
niż nuty na pięciolinii. Wtedy liczy się tylko nazwa dźwięku, a nie oktawa. Dzieci i
mężczyźni często tego potrzebują.</p>
<h3>Ze słuchawkami czy bez?</h3>
<p>Lesmora sama też gra: dźwięki klawiszy, odliczanie, akord na końcu. Kiedy masz słuchawki,
mikrofon nigdy tego nie słyszy. Bez słuchawek słyszy – ale Lesmora wie, kiedy gra, i nie
bierze własnego dźwięku za twoją odpowiedź. Musi tylko wiedzieć, ile czasu jej dźwięk
potrzebuje, żeby przez pokój wrócić do mikrofonu. Kliknij <b>Zmierz</b>: Lesmora zagra cztery
dźwięki i będzie ich nasłuchiwać. Bądź wtedy cicho. Zmierzony czas pojawi się przy
<b>Opóźnienie (ms)</b>; możesz go też ustawić ręcznie. Jeśli napis mówi, że dźwięki nie
wróciły, podgłośnij głośniki i zmierz jeszcze raz.</p>
<h3>Lesmora nic nie słyszy?</h3>
<ul>
<li>Pasek zostaje pusty? Wtedy mikrofon jest wyciszony albo wybrany jest inny mikrofon.
Sprawdź listę i ustawienia dźwięku w komputerze.</li>
<li>Widzisz <b>Za cicho</b>? Graj głośniej, podejdź bliżej albo przesuń <b>Czułość</b> w
prawo.</li>
<li>Widzisz <b>Słychać tylko szum</b>? Wentylator, radio albo rozmowy są za głośne. Zrób
ciszę w pokoju albo przesuń <b>Czułość</b> w lewo.</li>
<li>Widzisz <b>Za głośno: dźwięk jest przesterowany</b>? Odsuń mikrofon dalej albo zmniejsz
jego poziom.</li>
<li>Jeśli podczas ćwiczenia odłączysz mikrofon, Lesmora powie o tym raz, a ty znowu
odpowiadasz klawiaturą komputera, dopóki ponownie nie wybierzesz <b>Audio In</b>.</li>
</ul>
""",
        "lehrer": """
<p>Ta część jest dla nauczycieli oraz dla rodziców, którzy chcą zbierać wyniki sprawdzianów.
Dzieci mogą śmiało czytać razem z nimi.</p>
<h3>Uruchomienie serwera wyników</h3>
<p>Serwer wyników nazywa się <b>lesmora-server</b>. Odbiera wyniki, które programy uczniów
wysyłają po sprawdzianie, i pokazuje je na stronie internetowej, w <b>panelu</b>. Tak się go
uruchamia:</p>
<ol>
<li>Zainstaluj pakiet <b>lesmora-server</b> na komputerze w sieci szkolnej albo w domu.
Serwer działa wtedy jako usługa i nasłuchuje na porcie 80. Port zmienia się w pliku
<b>/etc/default/lesmora-server</b>.</li>
<li>Instalacja tworzy losowy <b>klucz panelu</b> i zapisuje go w pliku
<b>/etc/lesmora-server/dashboard-key</b>. Odczytasz go poleceniem
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. To hasło do panelu, więc nie dawaj go
uczniom.</li>
<li>Na komputerze każdego ucznia otwórz <b>Opcje – Ustawienia</b>, stronę 2, i wpisz adres
serwera w polu <b>Serwer wyników</b>, w postaci <b>komputer:port</b>. Na przykład:
<b>salamuzyczna:80</b> albo <b>192.168.1.20:8080</b>. Bez portu Lesmora używa portu 80.
Jeśli pole zostanie puste, Lesmora szuka komputera <b>lesmora-code.local</b>.</li>
<li>W polu <b>Numer nauczyciela</b> wpisz swój numer nauczyciela (tylko cyfry). Wędruje on z
każdym wynikiem, więc w panelu łatwo znajdziesz swoich uczniów.</li>
<li>Na własnym komputerze wpisz też klucz panelu jako <b>Klucz listy</b>. Wtedy twoja
Lesmora może pobierać z serwera listę wyników.</li>
</ol>
[[Lehrer|Strona nauczyciela w ustawieniach: numer nauczyciela, serwer wyników i klucz listy]]
<h3>Panel</h3>
<p>Otwórz adres serwera w przeglądarce, na przykład <b>http://salamuzyczna/</b>. Panel pyta
o klucz. Zalogowanie trwa potem dwanaście godzin albo do kliknięcia <b>Wyloguj</b>.
Widać tam:</p>
<ul>
<li>tabelę wszystkich wyników: kiedy dotarł, uczeń, zeszyt, lekcja, tonacja, pięciolinia,
data, czas, ocena, błędy i czy sprawdzian jest zdany;</li>
<li>filtry według numeru nauczyciela, ucznia i dat, z krótkim podsumowaniem nad nimi: ile
wyników, ile zdanych, ilu uczniów i średnia ocena;</li>
<li>czasy myszy każdego ucznia z testu myszy;</li>
<li>przycisk <b>Pobierz CSV</b> ze wszystkimi wynikami w tabeli;</li>
<li>formularz, w którym ręcznie wpisuje się tajny kod.</li>
</ul>
<p>Ocena pokazuje werdykt ze strony wyniku razem z liczbą. 100 znaczy, że sprawdzian skończył
się dokładnie w dozwolonym czasie; więcej niż 100 znaczy szybciej, czyli lepiej.</p>
<h3>Kod wpisany ręcznie</h3>
<p>Jeśli w czasie sprawdzianu serwer był nieosiągalny, dziecko przynosi <b>tajny kod dla
nauczyciela</b> ze strony wyniku. Wpisz go w formularz panelu: zostanie odczytany i zapisany
jak każdy inny wynik. Możesz go też wpisać w samej Lesmorze przez <b>Opcje – Sprawdź kod
ucznia</b>. Lesmora pokaże wtedy imię, lekcję, datę, czas, wynik i błędy. Jeśli kod jest za
krótki albo źle przepisany, Lesmora to zauważy i powie o tym.</p>
<p>Gdy klucz listy jest wpisany, Lesmora pobiera też listę z serwera. W <b>Sprawdź kod
ucznia</b> przechodzisz wtedy przez wyniki przyciskami na dole.</p>
""",
        "dateien": """
<p>Lesmora trzyma swoje pliki we własnym folderze:
<b>~/.local/share/Corvello/Lesmora/</b> (w twoim folderze domowym; kropka go ukrywa).
Znajdziesz w nim:</p>
<ul>
<li><b>Lesmora.Ini</b>: twoje ustawienia i twoje imię.</li>
<li><b>Lektionen.ini</b>: zeszyt ćwiczeń, z którym ćwiczysz.</li>
<li><b>EigeneLektionen.ini</b>: twoje własne lekcje z kreatora.</li>
<li><b>Verlauf.sqlite</b>: twoje odpowiedzi, dla strony postępów.</li>
<li><b>Bewertung.html</b>: strona twojego ostatniego sprawdzianu.</li>
<li>Ta instrukcja, strona informacyjna i ich obrazki. Są zapisywane na nowo przy każdym
uruchomieniu.</li>
</ul>
<p class="tipp">Jeśli usuniesz ten folder, Lesmora zacznie wszystko od samego początku, a
twoje własne lekcje i postępy też znikną.</p>
"""},
}
