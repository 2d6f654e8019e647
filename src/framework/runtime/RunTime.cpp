// Small run-time helpers: the pseudo-random generator, the course file's
// number conversion, case folding of code page 1253 and the Greek order
// and sameness of names.
#include <cstring>

#include "framework/afx.h"

int AfxRand()
{
    static std::uint32_t state = 1;
    state = state * 214013u + 2531011u;
    return (int)((state >> 16) & 0x7FFF);
}

short AfxAtoi16(LPCSTR psz)
{
    if (!psz)
        return 0;
    const unsigned char* p = (const unsigned char*)psz;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Unsigned arithmetic wraps, so any number of digits is well defined;
    // only the low 16 bits are kept.
    unsigned int value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10u + (unsigned int)(*p - '0');
        ++p;
    }
    if (negative)
        value = 0u - value;
    return (short)(std::uint16_t)(value & 0xFFFFu);
}

BYTE AfxFoldCase(BYTE ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return (BYTE)(ch + 0x20);
    if (ch >= 0xC1 && ch <= 0xDB && ch != 0xD2)
        return (BYTE)(ch + 0x20);
    switch (ch) {
    case 0xA2: return 0xDC;
    case 0xB8: return 0xDD;
    case 0xB9: return 0xDE;
    case 0xBA: return 0xDF;
    case 0xBC: return 0xFC;
    case 0xBE: return 0xFD;
    case 0xBF: return 0xFE;
    default: return ch;
    }
}

int AfxCompareNoCase(LPCSTR a, LPCSTR b)
{
    const unsigned char* pa = (const unsigned char*)(a ? a : "");
    const unsigned char* pb = (const unsigned char*)(b ? b : "");
    for (;; ++pa, ++pb) {
        int ca = AfxFoldCase(*pa), cb = AfxFoldCase(*pb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

BOOL AfxHasPrefixNoCase(LPCSTR s, LPCSTR prefix)
{
    const unsigned char* ps = (const unsigned char*)(s ? s : "");
    const unsigned char* pp = (const unsigned char*)(prefix ? prefix : "");
    for (; *pp; ++ps, ++pp) {
        if (*ps == 0 || AfxFoldCase(*ps) != AfxFoldCase(*pp))
            return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------- Greek order
namespace {

// What a byte is to a Greek reader: the letter it is a form of (its weight
// in the order), its marks and its case.
struct LetterForm {
    int weight;     // first level: the letter, or the symbol, digit...
    int marks;      // second level: 0 none, 1 tonos, 2 dialytika, 3 both
    bool capital;   // third level
    bool letter;
};

// Greek letter 0..23 (alpha..omega) of a small letter without marks,
// final sigma as sigma; -1 when the byte is none.
int GreekSmall(BYTE b)
{
    if (b >= 0xE1 && b <= 0xF1)
        return b - 0xE1;
    if (b == 0xF2 || b == 0xF3)
        return 17;
    if (b >= 0xF4 && b <= 0xF9)
        return b - 0xE2;
    return -1;
}

LetterForm FormOf(BYTE b)
{
    enum { kSymbols = 0x100, kDigits = 0x300, kLatin = 0x400, kGreek = 0x500 };
    if (b >= '0' && b <= '9')
        return {kDigits + (b - '0'), 0, false, false};
    if (b >= 'a' && b <= 'z')
        return {kLatin + (b - 'a'), 0, false, true};
    if (b >= 'A' && b <= 'Z')
        return {kLatin + (b - 'A'), 0, true, true};
    if (int g = GreekSmall(b); g >= 0)
        return {kGreek + g, 0, false, true};
    if (b >= 0xC1 && b <= 0xD9 && b != 0xD2)
        return {kGreek + GreekSmall((BYTE)(b + 0x20)), 0, true, true};
    struct Marked { BYTE b; BYTE base; int marks; bool capital; };
    static const Marked kMarked[] = {
        {0xDC, 0xE1, 1, false}, {0xDD, 0xE5, 1, false}, {0xDE, 0xE7, 1, false}, {0xDF, 0xE9, 1, false},
        {0xFC, 0xEF, 1, false}, {0xFD, 0xF5, 1, false}, {0xFE, 0xF9, 1, false},
        {0xFA, 0xE9, 2, false}, {0xFB, 0xF5, 2, false}, {0xC0, 0xE9, 3, false}, {0xE0, 0xF5, 3, false},
        {0xA2, 0xE1, 1, true},  {0xB8, 0xE5, 1, true},  {0xB9, 0xE7, 1, true},  {0xBA, 0xE9, 1, true},
        {0xBC, 0xEF, 1, true},  {0xBE, 0xF5, 1, true},  {0xBF, 0xF9, 1, true},
        {0xDA, 0xE9, 2, true},  {0xDB, 0xF5, 2, true},
    };
    for (const Marked& m : kMarked)
        if (m.b == b)
            return {kGreek + GreekSmall(m.base), m.marks, m.capital, true};
    return {kSymbols + b, 0, false, false};
}

// Capitals are written without the tonos, so a capital matches a letter
// with or without it; the dialytika stays.
bool SameLetter(BYTE a, BYTE b)
{
    if (a == b)
        return true;
    const LetterForm fa = FormOf(a), fb = FormOf(b);
    if (!fa.letter || !fb.letter || fa.weight != fb.weight)
        return false;
    if ((fa.marks & 2) != (fb.marks & 2))
        return false;
    return (fa.marks & 1) == (fb.marks & 1) || fa.capital || fb.capital;
}

} // namespace

int AfxCollate(LPCSTR a, LPCSTR b)
{
    const unsigned char* pa = (const unsigned char*)(a ? a : "");
    const unsigned char* pb = (const unsigned char*)(b ? b : "");
    // Level by level: letters, then marks, then case, then the bytes.
    for (int level = 0; level < 3; ++level) {
        const unsigned char* x = pa;
        const unsigned char* y = pb;
        for (;; ++x, ++y) {
            if (*x == 0 || *y == 0) {
                if (*x != *y && level == 0)
                    return *x == 0 ? -1 : 1;
                break;
            }
            const LetterForm fx = FormOf(*x), fy = FormOf(*y);
            const int vx = level == 0 ? fx.weight : level == 1 ? fx.marks : (int)fx.capital;
            const int vy = level == 0 ? fy.weight : level == 1 ? fy.marks : (int)fy.capital;
            if (vx != vy)
                return vx < vy ? -1 : 1;
        }
    }
    const int n = std::strcmp((const char*)pa, (const char*)pb);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

BOOL AfxNamesMatch(LPCSTR a, LPCSTR b)
{
    const unsigned char* pa = (const unsigned char*)(a ? a : "");
    const unsigned char* pb = (const unsigned char*)(b ? b : "");
    for (; *pa && *pb; ++pa, ++pb)
        if (!SameLetter(*pa, *pb))
            return FALSE;
    return *pa == *pb;
}

BOOL AfxNameHasPrefix(LPCSTR s, LPCSTR prefix)
{
    const unsigned char* ps = (const unsigned char*)(s ? s : "");
    const unsigned char* pp = (const unsigned char*)(prefix ? prefix : "");
    for (; *pp; ++ps, ++pp)
        if (*ps == 0 || !SameLetter(*ps, *pp))
            return FALSE;
    return TRUE;
}
