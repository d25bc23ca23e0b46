' Lesmora: Rhythm
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Ćwierćnuty i półnuty
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|4|2
TempoVon=60
TempoBis=80
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Pierwszy rytm w metrum 4/4: ćwierćnuty i półnuty. Licz razem z metronomem: raz, dwa, trzy, cztery, i graj dokładnie na stuknięcie; półnuta trwa dwie miary. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 8 taktów, 10 żyć.

[Lesen 2]
Name=Pauzy ćwierćnutowe
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|4|2|p4
TempoVon=60
TempoBis=80
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Pauza ćwierćnutowa to jedna miara ciszy: licz ją, ale nie graj. Ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 4/4. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 8 taktów, 10 żyć.

[Lesen 3]
Name=Całe nuty i pauzy półnutowe
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|4|2|2|1|p2|p4
TempoVon=60
TempoBis=84
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Cała nuta brzmi przez cały takt 4/4, cztery miary; pauza półnutowa milczy przez dwie miary. Do tego ćwierćnuty i półnuty. Tempo: od 60 do 84 ćwierćnut na minutę. Sprawdzian: 8 taktów, 10 żyć.

[Lesen 4]
Name=Metrum 2/4
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=2/4
Werte=4|4|4|2|p4
TempoVon=60
TempoBis=90
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Dwie miary w takcie, z akcentem na „raz”, jak w marszu: ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 2/4. Tempo: od 60 do 90 ćwierćnut na minutę. Sprawdzian: 8 taktów, 8 żyć.

[Lesen 5]
Name=Metrum 3/4
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=3/4
Werte=4|4|4|2|p4
TempoVon=60
TempoBis=90
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Trzy miary w takcie, jak w walcu: raz, dwa, trzy. Ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 3/4. Tempo: od 60 do 90 ćwierćnut na minutę. Sprawdzian: 8 taktów, 8 żyć.

[Lesen 6]
Name=Ósemki
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|4|8|8|8|8|2
TempoVon=60
TempoBis=80
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Dwie ósemki dzielą między siebie jedną miarę: licz „raz i dwa i trzy i cztery i”. Pary ósemek pod jedną belką, z ćwierćnutami i półnutami w metrum 4/4. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 8 taktów, 8 żyć.

[Lesen 7]
Name=Ósemki w metrum 3/4
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=3/4
Werte=4|4|8|8|8|8|2|p4
TempoVon=60
TempoBis=88
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Ósemki, ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 3/4: ósemki stoją parami pod belką, jedna belka na jedną miarę. Tempo: od 60 do 88 ćwierćnut na minutę. Sprawdzian: 8 taktów, 8 żyć.

[Lesen 8]
Name=Półnuty z kropką
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=3/4
Werte=2.|2.|4|4|2|8|8
TempoVon=60
TempoBis=90
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Kropka przedłuża nutę o połowę: półnuta z kropką trwa trzy miary i wypełnia cały takt 3/4. Do tego ćwierćnuty, półnuty i ósemki. Tempo: od 60 do 90 ćwierćnut na minutę. Sprawdzian: 12 taktów, 8 żyć.

[Lesen 9]
Name=Pauzy ósemkowe
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|8|8|8|8|p8|2|p4
TempoVon=60
TempoBis=80
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Pauza ósemkowa milczy przez pół miary. Gdy stoi na początku miary, nuta po niej przychodzi na „i”: na „raz” milczysz, na „i” grasz. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 12 taktów, 8 żyć.

[Lesen 10]
Name=Ćwierćnuta z kropką i ósemka
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4.|8|4.|8|4|4|2|8|8
TempoVon=60
TempoBis=80
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Ćwierćnuta z kropką trwa półtorej miary; ósemka po niej przychodzi na „i” drugiej miary: „raz, dwa i”. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 12 taktów, 8 żyć.

[Lesen 11]
Name=Łuki
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|2|2.|4.|8|8|8
TempoVon=60
TempoBis=80
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Łuk łączy dwie nuty o tej samej wysokości w jeden dźwięk: zagraj pierwszą i trzymaj ją przez czas drugiej. Tak zapisuje się długie wartości, które przekraczają środek taktu albo granicę miary. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 12 taktów, 8 żyć.

[Lesen 12]
Name=Szesnastki
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=2/4
Werte=4|4|8|8|8|8|16|16|16|16
TempoVon=50
TempoBis=72
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Cztery szesnastki dzielą między siebie jedną miarę: „raz e i e”. Szesnastki, ósemki i ćwierćnuty w metrum 2/4, powoli. Tempo: od 50 do 72 ćwierćnut na minutę. Sprawdzian: 12 taktów, 6 żyć.

