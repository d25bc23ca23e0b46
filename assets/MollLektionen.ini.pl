' Lesmora: Minor keys
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Gama a-moll naturalna
Noten=37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Tonacja a-moll jest równoległa do C-dur: te same dźwięki, bez krzyżyków i bemoli, ale dźwiękiem podstawowym jest A. Gama molowa naturalna biegnie tu od A w drugim polu w górę do A na pierwszej linii dodanej nad pięciolinią. Posłuchaj półtonu między H a C: w molu wypada już między drugim a trzecim dźwiękiem. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Gama e-moll naturalna: jeden krzyżyk (Fis)
Noten=28|32|34|37|40|43|46|49
System=1
Tonart=7
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Tonacja e-moll ma ten sam krzyżyk co G-dur, tonacja o tercję małą wyżej. Krzyżyk przykluczowy obowiązuje dla każdego F; gama biegnie od E na pierwszej linii w górę do E w czwartym polu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 3]
Name=Gama d-moll naturalna: jeden bemol (B)
Noten=25|28|31|34|37|39|43|46
System=1
Tonart=5
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Tonacja d-moll ma bemol swojej tonacji równoległej, F-dur: każde H staje się B. Gama zaczyna się na D pod pięciolinią i kończy na D na czwartej linii. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 4]
Name=Gama a-moll w kluczu basowym
Noten=137|140|143|146|149|152|155|158
System=2
Tonart=0
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Ta sama gama molowa naturalna dla lewej ręki: od A w pierwszym polu w górę do A na piątej linii klucza basowego, bez krzyżyków i bemoli. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Gama a-moll harmoniczna: Gis
Noten=37|40|43|46|49|52|56|58
System=1
Tonart=0
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Gama molowa harmoniczna podwyższa siódmy stopień: G staje się Gis, które prowadzi w górę do dźwięku podstawowego, o półton wyżej. Ten krzyżyk nie stoi przy kluczu, lecz przed nutą, i obowiązuje do końca taktu. Między F a Gis leży szeroki krok półtora tonu. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 6]
Name=Gama e-moll harmoniczna: Dis obok Fis
Noten=28|32|34|37|40|43|47|49
System=1
Tonart=7
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=W e-moll D zostaje podwyższone do Dis. Fis wynika ze znaków przykluczowych, a Dis ma własny krzyżyk przed nutą na czwartej linii: czytaj oba, ten na początku pięciolinii i ten przed nutą. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 7]
Name=Gama d-moll harmoniczna w kluczu basowym
Noten=146|149|152|155|158|160|165|167
System=2
Tonart=5
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Gama d-moll z bemolem przykluczowym i podwyższonym Cis: Cis stoi ze swoim krzyżykiem na linii dodanej nad pięciolinią basową, tuż pod D, do którego prowadzi. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 8]
Name=Gama a-moll melodyczna
Noten=37|40|43|46|49|53|56|58
System=1
Tonart=0
Transpose=0
Moll=3
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Gama molowa melodyczna w drodze w górę podwyższa szósty i siódmy stopień: Fis i Gis mają krzyżyki przed nutą, a szerokiego kroku od F do Gis już nie ma. W drodze w dół gama zwykle wraca do postaci naturalnej; tu ćwiczysz kierunek w górę. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 9]
Name=Gama g-moll harmoniczna: dwa bemole i Fis
Noten=34|37|39|43|46|48|53|55
System=1
Tonart=10
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Tonacja g-moll ma dwa bemole B-dur: B i Es. Jej podwyższony siódmy stopień to Fis: krzyżyk przed nutą na piątej linii, wśród bemoli. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 10]
Name=Gama h-moll harmoniczna: dwa krzyżyki i Ais
Noten=19|23|25|28|32|34|38|40
System=1
Tonart=2
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Tonacja h-moll ma krzyżyki D-dur: Fis i Cis. Dołącza do nich Ais w drugim polu: podwyższony siódmy stopień, o półton pod H na środkowej linii. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 11]
Name=Gama fis-moll harmoniczna: Eis
Noten=32|35|37|40|44|46|50|53
System=1
Tonart=9
Transpose=0
Moll=2
Intervall=7
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Tonacja fis-moll ma trzy krzyżyki A-dur. Jej podwyższony siódmy stopień brzmi jak F, ale nazywa się Eis: stoi na miejscu E, z krzyżykiem przed nutą. Na fortepianie to biały klawisz F. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 12]
Name=Gama c-moll harmoniczna na systemie fortepianowym
Noten=143|146|148|152|155|157|161|22|25|27|31|34|36|40|43
System=3
Tonart=3
Transpose=0
Moll=2
Intervall=8
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Gama c-moll w dwóch oktawach na obu pięcioliniach, z trzema bemolami Es-dur. Jej podwyższony siódmy stopień to H: potrzebuje kasownika, bo znaki przykluczowe zrobiłyby z niego B. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 13]
Name=Gama molowa harmoniczna w wybranej tonacji
Noten=22|25|28|31|35|37|40|43|46|49
System=1
Tonart=?
Transpose=T
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Gama molowa harmoniczna w wybranej przez ciebie tonacji molowej, ze znakami przykluczowymi i z podwyższonym siódmym stopniem jako znakiem przygodnym przed nutą. Graj tę lekcję znowu, w nowych tonacjach. Po OK wybierasz tonację molową na wewnętrznym kręgu koła kwintowego. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
