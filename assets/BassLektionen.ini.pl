' Lesmora: Bass clef
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Środkowe C, H i A
Noten=158|161|164
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Łagodny początek w kluczu basowym: środkowe C na linii dodanej nad pięciolinią, H tuż nad piątą linią i A na niej. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=F i jego sąsiedzi: od F do C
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
Beschreibung=Dwie kropki klucza basowego otaczają czwartą linię: tam mieszka F. Od F wspinasz się przez G, A i H do środkowego C. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=Lewa ręka w pozycji C: od C do G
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
Beschreibung=Oktawę pod środkowym C: to C leży w drugim polu, a G w najwyższym, czwartym polu. Tylko sekundy od nuty do nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Jedna oktawa: od C do C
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
Beschreibung=Wszystkie dźwięki białych klawiszy od C w drugim polu w górę do środkowego C: sekundy, tercje i kwarty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Linie: G, H, D, F, A
Noten=134|140|146|152|158
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: G, H, D, F i A. Linia F między kropkami klucza to linia czwarta. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Pola: F, A, C, E, G, H
Noten=131|137|143|149|155|161
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: F pod pięciolinią, A, C, E i G w czterech polach oraz H nad piątą linią. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Linie i pola
Noten=131|134|137|140|143|146|149|152|155|158|161
System=2
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od F pod pięciolinią do H nad nią, w dowolnej kolejności. Przy każdej nucie zadaj sobie najpierw pytanie: leży na linii czy w polu? Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Skoki po dźwiękach akordu
Noten=128|134|143|149|155|164
System=2
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Tylko C, E i G, od E na pierwszej linii dodanej na dole w górę do środkowego C. Zamiast sekund czytasz tercje, kwarty i seksty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Linie dodane na górze: aż do F
Noten=158|161|164|167|170|173
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (A) nuty idą dalej: H tuż nad nią, środkowe C na pierwszej linii dodanej, potem D, E na drugiej linii dodanej i F nad nią. Teraz lewa ręka sięga po dźwięki, które zwykle zapisuje klucz wiolinowy. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 10]
Name=Linie dodane na dole: aż do C
Noten=122|125|128|131|134|137|140
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pierwszą linią (G) nuty idą dalej: F tuż pod nią, E na pierwszej linii dodanej, potem D i niskie C na drugiej linii dodanej. A i H na pięciolinii pomagają ci się odnaleźć. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 11]
Name=Dwie oktawy: od C do C
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Wszystkie dźwięki białych klawiszy od niskiego C w górę do środkowego C. Skoki mogą sięgać nawet seksty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 12]
Name=Tylko linie: od niskiego C do środkowego C
Noten=122|128|134|140|146|152|158|164
System=2
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Co druga nuta, każda na linii: dwie linie dodane na dole, wszystkie pięć linii i środkowe C. Dwie sąsiednie nuty dzieli zawsze tercja. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 13]
Name=Krzyżyki: Cis, Fis i Gis
Noten=143|144|146|149|152|153|155|156|158|161|164|165
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Krzyżyk podwyższa dźwięk o półton: C staje się Cis, F staje się Fis, G staje się Gis. Znak obowiązuje do końca taktu. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 14]
Name=Bemole: Es, As i B
Noten=139|143|146|148|149|152|155|157|158|160|161|164
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Bemol obniża dźwięk o półton: E staje się Es, A staje się As, a H staje się B. Znak obowiązuje do końca taktu. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 15]
Name=G-dur ze znakiem przykluczowym
Noten=132|134|137|140|143|146|149|153|155|158|161|164
System=2
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Krzyżyk na początku pięciolinii stoi na czwartej linii, na F, i dotyczy każdego F: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 16]
Name=F-dur ze znakiem przykluczowym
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
Beschreibung=Bemol na początku pięciolinii stoi na drugiej linii, na H: w F-dur każde H staje się B, w każdej oktawie. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 17]
Name=Gama w wybranej tonacji
Noten=143|146|149|152|155|158|161|164|167|170
System=2
Tonart=?
Transpose=T
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Gama pojawia się w wybranej przez ciebie tonacji durowej, ze znakami przykluczowymi na początku pięciolinii. Zacznij od G-dur albo F-dur, potem bierz tonacje z większą liczbą krzyżyków lub bemoli. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 18]
Name=Krzyżyki i bemole z liniami dodanymi
Noten=128|131|132|134|136|137|139|140|143|144|146|148|149|152|153|155|156|158|160|161|164|165|167
System=2
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Krzyżyki i bemole od E na pierwszej linii dodanej na dole w górę do D nad środkowym C, ze skokami aż do septymy. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 19]
Name=Melodia basowa z pojedynczymi krzyżykami i bemolami
Noten=134|137|140|143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=?
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Nuty przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi tuż przed swoją nutą. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 20]
Name=Cały klucz basowy
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|164|167|170
System=2
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Wszystkie dźwięki białych klawiszy od niskiego C na drugiej linii dodanej na dole do E na drugiej linii dodanej u góry, ze skokami sięgającymi prawie dwóch oktaw: ostatnia próba tego zeszytu. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
