#pragma once
// Percent-encoding of addresses, queries and forms, shared by the program and the server.

#include <string>

namespace text {

// Every byte but ASCII letters, digits, "-._~" and the bytes of `keep` as %XX with capital
// hex digits: a space is %20 and a '+' is %2B, so the value reads the same in a query, a form
// and a path; UTF-8 is encoded byte by byte.
std::string percentEncode(const std::string& text, const char* keep = "");

// The reverse: each '%' with two hex digits becomes that byte; a '%' without them stays
// as it is, and so does '+' (a form's space is the caller's business).
std::string percentDecode(const std::string& text);

}  // namespace text
