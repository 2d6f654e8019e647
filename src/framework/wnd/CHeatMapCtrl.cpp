// The heat map: a keyboard picture with coloured keys, hover texts and an
// accessible description of every key (the widget side in
// qt/FwHeatMapCtrl.cpp).
#include "framework/qt/FwHeatMapCtrl.h"
#include "framework/afxctrls.h"

IMPLEMENT_DYNAMIC(CHeatMapCtrl, CWnd)

CHeatMapCtrl::CHeatMapCtrl() = default;
CHeatMapCtrl::~CHeatMapCtrl() = default;

BOOL CHeatMapCtrl::CreateOver(UINT nID, CWnd* pParent) { return FwHeatMapCreateOver(this, nID, pParent); }
void CHeatMapCtrl::SetPicture(UINT nIDBitmap) { FwHeatMapSetPicture(this, nIDBitmap); }
void CHeatMapCtrl::ClearKeys() { FwHeatMapClearKeys(this); }

void CHeatMapCtrl::AddKey(char ch, const RECT& rc, COLORREF clr, BOOL bMarked, LPCSTR pszTip)
{
    FwHeatMapAddKey(this, ch, rc, clr, bMarked != FALSE, pszTip);
}

CString CHeatMapCtrl::GetTipAt(int x, int y) const { return FwHeatMapTipAt(this, x, y); }
