"""Lesson names and descriptions in the language "fr", by their English text.

Read by make_lessons.py; an empty text leaves the lesson's book English.
"""

EXAM = ' Examen : {right} questions en {time} secondes, {lives} vies.'
RHYTHM = ' Tempo : de {low} à {high} noires par minute{dotted}. Examen : {bars} mesures, {lives} vies.'
DOTTED = ' (noire pointée de {low} à {high})'

NAMES = {
    # Treble clef
    'Middle C, D and E': 'Do central, Ré et Mi',
    'Five notes: C to G': 'Cinq notes : de Do à Sol',
    'G and its neighbours: G to D': 'Le Sol et ses voisines : de Sol à Ré',
    'One octave: C to C': 'Une octave : de Do à Do',
    'The lines: E, G, B, D, F': 'Les lignes : Mi, Sol, Si, Ré, Fa',
    'The spaces: D, F, A, C, E, G': 'Les interlignes : Ré, Fa, La, Do, Mi, Sol',
    'Lines and spaces': 'Lignes et interlignes',
    'Skips along the chord': "Sauts dans l'accord",
    'Ledger lines below: down to G': "Lignes supplémentaires en dessous : jusqu'au Sol",
    'Ledger lines above: up to E': "Lignes supplémentaires au-dessus : jusqu'au Mi",
    'Two octaves: C to C': 'Deux octaves : de Do à Do',
    'Lines only: from middle C to high C': 'Rien que les lignes : du Do central au Do aigu',
    'Sharps: C sharp, F sharp and G sharp': 'Les dièses : Do dièse, Fa dièse et Sol dièse',
    'Flats: E flat, A flat and B flat': 'Les bémols : Mi bémol, La bémol et Si bémol',
    'G major with its key signature': 'Sol majeur avec son armure',
    'F major with its key signature': 'Fa majeur avec son armure',
    'Sharps and flats with ledger lines': 'Dièses et bémols avec lignes supplémentaires',
    'A tune in a new key': 'Une mélodie dans une autre tonalité',
    'The whole treble clef': 'Toute la clé de sol',
    # Bass clef
    'Middle C, B and A': 'Do central, Si et La',
    'F and its neighbours: F to C': 'Le Fa et ses voisines : de Fa à Do',
    'Left hand in C position: C to G': 'Main gauche en position de Do : de Do à Sol',
    'The lines: G, B, D, F, A': 'Les lignes : Sol, Si, Ré, Fa, La',
    'The spaces: F, A, C, E, G, B': 'Les interlignes : Fa, La, Do, Mi, Sol, Si',
    'Ledger lines above: up to F': "Lignes supplémentaires au-dessus : jusqu'au Fa",
    'Ledger lines below: down to C': "Lignes supplémentaires en dessous : jusqu'au Do",
    'Lines only: from low C to middle C': 'Rien que les lignes : du Do grave au Do central',
    'A scale in the key of your choice': 'Une gamme dans la tonalité de ton choix',
    'Bass tune with single sharps and flats': 'Mélodie à la basse avec des altérations isolées',
    'The whole bass clef': 'Toute la clé de fa',
    # Keys
    'C major: no sharps or flats': 'Do majeur : ni dièse ni bémol',
    'G major: one sharp (F sharp)': 'Sol majeur : un dièse (Fa dièse)',
    'F major: one flat (B flat)': 'Fa majeur : un bémol (Si bémol)',
    'D major: two sharps (F sharp, C sharp)': 'Ré majeur : deux dièses (Fa dièse, Do dièse)',
    'B flat major: two flats (B flat, E flat)': 'Si bémol majeur : deux bémols (Si bémol, Mi bémol)',
    'D major in the bass clef': 'Ré majeur en clé de fa',
    'A major: three sharps': 'La majeur : trois dièses',
    'E flat major in the bass clef: three flats': 'Mi bémol majeur en clé de fa : trois bémols',
    'E major: four sharps': 'Mi majeur : quatre dièses',
    'A flat major in the bass clef: four flats': 'La bémol majeur en clé de fa : quatre bémols',
    'Both hands in D major': 'Les deux mains en Ré majeur',
    'B major: five sharps': 'Si majeur : cinq dièses',
    'D flat major: five flats': 'Ré bémol majeur : cinq bémols',
    'D major on the grand staff': 'Ré majeur sur la double portée',
    'A scale of your choice in the bass clef': 'Une gamme de ton choix en clé de fa',
    'Key and staff of your choice': 'Tonalité et portée de ton choix',
    'Both hands in a key of your choice': 'Les deux mains dans une tonalité de ton choix',
    'A new key without a key signature': 'Une autre tonalité, sans armure',
    'A flat major on the grand staff': 'La bémol majeur sur la double portée',
    'B major in the bass clef with ledger lines': 'Si majeur en clé de fa avec lignes supplémentaires',
    # Basic course
    'Right hand: middle C to G': 'Main droite : du Do central au Sol',
    'Left hand: F up to middle C': 'Main gauche : du Fa au Do central',
    'Treble clef: G to D': 'Clé de sol : de Sol à Ré',
    'Bass clef: C to G': 'Clé de fa : de Do à Sol',
    'Treble clef: one octave': 'Clé de sol : une octave',
    'Bass clef: one octave': 'Clé de fa : une octave',
    'Lines and spaces (clef of your choice)': 'Lignes et interlignes (clé de ton choix)',
    'Around middle C': 'Autour du Do central',
    'Skips along the C major chord': "Sauts dans l'accord de Do majeur",
    'Ledger lines above the treble staff': 'Lignes supplémentaires au-dessus, en clé de sol',
    'Ledger lines below the bass staff': 'Lignes supplémentaires en dessous, en clé de fa',
    'Wide range (clef of your choice)': 'Grande étendue (clé de ton choix)',
    'Both hands in C position': 'Les deux mains en position de Do',
    'Sharps and flats in the treble clef': 'Dièses et bémols en clé de sol',
    'Sharps and flats in the bass clef': 'Dièses et bémols en clé de fa',
    'G major: one sharp': 'Sol majeur : un dièse',
    'F major in the bass clef: one flat': 'Fa majeur en clé de fa : un bémol',
    'Both hands in G major': 'Les deux mains en Sol majeur',
    'Bass melody with accidentals written out': 'Mélodie à la basse, altérations devant les notes',
    'Grand staff with ledger lines': 'Double portée avec lignes supplémentaires',
    'All notes, all leaps': 'Toutes les notes, tous les sauts',
    # Clefs: alto and tenor
    'Alto clef: middle C on the middle line': "Clé d'ut 3 : le Do central sur la ligne du milieu",
    'Alto clef: down from middle C to F': "Clé d'ut 3 : du Do central en descendant jusqu'au Fa",
    'Alto clef: up from middle C to G': "Clé d'ut 3 : du Do central en montant jusqu'au Sol",
    'Alto clef: the lines F, A, C, E, G': "Clé d'ut 3 : les lignes Fa, La, Do, Mi, Sol",
    'Alto clef: the spaces E, G, B, D, F, A': "Clé d'ut 3 : les interlignes Mi, Sol, Si, Ré, Fa, La",
    'Alto clef: lines and spaces': "Clé d'ut 3 : lignes et interlignes",
    'Alto clef: ledger lines down to C': "Clé d'ut 3 : lignes supplémentaires jusqu'au Do grave",
    'Alto clef: ledger lines up to E': "Clé d'ut 3 : lignes supplémentaires jusqu'au Mi aigu",
    "The viola's open strings: C, G, D, A": "Les cordes à vide de l'alto : Do, Sol, Ré, La",
    'Alto clef: D major with two sharps': "Clé d'ut 3 : Ré majeur avec deux dièses",
    'Alto clef: F major with one flat': "Clé d'ut 3 : Fa majeur avec un bémol",
    'The whole alto clef with sharps and flats': "Toute la clé d'ut 3 avec dièses et bémols",
    'Tenor clef: middle C on the fourth line': "Clé d'ut 4 : le Do central sur la 4e ligne",
    'Tenor clef: down from middle C to F': "Clé d'ut 4 : du Do central en descendant jusqu'au Fa",
    'Tenor clef: up from D on the bottom line': "Clé d'ut 4 : en montant depuis le Ré de la 1re ligne",
    'Tenor clef: the lines D, F, A, C, E': "Clé d'ut 4 : les lignes Ré, Fa, La, Do, Mi",
    'Tenor clef: the spaces C, E, G, B, D, F': "Clé d'ut 4 : les interlignes Do, Mi, Sol, Si, Ré, Fa",
    'Tenor clef: lines and spaces': "Clé d'ut 4 : lignes et interlignes",
    'Tenor clef: ledger lines up to C': "Clé d'ut 4 : lignes supplémentaires jusqu'au Do aigu",
    'Tenor clef: ledger lines down to G': "Clé d'ut 4 : lignes supplémentaires jusqu'au Sol grave",
    'Tenor clef: two octaves': "Clé d'ut 4 : deux octaves",
    'Tenor clef: D major with two sharps': "Clé d'ut 4 : Ré majeur avec deux dièses",
    'Tenor clef: B flat major with two flats': "Clé d'ut 4 : Si bémol majeur avec deux bémols",
    'The whole tenor clef with sharps and flats': "Toute la clé d'ut 4 avec dièses et bémols",
    # Clefs: an octave lower
    'Treble 8vb: G on the second line': 'Clé de sol octaviée : le Sol sur la 2e ligne',
    'Treble 8vb: G to D': 'Clé de sol octaviée : de Sol à Ré',
    'Treble 8vb: D to A': 'Clé de sol octaviée : de Ré à La',
    'Treble 8vb: the lines E, G, B, D, F': 'Clé de sol octaviée : les lignes Mi, Sol, Si, Ré, Fa',
    'Treble 8vb: the spaces D, F, A, C, E, G': 'Clé de sol octaviée : les interlignes Ré, Fa, La, Do, Mi, Sol',
    'Treble 8vb: lines and spaces': 'Clé de sol octaviée : lignes et interlignes',
    'Treble 8vb: ledger lines below, the bass strings': 'Clé de sol octaviée : les cordes graves sous la portée',
    'Treble 8vb: ledger lines up to C': "Clé de sol octaviée : lignes supplémentaires jusqu'au Do aigu",
    "The guitar's open strings": 'Les cordes à vide de la guitare',
    'Treble 8vb: G major with one sharp': 'Clé de sol octaviée : Sol majeur avec un dièse',
    'Treble 8vb: F major with one flat': 'Clé de sol octaviée : Fa majeur avec un bémol',
    'The whole treble 8vb clef with sharps and flats': 'Toute la clé de sol octaviée avec dièses et bémols',
    'Bass 8vb: F between the dots': 'Clé de fa octaviée : le Fa entre les deux points',
    'Bass 8vb: B to F': 'Clé de fa octaviée : de Si à Fa',
    'Bass 8vb: G to D': 'Clé de fa octaviée : de Sol à Ré',
    'Bass 8vb: the lines G, B, D, F, A': 'Clé de fa octaviée : les lignes Sol, Si, Ré, Fa, La',
    'Bass 8vb: the spaces F, A, C, E, G, B': 'Clé de fa octaviée : les interlignes Fa, La, Do, Mi, Sol, Si',
    'Bass 8vb: lines and spaces': 'Clé de fa octaviée : lignes et interlignes',
    'Bass 8vb: ledger lines below, the E string': 'Clé de fa octaviée : la corde de Mi sous la portée',
    'Bass 8vb: ledger lines up to G': "Clé de fa octaviée : lignes supplémentaires jusqu'au Sol aigu",
    "The bass's open strings": 'Les cordes à vide de la basse',
    'Bass 8vb: G major with one sharp': 'Clé de fa octaviée : Sol majeur avec un dièse',
    'Bass 8vb: E flat major with three flats': 'Clé de fa octaviée : Mi bémol majeur avec trois bémols',
    'The whole bass 8vb clef with sharps and flats': 'Toute la clé de fa octaviée avec dièses et bémols',
    # Minor keys
    'A natural minor': 'La mineur naturel',
    'E natural minor: one sharp (F sharp)': 'Mi mineur naturel : un dièse (Fa dièse)',
    'D natural minor: one flat (B flat)': 'Ré mineur naturel : un bémol (Si bémol)',
    'A minor in the bass clef': 'La mineur en clé de fa',
    'A harmonic minor: the G sharp': 'La mineur harmonique : le Sol dièse',
    'E harmonic minor: D sharp beside the F sharp': 'Mi mineur harmonique : le Ré dièse à côté du Fa dièse',
    'D harmonic minor in the bass clef': 'Ré mineur harmonique en clé de fa',
    'A melodic minor': 'La mineur mélodique',
    'G harmonic minor: two flats and the F sharp': 'Sol mineur harmonique : deux bémols et le Fa dièse',
    'B harmonic minor: two sharps and the A sharp': 'Si mineur harmonique : deux dièses et le La dièse',
    'F sharp harmonic minor: the E sharp': 'Fa dièse mineur harmonique : le Mi dièse',
    'C harmonic minor on the grand staff': 'Do mineur harmonique sur la double portée',
    'Harmonic minor in the key of your choice': 'Mineur harmonique dans la tonalité de ton choix',
    # Instruments
    'Soprano recorder: G, A, B, C and D': 'Flûte à bec soprano : Sol, La, Si, Do et Ré',
    'Soprano recorder: down to low C': "Flûte à bec soprano : jusqu'au Do grave",
    'Flute: F major in the first octave': 'Flûte traversière : Fa majeur dans la première octave',
    'Clarinet in B flat: C to G': 'Clarinette en Si bémol : de Do à Sol',
    'Clarinet in B flat: the low register in F major': 'Clarinette en Si bémol : le registre grave en Fa majeur',
    'Clarinet in B flat: across the break': 'Clarinette en Si bémol : franchir le passage',
    'Alto saxophone in E flat: G, A, B, C and D': 'Saxophone alto en Mi bémol : Sol, La, Si, Do et Ré',
    'Tenor saxophone in B flat: D to D': 'Saxophone ténor en Si bémol : de Ré à Ré',
    'Trumpet in B flat: C to G': 'Trompette en Si bémol : de Do à Sol',
    'Trumpet in B flat: from low G to high C': 'Trompette en Si bémol : du Sol grave au Do aigu',
    'Horn in F: C major in the middle register': 'Cor en Fa : Do majeur dans le médium',
    'Violin: the open strings G, D, A, E': 'Violon : les cordes à vide Sol, Ré, La, Mi',
    'Violin: A major on the A and E strings': 'Violon : La majeur sur les cordes de La et de Mi',
    'Viola: G major on the G and D strings': 'Alto : Sol majeur sur les cordes de Sol et de Ré',
    'Viola: C major from the C string': 'Alto : Do majeur depuis la corde de Do',
    'Cello: D major on the D and A strings': 'Violoncelle : Ré majeur sur les cordes de Ré et de La',
    'Cello in the tenor clef: D major on the A string': "Violoncelle en clé d'ut 4 : Ré majeur sur la corde de La",
    'Guitar: the B and high E strings': 'Guitare : les cordes de Si et de Mi aigu',
    'Guitar: first position on the D, G, B and E strings': 'Guitare : 1re position sur les cordes de Ré, Sol, Si et Mi',
    'Bass guitar: first position': 'Guitare basse : première position',
    'Soprano voice: G major from D to G': 'Voix de soprano : Sol majeur de Ré à Sol',
    'Alto voice: down to A': "Voix d'alto : jusqu'au La grave",
    'Tenor voice: F major in the treble 8vb clef': 'Voix de ténor : Fa majeur en clé de sol octaviée',
    'Bass voice: G major in the bass clef': 'Voix de basse : Sol majeur en clé de fa',
    # Intervals and chords
    'Seconds and thirds': 'Secondes et tierces',
    'Fourths and fifths': 'Quartes et quintes',
    'Major triads in root position': "Accords parfaits majeurs à l'état fondamental",
    'Sixths, sevenths and octaves': 'Sixtes, septièmes et octaves',
    'Intervals in the bass clef': 'Intervalles en clé de fa',
    'Major and minor in root position': "Majeur et mineur à l'état fondamental",
    'Triads in the bass clef': 'Accords parfaits en clé de fa',
    'Intervals on the grand staff': 'Intervalles sur la double portée',
    'Intervals in D major: two sharps': 'Intervalles en Ré majeur : deux dièses',
    'Intervals in B flat major in the bass clef': 'Intervalles en Si bémol majeur, en clé de fa',
    'Triads: the first inversion': 'Accords : le premier renversement',
    'Triads: the second inversion': 'Accords : le deuxième renversement',
    'Diminished and augmented': 'Accords diminués et augmentés',
    'Triads in A major: three sharps': 'Accords en La majeur : trois dièses',
    'Triads in E major in the bass clef': 'Accords en Mi majeur en clé de fa',
    'Triads in A flat major on the grand staff': 'Accords en La bémol majeur sur la double portée',
    'Dominant seventh chords': 'Accords de septième de dominante',
    'Seventh chords in F major': 'Accords de septième en Fa majeur',
    'Seventh chords in the bass clef': 'Accords de septième en clé de fa',
    'Naming chords in E flat major': 'Nommer les accords en Mi bémol majeur',
    # Rhythm
    'Quarters and halves': 'Noires et blanches',
    'Quarter rests': 'Le soupir',
    'Whole notes and half rests': 'Rondes et demi-pauses',
    'Two-four time': 'La mesure à 2/4',
    'Three-four time': 'La mesure à 3/4',
    'Eighth notes': 'Les croches',
    'Eighths in three-four': 'Croches à 3/4',
    'Dotted halves': 'Blanches pointées',
    'Eighth rests': 'Le demi-soupir',
    'Dotted quarter and eighth': 'Noire pointée et croche',
    'Ties': 'Les liaisons',
    'Sixteenth notes': 'Les doubles croches',
    'Six-eight time': 'La mesure à 6/8',
    'Three-eight time': 'La mesure à 3/8',
    'Eighth-note triplets': 'Triolets de croches',
    'Syncopation': 'La syncope',
    'Dotted eighth and sixteenth': 'Croche pointée et double croche',
    'Notes in time: quarters and halves': 'Notes en mesure : noires et blanches',
    'Notes in time: eighths in three': 'Notes en mesure : croches à 3/4',
    'Notes in time: dotted quarters': 'Notes en mesure : noires pointées',
    'Notes in time: six-eight': 'Notes en mesure : à 6/8',
}

