// The widget side of CGridCtrl (qt/FwGridCtrl.cpp): a read-only table and
// its printing. Qt-free. Every call but FwGridCreateOver does nothing (or
// answers 0, empty, FALSE) when pWnd has no table.
#pragma once

#include "framework/afxwin.h"

// Makes the table in the place of placeholder nID of pParent, attached to
// pWnd. FALSE when there is no such placeholder.
BOOL FwGridCreateOver(CWnd* pWnd, UINT nID, CWnd* pParent);
// Headers separated by '\n'.
void FwGridSetColumns(CWnd* pWnd, LPCSTR pszHeaders);
void FwGridSetRowCount(CWnd* pWnd, int nRows);
// Outside the rows and columns: nothing.
void FwGridSetItemText(CWnd* pWnd, int nRow, int nColumn, LPCSTR pszText);
CString FwGridItemText(const CWnd* pWnd, int nRow, int nColumn);
int FwGridRowCount(const CWnd* pWnd);
void FwGridFitColumns(CWnd* pWnd);
// CGridCtrl::Print: the print dialog (the modal-box observer sees it) and
// the table under the title printed or written to the PDF file it names.
BOOL FwGridPrint(const CWnd* pWnd, LPCSTR pszTitle);
