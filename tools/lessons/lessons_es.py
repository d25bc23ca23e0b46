"""Lesson names and descriptions in the language "es", by their English text.

Read by make_lessons.py; an empty text leaves the lesson's book English.
"""

EXAM = ' Examen: {right} preguntas en {time} segundos, {lives} vidas.'
RHYTHM = ' Tempo: de {low} a {high} negras por minuto{dotted}. Examen: {bars} compases, {lives} vidas.'
DOTTED = ' (negra con puntillo: de {low} a {high})'

NAMES = {
    # Treble clef
    'Middle C, D and E': 'Do central, Re y Mi',
    'Five notes: C to G': 'Cinco notas: de Do a Sol',
    'G and its neighbours: G to D': 'Sol y sus vecinas: de Sol a Re',
    'One octave: C to C': 'Una octava: de Do a Do',
    'The lines: E, G, B, D, F': 'Las líneas: Mi, Sol, Si, Re, Fa',
    'The spaces: D, F, A, C, E, G': 'Los espacios: Re, Fa, La, Do, Mi, Sol',
    'Lines and spaces': 'Líneas y espacios',
    'Skips along the chord': 'Saltos por el acorde',
    'Ledger lines below: down to G': 'Líneas adicionales abajo: hasta el Sol',
    'Ledger lines above: up to E': 'Líneas adicionales arriba: hasta el Mi',
    'Two octaves: C to C': 'Dos octavas: de Do a Do',
    'Lines only: from middle C to high C': 'Solo líneas: del Do central al Do agudo',
    'Sharps: C sharp, F sharp and G sharp': 'Sostenidos: Do sostenido, Fa sostenido y Sol sostenido',
    'Flats: E flat, A flat and B flat': 'Bemoles: Mi bemol, La bemol y Si bemol',
    'G major with its key signature': 'Sol mayor con su armadura',
    'F major with its key signature': 'Fa mayor con su armadura',
    'Sharps and flats with ledger lines': 'Sostenidos y bemoles con líneas adicionales',
    'A tune in a new key': 'Una melodía en otra tonalidad',
    'The whole treble clef': 'Toda la clave de sol',
    # Bass clef
    'Middle C, B and A': 'Do central, Si y La',
    'F and its neighbours: F to C': 'Fa y sus vecinas: de Fa a Do',
    'Left hand in C position: C to G': 'Mano izquierda en posición de Do: de Do a Sol',
    'The lines: G, B, D, F, A': 'Las líneas: Sol, Si, Re, Fa, La',
    'The spaces: F, A, C, E, G, B': 'Los espacios: Fa, La, Do, Mi, Sol, Si',
    'Ledger lines above: up to F': 'Líneas adicionales arriba: hasta el Fa',
    'Ledger lines below: down to C': 'Líneas adicionales abajo: hasta el Do',
    'Lines only: from low C to middle C': 'Solo líneas: del Do grave al Do central',
    'A scale in the key of your choice': 'Una escala en la tonalidad que elijas',
    'Bass tune with single sharps and flats': 'Melodía en clave de fa con sostenidos y bemoles sueltos',
    'The whole bass clef': 'Toda la clave de fa',
    # Keys
    'C major: no sharps or flats': 'Do mayor: sin sostenidos ni bemoles',
    'G major: one sharp (F sharp)': 'Sol mayor: un sostenido (Fa sostenido)',
    'F major: one flat (B flat)': 'Fa mayor: un bemol (Si bemol)',
    'D major: two sharps (F sharp, C sharp)': 'Re mayor: dos sostenidos (Fa sostenido, Do sostenido)',
    'B flat major: two flats (B flat, E flat)': 'Si bemol mayor: dos bemoles (Si bemol, Mi bemol)',
    'D major in the bass clef': 'Re mayor en clave de fa',
    'A major: three sharps': 'La mayor: tres sostenidos',
    'E flat major in the bass clef: three flats': 'Mi bemol mayor en clave de fa: tres bemoles',
    'E major: four sharps': 'Mi mayor: cuatro sostenidos',
    'A flat major in the bass clef: four flats': 'La bemol mayor en clave de fa: cuatro bemoles',
    'Both hands in D major': 'Las dos manos en Re mayor',
    'B major: five sharps': 'Si mayor: cinco sostenidos',
    'D flat major: five flats': 'Re bemol mayor: cinco bemoles',
    'D major on the grand staff': 'Re mayor en el sistema de piano',
    'A scale of your choice in the bass clef': 'Una escala a tu elección en clave de fa',
    'Key and staff of your choice': 'Tonalidad y pentagrama a tu elección',
    'Both hands in a key of your choice': 'Las dos manos en la tonalidad que elijas',
    'A new key without a key signature': 'Otra tonalidad sin armadura',
    'A flat major on the grand staff': 'La bemol mayor en el sistema de piano',
    'B major in the bass clef with ledger lines': 'Si mayor en clave de fa con líneas adicionales',
    # Basic course
    'Right hand: middle C to G': 'Mano derecha: del Do central al Sol',
    'Left hand: F up to middle C': 'Mano izquierda: del Fa al Do central',
    'Treble clef: G to D': 'Clave de sol: de Sol a Re',
    'Bass clef: C to G': 'Clave de fa: de Do a Sol',
    'Treble clef: one octave': 'Clave de sol: una octava',
    'Bass clef: one octave': 'Clave de fa: una octava',
    'Lines and spaces (clef of your choice)': 'Líneas y espacios (clave a tu elección)',
    'Around middle C': 'Alrededor del Do central',
    'Skips along the C major chord': 'Saltos por el acorde de Do mayor',
    'Ledger lines above the treble staff': 'Clave de sol: líneas adicionales arriba',
    'Ledger lines below the bass staff': 'Clave de fa: líneas adicionales abajo',
    'Wide range (clef of your choice)': 'Gran extensión (clave a tu elección)',
    'Both hands in C position': 'Las dos manos en posición de Do',
    'Sharps and flats in the treble clef': 'Sostenidos y bemoles en clave de sol',
    'Sharps and flats in the bass clef': 'Sostenidos y bemoles en clave de fa',
    'G major: one sharp': 'Sol mayor: un sostenido',
    'F major in the bass clef: one flat': 'Fa mayor en clave de fa: un bemol',
    'Both hands in G major': 'Las dos manos en Sol mayor',
    'Bass melody with accidentals written out': 'Melodía en clave de fa con alteraciones accidentales',
    'Grand staff with ledger lines': 'Sistema de piano con líneas adicionales',
    'All notes, all leaps': 'Todas las notas, todos los saltos',
    # Clefs: alto and tenor
    'Alto clef: middle C on the middle line': 'Clave de do en 3.ª: el Do central en la tercera línea',
    'Alto clef: down from middle C to F': 'Clave de do en 3.ª: del Do central bajando hasta el Fa',
    'Alto clef: up from middle C to G': 'Clave de do en 3.ª: del Do central subiendo hasta el Sol',
    'Alto clef: the lines F, A, C, E, G': 'Clave de do en 3.ª: las líneas Fa, La, Do, Mi, Sol',
    'Alto clef: the spaces E, G, B, D, F, A': 'Clave de do en 3.ª: los espacios Mi, Sol, Si, Re, Fa, La',
    'Alto clef: lines and spaces': 'Clave de do en 3.ª: líneas y espacios',
    'Alto clef: ledger lines down to C': 'Clave de do en 3.ª: líneas adicionales abajo, hasta el Do',
    'Alto clef: ledger lines up to E': 'Clave de do en 3.ª: líneas adicionales arriba, hasta el Mi',
    "The viola's open strings: C, G, D, A": 'Las cuerdas al aire de la viola: Do, Sol, Re, La',
    'Alto clef: D major with two sharps': 'Clave de do en 3.ª: Re mayor con dos sostenidos',
    'Alto clef: F major with one flat': 'Clave de do en 3.ª: Fa mayor con un bemol',
    'The whole alto clef with sharps and flats': 'Toda la clave de do en 3.ª con sostenidos y bemoles',
    'Tenor clef: middle C on the fourth line': 'Clave de do en 4.ª: el Do central en la cuarta línea',
    'Tenor clef: down from middle C to F': 'Clave de do en 4.ª: del Do central bajando hasta el Fa',
    'Tenor clef: up from D on the bottom line': 'Clave de do en 4.ª: subiendo desde el Re de la primera línea',
    'Tenor clef: the lines D, F, A, C, E': 'Clave de do en 4.ª: las líneas Re, Fa, La, Do, Mi',
    'Tenor clef: the spaces C, E, G, B, D, F': 'Clave de do en 4.ª: los espacios Do, Mi, Sol, Si, Re, Fa',
    'Tenor clef: lines and spaces': 'Clave de do en 4.ª: líneas y espacios',
    'Tenor clef: ledger lines up to C': 'Clave de do en 4.ª: líneas adicionales arriba, hasta el Do',
    'Tenor clef: ledger lines down to G': 'Clave de do en 4.ª: líneas adicionales abajo, hasta el Sol',
    'Tenor clef: two octaves': 'Clave de do en 4.ª: dos octavas',
    'Tenor clef: D major with two sharps': 'Clave de do en 4.ª: Re mayor con dos sostenidos',
    'Tenor clef: B flat major with two flats': 'Clave de do en 4.ª: Si bemol mayor con dos bemoles',
    'The whole tenor clef with sharps and flats': 'Toda la clave de do en 4.ª con sostenidos y bemoles',
    # Clefs: an octave lower
    'Treble 8vb: G on the second line': 'Clave de sol 8vb: el Sol de la segunda línea',
    'Treble 8vb: G to D': 'Clave de sol 8vb: de Sol a Re',
    'Treble 8vb: D to A': 'Clave de sol 8vb: de Re a La',
    'Treble 8vb: the lines E, G, B, D, F': 'Clave de sol 8vb: las líneas Mi, Sol, Si, Re, Fa',
    'Treble 8vb: the spaces D, F, A, C, E, G': 'Clave de sol 8vb: los espacios Re, Fa, La, Do, Mi, Sol',
    'Treble 8vb: lines and spaces': 'Clave de sol 8vb: líneas y espacios',
    'Treble 8vb: ledger lines below, the bass strings': 'Clave de sol 8vb: líneas adicionales abajo, las cuerdas graves',
    'Treble 8vb: ledger lines up to C': 'Clave de sol 8vb: líneas adicionales arriba, hasta el Do',
    "The guitar's open strings": 'Las cuerdas al aire de la guitarra',
    'Treble 8vb: G major with one sharp': 'Clave de sol 8vb: Sol mayor con un sostenido',
    'Treble 8vb: F major with one flat': 'Clave de sol 8vb: Fa mayor con un bemol',
    'The whole treble 8vb clef with sharps and flats': 'Toda la clave de sol 8vb con sostenidos y bemoles',
    'Bass 8vb: F between the dots': 'Clave de fa 8vb: el Fa entre los dos puntos',
    'Bass 8vb: B to F': 'Clave de fa 8vb: de Si a Fa',
    'Bass 8vb: G to D': 'Clave de fa 8vb: de Sol a Re',
    'Bass 8vb: the lines G, B, D, F, A': 'Clave de fa 8vb: las líneas Sol, Si, Re, Fa, La',
    'Bass 8vb: the spaces F, A, C, E, G, B': 'Clave de fa 8vb: los espacios Fa, La, Do, Mi, Sol, Si',
    'Bass 8vb: lines and spaces': 'Clave de fa 8vb: líneas y espacios',
    'Bass 8vb: ledger lines below, the E string': 'Clave de fa 8vb: líneas adicionales abajo, la cuerda Mi',
    'Bass 8vb: ledger lines up to G': 'Clave de fa 8vb: líneas adicionales arriba, hasta el Sol',
    "The bass's open strings": 'Las cuerdas al aire del bajo',
    'Bass 8vb: G major with one sharp': 'Clave de fa 8vb: Sol mayor con un sostenido',
    'Bass 8vb: E flat major with three flats': 'Clave de fa 8vb: Mi bemol mayor con tres bemoles',
    'The whole bass 8vb clef with sharps and flats': 'Toda la clave de fa 8vb con sostenidos y bemoles',
    # Minor keys
    'A natural minor': 'La menor natural',
    'E natural minor: one sharp (F sharp)': 'Mi menor natural: un sostenido (Fa sostenido)',
    'D natural minor: one flat (B flat)': 'Re menor natural: un bemol (Si bemol)',
    'A minor in the bass clef': 'La menor en clave de fa',
    'A harmonic minor: the G sharp': 'La menor armónica: el Sol sostenido',
    'E harmonic minor: D sharp beside the F sharp': 'Mi menor armónica: el Re sostenido junto al Fa sostenido',
    'D harmonic minor in the bass clef': 'Re menor armónica en clave de fa',
    'A melodic minor': 'La menor melódica',
    'G harmonic minor: two flats and the F sharp': 'Sol menor armónica: dos bemoles y el Fa sostenido',
    'B harmonic minor: two sharps and the A sharp': 'Si menor armónica: dos sostenidos y el La sostenido',
    'F sharp harmonic minor: the E sharp': 'Fa sostenido menor armónica: el Mi sostenido',
    'C harmonic minor on the grand staff': 'Do menor armónica en el sistema de piano',
    'Harmonic minor in the key of your choice': 'Menor armónica en la tonalidad que elijas',
    # Instruments
    'Soprano recorder: G, A, B, C and D': 'Flauta dulce soprano: Sol, La, Si, Do y Re',
    'Soprano recorder: down to low C': 'Flauta dulce soprano: hasta el Do grave',
    'Flute: F major in the first octave': 'Flauta travesera: Fa mayor en la primera octava',
    'Clarinet in B flat: C to G': 'Clarinete en Si bemol: de Do a Sol',
    'Clarinet in B flat: the low register in F major': 'Clarinete en Si bemol: el registro grave en Fa mayor',
    'Clarinet in B flat: across the break': 'Clarinete en Si bemol: el paso de registro',
    'Alto saxophone in E flat: G, A, B, C and D': 'Saxofón alto en Mi bemol: Sol, La, Si, Do y Re',
    'Tenor saxophone in B flat: D to D': 'Saxofón tenor en Si bemol: de Re a Re',
    'Trumpet in B flat: C to G': 'Trompeta en Si bemol: de Do a Sol',
    'Trumpet in B flat: from low G to high C': 'Trompeta en Si bemol: del Sol grave al Do agudo',
    'Horn in F: C major in the middle register': 'Trompa en Fa: Do mayor en el registro medio',
    'Violin: the open strings G, D, A, E': 'Violín: las cuerdas al aire Sol, Re, La, Mi',
    'Violin: A major on the A and E strings': 'Violín: La mayor en las cuerdas La y Mi',
    'Viola: G major on the G and D strings': 'Viola: Sol mayor en las cuerdas Sol y Re',
    'Viola: C major from the C string': 'Viola: Do mayor desde la cuerda Do',
    'Cello: D major on the D and A strings': 'Violonchelo: Re mayor en las cuerdas Re y La',
    'Cello in the tenor clef: D major on the A string': 'Violonchelo en clave de do en 4.ª: Re mayor en la cuerda La',
    'Guitar: the B and high E strings': 'Guitarra: las cuerdas Si y Mi aguda',
    'Guitar: first position on the D, G, B and E strings': 'Guitarra: primera posición en las cuerdas Re, Sol, Si y Mi',
    'Bass guitar: first position': 'Bajo eléctrico: primera posición',
    'Soprano voice: G major from D to G': 'Voz de soprano: Sol mayor de Re a Sol',
    'Alto voice: down to A': 'Voz de contralto: hasta el La grave',
    'Tenor voice: F major in the treble 8vb clef': 'Voz de tenor: Fa mayor en clave de sol 8vb',
    'Bass voice: G major in the bass clef': 'Voz de bajo: Sol mayor en clave de fa',
    # Intervals and chords
    'Seconds and thirds': 'Segundas y terceras',
    'Fourths and fifths': 'Cuartas y quintas',
    'Major triads in root position': 'Tríadas mayores en estado fundamental',
    'Sixths, sevenths and octaves': 'Sextas, séptimas y octavas',
    'Intervals in the bass clef': 'Intervalos en clave de fa',
    'Major and minor in root position': 'Tríadas mayores y menores en estado fundamental',
    'Triads in the bass clef': 'Tríadas en clave de fa',
    'Intervals on the grand staff': 'Intervalos en el sistema de piano',
    'Intervals in D major: two sharps': 'Intervalos en Re mayor: dos sostenidos',
    'Intervals in B flat major in the bass clef': 'Intervalos en Si bemol mayor en clave de fa',
    'Triads: the first inversion': 'Tríadas: la primera inversión',
    'Triads: the second inversion': 'Tríadas: la segunda inversión',
    'Diminished and augmented': 'Tríadas disminuidas y aumentadas',
    'Triads in A major: three sharps': 'Tríadas en La mayor: tres sostenidos',
    'Triads in E major in the bass clef': 'Tríadas en Mi mayor en clave de fa',
    'Triads in A flat major on the grand staff': 'Tríadas en La bemol mayor en el sistema de piano',
    'Dominant seventh chords': 'Acordes de séptima de dominante',
    'Seventh chords in F major': 'Acordes de séptima en Fa mayor',
    'Seventh chords in the bass clef': 'Acordes de séptima en clave de fa',
    'Naming chords in E flat major': 'Nombrar acordes en Mi bemol mayor',
    # Rhythm
    'Quarters and halves': 'Negras y blancas',
    'Quarter rests': 'Silencios de negra',
    'Whole notes and half rests': 'Redondas y silencios de blanca',
    'Two-four time': 'El compás de 2/4',
    'Three-four time': 'El compás de 3/4',
    'Eighth notes': 'Corcheas',
    'Eighths in three-four': 'Corcheas en 3/4',
    'Dotted halves': 'Blancas con puntillo',
    'Eighth rests': 'Silencios de corchea',
    'Dotted quarter and eighth': 'Negra con puntillo y corchea',
    'Ties': 'Ligaduras',
    'Sixteenth notes': 'Semicorcheas',
    'Six-eight time': 'El compás de 6/8',
    'Three-eight time': 'El compás de 3/8',
    'Eighth-note triplets': 'Tresillos de corcheas',
    'Syncopation': 'Síncopas',
    'Dotted eighth and sixteenth': 'Corchea con puntillo y semicorchea',
    'Notes in time: quarters and halves': 'Notas a tempo: negras y blancas',
    'Notes in time: eighths in three': 'Notas a tempo: corcheas en 3/4',
    'Notes in time: dotted quarters': 'Notas a tempo: negras con puntillo',
    'Notes in time: six-eight': 'Notas a tempo: el compás de 6/8',
}

