' Lesmora: Intervals and chords
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Segundas y terceras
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
Beschreibung=Dos notas una encima de otra: una línea y el espacio de al lado forman una segunda; dos líneas o dos espacios seguidos forman una tercera. Si es menor o mayor, lo ves en la distancia entre las teclas. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Cuartas y quintas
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
Beschreibung=Una quinta va de línea a línea (o de espacio a espacio) saltándose una, y una cuarta va de una línea a un espacio. Las dos suenan abiertas y huecas; de Fa a Si hay una cuarta aumentada. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Tríadas mayores en estado fundamental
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
Beschreibung=Tres notas en tres líneas o en tres espacios, apiladas como un muñeco de nieve: una tríada en estado fundamental, con la fundamental abajo. En Do mayor, las tríadas de Do, Fa y Sol son mayores. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Sextas, séptimas y octavas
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
Beschreibung=Los intervalos amplios: la octava une dos notas del mismo nombre, la séptima está un grado por debajo y la sexta, dos. Cuenta las líneas y los espacios de abajo arriba. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Intervalos en clave de fa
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
Beschreibung=Los mismos intervalos para la mano izquierda: de la segunda a la octava, entre el Do del segundo espacio y el Do central. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Tríadas mayores y menores en estado fundamental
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
Beschreibung=La tríada mayor tiene abajo una tercera mayor, y la menor, una tercera menor; la quinta es justa en las dos. En Do mayor, las tríadas de Re, Mi y La son menores. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Tríadas en clave de fa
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
Beschreibung=Tríadas mayores y menores en estado fundamental para la mano izquierda, desde el Fa de debajo del pentagrama hasta el Re de encima del Do central. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Intervalos en el sistema de piano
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
Beschreibung=La nota de abajo en clave de fa y la de arriba en clave de sol: cuenta pasando por el Do central, que está entre los dos pentagramas. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 9]
Name=Intervalos en Re mayor: dos sostenidos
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
Beschreibung=El Fa sostenido y el Do sostenido de la armadura cambian los intervalos: de Re a Fa sostenido hay una tercera mayor, y de Sol a Do sostenido, una cuarta aumentada. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 10]
Name=Intervalos en Si bemol mayor en clave de fa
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
Beschreibung=Dos bemoles, Si bemol y Mi bemol, en clave de fa: de Mi bemol a La hay una cuarta aumentada, y de Si bemol a Re, la tercera mayor sobre la tónica. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 11]
Name=Tríadas: la primera inversión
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
Beschreibung=Con la fundamental arriba, la tercera queda en el bajo: es la primera inversión. Entonces las dos notas de arriba están a una cuarta. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 12]
Name=Tríadas: la segunda inversión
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
Beschreibung=La quinta en el bajo: la segunda inversión. Abajo hay una cuarta, y encima, una tercera. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 13]
Name=Tríadas disminuidas y aumentadas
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
Beschreibung=Dos terceras menores superpuestas forman la tríada disminuida (Si-Re-Fa), y dos terceras mayores, la aumentada (Do-Mi-Sol sostenido). El Sol sostenido aparece como alteración accidental delante de la nota. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 14]
Name=Tríadas en La mayor: tres sostenidos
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
Beschreibung=Las tríadas de la escala de La mayor, en estado fundamental y en primera inversión: las de La, Re y Mi son mayores; las de Si, Do sostenido y Fa sostenido, menores; la de Sol sostenido, disminuida. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 15]
Name=Tríadas en Mi mayor en clave de fa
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
Beschreibung=Cuatro sostenidos: Fa sostenido, Do sostenido, Sol sostenido y Re sostenido. Las tríadas de Mi mayor para la mano izquierda, en estado fundamental y en primera inversión. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 16]
Name=Tríadas en La bemol mayor en el sistema de piano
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
Beschreibung=Cuatro bemoles en el sistema de piano: las tríadas de La bemol mayor aparecen en los dos pentagramas y también a caballo entre ellos, pasando por el Do central, en sus tres posiciones. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 17]
Name=Acordes de séptima de dominante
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
Beschreibung=Una tríada mayor con una séptima menor encima: cuatro notas en cuatro líneas o en cuatro espacios. Sol7, Do7 y Re7 en sus cuatro posiciones; en la tercera inversión, la séptima está en el bajo. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 18]
Name=Acordes de séptima en Fa mayor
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
Beschreibung=Los acordes de séptima de la escala de Fa mayor en estado fundamental: séptima mayor sobre Fa y Si bemol, séptima menor sobre Sol, La y Re, séptima de dominante sobre Do y séptima semidisminuida sobre Mi. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 19]
Name=Acordes de séptima en clave de fa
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
Beschreibung=Los acordes de séptima de Sol mayor para la mano izquierda, en estado fundamental y en primera inversión: con la tercera en el bajo, la séptima y la fundamental forman arriba una segunda. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 20]
Name=Nombrar acordes en Mi bemol mayor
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
Beschreibung=Tres bemoles en el sistema de piano: tríadas mayores, tríadas menores y acordes de séptima de dominante en todas sus posiciones. Aquí nombras cada acorde en lugar de tocarlo. Examen: 40 preguntas en 150 segundos, 5 vidas.
