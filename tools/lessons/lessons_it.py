"""Lesson names and descriptions in the language "it", by their English text.

Read by make_lessons.py; an empty text leaves the lesson's book English.
"""

EXAM = " Esame: {right} domande in {time} secondi, {lives} vite."
RHYTHM = " Tempo: da {low} a {high} semiminime al minuto{dotted}. Esame: {bars} battute, {lives} vite."
DOTTED = " (semiminima puntata da {low} a {high})"

NAMES = {
    # Treble clef
    'Middle C, D and E': 'Do centrale, Re e Mi',
    'Five notes: C to G': 'Cinque note: da Do a Sol',
    'G and its neighbours: G to D': 'Il Sol e le sue vicine: da Sol a Re',
    'One octave: C to C': "Un'ottava: da Do a Do",
    'The lines: E, G, B, D, F': 'Le righe: Mi, Sol, Si, Re, Fa',
    'The spaces: D, F, A, C, E, G': 'Gli spazi: Re, Fa, La, Do, Mi, Sol',
    'Lines and spaces': 'Righe e spazi',
    'Skips along the chord': "Salti lungo l'accordo",
    'Ledger lines below: down to G': 'Tagli addizionali sotto: giù fino al Sol',
    'Ledger lines above: up to E': 'Tagli addizionali sopra: su fino al Mi',
    'Two octaves: C to C': 'Due ottave: da Do a Do',
    'Lines only: from middle C to high C': 'Solo righe: dal Do centrale al Do acuto',
    'Sharps: C sharp, F sharp and G sharp': 'Diesis: Do diesis, Fa diesis e Sol diesis',
    'Flats: E flat, A flat and B flat': 'Bemolli: Mi bemolle, La bemolle e Si bemolle',
    'G major with its key signature': 'Sol maggiore con la sua armatura di chiave',
    'F major with its key signature': 'Fa maggiore con la sua armatura di chiave',
    'Sharps and flats with ledger lines': 'Diesis e bemolli con i tagli addizionali',
    'A tune in a new key': 'Una melodia in una nuova tonalità',
    'The whole treble clef': 'Tutta la chiave di violino',
    # Bass clef
    'Middle C, B and A': 'Do centrale, Si e La',
    'F and its neighbours: F to C': 'Il Fa e le sue vicine: da Fa a Do',
    'Left hand in C position: C to G': 'Mano sinistra in posizione di Do: da Do a Sol',
    'The lines: G, B, D, F, A': 'Le righe: Sol, Si, Re, Fa, La',
    'The spaces: F, A, C, E, G, B': 'Gli spazi: Fa, La, Do, Mi, Sol, Si',
    'Ledger lines above: up to F': 'Tagli addizionali sopra: su fino al Fa',
    'Ledger lines below: down to C': 'Tagli addizionali sotto: giù fino al Do',
    'Lines only: from low C to middle C': 'Solo righe: dal Do grave al Do centrale',
    'A scale in the key of your choice': 'Una scala nella tonalità che scegli tu',
    'Bass tune with single sharps and flats': 'Melodia al basso con qualche diesis e bemolle',
    'The whole bass clef': 'Tutta la chiave di basso',
    # Keys
    'C major: no sharps or flats': 'Do maggiore: senza diesis né bemolli',
    'G major: one sharp (F sharp)': 'Sol maggiore: un diesis (Fa diesis)',
    'F major: one flat (B flat)': 'Fa maggiore: un bemolle (Si bemolle)',
    'D major: two sharps (F sharp, C sharp)': 'Re maggiore: due diesis (Fa diesis, Do diesis)',
    'B flat major: two flats (B flat, E flat)': 'Si bemolle maggiore: due bemolli (Si bemolle, Mi bemolle)',
    'D major in the bass clef': 'Re maggiore in chiave di basso',
    'A major: three sharps': 'La maggiore: tre diesis',
    'E flat major in the bass clef: three flats': 'Mi bemolle maggiore in chiave di basso: tre bemolli',
    'E major: four sharps': 'Mi maggiore: quattro diesis',
    'A flat major in the bass clef: four flats': 'La bemolle maggiore in chiave di basso: quattro bemolli',
    'Both hands in D major': 'A due mani in Re maggiore',
    'B major: five sharps': 'Si maggiore: cinque diesis',
    'D flat major: five flats': 'Re bemolle maggiore: cinque bemolli',
    'D major on the grand staff': 'Re maggiore sul doppio pentagramma',
    'A scale of your choice in the bass clef': 'Una scala a scelta in chiave di basso',
    'Key and staff of your choice': 'Tonalità e pentagramma a scelta',
    'Both hands in a key of your choice': 'A due mani in una tonalità a scelta',
    'A new key without a key signature': 'Una nuova tonalità senza armatura di chiave',
    'A flat major on the grand staff': 'La bemolle maggiore sul doppio pentagramma',
    'B major in the bass clef with ledger lines': 'Si maggiore in chiave di basso con i tagli addizionali',
    # Basic course
    'Right hand: middle C to G': 'Mano destra: dal Do centrale al Sol',
    'Left hand: F up to middle C': 'Mano sinistra: dal Fa su fino al Do centrale',
    'Treble clef: G to D': 'Chiave di violino: da Sol a Re',
    'Bass clef: C to G': 'Chiave di basso: da Do a Sol',
    'Treble clef: one octave': "Chiave di violino: un'ottava",
    'Bass clef: one octave': "Chiave di basso: un'ottava",
    'Lines and spaces (clef of your choice)': 'Righe e spazi (chiave a scelta)',
    'Around middle C': 'Intorno al Do centrale',
    'Skips along the C major chord': "Salti sull'accordo di Do maggiore",
    'Ledger lines above the treble staff': 'Tagli addizionali sopra il pentagramma in chiave di violino',
    'Ledger lines below the bass staff': 'Tagli addizionali sotto il pentagramma in chiave di basso',
    'Wide range (clef of your choice)': 'Grande estensione (chiave a scelta)',
    'Both hands in C position': 'A due mani in posizione di Do',
    'Sharps and flats in the treble clef': 'Diesis e bemolli in chiave di violino',
    'Sharps and flats in the bass clef': 'Diesis e bemolli in chiave di basso',
    'G major: one sharp': 'Sol maggiore: un diesis',
    'F major in the bass clef: one flat': 'Fa maggiore in chiave di basso: un bemolle',
    'Both hands in G major': 'A due mani in Sol maggiore',
    'Bass melody with accidentals written out': 'Melodia al basso con le alterazioni davanti alle note',
    'Grand staff with ledger lines': 'Doppio pentagramma con i tagli addizionali',
    'All notes, all leaps': 'Tutte le note, tutti i salti',
    # Clefs: alto and tenor
    'Alto clef: middle C on the middle line': 'Chiave di contralto: il Do centrale sulla terza riga',
    'Alto clef: down from middle C to F': 'Chiave di contralto: dal Do centrale giù fino al Fa',
    'Alto clef: up from middle C to G': 'Chiave di contralto: dal Do centrale su fino al Sol',
    'Alto clef: the lines F, A, C, E, G': 'Chiave di contralto: le righe Fa, La, Do, Mi, Sol',
    'Alto clef: the spaces E, G, B, D, F, A': 'Chiave di contralto: gli spazi Mi, Sol, Si, Re, Fa, La',
    'Alto clef: lines and spaces': 'Chiave di contralto: righe e spazi',
    'Alto clef: ledger lines down to C': 'Chiave di contralto: tagli addizionali giù fino al Do',
    'Alto clef: ledger lines up to E': 'Chiave di contralto: tagli addizionali su fino al Mi',
    "The viola's open strings: C, G, D, A": 'Le corde vuote della viola: Do, Sol, Re, La',
    'Alto clef: D major with two sharps': 'Chiave di contralto: Re maggiore con due diesis',
    'Alto clef: F major with one flat': 'Chiave di contralto: Fa maggiore con un bemolle',
    'The whole alto clef with sharps and flats': 'Tutta la chiave di contralto con diesis e bemolli',
    'Tenor clef: middle C on the fourth line': 'Chiave di tenore: il Do centrale sulla quarta riga',
    'Tenor clef: down from middle C to F': 'Chiave di tenore: dal Do centrale giù fino al Fa',
    'Tenor clef: up from D on the bottom line': 'Chiave di tenore: dal Re sulla prima riga in su',
    'Tenor clef: the lines D, F, A, C, E': 'Chiave di tenore: le righe Re, Fa, La, Do, Mi',
    'Tenor clef: the spaces C, E, G, B, D, F': 'Chiave di tenore: gli spazi Do, Mi, Sol, Si, Re, Fa',
    'Tenor clef: lines and spaces': 'Chiave di tenore: righe e spazi',
    'Tenor clef: ledger lines up to C': 'Chiave di tenore: tagli addizionali su fino al Do',
    'Tenor clef: ledger lines down to G': 'Chiave di tenore: tagli addizionali giù fino al Sol',
    'Tenor clef: two octaves': 'Chiave di tenore: due ottave',
    'Tenor clef: D major with two sharps': 'Chiave di tenore: Re maggiore con due diesis',
    'Tenor clef: B flat major with two flats': 'Chiave di tenore: Si bemolle maggiore con due bemolli',
    'The whole tenor clef with sharps and flats': 'Tutta la chiave di tenore con diesis e bemolli',
    # Clefs: an octave lower
    'Treble 8vb: G on the second line': 'Chiave di violino 8vb: il Sol sulla seconda riga',
    'Treble 8vb: G to D': 'Chiave di violino 8vb: da Sol a Re',
    'Treble 8vb: D to A': 'Chiave di violino 8vb: da Re a La',
    'Treble 8vb: the lines E, G, B, D, F': 'Chiave di violino 8vb: le righe Mi, Sol, Si, Re, Fa',
    'Treble 8vb: the spaces D, F, A, C, E, G': 'Chiave di violino 8vb: gli spazi Re, Fa, La, Do, Mi, Sol',
    'Treble 8vb: lines and spaces': 'Chiave di violino 8vb: righe e spazi',
    'Treble 8vb: ledger lines below, the bass strings': 'Chiave di violino 8vb: tagli addizionali sotto, le corde gravi',
    'Treble 8vb: ledger lines up to C': 'Chiave di violino 8vb: tagli addizionali su fino al Do',
    "The guitar's open strings": 'Le corde vuote della chitarra',
    'Treble 8vb: G major with one sharp': 'Chiave di violino 8vb: Sol maggiore con un diesis',
    'Treble 8vb: F major with one flat': 'Chiave di violino 8vb: Fa maggiore con un bemolle',
    'The whole treble 8vb clef with sharps and flats': 'Tutta la chiave di violino 8vb con diesis e bemolli',
    'Bass 8vb: F between the dots': 'Chiave di basso 8vb: il Fa tra i due punti',
    'Bass 8vb: B to F': 'Chiave di basso 8vb: da Si a Fa',
    'Bass 8vb: G to D': 'Chiave di basso 8vb: da Sol a Re',
    'Bass 8vb: the lines G, B, D, F, A': 'Chiave di basso 8vb: le righe Sol, Si, Re, Fa, La',
    'Bass 8vb: the spaces F, A, C, E, G, B': 'Chiave di basso 8vb: gli spazi Fa, La, Do, Mi, Sol, Si',
    'Bass 8vb: lines and spaces': 'Chiave di basso 8vb: righe e spazi',
    'Bass 8vb: ledger lines below, the E string': 'Chiave di basso 8vb: tagli addizionali sotto, la corda di Mi',
    'Bass 8vb: ledger lines up to G': 'Chiave di basso 8vb: tagli addizionali su fino al Sol',
    "The bass's open strings": 'Le corde vuote del basso',
    'Bass 8vb: G major with one sharp': 'Chiave di basso 8vb: Sol maggiore con un diesis',
    'Bass 8vb: E flat major with three flats': 'Chiave di basso 8vb: Mi bemolle maggiore con tre bemolli',
    'The whole bass 8vb clef with sharps and flats': 'Tutta la chiave di basso 8vb con diesis e bemolli',
    # Minor keys
    'A natural minor': 'La minore naturale',
    'E natural minor: one sharp (F sharp)': 'Mi minore naturale: un diesis (Fa diesis)',
    'D natural minor: one flat (B flat)': 'Re minore naturale: un bemolle (Si bemolle)',
    'A minor in the bass clef': 'La minore in chiave di basso',
    'A harmonic minor: the G sharp': 'La minore armonica: il Sol diesis',
    'E harmonic minor: D sharp beside the F sharp': 'Mi minore armonica: il Re diesis accanto al Fa diesis',
    'D harmonic minor in the bass clef': 'Re minore armonica in chiave di basso',
    'A melodic minor': 'La minore melodica',
    'G harmonic minor: two flats and the F sharp': 'Sol minore armonica: due bemolli e il Fa diesis',
    'B harmonic minor: two sharps and the A sharp': 'Si minore armonica: due diesis e il La diesis',
    'F sharp harmonic minor: the E sharp': 'Fa diesis minore armonica: il Mi diesis',
    'C harmonic minor on the grand staff': 'Do minore armonica sul doppio pentagramma',
    'Harmonic minor in the key of your choice': 'Minore armonica nella tonalità che scegli tu',
    # Instruments
    'Soprano recorder: G, A, B, C and D': 'Flauto dolce soprano: Sol, La, Si, Do e Re',
    'Soprano recorder: down to low C': 'Flauto dolce soprano: giù fino al Do grave',
    'Flute: F major in the first octave': 'Flauto traverso: Fa maggiore nella prima ottava',
    'Clarinet in B flat: C to G': 'Clarinetto in Si bemolle: da Do a Sol',
    'Clarinet in B flat: the low register in F major': 'Clarinetto in Si bemolle: il registro grave in Fa maggiore',
    'Clarinet in B flat: across the break': 'Clarinetto in Si bemolle: attraverso il passaggio di registro',
    'Alto saxophone in E flat: G, A, B, C and D': 'Sassofono contralto in Mi bemolle: Sol, La, Si, Do e Re',
    'Tenor saxophone in B flat: D to D': 'Sassofono tenore in Si bemolle: da Re a Re',
    'Trumpet in B flat: C to G': 'Tromba in Si bemolle: da Do a Sol',
    'Trumpet in B flat: from low G to high C': 'Tromba in Si bemolle: dal Sol grave al Do acuto',
    'Horn in F: C major in the middle register': 'Corno in Fa: Do maggiore nel registro medio',
    'Violin: the open strings G, D, A, E': 'Violino: le corde vuote Sol, Re, La, Mi',
    'Violin: A major on the A and E strings': 'Violino: La maggiore sulle corde di La e di Mi',
    'Viola: G major on the G and D strings': 'Viola: Sol maggiore sulle corde di Sol e di Re',
    'Viola: C major from the C string': 'Viola: Do maggiore dalla corda di Do',
    'Cello: D major on the D and A strings': 'Violoncello: Re maggiore sulle corde di Re e di La',
    'Cello in the tenor clef: D major on the A string': 'Violoncello in chiave di tenore: Re maggiore sulla corda di La',
    'Guitar: the B and high E strings': 'Chitarra: le corde di Si e di Mi acuto',
    'Guitar: first position on the D, G, B and E strings': 'Chitarra: prima posizione sulle corde di Re, Sol, Si e Mi',
    'Bass guitar: first position': 'Basso elettrico: prima posizione',
    'Soprano voice: G major from D to G': 'Voce di soprano: Sol maggiore da Re a Sol',
    'Alto voice: down to A': 'Voce di contralto: giù fino al La',
    'Tenor voice: F major in the treble 8vb clef': 'Voce di tenore: Fa maggiore in chiave di violino 8vb',
    'Bass voice: G major in the bass clef': 'Voce di basso: Sol maggiore in chiave di basso',
    # Intervals and chords
    'Seconds and thirds': 'Seconde e terze',
    'Fourths and fifths': 'Quarte e quinte',
    'Major triads in root position': 'Triadi maggiori allo stato fondamentale',
    'Sixths, sevenths and octaves': 'Seste, settime e ottave',
    'Intervals in the bass clef': 'Intervalli in chiave di basso',
    'Major and minor in root position': 'Maggiori e minori allo stato fondamentale',
    'Triads in the bass clef': 'Triadi in chiave di basso',
    'Intervals on the grand staff': 'Intervalli sul doppio pentagramma',
    'Intervals in D major: two sharps': 'Intervalli in Re maggiore: due diesis',
    'Intervals in B flat major in the bass clef': 'Intervalli in Si bemolle maggiore in chiave di basso',
    'Triads: the first inversion': 'Triadi: il primo rivolto',
    'Triads: the second inversion': 'Triadi: il secondo rivolto',
    'Diminished and augmented': 'Triadi diminuite e aumentate',
    'Triads in A major: three sharps': 'Triadi in La maggiore: tre diesis',
    'Triads in E major in the bass clef': 'Triadi in Mi maggiore in chiave di basso',
    'Triads in A flat major on the grand staff': 'Triadi in La bemolle maggiore sul doppio pentagramma',
    'Dominant seventh chords': 'Accordi di settima di dominante',
    'Seventh chords in F major': 'Accordi di settima in Fa maggiore',
    'Seventh chords in the bass clef': 'Accordi di settima in chiave di basso',
    'Naming chords in E flat major': 'Dare il nome agli accordi in Mi bemolle maggiore',
    # Rhythm
    'Quarters and halves': 'Semiminime e minime',
    'Quarter rests': 'Pause di semiminima',
    'Whole notes and half rests': 'Semibrevi e pause di minima',
    'Two-four time': 'Il tempo di 2/4',
    'Three-four time': 'Il tempo di 3/4',
    'Eighth notes': 'Le crome',
    'Eighths in three-four': 'Crome in 3/4',
    'Dotted halves': 'Minime puntate',
    'Eighth rests': 'Pause di croma',
    'Dotted quarter and eighth': 'Semiminima puntata e croma',
    'Ties': 'Legature di valore',
    'Sixteenth notes': 'Le semicrome',
    'Six-eight time': 'Il tempo di 6/8',
    'Three-eight time': 'Il tempo di 3/8',
    'Eighth-note triplets': 'Terzine di crome',
    'Syncopation': 'La sincope',
    'Dotted eighth and sixteenth': 'Croma puntata e semicroma',
    'Notes in time: quarters and halves': 'Note a tempo: semiminime e minime',
    'Notes in time: eighths in three': 'Note a tempo: crome in 3/4',
    'Notes in time: dotted quarters': 'Note a tempo: semiminime puntate',
    'Notes in time: six-eight': 'Note a tempo: 6/8',
}

