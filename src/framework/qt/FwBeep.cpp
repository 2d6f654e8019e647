// The beep's sound: the sound server's bell on a thread of its own, else
// the system's bell.
#include <QApplication>
#include <QTimer>

#ifdef TUTOR_HAVE_CANBERRA
#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "framework/qt/FwDlg.h"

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


void FwBeep()
{
#ifdef TUTOR_HAVE_CANBERRA
    if (BeepThread::Get().Play())
        return;
#endif
    QApplication::beep();
}
