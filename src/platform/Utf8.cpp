// decodeUtf8 apart from the font code, for the text files the result server reads
// without FreeType.

#include "platform/ImageFont.h"

// Decodes UTF-8 into code points. A byte that does not start a complete well-formed sequence is
// passed through as its own value, so nothing is rejected and the result is never longer than the
// input.
std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        // For the C3 A9 of "é", code starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4);
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(byte);
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}
