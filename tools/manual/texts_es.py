"""El manual en español: escrito para el niño que aprende a leer música, y para sus padres.
Una imagen se escribe [[Nombre|texto alternativo]] y se convierte en
assets/Anleitung-Nombre-es.png."""

ES = {
    "lang": "es", "suffix": "-es", "title": "Lesmora – Manual", "contents": "Índice",
    "top": "volver arriba",
    "intro": "Lesmora te ayuda a aprender a leer música – tan bien que pronto reconocerás una "
             "nota en cuanto la veas. El programa te enseña una nota y tú dices cuál es: con el "
             "ratón, con el teclado del ordenador, en el piano de la pantalla o en un teclado de "
             "verdad. Este manual es para ti y para tus padres: ¿por qué no lo leéis juntos? La "
             "última parte es para los profesores.",
    "names": {
        "start": "La primera vez",
        "startseite": "La pantalla de inicio",
        "bildschirm": "La pantalla mientras practicas",
        "methoden": "Los métodos",
        "arbeitsschritte": "Los tres pasos",
        "antworten": "Cuatro formas de responder",
        "rhythmus": "Leer y tocar el ritmo",
        "lektion": "Lecciones y libros",
        "assistent": "Crear tus propias lecciones",
        "pruefung": "El examen y tu resultado",
        "fortschritt": "Tu progreso",
        "einstellungen": "Los ajustes",
        "midi": "Conectar un teclado MIDI",
        "mikrofon": "Responder con un micrófono",
        "lehrer": "Para profesores: el servidor de resultados y el panel",
        "dateien": "Dónde guarda Lesmora sus archivos"},
    "body": {
        "start": """
<p>La primerísima vez que Lesmora arranca, mira el idioma de tu ordenador. Si tu ordenador
habla español, Lesmora habla español; si habla un idioma que Lesmora no conoce, habla
inglés. Los libros de lecciones también vienen en tu idioma. Puedes cambiar de idioma
cuando quieras: abre <b>Opciones – Ajustes</b> y elígelo en la lista
<b>Language/Sprache</b> de la primera página. Lesmora recuerda tu elección para la próxima
vez.</p>
<p>Después, Lesmora te pide tu <b>nombre</b>. Escríbelo y haz clic en <b>Listo</b>. El
nombre necesita al menos tres letras de la A a la Z, sin espacios, números ni tildes: Iñigo
se escribe, por tanto, INIGO. Lesmora pide el nombre cada vez que arranca. Así, los hermanos
pueden compartir un ordenador, y cada uno guarda su propio progreso.</p>
<p>Si el nombre es nuevo, sigue una pequeña <b>Prueba del ratón</b>. Hay tres botones en
fila, y uno de ellos dice <b>AQUÍ</b>. Haz clic siempre en el botón que dice AQUÍ, once
veces seguidas. Después de cada clic, la palabra salta a otro botón. Así Lesmora sabe lo
rápido que eres con el ratón. No te preocupes, ¡esta prueba no se puede suspender! Puedes
repetirla más tarde con <b>Opciones – Prueba del ratón</b>, y cambias de nombre con
<b>Opciones – Escribir tu nombre</b>.</p>
""",
        "startseite": """
[[Start|La pantalla de inicio: la lección actual, los botones de los pasos y de los métodos]]
<p>Cuando no hay ningún ejercicio en marcha, Lesmora muestra la <b>pantalla de inicio</b>.
Todo lo que necesitas está en un solo sitio:</p>
<ul>
<li>Arriba ves el <b>libro</b> y la <b>lección</b> que estás trabajando: el nombre de la
lección, su clave, su tonalidad y su nivel. Un pequeño pentagrama muestra las notas que usa
la lección.</li>
<li>Tres botones grandes empiezan los tres pasos: <b>Aprende y mira</b>, <b>Práctica</b> y
<b>Examen</b>.</li>
<li>Debajo eliges el método: <b>Notas sueltas</b>, <b>Notas que pasan</b> o <b>Adivinar
palabras (alemán)</b>. Una lección de ritmo solo ofrece <b>Ritmo</b>; en todas las
demás lecciones ese botón aparece en gris.</li>
<li><b>Elegir una lección…</b> abre la lista de lecciones, donde eliges otra lección.</li>
</ul>
<p>La primera vez también encuentras allí un consejo: «Elige una lección y pulsa Práctica.
Responde con los botones, con las teclas 1 a 7 para Do a Si (mantén ↑ para ♯, ↓ para ♭),
con el piano o con un teclado MIDI.»</p>
<p>Cada botón de la pantalla de inicio hace exactamente lo mismo que la entrada del menú
correspondiente, arriba del todo: usa lo que prefieras. Vuelves aquí después de cada
ejercicio, por ejemplo cuando cierras una página de resultado con la cruz o cuando has
elegido una lección nueva.</p>
<p class="tipp">Para los padres: la pantalla de inicio muestra siempre la lección que su
hijo está trabajando. Con un vistazo saben por dónde va.</p>
""",
        "bildschirm": """
[[Bildschirm|La pantalla durante la práctica con notas que pasan, los contadores y el piano]]
<p>Mientras practicas, la pantalla se ve así:</p>
<ul>
<li><b>El papel pautado</b> arriba a la izquierda, con el pentagrama. Aquí aparecen las
notas que tienes que nombrar. Encima pone lo que estás haciendo, por ejemplo «Práctica:
¿qué notas son?». La nota a la que le toca tiene el fondo verde.</li>
<li><b>Los contadores</b> arriba a la derecha. En la práctica muestran el <b>Tiempo</b>, los
<b>Aciertos</b> y los <b>Fallos</b>. En el examen muestran el tiempo, las <b>Preguntas</b>
que quedan y las <b>Vidas</b> que quedan.</li>
<li><b>El piano</b> abajo, o el <b>campo de botones</b> con 21 botones para los nombres de
las notas. Que te salga uno u otro depende del método.</li>
<li><b>Los menús</b> arriba del todo: <b>Empezar</b>, <b>Método</b> y <b>Opciones</b>.</li>
</ul>
<p>Puedes arrastrar con el ratón el piano, el campo de botones y el pentagrama a otro sitio.
El pequeño botón <b>Zoom</b> a la izquierda del piano lo hace más grande. Tras unos cuantos
clics vuelve al tamaño del principio.</p>
<p>Esto es lo que hay en los menús:</p>
<ul>
<li><b>Empezar</b>: <b>Elegir ejercicio</b>, <b>Cambiar de libro</b>, <b>Crear
ejercicio</b> y <b>Salir</b>.</li>
<li><b>Método</b>: <b>Notas sueltas</b>, <b>Notas que pasan</b>, <b>Adivinar palabras
(alemán)</b> y <b>Ritmo</b>; debajo, los <b>Pasos</b> <b>1. Aprende y mira</b>, <b>2. Práctica</b>,
<b>3. Examen</b>, y abajo del todo <b>Parar</b>. <b>Dictado</b> está en gris: todavía no
existe.</li>
<li><b>Opciones</b>: <b>Acerca de Lesmora</b>, <b>Ajustes</b>, <b>Sitio web de Corvello</b> (la
web de quien hizo el programa), <b>Ayuda</b> (este manual), <b>Progreso</b>, <b>Escribir tu
nombre</b>, <b>Leer código de alumno</b> y <b>Prueba del ratón</b>.</li>
</ul>
<p><b>Parar</b> termina cualquier ejercicio y te lleva de vuelta a la pantalla de
inicio.</p>
""",
        "methoden": """
<p>El método decide cómo te llegan las notas. Elígelo en la pantalla de inicio o en el menú
<b>Método</b>:</p>
<ul>
<li><b>Notas sueltas</b>: las notas aparecen una tras otra en un pentagrama pequeño.
Respondes con el campo de botones, los 21 botones con los nombres de las notas. Aquí la
octava no importa: un Do es un Do, agudo o grave.</li>
<li><b>Notas que pasan</b>: las notas avanzan de derecha a izquierda en compases enteros,
igual que en una pieza de verdad. En algunas lecciones tocas con las dos manos en dos
pentagramas. Respondes en el piano.</li>
<li><b>Adivinar palabras (alemán)</b>: una palabra está escrita con notas. Lee las notas y
escribe las letras en el teclado, una detrás de otra. Las palabras son alemanas, como
«Badegast» (un bañista), y las letras son los nombres alemanes de las notas: C para Do, D
para Re, E para Mi, F para Fa, G para Sol, A para La y H para Si. Es muy divertido en cuanto
conoces unas cuantas notas.</li>
</ul>
<p>Además está el método <b>Ritmo</b>. Aquí no solo cuenta qué nota viene, sino sobre todo
<i>cuándo</i> la tocas. Lo tienes todo explicado en <a href="#rhythmus">Leer y tocar el
ritmo</a>.</p>
[[Einzelnoten|Notas sueltas: una nota en un pentagrama pequeño y el campo de 21 botones con los nombres de las notas]]
""",
        "arbeitsschritte": """
<p>Cada método tiene pasos. Los encuentras como botones grandes en la pantalla de inicio, y
en el menú <b>Método</b> bajo <b>Pasos</b>:</p>
<ol>
<li><b>Aprende y mira</b>: se muestran todas las notas de la lección. Cada nota que tocas se
escribe y se nombra, la toques con lo que la toques. Aquí no hay reloj ni hay fallos. ¡Mira,
prueba y escucha! Este paso usa siempre las notas que pasan.</li>
<li><b>Práctica</b>: ahora entrenas. El reloj corre, y Lesmora cuenta tus aciertos y tus
fallos. Las notas que confundes a menudo salen más a menudo, así practicas justo lo que
todavía te cuesta.</li>
<li><b>Examen</b>: ¡demuestra lo que sabes! Lee más en
<a href="#pruefung">El examen y tu resultado</a>.</li>
</ol>
[[Lernen|Aprende y mira: la nota que has tocado aparece en el pentagrama con su nombre]]
<p>No todos los métodos tienen los tres pasos. <b>Notas sueltas</b> tiene la práctica y el
examen; <b>Adivinar palabras</b> solo tiene la práctica.</p>
<p class="tipp">La mejor forma de practicar: empieza con <b>Aprende y mira</b> hasta que
conozcas las notas. Luego practica unos días, diez minutos al día. Cuando la práctica vaya
bien, prueba el examen.</p>
""",
        "antworten": """
<p>Hay cuatro formas de responder. Usa la que más te guste; incluso puedes cambiar en mitad
de un ejercicio.</p>
<ol>
<li><b>El campo de botones</b>: 21 botones, uno para cada nombre de nota. Son las siete notas
Do, Re, Mi, Fa, Sol, La y Si, cada una también con bemol y con sostenido, por ejemplo Dob, Do
y Do#. Haz clic en el nombre de la nota. Los botones grises no se usan en la lección. Una
respuesta equivocada se pone roja. Si fallas dos veces en la práctica, un botón verde te
enseña la respuesta correcta.</li>
<li><b>El teclado del ordenador</b>: pulsa el número de la nota, del 1 para Do al 7 para Si
(1 Do, 2 Re, 3 Mi, 4 Fa, 5 Sol, 6 La, 7 Si). Mantén pulsada a la vez la flecha <b>hacia
arriba</b> para un sostenido: Do se convierte en Do sostenido. Mantén la flecha <b>hacia
abajo</b> para un bemol: Re se convierte en Re bemol. También funcionan las letras de los
nombres ingleses: C para Do, D para Re, E para Mi, F para Fa, G para Sol, A para La y B para
Si.</li>
<li><b>El piano de la pantalla</b>: haz clic en la tecla. Suena, y tu respuesta cuenta. Aquí
también importa la octava: toca la nota justo a la altura en la que está escrita en el
pentagrama. Las teclas grises no forman parte de la lección.</li>
<li><b>Un teclado MIDI</b>: toca la nota en tu teclado o en tu piano digital. Cómo
conectarlo se explica en <a href="#midi">Conectar un teclado MIDI</a>.</li>
</ol>
<p>Cada respuesta se comprueba al momento. Un botón o una tecla en los que haces clic también
suenan, así oyes enseguida cómo suena la nota.</p>
""",
        "rhythmus": """
<p>Leer música no es solo saber <i>qué</i> nota viene, sino también <i>cuándo</i> viene.
Eso lo practicas con el método <b>Ritmo</b> del menú <b>Método</b>. Puedes elegirlo en
cuanto esté puesta una lección del libro <b>Ritmo</b>: elige el libro <b>Ritmo</b> en
<b>Empezar – Cambiar de libro</b> y después una de sus lecciones. Mientras haya una lección
de ritmo, los demás métodos están en gris, y los tres
botones grandes de la pantalla de inicio ponen en marcha el ritmo.</p>
<p>El libro empieza muy despacio, con negras y blancas en 4/4. Después vienen los
silencios, la redonda, los compases de 2/4 y 3/4, las corcheas, las notas con puntillo, las
ligaduras, las semicorcheas, los compases de 6/8 y 3/8, los tresillos y las síncopas. En las
últimas lecciones tocas el ritmo y las notas a la vez. Un metrónomo marca el pulso todo el
tiempo. El primer clic de cada compás suena más agudo: es la primera parte del compás.</p>
<h3>Las figuras</h3>
<p>Una <b>negra</b> dura un pulso, una <b>blanca</b> dos y una <b>redonda</b> cuatro. Dos
<b>corcheas</b> caben en una negra, y cuatro <b>semicorcheas</b> también. El puntillo
detrás de una nota la alarga la mitad de su valor: una blanca con puntillo dura tres
pulsos. Una ligadura une dos notas en una sola nota larga, que tocas una única vez. En un
<b>tresillo</b>, tres corcheas se reparten un pulso de negra. En 6/8 cuentas dos pulsos
grandes de tres corcheas cada uno. Cada figura tiene su <b>silencio</b>: ahí no tocas nada,
pero sigues contando.</p>
<h3>Aprende y mira</h3>
<p>Lesmora te toca los compases con el metrónomo. Una línea vertical fina avanza por las
notas y te enseña por dónde va la música. Escucha, lee a la vez y cuenta bajito: «uno – dos
– tres – cuatro», y con corcheas «uno y dos y».</p>
<h3>Práctica</h3>
<p>Primero el metrónomo marca él solo un compás entero: es el compás de entrada. Cuenta con
él, pero todavía no toques. Después tocas el compás a tempo. Cada nota es un golpe: pulsa
la <b>barra espaciadora</b>, cualquier tecla de tu teclado MIDI o haz clic con el ratón en
el pentagrama. Si respondes con un micrófono, también puedes dar palmadas o golpear la
mesa. En las lecciones con notas tocas la nota correcta, y justo en su
momento.</p>
[[Rhythmus|Un compás tocado: rayitas verdes, naranjas y rojas sobre las notas y un círculo rojo alrededor de una nota que faltó]]
<p>Encima de cada nota, una pequeña señal te dice cómo la has tocado:</p>
<ul>
<li>una <b>rayita verde</b>: a tiempo. ¡Muy bien!</li>
<li>una <b>rayita naranja</b> a la izquierda de la nota: antes de tiempo; a la derecha:
tarde. Cuanto más lejos del centro está la rayita, más te has desviado.</li>
<li>un <b>círculo rojo</b> alrededor de la nota: faltó, esa nota no la tocaste.</li>
<li>una <b>rayita roja</b> donde no empieza ninguna nota: un golpe de más, por ejemplo en
una ligadura o en un silencio.</li>
</ul>
<p>Los contadores cuentan los golpes buenos y los malos. Luego viene el compás siguiente,
otra vez con compás de entrada. Si el compás salió limpio, el tempo sube un poco. Si
fallaste mucho, vuelve a bajar. Así practicas siempre al tempo que te va bien en ese
momento.</p>
<h3>Examen</h3>
<p>Después de un compás de entrada tocas una serie de compases seguidos, a un tempo fijo:
8, 12 o 16 compases según el nivel. Cada nota es una pregunta. Una nota que falta, un golpe
de más o una nota equivocada te cuesta una vida. Después aparece la página de resultado con
la valoración y, si hace falta, el código secreto para el profesor, igual que en los otros
exámenes (mira <a href="#pruefung">El examen y tu resultado</a>).</p>
<p class="tipp">Consejos de tu profesor: cuenta siempre, al principio en voz alta. Escucha
el primer clic, el más agudo, porque ahí está la primera parte. Con auriculares o con un
teclado MIDI Lesmora mide con más exactitud. Un altavoz Bluetooth o unos auriculares
inalámbricos te llevan el sonido tarde al oído, y entonces parece que vas retrasado. Usa
mejor auriculares con cable o los altavoces del ordenador.</p>
""",
        "lektion": """
<p>Las lecciones viven en <b>libros de ejercicios</b>. Lesmora trae varios libros: desde el
curso básico y las tonalidades hasta las claves de la viola, el violonchelo, la guitarra y
el contrabajo, las tonalidades menores y las primeras notas para tu instrumento: flauta
dulce, flauta travesera, clarinete, saxofón, trompeta, trompa, violín, viola, violonchelo,
guitarra, bajo eléctrico o tu voz. En el menú <b>Empezar</b>, <b>Elegir ejercicio</b> abre
el libro con el que estás practicando. En la pantalla de inicio, <b>Elegir una
lección…</b> hace lo mismo.</p>
[[Lektionen|La lista de lecciones: las lecciones a la izquierda, la vista previa con las notas a la derecha]]
<p>A la izquierda está la lista de lecciones, a la derecha la vista previa. Muestra el
nombre, una breve descripción, el nivel, la tonalidad y el pentagrama. También te dice
cuántas preguntas, cuánto tiempo y cuántas vidas tiene el examen, y un pequeño pentagrama
muestra todas las notas de la lección. <b>Todos</b>, <b>Principiantes</b>,
<b>Intermedios</b> y <b>Expertos</b> muestran solo las lecciones que te van bien.</p>
<ul>
<li>Haz clic en una lección y luego en <b>OK</b>. También vale un doble clic en la
lección.</li>
<li>Si la lección te deja elegir el pentagrama, elige abajo <b>Sol</b> (la clave de sol),
<b>Fa</b> (la clave de fa) o los dos.</li>
<li>Si la lección te deja elegir la tonalidad, aparece el <b>círculo de quintas</b>. Haz clic
en la tonalidad en la que quieres practicar.</li>
<li>La tecla <b>Esc</b> cierra la ventana sin cambiar nada.</li>
</ul>
[[Quintenzirkel|El círculo de quintas: haz clic aquí en la tonalidad]]
<p><b>Cambiar de libro</b> en el menú <b>Empezar</b> muestra todos los <b>libros de
ejercicios</b>. Elige un libro y haz clic en <b>OK</b> para ver sus lecciones. Un libro
nuevo trae lecciones nuevas, y tus ajustes y tu progreso se quedan como están.</p>
""",
        "assistent": """
<p>¿Te gustaría practicar justo las notas de tu nueva pieza de piano? ¡Pues construye tu
propia lección! Elige <b>Crear ejercicio</b> en el menú <b>Empezar</b>. El <b>asistente de
ejercicios</b> te lleva paso a paso por todo lo que necesita una lección:</p>
<ol>
<li>la tonalidad, y qué sostenidos y bemoles pueden aparecer;</li>
<li>los pentagramas: solo clave de sol, solo clave de fa, o los dos;</li>
<li>las notas mismas: las activas y las desactivas en un piano;</li>
<li>una vista previa de tus notas;</li>
<li>el salto más grande entre dos notas, cuándo termina el ejercicio, si es para las dos
manos y para quién es;</li>
<li>por último, un nombre y una breve descripción.</li>
</ol>
[[Assistent|El asistente de ejercicios: activa o desactiva en el piano las notas de la lección]]
<p><b>Siguiente</b> y <b>Atrás</b> te llevan de un paso a otro, y <b>Ayuda</b> abre este
manual. La barra de abajo muestra por dónde vas. Al final, Lesmora guarda la lección en el
libro <b>Mis lecciones</b> y te dice dónde está. La encuentras allí cuando quieras con
<b>Cambiar de libro</b>. El libro admite hasta 99 lecciones tuyas.</p>
<p class="tipp">Para padres y profesores: el asistente es una buena forma de preparar las
notas de una pieza nueva antes de que el niño la abra por primera vez.</p>
""",
        "pruefung": """
<p>Empieza el examen con el botón grande <b>Examen</b> de la pantalla de inicio, o con
<b>3. Examen</b> en el menú <b>Método</b>. Primero, una cuenta atrás cuenta seis segundos,
con seis sonidos. Respira hondo y prepara la mano. Y entonces, ¡adelante!</p>
[[Countdown|La cuenta atrás antes del examen]]
<ul>
<li>El <b>Tiempo</b> corre hacia atrás. Cada acierto te devuelve un poquito de tiempo.</li>
<li>Las <b>Preguntas</b> bajan con cada acierto. El primer fallo en una nota añade una
pregunta.</li>
<li>Cada fallo cuesta una <b>vida</b>.</li>
</ul>
[[Pruefung|El examen en marcha: los contadores muestran el tiempo, las preguntas y las vidas]]
<p>El examen termina cuando has respondido a todas las preguntas, cuando se acaban las vidas
o cuando se acaba el tiempo. Entonces Lesmora muestra la <b>página de resultado</b>: cuántas
notas acertaste, tus fallos, el tiempo y una nota, desde «Sobresaliente» hasta «Muy
deficiente». Al final suena un acorde.</p>
[[Ergebnis|La página de resultado de un examen aprobado]]
<p>Has aprobado cuando has respondido a todas las preguntas dentro del tiempo permitido,
antes de quedarte sin vidas. Cuanto más rápido seas, mejor es la nota. ¿Esta vez no ha
salido? No pasa nada. Practica un poco más y vuelve a intentarlo.</p>
<p><b>OK</b> empieza enseguida el siguiente examen, otra vez con la cuenta atrás. Cierra la
página con la cruz de arriba para volver a la pantalla de inicio.</p>
<h3>Tu resultado para tu profesor</h3>
<p>Después de cada examen, Lesmora envía tu resultado al <b>servidor de resultados</b> de tu
profesor, si lo hay. Si has aprobado, la página de resultado dice que ha llegado.</p>
<p>Si en ese momento el servidor no responde, por ejemplo porque no hay internet, Lesmora
guarda el resultado. Lo envía en el siguiente arranque o en el siguiente examen, en el orden
correcto y una sola vez. La página de resultado dice entonces que tu resultado se enviará
cuando el servidor responda.</p>
<p>Si el resultado de un examen aprobado no llega enseguida, la página muestra además un
<b>Código secreto para el profesor</b>: letras mayúsculas en grupos unidos por guiones.
Cópialo con cuidado y dáselo a tu profesor. El código lleva todo lo que importa: tu nombre,
la lección, la fecha, el tiempo y tus fallos. Una letra de control al final muestra si te
has equivocado al copiarlo.</p>
""",
        "fortschritt": """
<p><b>Opciones – Progreso</b> te muestra lo que ya sabes hacer. Lesmora recuerda cada
respuesta de la práctica y del examen, por separado para cada nombre.</p>
[[Fortschritt|La página de progreso: cada nota preguntada, con los aciertos y el tiempo de respuesta]]
<ul>
<li><b>Notas de los últimos 30 días</b>: cada nota que te han preguntado está en un
pentagrama. Debajo ves tus aciertos en porcentaje y tu tiempo mediano de respuesta. Cuanto
más verde es la casilla, mejor conoces la nota; cuanto más roja, más práctica
necesita.</li>
<li><b>Practica estas notas</b>: las notas que más te cuestan. Ve a por ellas primero.</li>
<li><b>Aciertos y tiempo mediano de respuesta por semana</b>: las barras muestran cuántas
respuestas fueron correctas, la línea muestra lo rápido que fuiste. Puedes ver cómo mejoras
semana a semana.</li>
<li><b>Notas de examen por lección</b>: tus exámenes, lección por lección.</li>
</ul>
<p>Al final de la página encuentras <b>Todo el historial en CSV</b>. Te da todas tus
respuestas en un archivo que se abre, por ejemplo, en una hoja de cálculo. Lesmora guarda el
archivo donde tú quieras, o te muestra la carpeta en la que está.</p>
<p>El botón <b>Borrar historial</b> borra todo el historial de tu nombre. Para que esto no
pase nunca sin querer, Lesmora pregunta antes: solo un segundo clic en <b>Borrar
historial</b> lo borra de verdad. <b>OK</b> lo conserva todo.</p>
<p class="tipp">Para los padres: la página de progreso les muestra con qué regularidad y con
qué éxito ha practicado su hijo, incluso sin profesor ni servidor.</p>
""",
        "einstellungen": """
<p><b>Opciones – Ajustes</b> tiene cuatro páginas. Elígelas con las cuatro imágenes de
arriba: <b>1</b>, <b>2</b>, <b>IN</b> y <b>OUT</b>. Cada cambio vale al momento y se guarda
al momento. <b>OK</b> o la tecla <b>Esc</b> cierran la ventana.</p>
[[Einstellungen|La primera página de los ajustes: instrumento, nombres de las notas, octavas, duraciones y idioma]]
<ul>
<li><b>Página 1</b>: para el instrumento, <b>Piano según el ejercicio</b> muestra solo las
teclas que necesita la lección, y <b>Piano de 6 octavas</b> muestra siempre el piano grande.
En <b>Nombre de las notas</b> eliges si las notas se llaman «Do Do# Reb …», «Do Do♯ Ré♭ …»,
«C C# Db …» o «C Cis Des …». El <b>Nombre de las octavas</b> fija cómo se escriben las
octavas, por ejemplo Do3 para el Do central. Las casillas de <b>Duración de las notas</b>
deciden qué figuras usan las notas que pasan. <b>Language/Sprache</b> cambia el
idioma.</li>
<li><b>La página 2</b> es la página del profesor, con <b>Código del profesor</b>, <b>Servidor de
resultados</b> y <b>Clave de la lista</b>. Quien mejor la rellena es tu profesor; mira
<a href="#lehrer">Para profesores</a>.</li>
<li><b>IN</b>: ¿cómo respondes? Con el <b>Ordenador</b> (ratón y teclado), con <b>MIDI IN</b>
(un instrumento de teclado) o con un micrófono. También está el aparato en la lista
<b>Entrada MIDI</b>, el <b>Canal de entrada MIDI</b> y una prueba de entrada con un
semáforo.</li>
<li><b>OUT</b>: ¿de dónde sale el sonido? Del ordenador (<b>Audio Out</b>, con la lista de
tus altavoces y auriculares) o por MIDI (<b>Salida MIDI</b>). También están el instrumento,
el <b>Canal de salida MIDI</b>, <b>Sonido de las teclas</b> y el botón <b>Probar</b>, que
toca una escala.</li>
</ul>
""",
        "midi": """
<ol>
<li>Conecta el teclado con un cable USB (o un adaptador MIDI) y enciéndelo, mejor antes de
arrancar Lesmora.</li>
<li>Abre <b>Opciones – Ajustes</b> y haz clic arriba en <b>IN</b>.</li>
<li>Elige <b>MIDI IN</b> y tu teclado en la lista <b>Entrada MIDI</b>.</li>
<li>Toca una tecla. El <b>semáforo</b> de la prueba de entrada se pone verde, y al lado lees
qué nota ha llegado.</li>
</ol>
[[MidiIn|La página IN de los ajustes: entrada MIDI, canal y semáforo]]
<h3>¿No llega nada?</h3>
<ul>
<li>¿Está encendido el teclado y bien enchufado el cable? Algunos teclados tienen una toma
USB propia para el MIDI.</li>
<li>¿Está el teclado en la lista? Si no: cierra Lesmora, vuelve a enchufar el teclado y
arranca Lesmora otra vez.</li>
<li>¿El semáforo sigue en rojo? Pon el <b>Canal de entrada MIDI</b> en el canal por el que
envía el teclado (normalmente el 1).</li>
<li>En Linux, el teclado necesita ALSA o un servidor JACK en marcha. Si tienes dudas,
pregunta a un adulto que conozca bien el ordenador.</li>
</ul>
""",
        "mikrofon": """
<p>También puedes responder con tu propio instrumento: un piano acústico, una flauta dulce,
una flauta travesera, un violín, una guitarra – o tu voz. Lesmora escucha por un micrófono y
oye qué nota tocas o cantas. Cada nota cuenta una vez, en el momento en que la empiezas:
mantenerla, dejarla sonar o un pequeño vibrato no vuelven a contar. Toca otra vez la misma
nota y vuelve a contar.</p>
<h3>Preparar el micrófono</h3>
<ol>
<li>Conecta el micrófono (o usa el de tu ordenador o de tus auriculares).</li>
<li>Abre <b>Opciones – Ajustes</b> y haz clic arriba en <b>IN</b>.</li>
<li>Elige <b>Audio In</b> y tu micrófono en la lista <b>Entrada de audio</b>. Lesmora escucha
enseguida y recuerda tu elección. Si no se puede elegir <b>Audio In</b>, la página dice por
qué: el ordenador no tiene ningún micrófono que Lesmora pueda usar.</li>
</ol>
[[Mikrofon|La página IN con la prueba del micrófono: el nivel, la nota oída y el semáforo]]
<h3>La prueba del micrófono</h3>
<p>A la derecha de la página IN está la <b>Prueba del micrófono</b>. La barra muestra lo
fuerte que te oye Lesmora, y las palabras de debajo te dicen si el nivel es bueno, demasiado
bajo, demasiado fuerte (entonces el sonido satura) o si solo se oye ruido. Toca o canta una
nota: el semáforo se pone verde, y al lado lees la nota que ha oído Lesmora, con su octava y
cuántos cents estaba desafinada (un cent es la centésima parte de un semitono). Con
<b>Sensibilidad</b> fijas lo suave que puede ser una nota y aun así contar: hacia la
izquierda en una habitación con ruido, hacia la derecha para un instrumento suave.</p>
<p>Marca <b>Cualquier octava</b> si cantas y tu voz está una octava por encima o por debajo
de las notas del pentagrama. Entonces solo cuenta el nombre de la nota, no la octava. Los
niños y los hombres lo necesitan a menudo.</p>
<h3>¿Con auriculares o sin ellos?</h3>
<p>Lesmora toca sonidos él mismo: el sonido de las teclas, la cuenta atrás, el acorde final.
Con auriculares, el micrófono no los oye nunca. Sin auriculares sí los oye – pero Lesmora
sabe cuándo toca, y no confunde su propio sonido con tu respuesta. Para eso tiene que saber
cuánto tarda su sonido en volver a través de la habitación. Haz clic en <b>Medir</b>:
Lesmora toca cuatro sonidos y los escucha. Mientras tanto, quédate en silencio. El tiempo
medido aparece junto a <b>Retardo (ms)</b>; también puedes ponerlo a mano. Si las palabras
dicen que no se han oído los sonidos de vuelta, sube el volumen de los altavoces y vuelve a medir.</p>
<h3>¿No se oye nada?</h3>
<ul>
<li>¿La barra sigue vacía? Entonces el micrófono está silenciado, o está elegido otro
micrófono. Revisa la lista y los ajustes de sonido del ordenador.</li>
<li>¿Las palabras dicen <b>Demasiado bajo</b>? Toca más fuerte, acércate o mueve
<b>Sensibilidad</b> hacia la derecha.</li>
<li>¿Dicen <b>Solo se oye ruido</b>? Un ventilador, una radio o gente hablando suenan
demasiado. Busca más silencio o mueve <b>Sensibilidad</b> hacia la izquierda.</li>
<li>¿Dicen que el sonido satura? Aleja el micrófono o baja su nivel.</li>
<li>Si el micrófono se desconecta mientras practicas, Lesmora lo dice una vez, y respondes
otra vez con el teclado del ordenador hasta que vuelvas a elegir <b>Audio In</b>.</li>
</ul>
""",
        "lehrer": """
<p>Esta parte es para los profesores, y para los padres que quieran reunir los resultados de
los exámenes. Los niños también pueden leerla.</p>
<h3>Preparar el servidor de resultados</h3>
<p>El servidor de resultados se llama <b>lesmora-server</b>. Recibe los resultados que los
programas de sus alumnos envían después de un examen, y se los muestra en una página web, el
<b>panel</b>. Así se prepara:</p>
<ol>
<li>Instale el paquete <b>lesmora-server</b> en un ordenador de la red de la escuela, o en
casa. El servidor funciona entonces como servicio y escucha en el puerto 80. Puede cambiar
el puerto en <b>/etc/default/lesmora-server</b>.</li>
<li>La instalación crea una <b>clave del panel</b> al azar y la escribe en el archivo
<b>/etc/lesmora-server/dashboard-key</b>. Léala con
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. Es su contraseña para el panel: no se la
dé a sus alumnos.</li>
<li>En el ordenador de cada alumno, abra <b>Opciones – Ajustes</b>, página 2, y escriba la
dirección del servidor en <b>Servidor de resultados</b>, con la forma <b>host:puerto</b>.
Por ejemplo: <b>aulademusica:80</b> o <b>192.168.1.20:8080</b>. Sin puerto, Lesmora usa el
puerto 80. Si el campo se queda vacío, Lesmora busca el ordenador
<b>lesmora-code.local</b>.</li>
<li>Escriba su número de profesor en <b>Código del profesor</b> (solo números). Viaja con cada
resultado, así encuentra a sus propios alumnos en el panel.</li>
<li>En su propio ordenador, escriba también la clave del panel como <b>Clave de la
lista</b>. Así su Lesmora puede traer la lista de resultados del servidor.</li>
</ol>
[[Lehrer|La página del profesor en los ajustes: número de profesor, servidor de resultados y clave de la lista]]
<h3>El panel</h3>
<p>Abra la dirección del servidor en un navegador, por ejemplo <b>http://aulademusica/</b>.
El panel pide la clave. Después sigue conectado durante doce horas, o hasta que haga clic en
<b>Log out</b>. Verá:</p>
<ul>
<li>una tabla de todos los resultados: cuándo llegó, alumno, libro, lección, tonalidad,
pentagrama, fecha, tiempo, nota, fallos y si el examen está aprobado;</li>
<li>filtros por número de profesor, alumno y fechas, con un pequeño resumen encima: cuántos
resultados, cuántos aprobados, cuántos alumnos y la nota media;</li>
<li>los tiempos de ratón de cada alumno, de la prueba del ratón;</li>
<li>un botón <b>Download CSV</b> para todos los resultados en forma de tabla;</li>
<li>un formulario en el que escribe a mano un código secreto.</li>
</ul>
<p>La nota muestra el juicio de la página de resultado junto con un número. 100 significa
que el examen se terminó justo en el tiempo permitido; más de 100 significa más rápido, y
por tanto mejor.</p>
<h3>Un código escrito a mano</h3>
<p>Si durante el examen no se pudo llegar al servidor, el niño le trae el <b>Código secreto
para el profesor</b> de la página de resultado. Escríbalo en el formulario del panel: se
descifra y se guarda como cualquier otro resultado. O escríbalo en el propio Lesmora con
<b>Opciones – Leer código de alumno</b>. Lesmora muestra entonces el nombre, la lección, la
fecha, el tiempo, el resultado y los fallos. Si un código es demasiado corto o se copió mal,
Lesmora lo nota y se lo dice.</p>
<p>Con la clave de la lista escrita, Lesmora trae también la lista del servidor. En <b>Leer
código de alumno</b> pasa entonces de un resultado a otro con los botones de abajo.</p>
""",
        "dateien": """
<p>Lesmora guarda sus archivos en una carpeta propia:
<b>~/.local/share/Corvello/Lesmora/</b> (en tu carpeta personal; el punto la oculta). Dentro
encuentras:</p>
<ul>
<li><b>Lesmora.Ini</b>: tus ajustes y tu nombre.</li>
<li><b>Lektionen.ini</b>: el libro de ejercicios con el que estás practicando.</li>
<li><b>EigeneLektionen.ini</b>: tus propias lecciones, hechas con el asistente.</li>
<li><b>Verlauf.sqlite</b>: tus respuestas, para la página de progreso.</li>
<li><b>Bewertung.html</b>: la página de tu último examen.</li>
<li>Este manual, la página de información y sus imágenes. Se escriben de nuevo en cada
arranque.</li>
</ul>
<p class="tipp">Si borras la carpeta, Lesmora empieza otra vez desde el principio, y tus
propias lecciones y tu progreso desaparecen también.</p>
"""},
}
