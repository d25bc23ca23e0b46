"""Lesson names and descriptions in the language "nl", by their English text.

Read by make_lessons.py; an empty text leaves the lesson's book English.
"""

EXAM = ' Toets: {right} vragen in {time} seconden, {lives} levens.'
RHYTHM = ' Tempo: {low} tot {high} kwartnoten per minuut{dotted}. Toets: {bars} maten, {lives} levens.'
DOTTED = ' (gepunteerde kwartnoot {low} tot {high})'

NAMES = {
    # Treble clef
    'Middle C, D and E': 'Middelste C, D en E',
    'Five notes: C to G': 'Vijf noten: C tot G',
    'G and its neighbours: G to D': 'G en zijn buren: G tot D',
    'One octave: C to C': 'Eén octaaf: C tot C',
    'The lines: E, G, B, D, F': 'De lijnen: E, G, B, D, F',
    'The spaces: D, F, A, C, E, G': 'De tussenruimtes: D, F, A, C, E, G',
    'Lines and spaces': 'Lijnen en tussenruimtes',
    'Skips along the chord': 'Sprongen langs het akkoord',
    'Ledger lines below: down to G': 'Hulplijnen onder: omlaag tot G',
    'Ledger lines above: up to E': 'Hulplijnen boven: omhoog tot E',
    'Two octaves: C to C': 'Twee octaven: C tot C',
    'Lines only: from middle C to high C': 'Alleen lijnen: van de middelste C tot de hoge C',
    'Sharps: C sharp, F sharp and G sharp': 'Kruisen: Cis, Fis en Gis',
    'Flats: E flat, A flat and B flat': 'Mollen: Es, As en Bes',
    'G major with its key signature': 'G majeur met voortekening',
    'F major with its key signature': 'F majeur met voortekening',
    'Sharps and flats with ledger lines': 'Kruisen en mollen met hulplijnen',
    'A tune in a new key': 'Een melodie in een nieuwe toonsoort',
    'The whole treble clef': 'De hele solsleutel',
    # Bass clef
    'Middle C, B and A': 'Middelste C, B en A',
    'F and its neighbours: F to C': 'F en zijn buren: F tot C',
    'Left hand in C position: C to G': 'Linkerhand in de C-positie: C tot G',
    'The lines: G, B, D, F, A': 'De lijnen: G, B, D, F, A',
    'The spaces: F, A, C, E, G, B': 'De tussenruimtes: F, A, C, E, G, B',
    'Ledger lines above: up to F': 'Hulplijnen boven: omhoog tot F',
    'Ledger lines below: down to C': 'Hulplijnen onder: omlaag tot C',
    'Lines only: from low C to middle C': 'Alleen lijnen: van de lage C tot de middelste C',
    'A scale in the key of your choice': 'Een toonladder in een toonsoort naar keuze',
    'Bass tune with single sharps and flats': 'Basmelodie met losse kruisen en mollen',
    'The whole bass clef': 'De hele bassleutel',
    # Keys
    'C major: no sharps or flats': 'C majeur: geen kruisen of mollen',
    'G major: one sharp (F sharp)': 'G majeur: één kruis (Fis)',
    'F major: one flat (B flat)': 'F majeur: één mol (Bes)',
    'D major: two sharps (F sharp, C sharp)': 'D majeur: twee kruisen (Fis, Cis)',
    'B flat major: two flats (B flat, E flat)': 'Bes majeur: twee mollen (Bes, Es)',
    'D major in the bass clef': 'D majeur in de bassleutel',
    'A major: three sharps': 'A majeur: drie kruisen',
    'E flat major in the bass clef: three flats': 'Es majeur in de bassleutel: drie mollen',
    'E major: four sharps': 'E majeur: vier kruisen',
    'A flat major in the bass clef: four flats': 'As majeur in de bassleutel: vier mollen',
    'Both hands in D major': 'Twee handen in D majeur',
    'B major: five sharps': 'B majeur: vijf kruisen',
    'D flat major: five flats': 'Des majeur: vijf mollen',
    'D major on the grand staff': 'D majeur op de dubbele notenbalk',
    'A scale of your choice in the bass clef': 'Een toonladder naar keuze in de bassleutel',
    'Key and staff of your choice': 'Toonsoort en notenbalk naar keuze',
    'Both hands in a key of your choice': 'Twee handen in een toonsoort naar keuze',
    'A new key without a key signature': 'Een nieuwe toonsoort zonder voortekening',
    'A flat major on the grand staff': 'As majeur op de dubbele notenbalk',
    'B major in the bass clef with ledger lines': 'B majeur in de bassleutel met hulplijnen',
    # Basic course
    'Right hand: middle C to G': 'Rechterhand: middelste C tot G',
    'Left hand: F up to middle C': 'Linkerhand: F tot de middelste C',
    'Treble clef: G to D': 'Solsleutel: G tot D',
    'Bass clef: C to G': 'Bassleutel: C tot G',
    'Treble clef: one octave': 'Solsleutel: één octaaf',
    'Bass clef: one octave': 'Bassleutel: één octaaf',
    'Lines and spaces (clef of your choice)': 'Lijnen en tussenruimtes (sleutel naar keuze)',
    'Around middle C': 'Rond de middelste C',
    'Skips along the C major chord': 'Sprongen langs het C-majeurakkoord',
    'Ledger lines above the treble staff': 'Hulplijnen boven, in de solsleutel',
    'Ledger lines below the bass staff': 'Hulplijnen onder, in de bassleutel',
    'Wide range (clef of your choice)': 'Grote omvang (sleutel naar keuze)',
    'Both hands in C position': 'Twee handen in de C-positie',
    'Sharps and flats in the treble clef': 'Kruisen en mollen in de solsleutel',
    'Sharps and flats in the bass clef': 'Kruisen en mollen in de bassleutel',
    'G major: one sharp': 'G majeur: één kruis',
    'F major in the bass clef: one flat': 'F majeur in de bassleutel: één mol',
    'Both hands in G major': 'Twee handen in G majeur',
    'Bass melody with accidentals written out': 'Basmelodie met uitgeschreven voortekens',
    'Grand staff with ledger lines': 'Dubbele notenbalk met hulplijnen',
    'All notes, all leaps': 'Alle noten, alle sprongen',
    # Clefs: alto and tenor
    'Alto clef: middle C on the middle line': 'Altsleutel: de middelste C op de middelste lijn',
    'Alto clef: down from middle C to F': 'Altsleutel: van de middelste C omlaag tot F',
    'Alto clef: up from middle C to G': 'Altsleutel: van de middelste C omhoog tot G',
    'Alto clef: the lines F, A, C, E, G': 'Altsleutel: de lijnen F, A, C, E, G',
    'Alto clef: the spaces E, G, B, D, F, A': 'Altsleutel: de tussenruimtes E, G, B, D, F, A',
    'Alto clef: lines and spaces': 'Altsleutel: lijnen en tussenruimtes',
    'Alto clef: ledger lines down to C': 'Altsleutel: hulplijnen omlaag tot C',
    'Alto clef: ledger lines up to E': 'Altsleutel: hulplijnen omhoog tot E',
    "The viola's open strings: C, G, D, A": 'De losse snaren van de altviool: C, G, D, A',
    'Alto clef: D major with two sharps': 'Altsleutel: D majeur met twee kruisen',
    'Alto clef: F major with one flat': 'Altsleutel: F majeur met één mol',
    'The whole alto clef with sharps and flats': 'De hele altsleutel met kruisen en mollen',
    'Tenor clef: middle C on the fourth line': 'Tenorsleutel: de middelste C op de vierde lijn',
    'Tenor clef: down from middle C to F': 'Tenorsleutel: van de middelste C omlaag tot F',
    'Tenor clef: up from D on the bottom line': 'Tenorsleutel: omhoog vanaf D op de onderste lijn',
    'Tenor clef: the lines D, F, A, C, E': 'Tenorsleutel: de lijnen D, F, A, C, E',
    'Tenor clef: the spaces C, E, G, B, D, F': 'Tenorsleutel: de tussenruimtes C, E, G, B, D, F',
    'Tenor clef: lines and spaces': 'Tenorsleutel: lijnen en tussenruimtes',
    'Tenor clef: ledger lines up to C': 'Tenorsleutel: hulplijnen omhoog tot C',
    'Tenor clef: ledger lines down to G': 'Tenorsleutel: hulplijnen omlaag tot G',
    'Tenor clef: two octaves': 'Tenorsleutel: twee octaven',
    'Tenor clef: D major with two sharps': 'Tenorsleutel: D majeur met twee kruisen',
    'Tenor clef: B flat major with two flats': 'Tenorsleutel: Bes majeur met twee mollen',
    'The whole tenor clef with sharps and flats': 'De hele tenorsleutel met kruisen en mollen',
    # Clefs: an octave lower
    'Treble 8vb: G on the second line': 'Solsleutel met 8: G op de tweede lijn',
    'Treble 8vb: G to D': 'Solsleutel met 8: G tot D',
    'Treble 8vb: D to A': 'Solsleutel met 8: D tot A',
    'Treble 8vb: the lines E, G, B, D, F': 'Solsleutel met 8: de lijnen E, G, B, D, F',
    'Treble 8vb: the spaces D, F, A, C, E, G': 'Solsleutel met 8: de tussenruimtes D, F, A, C, E, G',
    'Treble 8vb: lines and spaces': 'Solsleutel met 8: lijnen en tussenruimtes',
    'Treble 8vb: ledger lines below, the bass strings': 'Solsleutel met 8: hulplijnen onder, de bassnaren',
    'Treble 8vb: ledger lines up to C': 'Solsleutel met 8: hulplijnen omhoog tot C',
    "The guitar's open strings": 'De losse snaren van de gitaar',
    'Treble 8vb: G major with one sharp': 'Solsleutel met 8: G majeur met één kruis',
    'Treble 8vb: F major with one flat': 'Solsleutel met 8: F majeur met één mol',
    'The whole treble 8vb clef with sharps and flats': 'De hele solsleutel met 8, met kruisen en mollen',
    'Bass 8vb: F between the dots': 'Bassleutel met 8: F tussen de punten',
    'Bass 8vb: B to F': 'Bassleutel met 8: B tot F',
    'Bass 8vb: G to D': 'Bassleutel met 8: G tot D',
    'Bass 8vb: the lines G, B, D, F, A': 'Bassleutel met 8: de lijnen G, B, D, F, A',
    'Bass 8vb: the spaces F, A, C, E, G, B': 'Bassleutel met 8: de tussenruimtes F, A, C, E, G, B',
    'Bass 8vb: lines and spaces': 'Bassleutel met 8: lijnen en tussenruimtes',
    'Bass 8vb: ledger lines below, the E string': 'Bassleutel met 8: hulplijnen onder, de E-snaar',
    'Bass 8vb: ledger lines up to G': 'Bassleutel met 8: hulplijnen omhoog tot G',
    "The bass's open strings": 'De losse snaren van de bas',
    'Bass 8vb: G major with one sharp': 'Bassleutel met 8: G majeur met één kruis',
    'Bass 8vb: E flat major with three flats': 'Bassleutel met 8: Es majeur met drie mollen',
    'The whole bass 8vb clef with sharps and flats': 'De hele bassleutel met 8, met kruisen en mollen',
    # Minor keys
    'A natural minor': 'a mineur natuurlijk',
    'E natural minor: one sharp (F sharp)': 'e mineur natuurlijk: één kruis (Fis)',
    'D natural minor: one flat (B flat)': 'd mineur natuurlijk: één mol (Bes)',
    'A minor in the bass clef': 'a mineur in de bassleutel',
    'A harmonic minor: the G sharp': 'a mineur harmonisch: de Gis',
    'E harmonic minor: D sharp beside the F sharp': 'e mineur harmonisch: Dis naast de Fis',
    'D harmonic minor in the bass clef': 'd mineur harmonisch in de bassleutel',
    'A melodic minor': 'a mineur melodisch',
    'G harmonic minor: two flats and the F sharp': 'g mineur harmonisch: twee mollen en de Fis',
    'B harmonic minor: two sharps and the A sharp': 'b mineur harmonisch: twee kruisen en de Ais',
    'F sharp harmonic minor: the E sharp': 'fis mineur harmonisch: de Eis',
    'C harmonic minor on the grand staff': 'c mineur harmonisch op de dubbele notenbalk',
    'Harmonic minor in the key of your choice': 'Harmonisch mineur in een toonsoort naar keuze',
    # Instruments
    'Soprano recorder: G, A, B, C and D': 'Sopraanblokfluit: G, A, B, C en D',
    'Soprano recorder: down to low C': 'Sopraanblokfluit: omlaag tot de lage C',
    'Flute: F major in the first octave': 'Dwarsfluit: F majeur in het eerste octaaf',
    'Clarinet in B flat: C to G': 'Klarinet in Bes: C tot G',
    'Clarinet in B flat: the low register in F major': 'Klarinet in Bes: het lage register in F majeur',
    'Clarinet in B flat: across the break': 'Klarinet in Bes: over de overgang',
    'Alto saxophone in E flat: G, A, B, C and D': 'Altsaxofoon in Es: G, A, B, C en D',
    'Tenor saxophone in B flat: D to D': 'Tenorsaxofoon in Bes: D tot D',
    'Trumpet in B flat: C to G': 'Trompet in Bes: C tot G',
    'Trumpet in B flat: from low G to high C': 'Trompet in Bes: van de lage G tot de hoge C',
    'Horn in F: C major in the middle register': 'Hoorn in F: C majeur in het middenregister',
    'Violin: the open strings G, D, A, E': 'Viool: de losse snaren G, D, A, E',
    'Violin: A major on the A and E strings': 'Viool: A majeur op de A- en E-snaar',
    'Viola: G major on the G and D strings': 'Altviool: G majeur op de G- en D-snaar',
    'Viola: C major from the C string': 'Altviool: C majeur vanaf de C-snaar',
    'Cello: D major on the D and A strings': 'Cello: D majeur op de D- en A-snaar',
    'Cello in the tenor clef: D major on the A string': 'Cello in de tenorsleutel: D majeur op de A-snaar',
    'Guitar: the B and high E strings': 'Gitaar: de B-snaar en de hoge E-snaar',
    'Guitar: first position on the D, G, B and E strings': 'Gitaar: eerste positie op de D-, G-, B- en E-snaar',
    'Bass guitar: first position': 'Basgitaar: eerste positie',
    'Soprano voice: G major from D to G': 'Sopraanstem: G majeur van D tot G',
    'Alto voice: down to A': 'Altstem: omlaag tot A',
    'Tenor voice: F major in the treble 8vb clef': 'Tenorstem: F majeur in de solsleutel met 8',
    'Bass voice: G major in the bass clef': 'Basstem: G majeur in de bassleutel',
    # Intervals and chords
    'Seconds and thirds': 'Secundes en tertsen',
    'Fourths and fifths': 'Kwarten en kwinten',
    'Major triads in root position': 'Majeurdrieklanken in grondligging',
    'Sixths, sevenths and octaves': 'Sexten, septiemen en octaven',
    'Intervals in the bass clef': 'Intervallen in de bassleutel',
    'Major and minor in root position': 'Majeur en mineur in grondligging',
    'Triads in the bass clef': 'Drieklanken in de bassleutel',
    'Intervals on the grand staff': 'Intervallen op de dubbele notenbalk',
    'Intervals in D major: two sharps': 'Intervallen in D majeur: twee kruisen',
    'Intervals in B flat major in the bass clef': 'Intervallen in Bes majeur in de bassleutel',
    'Triads: the first inversion': 'Drieklanken: de eerste omkering',
    'Triads: the second inversion': 'Drieklanken: de tweede omkering',
    'Diminished and augmented': 'Verminderd en overmatig',
    'Triads in A major: three sharps': 'Drieklanken in A majeur: drie kruisen',
    'Triads in E major in the bass clef': 'Drieklanken in E majeur in de bassleutel',
    'Triads in A flat major on the grand staff': 'Drieklanken in As majeur op de dubbele notenbalk',
    'Dominant seventh chords': 'Dominantseptiemakkoorden',
    'Seventh chords in F major': 'Septiemakkoorden in F majeur',
    'Seventh chords in the bass clef': 'Septiemakkoorden in de bassleutel',
    'Naming chords in E flat major': 'Akkoorden benoemen in Es majeur',
    # Rhythm
    'Quarters and halves': 'Kwartnoten en halve noten',
    'Quarter rests': 'Kwartrusten',
    'Whole notes and half rests': 'Hele noten en halve rusten',
    'Two-four time': 'Tweekwartsmaat',
    'Three-four time': 'Driekwartsmaat',
    'Eighth notes': 'Achtste noten',
    'Eighths in three-four': 'Achtste noten in driekwartsmaat',
    'Dotted halves': 'Gepunteerde halve noten',
    'Eighth rests': 'Achtste rusten',
    'Dotted quarter and eighth': 'Gepunteerde kwartnoot en achtste',
    'Ties': 'Overbindingen',
    'Sixteenth notes': 'Zestiende noten',
    'Six-eight time': 'Zesachtstemaat',
    'Three-eight time': 'Drieachtstemaat',
    'Eighth-note triplets': 'Triolen van achtste noten',
    'Syncopation': 'Syncopen',
    'Dotted eighth and sixteenth': 'Gepunteerde achtste en zestiende',
    'Notes in time: quarters and halves': 'Noten in de maat: kwartnoten en halve noten',
    'Notes in time: eighths in three': 'Noten in de maat: achtsten in driekwartsmaat',
    'Notes in time: dotted quarters': 'Noten in de maat: gepunteerde kwartnoten',
    'Notes in time: six-eight': 'Noten in de maat: zesachtstemaat',
}

