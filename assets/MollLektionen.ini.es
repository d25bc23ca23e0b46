' Lesmora: Minor keys
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=La menor natural
Noten=37|40|43|46|49|52|55|58
System=1
Tonart=0
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La menor es el relativo menor de Do mayor: las mismas notas, sin sostenidos ni bemoles, pero su tónica, la nota de casa, es La. La escala menor natural va aquí desde el La del segundo espacio hasta el La de la primera línea adicional de encima del pentagrama. Escucha el semitono entre Si y Do: en menor aparece ya entre la segunda y la tercera nota. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Mi menor natural: un sostenido (Fa sostenido)
Noten=28|32|34|37|40|43|46|49
System=1
Tonart=7
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Mi menor comparte su sostenido con Sol mayor, la tonalidad que está una tercera menor por encima. El Fa sostenido de la armadura vale para todos los Fa; la escala va desde el Mi de la primera línea hasta el Mi del cuarto espacio. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 3]
Name=Re menor natural: un bemol (Si bemol)
Noten=25|28|31|34|37|39|43|46
System=1
Tonart=5
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Re menor tiene el bemol de Fa mayor, su relativo mayor: todos los Si se convierten en Si bemol. La escala empieza en el Re de debajo del pentagrama y termina en el Re de la cuarta línea. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 4]
Name=La menor en clave de fa
Noten=137|140|143|146|149|152|155|158
System=2
Tonart=0
Transpose=0
Moll=1
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=La misma escala menor natural para la mano izquierda: desde el La del primer espacio hasta el La de la quinta línea de la clave de fa, sin sostenidos ni bemoles. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=La menor armónica: el Sol sostenido
Noten=37|40|43|46|49|52|56|58
System=1
Tonart=0
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=La escala menor armónica sube la séptima nota: el Sol se convierte en Sol sostenido, que conduce a la tónica, un semitono más arriba. Su sostenido no está en la armadura sino delante de la nota, y vale hasta el final del compás. Entre Fa y Sol sostenido hay un paso grande, de tono y medio. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 6]
Name=Mi menor armónica: el Re sostenido junto al Fa sostenido
Noten=28|32|34|37|40|43|47|49
System=1
Tonart=7
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=En Mi menor, el Re sube a Re sostenido. El Fa sostenido viene de la armadura, mientras que el Re sostenido lleva su propio sostenido delante de la nota, en la cuarta línea: lee los dos, el del principio del pentagrama y el de delante de la nota. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 7]
Name=Re menor armónica en clave de fa
Noten=146|149|152|155|158|160|165|167
System=2
Tonart=5
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Re menor con el bemol de su armadura y el Do sostenido elevado: el Do sostenido aparece con su sostenido en la línea adicional de encima del pentagrama de clave de fa, justo debajo del Re al que conduce. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 8]
Name=La menor melódica
Noten=37|40|43|46|49|53|56|58
System=1
Tonart=0
Transpose=0
Moll=3
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=La escala menor melódica sube la sexta y la séptima nota al ascender: Fa sostenido y Sol sostenido llevan su sostenido delante de la nota, y desaparece el paso grande de Fa a Sol sostenido. Al descender, la escala suele volver a la forma natural; aquí practicas la ascendente. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 9]
Name=Sol menor armónica: dos bemoles y el Fa sostenido
Noten=34|37|39|43|46|48|53|55
System=1
Tonart=10
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Sol menor tiene los dos bemoles de Si bemol mayor, Si bemol y Mi bemol. Su séptima elevada es Fa sostenido: un sostenido delante de la nota de la quinta línea, entre tanto bemol. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 10]
Name=Si menor armónica: dos sostenidos y el La sostenido
Noten=19|23|25|28|32|34|38|40
System=1
Tonart=2
Transpose=0
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Si menor tiene los sostenidos de Re mayor, Fa sostenido y Do sostenido. Se les une el La sostenido del segundo espacio: la séptima elevada, un semitono por debajo del Si de la tercera línea. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 11]
Name=Fa sostenido menor armónica: el Mi sostenido
Noten=32|35|37|40|44|46|50|53
System=1
Tonart=9
Transpose=0
Moll=2
Intervall=7
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Fa sostenido menor tiene los tres sostenidos de La mayor. Su séptima elevada suena como un Fa, pero se llama Mi sostenido: está en el sitio del Mi, con un sostenido delante. En el piano es la tecla blanca Fa. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 12]
Name=Do menor armónica en el sistema de piano
Noten=143|146|148|152|155|157|161|22|25|27|31|34|36|40|43
System=3
Tonart=3
Transpose=0
Moll=2
Intervall=8
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=Do menor en dos octavas y en los dos pentagramas, con los tres bemoles de Mi bemol mayor. Su séptima elevada es Si becuadro: necesita un becuadro, porque si no la armadura lo convertiría en Si bemol. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 13]
Name=Menor armónica en la tonalidad que elijas
Noten=22|25|28|31|35|37|40|43|46|49
System=1
Tonart=?
Transpose=T
Moll=2
Intervall=5
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La escala menor armónica en la tonalidad menor que elijas, con su armadura y la séptima elevada como alteración accidental delante de la nota. Repite la lección en tonalidades nuevas. Tras pulsar OK eliges la tonalidad menor en el anillo interior del círculo de quintas. Examen: 40 preguntas en 150 segundos, 5 vidas.
