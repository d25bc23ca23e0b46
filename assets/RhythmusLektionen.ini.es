' Lesmora: Rhythm
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Negras y blancas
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
Beschreibung=El primer ritmo, en compás de 4/4: negras y blancas. Cuenta con el metrónomo, 1 2 3 4, y toca justo en el clic; una blanca dura dos pulsos. Tempo: de 60 a 80 negras por minuto. Examen: 8 compases, 10 vidas.

[Lesen 2]
Name=Silencios de negra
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
Beschreibung=El silencio de negra es un pulso sin sonido: lo cuentas, pero no tocas. Negras, blancas y silencios de negra en compás de 4/4. Tempo: de 60 a 80 negras por minuto. Examen: 8 compases, 10 vidas.

[Lesen 3]
Name=Redondas y silencios de blanca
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
Beschreibung=La redonda suena durante todo el compás de 4/4, cuatro pulsos; el silencio de blanca calla durante dos pulsos. Con negras y blancas. Tempo: de 60 a 84 negras por minuto. Examen: 8 compases, 10 vidas.

[Lesen 4]
Name=El compás de 2/4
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
Beschreibung=Dos pulsos por compás, con el acento en el uno, como en una marcha: negras, blancas y silencios de negra en compás de 2/4. Tempo: de 60 a 90 negras por minuto. Examen: 8 compases, 8 vidas.

[Lesen 5]
Name=El compás de 3/4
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
Beschreibung=Tres pulsos por compás, como en un vals: 1 2 3. Negras, blancas y silencios de negra en compás de 3/4. Tempo: de 60 a 90 negras por minuto. Examen: 8 compases, 8 vidas.

[Lesen 6]
Name=Corcheas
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
Beschreibung=Dos corcheas se reparten un pulso: cuenta «1 y 2 y 3 y 4 y». Parejas de corcheas unidas por una barra, con negras y blancas en compás de 4/4. Tempo: de 60 a 80 negras por minuto. Examen: 8 compases, 8 vidas.

[Lesen 7]
Name=Corcheas en 3/4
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
Beschreibung=Corcheas, negras, blancas y silencios de negra en compás de 3/4: las corcheas van de dos en dos, unidas por una barra, una barra por pulso. Tempo: de 60 a 88 negras por minuto. Examen: 8 compases, 8 vidas.

[Lesen 8]
Name=Blancas con puntillo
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
Beschreibung=El puntillo alarga la nota la mitad de su valor: la blanca con puntillo dura tres pulsos y llena un compás de 3/4. Con negras, blancas y corcheas. Tempo: de 60 a 90 negras por minuto. Examen: 12 compases, 8 vidas.

[Lesen 9]
Name=Silencios de corchea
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
Beschreibung=El silencio de corchea calla durante medio pulso. Cuando está en el pulso, la nota que lo sigue llega en la «y»: 1 y. Tempo: de 60 a 80 negras por minuto. Examen: 12 compases, 8 vidas.

[Lesen 10]
Name=Negra con puntillo y corchea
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
Beschreibung=La negra con puntillo dura un pulso y medio; la corchea que la sigue llega en la «y» del segundo pulso: 1 2 y. Tempo: de 60 a 80 negras por minuto. Examen: 12 compases, 8 vidas.

[Lesen 11]
Name=Ligaduras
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
Beschreibung=La ligadura une dos notas de la misma altura en un solo sonido: toca la primera y mantenla durante la segunda. Así se escriben las notas largas que pasan por encima de la mitad del compás o de un pulso. Tempo: de 60 a 80 negras por minuto. Examen: 12 compases, 8 vidas.

[Lesen 12]
Name=Semicorcheas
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
Beschreibung=Cuatro semicorcheas se reparten un pulso: «1 e y a». Semicorcheas, corcheas y negras en compás de 2/4, despacio. Tempo: de 50 a 72 negras por minuto. Examen: 12 compases, 6 vidas.

[Lesen 13]
Name=El compás de 6/8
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
Beschreibung=En el compás de 6/8 hay dos pulsos de tres corcheas cada uno: 1 2 3 4 5 6. El metrónomo marca la negra con puntillo. Tempo: de 60 a 90 negras por minuto (negra con puntillo: de 40 a 60). Examen: 12 compases, 6 vidas.

[Lesen 14]
Name=El compás de 3/8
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
Beschreibung=Un pulso de tres corcheas por compás, con el vaivén de un vals rápido. El metrónomo marca la negra con puntillo. Tempo: de 90 a 120 negras por minuto (negra con puntillo: de 60 a 80). Examen: 12 compases, 6 vidas.

[Lesen 15]
Name=Tresillos de corcheas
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
Beschreibung=El tresillo divide un pulso en tres corcheas iguales: tre-si-llo. Alterna tresillos, parejas de corcheas y negras. Tempo: de 60 a 84 negras por minuto. Examen: 12 compases, 6 vidas.

[Lesen 16]
Name=Síncopas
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
Beschreibung=Una nota que empieza en un pulso débil y sigue sonando sobre el fuerte: la blanca del dos se mantiene durante el tres. Toca en el dos, sigue contando y no vuelvas a tocar en el tres. Tempo: de 60 a 88 negras por minuto. Examen: 16 compases, 5 vidas.

[Lesen 17]
Name=Corchea con puntillo y semicorchea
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
Beschreibung=La corchea con puntillo dura tres semicorcheas; la semicorchea que la sigue llega justo antes del pulso siguiente: «1 - - a». Con corcheas y negras. Tempo: de 50 a 72 negras por minuto. Examen: 16 compases, 5 vidas.

[Lesen 18]
Name=Notas a tempo: negras y blancas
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
Beschreibung=Ritmo y notas juntos: las cinco notas de Do a Sol en clave de sol, en negras, blancas y redondas. La nota tiene que ser la correcta y llegar a tiempo. Tempo: de 60 a 72 negras por minuto. Examen: 8 compases, 8 vidas.

[Lesen 19]
Name=Notas a tempo: corcheas en 3/4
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
Beschreibung=Las cinco notas de Do a Sol en compás de 3/4, con corcheas y blancas con puntillo. Tempo: de 60 a 80 negras por minuto. Examen: 12 compases, 8 vidas.

[Lesen 20]
Name=Notas a tempo: negras con puntillo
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
Beschreibung=Las cinco notas de Do a Sol con negras con puntillo y corcheas, en compás de 4/4. Tempo: de 60 a 80 negras por minuto. Examen: 12 compases, 6 vidas.

[Lesen 21]
Name=Notas a tempo: el compás de 6/8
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
Beschreibung=Las cinco notas de Do a Sol en compás de 6/8: dos pulsos de tres corcheas, negras con puntillo y negras con corchea. Tempo: de 72 a 96 negras por minuto (negra con puntillo: de 48 a 64). Examen: 16 compases, 5 vidas.
