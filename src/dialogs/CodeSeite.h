#pragma once
// The teacher's side of the result code: the code page in the information window, the
// hand code typed into the input window, and the hooks that join them to those windows.

#include <string>

// Writes AppPfad + "Code.html" from the code template of the current language, after
// stepping `schritt` lines through the server's list when it is not 0.
void HtmlAusCode(int schritt);

// Takes a code the teacher typed, in capitals, blanks and "-" dropped: fourteen letters A
// to Z are analysed; a code too short, too long or with any other character is refused,
// and the page says why, with no field of an earlier analysis; nothing typed shows the
// server's line at the current place. Then the code page opens and the input window
// closes.
void CheckCode(const std::string& code);

// Installs the hooks of the information window and the input window.
void joinCodeWindows();
