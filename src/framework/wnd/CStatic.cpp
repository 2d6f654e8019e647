// Static texts, frames and icons.
#include "framework/qt/FwWidgets.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

HICON CStatic::SetIcon(HICON hIcon)
{
    auto* s = dynamic_cast<FwStatic*>(FwWidget(this));
    HICON prev = s ? s->m_hIcon : nullptr;
    SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
    return prev;
}
