// The end of the session (SIGTERM, SIGHUP, SIGINT): the program closes the
// way its close box does, also with a modal box open, so the document gets
// to save what it holds.
#include <QApplication>
#include <QTest>

#include <csignal>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/docview_support.h"

namespace {

using Calls = std::vector<std::string>;

// Waits until the loop has turned the signal into the close.
void PumpUntilClosed()
{
    for (int i = 0; i < 100 && AfxGetMainWnd(); ++i) {
        QTest::qWait(10);
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace

class SessionEndTest : public DocViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEndTest, ClosesTheMainWindowLikeItsCloseBox)
{
    ASSERT_NE(Open(), nullptr);
    DocViewLog().clear();
    raise(GetParam());
    PumpUntilClosed();
    const Calls want = {"CanCloseFrame", "View::OnDestroy", "DeleteContents", "~Doc", "~View", "~Frame"};
    EXPECT_EQ(DocViewLog(), want);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_F(DocViewTest, SessionEndCancelsAnOpenBoxFirst)
{
    ASSERT_NE(Open(), nullptr);
    int nResult = 0;
    bool bRaised = false;
    // The observer raises the signal once the box runs and then leaves it
    // alone: the session's end must close it.
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (!bRaised) {
            bRaised = true;
            raise(SIGTERM);
        }
    });
    nResult = AfxMessageBox("?", MB_YESNO);
    EXPECT_EQ(nResult, IDNO);   // as if cancelled
    DocViewLog().clear();
    PumpUntilClosed();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_NE(std::find(DocViewLog().begin(), DocViewLog().end(), "DeleteContents"), DocViewLog().end());
}
