#pragma once
// The words that go with a rating, shared by the result page and the teacher's dashboard
// so both say the same about one result. A rating of 100 means the examination used
// exactly its allowed time; 200 half of it; it is passed from 100.

#include <string>

// The verdict and the pass line of a rating, as language keys ("{{Good}}").
std::string UrteilFuer(int bewertung);
std::string BestandenFuer(int bewertung);

// The verdict as a teacher reads it: its first sentence ("Nearly good", not "Nearly good.
// Almost passed!"), in the current language.
std::string teacherVerdict(int rating);
