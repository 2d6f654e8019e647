// The typing edits: every character goes to the form's character handler,
// which judges it and sets the text; the edit itself inserts nothing.
#include "guide/CTypingEdit.h"

BEGIN_MESSAGE_MAP(CTypingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CTypingEdit::CTypingEdit() = default;

CTypingEdit::~CTypingEdit() = default;

void CTypingEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Sent, so the form's handler has run when this returns; the edit's own
    // character handling never runs.
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}
