' Lesmora: Keys
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Do mayor: sin sostenidos ni bemoles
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
Beschreibung=Aquí empiezan todas las tonalidades: Do mayor no necesita sostenidos ni bemoles, solo las teclas blancas del piano. Apréndete bien su escala, desde el Do central hasta el Do del tercer espacio; todas las demás tonalidades se construyen sobre ella. Examen: 20 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Sol mayor: un sostenido (Fa sostenido)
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
Beschreibung=Una quinta por encima de Do está Sol mayor, con un sostenido. Su sostenido está en la quinta línea y convierte todos los Fa en Fa sostenido. Examen: 20 preguntas en 90 segundos, 10 vidas.

[Lesen 3]
Name=Fa mayor: un bemol (Si bemol)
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
Beschreibung=Una quinta por debajo de Do está Fa mayor, con un bemol. Su bemol está en la tercera línea y convierte todos los Si en Si bemol. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 4]
Name=Re mayor: dos sostenidos (Fa sostenido, Do sostenido)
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
Beschreibung=Al Fa sostenido se suma el Do sostenido: cada sostenido nuevo está una quinta por encima del anterior. En Re mayor, Fa y Do llevan sostenido. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Si bemol mayor: dos bemoles (Si bemol, Mi bemol)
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
Beschreibung=Al Si bemol se suma el Mi bemol: cada bemol nuevo está una quinta por debajo del anterior. En Si bemol mayor, Si y Mi llevan bemol. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Re mayor en clave de fa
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
Beschreibung=La misma armadura en otro sitio: en clave de fa, el Fa sostenido está en la cuarta línea y el Do sostenido en el segundo espacio. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=La mayor: tres sostenidos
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
Beschreibung=Fa sostenido, Do sostenido y Sol sostenido: en La mayor, Fa, Do y Sol llevan sostenido. La escala va desde el La de debajo del Do central hasta el Mi del cuarto espacio. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 8]
Name=Mi bemol mayor en clave de fa: tres bemoles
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
Beschreibung=Si bemol, Mi bemol y La bemol: en Mi bemol mayor, Si, Mi y La llevan bemol. Lees en clave de fa, desde el Mi bemol de la primera línea adicional de abajo hasta el Si bemol de encima del pentagrama. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 9]
Name=Mi mayor: cuatro sostenidos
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
Beschreibung=Fa sostenido, Do sostenido, Sol sostenido y Re sostenido: en Mi mayor solo La, Si y Mi se quedan sin sostenido. Atención al Re sostenido, justo debajo de cada Mi. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 10]
Name=La bemol mayor en clave de fa: cuatro bemoles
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
Beschreibung=Si bemol, Mi bemol, La bemol y Re bemol: en La bemol mayor solo Do, Fa y Sol se quedan como están. Lees desde el La bemol del primer espacio hasta el Do central. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 11]
Name=Las dos manos en Re mayor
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
Beschreibung=Las dos manos con dos sostenidos: la mano derecha toca las cinco notas de Re a La, y la izquierda, por debajo, en terceras y sextas. La armadura está en los dos pentagramas y vale en los dos. Examen: 30 preguntas en 150 segundos, 8 vidas.

[Lesen 12]
Name=Si mayor: cinco sostenidos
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
Beschreibung=Fa sostenido, Do sostenido, Sol sostenido, Re sostenido y La sostenido: en Si mayor solo Mi y Si se quedan sin sostenido. La escala va desde el Si de debajo del Do central hasta el Fa sostenido de la quinta línea. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 13]
Name=Re bemol mayor: cinco bemoles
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
Beschreibung=Si bemol, Mi bemol, La bemol, Re bemol y Sol bemol: en Re bemol mayor solo Do y Fa se quedan sin bemol. Acuérdate del bemol en Re, Mi, Sol, La y Si, aunque la nota no lleve ningún signo delante. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 14]
Name=Re mayor en el sistema de piano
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
Beschreibung=Dos octavas de Re mayor repartidas entre los dos pentagramas: la octava grave en clave de fa y la aguda en clave de sol. El Do sostenido, justo por encima del Do central, está en clave de fa, en la primera línea adicional de encima del pentagrama. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 15]
Name=Una escala en la tonalidad que elijas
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
Beschreibung=Las notas de la escala en la tonalidad que elijas, con su armadura al principio del pentagrama. Repite la lección una y otra vez en tonalidades nuevas. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 16]
Name=Una escala a tu elección en clave de fa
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
Beschreibung=Como la lección anterior, pero en clave de fa: aquí cada sostenido o bemol de la armadura está una línea o un espacio más abajo que en clave de sol. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 17]
Name=Tonalidad y pentagrama a tu elección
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
Beschreibung=Tú decides las dos cosas: el pentagrama, aquí abajo, y tras pulsar OK la tonalidad en el círculo de quintas. Nueve notas de la escala que necesitan pocas líneas adicionales o ninguna. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 18]
Name=Las dos manos en la tonalidad que elijas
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
Beschreibung=Las dos manos en la tonalidad que elijas: la mano derecha toca las cinco primeras notas de la escala, y la izquierda, por debajo, en terceras y sextas. La armadura vale en los dos pentagramas. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 150 segundos, 5 vidas.

[Lesen 19]
Name=Otra tonalidad sin armadura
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
Beschreibung=Las notas de los dos pentagramas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está delante de su nota y vale hasta el final del compás. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 20]
Name=La bemol mayor en el sistema de piano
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
Beschreibung=Cuatro bemoles en los dos pentagramas, desde el La bemol del primer espacio de la clave de fa hasta el Mi bemol del cuarto espacio de la clave de sol, con saltos de hasta una séptima. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 21]
Name=Si mayor en clave de fa con líneas adicionales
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
Beschreibung=Cinco sostenidos en más de dos octavas, desde el Do sostenido de la segunda línea adicional de abajo hasta el Mi de la segunda línea adicional de arriba, con saltos grandes. Examen: 40 preguntas en 150 segundos, 5 vidas.
