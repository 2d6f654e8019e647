// The frame window's widget: the top-level window with its menu bar, the
// accelerators (translated before the focused control sees the key, letters
// by their place under a layout without Latin letters), the message pane;
// and the widget behind a view as its central widget: a plain child, or a
// form with the controls of a dialog template and its dialog keys.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#ifdef TUTOR_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>
#endif

#include "framework/qt/FwDocView.h"
#include "framework/qt/FwFrame.h"
#include "framework/qt/FwHelpWindow.h"

namespace {

// An update request for one menu item.
class FwMenuCmdUI : public CCmdUI {
public:
    explicit FwMenuCmdUI(QAction* a) : m_pAction(a) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_pAction->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(nCheck != 0);
    }
private:
    QAction* m_pAction;
};

// The Latin letter or digit of a key by its place on the keyboard: its key
// code, which the X server and Wayland compositors both give as the
// keyboard's evdev code + 8. The US layout tells what lies there; a layout
// whose letters are not Latin (Greek) then still has Ctrl+N, Ctrl+O, Ctrl+S.
int LatinKeyOfKeyCode(quint32 code)
{
    if (code == 0)
        return 0;
#ifdef TUTOR_HAVE_XKBCOMMON
    static xkb_keymap* keymap = []() -> xkb_keymap* {
        xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        if (!ctx)
            return nullptr;
        const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
        xkb_keymap* km = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        xkb_context_unref(ctx);
        return km;
    }();
    if (keymap) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) < 1)
            return 0;
        const xkb_keysym_t sym = syms[0];
        if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
            return Qt::Key_A + (int)(sym - XKB_KEY_a);
        if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9)
            return Qt::Key_0 + (int)(sym - XKB_KEY_0);
        return 0;
    }
#endif
    // Without a keymap: the letter rows of a PC keyboard.
    static const char row1[] = "QWERTYUIOP";   // 24..33
    static const char row2[] = "ASDFGHJKL";    // 38..46
    static const char row3[] = "ZXCVBNM";      // 52..58
    if (code >= 24 && code <= 33)
        return row1[code - 24];
    if (code >= 38 && code <= 46)
        return row2[code - 38];
    if (code >= 52 && code <= 58)
        return row3[code - 52];
    return 0;
}

WORD VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return (WORD)key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (WORD)key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return (WORD)(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// The key of a key press as the accelerators see it: a letter key of a
// layout without Latin letters counts as the Latin letter at its place.
int AcceleratorKey(const QKeyEvent* e)
{
    const int key = e->key();
    if (VirtualKeyOf(key) == 0)
        if (int latin = LatinKeyOfKeyCode(e->nativeScanCode()))
            return latin;
    return key;
}

// The command id a key press stands for in a frame's accelerator table;
// 0 when the key is not in the table.
UINT AcceleratorCommand(const std::vector<AccelTemplate>& table, int qtKey, Qt::KeyboardModifiers mods)
{
    WORD vk = VirtualKeyOf(qtKey);
    if (!vk)
        return 0;
    BYTE want = 0;
    if (mods & Qt::ShiftModifier || qtKey == Qt::Key_Backtab)
        want |= FSHIFT;
    if (mods & Qt::ControlModifier)
        want |= FCONTROL;
    if (mods & Qt::AltModifier)
        want |= FALT;
    for (const AccelTemplate& a : table)
        if (a.key == vk && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == want)
            return a.cmd;
    return 0;
}

// The menu of the frame's menu bar that a key opens: F10 the first, Alt and
// a letter the one whose title has that letter as its access key (under a
// Greek layout Alt+Ε the menu "&Επιλογές"). The menu bar's keys come before
// those of the form's buttons.
QAction* MenuOfKey(FwFrameWidget* frame, const QKeyEvent* e)
{
    QMenuBar* bar = frame->menuBar();
    if (!bar || !bar->isVisible())
        return nullptr;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const QList<QAction*> menus = bar->actions();
    if (e->key() == Qt::Key_F10 && mods == Qt::NoModifier) {
        for (QAction* a : menus)
            if (a->isVisible() && a->isEnabled() && a->menu())
                return a;
        return nullptr;
    }
    if ((mods & ~Qt::ShiftModifier) != Qt::AltModifier)
        return nullptr;
    QChar typed;
    if (!e->text().isEmpty() && e->text().at(0).isLetterOrNumber())
        typed = e->text().at(0).toUpper();
    else if (e->key() > 0x20 && e->key() <= 0xFFFF && QChar(e->key()).isLetterOrNumber())
        typed = QChar(e->key()).toUpper();
    if (typed.isNull())
        return nullptr;
    for (QAction* a : menus) {
        if (!a->isVisible() || !a->isEnabled() || !a->menu())
            continue;
        const QString text = a->text();
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            if (text[i + 1].toUpper() == typed)
                return a;
            break;
        }
    }
    return nullptr;
}

