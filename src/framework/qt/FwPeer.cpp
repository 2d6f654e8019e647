// Peers, message delivery, dialog units, fonts, code-page conversion,
// dialog colours and modal loops.
#include "framework/qt/FwPeer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QTimer>

#include "framework/afxtest.h"
#include "framework/qt/FwWidgets.h"

namespace {

// Binds toolkit widgets to the framework's window objects through peers kept in a table keyed by
// widget address. FwCreatePeer adds the entry, FwAttach or FwWndOf gives the peer an object, and
// messages reach that object's WindowProc directly or through the dispatcher's queue. ReleasePeer
// ends the link, whether FwDestroyWindowTree asks for it or the widget's destroyed signal fires
// first. Around this core stand conversions for dialog units, fonts, text and file names, and a
// stack of running modal boxes that decides which box the observer sees.
QHash<const QWidget*, CWndPeer*>& PeerTable()
{
    static QHash<const QWidget*, CWndPeer*> table;
    return table;
}

// Removes the peer: detaches its objects and hands the program's object its
// last calls. The widget is gone or going.
void ReleasePeer(CWndPeer* pPeer, const QWidget* pRaw)
{
    // The entry goes first, so a WM_DESTROY handler that looks the widget up finds no peer and
    // cannot start a second release.
    PeerTable().remove(pRaw);
    CWnd* pWnd = pPeer->pWnd;
    bool bOwned = false;
    for (auto& p : pPeer->ownedWnds)
        if (p.get() == pWnd)
            bOwned = true;
    if (pWnd && !pPeer->bDestroySent) {
        pPeer->bDestroySent = true;
        pWnd->WindowProc(WM_DESTROY, 0, 0);
    }
    // A release may run inside a timer's own slot, so timers are stopped now but deleted from the
    // event loop.
    for (auto& t : pPeer->qt->timers)
        if (t.second) {
            t.second->stop();
            t.second->deleteLater();
        }
    pPeer->qt->timers.clear();
    pWnd = pPeer->pWnd;   // WM_DESTROY may have changed nothing, but be safe
    if (pWnd && pWnd->m_pPeer == pPeer)
        pWnd->m_pPeer = nullptr;
    for (auto& p : pPeer->ownedWnds)
        p->m_pPeer = nullptr;
    pPeer->pWnd = nullptr;
    // The generic objects are moved out to outlive the peer: it is deleted first, and they are
    // freed with their m_pPeer already null.
    auto owned = std::move(pPeer->ownedWnds);
    delete pPeer;
    owned.clear();
    // Must stay last, because a program object may delete itself in PostNcDestroy. A generic
    // object was freed just above, so pWnd would dangle for it and the call is skipped.
    if (pWnd && !bOwned)
        pWnd->PostNcDestroy();
}

class FwDispatcher : public QObject {
public:
    struct CallEvent : QEvent {
        explicit CallEvent(std::function<void()> f) : QEvent(Type()), fn(std::move(f)) {}
        static QEvent::Type Type()
        {
            // Registered once per process; event() recognizes queued calls by this number alone
            // before it casts.
            static const int t = QEvent::registerEventType();
            return static_cast<QEvent::Type>(t);
        }
        std::function<void()> fn;
    };
    bool event(QEvent* e) override
    {
        if (e->type() == CallEvent::Type()) {
            auto fn = std::move(static_cast<CallEvent*>(e)->fn);
            if (fn)
                fn();
            return true;
        }
        return QObject::event(e);
    }
};

FwDispatcher* Dispatcher()
{
    // Created on first use and never deleted. Being a QObject it belongs to the thread that first
    // asks for it, and the queued functions run on that thread.
    static FwDispatcher* d = new FwDispatcher;
    return d;
}

COLORREF g_clrDlgBk = RGB(192, 192, 192);
COLORREF g_clrDlgText = RGB(0, 0, 0);

// The boxes now inside FwExecModal, innermost last.
std::vector<QDialog*>& ModalStack()
{
    static std::vector<QDialog*> stack;
    return stack;
}

}  // namespace

const char* const kFwSansFamily = "DejaVu Sans";

// ---------------------------------------------------------------- peers
CWndPeer::CWndPeer() : qt(std::make_unique<FwPeerWidgets>()) {}
// Defined here because FwPeerWidgets is only forward-declared in FwPeerApi.h, and unique_ptr needs
// the complete type to delete it.
CWndPeer::~CWndPeer() = default;

QWidget* CWndPeer::widget() const
{
    return qt->pWidget.data();
}

