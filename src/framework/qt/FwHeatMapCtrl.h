// The widget side of CHeatMapCtrl (qt/FwHeatMapCtrl.cpp): a keyboard
// picture with coloured keys. Qt-free. Every call but FwHeatMapCreateOver
// does nothing (or answers empty) when pWnd has no heat map.
#pragma once

#include "framework/afxwin.h"

// Makes the heat map in the place of placeholder nID of pParent, attached
// to pWnd. FALSE when there is no such placeholder.
BOOL FwHeatMapCreateOver(CWnd* pWnd, UINT nID, CWnd* pParent);
void FwHeatMapSetPicture(CWnd* pWnd, UINT nIDBitmap);
void FwHeatMapClearKeys(CWnd* pWnd);
// rc in pixels of the picture; the key's tip joins the accessible description.
void FwHeatMapAddKey(CWnd* pWnd, char ch, const RECT& rc, COLORREF clr, bool bMarked, LPCSTR pszTip);
CString FwHeatMapTipAt(const CWnd* pWnd, int x, int y);
