' Lesmora: Intervals and chords
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Sekundy i tercje
Noten=22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Stapel=1
StapelArten=m2|M2|m3|M3
Intervall=99
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Dwie nuty jedna nad drugą: linia i sąsiednie pole tworzą sekundę; dwie sąsiednie linie albo dwa sąsiednie pola tworzą tercję. Czy jest mała, czy wielka, pokazuje odległość między klawiszami. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 2]
Name=Kwarty i kwinty
Noten=22|25|28|31|34|37|40|43|46|49
System=1
Tonart=0
Transpose=0
Stapel=1
StapelArten=P4|P5
Intervall=99
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Kwinta sięga z linii na linię przez jedną linię (albo z pola na pole przez jedno pole), kwarta z linii na pole. Obie brzmią otwarcie i pusto; F–H to kwarta zwiększona. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 3]
Name=Trójdźwięki durowe w postaci zasadniczej
Noten=22|25|28|31|34|37|40|43|46|49|52|55
System=1
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj
Umkehrungen=0
Intervall=99
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Trzy nuty na trzech liniach albo w trzech polach, ułożone jak bałwanek: trójdźwięk w postaci zasadniczej, z prymą na dole. W C-dur durowe są trójdźwięki C-dur, F-dur i G-dur. Sprawdzian: 15 pytań w ciągu 60 sekund, 10 żyć.

[Lesen 4]
Name=Seksty, septymy i oktawy
Noten=22|25|28|31|34|37|40|43|46|49|52|55
System=1
Tonart=0
Transpose=0
Stapel=1
StapelArten=m6|M6|m7|M7|P8
Intervall=99
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Szerokie interwały: oktawa łączy dwa dźwięki o tej samej nazwie, septyma leży o jeden stopień niżej, a seksta o dwa. Licz linie i pola od dołu w górę. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 5]
Name=Interwały w kluczu basowym
Noten=143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=0
Stapel=1
StapelArten=m2|M2|m3|M3|P4|P5|m6|M6|P8
Intervall=99
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Te same interwały dla lewej ręki: od sekundy do oktawy, między C w drugim polu a środkowym C. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 6]
Name=Dur i moll w postaci zasadniczej
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj|min
Umkehrungen=0
Intervall=99
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Trójdźwięk durowy ma na dole tercję wielką, molowy tercję małą; kwinta w obu jest czysta. W C-dur molowe są trójdźwięki d-moll, e-moll i a-moll. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 7]
Name=Trójdźwięki w kluczu basowym
Noten=131|134|137|140|143|146|149|152|155|158|161|164|167
System=2
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj|min
Umkehrungen=0
Intervall=99
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Trójdźwięki durowe i molowe w postaci zasadniczej dla lewej ręki, od F pod pięciolinią w górę do D nad środkowym C. Sprawdzian: 25 pytań w ciągu 90 sekund, 8 żyć.

[Lesen 8]
Name=Interwały na systemie fortepianowym
Noten=143|146|149|152|155|158|161|22|25|28|31|34|37|40|43
System=3
Tonart=0
Transpose=0
Stapel=1
StapelArten=m3|M3|P4|P5|m6|M6|P8
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Niższa nuta w kluczu basowym, wyższa w kluczu wiolinowym: licz przez środkowe C, które leży między obiema pięcioliniami. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 9]
Name=Interwały w D-dur: dwa krzyżyki
Noten=25|28|32|34|37|40|44|46|49|53
System=1
Tonart=2
Transpose=0
Stapel=1
StapelArten=M2|m3|M3|P4|A4|P5|m6|M6|P8
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Fis i Cis ze znaków przykluczowych zmieniają interwały: D–Fis to tercja wielka, G–Cis kwarta zwiększona. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 10]
Name=Interwały w B-dur w kluczu basowym
Noten=139|143|146|148|152|155|158|160|164
System=2
Tonart=10
Transpose=0
Stapel=1
StapelArten=m2|M2|m3|M3|P4|A4|P5|m6|M6|P8
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Dwa bemole, B i Es, w kluczu basowym: Es–A to kwarta zwiększona, B–D tercja wielka nad dźwiękiem podstawowym. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 11]
Name=Trójdźwięki: pierwszy przewrót
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj|min
Umkehrungen=0|1
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Gdy pryma pójdzie na górę, w basie jest tercja: to pierwszy przewrót. Dwie górne nuty dzieli wtedy kwarta. Sprawdzian: 30 pytań w ciągu 120 sekund, 8 żyć.

