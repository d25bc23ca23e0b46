/*
 * Splits a stored result line at '|' into the dashboard's columns: MAUS fills kind, learner and
 * milliseconds, CODE fills every column, and a line of any other kind keeps the defaults.
 */
#include "server/ResultColumns.h"

#include <vector>

#include "server/ResultLine.h"
#include "settings/ApiClass.h"
#include "text/Text.h"

ResultColumns ResultColumns::Of(const std::string& line) {
    ResultColumns c;
    std::vector<std::string> f = text::split(line, '|');
    if (f[0] == "MAUS") {
        // Padding with empty fields lets a short line be indexed; its missing fields are empty
        // strings.
        f.resize(4);
        c.kind = "MAUS";
        c.learner = f[2];
        c.milliseconds = LenientInt(f[3]);
        return c;
    }
    if (f[0] != "CODE") return c;
    f.resize(11);
    c.kind = "CODE";
    c.date = resultline::IsoDate(f[1]);
    c.learner = f[2];
    c.book = f[3];
    c.lesson = LenientInt(f[4]);
    c.seconds = LenientInt(f[5]);
    c.rating = LenientInt(f[6]);
    c.mistakes = LenientInt(f[7]);
    c.key = LenientInt(f[8]);
    c.staff = LenientInt(f[9]);
    c.teacher = LenientInt(f[10]);
    c.passed = c.rating >= 100;
    return c;
}
