// Controls for figures: a line chart, a keyboard heat map and a table. Each
// takes the place of a placeholder control of a dialog template (same id,
// place and tab position). Texts are code page 1253, as everywhere.
#pragma once

#include <vector>

#include "framework/afxwin.h"

struct FwChartState;

// A line chart over a row of categories, with a left axis and a right axis.
// Its drawing code is loaded when the first chart is made; when it cannot
// be loaded the control shows its accessible name only.
class CChartCtrl : public CWnd {
    DECLARE_DYNAMIC(CChartCtrl)
public:
    CChartCtrl();
    ~CChartCtrl() override;
    BOOL CreateOver(UINT nID, CWnd* pParent);
    void SetCategories(const std::vector<CString>& labels);
    void SetAxes(LPCSTR pszLeft, double fLeftMax, LPCSTR pszRight, double fRightMax);
    // nAxis 0 left, 1 right; bDashed for goal lines. Returns the series' index.
    int AddSeries(LPCSTR pszName, COLORREF clr, int nAxis, BOOL bDashed);
    void SetValues(int nSeries, const std::vector<double>& values);
    // Read back from the chart itself.
    int GetSeriesCount() const;
    CString GetSeriesName(int nSeries) const;
    std::vector<double> GetValues(int nSeries) const;
    BOOL IsChartLoaded() const;

private:
    FwChartState* m_pState;
};

// A picture of a keyboard whose keys are painted in colours, a mark on some;
// each key tells its numbers on hover.
class CHeatMapCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeatMapCtrl)
public:
    CHeatMapCtrl();
    ~CHeatMapCtrl() override;
    BOOL CreateOver(UINT nID, CWnd* pParent);
    void SetPicture(UINT nIDBitmap);
    void ClearKeys();
    // rc in pixels of the picture; the character is drawn on the key.
    void AddKey(char ch, const RECT& rc, COLORREF clr, BOOL bMarked, LPCSTR pszTip);
    // The hover text at a point of the picture; empty off the keys.
    CString GetTipAt(int x, int y) const;
};

// A read-only table with column headers; screen readers read it as a table.
class CGridCtrl : public CWnd {
    DECLARE_DYNAMIC(CGridCtrl)
public:
    CGridCtrl();
    ~CGridCtrl() override;
    BOOL CreateOver(UINT nID, CWnd* pParent);
    // Headers separated by '\n'.
    void SetColumns(LPCSTR pszHeaders);
    void SetRowCount(int nRows);
    void SetItemText(int nRow, int nColumn, LPCSTR pszText);
    CString GetItemText(int nRow, int nColumn) const;
    int GetRowCount() const;
    // Columns as wide as their texts.
    void FitColumns();
    // Prints the table under a title through the print dialog (a test
    // answering it with a file name gets a PDF file). FALSE when printing
    // failed; TRUE also when the dialog was cancelled.
    BOOL Print(LPCSTR pszTitle) const;
};

// The File Save As prompt for a file of one kind ("CSV (*.csv)", ".csv").
BOOL AfxPromptSaveFileName(CString& rPath, LPCSTR pszFilterName, LPCSTR pszExt, LPCSTR pszProposed);
