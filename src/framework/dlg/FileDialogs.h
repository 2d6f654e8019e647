// The file prompts that the document and the application run.
#pragma once

#include "framework/afxwin.h"

// bOpen "File Open" (61440) else "File Save As" (61441), with the filter of
// the template's string (field 3) and "All Files". pszProposed: the name
// first offered. FALSE when the user cancels.
BOOL FwPromptFileName(CString& rPath, BOOL bOpen, CDocTemplate* pTemplate, LPCSTR pszProposed);
