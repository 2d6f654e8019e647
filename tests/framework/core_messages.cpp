// Message maps, sending and posting, timers, also while a modal box runs.
#include <vector>

#include "core_support.h"

namespace {

// Checks how a window object's message map receives sent, posted, command and timer messages.
// SendMessage runs the handler and returns its result, while posts and ticks need an event loop:
// SpinUntil turns one, and AfxMessageBox runs its own. The handlers write to m_log and m_ticks,
// from which the tests read order and number. A box opened here stays up until the modal observer
// answers it, so the observer has to be set first.
constexpr UINT WM_TEST_LOG = WM_USER + 1;
constexpr UINT WM_TEST_RESULT = WM_USER + 2;
constexpr UINT WM_TEST_BOX = WM_USER + 3;
constexpr UINT IDC_TEST_COMMAND = 4242;

class CBaseLogWnd : public CWnd {
public:
    std::vector<int> m_log;
    int m_nBaseCommands = 0;
    void OnBaseCommand() { ++m_nBaseCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseLogWnd, CWnd)
    ON_COMMAND(IDC_TEST_COMMAND, OnBaseCommand)
END_MESSAGE_MAP()

class CLogWnd : public CBaseLogWnd {
public:
    std::vector<UINT> m_ticks;
    bool m_bSawPostInsideBox = false;

