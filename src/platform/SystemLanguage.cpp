/*
 * Reports the user's language as a lowercase code taken from the first non-empty of LC_ALL,
 * LC_MESSAGES and LANG, unless override has fixed one. Passing no value to override goes back to
 * the environment.
 */
#include "platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#include "text/Text.h"

namespace SystemLanguage {

namespace {
std::optional<std::string> fixed;

// "de_AT.UTF-8@euro" -> "de"
std::string languageOf(const std::string& locale) {
    size_t letters = 0;
    while (letters < locale.size() && std::isalpha(static_cast<unsigned char>(locale[letters])))
        ++letters;
    const std::string language = text::asciiLower(locale.substr(0, letters));
    // The C and POSIX locales name no language, so they give an empty code.
    return language == "c" || language == "posix" ? "" : language;
}
}  // namespace

std::string code() {
    if (fixed) return *fixed;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return languageOf(value);
    }
    return "";
}

void override(std::optional<std::string> code) {
    fixed = std::move(code);
}

}  // namespace SystemLanguage
