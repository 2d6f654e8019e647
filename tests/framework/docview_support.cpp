// The recording document, frame and view, the tests' resources and the
// document/view fixture.
#include "framework/docview_support.h"

#include <QCoreApplication>

#include "framework/qt/FwPeer.h"

// ---------------------------------------------------------------- resources
namespace {

// Places and sizes are in dialog units on the 200 by 100 form. A control added here also needs the
// literal item count 3 in kDialogs raised, or it is left out of the count.
const DlgItemTemplate kFormItems[] = {
    {kIdcEdit, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 120, 12, ""},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40, 50, 14, "OK"},
    {kIdcOther, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 70, 40, 50, 14, "&Other"},
};
const DlgTemplate kDialogs[] = {
    {kIdrTest, WS_CHILD | DS_SETFONT, 0, 0, kFormCx, kFormCy, "", "MS Sans Serif", 8, kFormItems, 3},
};

// Popup and EndPopup bracket the submenu, and both count towards the 6 in kMenus, as does the
// separator. The orphan item has no entry in the message maps below, while the checked item has
// both a command and an update handler in CLogFrame.
const MenuItemTemplate kMenuItems[] = {
    {MenuItemKind::Popup, 0, "&Test"},
    {MenuItemKind::Item, kIdChecked, "&Checked"},
    {MenuItemKind::Item, kIdOrphan, "&Orphan"},
    {MenuItemKind::Separator, 0, nullptr},
    {MenuItemKind::Item, ID_FILE_SAVE, "&Save"},
    {MenuItemKind::EndPopup, 0, nullptr},
};
const MenuTemplate kMenus[] = {{kIdrTest, kMenuItems, 6}};

// Ctrl+V and Shift+Insert lead to the same command, so either one raises nPasteCommands through
// CLogFrame::OnPaste.
const AccelTemplate kAccelEntries[] = {
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
};
const AccelTableTemplate kAccels[] = {{kIdrTest, kAccelEntries, 4}};

// The string under kIdrTest is split at its newlines by the document template: window title,
// document name, name for a new file, filter text and filter extension. The order of the parts
// therefore matters.
const StringTemplate kStrings[] = {
    {kIdrTest, "Test Frame\nTyping\nTYPING Document\nTYPING Files (*.typ)\n.typ"},
    {kIdChecked, "Prompt of the checked item"},
    {AFX_IDS_APP_TITLE, "Test Application"},
    {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
    {AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
    {AFX_IDS_OPENFILE, "File Open"},
    {AFX_IDS_SAVEFILE, "File Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
    {AFX_IDP_FILE_NOT_FOUND, "%1\nCannot find this file."},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
};

// Each table pointer is followed by its count. The number of strings is computed, so strings can
// be added freely; the counts of dialogs, menus and accelerator tables are literals and must be
// kept in step by hand.
const ResourceTable kTable = {
    kDialogs, 1, kMenus, 1, kAccels, 1, kStrings, (int)(sizeof kStrings / sizeof kStrings[0]), nullptr, 0, nullptr, 0,
    nullptr, 0, nullptr, 0,
};

// The leading separator is the message pane. The other three panes find their text in kStrings
// under the same ids, and CLogFrame::OnCreate passes the matching count of 4.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

std::vector<std::string>& DocViewLog()
{
    // Built on first use and shared by the document, frame, view and fixture. Callers get a
    // reference, so clearing it in a test clears it for all of them.
    static std::vector<std::string> log;
    return log;
}

void Log(const std::string& s)
{
    DocViewLog().push_back(s);
}

DocViewSwitches& Switches()
{
    static DocViewSwitches s;
    return s;
}

QString Q(const CString& s)
{
    // The bytes go from code page 1253 to UTF-8 first, because QString reads UTF-8 and would
    // garble Greek bytes taken as they are.
    return QString::fromStdString(AfxCp1253ToUtf8(s.Str()));
}

// ---------------------------------------------------------------- document
IMPLEMENT_DYNCREATE(CLogDoc, CDocument)

CLogDoc::CLogDoc() { Log("Doc()"); }
CLogDoc::~CLogDoc() { Log("~Doc"); }

void CLogDoc::SetTitle(LPCSTR lpszTitle)
{
    // The text is appended to a std::string, so lpszTitle must not be null.
    Log(std::string("SetTitle ") + lpszTitle);
    CDocument::SetTitle(lpszTitle);
}

BOOL CLogDoc::OnNewDocument()
{
    // The log entry also records the state of the frame at this moment: "OnNewDocument visible
    // main" for a shown frame that is already the main window, and plain "OnNewDocument" when
    // there is no view or frame yet.
    CWnd* pMain = AfxGetMainWnd();
    CView* pView = GetViewCount() ? GetView(0) : nullptr;
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    Log(std::string("OnNewDocument") + (pFrame && pFrame->IsWindowVisible() ? " visible" : "") +
        (pFrame && pMain == pFrame ? " main" : ""));
    // Tested after the logging, so a refused new document still leaves its entry, but before the
    // base class does its part.
    if (!Switches().bNewDocResult)
        return FALSE;
    return CDocument::OnNewDocument();
}

void CLogDoc::DeleteContents() { Log("DeleteContents"); }

void CLogDoc::Serialize(CArchive& ar)
{
    // Only the direction is recorded; nothing is read from or written to the archive.
    Log(ar.IsLoading() ? "Serialize load" : "Serialize store");
}

BOOL CLogDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    Log("CanCloseFrame");
    return CDocument::CanCloseFrame(pFrame);
}

// ---------------------------------------------------------------- frame
IMPLEMENT_DYNCREATE(CLogFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CLogFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(kIdChecked, OnChecked)
    ON_UPDATE_COMMAND_UI(kIdChecked, OnUpdateChecked)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
END_MESSAGE_MAP()

CLogFrame::CLogFrame() = default;
CLogFrame::~CLogFrame() { Log("~Frame"); }

int CLogFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first, and its failure leaves no log entry. Returning -1 from here makes
    // the creation of the window fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    Log("Frame::OnCreate");
    // The forced failure comes after the log entry and before the status bar exists, so a test
    // sees "Frame::OnCreate" even though the frame does not survive.
    if (Switches().bFailFrameCreate)
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    return 0;
}

void CLogFrame::OnChecked() { ++Switches().nCheckedCommands; }

// nCheck is handed on as a number, not as a flag: 0 is unchecked, 1 checked and 2 indeterminate.
void CLogFrame::OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(Switches().nCheck); }

void CLogFrame::OnPaste() { ++Switches().nPasteCommands; }

// ---------------------------------------------------------------- view
IMPLEMENT_DYNCREATE(CLogView, CFormView)

BEGIN_MESSAGE_MAP(CLogView, CFormView)
    ON_WM_DESTROY()
    ON_BN_CLICKED(kIdcOther, OnOther)
END_MESSAGE_MAP()

CLogView::CLogView() : CFormView(kIdrTest) { Log("View()"); }
CLogView::~CLogView() { Log("~View"); }

void CLogView::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, kIdcEdit, m_edit);
}