    // A wParam of 0 posts 2 and 3 before it logs 1. The log still reads 0, 1, 2, 3, since a post
    // waits until the handler has returned to a loop.
    LRESULT OnLog(WPARAM wParam, LPARAM)
    {
        m_log.push_back((int)wParam);
        if (wParam == 0) {
            PostMessage(WM_TEST_LOG, 2);
            PostMessage(WM_TEST_LOG, 3);
            m_log.push_back(1);
        }
        return 0;
    }
    LRESULT OnResult(WPARAM wParam, LPARAM lParam) { return (LRESULT)(wParam * 100 + lParam); }
    // Posts a message and then holds a message box open until it has run.
    LRESULT OnBox(WPARAM, LPARAM)
    {
        // Posted before the box opens, and this handler doesn't return until the box closes, so
        // the box's own loop has to deliver it.
        PostMessage(WM_TEST_LOG, 7);
        AfxTestSetModalObserver([this](CModalBox& box) {
            bool bRan = !m_log.empty() && m_log.back() == 7;
            // The turn limit closes the box even if the post never arrives; the flag then stays
            // false and the test fails instead of hanging.
            if (bRan || box.nTurn > 10000) {
                m_bSawPostInsideBox = bRan;
                box.Answer(IDOK);
            }
        });
        AfxMessageBox("wait");
        AfxTestSetModalObserver(nullptr);
        return 0;
    }
    void OnTimer(UINT nIDEvent) { m_ticks.push_back(nIDEvent); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLogWnd, CBaseLogWnd)
    ON_MESSAGE(WM_TEST_LOG, OnLog)
    ON_MESSAGE(WM_TEST_RESULT, OnResult)
    ON_MESSAGE(WM_TEST_BOX, OnBox)
    ON_WM_TIMER()
END_MESSAGE_MAP()

int Count(const std::vector<UINT>& v, UINT id)
{
    int n = 0;
    for (UINT x : v)
        n += x == id;
    return n;
}

// Runs the loop until pred holds (or a generous number of rounds passed).
template <class Pred>
void SpinUntil(Pred pred)
{
    // A round ends once no events are pending, or after about 5 ms. The limit lets a condition
    // that never holds end in a failed expectation.
    for (int i = 0; i < 200000 && !pred(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class CoreMessages : public CoreTest {
protected:
    CLogWnd m_wnd;
};

TEST_F(CoreMessages, SendRunsAtOnceAndPostsRunAfterInPostingOrder)
{
    ControlHost host(&m_wnd);
    EXPECT_EQ(m_wnd.SendMessage(WM_TEST_RESULT, 4, 2), 402);
    m_wnd.SendMessage(WM_TEST_LOG, 0);
    EXPECT_EQ(m_wnd.m_log, (std::vector<int>{0, 1}));
    SpinUntil([&] { return m_wnd.m_log.size() >= 4; });
    EXPECT_EQ(m_wnd.m_log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(CoreMessages, CommandsFindHandlersOfTheBaseClassMap)
{
    ControlHost host(&m_wnd);
    m_wnd.SendMessage(WM_COMMAND, IDC_TEST_COMMAND, 0);
    EXPECT_EQ(m_wnd.m_nBaseCommands, 1);
    EXPECT_FALSE(m_wnd.OnCmdMsg(IDC_TEST_COMMAND + 1, CN_COMMAND, nullptr));
    // Passing a query object asks whether a handler exists, so the result is true while the
    // counter stays at 1.
    FwCmdHandlerQuery query;
    EXPECT_TRUE(m_wnd.OnCmdMsg(IDC_TEST_COMMAND, CN_COMMAND, &query));
    EXPECT_EQ(m_wnd.m_nBaseCommands, 1) << "a query runs nothing";
}

TEST_F(CoreMessages, PostedMessagesRunInsideAModalLoop)
{
    ControlHost host(&m_wnd);
    m_wnd.SendMessage(WM_TEST_BOX);
    EXPECT_TRUE(m_wnd.m_bSawPostInsideBox);
}

TEST_F(CoreMessages, PostingToAWindowlessObjectFails)
{
    CLogWnd lonely;
    EXPECT_FALSE(lonely.PostMessage(WM_TEST_LOG, 5));
    // OnResult would return 1 * 100 + 1 = 101; the 0 shows that no handler ran.
    EXPECT_EQ(lonely.SendMessage(WM_TEST_RESULT, 1, 1), 0);
}

TEST_F(CoreMessages, TimerOfTheSameIdIsReplacedAndTicksGoOnInAModalBox)
{
    ControlHost host(&m_wnd);
    m_wnd.SetTimer(1, 1, nullptr);
    m_wnd.SetTimer(1, 3600 * 1000, nullptr);   // replaces the fast one
    m_wnd.SetTimer(2, 1, nullptr);
    // Start at -1, so both expectations fail if the observer never answers the box.
    int nTicksAtAnswer = -1, nReplacedTicks = -1;
    AfxTestSetModalObserver([&](CModalBox& box) {
        // Timer 2 has the interval the replaced timer had, so three of its ticks give a surviving
        // fast timer 1 time to show itself.
        if (Count(m_wnd.m_ticks, 2) >= 3 || box.nTurn > 100000) {
            nTicksAtAnswer = Count(m_wnd.m_ticks, 2);
            nReplacedTicks = Count(m_wnd.m_ticks, 1);
            box.Answer(IDOK);
        }
    });
    AfxMessageBox("ticks");
    EXPECT_GE(nTicksAtAnswer, 3);
    EXPECT_EQ(nReplacedTicks, 0);
    EXPECT_TRUE(m_wnd.KillTimer(2));
    EXPECT_FALSE(m_wnd.KillTimer(2));
}

TEST_F(CoreMessages, NoTicksAfterTheWindowIsDestroyed)
{
    CLogWnd witness;
    ControlHost host(&m_wnd);
    ControlHost other(&witness);
    m_wnd.SetTimer(5, 1, nullptr);
    witness.SetTimer(6, 1, nullptr);
    // Waits for a first tick, as silence after the destruction would prove nothing about a timer
    // that never ran.
    SpinUntil([&] { return Count(m_wnd.m_ticks, 5) > 0; });
    EXPECT_TRUE(m_wnd.DestroyWindow());
    EXPECT_FALSE(m_wnd.IsWindow());
    size_t before = m_wnd.m_ticks.size();
    // Five ticks of the witness show that the loop still delivers timers while m_wnd stays quiet.
    SpinUntil([&] { return Count(witness.m_ticks, 6) >= 5; });
    EXPECT_EQ(m_wnd.m_ticks.size(), before);
    EXPECT_FALSE(m_wnd.PostMessage(WM_TEST_LOG, 1));
}

}  // namespace
