/*
 * Keeps the program's version data as constants, the named strings hanging from one record of
 * numbers, and gives read-only access to that record through a single function.
 */
#include "res/VersionInfo.h"

namespace {

const VersionString kStrings[] = {
    {"CompanyName", "Το έργο Εκμάθηση Πληκτρολογίου"},
    {"FileDescription", "Πρόγραμμα Εκμάθησης Πληκτρολογίου μέσω Υπολογιστή"},
    {"FileVersion", "1.00"},
    {"InternalName", "VOSTREL"},
    {"LegalCopyright", "Copyright © 2026 Το έργο Εκμάθηση Πληκτρολογίου"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "VOSTREL.EXE"},
    {"ProductName", "VOSTREL"},
    {"ProductVersion", "1.00"},
};

// The block name spells out the last two numbers, 0409 and 04E4, as "040904E4"; change them
// together.
const VersionRecord kRecord = {
    1,
    {{1, 0, 0, 0}, {1, 0, 0, 0}, 0x3F, 0, 0x00010001, 1, 0, 0, 0},
    "040904E4",
    kStrings,
    static_cast<int>(sizeof(kStrings) / sizeof(kStrings[0])),
    0x0409,
    0x04E4,
};

}  // namespace

const VersionRecord* TutorVersionInfo()
{
    return &kRecord;
}
