// Message boxes by text or string number, formatted prompts and the beep.
#include <algorithm>

#include <QApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#ifdef TUTOR_HAVE_CANBERRA
#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "framework/afxtest.h"
#include "framework/qt/FwPeer.h"
#include "framework/docview/SessionEnd.h"

namespace {

// A title bar's icon, buttons and margins.
constexpr int kTitleBarRoom = 130;

CString AppTitle()
{
    CString s;
    if (const char* utf8 = AfxFindStringUtf8(AFX_IDS_APP_TITLE))
        s = FwFromQString(QString::fromUtf8(utf8));
    else if (CWinApp* pApp = AfxGetApp())
        s = pApp->m_strAppName;
    return s;
}

CString LoadPrompt(UINT nID)
{
    CString s;
    if (const char* utf8 = AfxFindStringUtf8(nID))
        s = FwFromQString(QString::fromUtf8(utf8));
    return s;
}

// %1 and %2 replaced in one pass: a replacement text is never scanned again.
CString FormatPrompt(UINT nIDS, LPCSTR p1, LPCSTR p2)
{
    const CString prompt = LoadPrompt(nIDS);
    const std::string& src = prompt.Str();
    std::string out;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == '%' && i + 1 < src.size() && (src[i + 1] == '1' || (src[i + 1] == '2' && p2))) {
            LPCSTR rep = src[i + 1] == '1' ? p1 : p2;
            out += rep ? rep : "";
            ++i;
        } else {
            out.push_back(src[i]);
        }
    }
    return CString(out.data(), (int)out.size());
}

}  // namespace

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    UINT kind = nType & MB_TYPEMASK;
    // With the display gone nobody can answer: the box's safe answer.
    if (FwDisplayGone())
        return (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? IDNO : (kind == MB_OKCANCEL ? IDCANCEL : IDOK);
    if (!(nType & MB_ICONMASK)) {
        if (kind == MB_YESNO || kind == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
        else
            nType |= MB_ICONEXCLAMATION;
    }
    CString caption = AppTitle();

    QWidget* owner = FwOwnerWidget(nullptr);
    if (owner && !owner->isVisible())
        owner = nullptr;
    QMessageBox box(owner);
    box.setWindowTitle(FwToQString(caption));
    box.setText(FwToQString(lpszText));
    box.setTextFormat(Qt::PlainText);
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::Warning); break;
    }
    FwApplyDialogColors(&box);
    // The box is wide enough for its caption in a title bar's bolder, larger
    // face, with room for the bar's icon and buttons: the caption is not cut.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        titleFont.setPixelSize(std::max(15, (QFontInfo(box.font()).pixelSize() * 4 + 2) / 3));
        const int nWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
        grid->addItem(new QSpacerItem(nWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }

    struct Choice { int id; const char* text; QMessageBox::ButtonRole role; };
    std::vector<Choice> choices;
    switch (kind) {
    case MB_OKCANCEL:
        choices = {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Άκυρο", QMessageBox::RejectRole}};
        break;
    case MB_YESNO:
        choices = {{IDYES, "Ναι", QMessageBox::YesRole}, {IDNO, "Όχι", QMessageBox::NoRole}};
        break;
    case MB_YESNOCANCEL:
        choices = {{IDYES, "Ναι", QMessageBox::YesRole},
                   {IDNO, "Όχι", QMessageBox::NoRole},
                   {IDCANCEL, "Άκυρο", QMessageBox::RejectRole}};
        break;
    default:
        choices = {{IDOK, "OK", QMessageBox::AcceptRole}};
        break;
    }
    int nResult = kind == MB_YESNO ? IDNO : (kind == MB_OK ? IDOK : IDCANCEL);
    QPushButton* pEscape = nullptr;
    for (size_t i = 0; i < choices.size(); ++i) {
        QPushButton* b = box.addButton(QString::fromUtf8(choices[i].text), choices[i].role);
        int id = choices[i].id;
        QObject::connect(b, &QPushButton::clicked, &box, [&nResult, id]() { nResult = id; });
        if (i == 0)
            box.setDefaultButton(b);
        if (id == IDCANCEL || (kind == MB_OK && id == IDOK))
            pEscape = b;
    }
    if (pEscape)
        box.setEscapeButton(pEscape);

    CModalBox info;
    info.bMessageBox = TRUE;
    info.strCaption = caption;
    info.strText = lpszText;
    info.nType = nType;
    info.nIDHelp = nIDHelp;
    info.m_fnAnswer = [&nResult, &box](int n) {
        nResult = n;
        box.done(n);
    };
    FwExecModal(&box, info);
    return nResult;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(LoadPrompt(nIDPrompt), nType, nIDHelp);
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1)
{
    rString = FormatPrompt(nIDS, lpsz1, nullptr);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2)
{
    rString = FormatPrompt(nIDS, lpsz1, lpsz2);
}

#ifdef TUTOR_HAVE_CANBERRA
namespace {

// The sound server is talked to on a thread of its own: the bell is loaded
// into its cache at start, and a beep only hands the thread a request, so
// the key that beeps never waits for the sound.
class BeepThread {
public:
    static BeepThread& Get()
    {
        static BeepThread s_thread;
        return s_thread;
    }

    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable() && !m_bStop)
            m_thread = std::thread([this]() { Run(); });
    }

    // FALSE when there is no sound to play (no sound server): the caller
    // beeps some other way.
    BOOL Play()
    {
        Start();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bFailed)
            return FALSE;
        if (m_nPending < kMaxPending)
            m_nPending++;
        m_cv.notify_one();
        return TRUE;
    }

    ~BeepThread()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_cv.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    static constexpr int kMaxPending = 4;   // beeps queued behind one playing

    void Run()
    {
        ca_context* ctx = nullptr;
        bool bOpen = ca_context_create(&ctx) == CA_SUCCESS && ca_context_open(ctx) == CA_SUCCESS;
        if (bOpen)
            ca_context_cache(ctx, CA_PROP_EVENT_ID, "bell", nullptr);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (!bOpen && !m_bFailed) {
                m_bFailed = true;
                // Beeps asked for before the failure was known still sound.
                for (; m_nPending > 0; m_nPending--)
                    if (QCoreApplication* app = QCoreApplication::instance())
                        QMetaObject::invokeMethod(app, []() { QApplication::beep(); }, Qt::QueuedConnection);
            }
            m_cv.wait(lock, [this]() { return m_bStop || m_nPending > 0; });
            if (m_bStop)
                break;
            m_nPending--;
            lock.unlock();
            const bool bPlayed = ca_context_play(ctx, 0, CA_PROP_EVENT_ID, "bell", nullptr) == CA_SUCCESS;
            lock.lock();
            if (!bPlayed) {
                bOpen = false;
                m_nPending++;
            }
        }
        lock.unlock();
        if (ctx)
            ca_context_destroy(ctx);
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    int m_nPending = 0;
    bool m_bFailed = false;
    bool m_bStop = false;
};

}  // namespace
#endif

// Once the event loop runs: loading the sound system beside the start
// would hold the start up.
void FwPrepareBeep()
{
#ifdef TUTOR_HAVE_CANBERRA
    QTimer::singleShot(0, []() { BeepThread::Get().Start(); });
#endif
}

BOOL MessageBeep(UINT uType)
{
    if (auto& hook = FwBeepHookSlot(); hook) {
        auto h = hook;
        h(uType);
        return TRUE;
    }
#ifdef TUTOR_HAVE_CANBERRA
    if (BeepThread::Get().Play())
        return TRUE;
#endif
    QApplication::beep();
    return TRUE;
}
