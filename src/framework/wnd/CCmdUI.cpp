// An update request for one command's menu item or control.
#include "framework/afxwin.h"

CCmdUI::CCmdUI() : m_nID(0), m_bEnableChanged(FALSE) {}
CCmdUI::~CCmdUI() = default;

void CCmdUI::Enable(BOOL)
{
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int) {}