DESCRIPTIONS = {
    # Treble clef
    'A gentle start: middle C on the ledger line below the staff, D just under the bottom line and E on it. Only three neighbours, so you learn to tell them apart for sure.':
        'Een rustig begin: de middelste C op de hulplijn onder de notenbalk, D vlak onder de onderste lijn en E op die lijn. Het zijn maar drie buren, zodat je ze zeker uit elkaar leert houden.',
    'The right hand in C position. G on the second line joins middle C as your second landmark: the treble clef curls around this line.':
        'De rechterhand in de C-positie. G op de tweede lijn komt naast de middelste C als tweede herkenningspunt: om deze lijn krult de solsleutel.',
    'From G on the second line up to D on the fourth line. The note on the middle line is B, and C sits in the third space just above it.':
        'Van G op de tweede lijn omhoog tot D op de vierde lijn. De noot op de middelste lijn is B, en C staat net daarboven in de derde tussenruimte.',
    'All the white-key notes from middle C up to the C in the third space, in steps, thirds and fourths.':
        'Alle noten van de witte toetsen, van de middelste C tot de C in de derde tussenruimte, in stappen, tertsen en kwarten.',
    'Only the five notes on the lines, from the bottom up E, G, B, D and F. A little sentence helps: Every Good Boy Deserves Fun.':
        'Alleen de vijf noten op de lijnen, van onder naar boven E, G, B, D en F. Een ezelsbruggetje helpt: Elke Goede Boer Drinkt Fris.',
    'Only the notes between the lines: D below the staff, F, A, C and E in the four spaces (they spell FACE) and G above the top line.':
        'Alleen de noten tussen de lijnen: D onder de notenbalk, F, A, C en E in de vier tussenruimtes en G boven de bovenste lijn.',
    'All eleven notes from D below to G above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Alle elf noten van D onder tot G boven de notenbalk, door elkaar. Vraag je bij elke noot eerst af: staat hij op een lijn of in een tussenruimte?',
    'Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; from one line to the next is always a third.':
        'Alleen C, E en G over twee octaven. In plaats van stappen lees je tertsen, kwarten en sexten; van de ene lijn naar de volgende is altijd een terts.',
    'Below middle C the notes go on: B just under it, A on the second ledger line and G below that. D, E and F help you find your way.':
        'Onder de middelste C gaan de noten verder: B er vlak onder, A op de tweede hulplijn en G daaronder. D, E en F helpen je de weg te vinden.',
    "Above the top line (F) the notes go on: G just above it, A on the first, C on the second and E on the third ledger line, with B and D in between. Count the ledger lines until you don't need to count any more.":
        'Boven de bovenste lijn (F) gaan de noten verder: G er vlak boven, A op de eerste, C op de tweede en E op de derde hulplijn, met B en D daartussen. Tel de hulplijnen tot je niet meer hoeft te tellen.',
    'All the white-key notes from middle C up to the high C on the second ledger line. The leaps can be as wide as a sixth.':
        'Alle noten van de witte toetsen, van de middelste C tot de hoge C op de tweede hulplijn. De sprongen kunnen zo groot zijn als een sext.',
    'Every other note, each one on a line: middle C, the five lines of the staff and the first two ledger lines above. From one line to the next is always a third; bigger leaps skip lines.':
        'Om de andere noot, allemaal op een lijn: de middelste C, de vijf lijnen van de notenbalk en de eerste twee hulplijnen erboven. Van de ene lijn naar de volgende is altijd een terts; grotere sprongen slaan lijnen over.',
    'A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes G sharp. The sign lasts until the end of the bar.':
        'Een kruis verhoogt een noot een halve toon: C wordt Cis, F wordt Fis, G wordt Gis. Het teken geldt tot het eind van de maat.',
    'A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes B flat. The sign lasts until the end of the bar.':
        'Een mol verlaagt een noot een halve toon: E wordt Es, A wordt As en B wordt Bes. Het teken geldt tot het eind van de maat.',
    'The sharp at the start of the line sits on the top line and counts for every F in every octave: in G major you play F sharp, even with no sign in front of the note.':
        'Het kruis aan het begin van de regel staat op de bovenste lijn en geldt voor elke F in elk octaaf: in G majeur speel je Fis, ook als er geen teken voor de noot staat.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'De mol aan het begin van de regel staat op de middelste lijn: in F majeur wordt elke B een Bes, in elk octaaf en zonder teken voor de noot.',
    'Sharps and flats over almost two octaves, from the B below middle C up to the A on the first ledger line above the staff. Leaps as wide as a seventh.':
        'Kruisen en mollen over bijna twee octaven, van de B onder de middelste C tot de A op de eerste hulplijn boven de notenbalk. Sprongen tot een septiem.',
    'The notes move to the key you choose, but with no key signature: every sharp and every flat stands right in front of its note. After OK you pick the key on the circle of fifths.':
        'De noten schuiven naar de toonsoort die jij kiest, maar zonder voortekening: elk kruis en elke mol staat vlak voor zijn noot. Na OK kies je de toonsoort in de kwintencirkel.',
    'All the white-key notes from the G below the second ledger line down low up to the E on the third ledger line up high, with leaps of any size: the final test of this book.':
        'Alle noten van de witte toetsen, van de G onder de tweede hulplijn diep beneden tot de E op de derde hulplijn hoog boven, met sprongen van elke grootte: de eindtoets van dit boek.',
    # Bass clef
    'A gentle start in the bass clef: middle C on the ledger line above the staff, B just above the top line and A on it.':
        'Een rustig begin in de bassleutel: de middelste C op de hulplijn boven de notenbalk, B vlak boven de bovenste lijn en A op die lijn.',
    'The two dots of the bass clef frame the fourth line: that is where F lives. From F you climb through G, A and B to middle C.':
        'De twee punten van de bassleutel staan aan weerszijden van de vierde lijn: daar woont de F. Vanaf F klim je via G, A en B naar de middelste C.',
    'One octave below middle C: this C sits in the second space and G in the top space. Only steps from one note to the next.':
        'Een octaaf onder de middelste C: deze C staat in de tweede tussenruimte en G in de bovenste tussenruimte. Alleen stappen van de ene noot naar de volgende.',
    'All the white-key notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Alle noten van de witte toetsen, van de C in de tweede tussenruimte tot de middelste C, in stappen, tertsen en kwarten.',
    'Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine Always). The F line between the dots of the clef is the fourth one.':
        'Alleen de vijf noten op de lijnen, van onder naar boven G, B, D, F en A (Grote Beren Drinken Fris Altijd). De F-lijn tussen de punten van de sleutel is de vierde.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces (All Cows Eat Grass) and B above the top line.':
        'Alleen de noten tussen de lijnen: F onder de notenbalk, A, C, E en G in de vier tussenruimtes (Alle Cowboys Eten Gehakt) en B boven de bovenste lijn.',
    'All eleven notes from F below to B above the staff, mixed. For each note ask yourself first: is it on a line or in a space?':
        'Alle elf noten van F onder tot B boven de notenbalk, door elkaar. Vraag je bij elke noot eerst af: staat hij op een lijn of in een tussenruimte?',
    'Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps you read thirds, fourths and sixths.':
        'Alleen C, E en G, van de E op de eerste hulplijn onder tot de middelste C. In plaats van stappen lees je tertsen, kwarten en sexten.',
    "Above the top line (A) the notes go on: B just above it, middle C on the first ledger line, then D, E on the second ledger line and F above it. Now the left hand reads up into the treble clef's notes.":
        'Boven de bovenste lijn (A) gaan de noten verder: B er vlak boven, de middelste C op de eerste hulplijn, dan D, E op de tweede hulplijn en F daarboven. Nu leest de linkerhand omhoog tot in de noten van de solsleutel.',
    'Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, then D, and low C on the second ledger line. A and B inside the staff help you find your way.':
        'Onder de onderste lijn (G) gaan de noten verder: F er vlak onder, E op de eerste hulplijn, dan D, en de lage C op de tweede hulplijn. A en B in de notenbalk helpen je de weg te vinden.',
    'All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth.':
        'Alle noten van de witte toetsen, van de lage C tot de middelste C. De sprongen kunnen zo groot zijn als een sext.',
    'Every other note, each one on a line: the two ledger lines below, the five lines of the staff and middle C. Two neighbours are always a third apart.':
        'Om de andere noot, allemaal op een lijn: de twee hulplijnen onder, de vijf lijnen van de notenbalk en de middelste C. Twee buren liggen altijd een terts uit elkaar.',
    'The sharp at the start of the line sits on the fourth line, the F, and counts for every F: in G major you play F sharp, even with no sign in front of the note.':
        'Het kruis aan het begin van de regel staat op de vierde lijn, de F, en geldt voor elke F: in G majeur speel je Fis, ook als er geen teken voor de noot staat.',
    'The flat at the start of the line sits on the second line, the B: in F major every B becomes B flat, in every octave.':
        'De mol aan het begin van de regel staat op de tweede lijn, de B: in F majeur wordt elke B een Bes, in elk octaaf.',
    'The scale appears in the major key you choose, with its key signature at the start of the line. Begin with G or F major, then take keys with more sharps or flats. After OK you pick the key on the circle of fifths.':
        'De toonladder verschijnt in de majeurtoonsoort die jij kiest, met de voortekening aan het begin van de regel. Begin met G of F majeur en neem daarna toonsoorten met meer kruisen of mollen. Na OK kies je de toonsoort in de kwintencirkel.',
    'Sharps and flats from the E on the first ledger line below up to the D above middle C, with leaps as wide as a seventh.':
        'Kruisen en mollen van de E op de eerste hulplijn onder tot de D boven de middelste C, met sprongen tot een septiem.',
    'All the white-key notes from low C on the second ledger line below up to the E on the second ledger line above, with leaps of almost two octaves: the final test of this book.':
        'Alle noten van de witte toetsen, van de lage C op de tweede hulplijn onder tot de E op de tweede hulplijn boven, met sprongen van bijna twee octaven: de eindtoets van dit boek.',
    # Keys
    'Where all keys begin: C major needs no sharps or flats, only white keys on the piano. Learn its scale from middle C up to the C in the third space well; every other key is built on it.':
        'Hier beginnen alle toonsoorten: C majeur heeft geen kruisen of mollen nodig, alleen de witte toetsen van de piano. Leer de toonladder van de middelste C tot de C in de derde tussenruimte goed; elke andere toonsoort is erop gebouwd.',
    'A fifth above C lies G major with one sharp. It sits on the top line and turns every F into F sharp.':
        'Een kwint boven C ligt G majeur, met één kruis. Het staat op de bovenste lijn en maakt van elke F een Fis.',
    'A fifth below C lies F major with one flat. It sits on the middle line and turns every B into B flat.':
        'Een kwint onder C ligt F majeur, met één mol. Die staat op de middelste lijn en maakt van elke B een Bes.',
    'C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F and C are raised.':
        'Cis komt bij Fis: elk nieuw kruis ligt een kwint boven het vorige. In D majeur zijn F en C verhoogd.',
    'E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B and E are lowered.':
        'Es komt bij Bes: elke nieuwe mol ligt een kwint onder de vorige. In Bes majeur zijn B en E verlaagd.',
    'The same key signature in new places: in the bass clef the F sharp sits on the fourth line and the C sharp in the second space.':
        'Dezelfde voortekening op nieuwe plaatsen: in de bassleutel staat de Fis op de vierde lijn en de Cis in de tweede tussenruimte.',
    'F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the A below middle C up to the E in the fourth space.':
        'Fis, Cis en Gis: in A majeur zijn F, C en G verhoogd. De toonladder loopt van de A onder de middelste C tot de E in de vierde tussenruimte.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass clef, from the E flat on the first ledger line up to the B flat above the staff.':
        'Bes, Es en As: in Es majeur zijn B, E en A verlaagd. Je leest in de bassleutel, van de Es op de eerste hulplijn tot de Bes boven de notenbalk.',
    'F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch out for the D sharp just below every E.':
        'Fis, Cis, Gis en Dis: in E majeur hebben alleen A, B en E geen kruis. Let op de Dis vlak onder elke E.',
    'B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You read from the A flat in the first space up to middle C.':
        'Bes, Es, As en Des: in As majeur blijven alleen C, F en G zoals ze zijn. Je leest van de As in de eerste tussenruimte tot de middelste C.',
    'Both hands with two sharps: the right hand plays the five notes from D to A, the left hand below in thirds and sixths. The key signature stands on both staves and counts on both.':
        'Twee handen met twee kruisen: de rechterhand speelt de vijf noten van D tot A, de linkerhand eronder in tertsen en sexten. De voortekening staat op beide notenbalken en geldt op allebei.',
    'F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. The scale runs from the B below middle C up to the F sharp on the top line.':
        'Fis, Cis, Gis, Dis en Ais: in B majeur hebben alleen E en B geen kruis. De toonladder loopt van de B onder de middelste C tot de Fis op de bovenste lijn.',
    'B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. Remember the flat on D, E, G, A and B, even when there is no sign in front of the note.':
        'Bes, Es, As, Des en Ges: in Des majeur hebben alleen C en F geen mol. Denk aan de mol op D, E, G, A en B, ook als er geen teken voor de noot staat.',
    'Two octaves of D major across both staves: the lower octave in the bass clef, the upper one in the treble clef. The C sharp just above middle C sits in the bass clef on the first ledger line above the staff.':
        'Twee octaven D majeur over beide notenbalken: het lage octaaf in de bassleutel, het hoge in de solsleutel. De Cis vlak boven de middelste C staat in de bassleutel op de eerste hulplijn boven de notenbalk.',
    'The notes of the scale in the key you choose, with its key signature at the start of the line. Play the lesson again and again in new keys. After OK you pick the key on the circle of fifths.':
        'De noten van de toonladder in de toonsoort die jij kiest, met de voortekening aan het begin van de regel. Speel de les steeds opnieuw in nieuwe toonsoorten. Na OK kies je de toonsoort in de kwintencirkel.',
    'Like the lesson before, but in the bass clef: here every sharp or flat of the key signature sits one line or space lower than in the treble clef. After OK you pick the key on the circle of fifths.':
        'Net als de vorige les, maar in de bassleutel: hier staat elk kruis en elke mol van de voortekening een lijn of tussenruimte lager dan in de solsleutel. Na OK kies je de toonsoort in de kwintencirkel.',
    'You decide both: the staff below, and after OK the key on the circle of fifths. Nine notes of the scale that need few or no ledger lines.':
        'Je kiest ze allebei zelf: hieronder de notenbalk, en na OK de toonsoort in de kwintencirkel. Negen noten van de toonladder die weinig of geen hulplijnen nodig hebben.',
    'Both hands in the key you choose: the right hand plays the first five notes of the scale, the left hand below in thirds and sixths. The key signature counts on both staves. After OK you pick the key on the circle of fifths.':
        'Twee handen in de toonsoort die jij kiest: de rechterhand speelt de eerste vijf noten van de toonladder, de linkerhand eronder in tertsen en sexten. De voortekening geldt op beide notenbalken. Na OK kies je de toonsoort in de kwintencirkel.',
    'The notes of both staves move to the key you choose, but with no key signature: every sharp and every flat stands in front of its note and lasts until the end of the bar. After OK you pick the key on the circle of fifths.':
        'De noten van beide notenbalken schuiven naar de toonsoort die jij kiest, maar zonder voortekening: elk kruis en elke mol staat voor zijn noot en geldt tot het eind van de maat. Na OK kies je de toonsoort in de kwintencirkel.',
    'Four flats on both staves, from the A flat in the first space of the bass clef up to the E flat in the fourth space of the treble clef, with leaps as wide as a seventh.':
        'Vier mollen op beide notenbalken, van de As in de eerste tussenruimte van de bassleutel tot de Es in de vierde tussenruimte van de solsleutel, met sprongen tot een septiem.',
    'Five sharps over more than two octaves, from the C sharp on the second ledger line below up to the E on the second ledger line above the staff, with big leaps.':
        'Vijf kruisen over meer dan twee octaven, van de Cis op de tweede hulplijn onder tot de E op de tweede hulplijn boven de notenbalk, met grote sprongen.',
    # Basic course
    'Your first step: the five notes of the right hand in C position. Middle C on the ledger line below the staff and G on the second line, which the treble clef curls around, are your landmarks; D, E and F lie in between. The notes move in small steps.':
        'Je eerste stap: de vijf noten van de rechterhand in de C-positie. De middelste C op de hulplijn onder de notenbalk en G op de tweede lijn, waar de solsleutel omheen krult, zijn je herkenningspunten; D, E en F liggen ertussen. De noten bewegen in kleine stappen.',
    'Now the bass clef: its two dots frame the fourth line, where F sits. From F you climb through G, A and B to middle C on the ledger line above the staff.':
        'Nu de bassleutel: zijn twee punten staan aan weerszijden van de vierde lijn, waar de F staat. Vanaf F klim je via G, A en B naar de middelste C op de hulplijn boven de notenbalk.',
    'From G on the second line up to D on the fourth line: the middle of the treble staff. The C here sits in the third space, one octave above middle C.':
        'Van G op de tweede lijn tot D op de vierde lijn: het midden van de notenbalk in de solsleutel. De C staat hier in de derde tussenruimte, een octaaf boven de middelste C.',
    'The left hand in C position, one octave below middle C: this C sits in the second space, G in the top space. Again only steps from note to note.':
        'De linkerhand in de C-positie, een octaaf onder de middelste C: deze C staat in de tweede tussenruimte, G in de bovenste tussenruimte. Weer alleen stappen van noot naar noot.',
    'All natural notes from middle C up to the C in the third space. Besides steps you now meet thirds and fourths.':
        'Alle stamtonen van de middelste C tot de C in de derde tussenruimte. Naast stappen kom je nu ook tertsen en kwarten tegen.',
    'All natural notes from the C in the second space up to middle C, in steps, thirds and fourths.':
        'Alle stamtonen van de C in de tweede tussenruimte tot de middelste C, in stappen, tertsen en kwarten.',
    'Nine notes that need no ledger lines: in the treble clef from F in the first space to G above the top line, in the bass clef from F below the staff to G in the top space; with both staves you practise both at once. Watch whether a note sits on a line or in a space. Choose the staff below.':
        'Negen noten zonder hulplijnen: in de solsleutel van F in de eerste tussenruimte tot G boven de bovenste lijn, in de bassleutel van F onder de notenbalk tot G in de bovenste tussenruimte; met beide notenbalken oefen je ze allebei tegelijk. Let goed op of een noot op een lijn of in een tussenruimte staat. Kies hieronder de notenbalk.',
    'Both staves for the first time: the left hand reads F to C in the bass clef, the right hand C to G in the treble clef. Middle C can stand in either, on the ledger line above the bass staff or below the treble staff. It is always the same piano key.':
        'Voor het eerst beide notenbalken: de linkerhand leest F tot C in de bassleutel, de rechterhand C tot G in de solsleutel. De middelste C kan in allebei staan: op de hulplijn boven de onderste notenbalk of onder de bovenste. Het is altijd dezelfde pianotoets.',
    'Only the notes of the C major chord over two octaves: C, E and G. Instead of steps you read thirds, fourths and sixths. From one line to the next, or from one space to the next, is always a third.':
        'Alleen de noten van het C-majeurakkoord over twee octaven: C, E en G. In plaats van stappen lees je tertsen, kwarten en sexten. Van de ene lijn naar de volgende, of van de ene tussenruimte naar de volgende, is altijd een terts.',
    'The notes go on above the top line (F): G just above it, A on the first ledger line, B above that and C on the second ledger line. Count the ledger lines until you no longer need to.':
        'Boven de bovenste lijn (F) gaan de noten verder: G er vlak boven, A op de eerste hulplijn, B daarboven en C op de tweede hulplijn. Tel de hulplijnen tot je niet meer hoeft te tellen.',
    'Below the bottom line (G) lie F, then E on the first ledger line, D under it and low C on the second ledger line. A in the first space keeps you anchored.':
        'Onder de onderste lijn (G) liggen F, dan E op de eerste hulplijn, D daaronder en de lage C op de tweede hulplijn. De A in de eerste tussenruimte geeft je houvast.',
    'Thirteen notes reaching up to one ledger line beyond the staff: in the treble clef from D below the bottom line to B above the first ledger line, in the bass clef two octaves lower from D below the first ledger line to B above the top line, or on both staves at once. The longer you practise, the wider the leaps may become. Choose the staff below.':
        'Dertien noten, tot één hulplijn buiten de notenbalk: in de solsleutel van D onder de onderste lijn tot B boven de eerste hulplijn, in de bassleutel twee octaven lager van D onder de eerste hulplijn tot B boven de bovenste lijn, of op beide notenbalken tegelijk. Hoe langer je oefent, hoe groter de sprongen mogen worden. Kies hieronder de notenbalk.',
    'Now both hands play: the right hand from C to G on top, the left hand between G and B below. The notes come in whole bars, and the left hand always sounds a third or a sixth below the right.':
        'Nu spelen beide handen: de rechterhand bovenaan van C tot G, de linkerhand eronder tussen G en B. De noten komen in hele maten, en de linkerhand klinkt altijd een terts of een sext onder de rechterhand.',
    'The chromatic scale from middle C to the next C. A sharp raises a note by a semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys of the piano. An accidental lasts until the end of the bar.':
        'De chromatische toonladder van de middelste C tot de volgende C. Een kruis verhoogt een noot een halve toon (Cis, Fis), een mol verlaagt hem (Es, As, Bes): de zwarte toetsen van de piano. Een toevallig voorteken geldt tot het eind van de maat.',
    'The chromatic scale from the C in the second space up to middle C in the bass clef, with C sharp, E flat, F sharp, G sharp and B flat.':
        'De chromatische toonladder in de bassleutel, van de C in de tweede tussenruimte tot de middelste C, met Cis, Es, Fis, Gis en Bes.',
    'The sharp at the start of the line sits on the top line, F, and holds for every F: in G major each F is played as F sharp, even with no sign in front of the note.':
        'Het kruis aan het begin van de regel staat op de bovenste lijn, de F, en geldt voor elke F: in G majeur speel je elke F als Fis, ook als er geen teken voor de noot staat.',
    'The flat at the start of the line sits on the second line, B: in F major every B becomes B flat. You read from F below the staff up to middle C.':
        'De mol aan het begin van de regel staat op de tweede lijn, de B: in F majeur wordt elke B een Bes. Je leest van F onder de notenbalk tot de middelste C.',
    "Both hands with a key signature: the right hand from G to D, the left hand below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the bass staff; the sharp at the start of the line holds on both staves.":
        'Twee handen met een voortekening: de rechterhand van G tot D, de linkerhand eronder in tertsen en sexten. De Fis van de linkerhand staat op de vierde lijn van de onderste notenbalk; het kruis aan het begin van de regel geldt op beide notenbalken.',
    "The scale appears in the major key you choose, with that key's signature at the start of the line; keep it in mind for every note. Start with G, D or F major, then venture further. After OK you pick the key on the circle of fifths.":
        'De toonladder verschijnt in de majeurtoonsoort die jij kiest, met de voortekening aan het begin van de regel; denk er bij elke noot aan. Begin met G, D of F majeur en waag je dan verder. Na OK kies je de toonsoort in de kwintencirkel.',
    'The notes move into the key you choose, but without a key signature: every sharp and flat stands right in front of its note. A workout for reading accidentals. After OK you pick the key on the circle of fifths.':
        'De noten schuiven naar de toonsoort die jij kiest, maar zonder voortekening: elk kruis en elke mol staat vlak voor zijn noot. Een goede training in het lezen van toevallige voortekens. Na OK kies je de toonsoort in de kwintencirkel.',
    'The whole grand staff from low C, two ledger lines below the bass staff, to high C, two ledger lines above the treble staff: ledger lines below, between and above. Large leaps between the staves are allowed.':
        'De hele dubbele notenbalk, van de lage C, twee hulplijnen onder de onderste notenbalk, tot de hoge C, twee hulplijnen boven de bovenste: hulplijnen onder, tussen en boven de notenbalken. Grote sprongen van de ene notenbalk naar de andere mogen.',
    'The final test of the basic course: every note from E on the first ledger line below the bass staff to A on the first ledger line above the treble staff, with sharps and flats and no limit on the leaps.':
        'De eindtoets van de basiscursus: elke noot van E op de eerste hulplijn onder de onderste notenbalk tot A op de eerste hulplijn boven de bovenste, met kruisen en mollen en sprongen van elke grootte.',
    # Clefs: alto and tenor
    'The alto clef is a C clef: its two curls meet on the middle line, and that line is middle C. Violists read almost everything in this clef. Around C lie A and B below it, D and E above.':
        'De altsleutel is een C-sleutel: zijn twee bogen komen samen op de middelste lijn, en die lijn is de middelste C. Altviolisten lezen bijna alles in deze sleutel. Rond de C liggen A en B eronder, D en E erboven.',
    'From middle C on the middle line you step down to the F on the bottom line. B sits in the second space, A on the second line, G in the first space.':
        'Van de middelste C op de middelste lijn stap je omlaag naar de F op de onderste lijn. B staat in de tweede tussenruimte, A op de tweede lijn, G in de eerste tussenruimte.',
    "From middle C upwards: D in the third space, E on the fourth line, F in the top space and G on the top line. D is the viola's open D string.":
        'Van de middelste C omhoog: D in de derde tussenruimte, E op de vierde lijn, F in de bovenste tussenruimte en G op de bovenste lijn. D is de losse D-snaar van de altviool.',
    'Only the five notes on the lines, from the bottom F, A, C, E and G. C in the middle holds them together: from it, the next line down or up is a third away.':
        'Alleen de vijf noten op de lijnen, van onder naar boven F, A, C, E en G. De C in het midden houdt ze bij elkaar: vanaf daar ligt de volgende lijn omlaag of omhoog een terts verder.',
    "Only the notes between the lines: E below the staff, G, B, D and F in the four spaces, and A above the top line, the viola's open A string.":
        'Alleen de noten tussen de lijnen: E onder de notenbalk, G, B, D en F in de vier tussenruimtes, en A boven de bovenste lijn, de losse A-snaar van de altviool.',
    'All eleven notes from E below to A above the staff, mixed. For each note decide first: line or space? Then count from middle C on the middle line.':
        'Alle elf noten van E onder tot A boven de notenbalk, door elkaar. Beslis bij elke noot eerst: lijn of tussenruimte? Tel dan vanaf de middelste C op de middelste lijn.',
    "Below the bottom line (F) the notes go on: E just below it, D on the first ledger line and the C below that, the viola's lowest string.":
        'Onder de onderste lijn (F) gaan de noten verder: E er vlak onder, D op de eerste hulplijn en de C daaronder, de laagste snaar van de altviool.',
    'Above the top line (G) lie A, B on the first ledger line, C above it, D on the second ledger line and E. Still higher passages for the viola are mostly written in the treble clef.':
        'Boven de bovenste lijn (G) liggen A, B op de eerste hulplijn, C daarboven, D op de tweede hulplijn en E. Nog hogere passages voor altviool staan meestal in de solsleutel.',
    "The viola's four strings in the alto clef: C below the first ledger line, G in the first space, D in the third space and A above the staff. From string to string is always a fifth.":
        'De vier snaren van de altviool in de altsleutel: C onder de eerste hulplijn, G in de eerste tussenruimte, D in de derde tussenruimte en A boven de notenbalk. Van snaar tot snaar is het altijd een kwint.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the alto clef the F sharp of the key signature sits in the top space, the C sharp on the middle line. D major suits the viola: D and A are open strings.':
        'Fis en Cis: in D majeur zijn F en C verhoogd, in elk octaaf en zonder teken voor de noot. In de altsleutel staat de Fis van de voortekening in de bovenste tussenruimte, de Cis op de middelste lijn. D majeur ligt de altviool goed: D en A zijn losse snaren.',
    'In the alto clef the flat of the key signature sits in the second space, on B: in F major every B becomes B flat, in every octave and with no sign in front of the note.':
        'In de altsleutel staat de mol van de voortekening in de tweede tussenruimte, op de B: in F majeur wordt elke B een Bes, in elk octaaf en zonder teken voor de noot.',
    "The final test for the alto clef: every note from the viola's low C up to the E above the second ledger line, with sharps and flats and leaps of almost two octaves.":
        'De eindtoets voor de altsleutel: elke noot van de lage C van de altviool tot de E boven de tweede hulplijn, met kruisen en mollen en sprongen van bijna twee octaven.',
    'The tenor clef is the same C clef as the alto clef, one line higher: its curls meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it in their high registers. Around C lie A and B below it, D and E above.':
        'De tenorsleutel is dezelfde C-sleutel als de altsleutel, één lijn hoger: zijn bogen komen samen op de vierde lijn, en die lijn is de middelste C. Cello, fagot en trombone lezen hem in hun hoge register. Rond de C liggen A en B eronder, D en E erboven.',
    'From middle C on the fourth line downwards: B in the third space, A on the middle line, G in the second space and F on the second line.':
        'Van de middelste C op de vierde lijn omlaag: B in de derde tussenruimte, A op de middelste lijn, G in de tweede tussenruimte en F op de tweede lijn.',
    "The lower half of the staff: D on the bottom line, E, F, G and A on the middle line. D is the cello's open D string, A its A string.":
        'De onderste helft van de notenbalk: D op de onderste lijn, dan E, F, G en A op de middelste lijn. D is de losse D-snaar van de cello, A zijn A-snaar.',
    'Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth line, middle C, is the one the clef marks.':
        'Alleen de vijf noten op de lijnen, van onder naar boven D, F, A, C en E. De vierde lijn, de middelste C, is de lijn die de sleutel aanwijst.',
    'Only the notes between the lines: C below the staff, E, G, B and D in the four spaces, and F above the top line.':
        'Alleen de noten tussen de lijnen: C onder de notenbalk, E, G, B en D in de vier tussenruimtes, en F boven de bovenste lijn.',
    'All eleven notes from C below to F above the staff, mixed. For each note decide first: line or space? Then count from middle C on the fourth line.':
        'Alle elf noten van C onder tot F boven de notenbalk, door elkaar. Beslis bij elke noot eerst: lijn of tussenruimte? Tel dan vanaf de middelste C op de vierde lijn.',
    'Above the top line (E) lie F, G on the first ledger line, A, B on the second ledger line and C above it: the high solo register of cello, bassoon and trombone.':
        'Boven de bovenste lijn (E) liggen F, G op de eerste hulplijn, A, B op de tweede hulplijn en C daarboven: het hoge soloregister van cello, fagot en trombone.',
    'Below the bottom line (D) lie C, B on the first ledger line, A, and G on the second ledger line. Notes this low are mostly written in the bass clef; here you learn to recognise them in the tenor clef too.':
        'Onder de onderste lijn (D) liggen C, B op de eerste hulplijn, A, en G op de tweede hulplijn. Zulke lage noten staan meestal in de bassleutel; hier leer je ze ook in de tenorsleutel herkennen.',
    'Every natural note from the A below the first ledger line up to the A above the first ledger line at the top. Leaps may reach a minor sixth.':
        'Elke stamtoon van de A onder de eerste hulplijn onderaan tot de A boven de eerste hulplijn bovenaan. Sprongen tot een kleine sext.',
    'F sharp and C sharp: in D major F and C are raised, in every octave and with no sign in front of the note. In the tenor clef the C sharp of the key signature sits on the fourth line, middle C; the F sharp too has its own place here, not the one it has in the bass clef.':
        'Fis en Cis: in D majeur zijn F en C verhoogd, in elk octaaf en zonder teken voor de noot. In de tenorsleutel staat de Cis van de voortekening op de vierde lijn, de middelste C; ook de Fis heeft hier een eigen plaats, niet die uit de bassleutel.',
    "B flat and E flat: in B flat major B and E are lowered, in every octave. B flat is the trombone's home key; watch the E flat on the top line and in the first space.":
        'Bes en Es: in Bes majeur zijn B en E verlaagd, in elk octaaf. Bes majeur is de thuistoonsoort van de trombone; let op de Es op de bovenste lijn en in de eerste tussenruimte.',
    'The final test for the tenor clef: every note from the A below the first ledger line up to the C above the second ledger line, with sharps and flats and leaps of almost two octaves.':
        'De eindtoets voor de tenorsleutel: elke noot van de A onder de eerste hulplijn tot de C boven de tweede hulplijn, met kruisen en mollen en sprongen van bijna twee octaven.',
    # Clefs: an octave lower
    "The treble clef with a small 8 below it sounds an octave lower than it looks: guitar and tenor voice read it. G on the second line, which the clef curls round, is the guitar's open G string. On the piano or a MIDI keyboard you play the notes an octave lower, as they sound.":
        'De solsleutel met een kleine 8 eronder klinkt een octaaf lager dan hij eruitziet: gitaar en tenorstem lezen hem. G op de tweede lijn, waar de sleutel omheen krult, is de losse G-snaar van de gitaar. Op de piano of een MIDI-keyboard speel je de noten een octaaf lager, zoals ze klinken.',
    "From G on the second line up to D on the fourth line. B on the middle line is the guitar's open B string, and the C in the third space sounds as middle C.":
        'Van G op de tweede lijn tot D op de vierde lijn. B op de middelste lijn is de losse B-snaar van de gitaar, en de C in de derde tussenruimte klinkt als de middelste C.',
    "The bottom of the staff: D just below the bottom line is the guitar's open D string. Above it come E on the bottom line, F, G and A in the second space.":
        'De onderkant van de notenbalk: D vlak onder de onderste lijn is de losse D-snaar van de gitaar. Daarboven komen E op de onderste lijn, F, G en A in de tweede tussenruimte.',
    'Only the five notes on the lines, from the bottom E, G, B, D and F: the same lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy Deserves Fruit.':
        'Alleen de vijf noten op de lijnen, van onder naar boven E, G, B, D en F: dezelfde lijnen als in de solsleutel, een octaaf lager gespeeld. Een ezelsbruggetje helpt: Elke Goede Boer Drinkt Fris.',
    "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces, and G above the top line. The E in the top space is the guitar's high E string.":
        'Alleen de noten tussen de lijnen: D onder de notenbalk, F, A, C en E in de vier tussenruimtes, en G boven de bovenste lijn. De E in de bovenste tussenruimte is de hoge E-snaar van de gitaar.',
    'All eleven notes from D below to G above the staff, mixed. For each note decide first: line or space?':
        'Alle elf noten van D onder tot G boven de notenbalk, door elkaar. Beslis bij elke noot eerst: lijn of tussenruimte?',
    "Below the staff lie the guitar's low strings: A on the second ledger line and low E below the third. The C on the first ledger line sounds an octave below middle C.":
        'Onder de notenbalk liggen de lage snaren van de gitaar: A op de tweede hulplijn en de lage E onder de derde. De C op de eerste hulplijn klinkt een octaaf onder de middelste C.',
    'Above the top line (F) lie G, A on the first ledger line, B, and C on the second ledger line. On the guitar you find them on the high E string up to the eighth fret.':
        'Boven de bovenste lijn (F) liggen G, A op de eerste hulplijn, B, en C op de tweede hulplijn. Op de gitaar vind je ze op de hoge E-snaar, tot en met de achtste fret.',
    'The six open strings from lowest to highest: E below the third ledger line, A on the second ledger line, D below the staff, G on the second line, B on the middle line and E in the top space.':
        'De zes losse snaren van laag naar hoog: E onder de derde hulplijn, A op de tweede hulplijn, D onder de notenbalk, G op de tweede lijn, B op de middelste lijn en E in de bovenste tussenruimte.',
    'The sharp at the start of the line sits on the top line and holds for every F: in G major you play F sharp, even with no sign in front of the note. G major and E minor are among the first keys on the guitar.':
        'Het kruis aan het begin van de regel staat op de bovenste lijn en geldt voor elke F: in G majeur speel je Fis, ook als er geen teken voor de noot staat. G majeur en e mineur horen bij de eerste toonsoorten die je op de gitaar leert.',
    'The flat at the start of the line sits on the middle line: in F major every B becomes B flat, the open B string too, which you now stop at the first fret.':
        'De mol aan het begin van de regel staat op de middelste lijn: in F majeur wordt elke B een Bes, ook die van de losse B-snaar, die je nu op de eerste fret neerdrukt.',
    "The final test: every note from the guitar's low E up to the C on the second ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices this is the whole range and more.":
        'De eindtoets: elke noot van de lage E van de gitaar tot de C op de tweede hulplijn, met kruisen en mollen en sprongen van bijna twee octaven. Voor tenorstemmen is dit de hele omvang en meer.',
    'Double bass and bass guitar sound an octave lower than written; the bass clef with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the middle line and E, above it G and A on the top line. On the piano you play the notes an octave lower, as they sound.':
        'Contrabas en basgitaar klinken een octaaf lager dan ze geschreven staan; de bassleutel met een 8 eronder zegt dat. Zijn twee punten staan aan weerszijden van de vierde lijn, de F; daaronder liggen D op de middelste lijn en E, daarboven G en A op de bovenste lijn. Op de piano speel je de noten een octaaf lager, zoals ze klinken.',
    'From B on the second line up to F on the fourth line. D on the middle line is the open D string of double bass and bass guitar.':
        'Van B op de tweede lijn tot F op de vierde lijn. D op de middelste lijn is de losse D-snaar van contrabas en basgitaar.',
    'The bottom of the staff: G on the bottom line, A in the first space, the open A string, then B, C and D on the middle line.':
        'De onderkant van de notenbalk: G op de onderste lijn, A in de eerste tussenruimte, de losse A-snaar, dan B, C en D op de middelste lijn.',
    'Only the five notes on the lines, from the bottom G, B, D, F and A: the same lines as in the bass clef, played an octave lower.':
        'Alleen de vijf noten op de lijnen, van onder naar boven G, B, D, F en A: dezelfde lijnen als in de bassleutel, een octaaf lager gespeeld.',
    'Only the notes between the lines: F below the staff, A, C, E and G in the four spaces, and B above the top line. A and G are open strings.':
        'Alleen de noten tussen de lijnen: F onder de notenbalk, A, C, E en G in de vier tussenruimtes, en B boven de bovenste lijn. A en G zijn losse snaren.',
    'All eleven notes from F below to B above the staff, mixed. For each note decide first: line or space?':
        'Alle elf noten van F onder tot B boven de notenbalk, door elkaar. Beslis bij elke noot eerst: lijn of tussenruimte?',
    'Below the bottom line (G) lie F, low E on the first ledger line, the lowest string of the four-string bass, then D and C on the second ledger line. The double bass plays those two on an extended E string, the bass guitar on a fifth string.':
        'Onder de onderste lijn (G) liggen F, de lage E op de eerste hulplijn, de laagste snaar van de viersnarige bas, dan D en C op de tweede hulplijn. De contrabas speelt die twee op een verlengde E-snaar, de basgitaar op een vijfde snaar.',
    'Above the top line (A) lie B, C on the first ledger line, D, E on the second ledger line, F, and G on the third. The bass climbs this high in melodies and solos.':
        "Boven de bovenste lijn (A) liggen B, C op de eerste hulplijn, D, E op de tweede hulplijn, F, en G op de derde. Zo hoog klimt de bas in melodieën en solo's.",
    'The four strings of double bass and bass guitar: E on the first ledger line below the staff, A in the first space, D on the middle line and G in the top space. From string to string is a fourth.':
        'De vier snaren van contrabas en basgitaar: E op de eerste hulplijn onder de notenbalk, A in de eerste tussenruimte, D op de middelste lijn en G in de bovenste tussenruimte. Van snaar tot snaar is het een kwart.',
    'The sharp at the start of the line sits on the fourth line, F, and holds for every F, the F sharp just below the staff too: in G major you play F sharp, even with no sign in front of the note.':
        'Het kruis aan het begin van de regel staat op de vierde lijn, de F, en geldt voor elke F, ook voor de Fis vlak onder de notenbalk: in G majeur speel je Fis, ook als er geen teken voor de noot staat.',
    'B flat, E flat and A flat: in E flat major B, E and A are lowered, in every octave. The three flats at the start of the line hold for the open E and A strings too, which you now stop with a finger.':
        'Bes, Es en As: in Es majeur zijn B, E en A verlaagd, in elk octaaf. De drie mollen aan het begin van de regel gelden ook voor de losse E- en A-snaar, die je nu met een vinger neerdrukt.',
    'The final test: every note from low E on the first ledger line below up to the C on the first ledger line above the staff, with sharps and flats and leaps of almost two octaves.':
        'De eindtoets: elke noot van de lage E op de eerste hulplijn onder tot de C op de eerste hulplijn boven de notenbalk, met kruisen en mollen en sprongen van bijna twee octaven.',
    # Minor keys
    'A minor is the relative minor of C major: the same notes and no sharps or flats, but the home note is A. The natural minor scale runs here from the A in the second space up to the A on the first ledger line above the staff. Listen for the half step between B and C: in minor it already comes between the second and third notes.':
        'De parallelle mineurtoonsoort van C majeur is a mineur: dezelfde noten en geen kruisen of mollen, maar de grondtoon is A. De natuurlijke mineurtoonladder loopt hier van de A in de tweede tussenruimte tot de A op de eerste hulplijn boven de notenbalk. Luister naar de halve toon tussen B en C: in mineur komt die al tussen de tweede en de derde noot.',
    'E minor shares its sharp with G major, the key a minor third above. The F sharp of the key signature counts for every F; the scale runs from the E on the bottom line up to the E in the fourth space.':
        'Het kruis van e mineur is dat van G majeur, de toonsoort een kleine terts hoger. De Fis van de voortekening geldt voor elke F; de toonladder loopt van de E op de onderste lijn tot de E in de vierde tussenruimte.',
    'D minor has the flat of F major, its relative major: every B becomes B flat. The scale starts on the D below the staff and ends on the D on the fourth line.':
        'In d mineur staat de mol van F majeur, zijn parallelle majeurtoonsoort: elke B wordt een Bes. De toonladder begint op de D onder de notenbalk en eindigt op de D op de vierde lijn.',
    'The same natural minor scale for the left hand: from the A in the first space up to the A on the top line of the bass clef, with no sharps or flats.':
        'Dezelfde natuurlijke mineurtoonladder voor de linkerhand: van de A in de eerste tussenruimte tot de A op de bovenste lijn van de bassleutel, zonder kruisen of mollen.',
    'Harmonic minor raises the seventh note: G becomes G sharp, which leads up to the home note a half step above. Its sharp is not in the key signature but in front of the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step of one and a half tones.':
        'Harmonisch mineur verhoogt de zevende noot: G wordt Gis, die een halve toon omhoog naar de grondtoon leidt. Het kruis staat niet in de voortekening maar voor de noot, en geldt tot het eind van de maat. Tussen F en Gis ligt een grote stap van anderhalve toon.',
    'In E minor, D is raised to D sharp. F sharp comes from the key signature, while D sharp carries its own sharp in front of the note on the fourth line: read both, the one at the start of the line and the one in front of the note.':
        'In e mineur wordt D verhoogd tot Dis. Fis komt uit de voortekening, maar Dis heeft een eigen kruis voor de noot op de vierde lijn: lees ze allebei, het teken aan het begin van de regel en het teken voor de noot.',
    'D minor with the flat of its key signature and the raised C sharp: the C sharp stands with its sharp on the ledger line above the bass staff, just below the D it leads to.':
        'Nu d mineur, met de mol van de voortekening en de verhoogde Cis: de Cis staat met zijn kruis op de hulplijn boven de notenbalk van de bassleutel, vlak onder de D waar hij naartoe leidt.',
    'Melodic minor raises the sixth and the seventh notes on the way up: F sharp and G sharp carry their sharps in front of the note, and the wide step from F to G sharp is gone. On the way down the scale usually returns to the natural form; here you practise the rising one.':
        'Melodisch mineur verhoogt op weg omhoog de zesde en de zevende noot: Fis en Gis hebben hun kruis voor de noot, en de grote stap van F naar Gis is weg. Op weg omlaag keert de toonladder meestal terug naar de natuurlijke vorm; hier oefen je de stijgende.',
    'G minor has the two flats of B flat major, B flat and E flat. Its raised seventh is F sharp: a sharp in front of the note on the top line, among the flats.':
        'In g mineur staan de twee mollen van Bes majeur, Bes en Es. De verhoogde zevende noot is Fis: een kruis voor de noot op de bovenste lijn, tussen de mollen.',
    'B minor has the sharps of D major, F sharp and C sharp. A sharp in the second space joins them: the raised seventh, a half step below the B on the middle line.':
        'In b mineur staan de kruisen van D majeur, Fis en Cis. Ais in de tweede tussenruimte komt erbij: de verhoogde zevende noot, een halve toon onder de B op de middelste lijn.',
    "F sharp minor has the three sharps of A major. Its raised seventh sounds like F but is called E sharp: it stands in the E's place with a sharp in front. On the piano it is the white key F.":
        'In fis mineur staan de drie kruisen van A majeur. De verhoogde zevende noot klinkt als F, maar heet Eis: hij staat op de plaats van de E, met een kruis ervoor. Op de piano is het de witte toets F.',
    'C minor over two octaves and both staves, with the three flats of E flat major. Its raised seventh is B natural: it needs a natural sign, since the key signature would otherwise make it B flat.':
        'Twee octaven c mineur over beide notenbalken, met de drie mollen van Es majeur. De verhoogde zevende noot is B: die heeft een herstellingsteken nodig, want anders maakt de voortekening er een Bes van.',
    'The harmonic minor scale in the minor key you choose, with its key signature and the raised seventh as an accidental in front of the note. Play the lesson again in new keys. After OK you pick the minor key on the inner ring of the circle of fifths.':
        'De harmonische mineurtoonladder in de mineurtoonsoort die jij kiest, met de voortekening en de verhoogde zevende noot als toevallig voorteken voor de noot. Speel de les opnieuw in nieuwe toonsoorten. Na OK kies je de mineurtoonsoort in de binnenste ring van de kwintencirkel.',
    # Instruments
    'The first fingerings on the recorder belong to the left hand: B with the thumb and first finger, A with two fingers, G with three. C above takes the thumb and second finger, D the second finger alone. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'De eerste grepen op de blokfluit zijn voor de linkerhand: B met duim en eerste vinger, A met twee vingers, G met drie. Voor de C erboven neem je duim en tweede vinger, voor de D alleen de tweede vinger. De noten lopen van G op de tweede lijn tot D op de vierde lijn. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een octaaf boven de geschreven noot, dus de geschreven G is de G-toets een octaaf hoger. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'Now the right hand joins in: F, E, D and low C on the ledger line below the staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine notes from low C up to the D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave above the written note, so the written G is the G key an octave higher. The note-name buttons and the letter keys answer with the written name.':
        'Nu doet de rechterhand mee: F, E, D en de lage C op de hulplijn onder de notenbalk, met alle gaten dicht. Op een barokblokfluit speel je F met een vorkgreep. Negen noten van de lage C tot de D op de vierde lijn. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een octaaf boven de geschreven noot, dus de geschreven G is de G-toets een octaaf hoger. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    "Many flute methods start with B flat, A and G and go down into the low octave from there. Here you read the F major scale from the F in the first space up to the F on the top line, with the key signature's flat on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'Veel dwarsfluitmethodes beginnen met Bes, A en G en gaan van daaruit omlaag naar het lage octaaf. Hier lees je de toonladder van F majeur, van de F in de eerste tussenruimte tot de F op de bovenste lijn, met de mol van de voortekening op de middelste lijn. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'The clarinet starts in its low register, fingered by the left hand alone: G on the second line is open, and for F, E, D and C the thumb and the fingers join one after another. Five notes from the C below the staff up to G. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'De klarinet begint in zijn lage register, dat je met de linkerhand alleen grijpt: G op de tweede lijn is open, en voor F, E, D en C komen de duim en de vingers er een voor een bij. Vijf noten van de C onder de notenbalk tot G. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een hele toon onder de geschreven noot, dus de geschreven D is de toets C. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'The right hand takes you down to the F on the third ledger line below the staff, and at the top the throat notes A and B flat join in, played with the keys at the top of the instrument. Written in F major with one flat, it sounds in E flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'De rechterhand brengt je omlaag tot de F op de derde hulplijn onder de notenbalk, en bovenaan komen de keeltonen A en Bes erbij, gespeeld met de kleppen boven aan het instrument. Geschreven in F majeur met één mol, klinkt het in Es majeur. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een hele toon onder de geschreven noot, dus de geschreven D is de toets C. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'From the B on the middle line up, the clarinet plays a twelfth higher with the register key: B takes the fingering of low E, C that of low F. Here the notes of G major cross between the two registers; they sound in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Vanaf de B op de middelste lijn speelt de klarinet met de registerklep een duodecime hoger: B heeft de greep van de lage E, C die van de lage F. Hier gaan de noten van G majeur heen en weer tussen de twee registers; ze klinken in F majeur. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een hele toon onder de geschreven noot, dus de geschreven D is de toets C. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'As on the recorder, the left hand plays B, A and G first. C above takes the middle finger alone, and D is the fingering of low D with the octave key. The notes run from G on the second line up to D on the fourth line. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a major sixth below the written note, so the written C is the E flat key below it. The note-name buttons and the letter keys answer with the written name.':
        'Net als op de blokfluit speelt de linkerhand eerst B, A en G. Voor de C erboven neem je alleen de middelvinger, en D is de greep van de lage D met de octaafklep. De noten lopen van G op de tweede lijn tot D op de vierde lijn. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een grote sext onder de geschreven noot, dus de geschreven C is de Es-toets daaronder. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'The fingerings are those of the alto saxophone; only the tenor sounds lower. One octave from the D below the staff up to the D on the fourth line: low D with all six fingers down, the high one the same with the octave key. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: an octave and a whole tone below the written note, so the written D is the C key an octave lower. The note-name buttons and the letter keys answer with the written name.':
        'De grepen zijn die van de altsaxofoon; alleen klinkt de tenor lager. Eén octaaf van de D onder de notenbalk tot de D op de vierde lijn: de lage D met alle zes vingers op de kleppen, de hoge net zo, met de octaafklep. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een octaaf en een hele toon onder de geschreven noot, dus de geschreven D is de C-toets een octaaf lager. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'The C below the staff and the G on the second line need no valve, only the lips; D takes the first and third valves, E the first and second, F the first. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'De C onder de notenbalk en de G op de tweede lijn hebben geen ventiel nodig, alleen de lippen; voor D neem je het eerste en derde ventiel, voor E het eerste en tweede, voor F het eerste. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een hele toon onder de geschreven noot, dus de geschreven D is de toets C. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'Below C the valves take you down to the G below the second ledger line; above, firmer lips take you up to the C in the third space. Eleven notes, written in C major, sounding in B flat major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a whole tone below the written note, so the written D is the key C. The note-name buttons and the letter keys answer with the written name.':
        'Onder de C brengen de ventielen je omlaag tot de G onder de tweede hulplijn; erboven brengen stevigere lippen je tot de C in de derde tussenruimte. Elf noten, geschreven in C majeur, klinkend in Bes majeur. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een hele toon onder de geschreven noot, dus de geschreven D is de toets C. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'The horn reads the treble clef and sounds a fifth lower. Beginners start in the middle register, from the C below the staff up to the C in the third space: written in C major, sounding in F major. On a MIDI keyboard or the on-screen piano you answer with the pitch that sounds: a fifth below the written note, so the written C is the F key below it. The note-name buttons and the letter keys answer with the written name.':
        'De hoorn leest de solsleutel en klinkt een kwint lager. Beginners starten in het middenregister, van de C onder de notenbalk tot de C in de derde tussenruimte: geschreven in C majeur, klinkend in F majeur. Op een MIDI-keyboard of de piano op het scherm antwoord je met de toon die klinkt: een kwint onder de geschreven noot, dus de geschreven C is de F-toets daaronder. Met de knoppen voor de nootnamen en de lettertoetsen antwoord je met de geschreven naam.',
    'Before a finger touches a string you bow the four open strings: G below two ledger lines under the staff, D just below the bottom line, A in the second space and E in the fourth space. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Voordat een vinger een snaar raakt, strijk je de vier losse snaren: G onder twee hulplijnen onder de notenbalk, D vlak onder de onderste lijn, A in de tweede tussenruimte en E in de vierde tussenruimte. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'First position on the two upper strings: on the A string the fingers play B, C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key signature count for every F, C and G. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Eerste positie op de twee hoogste snaren: op de A-snaar spelen de vingers B, Cis en D, op de E-snaar Fis, Gis en A. De drie kruisen van de voortekening gelden voor elke F, C en G. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'The viola reads the alto clef, with middle C on the middle line. The open G string stands in the first space, the D string in the third. In first position you add A, B, C and E, F sharp, G: the G major scale up to the G on the top line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'De altviool leest de altsleutel, met de middelste C op de middelste lijn. De losse G-snaar staat in de eerste tussenruimte, de D-snaar in de derde. In de eerste positie komen A, B, C en E, Fis, G erbij: de toonladder van G majeur tot de G op de bovenste lijn. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    "The viola's lowest string, C, stands below the first ledger line under the staff, and D on that line. One octave of C major on the C and G strings, up to middle C on the middle line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.":
        'De laagste snaar van de altviool, de C, staat onder de eerste hulplijn onder de notenbalk, en D op die hulplijn. Eén octaaf C majeur op de C- en G-snaar, tot de middelste C op de middelste lijn. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'The cello reads mostly in the bass clef. The open D string sits on the middle line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. C sharp sits on the ledger line above the staff. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'De cello leest meestal in de bassleutel. De losse D-snaar staat op de middelste lijn, de A-snaar op de bovenste lijn; de vingers voegen E, Fis, G en B, Cis, D toe. De Cis staat op de hulplijn boven de notenbalk. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'Higher up the A string the cello changes to the tenor clef, so that the notes do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A string on the middle line. One octave of D major from that A up to the A above the first ledger line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Hoger op de A-snaar stapt de cello over op de tenorsleutel, zodat de noten niet op een hele rij hulplijnen klimmen. De middelste C ligt hier op de vierde lijn, de losse A-snaar op de middelste lijn. Eén octaaf D majeur, van die A tot de A boven de eerste hulplijn. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'The guitar reads the treble clef with a small 8 below it. The open B string sits on the middle line, and you fret C and D at the first and third frets; the open high E string sits in the top space, F and G at the first and third frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'De gitaar leest de solsleutel met een kleine 8 eronder. De losse B-snaar staat op de middelste lijn, en C en D neem je op de eerste en derde fret; de losse hoge E-snaar staat in de bovenste tussenruimte, F en G op de eerste en derde fret. De noten klinken een octaaf lager dan de sleutel zonder 8 ze zou laten zien: op een MIDI-keyboard of de piano op het scherm speel je de toets een octaaf lager, en de nootnamen blijven gelijk.',
    'Now the middle strings join in: the open D string below the staff with E and F, the open G string on the second line with A. Eleven notes of C major from D up to the G above the staff, all in first position. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Nu doen de middelste snaren mee: de losse D-snaar onder de notenbalk met E en F, de losse G-snaar op de tweede lijn met A. Elf noten van C majeur, van D tot de G boven de notenbalk, allemaal in de eerste positie. De noten klinken een octaaf lager dan de sleutel zonder 8 ze zou laten zien: op een MIDI-keyboard of de piano op het scherm speel je de toets een octaaf lager, en de nootnamen blijven gelijk.',
    'The bass guitar reads the bass clef with an 8 below it. The open E string sits on the first ledger line below the staff, the A string in the first space, the D string on the middle line and the G string in the top space; the notes in between lie on the first four frets. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'De basgitaar leest de bassleutel met een 8 eronder. De losse E-snaar staat op de eerste hulplijn onder de notenbalk, de A-snaar in de eerste tussenruimte, de D-snaar op de middelste lijn en de G-snaar in de bovenste tussenruimte; de noten daartussen liggen op de eerste vier frets. De noten klinken een octaaf lager dan de sleutel zonder 8 ze zou laten zien: op een MIDI-keyboard of de piano op het scherm speel je de toets een octaaf lager, en de nootnamen blijven gelijk.',
    'A singer sings the note the piano plays. The soprano voice reads the treble clef; here the G major scale from the D below the staff up to the G above the top line, with the F sharp of the key signature. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Een zanger zingt de noot die de piano speelt. De sopraanstem leest de solsleutel; hier de toonladder van G majeur, van de D onder de notenbalk tot de G boven de bovenste lijn, met de Fis van de voortekening. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'The alto voice reads the treble clef too, but lies lower: its low notes stand below the staff, A on the second ledger line, B above it and middle C on the first. Eleven notes from that A up to the D on the fourth line. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'Ook de altstem leest de solsleutel, maar ligt lager: haar lage noten staan onder de notenbalk, A op de tweede hulplijn, B erboven en de middelste C op de eerste. Elf noten van die A tot de D op de vierde lijn. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    'Tenors read the treble clef with an 8 below it. The C on the ledger line below the staff is the C an octave below middle C, and the C in the third space is middle C. The F major scale from that low C up to the F on the top line. The notes sound an octave lower than the clef without the 8 would show them: on a MIDI keyboard or the on-screen piano you play the key an octave lower, and the note names stay the same.':
        'Tenoren lezen de solsleutel met een 8 eronder. De C op de hulplijn onder de notenbalk is de C een octaaf onder de middelste C, en de C in de derde tussenruimte is de middelste C. De toonladder van F majeur, van die lage C tot de F op de bovenste lijn. De noten klinken een octaaf lager dan de sleutel zonder 8 ze zou laten zien: op een MIDI-keyboard of de piano op het scherm speel je de toets een octaaf lager, en de nootnamen blijven gelijk.',
    'The bass voice reads the bass clef, from the G on the bottom line up to middle C on the ledger line above. The sharp of the key signature sits on the fourth line and turns every F into F sharp. The notes sound as written: on a MIDI keyboard or the on-screen piano the written note is also the key.':
        'De basstem leest de bassleutel, van de G op de onderste lijn tot de middelste C op de hulplijn erboven. Het kruis van de voortekening staat op de vierde lijn en maakt van elke F een Fis. De noten klinken zoals ze geschreven staan: op een MIDI-keyboard of de piano op het scherm is de geschreven noot ook de toets.',
    # Intervals and chords
    'Two notes stacked: a line and the space next to it make a second; two lines or two spaces next to each other make a third. Whether it is minor or major shows in the distance between the keys.':
        'Twee noten boven elkaar: een lijn en de tussenruimte ernaast vormen een secunde; twee lijnen of twee tussenruimtes naast elkaar vormen een terts. Of die klein of groot is, zie je aan de afstand tussen de toetsen.',
    'A fifth reaches from line to line (or space to space) with one in between, a fourth from a line to a space. Both sound open and hollow; F to B is the augmented fourth.':
        'Een kwint reikt van lijn tot lijn (of van tussenruimte tot tussenruimte) met er één tussen, een kwart van een lijn naar een tussenruimte. Allebei klinken ze open en hol; F tot B is de overmatige kwart.',
    'Three notes on three lines or in three spaces stacked like a snowman: a triad in root position, its root at the bottom. In C major, C, F and G are major triads.':
        'Drie noten op drie lijnen of in drie tussenruimtes, opgestapeld als een sneeuwpop: een drieklank in grondligging, met de grondtoon onderaan. In C majeur zijn C, F en G majeurdrieklanken.',
    'The wide intervals: an octave joins two notes of the same name, a seventh lies one step below it, a sixth two. Count the lines and spaces from the bottom up.':
        'De grote intervallen: een octaaf verbindt twee noten met dezelfde naam, een septiem ligt één stap lager, een sext twee. Tel de lijnen en tussenruimtes van onder naar boven.',
    'The same intervals for the left hand: from the second to the octave between the C in the second space and middle C.':
        'Dezelfde intervallen voor de linkerhand: van de secunde tot het octaaf, tussen de C in de tweede tussenruimte en de middelste C.',
    'Major has a major third at the bottom, minor a minor one; the fifth is perfect in both. In C major, D, E and A are minor triads.':
        'Majeur heeft onderaan een grote terts, mineur een kleine; de kwint is in allebei rein. In C majeur zijn D, E en A mineurdrieklanken.',
    'Major and minor triads in root position for the left hand, from the F below the staff up to the D above middle C.':
        'Majeur- en mineurdrieklanken in grondligging voor de linkerhand, van de F onder de notenbalk tot de D boven de middelste C.',
    'The lower note in the bass clef, the upper one in the treble clef: count across middle C, which lies between the two staffs.':
        'De onderste noot in de bassleutel, de bovenste in de solsleutel: tel over de middelste C heen, die tussen de twee notenbalken ligt.',
    'F sharp and C sharp from the key signature change the intervals: D to F sharp is a major third, G to C sharp an augmented fourth.':
        'Fis en Cis uit de voortekening veranderen de intervallen: D tot Fis is een grote terts, G tot Cis een overmatige kwart.',
    'Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented fourth, B flat to D the major third above the home note.':
        'Twee mollen, Bes en Es, in de bassleutel: Es tot A is de overmatige kwart, Bes tot D de grote terts boven de grondtoon.',
    'With the root on top, the third is in the bass: the first inversion. The two upper notes are then a fourth apart.':
        'Met de grondtoon bovenaan ligt de terts in de bas: de eerste omkering. De twee bovenste noten liggen dan een kwart uit elkaar.',
    'The fifth in the bass: the second inversion. A fourth lies at the bottom, a third above it.':
        'De kwint in de bas: de tweede omkering. Onderaan ligt een kwart, daarboven een terts.',
    'Two minor thirds stacked make the diminished triad (B-D-F), two major thirds the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the note.':
        'Twee kleine tertsen boven elkaar vormen de verminderde drieklank (B-D-F), twee grote tertsen de overmatige (C-E-Gis). Het kruis van de Gis staat als toevallig voorteken voor de noot.',
    'The triads of the A major scale in root position and first inversion: A, D and E are major, B, C sharp and F sharp minor, G sharp diminished.':
        'De drieklanken van de toonladder van A majeur in grondligging en eerste omkering: A, D en E zijn majeur, B, Cis en Fis mineur, Gis verminderd.',
    'Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for the left hand, in root position and first inversion.':
        'Vier kruisen: Fis, Cis, Gis en Dis. De drieklanken van E majeur voor de linkerhand, in grondligging en eerste omkering.',
    'Four flats on the grand staff: the triads of A flat major stand in both staffs and also reach across middle C, in all three positions.':
        'Vier mollen op de dubbele notenbalk: de drieklanken van As majeur staan op beide notenbalken en reiken ook over de middelste C heen, in alle drie de liggingen.',
    'A major triad with a minor seventh on top: four notes on four lines or in four spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in the bass.':
        'Een majeurdrieklank met een kleine septiem erbovenop: vier noten op vier lijnen of in vier tussenruimtes. G7, C7 en D7 in alle vier de liggingen; in de derde omkering ligt de septiem in de bas.',
    'The seventh chords of the F major scale in root position: major sevenths on F and B flat, minor sevenths on G, A and D, the dominant seventh on C and the half-diminished seventh on E.':
        'De septiemakkoorden van de toonladder van F majeur in grondligging: grote septiemakkoorden op F en Bes, mineurseptiemakkoorden op G, A en D, het dominantseptiemakkoord op C en het halfverminderde septiemakkoord op E.',
    'Seventh chords of G major for the left hand, in root position and first inversion: with the third in the bass, the seventh and the root make a second at the top.':
        'Septiemakkoorden van G majeur voor de linkerhand, in grondligging en eerste omkering: met de terts in de bas vormen de septiem en de grondtoon bovenaan een secunde.',
    'Three flats on the grand staff: major, minor and dominant seventh chords in every position. Here you name each chord instead of playing it.':
        'Drie mollen op de dubbele notenbalk: majeur- en mineurakkoorden en dominantseptiemakkoorden in elke ligging. Hier benoem je elk akkoord, in plaats van het te spelen.',
    # Rhythm
    'The first rhythm in 4/4 time: quarter notes and half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a half note lasts two beats.':
        'Het eerste ritme in 4/4-maat: kwartnoten en halve noten. Tel mee met de metronoom, 1 2 3 4, en speel precies op de tik; een halve noot duurt twee tellen.',
    'A quarter rest is one beat of silence: count it, but do not play. Quarters, halves and quarter rests in 4/4 time.':
        'Een kwartrust is één tel stilte: tel hem wel, maar speel niet. Kwartnoten, halve noten en kwartrusten in 4/4-maat.',
    'The whole note sounds through the whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters and halves.':
        'De hele noot klinkt de hele 4/4-maat door, vier tellen lang; de halve rust is twee tellen stil. Met kwartnoten en halve noten.',
    'Two beats to the bar, stressed on one, as in a march: quarters, halves and quarter rests in 2/4 time.':
        'Twee tellen per maat, met de nadruk op één, zoals in een mars: kwartnoten, halve noten en kwartrusten in 2/4-maat.',
    'Three beats to the bar, as in a waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time.':
        'Drie tellen per maat, zoals in een wals: 1 2 3. Kwartnoten, halve noten en kwartrusten in 3/4-maat.',
    'Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths under one beam, with quarters and halves in 4/4 time.':
        'Twee achtste noten delen één tel: tel 1 en 2 en 3 en 4 en. Paren achtste noten onder één balk, met kwartnoten en halve noten in 4/4-maat.',
    'Eighths, quarters, halves and quarter rests in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat.':
        'Achtste noten, kwartnoten, halve noten en kwartrusten in 3/4-maat: de achtsten staan in paren onder een balk, één balk per tel.',
    'A dot makes a note half as long again: the dotted half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths.':
        'Een punt maakt een noot de helft langer: de gepunteerde halve noot duurt drie tellen en vult een maat van 3/4. Met kwartnoten, halve noten en achtste noten.',
    'An eighth rest is silent for half a beat. When it stands on the beat, the note after it comes on the and: 1 and.':
        'Een achtste rust is een halve tel stil. Staat hij op de tel, dan komt de noot erna op de en: 1 en.',
    'A dotted quarter lasts a beat and a half; the eighth after it comes on the and of the second beat: 1 2 and.':
        'Een gepunteerde kwartnoot duurt anderhalve tel; de achtste erna komt op de en van de tweede tel: 1 2 en.',
    'A tie joins two notes of the same pitch into one sound: play the first and hold it through the second. Long values that reach over the middle of the bar or over a beat are written this way.':
        'Een overbindingsboog verbindt twee noten van dezelfde toonhoogte tot één klank: speel de eerste en houd hem aan door de tweede heen. Lange waarden over het midden van de maat of over een tel heen worden zo geschreven.',
    'Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters in 2/4 time, slowly.':
        'Vier zestiende noten delen één tel: 1 e en e. Zestiende noten, achtste noten en kwartnoten in 2/4-maat, langzaam.',
    'In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The metronome clicks the dotted quarter.':
        'In 6/8-maat zijn er twee tellen van elk drie achtsten: 1 2 3 4 5 6. De metronoom tikt de gepunteerde kwartnoot.',
    'One beat of three eighths to the bar, swinging like a fast waltz. The metronome clicks the dotted quarter.':
        'Eén tel van drie achtsten per maat, swingend als een snelle wals. De metronoom tikt de gepunteerde kwartnoot.',
    'A triplet divides one beat into three equal eighths: tri-po-let. Change between triplets, pairs of eighths and quarters.':
        'Een triool verdeelt één tel in drie gelijke achtsten: tri-o-ool. Wissel af tussen triolen, paren achtsten en kwartnoten.',
    'A note on a weak beat that sounds on over the strong one: the half note on two holds through three. Play on two, keep counting and do not play again on three.':
        'Een noot op een zwakke tel die doorklinkt over de sterke tel heen: de halve noot op twee klinkt door op drie. Speel op twee, blijf tellen en speel niet opnieuw op drie.',
    'A dotted eighth lasts three sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With eighths and quarters.':
        'Een gepunteerde achtste duurt drie zestiendes; de zestiende erna komt vlak voor de volgende tel: 1 - - e. Met achtste noten en kwartnoten.',
    'Rhythm and pitch together: the five notes C to G in the treble clef in quarters, halves and wholes. The note must be right and come on time.':
        'Ritme en toonhoogte samen: de vijf noten C tot G in de solsleutel, in kwartnoten, halve en hele noten. De noot moet goed zijn en op tijd komen.',
    'The five notes C to G in 3/4 time with eighths and dotted halves.':
        'De vijf noten C tot G in 3/4-maat, met achtste noten en gepunteerde halve noten.',
    'The five notes C to G with dotted quarters and eighths in 4/4 time.':
        'De vijf noten C tot G met gepunteerde kwartnoten en achtste noten in 4/4-maat.',
    'The five notes C to G in 6/8 time: two beats of three eighths, dotted quarters and quarters with eighths.':
        'De vijf noten C tot G in 6/8-maat: twee tellen van drie achtsten, gepunteerde kwartnoten, en kwartnoten met achtste noten.',
}