DESCRIPTIONS = {
    # Treble clef
    'A gentle start: middle C on the ledger line below the staff, D just under the bottom line and E on it. Only three neighbours, so you learn to tell them apart for sure.':
        'Un inizio dolce: il Do centrale sul taglio addizionale sotto il pentagramma, il Re subito sotto la prima riga e il Mi proprio sulla prima riga. Solo tre note vicine, così impari a distinguerle con sicurezza.',
    'The right hand in C position. G on the second line joins middle C as your second landmark: the treble clef curls around this line.':
        'La mano destra in posizione di Do. Il Sol sulla seconda riga si aggiunge al Do centrale come secondo punto di riferimento: la chiave di violino si avvolge proprio intorno a questa riga.',
    'From G on the second line up to D on the fourth line. The note on the middle line is B, and C sits in the third space just above it.':
        'Dal Sol sulla seconda riga fino al Re sulla quarta riga. La nota sulla terza riga è il Si, e il Do sta nel terzo spazio, appena sopra.',
    'All the white-key notes from middle C up to the C in the third space, in steps, thirds and fourths.':
        'Tutte le note dei tasti bianchi dal Do centrale fino al Do nel terzo spazio, per gradi congiunti, terze e quarte.',
    'Only the five notes on the lines, from the bottom up E, G, B, D and F. A little sentence helps: Every Good Boy Deserves Fun.':
        "Solo le cinque note sulle righe, dal basso verso l'alto Mi, Sol, Si, Re e Fa. Ripetile come una filastrocca finché non le sai a memoria: Mi-Sol-Si-Re-Fa.",
    'Only the notes between the lines: D below the staff, F, A, C and E in the four spaces (they spell FACE) and G above the top line.':
        'Solo le note tra le righe: il Re sotto il pentagramma, Fa, La, Do e Mi nei quattro spazi e il Sol sopra la quinta riga. Gli spazi si ricordano in un fiato: Fa-La-Do-Mi.',
    'All eleven notes from D below to G above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Tutte le undici note dal Re sotto al Sol sopra il pentagramma, mescolate. Per ogni nota chiediti prima di tutto: è su una riga o in uno spazio?',
    'Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; from one line to the next is always a third.':
        "Solo Do, Mi e Sol su due ottave. Invece dei gradi congiunti leggi terze, quarte e seste; da una riga alla successiva c'è sempre una terza.",
    'Below middle C the notes go on: B just under it, A on the second ledger line and G below that. D, E and F help you find your way.':
        'Sotto il Do centrale le note continuano: il Si subito sotto, il La sul secondo taglio addizionale e il Sol ancora più giù. Re, Mi e Fa ti aiutano a orientarti.',
    "Above the top line (F) the notes go on: G just above it, A on the first, C on the second and E on the third ledger line, with B and D in between. Count the ledger lines until you don't need to count any more.":
        'Sopra la quinta riga (Fa) le note continuano: il Sol subito sopra, il La sul primo, il Do sul secondo e il Mi sul terzo taglio addizionale, con il Si e il Re in mezzo. Conta i tagli finché non avrai più bisogno di contarli.',
    'All the white-key notes from middle C up to the high C on the second ledger line. The leaps can be as wide as a sixth.':
        'Tutte le note dei tasti bianchi dal Do centrale fino al Do acuto sul secondo taglio addizionale. I salti possono arrivare fino alla sesta.',
    'Every other note, each one on a line: middle C, the five lines of the staff and the first two ledger lines above. From one line to the next is always a third; bigger leaps skip lines.':
        "Una nota sì e una no, tutte su una riga: il Do centrale, le cinque righe del pentagramma e i primi due tagli addizionali sopra. Da una riga alla successiva c'è sempre una terza; i salti più grandi scavalcano delle righe.",
    'A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes G sharp. The sign lasts until the end of the bar.':
        'Il diesis alza una nota di un semitono: il Do diventa Do diesis, il Fa diventa Fa diesis, il Sol diventa Sol diesis. Il segno vale fino alla fine della battuta.',
    'A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes B flat. The sign lasts until the end of the bar.':
        'Il bemolle abbassa una nota di un semitono: il Mi diventa Mi bemolle, il La diventa La bemolle e il Si diventa Si bemolle. Il segno vale fino alla fine della battuta.',
    'The sharp at the start of the line sits on the top line and counts for every F in every octave: in G major you play F sharp, even with no sign in front of the note.':
        "Il diesis in chiave, all'inizio del rigo, sta sulla quinta riga e vale per ogni Fa, in tutte le ottave: in Sol maggiore suoni Fa diesis anche se davanti alla nota non c'è nessun segno.",
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        "Il bemolle in chiave, all'inizio del rigo, sta sulla terza riga: in Fa maggiore ogni Si diventa Si bemolle, in tutte le ottave e senza nessun segno davanti alla nota.",
    'Sharps and flats over almost two octaves, from the B below middle C up to the A on the first ledger line above the staff. Leaps as wide as a seventh.':
        'Diesis e bemolli su quasi due ottave, dal Si sotto il Do centrale fino al La sul primo taglio addizionale sopra il pentagramma. Salti fino alla settima.',
    'The notes move to the key you choose, but with no key signature: every sharp and every flat stands right in front of its note. After OK you pick the key on the circle of fifths.':
        'Le note si spostano nella tonalità che scegli tu, ma senza armatura di chiave: ogni diesis e ogni bemolle sta proprio davanti alla sua nota. Dopo OK scegli la tonalità nel circolo delle quinte.',
    'All the white-key notes from the G below the second ledger line down low up to the E on the third ledger line up high, with leaps of any size: the final test of this book.':
        'Tutte le note dei tasti bianchi, dal Sol sotto il secondo taglio addizionale in basso fino al Mi sul terzo taglio addizionale in alto, con salti di ogni ampiezza: la prova finale di questo libro.',
    # Bass clef
    'A gentle start in the bass clef: middle C on the ledger line above the staff, B just above the top line and A on it.':
        'Un inizio dolce in chiave di basso: il Do centrale sul taglio addizionale sopra il pentagramma, il Si subito sopra la quinta riga e il La proprio sulla quinta riga.',
    'The two dots of the bass clef frame the fourth line: that is where F lives. From F you climb through G, A and B to middle C.':
        'I due punti della chiave di basso stanno ai lati della quarta riga: lì abita il Fa. Dal Fa sali per Sol, La e Si fino al Do centrale.',
    'One octave below middle C: this C sits in the second space and G in the top space. Only steps from one note to the next.':
        "Un'ottava sotto il Do centrale: questo Do sta nel secondo spazio e il Sol nel quarto spazio. Da una nota all'altra solo gradi congiunti.",
    'All the white-key notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Tutte le note dei tasti bianchi dal Do nel secondo spazio fino al Do centrale, per gradi congiunti, terze e quarte.',
    'Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine Always). The F line between the dots of the clef is the fourth one.':
        "Solo le cinque note sulle righe, dal basso verso l'alto Sol, Si, Re, Fa e La: ripetile come una filastrocca, Sol-Si-Re-Fa-La. La riga del Fa, tra i due punti della chiave, è la quarta.",
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces (All Cows Eat Grass) and B above the top line.':
        'Solo le note tra le righe: il Fa sotto il pentagramma, La, Do, Mi e Sol nei quattro spazi (La-Do-Mi-Sol) e il Si sopra la quinta riga.',
    'All eleven notes from F below to B above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Tutte le undici note dal Fa sotto al Si sopra il pentagramma, mescolate. Per ogni nota chiediti prima di tutto: è su una riga o in uno spazio?',
    'Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps you read thirds, fourths and sixths.':
        'Solo Do, Mi e Sol, dal Mi sul primo taglio addizionale sotto il pentagramma fino al Do centrale. Invece dei gradi congiunti leggi terze, quarte e seste.',
    "Above the top line (A) the notes go on: B just above it, middle C on the first ledger line, then D, E on the second ledger line and F above it. Now the left hand reads up into the treble clef's notes.":
        'Sopra la quinta riga (La) le note continuano: il Si subito sopra, il Do centrale sul primo taglio addizionale, poi il Re, il Mi sul secondo taglio addizionale e il Fa appena sopra. Ora la mano sinistra legge fin dentro le note della chiave di violino.',
    'Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, then D, and low C on the second ledger line. A and B inside the staff help you find your way.':
        'Sotto la prima riga (Sol) le note continuano: il Fa subito sotto, il Mi sul primo taglio addizionale, poi il Re e il Do grave sul secondo taglio addizionale. Il La e il Si dentro il pentagramma ti aiutano a orientarti.',
    'All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth.':
        'Tutte le note dei tasti bianchi dal Do grave fino al Do centrale. I salti possono arrivare fino alla sesta.',
    'Every other note, each one on a line: the two ledger lines below, the five lines of the staff and middle C. Two neighbours are always a third apart.':
        "Una nota sì e una no, tutte su una riga: i due tagli addizionali sotto, le cinque righe del pentagramma e il Do centrale. Tra due note vicine c'è sempre una terza.",
    'The sharp at the start of the line sits on the fourth line, the F, and counts for every F: in G major you play F sharp, even with no sign in front of the note.':
        "Il diesis in chiave sta sulla quarta riga, quella del Fa, e vale per ogni Fa: in Sol maggiore suoni Fa diesis anche se davanti alla nota non c'è nessun segno.",
    'The flat at the start of the line sits on the second line, the B: in F major every B becomes B flat, in every octave.':
        'Il bemolle in chiave sta sulla seconda riga, quella del Si: in Fa maggiore ogni Si diventa Si bemolle, in tutte le ottave.',
    'The scale appears in the major key you choose, with its key signature at the start of the line. Begin with G or F major, then take keys with more sharps or flats. After OK you pick the key on the circle of fifths.':
        "La scala compare nella tonalità maggiore che scegli tu, con la sua armatura di chiave all'inizio del rigo. Comincia con Sol o Fa maggiore, poi passa a tonalità con più diesis o bemolli. Dopo OK scegli la tonalità nel circolo delle quinte.",
    'Sharps and flats from the E on the first ledger line below up to the D above middle C, with leaps as wide as a seventh.':
        'Diesis e bemolli dal Mi sul primo taglio addizionale sotto il pentagramma fino al Re sopra il Do centrale, con salti fino alla settima.',
    'All the white-key notes from low C on the second ledger line below up to the E on the second ledger line above, with leaps of almost two octaves: the final test of this book.':
        'Tutte le note dei tasti bianchi dal Do grave sul secondo taglio addizionale sotto fino al Mi sul secondo taglio addizionale sopra, con salti di quasi due ottave: la prova finale di questo libro.',
    # Keys
    'Where all keys begin: C major needs no sharps or flats, only white keys on the piano. Learn its scale from middle C up to the C in the third space well; every other key is built on it.':
        'Da qui partono tutte le tonalità: Do maggiore non ha né diesis né bemolli, al pianoforte solo tasti bianchi. Impara bene la sua scala dal Do centrale fino al Do nel terzo spazio: tutte le altre tonalità si costruiscono su di essa.',
    'A fifth above C lies G major with one sharp. It sits on the top line and turns every F into F sharp.':
        "Una quinta sopra il Do c'è Sol maggiore, con un diesis: il diesis sta sulla quinta riga e trasforma ogni Fa in Fa diesis.",
    'A fifth below C lies F major with one flat. It sits on the middle line and turns every B into B flat.':
        "Una quinta sotto il Do c'è Fa maggiore, con un bemolle: il bemolle sta sulla terza riga e trasforma ogni Si in Si bemolle.",
    'C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F and C are raised.':
        'Al Fa diesis si aggiunge il Do diesis: ogni nuovo diesis sta una quinta sopra il precedente. In Re maggiore il Fa e il Do sono alzati.',
    'E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B and E are lowered.':
        'Al Si bemolle si aggiunge il Mi bemolle: ogni nuovo bemolle sta una quinta sotto il precedente. In Si bemolle maggiore il Si e il Mi sono abbassati.',
    'The same key signature in new places: in the bass clef the F sharp sits on the fourth line and the C sharp in the second space.':
        'La stessa armatura di chiave in posti nuovi: in chiave di basso il Fa diesis sta sulla quarta riga e il Do diesis nel secondo spazio.',
    'F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the A below middle C up to the E in the fourth space.':
        'Fa diesis, Do diesis e Sol diesis: in La maggiore il Fa, il Do e il Sol sono alzati. La scala va dal La sotto il Do centrale fino al Mi nel quarto spazio.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass clef, from the E flat on the first ledger line up to the B flat above the staff.':
        'Si bemolle, Mi bemolle e La bemolle: in Mi bemolle maggiore il Si, il Mi e il La sono abbassati. Leggi in chiave di basso, dal Mi bemolle sul primo taglio addizionale sotto il pentagramma fino al Si bemolle sopra il pentagramma.',
    'F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch out for the D sharp just below every E.':
        'Fa diesis, Do diesis, Sol diesis e Re diesis: in Mi maggiore solo La, Si e Mi non hanno il diesis. Attento al Re diesis, subito sotto ogni Mi.',
    'B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You read from the A flat in the first space up to middle C.':
        'Si bemolle, Mi bemolle, La bemolle e Re bemolle: in La bemolle maggiore solo Do, Fa e Sol restano come sono. Leggi dal La bemolle nel primo spazio fino al Do centrale.',
    'Both hands with two sharps: the right hand plays the five notes from D to A, the left hand below in thirds and sixths. The key signature stands on both staves and counts on both.':
        "A due mani con due diesis: la mano destra suona le cinque note da Re a La, la sinistra sotto, a distanza di terza e di sesta. L'armatura di chiave è scritta su entrambi i pentagrammi e vale su tutti e due.",
    'F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. The scale runs from the B below middle C up to the F sharp on the top line.':
        'Fa diesis, Do diesis, Sol diesis, Re diesis e La diesis: in Si maggiore solo Mi e Si non hanno il diesis. La scala va dal Si sotto il Do centrale fino al Fa diesis sulla quinta riga.',
    'B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. Remember the flat on D, E, G, A and B, even when there is no sign in front of the note.':
        "Si bemolle, Mi bemolle, La bemolle, Re bemolle e Sol bemolle: in Re bemolle maggiore solo Do e Fa non hanno il bemolle. Ricorda il bemolle su Re, Mi, Sol, La e Si, anche quando davanti alla nota non c'è nessun segno.",
    'Two octaves of D major across both staves: the lower octave in the bass clef, the upper one in the treble clef. The C sharp just above middle C sits in the bass clef on the first ledger line above the staff.':
        "Due ottave di Re maggiore su entrambi i pentagrammi: l'ottava più grave in chiave di basso, quella più acuta in chiave di violino. Il Do diesis, appena sopra il Do centrale, sta in chiave di basso sul primo taglio addizionale sopra il pentagramma.",
    'The notes of the scale in the key you choose, with its key signature at the start of the line. Play the lesson again and again in new keys. After OK you pick the key on the circle of fifths.':
        "Le note della scala nella tonalità che scegli tu, con la sua armatura di chiave all'inizio del rigo. Ripeti la lezione tante volte, in tonalità sempre nuove. Dopo OK scegli la tonalità nel circolo delle quinte.",
    'Like the lesson before, but in the bass clef: here every sharp or flat of the key signature sits one line or space lower than in the treble clef. After OK you pick the key on the circle of fifths.':
        "Come la lezione precedente, ma in chiave di basso: qui ogni diesis o bemolle dell'armatura di chiave sta una riga o uno spazio più in basso che in chiave di violino. Dopo OK scegli la tonalità nel circolo delle quinte.",
    'You decide both: the staff below, and after OK the key on the circle of fifths. Nine notes of the scale that need few or no ledger lines.':
        'Decidi tu tutte e due le cose: il pentagramma qui sotto e, dopo OK, la tonalità nel circolo delle quinte. Nove note della scala che richiedono pochi tagli addizionali o nessuno.',
    'Both hands in the key you choose: the right hand plays the first five notes of the scale, the left hand below in thirds and sixths. The key signature counts on both staves. After OK you pick the key on the circle of fifths.':
        "A due mani nella tonalità che scegli tu: la mano destra suona le prime cinque note della scala, la sinistra sotto, a distanza di terza e di sesta. L'armatura di chiave vale su entrambi i pentagrammi. Dopo OK scegli la tonalità nel circolo delle quinte.",
    'The notes of both staves move to the key you choose, but with no key signature: every sharp and every flat stands in front of its note and lasts until the end of the bar. After OK you pick the key on the circle of fifths.':
        'Le note dei due pentagrammi si spostano nella tonalità che scegli tu, ma senza armatura di chiave: ogni diesis e ogni bemolle sta davanti alla sua nota e vale fino alla fine della battuta. Dopo OK scegli la tonalità nel circolo delle quinte.',
    'Four flats on both staves, from the A flat in the first space of the bass clef up to the E flat in the fourth space of the treble clef, with leaps as wide as a seventh.':
        'Quattro bemolli su entrambi i pentagrammi, dal La bemolle nel primo spazio della chiave di basso fino al Mi bemolle nel quarto spazio della chiave di violino, con salti fino alla settima.',
    'Five sharps over more than two octaves, from the C sharp on the second ledger line below up to the E on the second ledger line above the staff, with big leaps.':
        'Cinque diesis su più di due ottave, dal Do diesis sul secondo taglio addizionale sotto fino al Mi sul secondo taglio addizionale sopra il pentagramma, con grandi salti.',
    # Basic course
    'Your first step: the five notes of the right hand in C position. Middle C on the ledger line below the staff and G on the second line, which the treble clef curls around, are your landmarks; D, E and F lie in between. The notes move in small steps.':
        'Il tuo primo passo: le cinque note della mano destra in posizione di Do. Il Do centrale sul taglio addizionale sotto il pentagramma e il Sol sulla seconda riga, intorno a cui si avvolge la chiave di violino, sono i tuoi punti di riferimento; in mezzo stanno Re, Mi e Fa. Le note si muovono a piccoli passi.',
    'Now the bass clef: its two dots frame the fourth line, where F sits. From F you climb through G, A and B to middle C on the ledger line above the staff.':
        'Ora la chiave di basso: i suoi due punti stanno ai lati della quarta riga, dove si trova il Fa. Dal Fa sali per Sol, La e Si fino al Do centrale sul taglio addizionale sopra il pentagramma.',
    'From G on the second line up to D on the fourth line: the middle of the treble staff. The C here sits in the third space, one octave above middle C.':
        "Dal Sol sulla seconda riga fino al Re sulla quarta riga: il centro del pentagramma in chiave di violino. Il Do qui sta nel terzo spazio, un'ottava sopra il Do centrale.",
    'The left hand in C position, one octave below middle C: this C sits in the second space, G in the top space. Again only steps from note to note.':
        "La mano sinistra in posizione di Do, un'ottava sotto il Do centrale: questo Do sta nel secondo spazio, il Sol nel quarto spazio. Anche qui solo gradi congiunti da una nota all'altra.",
    'All natural notes from middle C up to the C in the third space. Besides steps you now meet thirds and fourths.':
        'Tutte le note naturali dal Do centrale fino al Do nel terzo spazio. Oltre ai gradi congiunti ora incontri anche terze e quarte.',
    'All natural notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Tutte le note naturali dal Do nel secondo spazio fino al Do centrale, per gradi congiunti, terze e quarte.',
    'Nine notes that need no ledger lines: in the treble clef from F in the first space to G above the top line, in the bass clef from F below the staff to G in the top space; with both staves you practise both at once. Watch whether a note sits on a line or in a space. Choose the staff below.':
        'Nove note senza tagli addizionali: in chiave di violino dal Fa nel primo spazio al Sol sopra la quinta riga, in chiave di basso dal Fa sotto il pentagramma al Sol nel quarto spazio; con i due pentagrammi ti eserciti su tutte e due insieme. Guarda bene se la nota sta su una riga o in uno spazio. Scegli il pentagramma qui sotto.',
    'Both staves for the first time: the left hand reads F to C in the bass clef, the right hand C to G in the treble clef. Middle C can stand in either, on the ledger line above the bass staff or below the treble staff. It is always the same piano key.':
        'Per la prima volta i due pentagrammi: la mano sinistra legge da Fa a Do in chiave di basso, la destra da Do a Sol in chiave di violino. Il Do centrale può stare in tutti e due, sul taglio addizionale sopra il pentagramma in chiave di basso o sotto quello in chiave di violino. È sempre lo stesso tasto del pianoforte.',
    'Only the notes of the C major chord over two octaves: C, E and G. Instead of steps you read thirds, fourths and sixths. From one line to the next, or from one space to the next, is always a third.':
        "Solo le note dell'accordo di Do maggiore su due ottave: Do, Mi e Sol. Invece dei gradi congiunti leggi terze, quarte e seste. Da una riga alla successiva, o da uno spazio al successivo, c'è sempre una terza.",
    'The notes go on above the top line (F): G just above it, A on the first ledger line, B above that and C on the second ledger line. Count the ledger lines until you no longer need to.':
        'Sopra la quinta riga (Fa) le note continuano: il Sol subito sopra, il La sul primo taglio addizionale, il Si appena sopra e il Do sul secondo taglio addizionale. Conta i tagli finché non avrai più bisogno di contarli.',
    'Below the bottom line (G) lie F, then E on the first ledger line, D under it and low C on the second ledger line. A in the first space keeps you anchored.':
        'Sotto la prima riga (Sol) ci sono il Fa, poi il Mi sul primo taglio addizionale, il Re appena sotto e il Do grave sul secondo taglio addizionale. Il La nel primo spazio ti fa da punto fermo.',
    'Thirteen notes reaching up to one ledger line beyond the staff: in the treble clef from D below the bottom line to B above the first ledger line, in the bass clef two octaves lower from D below the first ledger line to B above the top line, or on both staves at once. The longer you practise, the wider the leaps may become. Choose the staff below.':
        'Tredici note che arrivano fino a un taglio addizionale fuori dal pentagramma: in chiave di violino dal Re sotto la prima riga al Si sopra il primo taglio addizionale, in chiave di basso, due ottave più in basso, dal Re sotto il primo taglio addizionale al Si sopra la quinta riga, oppure sui due pentagrammi insieme. Più a lungo ti eserciti, più larghi possono diventare i salti. Scegli il pentagramma qui sotto.',
    'Now both hands play: the right hand from C to G on top, the left hand between G and B below. The notes come in whole bars, and the left hand always sounds a third or a sixth below the right.':
        'Ora suonano le due mani: la destra da Do a Sol sopra, la sinistra tra Sol e Si sotto. Le note arrivano a battute intere, e la mano sinistra suona sempre una terza o una sesta sotto la destra.',
    'The chromatic scale from middle C to the next C. A sharp raises a note by a semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys of the piano. An accidental lasts until the end of the bar.':
        "La scala cromatica dal Do centrale al Do successivo. Il diesis alza una nota di un semitono (Do diesis, Fa diesis), il bemolle la abbassa (Mi bemolle, La bemolle, Si bemolle): sono i tasti neri del pianoforte. Un'alterazione vale fino alla fine della battuta.",
    'The chromatic scale from the C in the second space up to middle C in the bass clef, with C sharp, E flat, F sharp, G sharp and B flat.':
        'La scala cromatica in chiave di basso, dal Do nel secondo spazio fino al Do centrale, con Do diesis, Mi bemolle, Fa diesis, Sol diesis e Si bemolle.',
    'The sharp at the start of the line sits on the top line, F, and holds for every F: in G major each F is played as F sharp, even with no sign in front of the note.':
        'Il diesis in chiave sta sulla quinta riga, quella del Fa, e vale per ogni Fa: in Sol maggiore ogni Fa si suona Fa diesis, anche senza nessun segno davanti alla nota.',
    'The flat at the start of the line sits on the second line, B: in F major every B becomes B flat. You read from F below the staff up to middle C.':
        'Il bemolle in chiave sta sulla seconda riga, quella del Si: in Fa maggiore ogni Si diventa Si bemolle. Leggi dal Fa sotto il pentagramma fino al Do centrale.',
    "Both hands with a key signature: the right hand from G to D, the left hand below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the bass staff; the sharp at the start of the line holds on both staves.":
        "A due mani con l'armatura di chiave: la destra da Sol a Re, la sinistra sotto, a distanza di terza e di sesta. Il Fa diesis della mano sinistra sta sulla quarta riga del pentagramma in chiave di basso; il diesis in chiave vale su entrambi i pentagrammi.",
    "The scale appears in the major key you choose, with that key's signature at the start of the line; keep it in mind for every note. Start with G, D or F major, then venture further. After OK you pick the key on the circle of fifths.":
        "La scala compare nella tonalità maggiore che scegli tu, con la sua armatura di chiave all'inizio del rigo: tienila a mente per ogni nota. Comincia con Sol, Re o Fa maggiore, poi spingiti più lontano. Dopo OK scegli la tonalità nel circolo delle quinte.",
    'The notes move into the key you choose, but without a key signature: every sharp and flat stands right in front of its note. A workout for reading accidentals. After OK you pick the key on the circle of fifths.':
        'Le note si spostano nella tonalità che scegli tu, ma senza armatura di chiave: ogni diesis e ogni bemolle sta proprio davanti alla sua nota. Un buon allenamento per leggere le alterazioni. Dopo OK scegli la tonalità nel circolo delle quinte.',
    'The whole grand staff from low C, two ledger lines below the bass staff, to high C, two ledger lines above the treble staff: ledger lines below, between and above. Large leaps between the staves are allowed.':
        "Tutto il doppio pentagramma, dal Do grave, due tagli addizionali sotto il pentagramma in chiave di basso, al Do acuto, due tagli addizionali sopra quello in chiave di violino: tagli addizionali sotto, in mezzo e sopra. Sono ammessi grandi salti da un pentagramma all'altro.",
    'The final test of the basic course: every note from E on the first ledger line below the bass staff to A on the first ledger line above the treble staff, with sharps and flats and no limit on the leaps.':
        'La prova finale del corso base: tutte le note dal Mi sul primo taglio addizionale sotto il pentagramma in chiave di basso al La sul primo taglio addizionale sopra quello in chiave di violino, con diesis e bemolli e salti senza limiti.',
    # Clefs: alto and tenor
    'The alto clef is a C clef: its two curls meet on the middle line, and that line is middle C. Violists read almost everything in this clef. Around C lie A and B below it, D and E above.':
        'La chiave di contralto è una chiave di Do: le sue due curve si incontrano sulla terza riga, e quella riga è il Do centrale. I violisti leggono quasi tutto in questa chiave. Intorno al Do ci sono il La e il Si sotto, il Re e il Mi sopra.',
    'From middle C on the middle line you step down to the F on the bottom line. B sits in the second space, A on the second line, G in the first space.':
        'Dal Do centrale sulla terza riga scendi per gradi fino al Fa sulla prima riga. Il Si sta nel secondo spazio, il La sulla seconda riga, il Sol nel primo spazio.',
    "From middle C upwards: D in the third space, E on the fourth line, F in the top space and G on the top line. D is the viola's open D string.":
        "Dal Do centrale verso l'alto: il Re nel terzo spazio, il Mi sulla quarta riga, il Fa nel quarto spazio e il Sol sulla quinta riga. Il Re è la corda vuota di Re della viola.",
    'Only the five notes on the lines, from the bottom F, A, C, E and G. C in the middle holds them together: from it, the next line down or up is a third away.':
        'Solo le cinque note sulle righe, dal basso Fa, La, Do, Mi e Sol. Il Do nel mezzo le tiene insieme: da lì, la riga sotto e quella sopra sono a una terza di distanza.',
    "Only the notes between the lines: E below the staff, G, B, D and F in the four spaces, and A above the top line, the viola's open A string.":
        'Solo le note tra le righe: il Mi sotto il pentagramma, Sol, Si, Re e Fa nei quattro spazi e il La sopra la quinta riga, la corda vuota di La della viola.',
    'All eleven notes from E below to A above the staff, mixed. For each note decide first: line or space? Then count from middle C on the middle line.':
        'Tutte le undici note dal Mi sotto al La sopra il pentagramma, mescolate. Per ogni nota decidi prima: riga o spazio? Poi conta a partire dal Do centrale sulla terza riga.',
    "Below the bottom line (F) the notes go on: E just below it, D on the first ledger line and the C below that, the viola's lowest string.":
        'Sotto la prima riga (Fa) le note continuano: il Mi subito sotto, il Re sul primo taglio addizionale e ancora più giù il Do, la corda più grave della viola.',
    'Above the top line (G) lie A, B on the first ledger line, C above it, D on the second ledger line and E. Still higher passages for the viola are mostly written in the treble clef.':
        'Sopra la quinta riga (Sol) ci sono il La, il Si sul primo taglio addizionale, il Do appena sopra, il Re sul secondo taglio addizionale e il Mi. I passaggi ancora più acuti della viola si scrivono di solito in chiave di violino.',
    "The viola's four strings in the alto clef: C below the first ledger line, G in the first space, D in the third space and A above the staff. From string to string is always a fifth.":
        "Le quattro corde della viola in chiave di contralto: il Do sotto il primo taglio addizionale, il Sol nel primo spazio, il Re nel terzo spazio e il La sopra il pentagramma. Da una corda all'altra c'è sempre una quinta.",
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the alto clef the F sharp of the key signature sits in the top space, the C sharp on the middle line. D major suits the viola: D and A are open strings.':
        "Fa diesis e Do diesis: in Re maggiore il Fa e il Do sono alzati, in tutte le ottave e senza segno davanti alla nota. In chiave di contralto il Fa diesis dell'armatura sta nel quarto spazio, il Do diesis sulla terza riga. Re maggiore è una tonalità comoda per la viola: Re e La sono corde vuote.",
    'In the alto clef the flat of the key signature sits in the second space, on B: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        "In chiave di contralto il bemolle dell'armatura sta nel secondo spazio, quello del Si: in Fa maggiore ogni Si diventa Si bemolle, in tutte le ottave e senza segno davanti alla nota.",
    "The final test for the alto clef: every note from the viola's low C up to the E above the second ledger line, with sharps and flats and leaps of almost two octaves.":
        'La prova finale della chiave di contralto: tutte le note dal Do grave della viola fino al Mi sopra il secondo taglio addizionale, con diesis e bemolli e salti di quasi due ottave.',
    'The tenor clef is the same C clef as the alto clef, one line higher: its curls meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it in their high registers. Around C lie A and B below it, D and E above.':
        'La chiave di tenore è la stessa chiave di Do della chiave di contralto, una riga più in alto: le sue curve si incontrano sulla quarta riga, e quella riga è il Do centrale. Violoncello, fagotto e trombone la leggono nel loro registro acuto. Intorno al Do ci sono il La e il Si sotto, il Re e il Mi sopra.',
    'From middle C on the fourth line downwards: B in the third space, A on the middle line, G in the second space and F on the second line.':
        'Dal Do centrale sulla quarta riga verso il basso: il Si nel terzo spazio, il La sulla terza riga, il Sol nel secondo spazio e il Fa sulla seconda riga.',
    "The lower half of the staff: D on the bottom line, E, F, G and A on the middle line. D is the cello's open D string, A its A string.":
        'La metà inferiore del pentagramma: il Re sulla prima riga, poi Mi, Fa, Sol e il La sulla terza riga. Il Re è la corda vuota di Re del violoncello, il La la sua corda di La.',
    'Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth line, middle C, is the one the clef marks.':
        'Solo le cinque note sulle righe, dal basso Re, Fa, La, Do e Mi. La quarta riga, quella del Do centrale, è la riga indicata dalla chiave.',
    'Only the notes between the lines: C below the staff, E, G, B and D in the four spaces, and F above the top line.':
        'Solo le note tra le righe: il Do sotto il pentagramma, Mi, Sol, Si e Re nei quattro spazi e il Fa sopra la quinta riga.',
    'All eleven notes from C below to F above the staff, mixed. For each note decide first: line or space? Then count from middle C on the fourth line.':
        'Tutte le undici note dal Do sotto al Fa sopra il pentagramma, mescolate. Per ogni nota decidi prima: riga o spazio? Poi conta a partire dal Do centrale sulla quarta riga.',
    'Above the top line (E) lie F, G on the first ledger line, A, B on the second ledger line and C above it: the high solo register of cello, bassoon and trombone.':
        'Sopra la quinta riga (Mi) ci sono il Fa, il Sol sul primo taglio addizionale, il La, il Si sul secondo taglio addizionale e il Do appena sopra: il registro acuto in cui violoncello, fagotto e trombone suonano i loro assoli.',
    'Below the bottom line (D) lie C, B on the first ledger line, A, and G on the second ledger line. Notes this low are mostly written in the bass clef; here you learn to recognise them in the tenor clef too.':
        'Sotto la prima riga (Re) ci sono il Do, il Si sul primo taglio addizionale, il La e il Sol sul secondo taglio addizionale. Note così gravi si scrivono di solito in chiave di basso; qui impari a riconoscerle anche in chiave di tenore.',
    'Every natural note from the A below the first ledger line up to the A above the first ledger line at the top. Leaps may reach a minor sixth.':
        'Tutte le note naturali dal La sotto il primo taglio addizionale in basso fino al La sopra il primo taglio addizionale in alto. I salti possono arrivare alla sesta minore.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the tenor clef the C sharp of the key signature sits on the fourth line, middle C; the F sharp too has its own place here, not the one it has in the bass clef.':
        "Fa diesis e Do diesis: in Re maggiore il Fa e il Do sono alzati, in tutte le ottave e senza segno davanti alla nota. In chiave di tenore il Do diesis dell'armatura sta sulla quarta riga, quella del Do centrale; anche il Fa diesis qui ha un posto tutto suo, diverso da quello in chiave di basso.",
    "B flat and E flat: in B flat major B and E are lowered, in every octave. B flat is the trombone's home key; watch the E flat on the top line and in the first space.":
        'Si bemolle e Mi bemolle: in Si bemolle maggiore il Si e il Mi sono abbassati, in tutte le ottave. Si bemolle maggiore è la tonalità di casa del trombone; attento al Mi bemolle sulla quinta riga e nel primo spazio.',
    'The final test for the tenor clef: every note from the A below the first ledger line up to the C above the second ledger line, with sharps and flats and leaps of almost two octaves.':
        'La prova finale della chiave di tenore: tutte le note dal La sotto il primo taglio addizionale fino al Do sopra il secondo taglio addizionale, con diesis e bemolli e salti di quasi due ottave.',
    # Clefs: an octave lower
    "The treble clef with a small 8 below it sounds an octave lower than it looks: guitar and tenor voice read it. G on the second line, which the clef curls round, is the guitar's open G string. On the piano or a MIDI keyboard you play the notes an octave lower, as they sound.":
        "La chiave di violino con un piccolo 8 sotto suona un'ottava più in basso di come appare: la leggono la chitarra e la voce di tenore. Il Sol sulla seconda riga, intorno a cui si avvolge la chiave, è la corda vuota di Sol della chitarra. Al pianoforte o sulla tastiera MIDI suoni le note un'ottava più in basso, come suonano davvero.",
    "From G on the second line up to D on the fourth line. B on the middle line is the guitar's open B string, and the C in the third space sounds as middle C.":
        'Dal Sol sulla seconda riga fino al Re sulla quarta riga. Il Si sulla terza riga è la corda vuota di Si della chitarra, e il Do nel terzo spazio suona come il Do centrale.',
    "The bottom of the staff: D just below the bottom line is the guitar's open D string. Above it come E on the bottom line, F, G and A in the second space.":
        'La parte bassa del pentagramma: il Re subito sotto la prima riga è la corda vuota di Re della chitarra. Sopra vengono il Mi sulla prima riga, il Fa, il Sol e il La nel secondo spazio.',
    'Only the five notes on the lines, from the bottom E, G, B, D and F: the same lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy Deserves Fruit.':
        "Solo le cinque note sulle righe, dal basso Mi, Sol, Si, Re e Fa: le stesse righe della chiave di violino, suonate un'ottava più in basso. Aiuta ripeterle come una filastrocca: Mi-Sol-Si-Re-Fa.",
    "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces, and G above the top line. The E in the top space is the guitar's high E string.":
        'Solo le note tra le righe: il Re sotto il pentagramma, Fa, La, Do e Mi nei quattro spazi e il Sol sopra la quinta riga. Il Mi nel quarto spazio è la corda di Mi acuto della chitarra.',
    'All eleven notes from D below to G above the staff, mixed. For each note decide first: line or space?':
        'Tutte le undici note dal Re sotto al Sol sopra il pentagramma, mescolate. Per ogni nota decidi prima: riga o spazio?',
    "Below the staff lie the guitar's low strings: A on the second ledger line and low E below the third. The C on the first ledger line sounds an octave below middle C.":
        "Sotto il pentagramma ci sono le corde gravi della chitarra: il La sul secondo taglio addizionale e il Mi grave sotto il terzo. Il Do sul primo taglio addizionale suona un'ottava sotto il Do centrale.",
    'Above the top line (F) lie G, A on the first ledger line, B, and C on the second ledger line. On the guitar you find them on the high E string up to the eighth fret.':
        "Sopra la quinta riga (Fa) ci sono il Sol, il La sul primo taglio addizionale, il Si e il Do sul secondo taglio addizionale. Sulla chitarra li trovi sulla corda di Mi acuto, fino all'ottavo tasto.",
    'The six open strings from lowest to highest: E below the third ledger line, A on the second ledger line, D below the staff, G on the second line, B on the middle line and E in the top space.':
        'Le sei corde vuote dalla più grave alla più acuta: il Mi sotto il terzo taglio addizionale, il La sul secondo taglio addizionale, il Re sotto il pentagramma, il Sol sulla seconda riga, il Si sulla terza riga e il Mi nel quarto spazio.',
    'The sharp at the start of the line sits on the top line and holds for every F: in G major you play F sharp, even with no sign in front of the note. G major and E minor are among the first keys on the guitar.':
        "Il diesis in chiave sta sulla quinta riga e vale per ogni Fa: in Sol maggiore suoni Fa diesis anche se davanti alla nota non c'è nessun segno. Sol maggiore e Mi minore sono tra le prime tonalità che si imparano alla chitarra.",
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, the open B string too, which you now stop at the first fret.':
        'Il bemolle in chiave sta sulla terza riga: in Fa maggiore ogni Si diventa Si bemolle, anche la corda vuota di Si, che ora premi al primo tasto.',
    "The final test: every note from the guitar's low E up to the C on the second ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices this is the whole range and more.":
        "La prova finale: tutte le note dal Mi grave della chitarra fino al Do sul secondo taglio addizionale, con diesis e bemolli e salti di quasi due ottave. Per la voce di tenore è tutta l'estensione e anche di più.",
    'Double bass and bass guitar sound an octave lower than written; the bass clef with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the middle line and E, above it G and A on the top line. On the piano you play the notes an octave lower, as they sound.':
        "Contrabbasso e basso elettrico suonano un'ottava sotto rispetto a come sono scritti: lo dice la chiave di basso con un 8 sotto. I suoi due punti stanno ai lati della quarta riga, il Fa; sotto ci sono il Mi e il Re sulla terza riga, sopra il Sol e il La sulla quinta riga. Al pianoforte suoni le note un'ottava più in basso, come suonano davvero.",
    'From B on the second line up to F on the fourth line. D on the middle line is the open D string of double bass and bass guitar.':
        'Dal Si sulla seconda riga fino al Fa sulla quarta riga. Il Re sulla terza riga è la corda vuota di Re del contrabbasso e del basso elettrico.',
    'The bottom of the staff: G on the bottom line, A in the first space, the open A string, then B, C and D on the middle line.':
        'La parte bassa del pentagramma: il Sol sulla prima riga, il La nel primo spazio, che è la corda vuota di La, poi il Si, il Do e il Re sulla terza riga.',
    'Only the five notes on the lines, from the bottom G, B, D, F and A: the same lines as in the bass clef, played an octave lower.':
        "Solo le cinque note sulle righe, dal basso Sol, Si, Re, Fa e La: le stesse righe della chiave di basso, suonate un'ottava più in basso.",
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces, and B above the top line. A and G are open strings.':
        'Solo le note tra le righe: il Fa sotto il pentagramma, La, Do, Mi e Sol nei quattro spazi e il Si sopra la quinta riga. La e Sol sono corde vuote.',
    'All eleven notes from F below to B above the staff, mixed. For each note decide first: line or space?':
        'Tutte le undici note dal Fa sotto al Si sopra il pentagramma, mescolate. Per ogni nota decidi prima: riga o spazio?',
    'Below the bottom line (G) lie F, low E on the first ledger line, the lowest string of the four-string bass, then D and C on the second ledger line. The double bass plays those two on an extended E string, the bass guitar on a fifth string.':
        'Sotto la prima riga (Sol) ci sono il Fa, il Mi grave sul primo taglio addizionale, la corda più grave del basso a quattro corde, poi il Re e il Do sul secondo taglio addizionale. Il contrabbasso suona queste due note grazie alla prolunga della corda di Mi, il basso elettrico su una quinta corda.',
    'Above the top line (A) lie B, C on the first ledger line, D, E on the second ledger line, F, and G on the third. The bass climbs this high in melodies and solos.':
        'Sopra la quinta riga (La) ci sono il Si, il Do sul primo taglio addizionale, il Re, il Mi sul secondo taglio addizionale, il Fa e il Sol sul terzo. Il basso sale così in alto nelle melodie e negli assoli.',
    'The four strings of double bass and bass guitar: E on the first ledger line below the staff, A in the first space, D on the middle line and G in the top space. From string to string is a fourth.':
        "Le quattro corde del contrabbasso e del basso elettrico: il Mi sul primo taglio addizionale sotto il pentagramma, il La nel primo spazio, il Re sulla terza riga e il Sol nel quarto spazio. Da una corda all'altra c'è una quarta.",
    'The sharp at the start of the line sits on the fourth line, F, and holds for every F, the F sharp just below the staff too: in G major you play F sharp, even with no sign in front of the note.':
        "Il diesis in chiave sta sulla quarta riga, quella del Fa, e vale per ogni Fa, anche per quello subito sotto il pentagramma: in Sol maggiore suoni Fa diesis anche se davanti alla nota non c'è nessun segno.",
    'B flat, E flat and A flat: in E flat major B, E and A are lowered, in every octave. The three flats at the start of the line hold for the open E and A strings too, which you now stop with a finger.':
        'Si bemolle, Mi bemolle e La bemolle: in Mi bemolle maggiore il Si, il Mi e il La sono abbassati, in tutte le ottave. I tre bemolli in chiave valgono anche per le corde vuote di Mi e di La, che ora premi con un dito.',
    'The final test: every note from low E on the first ledger line below up to the C on the first ledger line above the staff, with sharps and flats and leaps of almost two octaves.':
        'La prova finale: tutte le note dal Mi grave sul primo taglio addizionale sotto fino al Do sul primo taglio addizionale sopra il pentagramma, con diesis e bemolli e salti di quasi due ottave.',
    # Minor keys
    'A minor is the relative minor of C major: the same notes and no sharps or flats, but the home note is A. The natural minor scale runs here from the A in the second space up to the A on the first ledger line above the staff. Listen for the half step between B and C: in minor it already comes between the second and third notes.':
        'La minore è la relativa minore di Do maggiore: le stesse note, senza diesis né bemolli, ma la tonica, la nota di casa, è il La. La scala minore naturale va qui dal La nel secondo spazio fino al La sul primo taglio addizionale sopra il pentagramma. Ascolta il semitono tra Si e Do: in minore arriva già tra la seconda e la terza nota.',
    'E minor shares its sharp with G major, the key a minor third above. The F sharp of the key signature counts for every F; the scale runs from the E on the bottom line up to the E in the fourth space.':
        "Mi minore ha lo stesso diesis di Sol maggiore, la tonalità una terza minore sopra. Il Fa diesis dell'armatura vale per ogni Fa; la scala va dal Mi sulla prima riga fino al Mi nel quarto spazio.",
    'D minor has the flat of F major, its relative major: every B becomes B flat. The scale starts on the D below the staff and ends on the D on the fourth line.':
        'Re minore ha il bemolle di Fa maggiore, la sua relativa maggiore: ogni Si diventa Si bemolle. La scala comincia dal Re sotto il pentagramma e finisce con il Re sulla quarta riga.',
    'The same natural minor scale for the left hand: from the A in the first space up to the A on the top line of the bass clef, with no sharps or flats.':
        'La stessa scala minore naturale per la mano sinistra: dal La nel primo spazio fino al La sulla quinta riga della chiave di basso, senza diesis né bemolli.',
    'Harmonic minor raises the seventh note: G becomes G sharp, which leads up to the home note a half step above. Its sharp is not in the key signature but in front of the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step of one and a half tones.':
        "La scala minore armonica alza il settimo grado: il Sol diventa Sol diesis, che porta alla tonica un semitono sopra. Il suo diesis non è nell'armatura di chiave ma davanti alla nota, e vale fino alla fine della battuta. Tra Fa e Sol diesis c'è un passo largo, di un tono e mezzo.",
    'In E minor, D is raised to D sharp. F sharp comes from the key signature, while D sharp carries its own sharp in front of the note on the fourth line: read both, the one at the start of the line and the one in front of the note.':
        "In Mi minore il Re è alzato a Re diesis. Il Fa diesis viene dall'armatura di chiave, mentre il Re diesis porta il suo diesis davanti alla nota, sulla quarta riga: leggili tutti e due, quello in chiave e quello davanti alla nota.",
    'D minor with the flat of its key signature and the raised C sharp: the C sharp stands with its sharp on the ledger line above the bass staff, just below the D it leads to.':
        "Re minore con il bemolle dell'armatura e il Do diesis alzato: il Do diesis, con il suo diesis, sta sul taglio addizionale sopra il pentagramma in chiave di basso, appena sotto il Re a cui porta.",
    'Melodic minor raises the sixth and the seventh notes on the way up: F sharp and G sharp carry their sharps in front of the note, and the wide step from F to G sharp is gone. On the way down the scale usually returns to the natural form; here you practise the rising one.':
        'La scala minore melodica, salendo, alza il sesto e il settimo grado: Fa diesis e Sol diesis portano il diesis davanti alla nota, e il passo largo da Fa a Sol diesis sparisce. Scendendo, di solito la scala torna alla forma naturale; qui ti eserciti su quella ascendente.',
    'G minor has the two flats of B flat major, B flat and E flat. Its raised seventh is F sharp: a sharp in front of the note on the top line, among the flats.':
        'Sol minore ha i due bemolli di Si bemolle maggiore, Si bemolle e Mi bemolle. Il suo settimo grado alzato è il Fa diesis: un diesis davanti alla nota sulla quinta riga, in mezzo ai bemolli.',
    'B minor has the sharps of D major, F sharp and C sharp. A sharp in the second space joins them: the raised seventh, a half step below the B on the middle line.':
        'Si minore ha i diesis di Re maggiore, Fa diesis e Do diesis. Si aggiunge il La diesis nel secondo spazio: il settimo grado alzato, un semitono sotto il Si sulla terza riga.',
    "F sharp minor has the three sharps of A major. Its raised seventh sounds like F but is called E sharp: it stands in the E's place with a sharp in front. On the piano it is the white key F.":
        'Fa diesis minore ha i tre diesis di La maggiore. Il suo settimo grado alzato suona come un Fa ma si chiama Mi diesis: sta al posto del Mi, con un diesis davanti. Al pianoforte è il tasto bianco del Fa.',
    'C minor over two octaves and both staves, with the three flats of E flat major. Its raised seventh is B natural: it needs a natural sign, since the key signature would otherwise make it B flat.':
        "Do minore su due ottave e su entrambi i pentagrammi, con i tre bemolli di Mi bemolle maggiore. Il suo settimo grado alzato è il Si naturale: ha bisogno del bequadro, perché altrimenti l'armatura di chiave lo farebbe diventare Si bemolle.",
    'The harmonic minor scale in the minor key you choose, with its key signature and the raised seventh as an accidental in front of the note. Play the lesson again in new keys. After OK you pick the minor key on the inner ring of the circle of fifths.':
        "La scala minore armonica nella tonalità minore che scegli tu, con la sua armatura di chiave e il settimo grado alzato come alterazione davanti alla nota. Ripeti la lezione in tonalità nuove. Dopo OK scegli la tonalità minore nell'anello interno del circolo delle quinte.",
    # Instruments
    'The first fingerings on the recorder belong to the left hand: B with the thumb and first finger, A with two fingers, G with three. C above takes the thumb and second finger, D the second finger alone. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        "Le prime diteggiature del flauto dolce sono della mano sinistra: il Si con il pollice e l'indice, il La con due dita, il Sol con tre. Il Do sopra vuole il pollice e il medio, il Re il medio da solo. Le note vanno dal Sol sulla seconda riga fino al Re sulla quarta riga. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un'ottava sopra la nota scritta, quindi il Sol scritto è il tasto del Sol un'ottava più in alto. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    'Now the right hand joins in: F, E, D and low C on the ledger line below the staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine notes from low C up to the D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        "Ora entra anche la mano destra: Fa, Mi, Re e il Do grave sul taglio addizionale sotto il pentagramma, con tutti i fori chiusi. Sul flauto dolce con diteggiatura barocca il Fa si suona con la diteggiatura a forchetta. Nove note dal Do grave fino al Re sulla quarta riga. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un'ottava sopra la nota scritta, quindi il Sol scritto è il tasto del Sol un'ottava più in alto. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    "Many flute methods start with B flat, A and G and go down into the low octave from there. Here you read the F major scale from the F in the first space up to the F on the top line, with the key signature's flat on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        "Molti metodi per flauto traverso cominciano con Si bemolle, La e Sol e da lì scendono nell'ottava grave. Qui leggi la scala di Fa maggiore dal Fa nel primo spazio fino al Fa sulla quinta riga, con il bemolle dell'armatura sulla terza riga. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'The clarinet starts in its low register, fingered by the left hand alone: G on the second line is open, and for F, E, D and C the thumb and the fingers join one after another. Five notes from the C below the staff up to G. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "Il clarinetto comincia nel registro grave, con la sola mano sinistra: il Sol sulla seconda riga si suona senza chiudere nessun foro, e per Fa, Mi, Re e Do si aggiungono uno dopo l'altro il pollice e le dita. Cinque note dal Do sotto il pentagramma fino al Sol. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    'The right hand takes you down to the F on the third ledger line below the staff, and at the top the throat notes A and B flat join in, played with the keys at the top of the instrument. Written in F major with one flat, it sounds in E flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'La mano destra ti porta giù fino al Fa sul terzo taglio addizionale sotto il pentagramma, e in alto si aggiungono le note di gola La e Si bemolle, suonate con le chiavi in cima allo strumento. Scritto in Fa maggiore con un bemolle, suona in Mi bemolle maggiore. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.',
    'From the B on the middle line up, the clarinet plays a twelfth higher with the register key: B takes the fingering of low E, C that of low F. Here the notes of G major cross between the two registers; they sound in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "Dal Si sulla terza riga in su il clarinetto suona una dodicesima più in alto grazie al portavoce: il Si ha la diteggiatura del Mi grave, il Do quella del Fa grave. Qui le note di Sol maggiore passano da un registro all'altro; suonano in Fa maggiore. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    'As on the recorder, the left hand plays B, A and G first. C above takes the middle finger alone, and D is the fingering of low D with the octave key. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a major sixth below the written note, so the written C is the E flat key below it. The note-name buttons and the letter keys answer with the written name.':
        "Come sul flauto dolce, la mano sinistra suona prima Si, La e Sol. Il Do sopra si suona con il solo medio, e il Re è la diteggiatura del Re grave con la chiave d'ottava. Le note vanno dal Sol sulla seconda riga fino al Re sulla quarta riga. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: una sesta maggiore sotto la nota scritta, quindi il Do scritto è il tasto del Mi bemolle più in basso. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    'The fingerings are those of the alto saxophone; only the tenor sounds lower. One octave from the D below the staff up to the D on the fourth line: low D with all six fingers down, the high one the same with the octave key. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave and a whole tone below the written note, so the written D is the C key an octave lower. The note-name buttons and the letter keys answer with the written name.':
        "Le diteggiature sono quelle del sassofono contralto; il tenore suona soltanto più grave. Un'ottava dal Re sotto il pentagramma fino al Re sulla quarta riga: il Re grave con tutte e sei le dita abbassate, quello acuto allo stesso modo, con la chiave d'ottava. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un'ottava e un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do un'ottava più in basso. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.",
    'The C below the staff and the G on the second line need no valve, only the lips; D takes the first and third valves, E the first and second, F the first. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Il Do sotto il pentagramma e il Sol sulla seconda riga non hanno bisogno di pistoni, solo delle labbra; il Re vuole il primo e il terzo pistone, il Mi il primo e il secondo, il Fa il primo. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.',
    'Below C the valves take you down to the G below the second ledger line; above, firmer lips take you up to the C in the third space. Eleven notes, written in C major, sounding in B flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Sotto il Do i pistoni ti portano giù fino al Sol sotto il secondo taglio addizionale; sopra, con le labbra più tese, sali fino al Do nel terzo spazio. Undici note, scritte in Do maggiore, che suonano in Si bemolle maggiore. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: un tono sotto la nota scritta, quindi il Re scritto è il tasto del Do. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.',
    'The horn reads the treble clef and sounds a fifth lower. Beginners start in the middle register, from the C below the staff up to the C in the third space: written in C major, sounding in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a fifth below the written note, so the written C is the F key below it. The note-name buttons and the letter keys answer with the written name.':
        'Il corno legge la chiave di violino e suona una quinta sotto. Chi comincia parte dal registro medio, dal Do sotto il pentagramma fino al Do nel terzo spazio: scritto in Do maggiore, suona in Fa maggiore. Sulla tastiera MIDI o sul pianoforte dello schermo rispondi con il suono reale: una quinta sotto la nota scritta, quindi il Do scritto è il tasto del Fa più in basso. I pulsanti con i nomi delle note e i tasti del computer rispondono con il nome scritto.',
    'Before a finger touches a string you bow the four open strings: G below two ledger lines under the staff, D just below the bottom line, A in the second space and E in the fourth space. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Prima che un dito tocchi una corda, suoni con l'arco le quattro corde vuote: il Sol appena sotto il secondo taglio addizionale, il Re subito sotto la prima riga, il La nel secondo spazio e il Mi nel quarto spazio. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'First position on the two upper strings: on the A string the fingers play B, C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key signature count for every F, C and G. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Prima posizione sulle due corde più acute: sulla corda di La le dita suonano Si, Do diesis e Re, sulla corda di Mi Fa diesis, Sol diesis e La. I tre diesis dell'armatura valgono per ogni Fa, Do e Sol. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'The viola reads the alto clef, with middle C on the middle line. The open G string stands in the first space, the D string in the third. In first position you add A, B, C and E, F sharp, G: the G major scale up to the G on the top line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'La viola legge la chiave di contralto, con il Do centrale sulla terza riga. La corda vuota di Sol sta nel primo spazio, quella di Re nel terzo. In prima posizione aggiungi La, Si, Do e Mi, Fa diesis, Sol: la scala di Sol maggiore fino al Sol sulla quinta riga. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.',
    "The viola's lowest string, C, stands below the first ledger line under the staff, and D on that line. One octave of C major on the C and G strings, up to middle C on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        "La corda più grave della viola, il Do, sta sotto il primo taglio addizionale sotto il pentagramma, e il Re su quel taglio. Un'ottava di Do maggiore sulle corde di Do e di Sol, fino al Do centrale sulla terza riga. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'The cello reads mostly in the bass clef. The open D string sits on the middle line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. C sharp sits on the ledger line above the staff. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Il violoncello legge soprattutto in chiave di basso. La corda vuota di Re sta sulla terza riga, quella di La sulla quinta; le dita aggiungono Mi, Fa diesis, Sol e Si, Do diesis, Re. Il Do diesis sta sul taglio addizionale sopra il pentagramma. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.',
    'Higher up the A string the cello changes to the tenor clef, so that the notes do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A string on the middle line. One octave of D major from that A up to the A above the first ledger line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Più in alto sulla corda di La il violoncello passa alla chiave di tenore, così le note non salgono su tanti tagli addizionali. Qui il Do centrale sta sulla quarta riga, la corda vuota di La sulla terza. Un'ottava di Re maggiore da quel La fino al La sopra il primo taglio addizionale. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'The guitar reads the treble clef with a small 8 below it. The open B string sits on the middle line, and you fret C and D at the first and third frets; the open high E string sits in the top space, F and G at the first and third frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "La chitarra legge la chiave di violino con un piccolo 8 sotto. La corda vuota di Si sta sulla terza riga, e il Do e il Re li premi al primo e al terzo tasto; la corda vuota di Mi acuto sta nel quarto spazio, il Fa e il Sol al primo e al terzo tasto. Le note suonano un'ottava sotto rispetto a come le mostrerebbe la chiave senza l'8: sulla tastiera MIDI o sul pianoforte dello schermo suoni il tasto un'ottava più in basso, e i nomi delle note restano gli stessi.",
    'Now the middle strings join in: the open D string below the staff with E and F, the open G string on the second line with A. Eleven notes of C major from D up to the G above the staff, all in first position. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "Ora si aggiungono le corde centrali: la corda vuota di Re sotto il pentagramma con Mi e Fa, la corda vuota di Sol sulla seconda riga con il La. Undici note di Do maggiore dal Re fino al Sol sopra il pentagramma, tutte in prima posizione. Le note suonano un'ottava sotto rispetto a come le mostrerebbe la chiave senza l'8: sulla tastiera MIDI o sul pianoforte dello schermo suoni il tasto un'ottava più in basso, e i nomi delle note restano gli stessi.",
    'The bass guitar reads the bass clef with an 8 below it. The open E string sits on the first ledger line below the staff, the A string in the first space, the D string on the middle line and the G string in the top space; the notes in between lie on the first four frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "Il basso elettrico legge la chiave di basso con un 8 sotto. La corda vuota di Mi sta sul primo taglio addizionale sotto il pentagramma, quella di La nel primo spazio, quella di Re sulla terza riga e quella di Sol nel quarto spazio; le note in mezzo stanno sui primi quattro tasti. Le note suonano un'ottava sotto rispetto a come le mostrerebbe la chiave senza l'8: sulla tastiera MIDI o sul pianoforte dello schermo suoni il tasto un'ottava più in basso, e i nomi delle note restano gli stessi.",
    'A singer sings the note the piano plays. The soprano voice reads the treble clef; here the G major scale from the D below the staff up to the G above the top line, with the F sharp of the key signature. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Chi canta intona la nota che suona il pianoforte. La voce di soprano legge la chiave di violino; qui la scala di Sol maggiore dal Re sotto il pentagramma fino al Sol sopra la quinta riga, con il Fa diesis dell'armatura. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    'The alto voice reads the treble clef too, but lies lower: its low notes stand below the staff, A on the second ledger line, B above it and middle C on the first. Eleven notes from that A up to the D on the fourth line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Anche la voce di contralto legge la chiave di violino, ma sta più in basso: le sue note gravi sono sotto il pentagramma, il La sul secondo taglio addizionale, il Si appena sopra e il Do centrale sul primo. Undici note da quel La fino al Re sulla quarta riga. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.',
    'Tenors read the treble clef with an 8 below it. The C on the ledger line below the staff is the C an octave below middle C, and the C in the third space is middle C. The F major scale from that low C up to the F on the top line. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "I tenori leggono la chiave di violino con un 8 sotto. Il Do sul taglio addizionale sotto il pentagramma è il Do un'ottava sotto il Do centrale, e il Do nel terzo spazio è il Do centrale. La scala di Fa maggiore da quel Do grave fino al Fa sulla quinta riga. Le note suonano un'ottava sotto rispetto a come le mostrerebbe la chiave senza l'8: sulla tastiera MIDI o sul pianoforte dello schermo suoni il tasto un'ottava più in basso, e i nomi delle note restano gli stessi.",
    'The bass voice reads the bass clef, from the G on the bottom line up to middle C on the ledger line above. The sharp of the key signature sits on the fourth line and turns every F into F sharp. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "La voce di basso legge la chiave di basso, dal Sol sulla prima riga fino al Do centrale sul taglio addizionale sopra. Il diesis dell'armatura sta sulla quarta riga e trasforma ogni Fa in Fa diesis. Le note suonano come sono scritte: sulla tastiera MIDI o sul pianoforte dello schermo il tasto è proprio la nota scritta.",
    # Intervals and chords
    'Two notes stacked: a line and the space next to it make a second; two lines or two spaces next to each other make a third. Whether it is minor or major shows in the distance between the keys.':
        "Due note una sopra l'altra: una riga e lo spazio accanto formano una seconda; due righe o due spazi vicini formano una terza. Se è minore o maggiore lo dice la distanza tra i tasti.",
    'A fifth reaches from line to line (or space to space) with one in between, a fourth from a line to a space. Both sound open and hollow; F to B is the augmented fourth.':
        "Una quinta va da riga a riga (o da spazio a spazio) saltandone una in mezzo, una quarta da una riga a uno spazio. Tutte e due suonano aperte e vuote; da Fa a Si c'è la quarta aumentata.",
    'Three notes on three lines or in three spaces stacked like a snowman: a triad in root position, its root at the bottom. In C major, C, F and G are major triads.':
        'Tre note su tre righe o in tre spazi, impilate come un pupazzo di neve: una triade allo stato fondamentale, con la fondamentale in basso. In Do maggiore le triadi di Do, Fa e Sol sono maggiori.',
    'The wide intervals: an octave joins two notes of the same name, a seventh lies one step below it, a sixth two. Count the lines and spaces from the bottom up.':
        "Gli intervalli larghi: l'ottava unisce due note con lo stesso nome, la settima sta un grado sotto, la sesta due. Conta righe e spazi dal basso verso l'alto.",
    'The same intervals for the left hand: from the second to the octave between the C in the second space and middle C.':
        "Gli stessi intervalli per la mano sinistra: dalla seconda all'ottava, tra il Do nel secondo spazio e il Do centrale.",
    'Major has a major third at the bottom, minor a minor one; the fifth is perfect in both. In C major, D, E and A are minor triads.':
        'La triade maggiore ha in basso una terza maggiore, quella minore una terza minore; la quinta è giusta in tutte e due. In Do maggiore le triadi di Re, Mi e La sono minori.',
    'Major and minor triads in root position for the left hand, from the F below the staff up to the D above middle C.':
        'Triadi maggiori e minori allo stato fondamentale per la mano sinistra, dal Fa sotto il pentagramma fino al Re sopra il Do centrale.',
    'The lower note in the bass clef, the upper one in the treble clef: count across middle C, which lies between the two staffs.':
        'La nota più grave in chiave di basso, quella più acuta in chiave di violino: conta passando per il Do centrale, che sta tra i due pentagrammi.',
    'F sharp and C sharp from the key signature change the intervals: D to F sharp is a major third, G to C sharp an augmented fourth.':
        "Il Fa diesis e il Do diesis dell'armatura cambiano gli intervalli: da Re a Fa diesis c'è una terza maggiore, da Sol a Do diesis una quarta aumentata.",
    'Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented fourth, B flat to D the major third above the home note.':
        "Due bemolli, Si bemolle e Mi bemolle, in chiave di basso: da Mi bemolle a La c'è la quarta aumentata, da Si bemolle a Re la terza maggiore sopra la tonica.",
    'With the root on top, the third is in the bass: the first inversion. The two upper notes are then a fourth apart.':
        "Con la fondamentale in alto, al basso c'è la terza: è il primo rivolto. Le due note superiori sono allora a distanza di quarta.",
    'The fifth in the bass: the second inversion. A fourth lies at the bottom, a third above it.':
        "La quinta al basso: il secondo rivolto. In basso c'è una quarta, sopra una terza.",
    'Two minor thirds stacked make the diminished triad (B-D-F), two major thirds the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the note.':
        "Due terze minori una sopra l'altra formano la triade diminuita (Si-Re-Fa), due terze maggiori quella aumentata (Do-Mi-Sol diesis). Il Sol diesis è scritto come alterazione davanti alla nota.",
    'The triads of the A major scale in root position and first inversion: A, D and E are major, B, C sharp and F sharp minor, G sharp diminished.':
        'Le triadi della scala di La maggiore allo stato fondamentale e in primo rivolto: quelle di La, Re e Mi sono maggiori, quelle di Si, Do diesis e Fa diesis minori, quella di Sol diesis diminuita.',
    'Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for the left hand, in root position and first inversion.':
        'Quattro diesis: Fa diesis, Do diesis, Sol diesis e Re diesis. Le triadi di Mi maggiore per la mano sinistra, allo stato fondamentale e in primo rivolto.',
    'Four flats on the grand staff: the triads of A flat major stand in both staffs and also reach across middle C, in all three positions.':
        'Quattro bemolli sul doppio pentagramma: le triadi di La bemolle maggiore stanno in tutti e due i pentagrammi e passano anche a cavallo del Do centrale, in tutte e tre le posizioni.',
    'A major triad with a minor seventh on top: four notes on four lines or in four spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in the bass.':
        'Una triade maggiore con sopra una settima minore: quattro note su quattro righe o in quattro spazi. Sol7, Do7 e Re7 in tutte e quattro le posizioni; nel terzo rivolto la settima è al basso.',
    'The seventh chords of the F major scale in root position: major sevenths on F and B flat, minor sevenths on G, A and D, the dominant seventh on C and the half-diminished seventh on E.':
        'Gli accordi di settima della scala di Fa maggiore allo stato fondamentale: settima maggiore su Fa e Si bemolle, settima minore su Sol, La e Re, settima di dominante su Do e settima semidiminuita su Mi.',
    'Seventh chords of G major for the left hand, in root position and first inversion: with the third in the bass, the seventh and the root make a second at the top.':
        'Accordi di settima di Sol maggiore per la mano sinistra, allo stato fondamentale e in primo rivolto: con la terza al basso, la settima e la fondamentale formano in alto una seconda.',
    'Three flats on the grand staff: major, minor and dominant seventh chords in every position. Here you name each chord instead of playing it.':
        'Tre bemolli sul doppio pentagramma: accordi maggiori, minori e di settima di dominante in ogni posizione. Qui dai un nome a ogni accordo invece di suonarlo.',
    # Rhythm
    'The first rhythm in 4/4 time: quarter notes and half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a half note lasts two beats.':
        'Il primo ritmo in 4/4: semiminime e minime. Conta insieme al metronomo, 1 2 3 4, e suona proprio sul clic; una minima dura due movimenti.',
    'A quarter rest is one beat of silence: count it, but do not play. Quarters, halves and quarter rests in 4/4 time.':
        'La pausa di semiminima è un movimento di silenzio: contala, ma non suonare. Semiminime, minime e pause di semiminima in 4/4.',
    'The whole note sounds through the whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters and halves.':
        'La semibreve suona per tutta la battuta di 4/4, quattro movimenti; la pausa di minima fa silenzio per due movimenti. Con semiminime e minime.',
    'Two beats to the bar, stressed on one, as in a march: quarters, halves and quarter rests in 2/4 time.':
        "Due movimenti per battuta, con l'accento sull'uno, come in una marcia: semiminime, minime e pause di semiminima in 2/4.",
    'Three beats to the bar, as in a waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time.':
        'Tre movimenti per battuta, come in un valzer: 1 2 3. Semiminime, minime e pause di semiminima in 3/4.',
    'Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths under one beam, with quarters and halves in 4/4 time.':
        'Due crome si dividono un movimento: conta 1 e 2 e 3 e 4 e. Coppie di crome unite da una travatura, con semiminime e minime in 4/4.',
    'Eighths, quarters, halves and quarter rests in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat.':
        'Crome, semiminime, minime e pause di semiminima in 3/4: le crome sono unite a coppie da una travatura, una per ogni movimento.',
    'A dot makes a note half as long again: the dotted half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths.':
        'Il punto allunga la nota della metà del suo valore: la minima puntata dura tre movimenti e riempie una battuta di 3/4. Con semiminime, minime e crome.',
    'An eighth rest is silent for half a beat. When it stands on the beat, the note after it comes on the and: 1 and.':
        'La pausa di croma fa silenzio per mezzo movimento. Quando cade sul movimento, la nota che segue arriva sulla «e»: 1 e.',
    'A dotted quarter lasts a beat and a half; the eighth after it comes on the and of the second beat: 1 2 and.':
        'La semiminima puntata dura un movimento e mezzo; la croma che segue arriva sulla «e» del secondo movimento: 1 2 e.',
    'A tie joins two notes of the same pitch into one sound: play the first and hold it through the second. Long values that reach over the middle of the bar or over a beat are written this way.':
        'La legatura di valore unisce due note della stessa altezza in un solo suono: suona la prima e tienila per tutta la durata della seconda. Così si scrivono i valori lunghi che scavalcano la metà della battuta o un movimento.',
    'Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters in 2/4 time, slowly.':
        'Quattro semicrome si dividono un movimento: conta 1 e e e. Semicrome, crome e semiminime in 2/4, lentamente.',
    'In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The metronome clicks the dotted quarter.':
        'In 6/8 ci sono due movimenti di tre crome ciascuno: 1 2 3 4 5 6. Il metronomo batte la semiminima puntata.',
    'One beat of three eighths to the bar, swinging like a fast waltz. The metronome clicks the dotted quarter.':
        'Un solo movimento di tre crome per battuta, che dondola come un valzer veloce. Il metronomo batte la semiminima puntata.',
    'A triplet divides one beat into three equal eighths: tri-po-let. Change between triplets, pairs of eighths and quarters.':
        'La terzina divide un movimento in tre crome uguali: ter-zi-na. Alterna terzine, coppie di crome e semiminime.',
    'A note on a weak beat that sounds on over the strong one: the half note on two holds through three. Play on two, keep counting and do not play again on three.':
        'Una nota su un movimento debole che continua a suonare sopra quello forte: la minima sul due dura anche per il tre. Suona sul due, continua a contare e sul tre non suonare di nuovo.',
    'A dotted eighth lasts three sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With eighths and quarters.':
        'La croma puntata dura tre semicrome; la semicroma che segue arriva subito prima del movimento successivo: 1 - - e. Con crome e semiminime.',
    'Rhythm and pitch together: the five notes C to G in the treble clef in quarters, halves and wholes. The note must be right and come on time.':
        'Ritmo e altezza insieme: le cinque note da Do a Sol in chiave di violino, in semiminime, minime e semibrevi. La nota deve essere giusta e arrivare a tempo.',
    'The five notes C to G in 3/4 time with eighths and dotted halves.':
        'Le cinque note da Do a Sol in 3/4, con crome e minime puntate.',
    'The five notes C to G with dotted quarters and eighths in 4/4 time.':
        'Le cinque note da Do a Sol in 4/4, con semiminime puntate e crome.',
    'The five notes C to G in 6/8 time: two beats of three eighths, dotted quarters and quarters with eighths.':
        'Le cinque note da Do a Sol in 6/8: due movimenti di tre crome, semiminime puntate e semiminime con crome.',
}
