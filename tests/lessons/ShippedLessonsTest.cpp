// Every lesson of every lesson book in the data archive: it loads with every staff and
// key the browser can choose, its notes are valid in their staff, none is left out, it
// keeps the instrument and minor form it names, and the random pool serves an exercise
// from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "data/Files.h"
#include "data/ZipArchive.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "lessons/LektionsInstrument.h"
#include "lessons/LessonFixture.h"
#include "music/Tonart.h"
#include "settings/ApiClass.h"
#include "text/Text.h"

namespace {

const std::vector<int> kAlleTonarten = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};

std::vector<std::string> shippedLessonFiles() {
    std::vector<std::string> dateien;
    const ZipArchive* archiv = ZipArchive::registered("DATEN.ZIP");
    if (!archiv) return dateien;
    for (const std::string& member : archiv->members())
        if (text::asciiLower(member).find("lektionen.ini.") != std::string::npos)
            dateien.push_back(member);
    return dateien;
}

void useAsWorkingCopy(const std::string& member) {
    ASSERT_TRUE(Files::copy(DatenPfad + member, lessonFile())) << member;
    IniClass::UpdateIniFile(lessonFile());
}

std::string field(int nummer, const char* key) {
    return IniClass::Lesen(lessonFile(), lessonSection(nummer), key);
}

// Treble (1) and bass (2) notes, both on the grand staff (3); System 4 to 7 (alto, tenor,
// treble 8vb, bass 8vb) hold only the chroma values of their clef, 200 to 500 upwards.
bool validInStaff(int chroma, int system) {
    if (!ChromaTyp::isPitch(chroma) || chroma == 0) return false;
    if (system == 1) return chroma <= 90;
    if (system == 2) return chroma >= 101 && chroma <= 190;
    if (system >= 4 && system <= 7) return chroma / 100 == system - 2;
    return system == 3 && chroma <= 190;
}

// The choices the browser offers for a lesson: a staff for "?", a key for "?" or "T".
std::vector<std::pair<int, int>> choicesFor(int nummer) {
    std::vector<int> staffs = {0}, keys = {0};
    if (field(nummer, "System") == "?") staffs = {1, 2, 3};
    std::string tonart = field(nummer, "Tonart"), transpose = field(nummer, "Transpose");
    if (tonart == "?" || transpose == "?" || transpose == "T") keys = kAlleTonarten;
    std::vector<std::pair<int, int>> choices;
    for (int staff : staffs)
        for (int key : keys) choices.emplace_back(staff, key);
    return choices;
}

int noteCount(int nummer) {
    int anzahl = 0;
    for (const std::string& element : text::split(field(nummer, "Noten"), '|'))
        if (!element.empty()) ++anzahl;
    return anzahl;
}

// What the lesson names beside its notes, and that loading kept it: no note left out of
// its own staff (an instrument's range drops notes it cannot play), its instrument, and
// its minor form.
void expectWhatTheLessonNames(const Lektion& l, int nummer, int staff, const std::string& wo) {
    if (staff == 0) EXPECT_EQ(l.Anzahl, noteCount(nummer)) << wo << ": a note was left out";
    const std::string instrument = field(nummer, "Instrument");
    EXPECT_EQ(l.Instrument, instrument) << wo;
    if (!instrument.empty()) {
        ASSERT_NE(Instrument::Finde(instrument), nullptr) << wo;
        EXPECT_STREQ(AktInstrument().Id, instrument.c_str()) << wo;
        for (int i = 0; i < l.Anzahl; ++i)
            EXPECT_TRUE(AktInstrument().ImUmfang(l.Midi[i])) << wo << ": note " << l.Chroma[i];
    }
    const int form = minorFormOf(field(nummer, "Moll"));
    EXPECT_GE(form, kDur) << wo << ": Moll=" << field(nummer, "Moll");
    EXPECT_EQ(l.Moll, form) << wo;
}

