' Lesmora: Keys
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=C-dur: bez krzyżyków i bemoli
Noten=22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=60
MaxRichtig=20
MaxFalsch=10
Level=1
Beschreibung=Tu zaczynają się wszystkie tonacje: C-dur nie potrzebuje krzyżyków ani bemoli, na fortepianie to same białe klawisze. Dobrze poznaj jej gamę od środkowego C w górę do C w trzecim polu; na niej opiera się każda inna tonacja. Sprawdzian: 20 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=G-dur: jeden krzyżyk (Fis)
Noten=25|28|32|34|37|40|43|46|49|53|55
System=1
Tonart=7
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=10
Level=1
Beschreibung=Kwintę nad C leży G-dur z jednym krzyżykiem. Krzyżyk stoi na piątej linii i zmienia każde F w Fis. Sprawdzian: 20 pytań w ciągu 90 sekund, 10 żyć.

[Lesen 3]
Name=F-dur: jeden bemol (B)
Noten=22|25|28|31|34|37|39|43|46|49|52
System=1
Tonart=5
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Kwintę pod C leży F-dur z jednym bemolem. Bemol stoi na środkowej linii i zmienia każde H w B. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 4]
Name=D-dur: dwa krzyżyki (Fis, Cis)
Noten=23|25|28|32|34|37|40|44|46|49|53
System=1
Tonart=2
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Do Fis dołącza Cis: każdy nowy krzyżyk leży kwintę wyżej od poprzedniego. W D-dur podwyższone są F i C. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=B-dur: dwa bemole (B, Es)
Noten=18|22|25|27|31|34|37|39|43|46|48|52
System=1
Tonart=10
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Do B dołącza Es: każdy nowy bemol leży kwintę niżej od poprzedniego. W B-dur obniżone są H i E. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=D-dur w kluczu basowym
Noten=137|140|144|146|149|153|155|158|161|165|167
System=2
Tonart=2
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Te same znaki przykluczowe w nowych miejscach: w kluczu basowym krzyżyk Fis stoi na czwartej linii, a krzyżyk Cis w drugim polu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=A-dur: trzy krzyżyki
Noten=16|19|23|25|28|32|35|37|40|44|46|49
System=1
Tonart=9
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Fis, Cis i Gis: w A-dur podwyższone są F, C i G. Gama biegnie od A pod środkowym C w górę do E w czwartym polu. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 8]
Name=Es-dur w kluczu basowym: trzy bemole
Noten=127|131|134|136|139|143|146|148|152|155|157|160
System=2
Tonart=3
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=B, Es i As: w Es-dur obniżone są H, E i A. Czytasz w kluczu basowym, od Es na pierwszej linii dodanej na dole w górę do B nad pięciolinią. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 9]
Name=E-dur: cztery krzyżyki
Noten=19|23|26|28|32|35|37|40|44|47|49|53|56
System=1
Tonart=4
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Fis, Cis, Gis i Dis: w E-dur tylko A, H i E nie mają krzyżyka. Uważaj na Dis tuż pod każdym E. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 10]
Name=As-dur w kluczu basowym: cztery bemole
Noten=136|139|143|145|148|152|155|157|160|164
System=2
Tonart=8
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=B, Es, As i Des: w As-dur tylko C, F i G zostają bez zmian. Czytasz od As w pierwszym polu w górę do środkowego C. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 11]
Name=Obie ręce w D-dur
Noten=134|137|140|144|146|149|153|155|158|161|25|28|32|34|37
System=3
Tonart=2
Transpose=0
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Obie ręce z dwoma krzyżykami: prawa ręka gra pięć dźwięków od D do A, lewa pod nią, o tercję lub sekstę niżej. Znaki przykluczowe stoją na obu pięcioliniach i na obu obowiązują. Sprawdzian: 30 pytań w ciągu 150 sekund, 8 żyć.

[Lesen 12]
Name=H-dur: pięć krzyżyków
Noten=19|23|26|28|32|35|38|40|44|47|49|53
System=1
Tonart=11
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Fis, Cis, Gis, Dis i Ais: w H-dur tylko E i H nie mają krzyżyka. Gama biegnie od H pod środkowym C w górę do Fis na piątej linii. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 13]
Name=Des-dur: pięć bemoli
Noten=22|24|27|31|33|36|39|43|45|48|52|54|57
System=1
Tonart=1
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=B, Es, As, Des i Ges: w Des-dur tylko C i F nie mają bemola. Pamiętaj o bemolu przy D, E, G, A i H, nawet gdy przed nutą nie ma znaku. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 14]
Name=D-dur na systemie fortepianowym
Noten=146|149|153|155|158|161|165|25|28|32|34|37|40|44|46
System=3
Tonart=2
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Dwie oktawy D-dur na obu pięcioliniach: niższa oktawa w kluczu basowym, wyższa w kluczu wiolinowym. Cis tuż nad środkowym C stoi w kluczu basowym na pierwszej linii dodanej nad pięciolinią. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 15]
Name=Gama w wybranej tonacji
Noten=22|25|28|31|34|37|40|43|46|49
System=1
Tonart=?
Transpose=T
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Dźwięki gamy w wybranej przez ciebie tonacji, ze znakami przykluczowymi na początku pięciolinii. Graj tę lekcję wiele razy, za każdym razem w innej tonacji. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 16]
Name=Wybrana gama w kluczu basowym
Noten=143|146|149|152|155|158|161|164|167|170
System=2
Tonart=?
Transpose=T
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Jak w poprzedniej lekcji, ale w kluczu basowym: tu każdy krzyżyk i każdy bemol przykluczowy stoi o jedną linię albo o jedno pole niżej niż w kluczu wiolinowym. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 17]
Name=Tonacja i pięciolinia do wyboru
Noten=31|34|37|40|43|46|49|52|55
System=?
Tonart=?
Transpose=T
Intervall=7
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ty wybierasz jedno i drugie: pięciolinię poniżej, a po OK tonację na kole kwintowym. Dziewięć dźwięków gamy, które potrzebują niewielu linii dodanych albo żadnej. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 18]
Name=Obie ręce w wybranej tonacji
Noten=134|137|140|143|146|149|152|155|158|161|22|25|28|31|34
System=3
Tonart=?
Transpose=T
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=5
Level=5
Beschreibung=Obie ręce w wybranej przez ciebie tonacji: prawa ręka gra pierwsze pięć dźwięków gamy, lewa pod nią, o tercję lub sekstę niżej. Znaki przykluczowe obowiązują na obu pięcioliniach. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 19]
Name=Nowa tonacja bez znaków przykluczowych
Noten=134|137|140|143|146|149|152|155|158|161|22|25|28|31|34|37|40|43|46|49|52|55
System=3
Tonart=0
Transpose=?
Intervall=8
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Nuty obu pięciolinii przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi przed swoją nutą i obowiązuje do końca taktu. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 20]
Name=As-dur na systemie fortepianowym
Noten=136|139|143|145|148|152|155|157|160|22|24|27|31|34|36|39|43|45|48
System=3
Tonart=8
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Cztery bemole na obu pięcioliniach, od As w pierwszym polu klucza basowego w górę do Es w czwartym polu klucza wiolinowego, ze skokami aż do septymy. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 21]
Name=H-dur w kluczu basowym z liniami dodanymi
Noten=123|126|128|132|135|138|140|144|147|149|153|156|159|161|165|168|170
System=2
Tonart=11
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Pięć krzyżyków w zakresie ponad dwóch oktaw, od Cis na drugiej linii dodanej na dole w górę do E na drugiej linii dodanej nad pięciolinią, z dużymi skokami. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
