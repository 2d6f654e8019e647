// Dialog data exchange: controls to members and back, with checks.
#include <cstdio>

#include "framework/qt/FwDlg.h"

// Moves values between a dialog's controls and its members, one field per call, in the direction
// m_bSaveAndValidate gives. Preparing a control records its id, and Fail uses that record to put
// the focus back on the field at fault. A failure sticks: once m_bFailed is set, later exchanges
// and range checks return at once, so one pass complains about one field only. A range check must
// therefore directly follow the DDX_Text of its own field, before another control is prepared.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE), m_idLastControl(0),
      m_bEditLastControl(FALSE)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* p = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return p;
}

void CDataExchange::Fail()
{
    if (m_pDlgWnd && m_idLastControl)
        if (CWnd* p = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            p->SetFocus();
            if (m_bEditLastControl) {
                p->SendMessage(EM_SETSEL, 0, -1);
                // The edit finishes a pending change of its own later, which
                // drops the selection: select again after it.
                FwReselectEditLater(p);
            }
        }
    m_bFailed = TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (pDX->m_bFailed)
        return;
    CWnd* pCurrent = pDX->PrepareCtrl(nIDC);
    // When the lookup already yields rControl itself, there is nothing left to attach.
    if (pCurrent != &rControl)
        rControl.SubclassDlgItem((UINT)nIDC, pDX->m_pDlgWnd);
}

namespace {

// Blanks or tabs, an optional sign, digits, blanks or tabs, nothing else.
bool ParseInteger(const char* s, long long lo, long long hi, long long* pValue)
{
    while (*s == ' ' || *s == '\t')
        ++s;
    bool neg = false;
    if (*s == '+' || *s == '-')
        neg = (*s++ == '-');
    if (*s < '0' || *s > '9')
        return false;
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        // Stops a long run of digits before v can overflow, yet lets hi + 1 through for the
        // negative limit: with hi 32767, the digits of -32768 survive here, while a plain 32768 is
        // refused by the range test below.
        if (v > hi + 1)
            return false;
    }
    while (*s == ' ' || *s == '\t')
        ++s;
    if (*s)
        return false;
    if (neg)
        v = -v;
    if (v < lo || v > hi)
        return false;
    *pValue = v;
    return true;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    if (pDX->m_bFailed)
        return;
    CWnd* pEdit = pDX->PrepareEditCtrl(nIDC);
    if (!pEdit)
        return;
    if (pDX->m_bSaveAndValidate) {
        char buf[64];
        pEdit->GetWindowText(buf, (int)sizeof buf);   // at most 63 characters
        long long v = 0;
        if (ParseInteger(buf, -32768, 32767, &v)) {
            value = (short)v;
        } else {
            // The member keeps its previous number when the text is refused.
            AfxMessageBox(AFX_IDP_PARSE_INT, MB_OK);
            pDX->Fail();
        }
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d", value);
        pEdit->SetWindowText(buf);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bFailed || !pDX->m_bSaveAndValidate)
        return;
    if (value >= minVal && value <= maxVal)
        return;
    char lo[16], hi[16];
    std::snprintf(lo, sizeof lo, "%d", minVal);
    std::snprintf(hi, sizeof hi, "%d", maxVal);
    CString prompt;
    AfxFormatString2(prompt, AFX_IDP_PARSE_INT_RANGE, lo, hi);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_INT_RANGE);
    // By now DDX_Text has stored the number in the member, so a refused value stays there and only
    // m_bFailed marks it.
    pDX->Fail();
}