// Draws like the note feed: single notes with eighth pairs now and then, or two-hand
// bars of four quarters a hand, the left hand against the right. Returns the draws.
void drawAnExercise(const Lektion& lektion, CountingRandom& zaehler, const std::string& wo) {
    int gezogen = 0;
    auto ziehe = [&](int wunsch, int andere) {
        zaehler.draws = 0;
        int note = Lektion::GetZufallnote(wunsch, andere);
        ++gezogen;
        EXPECT_LE(zaehler.draws, Lektion::kMaxZuege + 1) << wo;
        EXPECT_EQ(lektion.IstInLektion(0, note, 0), 1) << wo << ": drew " << note;
        return note;
    };
    while (gezogen < 300) {
        if (lektion.AlsZweiHand == 1) {
            std::vector<int> oben;
            Lektion::ResetLektionsZufall();
            for (int i = 0; i < 4; ++i) oben.push_back(ChromaTyp::Midi(ziehe(1, 0)));
            Lektion::ResetLektionsZufall();
            for (int i = 0; i < 4; ++i) ziehe(2, oben[i]);
        } else {
            Lektion::VorherigeWarAchtel = gezogen % 5 == 1 ? 1 : 0;
            ziehe(0, 0);
        }
    }
    Lektion::VorherigeWarAchtel = 0;
}

// A stack lesson builds every kind it names from its notes, and the pool draws them.
void expectStacksOfEveryKind(const Lektion& l, const std::string& wo) {
    const std::vector<StapelFrage> alle = Lektion::StapelKandidaten();
    ASSERT_FALSE(alle.empty()) << wo << ": no stack";
    for (int art : l.StapelArten) {
        EXPECT_TRUE(std::any_of(
            alle.begin(), alle.end(),
            [&](const StapelFrage& f) { return (l.Stapel == 1 ? f.intervall : f.akkord) == art; }))
            << wo << ": kind " << art;
    }
    for (int i = 0; i < 20; ++i) {
        const auto frage = Lektion::GetZufallStapel();
        ASSERT_TRUE(frage) << wo;
        EXPECT_FALSE(frage->Schluessel().empty()) << wo;
        for (int c : frage->chroma) EXPECT_EQ(l.IstInLektion(0, c, 0), 1) << wo << ": " << c;
    }
}

TEST_F(LessonTest, EveryShippedLessonLoadsAndServesAnExercise) {
    std::vector<std::string> dateien = shippedLessonFiles();
    ASSERT_GE(dateien.size(), 5u);
    MersenneRandom dice;
    dice.seed(2024);
    CountingRandom zaehler(dice);
    useDice(zaehler);
    Spiel::AktGrade = Spiel::Ueben;
    Spiel::SpielerZeit = clock.now;
    std::set<std::string> instrumente;
    std::set<int> formen;
    int stapelLektionen = 0;
    for (const std::string& datei : dateien) {
        useAsWorkingCopy(datei);
        int lektionen = 0;
        for (int nummer = 1; nummer <= 99; ++nummer) {
            if (field(nummer, "Name").empty()) continue;
            ++lektionen;
            for (auto [staff, key] : choicesFor(nummer)) {
                std::string wo = datei + " lesson " + std::to_string(nummer) + " staff " +
                                 std::to_string(staff) + " key " + std::to_string(key);
                Transposer::Transpose = key;
                WechsleLektion(nummer, staff);
                const Lektion& l = *Lektion::AktLektion;
                ASSERT_GT(l.Anzahl, 0) << wo;
                ASSERT_LE(l.Anzahl, Lektion::kMaxNoten) << wo;
                ASSERT_TRUE(l.System >= 1 && l.System <= 7) << wo;
                EXPECT_TRUE(l.Level >= 1 && l.Level <= 5) << wo;
                EXPECT_TRUE(l.SpielZeit > 0 && l.MaxRichtig > 0 && l.MaxFalsch > 0) << wo;
                for (int i = 0; i < l.Anzahl; ++i) {
                    EXPECT_TRUE(validInStaff(l.Chroma[i], l.System))
                        << wo << ": note " << l.Chroma[i];
                    EXPECT_EQ(l.Midi[i], ChromaTyp::Midi(l.Chroma[i])) << wo;
                }
                expectWhatTheLessonNames(l, nummer, staff, wo);
                instrumente.insert(l.Instrument);
                formen.insert(l.Moll);
                drawAnExercise(l, zaehler, wo);
                if (l.Stapel != 0) {
                    expectStacksOfEveryKind(l, wo);
                    ++stapelLektionen;
                }
            }
        }
        EXPECT_GT(lektionen, 0) << datei;
    }
    EXPECT_EQ(formen, (std::set<int>{kDur, kMollNatuerlich, kMollHarmonisch, kMollMelodisch}))
        << "the books hold major lessons and every minor form";
    EXPECT_GT(instrumente.size(), 10u) << "open lessons and lessons for many instruments";
    EXPECT_GE(stapelLektionen, 2 * 16) << "a book of intervals and chords in both languages";
}