CWndPeer* FwCreatePeer(QWidget* w, FwClass cls, int nID, DWORD dwStyle)
{
    if (!w)
        return nullptr;
    // A widget that already has a peer keeps it unchanged; the class, id and style passed in are
    // then ignored.
    if (CWndPeer* p = FwPeerOf(w))
        return p;
    auto* p = new CWndPeer;
    p->qt->pWidget = w;
    p->cls = cls;
    p->nID = nID;
    p->dwStyle = dwStyle;
    PeerTable().insert(w, p);
    const QWidget* pRaw = w;
    // By the time this runs the widget is being torn down, so pRaw serves only as a table key.
    // After FwDestroyWindowTree the entry is already gone and nothing is released twice.
    QObject::connect(w, &QObject::destroyed, [pRaw]() {
        auto it = PeerTable().find(pRaw);
        if (it != PeerTable().end())
            ReleasePeer(it.value(), pRaw);
    });
    return p;
}

CWndPeer* FwPeerOf(const QWidget* w)
{
    if (!w)
        return nullptr;
    return PeerTable().value(w, nullptr);
}

void FwAttach(CWnd* pWnd, CWndPeer* pPeer)
{
    if (!pWnd || !pPeer)
        return;
    // An object stands for one window at a time: its former peer stays in the table, but without
    // an object.
    if (pWnd->m_pPeer && pWnd->m_pPeer != pPeer && pWnd->m_pPeer->pWnd == pWnd)
        pWnd->m_pPeer->pWnd = nullptr;
    CWnd* pOld = pPeer->pWnd;
    if (pOld && pOld != pWnd) {
        bool bOwned = false;
        for (auto& p : pPeer->ownedWnds)
            if (p.get() == pOld)
                bOwned = true;
        // A replaced generic object keeps its m_pPeer, so pointers handed out earlier still reach
        // the widget; the peer owns it and frees it on release.
        if (!bOwned)
            pOld->m_pPeer = nullptr;
    }
    pPeer->pWnd = pWnd;
    pWnd->m_pPeer = pPeer;
    pWnd->m_dwStyle = pPeer->dwStyle;
}

QWidget* FwWidget(const CWnd* pWnd)
{
    return pWnd && pWnd->m_pPeer ? pWnd->m_pPeer->widget() : nullptr;
}

CWnd* FwWndOf(QWidget* w, bool bMakeGeneric)
{
    CWndPeer* p = FwPeerOf(w);
    if (!p)
        return nullptr;
    if (p->pWnd || !bMakeGeneric)
        return p->pWnd;
    std::unique_ptr<CWnd> generic;
    switch (p->cls) {
    case FwClass::Button: generic = std::make_unique<CButton>(); break;
    case FwClass::Edit: generic = std::make_unique<CEdit>(); break;
    case FwClass::Static: generic = std::make_unique<CStatic>(); break;
    case FwClass::ListBox: generic = std::make_unique<CListBox>(); break;
    case FwClass::ComboBox: generic = std::make_unique<CComboBox>(); break;
    default: generic = std::make_unique<CWnd>(); break;
    }
    CWnd* pWnd = generic.get();
    // Ownership passes to the peer before attaching, so a later FwAttach recognizes this object as
    // generic and the release frees it.
    p->ownedWnds.push_back(std::move(generic));
    FwAttach(pWnd, p);
    return pWnd;
}

CWnd* FwParentWnd(const QWidget* w)
{
    if (!w)
        return nullptr;
    // Starts above w and skips containers without a peer, so layout widgets between a control and
    // its dialog do not matter.
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
        if (FwPeerOf(a))
            return FwWndOf(a, true);
    return nullptr;
}

void FwDestroyWindowTree(CWndPeer* pPeer, bool bDeleteNow)
{
    QWidget* w = pPeer ? pPeer->widget() : nullptr;
    if (!w)
        return;
    // WM_DESTROY to the window, then to its descendants.
    std::vector<QPointer<QWidget>> tree;
    // QPointers, because a WM_DESTROY handler may delete widgets of the tree; such entries turn
    // null and both loops pass over them.
    tree.push_back(w);
    for (QWidget* c : w->findChildren<QWidget*>())
        if (FwPeerOf(c))
            tree.push_back(c);
    for (auto& pw : tree) {
        CWndPeer* p = FwPeerOf(pw.data());
        if (p && p->pWnd && !p->bDestroySent) {
            // Set before the call, so a handler that destroys the window again does not get a
            // second WM_DESTROY, and ReleasePeer does not repeat it.
            p->bDestroySent = true;
            p->pWnd->WindowProc(WM_DESTROY, 0, 0);
        }
    }
    // Children's last calls come first, the window's own last.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        QWidget* pw = it->data();
        if (CWndPeer* p = FwPeerOf(pw))
            ReleasePeer(p, pw);
    }
    if (QWidget* alive = tree.front().data()) {
        alive->hide();
        // Immediate deletion is for callers with none of the widget's handlers on the stack;
        // otherwise the running handler would return into a freed widget.
        if (bDeleteNow)
            delete alive;
        else
            alive->deleteLater();
    }
}

