/*
 * Keeps the page words of seven languages in compiled tables and answers two questions: which
 * language a request gets, and which text stands for a name in that language. texts() turns the
 * tables, once, into a map from language code to a map from name to text. Word, textsOf and
 * FromEnglish read that map, and a missing language or name falls back to English and then to the
 * name itself. Choose settles the language from a query parameter, then a cookie, then the
 * Accept-Language header, and otherwise English. Fill puts values into the "{name}" places of a
 * text. LanguageRow builds the links that switch the language and lead back to a path that
 * SafeBack has checked.
 */
#include "server/PageWords.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "text/Percent.h"
#include "text/Text.h"

namespace pagewords {

namespace {

// One name and its text in one language. Both are string literals of the arrays below, which exist
// for the whole run of the program.
struct Entry {
    // This is the key that Word, FromEnglish and Names use. It must be spelled the same in every
    // table: Word shows the English text for a name that the chosen language lacks.
    const char* name;
    // The text may hold "{name}" places for Fill, as in "{done} of {total}" or "{minutes} min".
    const char* text;
};

// One table per language, the names in the same order; "{name}" stands for a value.
// The texts are short: the pages are read on a phone.

// English.
const Entry kEn[] = {
    {"navClasses", "Classes"},
    {"navPassword", "Password"},
    {"logOut", "Log out"},
    {"logInTitle", "Log in"},
    {"logInHeading", "Lesmora: log in"},
    {"name", "Name"},
    {"password", "Password"},
    {"logInButton", "Log in"},
    {"joinTitle", "Join"},
    {"joinHeading", "Lesmora: make your teacher account"},
    {"newPasswordLabel", "Password (at least 10 characters)"},
    {"makeAccount", "Make the account"},
    {"yourClasses", "Your classes"},
    {"noClass", "No class yet."},
    {"class", "Class"},
    {"joinCode", "Join code"},
    {"joinCodeLabel", "Join code:"},
    {"newClass", "New class"},
    {"makeClass", "Make the class"},
    {"inviteTeacher", "Invite a teacher"},
    {"inviteLinkNote", "Send this link to the teacher; it works once, for seven days:"},
    {"makeInvitation", "Make an invitation link"},
    {"joinCodeNote", "(the learners type it in the program's settings)"},
    {"learners", "Learners"},
    {"noLearner", "No learner has reported with this class's code yet."},
    {"learner", "Learner"},
    {"lessonsPassed", "Lessons passed"},
    {"examinations", "Examinations"},
    {"averageRating", "Average rating"},
    {"lastRating", "Last rating"},
    {"assignmentsDone", "Assignments done"},
    {"practiceThisWeek", "Practice this week"},
    {"mostMissed", "Most missed"},
    {"ofTotal", "{done} of {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Assignments"},
    {"nothingAssigned", "Nothing assigned yet."},
    {"lesson", "Lesson"},
    {"due", "Due"},
    {"doneBy", "Done by"},
    {"assignLesson", "Assign a lesson"},
    {"book", "Book"},
    {"uploadedOption", "(an uploaded lesson file)"},
    {"lessonNumber", "Lesson number"},
    {"orLessonFile", "or a lesson file"},
    {"assign", "Assign"},
    {"uploadedLesson", "uploaded lesson"},
    {"bookLesson", "book {book}, lesson {lesson}"},
    {"nothingAssignedLearner", "Nothing assigned."},
    {"done", "Done"},
    {"doneMark", "done"},
    {"notYet", "not yet"},
    {"practiceTitle", "Practice minutes per week"},
    {"practiceNone", "No practice shared."},
    {"practiceTotal", "{minutes} minutes in {weeks} weeks"},
    {"weekOf", "week of {day}"},
    {"missedTitle", "Notes missed most (four weeks)"},
    {"missedTimes", "{count} times"},
    {"noneShared", "None shared."},
    {"examinationsTitle", "Examinations"},
    {"noneReported", "None reported with this class's code."},
    {"date", "Date"},
    {"rating", "Rating"},
    {"mistakes", "Mistakes"},
    {"seconds", "Seconds"},
    {"passed", "Passed"},
    {"yes", "yes"},
    {"no", "no"},
    {"changePassword", "Change your password"},
    {"passwordChanged", "The password is changed."},
    {"presentPassword", "Present password"},
    {"newPassword", "New password (at least 10 characters)"},
    {"change", "Change"},
    {"back", "Back"},
    {"notLoggedIn", "Not logged in"},
    {"logInAgain", "Log in again, please."},
    {"refused", "Refused"},
    {"formNoToken", "The form came without its token; load the page again and send it from there."},
    {"reloadLogIn", "Load the log-in page again and log in there."},
    {"wrongLogIn", "The name or the password is wrong."},
    {"tooMany", "Too many wrong passwords: try again in 15 minutes."},
    {"cannotLogIn", "The server cannot log you in now; try again soon."},
    {"invitation", "Invitation"},
    {"invitationUsed", "The invitation is used or has expired."},
    {"reloadInvitation", "Load the invitation page again."},
    {"classesUnread", "The classes cannot be read now."},
    {"classNeedsName", "The class needs a name of 1 to 60 characters."},
    {"classNotStored", "The class could not be stored."},
    {"classUnread", "The class cannot be read now."},
    {"noSuchClass", "No such class"},
    {"noClassOfNumber", "You have no class of that number."},
    {"dueMissing", "The due date is missing or not a day."},
    {"noLessonOfNumber", "The book has no lesson of that number."},
    {"chooseLesson", "Choose a book and a lesson, or a lesson file."},
    {"notLessonFile", "The file is not a lesson file (at most 64 KB, with a [Lesen 1] section)."},
    {"assignmentNotStored", "The assignment could not be stored."},
    {"learnerUnread", "The learner cannot be read now."},
    {"onlyAdmin", "Only an administrator invites teachers."},
    {"invitationNotStored", "The invitation could not be stored."},
    {"passwordShort", "The password needs at least 10 characters."},
    {"passwordLong", "The password may have at most 1000 characters."},
    {"nameLength", "The name needs 1 to 60 characters."},
    {"nameCharacter", "The name holds a character it may not hold."},
    {"nameTaken", "A teacher of that name exists already."},
    {"notHashed", "The password could not be hashed (out of memory)."},
    {"presentWrong", "The present password is wrong."},
    {"passwordNotStored", "The password could not be stored."},
    {"invitationExpired", "The invitation is used or has expired; ask for a new one."},
};

// German.
const Entry kDe[] = {
    {"navClasses", "Klassen"},
    {"navPassword", "Passwort"},
    {"logOut", "Abmelden"},
    {"logInTitle", "Anmelden"},
    {"logInHeading", "Lesmora: Anmeldung"},
    {"name", "Name"},
    {"password", "Passwort"},
    {"logInButton", "Anmelden"},
    {"joinTitle", "Beitreten"},
    {"joinHeading", "Lesmora: Lehrerkonto anlegen"},
    {"newPasswordLabel", "Passwort (mindestens 10 Zeichen)"},
    {"makeAccount", "Konto anlegen"},
    {"yourClasses", "Ihre Klassen"},
    {"noClass", "Noch keine Klasse."},
    {"class", "Klasse"},
    {"joinCode", "Klassencode"},
    {"joinCodeLabel", "Klassencode:"},
    {"newClass", "Neue Klasse"},
    {"makeClass", "Klasse anlegen"},
    {"inviteTeacher", "Lehrkraft einladen"},
    {"inviteLinkNote",
     "Schicken Sie diesen Link an die Lehrkraft; er gilt einmal, sieben Tage lang:"},
    {"makeInvitation", "Einladungslink erzeugen"},
    {"joinCodeNote", "(die Schüler tragen ihn in den Einstellungen des Programms ein)"},
    {"learners", "Schüler"},
    {"noLearner", "Mit dem Code dieser Klasse hat noch kein Schüler etwas gemeldet."},
    {"learner", "Schüler"},
    {"lessonsPassed", "Bestandene Lektionen"},
    {"examinations", "Prüfungen"},
    {"averageRating", "Mittlere Wertung"},
    {"lastRating", "Letzte Wertung"},
    {"assignmentsDone", "Erledigte Aufgaben"},
    {"practiceThisWeek", "Übezeit diese Woche"},
    {"mostMissed", "Häufigste Fehler"},
    {"ofTotal", "{done} von {total}"},
    {"minutesShort", "{minutes} Min."},
    {"assignments", "Aufgaben"},
    {"nothingAssigned", "Noch nichts aufgegeben."},
    {"lesson", "Lektion"},
    {"due", "Fällig"},
    {"doneBy", "Erledigt von"},
    {"assignLesson", "Lektion aufgeben"},
    {"book", "Buch"},
    {"uploadedOption", "(eine hochgeladene Lektionsdatei)"},
    {"lessonNumber", "Lektion Nr."},
    {"orLessonFile", "oder eine Lektionsdatei"},
    {"assign", "Aufgeben"},
    {"uploadedLesson", "hochgeladene Lektion"},
    {"bookLesson", "Buch {book}, Lektion {lesson}"},
    {"nothingAssignedLearner", "Nichts aufgegeben."},
    {"done", "Erledigt"},
    {"doneMark", "erledigt"},
    {"notYet", "noch nicht"},
    {"practiceTitle", "Übeminuten pro Woche"},
    {"practiceNone", "Keine Übezeit geteilt."},
    {"practiceTotal", "{minutes} Minuten in {weeks} Wochen"},
    {"weekOf", "Woche ab {day}"},
    {"missedTitle", "Am häufigsten verfehlte Noten (vier Wochen)"},
    {"missedTimes", "{count}-mal"},
    {"noneShared", "Nichts geteilt."},
    {"examinationsTitle", "Prüfungen"},
    {"noneReported", "Mit dem Code dieser Klasse wurde keine gemeldet."},
    {"date", "Datum"},
    {"rating", "Wertung"},
    {"mistakes", "Fehler"},
    {"seconds", "Sekunden"},
    {"passed", "Bestanden"},
    {"yes", "ja"},
    {"no", "nein"},
    {"changePassword", "Passwort ändern"},
    {"passwordChanged", "Das Passwort ist geändert."},
    {"presentPassword", "Bisheriges Passwort"},
    {"newPassword", "Neues Passwort (mindestens 10 Zeichen)"},
    {"change", "Ändern"},
    {"back", "Zurück"},
    {"notLoggedIn", "Nicht angemeldet"},
    {"logInAgain", "Bitte melden Sie sich erneut an."},
    {"refused", "Abgelehnt"},
    {"formNoToken",
     "Dem Formular fehlte sein Token; laden Sie die Seite neu und senden Sie es von dort."},
    {"reloadLogIn", "Laden Sie die Anmeldeseite neu und melden Sie sich dort an."},
    {"wrongLogIn", "Name oder Passwort ist falsch."},
    {"tooMany", "Zu viele falsche Passwörter: Versuchen Sie es in 15 Minuten wieder."},
    {"cannotLogIn", "Der Server kann Sie gerade nicht anmelden; versuchen Sie es bald wieder."},
    {"invitation", "Einladung"},
    {"invitationUsed", "Die Einladung ist benutzt oder abgelaufen."},
    {"reloadInvitation", "Laden Sie die Einladungsseite neu."},
    {"classesUnread", "Die Klassen können gerade nicht gelesen werden."},
    {"classNeedsName", "Die Klasse braucht einen Namen mit 1 bis 60 Zeichen."},
    {"classNotStored", "Die Klasse konnte nicht gespeichert werden."},
    {"classUnread", "Die Klasse kann gerade nicht gelesen werden."},
    {"noSuchClass", "Keine solche Klasse"},
    {"noClassOfNumber", "Sie haben keine Klasse mit dieser Nummer."},
    {"dueMissing", "Das Fälligkeitsdatum fehlt oder ist kein Tag."},
    {"noLessonOfNumber", "Das Buch hat keine Lektion mit dieser Nummer."},
    {"chooseLesson", "Wählen Sie ein Buch und eine Lektion oder eine Lektionsdatei."},
    {"notLessonFile",
     "Die Datei ist keine Lektionsdatei (höchstens 64 KB, mit einem Abschnitt [Lesen 1])."},
    {"assignmentNotStored", "Die Aufgabe konnte nicht gespeichert werden."},
    {"learnerUnread", "Der Schüler kann gerade nicht gelesen werden."},
    {"onlyAdmin", "Nur ein Administrator lädt Lehrkräfte ein."},
    {"invitationNotStored", "Die Einladung konnte nicht gespeichert werden."},
    {"passwordShort", "Das Passwort braucht mindestens 10 Zeichen."},
    {"passwordLong", "Das Passwort darf höchstens 1000 Zeichen haben."},
    {"nameLength", "Der Name braucht 1 bis 60 Zeichen."},
    {"nameCharacter", "Der Name enthält ein unzulässiges Zeichen."},
    {"nameTaken", "Eine Lehrkraft dieses Namens gibt es schon."},
    {"notHashed", "Das Passwort konnte nicht verschlüsselt werden (Speicher voll)."},
    {"presentWrong", "Das bisherige Passwort ist falsch."},
    {"passwordNotStored", "Das Passwort konnte nicht gespeichert werden."},
    {"invitationExpired", "Die Einladung ist benutzt oder abgelaufen; bitten Sie um eine neue."},
};

// French.
const Entry kFr[] = {
    {"navClasses", "Classes"},
    {"navPassword", "Mot de passe"},
    {"logOut", "Déconnexion"},
    {"logInTitle", "Connexion"},
    {"logInHeading", "Lesmora : connexion"},
    {"name", "Nom"},
    {"password", "Mot de passe"},
    {"logInButton", "Se connecter"},
    {"joinTitle", "Inscription"},
    {"joinHeading", "Lesmora : créer votre compte de professeur"},
    {"newPasswordLabel", "Mot de passe (10 caractères au moins)"},
    {"makeAccount", "Créer le compte"},
    {"yourClasses", "Vos classes"},
    {"noClass", "Aucune classe pour l'instant."},
    {"class", "Classe"},
    {"joinCode", "Code de classe"},
    {"joinCodeLabel", "Code de classe :"},
    {"newClass", "Nouvelle classe"},
    {"makeClass", "Créer la classe"},
    {"inviteTeacher", "Inviter un professeur"},
    {"inviteLinkNote", "Envoyez ce lien au professeur ; il sert une fois, pendant sept jours :"},
    {"makeInvitation", "Créer un lien d'invitation"},
    {"joinCodeNote", "(les élèves le saisissent dans les réglages du programme)"},
    {"learners", "Élèves"},
    {"noLearner", "Aucun élève n'a encore envoyé de résultat avec le code de cette classe."},
    {"learner", "Élève"},
    {"lessonsPassed", "Leçons réussies"},
    {"examinations", "Examens"},
    {"averageRating", "Note moyenne"},
    {"lastRating", "Dernière note"},
    {"assignmentsDone", "Devoirs faits"},
    {"practiceThisWeek", "Travail cette semaine"},
    {"mostMissed", "Erreurs fréquentes"},
    {"ofTotal", "{done} sur {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Devoirs"},
    {"nothingAssigned", "Aucun devoir pour l'instant."},
    {"lesson", "Leçon"},
    {"due", "Pour le"},
    {"doneBy", "Fait par"},
    {"assignLesson", "Donner une leçon à travailler"},
    {"book", "Méthode"},
    {"uploadedOption", "(un fichier de leçon envoyé)"},
    {"lessonNumber", "Leçon n°"},
    {"orLessonFile", "ou un fichier de leçon"},
    {"assign", "Donner"},
    {"uploadedLesson", "leçon envoyée"},
    {"bookLesson", "méthode {book}, leçon {lesson}"},
    {"nothingAssignedLearner", "Aucun devoir."},
    {"done", "Fait"},
    {"doneMark", "fait"},
    {"notYet", "pas encore"},
    {"practiceTitle", "Minutes de travail par semaine"},
    {"practiceNone", "Aucun temps de travail partagé."},
    {"practiceTotal", "{minutes} minutes en {weeks} semaines"},
    {"weekOf", "semaine du {day}"},
    {"missedTitle", "Notes les plus manquées (quatre semaines)"},
    {"missedTimes", "{count} fois"},
    {"noneShared", "Rien de partagé."},
    {"examinationsTitle", "Examens"},
    {"noneReported", "Aucun envoyé avec le code de cette classe."},
    {"date", "Date"},
    {"rating", "Note"},
    {"mistakes", "Fautes"},
    {"seconds", "Secondes"},
    {"passed", "Réussi"},
    {"yes", "oui"},
    {"no", "non"},
    {"changePassword", "Changer de mot de passe"},
    {"passwordChanged", "Le mot de passe est changé."},
    {"presentPassword", "Mot de passe actuel"},
    {"newPassword", "Nouveau mot de passe (10 caractères au moins)"},
    {"change", "Changer"},
    {"back", "Retour"},
    {"notLoggedIn", "Non connecté"},
    {"logInAgain", "Veuillez vous reconnecter."},
    {"refused", "Refusé"},
    {"formNoToken",
     "Le formulaire est arrivé sans son jeton ; rechargez la page et renvoyez-le depuis celle-ci."},
    {"reloadLogIn", "Rechargez la page de connexion et connectez-vous depuis celle-ci."},
    {"wrongLogIn", "Le nom ou le mot de passe est faux."},
    {"tooMany", "Trop de mots de passe faux : réessayez dans 15 minutes."},
    {"cannotLogIn", "Le serveur ne peut pas vous connecter pour l'instant ; réessayez bientôt."},
    {"invitation", "Invitation"},
    {"invitationUsed", "L'invitation a déjà servi ou a expiré."},
    {"reloadInvitation", "Rechargez la page d'invitation."},
    {"classesUnread", "Les classes ne peuvent pas être lues pour l'instant."},
    {"classNeedsName", "La classe a besoin d'un nom de 1 à 60 caractères."},
    {"classNotStored", "La classe n'a pas pu être enregistrée."},
    {"classUnread", "La classe ne peut pas être lue pour l'instant."},
    {"noSuchClass", "Classe introuvable"},
    {"noClassOfNumber", "Vous n'avez aucune classe de ce numéro."},
    {"dueMissing", "La date limite manque ou n'est pas un jour."},
    {"noLessonOfNumber", "La méthode n'a pas de leçon de ce numéro."},
    {"chooseLesson", "Choisissez une méthode et une leçon, ou un fichier de leçon."},
    {"notLessonFile",
     "Ce fichier n'est pas un fichier de leçon (64 Ko au plus, avec une section [Lesen 1])."},
    {"assignmentNotStored", "Le devoir n'a pas pu être enregistré."},
    {"learnerUnread", "L'élève ne peut pas être lu pour l'instant."},
    {"onlyAdmin", "Seul un administrateur invite des professeurs."},
    {"invitationNotStored", "L'invitation n'a pas pu être enregistrée."},
    {"passwordShort", "Le mot de passe doit avoir 10 caractères au moins."},
    {"passwordLong", "Le mot de passe peut avoir 1000 caractères au plus."},
    {"nameLength", "Le nom doit avoir de 1 à 60 caractères."},
    {"nameCharacter", "Le nom contient un caractère interdit."},
    {"nameTaken", "Un professeur de ce nom existe déjà."},
    {"notHashed", "Le mot de passe n'a pas pu être chiffré (mémoire pleine)."},
    {"presentWrong", "Le mot de passe actuel est faux."},
    {"passwordNotStored", "Le mot de passe n'a pas pu être enregistré."},
    {"invitationExpired", "L'invitation a déjà servi ou a expiré ; demandez-en une nouvelle."},
};

// Italian.
const Entry kIt[] = {
    {"navClasses", "Classi"},
    {"navPassword", "Password"},
    {"logOut", "Esci"},
    {"logInTitle", "Accesso"},
    {"logInHeading", "Lesmora: accesso"},
    {"name", "Nome"},
    {"password", "Password"},
    {"logInButton", "Accedi"},
    {"joinTitle", "Iscrizione"},
    {"joinHeading", "Lesmora: crea il tuo account da insegnante"},
    {"newPasswordLabel", "Password (almeno 10 caratteri)"},
    {"makeAccount", "Crea l'account"},
    {"yourClasses", "Le tue classi"},
    {"noClass", "Ancora nessuna classe."},
    {"class", "Classe"},
    {"joinCode", "Codice classe"},
    {"joinCodeLabel", "Codice classe:"},
    {"newClass", "Nuova classe"},
    {"makeClass", "Crea la classe"},
    {"inviteTeacher", "Invita un insegnante"},
    {"inviteLinkNote", "Manda questo link all'insegnante; vale una volta, per sette giorni:"},
    {"makeInvitation", "Crea un link d'invito"},
    {"joinCodeNote", "(gli allievi lo inseriscono nelle impostazioni del programma)"},
    {"learners", "Allievi"},
    {"noLearner", "Nessun allievo ha ancora inviato risultati con il codice di questa classe."},
    {"learner", "Allievo"},
    {"lessonsPassed", "Lezioni superate"},
    {"examinations", "Esami"},
    {"averageRating", "Voto medio"},
    {"lastRating", "Ultimo voto"},
    {"assignmentsDone", "Compiti svolti"},
    {"practiceThisWeek", "Studio questa settimana"},
    {"mostMissed", "Errori più frequenti"},
    {"ofTotal", "{done} su {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Compiti"},
    {"nothingAssigned", "Ancora nessun compito."},
    {"lesson", "Lezione"},
    {"due", "Entro il"},
    {"doneBy", "Svolto da"},
    {"assignLesson", "Assegna una lezione"},
    {"book", "Metodo"},
    {"uploadedOption", "(un file di lezione caricato)"},
    {"lessonNumber", "Lezione n."},
    {"orLessonFile", "oppure un file di lezione"},
    {"assign", "Assegna"},
    {"uploadedLesson", "lezione caricata"},
    {"bookLesson", "metodo {book}, lezione {lesson}"},
    {"nothingAssignedLearner", "Nessun compito."},
    {"done", "Svolto"},
    {"doneMark", "svolto"},
    {"notYet", "non ancora"},
    {"practiceTitle", "Minuti di studio per settimana"},
    {"practiceNone", "Nessun tempo di studio condiviso."},
    {"practiceTotal", "{minutes} minuti in {weeks} settimane"},
    {"weekOf", "settimana del {day}"},
    {"missedTitle", "Note sbagliate più spesso (quattro settimane)"},
    {"missedTimes", "{count} volte"},
    {"noneShared", "Niente di condiviso."},
    {"examinationsTitle", "Esami"},
    {"noneReported", "Nessuno inviato con il codice di questa classe."},
    {"date", "Data"},
    {"rating", "Voto"},
    {"mistakes", "Errori"},
    {"seconds", "Secondi"},
    {"passed", "Superato"},
    {"yes", "sì"},
    {"no", "no"},
    {"changePassword", "Cambia la password"},
    {"passwordChanged", "La password è stata cambiata."},
    {"presentPassword", "Password attuale"},
    {"newPassword", "Nuova password (almeno 10 caratteri)"},
    {"change", "Cambia"},
    {"back", "Indietro"},
    {"notLoggedIn", "Accesso non effettuato"},
    {"logInAgain", "Accedi di nuovo, per favore."},
    {"refused", "Rifiutato"},
    {"formNoToken", "Il modulo è arrivato senza il suo token; ricarica la pagina e invialo da lì."},
    {"reloadLogIn", "Ricarica la pagina di accesso e accedi da lì."},
    {"wrongLogIn", "Il nome o la password sono sbagliati."},
    {"tooMany", "Troppe password sbagliate: riprova tra 15 minuti."},
    {"cannotLogIn", "Il server non può farti accedere ora; riprova tra poco."},
    {"invitation", "Invito"},
    {"invitationUsed", "L'invito è già stato usato o è scaduto."},
    {"reloadInvitation", "Ricarica la pagina dell'invito."},
    {"classesUnread", "Le classi non si possono leggere ora."},
    {"classNeedsName", "La classe ha bisogno di un nome da 1 a 60 caratteri."},
    {"classNotStored", "Non è stato possibile salvare la classe."},
    {"classUnread", "La classe non si può leggere ora."},
    {"noSuchClass", "Classe inesistente"},
    {"noClassOfNumber", "Non hai nessuna classe con questo numero."},
    {"dueMissing", "La scadenza manca o non è un giorno."},
    {"noLessonOfNumber", "Il metodo non ha una lezione con questo numero."},
    {"chooseLesson", "Scegli un metodo e una lezione, oppure un file di lezione."},
    {"notLessonFile",
     "Il file non è un file di lezione (al massimo 64 KB, con una sezione [Lesen 1])."},
    {"assignmentNotStored", "Non è stato possibile salvare il compito."},
    {"learnerUnread", "L'allievo non si può leggere ora."},
    {"onlyAdmin", "Solo un amministratore invita gli insegnanti."},
    {"invitationNotStored", "Non è stato possibile salvare l'invito."},
    {"passwordShort", "La password deve avere almeno 10 caratteri."},
    {"passwordLong", "La password può avere al massimo 1000 caratteri."},
    {"nameLength", "Il nome deve avere da 1 a 60 caratteri."},
    {"nameCharacter", "Il nome contiene un carattere non ammesso."},
    {"nameTaken", "Esiste già un insegnante con questo nome."},
    {"notHashed", "Non è stato possibile cifrare la password (memoria esaurita)."},
    {"presentWrong", "La password attuale è sbagliata."},
    {"passwordNotStored", "Non è stato possibile salvare la password."},
    {"invitationExpired", "L'invito è già stato usato o è scaduto; chiedine uno nuovo."},
};

// Spanish.
const Entry kEs[] = {
    {"navClasses", "Clases"},
    {"navPassword", "Contraseña"},
    {"logOut", "Cerrar sesión"},
    {"logInTitle", "Iniciar sesión"},
    {"logInHeading", "Lesmora: iniciar sesión"},
    {"name", "Nombre"},
    {"password", "Contraseña"},
    {"logInButton", "Entrar"},
    {"joinTitle", "Registro"},
    {"joinHeading", "Lesmora: crea tu cuenta de profesor"},
    {"newPasswordLabel", "Contraseña (10 caracteres como mínimo)"},
    {"makeAccount", "Crear la cuenta"},
    {"yourClasses", "Tus clases"},
    {"noClass", "Todavía no hay ninguna clase."},
    {"class", "Clase"},
    {"joinCode", "Código de clase"},
    {"joinCodeLabel", "Código de clase:"},
    {"newClass", "Nueva clase"},
    {"makeClass", "Crear la clase"},
    {"inviteTeacher", "Invitar a un profesor"},
    {"inviteLinkNote", "Envía este enlace al profesor; sirve una vez, durante siete días:"},
    {"makeInvitation", "Crear un enlace de invitación"},
    {"joinCodeNote", "(los alumnos lo escriben en los ajustes del programa)"},
    {"learners", "Alumnos"},
    {"noLearner", "Ningún alumno ha enviado todavía resultados con el código de esta clase."},
    {"learner", "Alumno"},
    {"lessonsPassed", "Lecciones superadas"},
    {"examinations", "Exámenes"},
    {"averageRating", "Nota media"},
    {"lastRating", "Última nota"},
    {"assignmentsDone", "Tareas hechas"},
    {"practiceThisWeek", "Estudio esta semana"},
    {"mostMissed", "Fallos más frecuentes"},
    {"ofTotal", "{done} de {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Tareas"},
    {"nothingAssigned", "Todavía no hay tareas."},
    {"lesson", "Lección"},
    {"due", "Para el"},
    {"doneBy", "Hecha por"},
    {"assignLesson", "Poner una lección"},
    {"book", "Método"},
    {"uploadedOption", "(un archivo de lección subido)"},
    {"lessonNumber", "Lección n.º"},
    {"orLessonFile", "o un archivo de lección"},
    {"assign", "Poner"},
    {"uploadedLesson", "lección subida"},
    {"bookLesson", "método {book}, lección {lesson}"},
    {"nothingAssignedLearner", "Ninguna tarea."},
    {"done", "Hecha"},
    {"doneMark", "hecha"},
    {"notYet", "todavía no"},
    {"practiceTitle", "Minutos de estudio por semana"},
    {"practiceNone", "No ha compartido tiempo de estudio."},
    {"practiceTotal", "{minutes} minutos en {weeks} semanas"},
    {"weekOf", "semana del {day}"},
    {"missedTitle", "Notas más falladas (cuatro semanas)"},
    {"missedTimes", "{count} veces"},
    {"noneShared", "Nada compartido."},
    {"examinationsTitle", "Exámenes"},
    {"noneReported", "Ninguno enviado con el código de esta clase."},
    {"date", "Fecha"},
    {"rating", "Nota"},
    {"mistakes", "Fallos"},
    {"seconds", "Segundos"},
    {"passed", "Aprobado"},
    {"yes", "sí"},
    {"no", "no"},
    {"changePassword", "Cambiar la contraseña"},
    {"passwordChanged", "La contraseña se ha cambiado."},
    {"presentPassword", "Contraseña actual"},
    {"newPassword", "Contraseña nueva (10 caracteres como mínimo)"},
    {"change", "Cambiar"},
    {"back", "Volver"},
    {"notLoggedIn", "Sesión no iniciada"},
    {"logInAgain", "Vuelve a iniciar sesión, por favor."},
    {"refused", "Rechazado"},
    {"formNoToken", "El formulario llegó sin su token; recarga la página y envíalo desde allí."},
    {"reloadLogIn", "Recarga la página de inicio de sesión y entra desde allí."},
    {"wrongLogIn", "El nombre o la contraseña no son correctos."},
    {"tooMany", "Demasiadas contraseñas erróneas: inténtalo de nuevo dentro de 15 minutos."},
    {"cannotLogIn", "El servidor no puede iniciar tu sesión ahora; inténtalo pronto."},
    {"invitation", "Invitación"},
    {"invitationUsed", "La invitación ya se usó o ha caducado."},
    {"reloadInvitation", "Recarga la página de la invitación."},
    {"classesUnread", "Ahora no se pueden leer las clases."},
    {"classNeedsName", "La clase necesita un nombre de 1 a 60 caracteres."},
    {"classNotStored", "No se pudo guardar la clase."},
    {"classUnread", "Ahora no se puede leer la clase."},
    {"noSuchClass", "Esa clase no existe"},
    {"noClassOfNumber", "No tienes ninguna clase con ese número."},
    {"dueMissing", "Falta la fecha de entrega o no es un día."},
    {"noLessonOfNumber", "El método no tiene ninguna lección con ese número."},
    {"chooseLesson", "Elige un método y una lección, o un archivo de lección."},
    {"notLessonFile",
     "El archivo no es un archivo de lección (64 KB como máximo, con una sección [Lesen 1])."},
    {"assignmentNotStored", "No se pudo guardar la tarea."},
    {"learnerUnread", "Ahora no se puede leer el alumno."},
    {"onlyAdmin", "Solo un administrador invita a profesores."},
    {"invitationNotStored", "No se pudo guardar la invitación."},
    {"passwordShort", "La contraseña necesita 10 caracteres como mínimo."},
    {"passwordLong", "La contraseña puede tener 1000 caracteres como máximo."},
    {"nameLength", "El nombre necesita de 1 a 60 caracteres."},
    {"nameCharacter", "El nombre contiene un carácter no permitido."},
    {"nameTaken", "Ya existe un profesor con ese nombre."},
    {"notHashed", "No se pudo cifrar la contraseña (memoria agotada)."},
    {"presentWrong", "La contraseña actual no es correcta."},
    {"passwordNotStored", "No se pudo guardar la contraseña."},
    {"invitationExpired", "La invitación ya se usó o ha caducado; pide una nueva."},
};

// Dutch.
const Entry kNl[] = {
    {"navClasses", "Klassen"},
    {"navPassword", "Wachtwoord"},
    {"logOut", "Afmelden"},
    {"logInTitle", "Aanmelden"},
    {"logInHeading", "Lesmora: aanmelden"},
    {"name", "Naam"},
    {"password", "Wachtwoord"},
    {"logInButton", "Aanmelden"},
    {"joinTitle", "Account maken"},
    {"joinHeading", "Lesmora: maak je docentenaccount"},
    {"newPasswordLabel", "Wachtwoord (minstens 10 tekens)"},
    {"makeAccount", "Account maken"},
    {"yourClasses", "Je klassen"},
    {"noClass", "Nog geen klas."},
    {"class", "Klas"},
    {"joinCode", "Klascode"},
    {"joinCodeLabel", "Klascode:"},
    {"newClass", "Nieuwe klas"},
    {"makeClass", "Klas maken"},
    {"inviteTeacher", "Een docent uitnodigen"},
    {"inviteLinkNote", "Stuur deze link naar de docent; hij werkt één keer, zeven dagen lang:"},
    {"makeInvitation", "Uitnodigingslink maken"},
    {"joinCodeNote", "(de leerlingen typen hem in de instellingen van het programma)"},
    {"learners", "Leerlingen"},
    {"noLearner", "Nog geen leerling heeft iets gemeld met de code van deze klas."},
    {"learner", "Leerling"},
    {"lessonsPassed", "Lessen gehaald"},
    {"examinations", "Examens"},
    {"averageRating", "Gemiddeld cijfer"},
    {"lastRating", "Laatste cijfer"},
    {"assignmentsDone", "Opdrachten klaar"},
    {"practiceThisWeek", "Oefentijd deze week"},
    {"mostMissed", "Vaakst gemist"},
    {"ofTotal", "{done} van {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Opdrachten"},
    {"nothingAssigned", "Nog niets opgegeven."},
    {"lesson", "Les"},
    {"due", "Klaar op"},
    {"doneBy", "Klaar bij"},
    {"assignLesson", "Een les opgeven"},
    {"book", "Boek"},
    {"uploadedOption", "(een geüpload lesbestand)"},
    {"lessonNumber", "Lesnummer"},
    {"orLessonFile", "of een lesbestand"},
    {"assign", "Opgeven"},
    {"uploadedLesson", "geüploade les"},
    {"bookLesson", "boek {book}, les {lesson}"},
    {"nothingAssignedLearner", "Niets opgegeven."},
    {"done", "Klaar"},
    {"doneMark", "klaar"},
    {"notYet", "nog niet"},
    {"practiceTitle", "Oefenminuten per week"},
    {"practiceNone", "Geen oefentijd gedeeld."},
    {"practiceTotal", "{minutes} minuten in {weeks} weken"},
    {"weekOf", "week van {day}"},
    {"missedTitle", "Vaakst gemiste noten (vier weken)"},
    {"missedTimes", "{count} keer"},
    {"noneShared", "Niets gedeeld."},
    {"examinationsTitle", "Examens"},
    {"noneReported", "Geen gemeld met de code van deze klas."},
    {"date", "Datum"},
    {"rating", "Cijfer"},
    {"mistakes", "Fouten"},
    {"seconds", "Seconden"},
    {"passed", "Gehaald"},
    {"yes", "ja"},
    {"no", "nee"},
    {"changePassword", "Wachtwoord wijzigen"},
    {"passwordChanged", "Het wachtwoord is gewijzigd."},
    {"presentPassword", "Huidig wachtwoord"},
    {"newPassword", "Nieuw wachtwoord (minstens 10 tekens)"},
    {"change", "Wijzigen"},
    {"back", "Terug"},
    {"notLoggedIn", "Niet aangemeld"},
    {"logInAgain", "Meld je opnieuw aan."},
    {"refused", "Geweigerd"},
    {"formNoToken",
     "Het formulier kwam zonder zijn token; laad de pagina opnieuw en verstuur het vandaar."},
    {"reloadLogIn", "Laad de aanmeldpagina opnieuw en meld je daar aan."},
    {"wrongLogIn", "De naam of het wachtwoord klopt niet."},
    {"tooMany", "Te vaak een fout wachtwoord: probeer het over 15 minuten opnieuw."},
    {"cannotLogIn", "De server kan je nu niet aanmelden; probeer het straks opnieuw."},
    {"invitation", "Uitnodiging"},
    {"invitationUsed", "De uitnodiging is al gebruikt of verlopen."},
    {"reloadInvitation", "Laad de uitnodigingspagina opnieuw."},
    {"classesUnread", "De klassen kunnen nu niet gelezen worden."},
    {"classNeedsName", "De klas heeft een naam van 1 tot 60 tekens nodig."},
    {"classNotStored", "De klas kon niet worden opgeslagen."},
    {"classUnread", "De klas kan nu niet gelezen worden."},
    {"noSuchClass", "Klas bestaat niet"},
    {"noClassOfNumber", "Je hebt geen klas met dat nummer."},
    {"dueMissing", "De datum ontbreekt of is geen dag."},
    {"noLessonOfNumber", "Het boek heeft geen les met dat nummer."},
    {"chooseLesson", "Kies een boek en een les, of een lesbestand."},
    {"notLessonFile",
     "Het bestand is geen lesbestand (hoogstens 64 KB, met een sectie [Lesen 1])."},
    {"assignmentNotStored", "De opdracht kon niet worden opgeslagen."},
    {"learnerUnread", "De leerling kan nu niet gelezen worden."},
    {"onlyAdmin", "Alleen een beheerder nodigt docenten uit."},
    {"invitationNotStored", "De uitnodiging kon niet worden opgeslagen."},
    {"passwordShort", "Het wachtwoord heeft minstens 10 tekens nodig."},
    {"passwordLong", "Het wachtwoord mag hoogstens 1000 tekens hebben."},
    {"nameLength", "De naam heeft 1 tot 60 tekens nodig."},
    {"nameCharacter", "De naam bevat een teken dat niet mag."},
    {"nameTaken", "Er is al een docent met die naam."},
    {"notHashed", "Het wachtwoord kon niet worden versleuteld (geheugen vol)."},
    {"presentWrong", "Het huidige wachtwoord klopt niet."},
    {"passwordNotStored", "Het wachtwoord kon niet worden opgeslagen."},
    {"invitationExpired", "De uitnodiging is al gebruikt of verlopen; vraag om een nieuwe."},
};

// Polish.
const Entry kPl[] = {
    {"navClasses", "Klasy"},
    {"navPassword", "Hasło"},
    {"logOut", "Wyloguj"},
    {"logInTitle", "Logowanie"},
    {"logInHeading", "Lesmora: logowanie"},
    {"name", "Nazwa"},
    {"password", "Hasło"},
    {"logInButton", "Zaloguj"},
    {"joinTitle", "Rejestracja"},
    {"joinHeading", "Lesmora: załóż konto nauczyciela"},
    {"newPasswordLabel", "Hasło (co najmniej 10 znaków)"},
    {"makeAccount", "Załóż konto"},
    {"yourClasses", "Twoje klasy"},
    {"noClass", "Nie masz jeszcze klasy."},
    {"class", "Klasa"},
    {"joinCode", "Kod klasy"},
    {"joinCodeLabel", "Kod klasy:"},
    {"newClass", "Nowa klasa"},
    {"makeClass", "Utwórz klasę"},
    {"inviteTeacher", "Zaproś nauczyciela"},
    {"inviteLinkNote", "Wyślij ten link nauczycielowi; działa raz, przez siedem dni:"},
    {"makeInvitation", "Utwórz link z zaproszeniem"},
    {"joinCodeNote", "(uczniowie wpisują go w ustawieniach programu)"},
    {"learners", "Uczniowie"},
    {"noLearner", "Żaden uczeń nie wysłał jeszcze wyników z kodem tej klasy."},
    {"learner", "Uczeń"},
    {"lessonsPassed", "Zaliczone lekcje"},
    {"examinations", "Egzaminy"},
    {"averageRating", "Średnia ocena"},
    {"lastRating", "Ostatnia ocena"},
    {"assignmentsDone", "Wykonane zadania"},
    {"practiceThisWeek", "Ćwiczenie w tym tygodniu"},
    {"mostMissed", "Najczęstsze błędy"},
    {"ofTotal", "{done} z {total}"},
    {"minutesShort", "{minutes} min"},
    {"assignments", "Zadania"},
    {"nothingAssigned", "Jeszcze nic nie zadano."},
    {"lesson", "Lekcja"},
    {"due", "Termin"},
    {"doneBy", "Wykonali"},
    {"assignLesson", "Zadaj lekcję"},
    {"book", "Podręcznik"},
    {"uploadedOption", "(przesłany plik lekcji)"},
    {"lessonNumber", "Numer lekcji"},
    {"orLessonFile", "albo plik lekcji"},
    {"assign", "Zadaj"},
    {"uploadedLesson", "przesłana lekcja"},
    {"bookLesson", "podręcznik {book}, lekcja {lesson}"},
    {"nothingAssignedLearner", "Nic nie zadano."},
    {"done", "Wykonane"},
    {"doneMark", "wykonane"},
    {"notYet", "jeszcze nie"},
    {"practiceTitle", "Minuty ćwiczenia w tygodniu"},
    {"practiceNone", "Brak udostępnionego czasu ćwiczenia."},
    {"practiceTotal", "{minutes} min w ciągu {weeks} tyg."},
    {"weekOf", "tydzień od {day}"},
    {"missedTitle", "Najczęściej mylone nuty (cztery tygodnie)"},
    {"missedTimes", "{count} razy"},
    {"noneShared", "Nic nie udostępniono."},
    {"examinationsTitle", "Egzaminy"},
    {"noneReported", "Brak wyników wysłanych z kodem tej klasy."},
    {"date", "Data"},
    {"rating", "Ocena"},
    {"mistakes", "Błędy"},
    {"seconds", "Sekundy"},
    {"passed", "Zaliczony"},
    {"yes", "tak"},
    {"no", "nie"},
    {"changePassword", "Zmień hasło"},
    {"passwordChanged", "Hasło zostało zmienione."},
    {"presentPassword", "Obecne hasło"},
    {"newPassword", "Nowe hasło (co najmniej 10 znaków)"},
    {"change", "Zmień"},
    {"back", "Wróć"},
    {"notLoggedIn", "Nie zalogowano"},
    {"logInAgain", "Zaloguj się ponownie."},
    {"refused", "Odrzucono"},
    {"formNoToken", "Formularz przyszedł bez tokenu; wczytaj stronę ponownie i wyślij go stamtąd."},
    {"reloadLogIn", "Wczytaj ponownie stronę logowania i zaloguj się tam."},
    {"wrongLogIn", "Nazwa lub hasło są błędne."},
    {"tooMany", "Za dużo błędnych haseł: spróbuj ponownie za 15 minut."},
    {"cannotLogIn", "Serwer nie może cię teraz zalogować; spróbuj za chwilę."},
    {"invitation", "Zaproszenie"},
    {"invitationUsed", "Zaproszenie zostało już użyte albo wygasło."},
    {"reloadInvitation", "Wczytaj ponownie stronę zaproszenia."},
    {"classesUnread", "Nie można teraz odczytać klas."},
    {"classNeedsName", "Klasa potrzebuje nazwy od 1 do 60 znaków."},
    {"classNotStored", "Nie udało się zapisać klasy."},
    {"classUnread", "Nie można teraz odczytać klasy."},
    {"noSuchClass", "Nie ma takiej klasy"},
    {"noClassOfNumber", "Nie masz klasy o tym numerze."},
    {"dueMissing", "Brak terminu albo to nie jest dzień."},
    {"noLessonOfNumber", "Podręcznik nie ma lekcji o tym numerze."},
    {"chooseLesson", "Wybierz podręcznik i lekcję albo plik lekcji."},
    {"notLessonFile", "To nie jest plik lekcji (najwyżej 64 KB, z sekcją [Lesen 1])."},
    {"assignmentNotStored", "Nie udało się zapisać zadania."},
    {"learnerUnread", "Nie można teraz odczytać ucznia."},
    {"onlyAdmin", "Tylko administrator zaprasza nauczycieli."},
    {"invitationNotStored", "Nie udało się zapisać zaproszenia."},
    {"passwordShort", "Hasło musi mieć co najmniej 10 znaków."},
    {"passwordLong", "Hasło może mieć najwyżej 1000 znaków."},
    {"nameLength", "Nazwa musi mieć od 1 do 60 znaków."},
    {"nameCharacter", "Nazwa zawiera niedozwolony znak."},
    {"nameTaken", "Nauczyciel o tej nazwie już istnieje."},
    {"notHashed", "Nie udało się zaszyfrować hasła (brak pamięci)."},
    {"presentWrong", "Obecne hasło jest błędne."},
    {"passwordNotStored", "Nie udało się zapisać hasła."},
    {"invitationExpired", "Zaproszenie zostało już użyte albo wygasło; poproś o nowe."},
};

// One language: its code, its name as written in that language, and its entries.
struct Table {
    // This is compared exactly and case-sensitively by Known, OwnName, Names and LanguageRow. It
    // is the form that Choose returns and that LanguageRow sends as "to".
    const char* code;
    const char* ownName;
    // A view of one of the arrays above, not a copy, so the array it names must stay at namespace
    // scope.
    std::span<const Entry> entries;
};

// The order here is the order of Languages() and of the links in LanguageRow. The "en" entry must
// stay, because textsOf falls back to it with at(), and at() throws std::out_of_range for an
// absent key.
const Table kTables[] = {
    {"en", "English", kEn},  {"de", "Deutsch", kDe}, {"fr", "Français", kFr},
    {"it", "Italiano", kIt}, {"es", "Español", kEs}, {"nl", "Nederlands", kNl},
    {"pl", "Polski", kPl},
};

using Texts = std::map<std::string, std::string, std::less<>>;

// Builds the map on the first call and keeps it for the rest of the program. C++ runs the
// initializer of a function-local static once, even when several threads call at the same time, so
// later calls only read the map.
const std::map<std::string, Texts>& texts() {
    static const std::map<std::string, Texts> all = [] {
        std::map<std::string, Texts> made;
        // Entries are copied into std::string keys and values, so every later lookup works on
        // strings and not on the literals.
        for (const Table& table : kTables)
            for (const Entry& entry : table.entries) made[table.code][entry.name] = entry.text;
        return made;
    }();
    // Word hands out references into this map, and they stay valid until the program ends.
    return all;
}

const Texts& textsOf(const std::string& language) {
    // An unknown code, including the empty string, gets the English texts instead of an error, so
    // every caller has a table to read.
    auto found = texts().find(language);
    return found == texts().end() ? texts().at("en") : found->second;
}

// "fr-CH" -> "fr"; letters only, lower case.
std::string primaryTag(std::string_view range) {
    // Keeps what comes before the first "-" or "_" and lower-cases the ASCII letters. So "DE_at"
    // gives "de", "en" stays "en", and "-x" gives the empty string. Other characters, such as the
    // "*" of a wildcard range, are kept; Known then rejects the result.
    std::string tag;
    for (char c : range) {
        // Everything after the separator (region, script and so on) is dropped, so "fr-CH" and
        // "fr-FR" both count as "fr".
        if (c == '-' || c == '_') break;
        tag += c;
    }
    return text::asciiLower(tag);
}

// The q of one range's parameters; 1 without one, -1 when it does not parse.
double quality(std::string_view parameters) {
    // Only the first parameter that begins with "q=" or "Q=" counts; other parameters such as
    // "level=1" are skipped. Examples: "q=0.8" gives 0.8, "q=high" gives -1, and a range without a
    // q parameter gives 1.
    for (const std::string& parameter : text::split(std::string(parameters), ';')) {
        std::string p = parameter;
        // Blanks are removed from the parameter before it is read, so " q = 0.5" reads as "q=0.5".
        p.erase(std::remove(p.begin(), p.end(), ' '), p.end());
        if (!p.starts_with("q=") && !p.starts_with("Q=")) continue;
        std::string value = p.substr(2);
        // The value must be one to five characters, each a digit or a dot. An empty value, a
        // longer one such as "0.1234" (six characters) or one with other characters gives -1,
        // which is below any quality that FromAcceptLanguage keeps.
        if (value.empty() || value.size() > 5 ||
            value.find_first_not_of("0123456789.") != std::string::npos)
            return -1;
        // strtod reads the longest prefix that parses as a number: "0.5" gives 0.5 and "1" gives
        // 1. A lone "." parses as nothing, so strtod returns 0.
        return std::strtod(value.c_str(), nullptr);
    }
    // A range that has parameters but no q is treated as fully wanted, just like a range with no
    // parameters.
    return 1;
}

}  // namespace

const std::vector<std::string>& Languages() {
    // Built once, like texts(), from the order of kTables; the returned reference stays valid for
    // the whole program.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> made;
        for (const Table& table : kTables) made.push_back(table.code);
        return made;
    }();
    return codes;
}

