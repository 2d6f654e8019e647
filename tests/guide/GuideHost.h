// A small dialog that hosts the guide controls for the tests: the hands and
// keyboard displays and the two typing edits, with the form's control ids.
// It records every character message that reaches it.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CHandsButton.h"
#include "guide/CKeyboardButton.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"

#define IDD_GUIDE_HOST 900

struct CharMessage {
    UINT nChar, nRepCnt, nFlags;
    bool operator==(const CharMessage& o) const
    {
        return nChar == o.nChar && nRepCnt == o.nRepCnt && nFlags == o.nFlags;
    }
};

class CGuideHostDlg : public CDialog {
public:
    CGuideHostDlg() : CDialog(IDD_GUIDE_HOST) {}
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { m_chars.push_back({nChar, nRepCnt, nFlags}); }

    CHandsButton m_hands;
    CKeyboardButton m_keyboard;
    CTypingEdit m_drillEdit;
    CTypingEdit m_typingEdit;
    std::vector<CharMessage> m_chars;

    // Attaches the controls as the form does.
    void AttachAll()
    {
        m_hands.SubclassDlgItem(IDC_HANDS, this);
        m_hands.FitToPicture();
        m_keyboard.SubclassDlgItem(IDC_KEYBOARD, this);
        m_keyboard.FitToPicture();
        m_drillEdit.SubclassDlgItem(IDC_DRILL_EDIT, this);
        m_typingEdit.SubclassDlgItem(IDC_TYPING, this);
    }
    DECLARE_MESSAGE_MAP()
};

// The host template added to the program's resources (once).
void UseGuideHostTemplate();

// Runs the host dialog modally, calls body once its loop runs, then closes it.
void RunInGuideHost(const std::function<void(CGuideHostDlg&)>& body);

// What the control shows now, painted offscreen.
QImage Snapshot(CWnd& wnd);
// A bitmap of the program's resources as an image.
QImage ResourceImage(UINT nID);
