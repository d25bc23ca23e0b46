#pragma once
// The dashboard's HTML: a DashboardView rendered piece by piece, and the page that asks
// for the key. The words (German, English) and the style sheet are data files of the
// archive linked into the server (assets/dashboard/), loaded once at start.

#include <string>

#include "server/DashboardView.h"

namespace dashboardpage {

// The folder of the files in the archive linked into the server.
inline const char* kArchiveFolder = "ZIP::Incbin::DATEN.ZIP//dashboard/";

// Reads the words of both languages and the style sheet from the folder (a path ending
// in "/"); an empty text, or why not (a missing file, a line without " = ", a word
// missing or unknown).
std::string Load(const std::string& folder = kArchiveFolder);

std::string Render(const DashboardView& view);
// The page that asks for the dashboard key.
std::string KeyPage(const std::string& language, bool wrongKey);
// A time received as the teacher reads it, in the page and the CSV: local
// "YYYY-MM-DD HH:MM", empty for none.
std::string LocalTime(int64_t seconds);

}  // namespace dashboardpage