DESCRIPTIONS = {
    # Treble clef
    'A gentle start: middle C on the ledger line below the staff, D just under the bottom line and E on it. Only three neighbours, so you learn to tell them apart for sure.':
        'Un début en douceur : le Do central sur la ligne supplémentaire sous la portée, le Ré juste sous la 1re ligne et le Mi sur cette ligne. Trois notes voisines seulement, pour que tu apprennes à bien les distinguer.',
    'The right hand in C position. G on the second line joins middle C as your second landmark: the treble clef curls around this line.':
        "La main droite en position de Do. Le Sol de la 2e ligne rejoint le Do central comme deuxième repère : c'est autour de cette ligne que s'enroule la clé de sol.",
    'From G on the second line up to D on the fourth line. The note on the middle line is B, and C sits in the third space just above it.':
        "Du Sol de la 2e ligne jusqu'au Ré de la 4e ligne. La note sur la ligne du milieu est le Si, et le Do se trouve juste au-dessus, dans le 3e interligne.",
    'All the white-key notes from middle C up to the C in the third space, in steps, thirds and fourths.':
        "Toutes les notes naturelles (les touches blanches) du Do central jusqu'au Do du 3e interligne, par degrés conjoints, par tierces et par quartes.",
    'Only the five notes on the lines, from the bottom up E, G, B, D and F. A little sentence helps: Every Good Boy Deserves Fun.':
        'Seulement les cinq notes sur les lignes, de bas en haut Mi, Sol, Si, Ré et Fa. Récite-les comme une comptine : Mi, Sol, Si, Ré, Fa !',
    'Only the notes between the lines: D below the staff, F, A, C and E in the four spaces (they spell FACE) and G above the top line.':
        'Seulement les notes entre les lignes : le Ré sous la portée, Fa, La, Do et Mi dans les quatre interlignes, et le Sol au-dessus de la 5e ligne.',
    'All eleven notes from D below to G above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        "Les onze notes du Ré sous la portée au Sol au-dessus, mélangées. Pour chaque note, demande-toi d'abord : est-elle sur une ligne ou dans un interligne ?",
    'Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; from one line to the next is always a third.':
        "Seulement Do, Mi et Sol, sur deux octaves. Au lieu de degrés conjoints, tu lis des tierces, des quartes et des sixtes ; d'une ligne à la suivante, il y a toujours une tierce.",
    'Below middle C the notes go on: B just under it, A on the second ledger line and G below that. D, E and F help you find your way.':
        "Sous le Do central, les notes continuent : le Si juste en dessous, le La sur la 2e ligne supplémentaire et le Sol encore en dessous. Ré, Mi et Fa t'aident à te repérer.",
    "Above the top line (F) the notes go on: G just above it, A on the first, C on the second and E on the third ledger line, with B and D in between. Count the ledger lines until you don't need to count any more.":
        "Au-dessus de la 5e ligne (Fa), les notes continuent : le Sol juste au-dessus, le La sur la 1re, le Do sur la 2e et le Mi sur la 3e ligne supplémentaire, avec le Si et le Ré entre elles. Compte les lignes supplémentaires jusqu'à ce que tu n'aies plus besoin de les compter.",
    'All the white-key notes from middle C up to the high C on the second ledger line. The leaps can be as wide as a sixth.':
        "Toutes les notes naturelles du Do central jusqu'au Do aigu sur la 2e ligne supplémentaire. Les sauts peuvent aller jusqu'à la sixte.",
    'Every other note, each one on a line: middle C, the five lines of the staff and the first two ledger lines above. From one line to the next is always a third; bigger leaps skip lines.':
        "Une note sur deux, chacune sur une ligne : le Do central, les cinq lignes de la portée et les deux premières lignes supplémentaires au-dessus. D'une ligne à la suivante, il y a toujours une tierce ; pour les plus grands sauts, on saute des lignes.",
    'A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes G sharp. The sign lasts until the end of the bar.':
        "Un dièse hausse une note d'un demi-ton : Do devient Do dièse, Fa devient Fa dièse, Sol devient Sol dièse. Le signe vaut jusqu'à la fin de la mesure.",
    'A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes B flat. The sign lasts until the end of the bar.':
        "Un bémol baisse une note d'un demi-ton : Mi devient Mi bémol, La devient La bémol et Si devient Si bémol. Le signe vaut jusqu'à la fin de la mesure.",
    'The sharp at the start of the line sits on the top line and counts for every F in every octave: in G major you play F sharp, even with no sign in front of the note.':
        'Le dièse à la clé, au début de la ligne, est placé sur la 5e ligne et vaut pour tous les Fa, dans toutes les octaves : en Sol majeur, tu joues Fa dièse, même sans signe devant la note.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'Le bémol à la clé, au début de la ligne, est placé sur la 3e ligne, celle du milieu : en Fa majeur, chaque Si devient Si bémol, dans toutes les octaves et sans signe devant la note.',
    'Sharps and flats over almost two octaves, from the B below middle C up to the A on the first ledger line above the staff. Leaps as wide as a seventh.':
        "Des dièses et des bémols sur presque deux octaves, du Si sous le Do central jusqu'au La sur la 1re ligne supplémentaire au-dessus de la portée. Des sauts jusqu'à la septième.",
    'The notes move to the key you choose, but with no key signature: every sharp and every flat stands right in front of its note. After OK you pick the key on the circle of fifths.':
        'Les notes sont transposées dans la tonalité que tu choisis, mais sans armure : chaque dièse et chaque bémol est écrit juste devant sa note. Après OK, tu choisis la tonalité sur le cercle des quintes.',
    'All the white-key notes from the G below the second ledger line down low up to the E on the third ledger line up high, with leaps of any size: the final test of this book.':
        "Toutes les notes naturelles, du Sol sous la 2e ligne supplémentaire tout en bas jusqu'au Mi sur la 3e ligne supplémentaire tout en haut, avec des sauts de toutes tailles : l'épreuve finale de ce livre.",
    # Bass clef
    'A gentle start in the bass clef: middle C on the ledger line above the staff, B just above the top line and A on it.':
        'Un début en douceur en clé de fa : le Do central sur la ligne supplémentaire au-dessus de la portée, le Si juste au-dessus de la 5e ligne et le La sur cette ligne.',
    'The two dots of the bass clef frame the fourth line: that is where F lives. From F you climb through G, A and B to middle C.':
        "Les deux points de la clé de fa encadrent la 4e ligne : c'est là qu'habite le Fa. Depuis le Fa, tu montes par Sol, La et Si jusqu'au Do central.",
    'One octave below middle C: this C sits in the second space and G in the top space. Only steps from one note to the next.':
        "Une octave sous le Do central : ce Do se trouve dans le 2e interligne, et le Sol dans le 4e, tout en haut. Seulement des degrés conjoints, d'une note à la suivante.",
    'All the white-key notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        "Toutes les notes naturelles du Do du 2e interligne jusqu'au Do central, par degrés conjoints, par tierces et par quartes.",
    'Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine Always). The F line between the dots of the clef is the fourth one.':
        'Seulement les cinq notes sur les lignes, de bas en haut Sol, Si, Ré, Fa et La. La ligne du Fa, entre les deux points de la clé, est la 4e.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces (All Cows Eat Grass) and B above the top line.':
        'Seulement les notes entre les lignes : le Fa sous la portée, La, Do, Mi et Sol dans les quatre interlignes, et le Si au-dessus de la 5e ligne.',
    'All eleven notes from F below to B above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        "Les onze notes du Fa sous la portée au Si au-dessus, mélangées. Pour chaque note, demande-toi d'abord : est-elle sur une ligne ou dans un interligne ?",
    'Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps you read thirds, fourths and sixths.':
        "Seulement Do, Mi et Sol, du Mi sur la 1re ligne supplémentaire jusqu'au Do central. Au lieu de degrés conjoints, tu lis des tierces, des quartes et des sixtes.",
    "Above the top line (A) the notes go on: B just above it, middle C on the first ledger line, then D, E on the second ledger line and F above it. Now the left hand reads up into the treble clef's notes.":
        'Au-dessus de la 5e ligne (La), les notes continuent : le Si juste au-dessus, le Do central sur la 1re ligne supplémentaire, puis le Ré, le Mi sur la 2e ligne supplémentaire et le Fa au-dessus. La main gauche lit maintenant jusque dans les notes de la clé de sol.',
    'Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, then D, and low C on the second ledger line. A and B inside the staff help you find your way.':
        "Sous la 1re ligne (Sol), les notes continuent : le Fa juste en dessous, le Mi sur la 1re ligne supplémentaire, puis le Ré, et le Do grave sur la 2e ligne supplémentaire. Le La et le Si, dans la portée, t'aident à te repérer.",
    'All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth.':
        "Toutes les notes naturelles du Do grave jusqu'au Do central. Les sauts peuvent aller jusqu'à la sixte.",
    'Every other note, each one on a line: the two ledger lines below, the five lines of the staff and middle C. Two neighbours are always a third apart.':
        'Une note sur deux, chacune sur une ligne : les deux lignes supplémentaires du bas, les cinq lignes de la portée et le Do central. Entre deux voisines, il y a toujours une tierce.',
    'The sharp at the start of the line sits on the fourth line, the F, and counts for every F: in G major you play F sharp, even with no sign in front of the note.':
        'Le dièse à la clé, au début de la ligne, est placé sur la 4e ligne, celle du Fa, et vaut pour tous les Fa : en Sol majeur, tu joues Fa dièse, même sans signe devant la note.',
    'The flat at the start of the line sits on the second line, the B: in F major every B becomes B flat, in every octave.':
        'Le bémol à la clé, au début de la ligne, est placé sur la 2e ligne, celle du Si : en Fa majeur, chaque Si devient Si bémol, dans toutes les octaves.',
    'The scale appears in the major key you choose, with its key signature at the start of the line. Begin with G or F major, then take keys with more sharps or flats. After OK you pick the key on the circle of fifths.':
        'La gamme apparaît dans la tonalité majeure que tu choisis, avec son armure au début de la ligne. Commence par Sol majeur ou Fa majeur, puis prends des tonalités avec plus de dièses ou de bémols. Après OK, tu choisis la tonalité sur le cercle des quintes.',
    'Sharps and flats from the E on the first ledger line below up to the D above middle C, with leaps as wide as a seventh.':
        "Des dièses et des bémols, du Mi sur la 1re ligne supplémentaire en bas jusqu'au Ré au-dessus du Do central, avec des sauts jusqu'à la septième.",
    'All the white-key notes from low C on the second ledger line below up to the E on the second ledger line above, with leaps of almost two octaves: the final test of this book.':
        "Toutes les notes naturelles, du Do grave sur la 2e ligne supplémentaire en bas jusqu'au Mi sur la 2e ligne supplémentaire en haut, avec des sauts de presque deux octaves : l'épreuve finale de ce livre.",
    # Keys
    'Where all keys begin: C major needs no sharps or flats, only white keys on the piano. Learn its scale from middle C up to the C in the third space well; every other key is built on it.':
        "Le point de départ de toutes les tonalités : Do majeur n'a ni dièse ni bémol, seulement les touches blanches du piano. Apprends bien sa gamme, du Do central jusqu'au Do du 3e interligne ; toutes les autres tonalités se construisent à partir d'elle.",
    'A fifth above C lies G major with one sharp. It sits on the top line and turns every F into F sharp.':
        'Une quinte au-dessus de Do se trouve Sol majeur, avec un dièse. Ce dièse est placé sur la 5e ligne et change chaque Fa en Fa dièse.',
    'A fifth below C lies F major with one flat. It sits on the middle line and turns every B into B flat.':
        'Une quinte au-dessous de Do se trouve Fa majeur, avec un bémol. Ce bémol est placé sur la 3e ligne, celle du milieu, et change chaque Si en Si bémol.',
    'C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F and C are raised.':
        'Le Do dièse rejoint le Fa dièse : chaque nouveau dièse se trouve une quinte au-dessus du précédent. En Ré majeur, les Fa et les Do sont diésés.',
    'E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B and E are lowered.':
        'Le Mi bémol rejoint le Si bémol : chaque nouveau bémol se trouve une quinte au-dessous du précédent. En Si bémol majeur, les Si et les Mi sont bémolisés.',
    'The same key signature in new places: in the bass clef the F sharp sits on the fourth line and the C sharp in the second space.':
        "La même armure, à d'autres places : en clé de fa, le Fa dièse est placé sur la 4e ligne et le Do dièse dans le 2e interligne.",
    'F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the A below middle C up to the E in the fourth space.':
        "Fa dièse, Do dièse et Sol dièse : en La majeur, les Fa, les Do et les Sol sont diésés. La gamme va du La sous le Do central jusqu'au Mi du 4e interligne.",
    'B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass clef, from the E flat on the first ledger line up to the B flat above the staff.':
        "Si bémol, Mi bémol et La bémol : en Mi bémol majeur, les Si, les Mi et les La sont bémolisés. Tu lis en clé de fa, du Mi bémol sur la 1re ligne supplémentaire jusqu'au Si bémol au-dessus de la portée.",
    'F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch out for the D sharp just below every E.':
        "Fa dièse, Do dièse, Sol dièse et Ré dièse : en Mi majeur, seuls La, Si et Mi n'ont pas de dièse. Fais bien attention au Ré dièse, juste sous chaque Mi.",
    'B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You read from the A flat in the first space up to middle C.':
        "Si bémol, Mi bémol, La bémol et Ré bémol : en La bémol majeur, seuls Do, Fa et Sol restent tels quels. Tu lis du La bémol du 1er interligne jusqu'au Do central.",
    'Both hands with two sharps: the right hand plays the five notes from D to A, the left hand below in thirds and sixths. The key signature stands on both staves and counts on both.':
        "Les deux mains avec deux dièses : la main droite joue les cinq notes de Ré à La, la main gauche en dessous, en tierces et en sixtes. L'armure est écrite sur les deux portées et vaut pour les deux.",
    'F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. The scale runs from the B below middle C up to the F sharp on the top line.':
        "Fa dièse, Do dièse, Sol dièse, Ré dièse et La dièse : en Si majeur, seuls Mi et Si n'ont pas de dièse. La gamme va du Si sous le Do central jusqu'au Fa dièse sur la 5e ligne.",
    'B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. Remember the flat on D, E, G, A and B, even when there is no sign in front of the note.':
        "Si bémol, Mi bémol, La bémol, Ré bémol et Sol bémol : en Ré bémol majeur, seuls Do et Fa n'ont pas de bémol. Pense au bémol sur Ré, Mi, Sol, La et Si, même quand il n'y a aucun signe devant la note.",
    'Two octaves of D major across both staves: the lower octave in the bass clef, the upper one in the treble clef. The C sharp just above middle C sits in the bass clef on the first ledger line above the staff.':
        "Deux octaves de Ré majeur sur les deux portées : l'octave grave en clé de fa, l'octave aiguë en clé de sol. Le Do dièse juste au-dessus du Do central est écrit en clé de fa, sur la 1re ligne supplémentaire au-dessus de la portée.",
    'The notes of the scale in the key you choose, with its key signature at the start of the line. Play the lesson again and again in new keys. After OK you pick the key on the circle of fifths.':
        'Les notes de la gamme dans la tonalité que tu choisis, avec son armure au début de la ligne. Refais la leçon encore et encore, dans de nouvelles tonalités. Après OK, tu choisis la tonalité sur le cercle des quintes.',
    'Like the lesson before, but in the bass clef: here every sharp or flat of the key signature sits one line or space lower than in the treble clef. After OK you pick the key on the circle of fifths.':
        "Comme la leçon précédente, mais en clé de fa : ici, chaque dièse ou bémol de l'armure est placé une ligne ou un interligne plus bas qu'en clé de sol. Après OK, tu choisis la tonalité sur le cercle des quintes.",
    'You decide both: the staff below, and after OK the key on the circle of fifths. Nine notes of the scale that need few or no ledger lines.':
        "C'est toi qui décides des deux : la portée, en bas de la fenêtre, et après OK la tonalité sur le cercle des quintes. Neuf notes de la gamme, avec peu ou pas de lignes supplémentaires.",
    'Both hands in the key you choose: the right hand plays the first five notes of the scale, the left hand below in thirds and sixths. The key signature counts on both staves. After OK you pick the key on the circle of fifths.':
        "Les deux mains dans la tonalité que tu choisis : la main droite joue les cinq premières notes de la gamme, la main gauche en dessous, en tierces et en sixtes. L'armure vaut sur les deux portées. Après OK, tu choisis la tonalité sur le cercle des quintes.",
    'The notes of both staves move to the key you choose, but with no key signature: every sharp and every flat stands in front of its note and lasts until the end of the bar. After OK you pick the key on the circle of fifths.':
        "Les notes des deux portées sont transposées dans la tonalité que tu choisis, mais sans armure : chaque dièse et chaque bémol est écrit devant sa note et vaut jusqu'à la fin de la mesure. Après OK, tu choisis la tonalité sur le cercle des quintes.",
    'Four flats on both staves, from the A flat in the first space of the bass clef up to the E flat in the fourth space of the treble clef, with leaps as wide as a seventh.':
        "Quatre bémols sur les deux portées, du La bémol du 1er interligne en clé de fa jusqu'au Mi bémol du 4e interligne en clé de sol, avec des sauts jusqu'à la septième.",
    'Five sharps over more than two octaves, from the C sharp on the second ledger line below up to the E on the second ledger line above the staff, with big leaps.':
        "Cinq dièses sur plus de deux octaves, du Do dièse sur la 2e ligne supplémentaire en bas jusqu'au Mi sur la 2e ligne supplémentaire au-dessus de la portée, avec de grands sauts.",
    # Basic course
    'Your first step: the five notes of the right hand in C position. Middle C on the ledger line below the staff and G on the second line, which the treble clef curls around, are your landmarks; D, E and F lie in between. The notes move in small steps.':
        "Ton premier pas : les cinq notes de la main droite en position de Do. Le Do central, sur la ligne supplémentaire sous la portée, et le Sol de la 2e ligne, autour de laquelle s'enroule la clé de sol, sont tes repères ; Ré, Mi et Fa se trouvent entre les deux. Les notes avancent à petits pas.",
    'Now the bass clef: its two dots frame the fourth line, where F sits. From F you climb through G, A and B to middle C on the ledger line above the staff.':
        "Voici la clé de fa : ses deux points encadrent la 4e ligne, où se trouve le Fa. Depuis le Fa, tu montes par Sol, La et Si jusqu'au Do central, sur la ligne supplémentaire au-dessus de la portée.",
    'From G on the second line up to D on the fourth line: the middle of the treble staff. The C here sits in the third space, one octave above middle C.':
        "Du Sol de la 2e ligne jusqu'au Ré de la 4e ligne : le milieu de la portée en clé de sol. Le Do se trouve ici dans le 3e interligne, une octave au-dessus du Do central.",
    'The left hand in C position, one octave below middle C: this C sits in the second space, G in the top space. Again only steps from note to note.':
        "La main gauche en position de Do, une octave sous le Do central : ce Do se trouve dans le 2e interligne, le Sol dans le 4e, tout en haut. Là encore, seulement des pas d'une note à sa voisine.",
    'All natural notes from middle C up to the C in the third space. Besides steps you now meet thirds and fourths.':
        "Toutes les notes naturelles du Do central jusqu'au Do du 3e interligne. En plus des degrés conjoints, tu rencontres maintenant des tierces et des quartes.",
    'All natural notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        "Toutes les notes naturelles du Do du 2e interligne jusqu'au Do central, par degrés conjoints, par tierces et par quartes.",
    'Nine notes that need no ledger lines: in the treble clef from F in the first space to G above the top line, in the bass clef from F below the staff to G in the top space; with both staves you practise both at once. Watch whether a note sits on a line or in a space. Choose the staff below.':
        'Neuf notes sans ligne supplémentaire : en clé de sol, du Fa du 1er interligne au Sol au-dessus de la 5e ligne ; en clé de fa, du Fa sous la portée au Sol du 4e interligne ; avec les deux portées, tu travailles les deux à la fois. Regarde bien si la note est sur une ligne ou dans un interligne. Choisis la portée en bas de la fenêtre.',
    'Both staves for the first time: the left hand reads F to C in the bass clef, the right hand C to G in the treble clef. Middle C can stand in either, on the ledger line above the bass staff or below the treble staff. It is always the same piano key.':
        "Les deux portées pour la première fois : la main gauche lit de Fa à Do en clé de fa, la main droite de Do à Sol en clé de sol. Le Do central peut se trouver sur l'une ou l'autre : sur la ligne supplémentaire au-dessus de la portée en clé de fa, ou sous la portée en clé de sol. C'est toujours la même touche du piano.",
    'Only the notes of the C major chord over two octaves: C, E and G. Instead of steps you read thirds, fourths and sixths. From one line to the next, or from one space to the next, is always a third.':
        "Seulement les notes de l'accord de Do majeur, sur deux octaves : Do, Mi et Sol. Au lieu de degrés conjoints, tu lis des tierces, des quartes et des sixtes. D'une ligne à la suivante, ou d'un interligne au suivant, il y a toujours une tierce.",
    'The notes go on above the top line (F): G just above it, A on the first ledger line, B above that and C on the second ledger line. Count the ledger lines until you no longer need to.':
        "Au-dessus de la 5e ligne (Fa), les notes continuent : le Sol juste au-dessus, le La sur la 1re ligne supplémentaire, le Si au-dessus et le Do sur la 2e ligne supplémentaire. Compte les lignes supplémentaires jusqu'à ce que tu n'en aies plus besoin.",
    'Below the bottom line (G) lie F, then E on the first ledger line, D under it and low C on the second ledger line. A in the first space keeps you anchored.':
        "Sous la 1re ligne (Sol), il y a le Fa, puis le Mi sur la 1re ligne supplémentaire, le Ré en dessous et le Do grave sur la 2e ligne supplémentaire. Le La du 1er interligne te sert de point d'appui.",
    'Thirteen notes reaching up to one ledger line beyond the staff: in the treble clef from D below the bottom line to B above the first ledger line, in the bass clef two octaves lower from D below the first ledger line to B above the top line, or on both staves at once. The longer you practise, the wider the leaps may become. Choose the staff below.':
        "Treize notes qui dépassent la portée d'une ligne supplémentaire : en clé de sol, du Ré sous la 1re ligne au Si au-dessus de la 1re ligne supplémentaire ; en clé de fa, deux octaves plus bas, du Ré sous la 1re ligne supplémentaire au Si au-dessus de la 5e ligne ; ou bien sur les deux portées à la fois. Plus tu t'entraînes longtemps, plus les sauts peuvent devenir grands. Choisis la portée en bas de la fenêtre.",
    'Now both hands play: the right hand from C to G on top, the left hand between G and B below. The notes come in whole bars, and the left hand always sounds a third or a sixth below the right.':
        'Maintenant, les deux mains jouent : la main droite de Do à Sol en haut, la main gauche entre Sol et Si en bas. Les notes arrivent en mesures entières, et la main gauche sonne toujours une tierce ou une sixte sous la main droite.',
    'The chromatic scale from middle C to the next C. A sharp raises a note by a semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys of the piano. An accidental lasts until the end of the bar.':
        "La gamme chromatique du Do central jusqu'au Do suivant. Un dièse hausse une note d'un demi-ton (Do dièse, Fa dièse), un bémol la baisse (Mi bémol, La bémol, Si bémol) : ce sont les touches noires du piano. Une altération vaut jusqu'à la fin de la mesure.",
    'The chromatic scale from the C in the second space up to middle C in the bass clef, with C sharp, E flat, F sharp, G sharp and B flat.':
        "La gamme chromatique en clé de fa, du Do du 2e interligne jusqu'au Do central, avec Do dièse, Mi bémol, Fa dièse, Sol dièse et Si bémol.",
    'The sharp at the start of the line sits on the top line, F, and holds for every F: in G major each F is played as F sharp, even with no sign in front of the note.':
        'Le dièse à la clé, au début de la ligne, est placé sur la 5e ligne, celle du Fa, et vaut pour tous les Fa : en Sol majeur, chaque Fa se joue Fa dièse, même sans signe devant la note.',
    'The flat at the start of the line sits on the second line, B: in F major every B becomes B flat. You read from F below the staff up to middle C.':
        "Le bémol à la clé, au début de la ligne, est placé sur la 2e ligne, celle du Si : en Fa majeur, chaque Si devient Si bémol. Tu lis du Fa sous la portée jusqu'au Do central.",
    "Both hands with a key signature: the right hand from G to D, the left hand below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the bass staff; the sharp at the start of the line holds on both staves.":
        'Les deux mains avec une armure : la main droite de Sol à Ré, la main gauche en dessous, en tierces et en sixtes. Le Fa dièse de la main gauche se trouve sur la 4e ligne de la portée en clé de fa ; le dièse à la clé vaut sur les deux portées.',
    "The scale appears in the major key you choose, with that key's signature at the start of the line; keep it in mind for every note. Start with G, D or F major, then venture further. After OK you pick the key on the circle of fifths.":
        'La gamme apparaît dans la tonalité majeure que tu choisis, avec son armure au début de la ligne ; garde-la en tête pour chaque note. Commence par Sol, Ré ou Fa majeur, puis aventure-toi plus loin. Après OK, tu choisis la tonalité sur le cercle des quintes.',
    'The notes move into the key you choose, but without a key signature: every sharp and flat stands right in front of its note. A workout for reading accidentals. After OK you pick the key on the circle of fifths.':
        'Les notes sont transposées dans la tonalité que tu choisis, mais sans armure : chaque dièse et chaque bémol est écrit juste devant sa note. Un bon entraînement pour lire les altérations. Après OK, tu choisis la tonalité sur le cercle des quintes.',
    'The whole grand staff from low C, two ledger lines below the bass staff, to high C, two ledger lines above the treble staff: ledger lines below, between and above. Large leaps between the staves are allowed.':
        "Toute la double portée, du Do grave, deux lignes supplémentaires sous la portée en clé de fa, jusqu'au Do aigu, deux lignes supplémentaires au-dessus de la portée en clé de sol : des lignes supplémentaires en dessous, entre les portées et au-dessus. Les grands sauts d'une portée à l'autre sont permis.",
    'The final test of the basic course: every note from E on the first ledger line below the bass staff to A on the first ledger line above the treble staff, with sharps and flats and no limit on the leaps.':
        "L'épreuve finale du cours de base : toutes les notes, du Mi sur la 1re ligne supplémentaire sous la portée en clé de fa jusqu'au La sur la 1re ligne supplémentaire au-dessus de la portée en clé de sol, avec dièses et bémols et sans limite pour les sauts.",
    # Clefs: alto and tenor
    'The alto clef is a C clef: its two curls meet on the middle line, and that line is middle C. Violists read almost everything in this clef. Around C lie A and B below it, D and E above.':
        "La clé d'ut 3e ligne, la clé de l'alto : ses deux courbes se rejoignent sur la ligne du milieu, et cette ligne est celle du Do central. Les altistes lisent presque tout dans cette clé. Autour du Do, il y a La et Si en dessous, Ré et Mi au-dessus.",
    'From middle C on the middle line you step down to the F on the bottom line. B sits in the second space, A on the second line, G in the first space.':
        "Depuis le Do central, sur la ligne du milieu, tu descends jusqu'au Fa de la 1re ligne. Le Si est dans le 2e interligne, le La sur la 2e ligne, le Sol dans le 1er interligne.",
    "From middle C upwards: D in the third space, E on the fourth line, F in the top space and G on the top line. D is the viola's open D string.":
        "Depuis le Do central vers le haut : le Ré dans le 3e interligne, le Mi sur la 4e ligne, le Fa dans le 4e interligne et le Sol sur la 5e ligne. Ce Ré est la corde à vide de Ré de l'alto.",
    'Only the five notes on the lines, from the bottom F, A, C, E and G. C in the middle holds them together: from it, the next line down or up is a third away.':
        'Seulement les cinq notes sur les lignes, de bas en haut Fa, La, Do, Mi et Sol. Le Do du milieu les tient ensemble : à partir de lui, la ligne suivante, vers le bas comme vers le haut, est à une tierce.',
    "Only the notes between the lines: E below the staff, G, B, D and F in the four spaces, and A above the top line, the viola's open A string.":
        "Seulement les notes entre les lignes : le Mi sous la portée, Sol, Si, Ré et Fa dans les quatre interlignes, et le La au-dessus de la 5e ligne, la corde à vide de La de l'alto.",
    'All eleven notes from E below to A above the staff, mixed. For each note decide first: line or space? Then count from middle C on the middle line.':
        "Les onze notes du Mi sous la portée au La au-dessus, mélangées. Pour chaque note, décide d'abord : ligne ou interligne ? Puis compte à partir du Do central, sur la ligne du milieu.",
    "Below the bottom line (F) the notes go on: E just below it, D on the first ledger line and the C below that, the viola's lowest string.":
        "Sous la 1re ligne (Fa), les notes continuent : le Mi juste en dessous, le Ré sur la 1re ligne supplémentaire et le Do encore en dessous, la corde la plus grave de l'alto.",
    'Above the top line (G) lie A, B on the first ledger line, C above it, D on the second ledger line and E. Still higher passages for the viola are mostly written in the treble clef.':
        "Au-dessus de la 5e ligne (Sol), il y a le La, le Si sur la 1re ligne supplémentaire, le Do au-dessus, le Ré sur la 2e ligne supplémentaire et le Mi. Les passages encore plus aigus de l'alto s'écrivent le plus souvent en clé de sol.",
    "The viola's four strings in the alto clef: C below the first ledger line, G in the first space, D in the third space and A above the staff. From string to string is always a fifth.":
        "Les quatre cordes de l'alto en clé d'ut 3e ligne : Do sous la 1re ligne supplémentaire, Sol dans le 1er interligne, Ré dans le 3e interligne et La au-dessus de la portée. D'une corde à l'autre, il y a toujours une quinte.",
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the alto clef the F sharp of the key signature sits in the top space, the C sharp on the middle line. D major suits the viola: D and A are open strings.':
        "Fa dièse et Do dièse : en Ré majeur, les Fa et les Do sont diésés, dans toutes les octaves et sans signe devant la note. En clé d'ut 3e ligne, le Fa dièse de l'armure est placé dans le 4e interligne, le Do dièse sur la ligne du milieu. Ré majeur va bien à l'alto : Ré et La sont des cordes à vide.",
    'In the alto clef the flat of the key signature sits in the second space, on B: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        "En clé d'ut 3e ligne, le bémol de l'armure est placé dans le 2e interligne, sur le Si : en Fa majeur, chaque Si devient Si bémol, dans toutes les octaves et sans signe devant la note.",
    "The final test for the alto clef: every note from the viola's low C up to the E above the second ledger line, with sharps and flats and leaps of almost two octaves.":
        "L'épreuve finale de la clé d'ut 3e ligne : toutes les notes, du Do grave de l'alto jusqu'au Mi au-dessus de la 2e ligne supplémentaire, avec dièses et bémols et des sauts de presque deux octaves.",
    'The tenor clef is the same C clef as the alto clef, one line higher: its curls meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it in their high registers. Around C lie A and B below it, D and E above.':
        "La clé d'ut 4e ligne est la même clé d'ut que celle de l'alto, une ligne plus haut : ses courbes se rejoignent sur la 4e ligne, et cette ligne est celle du Do central. Le violoncelle, le basson et le trombone la lisent dans leur registre aigu. Autour du Do, il y a La et Si en dessous, Ré et Mi au-dessus.",
    'From middle C on the fourth line downwards: B in the third space, A on the middle line, G in the second space and F on the second line.':
        'Depuis le Do central, sur la 4e ligne, vers le bas : le Si dans le 3e interligne, le La sur la ligne du milieu, le Sol dans le 2e interligne et le Fa sur la 2e ligne.',
    "The lower half of the staff: D on the bottom line, E, F, G and A on the middle line. D is the cello's open D string, A its A string.":
        'La moitié basse de la portée : le Ré sur la 1re ligne, puis Mi, Fa, Sol et le La sur la ligne du milieu. Ce Ré est la corde à vide de Ré du violoncelle, ce La sa corde de La.',
    'Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth line, middle C, is the one the clef marks.':
        'Seulement les cinq notes sur les lignes, de bas en haut Ré, Fa, La, Do et Mi. La 4e ligne, celle du Do central, est celle que la clé indique.',
    'Only the notes between the lines: C below the staff, E, G, B and D in the four spaces, and F above the top line.':
        'Seulement les notes entre les lignes : le Do sous la portée, Mi, Sol, Si et Ré dans les quatre interlignes, et le Fa au-dessus de la 5e ligne.',
    'All eleven notes from C below to F above the staff, mixed. For each note decide first: line or space? Then count from middle C on the fourth line.':
        "Les onze notes du Do sous la portée au Fa au-dessus, mélangées. Pour chaque note, décide d'abord : ligne ou interligne ? Puis compte à partir du Do central, sur la 4e ligne.",
    'Above the top line (E) lie F, G on the first ledger line, A, B on the second ledger line and C above it: the high solo register of cello, bassoon and trombone.':
        'Au-dessus de la 5e ligne (Mi), il y a le Fa, le Sol sur la 1re ligne supplémentaire, le La, le Si sur la 2e ligne supplémentaire et le Do au-dessus : le registre aigu des solos du violoncelle, du basson et du trombone.',
    'Below the bottom line (D) lie C, B on the first ledger line, A, and G on the second ledger line. Notes this low are mostly written in the bass clef; here you learn to recognise them in the tenor clef too.':
        "Sous la 1re ligne (Ré), il y a le Do, le Si sur la 1re ligne supplémentaire, le La, et le Sol sur la 2e ligne supplémentaire. Des notes aussi graves s'écrivent le plus souvent en clé de fa ; ici, tu apprends à les reconnaître aussi en clé d'ut 4e ligne.",
    'Every natural note from the A below the first ledger line up to the A above the first ledger line at the top. Leaps may reach a minor sixth.':
        "Toutes les notes naturelles, du La sous la 1re ligne supplémentaire en bas jusqu'au La au-dessus de la 1re ligne supplémentaire en haut. Les sauts peuvent aller jusqu'à la sixte mineure.",
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the tenor clef the C sharp of the key signature sits on the fourth line, middle C; the F sharp too has its own place here, not the one it has in the bass clef.':
        "Fa dièse et Do dièse : en Ré majeur, les Fa et les Do sont diésés, dans toutes les octaves et sans signe devant la note. En clé d'ut 4e ligne, le Do dièse de l'armure est placé sur la 4e ligne, celle du Do central ; le Fa dièse a lui aussi sa propre place ici, qui n'est pas celle qu'il a en clé de fa.",
    "B flat and E flat: in B flat major B and E are lowered, in every octave. B flat is the trombone's home key; watch the E flat on the top line and in the first space.":
        'Si bémol et Mi bémol : en Si bémol majeur, les Si et les Mi sont bémolisés, dans toutes les octaves. Si bémol majeur est la tonalité de prédilection du trombone ; fais attention au Mi bémol sur la 5e ligne et dans le 1er interligne.',
    'The final test for the tenor clef: every note from the A below the first ledger line up to the C above the second ledger line, with sharps and flats and leaps of almost two octaves.':
        "L'épreuve finale de la clé d'ut 4e ligne : toutes les notes, du La sous la 1re ligne supplémentaire jusqu'au Do au-dessus de la 2e ligne supplémentaire, avec dièses et bémols et des sauts de presque deux octaves.",
    # Clefs: an octave lower
    "The treble clef with a small 8 below it sounds an octave lower than it looks: guitar and tenor voice read it. G on the second line, which the clef curls round, is the guitar's open G string. On the piano or a MIDI keyboard you play the notes an octave lower, as they sound.":
        "La clé de sol avec un petit 8 en dessous sonne une octave plus bas qu'elle n'en a l'air : la guitare et la voix de ténor la lisent. Le Sol de la 2e ligne, autour de laquelle s'enroule la clé, est la corde à vide de Sol de la guitare. Au piano ou sur un clavier MIDI, tu joues les notes une octave plus bas, comme elles sonnent.",
    "From G on the second line up to D on the fourth line. B on the middle line is the guitar's open B string, and the C in the third space sounds as middle C.":
        "Du Sol de la 2e ligne jusqu'au Ré de la 4e ligne. Le Si, sur la ligne du milieu, est la corde à vide de Si de la guitare, et le Do du 3e interligne sonne comme le Do central.",
    "The bottom of the staff: D just below the bottom line is the guitar's open D string. Above it come E on the bottom line, F, G and A in the second space.":
        'Le bas de la portée : le Ré juste sous la 1re ligne est la corde à vide de Ré de la guitare. Au-dessus viennent le Mi sur la 1re ligne, puis Fa, Sol et le La dans le 2e interligne.',
    'Only the five notes on the lines, from the bottom E, G, B, D and F: the same lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy Deserves Fruit.':
        "Seulement les cinq notes sur les lignes, de bas en haut Mi, Sol, Si, Ré et Fa : les mêmes lignes qu'en clé de sol, jouées une octave plus bas. Récite-les comme une comptine : Mi, Sol, Si, Ré, Fa !",
    "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces, and G above the top line. The E in the top space is the guitar's high E string.":
        'Seulement les notes entre les lignes : le Ré sous la portée, Fa, La, Do et Mi dans les quatre interlignes, et le Sol au-dessus de la 5e ligne. Le Mi du 4e interligne est la corde de Mi aigu de la guitare.',
    'All eleven notes from D below to G above the staff, mixed. For each note decide first: line or space?':
        "Les onze notes du Ré sous la portée au Sol au-dessus, mélangées. Pour chaque note, décide d'abord : ligne ou interligne ?",
    "Below the staff lie the guitar's low strings: A on the second ledger line and low E below the third. The C on the first ledger line sounds an octave below middle C.":
        'Sous la portée se trouvent les cordes graves de la guitare : le La sur la 2e ligne supplémentaire et le Mi grave sous la 3e. Le Do sur la 1re ligne supplémentaire sonne une octave sous le Do central.',
    'Above the top line (F) lie G, A on the first ledger line, B, and C on the second ledger line. On the guitar you find them on the high E string up to the eighth fret.':
        "Au-dessus de la 5e ligne (Fa), il y a le Sol, le La sur la 1re ligne supplémentaire, le Si, et le Do sur la 2e ligne supplémentaire. Sur la guitare, tu les trouves sur la corde de Mi aigu, jusqu'à la 8e case.",
    'The six open strings from lowest to highest: E below the third ledger line, A on the second ledger line, D below the staff, G on the second line, B on the middle line and E in the top space.':
        'Les six cordes à vide, de la plus grave à la plus aiguë : Mi sous la 3e ligne supplémentaire, La sur la 2e ligne supplémentaire, Ré sous la portée, Sol sur la 2e ligne, Si sur la ligne du milieu et Mi dans le 4e interligne.',
    'The sharp at the start of the line sits on the top line and holds for every F: in G major you play F sharp, even with no sign in front of the note. G major and E minor are among the first keys on the guitar.':
        "Le dièse à la clé, au début de la ligne, est placé sur la 5e ligne et vaut pour tous les Fa : en Sol majeur, tu joues Fa dièse, même sans signe devant la note. Sol majeur et Mi mineur font partie des premières tonalités qu'on apprend à la guitare.",
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, the open B string too, which you now stop at the first fret.':
        'Le bémol à la clé, au début de la ligne, est placé sur la ligne du milieu : en Fa majeur, chaque Si devient Si bémol, même la corde à vide de Si, que tu appuies maintenant à la 1re case.',
    "The final test: every note from the guitar's low E up to the C on the second ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices this is the whole range and more.":
        "L'épreuve finale : toutes les notes, du Mi grave de la guitare jusqu'au Do sur la 2e ligne supplémentaire, avec dièses et bémols et des sauts de presque deux octaves. Pour les ténors, c'est toute leur tessiture, et même plus.",
    'Double bass and bass guitar sound an octave lower than written; the bass clef with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the middle line and E, above it G and A on the top line. On the piano you play the notes an octave lower, as they sound.':
        'La contrebasse et la guitare basse sonnent une octave plus bas que ce qui est écrit ; la clé de fa avec un 8 en dessous le rappelle. Ses deux points encadrent la 4e ligne, le Fa ; en dessous, il y a le Ré sur la ligne du milieu et le Mi, au-dessus le Sol et le La sur la 5e ligne. Au piano, tu joues les notes une octave plus bas, comme elles sonnent.',
    'From B on the second line up to F on the fourth line. D on the middle line is the open D string of double bass and bass guitar.':
        "Du Si de la 2e ligne jusqu'au Fa de la 4e ligne. Le Ré, sur la ligne du milieu, est la corde à vide de Ré de la contrebasse et de la guitare basse.",
    'The bottom of the staff: G on the bottom line, A in the first space, the open A string, then B, C and D on the middle line.':
        'Le bas de la portée : le Sol sur la 1re ligne, le La dans le 1er interligne, qui est la corde à vide de La, puis Si, Do et le Ré sur la ligne du milieu.',
    'Only the five notes on the lines, from the bottom G, B, D, F and A: the same lines as in the bass clef, played an octave lower.':
        "Seulement les cinq notes sur les lignes, de bas en haut Sol, Si, Ré, Fa et La : les mêmes lignes qu'en clé de fa, jouées une octave plus bas.",
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces, and B above the top line. A and G are open strings.':
        'Seulement les notes entre les lignes : le Fa sous la portée, La, Do, Mi et Sol dans les quatre interlignes, et le Si au-dessus de la 5e ligne. Le La et le Sol sont des cordes à vide.',
    'All eleven notes from F below to B above the staff, mixed. For each note decide first: line or space?':
        "Les onze notes du Fa sous la portée au Si au-dessus, mélangées. Pour chaque note, décide d'abord : ligne ou interligne ?",
    'Below the bottom line (G) lie F, low E on the first ledger line, the lowest string of the four-string bass, then D and C on the second ledger line. The double bass plays those two on an extended E string, the bass guitar on a fifth string.':
        'Sous la 1re ligne (Sol), il y a le Fa, puis le Mi grave sur la 1re ligne supplémentaire, la corde la plus grave de la basse à quatre cordes, puis le Ré, et le Do sur la 2e ligne supplémentaire. La contrebasse joue ces deux notes sur une corde de Mi avec extension, la guitare basse sur une cinquième corde.',
    'Above the top line (A) lie B, C on the first ledger line, D, E on the second ledger line, F, and G on the third. The bass climbs this high in melodies and solos.':
        'Au-dessus de la 5e ligne (La), il y a le Si, le Do sur la 1re ligne supplémentaire, le Ré, le Mi sur la 2e ligne supplémentaire, le Fa, et le Sol sur la 3e. La basse monte aussi haut dans les mélodies et les solos.',
    'The four strings of double bass and bass guitar: E on the first ledger line below the staff, A in the first space, D on the middle line and G in the top space. From string to string is a fourth.':
        "Les quatre cordes de la contrebasse et de la guitare basse : Mi sur la 1re ligne supplémentaire sous la portée, La dans le 1er interligne, Ré sur la ligne du milieu et Sol dans le 4e interligne. D'une corde à l'autre, il y a une quarte.",
    'The sharp at the start of the line sits on the fourth line, F, and holds for every F, the F sharp just below the staff too: in G major you play F sharp, even with no sign in front of the note.':
        'Le dièse à la clé, au début de la ligne, est placé sur la 4e ligne, celle du Fa, et vaut pour tous les Fa, y compris le Fa dièse juste sous la portée : en Sol majeur, tu joues Fa dièse, même sans signe devant la note.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered, in every octave. The three flats at the start of the line hold for the open E and A strings too, which you now stop with a finger.':
        'Si bémol, Mi bémol et La bémol : en Mi bémol majeur, les Si, les Mi et les La sont bémolisés, dans toutes les octaves. Les trois bémols à la clé valent aussi pour les cordes à vide de Mi et de La, que tu appuies maintenant avec un doigt.',
    'The final test: every note from low E on the first ledger line below up to the C on the first ledger line above the staff, with sharps and flats and leaps of almost two octaves.':
        "L'épreuve finale : toutes les notes, du Mi grave sur la 1re ligne supplémentaire en bas jusqu'au Do sur la 1re ligne supplémentaire au-dessus de la portée, avec dièses et bémols et des sauts de presque deux octaves.",
    # Minor keys
    'A minor is the relative minor of C major: the same notes and no sharps or flats, but the home note is A. The natural minor scale runs here from the A in the second space up to the A on the first ledger line above the staff. Listen for the half step between B and C: in minor it already comes between the second and third notes.':
        "La mineur est le relatif mineur de Do majeur : les mêmes notes, sans dièse ni bémol, mais la tonique est La. La gamme mineure naturelle va ici du La du 2e interligne jusqu'au La sur la 1re ligne supplémentaire au-dessus de la portée. Écoute bien le demi-ton entre Si et Do : en mineur, il arrive déjà entre la 2e et la 3e note.",
    'E minor shares its sharp with G major, the key a minor third above. The F sharp of the key signature counts for every F; the scale runs from the E on the bottom line up to the E in the fourth space.':
        "Mi mineur partage son dièse avec Sol majeur, la tonalité une tierce mineure au-dessus. Le Fa dièse de l'armure vaut pour tous les Fa ; la gamme va du Mi de la 1re ligne jusqu'au Mi du 4e interligne.",
    'D minor has the flat of F major, its relative major: every B becomes B flat. The scale starts on the D below the staff and ends on the D on the fourth line.':
        'Ré mineur a le bémol de Fa majeur, son relatif majeur : chaque Si devient Si bémol. La gamme commence sur le Ré sous la portée et se termine sur le Ré de la 4e ligne.',
    'The same natural minor scale for the left hand: from the A in the first space up to the A on the top line of the bass clef, with no sharps or flats.':
        "La même gamme mineure naturelle pour la main gauche : en clé de fa, du La du 1er interligne jusqu'au La de la 5e ligne, sans dièse ni bémol.",
    'Harmonic minor raises the seventh note: G becomes G sharp, which leads up to the home note a half step above. Its sharp is not in the key signature but in front of the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step of one and a half tones.':
        "Le mineur harmonique hausse la 7e note : Sol devient Sol dièse, qui mène à la tonique, un demi-ton plus haut. Son dièse n'est pas à la clé mais devant la note, et il vaut jusqu'à la fin de la mesure. Entre Fa et Sol dièse, il y a un grand pas d'un ton et demi.",
    'In E minor, D is raised to D sharp. F sharp comes from the key signature, while D sharp carries its own sharp in front of the note on the fourth line: read both, the one at the start of the line and the one in front of the note.':
        "En Mi mineur, le Ré est haussé en Ré dièse. Le Fa dièse vient de l'armure, tandis que le Ré dièse porte son propre dièse devant la note, sur la 4e ligne : lis les deux, celui du début de la ligne et celui devant la note.",
    'D minor with the flat of its key signature and the raised C sharp: the C sharp stands with its sharp on the ledger line above the bass staff, just below the D it leads to.':
        'Ré mineur avec le bémol de son armure et le Do dièse haussé : le Do dièse est écrit avec son dièse sur la ligne supplémentaire au-dessus de la portée en clé de fa, juste sous le Ré vers lequel il mène.',
    'Melodic minor raises the sixth and the seventh notes on the way up: F sharp and G sharp carry their sharps in front of the note, and the wide step from F to G sharp is gone. On the way down the scale usually returns to the natural form; here you practise the rising one.':
        "Le mineur mélodique hausse la 6e et la 7e note en montant : Fa dièse et Sol dièse portent leur dièse devant la note, et le grand pas de Fa à Sol dièse disparaît. En descendant, la gamme revient d'habitude à la forme naturelle ; ici, tu travailles la forme ascendante.",
    'G minor has the two flats of B flat major, B flat and E flat. Its raised seventh is F sharp: a sharp in front of the note on the top line, among the flats.':
        'Sol mineur a les deux bémols de Si bémol majeur, Si bémol et Mi bémol. Sa 7e note haussée est le Fa dièse : un dièse devant la note sur la 5e ligne, au milieu des bémols.',
    'B minor has the sharps of D major, F sharp and C sharp. A sharp in the second space joins them: the raised seventh, a half step below the B on the middle line.':
        "Si mineur a les dièses de Ré majeur, Fa dièse et Do dièse. Le La dièse du 2e interligne les rejoint : c'est la 7e note haussée, un demi-ton sous le Si de la ligne du milieu.",
    "F sharp minor has the three sharps of A major. Its raised seventh sounds like F but is called E sharp: it stands in the E's place with a sharp in front. On the piano it is the white key F.":
        "Fa dièse mineur a les trois dièses de La majeur. Sa 7e note haussée sonne comme un Fa, mais elle s'appelle Mi dièse : elle est écrite à la place du Mi, avec un dièse devant. Au piano, c'est la touche blanche Fa.",
    'C minor over two octaves and both staves, with the three flats of E flat major. Its raised seventh is B natural: it needs a natural sign, since the key signature would otherwise make it B flat.':
        "Do mineur sur deux octaves et sur les deux portées, avec les trois bémols de Mi bémol majeur. Sa 7e note haussée est le Si naturel : il lui faut un bécarre, sinon l'armure en ferait un Si bémol.",
    'The harmonic minor scale in the minor key you choose, with its key signature and the raised seventh as an accidental in front of the note. Play the lesson again in new keys. After OK you pick the minor key on the inner ring of the circle of fifths.':
        "La gamme mineure harmonique dans la tonalité mineure que tu choisis, avec son armure et la 7e note haussée écrite en altération accidentelle devant la note. Refais la leçon dans de nouvelles tonalités. Après OK, tu choisis la tonalité mineure sur l'anneau intérieur du cercle des quintes.",
    # Instruments
    'The first fingerings on the recorder belong to the left hand: B with the thumb and first finger, A with two fingers, G with three. C above takes the thumb and second finger, D the second finger alone. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        "Les premiers doigtés de la flûte à bec sont pour la main gauche : Si avec le pouce et l'index, La avec deux doigts, Sol avec trois. Le Do au-dessus se joue avec le pouce et le majeur, le Ré avec le majeur seul. Les notes vont du Sol de la 2e ligne jusqu'au Ré de la 4e ligne. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : une octave au-dessus de la note écrite, donc le Sol écrit est la touche Sol une octave plus haut. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'Now the right hand joins in: F, E, D and low C on the ledger line below the staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine notes from low C up to the D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        "Maintenant, la main droite entre en jeu : Fa, Mi, Ré et le Do grave sur la ligne supplémentaire sous la portée, tous les trous bouchés. Sur une flûte à bec baroque, le Fa se joue avec un doigté de fourche. Neuf notes, du Do grave jusqu'au Ré de la 4e ligne. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : une octave au-dessus de la note écrite, donc le Sol écrit est la touche Sol une octave plus haut. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    "Many flute methods start with B flat, A and G and go down into the low octave from there. Here you read the F major scale from the F in the first space up to the F on the top line, with the key signature's flat on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        "Beaucoup de méthodes de flûte traversière commencent par Si bémol, La et Sol, puis descendent de là dans l'octave grave. Ici, tu lis la gamme de Fa majeur, du Fa du 1er interligne jusqu'au Fa de la 5e ligne, avec le bémol de l'armure sur la ligne du milieu. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'The clarinet starts in its low register, fingered by the left hand alone: G on the second line is open, and for F, E, D and C the thumb and the fingers join one after another. Five notes from the C below the staff up to G. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "La clarinette commence dans son registre grave, joué avec la main gauche seule : le Sol de la 2e ligne se joue sans boucher aucun trou, et pour Fa, Mi, Ré et Do, le pouce et les doigts s'ajoutent l'un après l'autre. Cinq notes, du Do sous la portée jusqu'au Sol. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'The right hand takes you down to the F on the third ledger line below the staff, and at the top the throat notes A and B flat join in, played with the keys at the top of the instrument. Written in F major with one flat, it sounds in E flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "La main droite te fait descendre jusqu'au Fa sur la 3e ligne supplémentaire, et en haut s'ajoutent les notes de gorge La et Si bémol, jouées avec les clés du haut de l'instrument. Écrit en Fa majeur avec un bémol, cela sonne en Mi bémol majeur. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'From the B on the middle line up, the clarinet plays a twelfth higher with the register key: B takes the fingering of low E, C that of low F. Here the notes of G major cross between the two registers; they sound in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "À partir du Si de la ligne du milieu, la clarinette joue une douzième plus haut grâce à la clé de registre : le Si prend le doigté du Mi grave, le Do celui du Fa grave. Ici, les notes de Sol majeur passent d'un registre à l'autre ; elles sonnent en Fa majeur. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'As on the recorder, the left hand plays B, A and G first. C above takes the middle finger alone, and D is the fingering of low D with the octave key. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a major sixth below the written note, so the written C is the E flat key below it. The note-name buttons and the letter keys answer with the written name.':
        "Comme à la flûte à bec, la main gauche joue d'abord Si, La et Sol. Le Do au-dessus se joue avec le majeur seul, et le Ré avec le doigté du Ré grave et la clé d'octave. Les notes vont du Sol de la 2e ligne jusqu'au Ré de la 4e ligne. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : une sixte majeure au-dessous de la note écrite, donc le Do écrit est la touche Mi bémol en dessous. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'The fingerings are those of the alto saxophone; only the tenor sounds lower. One octave from the D below the staff up to the D on the fourth line: low D with all six fingers down, the high one the same with the octave key. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave and a whole tone below the written note, so the written D is the C key an octave lower. The note-name buttons and the letter keys answer with the written name.':
        "Les doigtés sont ceux du saxophone alto ; seul le ténor sonne plus grave. Une octave, du Ré sous la portée jusqu'au Ré de la 4e ligne : le Ré grave avec les six doigts posés, le Ré aigu de la même façon, avec la clé d'octave. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : une octave et un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do une octave plus bas. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'The C below the staff and the G on the second line need no valve, only the lips; D takes the first and third valves, E the first and second, F the first. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "Le Do sous la portée et le Sol de la 2e ligne n'ont besoin d'aucun piston, seulement des lèvres ; le Ré se joue avec le 1er et le 3e piston, le Mi avec le 1er et le 2e, le Fa avec le 1er. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'Below C the valves take you down to the G below the second ledger line; above, firmer lips take you up to the C in the third space. Eleven notes, written in C major, sounding in B flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        "Sous le Do, les pistons te font descendre jusqu'au Sol sous la 2e ligne supplémentaire ; au-dessus, des lèvres plus fermes te font monter jusqu'au Do du 3e interligne. Onze notes, écrites en Do majeur, qui sonnent en Si bémol majeur. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : un ton au-dessous de la note écrite, donc le Ré écrit est la touche Do. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'The horn reads the treble clef and sounds a fifth lower. Beginners start in the middle register, from the C below the staff up to the C in the third space: written in C major, sounding in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a fifth below the written note, so the written C is the F key below it. The note-name buttons and the letter keys answer with the written name.':
        "Le cor lit la clé de sol et sonne une quinte plus bas. Les débutants commencent dans le médium, du Do sous la portée jusqu'au Do du 3e interligne : écrit en Do majeur, cela sonne en Fa majeur. Sur un clavier MIDI ou sur le piano de l'écran, tu réponds avec le son réel : une quinte au-dessous de la note écrite, donc le Do écrit est la touche Fa en dessous. Les boutons des noms de notes et le clavier de l'ordinateur répondent avec le nom écrit.",
    'Before a finger touches a string you bow the four open strings: G below two ledger lines under the staff, D just below the bottom line, A in the second space and E in the fourth space. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Avant qu'un doigt ne se pose sur une corde, tu joues à l'archet les quatre cordes à vide : le Sol sous deux lignes supplémentaires sous la portée, le Ré juste sous la 1re ligne, le La dans le 2e interligne et le Mi dans le 4e interligne. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'First position on the two upper strings: on the A string the fingers play B, C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key signature count for every F, C and G. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Première position sur les deux cordes aiguës : sur la corde de La, les doigts jouent Si, Do dièse et Ré, sur la corde de Mi, Fa dièse, Sol dièse et La. Les trois dièses de l'armure valent pour tous les Fa, les Do et les Sol. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'The viola reads the alto clef, with middle C on the middle line. The open G string stands in the first space, the D string in the third. In first position you add A, B, C and E, F sharp, G: the G major scale up to the G on the top line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "L'alto lit la clé d'ut 3e ligne, avec le Do central sur la ligne du milieu. La corde à vide de Sol est dans le 1er interligne, celle de Ré dans le 3e. En première position, tu ajoutes La, Si, Do et Mi, Fa dièse, Sol : la gamme de Sol majeur jusqu'au Sol de la 5e ligne. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    "The viola's lowest string, C, stands below the first ledger line under the staff, and D on that line. One octave of C major on the C and G strings, up to middle C on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        "La corde la plus grave de l'alto, le Do, se trouve sous la 1re ligne supplémentaire sous la portée, et le Ré sur cette ligne. Une octave de Do majeur sur les cordes de Do et de Sol, jusqu'au Do central sur la ligne du milieu. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'The cello reads mostly in the bass clef. The open D string sits on the middle line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. C sharp sits on the ledger line above the staff. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Le violoncelle lit surtout en clé de fa. La corde à vide de Ré est sur la ligne du milieu, la corde de La sur la 5e ligne ; les doigts ajoutent Mi, Fa dièse, Sol et Si, Do dièse, Ré. Le Do dièse est sur la ligne supplémentaire au-dessus de la portée. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'Higher up the A string the cello changes to the tenor clef, so that the notes do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A string on the middle line. One octave of D major from that A up to the A above the first ledger line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Plus haut sur la corde de La, le violoncelle passe en clé d'ut 4e ligne, pour que les notes ne montent pas sur de nombreuses lignes supplémentaires. Ici, le Do central est sur la 4e ligne, la corde à vide de La sur la ligne du milieu. Une octave de Ré majeur, de ce La jusqu'au La au-dessus de la 1re ligne supplémentaire. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'The guitar reads the treble clef with a small 8 below it. The open B string sits on the middle line, and you fret C and D at the first and third frets; the open high E string sits in the top space, F and G at the first and third frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "La guitare lit la clé de sol avec un petit 8 en dessous. La corde à vide de Si est sur la ligne du milieu, et tu joues Do et Ré aux 1re et 3e cases ; la corde à vide de Mi aigu est dans le 4e interligne, Fa et Sol aux 1re et 3e cases. Les notes sonnent une octave plus bas que ne le montrerait la clé sans le 8 : sur un clavier MIDI ou sur le piano de l'écran, tu joues la touche une octave plus bas, et les noms des notes restent les mêmes.",
    'Now the middle strings join in: the open D string below the staff with E and F, the open G string on the second line with A. Eleven notes of C major from D up to the G above the staff, all in first position. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "Maintenant, les cordes du milieu entrent en jeu : la corde à vide de Ré sous la portée avec Mi et Fa, la corde à vide de Sol sur la 2e ligne avec La. Onze notes de Do majeur, du Ré jusqu'au Sol au-dessus de la portée, toutes en première position. Les notes sonnent une octave plus bas que ne le montrerait la clé sans le 8 : sur un clavier MIDI ou sur le piano de l'écran, tu joues la touche une octave plus bas, et les noms des notes restent les mêmes.",
    'The bass guitar reads the bass clef with an 8 below it. The open E string sits on the first ledger line below the staff, the A string in the first space, the D string on the middle line and the G string in the top space; the notes in between lie on the first four frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "La guitare basse lit la clé de fa avec un 8 en dessous. La corde à vide de Mi est sur la 1re ligne supplémentaire sous la portée, la corde de La dans le 1er interligne, la corde de Ré sur la ligne du milieu et la corde de Sol dans le 4e interligne ; les notes entre elles se trouvent sur les quatre premières cases. Les notes sonnent une octave plus bas que ne le montrerait la clé sans le 8 : sur un clavier MIDI ou sur le piano de l'écran, tu joues la touche une octave plus bas, et les noms des notes restent les mêmes.",
    'A singer sings the note the piano plays. The soprano voice reads the treble clef; here the G major scale from the D below the staff up to the G above the top line, with the F sharp of the key signature. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "Un chanteur chante la note que joue le piano. La voix de soprano lit la clé de sol ; ici, la gamme de Sol majeur, du Ré sous la portée jusqu'au Sol au-dessus de la 5e ligne, avec le Fa dièse de l'armure. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'The alto voice reads the treble clef too, but lies lower: its low notes stand below the staff, A on the second ledger line, B above it and middle C on the first. Eleven notes from that A up to the D on the fourth line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "La voix d'alto lit elle aussi la clé de sol, mais elle est plus grave : ses notes graves sont sous la portée, le La sur la 2e ligne supplémentaire, le Si au-dessus et le Do central sur la 1re. Onze notes, de ce La jusqu'au Ré de la 4e ligne. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    'Tenors read the treble clef with an 8 below it. The C on the ledger line below the staff is the C an octave below middle C, and the C in the third space is middle C. The F major scale from that low C up to the F on the top line. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        "Les ténors lisent la clé de sol avec un 8 en dessous. Le Do sur la ligne supplémentaire sous la portée est le Do une octave sous le Do central, et le Do du 3e interligne est le Do central. La gamme de Fa majeur, de ce Do grave jusqu'au Fa de la 5e ligne. Les notes sonnent une octave plus bas que ne le montrerait la clé sans le 8 : sur un clavier MIDI ou sur le piano de l'écran, tu joues la touche une octave plus bas, et les noms des notes restent les mêmes.",
    'The bass voice reads the bass clef, from the G on the bottom line up to middle C on the ledger line above. The sharp of the key signature sits on the fourth line and turns every F into F sharp. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        "La voix de basse lit la clé de fa, du Sol de la 1re ligne jusqu'au Do central sur la ligne supplémentaire au-dessus. Le dièse de l'armure est placé sur la 4e ligne et change chaque Fa en Fa dièse. Les notes sonnent comme elles sont écrites : sur un clavier MIDI ou sur le piano de l'écran, la note écrite est aussi la touche.",
    # Intervals and chords
    'Two notes stacked: a line and the space next to it make a second; two lines or two spaces next to each other make a third. Whether it is minor or major shows in the distance between the keys.':
        "Deux notes l'une sur l'autre : une ligne et l'interligne juste à côté forment une seconde ; deux lignes voisines ou deux interlignes voisins forment une tierce. Qu'elle soit mineure ou majeure, cela se voit à la distance entre les touches.",
    'A fifth reaches from line to line (or space to space) with one in between, a fourth from a line to a space. Both sound open and hollow; F to B is the augmented fourth.':
        "Une quinte va d'une ligne à une autre (ou d'un interligne à un autre) en sautant celle du milieu, une quarte va d'une ligne à un interligne. Les deux sonnent ouvertes et creuses ; de Fa à Si, c'est la quarte augmentée.",
    'Three notes on three lines or in three spaces stacked like a snowman: a triad in root position, its root at the bottom. In C major, C, F and G are major triads.':
        "Trois notes sur trois lignes ou dans trois interlignes, empilées comme un bonhomme de neige : un accord parfait à l'état fondamental, avec sa fondamentale en bas. En Do majeur, les accords de Do, de Fa et de Sol sont majeurs.",
    'The wide intervals: an octave joins two notes of the same name, a seventh lies one step below it, a sixth two. Count the lines and spaces from the bottom up.':
        "Les grands intervalles : l'octave relie deux notes du même nom, la septième se trouve un degré en dessous, la sixte deux. Compte les lignes et les interlignes de bas en haut.",
    'The same intervals for the left hand: from the second to the octave between the C in the second space and middle C.':
        "Les mêmes intervalles pour la main gauche : de la seconde à l'octave, entre le Do du 2e interligne et le Do central.",
    'Major has a major third at the bottom, minor a minor one; the fifth is perfect in both. In C major, D, E and A are minor triads.':
        "L'accord majeur a une tierce majeure en bas, l'accord mineur une tierce mineure ; la quinte est juste dans les deux. En Do majeur, les accords de Ré, de Mi et de La sont mineurs.",
    'Major and minor triads in root position for the left hand, from the F below the staff up to the D above middle C.':
        "Des accords parfaits majeurs et mineurs à l'état fondamental pour la main gauche, du Fa sous la portée jusqu'au Ré au-dessus du Do central.",
    'The lower note in the bass clef, the upper one in the treble clef: count across middle C, which lies between the two staffs.':
        'La note du bas en clé de fa, celle du haut en clé de sol : compte par-dessus le Do central, qui se trouve entre les deux portées.',
    'F sharp and C sharp from the key signature change the intervals: D to F sharp is a major third, G to C sharp an augmented fourth.':
        "Le Fa dièse et le Do dièse de l'armure changent les intervalles : de Ré à Fa dièse, c'est une tierce majeure, de Sol à Do dièse une quarte augmentée.",
    'Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented fourth, B flat to D the major third above the home note.':
        "Deux bémols, Si bémol et Mi bémol, en clé de fa : de Mi bémol à La, c'est la quarte augmentée, de Si bémol à Ré la tierce majeure au-dessus de la tonique.",
    'With the root on top, the third is in the bass: the first inversion. The two upper notes are then a fourth apart.':
        "Quand la fondamentale passe en haut, la tierce est à la basse : c'est le premier renversement. Les deux notes du haut sont alors à une quarte l'une de l'autre.",
    'The fifth in the bass: the second inversion. A fourth lies at the bottom, a third above it.':
        "La quinte à la basse : c'est le deuxième renversement. Une quarte en bas, une tierce au-dessus.",
    'Two minor thirds stacked make the diminished triad (B-D-F), two major thirds the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the note.':
        "Deux tierces mineures superposées forment l'accord diminué (Si-Ré-Fa), deux tierces majeures l'accord augmenté (Do-Mi-Sol dièse). Le Sol dièse est écrit en altération accidentelle devant la note.",
    'The triads of the A major scale in root position and first inversion: A, D and E are major, B, C sharp and F sharp minor, G sharp diminished.':
        "Les accords de la gamme de La majeur, à l'état fondamental et au premier renversement : La, Ré et Mi sont majeurs, Si, Do dièse et Fa dièse mineurs, Sol dièse diminué.",
    'Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for the left hand, in root position and first inversion.':
        "Quatre dièses : Fa dièse, Do dièse, Sol dièse et Ré dièse. Les accords de Mi majeur pour la main gauche, à l'état fondamental et au premier renversement.",
    'Four flats on the grand staff: the triads of A flat major stand in both staffs and also reach across middle C, in all three positions.':
        'Quatre bémols sur la double portée : les accords de La bémol majeur sont écrits sur les deux portées et passent aussi par-dessus le Do central, dans les trois positions.',
    'A major triad with a minor seventh on top: four notes on four lines or in four spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in the bass.':
        'Un accord parfait majeur avec une septième mineure au-dessus : quatre notes sur quatre lignes ou dans quatre interlignes. Sol7, Do7 et Ré7 dans les quatre positions ; au troisième renversement, la septième est à la basse.',
    'The seventh chords of the F major scale in root position: major sevenths on F and B flat, minor sevenths on G, A and D, the dominant seventh on C and the half-diminished seventh on E.':
        "Les accords de septième de la gamme de Fa majeur, à l'état fondamental : septième majeure sur Fa et Si bémol, septième mineure sur Sol, La et Ré, septième de dominante sur Do et septième demi-diminuée sur Mi.",
    'Seventh chords of G major for the left hand, in root position and first inversion: with the third in the bass, the seventh and the root make a second at the top.':
        "Les accords de septième de Sol majeur pour la main gauche, à l'état fondamental et au premier renversement : avec la tierce à la basse, la septième et la fondamentale forment une seconde en haut.",
    'Three flats on the grand staff: major, minor and dominant seventh chords in every position. Here you name each chord instead of playing it.':
        'Trois bémols sur la double portée : accords majeurs, accords mineurs et septièmes de dominante, dans toutes les positions. Ici, tu nommes chaque accord au lieu de le jouer.',
    # Rhythm
    'The first rhythm in 4/4 time: quarter notes and half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a half note lasts two beats.':
        'Le premier rythme, à 4/4 : des noires et des blanches. Compte avec le métronome, 1 2 3 4, et joue pile sur le clic ; une blanche dure deux temps.',
    'A quarter rest is one beat of silence: count it, but do not play. Quarters, halves and quarter rests in 4/4 time.':
        "Un soupir, c'est un temps de silence : compte-le, mais ne joue pas. Noires, blanches et soupirs à 4/4.",
    'The whole note sounds through the whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters and halves.':
        'La ronde sonne pendant toute la mesure à 4/4, quatre temps ; la demi-pause se tait pendant deux temps. Avec des noires et des blanches.',
    'Two beats to the bar, stressed on one, as in a march: quarters, halves and quarter rests in 2/4 time.':
        "Deux temps par mesure, avec l'accent sur le premier, comme dans une marche : noires, blanches et soupirs à 2/4.",
    'Three beats to the bar, as in a waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time.':
        'Trois temps par mesure, comme dans une valse : 1 2 3. Noires, blanches et soupirs à 3/4.',
    'Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths under one beam, with quarters and halves in 4/4 time.':
        'Deux croches se partagent un temps : compte 1 et 2 et 3 et 4 et. Des croches deux par deux, reliées par une barre, avec des noires et des blanches à 4/4.',
    'Eighths, quarters, halves and quarter rests in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat.':
        'Croches, noires, blanches et soupirs à 3/4 : les croches vont par deux sous une barre, une barre par temps.',
    'A dot makes a note half as long again: the dotted half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths.':
        'Un point allonge une note de la moitié de sa valeur : la blanche pointée dure trois temps et remplit une mesure à 3/4. Avec des noires, des blanches et des croches.',
    'An eighth rest is silent for half a beat. When it stands on the beat, the note after it comes on the and: 1 and.':
        'Un demi-soupir se tait pendant un demi-temps. Quand il est sur le temps, la note qui le suit arrive sur le « et » : 1 et.',
    'A dotted quarter lasts a beat and a half; the eighth after it comes on the and of the second beat: 1 2 and.':
        'La noire pointée dure un temps et demi ; la croche qui la suit arrive sur le « et » du deuxième temps : 1 2 et.',
    'A tie joins two notes of the same pitch into one sound: play the first and hold it through the second. Long values that reach over the middle of the bar or over a beat are written this way.':
        "Une liaison relie deux notes de même hauteur en un seul son : joue la première et tiens-la pendant la deuxième. Les valeurs longues qui passent par-dessus le milieu de la mesure ou par-dessus un temps s'écrivent ainsi.",
    'Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters in 2/4 time, slowly.':
        'Quatre doubles croches se partagent un temps : dis « ti-ri-ti-ri » sur chaque temps. Doubles croches, croches et noires à 2/4, lentement.',
    'In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The metronome clicks the dotted quarter.':
        'À 6/8, il y a deux temps de trois croches chacun : 1 2 3 4 5 6. Le métronome bat la noire pointée.',
    'One beat of three eighths to the bar, swinging like a fast waltz. The metronome clicks the dotted quarter.':
        'Un seul temps de trois croches par mesure : ça se balance comme une valse rapide. Le métronome bat la noire pointée.',
    'A triplet divides one beat into three equal eighths: tri-po-let. Change between triplets, pairs of eighths and quarters.':
        'Un triolet partage un temps en trois croches égales : tri-o-let. Alterne triolets, croches par deux et noires.',
    'A note on a weak beat that sounds on over the strong one: the half note on two holds through three. Play on two, keep counting and do not play again on three.':
        'Une note sur un temps faible qui continue de sonner par-dessus le temps fort : la blanche sur deux tient pendant trois. Joue sur deux, continue de compter et ne rejoue pas sur trois.',
    'A dotted eighth lasts three sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With eighths and quarters.':
        'La croche pointée dure trois doubles croches ; la double croche qui la suit arrive juste avant le temps suivant : « ti - - ri ». Avec des croches et des noires.',
    'Rhythm and pitch together: the five notes C to G in the treble clef in quarters, halves and wholes. The note must be right and come on time.':
        'Le rythme et la hauteur ensemble : les cinq notes de Do à Sol en clé de sol, en noires, en blanches et en rondes. La note doit être juste et arriver à temps.',
    'The five notes C to G in 3/4 time with eighths and dotted halves.':
        'Les cinq notes de Do à Sol à 3/4, avec des croches et des blanches pointées.',
    'The five notes C to G with dotted quarters and eighths in 4/4 time.':
        'Les cinq notes de Do à Sol avec des noires pointées et des croches, à 4/4.',
    'The five notes C to G in 6/8 time: two beats of three eighths, dotted quarters and quarters with eighths.':
        'Les cinq notes de Do à Sol à 6/8 : deux temps de trois croches, des noires pointées, et des noires avec des croches.',
}
