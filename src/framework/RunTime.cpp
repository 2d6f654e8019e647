// Small run-time helpers: the pseudo-random generator, the course file's
// number conversion and case folding of code page 1253.
#include "framework/afx.h"

// Pseudo-random numbers, number parsing and case-blind comparison of code page 1253 bytes. Both
// comparisons fold each byte through AfxFoldCase and read null as empty; only the generator keeps
// state between calls, its first result being 2745024 >> 16 = 41.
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
    // Negating before the cut to 16 bits keeps the wrap consistent: "-1" gives 0xFFFF, so -1, and
    // "40000" gives -25536.
    if (negative)
        value = 0u - value;
    return (short)(std::uint16_t)(value & 0xFFFFu);
}

BYTE AfxFoldCase(BYTE ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return (BYTE)(ch + 0x20);
    // 0xC0 stays out because it is already a small letter; 0xD2 is undefined.
    if (ch >= 0xC1 && ch <= 0xDB && ch != 0xD2)
        return (BYTE)(ch + 0x20);
    // These capitals lie off the 0x20 spacing: 0xBC + 0x20 would give 0xDC, the small form of
    // 0xA2.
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
        // Equal and zero means both ended together; a shorter string has already sorted first.
        if (ca == 0)
            return 0;
    }
}

BOOL AfxHasPrefixNoCase(LPCSTR s, LPCSTR prefix)
{
    const unsigned char* ps = (const unsigned char*)(s ? s : "");
    const unsigned char* pp = (const unsigned char*)(prefix ? prefix : "");
    // An empty prefix skips the loop and matches.
    for (; *pp; ++ps, ++pp) {
        if (*ps == 0 || AfxFoldCase(*ps) != AfxFoldCase(*pp))
            return FALSE;
    }
    return TRUE;
}
