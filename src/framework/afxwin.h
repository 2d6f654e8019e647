// The window framework: message maps, windows, controls, dialogs, document,
// frame, view and application. The program sees only these classes; the
// widgets behind them are the framework's own business.
#pragma once

#include "framework/afx.h"
#include "framework/afxres.h"

class CWnd;
class CDC;
class CCmdUI;
class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;
class CWinApp;
class CArchive;
struct CWndPeer;     // the framework's widget behind a window
struct CDCPeer;      // the framework's painter behind a device context
struct CGdiPeer;     // the framework's picture or font behind a GDI object

// ---------------------------------------------------------------- geometry
struct POINT { LONG x, y; };
struct SIZE { LONG cx, cy; };
struct RECT { LONG left, top, right, bottom; };
typedef const RECT* LPCRECT;
typedef RECT* LPRECT;

class CPoint : public POINT {
public:
    CPoint() { x = y = 0; }
    CPoint(LONG ix, LONG iy) { x = ix; y = iy; }
};
class CSize : public SIZE {
public:
    CSize() { cx = cy = 0; }
    CSize(LONG w, LONG h) { cx = w; cy = h; }
};
class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

// ---------------------------------------------------------------- handles
struct HICON__; typedef HICON__* HICON;
struct HGDIOBJ__; typedef HGDIOBJ__* HGDIOBJ;
typedef CDC* HDC;   // a device context handle is its object

// ---------------------------------------------------------------- objects
class CObject;
struct CRuntimeClass {
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBase) const;
};

class CObject {
public:
    virtual ~CObject();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    static const CRuntimeClass classCObject;
    // An object owns what it points to (widgets, pictures, documents): it
    // is never copied.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
protected:
    CObject();
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)
#define DECLARE_DYNAMIC(cls) \
public: \
    static const CRuntimeClass class##cls; \
    const CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls) \
    static CObject* CreateObject();
#define IMPLEMENT_DYNAMIC(cls, base) \
    const CRuntimeClass cls::class##cls = {nullptr, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }
#define IMPLEMENT_DYNCREATE(cls, base) \
    CObject* cls::CreateObject() { return new cls; } \
    const CRuntimeClass cls::class##cls = {&cls::CreateObject, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

// A document's archive: the program's documents store nothing in it.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    explicit CArchive(Mode mode) : m_mode(mode) {}
    BOOL IsLoading() const { return m_mode == load; }
private:
    Mode m_mode;
};

// ---------------------------------------------------------------- message maps
class CCmdTarget;
struct CREATESTRUCT;
typedef CREATESTRUCT* LPCREATESTRUCT;

// A handler of any of the map's signatures; the entry's nSig says which.
union AFX_PMSG {
    void (CCmdTarget::*pfn_vv)();
    int (CCmdTarget::*pfn_is)(LPCREATESTRUCT);
    void (CCmdTarget::*pfn_vwww)(UINT, UINT, UINT);
    void (CCmdTarget::*pfn_vw)(UINT);
    BOOL (CCmdTarget::*pfn_bD)(CDC*);
    LRESULT (CCmdTarget::*pfn_lwl)(WPARAM, LPARAM);
    void (CCmdTarget::*pfn_cmdui)(CCmdUI*);
    constexpr AFX_PMSG() : pfn_vv(nullptr) {}
    constexpr AFX_PMSG(void (CCmdTarget::*p)()) : pfn_vv(p) {}
    constexpr AFX_PMSG(int (CCmdTarget::*p)(LPCREATESTRUCT)) : pfn_is(p) {}
    constexpr AFX_PMSG(void (CCmdTarget::*p)(UINT, UINT, UINT)) : pfn_vwww(p) {}
    constexpr AFX_PMSG(void (CCmdTarget::*p)(UINT)) : pfn_vw(p) {}
    constexpr AFX_PMSG(BOOL (CCmdTarget::*p)(CDC*)) : pfn_bD(p) {}
    constexpr AFX_PMSG(LRESULT (CCmdTarget::*p)(WPARAM, LPARAM)) : pfn_lwl(p) {}
    constexpr AFX_PMSG(void (CCmdTarget::*p)(CCmdUI*)) : pfn_cmdui(p) {}
};

