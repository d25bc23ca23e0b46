/*
 * Reads a key from a section of Listen.ini under the data path, and splits a value into its fields
 * at each '|'.
 */
#include "music/Listen.h"

#include "data/Daten.h"
#include "settings/IniClass.h"
#include "text/Text.h"

namespace ListenIni {

std::string readTable(const std::string& section, const std::string& key) {
    return IniClass::Lesen(DatenPfad + "Listen.ini", section, key);
}

std::vector<std::string> splitBars(const std::string& value) {
    if (value.empty()) return {};
    return text::split(value, '|');
}

}  // namespace ListenIni
