' Lesmora: Instruments
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Flet prosty sopranowy: G, A, H, C i D
Noten=34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=recorder
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Pierwsze chwyty na flecie prostym należą do lewej ręki: H to kciuk i palec wskazujący, A dwa palce, G trzy. Wyższe C bierzesz kciukiem i palcem środkowym, a D samym palcem środkowym. Nuty biegną od G na drugiej linii w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: oktawę wyżej niż zapisana nuta, więc zapisane G to klawisz G oktawę wyżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Flet prosty sopranowy: w dół do niskiego C
Noten=22|25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=recorder
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Teraz dołącza prawa ręka: F, E, D i niskie C na linii dodanej pod pięciolinią, przy którym zakryte są wszystkie otwory. Na flecie z palcowaniem barokowym F bierzesz chwytem widełkowym. Dziewięć nut od niskiego C w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: oktawę wyżej niż zapisana nuta, więc zapisane G to klawisz G oktawę wyżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 3]
Name=Flet poprzeczny: F-dur w pierwszej oktawie
Noten=31|34|37|39|43|46|49|52
System=1
Tonart=5
Transpose=0
Instrument=flute
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wiele szkół gry na flecie zaczyna od B, A i G i dopiero stamtąd schodzi w dół, do niskiej oktawy. Tu czytasz gamę F-dur od F w pierwszym polu w górę do F na piątej linii, z bemolem przykluczowym na środkowej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 4]
Name=Klarnet B: od C do G
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Instrument=clarinet-bb
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Klarnet zaczyna w niskim rejestrze, grając samą lewą ręką: G na drugiej linii jest dźwiękiem otwartym, a przy F, E, D i C dochodzą kolejno kciuk i palce. Pięć nut od C pod pięciolinią w górę do G. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 5]
Name=Klarnet B: niski rejestr w F-dur
Noten=10|13|16|18|22|25|28|31|34|37|39
System=1
Tonart=5
Transpose=0
Instrument=clarinet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Prawa ręka prowadzi cię w dół do F pod drugą linią dodaną, a u góry dołączają dźwięki gardłowe A i B, grane klapami na górze instrumentu. Nuty zapisane w F-dur z jednym bemolem brzmią w Es-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 6]
Name=Klarnet B: przejście między rejestrami
Noten=25|28|32|34|37|40|43|46
System=1
Tonart=7
Transpose=0
Instrument=clarinet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Od H na środkowej linii w górę klarnet gra z klapą duodecymową, o duodecymę wyżej: H bierzesz chwytem niskiego E, a C chwytem niskiego F. Tu dźwięki G-dur przechodzą między dwoma rejestrami; brzmią w F-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 7]
Name=Saksofon altowy Es: G, A, H, C i D
Noten=34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=alto-sax
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Jak na flecie prostym, lewa ręka gra najpierw H, A i G. Wyższe C bierzesz samym palcem środkowym, a D to chwyt niskiego D z klapą oktawową. Nuty biegną od G na drugiej linii w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o sekstę wielką niżej niż zapisana nuta, więc zapisane C to klawisz Es poniżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 8]
Name=Saksofon tenorowy B: od D do D
Noten=25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=tenor-sax
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Chwyty są takie same jak na saksofonie altowym; tenor tylko brzmi niżej. Jedna oktawa od D pod pięciolinią w górę do D na czwartej linii: niskie D wszystkimi sześcioma palcami, wysokie tak samo, z klapą oktawową. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o oktawę i cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C oktawę niżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 9]
Name=Trąbka B: od C do G
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Instrument=trumpet-bb
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=C pod pięciolinią i G na drugiej linii grasz bez wentyli, wystarczą same wargi; D grasz pierwszym i trzecim wentylem, E pierwszym i drugim, F pierwszym. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 10]
Name=Trąbka B: od niskiego G do wysokiego C
Noten=13|16|19|22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Instrument=trumpet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Pod C wentyle prowadzą cię w dół do G pod drugą linią dodaną; w górę mocniej napięte wargi zabierają cię do C w trzecim polu. Jedenaście nut zapisanych w C-dur, które brzmią w B-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 11]
Name=Waltornia F: C-dur w środkowym rejestrze
Noten=22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Instrument=horn-f
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Waltornia czyta w kluczu wiolinowym i brzmi o kwintę niżej. Początkujący zaczynają w środkowym rejestrze, od C pod pięciolinią w górę do C w trzecim polu: zapis w C-dur, brzmienie w F-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o kwintę niżej niż zapisana nuta, więc zapisane C to klawisz F poniżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 12]
Name=Skrzypce: puste struny G, D, A, E
Noten=13|25|37|49
System=1
Tonart=0
Transpose=0
Instrument=violin
Intervall=7
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Zanim palec dotknie struny, grasz smyczkiem cztery puste struny: G pod drugą linią dodaną pod pięciolinią, D tuż pod pierwszą linią, A w drugim polu i E w czwartym polu. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 13]
Name=Skrzypce: A-dur na strunach A i E
Noten=37|40|44|46|49|53|56|58
System=1
Tonart=9
Transpose=0
Instrument=violin
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Pierwsza pozycja na dwóch najwyższych strunach: na strunie A palce grają H, Cis i D, na strunie E Fis, Gis i A. Trzy krzyżyki przykluczowe obowiązują dla każdego F, C i G. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 14]
Name=Altówka: G-dur na strunach G i D
Noten=234|237|240|243|246|249|253|255
System=4
Tonart=7
Transpose=0
Instrument=viola
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Altówka czyta w kluczu altowym, ze środkowym C na środkowej linii. Pusta struna G stoi w pierwszym polu, struna D w trzecim. W pierwszej pozycji dochodzą A, H, C oraz E, Fis, G: gama G-dur aż do G na piątej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 15]
Name=Altówka: C-dur od struny C
Noten=222|225|228|231|234|237|240|243
System=4
Tonart=0
Transpose=0
Instrument=viola
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Najniższa struna altówki, C, stoi pod pierwszą linią dodaną pod pięciolinią, a D na tej linii. Jedna oktawa C-dur na strunach C i G, w górę do środkowego C na środkowej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 16]
Name=Wiolonczela: D-dur na strunach D i A
Noten=146|149|153|155|158|161|165|167
System=2
Tonart=2
Transpose=0
Instrument=cello
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Wiolonczela czyta przeważnie w kluczu basowym. Pusta struna D leży na środkowej linii, struna A na piątej linii; palce dodają E, Fis, G oraz H, Cis, D. Cis stoi na linii dodanej nad pięciolinią. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 17]
Name=Wiolonczela w kluczu tenorowym: D-dur na strunie A
Noten=337|340|344|346|349|353|355|358
System=5
Tonart=2
Transpose=0
Instrument=cello
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Wyżej na strunie A wiolonczela przechodzi na klucz tenorowy, żeby nuty nie wspinały się na wiele linii dodanych. Środkowe C leży tu na czwartej linii, a pusta struna A na środkowej linii. Jedna oktawa D-dur od tego A w górę do A nad pierwszą linią dodaną. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 18]
Name=Gitara: struna H i wysoka struna E
Noten=440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Instrument=guitar
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Gitara czyta w kluczu wiolinowym z małą ósemką pod spodem. Pusta struna H leży na środkowej linii, a C i D chwytasz na pierwszym i trzecim progu; pusta wysoka struna E leży w czwartym polu, F i G na pierwszym i trzecim progu. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 19]
Name=Gitara: pierwsza pozycja na strunach D, G, H i E
Noten=425|428|431|434|437|440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Instrument=guitar
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Teraz dołączają środkowe struny: pusta struna D pod pięciolinią z E i F, pusta struna G na drugiej linii z A. Jedenaście nut C-dur od D w górę do G nad pięciolinią, wszystkie w pierwszej pozycji. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 20]
Name=Gitara basowa: pierwsza pozycja
Noten=528|531|534|537|540|543|546|549|552|555|558|561
System=7
Tonart=0
Transpose=0
Instrument=bass-guitar
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Gitara basowa czyta w kluczu basowym z ósemką pod spodem. Pusta struna E leży na pierwszej linii dodanej pod pięciolinią, struna A w pierwszym polu, struna D na środkowej linii, a struna G w czwartym polu; dźwięki pomiędzy nimi leżą na pierwszych czterech progach. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 21]
Name=Sopran: G-dur od D do G
Noten=25|28|32|34|37|40|43|46|49|53|55
System=1
Tonart=7
Transpose=0
Instrument=voice-soprano
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Śpiewak śpiewa dokładnie ten dźwięk, który gra fortepian. Sopran czyta w kluczu wiolinowym; tu gama G-dur od D pod pięciolinią w górę do G nad piątą linią, z krzyżykiem Fis przy kluczu. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 22]
Name=Alt: w dół do A
Noten=16|19|22|25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=voice-alto
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Alt też czyta w kluczu wiolinowym, ale leży niżej: jego niskie dźwięki stoją pod pięciolinią, A na drugiej linii dodanej, H nad nią i środkowe C na pierwszej. Jedenaście nut od tego A w górę do D na czwartej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 23]
Name=Tenor: F-dur w kluczu wiolinowym z ósemką
Noten=422|425|428|431|434|437|439|443|446|449|452
System=6
Tonart=5
Transpose=0
Instrument=voice-tenor
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Tenorzy czytają w kluczu wiolinowym z ósemką pod spodem. C na linii dodanej pod pięciolinią to C oktawę pod środkowym C, a C w trzecim polu to środkowe C. Gama F-dur od tego niskiego C w górę do F na piątej linii. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 24]
Name=Bas: G-dur w kluczu basowym
Noten=134|137|140|143|146|149|153|155|158|161|164
System=2
Tonart=7
Transpose=0
Instrument=voice-bass
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Bas czyta w kluczu basowym, od G na pierwszej linii w górę do środkowego C na linii dodanej nad pięciolinią. Krzyżyk przykluczowy stoi na czwartej linii i zmienia każde F w Fis. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.