enum AfxSig {
    AfxSig_end = 0,
    AfxSig_vv,        // void ()                     commands, notifications, WM_DESTROY
    AfxSig_is,        // int (LPCREATESTRUCT)        WM_CREATE
    AfxSig_vwww,      // void (UINT, UINT, UINT)     WM_CHAR, WM_DEADCHAR
    AfxSig_vw,        // void (UINT)                 WM_TIMER
    AfxSig_bD,        // BOOL (CDC*)                 WM_ERASEBKGND
    AfxSig_lwl,       // LRESULT (WPARAM, LPARAM)    ON_MESSAGE
    AfxSig_cmdui,     // void (CCmdUI*)              update handlers
};

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // WM_xxx, or WM_COMMAND for commands and notifications
    UINT nCode;      // notification code, or CN_UPDATE_COMMAND_UI
    UINT nID;        // command or control id (0 for window messages)
    UINT nLastID;
    int nSig;        // AfxSig
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();   // nullptr for CCmdTarget
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// The entries name their class as ThisClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() { \
        [[maybe_unused]] typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, AfxSig_end, AFX_PMSG()} }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

#define AFX_PMSG_CAST(type, fn) AFX_PMSG(static_cast<type>(fn))

#define ON_COMMAND(id, fn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_vv, AFX_PMSG_CAST(void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI(id, fn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSig_cmdui, AFX_PMSG_CAST(void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)},
#define ON_CONTROL(code, id, fn) \
    {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AfxSig_vv, AFX_PMSG_CAST(void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_MESSAGE(msg, fn) \
    {(UINT)(msg), 0, 0, 0, AfxSig_lwl, AFX_PMSG_CAST(LRESULT (CCmdTarget::*)(WPARAM, LPARAM), &ThisClass::fn)},
#define ON_WM_CREATE() \
    {WM_CREATE, 0, 0, 0, AfxSig_is, AFX_PMSG_CAST(int (CCmdTarget::*)(LPCREATESTRUCT), &ThisClass::OnCreate)},
#define ON_WM_DESTROY() \
    {WM_DESTROY, 0, 0, 0, AfxSig_vv, AFX_PMSG_CAST(void (CCmdTarget::*)(), &ThisClass::OnDestroy)},
#define ON_WM_TIMER() \
    {WM_TIMER, 0, 0, 0, AfxSig_vw, AFX_PMSG_CAST(void (CCmdTarget::*)(UINT), &ThisClass::OnTimer)},
#define ON_WM_CHAR() \
    {WM_CHAR, 0, 0, 0, AfxSig_vwww, AFX_PMSG_CAST(void (CCmdTarget::*)(UINT, UINT, UINT), &ThisClass::OnChar)},
#define ON_WM_DEADCHAR() \
    {WM_DEADCHAR, 0, 0, 0, AfxSig_vwww, AFX_PMSG_CAST(void (CCmdTarget::*)(UINT, UINT, UINT), &ThisClass::OnDeadChar)},
#define ON_WM_ERASEBKGND() \
    {WM_ERASEBKGND, 0, 0, 0, AfxSig_bD, AFX_PMSG_CAST(BOOL (CCmdTarget::*)(CDC*), &ThisClass::OnEraseBkgnd)},

struct CREATESTRUCT {
    void* lpCreateParams;   // the CCreateContext* of frames and views
};

// Every class with a message map derives from CCmdTarget.
class CCmdTarget : public CObject {
public:
    CCmdTarget();
    ~CCmdTarget() override;
    // Routes a command (nCode CN_COMMAND or a notification code) or an update
    // request (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI*) through this
    // object's map chain. TRUE when a handler was found (and run).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);
    virtual const AFX_MSGMAP* GetMessageMap() const;
    void BeginWaitCursor();
    void EndWaitCursor();
protected:
    static const AFX_MSGMAP* GetThisMessageMap();   // the end of every chain
};

// An update request for one menu item or control.
class CCmdUI {
public:
    UINT m_nID;
    BOOL m_bEnableChanged;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 unchecked, 1 checked
    virtual ~CCmdUI();
    CCmdUI();
};

// ---------------------------------------------------------------- GDI objects
struct LOGFONT {
    LONG lfHeight;        // negative: character height in pixels
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;        // 400 normal, 700 bold
    BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    char lfFaceName[32];
};
struct TEXTMETRIC {
    LONG tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading;
    LONG tmAveCharWidth, tmMaxCharWidth, tmWeight;
};
struct BITMAP {
    LONG bmType, bmWidth, bmHeight, bmWidthBytes;
    WORD bmPlanes, bmBitsPixel;
};

#define ANSI_VAR_FONT 12
#define SRCCOPY 0x00CC0020UL
#define TRANSPARENT 1
#define OPAQUE 2
#define TA_LEFT 0
#define TA_TOP 0
#define TA_CENTER 6

class CGdiObject : public CObject {
public:
    CGdiObject();
    ~CGdiObject() override;
    BOOL DeleteObject();
    // Copies a LOGFONT (font) or BITMAP (bitmap) description into pObject.
    int GetObject(int nCount, void* pObject) const;
    HGDIOBJ GetSafeHandle() const;
    CGdiPeer* m_pPeer;
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
};

class CBitmap : public CGdiObject {
public:
    BOOL LoadBitmap(UINT nIDResource);   // FALSE when there is no such picture
    CSize GetSize() const;
};

// The stock variable-pitch font (ANSI_VAR_FONT): the form's sans face.
HGDIOBJ GetStockObject(int nIndex);
int GetObject(HGDIOBJ h, int nCount, void* pObject);

// A device context: a widget being painted, or a memory context holding a bitmap.
class CDC : public CObject {
public:
    CDC();
    ~CDC() override;
    static CDC* FromHandle(HDC h) { return h; }
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    CBitmap* SelectObject(CBitmap* pBitmap);   // returns the previous one
    CFont* SelectObject(CFont* pFont);
    int SetBkMode(int nMode);
    UINT SetTextAlign(UINT nFlags);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);   // code page 1253 bytes
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const;
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    CDCPeer* m_pPeer;
};

struct DRAWITEMSTRUCT {
    UINT CtlType, CtlID, itemID, itemAction, itemState;
    CWnd* hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;
#define ODT_BUTTON 4
#define ODA_DRAWENTIRE 1

// ---------------------------------------------------------------- windows
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

typedef void (*TIMERPROC)(CWnd*, UINT, UINT, DWORD);

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // Messages. SendMessage runs the handler now and returns its result;
    // PostMessage queues it to run after the current handler has returned
    // (in posting order, also inside modal loops). FALSE when the window
    // does not exist.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The message dispatcher: the map chain, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND from a control or a menu/accelerator.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // Text, state, focus.
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);   // TRUE when it was disabled before
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    BOOL ShowWindow(int nCmdShow);
    CWnd* SetFocus();                          // returns the window that had it
    static CWnd* GetFocus();
    CWnd* GetDlgItem(int nID) const;           // nullptr when there is none
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);   // attaching again changes nothing
    BOOL DestroyWindow();
    BOOL IsWindow() const;                     // the window exists
    // What assistive technology says for the window (code page 1253); a
    // change is announced to screen readers.
    void SetAccessibleName(LPCSTR lpszName);

    // Geometry (pixels).
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    LONG GetWindowLong(int nIndex) const;
    LONG SetWindowLong(int nIndex, LONG dwNewLong);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;   // screen coordinates
    void GetClientRect(LPRECT lpRect) const;

    // Painting.
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // Timers: setting an id again replaces that timer.
    UINT SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT nIDEvent);

    // Owner-draw buttons paint through their DrawItem.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Default handlers that derived classes call.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(UINT nIDEvent);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnEraseBkgnd(CDC* pDC);

    // Help context number of the window (0x20000 + template for forms and
    // dialogs, 0x10000 + id for controls); 0 for none.
    virtual DWORD GetHelpContext() const;

    // Framework internals.
    CWndPeer* m_pPeer;
    DWORD m_dwStyle;
    void DetachPeer();
    virtual void PostNcDestroy();   // last call after the window is gone

    DECLARE_MESSAGE_MAP()
};