bool Known(const std::string& language) {
    // The comparison is exact and case-sensitive, so "DE" and "de-CH" are not known here.
    // FromAcceptLanguage lower-cases and shortens its tags before it asks. Choose passes the
    // parameter and the cookie unchanged.
    const auto& codes = Languages();
    return std::find(codes.begin(), codes.end(), language) != codes.end();
}

// The language's name as written in that language, for links and lists. Returns an empty string
// for an unknown code rather than an English name.
std::string OwnName(const std::string& language) {
    for (const Table& table : kTables)
        if (language == table.code) return table.ownName;
    return "";
}

// Returns the known language with the highest q in an Accept-Language header, or the empty string
// when the header names no known language. For example, "de-CH, en;q=0.9, fr;q=0.95" gives "de":
// de has q 1, comes first, and nothing later is higher.
std::string FromAcceptLanguage(std::string_view header) {
    // Only the first 1000 characters are read, which bounds the work on a long header. A range cut
    // off at that point is read as far as it goes.
    if (header.size() > 1000) header = header.substr(0, 1000);
    std::string best;
    // Because the start is 0, a range with q=0 (which HTTP uses to refuse a language) and a range
    // whose q did not parse (-1) are never chosen.
    double bestQuality = 0;
    // An empty range between two commas gives an empty tag, which is not known, and is passed
    // over.
    for (const std::string& range : text::split(std::string(header), ',')) {
        size_t semicolon = range.find(';');
        // When there is no ";", substr with npos takes the whole range as the tag.
        std::string tag = range.substr(0, semicolon);
        // Blanks inside the tag go too, so " en-GB" becomes "en-GB" before primaryTag gives "en".
        tag.erase(std::remove(tag.begin(), tag.end(), ' '), tag.end());
        // With parameters, the text after the first ";" goes to quality; without them the range
        // counts as 1.
        double q = semicolon == std::string::npos ? 1 : quality(range.substr(semicolon + 1));
        std::string language = primaryTag(tag);
        // Only a strictly higher q replaces the choice, so among equal qualities the first range
        // wins: "fr, de" gives "fr". A range with an unknown language is passed over whatever its
        // q, so "xx, en;q=0.5" gives "en".
        if (q > bestQuality && Known(language)) {
            best = language;
            bestQuality = q;
        }
    }
    // An empty result tells Choose to fall back to English.
    return best;
}

