// The Greek keyboard: which finger types a character, where the fingertips
// lie on the hands picture and where the letter keys lie on the keyboard.
#pragma once

#include <cstdint>

#include "framework/afx.h"

struct FingerEntry {
    BYTE ch;     // code page 1253
    BYTE code;   // bits 0-3 finger number 1..10, bits 4-5 shift side
};

extern const FingerEntry fingerTable[63];
extern const char* const keyRows[3];     // code page 1253
extern const std::int16_t rowLeft[3];
extern const std::int16_t rowTop[3];
extern const std::int16_t keyPitch;      // 20
extern const char allLetterKeys[];       // code page 1253, 25 letters

struct FingerInfo {
    int nFinger;       // 0 none, 1..10
    int nShiftSide;    // 0 none, 1 left Shift, 2 right Shift
};

FingerInfo LookupFinger(BYTE ch);
// 0 for side 0 (and for the unused 3), 1 for side 1, 10 for side 2.
int ShiftFinger(int nShiftSide);
// The key (row, index) of ch on the keyboard picture; FALSE when it has none.
BOOL LookupKey(BYTE ch, int* pRow, int* pIndex);
// Parses "x,y;x,y;..." (either sign separates two numbers) into up to
// nMax points; returns the number of complete pairs.
int ParseFingertips(LPCSTR psz, std::int16_t (*pts)[2], int nMax);
// The finger's name in Greek (code page 1253), e.g. "αριστερό μικρό δάχτυλο".
CString FingerName(int nFinger);
