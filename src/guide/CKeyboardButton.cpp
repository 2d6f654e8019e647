// The keyboard picture with a yellow key cap, carrying its character, over
// each key of the key string.
#include "guide/CKeyboardButton.h"

#include "guide/KeyboardLayout.h"
#include "res/resource.h"

// Paints the keyboard and a cap for each character in m_strKeys that has a key. SetKeys and
// ClearKeys change that string, rebuild the accessible name to match and force a repaint, in which
// DrawItem places each cap through KeyRect. The positions come from the row and index found by
// LookupKey, the cap size from a bitmap measured at construction.
BEGIN_MESSAGE_MAP(CKeyboardButton, CButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

CString KeyboardName()
{
    CString str;
    str.LoadString(IDS_NAME_KEYBOARD);
    return str;
}

}  // namespace

CKeyboardButton::CKeyboardButton()
{
    m_bmpKeyboard.LoadBitmap(IDB_KEYBOARD);
    m_bmpKeyCapDown.LoadBitmap(IDB_KEYCAP_DOWN);   // held only for the key size
    m_bmpKeyCap.LoadBitmap(IDB_KEYCAP);
    m_sizeKeyboard = m_bmpKeyboard.GetSize();
    // KeyRect uses this size for the other cap as well, so the two cap bitmaps need the same
    // dimensions.
    m_sizeKey = m_bmpKeyCapDown.GetSize();
}

CKeyboardButton::~CKeyboardButton()
{
    m_bmpKeyboard.DeleteObject();
    m_bmpKeyCap.DeleteObject();
    m_bmpKeyCapDown.DeleteObject();
}

void CKeyboardButton::FitToPicture()
{
    SetWindowPos(nullptr, 0, 0, m_sizeKeyboard.cx + 1, m_sizeKeyboard.cy + 1,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetAccessibleName(KeyboardName());
}

// The accessible name lists the marked keys once each, in string order:
// "Πληκτρολόγιο: α σ δ φ".
static CString MarkedKeysName(const CString& strKeys)
{
    CString strName = KeyboardName();
    CString strSeen;
    for (int i = 0; i < strKeys.GetLength(); ++i) {
        char ch = strKeys[i];
        // Characters without a key are left out here just as in DrawItem, so the spoken name
        // agrees with the caps on the picture.
        if (!LookupKey((BYTE)ch, nullptr, nullptr) || strSeen.Find(ch) >= 0)
            continue;
        // strSeen is empty only before the first listed key, which therefore gets the colon; later
        // ones get a space.
        strName += strSeen.IsEmpty() ? ": " : " ";
        strName += ch;
        strSeen += ch;
    }
    return strName;
}

void CKeyboardButton::SetKeys(CString strKeys)
{
    // The string is stored as given, repeats included, and must be set before the repaint below
    // reads it.
    m_strKeys = strKeys;
    SetAccessibleName(MarkedKeysName(m_strKeys));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CKeyboardButton::ClearKeys()
{
    m_strKeys.Empty();
    SetAccessibleName(KeyboardName());
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CRect CKeyboardButton::KeyRect(char ch) const
{
    int nRow = 0;
    int nIndex = 0;
    // A character without a key gives an empty rectangle at the origin, so callers should look the
    // key up first, as DrawItem does.
    if (!LookupKey((BYTE)ch, &nRow, &nIndex))
        return CRect();
    // With a row starting at 10 and a pitch of 30, index 2 gives a left edge of 70; a cap 28 wide
    // then ends at 98.
    LONG left = rowLeft[nRow] + keyPitch * nIndex;
    LONG top = rowTop[nRow];
    return CRect(left, top, left + m_sizeKey.cx, top + m_sizeKey.cy);
}

void CKeyboardButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;

    CDC dcPicture;
    CDC dcCap;
    dcPicture.CreateCompatibleDC(pDC);
    dcCap.CreateCompatibleDC(pDC);
    const bool bPicture = m_bmpKeyboard.GetSafeHandle() != nullptr;
    const bool bCap = m_bmpKeyCap.GetSafeHandle() != nullptr;
    // A bitmap that failed to load is not selected, and its part of the drawing is skipped. The
    // same flags guard the restoring at the end, so the two must stay in step.
    CBitmap* pOldPicture = bPicture ? dcPicture.SelectObject(&m_bmpKeyboard) : nullptr;
    CBitmap* pOldCap = bCap ? dcCap.SelectObject(&m_bmpKeyCap) : nullptr;

    if (bPicture)
        pDC->BitBlt(0, 0, m_sizeKeyboard.cx, m_sizeKeyboard.cy, &dcPicture, 0, 0, SRCCOPY);

    pDC->SetBkMode(TRANSPARENT);
    // With TA_CENTER the x given to TextOut is the middle of the text, so a cap from 70 with width
    // 28 gets its character at 84.
    pDC->SetTextAlign(TA_CENTER);
    for (int i = 0; i < m_strKeys.GetLength(); ++i) {
        char ch = m_strKeys[i];
        // Without this test the character would be drawn in the top-left corner, where KeyRect's
        // empty rectangle lies.
        if (!LookupKey((BYTE)ch, nullptr, nullptr))
            continue;   // no key on the picture
        CRect rc = KeyRect(ch);
        if (bCap)
            pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dcCap, 0, 0, SRCCOPY);
        pDC->TextOut(rc.left + rc.Width() / 2, rc.top, &ch, 1);
    }

    // The bitmaps must leave the contexts before these go, or the destructor could not delete
    // them.
    if (bPicture)
        dcPicture.SelectObject(pOldPicture);
    if (bCap)
        dcCap.SelectObject(pOldCap);
    dcPicture.DeleteDC();
    dcCap.DeleteDC();
}

BOOL CKeyboardButton::OnEraseBkgnd(CDC* pDC)
{
    // Claims the erasing as done, so no blank background shows between repaints.
    return TRUE;   // the picture covers everything
}
