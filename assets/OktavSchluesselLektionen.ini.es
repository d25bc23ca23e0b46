' Lesmora: Clefs: an octave lower
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Clave de sol 8vb: el Sol de la segunda línea
Noten=428|431|434|437|440
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La clave de sol con un pequeño 8 debajo suena una octava más grave de lo que parece: así leen la guitarra y la voz de tenor. El Sol de la segunda línea, alrededor de la cual se enrosca la clave, es la cuerda Sol al aire de la guitarra. En el piano o en un teclado MIDI tocas las notas una octava más abajo, tal como suenan. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Clave de sol 8vb: de Sol a Re
Noten=434|437|440|443|446
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Desde el Sol de la segunda línea hasta el Re de la cuarta. El Si de la tercera línea es la cuerda Si al aire de la guitarra, y el Do del tercer espacio suena como el Do central. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 3]
Name=Clave de sol 8vb: de Re a La
Noten=425|428|431|434|437
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La parte baja del pentagrama: el Re, justo debajo de la primera línea, es la cuerda Re al aire de la guitarra. Encima vienen el Mi en la primera línea, Fa, Sol y el La en el segundo espacio. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 4]
Name=Clave de sol 8vb: las líneas Mi, Sol, Si, Re, Fa
Noten=428|434|440|446|452
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Mi, Sol, Si, Re y Fa, las mismas líneas que en clave de sol, tocadas una octava más abajo. Recítalas como una cantinela: «Mi, Sol, Si, Re, Fa». Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 5]
Name=Clave de sol 8vb: los espacios Re, Fa, La, Do, Mi, Sol
Noten=425|431|437|443|449|455
System=6
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Re debajo del pentagrama, Fa, La, Do y Mi en los cuatro espacios, y el Sol encima de la quinta línea. El Mi del cuarto espacio es la cuerda Mi aguda de la guitarra. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 6]
Name=Clave de sol 8vb: líneas y espacios
Noten=425|428|431|434|437|440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Re de debajo hasta el Sol de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 7]
Name=Clave de sol 8vb: líneas adicionales abajo, las cuerdas graves
Noten=407|410|413|416|419|422|425
System=6
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Debajo del pentagrama están las cuerdas graves de la guitarra: el La en la segunda línea adicional y el Mi grave debajo de la tercera. El Do de la primera línea adicional suena una octava por debajo del Do central. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 8]
Name=Clave de sol 8vb: líneas adicionales arriba, hasta el Do
Noten=452|455|458|461|464
System=6
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (Fa) están el Sol, el La en la primera línea adicional, el Si y el Do en la segunda línea adicional. En la guitarra los encuentras en la cuerda Mi aguda, hasta el octavo traste. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Las cuerdas al aire de la guitarra
Noten=407|416|425|434|440|449
System=6
Tonart=0
Transpose=0
Intervall=10
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Las seis cuerdas al aire, de la más grave a la más aguda: el Mi debajo de la tercera línea adicional, el La en la segunda línea adicional, el Re debajo del pentagrama, el Sol en la segunda línea, el Si en la tercera y el Mi en el cuarto espacio. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 10]
Name=Clave de sol 8vb: Sol mayor con un sostenido
Noten=425|428|432|434|437|440|443|446|449|453|455
System=6
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El sostenido del principio del pentagrama está en la quinta línea y vale para todos los Fa: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante. Sol mayor y Mi menor están entre las primeras tonalidades que se aprenden en la guitarra. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 11]
Name=Clave de sol 8vb: Fa mayor con un bemol
Noten=422|425|428|431|434|437|439|443|446|449|452|455
System=6
Tonart=5
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El bemol del principio del pentagrama está en la tercera línea: en Fa mayor todos los Si se convierten en Si bemol, también la cuerda Si al aire, que ahora pisas en el primer traste. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 12]
Name=Toda la clave de sol 8vb con sostenidos y bemoles
Noten=407|410|411|413|414|416|418|419|422|423|425|427|428|431|432|434|435|437|439|440|443|444|446|448|449|452|453|455|457|458|460|461|464
System=6
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La prueba final: todas las notas, desde el Mi grave de la guitarra hasta el Do de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas. Para la voz de tenor es toda su extensión y aún más. Examen: 40 preguntas en 150 segundos, 5 vidas.

