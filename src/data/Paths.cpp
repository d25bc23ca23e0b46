// The places of data and the embedded archive, apart from the rest of data/Daten.h: the
// result server links these without the fonts and pictures (and FreeType and libpng).

#include "data/Daten.h"
#include "data/EmbeddedArchive.h"
#include "data/ZipArchive.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"

std::string DatenPfad;
std::string AppPfad;
std::string EigeneDateien;

bool RegistriereDatenArchiv() {
    auto archive = ZipArchive::open(embeddedArchiveData(), embeddedArchiveSize(), "DATEN.ZIP");
    if (!archive) {
        diagnostic() << "data: the embedded archive cannot be opened";
        return false;
    }
    ZipArchive::registerArchive(std::move(archive));
    return true;
}

std::string SprachSuffix(int sprache) {
    const SprachEintrag* eintrag = SprachEintragVon(sprache);
    return eintrag ? "." + eintrag->Code : "";
}
