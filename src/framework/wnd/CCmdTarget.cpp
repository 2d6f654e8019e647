// Command routing through an object's message map chain.
#include "framework/afxwin.h"
#include "framework/qt/FwCursor.h"

namespace {
// Counts the waits begun and not yet ended. It is shared by all command targets, so a wait begun
// on one object can be ended on another.
int g_nWaitCursors = 0;
}

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root map holds nothing but the end marker, and its null base link stops the walk in
    // OnCmdMsg.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, AFX_PMSG()}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    // The walk goes from the most derived class to the base, so a derived handler hides a base one
    // for the same command.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            // Both ends of the ID range match: an entry for 100 to 110 takes 110 but not 111.
            if (e->nMessage != WM_COMMAND || e->nCode != (UINT)nCode || nID < e->nID || nID > e->nLastID)
                continue;
            if (nCode == CN_COMMAND && pExtra)
                return TRUE;   // FwCmdHandlerQuery: a handler exists
            switch (e->nSig) {
            case AfxSig_vv:
                (this->*e->pfn.pfn_vv)();
                return TRUE;
            case AfxSig_cmdui: {
                auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
                if (!pCmdUI)
                    return FALSE;
                (this->*e->pfn.pfn_cmdui)(pCmdUI);
                return TRUE;
            }
            case AfxSig_lwl:
                (this->*e->pfn.pfn_lwl)(nID, nCode);
                return TRUE;
            default:
                break;
            }
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    ++g_nWaitCursors;
    FwPushWaitCursor();
}

void CCmdTarget::EndWaitCursor()
{
    // An end without a begin is ignored, which keeps pushes and pops paired.
    if (g_nWaitCursors > 0) {
        --g_nWaitCursors;
        FwPopWaitCursor();
    }
}
