// The widget side of CWnd: text, state, focus, relatives, geometry,
// painting and timers.
#include "framework/qt/FwWnd.h"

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

#include "framework/qt/FwGdi.h"
#include "framework/qt/FwWidgets.h"

// Bridges window objects and Qt: the calls that take a window object find its widget with
// FwWidget, give up with a null or zero answer if there is none, and then read or change the
// widget. The peer behind m_pPeer holds what the widget alone does not tell, such as the hidden
// flag, the style bits and the timers. Geometry splits on isWindow(): top-level windows use the
// widget's own frame, children go through FwChildGeometry and FwSetChildGeometry. Focus and
// control lookups run the other way, from a widget back to its peer and object.
bool FwIsWindow(const CWnd* pWnd)
{
    return FwWidget(pWnd) != nullptr;
}

// ---------------------------------------------------------------- text
void FwSetWindowText(CWnd* pWnd, LPCSTR psz)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return;
    QString s = FwToQString(psz);
    // FwEdit is asked before the general QLineEdit, so that its text goes through SetTextNotify
    // and not through plain setText. The window title is the last resort for widgets of no listed
    // kind.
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

CString FwGetWindowText(const CWnd* pWnd)
{
    QWidget* w = FwWidget(pWnd);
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
    return FwFromQString(s);
}

void FwSetAccessibleName(CWnd* pWnd, LPCSTR psz)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return;
    w->setAccessibleName(FwToQString(psz));
    QAccessibleEvent ev(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
}

HICON FwStaticIcon(const CWnd* pWnd)
{
    auto* s = dynamic_cast<FwStatic*>(FwWidget(pWnd));
    return s ? s->m_hIcon : nullptr;
}

// ---------------------------------------------------------------- state
void FwEnableWidget(CWnd* pWnd, bool bEnable)
{
    if (QWidget* w = FwWidget(pWnd))
        w->setEnabled(bEnable);
}

bool FwIsWidgetVisible(const CWnd* pWnd)
{
    QWidget* w = FwWidget(pWnd);
    return w && w->isVisible();
}

