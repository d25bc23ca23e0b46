"""The German manual: written for a child who learns to read notes, and for the parents.
A picture is written [[Name|alt text]] and becomes assets/Anleitung-Name-de.png."""

DE = {
    "lang": "de", "suffix": "-de", "title": "Lesmora – Anleitung", "contents": "Inhalt",
    "top": "nach oben",
    "intro": "Mit Lesmora lernst du Noten lesen – so sicher, dass du sie bald auf einen Blick "
             "erkennst. Das Programm zeigt dir eine Note, und du sagst, wie sie heißt: mit der "
             "Maus, mit der Tastatur, am Klavier auf dem Bildschirm oder auf einem echten "
             "Keyboard. Diese Anleitung ist für dich und für deine Eltern. Lest sie ruhig "
             "zusammen! Der letzte Teil ist für Lehrerinnen und Lehrer.",
    "names": {
        "start": "Der erste Start",
        "startseite": "Die Startseite",
        "bildschirm": "Der Bildschirm beim Üben",
        "methoden": "Die Methoden",
        "arbeitsschritte": "Die drei Arbeitsschritte",
        "antworten": "Vier Wege zu antworten",
        "rhythmus": "Rhythmus lesen und spielen",
        "lektion": "Lektionen und Bücher",
        "assistent": "Eigene Lektionen bauen",
        "pruefung": "Die Prüfung und dein Ergebnis",
        "fortschritt": "Dein Fortschritt",
        "einstellungen": "Die Einstellungen",
        "midi": "Ein MIDI-Keyboard anschließen",
        "mikrofon": "Mit einem Mikrofon antworten",
        "lehrer": "Für Lehrerinnen und Lehrer: Ergebnis-Server und Dashboard",
        "dateien": "Wo Lesmora seine Dateien ablegt"},
    "body": {
        "start": """
<p>Beim allerersten Start schaut Lesmora nach, welche Sprache dein Computer spricht. Ist er
auf Deutsch eingestellt, spricht Lesmora Deutsch, sonst Englisch. Auch die Übungsbücher
kommen dann in dieser Sprache. Du kannst die Sprache jederzeit ändern: unter
<b>Optionen – Einstellungen</b>, auf der ersten Seite, im Feld <b>Language/Sprache</b>.
Lesmora merkt sich deine Wahl für das nächste Mal.</p>
<p>Dann fragt Lesmora nach deinem <b>Vornamen</b>. Tippe ihn ein und klicke auf
<b>Fertig</b>. Der Name braucht mindestens drei Buchstaben von A bis Z, ohne Leerzeichen,
Ziffern oder Umlaute. Aus „Jürgen“ wird also „Juergen“. Lesmora fragt bei jedem Start nach
dem Namen. So können auch Geschwister am selben Computer üben, und jedes Kind hat seinen
eigenen Fortschritt.</p>
<p>Ist der Name neu, kommt ein kurzer <b>Maus Test</b>. Drei Knöpfe stehen nebeneinander,
auf einem steht <b>HIER</b>. Klicke immer auf den Knopf mit HIER, elfmal hintereinander.
Das Wort springt nach jedem Klick weiter. So erfährt Lesmora, wie flink du mit der Maus
bist. Keine Sorge, das ist keine Prüfung! Du kannst den Test später unter
<b>Optionen – Maus Test</b> wiederholen. Einen anderen Namen gibst du unter
<b>Optionen – Vorname eingeben</b> ein.</p>
""",
        "startseite": """
[[Start|Die Startseite: die aktuelle Lektion, die Knöpfe für die Arbeitsschritte und die Methoden]]
<p>Solange keine Übung läuft, zeigt Lesmora die <b>Startseite</b>. Hier siehst du alles
auf einen Blick:</p>
<ul>
<li>Oben stehen das <b>Buch</b> und die <b>Lektion</b>, mit denen du gerade übst: der Name
der Lektion, der Notenschlüssel, die Tonart und die Stufe. Ein kleines Notenbild zeigt,
welche Noten in der Lektion vorkommen.</li>
<li>Drei große Knöpfe starten die drei Arbeitsschritte: <b>Lernen und sehen</b>,
<b>Training</b> und <b>Prüfung</b>.</li>
<li>Darunter wählst du die Methode: <b>Einzelne Noten</b>, <b>Fließende Noten</b> oder
<b>Wörter raten</b>. Eine Rhythmus-Lektion bietet nur <b>Rhythmus</b> an; bei allen
anderen Lektionen ist dieser Knopf grau.</li>
<li>Ein weiterer Knopf öffnet die Übungsauswahl. Dort suchst du dir eine andere Lektion
aus.</li>
</ul>
<p>Beim ersten Start steht dort auch ein kleiner Tipp: Such dir eine Lektion aus und drück
dann auf <b>Training</b>. Antworten kannst du mit den Knöpfen, mit den Buchstaben C bis H
auf der Tastatur, am Klavier oder mit einem MIDI-Keyboard.</p>
<p>Jeder Knopf der Startseite macht genau dasselbe wie der passende Eintrag in den Menüs
oben. Nimm einfach, was dir lieber ist. Nach jeder Übung kommst du hierher zurück, zum
Beispiel wenn du eine Ergebnisseite mit dem Kreuz schließt oder eine neue Lektion
gewählt hast.</p>
<p class="tipp">Für Eltern: Die Startseite zeigt immer die Lektion, an der gerade geübt
wird. Ein Blick genügt, und Sie wissen, woran Ihr Kind arbeitet.</p>
""",
        "bildschirm": """
[[Bildschirm|Der Bildschirm im Training mit fließenden Noten, den Zählern und dem Klavier]]
<p>Während du übst, sieht der Bildschirm so aus:</p>
<ul>
<li><b>Das Notenblatt</b> oben links mit dem Notensystem. Hier erscheinen die Noten, die
du benennen sollst. Darüber steht, was du gerade machst, zum Beispiel „Training: Welche
Noten sind das?“. Die Note, die gerade dran ist, ist grün hinterlegt.</li>
<li><b>Die Zähler</b> oben rechts. Im Training zeigen sie <b>Zeit</b>, <b>Richtig</b> und
<b>Falsch</b>. In der Prüfung zeigen sie die Zeit, die übrigen <b>Fragen</b> und die
übrigen <b>Leben</b>.</li>
<li><b>Das Klavier</b> unten oder das <b>Notenfeld</b> mit 21 Knöpfen für die Notennamen.
Welches von beiden kommt, hängt von der Methode ab.</li>
<li><b>Die Menüs</b> ganz oben: <b>Start</b>, <b>Methode</b> und <b>Optionen</b>.</li>
</ul>
<p>Das Klavier, das Notenfeld und das Notensystem kannst du mit der Maus an eine andere
Stelle ziehen. Der kleine Knopf <b>Zoom</b> links am Klavier macht es größer. Nach ein paar
Klicks ist es wieder so groß wie am Anfang.</p>
<p>Das steht in den Menüs:</p>
<ul>
<li><b>Start</b>: <b>Übung auswählen</b>, <b>Buch wechseln</b>, <b>Übung erstellen</b> und
<b>Ende</b>.</li>
<li><b>Methode</b>: <b>Einzelne Noten</b>, <b>Fließende Noten</b>, <b>Wörter raten</b> und
<b>Rhythmus</b>,
darunter die <b>Arbeitsschritte</b> <b>1. Lernen und sehen</b>, <b>2. Training</b>,
<b>3. Prüfung</b> und ganz unten <b>Stopp</b>. Das <b>Diktat</b> ist grau, das gibt es
noch nicht.</li>
<li><b>Optionen</b>: <b>Info zu Lesmora</b>, <b>Einstellungen</b>, <b>Homepage Corvello</b> (die
Webseite des Herstellers), <b>Hilfe</b> (diese Anleitung), <b>Fortschritt</b>, <b>Vorname eingeben</b>, <b>Schülercode auswerten</b> und
<b>Maus Test</b>.</li>
</ul>
<p>Mit <b>Stopp</b> hältst du jede Übung an und kommst zurück zur Startseite.</p>
""",
        "methoden": """
<p>Die Methode bestimmt, wie die Noten zu dir kommen. Du wählst sie auf der Startseite oder
im Menü <b>Methode</b>:</p>
<ul>
<li><b>Einzelne Noten</b>: Eine Note nach der anderen erscheint auf einem kleinen
Notensystem. Du antwortest mit dem Notenfeld, also mit den 21 Knöpfen mit den Notennamen.
Die Oktave ist hier egal: Ein C bleibt ein C, ob hoch oder tief.</li>
<li><b>Fließende Noten</b>: Die Noten laufen in ganzen Takten von rechts nach links durch,
wie in einem richtigen Musikstück. Bei manchen Lektionen spielst du mit beiden Händen auf
zwei Systemen. Du antwortest am Klavier.</li>
<li><b>Wörter raten</b>: Ein Wort wie „Badegast“ ist mit Noten geschrieben. Lies die
Noten und tippe die Buchstaben auf der Tastatur, einen nach dem anderen. Das macht
besonders Spaß, wenn du schon ein paar Noten kennst.</li>
</ul>
<p>Dazu kommt die Methode <b>Rhythmus</b>. Hier zählt nicht nur, welche Note dran ist,
sondern vor allem, <i>wann</i> du sie spielst. Mehr dazu steht unter <a
href="#rhythmus">Rhythmus lesen und spielen</a>.</p>
[[Einzelnoten|Einzelne Noten: eine Note auf einem kleinen System und das Notenfeld mit 21 Knöpfen]]
""",
        "arbeitsschritte": """
<p>Zu jeder Methode gibt es Arbeitsschritte. Du findest sie als große Knöpfe auf der
Startseite und im Menü <b>Methode</b> unter <b>Arbeitsschritte</b>:</p>
<ol>
<li><b>Lernen und sehen</b>: Alle Noten der Lektion stehen da. Jede Note, die du spielst,
wird aufgeschrieben und mit ihrem Namen benannt, egal womit du sie spielst. Hier gibt es
keine Uhr und keine Fehler. Schau, probier aus und hör zu! Dieser Schritt nutzt immer die
fließenden Noten.</li>
<li><b>Training</b>: Jetzt wird geübt. Die Uhr läuft, und Lesmora zählt richtige und
falsche Antworten. Noten, die du oft verwechselst, kommen öfter dran. So übst du genau
das, was noch schwer ist.</li>
<li><b>Prüfung</b>: Zeig, was du kannst! Mehr dazu steht unter
<a href="#pruefung">Die Prüfung und dein Ergebnis</a>.</li>
</ol>
[[Lernen|Lernen und sehen: die gespielte Note steht mit ihrem Namen im Notensystem]]
<p>Nicht jede Methode hat alle drei Schritte. Bei <b>Einzelne Noten</b> gibt es Training
und Prüfung, bei <b>Wörter raten</b> nur das Training.</p>
<p class="tipp">So übst du am besten: Fang mit <b>Lernen und sehen</b> an, bis du die Noten
kennst. Dann trainiere ein paar Tage lang, jeden Tag zehn Minuten. Wenn das Training gut
klappt, wagst du die Prüfung.</p>
""",
        "antworten": """
<p>Du kannst auf vier Arten antworten. Nimm, was dir am besten gefällt. Du darfst auch
mitten in einer Übung wechseln.</p>
<ol>
<li><b>Das Notenfeld</b>: 21 Knöpfe, einer für jeden Notennamen. Das sind die sieben
Stammtöne C, D, E, F, G, A und H, jeder auch mit Be und mit Kreuz, also zum Beispiel Ces, C
und Cis. Klicke auf den Namen der Note. Graue Knöpfe kommen in der Lektion nicht vor. Eine
falsche Antwort wird rot. Hast du im Training zweimal danebengelegen, zeigt dir ein grüner
Knopf die richtige Antwort.</li>
<li><b>Die Computer-Tastatur</b>: Tippe einfach den Buchstaben, also C, D, E, F, G, A oder
H. Die Taste B zählt wie H, denn in englischen Noten heißt das H „B“. Für ein Kreuz hältst
du dabei die Pfeiltaste <b>nach oben</b> gedrückt: Aus C wird Cis. Für ein Be hältst du
die Pfeiltaste <b>nach unten</b> gedrückt: Aus D wird Des.</li>
<li><b>Das Klavier auf dem Bildschirm</b>: Klicke auf die Taste. Sie klingt, und deine
Antwort zählt. Hier kommt es auch auf die Oktave an. Spiel die Note genau da, wo sie im
Notensystem steht. Graue Tasten gehören nicht zur Lektion.</li>
<li><b>Ein MIDI-Keyboard</b>: Spiel die Note auf deinem Keyboard oder E-Piano. Wie du es
anschließt, steht unter <a href="#midi">Ein MIDI-Keyboard anschließen</a>.</li>
</ol>
<p>Jede Antwort wird sofort geprüft. Ein Knopf oder eine Taste, die du anklickst, klingt
auch. So hörst du gleich, wie die Note klingt.</p>
""",
        "rhythmus": """
<p>Musik lesen heißt nicht nur wissen, <i>welcher</i> Ton kommt, sondern auch <i>wann</i>
er kommt. Das übst du mit der Methode <b>Rhythmus</b> im Menü <b>Methode</b>. Sie lässt sich
wählen, sobald eine Lektion aus dem Buch <b>Rhythmus</b> eingestellt ist: Wähle unter
<b>Start – Buch wechseln</b> das Buch <b>Rhythmus</b> und darin eine Lektion. Solange eine
Rhythmus-Lektion eingestellt ist, sind die anderen Methoden grau, und die drei großen
Knöpfe der Startseite starten den Rhythmus.</p>
<p>Das Buch beginnt ganz langsam mit Vierteln und Halben im 4/4-Takt. Dann kommen Pausen,
Ganze, der 2/4- und der 3/4-Takt, Achtel, punktierte Noten, Haltebögen, Sechzehntel, der
6/8- und der 3/8-Takt, Triolen und Synkopen. In den letzten Lektionen spielst du Rhythmus
und Töne zusammen. Zu allem klickt ein Metronom. Der erste Klick jedes Takts klingt höher:
Das ist die Eins.</p>
<h3>Die Notenwerte</h3>
<p>Eine <b>Viertel</b> dauert einen Schlag, eine <b>Halbe</b> zwei und eine <b>Ganze</b>
vier. Zwei <b>Achtel</b> passen in eine Viertel, vier <b>Sechzehntel</b> ebenso. Ein Punkt
hinter der Note macht sie um die Hälfte länger: Eine punktierte Halbe dauert drei Schläge.
Ein Haltebogen verbindet zwei Noten zu einer langen, die du nur einmal anschlägst. In einer
<b>Triole</b> teilen sich drei Achtel einen Viertelschlag. Im 6/8-Takt zählst du zwei große
Schläge mit je drei Achteln. Jede Note hat ihre <b>Pause</b>: Dort spielst du nichts, zählst
aber weiter.</p>
<h3>Lernen und sehen</h3>
<p>Lesmora spielt dir die Takte mit dem Metronom vor. Ein senkrechter Strich läuft durch die
Noten und zeigt, wo die Musik gerade ist. Hör zu, lies mit und zähl leise mit: „eins – zwei
– drei – vier“, bei Achteln „eins und zwei und“.</p>
<h3>Training</h3>
<p>Zuerst klickt das Metronom einen ganzen Takt vor. Das ist der Vorzähler: Zähl mit, aber
spiel noch nicht. Danach spielst du den Takt im Tempo. Jede Note ist ein Schlag: Drück die
<b>Leertaste</b>, eine beliebige Taste deines MIDI-Keyboards oder klicke mit der Maus auf das
Notensystem. Antwortest du mit einem Mikrofon, kannst du auch klatschen oder auf den Tisch
klopfen. In den Lektionen mit Tönen spielst du den richtigen Ton, und zwar genau zur
richtigen Zeit.</p>
[[Rhythmus|Ein gespielter Takt: grüne, orange und rote Striche über den Noten und ein roter Kreis um eine verpasste Note]]
<p>Über jeder Note zeigt ein kleines Zeichen, wie du sie getroffen hast:</p>
<ul>
<li>ein <b>grüner Strich</b>: pünktlich. Prima!</li>
<li>ein <b>oranger Strich</b> links von der Note: zu früh; rechts von der Note: zu spät. Je
weiter der Strich von der Mitte weg ist, desto mehr lagst du daneben.</li>
<li>ein <b>roter Kreis</b> um die Note: verpasst, diese Note hast du nicht gespielt.</li>
<li>ein <b>roter Strich</b> dort, wo keine Note anfängt: ein Schlag zu viel, zum Beispiel
auf einem Haltebogen oder in einer Pause.</li>
</ul>
<p>Die Zähler zählen die richtigen und die falschen Schläge. Dann kommt der nächste Takt,
wieder mit Vorzähler. War der Takt sauber, wird das Tempo ein wenig schneller. Ging viel
daneben, wird es wieder langsamer. So übst du immer in dem Tempo, das gerade zu dir
passt.</p>
<h3>Prüfung</h3>
<p>Nach einem Takt Vorzähler spielst du eine Reihe von Takten ohne Unterbrechung, in einem
festen Tempo: je nach Stufe 8, 12 oder 16 Takte. Jede Note ist eine Frage. Eine verpasste
Note, ein Schlag zu viel oder ein falscher Ton kostet ein Leben. Danach kommt die
Ergebnisseite mit dem Urteil und, wenn nötig, dem Geheimcode für Lehrer, genau wie bei den
anderen Prüfungen (siehe <a href="#pruefung">Die Prüfung und dein Ergebnis</a>).</p>
<p class="tipp">Tipps aus dem Unterricht: Zähl immer mit, am Anfang ruhig laut. Hör auf den
ersten, höheren Klick, denn da ist die Eins. Mit Kopfhörern oder einem MIDI-Keyboard misst
Lesmora am genauesten. Eine Bluetooth-Box oder kabellose Kopfhörer bringen den Klang zu spät
an dein Ohr, dann sieht es so aus, als wärst du zu spät. Nimm dann lieber Kopfhörer mit
Kabel oder die Lautsprecher des Computers.</p>
""",
        "lektion": """
<p>Die Lektionen stehen in <b>Übungsbüchern</b>. Lesmora bringt mehrere Bücher mit, vom
Grundkurs über die Tonarten bis zu den Schlüsseln von Bratsche, Cello, Gitarre und
Kontrabass, dazu die Molltonarten und die ersten Noten für dein Instrument: Blockflöte,
Querflöte, Klarinette, Saxophon, Trompete, Horn, Violine, Bratsche, Cello, Gitarre, E-Bass
oder deine Stimme. Im Menü <b>Start</b> öffnet <b>Übung auswählen</b> das
Buch, mit dem du gerade übst. Auf der Startseite geht das auch mit einem Knopf.</p>
[[Lektionen|Die Übungsauswahl: links die Lektionen, rechts die Vorschau mit den Noten]]
<p>Links steht die Liste der Lektionen, rechts die Vorschau. Sie zeigt den Namen, eine
kurze Beschreibung, die Stufe, die Tonart und das Notensystem. Du siehst auch, wie viele
Fragen, wie viel Zeit und wie viele Leben die Prüfung hat. Ein kleines Notenbild zeigt alle
Noten der Lektion. Mit <b>Alle</b>, <b>Neulinge</b>, <b>Fortgeschrittene</b> und
<b>Experten</b> siehst du nur die Lektionen, die zu dir passen.</p>
<ul>
<li>Klicke eine Lektion an und dann auf <b>Ok</b>. Ein Doppelklick auf die Lektion geht
auch.</li>
<li>Lässt dir die Lektion das Notensystem offen, wählst du unten <b>Violin</b>,
<b>Bass</b> oder beide.</li>
<li>Lässt dir die Lektion die Tonart offen, erscheint der <b>Quintenzirkel</b>. Klicke auf
die Tonart, in der du üben willst.</li>
<li>Mit der Taste <b>Esc</b> schließt du das Fenster, ohne etwas zu ändern.</li>
</ul>
[[Quintenzirkel|Der Quintenzirkel: Hier klickst du die Tonart an]]
<p><b>Buch wechseln</b> im Menü <b>Start</b> zeigt alle <b>Übungsbücher</b>. Wähle ein
Buch und klicke auf <b>Ok</b>, dann siehst du seine Lektionen. Ein neues Buch bringt neue
Lektionen. Deine Einstellungen und dein Fortschritt bleiben dabei erhalten.</p>
""",
        "assistent": """
<p>Du möchtest genau die Noten üben, die in deinem neuen Klavierstück vorkommen? Dann bau
dir eine eigene Lektion! Wähle im Menü <b>Start</b> den Eintrag <b>Übung erstellen</b>. Der
<b>Übungs-Assistent</b> führt dich Schritt für Schritt durch alles, was eine Lektion
braucht:</p>
<ol>
<li>die Tonart und welche Vorzeichen vorkommen dürfen,</li>
<li>die Notensysteme: nur Violin, nur Bass oder beide,</li>
<li>die Noten selbst: Du schaltest sie auf einem Klavier an und aus,</li>
<li>eine Vorschau deiner Noten,</li>
<li>den größten Abstand zwischen zwei Noten, wann die Übung endet, ob sie für beide Hände
ist und für wen sie gedacht ist,</li>
<li>zum Schluss einen Namen und eine kurze Beschreibung.</li>
</ol>
[[Assistent|Der Übungs-Assistent: Auf dem Klavier schaltest du die Noten der Lektion an und aus]]
<p>Mit <b>Weiter</b> und <b>Zurück</b> gehst du durch die Schritte, und <b>Hilfe</b>
öffnet diese Anleitung. Der Balken unten zeigt, wie weit du schon bist. Am Ende speichert
Lesmora die Lektion im Buch <b>Eigene Übungen</b> und sagt dir, wo sie liegt. Dort findest
du sie jederzeit unter <b>Buch wechseln</b> wieder. Das Buch fasst bis zu 99 eigene
Lektionen.</p>
<p class="tipp">Für Eltern und Lehrkräfte: Mit dem Assistenten bereiten Sie gezielt die
Noten eines neuen Stücks vor, bevor Ihr Kind es zum ersten Mal aufschlägt.</p>
""",
        "pruefung": """
<p>Starte die Prüfung mit dem großen Knopf <b>Prüfung</b> auf der Startseite oder im Menü
<b>Methode</b> mit <b>3. Prüfung</b>. Zuerst zählt ein Countdown sechs Sekunden herunter,
mit sechs Tönen. Atme durch und leg die Hand bereit. Dann geht es los:</p>
[[Countdown|Der Countdown vor der Prüfung]]
<ul>
<li>Die <b>Zeit</b> läuft rückwärts. Jede richtige Antwort schenkt dir ein kleines
bisschen Zeit dazu.</li>
<li>Die <b>Fragen</b> werden bei jeder richtigen Antwort weniger. Ein erster Fehler bei
einer Note bringt eine Frage dazu.</li>
<li>Jeder Fehler kostet ein <b>Leben</b>.</li>
</ul>
[[Pruefung|Die Prüfung läuft: Die Zähler zeigen Zeit, Fragen und Leben]]
<p>Die Prüfung endet, wenn alle Fragen beantwortet sind, wenn die Leben aufgebraucht sind
oder wenn die Zeit um ist. Dann zeigt Lesmora die <b>Ergebnisseite</b>: wie viele Noten
richtig waren, deine Fehler, die Zeit und ein Urteil von „Spitzenleistung“ bis
„Ungenügend“. Zum Schluss klingt ein Akkord.</p>
[[Ergebnis|Die Ergebnisseite einer bestandenen Prüfung]]
<p>Bestanden hast du, wenn du alle Fragen in der erlaubten Zeit geschafft hast, bevor die
Leben weg waren. Wer schneller ist, bekommt ein besseres Urteil. Hat es diesmal nicht
geklappt? Macht nichts. Trainiere noch ein bisschen und versuch es wieder.</p>
<p>Mit <b>Ok</b> beginnt gleich die nächste Prüfung, wieder mit dem Countdown. Schließt du
die Seite mit dem Kreuz oben, kommst du zurück zur Startseite.</p>
<h3>Dein Ergebnis für die Lehrerin oder den Lehrer</h3>
<p>Nach jeder Prüfung schickt Lesmora dein Ergebnis an den <b>Ergebnis-Server</b> deiner
Lehrerin oder deines Lehrers, wenn einer eingerichtet ist. Hast du bestanden, steht auf
der Ergebnisseite, dass es schon angekommen ist.</p>
<p>Ist der Server gerade nicht erreichbar, zum Beispiel weil das Internet fehlt, hebt
Lesmora das Ergebnis auf. Es schickt es beim nächsten Start oder bei der nächsten Prüfung
nach, in der richtigen Reihenfolge und nur einmal. Auf der Ergebnisseite steht dann, dass
es gesendet wird, sobald der Server erreichbar ist.</p>
<p>Kommt das Ergebnis einer bestandenen Prüfung nicht gleich an, steht auf der Seite
außerdem ein <b>Geheimcode für Lehrer</b>: Großbuchstaben in Gruppen, mit Strichen verbunden. Schreib ihn genau ab und gib
ihn deiner Lehrerin oder deinem Lehrer. Im Code steckt alles Wichtige: dein Name, die
Lektion, das Datum, die Zeit und deine Fehler. Ein Prüfbuchstabe am Ende verrät, ob du
dich beim Abschreiben vertan hast.</p>
""",
        "fortschritt": """
<p>Unter <b>Optionen – Fortschritt</b> siehst du, was du schon kannst. Lesmora merkt sich
jede Antwort im Training und in der Prüfung, für jeden Vornamen getrennt.</p>
[[Fortschritt|Die Seite Fortschritt: jede gefragte Note mit richtigen Antworten und Antwortzeit]]
<ul>
<li><b>Noten der letzten 30 Tage</b>: Jede Note, nach der du gefragt wurdest, steht auf
einem Notensystem. Darunter stehen die richtigen Antworten in Prozent und deine mittlere
Antwortzeit. Je grüner das Feld, desto sicherer kennst du die Note. Je röter, desto mehr
Übung braucht sie.</li>
<li><b>Übe diese Noten</b>: Hier stehen die Noten, die dir am schwersten fallen. Die nimmst
du dir als Nächstes vor.</li>
<li><b>Richtige Antworten und mittlere Antwortzeit je Woche</b>: Die Balken zeigen, wie
viel du richtig hattest. Die Linie zeigt, wie schnell du warst. So siehst du, wie du Woche
für Woche besser wirst.</li>
<li><b>Prüfungsergebnisse je Lektion</b>: deine Prüfungen, Lektion für Lektion.</li>
</ul>
<p>Unten auf der Seite findest du <b>Der ganze Verlauf als CSV</b>. Damit bekommst du alle
deine Antworten als Datei, die man zum Beispiel in einer Tabellenkalkulation öffnen kann.
Lesmora speichert die Datei dort, wo du sie haben willst, oder zeigt dir den Ordner, in dem
sie liegt.</p>
<p>Der Knopf <b>Verlauf löschen</b> löscht den ganzen Verlauf deines Vornamens. Damit das
nicht aus Versehen passiert, fragt Lesmora vorher nach. Erst ein zweiter Klick auf
<b>Verlauf löschen</b> löscht wirklich. <b>Ok</b> behält alles.</p>
<p class="tipp">Für Eltern: Die Seite „Fortschritt“ zeigt Ihnen auch ohne Lehrkraft und
ohne Server, wie regelmäßig und wie erfolgreich geübt wurde.</p>
""",
        "einstellungen": """
<p><b>Optionen – Einstellungen</b> hat vier Seiten. Oben wählst du sie mit vier Bildern:
<b>1</b>, <b>2</b>, <b>IN</b> und <b>OUT</b>. Alles wirkt sofort und wird gleich
gespeichert. Mit <b>Ok</b> oder der Taste <b>Esc</b> schließt du das Fenster.</p>
[[Einstellungen|Die erste Seite der Einstellungen: Instrument, Notennamen, Oktaven, Notenlängen und Sprache]]
<ul>
<li><b>Seite 1</b>: Beim Instrument zeigt <b>Klavier passend zur Übung</b> nur so viele
Tasten, wie die Lektion braucht. <b>Klavier mit 6 Oktaven</b> zeigt immer das große
Klavier. Unter <b>Notennamen</b> wählst du, ob die Noten „C Cis Des …“, „C C# Db …“ oder
„Do Do# Reb …“ heißen. Die <b>Oktavbezeichnung</b> legt fest, wie Oktaven geschrieben
werden, zum Beispiel c' oder C4. Die <b>Notenlängen</b> bestimmen, welche Notenwerte bei den
fließenden Noten vorkommen. Unter <b>Language/Sprache</b> stellst du Deutsch oder Englisch
ein.</li>
<li><b>Seite 2</b> ist die Lehrer-Seite mit <b>Lehrer-ID</b>, <b>Ergebnis-Server</b> und
<b>Listenschlüssel</b>. Die füllt am besten deine Lehrerin oder dein Lehrer aus, siehe
<a href="#lehrer">Für Lehrerinnen und Lehrer</a>.</li>
<li><b>IN</b>: Womit antwortest du? Mit dem <b>Computer</b> (Maus und Tastatur) oder mit
<b>MIDI IN</b> (einem Keyboard). Dazu kommen das Gerät unter <b>MIDI-Eingang</b>, der
<b>MIDI-Eingangskanal</b> und ein Eingangstest mit einer Ampel.</li>
<li><b>OUT</b>: Woher kommt der Klang? Aus dem Computer (<b>Audio Out</b>, mit der Liste
der Lautsprecher und Kopfhörer) oder über MIDI (<b>MIDI-Ausgang</b>). Dazu kommen das
Instrument, der <b>MIDI-Ausgangskanal</b>, <b>Tastenton an</b> und der Knopf
<b>testen</b>, der eine Tonleiter spielt.</li>
</ul>
""",
        "midi": """
<ol>
<li>Schließe das Keyboard mit einem USB-Kabel (oder einem MIDI-Adapter) an und schalte es
ein, am besten bevor du Lesmora startest.</li>
<li>Öffne <b>Optionen – Einstellungen</b> und klicke oben auf <b>IN</b>.</li>
<li>Wähle <b>MIDI IN</b> und in der Liste <b>MIDI-Eingang</b> dein Keyboard.</li>
<li>Spiel eine Taste. Die <b>Ampel</b> im Eingangstest wird grün, und daneben steht, welche
Note angekommen ist.</li>
</ol>
[[MidiIn|Die Seite IN der Einstellungen: MIDI-Eingang, Kanal und Ampel]]
<h3>Es kommt nichts an?</h3>
<ul>
<li>Ist das Keyboard eingeschaltet und das Kabel fest eingesteckt? Manche Keyboards haben
eine eigene USB-Buchse für MIDI.</li>
<li>Steht das Keyboard in der Liste? Wenn nicht: Lesmora beenden, das Keyboard neu
anstecken und Lesmora wieder starten.</li>
<li>Bleibt die Ampel rot? Stelle den <b>MIDI-Eingangskanal</b> auf den Kanal, auf dem das
Keyboard sendet (meist 1).</li>
<li>Unter Linux braucht das Keyboard ALSA oder einen laufenden JACK-Server. Frag im
Zweifel einen Erwachsenen, der sich mit dem Computer auskennt.</li>
</ul>
""",
        "mikrofon": """
<p>Du kannst auch mit deinem eigenen Instrument antworten: mit einem Klavier, einer
Blockflöte, einer Querflöte, einer Geige, einer Gitarre – oder mit deiner Stimme. Lesmora hört
über ein Mikrofon zu und erkennt, welchen Ton du spielst oder singst. Jeder Ton zählt einmal,
in dem Moment, in dem du ihn anfängst: Halten, Ausklingen oder ein wenig Vibrato zählen nie
noch einmal. Spielst du denselben Ton neu an, zählt er wieder.</p>
<h3>Das Mikrofon einrichten</h3>
<ol>
<li>Steck das Mikrofon an (oder nimm das, das in deinem Computer oder Headset steckt).</li>
<li>Öffne <b>Optionen – Einstellungen</b> und klicke oben auf <b>IN</b>.</li>
<li>Wähle <b>Audio In</b> und in der Liste <b>Audio-Eingang</b> dein Mikrofon. Lesmora hört
sofort zu und merkt sich deine Wahl. Lässt sich <b>Audio In</b> nicht wählen, steht auf der
Seite, warum: Der Computer hat kein Mikrofon, das Lesmora benutzen kann.</li>
</ol>
[[Mikrofon|Die Seite IN mit dem Mikrofontest: der Pegel, der gehörte Ton und die Ampel]]
<h3>Der Mikrofontest</h3>
<p>Rechts auf der Seite IN steht der <b>Mikrofontest</b>. Der Balken zeigt, wie laut Lesmora
dich hört, und die Worte darunter sagen dir, ob der Pegel gut ist, zu leise, zu laut (dann
übersteuert der Klang) oder ob nur Rauschen zu hören ist. Spiel oder sing einen Ton: Die Ampel
wird grün, und daneben steht der Ton, den Lesmora gehört hat, mit seiner Oktave und wie viele
Cent er daneben lag (ein Cent ist ein Hundertstel Halbton). Mit <b>Empfindlichkeit</b>
stellst du ein, wie leise ein Ton sein darf, damit er noch zählt: in einem lauten Raum nach
links, für ein leises Instrument nach rechts.</p>
<p>Setz das Häkchen bei <b>Jede Oktave</b>, wenn du singst und deine Stimme eine Oktave
neben den Noten liegt. Dann zählt nur der Name des Tons, nicht seine Oktave. Kinder und
Männer brauchen das oft.</p>
<h3>Mit Kopfhörer oder ohne?</h3>
<p>Lesmora spielt selbst Töne: die Tastentöne, den Countdown, den Schlussakkord. Mit
Kopfhörer hört das Mikrofon sie nie. Ohne Kopfhörer hört es sie – aber Lesmora weiß, wann es
spielt, und hält seinen eigenen Klang nicht für deine Antwort. Dafür muss es wissen, wie lange
sein Klang durch den Raum zurück braucht. Klicke auf <b>Messen</b>: Lesmora spielt vier Töne
und hört auf sie. Sei solange leise. Die gemessene Zeit steht bei <b>Verzögerung (ms)</b>; du
kannst sie auch von Hand einstellen. Sagen die Worte, dass die Töne nicht zurückkamen, dreh
die Lautsprecher lauter und miss noch einmal.</p>
<h3>Es wird nichts gehört?</h3>
<ul>
<li>Bleibt der Balken leer? Dann ist das Mikrofon stumm geschaltet, oder ein anderes ist
gewählt. Sieh in der Liste und in den Toneinstellungen deines Computers nach.</li>
<li>Steht da <b>Zu leise</b>? Spiel lauter, geh näher heran oder schieb
<b>Empfindlichkeit</b> nach rechts.</li>
<li>Steht da <b>Nur Rauschen zu hören</b>? Ein Lüfter, ein Radio oder Gerede ist zu laut.
Mach den Raum leiser oder schieb <b>Empfindlichkeit</b> nach links.</li>
<li>Übersteuert der Klang? Stell das Mikrofon weiter weg oder seinen Pegel leiser.</li>
<li>Wird das Mikrofon beim Üben abgezogen, sagt Lesmora das einmal, und du antwortest wieder
mit der Computertastatur, bis du erneut <b>Audio In</b> wählst.</li>
</ul>
""",
        "lehrer": """
<p>Dieser Teil ist für Lehrerinnen, Lehrer und Eltern, die Prüfungsergebnisse sammeln
möchten. Kinder dürfen natürlich mitlesen.</p>
<h3>Den Ergebnis-Server einrichten</h3>
<p>Der Ergebnis-Server heißt <b>lesmora-server</b>. Er nimmt die Ergebnisse entgegen, die
die Programme Ihrer Schülerinnen und Schüler nach einer Prüfung schicken. Er zeigt sie
Ihnen auf einer Webseite, dem <b>Dashboard</b>. So richten Sie ihn ein:</p>
<ol>
<li>Installieren Sie das Paket <b>lesmora-server</b> auf einem Rechner im Schulnetz oder
zu Hause. Der Server läuft dann als Dienst und wartet auf Port 80. Den Port stellen Sie
in <b>/etc/default/lesmora-server</b> ein.</li>
<li>Bei der Installation entsteht ein zufälliger <b>Dashboard-Schlüssel</b> in der Datei
<b>/etc/lesmora-server/dashboard-key</b>. Sie lesen ihn mit
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. Er ist Ihr Passwort für das Dashboard.
Geben Sie ihn nicht an Ihre Schüler weiter.</li>
<li>Tragen Sie auf jedem Schülercomputer unter <b>Optionen – Einstellungen</b>, Seite 2,
bei <b>Ergebnis-Server</b> die Adresse des Servers ein, in der Form
<b>Rechnername:Port</b>. Beispiele: <b>musikraum:80</b> oder <b>192.168.1.20:8080</b>.
Ohne Port nimmt Lesmora Port 80. Bleibt das Feld leer, sucht Lesmora den Rechner
<b>lesmora-code.local</b>.</li>
<li>Unter <b>Lehrer-ID</b> tragen Sie Ihre Lehrernummer ein (nur Ziffern). Sie reist mit
jedem Ergebnis mit, so finden Sie im Dashboard Ihre eigenen Schüler.</li>
<li>Auf Ihrem eigenen Computer tragen Sie den Dashboard-Schlüssel zusätzlich als
<b>Listenschlüssel</b> ein. Damit darf Ihr Lesmora die Ergebnisliste vom Server
holen.</li>
</ol>
[[Lehrer|Die Lehrer-Seite der Einstellungen: Lehrer-ID, Ergebnis-Server und Listenschlüssel]]
<h3>Das Dashboard</h3>
<p>Öffnen Sie im Browser die Adresse des Servers, zum Beispiel <b>http://musikraum/</b>.
Das Dashboard fragt nach dem Schlüssel. Danach bleiben Sie zwölf Stunden angemeldet, oder
bis Sie auf <b>Abmelden</b> klicken. Sie sehen:</p>
<ul>
<li>eine Tabelle aller Ergebnisse: wann es ankam, Schüler, Buch, Lektion, Tonart, System,
Datum, Zeit, Leistung, Fehler und ob die Prüfung bestanden ist;</li>
<li>Filter nach Lehrer-Nr., Schüler und Zeitraum, darüber eine kurze Zusammenfassung: wie
viele Ergebnisse, wie viele bestanden, wie viele Schüler und die mittlere Leistung;</li>
<li>die Mauszeiten je Schüler aus dem Maus Test;</li>
<li>einen Knopf <b>CSV herunterladen</b> für alle Ergebnisse als Tabelle;</li>
<li>ein Formular, in das Sie einen Geheimcode von Hand eintippen.</li>
</ul>
<p>Die Leistung zeigt das Urteil der Ergebnisseite und eine Zahl. 100 heißt: Die Prüfung
wurde genau in der erlaubten Zeit geschafft. Mehr als 100 ist schneller und damit
besser.</p>
<h3>Ein Code von Hand</h3>
<p>War der Server bei der Prüfung nicht erreichbar, bringt Ihnen das Kind den
<b>Geheimcode für Lehrer</b> von der Ergebnisseite mit. Tippen Sie ihn in das Formular des
Dashboards. Dann wird er entschlüsselt und wie jedes andere Ergebnis gespeichert. Oder Sie
tippen ihn in Lesmora selbst unter <b>Optionen – Schülercode auswerten</b> ein. Lesmora
zeigt dann Name, Lektion, Datum, Zeit, Leistung und Fehler. Einen falsch abgeschriebenen
oder zu kurzen Code erkennt Lesmora und sagt es Ihnen.</p>
<p>Ist der Listenschlüssel eingetragen, holt Lesmora außerdem die Liste des Servers. Unter
<b>Schülercode auswerten</b> blättern Sie dann mit den Knöpfen unten durch die
Ergebnisse.</p>
""",
        "dateien": """
<p>Lesmora legt seine Dateien in einen eigenen Ordner:
<b>~/.local/share/Corvello/Lesmora/</b> (im persönlichen Ordner; der Punkt macht ihn
unsichtbar). Darin liegen:</p>
<ul>
<li><b>Lesmora.Ini</b>: deine Einstellungen und dein Vorname.</li>
<li><b>Lektionen.ini</b>: das Übungsbuch, mit dem du gerade übst.</li>
<li><b>EigeneLektionen.ini</b>: deine eigenen Lektionen aus dem Assistenten.</li>
<li><b>Verlauf.sqlite</b>: deine Antworten für die Seite Fortschritt.</li>
<li><b>Bewertung.html</b>: die Seite deiner letzten Prüfung.</li>
<li>Diese Anleitung, die Info-Seite und ihre Bilder. Sie werden bei jedem Start neu
geschrieben.</li>
</ul>
<p class="tipp">Löschst du den Ordner, fängt Lesmora wieder ganz von vorn an. Dann sind
auch deine eigenen Lektionen und dein Fortschritt weg.</p>
"""},
}
