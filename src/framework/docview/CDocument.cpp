// The document: title and path, the new/open/save/close steps, its views and
// the framework's save commands.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "framework/dlg/FileDialogs.h"
#include "framework/qt/FwDocView.h"

// Keeps a document's title, path and list of views in step with the frames that show it. The save
// commands meet in DoSave, which asks for a path if needed, writes through OnSaveDocument and then
// adopts the path. Views and document point at each other, and AddView and RemoveView keep both
// sides matched. While m_bAutoDelete is set, losing the last view closes the document and deletes
// it.
IMPLEMENT_DYNAMIC(CDocument, CObject)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() : m_pDocTemplate(nullptr), m_bAutoDelete(TRUE) {}

CDocument::~CDocument()
{
    // The views outliving their document no longer point at it.
    for (CView* pView : m_viewList)
        if (pView && pView->m_pDocument == this)
            pView->m_pDocument = nullptr;
    m_viewList.clear();
    // The template reuses m_pOnlyDoc for later requests; clearing it makes the next one create a
    // new document instead of using a deleted one.
    if (auto* pTemplate = dynamic_cast<CSingleDocTemplate*>(m_pDocTemplate))
        if (pTemplate->m_pOnlyDoc == this)
            pTemplate->m_pOnlyDoc = nullptr;
}

// ---------------------------------------------------------------- title and path
void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    // The frames showing the document put the title in their caption when
    // their style asks for it.
    for (CView* pView : m_viewList) {
        CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
        if (!pFrame || !(pFrame->GetWindowLong(GWL_STYLE) & FWS_ADDTOTITLE))
            continue;
        CString caption;
        caption.LoadString(pFrame->m_nIDResource);
        int nl = caption.Find('\n');
        if (nl >= 0)
            caption = caption.Left(nl);
        // With the resource string "Editor\nText" and the title "a.txt" the caption becomes
        // "Editor - a.txt"; an empty title leaves "Editor".
        if (!m_strTitle.IsEmpty())
            caption = caption.IsEmpty() ? m_strTitle : caption + " - " + m_strTitle;
        pFrame->SetWindowText(caption);
    }
}

void CDocument::SetPathName(LPCSTR lpszPathName)
{
    m_strPathName = lpszPathName;
    CString fname, ext;
    AfxSplitPath(m_strPathName, nullptr, nullptr, &fname, &ext);
    // The title is a text of the program: the file's name as it can be shown.
    SetTitle(AfxPathForDisplay(fname + ext));
}

// ---------------------------------------------------------------- steps
BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    struct stat st;
    if (!lpszPathName || stat(lpszPathName, &st) != 0 || !S_ISREG(st.st_mode)) {
        CString msg;
        AfxFormatString1(msg, AFX_IDP_FILE_NOT_FOUND, AfxPathForDisplay(lpszPathName));
        AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_FILE_NOT_FOUND);
        return FALSE;
    }
    if (access(lpszPathName, R_OK) != 0) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // The old contents go only after both file checks have passed, so a missing or unreadable file
    // leaves the document as it was.
    DeleteContents();
    CArchive ar(CArchive::load);
    Serialize(ar);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    CArchive ar(CArchive::store);
    Serialize(ar);
    // The documents keep nothing in their files: the file is written empty.
    if (!AfxReplaceFileContents(lpszPathName, nullptr, 0)) {
        AfxMessageBox(AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Every frame still showing the document goes first.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;   // not twice through RemoveView
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
        // Destroying a window normally takes its view off the list through RemoveView. If the
        // count has not changed, the entry is erased by hand, or the loop would never end.
        size_t before = m_viewList.size();
        if (pFrame)
            pFrame->DestroyWindow();
        else if (pView)
            pView->DestroyWindow();
        if (m_viewList.size() == before)
            m_viewList.erase(m_viewList.begin());   // a view without a window
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    // The caller's setting, restored above, decides here. When it is TRUE the object is gone on
    // return and must not be touched again.
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return TRUE;
}

// Returns FALSE when the prompt is cancelled or the write fails, and path, title and recent list
// then stay unchanged.
BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName;
    if (path.IsEmpty()) {
        CString proposed = m_strTitle;
        CString ext;
        // Field 4 of the template's string is the default extension. With ".txt" the title
        // "Report" is proposed as "Report.txt", while a title that already has an extension is
        // kept.
        if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, 4) && !ext.IsEmpty()) {
            CString curExt;
            AfxSplitPath(proposed, nullptr, nullptr, nullptr, &curExt);
            if (curExt.IsEmpty())
                proposed += ext;
        }
        if (!FwPromptFileName(path, FALSE, m_pDocTemplate, proposed))
            return FALSE;
    }
    if (!OnSaveDocument(path))
        return FALSE;
    // Without bReplace the file is written as a copy: the document keeps its old path and title.
    if (bReplace) {
        SetPathName(path);
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(path);
    }
    return TRUE;
}

void CDocument::OnFileSave()
{
    DoSave(m_strPathName.IsEmpty() ? nullptr : (LPCSTR)m_strPathName);
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

// ---------------------------------------------------------------- views
void CDocument::AddView(CView* pView)
{
    // A view is listed once. RemoveView erases a single entry, so a duplicate would leave a
    // pointer to a deleted view behind.
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    // With the back pointer cleared, the view's destructor does not call RemoveView again.
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
    // This may delete the document, so nothing may use it afterwards. OnCloseDocument switches
    // m_bAutoDelete off while it destroys views, which keeps this call from starting a second
    // close.
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument();
}

int CDocument::GetViewCount() const
{
    return (int)m_viewList.size();
}

CView* CDocument::GetView(int i) const
{
    return i >= 0 && i < (int)m_viewList.size() ? m_viewList[(size_t)i] : nullptr;
}