[Lesen 12]
Name=Trójdźwięki: drugi przewrót
Noten=131|134|137|140|143|146|149|152|155|158|161|164|167|170
System=2
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj|min
Umkehrungen=0|1|2
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Kwinta w basie: drugi przewrót. Na dole leży kwarta, nad nią tercja. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 13]
Name=Trójdźwięki zmniejszone i zwiększone
Noten=22|25|28|31|34|35|37|40|43|46|49|52
System=1
Tonart=0
Transpose=0
Stapel=2
StapelArten=maj|min|dim|aug
Umkehrungen=0
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Dwie tercje małe jedna na drugiej dają trójdźwięk zmniejszony (H-D-F), dwie tercje wielkie trójdźwięk zwiększony (C-E-Gis). Krzyżyk przy Gis stoi jako znak przygodny przed nutą. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 14]
Name=Trójdźwięki w A-dur: trzy krzyżyki
Noten=23|25|28|32|35|37|40|44|46|49|53|56|58
System=1
Tonart=9
Transpose=0
Stapel=2
StapelArten=maj|min|dim
Umkehrungen=0|1
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Trójdźwięki gamy A-dur w postaci zasadniczej i w pierwszym przewrocie: durowe są A-dur, D-dur i E-dur, molowe h-moll, cis-moll i fis-moll, a trójdźwięk na Gis jest zmniejszony. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 15]
Name=Trójdźwięki w E-dur w kluczu basowym
Noten=128|132|135|137|140|144|147|149|153|156|158|161|165
System=2
Tonart=4
Transpose=0
Stapel=2
StapelArten=maj|min|dim
Umkehrungen=0|1
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Cztery krzyżyki: Fis, Cis, Gis i Dis. Trójdźwięki gamy E-dur dla lewej ręki, w postaci zasadniczej i w pierwszym przewrocie. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 16]
Name=Trójdźwięki w As-dur na systemie fortepianowym
Noten=136|139|143|145|148|152|155|157|160|22|24|27|31|34|36|39|43|45|48
System=3
Tonart=8
Transpose=0
Stapel=2
StapelArten=maj|min
Umkehrungen=0|1|2
Intervall=99
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Cztery bemole na systemie fortepianowym: trójdźwięki gamy As-dur stoją na obu pięcioliniach i sięgają też przez środkowe C, we wszystkich trzech postaciach. Sprawdzian: 30 pytań w ciągu 120 sekund, 6 żyć.

[Lesen 17]
Name=Akordy dominanty septymowej
Noten=22|25|28|31|32|34|37|39|40|43|46|49|52|53|55|58|61
System=1
Tonart=0
Transpose=0
Stapel=2
StapelArten=dom7
Umkehrungen=0|1|2|3
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Trójdźwięk durowy z septymą małą na górze: cztery nuty na czterech liniach albo w czterech polach. G7, C7 i D7 we wszystkich czterech postaciach; w trzecim przewrocie septyma jest w basie. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 18]
Name=Akordy septymowe w F-dur
Noten=28|31|34|37|39|43|46|49|52|55|58|60
System=1
Tonart=5
Transpose=0
Stapel=2
StapelArten=maj7|m7|dom7|hdim7
Umkehrungen=0
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Akordy septymowe gamy F-dur w postaci zasadniczej: akordy z septymą wielką na F i B, molowe z septymą małą na G, A i D, dominanta septymowa na C i akord półzmniejszony na E. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 19]
Name=Akordy septymowe w kluczu basowym
Noten=134|137|140|143|146|149|153|155|158|161|164|167
System=2
Tonart=7
Transpose=0
Stapel=2
StapelArten=dom7|maj7|m7
Umkehrungen=0|1
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Akordy septymowe gamy G-dur dla lewej ręki, w postaci zasadniczej i w pierwszym przewrocie: gdy w basie jest tercja, septyma i pryma tworzą u góry sekundę. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.

[Lesen 20]
Name=Nazywanie akordów w Es-dur
Noten=148|152|155|157|160|22|25|27|31|34|36|39|43|46|48
System=3
Tonart=3
Transpose=0
Stapel=2
StapelArten=maj|min|dom7
Umkehrungen=0|1|2
StapelAntwort=2
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Trzy bemole na systemie fortepianowym: trójdźwięki durowe i molowe oraz akordy dominanty septymowej we wszystkich postaciach. Tu każdy akord nazywasz, zamiast go grać. Sprawdzian: 40 pytań w ciągu 150 sekund, 5 żyć.