// ---------------------------------------------------------------- messages
LRESULT FwSendMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!pWnd || !pWnd->m_pPeer)
        return 0;
    return pWnd->WindowProc(message, wParam, lParam);
}

BOOL FwPostMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = FwWidget(pWnd);
    if (!w)
        return FALSE;
    QPointer<QWidget> target(w);
    FwPostCall([target, message, wParam, lParam]() {
        // The object is looked up at delivery, so the message goes to whichever object is attached
        // then, which need not be the pWnd it was posted for.
        CWndPeer* p = FwPeerOf(target.data());
        if (p && p->pWnd)
            p->pWnd->WindowProc(message, wParam, lParam);
    });
    return TRUE;
}

void FwPostCall(std::function<void()> fn)
{
    QCoreApplication::postEvent(Dispatcher(), new FwDispatcher::CallEvent(std::move(fn)));
}

void FwNotifyParent(QWidget* control, UINT nCode)
{
    CWndPeer* p = FwPeerOf(control);
    if (!p)
        return;
    CWnd* pParent = FwParentWnd(control);
    if (!pParent)
        return;
    CWnd* pCtl = FwWndOf(control, true);
    // The id fills the low word and the code the high word: id 5 with code 1 gives 0x00010005.
    pParent->SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(p->nID, nCode), (LPARAM)pCtl);
}

// ---------------------------------------------------------------- dialog units
int FwDluToPxX(int dluX)
{
    // Rounds to the nearest pixel, halves away from zero. The sign is handled apart because
    // integer division truncates: 7 units give (49 + 2) / 4 = 12, and -7 gives -12.
    return dluX >= 0 ? (dluX * kFwBaseUnitX + 2) / 4 : -((-dluX * kFwBaseUnitX + 2) / 4);
}

int FwDluToPxY(int dluY)
{
    return dluY >= 0 ? (dluY * kFwBaseUnitY + 4) / 8 : -((-dluY * kFwBaseUnitY + 4) / 8);
}

QRect FwDluRect(int x, int y, int cx, int cy)
{
    // Position and size are rounded separately, so edges can differ by a pixel: x 2 with cx 2 ends
    // at 4 + 4 = 8, while 4 units alone give 7.
    return QRect(FwDluToPxX(x), FwDluToPxY(y), FwDluToPxX(cx), FwDluToPxY(cy));
}

LONG GetDialogBaseUnits()
{
    return MAKELONG(kFwBaseUnitX, kFwBaseUnitY);
}

// ---------------------------------------------------------------- fonts
QFont FwMakeFont(const char* faceName, int nPixelSize, bool bBold)
{
    QString face = faceName ? QString::fromLatin1(faceName) : QString();
    static const char* const kSansAliases[] = {"MS Sans Serif", "MS Shell Dlg", "System", "Helv",
                                               "Helvetica", "Arial", "Tahoma"};
    bool bSans = face.isEmpty();
    for (const char* a : kSansAliases)
        if (face.compare(QLatin1String(a), Qt::CaseInsensitive) == 0)
            bSans = true;
    QFont f;
    if (bSans)
        f.setFamilies({QString::fromLatin1(kFwSansFamily)});
    else
        f.setFamilies({face, QString::fromLatin1(kFwSansFamily)});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(nPixelSize > 0 ? nPixelSize : 11);
    f.setBold(bBold);
    return f;
}

QFont FwTemplateFont(const DlgTemplate* pTemplate)
{
    int pt = pTemplate && pTemplate->pointSize ? pTemplate->pointSize : 8;
    // Points to pixels at 96 dpi, rounded: 8 points give (768 + 36) / 72 = 11. A missing or zero
    // size counts as 8.
    return FwMakeFont(pTemplate ? pTemplate->faceName : nullptr, (pt * 96 + 36) / 72);
}

// ---------------------------------------------------------------- code page 1253
QString FwToQString(LPCSTR bytes, int nLength)
{
    QString out;
    if (!bytes)
        return out;
    if (nLength < 0)
        nLength = (int)std::strlen(bytes);
    out.reserve(nLength);
    for (int i = 0; i < nLength; ++i) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and pass the
        // ASCII test.
        BYTE b = (BYTE)bytes[i];
        if (b < 0x80) {
            out.append(QChar(b));
            continue;
        }
        char32_t cp = AfxCp1253ToUnicode(b);
        // A byte the code page leaves undefined becomes the replacement character, so each byte
        // still yields one QChar.
        out.append(cp ? QChar((char16_t)cp) : QChar(0xFFFD));
    }
    return out;
}

QString FwToQString(const CString& s)
{
    return FwToQString(s.Str().data(), (int)s.Str().size());
}

