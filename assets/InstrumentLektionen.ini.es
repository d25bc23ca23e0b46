' Lesmora: Instruments
' Written by tools/lessons/make_lessons.py; change the course there.

[Lesen 1]
Name=Flauta dulce soprano: Sol, La, Si, Do y Re
Noten=34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=recorder
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Las primeras posiciones de la flauta dulce son de la mano izquierda: el Si con el pulgar y el índice, el La con dos dedos y el Sol con tres. El Do agudo se toca con el pulgar y el dedo corazón, y el Re solo con el corazón. Las notas van desde el Sol de la segunda línea hasta el Re de la cuarta. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava por encima de la nota escrita, así que el Sol escrito es la tecla Sol una octava más aguda. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 2]
Name=Flauta dulce soprano: hasta el Do grave
Noten=22|25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=recorder
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Ahora entra la mano derecha: Fa, Mi, Re y el Do grave de la línea adicional de debajo del pentagrama, con todos los agujeros tapados. En una flauta con digitación barroca, el Fa se toca con posición de horquilla. Nueve notas, desde el Do grave hasta el Re de la cuarta línea. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava por encima de la nota escrita, así que el Sol escrito es la tecla Sol una octava más aguda. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 3]
Name=Flauta travesera: Fa mayor en la primera octava
Noten=31|34|37|39|43|46|49|52
System=1
Tonart=5
Transpose=0
Instrument=flute
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Muchos métodos de flauta travesera empiezan con Si bemol, La y Sol y desde ahí bajan a la octava grave. Aquí lees la escala de Fa mayor, desde el Fa del primer espacio hasta el Fa de la quinta línea, con el bemol de la armadura en la tercera línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 4]
Name=Clarinete en Si bemol: de Do a Sol
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Instrument=clarinet-bb
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=El clarinete empieza en su registro grave, solo con la mano izquierda: el Sol de la segunda línea se toca al aire, y para Fa, Mi, Re y Do se van sumando el pulgar y los dedos uno tras otro. Cinco notas, desde el Do de debajo del pentagrama hasta el Sol. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 5]
Name=Clarinete en Si bemol: el registro grave en Fa mayor
Noten=10|13|16|18|22|25|28|31|34|37|39
System=1
Tonart=5
Transpose=0
Instrument=clarinet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=La mano derecha te lleva hasta el Fa de debajo de la segunda línea adicional, y arriba se suman las notas de garganta La y Si bemol, que se tocan con las llaves de la parte de arriba del instrumento. Escrito en Fa mayor, con un bemol, suena en Mi bemol mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 6]
Name=Clarinete en Si bemol: el paso de registro
Noten=25|28|32|34|37|40|43|46
System=1
Tonart=7
Transpose=0
Instrument=clarinet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Desde el Si de la tercera línea hacia arriba, el clarinete suena una duodécima más agudo con la llave de registro: el Si se toca con la posición del Mi grave, y el Do con la del Fa grave. Aquí las notas de Sol mayor pasan de un registro a otro; suenan en Fa mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 7]
Name=Saxofón alto en Mi bemol: Sol, La, Si, Do y Re
Noten=34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=alto-sax
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Como en la flauta dulce, la mano izquierda toca primero Si, La y Sol. El Do agudo se toca solo con el dedo corazón, y el Re es la posición del Re grave con la llave de octava. Las notas van desde el Sol de la segunda línea hasta el Re de la cuarta. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una sexta mayor por debajo de la nota escrita, así que el Do escrito es la tecla Mi bemol que está por debajo. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 8]
Name=Saxofón tenor en Si bemol: de Re a Re
Noten=25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=tenor-sax
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Las posiciones son las del saxofón alto; solo que el tenor suena más grave. Una octava, desde el Re de debajo del pentagrama hasta el Re de la cuarta línea: el Re grave con los seis dedos abajo, y el agudo igual, con la llave de octava. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava y un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do una octava más grave. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 9]
Name=Trompeta en Si bemol: de Do a Sol
Noten=22|25|28|31|34
System=1
Tonart=0
Transpose=0
Instrument=trumpet-bb
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=El Do de debajo del pentagrama y el Sol de la segunda línea no necesitan ningún pistón, solo los labios; el Re se toca con el primer y el tercer pistón, el Mi con el primero y el segundo, y el Fa con el primero. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 10]
Name=Trompeta en Si bemol: del Sol grave al Do agudo
Noten=13|16|19|22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Instrument=trumpet-bb
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Por debajo del Do, los pistones te llevan hasta el Sol de debajo de la segunda línea adicional; por arriba, con los labios más firmes, subes hasta el Do del tercer espacio. Once notas, escritas en Do mayor, que suenan en Si bemol mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 11]
Name=Trompa en Fa: Do mayor en el registro medio
Noten=22|25|28|31|34|37|40|43
System=1
Tonart=0
Transpose=0
Instrument=horn-f
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=La trompa lee en clave de sol y suena una quinta más grave. Los principiantes empiezan en el registro medio, desde el Do de debajo del pentagrama hasta el Do del tercer espacio: escrito en Do mayor, suena en Fa mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una quinta por debajo de la nota escrita, así que el Do escrito es la tecla Fa que está por debajo. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 12]
Name=Violín: las cuerdas al aire Sol, Re, La, Mi
Noten=13|25|37|49
System=1
Tonart=0
Transpose=0
Instrument=violin
Intervall=7
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=Antes de que un dedo pise una cuerda, tocas con el arco las cuatro cuerdas al aire: el Sol debajo de la segunda línea adicional, el Re justo debajo de la primera línea, el La en el segundo espacio y el Mi en el cuarto espacio. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 13]
Name=Violín: La mayor en las cuerdas La y Mi
Noten=37|40|44|46|49|53|56|58
System=1
Tonart=9
Transpose=0
Instrument=violin
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Primera posición en las dos cuerdas más agudas: en la cuerda La los dedos tocan Si, Do sostenido y Re, y en la cuerda Mi, Fa sostenido, Sol sostenido y La. Los tres sostenidos de la armadura valen para todos los Fa, Do y Sol. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 14]
Name=Viola: Sol mayor en las cuerdas Sol y Re
Noten=234|237|240|243|246|249|253|255
System=4
Tonart=7
Transpose=0
Instrument=viola
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=La viola lee en clave de do en 3.ª, con el Do central en la tercera línea. La cuerda Sol al aire está en el primer espacio, y la cuerda Re en el tercero. En primera posición añades La, Si, Do y Mi, Fa sostenido, Sol: la escala de Sol mayor hasta el Sol de la quinta línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 15]
Name=Viola: Do mayor desde la cuerda Do
Noten=222|225|228|231|234|237|240|243
System=4
Tonart=0
Transpose=0
Instrument=viola
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=La cuerda más grave de la viola, el Do, está debajo de la primera línea adicional de debajo del pentagrama, y el Re sobre esa línea. Una octava de Do mayor en las cuerdas Do y Sol, hasta el Do central de la tercera línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 16]
Name=Violonchelo: Re mayor en las cuerdas Re y La
Noten=146|149|153|155|158|161|165|167
System=2
Tonart=2
Transpose=0
Instrument=cello
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=El violonchelo lee sobre todo en clave de fa. La cuerda Re al aire está en la tercera línea y la cuerda La en la quinta; los dedos añaden Mi, Fa sostenido, Sol y Si, Do sostenido, Re. El Do sostenido está en la línea adicional de encima del pentagrama. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 17]
Name=Violonchelo en clave de do en 4.ª: Re mayor en la cuerda La
Noten=337|340|344|346|349|353|355|358
System=5
Tonart=2
Transpose=0
Instrument=cello
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=6
Level=4
Beschreibung=Más arriba en la cuerda La, el violonchelo pasa a la clave de do en 4.ª, para que las notas no suban por muchas líneas adicionales. Aquí el Do central está en la cuarta línea y la cuerda La al aire en la tercera. Una octava de Re mayor, desde ese La hasta el La de encima de la primera línea adicional. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 30 preguntas en 120 segundos, 6 vidas.

