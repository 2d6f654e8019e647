// Controls made in code in the place of a template's placeholder.
#include "framework/qt/FwPlaceholder.h"

#include "framework/qt/FwWidgets.h"

// Swaps a template's placeholder for w, which takes over its parent, geometry, font, tab position,
// style and id before pWnd is attached. Takes ownership of w in either case: without a
// placeholder, w is deleted and FALSE returned.
BOOL FwTakePlaceholder(CWnd* pWnd, UINT nID, CWnd* pParent, QWidget* w)
{
    CWnd* pOld = pParent ? pParent->GetDlgItem((int)nID) : nullptr;
    QWidget* old = FwWidget(pOld);
    if (!old || !w) {
        delete w;
        return FALSE;
    }
    CWndPeer* pOldPeer = FwPeerOf(old);
    w->setParent(old->parentWidget());
    w->setGeometry(old->geometry());
    w->setFont(old->font());
    QWidget::setTabOrder(old, w);
    w->setFocusPolicy(Qt::StrongFocus);
    const DWORD dwStyle = (pOldPeer ? pOldPeer->dwStyle : (DWORD)(WS_CHILD | WS_VISIBLE)) | WS_TABSTOP;
    CWndPeer* pPeer = FwCreatePeer(w, FwClass::Window, (int)nID, dwStyle);
    FwAttach(pWnd, pPeer);
    // The old control lives until the event loop deletes it, so it gives up the id now.
    if (pOldPeer)
        pOldPeer->nID = 0;
    old->hide();
    old->deleteLater();
    w->setVisible(true);
    return TRUE;
}
