' Lesmora: Clefs: alto and tenor
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Klucz altowy: środkowe C na środkowej linii
Noten=237|240|243|246|249
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Klucz altowy to klucz C: jego dwa łuki spotykają się na środkowej linii, a ta linia to środkowe C. Altowioliści czytają w tym kluczu prawie wszystko. Wokół C leżą A i H pod nim oraz D i E nad nim. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Klucz altowy: od środkowego C w dół do F
Noten=231|234|237|240|243
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od środkowego C na środkowej linii schodzisz w dół do F na pierwszej linii. H leży w drugim polu, A na drugiej linii, G w pierwszym polu. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=Klucz altowy: od środkowego C w górę do G
Noten=243|246|249|252|255
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od środkowego C w górę: D w trzecim polu, E na czwartej linii, F w czwartym polu i G na piątej linii. D to pusta struna D altówki. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Klucz altowy: linie F, A, C, E, G
Noten=231|237|243|249|255
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: F, A, C, E i G. C pośrodku trzyma je razem: od niego do następnej linii w dół albo w górę jest tercja. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Klucz altowy: pola E, G, H, D, F, A
Noten=228|234|240|246|252|258
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: E pod pięciolinią, G, H, D i F w czterech polach oraz A nad piątą linią, pusta struna A altówki. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Klucz altowy: linie i pola
Noten=228|231|234|237|240|243|246|249|252|255|258
System=4
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od E pod pięciolinią do A nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Potem licz od środkowego C na środkowej linii. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Klucz altowy: linie dodane w dół do C
Noten=222|225|228|231|234|237
System=4
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pierwszą linią (F) nuty idą dalej: E tuż pod nią, D na pierwszej linii dodanej i C pod nią, najniższa struna altówki. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Klucz altowy: linie dodane w górę do E
Noten=255|258|261|264|267|270
System=4
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (G) leżą A, H na pierwszej linii dodanej, C nad nią, D na drugiej linii dodanej i E. Jeszcze wyższe fragmenty altówki zapisuje się zwykle w kluczu wiolinowym. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Puste struny altówki: C, G, D, A
Noten=222|234|246|258
System=4
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Cztery struny altówki w kluczu altowym: C pod pierwszą linią dodaną, G w pierwszym polu, D w trzecim polu i A nad pięciolinią. Od struny do struny jest zawsze kwinta. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 10]
Name=Klucz altowy: D-dur z dwoma krzyżykami
Noten=225|228|232|234|237|240|244|246|249|253|255|258
System=4
Tonart=2
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Fis i Cis: w D-dur podwyższone są F i C, w każdej oktawie i bez znaku przed nutą. W kluczu altowym krzyżyk Fis stoi w czwartym polu, a krzyżyk Cis na środkowej linii. D-dur dobrze leży na altówce: D i A to puste struny. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 11]
Name=Klucz altowy: F-dur z jednym bemolem
Noten=222|225|228|231|234|237|239|243|246|249|252|255
System=4
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=W kluczu altowym bemol przykluczowy stoi w drugim polu, na H: w F-dur każde H staje się B, w każdej oktawie i bez znaku przed nutą. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 12]
Name=Cały klucz altowy z krzyżykami i bemolami
Noten=222|223|225|227|228|231|232|234|236|237|239|240|243|244|246|248|249|252|253|255|256|258|260|261|264|265|267|269|270
System=4
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ostatnia próba klucza altowego: wszystkie nuty od niskiego C altówki w górę do E nad drugą linią dodaną, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 13]
Name=Klucz tenorowy: środkowe C na czwartej linii
Noten=337|340|343|346|349
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Klucz tenorowy to ten sam klucz C co klucz altowy, tylko o linię wyżej: jego łuki spotykają się na czwartej linii, a ta linia to środkowe C. Wiolonczela, fagot i puzon czytają go w wysokich rejestrach. Wokół C leżą A i H pod nim oraz D i E nad nim. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 14]
Name=Klucz tenorowy: od środkowego C w dół do F
Noten=331|334|337|340|343
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od środkowego C na czwartej linii w dół: H w trzecim polu, A na środkowej linii, G w drugim polu i F na drugiej linii. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 15]
Name=Klucz tenorowy: w górę od D na pierwszej linii
Noten=325|328|331|334|337
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Dolna połowa pięciolinii: D na pierwszej linii, E, F, G i A na środkowej linii. D to pusta struna D wiolonczeli, a A jej struna A. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 16]
Name=Klucz tenorowy: linie D, F, A, C, E
Noten=325|331|337|343|349
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: D, F, A, C i E. Klucz wskazuje czwartą linię, środkowe C. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 17]
Name=Klucz tenorowy: pola C, E, G, H, D, F
Noten=322|328|334|340|346|352
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: C pod pięciolinią, E, G, H i D w czterech polach oraz F nad piątą linią. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 18]
Name=Klucz tenorowy: linie i pola
Noten=322|325|328|331|334|337|340|343|346|349|352
System=5
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od C pod pięciolinią do F nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Potem licz od środkowego C na czwartej linii. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 19]
Name=Klucz tenorowy: linie dodane w górę do C
Noten=349|352|355|358|361|364
System=5
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (E) leżą F, G na pierwszej linii dodanej, A, H na drugiej linii dodanej i C nad nią: wysoki, solowy rejestr wiolonczeli, fagotu i puzonu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 20]
Name=Klucz tenorowy: linie dodane w dół do G
Noten=313|316|319|322|325|328
System=5
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pierwszą linią (D) leżą C, H na pierwszej linii dodanej, A i G na drugiej linii dodanej. Tak niskie dźwięki zapisuje się zwykle w kluczu basowym; tu uczysz się rozpoznawać je także w kluczu tenorowym. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 21]
Name=Klucz tenorowy: dwie oktawy
Noten=316|319|322|325|328|331|334|337|340|343|346|349|352|355|358
System=5
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Wszystkie dźwięki bez znaków od A pod pierwszą linią dodaną na dole do A nad pierwszą linią dodaną u góry. Skoki mogą sięgać seksty małej. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 22]
Name=Klucz tenorowy: D-dur z dwoma krzyżykami
Noten=323|325|328|332|334|337|340|344|346|349|353|355
System=5
Tonart=2
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Fis i Cis: w D-dur podwyższone są F i C, w każdej oktawie i bez znaku przed nutą. W kluczu tenorowym krzyżyk Cis stoi na czwartej linii, na środkowym C; także Fis ma tu swoje własne miejsce, inne niż w kluczu basowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 23]
Name=Klucz tenorowy: B-dur z dwoma bemolami
Noten=318|322|325|327|331|334|337|339|343|346|348|352
System=5
Tonart=10
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=B i Es: w B-dur obniżone są H i E, w każdej oktawie. B-dur to tonacja, w której puzon czuje się jak w domu; uważaj na Es na piątej linii i w pierwszym polu. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 24]
Name=Cały klucz tenorowy z krzyżykami i bemolami
Noten=316|318|319|322|323|325|327|328|331|332|334|335|337|339|340|343|344|346|348|349|352|353|355|357|358|360|361|364
System=5
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ostatnia próba klucza tenorowego: wszystkie nuty od A pod pierwszą linią dodaną w górę do C nad drugą linią dodaną, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
