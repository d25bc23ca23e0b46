"""Lesson names and descriptions in the language "pl", by their English text.

Read by make_lessons.py; an empty text leaves the lesson's book English.
"""

EXAM = ' Sprawdzian: {right} pytań w ciągu {time} sekund, {lives} żyć.'
RHYTHM = ' Tempo: od {low} do {high} ćwierćnut na minutę{dotted}. Sprawdzian: {bars} taktów, {lives} żyć.'
DOTTED = ' (ćwierćnuta z kropką od {low} do {high})'

NAMES = {
    # Treble clef
    'Middle C, D and E': 'Środkowe C, D i E',
    'Five notes: C to G': 'Pięć dźwięków: od C do G',
    'G and its neighbours: G to D': 'G i jego sąsiedzi: od G do D',
    'One octave: C to C': 'Jedna oktawa: od C do C',
    'The lines: E, G, B, D, F': 'Linie: E, G, H, D, F',
    'The spaces: D, F, A, C, E, G': 'Pola: D, F, A, C, E, G',
    'Lines and spaces': 'Linie i pola',
    'Skips along the chord': 'Skoki po dźwiękach akordu',
    'Ledger lines below: down to G': 'Linie dodane na dole: aż do G',
    'Ledger lines above: up to E': 'Linie dodane na górze: aż do E',
    'Two octaves: C to C': 'Dwie oktawy: od C do C',
    'Lines only: from middle C to high C': 'Tylko linie: od środkowego C do wysokiego C',
    'Sharps: C sharp, F sharp and G sharp': 'Krzyżyki: Cis, Fis i Gis',
    'Flats: E flat, A flat and B flat': 'Bemole: Es, As i B',
    'G major with its key signature': 'G-dur ze znakiem przykluczowym',
    'F major with its key signature': 'F-dur ze znakiem przykluczowym',
    'Sharps and flats with ledger lines': 'Krzyżyki i bemole z liniami dodanymi',
    'A tune in a new key': 'Melodia w nowej tonacji',
    'The whole treble clef': 'Cały klucz wiolinowy',
    # Bass clef
    'Middle C, B and A': 'Środkowe C, H i A',
    'F and its neighbours: F to C': 'F i jego sąsiedzi: od F do C',
    'Left hand in C position: C to G': 'Lewa ręka w pozycji C: od C do G',
    'The lines: G, B, D, F, A': 'Linie: G, H, D, F, A',
    'The spaces: F, A, C, E, G, B': 'Pola: F, A, C, E, G, H',
    'Ledger lines above: up to F': 'Linie dodane na górze: aż do F',
    'Ledger lines below: down to C': 'Linie dodane na dole: aż do C',
    'Lines only: from low C to middle C': 'Tylko linie: od niskiego C do środkowego C',
    'A scale in the key of your choice': 'Gama w wybranej tonacji',
    'Bass tune with single sharps and flats': 'Melodia basowa z pojedynczymi krzyżykami i bemolami',
    'The whole bass clef': 'Cały klucz basowy',
    # Keys
    'C major: no sharps or flats': 'C-dur: bez krzyżyków i bemoli',
    'G major: one sharp (F sharp)': 'G-dur: jeden krzyżyk (Fis)',
    'F major: one flat (B flat)': 'F-dur: jeden bemol (B)',
    'D major: two sharps (F sharp, C sharp)': 'D-dur: dwa krzyżyki (Fis, Cis)',
    'B flat major: two flats (B flat, E flat)': 'B-dur: dwa bemole (B, Es)',
    'D major in the bass clef': 'D-dur w kluczu basowym',
    'A major: three sharps': 'A-dur: trzy krzyżyki',
    'E flat major in the bass clef: three flats': 'Es-dur w kluczu basowym: trzy bemole',
    'E major: four sharps': 'E-dur: cztery krzyżyki',
    'A flat major in the bass clef: four flats': 'As-dur w kluczu basowym: cztery bemole',
    'Both hands in D major': 'Obie ręce w D-dur',
    'B major: five sharps': 'H-dur: pięć krzyżyków',
    'D flat major: five flats': 'Des-dur: pięć bemoli',
    'D major on the grand staff': 'D-dur na systemie fortepianowym',
    'A scale of your choice in the bass clef': 'Wybrana gama w kluczu basowym',
    'Key and staff of your choice': 'Tonacja i pięciolinia do wyboru',
    'Both hands in a key of your choice': 'Obie ręce w wybranej tonacji',
    'A new key without a key signature': 'Nowa tonacja bez znaków przykluczowych',
    'A flat major on the grand staff': 'As-dur na systemie fortepianowym',
    'B major in the bass clef with ledger lines': 'H-dur w kluczu basowym z liniami dodanymi',
    # Basic course
    'Right hand: middle C to G': 'Prawa ręka: od środkowego C do G',
    'Left hand: F up to middle C': 'Lewa ręka: od F w górę do środkowego C',
    'Treble clef: G to D': 'Klucz wiolinowy: od G do D',
    'Bass clef: C to G': 'Klucz basowy: od C do G',
    'Treble clef: one octave': 'Klucz wiolinowy: jedna oktawa',
    'Bass clef: one octave': 'Klucz basowy: jedna oktawa',
    'Lines and spaces (clef of your choice)': 'Linie i pola (klucz do wyboru)',
    'Around middle C': 'Wokół środkowego C',
    'Skips along the C major chord': 'Skoki po akordzie C-dur',
    'Ledger lines above the treble staff': 'Linie dodane nad pięciolinią w kluczu wiolinowym',
    'Ledger lines below the bass staff': 'Linie dodane pod pięciolinią w kluczu basowym',
    'Wide range (clef of your choice)': 'Szeroki zakres (klucz do wyboru)',
    'Both hands in C position': 'Obie ręce w pozycji C',
    'Sharps and flats in the treble clef': 'Krzyżyki i bemole w kluczu wiolinowym',
    'Sharps and flats in the bass clef': 'Krzyżyki i bemole w kluczu basowym',
    'G major: one sharp': 'G-dur: jeden krzyżyk',
    'F major in the bass clef: one flat': 'F-dur w kluczu basowym: jeden bemol',
    'Both hands in G major': 'Obie ręce w G-dur',
    'Bass melody with accidentals written out': 'Melodia basowa ze znakami przygodnymi',
    'Grand staff with ledger lines': 'System fortepianowy z liniami dodanymi',
    'All notes, all leaps': 'Wszystkie nuty, wszystkie skoki',
    # Clefs: alto and tenor
    'Alto clef: middle C on the middle line': 'Klucz altowy: środkowe C na środkowej linii',
    'Alto clef: down from middle C to F': 'Klucz altowy: od środkowego C w dół do F',
    'Alto clef: up from middle C to G': 'Klucz altowy: od środkowego C w górę do G',
    'Alto clef: the lines F, A, C, E, G': 'Klucz altowy: linie F, A, C, E, G',
    'Alto clef: the spaces E, G, B, D, F, A': 'Klucz altowy: pola E, G, H, D, F, A',
    'Alto clef: lines and spaces': 'Klucz altowy: linie i pola',
    'Alto clef: ledger lines down to C': 'Klucz altowy: linie dodane w dół do C',
    'Alto clef: ledger lines up to E': 'Klucz altowy: linie dodane w górę do E',
    "The viola's open strings: C, G, D, A": 'Puste struny altówki: C, G, D, A',
    'Alto clef: D major with two sharps': 'Klucz altowy: D-dur z dwoma krzyżykami',
    'Alto clef: F major with one flat': 'Klucz altowy: F-dur z jednym bemolem',
    'The whole alto clef with sharps and flats': 'Cały klucz altowy z krzyżykami i bemolami',
    'Tenor clef: middle C on the fourth line': 'Klucz tenorowy: środkowe C na czwartej linii',
    'Tenor clef: down from middle C to F': 'Klucz tenorowy: od środkowego C w dół do F',
    'Tenor clef: up from D on the bottom line': 'Klucz tenorowy: w górę od D na pierwszej linii',
    'Tenor clef: the lines D, F, A, C, E': 'Klucz tenorowy: linie D, F, A, C, E',
    'Tenor clef: the spaces C, E, G, B, D, F': 'Klucz tenorowy: pola C, E, G, H, D, F',
    'Tenor clef: lines and spaces': 'Klucz tenorowy: linie i pola',
    'Tenor clef: ledger lines up to C': 'Klucz tenorowy: linie dodane w górę do C',
    'Tenor clef: ledger lines down to G': 'Klucz tenorowy: linie dodane w dół do G',
    'Tenor clef: two octaves': 'Klucz tenorowy: dwie oktawy',
    'Tenor clef: D major with two sharps': 'Klucz tenorowy: D-dur z dwoma krzyżykami',
    'Tenor clef: B flat major with two flats': 'Klucz tenorowy: B-dur z dwoma bemolami',
    'The whole tenor clef with sharps and flats': 'Cały klucz tenorowy z krzyżykami i bemolami',
    # Clefs: an octave lower
    'Treble 8vb: G on the second line': 'Klucz wiolinowy z ósemką: G na drugiej linii',
    'Treble 8vb: G to D': 'Klucz wiolinowy z ósemką: od G do D',
    'Treble 8vb: D to A': 'Klucz wiolinowy z ósemką: od D do A',
    'Treble 8vb: the lines E, G, B, D, F': 'Klucz wiolinowy z ósemką: linie E, G, H, D, F',
    'Treble 8vb: the spaces D, F, A, C, E, G': 'Klucz wiolinowy z ósemką: pola D, F, A, C, E, G',
    'Treble 8vb: lines and spaces': 'Klucz wiolinowy z ósemką: linie i pola',
    'Treble 8vb: ledger lines below, the bass strings': 'Klucz wiolinowy z ósemką: niskie struny pod pięciolinią',
    'Treble 8vb: ledger lines up to C': 'Klucz wiolinowy z ósemką: linie dodane w górę do C',
    "The guitar's open strings": 'Puste struny gitary',
    'Treble 8vb: G major with one sharp': 'Klucz wiolinowy z ósemką: G-dur z jednym krzyżykiem',
    'Treble 8vb: F major with one flat': 'Klucz wiolinowy z ósemką: F-dur z jednym bemolem',
    'The whole treble 8vb clef with sharps and flats': 'Cały klucz wiolinowy z ósemką: krzyżyki i bemole',
    'Bass 8vb: F between the dots': 'Klucz basowy z ósemką: F między kropkami',
    'Bass 8vb: B to F': 'Klucz basowy z ósemką: od H do F',
    'Bass 8vb: G to D': 'Klucz basowy z ósemką: od G do D',
    'Bass 8vb: the lines G, B, D, F, A': 'Klucz basowy z ósemką: linie G, H, D, F, A',
    'Bass 8vb: the spaces F, A, C, E, G, B': 'Klucz basowy z ósemką: pola F, A, C, E, G, H',
    'Bass 8vb: lines and spaces': 'Klucz basowy z ósemką: linie i pola',
    'Bass 8vb: ledger lines below, the E string': 'Klucz basowy z ósemką: linie dodane na dole, struna E',
    'Bass 8vb: ledger lines up to G': 'Klucz basowy z ósemką: linie dodane w górę do G',
    "The bass's open strings": 'Puste struny kontrabasu i gitary basowej',
    'Bass 8vb: G major with one sharp': 'Klucz basowy z ósemką: G-dur z jednym krzyżykiem',
    'Bass 8vb: E flat major with three flats': 'Klucz basowy z ósemką: Es-dur z trzema bemolami',
    'The whole bass 8vb clef with sharps and flats': 'Cały klucz basowy z ósemką: krzyżyki i bemole',
    # Minor keys
    'A natural minor': 'Gama a-moll naturalna',
    'E natural minor: one sharp (F sharp)': 'Gama e-moll naturalna: jeden krzyżyk (Fis)',
    'D natural minor: one flat (B flat)': 'Gama d-moll naturalna: jeden bemol (B)',
    'A minor in the bass clef': 'Gama a-moll w kluczu basowym',
    'A harmonic minor: the G sharp': 'Gama a-moll harmoniczna: Gis',
    'E harmonic minor: D sharp beside the F sharp': 'Gama e-moll harmoniczna: Dis obok Fis',
    'D harmonic minor in the bass clef': 'Gama d-moll harmoniczna w kluczu basowym',
    'A melodic minor': 'Gama a-moll melodyczna',
    'G harmonic minor: two flats and the F sharp': 'Gama g-moll harmoniczna: dwa bemole i Fis',
    'B harmonic minor: two sharps and the A sharp': 'Gama h-moll harmoniczna: dwa krzyżyki i Ais',
    'F sharp harmonic minor: the E sharp': 'Gama fis-moll harmoniczna: Eis',
    'C harmonic minor on the grand staff': 'Gama c-moll harmoniczna na systemie fortepianowym',
    'Harmonic minor in the key of your choice': 'Gama molowa harmoniczna w wybranej tonacji',
    # Instruments
    'Soprano recorder: G, A, B, C and D': 'Flet prosty sopranowy: G, A, H, C i D',
    'Soprano recorder: down to low C': 'Flet prosty sopranowy: w dół do niskiego C',
    'Flute: F major in the first octave': 'Flet poprzeczny: F-dur w pierwszej oktawie',
    'Clarinet in B flat: C to G': 'Klarnet B: od C do G',
    'Clarinet in B flat: the low register in F major': 'Klarnet B: niski rejestr w F-dur',
    'Clarinet in B flat: across the break': 'Klarnet B: przejście między rejestrami',
    'Alto saxophone in E flat: G, A, B, C and D': 'Saksofon altowy Es: G, A, H, C i D',
    'Tenor saxophone in B flat: D to D': 'Saksofon tenorowy B: od D do D',
    'Trumpet in B flat: C to G': 'Trąbka B: od C do G',
    'Trumpet in B flat: from low G to high C': 'Trąbka B: od niskiego G do wysokiego C',
    'Horn in F: C major in the middle register': 'Waltornia F: C-dur w środkowym rejestrze',
    'Violin: the open strings G, D, A, E': 'Skrzypce: puste struny G, D, A, E',
    'Violin: A major on the A and E strings': 'Skrzypce: A-dur na strunach A i E',
    'Viola: G major on the G and D strings': 'Altówka: G-dur na strunach G i D',
    'Viola: C major from the C string': 'Altówka: C-dur od struny C',
    'Cello: D major on the D and A strings': 'Wiolonczela: D-dur na strunach D i A',
    'Cello in the tenor clef: D major on the A string': 'Wiolonczela w kluczu tenorowym: D-dur na strunie A',
    'Guitar: the B and high E strings': 'Gitara: struna H i wysoka struna E',
    'Guitar: first position on the D, G, B and E strings': 'Gitara: pierwsza pozycja na strunach D, G, H i E',
    'Bass guitar: first position': 'Gitara basowa: pierwsza pozycja',
    'Soprano voice: G major from D to G': 'Sopran: G-dur od D do G',
    'Alto voice: down to A': 'Alt: w dół do A',
    'Tenor voice: F major in the treble 8vb clef': 'Tenor: F-dur w kluczu wiolinowym z ósemką',
    'Bass voice: G major in the bass clef': 'Bas: G-dur w kluczu basowym',
    # Intervals and chords
    'Seconds and thirds': 'Sekundy i tercje',
    'Fourths and fifths': 'Kwarty i kwinty',
    'Major triads in root position': 'Trójdźwięki durowe w postaci zasadniczej',
    'Sixths, sevenths and octaves': 'Seksty, septymy i oktawy',
    'Intervals in the bass clef': 'Interwały w kluczu basowym',
    'Major and minor in root position': 'Dur i moll w postaci zasadniczej',
    'Triads in the bass clef': 'Trójdźwięki w kluczu basowym',
    'Intervals on the grand staff': 'Interwały na systemie fortepianowym',
    'Intervals in D major: two sharps': 'Interwały w D-dur: dwa krzyżyki',
    'Intervals in B flat major in the bass clef': 'Interwały w B-dur w kluczu basowym',
    'Triads: the first inversion': 'Trójdźwięki: pierwszy przewrót',
    'Triads: the second inversion': 'Trójdźwięki: drugi przewrót',
    'Diminished and augmented': 'Trójdźwięki zmniejszone i zwiększone',
    'Triads in A major: three sharps': 'Trójdźwięki w A-dur: trzy krzyżyki',
    'Triads in E major in the bass clef': 'Trójdźwięki w E-dur w kluczu basowym',
    'Triads in A flat major on the grand staff': 'Trójdźwięki w As-dur na systemie fortepianowym',
    'Dominant seventh chords': 'Akordy dominanty septymowej',
    'Seventh chords in F major': 'Akordy septymowe w F-dur',
    'Seventh chords in the bass clef': 'Akordy septymowe w kluczu basowym',
    'Naming chords in E flat major': 'Nazywanie akordów w Es-dur',
    # Rhythm
    'Quarters and halves': 'Ćwierćnuty i półnuty',
    'Quarter rests': 'Pauzy ćwierćnutowe',
    'Whole notes and half rests': 'Całe nuty i pauzy półnutowe',
    'Two-four time': 'Metrum 2/4',
    'Three-four time': 'Metrum 3/4',
    'Eighth notes': 'Ósemki',
    'Eighths in three-four': 'Ósemki w metrum 3/4',
    'Dotted halves': 'Półnuty z kropką',
    'Eighth rests': 'Pauzy ósemkowe',
    'Dotted quarter and eighth': 'Ćwierćnuta z kropką i ósemka',
    'Ties': 'Łuki',
    'Sixteenth notes': 'Szesnastki',
    'Six-eight time': 'Metrum 6/8',
    'Three-eight time': 'Metrum 3/8',
    'Eighth-note triplets': 'Triole ósemkowe',
    'Syncopation': 'Synkopa',
    'Dotted eighth and sixteenth': 'Ósemka z kropką i szesnastka',
    'Notes in time: quarters and halves': 'Dźwięki w rytmie: ćwierćnuty i półnuty',
    'Notes in time: eighths in three': 'Dźwięki w rytmie: ósemki w metrum 3/4',
    'Notes in time: dotted quarters': 'Dźwięki w rytmie: ćwierćnuty z kropką',
    'Notes in time: six-eight': 'Dźwięki w rytmie: metrum 6/8',
}