[Lesen 18]
Name=Guitarra: las cuerdas Si y Mi aguda
Noten=440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Instrument=guitar
Intervall=4
ZweiHand=0
SpielZeit=60
MaxRichtig=15
MaxFalsch=10
Level=1
Beschreibung=La guitarra lee en clave de sol con un pequeño 8 debajo. La cuerda Si al aire está en la tercera línea, y el Do y el Re los pisas en los trastes primero y tercero; la cuerda Mi aguda al aire está en el cuarto espacio, con Fa y Sol en los trastes primero y tercero. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian. Examen: 15 preguntas en 60 segundos, 10 vidas.

[Lesen 19]
Name=Guitarra: primera posición en las cuerdas Re, Sol, Si y Mi
Noten=425|428|431|434|437|440|443|446|449|452|455
System=6
Tonart=0
Transpose=0
Instrument=guitar
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Ahora se suman las cuerdas del medio: la cuerda Re al aire, debajo del pentagrama, con Mi y Fa, y la cuerda Sol al aire, en la segunda línea, con La. Once notas de Do mayor, desde el Re hasta el Sol de encima del pentagrama, todas en primera posición. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 20]
Name=Bajo eléctrico: primera posición
Noten=528|531|534|537|540|543|546|549|552|555|558|561
System=7
Tonart=0
Transpose=0
Instrument=bass-guitar
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=El bajo eléctrico lee en clave de fa con un 8 debajo. La cuerda Mi al aire está en la primera línea adicional de debajo del pentagrama, la cuerda La en el primer espacio, la cuerda Re en la tercera línea y la cuerda Sol en el cuarto espacio; las notas de en medio están en los cuatro primeros trastes. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 21]
Name=Voz de soprano: Sol mayor de Re a Sol
Noten=25|28|32|34|37|40|43|46|49|53|55
System=1
Tonart=7
Transpose=0
Instrument=voice-soprano
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=Quien canta entona la nota que toca el piano. La voz de soprano lee en clave de sol; aquí, la escala de Sol mayor desde el Re de debajo del pentagrama hasta el Sol de encima de la quinta línea, con el Fa sostenido de la armadura. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.

