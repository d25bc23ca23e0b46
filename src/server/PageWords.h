#pragma once
// The words of the server's pages in the program's seven languages, and the choice of the
// language for a request: a "lang" parameter, else the cookie the language row sets, else
// the browser's Accept-Language, else English.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pagewords {

// The languages in the order of assets/Sprachen.ini; English first, the fallback.
const std::vector<std::string>& Languages();
// The language's own name ("Français").
std::string OwnName(const std::string& language);
bool Known(const std::string& language);

// The cookie the language row sets: the two letters of a language, for a year, on every path.
inline constexpr const char* kCookie = "lesmora_lang";

// The best of the seven for an Accept-Language header: the highest q, the header's order
// among equals; "fr-CH" counts as "fr"; "" when none of them is asked for.
std::string FromAcceptLanguage(std::string_view header);
// The language of a request from what it carries.
std::string Choose(const std::string& parameter, const std::string& cookie,
                   const std::string& acceptLanguage);

// A page text by name; the English text where the language has none, the name itself
// where no language has it (a programming slip that a test catches).
const std::string& Word(const std::string& language, const std::string& name);
// A text with each "{name}" replaced by its value.
std::string Fill(std::string text, const std::map<std::string, std::string>& values);
// The language's text for a sentence that another part of the server writes in English
// (the accounts' problems); the sentence itself when the table has no such English text.
std::string FromEnglish(const std::string& language, const std::string& sentence);

// Every name of each language's table, for the completeness test.
std::vector<std::string> Names(const std::string& language);

// The row of links to the same page in each language; each sets the cookie and comes back
// to `back` (the page's own path and query). The current language is marked, not linked.
std::string LanguageRow(const std::string& current, const std::string& back);
// Where a language link may send the browser back to: a path of this server, else "/".
std::string SafeBack(const std::string& back);

}  // namespace pagewords
