// Edit controls.
#include "framework/afxwin.h"

// Sends the selection and the text limit to the edit control as EM_ messages and keeps no copy of
// either.
IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

void CEdit::SetSel(int nStartChar, int nEndChar)
{
    SendMessage(EM_SETSEL, (WPARAM)(LONG)nStartChar, (LPARAM)nEndChar);
}

void CEdit::LimitText(int nChars)
{
    SendMessage(EM_LIMITTEXT, (WPARAM)(LONG)nChars, 0);
}
