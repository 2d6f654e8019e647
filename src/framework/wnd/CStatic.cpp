// Static texts, frames and icons.
#include "framework/qt/FwWnd.h"

// Swaps the control's icon by message and returns the one it had.
IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

HICON CStatic::SetIcon(HICON hIcon)
{
    // This must be read before the message below replaces the icon.
    HICON prev = FwStaticIcon(this);
    SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
    return prev;
}