// Opens a menu of the menu bar from the keyboard, its first item selected.
void OpenMenu(FwFrameWidget* frame, QAction* a)
{
    frame->menuBar()->setActiveAction(a);
    if (QMenu* menu = a->menu())
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                menu->setActiveAction(item);
                break;
            }
}

// Translates the frames' accelerators for every key aimed at a widget inside
// a frame, before the focused control sees the key.
class AccelFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || FwHelpModeOn())
            return false;
        auto* frame = dynamic_cast<FwFrameWidget*>(w->window());
        if (!frame || QApplication::activeModalWidget())
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (QAction* menu = MenuOfKey(frame, ke)) {
            e->accept();
            if (e->type() == QEvent::KeyPress)
                OpenMenu(frame, menu);
            return true;
        }
        UINT nCmd = AcceleratorCommand(frame->m_accels, AcceleratorKey(ke), ke->modifiers());
        if (!nCmd)
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();   // the key press comes to us, not to a shortcut
            return true;
        }
        if (CFrameWnd* pFrame = frame->Frame())
            pFrame->SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(nCmd, 0), 0);
        return true;
    }
};

void InstallAccelFilter()
{
    static AccelFilter* filter = nullptr;
    if (!filter) {
        filter = new AccelFilter;
        qApp->installEventFilter(filter);
    }
}

void SetPaneText(FwFrameWidget* frame, const QString& text)
{
    if (frame->m_pMessagePane)
        frame->m_pMessagePane->setText(text);
}

}  // namespace

// ---------------------------------------------------------------- frame widget
FwFrameWidget::FwFrameWidget(CFrameWnd*) : QMainWindow(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CFrameWnd* FwFrameWidget::Frame() const
{
    CWndPeer* p = FwPeerOf(this);
    return p ? dynamic_cast<CFrameWnd*>(p->pWnd) : nullptr;
}

void FwFrameWidget::closeEvent(QCloseEvent* e)
{
    // The close box and Alt+F4: WM_CLOSE decides, the widget stays until
    // the frame destroys it.
    e->ignore();
    if (CFrameWnd* pFrame = Frame())
        pFrame->SendMessage(WM_CLOSE);
}

void FwFrameWidget::BuildMenu(UINT nID)
{
    const MenuTemplate* pMenu = AfxFindMenuTemplate(nID);
    if (!pMenu)
        return;
    QMenuBar* bar = menuBar();
    QMenu* current = nullptr;
    for (int i = 0; i < pMenu->nItems; ++i) {
        const MenuItemTemplate& it = pMenu->items[i];
        switch (it.kind) {
        case MenuItemKind::Popup: {
            current = bar->addMenu(FwFromUtf8(it.text));
            QMenu* menu = current;
            connect(menu, &QMenu::aboutToShow, this, [this, menu]() { UpdateMenu(menu); });
            connect(menu, &QMenu::hovered, this, [this](QAction* a) {
                UINT id = a->data().toUInt();
                if (CFrameWnd* pFrame = Frame())
                    pFrame->SetMessageText(id);
            });
            connect(menu, &QMenu::aboutToHide, this, [this]() {
                if (!FwHelpModeOn())
                    SetPaneText(this, m_strIdle);
            });
            break;
        }
        case MenuItemKind::Item: {
            if (!current)
                break;
            QAction* a = current->addAction(FwFromUtf8(it.text));
            a->setData(it.id);
            UINT id = it.id;
            connect(a, &QAction::triggered, this, [this, id]() {
                if (CFrameWnd* pFrame = Frame())
                    pFrame->SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(id, 0), 0);
            });
            break;
        }
        case MenuItemKind::Separator:
            if (current)
                current->addSeparator();
            break;
        case MenuItemKind::EndPopup:
            current = nullptr;
            break;
        }
    }
}

void FwFrameWidget::UpdateMenu(QMenu* menu)
{
    CFrameWnd* pFrame = Frame();
    if (!pFrame)
        return;
    for (QAction* a : menu->actions()) {
        UINT id = a->data().toUInt();
        if (a->isSeparator() || a->menu() || id == 0)
            continue;
        FwMenuCmdUI ui(a);
        ui.m_nID = id;
        BOOL bUpdate = pFrame->OnCmdMsg(id, (int)CN_UPDATE_COMMAND_UI, &ui);
        if (!ui.m_bEnableChanged) {
            FwCmdHandlerQuery query;
            a->setEnabled(bUpdate || pFrame->OnCmdMsg(id, CN_COMMAND, &query));
        }
    }
}