DESCRIPTIONS = {
    # Treble clef
    'A gentle start: middle C on the ledger line below the staff, D just under the bottom line and E on it. Only three neighbours, so you learn to tell them apart for sure.':
        'Un comienzo suave: el Do central en la línea adicional de debajo del pentagrama, el Re justo debajo de la primera línea y el Mi en la primera línea. Solo tres notas vecinas, para que aprendas a distinguirlas con toda seguridad.',
    'The right hand in C position. G on the second line joins middle C as your second landmark: the treble clef curls around this line.':
        'La mano derecha en posición de Do. El Sol de la segunda línea se suma al Do central como tu segundo punto de referencia: la clave de sol se enrosca alrededor de esa línea.',
    'From G on the second line up to D on the fourth line. The note on the middle line is B, and C sits in the third space just above it.':
        'Desde el Sol de la segunda línea hasta el Re de la cuarta línea. La nota de la tercera línea es el Si, y el Do está justo encima, en el tercer espacio.',
    'All the white-key notes from middle C up to the C in the third space, in steps, thirds and fourths.':
        'Todas las notas de las teclas blancas, desde el Do central hasta el Do del tercer espacio, por grados conjuntos, terceras y cuartas.',
    'Only the five notes on the lines, from the bottom up E, G, B, D and F. A little sentence helps: Every Good Boy Deserves Fun.':
        'Solo las cinco notas de las líneas, de abajo arriba: Mi, Sol, Si, Re y Fa. Recítalas de un tirón, como una cantinela: «Mi, Sol, Si, Re, Fa».',
    'Only the notes between the lines: D below the staff, F, A, C and E in the four spaces (they spell FACE) and G above the top line.':
        'Solo las notas entre las líneas: el Re debajo del pentagrama, Fa, La, Do y Mi en los cuatro espacios (siempre de tercera en tercera) y el Sol encima de la quinta línea.',
    'All eleven notes from D below to G above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Las once notas, desde el Re de debajo hasta el Sol de encima del pentagrama, mezcladas. Ante cada nota, pregúntate primero: ¿está en una línea o en un espacio?',
    'Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; from one line to the next is always a third.':
        'Solo Do, Mi y Sol en dos octavas. En lugar de grados conjuntos lees terceras, cuartas y sextas; de una línea a la siguiente siempre hay una tercera.',
    'Below middle C the notes go on: B just under it, A on the second ledger line and G below that. D, E and F help you find your way.':
        'Por debajo del Do central las notas siguen: el Si justo debajo, el La en la segunda línea adicional y el Sol debajo de ella. Re, Mi y Fa te ayudan a orientarte.',
    "Above the top line (F) the notes go on: G just above it, A on the first, C on the second and E on the third ledger line, with B and D in between. Count the ledger lines until you don't need to count any more.":
        'Por encima de la quinta línea (Fa) las notas siguen: el Sol justo encima, el La en la primera línea adicional, el Do en la segunda y el Mi en la tercera, con el Si y el Re entre medias. Cuenta las líneas adicionales hasta que ya no te haga falta contarlas.',
    'All the white-key notes from middle C up to the high C on the second ledger line. The leaps can be as wide as a sixth.':
        'Todas las notas de las teclas blancas, desde el Do central hasta el Do agudo de la segunda línea adicional. Los saltos pueden llegar a una sexta.',
    'Every other note, each one on a line: middle C, the five lines of the staff and the first two ledger lines above. From one line to the next is always a third; bigger leaps skip lines.':
        'Una nota sí y otra no, todas en una línea: el Do central, las cinco líneas del pentagrama y las dos primeras líneas adicionales de arriba. De una línea a la siguiente siempre hay una tercera; en los saltos más grandes te saltas líneas.',
    'A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes G sharp. The sign lasts until the end of the bar.':
        'El sostenido sube una nota un semitono: el Do se convierte en Do sostenido, el Fa en Fa sostenido y el Sol en Sol sostenido. La alteración vale hasta el final del compás.',
    'A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes B flat. The sign lasts until the end of the bar.':
        'El bemol baja una nota un semitono: el Mi se convierte en Mi bemol, el La en La bemol y el Si en Si bemol. La alteración vale hasta el final del compás.',
    'The sharp at the start of the line sits on the top line and counts for every F in every octave: in G major you play F sharp, even with no sign in front of the note.':
        'El sostenido del principio del pentagrama está en la quinta línea y vale para todos los Fa, en todas las octavas: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'El bemol del principio del pentagrama está en la tercera línea: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas y sin ningún signo delante de la nota.',
    'Sharps and flats over almost two octaves, from the B below middle C up to the A on the first ledger line above the staff. Leaps as wide as a seventh.':
        'Sostenidos y bemoles en casi dos octavas, desde el Si de debajo del Do central hasta el La de la primera línea adicional encima del pentagrama. Saltos de hasta una séptima.',
    'The notes move to the key you choose, but with no key signature: every sharp and every flat stands right in front of its note. After OK you pick the key on the circle of fifths.':
        'Las notas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está justo delante de su nota. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'All the white-key notes from the G below the second ledger line down low up to the E on the third ledger line up high, with leaps of any size: the final test of this book.':
        'Todas las notas de las teclas blancas, desde el Sol grave debajo de la segunda línea adicional hasta el Mi agudo de la tercera línea adicional, con saltos de cualquier tamaño: la prueba final de este libro.',
    # Bass clef
    'A gentle start in the bass clef: middle C on the ledger line above the staff, B just above the top line and A on it.':
        'Un comienzo suave en clave de fa: el Do central en la línea adicional de encima del pentagrama, el Si justo encima de la quinta línea y el La en la quinta línea.',
    'The two dots of the bass clef frame the fourth line: that is where F lives. From F you climb through G, A and B to middle C.':
        'Los dos puntos de la clave de fa rodean la cuarta línea: ahí vive el Fa. Desde el Fa subes por Sol, La y Si hasta el Do central.',
    'One octave below middle C: this C sits in the second space and G in the top space. Only steps from one note to the next.':
        'Una octava por debajo del Do central: este Do está en el segundo espacio y el Sol en el cuarto. Solo grados conjuntos, de una nota a la siguiente.',
    'All the white-key notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Todas las notas de las teclas blancas, desde el Do del segundo espacio hasta el Do central, por grados conjuntos, terceras y cuartas.',
    'Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine Always). The F line between the dots of the clef is the fourth one.':
        'Solo las cinco notas de las líneas, de abajo arriba: Sol, Si, Re, Fa y La (recítalas como una cantinela: «Sol, Si, Re, Fa, La»). La línea del Fa, entre los dos puntos de la clave, es la cuarta.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces (All Cows Eat Grass) and B above the top line.':
        'Solo las notas entre las líneas: el Fa debajo del pentagrama, La, Do, Mi y Sol en los cuatro espacios (siempre de tercera en tercera) y el Si encima de la quinta línea.',
    'All eleven notes from F below to B above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Las once notas, desde el Fa de debajo hasta el Si de encima del pentagrama, mezcladas. Ante cada nota, pregúntate primero: ¿está en una línea o en un espacio?',
    'Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps you read thirds, fourths and sixths.':
        'Solo Do, Mi y Sol, desde el Mi de la primera línea adicional de abajo hasta el Do central. En lugar de grados conjuntos lees terceras, cuartas y sextas.',
    "Above the top line (A) the notes go on: B just above it, middle C on the first ledger line, then D, E on the second ledger line and F above it. Now the left hand reads up into the treble clef's notes.":
        'Por encima de la quinta línea (La) las notas siguen: el Si justo encima, el Do central en la primera línea adicional, luego el Re, el Mi en la segunda línea adicional y el Fa encima de ella. Ahora la mano izquierda sube hasta las notas de la clave de sol.',
    'Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, then D, and low C on the second ledger line. A and B inside the staff help you find your way.':
        'Por debajo de la primera línea (Sol) las notas siguen: el Fa justo debajo, el Mi en la primera línea adicional, luego el Re y el Do grave en la segunda línea adicional. El La y el Si, dentro del pentagrama, te ayudan a orientarte.',
    'All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth.':
        'Todas las notas de las teclas blancas, del Do grave al Do central. Los saltos pueden llegar a una sexta.',
    'Every other note, each one on a line: the two ledger lines below, the five lines of the staff and middle C. Two neighbours are always a third apart.':
        'Una nota sí y otra no, todas en una línea: las dos líneas adicionales de abajo, las cinco líneas del pentagrama y el Do central. Entre dos notas vecinas siempre hay una tercera.',
    'The sharp at the start of the line sits on the fourth line, the F, and counts for every F: in G major you play F sharp, even with no sign in front of the note.':
        'El sostenido del principio del pentagrama está en la cuarta línea, la del Fa, y vale para todos los Fa: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante.',
    'The flat at the start of the line sits on the second line, the B: in F major every B becomes B flat, in every octave.':
        'El bemol del principio del pentagrama está en la segunda línea, la del Si: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas.',
    'The scale appears in the major key you choose, with its key signature at the start of the line. Begin with G or F major, then take keys with more sharps or flats. After OK you pick the key on the circle of fifths.':
        'La escala aparece en la tonalidad mayor que elijas, con su armadura al principio del pentagrama. Empieza por Sol mayor o Fa mayor y pasa luego a tonalidades con más sostenidos o bemoles. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'Sharps and flats from the E on the first ledger line below up to the D above middle C, with leaps as wide as a seventh.':
        'Sostenidos y bemoles desde el Mi de la primera línea adicional de abajo hasta el Re de encima del Do central, con saltos de hasta una séptima.',
    'All the white-key notes from low C on the second ledger line below up to the E on the second ledger line above, with leaps of almost two octaves: the final test of this book.':
        'Todas las notas de las teclas blancas, desde el Do grave de la segunda línea adicional de abajo hasta el Mi de la segunda línea adicional de arriba, con saltos de casi dos octavas: la prueba final de este libro.',
    # Keys
    'Where all keys begin: C major needs no sharps or flats, only white keys on the piano. Learn its scale from middle C up to the C in the third space well; every other key is built on it.':
        'Aquí empiezan todas las tonalidades: Do mayor no necesita sostenidos ni bemoles, solo las teclas blancas del piano. Apréndete bien su escala, desde el Do central hasta el Do del tercer espacio; todas las demás tonalidades se construyen sobre ella.',
    'A fifth above C lies G major with one sharp. It sits on the top line and turns every F into F sharp.':
        'Una quinta por encima de Do está Sol mayor, con un sostenido. Su sostenido está en la quinta línea y convierte todos los Fa en Fa sostenido.',
    'A fifth below C lies F major with one flat. It sits on the middle line and turns every B into B flat.':
        'Una quinta por debajo de Do está Fa mayor, con un bemol. Su bemol está en la tercera línea y convierte todos los Si en Si bemol.',
    'C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F and C are raised.':
        'Al Fa sostenido se suma el Do sostenido: cada sostenido nuevo está una quinta por encima del anterior. En Re mayor, Fa y Do llevan sostenido.',
    'E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B and E are lowered.':
        'Al Si bemol se suma el Mi bemol: cada bemol nuevo está una quinta por debajo del anterior. En Si bemol mayor, Si y Mi llevan bemol.',
    'The same key signature in new places: in the bass clef the F sharp sits on the fourth line and the C sharp in the second space.':
        'La misma armadura en otro sitio: en clave de fa, el Fa sostenido está en la cuarta línea y el Do sostenido en el segundo espacio.',
    'F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the A below middle C up to the E in the fourth space.':
        'Fa sostenido, Do sostenido y Sol sostenido: en La mayor, Fa, Do y Sol llevan sostenido. La escala va desde el La de debajo del Do central hasta el Mi del cuarto espacio.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass clef, from the E flat on the first ledger line up to the B flat above the staff.':
        'Si bemol, Mi bemol y La bemol: en Mi bemol mayor, Si, Mi y La llevan bemol. Lees en clave de fa, desde el Mi bemol de la primera línea adicional de abajo hasta el Si bemol de encima del pentagrama.',
    'F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch out for the D sharp just below every E.':
        'Fa sostenido, Do sostenido, Sol sostenido y Re sostenido: en Mi mayor solo La, Si y Mi se quedan sin sostenido. Atención al Re sostenido, justo debajo de cada Mi.',
    'B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You read from the A flat in the first space up to middle C.':
        'Si bemol, Mi bemol, La bemol y Re bemol: en La bemol mayor solo Do, Fa y Sol se quedan como están. Lees desde el La bemol del primer espacio hasta el Do central.',
    'Both hands with two sharps: the right hand plays the five notes from D to A, the left hand below in thirds and sixths. The key signature stands on both staves and counts on both.':
        'Las dos manos con dos sostenidos: la mano derecha toca las cinco notas de Re a La, y la izquierda, por debajo, en terceras y sextas. La armadura está en los dos pentagramas y vale en los dos.',
    'F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. The scale runs from the B below middle C up to the F sharp on the top line.':
        'Fa sostenido, Do sostenido, Sol sostenido, Re sostenido y La sostenido: en Si mayor solo Mi y Si se quedan sin sostenido. La escala va desde el Si de debajo del Do central hasta el Fa sostenido de la quinta línea.',
    'B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. Remember the flat on D, E, G, A and B, even when there is no sign in front of the note.':
        'Si bemol, Mi bemol, La bemol, Re bemol y Sol bemol: en Re bemol mayor solo Do y Fa se quedan sin bemol. Acuérdate del bemol en Re, Mi, Sol, La y Si, aunque la nota no lleve ningún signo delante.',
    'Two octaves of D major across both staves: the lower octave in the bass clef, the upper one in the treble clef. The C sharp just above middle C sits in the bass clef on the first ledger line above the staff.':
        'Dos octavas de Re mayor repartidas entre los dos pentagramas: la octava grave en clave de fa y la aguda en clave de sol. El Do sostenido, justo por encima del Do central, está en clave de fa, en la primera línea adicional de encima del pentagrama.',
    'The notes of the scale in the key you choose, with its key signature at the start of the line. Play the lesson again and again in new keys. After OK you pick the key on the circle of fifths.':
        'Las notas de la escala en la tonalidad que elijas, con su armadura al principio del pentagrama. Repite la lección una y otra vez en tonalidades nuevas. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'Like the lesson before, but in the bass clef: here every sharp or flat of the key signature sits one line or space lower than in the treble clef. After OK you pick the key on the circle of fifths.':
        'Como la lección anterior, pero en clave de fa: aquí cada sostenido o bemol de la armadura está una línea o un espacio más abajo que en clave de sol. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'You decide both: the staff below, and after OK the key on the circle of fifths. Nine notes of the scale that need few or no ledger lines.':
        'Tú decides las dos cosas: el pentagrama, aquí abajo, y tras pulsar OK la tonalidad en el círculo de quintas. Nueve notas de la escala que necesitan pocas líneas adicionales o ninguna.',
    'Both hands in the key you choose: the right hand plays the first five notes of the scale, the left hand below in thirds and sixths. The key signature counts on both staves. After OK you pick the key on the circle of fifths.':
        'Las dos manos en la tonalidad que elijas: la mano derecha toca las cinco primeras notas de la escala, y la izquierda, por debajo, en terceras y sextas. La armadura vale en los dos pentagramas. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'The notes of both staves move to the key you choose, but with no key signature: every sharp and every flat stands in front of its note and lasts until the end of the bar. After OK you pick the key on the circle of fifths.':
        'Las notas de los dos pentagramas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está delante de su nota y vale hasta el final del compás. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'Four flats on both staves, from the A flat in the first space of the bass clef up to the E flat in the fourth space of the treble clef, with leaps as wide as a seventh.':
        'Cuatro bemoles en los dos pentagramas, desde el La bemol del primer espacio de la clave de fa hasta el Mi bemol del cuarto espacio de la clave de sol, con saltos de hasta una séptima.',
    'Five sharps over more than two octaves, from the C sharp on the second ledger line below up to the E on the second ledger line above the staff, with big leaps.':
        'Cinco sostenidos en más de dos octavas, desde el Do sostenido de la segunda línea adicional de abajo hasta el Mi de la segunda línea adicional de arriba, con saltos grandes.',
    # Basic course
    'Your first step: the five notes of the right hand in C position. Middle C on the ledger line below the staff and G on the second line, which the treble clef curls around, are your landmarks; D, E and F lie in between. The notes move in small steps.':
        'Tu primer paso: las cinco notas de la mano derecha en posición de Do. El Do central, en la línea adicional de debajo del pentagrama, y el Sol de la segunda línea, alrededor de la cual se enrosca la clave de sol, son tus puntos de referencia; Re, Mi y Fa están entre los dos. Las notas avanzan a pasitos.',
    'Now the bass clef: its two dots frame the fourth line, where F sits. From F you climb through G, A and B to middle C on the ledger line above the staff.':
        'Ahora la clave de fa: sus dos puntos rodean la cuarta línea, donde está el Fa. Desde el Fa subes por Sol, La y Si hasta el Do central, en la línea adicional de encima del pentagrama.',
    'From G on the second line up to D on the fourth line: the middle of the treble staff. The C here sits in the third space, one octave above middle C.':
        'Desde el Sol de la segunda línea hasta el Re de la cuarta: el centro del pentagrama en clave de sol. El Do que aparece aquí está en el tercer espacio, una octava por encima del Do central.',
    'The left hand in C position, one octave below middle C: this C sits in the second space, G in the top space. Again only steps from note to note.':
        'La mano izquierda en posición de Do, una octava por debajo del Do central: este Do está en el segundo espacio y el Sol en el cuarto. Otra vez solo grados conjuntos, de nota en nota.',
    'All natural notes from middle C up to the C in the third space. Besides steps you now meet thirds and fourths.':
        'Todas las notas naturales desde el Do central hasta el Do del tercer espacio. Además de grados conjuntos, ahora aparecen terceras y cuartas.',
    'All natural notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Todas las notas naturales desde el Do del segundo espacio hasta el Do central, por grados conjuntos, terceras y cuartas.',
    'Nine notes that need no ledger lines: in the treble clef from F in the first space to G above the top line, in the bass clef from F below the staff to G in the top space; with both staves you practise both at once. Watch whether a note sits on a line or in a space. Choose the staff below.':
        'Nueve notas que no necesitan líneas adicionales: en clave de sol, del Fa del primer espacio al Sol de encima de la quinta línea; en clave de fa, del Fa de debajo del pentagrama al Sol del cuarto espacio; con los dos pentagramas practicas las dos cosas a la vez. Fíjate en si la nota está en una línea o en un espacio. Elige abajo el pentagrama.',
    'Both staves for the first time: the left hand reads F to C in the bass clef, the right hand C to G in the treble clef. Middle C can stand in either, on the ledger line above the bass staff or below the treble staff. It is always the same piano key.':
        'Por primera vez los dos pentagramas: la mano izquierda lee de Fa a Do en clave de fa, y la derecha de Do a Sol en clave de sol. El Do central puede aparecer en cualquiera de los dos: en la línea adicional encima del pentagrama de clave de fa o debajo del de clave de sol. Siempre es la misma tecla del piano.',
    'Only the notes of the C major chord over two octaves: C, E and G. Instead of steps you read thirds, fourths and sixths. From one line to the next, or from one space to the next, is always a third.':
        'Solo las notas del acorde de Do mayor en dos octavas: Do, Mi y Sol. En lugar de grados conjuntos lees terceras, cuartas y sextas. De una línea a la siguiente, o de un espacio al siguiente, siempre hay una tercera.',
    'The notes go on above the top line (F): G just above it, A on the first ledger line, B above that and C on the second ledger line. Count the ledger lines until you no longer need to.':
        'Por encima de la quinta línea (Fa) las notas siguen: el Sol justo encima, el La en la primera línea adicional, el Si encima de ella y el Do en la segunda línea adicional. Cuenta las líneas adicionales hasta que ya no te haga falta.',
    'Below the bottom line (G) lie F, then E on the first ledger line, D under it and low C on the second ledger line. A in the first space keeps you anchored.':
        'Por debajo de la primera línea (Sol) están el Fa, luego el Mi en la primera línea adicional, el Re debajo de ella y el Do grave en la segunda línea adicional. El La del primer espacio te sirve de ancla.',
    'Thirteen notes reaching up to one ledger line beyond the staff: in the treble clef from D below the bottom line to B above the first ledger line, in the bass clef two octaves lower from D below the first ledger line to B above the top line, or on both staves at once. The longer you practise, the wider the leaps may become. Choose the staff below.':
        'Trece notas que salen del pentagrama hasta una línea adicional: en clave de sol, del Re de debajo de la primera línea al Si de encima de la primera línea adicional; en clave de fa, dos octavas más abajo, del Re de debajo de la primera línea adicional al Si de encima de la quinta línea; o en los dos pentagramas a la vez. Cuanto más practiques, más grandes pueden ser los saltos. Elige abajo el pentagrama.',
    'Now both hands play: the right hand from C to G on top, the left hand between G and B below. The notes come in whole bars, and the left hand always sounds a third or a sixth below the right.':
        'Ahora tocan las dos manos: arriba la derecha, de Do a Sol, y abajo la izquierda, entre Sol y Si. Las notas llegan en compases enteros, y la mano izquierda suena siempre una tercera o una sexta por debajo de la derecha.',
    'The chromatic scale from middle C to the next C. A sharp raises a note by a semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys of the piano. An accidental lasts until the end of the bar.':
        'La escala cromática desde el Do central hasta el Do siguiente. El sostenido sube una nota un semitono (Do sostenido, Fa sostenido), el bemol la baja (Mi bemol, La bemol, Si bemol): son las teclas negras del piano. Una alteración accidental vale hasta el final del compás.',
    'The chromatic scale from the C in the second space up to middle C in the bass clef, with C sharp, E flat, F sharp, G sharp and B flat.':
        'La escala cromática en clave de fa, desde el Do del segundo espacio hasta el Do central, con Do sostenido, Mi bemol, Fa sostenido, Sol sostenido y Si bemol.',
    'The sharp at the start of the line sits on the top line, F, and holds for every F: in G major each F is played as F sharp, even with no sign in front of the note.':
        'El sostenido del principio del pentagrama está en la quinta línea, la del Fa, y vale para todos los Fa: en Sol mayor cada Fa se toca como Fa sostenido, aunque la nota no lleve ningún signo delante.',
    'The flat at the start of the line sits on the second line, B: in F major every B becomes B flat. You read from F below the staff up to middle C.':
        'El bemol del principio del pentagrama está en la segunda línea, la del Si: en Fa mayor todos los Si se convierten en Si bemol. Lees desde el Fa de debajo del pentagrama hasta el Do central.',
    "Both hands with a key signature: the right hand from G to D, the left hand below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the bass staff; the sharp at the start of the line holds on both staves.":
        'Las dos manos con armadura: la mano derecha de Sol a Re, y la izquierda por debajo, en terceras y sextas. El Fa sostenido de la mano izquierda está en la cuarta línea del pentagrama de clave de fa; el sostenido del principio vale en los dos pentagramas.',
    "The scale appears in the major key you choose, with that key's signature at the start of the line; keep it in mind for every note. Start with G, D or F major, then venture further. After OK you pick the key on the circle of fifths.":
        'La escala aparece en la tonalidad mayor que elijas, con su armadura al principio del pentagrama; tenla presente en cada nota. Empieza por Sol, Re o Fa mayor y luego atrévete con otras. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'The notes move into the key you choose, but without a key signature: every sharp and flat stands right in front of its note. A workout for reading accidentals. After OK you pick the key on the circle of fifths.':
        'Las notas pasan a la tonalidad que elijas, pero sin armadura: cada sostenido y cada bemol está justo delante de su nota. Un buen entrenamiento para leer alteraciones accidentales. Tras pulsar OK eliges la tonalidad en el círculo de quintas.',
    'The whole grand staff from low C, two ledger lines below the bass staff, to high C, two ledger lines above the treble staff: ledger lines below, between and above. Large leaps between the staves are allowed.':
        'Todo el sistema de piano, desde el Do grave, dos líneas adicionales por debajo del pentagrama de clave de fa, hasta el Do agudo, dos líneas adicionales por encima del de clave de sol: líneas adicionales abajo, en medio y arriba. Se permiten saltos grandes entre los pentagramas.',
    'The final test of the basic course: every note from E on the first ledger line below the bass staff to A on the first ledger line above the treble staff, with sharps and flats and no limit on the leaps.':
        'La prueba final del curso básico: todas las notas, desde el Mi de la primera línea adicional debajo del pentagrama de clave de fa hasta el La de la primera línea adicional encima del de clave de sol, con sostenidos y bemoles y saltos sin límite.',
    # Clefs: alto and tenor
    'The alto clef is a C clef: its two curls meet on the middle line, and that line is middle C. Violists read almost everything in this clef. Around C lie A and B below it, D and E above.':
        'La clave de do en 3.ª marca dónde está el Do: sus dos curvas se juntan en la tercera línea, y esa línea es el Do central. Los violistas leen casi todo en esta clave. Alrededor del Do están el La y el Si por debajo, y el Re y el Mi por encima.',
    'From middle C on the middle line you step down to the F on the bottom line. B sits in the second space, A on the second line, G in the first space.':
        'Desde el Do central, en la tercera línea, bajas nota a nota hasta el Fa de la primera línea. El Si está en el segundo espacio, el La en la segunda línea y el Sol en el primer espacio.',
    "From middle C upwards: D in the third space, E on the fourth line, F in the top space and G on the top line. D is the viola's open D string.":
        'Desde el Do central hacia arriba: el Re en el tercer espacio, el Mi en la cuarta línea, el Fa en el cuarto espacio y el Sol en la quinta línea. El Re es la cuerda Re al aire de la viola.',
    'Only the five notes on the lines, from the bottom F, A, C, E and G. C in the middle holds them together: from it, the next line down or up is a third away.':
        'Solo las cinco notas de las líneas, de abajo arriba: Fa, La, Do, Mi y Sol. El Do del centro las mantiene unidas: desde él, la línea siguiente, hacia abajo o hacia arriba, está a una tercera.',
    "Only the notes between the lines: E below the staff, G, B, D and F in the four spaces, and A above the top line, the viola's open A string.":
        'Solo las notas entre las líneas: el Mi debajo del pentagrama, Sol, Si, Re y Fa en los cuatro espacios, y el La encima de la quinta línea, la cuerda La al aire de la viola.',
    'All eleven notes from E below to A above the staff, mixed. For each note decide first: line or space? Then count from middle C on the middle line.':
        'Las once notas, desde el Mi de debajo hasta el La de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Luego cuenta desde el Do central de la tercera línea.',
    "Below the bottom line (F) the notes go on: E just below it, D on the first ledger line and the C below that, the viola's lowest string.":
        'Por debajo de la primera línea (Fa) las notas siguen: el Mi justo debajo, el Re en la primera línea adicional y, debajo de ella, el Do, la cuerda más grave de la viola.',
    'Above the top line (G) lie A, B on the first ledger line, C above it, D on the second ledger line and E. Still higher passages for the viola are mostly written in the treble clef.':
        'Por encima de la quinta línea (Sol) están el La, el Si en la primera línea adicional, el Do encima de ella, el Re en la segunda línea adicional y el Mi. Los pasajes aún más agudos de la viola se escriben casi siempre en clave de sol.',
    "The viola's four strings in the alto clef: C below the first ledger line, G in the first space, D in the third space and A above the staff. From string to string is always a fifth.":
        'Las cuatro cuerdas de la viola en clave de do en 3.ª: el Do debajo de la primera línea adicional, el Sol en el primer espacio, el Re en el tercer espacio y el La encima del pentagrama. De una cuerda a la siguiente siempre hay una quinta.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the alto clef the F sharp of the key signature sits in the top space, the C sharp on the middle line. D major suits the viola: D and A are open strings.':
        'Fa sostenido y Do sostenido: en Re mayor, Fa y Do llevan sostenido, en todas las octavas y sin ningún signo delante de la nota. En clave de do en 3.ª, el Fa sostenido de la armadura está en el cuarto espacio y el Do sostenido en la tercera línea. Re mayor le sienta bien a la viola: Re y La son cuerdas al aire.',
    'In the alto clef the flat of the key signature sits in the second space, on B: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'En clave de do en 3.ª, el bemol de la armadura está en el segundo espacio, el del Si: en Fa mayor todos los Si se convierten en Si bemol, en todas las octavas y sin ningún signo delante de la nota.',
    "The final test for the alto clef: every note from the viola's low C up to the E above the second ledger line, with sharps and flats and leaps of almost two octaves.":
        'La prueba final de la clave de do en 3.ª: todas las notas, desde el Do grave de la viola hasta el Mi de encima de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas.',
    'The tenor clef is the same C clef as the alto clef, one line higher: its curls meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it in their high registers. Around C lie A and B below it, D and E above.':
        'La clave de do en 4.ª es la misma clave de do que la de 3.ª, una línea más arriba: sus curvas se juntan en la cuarta línea, y esa línea es el Do central. El violonchelo, el fagot y el trombón la leen en su registro agudo. Alrededor del Do están el La y el Si por debajo, y el Re y el Mi por encima.',
    'From middle C on the fourth line downwards: B in the third space, A on the middle line, G in the second space and F on the second line.':
        'Desde el Do central de la cuarta línea hacia abajo: el Si en el tercer espacio, el La en la tercera línea, el Sol en el segundo espacio y el Fa en la segunda línea.',
    "The lower half of the staff: D on the bottom line, E, F, G and A on the middle line. D is the cello's open D string, A its A string.":
        'La mitad de abajo del pentagrama: el Re en la primera línea, luego Mi, Fa, Sol y el La de la tercera línea. El Re es la cuerda Re al aire del violonchelo, y el La, su cuerda La.',
    'Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth line, middle C, is the one the clef marks.':
        'Solo las cinco notas de las líneas, de abajo arriba: Re, Fa, La, Do y Mi. La cuarta línea, la del Do central, es la que marca la clave.',
    'Only the notes between the lines: C below the staff, E, G, B and D in the four spaces, and F above the top line.':
        'Solo las notas entre las líneas: el Do debajo del pentagrama, Mi, Sol, Si y Re en los cuatro espacios, y el Fa encima de la quinta línea.',
    'All eleven notes from C below to F above the staff, mixed. For each note decide first: line or space? Then count from middle C on the fourth line.':
        'Las once notas, desde el Do de debajo hasta el Fa de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio? Luego cuenta desde el Do central de la cuarta línea.',
    'Above the top line (E) lie F, G on the first ledger line, A, B on the second ledger line and C above it: the high solo register of cello, bassoon and trombone.':
        'Por encima de la quinta línea (Mi) están el Fa, el Sol en la primera línea adicional, el La, el Si en la segunda línea adicional y el Do encima de ella: el registro agudo de solista del violonchelo, el fagot y el trombón.',
    'Below the bottom line (D) lie C, B on the first ledger line, A, and G on the second ledger line. Notes this low are mostly written in the bass clef; here you learn to recognise them in the tenor clef too.':
        'Por debajo de la primera línea (Re) están el Do, el Si en la primera línea adicional, el La y el Sol en la segunda línea adicional. Notas tan graves se escriben casi siempre en clave de fa; aquí aprendes a reconocerlas también en clave de do en 4.ª.',
    'Every natural note from the A below the first ledger line up to the A above the first ledger line at the top. Leaps may reach a minor sixth.':
        'Todas las notas naturales, desde el La de debajo de la primera línea adicional de abajo hasta el La de encima de la primera línea adicional de arriba. Los saltos pueden llegar a una sexta menor.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the tenor clef the C sharp of the key signature sits on the fourth line, middle C; the F sharp too has its own place here, not the one it has in the bass clef.':
        'Fa sostenido y Do sostenido: en Re mayor, Fa y Do llevan sostenido, en todas las octavas y sin ningún signo delante de la nota. En clave de do en 4.ª, el Do sostenido de la armadura está en la cuarta línea, la del Do central; también el Fa sostenido tiene aquí su propio sitio, distinto del que tiene en clave de fa.',
    "B flat and E flat: in B flat major B and E are lowered, in every octave. B flat is the trombone's home key; watch the E flat on the top line and in the first space.":
        'Si bemol y Mi bemol: en Si bemol mayor, Si y Mi llevan bemol, en todas las octavas. Si bemol mayor es la tonalidad de base del trombón; atención al Mi bemol de la quinta línea y del primer espacio.',
    'The final test for the tenor clef: every note from the A below the first ledger line up to the C above the second ledger line, with sharps and flats and leaps of almost two octaves.':
        'La prueba final de la clave de do en 4.ª: todas las notas, desde el La de debajo de la primera línea adicional hasta el Do de encima de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas.',
    # Clefs: an octave lower
    "The treble clef with a small 8 below it sounds an octave lower than it looks: guitar and tenor voice read it. G on the second line, which the clef curls round, is the guitar's open G string. On the piano or a MIDI keyboard you play the notes an octave lower, as they sound.":
        'La clave de sol con un pequeño 8 debajo suena una octava más grave de lo que parece: así leen la guitarra y la voz de tenor. El Sol de la segunda línea, alrededor de la cual se enrosca la clave, es la cuerda Sol al aire de la guitarra. En el piano o en un teclado MIDI tocas las notas una octava más abajo, tal como suenan.',
    "From G on the second line up to D on the fourth line. B on the middle line is the guitar's open B string, and the C in the third space sounds as middle C.":
        'Desde el Sol de la segunda línea hasta el Re de la cuarta. El Si de la tercera línea es la cuerda Si al aire de la guitarra, y el Do del tercer espacio suena como el Do central.',
    "The bottom of the staff: D just below the bottom line is the guitar's open D string. Above it come E on the bottom line, F, G and A in the second space.":
        'La parte baja del pentagrama: el Re, justo debajo de la primera línea, es la cuerda Re al aire de la guitarra. Encima vienen el Mi en la primera línea, Fa, Sol y el La en el segundo espacio.',
    'Only the five notes on the lines, from the bottom E, G, B, D and F: the same lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy Deserves Fruit.':
        'Solo las cinco notas de las líneas, de abajo arriba: Mi, Sol, Si, Re y Fa, las mismas líneas que en clave de sol, tocadas una octava más abajo. Recítalas como una cantinela: «Mi, Sol, Si, Re, Fa».',
    "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces, and G above the top line. The E in the top space is the guitar's high E string.":
        'Solo las notas entre las líneas: el Re debajo del pentagrama, Fa, La, Do y Mi en los cuatro espacios, y el Sol encima de la quinta línea. El Mi del cuarto espacio es la cuerda Mi aguda de la guitarra.',
    'All eleven notes from D below to G above the staff, mixed. For each note decide first: line or space?':
        'Las once notas, desde el Re de debajo hasta el Sol de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio?',
    "Below the staff lie the guitar's low strings: A on the second ledger line and low E below the third. The C on the first ledger line sounds an octave below middle C.":
        'Debajo del pentagrama están las cuerdas graves de la guitarra: el La en la segunda línea adicional y el Mi grave debajo de la tercera. El Do de la primera línea adicional suena una octava por debajo del Do central.',
    'Above the top line (F) lie G, A on the first ledger line, B, and C on the second ledger line. On the guitar you find them on the high E string up to the eighth fret.':
        'Por encima de la quinta línea (Fa) están el Sol, el La en la primera línea adicional, el Si y el Do en la segunda línea adicional. En la guitarra los encuentras en la cuerda Mi aguda, hasta el octavo traste.',
    'The six open strings from lowest to highest: E below the third ledger line, A on the second ledger line, D below the staff, G on the second line, B on the middle line and E in the top space.':
        'Las seis cuerdas al aire, de la más grave a la más aguda: el Mi debajo de la tercera línea adicional, el La en la segunda línea adicional, el Re debajo del pentagrama, el Sol en la segunda línea, el Si en la tercera y el Mi en el cuarto espacio.',
    'The sharp at the start of the line sits on the top line and holds for every F: in G major you play F sharp, even with no sign in front of the note. G major and E minor are among the first keys on the guitar.':
        'El sostenido del principio del pentagrama está en la quinta línea y vale para todos los Fa: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante. Sol mayor y Mi menor están entre las primeras tonalidades que se aprenden en la guitarra.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, the open B string too, which you now stop at the first fret.':
        'El bemol del principio del pentagrama está en la tercera línea: en Fa mayor todos los Si se convierten en Si bemol, también la cuerda Si al aire, que ahora pisas en el primer traste.',
    "The final test: every note from the guitar's low E up to the C on the second ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices this is the whole range and more.":
        'La prueba final: todas las notas, desde el Mi grave de la guitarra hasta el Do de la segunda línea adicional, con sostenidos y bemoles y saltos de casi dos octavas. Para la voz de tenor es toda su extensión y aún más.',
    'Double bass and bass guitar sound an octave lower than written; the bass clef with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the middle line and E, above it G and A on the top line. On the piano you play the notes an octave lower, as they sound.':
        'El contrabajo y el bajo eléctrico suenan una octava más grave de lo escrito; eso es lo que indica la clave de fa con un 8 debajo. Sus dos puntos rodean la cuarta línea, la del Fa; por debajo están el Mi y el Re de la tercera línea, y por encima el Sol y el La de la quinta línea. En el piano tocas las notas una octava más abajo, tal como suenan.',
    'From B on the second line up to F on the fourth line. D on the middle line is the open D string of double bass and bass guitar.':
        'Desde el Si de la segunda línea hasta el Fa de la cuarta. El Re de la tercera línea es la cuerda Re al aire del contrabajo y del bajo eléctrico.',
    'The bottom of the staff: G on the bottom line, A in the first space, the open A string, then B, C and D on the middle line.':
        'La parte baja del pentagrama: el Sol en la primera línea, el La en el primer espacio, que es la cuerda La al aire, y luego Si, Do y el Re de la tercera línea.',
    'Only the five notes on the lines, from the bottom G, B, D, F and A: the same lines as in the bass clef, played an octave lower.':
        'Solo las cinco notas de las líneas, de abajo arriba: Sol, Si, Re, Fa y La, las mismas líneas que en clave de fa, tocadas una octava más abajo.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces, and B above the top line. A and G are open strings.':
        'Solo las notas entre las líneas: el Fa debajo del pentagrama, La, Do, Mi y Sol en los cuatro espacios, y el Si encima de la quinta línea. El La y el Sol son cuerdas al aire.',
    'All eleven notes from F below to B above the staff, mixed. For each note decide first: line or space?':
        'Las once notas, desde el Fa de debajo hasta el Si de encima del pentagrama, mezcladas. Ante cada nota, decide primero: ¿línea o espacio?',
    'Below the bottom line (G) lie F, low E on the first ledger line, the lowest string of the four-string bass, then D and C on the second ledger line. The double bass plays those two on an extended E string, the bass guitar on a fifth string.':
        'Por debajo de la primera línea (Sol) están el Fa, el Mi grave en la primera línea adicional, que es la cuerda más grave del bajo de cuatro cuerdas, y luego el Re y el Do en la segunda línea adicional. El contrabajo toca estas dos notas con una extensión de la cuerda Mi, y el bajo eléctrico en una quinta cuerda.',
    'Above the top line (A) lie B, C on the first ledger line, D, E on the second ledger line, F, and G on the third. The bass climbs this high in melodies and solos.':
        'Por encima de la quinta línea (La) están el Si, el Do en la primera línea adicional, el Re, el Mi en la segunda línea adicional, el Fa y el Sol en la tercera. El bajo sube hasta aquí en melodías y solos.',
    'The four strings of double bass and bass guitar: E on the first ledger line below the staff, A in the first space, D on the middle line and G in the top space. From string to string is a fourth.':
        'Las cuatro cuerdas del contrabajo y del bajo eléctrico: el Mi en la primera línea adicional de debajo del pentagrama, el La en el primer espacio, el Re en la tercera línea y el Sol en el cuarto espacio. De una cuerda a la siguiente hay una cuarta.',
    'The sharp at the start of the line sits on the fourth line, F, and holds for every F, the F sharp just below the staff too: in G major you play F sharp, even with no sign in front of the note.':
        'El sostenido del principio del pentagrama está en la cuarta línea, la del Fa, y vale para todos los Fa, también para el Fa sostenido justo debajo del pentagrama: en Sol mayor tocas Fa sostenido aunque la nota no lleve ningún signo delante.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered, in every octave. The three flats at the start of the line hold for the open E and A strings too, which you now stop with a finger.':
        'Si bemol, Mi bemol y La bemol: en Mi bemol mayor, Si, Mi y La llevan bemol, en todas las octavas. Los tres bemoles del principio del pentagrama valen también para las cuerdas Mi y La al aire, que ahora pisas con un dedo.',
    'The final test: every note from low E on the first ledger line below up to the C on the first ledger line above the staff, with sharps and flats and leaps of almost two octaves.':
        'La prueba final: todas las notas, desde el Mi grave de la primera línea adicional de abajo hasta el Do de la primera línea adicional de encima del pentagrama, con sostenidos y bemoles y saltos de casi dos octavas.',
    # Minor keys
    'A minor is the relative minor of C major: the same notes and no sharps or flats, but the home note is A. The natural minor scale runs here from the A in the second space up to the A on the first ledger line above the staff. Listen for the half step between B and C: in minor it already comes between the second and third notes.':
        'La menor es el relativo menor de Do mayor: las mismas notas, sin sostenidos ni bemoles, pero su tónica, la nota de casa, es La. La escala menor natural va aquí desde el La del segundo espacio hasta el La de la primera línea adicional de encima del pentagrama. Escucha el semitono entre Si y Do: en menor aparece ya entre la segunda y la tercera nota.',
    'E minor shares its sharp with G major, the key a minor third above. The F sharp of the key signature counts for every F; the scale runs from the E on the bottom line up to the E in the fourth space.':
        'Mi menor comparte su sostenido con Sol mayor, la tonalidad que está una tercera menor por encima. El Fa sostenido de la armadura vale para todos los Fa; la escala va desde el Mi de la primera línea hasta el Mi del cuarto espacio.',
    'D minor has the flat of F major, its relative major: every B becomes B flat. The scale starts on the D below the staff and ends on the D on the fourth line.':
        'Re menor tiene el bemol de Fa mayor, su relativo mayor: todos los Si se convierten en Si bemol. La escala empieza en el Re de debajo del pentagrama y termina en el Re de la cuarta línea.',
    'The same natural minor scale for the left hand: from the A in the first space up to the A on the top line of the bass clef, with no sharps or flats.':
        'La misma escala menor natural para la mano izquierda: desde el La del primer espacio hasta el La de la quinta línea de la clave de fa, sin sostenidos ni bemoles.',
    'Harmonic minor raises the seventh note: G becomes G sharp, which leads up to the home note a half step above. Its sharp is not in the key signature but in front of the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step of one and a half tones.':
        'La escala menor armónica sube la séptima nota: el Sol se convierte en Sol sostenido, que conduce a la tónica, un semitono más arriba. Su sostenido no está en la armadura sino delante de la nota, y vale hasta el final del compás. Entre Fa y Sol sostenido hay un paso grande, de tono y medio.',
    'In E minor, D is raised to D sharp. F sharp comes from the key signature, while D sharp carries its own sharp in front of the note on the fourth line: read both, the one at the start of the line and the one in front of the note.':
        'En Mi menor, el Re sube a Re sostenido. El Fa sostenido viene de la armadura, mientras que el Re sostenido lleva su propio sostenido delante de la nota, en la cuarta línea: lee los dos, el del principio del pentagrama y el de delante de la nota.',
    'D minor with the flat of its key signature and the raised C sharp: the C sharp stands with its sharp on the ledger line above the bass staff, just below the D it leads to.':
        'Re menor con el bemol de su armadura y el Do sostenido elevado: el Do sostenido aparece con su sostenido en la línea adicional de encima del pentagrama de clave de fa, justo debajo del Re al que conduce.',
    'Melodic minor raises the sixth and the seventh notes on the way up: F sharp and G sharp carry their sharps in front of the note, and the wide step from F to G sharp is gone. On the way down the scale usually returns to the natural form; here you practise the rising one.':
        'La escala menor melódica sube la sexta y la séptima nota al ascender: Fa sostenido y Sol sostenido llevan su sostenido delante de la nota, y desaparece el paso grande de Fa a Sol sostenido. Al descender, la escala suele volver a la forma natural; aquí practicas la ascendente.',
    'G minor has the two flats of B flat major, B flat and E flat. Its raised seventh is F sharp: a sharp in front of the note on the top line, among the flats.':
        'Sol menor tiene los dos bemoles de Si bemol mayor, Si bemol y Mi bemol. Su séptima elevada es Fa sostenido: un sostenido delante de la nota de la quinta línea, entre tanto bemol.',
    'B minor has the sharps of D major, F sharp and C sharp. A sharp in the second space joins them: the raised seventh, a half step below the B on the middle line.':
        'Si menor tiene los sostenidos de Re mayor, Fa sostenido y Do sostenido. Se les une el La sostenido del segundo espacio: la séptima elevada, un semitono por debajo del Si de la tercera línea.',
    "F sharp minor has the three sharps of A major. Its raised seventh sounds like F but is called E sharp: it stands in the E's place with a sharp in front. On the piano it is the white key F.":
        'Fa sostenido menor tiene los tres sostenidos de La mayor. Su séptima elevada suena como un Fa, pero se llama Mi sostenido: está en el sitio del Mi, con un sostenido delante. En el piano es la tecla blanca Fa.',
    'C minor over two octaves and both staves, with the three flats of E flat major. Its raised seventh is B natural: it needs a natural sign, since the key signature would otherwise make it B flat.':
        'Do menor en dos octavas y en los dos pentagramas, con los tres bemoles de Mi bemol mayor. Su séptima elevada es Si becuadro: necesita un becuadro, porque si no la armadura lo convertiría en Si bemol.',
    'The harmonic minor scale in the minor key you choose, with its key signature and the raised seventh as an accidental in front of the note. Play the lesson again in new keys. After OK you pick the minor key on the inner ring of the circle of fifths.':
        'La escala menor armónica en la tonalidad menor que elijas, con su armadura y la séptima elevada como alteración accidental delante de la nota. Repite la lección en tonalidades nuevas. Tras pulsar OK eliges la tonalidad menor en el anillo interior del círculo de quintas.',
    # Instruments
    'The first fingerings on the recorder belong to the left hand: B with the thumb and first finger, A with two fingers, G with three. C above takes the thumb and second finger, D the second finger alone. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'Las primeras posiciones de la flauta dulce son de la mano izquierda: el Si con el pulgar y el índice, el La con dos dedos y el Sol con tres. El Do agudo se toca con el pulgar y el dedo corazón, y el Re solo con el corazón. Las notas van desde el Sol de la segunda línea hasta el Re de la cuarta. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava por encima de la nota escrita, así que el Sol escrito es la tecla Sol una octava más aguda. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'Now the right hand joins in: F, E, D and low C on the ledger line below the staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine notes from low C up to the D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'Ahora entra la mano derecha: Fa, Mi, Re y el Do grave de la línea adicional de debajo del pentagrama, con todos los agujeros tapados. En una flauta con digitación barroca, el Fa se toca con posición de horquilla. Nueve notas, desde el Do grave hasta el Re de la cuarta línea. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava por encima de la nota escrita, así que el Sol escrito es la tecla Sol una octava más aguda. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    "Many flute methods start with B flat, A and G and go down into the low octave from there. Here you read the F major scale from the F in the first space up to the F on the top line, with the key signature's flat on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'Muchos métodos de flauta travesera empiezan con Si bemol, La y Sol y desde ahí bajan a la octava grave. Aquí lees la escala de Fa mayor, desde el Fa del primer espacio hasta el Fa de la quinta línea, con el bemol de la armadura en la tercera línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'The clarinet starts in its low register, fingered by the left hand alone: G on the second line is open, and for F, E, D and C the thumb and the fingers join one after another. Five notes from the C below the staff up to G. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'El clarinete empieza en su registro grave, solo con la mano izquierda: el Sol de la segunda línea se toca al aire, y para Fa, Mi, Re y Do se van sumando el pulgar y los dedos uno tras otro. Cinco notas, desde el Do de debajo del pentagrama hasta el Sol. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'The right hand takes you down to the F on the third ledger line below the staff, and at the top the throat notes A and B flat join in, played with the keys at the top of the instrument. Written in F major with one flat, it sounds in E flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'La mano derecha te lleva hasta el Fa de debajo de la segunda línea adicional, y arriba se suman las notas de garganta La y Si bemol, que se tocan con las llaves de la parte de arriba del instrumento. Escrito en Fa mayor, con un bemol, suena en Mi bemol mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'From the B on the middle line up, the clarinet plays a twelfth higher with the register key: B takes the fingering of low E, C that of low F. Here the notes of G major cross between the two registers; they sound in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Desde el Si de la tercera línea hacia arriba, el clarinete suena una duodécima más agudo con la llave de registro: el Si se toca con la posición del Mi grave, y el Do con la del Fa grave. Aquí las notas de Sol mayor pasan de un registro a otro; suenan en Fa mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'As on the recorder, the left hand plays B, A and G first. C above takes the middle finger alone, and D is the fingering of low D with the octave key. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a major sixth below the written note, so the written C is the E flat key below it. The note-name buttons and the letter keys answer with the written name.':
        'Como en la flauta dulce, la mano izquierda toca primero Si, La y Sol. El Do agudo se toca solo con el dedo corazón, y el Re es la posición del Re grave con la llave de octava. Las notas van desde el Sol de la segunda línea hasta el Re de la cuarta. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una sexta mayor por debajo de la nota escrita, así que el Do escrito es la tecla Mi bemol que está por debajo. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'The fingerings are those of the alto saxophone; only the tenor sounds lower. One octave from the D below the staff up to the D on the fourth line: low D with all six fingers down, the high one the same with the octave key. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave and a whole tone below the written note, so the written D is the C key an octave lower. The note-name buttons and the letter keys answer with the written name.':
        'Las posiciones son las del saxofón alto; solo que el tenor suena más grave. Una octava, desde el Re de debajo del pentagrama hasta el Re de la cuarta línea: el Re grave con los seis dedos abajo, y el agudo igual, con la llave de octava. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una octava y un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do una octava más grave. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'The C below the staff and the G on the second line need no valve, only the lips; D takes the first and third valves, E the first and second, F the first. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'El Do de debajo del pentagrama y el Sol de la segunda línea no necesitan ningún pistón, solo los labios; el Re se toca con el primer y el tercer pistón, el Mi con el primero y el segundo, y el Fa con el primero. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'Below C the valves take you down to the G below the second ledger line; above, firmer lips take you up to the C in the third space. Eleven notes, written in C major, sounding in B flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Por debajo del Do, los pistones te llevan hasta el Sol de debajo de la segunda línea adicional; por arriba, con los labios más firmes, subes hasta el Do del tercer espacio. Once notas, escritas en Do mayor, que suenan en Si bemol mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: un tono por debajo de la nota escrita, así que el Re escrito es la tecla Do. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'The horn reads the treble clef and sounds a fifth lower. Beginners start in the middle register, from the C below the staff up to the C in the third space: written in C major, sounding in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a fifth below the written note, so the written C is the F key below it. The note-name buttons and the letter keys answer with the written name.':
        'La trompa lee en clave de sol y suena una quinta más grave. Los principiantes empiezan en el registro medio, desde el Do de debajo del pentagrama hasta el Do del tercer espacio: escrito en Do mayor, suena en Fa mayor. En un teclado MIDI o en el piano de la pantalla respondes con el sonido real: una quinta por debajo de la nota escrita, así que el Do escrito es la tecla Fa que está por debajo. Con los botones de las notas y con el teclado del ordenador respondes con el nombre escrito.',
    'Before a finger touches a string you bow the four open strings: G below two ledger lines under the staff, D just below the bottom line, A in the second space and E in the fourth space. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Antes de que un dedo pise una cuerda, tocas con el arco las cuatro cuerdas al aire: el Sol debajo de la segunda línea adicional, el Re justo debajo de la primera línea, el La en el segundo espacio y el Mi en el cuarto espacio. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'First position on the two upper strings: on the A string the fingers play B, C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key signature count for every F, C and G. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Primera posición en las dos cuerdas más agudas: en la cuerda La los dedos tocan Si, Do sostenido y Re, y en la cuerda Mi, Fa sostenido, Sol sostenido y La. Los tres sostenidos de la armadura valen para todos los Fa, Do y Sol. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'The viola reads the alto clef, with middle C on the middle line. The open G string stands in the first space, the D string in the third. In first position you add A, B, C and E, F sharp, G: the G major scale up to the G on the top line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'La viola lee en clave de do en 3.ª, con el Do central en la tercera línea. La cuerda Sol al aire está en el primer espacio, y la cuerda Re en el tercero. En primera posición añades La, Si, Do y Mi, Fa sostenido, Sol: la escala de Sol mayor hasta el Sol de la quinta línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    "The viola's lowest string, C, stands below the first ledger line under the staff, and D on that line. One octave of C major on the C and G strings, up to middle C on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'La cuerda más grave de la viola, el Do, está debajo de la primera línea adicional de debajo del pentagrama, y el Re sobre esa línea. Una octava de Do mayor en las cuerdas Do y Sol, hasta el Do central de la tercera línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'The cello reads mostly in the bass clef. The open D string sits on the middle line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. C sharp sits on the ledger line above the staff. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'El violonchelo lee sobre todo en clave de fa. La cuerda Re al aire está en la tercera línea y la cuerda La en la quinta; los dedos añaden Mi, Fa sostenido, Sol y Si, Do sostenido, Re. El Do sostenido está en la línea adicional de encima del pentagrama. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'Higher up the A string the cello changes to the tenor clef, so that the notes do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A string on the middle line. One octave of D major from that A up to the A above the first ledger line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Más arriba en la cuerda La, el violonchelo pasa a la clave de do en 4.ª, para que las notas no suban por muchas líneas adicionales. Aquí el Do central está en la cuarta línea y la cuerda La al aire en la tercera. Una octava de Re mayor, desde ese La hasta el La de encima de la primera línea adicional. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'The guitar reads the treble clef with a small 8 below it. The open B string sits on the middle line, and you fret C and D at the first and third frets; the open high E string sits in the top space, F and G at the first and third frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'La guitarra lee en clave de sol con un pequeño 8 debajo. La cuerda Si al aire está en la tercera línea, y el Do y el Re los pisas en los trastes primero y tercero; la cuerda Mi aguda al aire está en el cuarto espacio, con Fa y Sol en los trastes primero y tercero. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian.',
    'Now the middle strings join in: the open D string below the staff with E and F, the open G string on the second line with A. Eleven notes of C major from D up to the G above the staff, all in first position. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Ahora se suman las cuerdas del medio: la cuerda Re al aire, debajo del pentagrama, con Mi y Fa, y la cuerda Sol al aire, en la segunda línea, con La. Once notas de Do mayor, desde el Re hasta el Sol de encima del pentagrama, todas en primera posición. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian.',
    'The bass guitar reads the bass clef with an 8 below it. The open E string sits on the first ledger line below the staff, the A string in the first space, the D string on the middle line and the G string in the top space; the notes in between lie on the first four frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'El bajo eléctrico lee en clave de fa con un 8 debajo. La cuerda Mi al aire está en la primera línea adicional de debajo del pentagrama, la cuerda La en el primer espacio, la cuerda Re en la tercera línea y la cuerda Sol en el cuarto espacio; las notas de en medio están en los cuatro primeros trastes. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian.',
    'A singer sings the note the piano plays. The soprano voice reads the treble clef; here the G major scale from the D below the staff up to the G above the top line, with the F sharp of the key signature. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Quien canta entona la nota que toca el piano. La voz de soprano lee en clave de sol; aquí, la escala de Sol mayor desde el Re de debajo del pentagrama hasta el Sol de encima de la quinta línea, con el Fa sostenido de la armadura. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'The alto voice reads the treble clef too, but lies lower: its low notes stand below the staff, A on the second ledger line, B above it and middle C on the first. Eleven notes from that A up to the D on the fourth line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'La voz de contralto también lee en clave de sol, pero es más grave: sus notas graves están debajo del pentagrama, el La en la segunda línea adicional, el Si encima y el Do central en la primera. Once notas, desde ese La hasta el Re de la cuarta línea. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    'Tenors read the treble clef with an 8 below it. The C on the ledger line below the staff is the C an octave below middle C, and the C in the third space is middle C. The F major scale from that low C up to the F on the top line. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Los tenores leen en clave de sol con un 8 debajo. El Do de la línea adicional de debajo del pentagrama es el Do una octava por debajo del Do central, y el Do del tercer espacio es el Do central. La escala de Fa mayor, desde ese Do grave hasta el Fa de la quinta línea. Las notas suenan una octava más grave de lo que indicaría la clave sin el 8: en un teclado MIDI o en el piano de la pantalla tocas la tecla una octava más abajo, y los nombres de las notas no cambian.',
    'The bass voice reads the bass clef, from the G on the bottom line up to middle C on the ledger line above. The sharp of the key signature sits on the fourth line and turns every F into F sharp. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'La voz de bajo lee en clave de fa, desde el Sol de la primera línea hasta el Do central de la línea adicional de encima. El sostenido de la armadura está en la cuarta línea y convierte todos los Fa en Fa sostenido. Las notas suenan como están escritas: en un teclado MIDI o en el piano de la pantalla, la nota escrita es también la tecla.',
    # Intervals and chords
    'Two notes stacked: a line and the space next to it make a second; two lines or two spaces next to each other make a third. Whether it is minor or major shows in the distance between the keys.':
        'Dos notas una encima de otra: una línea y el espacio de al lado forman una segunda; dos líneas o dos espacios seguidos forman una tercera. Si es menor o mayor, lo ves en la distancia entre las teclas.',
    'A fifth reaches from line to line (or space to space) with one in between, a fourth from a line to a space. Both sound open and hollow; F to B is the augmented fourth.':
        'Una quinta va de línea a línea (o de espacio a espacio) saltándose una, y una cuarta va de una línea a un espacio. Las dos suenan abiertas y huecas; de Fa a Si hay una cuarta aumentada.',
    'Three notes on three lines or in three spaces stacked like a snowman: a triad in root position, its root at the bottom. In C major, C, F and G are major triads.':
        'Tres notas en tres líneas o en tres espacios, apiladas como un muñeco de nieve: una tríada en estado fundamental, con la fundamental abajo. En Do mayor, las tríadas de Do, Fa y Sol son mayores.',
    'The wide intervals: an octave joins two notes of the same name, a seventh lies one step below it, a sixth two. Count the lines and spaces from the bottom up.':
        'Los intervalos amplios: la octava une dos notas del mismo nombre, la séptima está un grado por debajo y la sexta, dos. Cuenta las líneas y los espacios de abajo arriba.',
    'The same intervals for the left hand: from the second to the octave between the C in the second space and middle C.':
        'Los mismos intervalos para la mano izquierda: de la segunda a la octava, entre el Do del segundo espacio y el Do central.',
    'Major has a major third at the bottom, minor a minor one; the fifth is perfect in both. In C major, D, E and A are minor triads.':
        'La tríada mayor tiene abajo una tercera mayor, y la menor, una tercera menor; la quinta es justa en las dos. En Do mayor, las tríadas de Re, Mi y La son menores.',
    'Major and minor triads in root position for the left hand, from the F below the staff up to the D above middle C.':
        'Tríadas mayores y menores en estado fundamental para la mano izquierda, desde el Fa de debajo del pentagrama hasta el Re de encima del Do central.',
    'The lower note in the bass clef, the upper one in the treble clef: count across middle C, which lies between the two staffs.':
        'La nota de abajo en clave de fa y la de arriba en clave de sol: cuenta pasando por el Do central, que está entre los dos pentagramas.',
    'F sharp and C sharp from the key signature change the intervals: D to F sharp is a major third, G to C sharp an augmented fourth.':
        'El Fa sostenido y el Do sostenido de la armadura cambian los intervalos: de Re a Fa sostenido hay una tercera mayor, y de Sol a Do sostenido, una cuarta aumentada.',
    'Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented fourth, B flat to D the major third above the home note.':
        'Dos bemoles, Si bemol y Mi bemol, en clave de fa: de Mi bemol a La hay una cuarta aumentada, y de Si bemol a Re, la tercera mayor sobre la tónica.',
    'With the root on top, the third is in the bass: the first inversion. The two upper notes are then a fourth apart.':
        'Con la fundamental arriba, la tercera queda en el bajo: es la primera inversión. Entonces las dos notas de arriba están a una cuarta.',
    'The fifth in the bass: the second inversion. A fourth lies at the bottom, a third above it.':
        'La quinta en el bajo: la segunda inversión. Abajo hay una cuarta, y encima, una tercera.',
    'Two minor thirds stacked make the diminished triad (B-D-F), two major thirds the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the note.':
        'Dos terceras menores superpuestas forman la tríada disminuida (Si-Re-Fa), y dos terceras mayores, la aumentada (Do-Mi-Sol sostenido). El Sol sostenido aparece como alteración accidental delante de la nota.',
    'The triads of the A major scale in root position and first inversion: A, D and E are major, B, C sharp and F sharp minor, G sharp diminished.':
        'Las tríadas de la escala de La mayor, en estado fundamental y en primera inversión: las de La, Re y Mi son mayores; las de Si, Do sostenido y Fa sostenido, menores; la de Sol sostenido, disminuida.',
    'Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for the left hand, in root position and first inversion.':
        'Cuatro sostenidos: Fa sostenido, Do sostenido, Sol sostenido y Re sostenido. Las tríadas de Mi mayor para la mano izquierda, en estado fundamental y en primera inversión.',
    'Four flats on the grand staff: the triads of A flat major stand in both staffs and also reach across middle C, in all three positions.':
        'Cuatro bemoles en el sistema de piano: las tríadas de La bemol mayor aparecen en los dos pentagramas y también a caballo entre ellos, pasando por el Do central, en sus tres posiciones.',
    'A major triad with a minor seventh on top: four notes on four lines or in four spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in the bass.':
        'Una tríada mayor con una séptima menor encima: cuatro notas en cuatro líneas o en cuatro espacios. Sol7, Do7 y Re7 en sus cuatro posiciones; en la tercera inversión, la séptima está en el bajo.',
    'The seventh chords of the F major scale in root position: major sevenths on F and B flat, minor sevenths on G, A and D, the dominant seventh on C and the half-diminished seventh on E.':
        'Los acordes de séptima de la escala de Fa mayor en estado fundamental: séptima mayor sobre Fa y Si bemol, séptima menor sobre Sol, La y Re, séptima de dominante sobre Do y séptima semidisminuida sobre Mi.',
    'Seventh chords of G major for the left hand, in root position and first inversion: with the third in the bass, the seventh and the root make a second at the top.':
        'Los acordes de séptima de Sol mayor para la mano izquierda, en estado fundamental y en primera inversión: con la tercera en el bajo, la séptima y la fundamental forman arriba una segunda.',
    'Three flats on the grand staff: major, minor and dominant seventh chords in every position. Here you name each chord instead of playing it.':
        'Tres bemoles en el sistema de piano: tríadas mayores, tríadas menores y acordes de séptima de dominante en todas sus posiciones. Aquí nombras cada acorde en lugar de tocarlo.',
    # Rhythm
    'The first rhythm in 4/4 time: quarter notes and half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a half note lasts two beats.':
        'El primer ritmo, en compás de 4/4: negras y blancas. Cuenta con el metrónomo, 1 2 3 4, y toca justo en el clic; una blanca dura dos pulsos.',
    'A quarter rest is one beat of silence: count it, but do not play. Quarters, halves and quarter rests in 4/4 time.':
        'El silencio de negra es un pulso sin sonido: lo cuentas, pero no tocas. Negras, blancas y silencios de negra en compás de 4/4.',
    'The whole note sounds through the whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters and halves.':
        'La redonda suena durante todo el compás de 4/4, cuatro pulsos; el silencio de blanca calla durante dos pulsos. Con negras y blancas.',
    'Two beats to the bar, stressed on one, as in a march: quarters, halves and quarter rests in 2/4 time.':
        'Dos pulsos por compás, con el acento en el uno, como en una marcha: negras, blancas y silencios de negra en compás de 2/4.',
    'Three beats to the bar, as in a waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time.':
        'Tres pulsos por compás, como en un vals: 1 2 3. Negras, blancas y silencios de negra en compás de 3/4.',
    'Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths under one beam, with quarters and halves in 4/4 time.':
        'Dos corcheas se reparten un pulso: cuenta «1 y 2 y 3 y 4 y». Parejas de corcheas unidas por una barra, con negras y blancas en compás de 4/4.',
    'Eighths, quarters, halves and quarter rests in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat.':
        'Corcheas, negras, blancas y silencios de negra en compás de 3/4: las corcheas van de dos en dos, unidas por una barra, una barra por pulso.',
    'A dot makes a note half as long again: the dotted half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths.':
        'El puntillo alarga la nota la mitad de su valor: la blanca con puntillo dura tres pulsos y llena un compás de 3/4. Con negras, blancas y corcheas.',
    'An eighth rest is silent for half a beat. When it stands on the beat, the note after it comes on the and: 1 and.':
        'El silencio de corchea calla durante medio pulso. Cuando está en el pulso, la nota que lo sigue llega en la «y»: 1 y.',
    'A dotted quarter lasts a beat and a half; the eighth after it comes on the and of the second beat: 1 2 and.':
        'La negra con puntillo dura un pulso y medio; la corchea que la sigue llega en la «y» del segundo pulso: 1 2 y.',
    'A tie joins two notes of the same pitch into one sound: play the first and hold it through the second. Long values that reach over the middle of the bar or over a beat are written this way.':
        'La ligadura une dos notas de la misma altura en un solo sonido: toca la primera y mantenla durante la segunda. Así se escriben las notas largas que pasan por encima de la mitad del compás o de un pulso.',
    'Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters in 2/4 time, slowly.':
        'Cuatro semicorcheas se reparten un pulso: «1 e y a». Semicorcheas, corcheas y negras en compás de 2/4, despacio.',
    'In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The metronome clicks the dotted quarter.':
        'En el compás de 6/8 hay dos pulsos de tres corcheas cada uno: 1 2 3 4 5 6. El metrónomo marca la negra con puntillo.',
    'One beat of three eighths to the bar, swinging like a fast waltz. The metronome clicks the dotted quarter.':
        'Un pulso de tres corcheas por compás, con el vaivén de un vals rápido. El metrónomo marca la negra con puntillo.',
    'A triplet divides one beat into three equal eighths: tri-po-let. Change between triplets, pairs of eighths and quarters.':
        'El tresillo divide un pulso en tres corcheas iguales: tre-si-llo. Alterna tresillos, parejas de corcheas y negras.',
    'A note on a weak beat that sounds on over the strong one: the half note on two holds through three. Play on two, keep counting and do not play again on three.':
        'Una nota que empieza en un pulso débil y sigue sonando sobre el fuerte: la blanca del dos se mantiene durante el tres. Toca en el dos, sigue contando y no vuelvas a tocar en el tres.',
    'A dotted eighth lasts three sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With eighths and quarters.':
        'La corchea con puntillo dura tres semicorcheas; la semicorchea que la sigue llega justo antes del pulso siguiente: «1 - - a». Con corcheas y negras.',
    'Rhythm and pitch together: the five notes C to G in the treble clef in quarters, halves and wholes. The note must be right and come on time.':
        'Ritmo y notas juntos: las cinco notas de Do a Sol en clave de sol, en negras, blancas y redondas. La nota tiene que ser la correcta y llegar a tiempo.',
    'The five notes C to G in 3/4 time with eighths and dotted halves.':
        'Las cinco notas de Do a Sol en compás de 3/4, con corcheas y blancas con puntillo.',
    'The five notes C to G with dotted quarters and eighths in 4/4 time.':
        'Las cinco notas de Do a Sol con negras con puntillo y corcheas, en compás de 4/4.',
    'The five notes C to G in 6/8 time: two beats of three eighths, dotted quarters and quarters with eighths.':
        'Las cinco notas de Do a Sol en compás de 6/8: dos pulsos de tres corcheas, negras con puntillo y negras con corchea.',
}
