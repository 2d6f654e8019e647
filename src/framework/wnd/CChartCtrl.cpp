// The chart control: the chart module's view, or an empty label without it
// (the widget side in qt/FwChartCtrl.cpp).
#include "framework/qt/FwChartCtrl.h"
#include "framework/afxctrls.h"

// Forwards each chart operation to the FwChart functions and keeps no chart data itself. The link
// between the calls is m_pState, which starts null and is handed to every one of them. CreateOver
// also passes the control and its parent, and the destructor releases the state.
IMPLEMENT_DYNAMIC(CChartCtrl, CWnd)

CChartCtrl::CChartCtrl() : m_pState(nullptr) {}

CChartCtrl::~CChartCtrl() { FwChartRelease(m_pState); }
BOOL CChartCtrl::CreateOver(UINT nID, CWnd* pParent) { return FwChartCreateOver(m_pState, this, nID, pParent); }
BOOL CChartCtrl::IsChartLoaded() const { return FwChartLoaded(m_pState); }
void CChartCtrl::SetCategories(const std::vector<CString>& labels) { FwChartSetCategories(m_pState, labels); }

void CChartCtrl::SetAxes(LPCSTR pszLeft, double fLeftMax, LPCSTR pszRight, double fRightMax)
{
    FwChartSetAxes(m_pState, pszLeft, fLeftMax, pszRight, fRightMax);
}

int CChartCtrl::AddSeries(LPCSTR pszName, COLORREF clr, int nAxis, BOOL bDashed)
{
    // BOOL is an integer type, so the comparison turns any nonzero value, not just TRUE, into a
    // request for dashes.
    return FwChartAddSeries(m_pState, pszName, clr, nAxis, bDashed != FALSE);
}

void CChartCtrl::SetValues(int nSeries, const std::vector<double>& values)
{
    FwChartSetValues(m_pState, nSeries, values);
}

int CChartCtrl::GetSeriesCount() const { return FwChartSeriesCount(m_pState); }
CString CChartCtrl::GetSeriesName(int nSeries) const { return FwChartSeriesName(m_pState, nSeries); }
std::vector<double> CChartCtrl::GetValues(int nSeries) const { return FwChartValues(m_pState, nSeries); }
