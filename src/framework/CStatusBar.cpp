// The status bar: a stretching message pane and indicator panes that show
// their text while Caps Lock, Num Lock or Scroll Lock is on.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "framework/FwFrame.h"

namespace {

// The lock keys' states: Caps, Num, Scroll. All off when the display
// cannot tell.
struct LockState { bool caps = false, num = false, scroll = false; };
// RefreshLocks calls this above its definition, which stands at the end of the file in two
// variants chosen by TUTOR_HAVE_X11.
LockState QueryLockState();

// Lock states reach the panes by two routes: the application-wide event filter reacts to a key at
// once, and the timer catches changes that bring no key event to this program.
class FwStatusBarWidget : public QStatusBar {
public:
    // A pane's position in m_panes is the index that SetPaneText and GetPaneText take. The text
    // member keeps an indicator's full caption, because its label is emptied while the lock is
    // off.
    struct Pane {
        UINT nID;
        QLabel* label;
        QString text;
    };
    explicit FwStatusBarWidget(QWidget* parent) : QStatusBar(parent)
    {
        setSizeGripEnabled(false);
        // This sets the period alone; SetIndicators starts the timer once there are panes to
        // refresh.
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, [this]() { RefreshLocks(); });
        qApp->installEventFilter(this);
    }
    ~FwStatusBarWidget() override { qApp->removeEventFilter(this); }

    std::vector<Pane> m_panes;
    QTimer m_timer;

    // Panes with other ids, the separators among them, are passed over and keep their text. With
    // Caps Lock on and Num Lock off, the first pane shows its caption and the second becomes
    // empty.
    void RefreshLocks()
    {
        LockState s = QueryLockState();
        for (Pane& p : m_panes) {
            bool on = false;
            switch (p.nID) {
            case ID_INDICATOR_CAPS: on = s.caps; break;
            case ID_INDICATOR_NUM: on = s.num; break;
            case ID_INDICATOR_SCRL: on = s.scroll; break;
            default: continue;
            }
            const QString shown = on ? p.text : QString();
            // Comparing first spares a label update four times a second while nothing changes.
            if (p.label->text() != shown)
                p.label->setText(shown);
        }
    }

protected:
    // The refresh is queued with a zero timer, so the lock state is read after the current key
    // event has been dealt with. The event itself goes on to its receiver.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !m_panes.empty())
            QTimer::singleShot(0, this, [this]() { RefreshLocks(); });
        return QStatusBar::eventFilter(o, e);
    }
};

// Gives nullptr when the bar has no widget yet or the widget is of another type, so callers test
// the result.
FwStatusBarWidget* BarOf(const CStatusBar* pBar)
{
    return dynamic_cast<FwStatusBarWidget*>(FwWidget(pBar));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar()
{
    // A bar held by value goes with its frame object; its widget goes too.
    if (QWidget* w = FwWidget(this)) {
        // deleteLater leaves the widget alive until the event loop gets to it, so the peer is
        // detached before this object is gone.
        DetachPeer();
        w->deleteLater();
    }
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<FwFrameWidget*>(FwWidget(pParentWnd));
    // A second Create on a bar that already has its window is refused, as is a parent that is not
    // a frame.
    if (!frame || IsWindow())
        return FALSE;
    auto* bar = new FwStatusBarWidget(frame);
    frame->setStatusBar(bar);
    bar->setAccessibleName(QStringLiteral("Status bar"));
    CWndPeer* peer = FwCreatePeer(bar, FwClass::Window, (int)nID, dwStyle);
    FwAttach(this, peer);
    // A child widget appears together with its parent unless it was hidden explicitly.
    if (!(dwStyle & WS_VISIBLE))
        bar->hide();
    return TRUE;
}

// Replaces all panes. A count of zero with a null array is valid and just clears them. A string
// that fails to load makes the result FALSE, but the remaining panes are still built.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    FwStatusBarWidget* bar = BarOf(this);
    if (!bar || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    for (auto& p : bar->m_panes) {
        // removeWidget takes the label out of the layout without destroying it, hence the delete.
        bar->removeWidget(p.label);
        delete p.label;
    }
    bar->m_panes.clear();
    auto* frame = dynamic_cast<FwFrameWidget*>(bar->parentWidget());
    BOOL bAll = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray[i];
        auto* label = new QLabel(bar);
        FwStatusBarWidget::Pane pane{id, label, QString()};
        if (id == ID_SEPARATOR) {
            label->setFrameStyle(QFrame::NoFrame);
            label->setAccessibleName(QStringLiteral("Message"));
            bar->addWidget(label, 1);
            // The first separator becomes the frame's message pane, unless the frame already has
            // one, and starts with the idle text.
            if (frame && !frame->m_pMessagePane) {
                frame->m_pMessagePane = label;
                label->setText(frame->m_strIdle);
            }
        } else {
            CString s;
            if (!s.LoadString(id))
                bAll = FALSE;
            pane.text = FwToQString(s);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            label->setAccessibleName(pane.text);
            // The width is taken from the full caption, so the pane does not collapse when its
            // text is cleared.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(pane.text) + 12);
            bar->addPermanentWidget(label);
        }
        // One pane is added for each id, separators included, so pane i belongs to lpIDArray[i].
        bar->m_panes.push_back(pane);
    }
    bar->RefreshLocks();
    bar->m_timer.start();
    return bAll;
}

// An index out of range is ignored. In a lock pane the next refresh puts the caption or the empty
// text back.
void CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText)
{
    FwStatusBarWidget* bar = BarOf(this);
    if (bar && nIndex >= 0 && nIndex < (int)bar->m_panes.size())
        bar->m_panes[(size_t)nIndex].label->setText(FwToQString(lpszNewText));
}

// Reads what the label shows now: a lock pane whose key is off gives an empty string.
CString CStatusBar::GetPaneText(int nIndex) const
{
    FwStatusBarWidget* bar = BarOf(this);
    if (bar && nIndex >= 0 && nIndex < (int)bar->m_panes.size())
        return FwFromQString(bar->m_panes[(size_t)nIndex].label->text());
    return CString();
}

// ---------------------------------------------------------------- lock keys
// Kept last: the X11 headers define names that clash with Qt's.
#ifdef TUTOR_HAVE_X11
#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace {
LockState QueryLockState()
{
    LockState s;
    // The interface is null when the program runs on another platform plugin, and all locks then
    // count as off.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d)
        return s;
    // The atoms are looked up on the first call that has a display and kept for later ones, which
    // saves three server round trips per refresh.
    static Atom caps = XInternAtom(d, "Caps Lock", False);
    static Atom num = XInternAtom(d, "Num Lock", False);
    static Atom scroll = XInternAtom(d, "Scroll Lock", False);
    auto named = [d](Atom a) {
        Bool on = False;
        // A keyboard without an indicator of this name counts as having it off.
        if (!XkbGetNamedIndicator(d, a, nullptr, &on, nullptr, nullptr))
            return false;
        return on != False;
    };
    s.caps = named(caps);
    s.num = named(num);
    s.scroll = named(scroll);
    return s;
}
}  // namespace
#else
namespace {
LockState QueryLockState()
{
    return LockState();
}
}  // namespace
#endif
