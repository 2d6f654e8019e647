// The exit under a lost display: every open document discards its contents
// the way it does when closed.
#include "framework/docview/SessionEnd.h"

#include <cstdlib>

#include "framework/afxwin.h"

namespace {

bool g_bDisplayGone = false;

void SaveDocumentsNow()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    g_bDisplayGone = true;
    for (CDocTemplate* pTemplate : pApp->m_templateList)
        if (auto* pSingle = dynamic_cast<CSingleDocTemplate*>(pTemplate))
            if (pSingle->m_pOnlyDoc)
                pSingle->m_pOnlyDoc->DeleteContents();
}

}  // namespace

void FwSaveDocumentsAtExit()
{
    static bool bInstalled = false;
    if (!bInstalled) {
        bInstalled = true;
        std::atexit(SaveDocumentsNow);
    }
}

bool FwDisplayGone()
{
    return g_bDisplayGone;
}
