// The toolkit's own texts (the edit fields' context menus, the standard
// buttons, the file and print dialogs) in Greek: Qt asks for each by its
// context and English text, and the answer is a string of the program's
// string table (the blocks AFX_IDS_TOOLKIT_* of afxres.h).
#pragma once

#include "framework/afx.h"

struct FwToolkitText {
    const char* pszContext;   // the Qt class that asks
    const char* pszSource;    // its English text, with its access key and placeholders
    UINT nID;                 // the string that replaces it
};

// The whole table; the translator answers from it.
const FwToolkitText* FwToolkitTextTable(int* pCount);
// Installs the translator, once the toolkit's application exists.
void FwInstallToolkitTexts();
