#include "history/Verlauf.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "data/Daten.h"
#include "history/Gedaechtnis.h"
#include "music/ChromaTyp.h"
#include "platform/Diagnostics.h"

namespace {
using Eintrag = std::variant<AntwortEintrag, PruefungsEintrag>;

// A batch is written at least this often, so a killed program loses at most this much.
constexpr auto kBatchAbstand = std::chrono::milliseconds(250);
// A batch the file is too busy for is tried this many times more (each waits up to two
// seconds for the file) before it is given up.
constexpr int kVersuche = 2;

// The layout's version, kept in the file's user_version. 0 is the first layout, which had
// no version yet; each step below brings a file one version further, in one transaction.
constexpr int kVersion = 2;

const char* const kOeffnen = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";

// Version 0, as the first program wrote it (a new file starts here too).
const char* const kVersion0 =
    "CREATE TABLE IF NOT EXISTS antworten(zeit INTEGER, user TEXT, buch TEXT, lektion INTEGER,"
    " tonart INTEGER, system INTEGER, methode INTEGER, arbeitsschritt INTEGER, chroma INTEGER,"
    " gefragt TEXT, antwort TEXT, richtig INTEGER, millis INTEGER, geraet INTEGER);"
    "CREATE INDEX IF NOT EXISTS antworten_user ON antworten(user, zeit);"
    "CREATE TABLE IF NOT EXISTS pruefungen(zeit INTEGER, user TEXT, buch TEXT, lektion INTEGER,"
    " tonart INTEGER, system INTEGER, methode INTEGER, sekunden INTEGER, gespielt INTEGER,"
    " fehler INTEGER, bewertung INTEGER);";

int64_t wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int systemZone(int64_t zeit) {
    const std::time_t t = static_cast<std::time_t>(zeit / 1000);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    return static_cast<int>(lokal.tm_gmtoff / 60);
}

std::string pfad() {
    return Verlauf::Datei.empty() ? AppPfad + "Verlauf.sqlite" : Verlauf::Datei;
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& bind(int64_t v) {
        sqlite3_bind_int64(stmt_, ++index_, v);
        return *this;
    }
    Statement& bind(double v) {
        sqlite3_bind_double(stmt_, ++index_, v);
        return *this;
    }
    Statement& bind(int v) { return bind(static_cast<int64_t>(v)); }
    Statement& bind(const std::string& v) {
        sqlite3_bind_text(stmt_, ++index_, v.c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    bool run() {
        int rc = sqlite3_step(stmt_);
        reset();
        return rc == SQLITE_DONE;
    }
    // Ready for the next bindings after reading rows.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        index_ = 0;
        last_ = SQLITE_DONE;
    }
    // The next row; false at the end and on a failed read (then failed() tells).
    bool next() {
        last_ = sqlite3_step(stmt_);
        return last_ == SQLITE_ROW;
    }
    bool failed() const { return !stmt_ || (last_ != SQLITE_DONE && last_ != SQLITE_ROW); }
    int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    double real(int col) const { return sqlite3_column_double(stmt_, col); }
    std::string text(int col) const {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    bool ok() const { return stmt_ != nullptr; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
    int last_ = SQLITE_DONE;
};

// The first column of a one-row query; -1 when it cannot be read.
int zahl(sqlite3* db, const char* sql) {
    sqlite3_stmt* q = nullptr;
    int wert = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        wert = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
    return wert;
}

// Which answers feed the memory of notes: single notes in practice and examination.
bool zaehltFuerGedaechtnis(int arbeitsschritt, const std::string& stapel, int chroma) {
    return (arbeitsschritt == 2 || arbeitsschritt == 3) && stapel.empty() &&
           ChromaTyp::spelling(chroma) >= 0;
}

// An answer's share of the practice time: its time to answer, at most the 10 seconds after
// which the exercise clock stops for an absent learner.
int64_t uebungsMillis(int millis) {
    return std::clamp<int64_t>(millis, 0, 10'000);
}

const char* const kSchreibeZustand =
    "INSERT OR REPLACE INTO gedaechtnis(user,chroma,stabilitaet,schwierigkeit,zuletzt,antworten,"
    "fehler,fehlertonarten) VALUES(?,?,?,?,?,?,?,?)";
const char* const kZaehleTag =
    "INSERT INTO tage(user,tag,antworten,millis) VALUES(?,?,1,?) ON CONFLICT(user,tag) DO "
    "UPDATE SET antworten=antworten+1, millis=millis+excluded.millis";

void bindeZustand(Statement& q, const std::string& user, const GedaechtnisZustand& z) {
    q.bind(user)
        .bind(z.Chroma)
        .bind(z.Stabilitaet)
        .bind(z.Schwierigkeit)
        .bind(z.Zuletzt)
        .bind(z.Antworten)
        .bind(z.Fehler)
        .bind(z.FehlerTonarten);
}

int schritt1(sqlite3* db) {
    // An interval or chord asked as one question names its kind; "" for a single note.
    return sqlite3_exec(db, "ALTER TABLE antworten ADD COLUMN stack TEXT NOT NULL DEFAULT '';",
                        nullptr, nullptr, nullptr);
}

// The memory of each note and the practice of each day, learned from the answers so far.
int schritt2(sqlite3* db) {
    int rc = sqlite3_exec(
        db,
        "CREATE TABLE gedaechtnis(user TEXT, chroma INTEGER, stabilitaet REAL, schwierigkeit "
        "REAL, zuletzt INTEGER, antworten INTEGER, fehler INTEGER, fehlertonarten INTEGER,"
        " PRIMARY KEY(user, chroma));"
        "CREATE TABLE tage(user TEXT, tag INTEGER, antworten INTEGER, millis INTEGER,"
        " PRIMARY KEY(user, tag));"
        "CREATE INDEX antworten_lektion ON antworten(user, buch, lektion, zeit);",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::map<std::pair<std::string, int>, GedaechtnisZustand> noten;
    std::map<std::pair<std::string, int64_t>, std::pair<int, int64_t>> tage;
    Statement alle(db,
                   "SELECT user,chroma,richtig,millis,zeit,tonart,arbeitsschritt,stack FROM "
                   "antworten ORDER BY zeit, rowid");
    while (alle.ok() && alle.next()) {
        const std::string user = alle.text(0);
        const int chroma = static_cast<int>(alle.integer(1));
        const int millis = static_cast<int>(alle.integer(3));
        const int64_t zeit = alle.integer(4);
        auto& tag = tage[{user, Verlauf::Tag(zeit)}];
        ++tag.first;
        tag.second += uebungsMillis(millis);
        if (!zaehltFuerGedaechtnis(static_cast<int>(alle.integer(6)), alle.text(7), chroma))
            continue;
        GedaechtnisZustand& z = noten[{user, chroma}];
        z.Chroma = chroma;
        z = Gedaechtnis::Lerne(z, alle.integer(2) != 0, millis, zeit,
                               static_cast<int>(alle.integer(5)));
    }
    if (alle.failed()) return SQLITE_CORRUPT;
    Statement zustand(db, kSchreibeZustand);
    for (const auto& [wer, z] : noten) {
        bindeZustand(zustand, wer.first, z);
        if (!zustand.run()) return SQLITE_ERROR;
    }
    Statement tag(db, "INSERT INTO tage(user,tag,antworten,millis) VALUES(?,?,?,?)");
    for (const auto& [wer, n] : tage)
        if (!tag.bind(wer.first).bind(wer.second).bind(n.first).bind(n.second).run())
            return SQLITE_ERROR;
    return SQLITE_OK;
}

// The steps: kSchritte[v] brings version v to v + 1.
int (*const kSchritte[kVersion])(sqlite3*) = {schritt1, schritt2};

// Brings the file to this program's layout. A file of the current version is only read
// (a locked one can still be read); an older one is changed in one transaction, so a
// failure leaves it as it was. A newer file is left alone: its layout is not known here.
int bringeAufStand(sqlite3* db, std::string& grund) {
    int version = zahl(db, "PRAGMA user_version");
    if (version == kVersion) return SQLITE_OK;
    if (version < 0) return SQLITE_ERROR;
    if (version > kVersion) {
        grund = "it was written by a newer Lesmora (layout " + std::to_string(version) + ")";
        return SQLITE_ERROR;
    }
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Another connection may have brought it up to date while this one waited.
    if (rc == SQLITE_OK) version = zahl(db, "PRAGMA user_version");
    const bool alt = zahl(db, "SELECT count(*) FROM sqlite_master") > 0;
    if (rc == SQLITE_OK && version == 0)
        rc = sqlite3_exec(db, kVersion0, nullptr, nullptr, nullptr);
    for (int v = version; rc == SQLITE_OK && v < kVersion; ++v) rc = kSchritte[v](db);
    const std::string setze = "PRAGMA user_version=" + std::to_string(kVersion);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, setze.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        if (alt && version < kVersion)
            diagnostic() << "history: layout " << version << " brought to " << kVersion;
        return rc;
    }
    grund = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Bringing a year's file up to date takes seconds, longer than a connection waits for a
// busy file: the connections of this program take turns here instead.
std::mutex& aufStandMutex() {
    static std::mutex m;
    return m;
}

// Opens the database in this program's layout; null, said once, when it cannot be used.
// The file itself is never removed or replaced.
sqlite3* oeffne(const std::string& datei, std::atomic<bool>& gemeldet) {
    sqlite3* db = nullptr;
    std::string grund;
    int rc = sqlite3_open(datei.c_str(), &db);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        std::lock_guard lock(aufStandMutex());
        rc = bringeAufStand(db, grund);
    }
    // Only a file in this program's layout is switched to its journal mode.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kOeffnen, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    if (grund.empty()) grund = db ? sqlite3_errmsg(db) : "no memory";
    // The writer and a reader may fail at once: only the first says it.
    if (!gemeldet.exchange(true))
        diagnostic() << "history: " << datei << " cannot be used (" << grund
                     << "); practice goes on without history and review";
    sqlite3_close_v2(db);
    return nullptr;
}

// The statements of one batch.
struct Schreibzeug {
    explicit Schreibzeug(sqlite3* db)
        : antwort(db,
                  "INSERT INTO antworten(zeit,user,buch,lektion,tonart,system,methode,"
                  "arbeitsschritt,chroma,gefragt,antwort,richtig,millis,geraet,stack)"
                  " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
          pruefung(db, "INSERT INTO pruefungen VALUES(?,?,?,?,?,?,?,?,?,?,?)"),
          zustandLesen(db,
                       "SELECT stabilitaet,schwierigkeit,zuletzt,antworten,fehler,fehlertonarten"
                       " FROM gedaechtnis WHERE user=? AND chroma=?"),
          zustandSchreiben(db, kSchreibeZustand),
          tag(db, kZaehleTag) {}
    bool ok() const {
        return antwort.ok() && pruefung.ok() && zustandLesen.ok() && zustandSchreiben.ok() &&
               tag.ok();
    }
    Statement antwort, pruefung, zustandLesen, zustandSchreiben, tag;
};

// The note's memory learns from the answer, in the answer's own transaction.
bool lerne(Schreibzeug& z, const AntwortEintrag& a) {
    GedaechtnisZustand alt;
    alt.Chroma = a.Chroma;
    z.zustandLesen.bind(a.User).bind(a.Chroma);
    if (z.zustandLesen.next()) {
        alt.Stabilitaet = z.zustandLesen.real(0);
        alt.Schwierigkeit = z.zustandLesen.real(1);
        alt.Zuletzt = z.zustandLesen.integer(2);
        alt.Antworten = static_cast<int>(z.zustandLesen.integer(3));
        alt.Fehler = static_cast<int>(z.zustandLesen.integer(4));
        alt.FehlerTonarten = static_cast<int>(z.zustandLesen.integer(5));
    }
    const bool gelesen = !z.zustandLesen.failed();
    z.zustandLesen.reset();
    if (!gelesen) return false;
    bindeZustand(z.zustandSchreiben, a.User,
                 Gedaechtnis::Lerne(alt, a.Richtig != 0, a.Millis, a.Zeit, a.Tonart));
    return z.zustandSchreiben.run();
}

bool schreibeAntwort(Schreibzeug& z, const AntwortEintrag& a) {
    bool gut = z.antwort.bind(a.Zeit)
                   .bind(a.User)
                   .bind(a.Buch)
                   .bind(a.Lektion)
                   .bind(a.Tonart)
                   .bind(a.System)
                   .bind(a.Methode)
                   .bind(a.Arbeitsschritt)
                   .bind(a.Chroma)
                   .bind(a.Gefragt)
                   .bind(a.Antwort)
                   .bind(a.Richtig)
                   .bind(a.Millis)
                   .bind(a.Geraet)
                   .bind(a.Stapel)
                   .run();
    gut = gut && z.tag.bind(a.User).bind(Verlauf::Tag(a.Zeit)).bind(uebungsMillis(a.Millis)).run();
    if (gut && zaehltFuerGedaechtnis(a.Arbeitsschritt, a.Stapel, a.Chroma)) gut = lerne(z, a);
    return gut;
}

bool schreibeEins(Schreibzeug& z, const Eintrag& e) {
    if (const auto* a = std::get_if<AntwortEintrag>(&e)) return schreibeAntwort(z, *a);
    const auto& p = std::get<PruefungsEintrag>(e);
    return z.pruefung.bind(p.Zeit)
        .bind(p.User)
        .bind(p.Buch)
        .bind(p.Lektion)
        .bind(p.Tonart)
        .bind(p.System)
        .bind(p.Methode)
        .bind(p.Sekunden)
        .bind(p.Gespielt)
        .bind(p.Fehler)
        .bind(p.Bewertung)
        .run();
}

// The writer: takes what is queued every quarter second and writes it in one transaction.
struct Schreiber {
    std::mutex mutex;
    std::condition_variable wach, fertig;
    std::deque<Eintrag> warteschlange;
    std::thread thread;
    int versuche = 0;  // of the batch at the front, while the file is busy
    bool laeuft = false, halt = false, eilig = false, kaputt = false, schreibt = false;
    std::atomic<bool> gemeldet = false;  // the file's trouble was said

    void start() {
        laeuft = true;
        halt = false;
        thread = std::thread([this] { schleife(); });
    }

    void schleife() {
        sqlite3* db = oeffne(pfad(), gemeldet);
        std::unique_lock lock(mutex);
        kaputt = db == nullptr;
        while (true) {
            wach.wait_for(lock, kBatchAbstand, [this] { return halt || eilig; });
            eilig = false;
            std::deque<Eintrag> batch;
            batch.swap(warteschlange);
            schreibt = true;
            lock.unlock();
            const bool fertigGeschrieben = !db || batch.empty() || schreibeBatch(db, batch);
            lock.lock();
            if (!fertigGeschrieben)
                warteschlange.insert(warteschlange.begin(), batch.begin(), batch.end());
            schreibt = false;
            fertig.notify_all();
            if (halt && warteschlange.empty()) break;
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    // False when the file was busy (another program holds it) and the batch may be tried
    // again; anything else that fails drops the batch, said once.
    bool schreibeBatch(sqlite3* db, const std::deque<Eintrag>& batch) {
        Schreibzeug zeug(db);
        bool gut = zeug.ok() && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const Eintrag& e : batch)
            if (gut) gut = schreibeEins(zeug, e);
        if (gut) gut = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (gut) return true;
        const int fehler = sqlite3_errcode(db);
        const std::string text = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        const bool besetzt = fehler == SQLITE_BUSY || fehler == SQLITE_LOCKED;
        if (besetzt && ++versuche <= kVersuche) return false;
        versuche = 0;
        std::lock_guard lock(mutex);
        if (!gemeldet.exchange(true))
            diagnostic() << "history: " << batch.size() << " answers not written (" << text << ")";
        return true;
    }

    void stop() {
        {
            std::lock_guard lock(mutex);
            if (!laeuft) return;
            halt = true;
        }
        wach.notify_all();
        thread.join();
        laeuft = false;
    }

    ~Schreiber() { stop(); }
};

Schreiber& schreiber() {
    static Schreiber s;
    return s;
}

void queue(Eintrag e) {
    Schreiber& s = schreiber();
    std::lock_guard lock(s.mutex);
    if (s.kaputt) return;
    if (!s.laeuft) s.start();
    s.warteschlange.push_back(std::move(e));
}

// Readers open the file on the event loop's thread and on the review's own; whether the
// file's trouble was said is one flag shared with the writer.
sqlite3* leser() {
    return oeffne(pfad(), schreiber().gemeldet);
}
}  // namespace

std::function<int64_t()> Verlauf::Jetzt = wallClock;
std::function<int(int64_t)> Verlauf::Zeitzone = systemZone;
std::string Verlauf::Datei;

namespace {
std::atomic<uint64_t> gemerkt{0};
}

uint64_t Verlauf::Gemerkt() {
    return gemerkt.load();
}

void Verlauf::Merke(const AntwortEintrag& eintrag) {
    ++gemerkt;
    queue(eintrag);
}

void Verlauf::Merke(const PruefungsEintrag& eintrag) {
    queue(eintrag);
}

void Verlauf::Schreibe() {
    Schreiber& s = schreiber();
    std::unique_lock lock(s.mutex);
    if (!s.laeuft) return;
    s.eilig = true;
    s.wach.notify_all();
    s.fertig.wait(lock, [&s] { return s.warteschlange.empty() && !s.schreibt; });
}

void Verlauf::Schliesse() {
    schreiber().stop();
}

bool Verlauf::Verfuegbar() {
    std::lock_guard lock(schreiber().mutex);
    return !schreiber().kaputt;
}

namespace {
// A read that stops short (a damaged page) is said and counts as failed: the rows before
// it would pass for the whole history.
bool meldeLesefehler(sqlite3* db, Statement& q, const char* tabelle) {
    if (!q.failed()) return true;
    diagnostic() << "history: the " << tabelle << " cannot be read (" << sqlite3_errmsg(db) << ")";
    return false;
}

bool liesAntworten(sqlite3* db, const std::string& user, std::vector<AntwortEintrag>& rows) {
    Statement q(db,
                "SELECT zeit,user,buch,lektion,tonart,system,methode,arbeitsschritt,chroma,"
                "gefragt,antwort,richtig,millis,geraet,stack FROM antworten WHERE user=? ORDER BY "
                "zeit, rowid");
    q.bind(user);
    while (q.ok() && q.next()) {
        AntwortEintrag a;
        a.Zeit = q.integer(0);
        a.User = q.text(1);
        a.Buch = q.text(2);
        a.Lektion = static_cast<int>(q.integer(3));
        a.Tonart = static_cast<int>(q.integer(4));
        a.System = static_cast<int>(q.integer(5));
        a.Methode = static_cast<int>(q.integer(6));
        a.Arbeitsschritt = static_cast<int>(q.integer(7));
        a.Chroma = static_cast<int>(q.integer(8));
        a.Gefragt = q.text(9);
        a.Antwort = q.text(10);
        a.Richtig = static_cast<int>(q.integer(11));
        a.Millis = static_cast<int>(q.integer(12));
        a.Geraet = static_cast<int>(q.integer(13));
        a.Stapel = q.text(14);
        rows.push_back(std::move(a));
    }
    return meldeLesefehler(db, q, "answers");
}

bool liesPruefungen(sqlite3* db, const std::string& user, std::vector<PruefungsEintrag>& rows) {
    Statement q(db,
                "SELECT zeit,user,buch,lektion,tonart,system,methode,sekunden,gespielt,fehler,"
                "bewertung FROM pruefungen WHERE user=? ORDER BY zeit, rowid");
    q.bind(user);
    while (q.ok() && q.next()) {
        PruefungsEintrag p;
        p.Zeit = q.integer(0);
        p.User = q.text(1);
        p.Buch = q.text(2);
        p.Lektion = static_cast<int>(q.integer(3));
        p.Tonart = static_cast<int>(q.integer(4));
        p.System = static_cast<int>(q.integer(5));
        p.Methode = static_cast<int>(q.integer(6));
        p.Sekunden = static_cast<int>(q.integer(7));
        p.Gespielt = static_cast<int>(q.integer(8));
        p.Fehler = static_cast<int>(q.integer(9));
        p.Bewertung = static_cast<int>(q.integer(10));
        rows.push_back(std::move(p));
    }
    return meldeLesefehler(db, q, "examinations");
}
}  // namespace

std::vector<AntwortEintrag> Verlauf::Antworten(const std::string& user) {
    return Lies(user).Antworten;
}

std::vector<PruefungsEintrag> Verlauf::Pruefungen(const std::string& user) {
    return Lies(user).Pruefungen;
}

VerlaufsStand Verlauf::Lies(const std::string& user) {
    VerlaufsStand stand;
    sqlite3* db = leser();
    if (!db) {
        stand.Gelesen = false;
        return stand;
    }
    stand.Gelesen =
        liesAntworten(db, user, stand.Antworten) && liesPruefungen(db, user, stand.Pruefungen);
    sqlite3_close_v2(db);
    if (!stand.Gelesen) stand = {false, {}, {}};
    return stand;
}

bool Verlauf::Loesche(const std::string& user) {
    Schreibe();
    sqlite3* db = leser();
    if (!db) return false;
    bool gut = true;
    for (const char* sql :
         {"DELETE FROM antworten WHERE user=?", "DELETE FROM pruefungen WHERE user=?",
          "DELETE FROM gedaechtnis WHERE user=?", "DELETE FROM tage WHERE user=?"}) {
        Statement q(db, sql);
        gut = gut && q.ok() && q.bind(user).run();
    }
    sqlite3_close_v2(db);
    return gut;
}

std::string Verlauf::Buchstabiert(int chroma) {
    const int s = ChromaTyp::spelling(chroma);
    if (s < 0) return "";
    static const char kBuchstabe[] = "CDEFGAB";
    const ChromaTyp& c = ChromaTyp::Chroma[s];
    const int versatz = c._VorZeichen == 1 ? 1 : c._VorZeichen == 2 ? -1 : 0;
    const int stamm = ChromaTyp::Midi(chroma) - versatz;  // the letter's natural pitch
    std::string name(1, kBuchstabe[c._Y % 7]);
    if (versatz == 1) name += '#';
    if (versatz == -1) name += 'b';
    return name + std::to_string(stamm / 12 - 1);
}

int64_t Verlauf::Tag(int64_t zeit) {
    const int64_t lokal = zeit + static_cast<int64_t>(Zeitzone(zeit)) * 60'000;
    return lokal >= 0 ? lokal / Gedaechtnis::kTagMs : (lokal + 1) / Gedaechtnis::kTagMs - 1;
}

namespace {
bool liesNoten(sqlite3* db, const std::string& user, std::vector<GedaechtnisZustand>& noten) {
    Statement q(db,
                "SELECT chroma,stabilitaet,schwierigkeit,zuletzt,antworten,fehler,fehlertonarten"
                " FROM gedaechtnis WHERE user=? ORDER BY chroma");
    q.bind(user);
    while (q.ok() && q.next()) {
        GedaechtnisZustand z;
        z.Chroma = static_cast<int>(q.integer(0));
        z.Stabilitaet = q.real(1);
        z.Schwierigkeit = q.real(2);
        z.Zuletzt = q.integer(3);
        z.Antworten = static_cast<int>(q.integer(4));
        z.Fehler = static_cast<int>(q.integer(5));
        z.FehlerTonarten = static_cast<int>(q.integer(6));
        noten.push_back(z);
    }
    return meldeLesefehler(db, q, "memory of notes");
}

bool liesTage(sqlite3* db, const std::string& user, std::vector<TagesEintrag>& tage) {
    Statement q(db, "SELECT tag,antworten,millis FROM tage WHERE user=? ORDER BY tag");
    q.bind(user);
    while (q.ok() && q.next())
        tage.push_back({q.integer(0), static_cast<int>(q.integer(1)), q.integer(2)});
    return meldeLesefehler(db, q, "days of practice");
}
}  // namespace

Rueckblick Verlauf::LiesRueckblick(const std::string& user) {
    Rueckblick r;
    sqlite3* db = leser();
    if (!db) return r;
    r.Gelesen = liesNoten(db, user, r.Noten) && liesTage(db, user, r.Tage);
    Statement letzte(db,
                     "SELECT buch,lektion FROM antworten WHERE user=? ORDER BY zeit DESC LIMIT 1");
    letzte.bind(user);
    if (letzte.ok() && letzte.next()) {
        r.LetztesBuch = letzte.text(0);
        r.LetzteLektion = static_cast<int>(letzte.integer(1));
    }
    r.Gelesen = r.Gelesen && meldeLesefehler(db, letzte, "answers");
    // Statements still open here: close_v2 lets the connection go once they are finalized,
    // where a plain close would refuse and leak it.
    sqlite3_close_v2(db);
    if (!r.Gelesen) r = Rueckblick{};
    return r;
}

std::vector<int> Verlauf::Antwortzeiten(const std::string& user, const std::string& buch,
                                        int lektion, int anzahl) {
    std::vector<int> zeiten;
    sqlite3* db = leser();
    if (!db) return zeiten;
    // Walks the index on (user, buch, lektion, zeit) from its newest end and stops after
    // 4 * anzahl rows, however long the history.
    Statement q(db,
                "SELECT millis,richtig,arbeitsschritt,stack FROM antworten WHERE user=? AND "
                "buch=? AND lektion=? ORDER BY zeit DESC LIMIT ?");
    q.bind(user).bind(buch).bind(lektion).bind(4 * anzahl);
    while (q.ok() && q.next() && static_cast<int>(zeiten.size()) < anzahl)
        if (q.integer(1) == 1 && q.integer(2) == 2 && q.text(3).empty())
            zeiten.push_back(static_cast<int>(q.integer(0)));
    if (!meldeLesefehler(db, q, "answer times")) zeiten.clear();
    sqlite3_close_v2(db);
    return zeiten;
}

void Verlauf::SetzeStartwerte() {
    Schliesse();
    Schreiber& s = schreiber();
    std::lock_guard lock(s.mutex);
    s.warteschlange.clear();
    s.kaputt = false;
    s.gemeldet = false;
    Jetzt = wallClock;
    Zeitzone = systemZone;
    gemerkt = 0;
    Datei.clear();
}
