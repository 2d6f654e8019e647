// A document template: the resource number and the three run-time classes
// of document, frame and view; the fields of the template's string.
#include "framework/afxwin.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CObject)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

BOOL CDocTemplate::GetDocString(CString& rString, int index) const
{
    rString.Empty();
    CString all;
    if (!all.LoadString(m_nIDResource) || index < 0)
        return FALSE;
    // Fields are separated by line feeds.
    int field = 0;
    int start = 0;
    const int n = all.GetLength();
    for (int i = 0; i <= n; ++i) {
        if (i == n || all[i] == '\n') {
            if (field == index) {
                rString = all.Mid(start, i - start);
                return TRUE;
            }
            ++field;
            start = i + 1;
        }
    }
    return FALSE;
}
