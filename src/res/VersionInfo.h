// The version record of the program (record 1): a fixed part of numbers and
// a block of named strings, for anything that shows or exports it.
#pragma once

#include "framework/afx.h"

struct VersionFixedPart {
    WORD fileVersion[4];     // major, minor, build, revision
    WORD productVersion[4];
    DWORD flagsMask;
    DWORD flags;
    DWORD fileOS;            // 0x00010001: 16-bit Windows on DOS
    DWORD fileType;          // 1: application
    DWORD fileSubtype;
    DWORD dateMS, dateLS;    // 0: no date
};

struct VersionString {
    const char* key;
    const char* value;       // UTF-8
};

struct VersionRecord {
    UINT id;
    VersionFixedPart fixed;
    const char* blockName;   // language and code page in hexadecimal, "040904E4"
    const VersionString* strings;
    int nStrings;
    WORD language;           // translation
    WORD codePage;
};

const VersionRecord* TutorVersionInfo();