void FwCreateFrameWindow(CFrameWnd* pFrame, UINT nIDResource, LPCSTR pszCaption, DWORD dwStyle, CWnd* pParentWnd)
{
    auto* w = new FwFrameWidget(pFrame);
    w->setWindowTitle(FwToQString(pszCaption));
    if (HICON hIcon = FwLoadIcon(nIDResource))
        w->setWindowIcon(FwIcon(hIcon));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dwStyle & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dwStyle & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    w->setWindowFlags(flags);
    if (QWidget* owner = FwWidget(pParentWnd))
        w->setParent(owner->window(), w->windowFlags());
    w->BuildMenu(nIDResource);
    if (const AccelTableTemplate* pAccel = AfxFindAccelTable(nIDResource))
        w->m_accels.assign(pAccel->entries, pAccel->entries + pAccel->nEntries);
    w->resize(640, 480);
    InstallAccelFilter();

    CWndPeer* peer = FwCreatePeer(w, FwClass::Frame, 0, dwStyle & ~(DWORD)WS_VISIBLE);
    FwAttach(pFrame, peer);
    if (!(dwStyle & WS_THICKFRAME))
        w->setFixedSize(w->size());
}

void FwSetFrameMessage(CFrameWnd* pFrame, LPCSTR pszText, BOOL bIdle)
{
    auto* w = dynamic_cast<FwFrameWidget*>(FwWidget(pFrame));
    if (!w)
        return;
    const QString text = FwToQString(pszText);
    if (bIdle)
        w->m_strIdle = text;
    SetPaneText(w, text);
}

// ---------------------------------------------------------------- views
namespace {

class FwViewWidget : public QWidget {
public:
    explicit FwViewWidget(bool bForm) : m_bForm(bForm) {}
    bool m_bForm;
    QSize m_formSize;   // forms: the template's size in pixels
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // A key that no control used: Enter presses the form's default button.
        if (m_bForm && FwHandleDialogKey(this, e))
            return;
        QWidget::keyPressEvent(e);
    }
};

}  // namespace

BOOL FwCreateViewWindow(CView* pView, CWnd* pParentWnd, UINT nID, CCreateContext* pContext, const DlgTemplate* pForm)
{
    QWidget* parent = FwWidget(pParentWnd);
    if (!parent)
        return FALSE;
    auto* w = new FwViewWidget(pForm != nullptr);
    if (pForm) {
        FwApplyDialogColors(w);
        FwBuildControls(pForm, w);
        QRect r = FwDluRect(0, 0, pForm->cx, pForm->cy);
        w->m_formSize = r.size();
        w->resize(w->m_formSize);
        w->setAccessibleName(FwFromUtf8(pForm->caption));
    }
    if (auto* frame = dynamic_cast<FwFrameWidget*>(parent))
        frame->setCentralWidget(w);
    else
        w->setParent(parent);
    CWndPeer* peer = FwCreatePeer(w, FwClass::View, (int)nID, WS_CHILD | WS_VISIBLE);
    FwAttach(pView, peer);
    w->show();
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(pView);

    CREATESTRUCT cs{pContext};
    if (pView->SendMessage(WM_CREATE, 0, (LPARAM)&cs) == -1) {
        pView->DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void FwForgetActiveView(CView* pView)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<FwFrameWidget*>(top))
            if (CFrameWnd* pFrame = frame->Frame(); pFrame && pFrame->GetActiveView() == pView)
                pFrame->SetActiveView(nullptr);
}

void FwResizeFrameToForm(CFormView* pView, BOOL bShrinkOnly)
{
    auto* w = dynamic_cast<FwViewWidget*>(FwWidget(pView));
    QWidget* frame = w ? w->window() : nullptr;
    if (!w || !frame || frame == w)
        return;
    const QSize want = w->m_formSize;
    const bool bFixed = frame->minimumSize() == frame->maximumSize() && frame->minimumSize() != QSize(0, 0);
    // The frame's parts around the view keep their size: grow or shrink the
    // frame by what the view lacks or has too much.
    for (int pass = 0; pass < 3; ++pass) {
        if (frame->layout())
            frame->layout()->activate();
        QSize have = w->size();
        QSize delta = want - have;
        if (bShrinkOnly)
            delta = delta.expandedTo(QSize(0, 0));
        if (delta.isNull())
            break;
        QSize target = frame->size() + delta;
        if (bFixed)
            frame->setFixedSize(target);
        else {
            frame->setMinimumSize(0, 0);
            frame->resize(target);
        }
    }
}
