// The chart control's widget: the chart module's view, or an empty label
// without it.
#include "framework/qt/FwChartCtrl.h"

#include <QLabel>
#include <QPointer>

#include <memory>

#include "framework/qt/FwChartsPlugin.h"
#include "framework/qt/FwPlaceholder.h"

// Joins a chart view to the dialog control it stands in for. The state owns the view but only
// watches the widget, whose pointer turns null by itself when the widget is destroyed.
// FwChartCreateOver comes first; the later calls reach the view through Live, and without a live
// chart the setters do nothing and the getters return empty results.
struct FwChartState {
    std::unique_ptr<FwChartView> view;
    QPointer<QWidget> widget;
};

namespace {

// Tests the widget before handing out the view, so a view whose widget is gone is not used. With
// the plain label the widget exists but the view is null, which gives null too.
FwChartView* Live(const FwChartState* pState)
{
    return pState && pState->widget ? pState->view.get() : nullptr;
}

}  // namespace

BOOL FwChartCreateOver(FwChartState*& rpState, CWnd* pWnd, UINT nID, CWnd* pParent)
{
    // The state is made on the first call and reused on later ones; FwChartRelease frees it.
    if (!rpState)
        rpState = new FwChartState;
    QWidget* w = nullptr;
    if (FwChartsCreateFn create = FwChartsCreate()) {
        rpState->view.reset(create(nullptr));
        w = rpState->view->Widget();
    } else {
        w = new QLabel;
    }
    rpState->widget = w;
    return FwTakePlaceholder(pWnd, nID, pParent, w);
}

void FwChartRelease(FwChartState* pState)
{
    // Deletes the view with the state. A label is only watched, so it is not deleted here.
    delete pState;
}

bool FwChartLoaded(const FwChartState* pState)
{
    return Live(pState) != nullptr;
}

void FwChartSetCategories(FwChartState* pState, const std::vector<CString>& labels)
{
    if (FwChartView* v = Live(pState)) {
        QStringList list;
        for (const CString& s : labels)
            list << FwToQString(s);
        v->SetCategories(list);
    }
}

void FwChartSetAxes(FwChartState* pState, LPCSTR pszLeft, double fLeftMax, LPCSTR pszRight, double fRightMax)
{
    if (FwChartView* v = Live(pState))
        v->SetAxes(FwToQString(pszLeft), fLeftMax, FwToQString(pszRight), fRightMax);
}

int FwChartAddSeries(FwChartState* pState, LPCSTR pszName, COLORREF clr, int nAxis, bool bDashed)
{
    FwChartView* v = Live(pState);
    // The colour is split into its channels: 0x0000FF, with red in the low byte, becomes (255, 0,
    // 0). Without a chart the index is -1.
    return v ? v->AddSeries(FwToQString(pszName), QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr)), nAxis,
                            bDashed)
             : -1;
}

// Screen readers get the figures too: every series with its values.
void FwChartSetValues(FwChartState* pState, int nSeries, const std::vector<double>& values)
{
    FwChartView* v = Live(pState);
    if (!v)
        return;
    // The values go in first, because the description is then rebuilt from what the view holds for
    // every series. Series A with 1 and 2 and series B with 3.6 read "A: 1, 2; B: 4".
    v->SetValues(nSeries, QList<double>(values.begin(), values.end()));
    QStringList parts;
    for (int i = 0; i < v->SeriesCount(); i++) {
        QStringList numbers;
        for (double d : v->Values(i))
            numbers << QString::number(d, 'f', 0);
        parts << v->SeriesName(i) + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
    }
    pState->widget->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

int FwChartSeriesCount(const FwChartState* pState)
{
    FwChartView* v = Live(pState);
    return v ? v->SeriesCount() : 0;
}

CString FwChartSeriesName(const FwChartState* pState, int nSeries)
{
    FwChartView* v = Live(pState);
    return v ? FwFromQString(v->SeriesName(nSeries)) : CString();
}

std::vector<double> FwChartValues(const FwChartState* pState, int nSeries)
{
    std::vector<double> out;
    if (FwChartView* v = Live(pState))
        for (double d : v->Values(nSeries))
            out.push_back(d);
    return out;
}
