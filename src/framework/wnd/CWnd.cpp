// Window objects: message dispatch through the map chain, text, state,
// focus, geometry, painting and timers of the widget behind them.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstring>

#include "framework/qt/FwGdi.h"
#include "framework/qt/FwWidgets.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() : m_pPeer(nullptr), m_dwStyle(0) {}

CWnd::~CWnd()
{
    if (m_pPeer && m_pPeer->pWnd == this)
        m_pPeer->pWnd = nullptr;
    m_pPeer = nullptr;
}

void CWnd::DetachPeer()
{
    if (m_pPeer && m_pPeer->pWnd == this)
        m_pPeer->pWnd = nullptr;
    m_pPeer = nullptr;
}

void CWnd::PostNcDestroy() {}

// ---------------------------------------------------------------- messages
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return FwSendMessage(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return FwPostMessage(this, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != message || e->nMessage == WM_COMMAND)
                continue;
            switch (e->nSig) {
            case AfxSig_vv:
                (this->*e->pfn.pfn_vv)();
                return 0;
            case AfxSig_is:
                return (this->*e->pfn.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam));
            case AfxSig_vwww:
                (this->*e->pfn.pfn_vwww)((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
                return 0;
            case AfxSig_vw:
                (this->*e->pfn.pfn_vw)((UINT)wParam);
                return 0;
            case AfxSig_bD:
                return (this->*e->pfn.pfn_bD)(reinterpret_cast<CDC*>(wParam));
            case AfxSig_lwl:
                return (this->*e->pfn.pfn_lwl)(wParam, lParam);
            default:
                break;
            }
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pPeer && m_pPeer->defProc) {
        switch (message) {
        case WM_ERASEBKGND:
        case WM_CLOSE:
        case WM_DESTROY:
        case WM_CREATE:
            break;
        default:
            return m_pPeer->defProc(message, wParam, lParam);
        }
    }
    switch (message) {
    case WM_ERASEBKGND: {
        auto* pDC = reinterpret_cast<CDC*>(wParam);
        QWidget* w = FwWidget(this);
        if (pDC && w) {
            QColor c = w->palette().color(w->backgroundRole());
            CRect rc(0, 0, w->width(), w->height());
            pDC->FillSolidRect(rc, RGB(c.red(), c.green(), c.blue()));
        }
        return 1;
    }
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    return OnCmdMsg(LOWORD(wParam), (int)HIWORD(wParam), nullptr);
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return 0;
}

void CWnd::OnDestroy() {}

void CWnd::OnTimer(UINT) {}

void CWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefWindowProc(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefWindowProc(WM_DEADCHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

BOOL CWnd::OnEraseBkgnd(CDC* pDC)
{
    return (BOOL)DefWindowProc(WM_ERASEBKGND, (WPARAM)pDC, 0);
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

DWORD CWnd::GetHelpContext() const
{
    if (m_pPeer && m_pPeer->nID > 0 && m_pPeer->cls != FwClass::Frame && m_pPeer->cls != FwClass::View)
        return HID_BASE_COMMAND + (DWORD)m_pPeer->nID;
    return 0;
}

// ---------------------------------------------------------------- text
void CWnd::SetWindowText(LPCSTR lpszString)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return;
    QString s = FwToQString(lpszString);
    if (auto* e = dynamic_cast<FwEdit*>(w))
        e->SetTextNotify(s);
    else if (auto* le = dynamic_cast<QLineEdit*>(w))
        le->setText(s);
    else if (auto* l = dynamic_cast<QLabel*>(w))
        l->setText(s);
    else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
        b->setText(s);
        if (auto* fb = dynamic_cast<FwButton*>(w); fb && fb->IsOwnerDraw())
            fb->setAccessibleName(s);
    } else if (auto* g = dynamic_cast<QGroupBox*>(w))
        g->setTitle(s);
    else
        w->setWindowTitle(s);
}

void CWnd::GetWindowText(CString& rString) const
{
    QWidget* w = FwWidget(this);
    QString s;
    if (!w)
        s.clear();
    else if (auto* le = dynamic_cast<QLineEdit*>(w))
        s = le->text();
    else if (auto* l = dynamic_cast<QLabel*>(w))
        s = l->text();
    else if (auto* b = dynamic_cast<QAbstractButton*>(w))
        s = b->text();
    else if (auto* g = dynamic_cast<QGroupBox*>(w))
        s = g->title();
    else
        s = w->windowTitle();
    rString = FwFromQString(s);
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    CString s;
    GetWindowText(s);
    int n = std::min(s.GetLength(), nMaxCount - 1);
    std::memcpy(lpszStringBuf, (LPCSTR)s, (size_t)n);
    lpszStringBuf[n] = '\0';
    return n;
}

// ---------------------------------------------------------------- state
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return FALSE;
    BOOL bWasDisabled = !w->isEnabled();
    w->setEnabled(bEnable != FALSE);
    if (bEnable)
        m_pPeer->dwStyle &= ~(DWORD)WS_DISABLED;
    else
        m_pPeer->dwStyle |= WS_DISABLED;
    m_dwStyle = m_pPeer->dwStyle;
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* w = FwWidget(this);
    return w && w->isEnabled();
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* w = FwWidget(this);
    if (!w || m_pPeer->bHidden)
        return FALSE;
    return w->isVisible();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return FALSE;
    BOOL bWasVisible = !m_pPeer->bHidden && w->isVisible();
    if (nCmdShow == SW_HIDE) {
        FwSetHidden(m_pPeer, true);
    } else {
        FwSetHidden(m_pPeer, false);
        if (w->isWindow()) {
            if (nCmdShow == SW_SHOWNORMAL)
                w->showNormal();
            else
                w->show();
            w->raise();
            w->activateWindow();
        }
    }
    return bWasVisible;
}

BOOL CWnd::IsWindow() const
{
    return FwWidget(this) != nullptr;
}

void CWnd::SetAccessibleName(LPCSTR lpszName)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return;
    w->setAccessibleName(FwToQString(lpszName));
    QAccessibleEvent ev(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
}

// ---------------------------------------------------------------- focus and relatives
static CWnd* WndOfFocus(QWidget* f)
{
    for (QWidget* w = f; w; w = w->parentWidget())
        if (FwPeerOf(w))
            return FwWndOf(w, true);
    return nullptr;
}

CWnd* CWnd::GetFocus()
{
    QWidget* f = QApplication::focusWidget();
    if (!f)
        if (QWidget* active = QApplication::activeWindow())
            f = active->focusWidget();
    if (!f) {
        // a box that is not shown yet: the focus it will take
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<QDialog*>(top); d && d->isModal() && d->focusWidget())
                f = d->focusWidget();
    }
    return WndOfFocus(f);
}