[Lesen 22]
Name=Voz de contralto: hasta el La grave
Noten=16|19|22|25|28|31|34|37|40|43|46
System=1
Tonart=0
Transpose=0
Instrument=voice-alto
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=La voz de contralto también lee en clave de sol, pero es más grave: sus notas graves están debajo del pentagrama, el La en la segunda línea adicional, el Si encima y el Do central en la primera. Once notas, desde ese La hasta el Re de la cuarta línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 23]
Name=Voz de tenor: Fa mayor en clave de sol 8vb
Noten=422|425|428|431|434|437|439|443|446|449|452
System=6
Tonart=5
Transpose=0
Instrument=voice-tenor
Intervall=5
ZweiHand=0
SpielZeit=120
MaxRichtig=30
MaxFalsch=8
Level=3
Beschreibung=Los tenores leen en clave de sol con un 8 debajo. El Do de la línea adicional de debajo del pentagrama es el Do una octava por debajo del Do central, y el Do del tercer espacio es el Do central. La escala de Fa mayor, desde ese Do grave hasta el Fa de la quinta línea. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian. Examen: 30 preguntas en 120 segundos, 8 vidas.

[Lesen 24]
Name=Voz de bajo: Sol mayor en clave de fa
Noten=134|137|140|143|146|149|153|155|158|161|164
System=2
Tonart=7
Transpose=0
Instrument=voice-bass
Intervall=5
ZweiHand=0
SpielZeit=90
MaxRichtig=25
MaxFalsch=8
Level=2
Beschreibung=La voz de bajo lee en clave de fa, desde el Sol de la primera línea hasta el Do central de la línea adicional de encima. El sostenido de la armadura está en la cuarta línea y convierte todos los Fa en Fa sostenido. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla. Examen: 25 preguntas en 90 segundos, 8 vidas.