[Lesen 13]
Name=Metrum 6/8
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=6/8
Werte=8|8|8|8|4|4.|4.|2.
TempoVon=60
TempoBis=90
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=W metrum 6/8 są dwie miary po trzy ósemki: 1 2 3 4 5 6. Metronom stuka ćwierćnuty z kropką. Tempo: od 60 do 90 ćwierćnut na minutę (ćwierćnuta z kropką od 40 do 60). Sprawdzian: 12 taktów, 6 żyć.

[Lesen 14]
Name=Metrum 3/8
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=3/8
Werte=8|8|8|8|4|4.|p8
TempoVon=90
TempoBis=120
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=W takcie jest jedna miara z trzech ósemek; rytm kołysze się jak szybki walc. Metronom stuka ćwierćnuty z kropką. Tempo: od 90 do 120 ćwierćnut na minutę (ćwierćnuta z kropką od 60 do 80). Sprawdzian: 12 taktów, 6 żyć.

[Lesen 15]
Name=Triole ósemkowe
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|4|t8|t8|8|8|2
TempoVon=60
TempoBis=84
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Triola dzieli jedną miarę na trzy równe ósemki: tri-o-la. Na zmianę triole, pary ósemek i ćwierćnuty. Tempo: od 60 do 84 ćwierćnut na minutę. Sprawdzian: 12 taktów, 6 żyć.

[Lesen 16]
Name=Synkopa
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=4/4
Werte=4|2|2|2|8|8|p4
TempoVon=60
TempoBis=88
Takte=16
Intervall=4
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Nuta na słabej mierze, która brzmi dalej przez mocną: półnuta na „dwa” trwa przez „trzy”. Zagraj na „dwa”, licz dalej i nie graj ponownie na „trzy”. Tempo: od 60 do 88 ćwierćnut na minutę. Sprawdzian: 16 taktów, 5 żyć.

[Lesen 17]
Name=Ósemka z kropką i szesnastka
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=1
Takt=2/4
Werte=8.|16|8.|16|8|8|4|4
TempoVon=50
TempoBis=72
Takte=16
Intervall=4
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Ósemka z kropką trwa trzy szesnastki; szesnastka po niej przychodzi tuż przed następną miarą: „raz – – e”. Do tego ósemki i ćwierćnuty. Tempo: od 50 do 72 ćwierćnut na minutę. Sprawdzian: 16 taktów, 5 żyć.

[Lesen 18]
Name=Dźwięki w rytmie: ćwierćnuty i półnuty
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=2
Takt=4/4
Werte=4|4|4|2|1|p4
TempoVon=60
TempoBis=72
Takte=8
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Rytm i wysokość dźwięku razem: pięć dźwięków od C do G w kluczu wiolinowym, w ćwierćnutach, półnutach i całych nutach. Liczy się i właściwa nuta, i właściwy moment. Tempo: od 60 do 72 ćwierćnut na minutę. Sprawdzian: 8 taktów, 8 żyć.

[Lesen 19]
Name=Dźwięki w rytmie: ósemki w metrum 3/4
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=2
Takt=3/4
Werte=4|4|4|8|8|2|2.
TempoVon=60
TempoBis=80
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Pięć dźwięków od C do G w metrum 3/4, z ósemkami i półnutami z kropką. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 12 taktów, 8 żyć.

[Lesen 20]
Name=Dźwięki w rytmie: ćwierćnuty z kropką
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=2
Takt=4/4
Werte=4.|8|4|4|8|8|2|p4
TempoVon=60
TempoBis=80
Takte=12
Intervall=4
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Pięć dźwięków od C do G z ćwierćnutami z kropką i ósemkami w metrum 4/4. Tempo: od 60 do 80 ćwierćnut na minutę. Sprawdzian: 12 taktów, 6 żyć.

[Lesen 21]
Name=Dźwięki w rytmie: metrum 6/8
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Rhythmus=2
Takt=6/8
Werte=8|8|8|4|8|4.|4.
TempoVon=72
TempoBis=96
Takte=16
Intervall=4
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Pięć dźwięków od C do G w metrum 6/8: dwie miary po trzy ósemki, ćwierćnuty z kropką oraz ćwierćnuty z ósemkami. Tempo: od 72 do 96 ćwierćnut na minutę (ćwierćnuta z kropką od 48 do 64). Sprawdzian: 16 taktów, 5 żyć.
