// The hands picture: the next character in large bold letters at the top,
// a green arrow on the finger that types it and a red arrow on the little
// finger that holds Shift for it.
#include "guide/CHandsButton.h"

#include "guide/KeyboardLayout.h"
#include "res/resource.h"

// Paints the hands from a small stored state. The constructor loads the bitmaps and works out the
// arrow positions and the letter font. SetNextChar looks up the fingers for a character, stores
// them, updates the accessible name and forces a repaint, and DrawItem then draws picture, arrows
// and letter from the stored fields. FitToPicture sizes the control to the bitmap measured at
// construction.
BEGIN_MESSAGE_MAP(CHandsButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_DEADCHAR()
END_MESSAGE_MAP()

namespace {

CString Text(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

}  // namespace

CHandsButton::CHandsButton()
    : m_nFinger(0), m_nShiftFinger(0), m_chNext(0)
{
    m_bmpHands.LoadBitmap(IDB_HANDS);
    m_bmpFingerMarker.LoadBitmap(IDB_FINGER_MARKER);
    m_bmpShiftMarker.LoadBitmap(IDB_SHIFT_MARKER);
    m_sizeHands = m_bmpHands.GetSize();
    m_sizeMarker = m_bmpFingerMarker.GetSize();

    // Each fingertip becomes the top-left corner of an arrow whose lower
    // middle point lies on it.
    CString strPoints;
    strPoints.LoadString(IDS_FINGERTIPS);
    std::int16_t pts[10][2];
    int nPoints = ParseFingertips(strPoints, pts, 10);
    for (int i = 0; i < 10; ++i) {
        // With a marker 20 wide and 30 high, a fingertip at (100, 80) gives the corner (90, 50).
        // Points missing from the string fall back to (0, 0).
        if (i < nPoints)
            m_ptFingertip[i] = CPoint(pts[i][0] - m_sizeMarker.cx / 2, pts[i][1] - m_sizeMarker.cy);
        else
            m_ptFingertip[i] = CPoint(0, 0);
    }

    LOGFONT lf = {};
    GetObject(GetStockObject(ANSI_VAR_FONT), sizeof(LOGFONT), &lf);
    // A negative height asks for the character height without internal leading: a picture 300 high
    // gives letters of 150. The width of 0 lets the font choose its natural proportions.
    lf.lfHeight = -(m_sizeHands.cy / 2);
    lf.lfWidth = 0;
    lf.lfWeight = 700;
    m_fontLetter.CreateFontIndirect(&lf);
}

CHandsButton::~CHandsButton()
{
    m_bmpHands.DeleteObject();
    m_bmpFingerMarker.DeleteObject();
    m_bmpShiftMarker.DeleteObject();
    m_fontLetter.DeleteObject();
}

void CHandsButton::FitToPicture()
{
    // The position arguments are ignored because of SWP_NOMOVE; only the size changes.
    SetWindowPos(nullptr, 0, 0, m_sizeHands.cx + 1, m_sizeHands.cy + 1,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetAccessibleName(Text(IDS_NAME_HANDS));
}

void CHandsButton::SetNextChar(char ch)
{
    m_chNext = ch;
    // Both fingers are cleared first, so a character without a known finger does not keep the
    // arrows of the one before.
    m_nFinger = 0;
    m_nShiftFinger = 0;
    // The cast keeps characters above 127 from turning negative where char is signed.
    FingerInfo info = LookupFinger((BYTE)ch);
    if (info.nFinger != 0) {
        m_nFinger = (std::int16_t)info.nFinger;
        m_nShiftFinger = (std::int16_t)ShiftFinger(info.nShiftSide);
    }

    // What a screen reader says: the character and the fingers for it.
    CString strName;
    // The zero character means there is nothing to type, and the name goes back to that of the
    // plain picture.
    if (ch == 0) {
        strName = Text(IDS_NAME_HANDS);
    } else {
        strName = (ch == ' ') ? Text(IDS_NAME_SPACE) : CString(ch);
        if (m_nFinger != 0)
            strName += CString(": ") + FingerName(m_nFinger);
        if (m_nShiftFinger != 0)
            strName += Text(IDS_NAME_SHIFT_WITH) + FingerName(m_nShiftFinger);
    }
    SetAccessibleName(strName);

    // RDW_UPDATENOW paints before the call returns, so the fields must be complete by now.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CHandsButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;

    CDC dcPicture;
    CDC dcMarker;
    dcPicture.CreateCompatibleDC(pDC);
    dcMarker.CreateCompatibleDC(pDC);

    if (m_bmpHands.GetSafeHandle() != nullptr) {
        CBitmap* pOld = dcPicture.SelectObject(&m_bmpHands);
        pDC->BitBlt(0, 0, m_sizeHands.cx, m_sizeHands.cy, &dcPicture, 0, 0, SRCCOPY);
        // The old bitmap goes back in because GDI cannot delete a bitmap that is still selected
        // into a context.
        dcPicture.SelectObject(pOld);
    }

    auto drawMarker = [&](CBitmap& bmp, int nFinger) {
        // Fingers run from 1 to 10 and index the array from 0 to 9; 0 means no arrow.
        if (nFinger < 1 || nFinger > 10 || bmp.GetSafeHandle() == nullptr)
            return;
        const CPoint& pt = m_ptFingertip[nFinger - 1];
        CBitmap* pOld = dcMarker.SelectObject(&bmp);
        // Both arrows are copied with the size of the finger marker, so the Shift marker has to
        // have the same dimensions.
        pDC->BitBlt(pt.x, pt.y, m_sizeMarker.cx, m_sizeMarker.cy, &dcMarker, 0, 0, SRCCOPY);
        dcMarker.SelectObject(pOld);
    };
    drawMarker(m_bmpFingerMarker, m_nFinger);
    drawMarker(m_bmpShiftMarker, m_nShiftFinger);

    if (m_chNext != 0) {
        CFont* pOldFont = nullptr;
        if (m_fontLetter.GetSafeHandle() != nullptr)
            pOldFont = pDC->SelectObject(&m_fontLetter);
        pDC->SetBkMode(TRANSPARENT);
        CSize size = pDC->GetTextExtent(&m_chNext, 1);
        // Centred across the picture: 400 wide with a letter of 60 starts at 170. The letter comes
        // last and so lies over the picture and arrows.
        pDC->TextOut((m_sizeHands.cx - size.cx) / 2, 10, &m_chNext, 1);
        if (pOldFont != nullptr)
            pDC->SelectObject(pOldFont);
    }

    dcPicture.DeleteDC();
    dcMarker.DeleteDC();
}

BOOL CHandsButton::OnEraseBkgnd(CDC* pDC)
{
    // TRUE reports the background as erased, which avoids a flash before DrawItem paints.
    return TRUE;   // the picture covers everything
}

void CHandsButton::OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CButton::OnDeadChar(nChar, nRepCnt, nFlags);
}
