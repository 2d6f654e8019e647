// The single-document template: one document and one frame with its view,
// made the first time and reused by every later new or open request.
#include "framework/afxwin.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // A document still open outlives the template only as an orphan.
    if (m_pOnlyDoc && m_pOnlyDoc->m_pDocTemplate == this)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

namespace {

// The frame that shows the document: the parent frame of its first view.
CFrameWnd* FrameOf(CDocument* pDoc)
{
    for (int i = 0; i < pDoc->GetViewCount(); ++i)
        if (CView* pView = pDoc->GetView(i))
            if (CFrameWnd* pFrame = pView->GetParentFrame())
                return pFrame;
    return nullptr;
}

// Destroys a frame made for a document that could not be started: the view
// first (the document, losing its last view, closes), then the frame.
void DestroyNewFrame(CFrameWnd* pFrame)
{
    if (CView* pView = pFrame->GetActiveView())
        pView->DestroyWindow();
    pFrame->DestroyWindow();
}

}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;

    if (pDoc) {
        pFrame = FrameOf(pDoc);
    } else {
        CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
        pDoc = dynamic_cast<CDocument*>(pObject);
        if (!pDoc) {
            delete pObject;
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
        pDoc->m_pDocTemplate = this;
        m_pOnlyDoc = pDoc;

        CObject* pFrameObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
        pFrame = dynamic_cast<CFrameWnd*>(pFrameObject);
        CCreateContext context;
        context.m_pNewViewClass = m_pViewClass;
        context.m_pCurrentDoc = pDoc;
        // The document must outlive a frame that fails half-way (its view
        // may already have been added and removed again).
        BOOL bAutoDelete = pDoc->m_bAutoDelete;
        pDoc->m_bAutoDelete = FALSE;
        BOOL bLoaded = FALSE;
        if (pFrame)
            bLoaded = pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context);
        else
            delete pFrameObject;   // a failed frame deletes itself with its window
        pDoc->m_bAutoDelete = bAutoDelete;
        if (!bLoaded) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            if (m_pOnlyDoc == pDoc)
                m_pOnlyDoc = nullptr;
            delete pDoc;
            return nullptr;
        }
        bCreated = true;
    }

    if (!lpszPathName) {
        CString name;
        GetDocString(name, 1);
        if (name.IsEmpty())
            name.LoadString(AFX_IDS_UNTITLED);
        pDoc->SetTitle(name);
        if (!pDoc->OnNewDocument()) {
            if (bCreated && pFrame)
                DestroyNewFrame(pFrame);
            return nullptr;
        }
    } else {
        if (!pDoc->OnOpenDocument(lpszPathName)) {
            if (bCreated && pFrame)
                DestroyNewFrame(pFrame);
            return nullptr;
        }
        pDoc->SetPathName(lpszPathName);
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(lpszPathName);
    }

    if (bCreated)
        if (CWinApp* pApp = AfxGetApp(); pApp && !pApp->m_pMainWnd)
            pApp->m_pMainWnd = pFrame;
    if (pFrame)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
    return pDoc;
}
