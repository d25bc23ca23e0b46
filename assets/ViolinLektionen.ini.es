' Lesmora: Treble clef
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Do central, Re y Mi
Noten=22|25|28
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Un comienzo suave: el Do central en la línea adicional de debajo del pentagrama, el Re justo debajo de la primera línea y el Mi en la primera línea. Solo tres notas vecinas, para que aprendas a distinguirlas con toda seguridad. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Cinco notas: de Do a Sol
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
Beschreibung=La mano derecha en posición de Do. El Sol de la segunda línea se suma al Do central como tu segundo punto de referencia: la clave de sol se enrosca alrededor de esa línea. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Sol y sus vecinas: de Sol a Re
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
Beschreibung=Desde el Sol de la segunda línea hasta el Re de la cuarta línea. La nota de la tercera línea es el Si, y el Do está justo encima, en el tercer espacio. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Una octava: de Do a Do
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
Beschreibung=Todas las notas de las teclas blancas, desde el Do central hasta el Do del tercer espacio, por grados conjuntos, terceras y cuartas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Las líneas: Mi, Sol, Si, Re, Fa
Noten=28|34|40|46|52
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Mi, Sol, Si, Re y Fa. Recítalas de un tirón, como una cantinela: «Mi, Sol, Si, Re, Fa». Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Los espacios: Re, Fa, La, Do, Mi, Sol
Noten=25|31|37|43|49|55
System=1
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Re debajo del pentagrama, Fa, La, Do y Mi en los cuatro espacios (siempre de tercera en tercera) y el Sol encima de la quinta línea. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Líneas y espacios
Noten=25|28|31|34|37|40|43|46|49|52|55
System=1
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Re de debajo hasta el Sol de encima del pentagrama, mezcladas. Ante cada nota, pregúntate primero: ¿está en una línea o en un espacio? Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Saltos por el acorde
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
Beschreibung=Solo Do, Mi y Sol en dos octavas. En lugar de grados conjuntos lees terceras, cuartas y sextas; de una línea a la siguiente siempre hay una tercera. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Líneas adicionales abajo: hasta el Sol
Noten=13|16|19|22|25|28|31
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo del Do central las notas siguen: el Si justo debajo, el La en la segunda línea adicional y el Sol debajo de ella. Re, Mi y Fa te ayudan a orientarte. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 10]
Name=Líneas adicionales arriba: hasta el Mi
Noten=52|55|58|61|64|67|70
System=1
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (Fa) las notas siguen: el Sol justo encima, el La en la primera línea adicional, el Do en la segunda y el Mi en la tercera, con el Si y el Re entre medias. Cuenta las líneas adicionales hasta que ya no te haga falta contarlas. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 11]
Name=Dos octavas: de Do a Do
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58|61|64
System=1
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Todas las notas de las teclas blancas, desde el Do central hasta el Do agudo de la segunda línea adicional. Los saltos pueden llegar a una sexta. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 12]
Name=Solo líneas: del Do central al Do agudo
Noten=22|28|34|40|46|52|58|64
System=1
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Una nota sí y otra no, todas en una línea: el Do central, las cinco líneas del pentagrama y las dos primeras líneas adicionales de arriba. De una línea a la siguiente siempre hay una tercera; en los saltos más grandes te saltas líneas. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 13]
Name=Sostenidos: Do sostenido, Fa sostenido y Sol sostenido
Noten=22|23|25|28|31|32|34|35|37|40|43|44|46
System=1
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
Noten=22|25|27|28|31|34|36|37|39|40|43|46|48
System=1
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
Beschreibung=El sostenido del principio del pentagrama está en la quinta línea y vale para todos los Fa, en todas las octavas: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 16]
Name=Fa mayor con su armadura
Noten=22|25|28|31|34|37|39|43|46|49|52|55
System=1
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El bemol del principio del pentagrama está en la tercera línea: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas y sin ningún signo delante de la nota. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 17]
Name=Sostenidos y bemoles con líneas adicionales
Noten=19|22|23|25|27|28|31|32|34|35|37|39|40|43|44|46|48|49|52|53|55|57|58
System=1
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Sostenidos y bemoles en casi dos octavas, desde el Si de debajo del Do central hasta el La de la primera línea adicional encima del pentagrama. Saltos de hasta una séptima. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 18]
Name=Una melodía en otra tonalidad
Noten=22|25|28|31|34|37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=?
Intervall=8
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Las notas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está justo delante de su nota. Tras pulsar OK eliges la tonalidad en el círculo de quintas. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 19]
Name=Toda la clave de sol
Noten=13|16|19|22|25|28|31|34|37|40|43|46|49|52|55|58|61|64|67|70
System=1
Tonart=0
Transpose=0
Intervall=999
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Todas las notas de las teclas blancas, desde el Sol grave debajo de la segunda línea adicional hasta el Mi agudo de la tercera línea adicional, con saltos de cualquier tamaño: la prueba final de este libro. Examen: 40 preguntas en 150 segundos, 5 vidas.