std::string Choose(const std::string& parameter, const std::string& cookie,
                   const std::string& acceptLanguage) {
    // An explicit query parameter beats the cookie, and both beat the browser's header. Each must
    // match a code exactly, because Known does not lower-case or shorten them.
    if (Known(parameter)) return parameter;
    if (Known(cookie)) return cookie;
    // The header is read only when neither the parameter nor the cookie names a known language.
    std::string asked = FromAcceptLanguage(acceptLanguage);
    // English is the last resort, so the result is always a code that Known accepts.
    return asked.empty() ? "en" : asked;
}

const std::string& Word(const std::string& language, const std::string& name) {
    // For an unknown language, textsOf already gives English, so the second lookup only repeats
    // the first.
    const Texts& own = textsOf(language);
    if (auto found = own.find(name); found != own.end()) return found->second;
    // A name that the chosen language lacks is shown in English instead of failing.
    const Texts& english = textsOf("en");
    if (auto found = english.find(name); found != english.end()) return found->second;
    // A name that no table has comes back as itself. It is kept in a per-thread string so that a
    // reference can be returned. That string is overwritten by the next missing name on the same
    // thread, so a caller that keeps two such results must copy the first one before asking again.
    static thread_local std::string missing;
    missing = name;
    return missing;
}

// For each entry of `values`, in the map's sorted order, replaces every "{name}" in the text.
// Example: Fill("{done} of {total}", {{"done","3"},{"total","5"}}) gives "3 of 5". A place that
// has no value, such as "{weeks}", stays in the text unchanged.
std::string Fill(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        const std::string token = "{" + name + "}";
        // The next search starts after the value just inserted, so a value that holds its own
        // token, such as "{count}" for count, is not replaced again and the loop ends. A value
        // that holds the token of a name sorting later is replaced when that name's turn comes.
        for (size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

// Turns a sentence produced in English into the same text in `language`. It finds the name whose
// English text is exactly that sentence and asks Word for that name.
std::string FromEnglish(const std::string& language, const std::string& sentence) {
    // The scan runs in the map's alphabetical order of names, so when several names share one
    // English text the first of them decides. For "Log in" that is logInButton rather than
    // logInTitle; for "Password" it is navPassword.
    for (const auto& [name, english] : textsOf("en"))
        if (english == sentence) return Word(language, name);
    // A sentence with no exact English match comes back unchanged in English. This includes any
    // sentence whose values are already filled in, such as "3 of 5".
    return sentence;
}

std::vector<std::string> Names(const std::string& language) {
    // The names of one language in the order of its table, with any duplicates kept. Unlike
    // textsOf, there is no English fallback here, so an unknown code gives an empty list.
    std::vector<std::string> names;
    for (const Table& table : kTables)
        if (language == table.code)
            for (const Entry& entry : table.entries) names.push_back(entry.name);
    return names;
}

std::string SafeBack(const std::string& back) {
    // A path of this server only: not "//host", no backslash, no control character.
    bool safe = back.size() <= 2000 && back.starts_with("/") && !back.starts_with("//") &&
                std::none_of(back.begin(), back.end(), [](char c) {
                    // The cast to unsigned char makes bytes at or above 0x80 count as 128 or more,
                    // so UTF-8 in a path passes, while bytes below 0x20 and 0x7F (DEL) are
                    // refused.
                    return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                });
    // The whole path is replaced rather than trimmed, so no part of a refused path reaches the
    // page.
    return safe ? back : "/";
}

// Builds one <nav> element with one entry per language, in kTables order, each entry followed by a
// blank. The current language appears as bold text; every other language is a link to "/language"
// that carries the code and the return path.
std::string LanguageRow(const std::string& current, const std::string& back) {
    // `back` is checked by SafeBack first, so whatever it holds, the link carries either a path
    // that starts with a single "/" or "/" itself. The encoding is done once, before the loop, and
    // shared by every link.
    const std::string encodedBack = text::percentEncode(SafeBack(back), "/");
    std::string row = "<nav class=\"languages\">";
    for (const Table& table : kTables) {
        // The current language is shown as <strong> instead of a link, so the row never offers a
        // switch to the language already in use. A `current` that is not a known code leaves every
        // entry a link.
        if (current == table.code) {
            row +=
                std::string("<strong lang=\"") + table.code + "\">" + table.ownName + "</strong> ";
            continue;
        }
        // The lang and hreflang attributes mark each name as written in its own language and the
        // target as that language. The whole href, including the "&" between its two parameters,
        // goes through text::htmlEscape before it enters the attribute.
        row +=
            std::string("<a lang=\"") + table.code + "\" hreflang=\"" + table.code + "\" href=\"" +
            text::htmlEscape(std::string("/language?to=") + table.code + "&back=" + encodedBack) +
            "\">" + table.ownName + "</a> ";
    }
    // The element is closed after the last entry, so an empty kTables would still give a
    // well-formed, empty <nav>.
    return row + "</nav>";
}

}  // namespace pagewords