DESCRIPTIONS = {
    # Treble clef
    'A gentle start: middle C on the ledger line below the staff, D just under the bottom line and E on it. Only three neighbours, so you learn to tell them apart for sure.':
        'Łagodny początek: środkowe C na linii dodanej pod pięciolinią, D tuż pod pierwszą linią i E na niej. Tylko trzy sąsiednie dźwięki, więc nauczysz się je pewnie rozróżniać.',
    'The right hand in C position. G on the second line joins middle C as your second landmark: the treble clef curls around this line.':
        'Prawa ręka w pozycji C. Obok środkowego C drugim punktem orientacyjnym staje się G na drugiej linii: wokół tej linii zawija się klucz wiolinowy.',
    'From G on the second line up to D on the fourth line. The note on the middle line is B, and C sits in the third space just above it.':
        'Od G na drugiej linii w górę do D na czwartej linii. Na środkowej linii leży H, a tuż nad nim, w trzecim polu, C.',
    'All the white-key notes from middle C up to the C in the third space, in steps, thirds and fourths.':
        'Wszystkie dźwięki białych klawiszy od środkowego C w górę do C w trzecim polu: sekundy, tercje i kwarty.',
    'Only the five notes on the lines, from the bottom up E, G, B, D and F. A little sentence helps: Every Good Boy Deserves Fun.':
        'Tylko pięć nut na liniach, od dołu: E, G, H, D i F. Powtórz je kilka razy na głos, aż zapamiętasz kolejność.',
    'Only the notes between the lines: D below the staff, F, A, C and E in the four spaces (they spell FACE) and G above the top line.':
        'Tylko nuty między liniami: D pod pięciolinią, F, A, C i E w czterech polach oraz G nad piątą linią.',
    'All eleven notes from D below to G above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Wszystkie jedenaście nut od D pod pięciolinią do G nad nią, w dowolnej kolejności. Przy każdej nucie zadaj sobie najpierw pytanie: leży na linii czy w polu?',
    'Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; from one line to the next is always a third.':
        'Tylko C, E i G w dwóch oktawach. Zamiast sekund czytasz tercje, kwarty i seksty; z jednej linii na następną jest zawsze tercja.',
    'Below middle C the notes go on: B just under it, A on the second ledger line and G below that. D, E and F help you find your way.':
        'Pod środkowym C nuty idą dalej: H tuż pod nim, A na drugiej linii dodanej i G pod nią. D, E i F pomagają ci się odnaleźć.',
    "Above the top line (F) the notes go on: G just above it, A on the first, C on the second and E on the third ledger line, with B and D in between. Count the ledger lines until you don't need to count any more.":
        'Nad piątą linią (F) nuty idą dalej: G tuż nad nią, A na pierwszej, C na drugiej i E na trzeciej linii dodanej, a między nimi H i D. Licz linie dodane, aż liczenie nie będzie już potrzebne.',
    'All the white-key notes from middle C up to the high C on the second ledger line. The leaps can be as wide as a sixth.':
        'Wszystkie dźwięki białych klawiszy od środkowego C w górę do wysokiego C na drugiej linii dodanej. Skoki mogą sięgać nawet seksty.',
    'Every other note, each one on a line: middle C, the five lines of the staff and the first two ledger lines above. From one line to the next is always a third; bigger leaps skip lines.':
        'Co druga nuta, każda na linii: środkowe C, wszystkie pięć linii i dwie pierwsze linie dodane nad nią. Z jednej linii na następną jest zawsze tercja; większe skoki przeskakują linie.',
    'A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes G sharp. The sign lasts until the end of the bar.':
        'Krzyżyk podwyższa dźwięk o półton: C staje się Cis, F staje się Fis, G staje się Gis. Znak obowiązuje do końca taktu.',
    'A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes B flat. The sign lasts until the end of the bar.':
        'Bemol obniża dźwięk o półton: E staje się Es, A staje się As, a H staje się B. Znak obowiązuje do końca taktu.',
    'The sharp at the start of the line sits on the top line and counts for every F in every octave: in G major you play F sharp, even with no sign in front of the note.':
        'Krzyżyk na początku pięciolinii stoi na piątej linii i dotyczy każdego F w każdej oktawie: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'Bemol na początku pięciolinii stoi na środkowej linii: w F-dur każde H staje się B, w każdej oktawie i bez znaku przed nutą.',
    'Sharps and flats over almost two octaves, from the B below middle C up to the A on the first ledger line above the staff. Leaps as wide as a seventh.':
        'Krzyżyki i bemole w zakresie prawie dwóch oktaw, od H pod środkowym C w górę do A na pierwszej linii dodanej nad pięciolinią. Skoki aż do septymy.',
    'The notes move to the key you choose, but with no key signature: every sharp and every flat stands right in front of its note. After OK you pick the key on the circle of fifths.':
        'Nuty przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi tuż przed swoją nutą. Po OK wybierasz tonację na kole kwintowym.',
    'All the white-key notes from the G below the second ledger line down low up to the E on the third ledger line up high, with leaps of any size: the final test of this book.':
        'Wszystkie dźwięki białych klawiszy od niskiego G pod drugą linią dodaną na dole do wysokiego E na trzeciej linii dodanej u góry, ze skokami dowolnej wielkości: ostatnia próba tego zeszytu.',
    # Bass clef
    'A gentle start in the bass clef: middle C on the ledger line above the staff, B just above the top line and A on it.':
        'Łagodny początek w kluczu basowym: środkowe C na linii dodanej nad pięciolinią, H tuż nad piątą linią i A na niej.',
    'The two dots of the bass clef frame the fourth line: that is where F lives. From F you climb through G, A and B to middle C.':
        'Dwie kropki klucza basowego otaczają czwartą linię: tam mieszka F. Od F wspinasz się przez G, A i H do środkowego C.',
    'One octave below middle C: this C sits in the second space and G in the top space. Only steps from one note to the next.':
        'Oktawę pod środkowym C: to C leży w drugim polu, a G w najwyższym, czwartym polu. Tylko sekundy od nuty do nuty.',
    'All the white-key notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Wszystkie dźwięki białych klawiszy od C w drugim polu w górę do środkowego C: sekundy, tercje i kwarty.',
    'Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine Always). The F line between the dots of the clef is the fourth one.':
        'Tylko pięć nut na liniach, od dołu: G, H, D, F i A. Linia F między kropkami klucza to linia czwarta.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces (All Cows Eat Grass) and B above the top line.':
        'Tylko nuty między liniami: F pod pięciolinią, A, C, E i G w czterech polach oraz H nad piątą linią.',
    'All eleven notes from F below to B above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Wszystkie jedenaście nut od F pod pięciolinią do H nad nią, w dowolnej kolejności. Przy każdej nucie zadaj sobie najpierw pytanie: leży na linii czy w polu?',
    'Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps you read thirds, fourths and sixths.':
        'Tylko C, E i G, od E na pierwszej linii dodanej na dole w górę do środkowego C. Zamiast sekund czytasz tercje, kwarty i seksty.',
    "Above the top line (A) the notes go on: B just above it, middle C on the first ledger line, then D, E on the second ledger line and F above it. Now the left hand reads up into the treble clef's notes.":
        'Nad piątą linią (A) nuty idą dalej: H tuż nad nią, środkowe C na pierwszej linii dodanej, potem D, E na drugiej linii dodanej i F nad nią. Teraz lewa ręka sięga po dźwięki, które zwykle zapisuje klucz wiolinowy.',
    'Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, then D, and low C on the second ledger line. A and B inside the staff help you find your way.':
        'Pod pierwszą linią (G) nuty idą dalej: F tuż pod nią, E na pierwszej linii dodanej, potem D i niskie C na drugiej linii dodanej. A i H na pięciolinii pomagają ci się odnaleźć.',
    'All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth.':
        'Wszystkie dźwięki białych klawiszy od niskiego C w górę do środkowego C. Skoki mogą sięgać nawet seksty.',
    'Every other note, each one on a line: the two ledger lines below, the five lines of the staff and middle C. Two neighbours are always a third apart.':
        'Co druga nuta, każda na linii: dwie linie dodane na dole, wszystkie pięć linii i środkowe C. Dwie sąsiednie nuty dzieli zawsze tercja.',
    'The sharp at the start of the line sits on the fourth line, the F, and counts for every F: in G major you play F sharp, even with no sign in front of the note.':
        'Krzyżyk na początku pięciolinii stoi na czwartej linii, na F, i dotyczy każdego F: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku.',
    'The flat at the start of the line sits on the second line, the B: in F major every B becomes B flat, in every octave.':
        'Bemol na początku pięciolinii stoi na drugiej linii, na H: w F-dur każde H staje się B, w każdej oktawie.',
    'The scale appears in the major key you choose, with its key signature at the start of the line. Begin with G or F major, then take keys with more sharps or flats. After OK you pick the key on the circle of fifths.':
        'Gama pojawia się w wybranej przez ciebie tonacji durowej, ze znakami przykluczowymi na początku pięciolinii. Zacznij od G-dur albo F-dur, potem bierz tonacje z większą liczbą krzyżyków lub bemoli. Po OK wybierasz tonację na kole kwintowym.',
    'Sharps and flats from the E on the first ledger line below up to the D above middle C, with leaps as wide as a seventh.':
        'Krzyżyki i bemole od E na pierwszej linii dodanej na dole w górę do D nad środkowym C, ze skokami aż do septymy.',
    'All the white-key notes from low C on the second ledger line below up to the E on the second ledger line above, with leaps of almost two octaves: the final test of this book.':
        'Wszystkie dźwięki białych klawiszy od niskiego C na drugiej linii dodanej na dole do E na drugiej linii dodanej u góry, ze skokami sięgającymi prawie dwóch oktaw: ostatnia próba tego zeszytu.',
    # Keys
    'Where all keys begin: C major needs no sharps or flats, only white keys on the piano. Learn its scale from middle C up to the C in the third space well; every other key is built on it.':
        'Tu zaczynają się wszystkie tonacje: C-dur nie potrzebuje krzyżyków ani bemoli, na fortepianie to same białe klawisze. Dobrze poznaj jej gamę od środkowego C w górę do C w trzecim polu; na niej opiera się każda inna tonacja.',
    'A fifth above C lies G major with one sharp. It sits on the top line and turns every F into F sharp.':
        'Kwintę nad C leży G-dur z jednym krzyżykiem. Krzyżyk stoi na piątej linii i zmienia każde F w Fis.',
    'A fifth below C lies F major with one flat. It sits on the middle line and turns every B into B flat.':
        'Kwintę pod C leży F-dur z jednym bemolem. Bemol stoi na środkowej linii i zmienia każde H w B.',
    'C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F and C are raised.':
        'Do Fis dołącza Cis: każdy nowy krzyżyk leży kwintę wyżej od poprzedniego. W D-dur podwyższone są F i C.',
    'E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B and E are lowered.':
        'Do B dołącza Es: każdy nowy bemol leży kwintę niżej od poprzedniego. W B-dur obniżone są H i E.',
    'The same key signature in new places: in the bass clef the F sharp sits on the fourth line and the C sharp in the second space.':
        'Te same znaki przykluczowe w nowych miejscach: w kluczu basowym krzyżyk Fis stoi na czwartej linii, a krzyżyk Cis w drugim polu.',
    'F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the A below middle C up to the E in the fourth space.':
        'Fis, Cis i Gis: w A-dur podwyższone są F, C i G. Gama biegnie od A pod środkowym C w górę do E w czwartym polu.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass clef, from the E flat on the first ledger line up to the B flat above the staff.':
        'B, Es i As: w Es-dur obniżone są H, E i A. Czytasz w kluczu basowym, od Es na pierwszej linii dodanej na dole w górę do B nad pięciolinią.',
    'F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch out for the D sharp just below every E.':
        'Fis, Cis, Gis i Dis: w E-dur tylko A, H i E nie mają krzyżyka. Uważaj na Dis tuż pod każdym E.',
    'B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You read from the A flat in the first space up to middle C.':
        'B, Es, As i Des: w As-dur tylko C, F i G zostają bez zmian. Czytasz od As w pierwszym polu w górę do środkowego C.',
    'Both hands with two sharps: the right hand plays the five notes from D to A, the left hand below in thirds and sixths. The key signature stands on both staves and counts on both.':
        'Obie ręce z dwoma krzyżykami: prawa ręka gra pięć dźwięków od D do A, lewa pod nią, o tercję lub sekstę niżej. Znaki przykluczowe stoją na obu pięcioliniach i na obu obowiązują.',
    'F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. The scale runs from the B below middle C up to the F sharp on the top line.':
        'Fis, Cis, Gis, Dis i Ais: w H-dur tylko E i H nie mają krzyżyka. Gama biegnie od H pod środkowym C w górę do Fis na piątej linii.',
    'B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. Remember the flat on D, E, G, A and B, even when there is no sign in front of the note.':
        'B, Es, As, Des i Ges: w Des-dur tylko C i F nie mają bemola. Pamiętaj o bemolu przy D, E, G, A i H, nawet gdy przed nutą nie ma znaku.',
    'Two octaves of D major across both staves: the lower octave in the bass clef, the upper one in the treble clef. The C sharp just above middle C sits in the bass clef on the first ledger line above the staff.':
        'Dwie oktawy D-dur na obu pięcioliniach: niższa oktawa w kluczu basowym, wyższa w kluczu wiolinowym. Cis tuż nad środkowym C stoi w kluczu basowym na pierwszej linii dodanej nad pięciolinią.',
    'The notes of the scale in the key you choose, with its key signature at the start of the line. Play the lesson again and again in new keys. After OK you pick the key on the circle of fifths.':
        'Dźwięki gamy w wybranej przez ciebie tonacji, ze znakami przykluczowymi na początku pięciolinii. Graj tę lekcję wiele razy, za każdym razem w innej tonacji. Po OK wybierasz tonację na kole kwintowym.',
    'Like the lesson before, but in the bass clef: here every sharp or flat of the key signature sits one line or space lower than in the treble clef. After OK you pick the key on the circle of fifths.':
        'Jak w poprzedniej lekcji, ale w kluczu basowym: tu każdy krzyżyk i każdy bemol przykluczowy stoi o jedną linię albo o jedno pole niżej niż w kluczu wiolinowym. Po OK wybierasz tonację na kole kwintowym.',
    'You decide both: the staff below, and after OK the key on the circle of fifths. Nine notes of the scale that need few or no ledger lines.':
        'Ty wybierasz jedno i drugie: pięciolinię poniżej, a po OK tonację na kole kwintowym. Dziewięć dźwięków gamy, które potrzebują niewielu linii dodanych albo żadnej.',
    'Both hands in the key you choose: the right hand plays the first five notes of the scale, the left hand below in thirds and sixths. The key signature counts on both staves. After OK you pick the key on the circle of fifths.':
        'Obie ręce w wybranej przez ciebie tonacji: prawa ręka gra pierwsze pięć dźwięków gamy, lewa pod nią, o tercję lub sekstę niżej. Znaki przykluczowe obowiązują na obu pięcioliniach. Po OK wybierasz tonację na kole kwintowym.',
    'The notes of both staves move to the key you choose, but with no key signature: every sharp and every flat stands in front of its note and lasts until the end of the bar. After OK you pick the key on the circle of fifths.':
        'Nuty obu pięciolinii przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi przed swoją nutą i obowiązuje do końca taktu. Po OK wybierasz tonację na kole kwintowym.',
    'Four flats on both staves, from the A flat in the first space of the bass clef up to the E flat in the fourth space of the treble clef, with leaps as wide as a seventh.':
        'Cztery bemole na obu pięcioliniach, od As w pierwszym polu klucza basowego w górę do Es w czwartym polu klucza wiolinowego, ze skokami aż do septymy.',
    'Five sharps over more than two octaves, from the C sharp on the second ledger line below up to the E on the second ledger line above the staff, with big leaps.':
        'Pięć krzyżyków w zakresie ponad dwóch oktaw, od Cis na drugiej linii dodanej na dole w górę do E na drugiej linii dodanej nad pięciolinią, z dużymi skokami.',
    # Basic course
    'Your first step: the five notes of the right hand in C position. Middle C on the ledger line below the staff and G on the second line, which the treble clef curls around, are your landmarks; D, E and F lie in between. The notes move in small steps.':
        'Twój pierwszy krok: pięć dźwięków prawej ręki w pozycji C. Środkowe C na linii dodanej pod pięciolinią i G na drugiej linii, wokół której zawija się klucz wiolinowy, to twoje punkty orientacyjne; między nimi leżą D, E i F. Nuty poruszają się małymi krokami.',
    'Now the bass clef: its two dots frame the fourth line, where F sits. From F you climb through G, A and B to middle C on the ledger line above the staff.':
        'Teraz klucz basowy: jego dwie kropki otaczają czwartą linię, na której leży F. Od F wspinasz się przez G, A i H do środkowego C na linii dodanej nad pięciolinią.',
    'From G on the second line up to D on the fourth line: the middle of the treble staff. The C here sits in the third space, one octave above middle C.':
        'Od G na drugiej linii w górę do D na czwartej linii: środek pięciolinii w kluczu wiolinowym. C leży tu w trzecim polu, oktawę nad środkowym C.',
    'The left hand in C position, one octave below middle C: this C sits in the second space, G in the top space. Again only steps from note to note.':
        'Lewa ręka w pozycji C, oktawę pod środkowym C: to C leży w drugim polu, a G w najwyższym polu. Znów tylko sekundy od nuty do nuty.',
    'All natural notes from middle C up to the C in the third space. Besides steps you now meet thirds and fourths.':
        'Wszystkie dźwięki bez znaków od środkowego C w górę do C w trzecim polu. Oprócz sekund spotykasz teraz tercje i kwarty.',
    'All natural notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Wszystkie dźwięki bez znaków od C w drugim polu w górę do środkowego C: sekundy, tercje i kwarty.',
    'Nine notes that need no ledger lines: in the treble clef from F in the first space to G above the top line, in the bass clef from F below the staff to G in the top space; with both staves you practise both at once. Watch whether a note sits on a line or in a space. Choose the staff below.':
        'Dziewięć nut bez linii dodanych: w kluczu wiolinowym od F w pierwszym polu do G nad piątą linią, w kluczu basowym od F pod pięciolinią do G w najwyższym polu; na obu pięcioliniach ćwiczysz jedno i drugie naraz. Uważaj, czy nuta leży na linii, czy w polu. Pięciolinię wybierasz poniżej.',
    'Both staves for the first time: the left hand reads F to C in the bass clef, the right hand C to G in the treble clef. Middle C can stand in either, on the ledger line above the bass staff or below the treble staff. It is always the same piano key.':
        'Po raz pierwszy obie pięciolinie: lewa ręka czyta od F do C w kluczu basowym, prawa od C do G w kluczu wiolinowym. Środkowe C może stać na każdej z nich: na linii dodanej nad pięciolinią basową albo pod pięciolinią wiolinową. Zawsze to ten sam klawisz fortepianu.',
    'Only the notes of the C major chord over two octaves: C, E and G. Instead of steps you read thirds, fourths and sixths. From one line to the next, or from one space to the next, is always a third.':
        'Tylko dźwięki akordu C-dur w dwóch oktawach: C, E i G. Zamiast sekund czytasz tercje, kwarty i seksty. Z linii na następną linię albo z pola na następne pole jest zawsze tercja.',
    'The notes go on above the top line (F): G just above it, A on the first ledger line, B above that and C on the second ledger line. Count the ledger lines until you no longer need to.':
        'Nad piątą linią (F) nuty idą dalej: G tuż nad nią, A na pierwszej linii dodanej, H nad nią i C na drugiej linii dodanej. Licz linie dodane, aż liczenie nie będzie już potrzebne.',
    'Below the bottom line (G) lie F, then E on the first ledger line, D under it and low C on the second ledger line. A in the first space keeps you anchored.':
        'Pod pierwszą linią (G) leży F, potem E na pierwszej linii dodanej, D pod nią i niskie C na drugiej linii dodanej. A w pierwszym polu daje ci pewny punkt oparcia.',
    'Thirteen notes reaching up to one ledger line beyond the staff: in the treble clef from D below the bottom line to B above the first ledger line, in the bass clef two octaves lower from D below the first ledger line to B above the top line, or on both staves at once. The longer you practise, the wider the leaps may become. Choose the staff below.':
        'Trzynaście nut sięgających do jednej linii dodanej poza pięciolinią: w kluczu wiolinowym od D pod pierwszą linią do H nad pierwszą linią dodaną, w kluczu basowym dwie oktawy niżej, od D pod pierwszą linią dodaną do H nad piątą linią, albo na obu pięcioliniach naraz. Im dłużej ćwiczysz, tym szersze mogą być skoki. Pięciolinię wybierasz poniżej.',
    'Now both hands play: the right hand from C to G on top, the left hand between G and B below. The notes come in whole bars, and the left hand always sounds a third or a sixth below the right.':
        'Teraz grają obie ręce: prawa na górze od C do G, lewa na dole między G a H. Nuty przychodzą całymi taktami, a lewa ręka brzmi zawsze o tercję albo o sekstę niżej od prawej.',
    'The chromatic scale from middle C to the next C. A sharp raises a note by a semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys of the piano. An accidental lasts until the end of the bar.':
        'Gama chromatyczna od środkowego C do następnego C. Krzyżyk podwyższa dźwięk o półton (Cis, Fis), bemol go obniża (Es, As, B): to czarne klawisze fortepianu. Znak przygodny obowiązuje do końca taktu.',
    'The chromatic scale from the C in the second space up to middle C in the bass clef, with C sharp, E flat, F sharp, G sharp and B flat.':
        'Gama chromatyczna w kluczu basowym od C w drugim polu w górę do środkowego C, z Cis, Es, Fis, Gis i B.',
    'The sharp at the start of the line sits on the top line, F, and holds for every F: in G major each F is played as F sharp, even with no sign in front of the note.':
        'Krzyżyk na początku pięciolinii stoi na piątej linii, na F, i obowiązuje dla każdego F: w G-dur każde F grasz jako Fis, nawet gdy przed nutą nie ma znaku.',
    'The flat at the start of the line sits on the second line, B: in F major every B becomes B flat. You read from F below the staff up to middle C.':
        'Bemol na początku pięciolinii stoi na drugiej linii, na H: w F-dur każde H staje się B. Czytasz od F pod pięciolinią w górę do środkowego C.',
    "Both hands with a key signature: the right hand from G to D, the left hand below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the bass staff; the sharp at the start of the line holds on both staves.":
        'Obie ręce ze znakiem przykluczowym: prawa ręka od G do D, lewa pod nią, o tercję lub sekstę niżej. Fis lewej ręki leży na czwartej linii pięciolinii basowej; krzyżyk na początku pięciolinii obowiązuje na obu pięcioliniach.',
    "The scale appears in the major key you choose, with that key's signature at the start of the line; keep it in mind for every note. Start with G, D or F major, then venture further. After OK you pick the key on the circle of fifths.":
        'Gama pojawia się w wybranej przez ciebie tonacji durowej, z jej znakami przykluczowymi na początku pięciolinii; pamiętaj o nich przy każdej nucie. Zacznij od G-dur, D-dur albo F-dur, potem odważ się na więcej. Po OK wybierasz tonację na kole kwintowym.',
    'The notes move into the key you choose, but without a key signature: every sharp and flat stands right in front of its note. A workout for reading accidentals. After OK you pick the key on the circle of fifths.':
        'Nuty przechodzą do wybranej przez ciebie tonacji, ale bez znaków przykluczowych: każdy krzyżyk i każdy bemol stoi tuż przed swoją nutą. Dobry trening czytania znaków przygodnych. Po OK wybierasz tonację na kole kwintowym.',
    'The whole grand staff from low C, two ledger lines below the bass staff, to high C, two ledger lines above the treble staff: ledger lines below, between and above. Large leaps between the staves are allowed.':
        'Cały system fortepianowy od niskiego C na drugiej linii dodanej pod pięciolinią basową do wysokiego C na drugiej linii dodanej nad pięciolinią wiolinową: linie dodane na dole, pośrodku i na górze. Dozwolone są duże skoki między pięcioliniami.',
    'The final test of the basic course: every note from E on the first ledger line below the bass staff to A on the first ledger line above the treble staff, with sharps and flats and no limit on the leaps.':
        'Ostatnia próba kursu podstawowego: wszystkie nuty od E na pierwszej linii dodanej pod pięciolinią basową do A na pierwszej linii dodanej nad pięciolinią wiolinową, z krzyżykami i bemolami, bez ograniczeń dla skoków.',
    # Clefs: alto and tenor
    'The alto clef is a C clef: its two curls meet on the middle line, and that line is middle C. Violists read almost everything in this clef. Around C lie A and B below it, D and E above.':
        'Klucz altowy to klucz C: jego dwa łuki spotykają się na środkowej linii, a ta linia to środkowe C. Altowioliści czytają w tym kluczu prawie wszystko. Wokół C leżą A i H pod nim oraz D i E nad nim.',
    'From middle C on the middle line you step down to the F on the bottom line. B sits in the second space, A on the second line, G in the first space.':
        'Od środkowego C na środkowej linii schodzisz w dół do F na pierwszej linii. H leży w drugim polu, A na drugiej linii, G w pierwszym polu.',
    "From middle C upwards: D in the third space, E on the fourth line, F in the top space and G on the top line. D is the viola's open D string.":
        'Od środkowego C w górę: D w trzecim polu, E na czwartej linii, F w czwartym polu i G na piątej linii. D to pusta struna D altówki.',
    'Only the five notes on the lines, from the bottom F, A, C, E and G. C in the middle holds them together: from it, the next line down or up is a third away.':
        'Tylko pięć nut na liniach, od dołu: F, A, C, E i G. C pośrodku trzyma je razem: od niego do następnej linii w dół albo w górę jest tercja.',
    "Only the notes between the lines: E below the staff, G, B, D and F in the four spaces, and A above the top line, the viola's open A string.":
        'Tylko nuty między liniami: E pod pięciolinią, G, H, D i F w czterech polach oraz A nad piątą linią, pusta struna A altówki.',
    'All eleven notes from E below to A above the staff, mixed. For each note decide first: line or space? Then count from middle C on the middle line.':
        'Wszystkie jedenaście nut od E pod pięciolinią do A nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Potem licz od środkowego C na środkowej linii.',
    "Below the bottom line (F) the notes go on: E just below it, D on the first ledger line and the C below that, the viola's lowest string.":
        'Pod pierwszą linią (F) nuty idą dalej: E tuż pod nią, D na pierwszej linii dodanej i C pod nią, najniższa struna altówki.',
    'Above the top line (G) lie A, B on the first ledger line, C above it, D on the second ledger line and E. Still higher passages for the viola are mostly written in the treble clef.':
        'Nad piątą linią (G) leżą A, H na pierwszej linii dodanej, C nad nią, D na drugiej linii dodanej i E. Jeszcze wyższe fragmenty altówki zapisuje się zwykle w kluczu wiolinowym.',
    "The viola's four strings in the alto clef: C below the first ledger line, G in the first space, D in the third space and A above the staff. From string to string is always a fifth.":
        'Cztery struny altówki w kluczu altowym: C pod pierwszą linią dodaną, G w pierwszym polu, D w trzecim polu i A nad pięciolinią. Od struny do struny jest zawsze kwinta.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the alto clef the F sharp of the key signature sits in the top space, the C sharp on the middle line. D major suits the viola: D and A are open strings.':
        'Fis i Cis: w D-dur podwyższone są F i C, w każdej oktawie i bez znaku przed nutą. W kluczu altowym krzyżyk Fis stoi w czwartym polu, a krzyżyk Cis na środkowej linii. D-dur dobrze leży na altówce: D i A to puste struny.',
    'In the alto clef the flat of the key signature sits in the second space, on B: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'W kluczu altowym bemol przykluczowy stoi w drugim polu, na H: w F-dur każde H staje się B, w każdej oktawie i bez znaku przed nutą.',
    "The final test for the alto clef: every note from the viola's low C up to the E above the second ledger line, with sharps and flats and leaps of almost two octaves.":
        'Ostatnia próba klucza altowego: wszystkie nuty od niskiego C altówki w górę do E nad drugą linią dodaną, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw.',
    'The tenor clef is the same C clef as the alto clef, one line higher: its curls meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it in their high registers. Around C lie A and B below it, D and E above.':
        'Klucz tenorowy to ten sam klucz C co klucz altowy, tylko o linię wyżej: jego łuki spotykają się na czwartej linii, a ta linia to środkowe C. Wiolonczela, fagot i puzon czytają go w wysokich rejestrach. Wokół C leżą A i H pod nim oraz D i E nad nim.',
    'From middle C on the fourth line downwards: B in the third space, A on the middle line, G in the second space and F on the second line.':
        'Od środkowego C na czwartej linii w dół: H w trzecim polu, A na środkowej linii, G w drugim polu i F na drugiej linii.',
    "The lower half of the staff: D on the bottom line, E, F, G and A on the middle line. D is the cello's open D string, A its A string.":
        'Dolna połowa pięciolinii: D na pierwszej linii, E, F, G i A na środkowej linii. D to pusta struna D wiolonczeli, a A jej struna A.',
    'Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth line, middle C, is the one the clef marks.':
        'Tylko pięć nut na liniach, od dołu: D, F, A, C i E. Klucz wskazuje czwartą linię, środkowe C.',
    'Only the notes between the lines: C below the staff, E, G, B and D in the four spaces, and F above the top line.':
        'Tylko nuty między liniami: C pod pięciolinią, E, G, H i D w czterech polach oraz F nad piątą linią.',
    'All eleven notes from C below to F above the staff, mixed. For each note decide first: line or space? Then count from middle C on the fourth line.':
        'Wszystkie jedenaście nut od C pod pięciolinią do F nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole? Potem licz od środkowego C na czwartej linii.',
    'Above the top line (E) lie F, G on the first ledger line, A, B on the second ledger line and C above it: the high solo register of cello, bassoon and trombone.':
        'Nad piątą linią (E) leżą F, G na pierwszej linii dodanej, A, H na drugiej linii dodanej i C nad nią: wysoki, solowy rejestr wiolonczeli, fagotu i puzonu.',
    'Below the bottom line (D) lie C, B on the first ledger line, A, and G on the second ledger line. Notes this low are mostly written in the bass clef; here you learn to recognise them in the tenor clef too.':
        'Pod pierwszą linią (D) leżą C, H na pierwszej linii dodanej, A i G na drugiej linii dodanej. Tak niskie dźwięki zapisuje się zwykle w kluczu basowym; tu uczysz się rozpoznawać je także w kluczu tenorowym.',
    'Every natural note from the A below the first ledger line up to the A above the first ledger line at the top. Leaps may reach a minor sixth.':
        'Wszystkie dźwięki bez znaków od A pod pierwszą linią dodaną na dole do A nad pierwszą linią dodaną u góry. Skoki mogą sięgać seksty małej.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the tenor clef the C sharp of the key signature sits on the fourth line, middle C; the F sharp too has its own place here, not the one it has in the bass clef.':
        'Fis i Cis: w D-dur podwyższone są F i C, w każdej oktawie i bez znaku przed nutą. W kluczu tenorowym krzyżyk Cis stoi na czwartej linii, na środkowym C; także Fis ma tu swoje własne miejsce, inne niż w kluczu basowym.',
    "B flat and E flat: in B flat major B and E are lowered, in every octave. B flat is the trombone's home key; watch the E flat on the top line and in the first space.":
        'B i Es: w B-dur obniżone są H i E, w każdej oktawie. B-dur to tonacja, w której puzon czuje się jak w domu; uważaj na Es na piątej linii i w pierwszym polu.',
    'The final test for the tenor clef: every note from the A below the first ledger line up to the C above the second ledger line, with sharps and flats and leaps of almost two octaves.':
        'Ostatnia próba klucza tenorowego: wszystkie nuty od A pod pierwszą linią dodaną w górę do C nad drugą linią dodaną, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw.',
    # Clefs: an octave lower
    "The treble clef with a small 8 below it sounds an octave lower than it looks: guitar and tenor voice read it. G on the second line, which the clef curls round, is the guitar's open G string. On the piano or a MIDI keyboard you play the notes an octave lower, as they sound.":
        'Nuty w kluczu wiolinowym z małą ósemką pod spodem brzmią oktawę niżej, niż wyglądają: czytają go gitara i tenor. G na drugiej linii, wokół której zawija się klucz, to pusta struna G gitary. Na fortepianie albo klawiaturze MIDI grasz nuty oktawę niżej, tak jak brzmią.',
    "From G on the second line up to D on the fourth line. B on the middle line is the guitar's open B string, and the C in the third space sounds as middle C.":
        'Od G na drugiej linii w górę do D na czwartej linii. H na środkowej linii to pusta struna H gitary, a C w trzecim polu brzmi jak środkowe C.',
    "The bottom of the staff: D just below the bottom line is the guitar's open D string. Above it come E on the bottom line, F, G and A in the second space.":
        'Dół pięciolinii: D tuż pod pierwszą linią to pusta struna D gitary. Nad nim są E na pierwszej linii, F, G i A w drugim polu.',
    'Only the five notes on the lines, from the bottom E, G, B, D and F: the same lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy Deserves Fruit.':
        'Tylko pięć nut na liniach, od dołu: E, G, H, D i F. To te same linie co w kluczu wiolinowym, tylko grane oktawę niżej.',
    "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces, and G above the top line. The E in the top space is the guitar's high E string.":
        'Tylko nuty między liniami: D pod pięciolinią, F, A, C i E w czterech polach oraz G nad piątą linią. E w czwartym polu to wysoka struna E gitary.',
    'All eleven notes from D below to G above the staff, mixed. For each note decide first: line or space?':
        'Wszystkie jedenaście nut od D pod pięciolinią do G nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole?',
    "Below the staff lie the guitar's low strings: A on the second ledger line and low E below the third. The C on the first ledger line sounds an octave below middle C.":
        'Pod pięciolinią leżą niskie struny gitary: A na drugiej linii dodanej i niskie E pod trzecią. C na pierwszej linii dodanej brzmi oktawę pod środkowym C.',
    'Above the top line (F) lie G, A on the first ledger line, B, and C on the second ledger line. On the guitar you find them on the high E string up to the eighth fret.':
        'Nad piątą linią (F) leżą G, A na pierwszej linii dodanej, H i C na drugiej linii dodanej. Na gitarze znajdziesz je na wysokiej strunie E, aż do ósmego progu.',
    'The six open strings from lowest to highest: E below the third ledger line, A on the second ledger line, D below the staff, G on the second line, B on the middle line and E in the top space.':
        'Sześć pustych strun od najniższej do najwyższej: E pod trzecią linią dodaną, A na drugiej linii dodanej, D pod pięciolinią, G na drugiej linii, H na środkowej linii i E w czwartym polu.',
    'The sharp at the start of the line sits on the top line and holds for every F: in G major you play F sharp, even with no sign in front of the note. G major and E minor are among the first keys on the guitar.':
        'Krzyżyk na początku pięciolinii stoi na piątej linii i obowiązuje dla każdego F: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku. G-dur i e-moll to jedne z pierwszych tonacji na gitarze.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, the open B string too, which you now stop at the first fret.':
        'Bemol na początku pięciolinii stoi na środkowej linii: w F-dur każde H staje się B, także pusta struna H, którą teraz przyciskasz na pierwszym progu.',
    "The final test: every note from the guitar's low E up to the C on the second ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices this is the whole range and more.":
        'Ostatnia próba: wszystkie nuty od niskiego E gitary w górę do C na drugiej linii dodanej, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw. Dla tenorów to cała skala głosu, a nawet więcej.',
    'Double bass and bass guitar sound an octave lower than written; the bass clef with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the middle line and E, above it G and A on the top line. On the piano you play the notes an octave lower, as they sound.':
        'Kontrabas i gitara basowa brzmią oktawę niżej, niż są zapisane; mówi o tym klucz basowy z ósemką pod spodem. Jego dwie kropki otaczają czwartą linię, F; pod nią leżą E i D na środkowej linii, nad nią G i A na piątej linii. Na fortepianie grasz nuty oktawę niżej, tak jak brzmią.',
    'From B on the second line up to F on the fourth line. D on the middle line is the open D string of double bass and bass guitar.':
        'Od H na drugiej linii w górę do F na czwartej linii. D na środkowej linii to pusta struna D kontrabasu i gitary basowej.',
    'The bottom of the staff: G on the bottom line, A in the first space, the open A string, then B, C and D on the middle line.':
        'Dół pięciolinii: G na pierwszej linii, A w pierwszym polu, czyli pusta struna A, potem H, C i D na środkowej linii.',
    'Only the five notes on the lines, from the bottom G, B, D, F and A: the same lines as in the bass clef, played an octave lower.':
        'Tylko pięć nut na liniach, od dołu: G, H, D, F i A. To te same linie co w kluczu basowym, tylko grane oktawę niżej.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces, and B above the top line. A and G are open strings.':
        'Tylko nuty między liniami: F pod pięciolinią, A, C, E i G w czterech polach oraz H nad piątą linią. A i G to puste struny.',
    'All eleven notes from F below to B above the staff, mixed. For each note decide first: line or space?':
        'Wszystkie jedenaście nut od F pod pięciolinią do H nad nią, w dowolnej kolejności. Przy każdej nucie zdecyduj najpierw: linia czy pole?',
    'Below the bottom line (G) lie F, low E on the first ledger line, the lowest string of the four-string bass, then D and C on the second ledger line. The double bass plays those two on an extended E string, the bass guitar on a fifth string.':
        'Pod pierwszą linią (G) leżą F, niskie E na pierwszej linii dodanej, czyli najniższa struna basu czterostrunowego, potem D i C na drugiej linii dodanej. Te dwa dźwięki kontrabas gra na przedłużonej strunie E, a gitara basowa na piątej strunie.',
    'Above the top line (A) lie B, C on the first ledger line, D, E on the second ledger line, F, and G on the third. The bass climbs this high in melodies and solos.':
        'Nad piątą linią (A) leżą H, C na pierwszej linii dodanej, D, E na drugiej linii dodanej, F i G na trzeciej. Tak wysoko bas wspina się w melodiach i solówkach.',
    'The four strings of double bass and bass guitar: E on the first ledger line below the staff, A in the first space, D on the middle line and G in the top space. From string to string is a fourth.':
        'Cztery struny kontrabasu i gitary basowej: E na pierwszej linii dodanej pod pięciolinią, A w pierwszym polu, D na środkowej linii i G w czwartym polu. Od struny do struny jest kwarta.',
    'The sharp at the start of the line sits on the fourth line, F, and holds for every F, the F sharp just below the staff too: in G major you play F sharp, even with no sign in front of the note.':
        'Krzyżyk na początku pięciolinii stoi na czwartej linii, na F, i obowiązuje dla każdego F, także dla Fis tuż pod pięciolinią: w G-dur grasz Fis, nawet gdy przed nutą nie ma znaku.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered, in every octave. The three flats at the start of the line hold for the open E and A strings too, which you now stop with a finger.':
        'B, Es i As: w Es-dur obniżone są H, E i A, w każdej oktawie. Trzy bemole na początku pięciolinii obowiązują także dla pustych strun E i A, które teraz przyciskasz palcem.',
    'The final test: every note from low E on the first ledger line below up to the C on the first ledger line above the staff, with sharps and flats and leaps of almost two octaves.':
        'Ostatnia próba: wszystkie nuty od niskiego E na pierwszej linii dodanej na dole w górę do C na pierwszej linii dodanej nad pięciolinią, z krzyżykami, bemolami i skokami sięgającymi prawie dwóch oktaw.',
    # Minor keys
    'A minor is the relative minor of C major: the same notes and no sharps or flats, but the home note is A. The natural minor scale runs here from the A in the second space up to the A on the first ledger line above the staff. Listen for the half step between B and C: in minor it already comes between the second and third notes.':
        'Tonacja a-moll jest równoległa do C-dur: te same dźwięki, bez krzyżyków i bemoli, ale dźwiękiem podstawowym jest A. Gama molowa naturalna biegnie tu od A w drugim polu w górę do A na pierwszej linii dodanej nad pięciolinią. Posłuchaj półtonu między H a C: w molu wypada już między drugim a trzecim dźwiękiem.',
    'E minor shares its sharp with G major, the key a minor third above. The F sharp of the key signature counts for every F; the scale runs from the E on the bottom line up to the E in the fourth space.':
        'Tonacja e-moll ma ten sam krzyżyk co G-dur, tonacja o tercję małą wyżej. Krzyżyk przykluczowy obowiązuje dla każdego F; gama biegnie od E na pierwszej linii w górę do E w czwartym polu.',
    'D minor has the flat of F major, its relative major: every B becomes B flat. The scale starts on the D below the staff and ends on the D on the fourth line.':
        'Tonacja d-moll ma bemol swojej tonacji równoległej, F-dur: każde H staje się B. Gama zaczyna się na D pod pięciolinią i kończy na D na czwartej linii.',
    'The same natural minor scale for the left hand: from the A in the first space up to the A on the top line of the bass clef, with no sharps or flats.':
        'Ta sama gama molowa naturalna dla lewej ręki: od A w pierwszym polu w górę do A na piątej linii klucza basowego, bez krzyżyków i bemoli.',
    'Harmonic minor raises the seventh note: G becomes G sharp, which leads up to the home note a half step above. Its sharp is not in the key signature but in front of the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step of one and a half tones.':
        'Gama molowa harmoniczna podwyższa siódmy stopień: G staje się Gis, które prowadzi w górę do dźwięku podstawowego, o półton wyżej. Ten krzyżyk nie stoi przy kluczu, lecz przed nutą, i obowiązuje do końca taktu. Między F a Gis leży szeroki krok półtora tonu.',
    'In E minor, D is raised to D sharp. F sharp comes from the key signature, while D sharp carries its own sharp in front of the note on the fourth line: read both, the one at the start of the line and the one in front of the note.':
        'W e-moll D zostaje podwyższone do Dis. Fis wynika ze znaków przykluczowych, a Dis ma własny krzyżyk przed nutą na czwartej linii: czytaj oba, ten na początku pięciolinii i ten przed nutą.',
    'D minor with the flat of its key signature and the raised C sharp: the C sharp stands with its sharp on the ledger line above the bass staff, just below the D it leads to.':
        'Gama d-moll z bemolem przykluczowym i podwyższonym Cis: Cis stoi ze swoim krzyżykiem na linii dodanej nad pięciolinią basową, tuż pod D, do którego prowadzi.',
    'Melodic minor raises the sixth and the seventh notes on the way up: F sharp and G sharp carry their sharps in front of the note, and the wide step from F to G sharp is gone. On the way down the scale usually returns to the natural form; here you practise the rising one.':
        'Gama molowa melodyczna w drodze w górę podwyższa szósty i siódmy stopień: Fis i Gis mają krzyżyki przed nutą, a szerokiego kroku od F do Gis już nie ma. W drodze w dół gama zwykle wraca do postaci naturalnej; tu ćwiczysz kierunek w górę.',
    'G minor has the two flats of B flat major, B flat and E flat. Its raised seventh is F sharp: a sharp in front of the note on the top line, among the flats.':
        'Tonacja g-moll ma dwa bemole B-dur: B i Es. Jej podwyższony siódmy stopień to Fis: krzyżyk przed nutą na piątej linii, wśród bemoli.',
    'B minor has the sharps of D major, F sharp and C sharp. A sharp in the second space joins them: the raised seventh, a half step below the B on the middle line.':
        'Tonacja h-moll ma krzyżyki D-dur: Fis i Cis. Dołącza do nich Ais w drugim polu: podwyższony siódmy stopień, o półton pod H na środkowej linii.',
    "F sharp minor has the three sharps of A major. Its raised seventh sounds like F but is called E sharp: it stands in the E's place with a sharp in front. On the piano it is the white key F.":
        'Tonacja fis-moll ma trzy krzyżyki A-dur. Jej podwyższony siódmy stopień brzmi jak F, ale nazywa się Eis: stoi na miejscu E, z krzyżykiem przed nutą. Na fortepianie to biały klawisz F.',
    'C minor over two octaves and both staves, with the three flats of E flat major. Its raised seventh is B natural: it needs a natural sign, since the key signature would otherwise make it B flat.':
        'Gama c-moll w dwóch oktawach na obu pięcioliniach, z trzema bemolami Es-dur. Jej podwyższony siódmy stopień to H: potrzebuje kasownika, bo znaki przykluczowe zrobiłyby z niego B.',
    'The harmonic minor scale in the minor key you choose, with its key signature and the raised seventh as an accidental in front of the note. Play the lesson again in new keys. After OK you pick the minor key on the inner ring of the circle of fifths.':
        'Gama molowa harmoniczna w wybranej przez ciebie tonacji molowej, ze znakami przykluczowymi i z podwyższonym siódmym stopniem jako znakiem przygodnym przed nutą. Graj tę lekcję znowu, w nowych tonacjach. Po OK wybierasz tonację molową na wewnętrznym kręgu koła kwintowego.',
    # Instruments
    'The first fingerings on the recorder belong to the left hand: B with the thumb and first finger, A with two fingers, G with three. C above takes the thumb and second finger, D the second finger alone. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'Pierwsze chwyty na flecie prostym należą do lewej ręki: H to kciuk i palec wskazujący, A dwa palce, G trzy. Wyższe C bierzesz kciukiem i palcem środkowym, a D samym palcem środkowym. Nuty biegną od G na drugiej linii w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: oktawę wyżej niż zapisana nuta, więc zapisane G to klawisz G oktawę wyżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'Now the right hand joins in: F, E, D and low C on the ledger line below the staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine notes from low C up to the D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'Teraz dołącza prawa ręka: F, E, D i niskie C na linii dodanej pod pięciolinią, przy którym zakryte są wszystkie otwory. Na flecie z palcowaniem barokowym F bierzesz chwytem widełkowym. Dziewięć nut od niskiego C w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: oktawę wyżej niż zapisana nuta, więc zapisane G to klawisz G oktawę wyżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    "Many flute methods start with B flat, A and G and go down into the low octave from there. Here you read the F major scale from the F in the first space up to the F on the top line, with the key signature's flat on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'Wiele szkół gry na flecie zaczyna od B, A i G i dopiero stamtąd schodzi w dół, do niskiej oktawy. Tu czytasz gamę F-dur od F w pierwszym polu w górę do F na piątej linii, z bemolem przykluczowym na środkowej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'The clarinet starts in its low register, fingered by the left hand alone: G on the second line is open, and for F, E, D and C the thumb and the fingers join one after another. Five notes from the C below the staff up to G. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Klarnet zaczyna w niskim rejestrze, grając samą lewą ręką: G na drugiej linii jest dźwiękiem otwartym, a przy F, E, D i C dochodzą kolejno kciuk i palce. Pięć nut od C pod pięciolinią w górę do G. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'The right hand takes you down to the F on the third ledger line below the staff, and at the top the throat notes A and B flat join in, played with the keys at the top of the instrument. Written in F major with one flat, it sounds in E flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Prawa ręka prowadzi cię w dół do F pod drugą linią dodaną, a u góry dołączają dźwięki gardłowe A i B, grane klapami na górze instrumentu. Nuty zapisane w F-dur z jednym bemolem brzmią w Es-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'From the B on the middle line up, the clarinet plays a twelfth higher with the register key: B takes the fingering of low E, C that of low F. Here the notes of G major cross between the two registers; they sound in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Od H na środkowej linii w górę klarnet gra z klapą duodecymową, o duodecymę wyżej: H bierzesz chwytem niskiego E, a C chwytem niskiego F. Tu dźwięki G-dur przechodzą między dwoma rejestrami; brzmią w F-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'As on the recorder, the left hand plays B, A and G first. C above takes the middle finger alone, and D is the fingering of low D with the octave key. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a major sixth below the written note, so the written C is the E flat key below it. The note-name buttons and the letter keys answer with the written name.':
        'Jak na flecie prostym, lewa ręka gra najpierw H, A i G. Wyższe C bierzesz samym palcem środkowym, a D to chwyt niskiego D z klapą oktawową. Nuty biegną od G na drugiej linii w górę do D na czwartej linii. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o sekstę wielką niżej niż zapisana nuta, więc zapisane C to klawisz Es poniżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'The fingerings are those of the alto saxophone; only the tenor sounds lower. One octave from the D below the staff up to the D on the fourth line: low D with all six fingers down, the high one the same with the octave key. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave and a whole tone below the written note, so the written D is the C key an octave lower. The note-name buttons and the letter keys answer with the written name.':
        'Chwyty są takie same jak na saksofonie altowym; tenor tylko brzmi niżej. Jedna oktawa od D pod pięciolinią w górę do D na czwartej linii: niskie D wszystkimi sześcioma palcami, wysokie tak samo, z klapą oktawową. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o oktawę i cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C oktawę niżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'The C below the staff and the G on the second line need no valve, only the lips; D takes the first and third valves, E the first and second, F the first. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'C pod pięciolinią i G na drugiej linii grasz bez wentyli, wystarczą same wargi; D grasz pierwszym i trzecim wentylem, E pierwszym i drugim, F pierwszym. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'Below C the valves take you down to the G below the second ledger line; above, firmer lips take you up to the C in the third space. Eleven notes, written in C major, sounding in B flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Pod C wentyle prowadzą cię w dół do G pod drugą linią dodaną; w górę mocniej napięte wargi zabierają cię do C w trzecim polu. Jedenaście nut zapisanych w C-dur, które brzmią w B-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o cały ton niżej niż zapisana nuta, więc zapisane D to klawisz C. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'The horn reads the treble clef and sounds a fifth lower. Beginners start in the middle register, from the C below the staff up to the C in the third space: written in C major, sounding in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a fifth below the written note, so the written C is the F key below it. The note-name buttons and the letter keys answer with the written name.':
        'Waltornia czyta w kluczu wiolinowym i brzmi o kwintę niżej. Początkujący zaczynają w środkowym rejestrze, od C pod pięciolinią w górę do C w trzecim polu: zapis w C-dur, brzmienie w F-dur. Na klawiaturze MIDI i na fortepianie na ekranie odpowiadasz dźwiękiem, który naprawdę brzmi: o kwintę niżej niż zapisana nuta, więc zapisane C to klawisz F poniżej. Na polu przycisków i na klawiaturze komputera podajesz nazwę zapisanej nuty.',
    'Before a finger touches a string you bow the four open strings: G below two ledger lines under the staff, D just below the bottom line, A in the second space and E in the fourth space. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Zanim palec dotknie struny, grasz smyczkiem cztery puste struny: G pod drugą linią dodaną pod pięciolinią, D tuż pod pierwszą linią, A w drugim polu i E w czwartym polu. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'First position on the two upper strings: on the A string the fingers play B, C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key signature count for every F, C and G. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Pierwsza pozycja na dwóch najwyższych strunach: na strunie A palce grają H, Cis i D, na strunie E Fis, Gis i A. Trzy krzyżyki przykluczowe obowiązują dla każdego F, C i G. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'The viola reads the alto clef, with middle C on the middle line. The open G string stands in the first space, the D string in the third. In first position you add A, B, C and E, F sharp, G: the G major scale up to the G on the top line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Altówka czyta w kluczu altowym, ze środkowym C na środkowej linii. Pusta struna G stoi w pierwszym polu, struna D w trzecim. W pierwszej pozycji dochodzą A, H, C oraz E, Fis, G: gama G-dur aż do G na piątej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    "The viola's lowest string, C, stands below the first ledger line under the staff, and D on that line. One octave of C major on the C and G strings, up to middle C on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'Najniższa struna altówki, C, stoi pod pierwszą linią dodaną pod pięciolinią, a D na tej linii. Jedna oktawa C-dur na strunach C i G, w górę do środkowego C na środkowej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'The cello reads mostly in the bass clef. The open D string sits on the middle line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. C sharp sits on the ledger line above the staff. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Wiolonczela czyta przeważnie w kluczu basowym. Pusta struna D leży na środkowej linii, struna A na piątej linii; palce dodają E, Fis, G oraz H, Cis, D. Cis stoi na linii dodanej nad pięciolinią. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'Higher up the A string the cello changes to the tenor clef, so that the notes do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A string on the middle line. One octave of D major from that A up to the A above the first ledger line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Wyżej na strunie A wiolonczela przechodzi na klucz tenorowy, żeby nuty nie wspinały się na wiele linii dodanych. Środkowe C leży tu na czwartej linii, a pusta struna A na środkowej linii. Jedna oktawa D-dur od tego A w górę do A nad pierwszą linią dodaną. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'The guitar reads the treble clef with a small 8 below it. The open B string sits on the middle line, and you fret C and D at the first and third frets; the open high E string sits in the top space, F and G at the first and third frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Gitara czyta w kluczu wiolinowym z małą ósemką pod spodem. Pusta struna H leży na środkowej linii, a C i D chwytasz na pierwszym i trzecim progu; pusta wysoka struna E leży w czwartym polu, F i G na pierwszym i trzecim progu. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają.',
    'Now the middle strings join in: the open D string below the staff with E and F, the open G string on the second line with A. Eleven notes of C major from D up to the G above the staff, all in first position. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Teraz dołączają środkowe struny: pusta struna D pod pięciolinią z E i F, pusta struna G na drugiej linii z A. Jedenaście nut C-dur od D w górę do G nad pięciolinią, wszystkie w pierwszej pozycji. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają.',
    'The bass guitar reads the bass clef with an 8 below it. The open E string sits on the first ledger line below the staff, the A string in the first space, the D string on the middle line and the G string in the top space; the notes in between lie on the first four frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Gitara basowa czyta w kluczu basowym z ósemką pod spodem. Pusta struna E leży na pierwszej linii dodanej pod pięciolinią, struna A w pierwszym polu, struna D na środkowej linii, a struna G w czwartym polu; dźwięki pomiędzy nimi leżą na pierwszych czterech progach. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają.',
    'A singer sings the note the piano plays. The soprano voice reads the treble clef; here the G major scale from the D below the staff up to the G above the top line, with the F sharp of the key signature. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Śpiewak śpiewa dokładnie ten dźwięk, który gra fortepian. Sopran czyta w kluczu wiolinowym; tu gama G-dur od D pod pięciolinią w górę do G nad piątą linią, z krzyżykiem Fis przy kluczu. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'The alto voice reads the treble clef too, but lies lower: its low notes stand below the staff, A on the second ledger line, B above it and middle C on the first. Eleven notes from that A up to the D on the fourth line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Alt też czyta w kluczu wiolinowym, ale leży niżej: jego niskie dźwięki stoją pod pięciolinią, A na drugiej linii dodanej, H nad nią i środkowe C na pierwszej. Jedenaście nut od tego A w górę do D na czwartej linii. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    'Tenors read the treble clef with an 8 below it. The C on the ledger line below the staff is the C an octave below middle C, and the C in the third space is middle C. The F major scale from that low C up to the F on the top line. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Tenorzy czytają w kluczu wiolinowym z ósemką pod spodem. C na linii dodanej pod pięciolinią to C oktawę pod środkowym C, a C w trzecim polu to środkowe C. Gama F-dur od tego niskiego C w górę do F na piątej linii. Dźwięki brzmią oktawę niżej, niż pokazywałby klucz bez ósemki: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz oktawę niżej, a nazwy nut się nie zmieniają.',
    'The bass voice reads the bass clef, from the G on the bottom line up to middle C on the ledger line above. The sharp of the key signature sits on the fourth line and turns every F into F sharp. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Bas czyta w kluczu basowym, od G na pierwszej linii w górę do środkowego C na linii dodanej nad pięciolinią. Krzyżyk przykluczowy stoi na czwartej linii i zmienia każde F w Fis. Dźwięki brzmią tak, jak są zapisane: na klawiaturze MIDI i na fortepianie na ekranie grasz klawisz zapisanej nuty.',
    # Intervals and chords
    'Two notes stacked: a line and the space next to it make a second; two lines or two spaces next to each other make a third. Whether it is minor or major shows in the distance between the keys.':
        'Dwie nuty jedna nad drugą: linia i sąsiednie pole tworzą sekundę; dwie sąsiednie linie albo dwa sąsiednie pola tworzą tercję. Czy jest mała, czy wielka, pokazuje odległość między klawiszami.',
    'A fifth reaches from line to line (or space to space) with one in between, a fourth from a line to a space. Both sound open and hollow; F to B is the augmented fourth.':
        'Kwinta sięga z linii na linię przez jedną linię (albo z pola na pole przez jedno pole), kwarta z linii na pole. Obie brzmią otwarcie i pusto; F–H to kwarta zwiększona.',
    'Three notes on three lines or in three spaces stacked like a snowman: a triad in root position, its root at the bottom. In C major, C, F and G are major triads.':
        'Trzy nuty na trzech liniach albo w trzech polach, ułożone jak bałwanek: trójdźwięk w postaci zasadniczej, z prymą na dole. W C-dur durowe są trójdźwięki C-dur, F-dur i G-dur.',
    'The wide intervals: an octave joins two notes of the same name, a seventh lies one step below it, a sixth two. Count the lines and spaces from the bottom up.':
        'Szerokie interwały: oktawa łączy dwa dźwięki o tej samej nazwie, septyma leży o jeden stopień niżej, a seksta o dwa. Licz linie i pola od dołu w górę.',
    'The same intervals for the left hand: from the second to the octave between the C in the second space and middle C.':
        'Te same interwały dla lewej ręki: od sekundy do oktawy, między C w drugim polu a środkowym C.',
    'Major has a major third at the bottom, minor a minor one; the fifth is perfect in both. In C major, D, E and A are minor triads.':
        'Trójdźwięk durowy ma na dole tercję wielką, molowy tercję małą; kwinta w obu jest czysta. W C-dur molowe są trójdźwięki d-moll, e-moll i a-moll.',
    'Major and minor triads in root position for the left hand, from the F below the staff up to the D above middle C.':
        'Trójdźwięki durowe i molowe w postaci zasadniczej dla lewej ręki, od F pod pięciolinią w górę do D nad środkowym C.',
    'The lower note in the bass clef, the upper one in the treble clef: count across middle C, which lies between the two staffs.':
        'Niższa nuta w kluczu basowym, wyższa w kluczu wiolinowym: licz przez środkowe C, które leży między obiema pięcioliniami.',
    'F sharp and C sharp from the key signature change the intervals: D to F sharp is a major third, G to C sharp an augmented fourth.':
        'Fis i Cis ze znaków przykluczowych zmieniają interwały: D–Fis to tercja wielka, G–Cis kwarta zwiększona.',
    'Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented fourth, B flat to D the major third above the home note.':
        'Dwa bemole, B i Es, w kluczu basowym: Es–A to kwarta zwiększona, B–D tercja wielka nad dźwiękiem podstawowym.',
    'With the root on top, the third is in the bass: the first inversion. The two upper notes are then a fourth apart.':
        'Gdy pryma pójdzie na górę, w basie jest tercja: to pierwszy przewrót. Dwie górne nuty dzieli wtedy kwarta.',
    'The fifth in the bass: the second inversion. A fourth lies at the bottom, a third above it.':
        'Kwinta w basie: drugi przewrót. Na dole leży kwarta, nad nią tercja.',
    'Two minor thirds stacked make the diminished triad (B-D-F), two major thirds the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the note.':
        'Dwie tercje małe jedna na drugiej dają trójdźwięk zmniejszony (H-D-F), dwie tercje wielkie trójdźwięk zwiększony (C-E-Gis). Krzyżyk przy Gis stoi jako znak przygodny przed nutą.',
    'The triads of the A major scale in root position and first inversion: A, D and E are major, B, C sharp and F sharp minor, G sharp diminished.':
        'Trójdźwięki gamy A-dur w postaci zasadniczej i w pierwszym przewrocie: durowe są A-dur, D-dur i E-dur, molowe h-moll, cis-moll i fis-moll, a trójdźwięk na Gis jest zmniejszony.',
    'Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for the left hand, in root position and first inversion.':
        'Cztery krzyżyki: Fis, Cis, Gis i Dis. Trójdźwięki gamy E-dur dla lewej ręki, w postaci zasadniczej i w pierwszym przewrocie.',
    'Four flats on the grand staff: the triads of A flat major stand in both staffs and also reach across middle C, in all three positions.':
        'Cztery bemole na systemie fortepianowym: trójdźwięki gamy As-dur stoją na obu pięcioliniach i sięgają też przez środkowe C, we wszystkich trzech postaciach.',
    'A major triad with a minor seventh on top: four notes on four lines or in four spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in the bass.':
        'Trójdźwięk durowy z septymą małą na górze: cztery nuty na czterech liniach albo w czterech polach. G7, C7 i D7 we wszystkich czterech postaciach; w trzecim przewrocie septyma jest w basie.',
    'The seventh chords of the F major scale in root position: major sevenths on F and B flat, minor sevenths on G, A and D, the dominant seventh on C and the half-diminished seventh on E.':
        'Akordy septymowe gamy F-dur w postaci zasadniczej: akordy z septymą wielką na F i B, molowe z septymą małą na G, A i D, dominanta septymowa na C i akord półzmniejszony na E.',
    'Seventh chords of G major for the left hand, in root position and first inversion: with the third in the bass, the seventh and the root make a second at the top.':
        'Akordy septymowe gamy G-dur dla lewej ręki, w postaci zasadniczej i w pierwszym przewrocie: gdy w basie jest tercja, septyma i pryma tworzą u góry sekundę.',
    'Three flats on the grand staff: major, minor and dominant seventh chords in every position. Here you name each chord instead of playing it.':
        'Trzy bemole na systemie fortepianowym: trójdźwięki durowe i molowe oraz akordy dominanty septymowej we wszystkich postaciach. Tu każdy akord nazywasz, zamiast go grać.',
    # Rhythm
    'The first rhythm in 4/4 time: quarter notes and half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a half note lasts two beats.':
        'Pierwszy rytm w metrum 4/4: ćwierćnuty i półnuty. Licz razem z metronomem: raz, dwa, trzy, cztery, i graj dokładnie na stuknięcie; półnuta trwa dwie miary.',
    'A quarter rest is one beat of silence: count it, but do not play. Quarters, halves and quarter rests in 4/4 time.':
        'Pauza ćwierćnutowa to jedna miara ciszy: licz ją, ale nie graj. Ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 4/4.',
    'The whole note sounds through the whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters and halves.':
        'Cała nuta brzmi przez cały takt 4/4, cztery miary; pauza półnutowa milczy przez dwie miary. Do tego ćwierćnuty i półnuty.',
    'Two beats to the bar, stressed on one, as in a march: quarters, halves and quarter rests in 2/4 time.':
        'Dwie miary w takcie, z akcentem na „raz”, jak w marszu: ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 2/4.',
    'Three beats to the bar, as in a waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time.':
        'Trzy miary w takcie, jak w walcu: raz, dwa, trzy. Ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 3/4.',
    'Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths under one beam, with quarters and halves in 4/4 time.':
        'Dwie ósemki dzielą między siebie jedną miarę: licz „raz i dwa i trzy i cztery i”. Pary ósemek pod jedną belką, z ćwierćnutami i półnutami w metrum 4/4.',
    'Eighths, quarters, halves and quarter rests in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat.':
        'Ósemki, ćwierćnuty, półnuty i pauzy ćwierćnutowe w metrum 3/4: ósemki stoją parami pod belką, jedna belka na jedną miarę.',
    'A dot makes a note half as long again: the dotted half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths.':
        'Kropka przedłuża nutę o połowę: półnuta z kropką trwa trzy miary i wypełnia cały takt 3/4. Do tego ćwierćnuty, półnuty i ósemki.',
    'An eighth rest is silent for half a beat. When it stands on the beat, the note after it comes on the and: 1 and.':
        'Pauza ósemkowa milczy przez pół miary. Gdy stoi na początku miary, nuta po niej przychodzi na „i”: na „raz” milczysz, na „i” grasz.',
    'A dotted quarter lasts a beat and a half; the eighth after it comes on the and of the second beat: 1 2 and.':
        'Ćwierćnuta z kropką trwa półtorej miary; ósemka po niej przychodzi na „i” drugiej miary: „raz, dwa i”.',
    'A tie joins two notes of the same pitch into one sound: play the first and hold it through the second. Long values that reach over the middle of the bar or over a beat are written this way.':
        'Łuk łączy dwie nuty o tej samej wysokości w jeden dźwięk: zagraj pierwszą i trzymaj ją przez czas drugiej. Tak zapisuje się długie wartości, które przekraczają środek taktu albo granicę miary.',
    'Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters in 2/4 time, slowly.':
        'Cztery szesnastki dzielą między siebie jedną miarę: „raz e i e”. Szesnastki, ósemki i ćwierćnuty w metrum 2/4, powoli.',
    'In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The metronome clicks the dotted quarter.':
        'W metrum 6/8 są dwie miary po trzy ósemki: 1 2 3 4 5 6. Metronom stuka ćwierćnuty z kropką.',
    'One beat of three eighths to the bar, swinging like a fast waltz. The metronome clicks the dotted quarter.':
        'W takcie jest jedna miara z trzech ósemek; rytm kołysze się jak szybki walc. Metronom stuka ćwierćnuty z kropką.',
    'A triplet divides one beat into three equal eighths: tri-po-let. Change between triplets, pairs of eighths and quarters.':
        'Triola dzieli jedną miarę na trzy równe ósemki: tri-o-la. Na zmianę triole, pary ósemek i ćwierćnuty.',
    'A note on a weak beat that sounds on over the strong one: the half note on two holds through three. Play on two, keep counting and do not play again on three.':
        'Nuta na słabej mierze, która brzmi dalej przez mocną: półnuta na „dwa” trwa przez „trzy”. Zagraj na „dwa”, licz dalej i nie graj ponownie na „trzy”.',
    'A dotted eighth lasts three sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With eighths and quarters.':
        'Ósemka z kropką trwa trzy szesnastki; szesnastka po niej przychodzi tuż przed następną miarą: „raz – – e”. Do tego ósemki i ćwierćnuty.',
    'Rhythm and pitch together: the five notes C to G in the treble clef in quarters, halves and wholes. The note must be right and come on time.':
        'Rytm i wysokość dźwięku razem: pięć dźwięków od C do G w kluczu wiolinowym, w ćwierćnutach, półnutach i całych nutach. Liczy się i właściwa nuta, i właściwy moment.',
    'The five notes C to G in 3/4 time with eighths and dotted halves.':
        'Pięć dźwięków od C do G w metrum 3/4, z ósemkami i półnutami z kropką.',
    'The five notes C to G with dotted quarters and eighths in 4/4 time.':
        'Pięć dźwięków od C do G z ćwierćnutami z kropką i ósemkami w metrum 4/4.',
    'The five notes C to G in 6/8 time: two beats of three eighths, dotted quarters and quarters with eighths.':
        'Pięć dźwięków od C do G w metrum 6/8: dwie miary po trzy ósemki, ćwierćnuty z kropką oraz ćwierćnuty z ósemkami.',
}
