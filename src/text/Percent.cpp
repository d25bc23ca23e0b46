/*
 * Turns every byte outside the unreserved set into %XX and turns such triplets back into bytes.
 * Both directions work byte by byte and keep no state.
 */
#include "text/Percent.h"

#include <cstring>

namespace text {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentEncode(const std::string& text, const char* keep) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        // The '\0' test is needed because strchr also finds the terminator of `keep`, which would
        // otherwise let a NUL byte through unencoded.
        if (unreserved(c) || (c != '\0' && std::strchr(keep, c))) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High nibble first, then low: ',' (0x2C) gives "%2C".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

std::string percentDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // `i + 2 < size` requires both digits to lie inside the text. For "%4" or "%zz", only the
        // '%' is copied, and the next character is read on its own.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace text
