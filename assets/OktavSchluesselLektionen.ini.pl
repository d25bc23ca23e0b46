' Lesmora: Clefs: an octave lower
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Klucz wiolinowy z ósemką: G na drugiej linii
Noten=428|431|434|437|440
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Nuty w kluczu wiolinowym z małą ósemką pod spodem brzmią oktawę niżej, niż wyglądają: czytają go gitara i tenor. G na drugiej linii, wokół której zawija się klucz, to pusta struna G gitary. Na fortepianie albo klawiaturze MIDI grasz nuty oktawę niżej, tak jak brzmią. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Klucz wiolinowy z ósemką: od G do D
Noten=434|437|440|443|446
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od G na drugiej linii w górę do D na czwartej linii. H na środkowej linii to pusta struna H gitary, a C w trzecim polu brzmi jak środkowe C. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=Klucz wiolinowy z ósemką: od D do A
Noten=425|428|431|434|437
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Dół pięciolinii: D tuż pod pierwszą linią to pusta struna D gitary. Nad nim są E na pierwszej linii, F, G i A w drugim polu. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Klucz wiolinowy z ósemką: linie E, G, H, D, F
Noten=428|434|440|446|452
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: E, G, H, D i F. To te same linie co w kluczu wiolinowym, tylko grane oktawę niżej. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Klucz wiolinowy z ósemką: pola D, F, A, C, E, G
Noten=425|431|437|443|449|455
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: D pod pięciolinią, F, A, C i E w czterech polach oraz G nad piątą linią. E w czwartym polu to wysoka struna E gitary. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Klucz wiolinowy z ósemką: linie i pola
Noten=425|428|431|434|437|440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od D pod pięciolinią do G nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Klucz wiolinowy z ósemką: niskie struny pod pięciolinią
Noten=407|410|413|416|419|422|425
System=6
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pięciolinią leżą niskie struny gitary: A na drugiej linii dodanej i niskie E pod trzecią. C na pierwszej linii dodanej brzmi oktawę pod środkowym C. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Klucz wiolinowy z ósemką: linie dodane w górę do C
Noten=452|455|458|461|464
System=6
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (F) leżą G, A na pierwszej linii dodanej, H i C na drugiej linii dodanej. Na gitarze znajdziesz je na wysokiej strunie E, aż do ósmego progu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Puste struny gitary
Noten=407|416|425|434|440|449
System=6
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Sześć pustych strun od najniższej do najwyższej: E pod trzecią linią dodaną, A na drugiej linii dodanej, D pod pięciolinią, G na drugiej linii, H na środkowej linii i E w czwartym polu. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 10]
Name=Klucz wiolinowy z ósemką: G-dur z jednym krzyżykiem
Noten=425|428|432|434|437|440|443|446|449|453|455
System=6
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Krzyżyk na początku pięciolinii stoi na piątej linii i obowiązuje dla każdego F: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku. G-dur i e-moll to jedne z pierwszych tonacji na gitarze. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 11]
Name=Klucz wiolinowy z ósemką: F-dur z jednym bemolem
Noten=422|425|428|431|434|437|439|443|446|449|452|455
System=6
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Bemol na początku pięciolinii stoi na środkowej linii: w F-dur każde H staje się B, także pusta struna H, którą teraz przyciskasz na pierwszym progu. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 12]
Name=Cały klucz wiolinowy z ósemką: krzyżyki i bemole
Noten=407|410|411|413|414|416|418|419|422|423|425|427|428|431|432|434|435|437|439|440|443|444|446|448|449|452|453|455|457|458|460|461|464
System=6
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ostatnia próba: wszystkie nuty od niskiego E gitary w górę do C na drugiej linii dodanej, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw. Dla tenorów to cała skala głosu, a nawet więcej. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 13]
Name=Klucz basowy z ósemką: F między kropkami
Noten=546|549|552|555|558
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Kontrabas i gitara basowa brzmią oktawę niżej, niż są zapisane; mówi o tym klucz basowy z ósemką pod spodem. Jego dwie kropki otaczają czwartą linię, F; pod nią leżą E i D na środkowej linii, nad nią G i A na piątej linii. Na fortepianie grasz nuty oktawę niżej, tak jak brzmią. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 14]
Name=Klucz basowy z ósemką: od H do F
Noten=540|543|546|549|552
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Od H na drugiej linii w górę do F na czwartej linii. D na środkowej linii to pusta struna D kontrabasu i gitary basowej. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 15]
Name=Klucz basowy z ósemką: od G do D
Noten=534|537|540|543|546
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Dół pięciolinii: G na pierwszej linii, A w pierwszym polu, czyli pusta struna A, potem H, C i D na środkowej linii. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 16]
Name=Klucz basowy z ósemką: linie G, H, D, F, A
Noten=534|540|546|552|558
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko pięć nut na liniach, od dołu: G, H, D, F i A. To te same linie co w kluczu basowym, tylko grane oktawę niżej. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 17]
Name=Klucz basowy z ósemką: pola F, A, C, E, G, H
Noten=531|537|543|549|555|561
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Tylko nuty między liniami: F pod pięciolinią, A, C, E i G w czterech polach oraz H nad piątą linią. A i G to puste struny. Sprawdzian: 20 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 18]
Name=Klucz basowy z ósemką: linie i pola
Noten=531|534|537|540|543|546|549|552|555|558|561
System=7
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wszystkie jedenaście nut od F pod pięciolinią do H nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 19]
Name=Klucz basowy z ósemką: linie dodane na dole, struna E
Noten=522|525|528|531|534|537
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Pod pierwszą linią (G) leżą F, niskie E na pierwszej linii dodanej, czyli najniższa struna basu czterostrunowego, potem D i C na drugiej linii dodanej. Te dwa dźwięki kontrabas gra na przedłużonej strunie E, a gitara basowa na piątej strunie. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 20]
Name=Klucz basowy z ósemką: linie dodane w górę do G
Noten=558|561|564|567|570|573|576
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Nad piątą linią (A) leżą H, C na pierwszej linii dodanej, D, E na drugiej linii dodanej, F i G na trzeciej. Tak wysoko bas wspina się w melodiach i solówkach. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 21]
Name=Puste struny kontrabasu i gitary basowej
Noten=528|537|546|555
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Cztery struny kontrabasu i gitary basowej: E na pierwszej linii dodanej pod pięciolinią, A w pierwszym polu, D na środkowej linii i G w czwartym polu. Od struny do struny jest kwarta. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 22]
Name=Klucz basowy z ósemką: G-dur z jednym krzyżykiem
Noten=528|532|534|537|540|543|546|549|553|555|558|561
System=7
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Krzyżyk na początku pięciolinii stoi na czwartej linii, na F, i obowiązuje dla każdego F, także dla Fis tuż pod pięciolinią: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 23]
Name=Klucz basowy z ósemką: Es-dur z trzema bemolami
Noten=531|534|536|539|543|546|548|552|555|557|560
System=7
Tonart=3
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=B, Es i As: w Es-dur obniżone są H, E i A, w każdej oktawie. Trzy bemole na początku pięciolinii obowiązują także dla pustych strun E i A, które teraz przyciskasz palcem. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 24]
Name=Cały klucz basowy z ósemką: krzyżyki i bemole
Noten=528|531|532|534|536|537|539|540|543|544|546|548|549|552|553|555|556|558|560|561|564
System=7
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ostatnia próba: wszystkie nuty od niskiego E na pierwszej linii dodanej na dole w górę do C na pierwszej linii dodanej nad pięciolinią, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
