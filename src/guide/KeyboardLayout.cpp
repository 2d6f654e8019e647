// The Greek keyboard: finger table, key rows, fingertip parsing and the
// Greek names of the fingers. Every character is a byte of code page 1253.
#include "guide/KeyboardLayout.h"

#include "res/resource.h"

// Bits 0-3 of the code: the finger; bits 4-5: the Shift side (1 left, 2 right).
const FingerEntry fingerTable[63] = {
    {0x20, 0x06},   // space
    {0xE1, 0x01},   // α
    {0xF3, 0x02},   // σ
    {0xE4, 0x03},   // δ
    {0xF6, 0x04},   // φ
    {0xE3, 0x04},   // γ
    {0xE7, 0x07},   // η
    {0xEE, 0x07},   // ξ
    {0xEA, 0x08},   // κ
    {0xEB, 0x09},   // λ
    {0xB4, 0x0A},   // ΄ (tonos)
    {0x27, 0x0A},   // '
    {0x3B, 0x01},   // ;
    {0xF2, 0x02},   // ς
    {0xE5, 0x03},   // ε
    {0xF1, 0x04},   // ρ
    {0xF4, 0x04},   // τ
    {0xF5, 0x07},   // υ
    {0xE8, 0x07},   // θ
    {0xE9, 0x08},   // ι
    {0xEF, 0x09},   // ο
    {0xF0, 0x0A},   // π
    {0xE6, 0x01},   // ζ
    {0xF7, 0x02},   // χ
    {0xF8, 0x03},   // ψ
    {0xF9, 0x04},   // ω
    {0xE2, 0x04},   // β
    {0xED, 0x07},   // ν
    {0xEC, 0x07},   // μ
    {0x2C, 0x08},   // ,
    {0x2E, 0x09},   // .
    {0x2F, 0x0A},   // /
    {0xC1, 0x21},   // Α
    {0xD3, 0x22},   // Σ
    {0xC4, 0x23},   // Δ
    {0xD6, 0x24},   // Φ
    {0xC3, 0x24},   // Γ
    {0xC7, 0x17},   // Η
    {0xCE, 0x17},   // Ξ
    {0xCA, 0x18},   // Κ
    {0xCB, 0x19},   // Λ
    {0xA8, 0x1A},   // ¨ (dialytika)
    {0x22, 0x1A},   // "
    {0x3A, 0x21},   // :
    {0xA1, 0x22},   // ΅ (dialytika with tonos)
    {0xC5, 0x23},   // Ε
    {0xD1, 0x24},   // Ρ
    {0xD4, 0x24},   // Τ
    {0xD5, 0x17},   // Υ
    {0xC8, 0x17},   // Θ
    {0xC9, 0x18},   // Ι
    {0xCF, 0x19},   // Ο
    {0xD0, 0x1A},   // Π
    {0xC6, 0x21},   // Ζ
    {0xD7, 0x22},   // Χ
    {0xD8, 0x23},   // Ψ
    {0xD9, 0x24},   // Ω
    {0xC2, 0x24},   // Β
    {0xCD, 0x17},   // Ν
    {0xCC, 0x17},   // Μ
    {0x3C, 0x18},   // <
    {0x3E, 0x19},   // >
    {0x3F, 0x1A},   // ?
};

const char* const keyRows[3] = {
    ";\xF2\xE5\xF1\xF4\xF5\xE8\xE9\xEF\xF0",   // ;ςερτυθιοπ
    "\xE1\xF3\xE4\xF6\xE3\xE7\xEE\xEA\xEB",    // ασδφγηξκλ
    "\xE6\xF7\xF8\xF9\xE2\xED\xEC",            // ζχψωβνμ
};
const std::int16_t rowLeft[3] = {37, 42, 52};
const std::int16_t rowTop[3] = {57, 77, 97};
const std::int16_t keyPitch = 20;

// ςερτυθιοπ ασδφγηξκλ ζχψωβνμ
const char allLetterKeys[] =
    "\xF2\xE5\xF1\xF4\xF5\xE8\xE9\xEF\xF0"
    "\xE1\xF3\xE4\xF6\xE3\xE7\xEE\xEA\xEB"
    "\xE6\xF7\xF8\xF9\xE2\xED\xEC";

FingerInfo LookupFinger(BYTE ch)
{
    for (const FingerEntry& e : fingerTable) {
        if (e.ch == ch)
            return FingerInfo{e.code & 0x0F, (e.code >> 4) & 0x03};
    }
    return FingerInfo{0, 0};
}

int ShiftFinger(int nShiftSide)
{
    switch (nShiftSide) {
    case 1: return 1;
    case 2: return 10;
    default: return 0;
    }
}

BOOL LookupKey(BYTE ch, int* pRow, int* pIndex)
{
    for (int r = 0; r < 3; ++r) {
        const char* row = keyRows[r];
        for (int k = 0; row[k] != '\0'; ++k) {
            if ((BYTE)row[k] == ch) {
                if (pRow) *pRow = r;
                if (pIndex) *pIndex = k;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Tokens run between "," and ";" (a run of separators counts as one, as with
// strtok); each is read as a decimal integer. Points the text does not give
// stay (0, 0); a lone x at the end is dropped.
int ParseFingertips(LPCSTR psz, std::int16_t (*pts)[2], int nMax)
{
    if (pts == nullptr || nMax <= 0)
        return 0;
    for (int i = 0; i < nMax; ++i)
        pts[i][0] = pts[i][1] = 0;
    if (psz == nullptr)
        return 0;

    auto isSep = [](char c) { return c == ',' || c == ';'; };
    std::int16_t value[2] = {0, 0};
    int nHalf = 0;
    int nPairs = 0;
    const char* p = psz;
    while (nPairs < nMax) {
        while (isSep(*p))
            ++p;
        if (*p == '\0')
            break;
        value[nHalf++] = AfxAtoi16(p);
        while (*p != '\0' && !isSep(*p))
            ++p;
        if (nHalf == 2) {
            pts[nPairs][0] = value[0];
            pts[nPairs][1] = value[1];
            ++nPairs;
            nHalf = 0;
        }
    }
    return nPairs;
}

CString FingerName(int nFinger)
{
    CString strName;
    if (nFinger >= 1 && nFinger <= 10)
        strName.LoadString(IDS_NAME_FINGER1 + nFinger - 1);
    return strName;
}
