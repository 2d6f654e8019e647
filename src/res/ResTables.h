// The parts of the program's resource table, one accessor per kind. Each
// returns its array and stores the number of entries in *pCount.
#pragma once

#include "framework/afxres.h"

const DlgTemplate* TutorDialogs(int* pCount);
const MenuTemplate* TutorMenus(int* pCount);
const AccelTableTemplate* TutorAccelTables(int* pCount);
const StringTemplate* TutorStrings(int* pCount);
// The pictures: bitmaps (.bmp files) and icons (.ico files), drawn by the
// picture generator at build time.
const BinaryResource* TutorBitmaps(int* pCount);
const BinaryResource* TutorIcons(int* pCount);
// The same pictures at twice their size, by the same numbers.
const BinaryResource* TutorBitmaps2x(int* pCount);
const BinaryResource* TutorIcons2x(int* pCount);
