// List boxes.
#include <vector>

#include "framework/afxwin.h"

// Turns each list operation into an LB_ message to the control, so items, item data and selection
// stay with the control. The const methods cast constness away because SendMessage is not const.
// GetText alone needs two messages, one for the length and one for the characters.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() = default;
CListBox::~CListBox() = default;

int CListBox::AddString(LPCSTR lpszItem)
{
    return (int)SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem));
}

int CListBox::GetCount() const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT);
}

int CListBox::GetCurSel() const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL);
}

int CListBox::SetCurSel(int nSelect)
{
    return (int)SendMessage(LB_SETCURSEL, (WPARAM)(LONG)nSelect);
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    auto* self = const_cast<CListBox*>(this);
    int len = (int)self->SendMessage(LB_GETTEXTLEN, (WPARAM)(LONG)nIndex);
    // The peer is tested as well as the reply, so a list without a widget gives an empty string
    // and LB_ERR. Callers can thus tell a failure from an empty item, which returns 0.
    if (len == LB_ERR || !m_pPeer) {
        rString.Empty();
        return LB_ERR;
    }
    // One byte more than the length leaves room for the terminating zero: a text of 5 characters
    // needs 6.
    std::vector<char> buf((size_t)len + 1, '\0');
    self->SendMessage(LB_GETTEXT, (WPARAM)(LONG)nIndex, reinterpret_cast<LPARAM>(buf.data()));
    rString = CString(buf.data(), len);
    return len;
}

// Unlike FindStringExact, this also changes the selection. By the Win32 rule the search starts
// after the given index, and -1 starts it at the first item.
int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem)
{
    return (int)SendMessage(LB_SELECTSTRING, (WPARAM)(LONG)nStartAfter, reinterpret_cast<LPARAM>(lpszItem));
}

int CListBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const
{
    return (int)const_cast<CListBox*>(this)->SendMessage(LB_FINDSTRINGEXACT, (WPARAM)(LONG)nIndexStart,
                                                         reinterpret_cast<LPARAM>(lpszFind));
}

LPARAM CListBox::GetItemData(int nIndex) const
{
    return const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, (WPARAM)(LONG)nIndex);
}

int CListBox::SetItemData(int nIndex, LPARAM dwItemData)
{
    return (int)SendMessage(LB_SETITEMDATA, (WPARAM)(LONG)nIndex, dwItemData);
}

BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    return (BOOL)SendMessage(LB_SETTABSTOPS, (WPARAM)nTabStops, reinterpret_cast<LPARAM>(rgTabStops));
}

void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT);
}
