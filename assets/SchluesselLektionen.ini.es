' Lesmora: Clefs: alto and tenor
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Clave de do en 3.ª: el Do central en la tercera línea
Noten=237|240|243|246|249
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La clave de do en 3.ª marca dónde está el Do: sus dos curvas se juntan en la tercera línea, y esa línea es el Do central. Los violistas leen casi todo en esta clave. Alrededor del Do están el La y el Si por debajo, y el Re y el Mi por encima. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Clave de do en 3.ª: del Do central bajando hasta el Fa
Noten=231|234|237|240|243
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Desde el Do central, en la tercera línea, bajas nota a nota hasta el Fa de la primera línea. El Si está en el segundo espacio, el La en la segunda línea y el Sol en el primer espacio. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Clave de do en 3.ª: del Do central subiendo hasta el Sol
Noten=243|246|249|252|255
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Desde el Do central hacia arriba: el Re en el tercer espacio, el Mi en la cuarta línea, el Fa en el cuarto espacio y el Sol en la quinta línea. El Re es la cuerda Re al aire de la viola. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Clave de do en 3.ª: las líneas Fa, La, Do, Mi, Sol
Noten=231|237|243|249|255
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Fa, La, Do, Mi y Sol. El Do del centro las mantiene unidas: desde él, la línea siguiente, hacia abajo o hacia arriba, está a una tercera. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Clave de do en 3.ª: los espacios Mi, Sol, Si, Re, Fa, La
Noten=228|234|240|246|252|258
System=4
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Mi debajo del pentagrama, Sol, Si, Re y Fa en los cuatro espacios, y el La encima de la quinta línea, la cuerda La al aire de la viola. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Clave de do en 3.ª: líneas y espacios
Noten=228|231|234|237|240|243|246|249|252|255|258
System=4
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Mi de debajo hasta el La de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Luego cuenta desde el Do central de la tercera línea. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Clave de do en 3.ª: líneas adicionales abajo, hasta el Do
Noten=222|225|228|231|234|237
System=4
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo de la primera línea (Fa) las notas siguen: el Mi justo debajo, el Re en la primera línea adicional y, debajo de ella, el Do, la cuerda más grave de la viola. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Clave de do en 3.ª: líneas adicionales arriba, hasta el Mi
Noten=255|258|261|264|267|270
System=4
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (Sol) están el La, el Si en la primera línea adicional, el Do encima de ella, el Re en la segunda línea adicional y el Mi. Los pasajes aún más agudos de la viola se escriben casi siempre en clave de sol. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Las cuerdas al aire de la viola: Do, Sol, Re, La
Noten=222|234|246|258
System=4
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Las cuatro cuerdas de la viola en clave de do en 3.ª: el Do debajo de la primera línea adicional, el Sol en el primer espacio, el Re en el tercer espacio y el La encima del pentagrama. De una cuerda a la siguiente siempre hay una quinta. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 10]
Name=Clave de do en 3.ª: Re mayor con dos sostenidos
Noten=225|228|232|234|237|240|244|246|249|253|255|258
System=4
Tonart=2
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Fa sostenido y Do sostenido: en Re mayor, Fa y Do llevan sostenido, en todas las octavas y sin ningún signo delante de la nota. En clave de do en 3.ª, el Fa sostenido de la armadura está en el cuarto espacio y el Do sostenido en la tercera línea. Re mayor le sienta bien a la viola: Re y La son cuerdas al aire. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 11]
Name=Clave de do en 3.ª: Fa mayor con un bemol
Noten=222|225|228|231|234|237|239|243|246|249|252|255
System=4
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=En clave de do en 3.ª, el bemol de la armadura está en el segundo espacio, el del Si: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas y sin ningún signo delante de la nota. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 12]
Name=Toda la clave de do en 3.ª con sostenidos y bemoles
Noten=222|223|225|227|228|231|232|234|236|237|239|240|243|244|246|248|249|252|253|255|256|258|260|261|264|265|267|269|270
System=4
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La prueba final de la clave de do en 3.ª: todas las notas, desde el Do grave de la viola hasta el Mi de encima de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 13]
Name=Clave de do en 4.ª: el Do central en la cuarta línea
Noten=337|340|343|346|349
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La clave de do en 4.ª es la misma clave de do que la de 3.ª, una línea más arriba: sus curvas se juntan en la cuarta línea, y esa línea es el Do central. El violonchelo, el fagot y el trombón la leen en su registro agudo. Alrededor del Do están el La y el Si por debajo, y el Re y el Mi por encima. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 14]
Name=Clave de do en 4.ª: del Do central bajando hasta el Fa
Noten=331|334|337|340|343
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Desde el Do central de la cuarta línea hacia abajo: el Si en el tercer espacio, el La en la tercera línea, el Sol en el segundo espacio y el Fa en la segunda línea. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 15]
Name=Clave de do en 4.ª: subiendo desde el Re de la primera línea
Noten=325|328|331|334|337
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La mitad de abajo del pentagrama: el Re en la primera línea, luego Mi, Fa, Sol y el La de la tercera línea. El Re es la cuerda Re al aire del violonchelo, y el La, su cuerda La. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 16]
Name=Clave de do en 4.ª: las líneas Re, Fa, La, Do, Mi
Noten=325|331|337|343|349
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Re, Fa, La, Do y Mi. La cuarta línea, la del Do central, es la que marca la clave. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 17]
Name=Clave de do en 4.ª: los espacios Do, Mi, Sol, Si, Re, Fa
Noten=322|328|334|340|346|352
System=5
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Do debajo del pentagrama, Mi, Sol, Si y Re en los cuatro espacios, y el Fa encima de la quinta línea. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 18]
Name=Clave de do en 4.ª: líneas y espacios
Noten=322|325|328|331|334|337|340|343|346|349|352
System=5
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Do de debajo hasta el Fa de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Luego cuenta desde el Do central de la cuarta línea. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 19]
Name=Clave de do en 4.ª: líneas adicionales arriba, hasta el Do
Noten=349|352|355|358|361|364
System=5
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (Mi) están el Fa, el Sol en la primera línea adicional, el La, el Si en la segunda línea adicional y el Do encima de ella: el registro agudo de solista del violonchelo, el fagot y el trombón. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 20]
Name=Clave de do en 4.ª: líneas adicionales abajo, hasta el Sol
Noten=313|316|319|322|325|328
System=5
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo de la primera línea (Re) están el Do, el Si en la primera línea adicional, el La y el Sol en la segunda línea adicional. Notas tan graves se escriben casi siempre en clave de fa; aquí aprendes a reconocerlas también en clave de do en 4.ª. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 21]
Name=Clave de do en 4.ª: dos octavas
Noten=316|319|322|325|328|331|334|337|340|343|346|349|352|355|358
System=5
Tonart=0
Transpose=0
Intervall=8
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Todas las notas naturales, desde el La de debajo de la primera línea adicional de abajo hasta el La de encima de la primera línea adicional de arriba. Los saltos pueden llegar a una sexta menor. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 22]
Name=Clave de do en 4.ª: Re mayor con dos sostenidos
Noten=323|325|328|332|334|337|340|344|346|349|353|355
System=5
Tonart=2
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Fa sostenido y Do sostenido: en Re mayor, Fa y Do llevan sostenido, en todas las octavas y sin ningún signo delante de la nota. En clave de do en 4.ª, el Do sostenido de la armadura está en la cuarta línea, la del Do central; también el Fa sostenido tiene aquí su propio sitio, distinto del que tiene en clave de fa. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 23]
Name=Clave de do en 4.ª: Si bemol mayor con dos bemoles
Noten=318|322|325|327|331|334|337|339|343|346|348|352
System=5
Tonart=10
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Si bemol y Mi bemol: en Si bemol mayor, Si y Mi llevan bemol, en todas las octavas. Si bemol mayor es la tonalidad de base del trombón; atención al Mi bemol de la quinta línea y del primer espacio. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 24]
Name=Toda la clave de do en 4.ª con sostenidos y bemoles
Noten=316|318|319|322|323|325|327|328|331|332|334|335|337|339|340|343|344|346|348|349|352|353|355|357|358|360|361|364
System=5
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La prueba final de la clave de do en 4.ª: todas las notas, desde el La de debajo de la primera línea adicional hasta el Do de encima de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas. Examen: 40 preguntas en 150 segundos, 5 vidas.
