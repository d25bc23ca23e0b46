"""Le mode d'emploi en français : écrit pour l'enfant qui apprend à lire les notes, et pour
ses parents. Une image s'écrit [[Nom|texte de remplacement]] et devient
assets/Anleitung-Nom-fr.png."""

FR = {
    "lang": "fr", "suffix": "-fr", "title": "Lesmora – Mode d'emploi", "contents": "Sommaire",
    "top": "retour en haut",
    "intro": "Lesmora t'aide à apprendre à lire les notes – si bien que bientôt tu reconnaîtras "
             "une note au premier coup d'œil. Le programme te montre une note et tu dis "
             "laquelle c'est : avec la souris, avec le clavier de l'ordinateur, sur le piano de "
             "l'écran ou sur un vrai clavier. Ce mode d'emploi est pour toi et pour tes parents : "
             "pourquoi ne pas le lire ensemble ? La dernière partie est pour les professeurs.",
    "names": {
        "start": "Le tout premier démarrage",
        "startseite": "L'écran d'accueil",
        "bildschirm": "L'écran pendant que tu t'entraînes",
        "methoden": "Les méthodes",
        "arbeitsschritte": "Les trois étapes",
        "antworten": "Quatre façons de répondre",
        "rhythmus": "Lire et jouer le rythme",
        "lektion": "Les leçons et les livres",
        "assistent": "Créer tes propres leçons",
        "pruefung": "L'examen et ton résultat",
        "fortschritt": "Tes progrès",
        "einstellungen": "Les réglages",
        "midi": "Brancher un clavier MIDI",
        "mikrofon": "Répondre avec un micro",
        "lehrer": "Pour les professeurs : le serveur des résultats et le tableau de bord",
        "dateien": "Où Lesmora range ses fichiers"},
    "body": {
        "start": """
<p>La toute première fois que Lesmora démarre, il regarde la langue de ton ordinateur. Si
ton ordinateur parle français, Lesmora parle français ; s'il parle une langue que Lesmora ne
connaît pas, il parle anglais. Les livres de leçons viennent eux aussi dans ta langue. Tu
peux changer de langue quand tu veux : ouvre <b>Options – Réglages</b> et choisis-la dans la
liste <b>Language/Sprache</b> de la première page. Lesmora s'en souvient pour la fois
suivante.</p>
<p>Ensuite, Lesmora te demande ton <b>prénom</b>. Écris-le et clique sur <b>Terminé</b>. Le
prénom doit avoir au moins trois lettres de A à Z, sans espace, sans chiffre et sans lettre
accentuée : Zoé s'écrit donc ZOE. Lesmora demande le prénom à chaque démarrage. Ainsi, frères
et sœurs peuvent se partager un ordinateur, et chacun garde ses propres progrès.</p>
<p>Si le prénom est nouveau, un petit <b>Test de la souris</b> suit. Il y a trois boutons
côte à côte, et l'un d'eux dit <b>ICI</b>. Clique toujours sur le bouton qui dit ICI, onze
fois de suite. Le mot saute sur un autre bouton après chaque clic. Lesmora apprend ainsi à
quelle vitesse tu te sers de la souris. Pas d'inquiétude, ce test-là, personne ne peut le rater !
Tu peux le refaire plus tard avec <b>Options – Test de la souris</b>, et tu changes de prénom
avec <b>Options – Écrire ton prénom</b>.</p>
""",
        "startseite": """
[[Start|L'écran d'accueil : la leçon en cours, les boutons des étapes et des méthodes]]
<p>Quand aucun exercice n'est en cours, Lesmora montre l'<b>écran d'accueil</b>. Tout ce dont
tu as besoin s'y trouve :</p>
<ul>
<li>En haut, tu vois le <b>livre</b> et la <b>leçon</b> que tu travailles : le nom de la
leçon, sa clé, sa tonalité et son niveau. Une petite portée montre les notes que la leçon
utilise.</li>
<li>Trois grands boutons lancent les trois étapes : <b>Apprendre et voir</b>,
<b>Entraînement</b> et <b>Examen</b>.</li>
<li>En dessous, tu choisis la méthode : <b>Notes isolées</b>, <b>Notes qui défilent</b> ou
<b>Mots à deviner (allemand)</b>. Une leçon de rythme ne propose que <b>Rythme</b> ; pour
toutes les autres leçons, ce bouton est grisé.</li>
<li><b>Choisir une leçon…</b> ouvre la liste des leçons, où tu prends une autre leçon.</li>
</ul>
<p>La première fois, tu y trouves aussi un conseil : « Choisis une leçon, puis appuie sur
Entraînement. Réponds avec les boutons, les touches 1 à 7 pour Do à Si (maintiens ↑ pour ♯,
↓ pour ♭), le piano ou un clavier MIDI. »</p>
<p>Chaque bouton de l'écran d'accueil fait exactement la même chose que l'entrée du menu
correspondante, tout en haut : prends ce que tu préfères. Tu reviens ici après chaque
exercice, par exemple quand tu fermes une page de résultat avec la croix ou quand tu as
choisi une nouvelle leçon.</p>
<p class="tipp">Pour les parents : l'écran d'accueil montre toujours la leçon que votre
enfant travaille. Un coup d'œil suffit pour savoir où il en est.</p>
""",
        "bildschirm": """
[[Bildschirm|L'écran pendant l'entraînement avec les notes qui défilent, les compteurs et le piano]]
<p>Pendant que tu t'entraînes, l'écran ressemble à ceci :</p>
<ul>
<li><b>Le papier à musique</b> en haut à gauche, avec la portée. C'est là qu'apparaissent
les notes que tu dois nommer. Au-dessus, il est écrit ce que tu es en train de faire, par
exemple « Entraînement : quelles sont ces notes ? ». La note dont c'est le tour a un fond
vert.</li>
<li><b>Les compteurs</b> en haut à droite. À l'entraînement, ils montrent le <b>Temps</b>,
les notes <b>Justes</b> et les notes <b>Fausses</b>. À l'examen, ils montrent le temps, les
<b>Questions</b> qui restent et les <b>Vies</b> qui restent.</li>
<li><b>Le piano</b> en bas, ou bien le <b>champ de boutons</b> avec 21 boutons pour les noms
des notes. Tu as l'un ou l'autre selon la méthode.</li>
<li><b>Les menus</b> tout en haut : <b>Démarrer</b>, <b>Méthode</b> et <b>Options</b>.</li>
</ul>
<p>Tu peux faire glisser le piano, le champ de boutons et la portée à un autre endroit avec
la souris. Le petit bouton <b>Zoom</b> à gauche du piano l'agrandit. Après quelques clics,
il reprend sa taille du début.</p>
<p>Voici ce que contiennent les menus :</p>
<ul>
<li><b>Démarrer</b> : <b>Choisir un exercice</b>, <b>Changer de livre</b>, <b>Créer un
exercice</b> et <b>Quitter</b>.</li>
<li><b>Méthode</b> : <b>Notes isolées</b>, <b>Notes qui défilent</b>, <b>Mots à deviner
(allemand)</b> et <b>Rythme</b> ; en dessous, les <b>Étapes</b> <b>1. Apprendre et voir</b>,
<b>2. Entraînement</b>, <b>3. Examen</b>, et tout en bas <b>Stop</b>. <b>Dictée</b> est
grisée : elle n'existe pas encore.</li>
<li><b>Options</b> : <b>À propos de Lesmora</b>, <b>Réglages</b>, <b>Site web de Corvello</b>
(le site web de l'éditeur), <b>Aide</b> (ce mode d'emploi), <b>Progrès</b>, <b>Écrire ton
prénom</b>, <b>Lire le code d'un élève</b> et <b>Test de la souris</b>.</li>
</ul>
<p><b>Stop</b> arrête n'importe quel exercice et te ramène à l'écran d'accueil.</p>
""",
        "methoden": """
<p>La méthode décide comment les notes arrivent. Choisis-la sur l'écran d'accueil ou dans le
menu <b>Méthode</b> :</p>
<ul>
<li><b>Notes isolées</b> : les notes apparaissent l'une après l'autre sur une petite portée.
Tu réponds avec le champ de boutons, les 21 boutons avec les noms des notes. Ici, l'octave
ne compte pas : un Do est un Do, qu'il soit aigu ou grave.</li>
<li><b>Notes qui défilent</b> : les notes avancent de droite à gauche en mesures entières,
comme dans un vrai morceau de musique. Dans certaines leçons, tu joues à deux mains sur deux
portées. Tu réponds sur le piano.</li>
<li><b>Mots à deviner (allemand)</b> : un mot est écrit en notes. Lis les notes et tape les
lettres sur le clavier, l'une après l'autre. Les mots sont allemands, par exemple
« Badegast » (un baigneur), et les lettres sont les noms allemands des notes : C pour Do,
D pour Ré, E pour Mi, F pour Fa, G pour Sol, A pour La et H pour Si. C'est très amusant dès
que tu connais quelques notes.</li>
</ul>
<p>Il y a aussi la méthode <b>Rythme</b>. Là, ce qui compte n'est pas seulement quelle
note vient, mais surtout <i>quand</i> tu la joues. Tout est expliqué dans <a
href="#rhythmus">Lire et jouer le rythme</a>.</p>
[[Einzelnoten|Notes isolées : une note sur une petite portée et le champ des 21 boutons des noms de notes]]
""",
        "arbeitsschritte": """
<p>Chaque méthode a des étapes. Tu les trouves en grands boutons sur l'écran d'accueil, et
dans le menu <b>Méthode</b> sous <b>Étapes</b> :</p>
<ol>
<li><b>Apprendre et voir</b> : toutes les notes de la leçon sont montrées. Chaque note que
tu joues est écrite et nommée, quelle que soit la façon dont tu la joues. Ici, pas de
chronomètre et pas de fautes. Regarde, essaie et écoute ! Cette étape utilise toujours les
notes qui défilent.</li>
<li><b>Entraînement</b> : maintenant, tu t'entraînes. Le temps tourne, et Lesmora compte
tes réponses justes et fausses. Les notes que tu confonds souvent reviennent plus souvent :
tu travailles exactement ce qui est encore difficile.</li>
<li><b>Examen</b> : montre ce que tu sais faire ! Pour en savoir plus, lis
<a href="#pruefung">L'examen et ton résultat</a>.</li>
</ol>
[[Lernen|Apprendre et voir : la note que tu as jouée est écrite sur la portée avec son nom]]
<p>Toutes les méthodes n'ont pas les trois étapes. <b>Notes isolées</b> a l'entraînement et
l'examen ; <b>Mots à deviner</b> n'a que l'entraînement.</p>
<p class="tipp">La meilleure façon de travailler : commence par <b>Apprendre et voir</b>
jusqu'à ce que tu connaisses les notes. Puis entraîne-toi quelques jours, dix minutes par
jour. Quand l'entraînement marche bien, essaie l'examen.</p>
""",
        "antworten": """
<p>Il y a quatre façons de répondre. Prends celle que tu préfères ; tu peux même changer au
milieu d'un exercice.</p>
<ol>
<li><b>Le champ de boutons</b> : 21 boutons, un pour chaque nom de note. Ce sont les sept
notes Do, Ré, Mi, Fa, Sol, La et Si, chacune aussi avec un bémol et avec un dièse, par
exemple Do♭, Do et Do♯. Clique sur le nom de la note. Les boutons gris ne servent pas dans
la leçon. Une mauvaise réponse devient rouge. Si tu te trompes deux fois à l'entraînement,
un bouton vert te montre la bonne réponse.</li>
<li><b>Le clavier de l'ordinateur</b> : tape le chiffre de la note, de 1 pour Do à 7 pour
Si (1 Do, 2 Ré, 3 Mi, 4 Fa, 5 Sol, 6 La, 7 Si). Maintiens en même temps la flèche <b>vers le
haut</b> pour un dièse : Do devient Do dièse. Maintiens la flèche <b>vers le bas</b> pour un
bémol : Ré devient Ré bémol. Les lettres des noms anglais marchent aussi : C pour Do, D pour
Ré, E pour Mi, F pour Fa, G pour Sol, A pour La et B pour Si.</li>
<li><b>Le piano de l'écran</b> : clique sur la touche. Elle sonne, et ta réponse compte. Ici,
l'octave compte aussi : joue la note exactement à la hauteur où elle est écrite sur la
portée. Les touches grises ne font pas partie de la leçon.</li>
<li><b>Un clavier MIDI</b> : joue la note sur ton clavier ou ton piano numérique. Comment le
brancher, tu le trouves sous <a href="#midi">Brancher un clavier MIDI</a>.</li>
</ol>
<p>Chaque réponse est vérifiée tout de suite. Un bouton ou une touche sur lesquels tu
cliques sonnent aussi : tu entends aussitôt comment sonne la note.</p>
""",
        "rhythmus": """
<p>Lire la musique, ce n'est pas seulement savoir <i>quelle</i> note vient, c'est aussi
savoir <i>quand</i> elle vient. C'est ce que tu travailles avec la méthode <b>Rythme</b>
du menu <b>Méthode</b>. Tu peux la choisir dès qu'une leçon du livre <b>Rythme</b> est
réglée : choisis le livre <b>Rythme</b> dans <b>Démarrer – Changer de livre</b>, puis une
leçon de ce livre. Tant qu'une leçon de rythme est réglée, les autres méthodes sont
grisées, et les trois grands boutons de l'écran d'accueil lancent le rythme.</p>
<p>Le livre commence tout doucement avec des noires et des blanches à 4/4. Viennent ensuite
les silences, la ronde, les mesures à 2/4 et à 3/4, les croches, les notes pointées, les
liaisons, les doubles croches, les mesures à 6/8 et à 3/8, les triolets et les syncopes.
Dans les dernières leçons, tu joues le rythme et les notes ensemble. Un métronome bat la
mesure tout le temps. Le premier clic de chaque mesure est plus aigu : c'est le premier
temps.</p>
<h3>Les valeurs des notes</h3>
<p>Une <b>noire</b> dure un temps, une <b>blanche</b> deux et une <b>ronde</b> quatre.
Deux <b>croches</b> tiennent dans une noire, quatre <b>doubles croches</b> aussi. Un point
après la note l'allonge de la moitié de sa valeur : une blanche pointée dure trois temps.
Une liaison relie deux notes en une seule longue note, que tu ne joues qu'une fois. Dans un
<b>triolet</b>, trois croches se partagent un temps de noire. À 6/8, tu comptes deux grands
temps de trois croches chacun. Chaque note a son silence : le <b>soupir</b> vaut une noire,
le <b>demi-soupir</b> une croche, la <b>demi-pause</b> une blanche et la <b>pause</b> une
ronde. Pendant un silence, tu ne joues rien, mais tu continues de compter.</p>
<h3>Apprendre et voir</h3>
<p>Lesmora te joue les mesures avec le métronome. Un fin trait vertical avance dans les
notes et montre où en est la musique. Écoute, lis en même temps et compte tout bas :
« 1 – 2 – 3 – 4 », et avec des croches « 1 et 2 et ».</p>
<h3>Entraînement</h3>
<p>D'abord, le métronome joue une mesure entière tout seul : c'est la mesure pour rien.
Compte avec lui, mais ne joue pas encore. Ensuite, tu joues la mesure en rythme. Chaque
note est une frappe : appuie sur la <b>barre d'espace</b>, sur n'importe quelle touche de
ton clavier MIDI, ou clique sur la portée avec la souris. Si tu réponds avec un micro, tu peux aussi frapper
dans tes mains ou taper sur la table. Dans les leçons avec des notes, tu
joues la bonne note, et exactement au bon moment.</p>
[[Rhythmus|Une mesure jouée : des traits verts, orange et rouges au-dessus des notes et un cercle rouge autour d'une note manquée]]
<p>Au-dessus de chaque note, un petit signe te montre comment tu l'as jouée :</p>
<ul>
<li>un <b>trait vert</b> : à l'heure. Bravo !</li>
<li>un <b>trait orange</b> à gauche de la note : trop tôt ; à droite : trop tard. Plus le
trait est loin du milieu, plus tu étais à côté.</li>
<li>un <b>cercle rouge</b> autour de la note : manquée, tu ne l'as pas jouée.</li>
<li>un <b>trait rouge</b> là où aucune note ne commence : une frappe de trop, par exemple
sur une liaison ou pendant un silence.</li>
</ul>
<p>Les compteurs comptent les frappes justes et les fausses. Puis vient la mesure suivante,
de nouveau avec une mesure pour rien. Si la mesure était propre, le tempo accélère un peu.
Si beaucoup de choses étaient à côté, il ralentit. Ainsi, tu t'entraînes toujours au tempo
qui te convient en ce moment.</p>
<h3>Examen</h3>
<p>Après une mesure pour rien, tu joues une suite de mesures sans t'arrêter, à un tempo
fixe : 8, 12 ou 16 mesures selon le niveau. Chaque note est une question. Une note manquée,
une frappe de trop ou une fausse note te coûte une vie. Ensuite vient la page de résultat
avec l'appréciation et, si besoin, le code secret pour le professeur, comme pour les autres
examens (voir <a href="#pruefung">L'examen et ton résultat</a>).</p>
<p class="tipp">Les conseils de ton professeur : compte toujours, à voix haute au début.
Écoute le premier clic, plus aigu, car c'est le premier temps. Avec un casque ou un clavier
MIDI, Lesmora mesure le plus précisément. Une enceinte Bluetooth ou un casque sans fil
amènent le son trop tard à ton oreille, et on croirait alors que tu joues en retard. Prends
plutôt un casque avec fil ou les haut-parleurs de l'ordinateur.</p>
""",
        "lektion": """
<p>Les leçons se trouvent dans des <b>livres d'exercices</b>. Lesmora est livré avec
plusieurs livres : du cours de base et des tonalités jusqu'aux clés de l'alto, du
violoncelle, de la guitare et de la contrebasse, les tonalités mineures, et les premières
notes pour ton instrument : flûte à bec, flûte traversière, clarinette, saxophone,
trompette, cor, violon, alto, violoncelle, guitare, guitare basse ou ta voix. Dans le menu
<b>Démarrer</b>, <b>Choisir un exercice</b> ouvre le livre avec lequel tu travailles. Sur
l'écran d'accueil, <b>Choisir une leçon…</b> fait la même chose.</p>
[[Lektionen|La liste des leçons : les leçons à gauche, l'aperçu avec les notes à droite]]
<p>À gauche se trouve la liste des leçons, à droite l'aperçu. Il montre le nom, une courte
description, le niveau, la tonalité et la portée. Il te dit aussi combien de questions, de
temps et de vies l'examen comporte, et une petite portée montre toutes les notes de la
leçon. <b>Tous</b>, <b>Débutants</b>, <b>Intermédiaires</b> et <b>Experts</b> ne montrent
que les leçons qui te conviennent.</p>
<ul>
<li>Clique sur une leçon, puis sur <b>OK</b>. Un double-clic sur la leçon marche aussi.</li>
<li>Si la leçon te laisse choisir la portée, prends en bas <b>Sol</b> (la clé de sol),
<b>Fa</b> (la clé de fa) ou les deux.</li>
<li>Si la leçon te laisse choisir la tonalité, le <b>cercle des quintes</b> apparaît. Clique
sur la tonalité dans laquelle tu veux t'entraîner.</li>
<li>La touche <b>Échap</b> ferme la fenêtre sans rien changer.</li>
</ul>
[[Quintenzirkel|Le cercle des quintes : clique ici sur la tonalité]]
<p><b>Changer de livre</b> dans le menu <b>Démarrer</b> montre tous les <b>livres
d'exercices</b>. Choisis un livre et clique sur <b>OK</b> pour voir ses leçons. Un nouveau
livre apporte de nouvelles leçons, et tes réglages et tes progrès restent comme ils
sont.</p>
""",
        "assistent": """
<p>Tu aimerais travailler exactement les notes de ton nouveau morceau de piano ? Alors
construis ta propre leçon ! Choisis <b>Créer un exercice</b> dans le menu <b>Démarrer</b>.
L'<b>assistant de création</b> te guide pas à pas à travers tout ce dont une leçon a
besoin :</p>
<ol>
<li>la tonalité, et quels dièses et bémols peuvent apparaître ;</li>
<li>les portées : clé de sol seulement, clé de fa seulement, ou les deux ;</li>
<li>les notes elles-mêmes : tu les actives et tu les désactives sur un piano ;</li>
<li>un aperçu de tes notes ;</li>
<li>le plus grand saut entre deux notes, quand l'exercice se termine, s'il est pour les deux
mains, et pour qui il est fait ;</li>
<li>pour finir, un nom et une courte description.</li>
</ol>
[[Assistent|L'assistant de création : active ou désactive sur le piano les notes de la leçon]]
<p><b>Suivant</b> et <b>Retour</b> te font passer d'une étape à l'autre, et <b>Aide</b>
ouvre ce mode d'emploi. La barre du bas montre où tu en es. À la fin, Lesmora enregistre la
leçon dans le livre <b>Mes leçons</b> et te dit où elle se trouve. Tu l'y retrouves à tout
moment avec <b>Changer de livre</b>. Ce livre peut contenir jusqu'à 99 leçons à toi.</p>
<p class="tipp">Pour les parents et les professeurs : l'assistant est un bon moyen de
préparer les notes d'un nouveau morceau avant que l'enfant l'ouvre pour la première
fois.</p>
""",
        "pruefung": """
<p>Lance l'examen avec le grand bouton <b>Examen</b> de l'écran d'accueil, ou avec
<b>3. Examen</b> dans le menu <b>Méthode</b>. D'abord, un compte à rebours de six secondes
se fait entendre, avec six sons. Respire et prépare ta main. Puis c'est parti :</p>
[[Countdown|Le compte à rebours avant l'examen]]
<ul>
<li>Le <b>Temps</b> est compté à rebours. Chaque bonne réponse te redonne un tout petit peu
de temps.</li>
<li>Les <b>Questions</b> diminuent à chaque bonne réponse. La première faute sur une note
ajoute une question.</li>
<li>Chaque faute coûte une <b>vie</b>.</li>
</ul>
[[Pruefung|L'examen en cours : les compteurs montrent le temps, les questions et les vies]]
<p>L'examen se termine quand toutes les questions ont une réponse, quand il n'y a plus de
vies ou quand le temps est écoulé. Lesmora montre alors la <b>page de résultat</b> : combien
de notes étaient justes, tes fautes, le temps, et une appréciation, de « Excellent »
jusqu'à « Très insuffisant ». À la fin, un accord retentit.</p>
[[Ergebnis|La page de résultat d'un examen réussi]]
<p>Tu as réussi quand tu as répondu à toutes les questions dans le temps permis, avant de
perdre toutes tes vies. Plus tu es rapide, meilleure est l'appréciation. Ça n'a pas marché
cette fois ? Ce n'est pas grave. Entraîne-toi encore un peu et réessaie.</p>
<p><b>OK</b> lance tout de suite l'examen suivant, de nouveau avec le compte à rebours. Ferme
la page avec la croix en haut pour revenir à l'écran d'accueil.</p>
<h3>Ton résultat pour ton professeur</h3>
<p>Après chaque examen, Lesmora envoie ton résultat au <b>serveur des résultats</b> de ton
professeur, s'il y en a un. Si tu as réussi, la page de résultat dit qu'il est bien
arrivé.</p>
<p>Si le serveur ne répond pas à ce moment-là, par exemple parce qu'il n'y a pas
d'internet, Lesmora garde le résultat. Il l'envoie au démarrage suivant ou à l'examen
suivant, dans le bon ordre et une seule fois. La page de résultat dit alors que ton
résultat sera envoyé dès que le serveur répondra.</p>
<p>Si le résultat d'un examen réussi n'arrive pas tout de suite, la page montre aussi un
<b>Code secret pour le professeur</b> : des lettres majuscules en groupes reliés par des
tirets. Recopie-le soigneusement et donne-le à ton professeur. Le code contient tout ce qui
compte : ton prénom, la leçon, la date, le temps et tes fautes. Une lettre de contrôle à la
fin montre si tu t'es trompé en le recopiant.</p>
""",
        "fortschritt": """
<p><b>Options – Progrès</b> te montre ce que tu sais déjà faire. Lesmora retient chaque
réponse de l'entraînement et de l'examen, séparément pour chaque prénom.</p>
[[Fortschritt|La page des progrès : chaque note demandée, avec les réponses justes et le temps de réponse]]
<ul>
<li><b>Notes des 30 derniers jours</b> : chaque note qu'on t'a demandée est écrite sur une
portée. En dessous, tu vois tes réponses justes en pour cent et ton temps de réponse médian.
Plus la case est verte, mieux tu connais la note ; plus elle est rouge, plus elle a besoin
d'entraînement.</li>
<li><b>Travaille ces notes</b> : les notes que tu trouves les plus difficiles. Attaque-les
en premier.</li>
<li><b>Réponses justes et temps de réponse médian par semaine</b> : les barres montrent
combien de réponses étaient justes, la ligne montre ta rapidité. Tu peux te voir progresser
semaine après semaine.</li>
<li><b>Résultats d'examen par leçon</b> : tes examens, leçon par leçon.</li>
</ul>
<p>En bas de la page, tu trouves <b>Tout l'historique en CSV</b>. Il te donne toutes tes
réponses dans un fichier qui s'ouvre par exemple dans un tableur. Lesmora enregistre le
fichier où tu veux, ou te montre le dossier où il se trouve.</p>
<p>Le bouton <b>Effacer l'historique</b> efface tout l'historique de ton prénom. Pour que
cela n'arrive jamais par erreur, Lesmora demande d'abord : seul un deuxième clic sur
<b>Effacer l'historique</b> l'efface vraiment. <b>OK</b> garde tout.</p>
<p class="tipp">Pour les parents : la page des progrès vous montre avec quelle régularité
et avec quel succès votre enfant s'est entraîné, même sans professeur ni serveur.</p>
""",
        "einstellungen": """
<p><b>Options – Réglages</b> a quatre pages. Choisis-les avec les quatre images du haut :
<b>1</b>, <b>2</b>, <b>IN</b> et <b>OUT</b>. Chaque changement agit tout de suite et est
enregistré tout de suite. <b>OK</b> ou la touche <b>Échap</b> ferme la fenêtre.</p>
[[Einstellungen|La première page des réglages : instrument, noms des notes, octaves, durées des notes et langue]]
<ul>
<li><b>Page 1</b> : pour l'instrument, <b>Piano adapté à l'exercice</b> ne montre que les
touches dont la leçon a besoin, et <b>Piano de 6 octaves</b> montre toujours le grand piano.
Sous <b>Nom des notes</b>, tu choisis si les notes s'appellent « Do Do♯ Ré♭ … », « Do Do#
Reb … », « C C# Db … » ou « C Cis Des … ». Le <b>Nom des octaves</b> règle comment les
octaves s'écrivent, par exemple Do3 pour le Do central. Les cases <b>Durée des notes</b>
décident quelles valeurs de notes les notes qui défilent utilisent. <b>Language/Sprache</b>
change la langue.</li>
<li><b>La page 2</b> est la page du professeur, avec <b>Numéro du professeur</b>, <b>Serveur des
résultats</b> et <b>Clé de la liste</b>. C'est ton professeur qui la remplit le mieux ;
voir <a href="#lehrer">Pour les professeurs</a>.</li>
<li><b>IN</b> : comment réponds-tu ? Avec <b>Ordinateur</b> (souris et clavier), avec
<b>MIDI IN</b> (un instrument à clavier) ou avec un micro. Il y a aussi l'appareil dans la
liste <b>Entrée MIDI</b>, le <b>Canal d'entrée MIDI</b> et un test d'entrée avec un
feu tricolore.</li>
<li><b>OUT</b> : d'où vient le son ? De l'ordinateur (<b>Audio Out</b>, avec la liste de tes
haut-parleurs et de tes casques) ou par MIDI (<b>Sortie MIDI</b>). Il y a aussi
l'instrument, le <b>Canal de sortie MIDI</b>, <b>Son des touches</b> et le bouton
<b>Essayer</b>, qui joue une gamme.</li>
</ul>
""",
        "midi": """
<ol>
<li>Branche le clavier avec un câble USB (ou un adaptateur MIDI) et allume-le, de préférence
avant de lancer Lesmora.</li>
<li>Ouvre <b>Options – Réglages</b> et clique en haut sur <b>IN</b>.</li>
<li>Choisis <b>MIDI IN</b>, puis ton clavier dans la liste <b>Entrée MIDI</b>.</li>
<li>Joue une touche. Le <b>feu</b> du test d'entrée passe au vert, et à côté tu lis quelle
note est arrivée.</li>
</ol>
[[MidiIn|La page IN des réglages : entrée MIDI, canal et feu tricolore]]
<h3>Rien n'arrive ?</h3>
<ul>
<li>Le clavier est-il allumé, et le câble est-il bien branché ? Certains claviers ont une
prise USB à part pour le MIDI.</li>
<li>Le clavier est-il dans la liste ? Sinon : quitte Lesmora, rebranche le clavier et relance
Lesmora.</li>
<li>Le feu reste rouge ? Règle le <b>Canal d'entrée MIDI</b> sur le canal sur lequel le
clavier envoie (en général 1).</li>
<li>Sous Linux, le clavier a besoin d'ALSA ou d'un serveur JACK en marche. En cas de doute,
demande à un adulte qui connaît bien l'ordinateur.</li>
</ul>
""",
        "mikrofon": """
<p>Tu peux aussi répondre avec ton propre instrument : un piano acoustique, une flûte à bec,
une flûte traversière, un violon, une guitare – ou ta voix. Lesmora écoute par un micro et
entend quelle note tu joues ou chantes. Chaque note compte une fois, au moment où tu la
commences : la tenir, la laisser sonner ou un petit vibrato ne comptent pas une deuxième
fois. Rejoue la même note, et elle compte de nouveau.</p>
<h3>Installer le micro</h3>
<ol>
<li>Branche le micro (ou utilise celui de ton ordinateur ou de ton casque).</li>
<li>Ouvre <b>Options – Réglages</b> et clique en haut sur <b>IN</b>.</li>
<li>Choisis <b>Audio In</b>, puis ton micro dans la liste <b>Entrée audio</b>. Lesmora
écoute aussitôt et retient ton choix. Si <b>Audio In</b> ne peut pas être choisi, la page
dit pourquoi : l'ordinateur n'a pas de micro que Lesmora puisse utiliser.</li>
</ol>
[[Mikrofon|La page IN avec le test du micro : le niveau, la note entendue et le feu tricolore]]
<h3>Le test du micro</h3>
<p>À droite de la page IN se trouve le <b>Test du micro</b>. La barre montre à quel volume
Lesmora t'entend, et les mots en dessous te disent si le niveau est bon, trop faible, trop
fort (alors le son sature) ou si on n'entend que du bruit. Joue ou chante une note : le feu
passe au vert, et à côté tu lis la note que Lesmora a entendue, avec son octave et de
combien de cents elle était fausse (un cent est un centième de demi-ton). Avec
<b>Sensibilité</b>, tu règles à partir de quel volume une note compte : vers la gauche dans
une pièce bruyante, vers la droite pour un instrument doux.</p>
<p>Coche <b>Toutes les octaves</b> si tu chantes et que ta voix est une octave plus haut ou
plus bas que les notes de la portée. Alors seul le nom de la note compte, pas l'octave. Les
enfants et les hommes en ont souvent besoin.</p>
<h3>Avec ou sans casque ?</h3>
<p>Lesmora joue lui-même des sons : le son des touches, le compte à rebours, l'accord de la
fin. Avec un casque, le micro ne les entend jamais. Sans casque, il les entend – mais
Lesmora sait quand il joue, et ne prend pas son propre son pour ta réponse. Pour cela, il
doit savoir combien de temps son son met à revenir à travers la pièce. Clique sur
<b>Mesurer</b> : Lesmora joue quatre sons et les écoute. Reste silencieux pendant ce temps.
Le temps mesuré s'affiche à côté de <b>Délai (ms)</b> ; tu peux aussi le régler à la main.
Si les mots disent que les sons ne sont pas revenus, monte le volume des haut-parleurs et
mesure de nouveau.</p>
<h3>On n'entend rien ?</h3>
<ul>
<li>La barre reste vide ? Alors le micro est coupé, ou un autre micro est choisi. Vérifie la
liste et les réglages du son de ton ordinateur.</li>
<li>Les mots disent <b>Trop faible</b> ? Joue plus fort, approche-toi, ou pousse
<b>Sensibilité</b> vers la droite.</li>
<li>Ils disent <b>On n'entend que du bruit</b> ? Un ventilateur, une radio ou des
conversations font trop de bruit. Rends la pièce plus calme ou pousse <b>Sensibilité</b> vers
la gauche.</li>
<li>Ils disent que le son sature ? Éloigne le micro ou baisse son niveau.</li>
<li>Si le micro est débranché pendant que tu t'entraînes, Lesmora le dit une fois, et tu
réponds de nouveau avec le clavier de l'ordinateur jusqu'à ce que tu choisisses encore
<b>Audio In</b>.</li>
</ul>
""",
        "lehrer": """
<p>Cette partie est pour les professeurs, et pour les parents qui veulent recueillir les
résultats des examens. Les enfants peuvent la lire aussi.</p>
<h3>Installer le serveur des résultats</h3>
<p>Le serveur des résultats s'appelle <b>lesmora-server</b>. Il reçoit les résultats que les
programmes de vos élèves envoient après un examen, et vous les montre sur une page web, le
<b>tableau de bord</b>. Voici comment l'installer :</p>
<ol>
<li>Installez le paquet <b>lesmora-server</b> sur un ordinateur du réseau de l'école, ou à la
maison. Le serveur tourne alors comme service et écoute sur le port 80. Vous pouvez changer
le port dans <b>/etc/default/lesmora-server</b>.</li>
<li>L'installation crée une <b>clé du tableau de bord</b> au hasard et l'écrit dans le fichier
<b>/etc/lesmora-server/dashboard-key</b>. Lisez-la avec
<b>sudo cat /etc/lesmora-server/dashboard-key</b>. C'est votre mot de passe pour le tableau
de bord : ne la donnez pas à vos élèves.</li>
<li>Sur l'ordinateur de chaque élève, ouvrez <b>Options – Réglages</b>, page 2, et tapez
l'adresse du serveur dans <b>Serveur des résultats</b>, sous la forme <b>hôte:port</b>. Par
exemple : <b>salledemusique:80</b> ou <b>192.168.1.20:8080</b>. Sans port, Lesmora utilise
le port 80. Si le champ reste vide, Lesmora cherche l'ordinateur
<b>lesmora-code.local</b>.</li>
<li>Entrez votre numéro de professeur dans <b>Numéro du professeur</b> (des chiffres seulement). Il
accompagne chaque résultat : vous retrouvez ainsi vos propres élèves sur le tableau de
bord.</li>
<li>Sur votre propre ordinateur, entrez aussi la clé du tableau de bord comme <b>Clé de la
liste</b>. Votre Lesmora peut alors chercher la liste des résultats sur le serveur.</li>
</ol>
[[Lehrer|La page du professeur dans les réglages : numéro de professeur, serveur des résultats et clé de la liste]]
<h3>Le tableau de bord</h3>
<p>Ouvrez l'adresse du serveur dans un navigateur web, par exemple
<b>http://salledemusique/</b>. Le tableau de bord demande la clé. Ensuite, vous restez
connecté douze heures, ou jusqu'à ce que vous cliquiez sur <b>Log out</b>. Vous voyez :</p>
<ul>
<li>un tableau de tous les résultats : date de réception, élève, livre, leçon, tonalité,
portée, date, temps, appréciation, fautes, et si l'examen est réussi ;</li>
<li>des filtres par numéro de professeur, par élève et par dates, avec un petit résumé
au-dessus : combien de résultats, combien de réussites, combien d'élèves, et l'appréciation
moyenne ;</li>
<li>les temps de souris de chaque élève, tirés du test de la souris ;</li>
<li>un bouton <b>Download CSV</b> pour tous les résultats sous forme de tableau ;</li>
<li>un formulaire où vous tapez un code secret à la main.</li>
</ul>
<p>L'appréciation montre le jugement de la page de résultat avec un nombre. 100 veut dire
que l'examen a été fini en tout juste le temps permis ; plus de 100 veut dire plus vite, et
donc mieux.</p>
<h3>Un code tapé à la main</h3>
<p>Si le serveur ne répondait pas pendant l'examen, l'enfant vous apporte le <b>Code secret
pour le professeur</b> de la page de résultat. Tapez-le dans le formulaire du tableau de
bord : il est décodé et enregistré comme n'importe quel autre résultat. Ou tapez-le dans
Lesmora lui-même avec <b>Options – Lire le code d'un élève</b>. Lesmora montre alors le
prénom, la leçon, la date, le temps, le résultat et les fautes. Si un code est trop court ou
a été mal recopié, Lesmora s'en aperçoit et vous le dit.</p>
<p>Quand la clé de la liste est entrée, Lesmora cherche aussi la liste du serveur. Sous
<b>Lire le code d'un élève</b>, vous passez alors d'un résultat à l'autre avec les boutons
du bas.</p>
""",
        "dateien": """
<p>Lesmora range ses fichiers dans un dossier à lui :
<b>~/.local/share/Corvello/Lesmora/</b> (dans ton dossier personnel ; le point le cache). Tu
y trouves :</p>
<ul>
<li><b>Lesmora.Ini</b> : tes réglages et ton prénom.</li>
<li><b>Lektionen.ini</b> : le livre d'exercices avec lequel tu travailles.</li>
<li><b>EigeneLektionen.ini</b> : tes propres leçons, faites avec l'assistant.</li>
<li><b>Verlauf.sqlite</b> : tes réponses, pour la page des progrès.</li>
<li><b>Bewertung.html</b> : la page de ton dernier examen.</li>
<li>Ce mode d'emploi, la page d'informations et leurs images. Ils sont réécrits à chaque
démarrage.</li>
</ul>
<p class="tipp">Si tu effaces ce dossier, Lesmora recommence depuis le tout début, et tes
propres leçons et tes progrès disparaissent aussi.</p>
"""},
}
