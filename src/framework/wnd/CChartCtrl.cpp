// The chart control: the chart module's view, or an empty label without it.
#include <QLabel>
#include <QPointer>

#include <memory>

#include "framework/qt/FwChartsPlugin.h"
#include "framework/qt/FwPlaceholder.h"
#include "framework/afxctrls.h"

struct FwChartState {
    std::unique_ptr<FwChartView> view;
    QPointer<QWidget> widget;
    FwChartView* Live() const { return widget ? view.get() : nullptr; }
};

IMPLEMENT_DYNAMIC(CChartCtrl, CWnd)

CChartCtrl::CChartCtrl() : m_pState(new FwChartState) {}

CChartCtrl::~CChartCtrl()
{
    delete m_pState;
}

BOOL CChartCtrl::CreateOver(UINT nID, CWnd* pParent)
{
    QWidget* w = nullptr;
    if (FwChartsCreateFn create = FwChartsCreate()) {
        m_pState->view.reset(create(nullptr));
        w = m_pState->view->Widget();
    } else {
        w = new QLabel;
    }
    m_pState->widget = w;
    return FwTakePlaceholder(this, nID, pParent, w);
}

BOOL CChartCtrl::IsChartLoaded() const
{
    return m_pState->Live() != nullptr;
}

void CChartCtrl::SetCategories(const std::vector<CString>& labels)
{
    if (FwChartView* v = m_pState->Live()) {
        QStringList list;
        for (const CString& s : labels)
            list << FwToQString(s);
        v->SetCategories(list);
    }
}

void CChartCtrl::SetAxes(LPCSTR pszLeft, double fLeftMax, LPCSTR pszRight, double fRightMax)
{
    if (FwChartView* v = m_pState->Live())
        v->SetAxes(FwToQString(pszLeft), fLeftMax, FwToQString(pszRight), fRightMax);
}

int CChartCtrl::AddSeries(LPCSTR pszName, COLORREF clr, int nAxis, BOOL bDashed)
{
    FwChartView* v = m_pState->Live();
    return v ? v->AddSeries(FwToQString(pszName), QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr)), nAxis,
                            bDashed != FALSE)
             : -1;
}

// Screen readers get the figures too: every series with its values.
void CChartCtrl::SetValues(int nSeries, const std::vector<double>& values)
{
    FwChartView* v = m_pState->Live();
    if (!v)
        return;
    v->SetValues(nSeries, QList<double>(values.begin(), values.end()));
    QStringList parts;
    for (int i = 0; i < v->SeriesCount(); i++) {
        QStringList numbers;
        for (double d : v->Values(i))
            numbers << QString::number(d, 'f', 0);
        parts << v->SeriesName(i) + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
    }
    m_pState->widget->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

int CChartCtrl::GetSeriesCount() const
{
    FwChartView* v = m_pState->Live();
    return v ? v->SeriesCount() : 0;
}

CString CChartCtrl::GetSeriesName(int nSeries) const
{
    FwChartView* v = m_pState->Live();
    return v ? FwFromQString(v->SeriesName(nSeries)) : CString();
}

std::vector<double> CChartCtrl::GetValues(int nSeries) const
{
    std::vector<double> out;
    if (FwChartView* v = m_pState->Live())
        for (double d : v->Values(nSeries))
            out.push_back(d);
    return out;
}
