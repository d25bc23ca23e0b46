' Lesmora: Basic course
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Prawa ręka: od środkowego C do G
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Twój pierwszy krok: pięć dźwięków prawej ręki w pozycji C. Środkowe C na linii dodanej pod pięciolinią i G na drugiej linii, wokół której zawija się klucz wiolinowy, to twoje punkty orientacyjne; między nimi leżą D, E i F. Nuty poruszają się małymi krokami. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Lewa ręka: od F w górę do środkowego C
Noten=152|155|158|161|164
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Teraz klucz basowy: jego dwie kropki otaczają czwartą linię, na której leży F. Od F wspinasz się przez G, A i H do środkowego C na linii dodanej nad pięciolinią. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=Klucz wiolinowy: od G do D
Noten=34|37|40|43|46
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od G na drugiej linii w górę do D na czwartej linii: środek pięciolinii w kluczu wiolinowym. C leży tu w trzecim polu, oktawę nad środkowym C. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Klucz basowy: od C do G
Noten=143|146|149|152|155
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Lewa ręka w pozycji C, oktawę pod środkowym C: to C leży w drugim polu, a G w najwyższym polu. Znów tylko sekundy od nuty do nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 5]
Name=Klucz wiolinowy: jedna oktawa
Noten=22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie dźwięki bez znaków od środkowego C w górę do C w trzecim polu. Oprócz sekund spotykasz teraz tercje i kwarty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Klucz basowy: jedna oktawa
Noten=143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie dźwięki bez znaków od C w drugim polu w górę do środkowego C: sekundy, tercje i kwarty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Linie i pola (klucz do wyboru)
Noten=31|34|37|40|43|46|49|52|55
System=?
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Dziewięć nut bez linii dodanych: w kluczu wiolinowym od F w pierwszym polu do G nad piątą linią, w kluczu basowym od F pod pięciolinią do G w najwyższym polu; na obu pięcioliniach ćwiczysz jedno i drugie naraz. Uważaj, czy nuta leży na linii, czy w polu. Pięciolinię wybierasz poniżej. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Wokół środkowego C
Noten=152|155|158|161|164|22|25|28|31|34
System=3
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Po raz pierwszy obie pięciolinie: lewa ręka czyta od F do C w kluczu basowym, prawa od C do G w kluczu wiolinowym. Środkowe C może stać na każdej z nich: na linii dodanej nad pięciolinią basową albo pod pięciolinią wiolinową. Zawsze to ten sam klawisz fortepianu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Skoki po akordzie C-dur
Noten=22|28|34|43|49|55
System=1
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Tylko dźwięki akordu C-dur w dwóch oktawach: C, E i G. Zamiast sekund czytasz tercje, kwarty i seksty. Z linii na następną linię albo z pola na następne pole jest zawsze tercja. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 10]
Name=Linie dodane nad pięciolinią w kluczu wiolinowym
Noten=52|55|58|61|64
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (F) nuty idą dalej: G tuż nad nią, A na pierwszej linii dodanej, H nad nią i C na drugiej linii dodanej. Licz linie dodane, aż liczenie nie będzie już potrzebne. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 11]
Name=Linie dodane pod pięciolinią w kluczu basowym
Noten=122|125|128|131|134|137
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pierwszą linią (G) leży F, potem E na pierwszej linii dodanej, D pod nią i niskie C na drugiej linii dodanej. A w pierwszym polu daje ci pewny punkt oparcia. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 12]
Name=Szeroki zakres (klucz do wyboru)
Noten=25|28|31|34|37|40|43|46|49|52|55|58|61
System=?
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Trzynaście nut sięgających do jednej linii dodanej poza pięciolinią: w kluczu wiolinowym od D pod pierwszą linią do H nad pierwszą linią dodaną, w kluczu basowym dwie oktawy niżej, od D pod pierwszą linią dodaną do H nad piątą linią, albo na obu pięcioliniach naraz. Im dłużej ćwiczysz, tym szersze mogą być skoki. Pięciolinię wybierasz poniżej. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 13]
Name=Obie ręce w pozycji C
Noten=134|137|140|143|146|149|152|155|158|161|22|25|28|31|34
System=3
Tonart=0
Transpose=0
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Teraz grają obie ręce: prawa na górze od C do G, lewa na dole między G a H. Nuty przychodzą całymi taktami, a lewa ręka brzmi zawsze o tercję albo o sekstę niżej od prawej. Sprawdzian: 30 pytań w ciągu 150 sekund, 8 żyć.

