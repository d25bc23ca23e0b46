' Lesmora: Basic course
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Mano derecha: del Do central al Sol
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
Beschreibung=Tu primer paso: las cinco notas de la mano derecha en posición de Do. El Do central, en la línea adicional de debajo del pentagrama, y el Sol de la segunda línea, alrededor de la cual se enrosca la clave de sol, son tus puntos de referencia; Re, Mi y Fa están entre los dos. Las notas avanzan a pasitos. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Mano izquierda: del Fa al Do central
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
Beschreibung=Ahora la clave de fa: sus dos puntos rodean la cuarta línea, donde está el Fa. Desde el Fa subes por Sol, La y Si hasta el Do central, en la línea adicional de encima del pentagrama. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Clave de sol: de Sol a Re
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
Beschreibung=Desde el Sol de la segunda línea hasta el Re de la cuarta: el centro del pentagrama en clave de sol. El Do que aparece aquí está en el tercer espacio, una octava por encima del Do central. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Clave de fa: de Do a Sol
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
Beschreibung=La mano izquierda en posición de Do, una octava por debajo del Do central: este Do está en el segundo espacio y el Sol en el cuarto. Otra vez solo grados conjuntos, de nota en nota. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 5]
Name=Clave de sol: una octava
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
Beschreibung=Todas las notas naturales desde el Do central hasta el Do del tercer espacio. Además de grados conjuntos, ahora aparecen terceras y cuartas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Clave de fa: una octava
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
Beschreibung=Todas las notas naturales desde el Do del segundo espacio hasta el Do central, por grados conjuntos, terceras y cuartas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Líneas y espacios (clave a tu elección)
Noten=31|34|37|40|43|46|49|52|55
System=?
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Nueve notas que no necesitan líneas adicionales: en clave de sol, del Fa del primer espacio al Sol de encima de la quinta línea; en clave de fa, del Fa de debajo del pentagrama al Sol del cuarto espacio; con los dos pentagramas practicas las dos cosas a la vez. Fíjate en si la nota está en una línea o en un espacio. Elige abajo el pentagrama. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Alrededor del Do central
Noten=152|155|158|161|164|22|25|28|31|34
System=3
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Por primera vez los dos pentagramas: la mano izquierda lee de Fa a Do en clave de fa, y la derecha de Do a Sol en clave de sol. El Do central puede aparecer en cualquiera de los dos: en la línea adicional encima del pentagrama de clave de fa o debajo del de clave de sol. Siempre es la misma tecla del piano. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Saltos por el acorde de Do mayor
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
Beschreibung=Solo las notas del acorde de Do mayor en dos octavas: Do, Mi y Sol. En lugar de grados conjuntos lees terceras, cuartas y sextas. De una línea a la siguiente, o de un espacio al siguiente, siempre hay una tercera. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 10]
Name=Clave de sol: líneas adicionales arriba
Noten=52|55|58|61|64
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (Fa) las notas siguen: el Sol justo encima, el La en la primera línea adicional, el Si encima de ella y el Do en la segunda línea adicional. Cuenta las líneas adicionales hasta que ya no te haga falta. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 11]
Name=Clave de fa: líneas adicionales abajo
Noten=122|125|128|131|134|137
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo de la primera línea (Sol) están el Fa, luego el Mi en la primera línea adicional, el Re debajo de ella y el Do grave en la segunda línea adicional. El La del primer espacio te sirve de ancla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 12]
Name=Gran extensión (clave a tu elección)
Noten=25|28|31|34|37|40|43|46|49|52|55|58|61
System=?
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Trece notas que salen del pentagrama hasta una línea adicional: en clave de sol, del Re de debajo de la primera línea al Si de encima de la primera línea adicional; en clave de fa, dos octavas más abajo, del Re de debajo de la primera línea adicional al Si de encima de la quinta línea; o en los dos pentagramas a la vez. Cuanto más practiques, más grandes pueden ser los saltos. Elige abajo el pentagrama. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 13]
Name=Las dos manos en posición de Do
Noten=134|137|140|143|146|149|152|155|158|161|22|25|28|31|34
System=3
Tonart=0
Transpose=0
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Ahora tocan las dos manos: arriba la derecha, de Do a Sol, y abajo la izquierda, entre Sol y Si. Las notas llegan en compases enteros, y la mano izquierda suena siempre una tercera o una sexta por debajo de la derecha. Examen: 30 preguntas en 150 segundos, 8 vidas.

