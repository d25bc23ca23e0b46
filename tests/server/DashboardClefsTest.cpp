// The dashboard's key and staff columns for the newer lessons: the alto, tenor and octave
// clefs by their names, and a minor lesson's key as a minor key, read from the book's
// lesson that the result names (the result line keeps its major key number).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/Daten.h"
#include "server/Dashboard.h"
#include "server/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DashboardClefs : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-dashboard-clefs-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        ASSERT_EQ(Dashboard::PrepareDecoding(), "");
        // The shipped books and one more, "M", of a minor lesson and a major one.
        archive = DatenPfad;
        fs::create_directories(folder + "data");
        std::ofstream(folder + "data/Buch.ini", std::ios::binary)
            << fileText(std::string(LESMORA_SOURCE_DIR) + "/assets/Buch.ini")
            << "\r\n[DE 90]\r\nKurz=M\r\nName=Moll\r\nDatei=Moll.ini\r\nName.en=Minor\r\n"
               "Datei.en=Moll.ini\r\n";
        std::ofstream(folder + "data/Moll.ini", std::ios::binary)
            << "[Lesen 1]\r\nName=E minor\r\nTonart=7\r\nMoll=2\r\n"
               "[Lesen 2]\r\nName=G major\r\nTonart=7\r\n";
        DatenPfad = folder + "data/";
    }
    void TearDown() override {
        DatenPfad = archive;
        fs::remove_all(folder);
    }
    std::string folder, archive;
};

TEST_F(DashboardClefs, TheKeyAndStaffColumnsNameMinorKeysAndEveryClef) {
    SqliteStore store(folder + "results.sqlite");
    ASSERT_TRUE(store.ok()) << store.error();
    struct Row {
        std::string line;
        const char *scaleDe, *staffDe, *scaleEn, *staffEn;
    };
    const std::vector<Row> rows = {
        {"CODE|05 Mar 2026|Anna|M|1|60|100|0|7|4|0", "e-Moll (harmonisch)", "Altschlüssel",
         "E minor (harmonic)", "Alto clef"},
        {"CODE|05 Mar 2026|Anna|M|2|60|100|0|7|5|0", "G-Dur", "Tenorschlüssel", "G-Major",
         "Tenor clef"},
        {"CODE|05 Mar 2026|Anna|F|1|60|100|0|0|6|0", "C-Dur", "Oktavierter Violinschlüssel",
         "C-Major", "Treble clef 8vb"},
        {"CODE|05 Mar 2026|Anna|F|1|60|100|0|0|7|0", "C-Dur", "Oktavierter Bassschlüssel",
         "C-Major", "Bass clef 8vb"},
    };
    for (const Row& r : rows) ASSERT_GT(store.Store(r.line), 0) << r.line;
    Dashboard dashboard(store);
    for (const char* language : {"de", "en"}) {
        DashboardQuery query;
        query.language = language;
        query.descending = false;
        auto view = dashboard.View(query);
        ASSERT_TRUE(view);
        ASSERT_EQ(view->rows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool german = std::string(language) == "de";
            EXPECT_EQ(view->rows[i].scale, german ? rows[i].scaleDe : rows[i].scaleEn)
                << rows[i].line;
            EXPECT_EQ(view->rows[i].staff, german ? rows[i].staffDe : rows[i].staffEn)
                << rows[i].line;
            EXPECT_EQ(view->rows[i].key, rows[i].line[35] - '0') << "the key number as it came";
        }
    }
}

}  // namespace
