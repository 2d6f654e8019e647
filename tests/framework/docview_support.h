// Helpers of the document/view tests: a small document, frame and form view
// that record the framework's calls in order, the tests' own resources and
// a fixture that starts and tears down the single-document template.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "support/CodePage.h"

enum : UINT {
    kIdrTest = 900,          // string, menu, accelerators and form
    kIdcEdit = 1000,
    kIdcOther = 1001,
    kIdChecked = 32800,      // menu item with command and update handler
    kIdOrphan = 32801,       // menu item without any handler
    kFormCx = 200, kFormCy = 100,   // dialog units
};

// What happened, in order.
std::vector<std::string>& DocViewLog();
void Log(const std::string& s);

// Switches of the test classes.
struct DocViewSwitches {
    bool bNewDocResult = true;
    bool bFailFrameCreate = false;
    int nCheck = 0;
    int nCheckedCommands = 0;
    int nPasteCommands = 0;
};
DocViewSwitches& Switches();

class CLogDoc : public CDocument {
    DECLARE_DYNCREATE(CLogDoc)
protected:
    CLogDoc();
public:
    ~CLogDoc() override;
    void SetTitle(LPCSTR lpszTitle) override;
    BOOL OnNewDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
};

class CLogFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CLogFrame)
protected:
    CLogFrame();
public:
    ~CLogFrame() override;
    CStatusBar m_wndStatusBar;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChecked();
    void OnUpdateChecked(CCmdUI* pCmdUI);
    void OnPaste();
    DECLARE_MESSAGE_MAP()
};

class CLogView : public CFormView {
    DECLARE_DYNCREATE(CLogView)
protected:
    CLogView();
public:
    ~CLogView() override;
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnOther();
    CEdit m_edit;
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};

// A UTF-8 string of code-page-1253 text.
QString Q(const CString& s);

class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The new-document sequence (nullptr) or the open path.
    CDocument* Open(LPCSTR pszPath = nullptr);
    CLogFrame* Frame() const;
    CLogView* View() const;
    QMainWindow* FrameWidget() const;
    static void Pump();

    // Every modal box the framework shows, as it comes up.
    std::vector<CModalBox> m_boxes;
    std::function<void(CModalBox&)> m_onBox;   // answers; default: OK

    CSingleDocTemplate* m_pTemplate = nullptr;
    const ResourceTable* m_pSavedTable = nullptr;
    CString m_strSavedHelp;
};