[Lesen 14]
Name=Sostenidos y bemoles en clave de sol
Noten=22|23|25|27|28|31|32|34|36|37|39|40|43
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=La escala cromática desde el Do central hasta el Do siguiente. El sostenido sube una nota un semitono (Do sostenido, Fa sostenido), el bemol la baja (Mi bemol, La bemol, Si bemol): son las teclas negras del piano. Una alteración accidental vale hasta el final del compás. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 15]
Name=Sostenidos y bemoles en clave de fa
Noten=143|144|146|148|149|152|153|155|156|158|160|161|164
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=La escala cromática en clave de fa, desde el Do del segundo espacio hasta el Do central, con Do sostenido, Mi bemol, Fa sostenido, Sol sostenido y Si bemol. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 16]
Name=Sol mayor: un sostenido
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
Beschreibung=El sostenido del principio del pentagrama está en la quinta línea, la del Fa, y vale para todos los Fa: en Sol mayor cada Fa se toca como Fa sostenido, aunque la nota no lleve ningún signo delante. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 17]
Name=Fa mayor en clave de fa: un bemol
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
Beschreibung=El bemol del principio del pentagrama está en la segunda línea, la del Si: en Fa mayor todos los Si se convierten en Si bemol. Lees desde el Fa de debajo del pentagrama hasta el Do central. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 18]
Name=Las dos manos en Sol mayor
Noten=137|140|143|146|149|153|155|158|161|164|34|37|40|43|46
System=3
Tonart=7
Transpose=0
Intervall=7
ZweiHand=1
SpielZeit=150
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Las dos manos con armadura: la mano derecha de Sol a Re, y la izquierda por debajo, en terceras y sextas. El Fa sostenido de la mano izquierda está en la cuarta línea del pentagrama de clave de fa; el sostenido del principio vale en los dos pentagramas. Examen: 30 preguntas en 150 segundos, 6 vidas.

[Lesen 19]
Name=Una escala en la tonalidad que elijas
Noten=22|25|28|31|34|37|40|43|46|49
System=1
Tonart=?
Transpose=T
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=La escala aparece en la tonalidad mayor que elijas, con su armadura al principio del pentagrama; tenla presente en cada nota. Empieza por Sol, Re o Fa mayor y luego atrévete con otras. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 20]
Name=Melodía en clave de fa con alteraciones accidentales
Noten=143|146|149|152|155|158|161|164|167|170
System=2
Tonart=0
Transpose=?
Intervall=7
ZweiHand=0
SpielZeit=150
MaxRichtig=30
MaxFalsch=5
Level=5
Beschreibung=Las notas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está justo delante de su nota. Un buen entrenamiento para leer alteraciones accidentales. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 150 segundos, 5 vidas.

[Lesen 21]
Name=Sistema de piano con líneas adicionales
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|22|25|28|31|34|37|40|43|46|49|52|55|58|61|64
System=3
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Todo el sistema de piano, desde el Do grave, dos líneas adicionales por debajo del pentagrama de clave de fa, hasta el Do agudo, dos líneas adicionales por encima del de clave de sol: líneas adicionales abajo, en medio y arriba. Se permiten saltos grandes entre los pentagramas. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 22]
Name=Todas las notas, todos los saltos
Noten=128|131|132|134|137|139|140|143|144|146|148|149|152|153|155|156|158|160|161|22|23|25|27|28|31|32|34|36|37|39|40|43|44|46|48|49|52|53|55|57|58
System=3
Tonart=0
Transpose=0
Intervall=99
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La prueba final del curso básico: todas las notas, desde el Mi de la primera línea adicional debajo del pentagrama de clave de fa hasta el La de la primera línea adicional encima del de clave de sol, con sostenidos y bemoles y saltos sin límite. Examen: 40 preguntas en 150 segundos, 5 vidas.
