#pragma once
// "From your teacher" at the top of the lesson browser's list: the class's assignments
// with their due days, done or not. Choosing one opens its lesson: a shipped book's
// lesson, or a lesson file the teacher uploaded, saved to "My lessons" first.

#include <string>
#include <vector>

#include "dialogs/LektionenBrowser.h"

namespace auftragseintraege {

// The list's numbers of the heading and of the assignments: below every lesson's.
constexpr int kKopf = -1000;
constexpr int kErster = -1001;

// The entries before the lessons: the heading and one a assignment; with the server's
// trouble said under the heading; nothing while the learner joined no class.
std::vector<BrowserEintrag> MitAuftraegen(std::vector<BrowserEintrag> lektionen);
bool IstEintrag(int nummer);
// An assignment's entry that can be opened.
bool KannOeffnen(int nummer);
// Shows the entry's preview page; false for a number that is no entry of here.
bool Zeige(int nummer);
// Opens the assignment's lesson and starts it; false for a number that is no entry of
// here (true also when it could not be opened: that is said in the preview).
bool Oeffne(int nummer);

}  // namespace auftragseintraege
