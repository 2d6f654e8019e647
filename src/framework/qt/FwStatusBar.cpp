// The status bar's widget: a stretching message pane and indicator panes
// that show their text while Caps Lock, Num Lock or Scroll Lock is on.
//
// The lock states follow the keyboard's own notifications and the modifier
// state that key events carry; the display is asked only when a bar gets
// its indicators and when the application becomes active. A state the
// platform cannot tell shows nothing, like a lock that is off; the panes
// themselves stay in place.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "framework/qt/FwDocView.h"
#include "framework/qt/FwFrame.h"

namespace {

// The lock keys' states: 1 on, 0 off, -1 not known.
struct LockState { int caps = -1, num = -1, scroll = -1; };
// Asks the display (one request); all unknown where it cannot tell.
LockState QueryLockState();
// The keyboard's state-change notification among the native events:
// updates s and returns true when message is one.
bool LockStateFromNativeEvent(const QByteArray& eventType, void* message, LockState& s);
// The Caps and Num Lock states a key event's modifier state tells, where
// the platform's key events carry them.
void LockStateFromKey(const QKeyEvent& e, LockState& s);

class FwStatusBarWidget : public QStatusBar, public QAbstractNativeEventFilter {
public:
    struct Pane {
        UINT nID;
        QLabel* label;
        QString text;
    };
    explicit FwStatusBarWidget(QWidget* parent) : QStatusBar(parent)
    {
        setSizeGripEnabled(false);
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState st) {
            if (st == Qt::ApplicationActive && HasLocks())
                ShowLocks(QueryLockState());
        });
    }
    ~FwStatusBarWidget() override
    {
        qApp->removeNativeEventFilter(this);
        qApp->removeEventFilter(this);
    }

    std::vector<Pane> m_panes;
    LockState m_locks;

    bool HasLocks() const
    {
        for (const Pane& p : m_panes)
            if (p.nID == ID_INDICATOR_CAPS || p.nID == ID_INDICATOR_NUM || p.nID == ID_INDICATOR_SCRL)
                return true;
        return false;
    }

    void ShowLocks(const LockState& s)
    {
        m_locks = s;
        for (Pane& p : m_panes) {
            int on;
            switch (p.nID) {
            case ID_INDICATOR_CAPS: on = s.caps; break;
            case ID_INDICATOR_NUM: on = s.num; break;
            case ID_INDICATOR_SCRL: on = s.scroll; break;
            default: continue;
            }
            // The pane is named by its caption; what it shows is its
            // description, for screen readers.
            const QString shown = on > 0 ? p.text : QString();
            if (p.label->text() != shown) {
                p.label->setText(shown);
                p.label->setAccessibleDescription(shown);
            }
        }
    }

    void Update(const LockState& s)
    {
        if (s.caps != m_locks.caps || s.num != m_locks.num || s.scroll != m_locks.scroll)
            ShowLocks(s);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        LockState s = m_locks;
        if (!m_panes.empty() && LockStateFromNativeEvent(eventType, message, s))
            Update(s);
        return false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !m_panes.empty()) {
            LockState s = m_locks;
            LockStateFromKey(*static_cast<QKeyEvent*>(e), s);
            Update(s);
        }
        return QStatusBar::eventFilter(o, e);
    }
};

FwStatusBarWidget* BarOf(const CStatusBar* pBar)
{
    return dynamic_cast<FwStatusBarWidget*>(FwWidget(pBar));
}

}  // namespace

void FwReleaseStatusBar(CStatusBar* pBar)
{
    if (QWidget* w = FwWidget(pBar)) {
        pBar->DetachPeer();
        w->deleteLater();
    }
}

BOOL FwCreateStatusBar(CStatusBar* pBar, CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<FwFrameWidget*>(FwWidget(pParentWnd));
    if (!frame || pBar->IsWindow())
        return FALSE;
    auto* bar = new FwStatusBarWidget(frame);
    frame->setStatusBar(bar);
    bar->setAccessibleName(FwResourceText(AFX_IDS_STATUS_BAR, "Status bar"));
    CWndPeer* peer = FwCreatePeer(bar, FwClass::Window, (int)nID, dwStyle);
    FwAttach(pBar, peer);
    if (!(dwStyle & WS_VISIBLE))
        bar->hide();
    return TRUE;
}

BOOL FwSetStatusPanes(CStatusBar* pBar, const UINT* lpIDArray, const CString* texts, int nCount)
{
    FwStatusBarWidget* bar = BarOf(pBar);
    if (!bar)
        return FALSE;
    for (auto& p : bar->m_panes) {
        bar->removeWidget(p.label);
        delete p.label;
    }
    bar->m_panes.clear();
    auto* frame = dynamic_cast<FwFrameWidget*>(bar->parentWidget());
    for (int i = 0; i < nCount; ++i) {
        UINT id = lpIDArray[i];
        auto* label = new QLabel(bar);
        FwStatusBarWidget::Pane pane{id, label, QString()};
        if (id == ID_SEPARATOR) {
            label->setFrameStyle(QFrame::NoFrame);
            label->setAccessibleName(FwResourceText(AFX_IDS_STATUS_MESSAGE, "Message"));
            bar->addWidget(label, 1);
            if (frame && !frame->m_pMessagePane) {
                frame->m_pMessagePane = label;
                label->setText(frame->m_strIdle);
            }
        } else {
            pane.text = FwToQString(texts[i]);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            label->setAccessibleName(pane.text);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(pane.text) + 12);
            bar->addPermanentWidget(label);
        }
        bar->m_panes.push_back(pane);
    }
    // The display is asked once the program's first window is on its way,
    // so that the question does not hold the start up.
    bar->ShowLocks(LockState());
    if (bar->HasLocks())
        QTimer::singleShot(0, bar, [bar]() { bar->ShowLocks(QueryLockState()); });
    return TRUE;
}