BOOL FwShowWindow(CWnd* pWnd, int nCmdShow)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return FALSE;
    CWndPeer* pPeer = pWnd->m_pPeer;
    // Read before FwSetHidden changes anything, because the answer is the earlier state and not
    // whether the call succeeded.
    BOOL bWasVisible = !pPeer->bHidden && w->isVisible();
    if (nCmdShow == SW_HIDE) {
        FwSetHidden(pPeer, true);
    } else {
        FwSetHidden(pPeer, false);
        // A child needs no more than the cleared hidden flag. Only a top-level window is shown,
        // raised and activated here, and showNormal also takes it out of a minimised or maximised
        // state.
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

// ---------------------------------------------------------------- focus and relatives
static CWnd* WndOfFocus(QWidget* f)
{
    // The focus may sit on an inner widget that has no peer, so the walk goes up to the first
    // ancestor that has one.
    for (QWidget* w = f; w; w = w->parentWidget())
        if (FwPeerOf(w))
            return FwWndOf(w, true);
    return nullptr;
}

CWnd* FwFocusWnd()
{
    QWidget* f = QApplication::focusWidget();
    // Qt reports no focus widget while the application is not active or the window is still coming
    // up; the active window still remembers which child had the focus.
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

void FwSetFocus(CWnd* pWnd)
{
    QWidget* w = FwWidget(pWnd);
    if (w) {
        if (w->isWindow()) {
            w->activateWindow();
            // focusWidget() of a window is the child that last held or asked for the focus, so
            // activating the window does not lose the user's place in it.
            if (QWidget* child = w->focusWidget())
                child->setFocus(Qt::OtherFocusReason);
            else
                w->setFocus(Qt::OtherFocusReason);
        } else {
            w->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Control nID below pParent's widget; bOwn: only one whose parent window
// is pParent.
static QWidget* FindControl(const CWnd* pParent, int nID, bool bOwn)
{
    QWidget* w = FwWidget(pParent);
    if (!w)
        return nullptr;
    // The search covers all depths, and the first match wins. Frames and views are passed over
    // even if their number equals nID. With bOwn, a control nested in another window object is
    // skipped because its parent window is not pParent.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        CWndPeer* p = FwPeerOf(c);
        if (p && p->nID == nID && p->cls != FwClass::Frame && p->cls != FwClass::View &&
            (!bOwn || FwParentWnd(c) == pParent))
            return c;
    }
    return nullptr;
}

CWnd* FwGetDlgItem(const CWnd* pParent, int nID)
{
    QWidget* c = FindControl(pParent, nID, true);
    return c ? FwWndOf(c, true) : nullptr;
}

CWndPeer* FwFindControl(const CWnd* pParent, int nID)
{
    return FwPeerOf(FindControl(pParent, nID, false));
}

CWnd* FwParentOf(const CWnd* pWnd)
{
    return FwParentWnd(FwWidget(pWnd));
}

// ---------------------------------------------------------------- geometry
static QRect ScreenArea(QWidget* near)
{
    // Falls back from the widget's screen to the primary one, and to a fixed rectangle if there is
    // no screen at all, so callers always get a non-empty area to place in.
    QScreen* s = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void FwCenterWindow(CWnd* pWnd, CWnd* pAlternateOwner)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return;
    if (!w->isWindow()) {
        QWidget* parent = w->parentWidget();
        if (!parent)
            return;
        // A child is centred in its parent's client area, in the parent's coordinates;
        // pAlternateOwner plays no part.
        QRect r = FwChildGeometry(pWnd->m_pPeer);
        r.moveCenter(parent->rect().center());
        FwSetChildGeometry(pWnd->m_pPeer, r);
        return;
    }
    // The owner is sought in order: the alternate's window, the parent's window, the main window.
    // One that is the window itself or is not visible is dropped afterwards, without trying the
    // next, and the screen area is used instead.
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
    // A window not yet shown has no dependable frame rectangle, so it is rebuilt from the widget's
    // size and whatever margins are known.
    if (!w->isVisible() || frame.size().isEmpty())
        frame = QRect(w->pos(), w->size() + margins);
    QRect placed(QPoint(0, 0), frame.size());
    placed.moveCenter(target.center());
    // Right and bottom are corrected first, left and top last, so a window too large for the area
    // keeps its top left corner in view. A frame 2000 wide in an area of 1920 from 0 is centred at
    // left -40, pushed to -80 by the right edge, then set to 0.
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

DWORD FwWindowStyle(const CWnd* pWnd)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return 0;
    const CWndPeer* pPeer = pWnd->m_pPeer;
    DWORD style = pPeer->dwStyle & ~(DWORD)(WS_VISIBLE | WS_DISABLED);
    // A child counts as visible by its own state even while its parent is not shown, hence
    // isHidden(); a top-level window must really be on the screen.
    if (!pPeer->bHidden && (w->isVisible() || (!w->isWindow() && !w->isHidden())))
        style |= WS_VISIBLE;
    if (!w->isEnabled())
        style |= WS_DISABLED;
    return style;
}

void FwApplyWindowStyle(CWnd* pWnd, DWORD dwOld)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return;
    const DWORD style = pWnd->m_pPeer->dwStyle;
    if (w->isWindow()) {
        // setWindowFlags hides the window and may move it, so visibility and position are saved
        // first and restored after. Unchanged flags skip this, which spares the window a needless
        // hide and show.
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
            // Lifts the limits that setFixedSize in the other branch may have left; otherwise the
            // window would stay unsizable.
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            w->setFixedSize(w->size());
        }
    }
    // The exclusive or leaves a bit set only where old and new style differ, so enabling and
    // hiding are touched only on a real change.
    if ((dwOld ^ style) & WS_DISABLED)
        w->setEnabled(!(style & WS_DISABLED));
    if ((dwOld ^ style) & WS_VISIBLE)
        FwSetHidden(pWnd->m_pPeer, !(style & WS_VISIBLE));
}

BOOL FwSetWindowPos(CWnd* pWnd, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return FALSE;
    if (w->isWindow()) {
        // cx and cy are outer sizes while Qt's resize takes the area inside the frame. With
        // margins of 2 by 30, a request for 400 by 300 gives a client area of 398 by 270.
        QSize margins = w->frameGeometry().size() - w->geometry().size();
        if (!(nFlags & SWP_NOSIZE)) {
            QSize client(std::max(0, cx - margins.width()), std::max(0, cy - margins.height()));
            // Equal minimum and maximum mark a fixed-size window, on which resize() would have no
            // effect; the fixed size itself has to change.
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
    // Starting from the present rectangle keeps the position under SWP_NOMOVE and the size under
    // SWP_NOSIZE.
    QRect r = FwChildGeometry(pWnd->m_pPeer);
    if (!(nFlags & SWP_NOMOVE))
        r.moveTo(x, y);
    if (!(nFlags & SWP_NOSIZE))
        r.setSize(QSize(std::max(0, cx), std::max(0, cy)));
    FwSetChildGeometry(pWnd->m_pPeer, r);
    return TRUE;
}

RECT FwWindowRect(const CWnd* pWnd, bool bClient)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return RECT{0, 0, 0, 0};
    if (bClient) {
        QSize s = w->isWindow() ? w->size() : FwChildGeometry(pWnd->m_pPeer).size();
        return RECT{0, 0, s.width(), s.height()};
    }
    QRect r;
    if (w->isWindow()) {
        r = w->frameGeometry();
    } else {
        QRect g = FwChildGeometry(pWnd->m_pPeer);
        // Child geometry is relative to the parent widget, so the parent does the mapping to the
        // screen.
        QPoint tl = w->parentWidget() ? w->parentWidget()->mapToGlobal(g.topLeft()) : g.topLeft();
        r = QRect(tl, g.size());
    }
    // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself: left 10 and width 100 must give 110, not 109.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// ---------------------------------------------------------------- painting
BOOL FwRedrawWindow(CWnd* pWnd, LPCRECT lpRectUpdate, UINT flags)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return FALSE;
    QRect r = lpRectUpdate ? QRect(lpRectUpdate->left, lpRectUpdate->top, lpRectUpdate->right - lpRectUpdate->left,
                                   lpRectUpdate->bottom - lpRectUpdate->top)
                           : w->rect();
    // repaint() paints before it returns; update() only queues a paint event, and several of them
    // may be merged into one.
    if (flags & RDW_UPDATENOW)
        w->repaint(r);
    else
        w->update(r);
    return TRUE;
}

CDC* FwNewWindowDC(CWnd* pWnd)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return nullptr;
    // The caller gets the only pointer to the new context; nothing is kept here.
    auto* pDC = new CDC;
    FwInitWindowDC(pDC, w);
    return pDC;
}

void FwEraseBackground(CWnd* pWnd, CDC* pDC)
{
    QWidget* w = FwWidget(pWnd);
    if (pDC && w) {
        QColor c = w->palette().color(w->backgroundRole());
        CRect rc(0, 0, w->width(), w->height());
        pDC->FillSolidRect(rc, RGB(c.red(), c.green(), c.blue()));
    }
}

// ---------------------------------------------------------------- timers
UINT FwSetTimer(CWnd* pWnd, UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    QWidget* w = FwWidget(pWnd);
    if (!w || pWnd->m_pPeer->bDestroySent)
        return 0;
    // Indexing creates an empty slot for a new id, and the reference lets the new timer be stored
    // in the same place below.
    QPointer<QTimer>& slot = pWnd->m_pPeer->qt->timers[nIDEvent];
    if (slot) {
        // Stopped at once so that it cannot fire again, but deleted later, because this call may
        // come from inside that timer's own callback.
        slot->stop();
        slot->deleteLater();
    }
    auto* t = new QTimer(w);
    t->setInterval((int)nElapse);
    QPointer<QWidget> target(w);
    QObject::connect(t, &QTimer::timeout, t, [target, nIDEvent, lpfnTimer]() {
        // The peer is looked up again at each tick: the guarded pointer is null once the widget is
        // gone, and a tick for a detached or closing window is dropped.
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
    // 0 is the failure answer, so a timer with id 0 reports 1, though its slot and its messages
    // keep id 0.
    return nIDEvent ? nIDEvent : 1;
}

BOOL FwKillTimer(CWnd* pWnd, UINT nIDEvent)
{
    if (!pWnd->m_pPeer)
        return FALSE;
    auto& timers = pWnd->m_pPeer->qt->timers;
    auto it = timers.find(nIDEvent);
    if (it == timers.end())
        return FALSE;
    // The slot's pointer is null if the timer already died with its widget; the entry is still
    // erased, but the answer is FALSE.
    bool bHad = !it->second.isNull();
    if (bHad) {
        it->second->stop();
        it->second->deleteLater();
    }
    timers.erase(it);
    return bHad;
}