CString FwFromQString(const QString& s)
{
    std::string out;
    out.reserve(s.size());
    // Going through UCS-4 joins surrogate pairs, so a character outside the basic plane is dropped
    // as one.
    for (char32_t cp : s.toUcs4()) {
        BYTE b;
        if (cp < 0x80)
            out.push_back((char)cp);
        else if (AfxUnicodeToCp1253(cp, &b))
            out.push_back((char)b);
    }
    return CString(out.data(), (int)out.size());
}

// ---------------------------------------------------------------- file names
QString FwPathToQString(LPCSTR pszPath)
{
    return pszPath ? QFile::decodeName(QByteArray(pszPath)) : QString();
}

CString FwPathFromQString(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return CString(bytes.constData(), (int)bytes.size());
}

// For showing only, since the result may not name the file any more: control characters and
// letters without a substitute become question marks.
CString AfxPathForDisplay(LPCSTR pszPath)
{
    std::string out;
    const QString text = FwPathToQString(pszPath);
    for (char32_t cp : text.toUcs4()) {
        BYTE b;
        if (cp < 0x20 || cp == 0x7F) {
            out.push_back('?');
            continue;
        }
        if (AfxUnicodeToCp1253(cp, &b)) {
            out.push_back((char)b);
            continue;
        }
        // The letter without its marks, when the code page has that.
        std::string plain;
        bool bOk = true;
        // Compatibility decomposition splits a letter from its marks and may give several letters:
        // é becomes e, and the ligature ﬁ becomes fi. One part the code page lacks turns the whole
        // character into a question mark.
        const QString parts = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
        for (char32_t part : parts.toUcs4()) {
            const QChar::Category cat = QChar::category(part);
            if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
                continue;
            if (!AfxUnicodeToCp1253(part, &b) || b < 0x20) {
                bOk = false;
                break;
            }
            plain.push_back((char)b);
        }
        out += (bOk && !plain.empty()) ? plain : std::string("?");
    }
    return CString(out.data(), (int)out.size());
}

QString FwFromUtf8(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

QString FwResourceText(UINT nID, const char* fallback)
{
    const char* utf8 = AfxFindStringUtf8(nID);
    // An empty table entry counts as missing and gives the fallback too.
    return QString::fromUtf8(utf8 && *utf8 ? utf8 : fallback);
}

// ---------------------------------------------------------------- dialog colours
static QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Stores the colours only; a widget already coloured keeps its palette until FwApplyDialogColors
// is called on it again.
void FwSetDialogColors(COLORREF clrBk, COLORREF clrText)
{
    g_clrDlgBk = clrBk;
    g_clrDlgText = clrText;
}

QColor FwDialogBkColor()
{
    return ToQColor(g_clrDlgBk);
}

QColor FwDialogTextColor()
{
    return ToQColor(g_clrDlgText);
}

void FwApplyDialogColors(QWidget* w)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, FwDialogBkColor());
    // Text in the dialog colour while enabled; disabled controls keep the
    // grey of grayed text, so a learner sees which buttons work.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, FwDialogTextColor());
        pal.setColor(g, QPalette::ButtonText, FwDialogTextColor());
        pal.setColor(g, QPalette::Text, FwDialogTextColor());
    }
    const QColor grayed(128, 128, 128);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, grayed);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, grayed);
    pal.setColor(QPalette::Disabled, QPalette::Text, grayed);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- modal boxes
int FwExecModal(QDialog* dlg, CModalBox& info)
{
    ModalStack().push_back(dlg);
    QTimer turns;
    int nTurn = 0;
    bool bInCall = false;
    // Without an observer at this point no timer starts, so one set while the box is open is not
    // called for it.
    if (FwModalObserverSlot()) {
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&]() {
            // Keeps the observer from being re-entered when it runs an event loop itself, and
            // silences an outer box while a nested one is on top of the stack.
            if (bInCall || !dlg->isVisible() || ModalStack().empty() || ModalStack().back() != dlg)
                return;
            // A copy, so the observer may replace or clear the slot while it is running.
            auto observer = FwModalObserverSlot();
            if (!observer)
                return;
            bInCall = true;
            info.nTurn = nTurn++;
            observer(info);
            bInCall = false;
        });
        turns.start();
    }
    int r = dlg->exec();
    // The timer's slot refers to this function's locals, so it must not fire once the box has
    // ended.
    turns.stop();
    ModalStack().pop_back();
    return r;
}

QWidget* FwOwnerWidget(CWnd* pParent)
{
    // window() turns a control or view into its top-level widget, so the box is owned by the whole
    // window.
    if (QWidget* w = FwWidget(pParent))
        return w->window();
    if (CWnd* pMain = AfxGetMainWnd())
        if (QWidget* w = FwWidget(pMain))
            return w->window();
    return nullptr;
}
