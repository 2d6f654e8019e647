// The widget side of CChartCtrl (qt/FwChartCtrl.cpp): the chart module's
// view, or an empty label when the module cannot be loaded. Qt-free. Every
// call but FwChartCreateOver does nothing (or answers -1, 0, empty) until
// the chart exists and after its widget is gone.
#pragma once

#include <vector>

#include "framework/afxwin.h"

struct FwChartState;

// Makes the chart (rpState on first use) in the place of placeholder nID of
// pParent, attached to pWnd. FALSE when there is no such placeholder.
BOOL FwChartCreateOver(FwChartState*& rpState, CWnd* pWnd, UINT nID, CWnd* pParent);
void FwChartRelease(FwChartState* pState);
bool FwChartLoaded(const FwChartState* pState);
void FwChartSetCategories(FwChartState* pState, const std::vector<CString>& labels);
void FwChartSetAxes(FwChartState* pState, LPCSTR pszLeft, double fLeftMax, LPCSTR pszRight, double fRightMax);
int FwChartAddSeries(FwChartState* pState, LPCSTR pszName, COLORREF clr, int nAxis, bool bDashed);
// Also describes every series with its values to screen readers.
void FwChartSetValues(FwChartState* pState, int nSeries, const std::vector<double>& values);
int FwChartSeriesCount(const FwChartState* pState);
CString FwChartSeriesName(const FwChartState* pState, int nSeries);
std::vector<double> FwChartValues(const FwChartState* pState, int nSeries);