std::string pitchName(int midi, const Lektion& l) {
    for (int i = 0; i < l.Anzahl; ++i)
        if (l.Midi[i] == midi) return ChromaTyp::Name(l.Chroma[i]);
    return "-";
}

// The books and their lessons as the loader reads them, for the course overview.
TEST_F(LessonTest, ShippedBooksNameLessonFilesOfTheArchive) {
    OktavName = 2;  // "C4"
    std::vector<LektionsBuch> buecher = LektionsBuch::Alle();
    ASSERT_GE(buecher.size(), 4u);
    for (const LektionsBuch& buch : buecher) {
        EXPECT_FALSE(buch.Kurz.empty()) << buch.Sektion;
        EXPECT_TRUE(FileExists(DatenPfad + buch.Datei)) << buch.Datei;
        std::cout << "BOOK\t" << buch.Sektion << "\t" << buch.Kurz << "\t" << buch.Name << "\t"
                  << buch.Datei << "\t" << buch.Level << std::endl;
        useAsWorkingCopy(buch.Datei);
        int lektionen = 0;
        for (int nummer = 1; nummer <= 99; ++nummer) {
            if (field(nummer, "Name").empty()) continue;
            ++lektionen;
            WechsleLektion(nummer, 0);
            const Lektion& l = *Lektion::AktLektion;
            std::cout << "LESSON\t" << buch.Kurz << "\t" << nummer << "\t" << l.Name << "\t"
                      << l.Level << "\t" << field(nummer, "System") << "\t"
                      << field(nummer, "Tonart") << "/" << field(nummer, "Transpose") << "\t"
                      << pitchName(l.MinimumMidi, l) << "-" << pitchName(l.MaximumMidi, l) << "\t"
                      << l.Anzahl << "\t" << (l.AlsZweiHand == 1 ? "two hands" : "") << "\t"
                      << l.Instrument << "\t"
                      << (l.Moll != kDur ? "Moll " + std::to_string(l.Moll) : "") << std::endl;
        }
        EXPECT_GT(lektionen, 0) << buch.Datei;
    }
    for (const std::string& datei : shippedLessonFiles()) {
        bool inEinemBuch = std::any_of(buecher.begin(), buecher.end(), [&](const LektionsBuch& b) {
            return text::asciiLower(b.Datei) == text::asciiLower(datei);
        });
        if (!inEinemBuch) std::cout << "FILE\t" << datei << "\tin no book" << std::endl;
    }
}

TEST_F(LessonTest, TheCurrentBookIsTheOneTheSettingNames) {
    EXPECT_FALSE(LektionsBuch::Aktuelles());  // no book chosen yet
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 2");
    auto buch = LektionsBuch::Aktuelles();
    ASSERT_TRUE(buch);
    EXPECT_EQ(buch->Nummer, 2);
    EXPECT_EQ(buch->Datei, "BassLektionen.ini.de");
    EXPECT_EQ(buch->Kurz, "B");
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 77");
    EXPECT_FALSE(LektionsBuch::Aktuelles());
}

TEST_F(LessonTest, TheStartUpCourseBeginsWithItsFirstLesson) {
    KopiereAppDateien();
    WechsleLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(Lektion::AktLektionNr, 1);
    EXPECT_GT(l.Anzahl, 0);
    EXPECT_FALSE(l.Name.empty());
    EXPECT_EQ(Lektion::ZufallAnzahl, 3 * l.Anzahl);
}

}  // namespace
