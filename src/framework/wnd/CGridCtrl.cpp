// The table control, and printing it (the widget side in qt/FwGridCtrl.cpp).
#include "framework/qt/FwGridCtrl.h"
#include "framework/afxctrls.h"

// Hands each table operation to the FwGrid functions, with this object identifying the table. No
// argument is checked or adjusted on the way, so row and column numbers, header text and cell text
// arrive there just as the caller gave them. Print works on the same object as the editing calls.
IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

CGridCtrl::CGridCtrl() = default;
CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::CreateOver(UINT nID, CWnd* pParent) { return FwGridCreateOver(this, nID, pParent); }
void CGridCtrl::SetColumns(LPCSTR pszHeaders) { FwGridSetColumns(this, pszHeaders); }
void CGridCtrl::SetRowCount(int nRows) { FwGridSetRowCount(this, nRows); }
void CGridCtrl::SetItemText(int nRow, int nColumn, LPCSTR pszText) { FwGridSetItemText(this, nRow, nColumn, pszText); }
CString CGridCtrl::GetItemText(int nRow, int nColumn) const { return FwGridItemText(this, nRow, nColumn); }
int CGridCtrl::GetRowCount() const { return FwGridRowCount(this); }
void CGridCtrl::FitColumns() { FwGridFitColumns(this); }
BOOL CGridCtrl::Print(LPCSTR pszTitle) const { return FwGridPrint(this, pszTitle); }
