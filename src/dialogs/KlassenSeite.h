#pragma once
// The class on the settings dialog's teacher page: the class code the teacher gave, and
// whether the learner shares practice with the teacher. Both are kept by "OK", like the
// page's other fields; a code that cannot be a class code is refused in words beside it.

#include <string>

#include "platform/Gadget.h"

namespace klassenseite {

// Builds the controls on the teacher page.
void Baue(Gadget* seite);
// Puts the saved values in, and what the server said about the class last.
void Fuelle();
// Keeps the values; false (the code not kept, the refusal shown) for a code that cannot
// be one. A new code fetches its class's assignments anew.
bool Uebernimm();

// "KlassenCode" = the code in its one form ("" leaves the class); false (nothing
// written) for a text that is no class code.
bool WaehleKlassenCode(const std::string& text);
void WaehlePraxisTeilen(bool teilen);
std::string AbgelehnterCodeText();

// The gadgets, for tests; none before Baue.
Gadget* CodeFeld();
Gadget* TeilenKnopf();
Gadget* Hinweis();

}  // namespace klassenseite