// ---------------------------------------------------------------- controls
class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;
    void SetSel(int nStartChar, int nEndChar);
    void LimitText(int nChars = 0);   // in bytes of code page 1253; 0 = none
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;
    HICON SetIcon(HICON hIcon);
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    ~CListBox() override;
    int AddString(LPCSTR lpszItem);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetText(int nIndex, CString& rString) const;
    int SelectString(int nStartAfter, LPCSTR lpszItem);
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    // A number kept with the item, whatever its text (LB_ERR for no item).
    LPARAM GetItemData(int nIndex) const;
    int SetItemData(int nIndex, LPARAM dwItemData);
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
    void ResetContent();
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;
    int AddString(LPCSTR lpszString);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void ResetContent();
};

class CStatusBar : public CWnd {
    DECLARE_DYNAMIC(CStatusBar)
public:
    ~CStatusBar() override;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    CString GetPaneText(int nIndex) const;
};

// ---------------------------------------------------------------- dialogs
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
    BOOL m_bSaveAndValidate;   // TRUE: controls to members
    CWnd* m_pDlgWnd;
    BOOL m_bFailed;            // set by Fail; later exchanges do nothing
    int m_idLastControl;
    BOOL m_bEditLastControl;
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control (selecting an edit's whole text) and
    // makes the exchange fail.
    void Fail();
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// A 16-bit integer: blanks or tabs, an optional sign, digits, blanks or tabs,
// nothing else, within -32768..32767; else message 61712 and Fail.
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
// Outside minVal..maxVal: message 61714 with %1 min and %2 max, and Fail.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;
    // Runs the box in its own loop until EndDialog; IDOK, IDCANCEL or the
    // value given to EndDialog; -1 when the template cannot be made.
    virtual int DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    DWORD GetHelpContext() const override;
protected:
    virtual BOOL OnInitDialog();   // runs UpdateData(FALSE); TRUE: focus on the first tab stop
    virtual void OnOK();           // UpdateData(TRUE), then EndDialog(IDOK) if it passed
    virtual void OnCancel();       // EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* pDX);
public:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult;
    BOOL m_bInModal;
    DECLARE_MESSAGE_MAP()
};

