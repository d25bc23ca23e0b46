#pragma once
// The learner's class on the result server: the join code kept in the settings, the
// class's assignments, the lesson files a teacher uploaded, marking an assignment done,
// and the practice a learner chose to share. Every request is one HTTP/1.0 exchange
// bounded by kRequestBudget, like the result report; nothing here waits longer.

#include <cstdint>
#include <string>
#include <vector>

// The letters of a join code (none that reads like another letter or a digit) and its length.
inline constexpr const char* kKlassenBuchstaben = "ACDEFHJKMNPRTUVWXY";
constexpr size_t kKlassenCodeLaenge = 6;

// The setting that holds the class code: "KlassenCode" of "Allgemein", "" for none; and
// whether the learner shares practice: "PraxisTeilen" of "Allgemein", 0 (the default) or 1.
inline constexpr const char* kKlassenCodeSchluessel = "KlassenCode";
inline constexpr const char* kPraxisTeilenSchluessel = "PraxisTeilen";

// A code as a learner may type it (small letters, blanks, "-") in its one form; "" when
// it cannot be a join code.
std::string NormalKlassenCode(const std::string& getippt);
// The saved class code in its one form; "" while the learner joined no class.
std::string KlassenCode();
bool PraxisTeilen();

// One assignment as the server lists it for the learner.
struct Auftrag {
    int64_t Id = 0;
    std::string Faellig;  // the due day, "YYYY-MM-DD"
    bool Erledigt = false;
    std::string Buch;  // a shipped book's letter; "" for an uploaded lesson file
    int Lektion = 0;
    std::string Titel;
    bool operator==(const Auftrag&) const = default;
};

// The lines "ASSIGNMENT|id|due|done|book|lesson|title" of a reply; a line of another form
// is left out (and said on standard output).
std::vector<Auftrag> LiesAuftraege(const std::string& text);

// How a request to the class went.
enum class KlassenAntwort {
    Ok,
    KeinServer,   // no reply at all: no server, or none in time
    KeineKlasse,  // the server knows no class of this code (404)
    Abgelehnt,    // the server refused the request (another 4xx or 5xx)
    KeinLehrer    // the server answered, but knows no classes (an older server)
};

struct KlassenErgebnis {
    KlassenAntwort Antwort = KlassenAntwort::KeinServer;
    int Status = 0;
    std::string Text;  // the reply's body
};

// One request; `body` empty makes a GET, else a form POST. The target's query and the body
// must be encoded already (FormWert).
KlassenErgebnis KlassenAnfrage(const std::string& server, const std::string& target,
                               const std::string& body = "");
// A value for a query or form: everything but letters, digits and "-._~" as %XX.
std::string FormWert(const std::string& text);
// "class=CODE&learner=NAME", encoded.
std::string KlassenFelder(const std::string& code, const std::string& learner);

KlassenErgebnis HoleAuftraege(const std::string& server, const std::string& code,
                              const std::string& learner, std::vector<Auftrag>& auftraege);
// An uploaded lesson file of an assignment, as text.
KlassenErgebnis HoleLektionsDatei(const std::string& server, const std::string& code,
                                  const std::string& learner, int64_t auftrag);
KlassenErgebnis MeldeErledigt(const std::string& server, const std::string& code,
                              const std::string& learner, int64_t auftrag);

// One day of practice: minutes, and the notes missed with their counts.
struct PraxisTag {
    std::string Tag;  // "YYYY-MM-DD"
    int Minuten = 0;
    std::vector<std::pair<std::string, int>> Verfehlt;  // spelled note, count
};
// The practice upload's "days" field: "YYYY-MM-DD|minutes|C4:5,F#4:3", a line a day.
std::string PraxisZeilen(const std::vector<PraxisTag>& tage);
KlassenErgebnis SendePraxis(const std::string& server, const std::string& code,
                            const std::string& learner, bool teilen,
                            const std::vector<PraxisTag>& tage);

// What the learner reads when a class request did not go well, as a language key; "" for Ok.
std::string KlassenMeldung(KlassenAntwort antwort);
