// Code page 1253 (Windows Greek) and its conversion to and from UTF-8.
#include "framework/afx.h"

namespace {
// Unicode of the bytes 0x80..0xFF; 0 where the code page has no character.
const char16_t kHigh[128] = {
    // 0x80
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,
    // 0x90
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,
    // 0xA0
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    // 0xC0
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    // 0xD0
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    // 0xE0
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    // 0xF0
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};

// Encodes one code point as one to four UTF-8 bytes, the lead byte first and six bits in each
// following byte. For example 0x20AC falls in the three-byte range: 0xE0 | 2, 0x80 | 2 and 0x80 |
// 0x2C give E2 82 AC. The value isn't checked for surrogates or an upper limit here; the values
// passed by AfxCp1253ToUtf8 come from kHigh or are 0xFFFD.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

} // namespace

// Decodes the character that starts at s[i] and moves i past what it used up. The caller makes
// sure that i < s.size(). i moves forward on failure too, so a loop over the string ends whatever
// the bytes are; cp has a meaning only when TRUE is returned, as a failed call may leave a partial
// value in it.
BOOL AfxDecodeUtf8(const std::string& s, std::size_t& i, char32_t& cp)
{
    const unsigned char c = (unsigned char)s[i];
    int n;
    char32_t min;
    if (c < 0x80) {
        cp = c;
        ++i;
        return TRUE;
    } else if ((c & 0xE0) == 0xC0) {
        n = 1; cp = c & 0x1F; min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 2; cp = c & 0x0F; min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 3; cp = c & 0x07; min = 0x10000;
    } else {
        ++i;
        return FALSE;
    }
    // i + n is the index of the last byte the sequence needs. With 3 bytes in s, i = 1 and n = 2
    // it would be index 3, so the sequence is cut short.
    if (i + (std::size_t)n >= s.size()) {
        ++i;
        return FALSE;
    }
    for (int k = 1; k <= n; ++k) {
        const unsigned char d = (unsigned char)s[i + (std::size_t)k];
        // A following byte has the top bits 10. When one doesn't, only the lead byte is skipped,
        // so that the byte found in its place is decoded afresh as a possible start.
        if ((d & 0xC0) != 0x80) {
            ++i;
            return FALSE;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += (std::size_t)n + 1;
    // The sequence is whole by now, so a bad value uses up all its bytes. min refuses forms longer
    // than needed: C0 80 decodes to 0, below 0x80.
    return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) ? TRUE : FALSE;
}

// A byte that the code page leaves undefined gives 0, the same result as byte 0, so a caller that
// must tell them apart has to look at b.
char32_t AfxCp1253ToUnicode(BYTE b)
{
    return b < 0x80 ? (char32_t)b : (char32_t)kHigh[b - 0x80];
}

// pOut may be null to ask only whether the character can be held; it is left untouched when the
// answer is FALSE.
BOOL AfxUnicodeToCp1253(char32_t cp, BYTE* pOut)
{
    BYTE b = 0;
    bool found = false;
    if (cp < 0x80) {
        b = (BYTE)cp;
        found = true;
    } else if (cp <= 0xFFFF) {
        for (int i = 0; i < 128; ++i) {
            // The zeros in kHigh mark gaps, not characters, and must not match.
            if (kHigh[i] != 0 && kHigh[i] == cp) {
                b = (BYTE)(0x80 + i);
                found = true;
                break;
            }
        }
    }
    if (found && pOut)
        *pOut = b;
    return found ? TRUE : FALSE;
}

std::string AfxCp1253ToUtf8(const std::string& bytes)
{
    std::string out;
    // Two bytes fit a Greek letter; text with many three-byte characters just makes the string
    // grow further.
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += (char)c;
            continue;
        }
        char32_t cp = kHigh[c - 0x80];
        // A byte the code page leaves undefined shows as the replacement character.
        AppendUtf8(out, cp ? cp : (char32_t)0xFFFD);
    }
    return out;
}

BOOL AfxUtf8ToCp1253(const std::string& utf8, std::string& out)
{
    // Characters that cannot be held (or malformed bytes) are left out; the
    // rest is converted and FALSE tells that something was lost.
    out.clear();
    out.reserve(utf8.size());
    BOOL ok = TRUE;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        BYTE b;
        // The order matters: the decoder has moved i even when it fails, and b is set only when
        // both calls succeed.
        if (AfxDecodeUtf8(utf8, i, cp) && AfxUnicodeToCp1253(cp, &b))
            out += (char)b;
        else
            ok = FALSE;
    }
    return ok;
}
