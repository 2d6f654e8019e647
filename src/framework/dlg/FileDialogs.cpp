// The framework's File Open and File Save As prompts, and the Save As
// prompt for a file of a given kind.
#include "framework/dlg/FileDialogs.h"
#include "framework/qt/FwDlg.h"
#include "framework/afxctrls.h"
#include "framework/afxtest.h"

namespace {

// The filter text of a template: field 3 of its string, then string 61442.
CString FileFilter(CDocTemplate* pTemplate)
{
    CString filters, all;
    if (pTemplate)
        pTemplate->GetDocString(filters, 3);   // empty when it has none
    if (all.LoadString(AFX_IDS_ALLFILTER))
        filters += (filters.IsEmpty() ? "" : ";;") + all;
    return filters;
}

// Both prompts: titled "Open" or "Save As", offering pszFilter, adding
// pszSuffix to a name typed without one; rPath gets the chosen file as the
// file system's bytes.
BOOL RunFileDialog(CString& rPath, BOOL bOpen, LPCSTR pszFilter, LPCSTR pszSuffix, LPCSTR pszProposed)
{
    CModalBox info;
    info.bMessageBox = FALSE;
    info.strCaption.LoadString(bOpen ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    info.strFileName = pszProposed;
    return FwRunFileDialog(rPath, bOpen, pszFilter, pszSuffix, info) && !rPath.IsEmpty();
}

}  // namespace

BOOL FwPromptFileName(CString& rPath, BOOL bOpen, CDocTemplate* pTemplate, LPCSTR pszProposed)
{
    CString ext;
    LPCSTR pszSuffix = "";
    if (pTemplate && pTemplate->GetDocString(ext, 4) && ext.GetLength() > 1 && ext[0] == '.')
        pszSuffix = (LPCSTR)ext + 1;
    return RunFileDialog(rPath, bOpen, FileFilter(pTemplate), pszSuffix, pszProposed);
}

BOOL AfxPromptSaveFileName(CString& rPath, LPCSTR pszFilterName, LPCSTR pszExt, LPCSTR pszProposed)
{
    return RunFileDialog(rPath, FALSE, pszFilterName, pszExt && pszExt[0] == '.' ? pszExt + 1 : "", pszProposed);
}