CWnd* CWnd::SetFocus()
{
    CWnd* pPrev = GetFocus();
    QWidget* w = FwWidget(this);
    if (w) {
        if (w->isWindow()) {
            w->activateWindow();
            if (QWidget* child = w->focusWidget())
                child->setFocus(Qt::OtherFocusReason);
            else
                w->setFocus(Qt::OtherFocusReason);
        } else {
            w->setFocus(Qt::OtherFocusReason);
        }
    }
    return pPrev;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    QWidget* w = FwWidget(this);
    if (!w)
        return nullptr;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        CWndPeer* p = FwPeerOf(c);
        if (p && p->nID == nID && p->cls != FwClass::Frame && p->cls != FwClass::View && FwParentWnd(c) == this)
            return FwWndOf(c, true);
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_pPeer ? m_pPeer->nID : 0;
}

CWnd* CWnd::GetParent() const
{
    return FwParentWnd(FwWidget(this));
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    QWidget* parent = FwWidget(pParent);
    if (!parent)
        return FALSE;
    for (QWidget* c : parent->findChildren<QWidget*>()) {
        CWndPeer* p = FwPeerOf(c);
        if (!p || p->nID != (int)nID || p->cls == FwClass::Frame || p->cls == FwClass::View)
            continue;
        if (p->pWnd != this)
            FwAttach(this, p);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_pPeer || !m_pPeer->widget())
        return FALSE;
    FwDestroyWindowTree(m_pPeer);
    return TRUE;
}

// ---------------------------------------------------------------- geometry
static QRect ScreenArea(QWidget* near)
{
    QScreen* s = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return;
    if (!w->isWindow()) {
        QWidget* parent = w->parentWidget();
        if (!parent)
            return;
        QRect r = FwChildGeometry(m_pPeer);
        r.moveCenter(parent->rect().center());
        FwSetChildGeometry(m_pPeer, r);
        return;
    }
    QWidget* owner = nullptr;
    if (QWidget* alt = FwWidget(pAlternateOwner))
        owner = alt->window();
    if (!owner && w->parentWidget())
        owner = w->parentWidget()->window();
    if (!owner)
        if (CWnd* pMain = AfxGetMainWnd())
            if (QWidget* m = FwWidget(pMain))
                owner = m->window();
    if (owner == w || (owner && !owner->isVisible()))
        owner = nullptr;
    QRect area = ScreenArea(owner ? owner : w);
    QRect target = owner ? owner->frameGeometry() : area;
    QRect frame = w->frameGeometry();
    QSize margins = frame.size() - w->geometry().size();
    if (!w->isVisible() || frame.size().isEmpty())
        frame = QRect(w->pos(), w->size() + margins);
    QRect placed(QPoint(0, 0), frame.size());
    placed.moveCenter(target.center());
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    w->move(placed.topLeft());
}

LONG CWnd::GetWindowLong(int nIndex) const
{
    if (nIndex != GWL_STYLE || !m_pPeer || !m_pPeer->widget())
        return 0;
    QWidget* w = m_pPeer->widget();
    DWORD style = m_pPeer->dwStyle & ~(DWORD)(WS_VISIBLE | WS_DISABLED);
    if (!m_pPeer->bHidden && (w->isVisible() || (!w->isWindow() && !w->isHidden())))
        style |= WS_VISIBLE;
    if (!w->isEnabled())
        style |= WS_DISABLED;
    return (LONG)style;
}

