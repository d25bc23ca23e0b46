' Lesmora: Bass clef
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Do central, Si y La
Noten=158|161|164
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Un comienzo suave en clave de fa: el Do central en la línea adicional de encima del pentagrama, el Si justo encima de la quinta línea y el La en la quinta línea. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Fa y sus vecinas: de Fa a Do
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
Beschreibung=Los dos puntos de la clave de fa rodean la cuarta línea: ahí vive el Fa. Desde el Fa subes por Sol, La y Si hasta el Do central. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Mano izquierda en posición de Do: de Do a Sol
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
Beschreibung=Una octava por debajo del Do central: este Do está en el segundo espacio y el Sol en el cuarto. Solo grados conjuntos, de una nota a la siguiente. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Una octava: de Do a Do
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
Beschreibung=Todas las notas de las teclas blancas, desde el Do del segundo espacio hasta el Do central, por grados conjuntos, terceras y cuartas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Las líneas: Sol, Si, Re, Fa, La
Noten=134|140|146|152|158
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Sol, Si, Re, Fa y La (recítalas como una cantinela: «Sol, Si, Re, Fa, La»). La línea del Fa, entre los dos puntos de la clave, es la cuarta. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Los espacios: Fa, La, Do, Mi, Sol, Si
Noten=131|137|143|149|155|161
System=2
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Fa debajo del pentagrama, La, Do, Mi y Sol en los cuatro espacios (siempre de tercera en tercera) y el Si encima de la quinta línea. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Líneas y espacios
Noten=131|134|137|140|143|146|149|152|155|158|161
System=2
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Fa de debajo hasta el Si de encima del pentagrama, mezcladas. Ante cada nota, pregúntate primero: ¿está en una línea o en un espacio? Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Saltos por el acorde
Noten=128|134|143|149|155|164
System=2
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Solo Do, Mi y Sol, desde el Mi de la primera línea adicional de abajo hasta el Do central. En lugar de grados conjuntos lees terceras, cuartas y sextas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Líneas adicionales arriba: hasta el Fa
Noten=158|161|164|167|170|173
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (La) las notas siguen: el Si justo encima, el Do central en la primera línea adicional, luego el Re, el Mi en la segunda línea adicional y el Fa encima de ella. Ahora la mano izquierda sube hasta las notas de la clave de sol. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 10]
Name=Líneas adicionales abajo: hasta el Do
Noten=122|125|128|131|134|137|140
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo de la primera línea (Sol) las notas siguen: el Fa justo debajo, el Mi en la primera línea adicional, luego el Re y el Do grave en la segunda línea adicional. El La y el Si, dentro del pentagrama, te ayudan a orientarte. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 11]
Name=Dos octavas: de Do a Do
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Todas las notas de las teclas blancas, del Do grave al Do central. Los saltos pueden llegar a una sexta. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 12]
Name=Solo líneas: del Do grave al Do central
Noten=122|128|134|140|146|152|158|164
System=2
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Una nota sí y otra no, todas en una línea: las dos líneas adicionales de abajo, las cinco líneas del pentagrama y el Do central. Entre dos notas vecinas siempre hay una tercera. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 13]
Name=Sostenidos: Do sostenido, Fa sostenido y Sol sostenido
Noten=143|144|146|149|152|153|155|156|158|161|164|165
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El sostenido sube una nota un semitono: el Do se convierte en Do sostenido, el Fa en Fa sostenido y el Sol en Sol sostenido. La alteración vale hasta el final del compás. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 14]
Name=Bemoles: Mi bemol, La bemol y Si bemol
Noten=139|143|146|148|149|152|155|157|158|160|161|164
System=2
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El bemol baja una nota un semitono: el Mi se convierte en Mi bemol, el La en La bemol y el Si en Si bemol. La alteración vale hasta el final del compás. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 15]
Name=Sol mayor con su armadura
Noten=132|134|137|140|143|146|149|153|155|158|161|164
System=2
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El sostenido del principio del pentagrama está en la cuarta línea, la del Fa, y vale para todos los Fa: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 16]
Name=Fa mayor con su armadura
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
Beschreibung=El bemol del principio del pentagrama está en la segunda línea, la del Si: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 17]
Name=Una escala en la tonalidad que elijas
Noten=143|146|149|152|155|158|161|164|167|170
System=2
Tonart=?
Transpose=T
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=La escala aparece en la tonalidad mayor que elijas, con su armadura al principio del pentagrama. Empieza por Sol mayor o Fa mayor y pasa luego a tonalidades con más sostenidos o bemoles. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 18]
Name=Sostenidos y bemoles con líneas adicionales
Noten=128|131|132|134|136|137|139|140|143|144|146|148|149|152|153|155|156|158|160|161|164|165|167
System=2
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Sostenidos y bemoles desde el Mi de la primera línea adicional de abajo hasta el Re de encima del Do central, con saltos de hasta una séptima. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 19]
Name=Melodía en clave de fa con sostenidos y bemoles sueltos
Noten=134|137|140|143|146|149|152|155|158|161|164
System=2
Tonart=0
Transpose=?
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Las notas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está justo delante de su nota. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 20]
Name=Toda la clave de fa
Noten=122|125|128|131|134|137|140|143|146|149|152|155|158|161|164|167|170
System=2
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Todas las notas de las teclas blancas, desde el Do grave de la segunda línea adicional de abajo hasta el Mi de la segunda línea adicional de arriba, con saltos de casi dos octavas: la prueba final de este libro. Examen: 40 preguntas en 150 segundos, 5 vidas.