[Lesen 14]
Name=Krzyżyki i bemole w kluczu wiolinowym
Noten=22|23|25|27|28|31|32|34|36|37|39|40|43
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Gama chromatyczna od środkowego C do następnego C. Krzyżyk podwyższa dźwięk o półton (Cis, Fis), bemol go obniża (Es, As, B): to czarne klawisze fortepianu. Znak przygodny obowiązuje do końca taktu. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 15]
Name=Krzyżyki i bemole w kluczu basowym
Noten=143|144|146|148|149|152|153|155|156|158|160|161|164
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Gama chromatyczna w kluczu basowym od C w drugim polu w górę do środkowego C, z Cis, Es, Fis, Gis i B. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 16]
Name=G-dur: jeden krzyżyk
Noten=25|28|32|34|37|40|43|46|49|53|55
System=1
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Krzyżyk na początku pięciolinii stoi na piątej linii, na F, i obowiązuje dla każdego F: w G-dur każde F grasz jako Fis, nawet gdy przed nutą nie ma znaku. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 17]
Name=F-dur w kluczu basowym: jeden bemol
Noten=131|134|137|139|143|146|149|152|155|158|160|164
System=2
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Bemol na początku pięciolinii stoi na drugiej linii, na H: w F-dur każde H staje się B. Czytasz od F pod pięciolinią w górę do środkowego C. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 18]
Name=Obie ręce w G-dur
Noten=137|140|143|146|149|153|155|158|161|164|34|37|40|43|46
System=3
Tonart=7
Transpose=0
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Obie ręce ze znakiem przykluczowym: prawa ręka od G do D, lewa pod nią, o tercję lub sekstę niżej. Fis lewej ręki leży na czwartej linii pięciolinii basowej; krzyżyk na początku pięciolinii obowiązuje na obu pięcioliniach. Sprawdzian: 30 pytań w ciągu 150 sekund, 6 żyć.

[Lesen 19]
Name=Gama w wybranej tonacji
Noten=22|25|28|31|34|37|40|43|46|49
System=1
Tonart=?
Transpose=T
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Gama pojawia się w wybranej przez ciebie tonacji durowej, z jej znakami przykluczowymi na początku pięciolinii; pamiętaj o nich przy każdej nucie. Zacznij od G-dur, D-dur albo F-dur, potem odważ się na więcej. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 20]
Name=Melodia basowa ze znakami przygodnymi
Noten=143|146|149|152|155|158|161|164|167|170
System=2
Tonart=0
Transpose=?
Intervall=7
ZweiHand=0
SpielZeit=150
MaxRichtig=30
MaxFalsch=5
Level=5
Beschreibung=Nuty przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi tuż przed swoją nutą. Dobry trening czytania znaków przygodnych. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 21]
Name=System fortepianowy z liniami dodanymi
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|22|25|28|31|34|37|40|43|46|49|52|55|58|61|64
System=3
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Cały system fortepianowy od niskiego C na drugiej linii dodanej pod pięciolinią basową do wysokiego C na drugiej linii dodanej nad pięciolinią wiolinową: linie dodane na dole, pośrodku i na górze. Dozwolone są duże skoki między pięcioliniami. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 22]
Name=Wszystkie nuty, wszystkie skoki
Noten=128|131|132|134|137|139|140|143|144|146|148|149|152|153|155|156|158|160|161|22|23|25|27|28|31|32|34|36|37|39|40|43|44|46|48|49|52|53|55|57|58
System=3
Tonart=0
Transpose=0
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ostatnia próba kursu podstawowego: wszystkie nuty od E na pierwszej linii dodanej pod pięciolinią basową do A na pierwszej linii dodanej nad pięciolinią wiolinową, z krzyżykami i bemolami, bez ograniczeń dla skoków. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
