/*
 * Sets up the program's data at start-up and loads its fonts and the shadow picture.
 * KopiereAppDateien copies the members listed in Setup.Lst into the user folder, choosing language
 * variants and refreshing copied INI files. CheckIniAufUnsinn clears a NoteLang setting it cannot
 * read. The loaders return null for a missing or unreadable member after logging it, so every
 * global here may be null after DatenLaden. SetzeStartwerteDaten empties the paths and drops the
 * loaded objects.
 */
#include "data/Daten.h"

#include "data/Files.h"
#include "data/ZipArchive.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "text/Text.h"

std::shared_ptr<ImageFont> ArialNormal;
std::shared_ptr<ImageFont> ArialRiesig;
std::shared_ptr<ImageFont> Digital;
std::shared_ptr<Image> Schatten;

void KopiereAppDateien() {
    Files::makeFolders(AppPfad);
    Files::removeStaleSaves(AppPfad);
    // The prefix makes readText decode the list as UTF-8 rather than as stored text.
    auto liste = Files::readText(Files::kUtf8Prefix + DatenPfad + "Setup.Lst");
    if (!liste) {
        diagnostic() << "data: the copy list Setup.Lst is missing";
        return;
    }
    for (const std::string& zeile : Files::lines(*liste)) {
        if (zeile.empty()) continue;
        std::string quelle = zeile, ziel = zeile;
        // A line such as "Hilfe.txt.XX" copies to "Hilfe.txt", read from "Hilfe.txt.de" for
        // language 1. A language outside the list has no suffix, so it reads "Hilfe.txt" itself.
        if (zeile.find(".XX") != std::string::npos) {
            ziel = zeile.substr(0, zeile.rfind('.'));
            quelle = ziel + SprachSuffix(AktSprache);
            // A language of the list without a variant of its own reads the English one.
            if (!SprachSuffix(AktSprache).empty() && !Files::exists(DatenPfad + quelle))
                quelle = ziel + ".en";
        }
        // Files::copy also returns true when the target already holds the same bytes, so the INI
        // update below runs on every start.
        if (!Files::copy(DatenPfad + quelle, AppPfad + ziel)) continue;  // skipped quietly
        std::string endung =
            ziel.rfind('.') == std::string::npos ? "" : ziel.substr(ziel.rfind('.') + 1);
        // The extension is compared in upper case, so "setup.ini" and "SETUP.INI" are both
        // updated.
        if (text::asciiUpper(endung) == "INI") IniClass::UpdateIniFile(AppPfad + ziel);
    }
}

void CheckIniAufUnsinn() {
    std::string noteLang = IniClass::Lesen("", "Allgemein", "NoteLang");
    // Only '|' and the digits 8, 4, 2 and 1 may appear, with no empty field between bars. "4|8"
    // and an empty value pass; "4||8" and "16" are cleared.
    bool schlecht = noteLang.find("||") != std::string::npos;
    if (!schlecht) {
        for (char zeichen : noteLang)
            if (std::string("|8421").find(zeichen) == std::string::npos) schlecht = true;
    }
    if (schlecht) {
        diagnostic() << "settings: NoteLang '" << noteLang << "' is not a list of lengths; cleared";
        IniClass::Schreiben("", "Allgemein", "NoteLang", "");
    }
}

std::shared_ptr<Image> LadeBild(const std::string& member, int cellWidth, int cellHeight,
                                int cells) {
    auto bytes = Files::readBytes(DatenPfad + member);
    if (!bytes) {
        diagnostic() << "data: picture '" << member << "' is missing";
        return nullptr;
    }
    return Image::fromPng(*bytes, member, cellWidth, cellHeight, cells);
}

namespace {
const char* const kSymbolFont = "symbols.ttf";
}

std::shared_ptr<ImageFont> LadeSchrift(const std::string& member, int size, bool smoothed) {
    auto bytes = Files::readBytes(DatenPfad + member);
    if (!bytes) {
        diagnostic() << "data: font '" << member << "' is missing";
        return nullptr;
    }
    auto font = ImageFont::fromBytes(std::move(*bytes), member, size, smoothed);
    // Music signs the text font lacks (♭) come from the archive's symbol font.
    if (font && member != kSymbolFont) {
        if (auto symbols = Files::readBytes(DatenPfad + kSymbolFont))
            font->setFallback(
                ImageFont::fromBytes(std::move(*symbols), kSymbolFont, size, smoothed));
    }
    return font;
}

void DatenLaden() {
    ArialNormal = LadeSchrift("arial.ttf", 24, true);
    ArialRiesig = LadeSchrift("arial.ttf", 80, true);
    Digital = LadeSchrift("Digital Readout Upright.ttf", 70, false);
    Schatten = LadeBild("Schatten.png");
}

void SetzeStartwerteDaten() {
    DatenPfad.clear();
    AppPfad.clear();
    EigeneDateien.clear();
    ArialNormal.reset();
    ArialRiesig.reset();
    Digital.reset();
    Schatten.reset();
}
