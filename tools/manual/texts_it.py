"""Il manuale in italiano: scritto per il bambino che impara a leggere le note, e per i
genitori. Un'immagine si scrive [[Nome|testo alternativo]] e diventa
assets/Anleitung-Nome-it.png."""

IT = {
    "lang": "it", "suffix": "-it", "title": "Lesmora – Manuale", "contents": "Indice",
    "top": "torna su",
    "intro": "Lesmora ti aiuta a imparare a leggere la musica – così bene che presto "
             "riconoscerai una nota appena la vedi. Il programma ti mostra una nota e tu dici "
             "quale è: con il mouse, con la tastiera del computer, sul pianoforte dello schermo "
             "o su una vera tastiera. Questo manuale è per te e per i tuoi genitori: perché non "
             "leggerlo insieme? L'ultima parte è per gli insegnanti.",
    "names": {
        "start": "La prima volta",
        "startseite": "La pagina iniziale",
        "bildschirm": "Lo schermo mentre ti eserciti",
        "methoden": "I metodi",
        "arbeitsschritte": "Le tre fasi",
        "antworten": "Quattro modi per rispondere",
        "rhythmus": "Leggere e suonare il ritmo",
        "lektion": "Lezioni e libri",
        "assistent": "Creare le tue lezioni",
        "pruefung": "L'esame e il tuo risultato",
        "fortschritt": "I tuoi progressi",
        "einstellungen": "Le impostazioni",
        "midi": "Collegare una tastiera MIDI",
        "mikrofon": "Rispondere con il microfono",
        "lehrer": "Per gli insegnanti: il server dei risultati e il pannello",
        "dateien": "Dove Lesmora tiene i suoi file"},
    "body": {
        "start": """
<p>La primissima volta che Lesmora parte, guarda la lingua del tuo computer. Se il tuo
computer parla italiano, Lesmora parla italiano; se parla una lingua che Lesmora non
conosce, parla inglese. Anche i libri di lezioni arrivano nella tua lingua. Puoi cambiare
lingua quando vuoi: apri <b>Opzioni – Impostazioni</b> e scegli nella lista
<b>Language/Sprache</b> della prima pagina. Lesmora si ricorda la tua scelta per la volta
dopo.</p>
<p>Poi Lesmora ti chiede il tuo <b>nome</b>. Scrivilo e clicca su <b>Fatto</b>. Il nome deve
avere almeno tre lettere dalla A alla Z, senza spazi, cifre o lettere accentate: Niccolò si
scrive quindi NICCOLO. Lesmora chiede il nome ogni volta che parte. Così fratelli e sorelle
possono usare lo stesso computer, e ognuno conserva i propri progressi.</p>
<p>Se il nome è nuovo, segue una breve <b>Prova del mouse</b>. Ci sono tre pulsanti in fila,
e su uno c'è scritto <b>QUI</b>. Clicca sempre sul pulsante con scritto QUI, undici volte di
fila. Dopo ogni clic la parola salta su un altro pulsante. Così Lesmora capisce quanto sei
veloce con il mouse. Niente paura, questa prova non si può sbagliare! Puoi rifarla più tardi
con <b>Opzioni – Prova del mouse</b>, e cambi nome con <b>Opzioni – Scrivi il tuo
nome</b>.</p>
""",
        "startseite": """
[[Start|La pagina iniziale: la lezione di adesso, i pulsanti delle fasi e dei metodi]]
<p>Quando non c'è nessun esercizio in corso, Lesmora mostra la <b>pagina iniziale</b>. Tutto
quello che ti serve è in un posto solo:</p>
<ul>
<li>In alto vedi il <b>libro</b> e la <b>lezione</b> su cui stai lavorando: il nome della
lezione, la chiave, la tonalità e il livello. Un piccolo pentagramma mostra le note che la
lezione usa.</li>
<li>Tre grandi pulsanti avviano le tre fasi: <b>Impara e guarda</b>, <b>Allenamento</b> ed
<b>Esame</b>.</li>
<li>Sotto scegli il metodo: <b>Note singole</b>, <b>Note che scorrono</b> o <b>Indovina le
parole (tedesco)</b>. Una lezione di ritmo offre solo <b>Ritmo</b>; per tutte le altre
lezioni quel pulsante è grigio.</li>
<li><b>Scegli una lezione…</b> apre l'elenco delle lezioni, dove ne prendi un'altra.</li>
</ul>
<p>La prima volta ci trovi anche un consiglio: «Scegli una lezione e premi Allenamento.
Rispondi con i pulsanti, con i tasti da 1 a 7 per Do–Si (tieni premuto ↑ per ♯, ↓ per ♭),
col pianoforte o con una tastiera MIDI.»</p>
<p>Ogni pulsante della pagina iniziale fa esattamente quello che fa la voce di menu
corrispondente in alto, quindi usa quello che preferisci. Torni qui dopo ogni esercizio, per
esempio quando chiudi una pagina dei risultati con la crocetta o quando hai scelto una nuova
lezione.</p>
<p class="tipp">Per i genitori: la pagina iniziale mostra sempre la lezione su cui vostro
figlio sta lavorando. Basta un'occhiata per sapere a che punto è.</p>
""",
        "bildschirm": """
[[Bildschirm|Lo schermo durante l'allenamento con le note che scorrono, i contatori e il pianoforte]]
<p>Mentre ti eserciti, lo schermo è così:</p>
<ul>
<li><b>La carta da musica</b> in alto a sinistra, con il pentagramma. Qui compaiono le note
che devi nominare. Sopra c'è scritto che cosa stai facendo, per esempio «Allenamento: che
note sono?». La nota di turno ha lo sfondo verde.</li>
<li><b>I contatori</b> in alto a destra. Nell'allenamento mostrano <b>Tempo</b>,
<b>Giuste</b> e <b>Sbagliate</b>. Nell'esame mostrano il tempo, le <b>Domande</b> che restano
e le <b>Vite</b> che restano.</li>
<li><b>Il pianoforte</b> in basso, oppure il <b>campo dei pulsanti</b> con 21 pulsanti per i
nomi delle note. Quale dei due trovi dipende dal metodo.</li>
<li><b>I menu</b> in cima: <b>Inizia</b>, <b>Metodo</b> e <b>Opzioni</b>.</li>
</ul>
<p>Puoi trascinare con il mouse il pianoforte, il campo dei pulsanti e il pentagramma in un
altro punto. Il piccolo pulsante <b>Zoom</b> a sinistra del pianoforte lo ingrandisce. Dopo
qualche clic torna alla grandezza di partenza.</p>
<p>Ecco che cosa c'è nei menu:</p>
<ul>
<li><b>Inizia</b>: <b>Scegli esercizio</b>, <b>Cambia libro</b>, <b>Crea esercizio</b> ed
<b>Esci</b>.</li>
<li><b>Metodo</b>: <b>Note singole</b>, <b>Note che scorrono</b>, <b>Indovina le parole
(tedesco)</b> e <b>Ritmo</b>; sotto ci sono le <b>Fasi</b> <b>1. Impara e guarda</b>,
<b>2. Allenamento</b>, <b>3. Esame</b>, e in fondo <b>Stop</b>. <b>Dettato</b> è grigio:
non esiste ancora.</li>
<li><b>Opzioni</b>: <b>Informazioni su Lesmora</b>, <b>Impostazioni</b>, <b>Sito web
di Corvello</b> (il sito di chi ha fatto il programma), <b>Aiuto</b> (questo manuale),
<b>Progressi</b>, <b>Scrivi il tuo nome</b>, <b>Leggi il codice dell'allievo</b> e
<b>Prova del mouse</b>.</li>
</ul>
<p><b>Stop</b> ferma qualsiasi esercizio e ti riporta alla pagina iniziale.</p>
""",
        "methoden": """
<p>Il metodo decide come ti arrivano le note. Sceglilo nella pagina iniziale o nel menu
<b>Metodo</b>:</p>
<ul>
<li><b>Note singole</b>: le note compaiono una dopo l'altra su un piccolo pentagramma.
Rispondi con il campo dei pulsanti, i 21 pulsanti con i nomi delle note. Qui l'ottava non
conta: un Do è un Do, acuto o grave che sia.</li>
<li><b>Note che scorrono</b>: le note passano da destra a sinistra in battute intere, proprio
come in un vero brano. In alcune lezioni suoni a due mani su due pentagrammi. Rispondi sul
pianoforte.</li>
<li><b>Indovina le parole (tedesco)</b>: una parola è scritta in note. Leggi le note e scrivi
le lettere sulla tastiera, una dopo l'altra. Le parole sono tedesche, come «Badegast» (un
bagnante), e le lettere sono i nomi tedeschi delle note: C per Do, D per Re, E per Mi, F per
Fa, G per Sol, A per La e H per Si. È molto divertente, appena conosci qualche nota.</li>
</ul>
<p>C'è poi il metodo <b>Ritmo</b>. Qui non conta solo quale nota arriva, ma soprattutto
<i>quando</i> la suoni. Trovi tutto in <a href="#rhythmus">Leggere e suonare il
ritmo</a>.</p>
[[Einzelnoten|Note singole: una nota su un piccolo pentagramma e il campo dei 21 pulsanti con i nomi delle note]]
""",
        "arbeitsschritte": """
<p>Ogni metodo ha delle fasi. Le trovi come grandi pulsanti nella pagina iniziale, e nel menu
<b>Metodo</b> sotto <b>Fasi</b>:</p>
<ol>
<li><b>Impara e guarda</b>: vengono mostrate tutte le note della lezione. Ogni nota che suoni
viene scritta e nominata, in qualunque modo tu la suoni. Qui non c'è il cronometro e non si
contano errori. Guarda, prova e ascolta! Questa fase usa sempre le note che scorrono.</li>
<li><b>Allenamento</b>: adesso ti alleni. Il tempo corre, e Lesmora conta le risposte giuste
e quelle sbagliate. Le note che confondi spesso tornano più spesso, così eserciti proprio
quello che è ancora difficile.</li>
<li><b>Esame</b>: fai vedere quello che sai! Leggi di più in
<a href="#pruefung">L'esame e il tuo risultato</a>.</li>
</ol>
[[Lernen|Impara e guarda: la nota che hai suonato è sul pentagramma con il suo nome]]
<p>Non tutti i metodi hanno tutte e tre le fasi. <b>Note singole</b> ha l'allenamento e
l'esame; <b>Indovina le parole</b> ha solo l'allenamento.</p>
<p class="tipp">Il modo migliore per esercitarsi: comincia con <b>Impara e guarda</b> finché
non conosci le note. Poi allenati per qualche giorno, dieci minuti al giorno. Quando
l'allenamento va bene, prova l'esame.</p>
""",
        "antworten": """
<p>Ci sono quattro modi per rispondere. Usa quello che ti piace di più; puoi anche cambiare a
metà esercizio.</p>
<ol>
<li><b>Il campo dei pulsanti</b>: 21 pulsanti, uno per ogni nome di nota. Sono le sette note
Do, Re, Mi, Fa, Sol, La e Si, ognuna anche con il bemolle e con il diesis, per esempio Dob,
Do e Do#. Clicca sul nome della nota. I pulsanti grigi non servono nella lezione. Una
risposta sbagliata diventa rossa. Se nell'allenamento sbagli due volte, un pulsante verde ti
mostra la risposta giusta.</li>
<li><b>La tastiera del computer</b>: premi il numero della nota, da 1 per Do a 7 per Si
(1 Do, 2 Re, 3 Mi, 4 Fa, 5 Sol, 6 La, 7 Si). Tieni premuta insieme la freccia <b>in su</b>
per il diesis: Do diventa Do diesis. Tieni premuta la freccia <b>in giù</b> per il bemolle:
Re diventa Re bemolle. Funzionano anche le lettere dei nomi inglesi: C per Do, D per Re, E per
Mi, F per Fa, G per Sol, A per La e B per Si.</li>
<li><b>Il pianoforte dello schermo</b>: clicca sul tasto. Suona, e la tua risposta conta. Qui
conta anche l'ottava: suona la nota proprio all'altezza in cui è scritta sul pentagramma. I
tasti grigi non fanno parte della lezione.</li>
<li><b>Una tastiera MIDI</b>: suona la nota sulla tua tastiera o sul tuo pianoforte
digitale. Come collegarla è spiegato in <a href="#midi">Collegare una tastiera MIDI</a>.</li>
</ol>
<p>Ogni risposta viene controllata subito. Anche un pulsante o un tasto che clicchi suona,
così senti subito come suona la nota.</p>
""",
        "rhythmus": """
<p>Leggere la musica non vuol dire solo sapere <i>quale</i> nota arriva, ma anche
<i>quando</i> arriva. Lo eserciti con il metodo <b>Ritmo</b> del menu <b>Metodo</b>. Puoi
sceglierlo appena è impostata una lezione del libro <b>Ritmo</b>: scegli il libro
<b>Ritmo</b> in <b>Inizia – Cambia libro</b> e poi una sua lezione. Finché è impostata una
lezione di ritmo, gli altri metodi sono grigi, e i tre grandi
pulsanti della pagina iniziale avviano il ritmo.</p>
<p>Il libro comincia molto piano, con semiminime e minime in 4/4. Poi arrivano le pause, la
semibreve, i tempi 2/4 e 3/4, le crome, le note puntate, le legature di valore, le
semicrome, i tempi 6/8 e 3/8, le terzine e le sincopi. Nelle ultime lezioni suoni insieme
ritmo e note. Un metronomo batte sempre il tempo. Il primo clic di ogni battuta è più acuto:
è il primo movimento, quello forte.</p>
<h3>I valori delle note</h3>
<p>Una <b>semiminima</b> dura un movimento, una <b>minima</b> due e una <b>semibreve</b>
quattro. Due <b>crome</b> stanno in una semiminima, e così quattro <b>semicrome</b>. Un
punto dopo la nota la allunga della metà: una minima puntata dura tre movimenti. Una
legatura di valore unisce due note in una sola nota lunga, che suoni una volta sola. In una
<b>terzina</b> tre crome si dividono un movimento da semiminima. In 6/8 conti due grandi
movimenti di tre crome ciascuno. Ogni nota ha la sua <b>pausa</b>: lì non suoni niente, ma
continui a contare.</p>
<h3>Impara e guarda</h3>
<p>Lesmora ti suona le battute con il metronomo. Una sottile linea verticale scorre sulle
note e mostra dove si trova la musica. Ascolta, leggi insieme e conta piano: «uno – due –
tre – quattro», e con le crome «uno e due e».</p>
<h3>Allenamento</h3>
<p>Prima il metronomo batte da solo una battuta intera: è la battuta a vuoto. Conta con
lui, ma non suonare ancora. Poi suoni la battuta a tempo. Ogni nota è un colpo: premi la
<b>barra spaziatrice</b>, un tasto qualsiasi della tastiera MIDI, oppure fai clic sul
pentagramma con il mouse. Se rispondi con un microfono, puoi anche battere le mani o
battere sul tavolo. Nelle lezioni con le note suoni la nota giusta, e proprio al
momento giusto.</p>
[[Rhythmus|Una battuta suonata: trattini verdi, arancioni e rossi sopra le note e un cerchio rosso intorno a una nota mancata]]
<p>Sopra ogni nota un piccolo segno ti dice come l'hai presa:</p>
<ul>
<li>un <b>trattino verde</b>: a tempo. Bravo!</li>
<li>un <b>trattino arancione</b> a sinistra della nota: troppo presto; a destra: troppo
tardi. Più il trattino è lontano dal centro, più eri fuori tempo.</li>
<li>un <b>cerchio rosso</b> intorno alla nota: mancata, questa nota non l'hai suonata.</li>
<li>un <b>trattino rosso</b> dove non comincia nessuna nota: un colpo di troppo, per
esempio su una legatura o in una pausa.</li>
</ul>
<p>I contatori contano i colpi giusti e quelli sbagliati. Poi arriva la battuta seguente,
di nuovo con la battuta a vuoto. Se la battuta era pulita, il tempo accelera un poco. Se
molte cose sono andate storte, rallenta di nuovo. Così ti alleni sempre al tempo che ti va
bene in quel momento.</p>
<h3>Esame</h3>
<p>Dopo una battuta a vuoto suoni una serie di battute senza fermarti, a un tempo fisso:
8, 12 o 16 battute secondo il livello. Ogni nota è una domanda. Una nota mancata, un colpo
di troppo o una nota sbagliata ti costa una vita. Poi arriva la pagina dei risultati con il
giudizio e, se serve, il codice segreto per l'insegnante, come negli altri esami (vedi
<a href="#pruefung">L'esame e il tuo risultato</a>).</p>
<p class="tipp">I consigli del tuo insegnante: conta sempre, all'inizio anche ad alta voce.
Ascolta il primo clic, più acuto, perché lì c'è il primo movimento. Con le cuffie o una
tastiera MIDI Lesmora misura nel modo più preciso. Una cassa Bluetooth o le cuffie senza
fili portano il suono al tuo orecchio troppo tardi, e allora sembra che tu sia in ritardo.
Usa piuttosto cuffie con il filo o gli altoparlanti del computer.</p>
""",
        "lektion": """
<p>Le lezioni stanno nei <b>libri di esercizi</b>. Lesmora ha diversi libri: dal corso base e
dalle tonalità fino alle chiavi di viola, violoncello, chitarra e contrabbasso, le tonalità
minori e le prime note per il tuo strumento: flauto dolce, flauto traverso, clarinetto,
sassofono, tromba, corno, violino, viola, violoncello, chitarra, basso elettrico o la tua
voce. Nel menu <b>Inizia</b>, <b>Scegli esercizio</b> apre il libro con cui ti stai
esercitando. Nella pagina iniziale, <b>Scegli una lezione…</b> fa la stessa cosa.</p>
[[Lektionen|L'elenco delle lezioni: le lezioni a sinistra, l'anteprima con le note a destra]]
<p>A sinistra c'è l'elenco delle lezioni, a destra l'anteprima. Mostra il nome, una breve
descrizione, il livello, la tonalità e il pentagramma. Ti dice anche quante domande, quanto
tempo e quante vite ha l'esame, e un piccolo pentagramma mostra tutte le note della lezione.
<b>Tutti</b>, <b>Principianti</b>, <b>Intermedi</b> ed <b>Esperti</b> mostrano solo le
lezioni adatte a te.</p>
<ul>
<li>Clicca su una lezione, poi su <b>OK</b>. Funziona anche un doppio clic sulla
lezione.</li>
<li>Se la lezione ti lascia scegliere il pentagramma, scegli in basso <b>Violino</b> (la
chiave di violino), <b>Basso</b> (la chiave di basso) o tutti e due.</li>
<li>Se la lezione ti lascia scegliere la tonalità, compare il <b>circolo delle quinte</b>.
Clicca sulla tonalità in cui vuoi esercitarti.</li>
<li>Il tasto <b>Esc</b> chiude la finestra senza cambiare niente.</li>
</ul>
[[Quintenzirkel|Il circolo delle quinte: clicca qui sulla tonalità]]
<p><b>Cambia libro</b> nel menu <b>Inizia</b> elenca tutti i <b>libri di esercizi</b>.
Scegli un libro e clicca su <b>OK</b> per vedere le sue lezioni. Un libro nuovo porta
lezioni nuove, e le tue impostazioni e i tuoi progressi restano come sono.</p>
""",
        "assistent": """
<p>Vorresti esercitarti proprio sulle note del tuo nuovo brano per pianoforte? Allora
costruisci una lezione tutta tua! Scegli <b>Crea esercizio</b> nel menu <b>Inizia</b>. La
<b>creazione guidata</b> ti accompagna passo dopo passo in tutto ciò che serve a una
lezione:</p>
<ol>
<li>la tonalità, e quali diesis e bemolli possono comparire;</li>
<li>i pentagrammi: solo chiave di violino, solo chiave di basso, o tutti e due;</li>
<li>le note stesse: le attivi e le disattivi su un pianoforte;</li>
<li>un'anteprima delle tue note;</li>
<li>il salto più grande tra due note, quando finisce l'esercizio, se è per due mani e per chi
è pensato;</li>
<li>per ultimo, un nome e una breve descrizione.</li>
</ol>
[[Assistent|La creazione guidata: attiva o disattiva sul pianoforte le note della lezione]]
<p><b>Avanti</b> e <b>Indietro</b> ti fanno passare da un passo all'altro, e <b>Aiuto</b>
apre questo manuale. La barra in basso mostra a che punto sei. Alla fine Lesmora salva la
lezione nel libro <b>Le mie lezioni</b> e ti dice dove si trova. La ritrovi lì quando vuoi
con <b>Cambia libro</b>. Il libro contiene fino a 99 lezioni tue.</p>
<p class="tipp">Per genitori e insegnanti: la creazione guidata è un buon modo per preparare
le note di un brano nuovo prima che il bambino lo apra per la prima volta.</p>
""",
        "pruefung": """
<p>Avvia l'esame con il grande pulsante <b>Esame</b> della pagina iniziale, oppure con
<b>3. Esame</b> nel menu <b>Metodo</b>. Prima un conto alla rovescia conta sei secondi, con
sei suoni. Fai un bel respiro e prepara la mano. Poi si parte:</p>
[[Countdown|Il conto alla rovescia prima dell'esame]]
<ul>
<li>Il <b>Tempo</b> scorre all'indietro. Ogni risposta giusta ti restituisce un pochino di
tempo.</li>
<li>Le <b>Domande</b> calano a ogni risposta giusta. Il primo errore su una nota aggiunge una
domanda.</li>
<li>Ogni errore costa una <b>vita</b>.</li>
</ul>
[[Pruefung|L'esame in corso: i contatori mostrano tempo, domande e vite]]
<p>L'esame finisce quando hai risposto a tutte le domande, quando le vite sono finite o
quando il tempo è scaduto. Allora Lesmora mostra la <b>pagina dei risultati</b>: quante note
erano giuste, i tuoi errori, il tempo e un giudizio, da «Eccellente» fino a «Gravemente
insufficiente». Alla fine suona un accordo.</p>
[[Ergebnis|La pagina dei risultati di un esame superato]]
<p>Hai superato l'esame quando hai risposto a tutte le domande nel tempo concesso, prima di
finire le vite. Più sei veloce, migliore è il giudizio. Questa volta non ce l'hai fatta? Non
importa. Esercitati ancora un po' e riprova.</p>
<p><b>OK</b> avvia subito l'esame successivo, di nuovo con il conto alla rovescia. Chiudi la
pagina con la crocetta in alto per tornare alla pagina iniziale.</p>
<h3>Il tuo risultato per l'insegnante</h3>
<p>Dopo ogni esame Lesmora invia il tuo risultato al <b>server dei risultati</b> del tuo
insegnante, se ce n'è uno. Se hai superato l'esame, la pagina dei risultati dice che è
arrivato.</p>
<p>Se in quel momento il server non risponde, per esempio perché manca internet, Lesmora
tiene da parte il risultato. Lo invia alla partenza successiva o all'esame successivo,
nell'ordine giusto e una volta sola. La pagina dei risultati dice allora che il tuo
risultato sarà inviato quando il server risponderà.</p>
<p>Se il risultato di un esame superato non arriva subito, la pagina mostra anche un
<b>Codice segreto per l'insegnante</b>: lettere maiuscole in gruppi uniti da trattini.
Copialo con attenzione e dallo al tuo insegnante. Il codice contiene tutto ciò che conta: il
tuo nome, la lezione, la data, il tempo e i tuoi errori. Una lettera di controllo alla fine
mostra se hai sbagliato a copiarlo.</p>
""",
        "fortschritt": """
<p><b>Opzioni – Progressi</b> ti mostra che cosa sai già fare. Lesmora si ricorda ogni
risposta dell'allenamento e dell'esame, separatamente per ogni nome.</p>
[[Fortschritt|La pagina dei progressi: ogni nota chiesta, con le risposte giuste e il tempo di risposta]]
<ul>
<li><b>Note degli ultimi 30 giorni</b>: ogni nota che ti è stata chiesta sta su un
pentagramma. Sotto vedi le tue risposte giuste in percentuale e il tuo tempo mediano di
risposta. Più la casella è verde, meglio conosci la nota; più è rossa, più ha bisogno di
esercizio.</li>
<li><b>Esercitati su queste note</b>: le note che trovi più difficili. Affrontale per prime.</li>
<li><b>Risposte giuste e tempo mediano di risposta per settimana</b>: le barre mostrano
quante risposte erano giuste, la linea mostra quanto eri veloce. Puoi vederti migliorare
settimana dopo settimana.</li>
<li><b>Risultati degli esami per lezione</b>: i tuoi esami, lezione per lezione.</li>
</ul>
<p>In fondo alla pagina trovi <b>Tutta la cronologia in CSV</b>. Ti dà tutte le tue risposte
in un file che si apre, per esempio, in un foglio di calcolo. Lesmora salva il file dove
vuoi tu, oppure ti mostra la cartella in cui si trova.</p>
<p>Il pulsante <b>Cancella la cronologia</b> cancella tutta la cronologia del tuo nome.
Perché non succeda mai per sbaglio, Lesmora prima chiede: solo un secondo clic su
<b>Cancella la cronologia</b> la cancella davvero. <b>OK</b> conserva tutto.</p>
<p class="tipp">Per i genitori: la pagina dei progressi vi mostra con quanta regolarità e
con quanto successo vostro figlio si è esercitato, anche senza insegnante né server.</p>
""",
        "einstellungen": """
<p><b>Opzioni – Impostazioni</b> ha quattro pagine. Le scegli con le quattro immagini in
alto: <b>1</b>, <b>2</b>, <b>IN</b> e <b>OUT</b>. Ogni modifica vale subito e viene salvata
subito. <b>OK</b> o il tasto <b>Esc</b> chiude la finestra.</p>
[[Einstellungen|La prima pagina delle impostazioni: strumento, nomi delle note, ottave, durate delle note e lingua]]
<ul>
<li><b>Pagina 1</b>: per lo strumento, <b>Pianoforte adatto all'esercizio</b> mostra solo i
tasti che servono alla lezione, e <b>Pianoforte a 6 ottave</b> mostra sempre il pianoforte
grande. In <b>Nomi delle note</b> scegli se le note si chiamano «Do Do# Reb …», «Do Do♯ Ré♭
…», «C C# Db …» o «C Cis Des …». Il <b>Nome delle ottave</b> stabilisce come si scrivono le
ottave, per esempio Do3 per il Do centrale. Le caselle <b>Durata delle note</b> decidono quali
valori usano le note che scorrono. <b>Language/Sprache</b> cambia la lingua.</li>
<li><b>La pagina 2</b> è la pagina dell'insegnante, con <b>Codice insegnante</b>, <b>Server dei
risultati</b> e <b>Chiave della lista</b>. Chi la compila meglio è il tuo insegnante; vedi
<a href="#lehrer">Per gli insegnanti</a>.</li>
<li><b>IN</b>: come rispondi? Con il <b>Computer</b> (mouse e tastiera), con <b>MIDI IN</b>
(uno strumento a tastiera) o con un microfono. C'è anche il dispositivo nella lista
<b>Ingresso MIDI</b>, il <b>Canale di ingresso MIDI</b> e una prova dell'ingresso con un
semaforo.</li>
<li><b>OUT</b>: da dove viene il suono? Dal computer (<b>Audio Out</b>, con la lista dei tuoi
altoparlanti e delle tue cuffie) o via MIDI (<b>Uscita MIDI</b>). Ci sono anche lo
strumento, il <b>Canale di uscita MIDI</b>, <b>Suono dei tasti</b> e il pulsante
<b>Prova</b>, che suona una scala.</li>
</ul>
""",
        "midi": """
<ol>
<li>Collega la tastiera con un cavo USB (o un adattatore MIDI) e accendila, meglio prima di
avviare Lesmora.</li>
<li>Apri <b>Opzioni – Impostazioni</b> e clicca in alto su <b>IN</b>.</li>
<li>Scegli <b>MIDI IN</b> e poi la tua tastiera nella lista <b>Ingresso MIDI</b>.</li>
<li>Suona un tasto. Il <b>semaforo</b> della prova dell'ingresso diventa verde, e accanto
leggi quale nota è arrivata.</li>
</ol>
[[MidiIn|La pagina IN delle impostazioni: ingresso MIDI, canale e semaforo]]
<h3>Non arriva niente?</h3>
<ul>
<li>La tastiera è accesa, e il cavo è inserito bene? Alcune tastiere hanno una presa USB
apposta per il MIDI.</li>
<li>La tastiera è nella lista? Se no: chiudi Lesmora, ricollega la tastiera e riavvia
Lesmora.</li>
<li>Il semaforo resta rosso? Imposta il <b>Canale di ingresso MIDI</b> sul canale su cui
trasmette la tastiera (di solito 1).</li>
<li>Su Linux la tastiera ha bisogno di ALSA o di un server JACK in funzione. Nel dubbio,
chiedi a un adulto che conosce bene il computer.</li>
</ul>
""",
        "mikrofon": """
<p>Puoi rispondere anche con il tuo strumento: un pianoforte acustico, un flauto dolce, un
flauto traverso, un violino, una chitarra – o la tua voce. Lesmora ascolta attraverso un
microfono e sente quale nota suoni o canti. Ogni nota conta una volta, nel momento in cui la
attacchi: tenerla, lasciarla risuonare o un piccolo vibrato non contano di nuovo. Risuona la
stessa nota e conta di nuovo.</p>
<h3>Preparare il microfono</h3>
<ol>
<li>Collega il microfono (o usa quello del tuo computer o delle tue cuffie).</li>
<li>Apri <b>Opzioni – Impostazioni</b> e clicca in alto su <b>IN</b>.</li>
<li>Scegli <b>Audio In</b> e poi il tuo microfono nella lista <b>Ingresso audio</b>. Lesmora
ascolta subito e si ricorda la tua scelta. Se <b>Audio In</b> non si può scegliere, la pagina
dice perché: il computer non ha un microfono che Lesmora possa usare.</li>
</ol>
[[Mikrofon|La pagina IN con la prova del microfono: il livello, la nota sentita e il semaforo]]
<h3>La prova del microfono</h3>
<p>A destra nella pagina IN c'è la <b>Prova del microfono</b>. La barra mostra quanto forte
Lesmora ti sente, e le parole sotto ti dicono se il livello è buono, troppo piano, troppo
forte (allora il suono distorce) o se si sente solo rumore. Suona o canta una nota: il
semaforo diventa verde, e accanto leggi la nota che Lesmora ha sentito, con la sua ottava e
di quanti cent era stonata (un cent è un centesimo di semitono). Con <b>Sensibilità</b>
stabilisci quanto piano può essere una nota per contare ancora: verso sinistra in una stanza
rumorosa, verso destra per uno strumento delicato.</p>
<p>Spunta <b>Qualsiasi ottava</b> se canti e la tua voce sta un'ottava sopra o sotto le note
del pentagramma. Allora conta solo il nome della nota, non l'ottava. Ai bambini e agli uomini
serve spesso.</p>
<h3>Con le cuffie o senza?</h3>
<p>Lesmora suona anche da solo: il suono dei tasti, il conto alla rovescia, l'accordo finale.
Con le cuffie il microfono non li sente mai. Senza cuffie li sente – ma Lesmora sa quando
suona, e non scambia il suo suono per la tua risposta. Per questo deve sapere quanto tempo
ci mette il suo suono a tornare attraverso la stanza. Clicca su <b>Misura</b>: Lesmora suona
quattro suoni e li ascolta. Nel frattempo stai in silenzio. Il tempo misurato compare
accanto a <b>Ritardo (ms)</b>; puoi anche impostarlo a mano. Se le parole dicono che i suoni
non sono tornati, alza il volume degli altoparlanti e misura di nuovo.</p>
<h3>Non si sente niente?</h3>
<ul>
<li>La barra resta vuota? Allora il microfono è spento, oppure è scelto un altro microfono.
Controlla la lista e le impostazioni audio del computer.</li>
<li>Le parole dicono <b>Troppo piano</b>? Suona più forte, avvicinati, oppure sposta
<b>Sensibilità</b> verso destra.</li>
<li>Dicono <b>Si sente solo rumore</b>? Un ventilatore, una radio o delle chiacchiere sono
troppo forti. Rendi la stanza più silenziosa o sposta <b>Sensibilità</b> verso sinistra.</li>
<li>Dicono che il suono distorce? Allontana il microfono o abbassa il suo livello.</li>
<li>Se il microfono viene staccato mentre ti eserciti, Lesmora lo dice una volta, e rispondi
di nuovo con la tastiera del computer finché non scegli ancora <b>Audio In</b>.</li>
</ul>
""",
        "lehrer": """
<p>Questa parte è per gli insegnanti, e per i genitori che vogliono raccogliere i risultati
degli esami. I bambini possono leggerla anche loro.</p>
<h3>Preparare il server dei risultati</h3>
<p>Il server dei risultati si chiama <b>lesmora-server</b>. Riceve i risultati che i
programmi dei vostri allievi inviano dopo un esame, e ve li mostra su una pagina web, il
<b>pannello</b>. Ecco come prepararlo:</p>
<ol>
<li>Installate il pacchetto <b>lesmora-server</b> su un computer della rete della scuola, o a
casa. Il server gira allora come servizio e ascolta sulla porta 80. Potete cambiare la porta
in <b>/etc/default/lesmora-server</b>.</li>
<li>L'installazione crea una <b>chiave del pannello</b> a caso e la scrive nel file
<b>/etc/lesmora-server/dashboard-key</b>. Leggetela con
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. È la vostra password per il pannello:
non datela agli allievi.</li>
<li>Sul computer di ogni allievo aprite <b>Opzioni – Impostazioni</b>, pagina 2, e scrivete
l'indirizzo del server in <b>Server dei risultati</b>, nella forma <b>host:porta</b>. Per
esempio: <b>aulamusica:80</b> o <b>192.168.1.20:8080</b>. Senza porta Lesmora usa la porta
80. Se il campo resta vuoto, Lesmora cerca il computer <b>lesmora-code.local</b>.</li>
<li>Scrivete il vostro numero di insegnante in <b>Codice insegnante</b> (solo cifre). Viaggia con
ogni risultato, così trovate i vostri allievi sul pannello.</li>
<li>Sul vostro computer inserite anche la chiave del pannello come <b>Chiave della
lista</b>. Allora il vostro Lesmora può prendere la lista dei risultati dal server.</li>
</ol>
[[Lehrer|La pagina dell'insegnante nelle impostazioni: numero dell'insegnante, server dei risultati e chiave della lista]]
<h3>Il pannello</h3>
<p>Aprite l'indirizzo del server in un browser, per esempio <b>http://aulamusica/</b>. Il
pannello chiede la chiave. Dopo restate collegati per dodici ore, o finché non cliccate su
<b>Log out</b>. Vedete:</p>
<ul>
<li>una tabella di tutti i risultati: quando è arrivato, allievo, libro, lezione, tonalità,
pentagramma, data, tempo, valutazione, errori e se l'esame è superato;</li>
<li>filtri per numero di insegnante, allievo e date, con un breve riepilogo sopra: quanti
risultati, quanti superati, quanti allievi e la valutazione media;</li>
<li>i tempi del mouse di ogni allievo, dalla prova del mouse;</li>
<li>un pulsante <b>Download CSV</b> per tutti i risultati in forma di tabella;</li>
<li>un modulo in cui scrivete a mano un codice segreto.</li>
</ul>
<p>La valutazione mostra il giudizio della pagina dei risultati insieme a un numero. 100
vuol dire che l'esame è stato finito esattamente nel tempo concesso; più di 100 vuol dire
più veloce, e quindi meglio.</p>
<h3>Un codice scritto a mano</h3>
<p>Se durante l'esame il server non rispondeva, il bambino vi porta il <b>Codice segreto per
l'insegnante</b> della pagina dei risultati. Scrivetelo nel modulo del pannello: viene
decifrato e salvato come qualsiasi altro risultato. Oppure scrivetelo in Lesmora stesso con
<b>Opzioni – Leggi il codice dell'allievo</b>. Lesmora mostra allora il nome, la lezione, la
data, il tempo, il risultato e gli errori. Se un codice è troppo corto o è stato copiato
male, Lesmora se ne accorge e ve lo dice.</p>
<p>Con la chiave della lista inserita, Lesmora prende anche la lista del server. In
<b>Leggi il codice dell'allievo</b> passate allora da un risultato all'altro con i pulsanti
in basso.</p>
""",
        "dateien": """
<p>Lesmora tiene i suoi file in una cartella tutta sua:
<b>~/.local/share/Corvello/Lesmora/</b> (nella tua cartella personale; il punto la
nasconde). Dentro trovi:</p>
<ul>
<li><b>Lesmora.Ini</b>: le tue impostazioni e il tuo nome.</li>
<li><b>Lektionen.ini</b>: il libro di esercizi con cui ti stai esercitando.</li>
<li><b>EigeneLektionen.ini</b>: le tue lezioni fatte con la creazione guidata.</li>
<li><b>Verlauf.sqlite</b>: le tue risposte, per la pagina dei progressi.</li>
<li><b>Bewertung.html</b>: la pagina del tuo ultimo esame.</li>
<li>Questo manuale, la pagina delle informazioni e le loro immagini. Vengono riscritti a ogni
partenza.</li>
</ul>
<p class="tipp">Se cancelli la cartella, Lesmora ricomincia dal principio, e anche le tue
lezioni e i tuoi progressi spariscono.</p>
"""},
}
