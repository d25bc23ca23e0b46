// The places of data and the embedded archive, apart from the rest of data/Daten.h: the
// result server links these without the fonts and pictures (and FreeType and libpng).

#include "data/Daten.h"
#include "data/EmbeddedArchive.h"
#include "data/ZipArchive.h"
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
    switch (sprache) {
        case 0:
            return ".en";
        case 1:
            return ".de";
        case 2:
            return ".cz";
        default:
            return "";
    }
}