// ---------------------------------------------------------------- message boxes
// Caption: string 57344. No icon in nType: exclamation for OK and OK-Cancel,
// question for Yes-No and Yes-No-Cancel. Returns IDOK, IDCANCEL, IDYES or IDNO.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);
// Paths are the file system's bytes (UTF-8 on today's desktops), not code
// page 1253. A path to be shown inside a code-page-1253 text: what the code
// page holds as it is (Greek letters in Greek), a letter it lacks without
// its marks (e for \u00e9), anything else as '?'.
CString AfxPathForDisplay(LPCSTR pszPath);
// The standard beep (freedesktop "bell" sound, else the display's bell).
BOOL MessageBeep(UINT uType);
// Dialog base units: low word horizontal, high word vertical (pixels per 4
// and per 8 dialog units).
LONG GetDialogBaseUnits();

// ---------------------------------------------------------------- document/view
class CCreateContext {
public:
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCSTR lpszPathName);

    virtual BOOL OnNewDocument();   // DeleteContents, clear the path
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    virtual void OnCloseDocument(); // destroys the frames, DeleteContents, delete
    virtual void DeleteContents();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);   // TRUE: nothing is kept unsaved
    BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);   // the last view gone: OnCloseDocument
    int GetViewCount() const;
    CView* GetView(int i) const;

    void OnFileSave();
    void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    BOOL m_bAutoDelete;
    std::vector<CView*> m_viewList;
    DECLARE_MESSAGE_MAP()
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;   // view, then document
    // Makes the view's window as a child of the frame.
    virtual BOOL Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext);
    void PostNcDestroy() override;   // deletes the view object
    CDocument* m_pDocument;
};

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
protected:
    explicit CFormView(UINT nIDTemplate);
public:
    BOOL Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext) override;
    void OnInitialUpdate() override;   // UpdateData(FALSE)
    // Makes the parent frame exactly as large as the form (bShrinkOnly FALSE:
    // also smaller).
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    DWORD GetHelpContext() const override;
    UINT m_nIDTemplate;
protected:
    virtual void DoDataExchange(CDataExchange* pDX);
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    // Caption from the first line of string nIDResource, icon, menu and
    // accelerator table nIDResource; WM_CREATE runs OnCreate, whose base
    // creates the view of pContext. FALSE when the window cannot be made.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView) { m_pViewActive = pView; }
    CDocument* GetActiveDocument() const;
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;   // view, frame, application
    void PostNcDestroy() override;   // deletes the frame object
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    CView* m_pViewActive;
    UINT m_nIDResource;
    DECLARE_MESSAGE_MAP()
};

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // NULL: a new document; else the open path for that file.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    // A field of string nIDResource: 0 window title, 1 document name,
    // 2 new-document name, 3 filter name, 4 filter extension.
    BOOL GetDocString(CString& rString, int index) const;
protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* m_pOnlyDoc;
};

// ---------------------------------------------------------------- application
class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();   // the message loop; ends when the main window is gone

    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddDocTemplate(CDocTemplate* pTemplate);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    HICON LoadIcon(UINT nIDResource) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    void AddToRecentFileList(LPCSTR lpszPathName);

    // Commands the program's map routes to.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();      // WM_CLOSE to the main window
    void OnHelp();         // help for the current context
    void OnHelpIndex();
    void OnHelpUsing();
    void OnContextHelp();  // help mode: cursor 30977, text 57346, help for the item clicked
    void WinHelp(DWORD dwData, UINT nCmd = 0x0001 /* HELP_CONTEXT */);

    CWnd* m_pMainWnd;
    CString m_strCmdLine;        // the whole command line after the program name
    CString m_strAppName;        // string 57344
    CString m_strHelpFilePath;   // the executable's path with ".hlp"
    CString m_strProfileName;    // the profile file's full path
    std::vector<CDocTemplate*> m_templateList;   // owned: deleted with the application
    std::vector<CString> m_recentFiles;
    UINT m_nMaxMRU;
    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The program's entry: makes the toolkit, derives the names from the
// executable, runs theApp's InitInstance and then its Run.
int AfxWinMain(int argc, char** argv);
// For tests: makes the toolkit application (offscreen when
// QT_QPA_PLATFORM says so) and derives the names, without InitInstance.
BOOL AfxWinInit(int argc, char** argv);

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_HELPONHELP 0x0004
