' Lesmora: Treble clef
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Środkowe C, D i E
Noten=22|25|28
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Łagodny początek: środkowe C na linii dodanej pod pięciolinią, D tuż pod pierwszą linią i E na niej. Tylko trzy sąsiednie dźwięki, więc nauczysz się je pewnie rozróżniać. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Pięć dźwięków: od C do G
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
Beschreibung=Prawa ręka w pozycji C. Obok środkowego C drugim punktem orientacyjnym staje się G na drugiej linii: wokół tej linii zawija się klucz wiolinowy. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=G i jego sąsiedzi: od G do D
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
Beschreibung=Od G na drugiej linii w górę do D na czwartej linii. Na środkowej linii leży H, a tuż nad nim, w trzecim polu, C. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Jedna oktawa: od C do C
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
Beschreibung=Wszystkie dźwięki białych klawiszy od środkowego C w górę do C w trzecim polu: sekundy, tercje i kwarty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Linie: E, G, H, D, F
Noten=28|34|40|46|52
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: E, G, H, D i F. Powtórz je kilka razy na głos, aż zapamiętasz kolejność. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Pola: D, F, A, C, E, G
Noten=25|31|37|43|49|55
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: D pod pięciolinią, F, A, C i E w czterech polach oraz G nad piątą linią. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Linie i pola
Noten=25|28|31|34|37|40|43|46|49|52|55
System=1
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od D pod pięciolinią do G nad nią, w dowolnej kolejności. Przy każdej nucie zadaj sobie najpierw pytanie: leży na linii czy w polu? Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Skoki po dźwiękach akordu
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
Beschreibung=Tylko C, E i G w dwóch oktawach. Zamiast sekund czytasz tercje, kwarty i seksty; z jednej linii na następną jest zawsze tercja. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Linie dodane na dole: aż do G
Noten=13|16|19|22|25|28|31
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod środkowym C nuty idą dalej: H tuż pod nim, A na drugiej linii dodanej i G pod nią. D, E i F pomagają ci się odnaleźć. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 10]
Name=Linie dodane na górze: aż do E
Noten=52|55|58|61|64|67|70
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (F) nuty idą dalej: G tuż nad nią, A na pierwszej, C na drugiej i E na trzeciej linii dodanej, a między nimi H i D. Licz linie dodane, aż liczenie nie będzie już potrzebne. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 11]
Name=Dwie oktawy: od C do C
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58|61|64
System=1
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Wszystkie dźwięki białych klawiszy od środkowego C w górę do wysokiego C na drugiej linii dodanej. Skoki mogą sięgać nawet seksty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 12]
Name=Tylko linie: od środkowego C do wysokiego C
Noten=22|28|34|40|46|52|58|64
System=1
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Co druga nuta, każda na linii: środkowe C, wszystkie pięć linii i dwie pierwsze linie dodane nad nią. Z jednej linii na następną jest zawsze tercja; większe skoki przeskakują linie. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 13]
Name=Krzyżyki: Cis, Fis i Gis
Noten=22|23|25|28|31|32|34|35|37|40|43|44|46
System=1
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
Noten=22|25|27|28|31|34|36|37|39|40|43|46|48
System=1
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
Beschreibung=Krzyżyk na początku pięciolinii stoi na piątej linii i dotyczy każdego F w każdej oktawie: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 16]
Name=F-dur ze znakiem przykluczowym
Noten=22|25|28|31|34|37|39|43|46|49|52|55
System=1
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Bemol na początku pięciolinii stoi na środkowej linii: w F-dur każde H staje się B, w każdej oktawie i bez znaku przed nutą. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 17]
Name=Krzyżyki i bemole z liniami dodanymi
Noten=19|22|23|25|27|28|31|32|34|35|37|39|40|43|44|46|48|49|52|53|55|57|58
System=1
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Krzyżyki i bemole w zakresie prawie dwóch oktaw, od H pod środkowym C w górę do A na pierwszej linii dodanej nad pięciolinią. Skoki aż do septymy. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 18]
Name=Melodia w nowej tonacji
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=?
Intervall=8
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Nuty przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi tuż przed swoją nutą. Po OK wybierasz tonację na kole kwintowym. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 19]
Name=Cały klucz wiolinowy
Noten=13|16|19|22|25|28|31|34|37|40|43|46|49|52|55|58|61|64|67|70
System=1
Tonart=0
Transpose=0
Intervall=999
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Wszystkie dźwięki białych klawiszy od niskiego G pod drugą linią dodaną na dole do wysokiego E na trzeciej linii dodanej u góry, ze skokami dowolnej wielkości: ostatnia próba tego zeszytu. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