void CLogView::OnInitialUpdate()
{
    CFrameWnd* pFrame = GetParentFrame();
    // Logged before the base call, so " main" tells whether the frame was already the main window
    // when the update began.
    Log(std::string("OnInitialUpdate") + (pFrame && AfxGetMainWnd() == pFrame ? " main" : ""));
    CFormView::OnInitialUpdate();
}

void CLogView::OnDestroy()
{
    Log("View::OnDestroy");
    CWnd::OnDestroy();
}

void CLogView::OnOther() { Log("Other clicked"); }

// ---------------------------------------------------------------- fixture
namespace {
// The framework's tests have no program object: a plain one stands in.
CWinApp* TestApp()
{
    // The program object registers itself on construction, so no pointer is kept and later calls
    // find it. The name and argv are static because they must outlive this call.
    if (!AfxGetApp()) {
        new CWinApp();
        static char name[] = "test_framework";
        static char* argv[] = {name, nullptr};
        AfxWinInit(1, argv);
    }
    return AfxGetApp();
}
}  // namespace

void DocViewTest::SetUp()
{
    // Must come first: the help path below is read through the program object.
    TestApp();
    m_pSavedTable = AfxGetResourceTable();
    // The test table is put in place before the template is created, and the earlier one is kept
    // for TearDown to restore.
    AfxSetResourceTable(&kTable);
    m_strSavedHelp = AfxGetApp()->m_strHelpFilePath;
    DocViewLog().clear();
    Switches() = DocViewSwitches();
    m_pTemplate = new CSingleDocTemplate(kIdrTest, RUNTIME_CLASS(CLogDoc), RUNTIME_CLASS(CLogFrame),
                                         RUNTIME_CLASS(CLogView));
    AfxTestSetModalObserver([this](CModalBox& box) {
        // The observer can be called again while the same box runs. Only turn 0 counts, so each
        // box is recorded and answered once.
        if (box.nTurn != 0)
            return;
        m_boxes.push_back(box);
        // A test's own handler takes over the answering completely. Without one, message boxes get
        // IDOK and other dialogs IDCANCEL.
        if (m_onBox)
            m_onBox(box);
        else
            box.Answer(box.bMessageBox ? IDOK : IDCANCEL);
    });
}

void DocViewTest::TearDown()
{
    // The frame is closed while the modal observer is still installed, so a box that comes up on
    // closing gets its answer instead of blocking the test.
    if (CFrameWnd* pFrame = Frame())
        pFrame->SendMessage(WM_CLOSE);
    Pump();
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->m_pMainWnd = nullptr;
        pApp->m_strHelpFilePath = m_strSavedHelp;
        pApp->WinHelp(0, HELP_QUIT);
    }
    // Deleted only after the frame was closed and the events drained, since Frame() reaches the
    // document through the template.
    delete m_pTemplate;
    AfxTestSetModalObserver(nullptr);
    AfxSetResourceTable(m_pSavedTable);
    Pump();
}

CDocument* DocViewTest::Open(LPCSTR pszPath)
{
    CDocument* pDoc = m_pTemplate->OpenDocumentFile(pszPath);
    Pump();
    return pDoc;
}

CLogFrame* DocViewTest::Frame() const
{
    // Walks from the template to its document, the first view and that view's frame, afresh on
    // each call. A missing link gives null, as does a frame of another class.
    CDocument* pDoc = m_pTemplate ? m_pTemplate->m_pOnlyDoc : nullptr;
    CView* pView = pDoc && pDoc->GetViewCount() ? pDoc->GetView(0) : nullptr;
    return pView ? dynamic_cast<CLogFrame*>(pView->GetParentFrame()) : nullptr;
}

CLogView* DocViewTest::View() const
{
    CLogFrame* pFrame = Frame();
    return pFrame ? dynamic_cast<CLogView*>(pFrame->GetActiveView()) : nullptr;
}

QMainWindow* DocViewTest::FrameWidget() const
{
    return qobject_cast<QMainWindow*>(FwWidget(Frame()));
}

void DocViewTest::Pump()
{
    // A plain processEvents leaves deferred deletions pending outside a running loop, so they are
    // sent explicitly. Several rounds are made because handling one event can post another.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
