// Drop-down lists.
#include "framework/afxwin.h"

// Turns each list operation into a CB_ message to the control and casts the reply to int, so the
// items and the selection stay with the control.
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;
CComboBox::~CComboBox() = default;

int CComboBox::AddString(LPCSTR lpszString)
{
    return (int)SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString));
}

int CComboBox::GetCount() const
{
    return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETCOUNT);
}

int CComboBox::GetCurSel() const
{
    return (int)const_cast<CComboBox*>(this)->SendMessage(CB_GETCURSEL);
}

int CComboBox::SetCurSel(int nSelect)
{
    // A negative index such as -1 keeps its sign pattern through the casts.
    return (int)SendMessage(CB_SETCURSEL, (WPARAM)(LONG)nSelect);
}

void CComboBox::ResetContent()
{
    SendMessage(CB_RESETCONTENT);
}