CString FwStatusPaneText(const CStatusBar* pBar, int nIndex)
{
    FwStatusBarWidget* bar = BarOf(pBar);
    if (bar && nIndex >= 0 && nIndex < (int)bar->m_panes.size())
        return FwFromQString(bar->m_panes[(size_t)nIndex].label->text());
    return CString();
}

// ---------------------------------------------------------------- lock keys
namespace {

bool IsLockKey(const QKeyEvent& e)
{
    return e.key() == Qt::Key_CapsLock || e.key() == Qt::Key_NumLock || e.key() == Qt::Key_ScrollLock;
}

// The modifier bits of Lock and of the modifier Num Lock sets, in the
// platform's key events; 0 where key events do not carry them.
struct KeyLockBits { quint32 caps = 0, num = 0; };
KeyLockBits KeyBits();

// A lock key's own event carries the state from before it; the
// notification that follows it tells the new one.
void LockStateFromKey(const QKeyEvent& e, LockState& s)
{
    const KeyLockBits bits = KeyBits();
    if (bits.caps == 0 || IsLockKey(e))
        return;
    const quint32 mods = e.nativeModifiers();
    s.caps = (mods & bits.caps) != 0;
    if (bits.num != 0)
        s.num = (mods & bits.num) != 0;
}
}  // namespace

// Kept last: the X11 headers define names that clash with Qt's.
#ifdef TUTOR_HAVE_X11
#include <QGuiApplication>

#include <cstring>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

// The keyboard extension on the application's display, set up once: the
// indicators' bits and the notifications of their changes selected.
struct XkbLocks {
    Display* d = nullptr;
    int nEventBase = -1;
    unsigned long capsBit = 0, numBit = 0, scrollBit = 0;   // 0: no such indicator
    unsigned numMods = 0;
};

const XkbLocks& Xkb()
{
    static XkbLocks x = []() {
        XkbLocks k;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* d = x11 ? x11->display() : nullptr;
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!d || !XkbQueryExtension(d, &opcode, &k.nEventBase, &error, &major, &minor))
            return k;
        k.d = d;
        auto bit = [d](const char* name) {
            int ndx = -1;
            if (!XkbGetNamedIndicator(d, XInternAtom(d, name, False), &ndx, nullptr, nullptr, nullptr) || ndx < 0
                || ndx >= 32)
                return 0ul;
            return 1ul << ndx;
        };
        k.capsBit = bit("Caps Lock");
        k.numBit = bit("Num Lock");
        k.scrollBit = bit("Scroll Lock");
        k.numMods = XkbKeysymToModifiers(d, XK_Num_Lock);
        XkbSelectEvents(d, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
        XFlush(d);
        return k;
    }();
    return x;
}

LockState FromIndicators(const XkbLocks& k, unsigned long state)
{
    LockState s;
    if (k.capsBit)
        s.caps = (state & k.capsBit) != 0;
    if (k.numBit)
        s.num = (state & k.numBit) != 0;
    if (k.scrollBit)
        s.scroll = (state & k.scrollBit) != 0;
    return s;
}

bool IsXcb()
{
    static const bool b = QGuiApplication::platformName() == QLatin1String("xcb");
    return b;
}

LockState QueryLockState()
{
    if (!IsXcb())
        return LockState();
    const XkbLocks& k = Xkb();
    unsigned state = 0;
    if (!k.d || XkbGetIndicatorState(k.d, XkbUseCoreKbd, &state) != Success)
        return LockState();
    return FromIndicators(k, state);
}

// An XKB event: the extension's event code, then its own type; an
// indicator state notification holds the new state of all indicators as a
// 32-bit word at byte 12.
bool LockStateFromNativeEvent(const QByteArray& eventType, void* message, LockState& s)
{
    if (eventType != "xcb_generic_event_t" || !IsXcb())
        return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    const XkbLocks& k = Xkb();
    if (!k.d || (bytes[0] & 0x7f) != k.nEventBase || bytes[1] != XkbIndicatorStateNotify)
        return false;
    std::uint32_t state = 0;
    std::memcpy(&state, bytes + 12, sizeof state);
    const LockState fresh = FromIndicators(k, state);
    if (fresh.caps >= 0)
        s.caps = fresh.caps;
    if (fresh.num >= 0)
        s.num = fresh.num;
    if (fresh.scroll >= 0)
        s.scroll = fresh.scroll;
    return true;
}

}  // namespace
#else
namespace {
LockState QueryLockState()
{
    return LockState();
}
bool LockStateFromNativeEvent(const QByteArray&, void*, LockState&)
{
    return false;
}
}  // namespace
#endif

namespace {
// X: the core Lock modifier and the one Num Lock sets. Wayland: the
// keyboard map's real modifiers in their fixed order, Lock second and Mod2
// (where the usual maps put Num Lock) fifth.
KeyLockBits KeyBits()
{
    static const KeyLockBits bits = []() {
        KeyLockBits b;
#ifdef TUTOR_HAVE_X11
        if (IsXcb()) {
            b.caps = LockMask;
            b.num = Xkb().numMods;
            return b;
        }
#endif
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            b.caps = 1u << 1;
            b.num = 1u << 4;
        }
        return b;
    }();
    return bits;
}
}  // namespace