LONG CWnd::SetWindowLong(int nIndex, LONG dwNewLong)
{
    if (nIndex != GWL_STYLE || !m_pPeer || !m_pPeer->widget())
        return 0;
    LONG old = GetWindowLong(GWL_STYLE);
    QWidget* w = m_pPeer->widget();
    DWORD style = (DWORD)dwNewLong;
    m_pPeer->dwStyle = style;
    m_dwStyle = style;
    if (w->isWindow()) {
        bool bWasVisible = w->isVisible();
        QPoint pos = w->pos();
        Qt::WindowFlags f = w->windowFlags();
        Qt::WindowFlags nf = f;
        nf.setFlag(Qt::WindowMaximizeButtonHint, (style & WS_MAXIMIZEBOX) != 0);
        nf.setFlag(Qt::WindowMinimizeButtonHint, (style & WS_MINIMIZEBOX) != 0);
        if (nf != f) {
            w->setWindowFlags(nf);
            w->move(pos);
            if (bWasVisible)
                w->show();
        }
        if (style & WS_THICKFRAME) {
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            w->setFixedSize(w->size());
        }
    }
    if (((DWORD)old ^ style) & WS_DISABLED)
        w->setEnabled(!(style & WS_DISABLED));
    if (((DWORD)old ^ style) & WS_VISIBLE)
        FwSetHidden(m_pPeer, !(style & WS_VISIBLE));
    return old;
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return FALSE;
    if (w->isWindow()) {
        QSize margins = w->frameGeometry().size() - w->geometry().size();
        if (!(nFlags & SWP_NOSIZE)) {
            QSize client(std::max(0, cx - margins.width()), std::max(0, cy - margins.height()));
            if (w->minimumSize() == w->maximumSize() && w->minimumSize() != QSize(0, 0))
                w->setFixedSize(client);
            else
                w->resize(client);
        }
        if (!(nFlags & SWP_NOMOVE))
            w->move(x, y);
        if (!(nFlags & SWP_NOACTIVATE) && w->isVisible())
            w->activateWindow();
        return TRUE;
    }
    QRect r = FwChildGeometry(m_pPeer);
    if (!(nFlags & SWP_NOMOVE))
        r.moveTo(x, y);
    if (!(nFlags & SWP_NOSIZE))
        r.setSize(QSize(std::max(0, cx), std::max(0, cy)));
    FwSetChildGeometry(m_pPeer, r);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    QWidget* w = FwWidget(this);
    if (!w)
        return;
    QRect r;
    if (w->isWindow()) {
        r = w->frameGeometry();
    } else {
        QRect g = FwChildGeometry(m_pPeer);
        QPoint tl = w->parentWidget() ? w->parentWidget()->mapToGlobal(g.topLeft()) : g.topLeft();
        r = QRect(tl, g.size());
    }
    *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    QWidget* w = FwWidget(this);
    if (!w)
        return;
    QSize s = w->isWindow() ? w->size() : FwChildGeometry(m_pPeer).size();
    *lpRect = RECT{0, 0, s.width(), s.height()};
}

// ---------------------------------------------------------------- painting
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags)
{
    QWidget* w = FwWidget(this);
    if (!w)
        return FALSE;
    QRect r = lpRectUpdate ? QRect(lpRectUpdate->left, lpRectUpdate->top, lpRectUpdate->right - lpRectUpdate->left,
                                   lpRectUpdate->bottom - lpRectUpdate->top)
                           : w->rect();
    if (flags & RDW_UPDATENOW)
        w->repaint(r);
    else
        w->update(r);
    return TRUE;
}

CDC* CWnd::GetDC()
{
    QWidget* w = FwWidget(this);
    if (!w)
        return nullptr;
    auto* pDC = new CDC;
    FwInitWindowDC(pDC, w);
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    delete pDC;
    return 1;
}

// ---------------------------------------------------------------- timers
UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    QWidget* w = FwWidget(this);
    if (!w || m_pPeer->bDestroySent)
        return 0;
    QPointer<QTimer>& slot = m_pPeer->qt->timers[nIDEvent];
    if (slot) {
        slot->stop();
        slot->deleteLater();
    }
    auto* t = new QTimer(w);
    t->setInterval((int)nElapse);
    QPointer<QWidget> target(w);
    QObject::connect(t, &QTimer::timeout, t, [target, nIDEvent, lpfnTimer]() {
        CWndPeer* p = FwPeerOf(target.data());
        if (!p || !p->pWnd || p->bDestroySent)
            return;
        if (lpfnTimer)
            lpfnTimer(p->pWnd, WM_TIMER, nIDEvent, 0);
        else
            p->pWnd->WindowProc(WM_TIMER, nIDEvent, 0);
    });
    slot = t;
    t->start();
    return nIDEvent ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT nIDEvent)
{
    if (!m_pPeer)
        return FALSE;
    auto it = m_pPeer->qt->timers.find(nIDEvent);
    if (it == m_pPeer->qt->timers.end())
        return FALSE;
    bool bHad = !it->second.isNull();
    if (bHad) {
        it->second->stop();
        it->second->deleteLater();
    }
    m_pPeer->qt->timers.erase(it);
    return bHad;
}
