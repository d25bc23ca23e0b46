"""The English manual: written for a child who learns to read music, and for the parents.
A picture is written [[Name|alt text]] and becomes assets/Anleitung-Name-en.png."""

EN = {
    "lang": "en", "suffix": "-en", "title": "Lesmora – Manual", "contents": "Contents",
    "top": "back to top",
    "intro": "Lesmora helps you learn to read music – so well that soon you know a note the "
             "moment you see it. The program shows you a note and you say which one it is: "
             "with the mouse, with the computer keyboard, on the piano on the screen or on a "
             "real keyboard. This manual is for you and for your parents, so why not read it "
             "together? The last part is for teachers.",
    "names": {
        "start": "The first start",
        "startseite": "The home screen",
        "bildschirm": "The screen while you practise",
        "methoden": "The methods",
        "arbeitsschritte": "The three work steps",
        "antworten": "Four ways to answer",
        "rhythmus": "Reading and playing rhythm",
        "lektion": "Lessons and books",
        "assistent": "Making your own lessons",
        "pruefung": "The examination and your result",
        "fortschritt": "Your progress",
        "einstellungen": "The settings",
        "midi": "Connecting a MIDI keyboard",
        "mikrofon": "Answering through a microphone",
        "lehrer": "For teachers: the result server and the dashboard",
        "dateien": "Where Lesmora keeps its files"},
    "body": {
        "start": """
<p>The very first time Lesmora starts, it looks at the language of your computer. If your
computer speaks German, Lesmora speaks German; otherwise it speaks English. The lesson books
come in that language too. You can change the language whenever you like: open
<b>Options – Settings</b> and use the <b>Language/Sprache</b> list on the first page.
Lesmora remembers your choice for next time.</p>
<p>Next, Lesmora asks for your <b>first name</b>. Type it and click <b>Ready</b>. The name
needs at least three letters from A to Z, with no spaces, digits or accented letters. Lesmora
asks for the name every time it starts. That way brothers and sisters can share one computer,
and each of them keeps their own progress.</p>
<p>If the name is new, a short <b>Mouse Test</b> follows. There are three buttons in a row,
and one of them says <b>HERE</b>. Always click the button that says HERE, eleven times in a
row. The word jumps to another button after every click. This tells Lesmora how quick you
are with the mouse. Don't worry, it is not a test you can fail! You can do it again later
with <b>Options – Mouse Test</b>, and you enter another name with
<b>Options – Input Name</b>.</p>
""",
        "startseite": """
[[Start|The home screen: the current lesson, the buttons for the work steps and the methods]]
<p>Whenever no exercise is running, Lesmora shows the <b>home screen</b>. Everything you
need is in one place:</p>
<ul>
<li>At the top you see the <b>book</b> and the <b>lesson</b> you are working on: the
lesson's name, its clef, its key and its level. A small picture of a staff shows which notes
the lesson uses.</li>
<li>Three big buttons start the three work steps: <b>Learn and see</b>, <b>Practice</b> and
<b>Examination</b>.</li>
<li>Below them you choose the method: <b>Single Notes</b>, <b>Scrolling Notes</b> or
<b>Guess Words</b>. A rhythm lesson offers <b>Rhythm</b> only; for
every other lesson that button is greyed.</li>
<li><b>Choose a lesson…</b> opens the lesson browser, where you pick another lesson.</li>
</ul>
<p>The first time, you also find a hint there: "Pick a lesson, then press Practice. Answer
with the buttons, the letters C–B on your keyboard, the piano, or a MIDI keyboard."</p>
<p>Every button on the home screen does exactly what the matching menu entry at the top
does, so use whichever you like. You come back here after each exercise, for example when
you close a result page with the cross or when you have chosen a new lesson.</p>
<p class="tipp">For parents: the home screen always shows the lesson your child is working
on. One look tells you where they are.</p>
""",
        "bildschirm": """
[[Bildschirm|The screen in practice with scrolling notes, the counters and the piano]]
<p>While you practise, the screen looks like this:</p>
<ul>
<li><b>The note paper</b> at the top left, with the staff. The notes you have to name
appear here. Above them it says what you are doing, for example "Training: What notes are
these?". The note whose turn it is has a green background.</li>
<li><b>The counters</b> at the top right. In practice they show <b>Time</b>, <b>Right</b>
and <b>Wrong</b>. In the examination they show the time, the <b>Questions</b> left and the
<b>Lives</b> left.</li>
<li><b>The piano</b> at the bottom, or the <b>button field</b> with 21 buttons for the note
names. Which one you get depends on the method.</li>
<li><b>The menus</b> at the very top: <b>Start</b>, <b>Method</b> and <b>Options</b>.</li>
</ul>
<p>You can drag the piano, the button field and the staff to another place with the mouse.
The small <b>Zoom</b> button on the left of the piano makes it bigger. After a few clicks it
is back to the size it started with.</p>
<p>This is what the menus hold:</p>
<ul>
<li><b>Start</b>: <b>Select exercise</b>, <b>Change exercise book</b>, <b>Create
exercise</b> and <b>Exit</b>.</li>
<li><b>Method</b>: <b>Single Notes</b>, <b>Scrolling Notes</b>, <b>Guess Words</b> and
<b>Rhythm</b>;
below them the <b>Work steps</b> <b>1. Learn and see</b>, <b>2. Practice</b>,
<b>3. Examination</b>, and at the bottom <b>Stop</b>. <b>Dictation</b> is grey: it does not
exist yet.</li>
<li><b>Options</b>: <b>Info about Lesmora</b>, <b>Settings</b>, <b>Corvello website</b> (the
maker's web site), <b>Help</b> (this manual),
<b>Progress</b>, <b>Input Name</b>, <b>Analyse Student Code</b> and <b>Mouse Test</b>.</li>
</ul>
<p><b>Stop</b> ends any exercise and takes you back to the home screen.</p>
""",
        "methoden": """
<p>The method decides how the notes come to you. Choose it on the home screen or in the
<b>Method</b> menu:</p>
<ul>
<li><b>Single Notes</b>: one note after another appears on a small staff. You answer with
the button field, the 21 buttons with the note names. The octave does not matter here: a C
is a C, high or low.</li>
<li><b>Scrolling Notes</b>: the notes move from right to left in whole bars, just like a
real piece of music. In some lessons you play with both hands on two staves. You answer on
the piano.</li>
<li><b>Guess Words</b>: a word is written in notes. Read the notes and type the letters
on the keyboard, one after the other. The words are German ones, such as "Badegast" (a
bather), and in German the note B is called H, so you type H for it. This is great fun once
you know a few notes.</li>
</ul>
<p>Then there is the method <b>Rhythm</b>. Here what counts is not only which note comes,
but above all <i>when</i> you play it. You can read all about it under <a
href="#rhythmus">Reading and playing rhythm</a>.</p>
[[Einzelnoten|Single notes: one note on a small staff and the field of 21 note-name buttons]]
""",
        "arbeitsschritte": """
<p>Each method has work steps. You find them as big buttons on the home screen, and in the
<b>Method</b> menu under <b>Work steps</b>:</p>
<ol>
<li><b>Learn and see</b>: all the notes of the lesson are shown. Every note you play is
written down and named, whatever you play it with. There is no clock and there are no
mistakes here. Just look, try and listen! This step always uses scrolling notes.</li>
<li><b>Practice</b>: now you train. The clock runs, and Lesmora counts your right and wrong
answers. Notes you often mix up come more often, so you practise exactly what is still
hard.</li>
<li><b>Examination</b>: show what you can do! Read more under
<a href="#pruefung">The examination and your result</a>.</li>
</ol>
[[Lernen|Learn and see: the note you played stands on the staff with its name]]
<p>Not every method has all three steps. <b>Single Notes</b> has practice and the
examination; <b>Guess Words</b> has practice only.</p>
<p class="tipp">The best way to practise: start with <b>Learn and see</b> until you know the
notes. Then practise for a few days, ten minutes a day. When practice goes well, try the
examination.</p>
""",
        "antworten": """
<p>There are four ways to answer. Use the one you like best; you may even switch in the
middle of an exercise.</p>
<ol>
<li><b>The button field</b>: 21 buttons, one for every note name. Those are the seven
letters C, D, E, F, G, A and B, each also with a flat and with a sharp, for example Cb, C
and C#. Click the name of the note. Grey buttons are not used in the lesson. A wrong answer
turns red. If you miss twice in practice, a green button shows you the right answer.</li>
<li><b>The computer keyboard</b>: just type the letter: C, D, E, F, G, A or B. Hold the
<b>up</b> arrow key at the same time for a sharp: C becomes C#. Hold the <b>down</b> arrow
key for a flat: D becomes Db. Lesmora also takes H for B, because that is its German
name.</li>
<li><b>The piano on the screen</b>: click the key. It sounds, and your answer counts. Here
the octave matters too: play the note exactly where it stands on the staff. Grey keys are
not part of the lesson.</li>
<li><b>A MIDI keyboard</b>: play the note on your keyboard or digital piano. How to connect
it is explained under <a href="#midi">Connecting a MIDI keyboard</a>.</li>
</ol>
<p>Every answer is checked at once. A button or key you click also sounds, so you hear
straight away what the note sounds like.</p>
""",
        "rhythmus": """
<p>Reading music means knowing not only <i>which</i> note comes but also <i>when</i> it
comes. You practise that with the method <b>Rhythm</b> in the <b>Method</b> menu. You can
choose it as soon as a lesson from the book <b>Rhythm</b> is set: choose the book
<b>Rhythm</b> under <b>Start – Change exercise book</b> and a lesson in it. While a rhythm
lesson is set, the other methods are grey, and the three big buttons of the home screen
start the rhythm.</p>
<p>The book starts very slowly with quarter notes and half notes in 4/4. Then come rests,
whole notes, 2/4 and 3/4 time, eighth notes, dotted notes, ties, sixteenth notes, 6/8 and
3/8 time, triplets and syncopation. In the last lessons you play rhythm and notes together.
A metronome clicks all the time. The first click of every bar sounds higher: that is beat
one.</p>
<h3>The note values</h3>
<p>A <b>quarter note</b> lasts one beat, a <b>half note</b> two and a <b>whole note</b>
four. Two <b>eighth notes</b> fit into one quarter note, and so do four <b>sixteenth
notes</b>. A dot after a note makes it half as long again: a dotted half note lasts three
beats. A tie joins two notes into one long note that you play only once. In a
<b>triplet</b> three eighth notes share one quarter-note beat. In 6/8 you count two big
beats of three eighth notes each. Every note has its <b>rest</b>: there you play nothing,
but you keep counting.</p>
<h3>Learn and see</h3>
<p>Lesmora plays the bars to you with the metronome. A thin upright line moves through the
notes and shows where the music is. Listen, read along and count quietly: "one – two –
three – four", and with eighth notes "one and two and".</p>
<h3>Practice</h3>
<p>First the metronome clicks one whole bar on its own. That is the count-in: count along,
but don't play yet. Then you play the bar in time. Every note is one tap: press the
<b>space bar</b>, any key of your MIDI keyboard, or click on the staff with the mouse. If
you answer with a microphone, you can also clap or tap on the table. In the lessons with
notes you play the right note, and exactly at the right time.</p>
[[Rhythmus|A bar that was played: green, orange and red marks above the notes and a red ring around a missed note]]
<p>Above every note a small mark shows how well you hit it:</p>
<ul>
<li>a <b>green tick</b>: on time. Well done!</li>
<li>an <b>orange tick</b> to the left of the note: too early; to the right: too late. The
farther the tick is from the middle, the more you were off.</li>
<li>a <b>red ring</b> around the note: missed, you did not play this note.</li>
<li>a <b>red tick</b> where no note begins: one tap too many, for example on a tie or in a
rest.</li>
</ul>
<p>The counters count the right and the wrong taps. Then the next bar comes, again with a
count-in. If the bar was clean, the tempo gets a little faster. If a lot went wrong, it
gets slower again. So you always practise at the tempo that suits you right now.</p>
<h3>Examination</h3>
<p>After one bar of count-in you play a row of bars without a break, at a fixed tempo:
8, 12 or 16 bars, depending on the level. Every note is a question. A missed note, a tap
too many or a wrong note costs a life. Then the result page comes with its rating and, if
needed, the secret code for teachers, just as in the other examinations (see
<a href="#pruefung">The examination and your result</a>).</p>
<p class="tipp">Tips from your teacher: always count along, out loud at first. Listen for
the first, higher click, because that is beat one. With headphones or a MIDI keyboard
Lesmora measures most exactly. A Bluetooth speaker or wireless headphones bring the sound to
your ear too late, and then it looks as if you were late. Use headphones with a cable or
the computer's own speakers instead.</p>
""",
        "lektion": """
<p>Lessons live in <b>exercise books</b>. Lesmora comes with several books, from the basic
course and the keys to the clefs of viola, cello, guitar and double bass, the minor keys, and
the first notes for your own instrument: recorder, flute, clarinet, saxophone, trumpet, horn,
violin, viola, cello, guitar, bass guitar or your voice. In the
<b>Start</b> menu, <b>Select exercise</b> opens the book you are practising with. On the
home screen, <b>Choose a lesson…</b> does the same.</p>
[[Lektionen|The lesson browser: the lessons on the left, the preview with the notes on the right]]
<p>On the left is the list of lessons, on the right the preview. It shows the name, a short
description, the level, the key and the staff. It also tells you how many questions, how
much time and how many lives the examination has, and a small staff shows all the notes of
the lesson. <b>All</b>, <b>Beginners</b>, <b>Intermediates</b> and <b>Experts</b> show only
the lessons that suit you.</p>
<ul>
<li>Click a lesson, then click <b>OK</b>. A double-click on the lesson works too.</li>
<li>If the lesson lets you choose the staff, pick <b>Violin</b> (the treble staff),
<b>Bass</b>, or both, at the bottom.</li>
<li>If the lesson lets you choose the key, the <b>circle of fifths</b> appears. Click the
key you want to practise in.</li>
<li>The <b>Esc</b> key closes the window and changes nothing.</li>
</ul>
[[Quintenzirkel|The circle of fifths: click the key here]]
<p><b>Change exercise book</b> in the <b>Start</b> menu lists all the <b>exercise
books</b>. Pick a book and click <b>OK</b> to see its lessons. A new book brings new
lessons, and your settings and your progress stay as they are.</p>
""",
        "assistent": """
<p>Would you like to practise exactly the notes of your new piano piece? Then build a lesson
of your own! Choose <b>Create exercise</b> in the <b>Start</b> menu. The <b>exercise
creation wizard</b> takes you step by step through everything a lesson needs:</p>
<ol>
<li>the key, and which sharps and flats may appear;</li>
<li>the staves: treble only, bass only, or both;</li>
<li>the notes themselves: you switch them on and off on a piano;</li>
<li>a preview of your notes;</li>
<li>the biggest jump between two notes, when the exercise ends, whether it is for both
hands, and who it is meant for;</li>
<li>last of all, a name and a short description.</li>
</ol>
[[Assistent|The exercise creation wizard: switch the notes of the lesson on and off on the piano]]
<p><b>Continue</b> and <b>Back</b> move through the steps, and <b>Help</b> opens this
manual. The bar at the bottom shows how far you have got. At the end Lesmora saves the
lesson in the book <b>My lessons</b> and tells you where it is. You find it there any time
with <b>Change exercise book</b>. The book holds up to 99 lessons of your own.</p>
<p class="tipp">For parents and teachers: the wizard is a good way to prepare the notes of a
new piece before your child opens it for the first time.</p>
""",
        "pruefung": """
<p>Start the examination with the big <b>Examination</b> button on the home screen, or with
<b>3. Examination</b> in the <b>Method</b> menu. First a countdown counts down six seconds,
with six tones. Take a breath and get your hand ready. Then off you go:</p>
[[Countdown|The countdown before the examination]]
<ul>
<li>The <b>Time</b> runs backwards. Every right answer gives you a tiny bit of time
back.</li>
<li>The <b>Questions</b> go down with every right answer. The first mistake on a note adds
a question.</li>
<li>Every mistake costs a <b>life</b>.</li>
</ul>
[[Pruefung|The examination running: the counters show time, questions and lives]]
<p>The examination ends when all questions are answered, when the lives are used up or when
the time is over. Then Lesmora shows the <b>result page</b>: how many notes were right, your
mistakes, the time, and a verdict from "First class performance" down to "Very poor/fail".
At the end a chord sounds.</p>
[[Ergebnis|The result page of a passed examination]]
<p>You have passed when you answered all the questions within the allowed time, before your
lives ran out. The faster you are, the better the verdict. Didn't make it this time? That's
fine. Practise a little more and try again.</p>
<p><b>OK</b> starts the next examination straight away, with the countdown again. Close the
page with the cross at the top to go back to the home screen.</p>
<h3>Your result for your teacher</h3>
<p>After every examination, Lesmora sends your result to your teacher's <b>result
server</b>, if there is one. If you passed, the result page says it has arrived.</p>
<p>If the server cannot be reached just now, for example because there is no internet,
Lesmora keeps the result. It sends it at the next start or the next examination, in the
right order and only once. The result page then says that your result will be sent when the
server is reachable.</p>
<p>If the result of a passed examination does not arrive at once, the page also shows a
<b>Secret Code for teacher</b>: capital letters in groups joined by dashes. Copy it carefully and give it to
your teacher. The code holds everything that matters: your name, the lesson, the date, the
time and your mistakes. A check letter at the end shows whether you made a slip while
copying it.</p>
""",
        "fortschritt": """
<p><b>Options – Progress</b> shows you what you can already do. Lesmora remembers every
answer in practice and in the examination, separately for each first name.</p>
[[Fortschritt|The progress page: every note you were asked, with right answers and answer time]]
<ul>
<li><b>Notes of the last 30 days</b>: every note you were asked stands on a staff. Under it
you see your right answers in percent and your median answer time. The greener the box, the
better you know the note; the redder, the more practice it needs.</li>
<li><b>Practise these notes</b>: the notes you find hardest. Take these on next.</li>
<li><b>Accuracy and median answer time per week</b>: the bars show how many answers were
right, the line shows how fast you were. You can watch yourself get better week by
week.</li>
<li><b>Examination ratings per lesson</b>: your examinations, lesson by lesson.</li>
</ul>
<p>At the bottom of the page you find <b>The whole history as CSV</b>. It gives you all your
answers as a file that opens in a spreadsheet program, for example. Lesmora saves the file
where you want it, or shows you the folder it is in.</p>
<p>The <b>Clear history</b> button deletes the whole history of your first name. So that
this never happens by accident, Lesmora asks first: only a second click on <b>Clear
history</b> really deletes it. <b>OK</b> keeps everything.</p>
<p class="tipp">For parents: the progress page shows you how regularly and how well your
child has practised, even without a teacher or a server.</p>
""",
        "einstellungen": """
<p><b>Options – Settings</b> has four pages. Choose them with the four pictures at the top:
<b>1</b>, <b>2</b>, <b>IN</b> and <b>OUT</b>. Every change works at once and is saved at
once. <b>OK</b> or the <b>Esc</b> key closes the window.</p>
[[Einstellungen|The first page of the settings: instrument, note names, octaves, note lengths and language]]
<ul>
<li><b>Page 1</b>: for the instrument, <b>Fitting Piano</b> shows only as many keys as the
lesson needs, and <b>6 Octave Piano</b> always shows the big piano. Under <b>Note name</b>
you choose whether notes are called "C Cis Des …", "C C# Db …" or "Do Do# Reb …". The
<b>Octave designation</b> sets how octaves are written, for example c' or C4. The <b>Note
Length</b> boxes decide which note values the scrolling notes use. <b>Language/Sprache</b>
switches between English and German.</li>
<li><b>Page 2</b> is the teacher page, with <b>Teacher ID</b>, <b>Result server</b> and
<b>List key</b>. Your teacher is the best person to fill it in; see
<a href="#lehrer">For teachers</a>.</li>
<li><b>IN</b>: how do you answer? With the <b>Computer</b> (mouse and keyboard) or with
<b>MIDI IN</b> (a keyboard instrument). There is also the device in the <b>MIDI Input</b>
list, the <b>Midi In channel</b> and an input test with a traffic light.</li>
<li><b>OUT</b>: where does the sound come from? From the computer (<b>Audio Out</b>, with a
list of your speakers and headphones) or over MIDI (<b>MIDI Output</b>). There is also the
instrument, the <b>Midi Out channel</b>, <b>Key sound on</b> and the <b>Test</b> button,
which plays a scale.</li>
</ul>
""",
        "midi": """
<ol>
<li>Connect the keyboard with a USB cable (or a MIDI adapter) and switch it on, best before
you start Lesmora.</li>
<li>Open <b>Options – Settings</b> and click <b>IN</b> at the top.</li>
<li>Choose <b>MIDI IN</b>, and your keyboard in the <b>MIDI Input</b> list.</li>
<li>Play a key. The <b>traffic light</b> of the input test turns green, and next to it you
read which note arrived.</li>
</ol>
[[MidiIn|The IN page of the settings: MIDI input, channel and traffic light]]
<h3>Nothing arrives?</h3>
<ul>
<li>Is the keyboard switched on, and is the cable plugged in firmly? Some keyboards have a
USB socket of their own for MIDI.</li>
<li>Is the keyboard in the list? If not: quit Lesmora, plug the keyboard in again and start
Lesmora again.</li>
<li>Does the light stay red? Set the <b>Midi In channel</b> to the channel the keyboard
sends on (usually 1).</li>
<li>On Linux the keyboard needs ALSA or a running JACK server. If in doubt, ask a grown-up
who knows the computer well.</li>
</ul>
""",
        "mikrofon": """
<p>You can answer with your own instrument too: an acoustic piano, a recorder, a flute, a
violin, a guitar – or your voice. Lesmora listens through a microphone and hears which note
you play or sing. Each note counts once, at the moment you start it: holding it, letting it
ring or a little vibrato never count again. Play the same note again and it counts again.</p>
<h3>Setting up the microphone</h3>
<ol>
<li>Plug in the microphone (or use the one built into your computer or headset).</li>
<li>Open <b>Options – Settings</b> and click <b>IN</b> at the top.</li>
<li>Choose <b>Audio In</b>, and your microphone in the <b>Audio Input</b> list. Lesmora
listens at once and remembers your choice. If <b>Audio In</b> cannot be chosen, the page
says why: the computer has no microphone Lesmora can use.</li>
</ol>
[[Mikrofon|The IN page with the microphone check: the level, the note heard and the traffic light]]
<h3>The microphone check</h3>
<p>On the right of the IN page is the <b>Microphone check</b>. The bar shows how loud Lesmora
hears you, and the words below it tell you whether the level is good, too quiet, too loud
(then the sound clips) or only noise. Play or sing a note: the traffic light turns green, and
next to it you read the note Lesmora heard, with its octave and how many cents it was off
(a cent is a hundredth of a semitone). With <b>Sensitivity</b> you set how quiet a note may
be and still count: move it to the left in a noisy room, to the right for a soft
instrument.</p>
<p>Tick <b>Any octave</b> if you sing and your voice sits an octave away from the notes on
the staff. Then only the note name counts, not the octave. Children and men often need
this.</p>
<h3>Headphones or not?</h3>
<p>Lesmora plays sounds itself: the key tones, the countdown, the closing chord. With
headphones the microphone never hears them. Without headphones it does – but Lesmora knows
when it plays, and does not take its own sound for your answer. For that it must know how
long its sound needs to come back through the room. Click <b>Measure</b>: Lesmora plays four
tones and listens for them. Keep quiet meanwhile. The time it measured stands next to
<b>Delay (ms)</b>; you can also set it by hand. If the words say the tones were not heard
back, turn the loudspeakers up and measure again.</p>
<h3>Nothing is heard?</h3>
<ul>
<li>Does the bar stay empty? Then the microphone is muted, or another microphone is chosen.
Check the list and the sound settings of your computer.</li>
<li>Do the words say <b>Too quiet</b>? Play louder, move closer, or move <b>Sensitivity</b>
to the right.</li>
<li>Do they say <b>Only noise is heard</b>? A fan, a radio or talking is too loud. Make the
room quieter or move <b>Sensitivity</b> to the left.</li>
<li>Does it say the sound clips? Move the microphone further away or turn its level down.</li>
<li>If the microphone is unplugged while you practise, Lesmora says so once and you answer
with the computer keyboard again until you choose <b>Audio In</b> once more.</li>
</ul>
""",
        "lehrer": """
<p>This part is for teachers, and for parents who want to collect examination results.
Children are welcome to read along.</p>
<h3>Setting up the result server</h3>
<p>The result server is called <b>lesmora-server</b>. It receives the results that your
pupils' programs send after an examination, and shows them to you on a web page, the
<b>dashboard</b>. This is how you set it up:</p>
<ol>
<li>Install the package <b>lesmora-server</b> on a computer in the school network, or at
home. The server then runs as a service and listens on port 80. You can change the port in
<b>/etc/default/lesmora-server</b>.</li>
<li>The installation makes a random <b>dashboard key</b> and writes it to the file
<b>/etc/lesmora-server/dashboard-key</b>. Read it with
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. It is your password for the dashboard,
so do not give it to your pupils.</li>
<li>On every pupil's computer, open <b>Options – Settings</b>, page 2, and type the
server's address into <b>Result server</b>, in the form <b>host:port</b>. For example:
<b>musicroom:80</b> or <b>192.168.1.20:8080</b>. Without a port, Lesmora uses port 80. If
the field stays empty, Lesmora looks for the computer <b>lesmora-code.local</b>.</li>
<li>Put your teacher number into <b>Teacher ID</b> (digits only). It travels with every
result, so you can find your own pupils on the dashboard.</li>
<li>On your own computer, also enter the dashboard key as the <b>List key</b>. Then your
Lesmora may fetch the list of results from the server.</li>
</ol>
[[Lehrer|The teacher page of the settings: Teacher ID, result server and list key]]
<h3>The dashboard</h3>
<p>Open the server's address in a web browser, for example <b>http://musicroom/</b>. The
dashboard asks for the key. After that you stay logged in for twelve hours, or until you
click <b>Log out</b>. You see:</p>
<ul>
<li>a table of all results: when it was received, learner, book, lesson, key, staff, date,
time, rating, mistakes, and whether the examination was passed;</li>
<li>filters by teacher number, learner and dates, with a short summary above: how many
results, how many passed, how many learners, and the average rating;</li>
<li>the mouse times of each learner from the mouse test;</li>
<li>a <b>Download CSV</b> button for all the results as a table;</li>
<li>a form where you type in a secret code by hand.</li>
</ul>
<p>The rating shows the verdict of the result page together with a number. 100 means the
examination was finished in exactly the allowed time; more than 100 means faster, and
better.</p>
<h3>A code typed by hand</h3>
<p>If the server could not be reached during the examination, the child brings you the
<b>Secret Code for teacher</b> from the result page. Type it into the dashboard's form: it
is decoded and stored like any other result. Or type it into Lesmora itself with
<b>Options – Analyse Student Code</b>. Lesmora then shows the name, lesson, date, time,
performance and mistakes. If a code is too short or was copied wrongly, Lesmora notices and
tells you.</p>
<p>With the list key entered, Lesmora also fetches the server's list. Under <b>Analyse
Student Code</b> you then step through the results with the buttons at the bottom.</p>
""",
        "dateien": """
<p>Lesmora keeps its files in a folder of its own:
<b>~/.local/share/Corvello/Lesmora/</b> (in your home folder; the dot hides it). In it you
find:</p>
<ul>
<li><b>Lesmora.Ini</b>: your settings and your first name.</li>
<li><b>Lektionen.ini</b>: the exercise book you are practising with.</li>
<li><b>EigeneLektionen.ini</b>: your own lessons from the wizard.</li>
<li><b>Verlauf.sqlite</b>: your answers, for the progress page.</li>
<li><b>Bewertung.html</b>: the page of your last examination.</li>
<li>This manual, the info page and their pictures. They are written anew at every
start.</li>
</ul>
<p class="tipp">If you delete the folder, Lesmora starts again from the very beginning, and
your own lessons and your progress are gone too.</p>
"""},
}