[Lesen 13]
Name=Clave de fa 8vb: el Fa entre los dos puntos
Noten=546|549|552|555|558
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=El contrabajo y el bajo eléctrico suenan una octava más grave de lo escrito; eso es lo que indica la clave de fa con un 8 debajo. Sus dos puntos rodean la cuarta línea, la del Fa; por debajo están el Mi y el Re de la tercera línea, y por encima el Sol y el La de la quinta línea. En el piano tocas las notas una octava más abajo, tal como suenan. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 14]
Name=Clave de fa 8vb: de Si a Fa
Noten=540|543|546|549|552
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Desde el Si de la segunda línea hasta el Fa de la cuarta. El Re de la tercera línea es la cuerda Re al aire del contrabajo y del bajo eléctrico. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 15]
Name=Clave de fa 8vb: de Sol a Re
Noten=534|537|540|543|546
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La parte baja del pentagrama: el Sol en la primera línea, el La en el primer espacio, que es la cuerda La al aire, y luego Si, Do y el Re de la tercera línea. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 16]
Name=Clave de fa 8vb: las líneas Sol, Si, Re, Fa, La
Noten=534|540|546|552|558
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las cinco notas de las líneas, de abajo arriba: Sol, Si, Re, Fa y La, las mismas líneas que en clave de fa, tocadas una octava más abajo. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 17]
Name=Clave de fa 8vb: los espacios Fa, La, Do, Mi, Sol, Si
Noten=531|537|543|549|555|561
System=7
Tonart=0
Transpose=0
Intervall=4
ZweiHand=0
SpielZeit=90
MaxRichtig=20
MaxFalsch=8
Level=2
Beschreibung=Solo las notas entre las líneas: el Fa debajo del pentagrama, La, Do, Mi y Sol en los cuatro espacios, y el Si encima de la quinta línea. El La y el Sol son cuerdas al aire. Examen: 20 preguntas en 90 segundos, 8 vidas.

[Lesen 18]
Name=Clave de fa 8vb: líneas y espacios
Noten=531|534|537|540|543|546|549|552|555|558|561
System=7
Tonart=0
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las once notas, desde el Fa de debajo hasta el Si de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 19]
Name=Clave de fa 8vb: líneas adicionales abajo, la cuerda Mi
Noten=522|525|528|531|534|537
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por debajo de la primera línea (Sol) están el Fa, el Mi grave en la primera línea adicional, que es la cuerda más grave del bajo de cuatro cuerdas, y luego el Re y el Do en la segunda línea adicional. El contrabajo toca estas dos notas con una extensión de la cuerda Mi, y el bajo eléctrico en una quinta cuerda. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 20]
Name=Clave de fa 8vb: líneas adicionales arriba, hasta el Sol
Noten=558|561|564|567|570|573|576
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Por encima de la quinta línea (La) están el Si, el Do en la primera línea adicional, el Re, el Mi en la segunda línea adicional, el Fa y el Sol en la tercera. El bajo sube hasta aquí en melodías y solos. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 21]
Name=Las cuerdas al aire del bajo
Noten=528|537|546|555
System=7
Tonart=0
Transpose=0
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=3
Beschreibung=Las cuatro cuerdas del contrabajo y del bajo eléctrico: el Mi en la primera línea adicional de debajo del pentagrama, el La en el primer espacio, el Re en la tercera línea y el Sol en el cuarto espacio. De una cuerda a la siguiente hay una cuarta. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 22]
Name=Clave de fa 8vb: Sol mayor con un sostenido
Noten=528|532|534|537|540|543|546|549|553|555|558|561
System=7
Tonart=7
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=El sostenido del principio del pentagrama está en la cuarta línea, la del Fa, y vale para todos los Fa, también para el Fa sostenido justo debajo del pentagrama: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 23]
Name=Clave de fa 8vb: Mi bemol mayor con tres bemoles
Noten=531|534|536|539|543|546|548|552|555|557|560
System=7
Tonart=3
Transpose=0
Intervall=7
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Si bemol, Mi bemol y La bemol: en Mi bemol mayor, Si, Mi y La llevan bemol, en todas las octavas. Los tres bemoles del principio del pentagrama valen también para las cuerdas Mi y La al aire, que ahora pisas con un dedo. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 24]
Name=Toda la clave de fa 8vb con sostenidos y bemoles
Noten=528|531|532|534|536|537|539|540|543|544|546|548|549|552|553|555|556|558|560|561|564
System=7
Tonart=0
Transpose=0
Intervall=22
ZweiHand=0
SpielZeit=150
MaxRichtig=40
MaxFalsch=5
Level=5
Beschreibung=La prueba final: todas las notas, desde el Mi grave de la primera línea adicional de abajo hasta el Do de la primera línea adicional de encima del pentagrama, con sostenidos y bemoles y saltos de casi dos octavas. Examen: 40 preguntas en 150 segundos, 5 vidas.
