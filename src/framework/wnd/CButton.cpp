// Push buttons, group boxes and owner-drawn buttons.
#include "framework/afxwin.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;
CButton::~CButton() = default;
