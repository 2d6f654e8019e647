// The single-document template's new-document and open sequences, and the
// shutdown order, as the recording document, frame and view see them.
#include "framework/docview_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Calls = std::vector<std::string>;

namespace {
// Checks the exact order in which a recording document, frame and view are called, by comparing
// the shared DocViewLog() with expected lists. Tests go through Open(), setting Switches()
// beforehand where a step is to fail, and then look at the message boxes in m_boxes and at what is
// left: the template's m_pOnlyDoc and AfxGetMainWnd(). The log keeps growing until it is cleared,
// so a test that studies a later phase empties it first. A new document gets its title before
// OnNewDocument, an opened one only after its file has been read.
const Calls kFirstNew = {"Doc()", "View()", "Frame::OnCreate", "SetTitle Typing", "OnNewDocument",
                         "DeleteContents", "OnInitialUpdate main"};
}

TEST_F(DocViewTest, FirstNewDocumentMakesDocumentFrameAndViewThenShowsTheMainWindow)
{
    CDocument* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    // OnNewDocument is logged bare here, but as "OnNewDocument visible main" once a frame is up:
    // the added words tell the frame's state at the moment of the call.
    EXPECT_EQ(DocViewLog(), kFirstNew);
    // Before the initial update the frame was neither shown nor the main window.
    EXPECT_EQ(AfxGetMainWnd(), Frame());
    EXPECT_TRUE(Frame()->IsWindowVisible());
    EXPECT_EQ(pDoc->GetTitle(), "Typing");
    EXPECT_EQ(View()->GetDocument(), pDoc);
    EXPECT_EQ(View()->GetParent(), Frame());
    EXPECT_EQ(Frame()->GetActiveDocument(), pDoc);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DocViewTest, FirstNewDocumentRefusedDestroysFrameAndViewAndDeletesTheDocument)
{
    Switches().bNewDocResult = false;
    EXPECT_EQ(Open(), nullptr);
    // The view's window goes first, then the document, and only then the view and frame objects.
    // Their destructors therefore run when the document is already gone.
    const Calls want = {"Doc()", "View()", "Frame::OnCreate", "SetTitle Typing", "OnNewDocument",
                        "View::OnDestroy", "DeleteContents", "~Doc", "~View", "~Frame"};
    EXPECT_EQ(DocViewLog(), want);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_pTemplate->m_pOnlyDoc, nullptr);
    // A hidden main window or a visible window of another kind passes; only a main window still on
    // screen fails.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMainWindow*>(w) && w->isVisible());
}

TEST_F(DocViewTest, LaterNewDocumentsReuseDocumentAndFrame)
{
    struct Case {
        bool bResult;
        Calls want;
    };
    // Neither row constructs anything. The refused one stops after OnNewDocument, with no
    // DeleteContents and no initial update, though the title has been set by then.
    const Case cases[] = {
        {true, {"SetTitle Typing", "OnNewDocument visible main", "DeleteContents", "OnInitialUpdate main"}},
        {false, {"SetTitle Typing", "OnNewDocument visible main"}},
    };
    CDocument* pFirst = Open();
    ASSERT_NE(pFirst, nullptr);
    CFrameWnd* pFrame = Frame();
    for (const Case& c : cases) {
        DocViewLog().clear();
        Switches().bNewDocResult = c.bResult;
        CDocument* pDoc = Open();
        // Null here means that the request failed, not that there is no document.
        EXPECT_EQ(pDoc, c.bResult ? pFirst : nullptr);
        EXPECT_EQ(DocViewLog(), c.want);
        // Refused or not, the one document and frame stay.
        EXPECT_EQ(m_pTemplate->m_pOnlyDoc, pFirst);
        EXPECT_EQ(Frame(), pFrame);
        EXPECT_EQ(AfxGetMainWnd(), pFrame);
        EXPECT_TRUE(pFrame->IsWindowVisible());
    }
}

TEST_F(DocViewTest, FrameThatCannotBeCreatedReportsAndLeavesNothing)
{
    Switches().bFailFrameCreate = true;
    EXPECT_EQ(Open(), nullptr);
    // An assertion, not an expectation, because the next line indexes the first box.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].strText, "Failed to create empty document.");
    EXPECT_EQ(m_pTemplate->m_pOnlyDoc, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // Only presence is checked, not order. The missing SetTitle shows that the sequence stopped
    // before the document was named.
    const Calls& log = DocViewLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "~Doc"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "~Frame"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "SetTitle Typing"), log.end());
}

TEST_F(DocViewTest, OpenPathReadsTheFileAndTakesItsNameFirstTimeAndLater)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.typ"));
    QFile f(path);
    // Opening for writing creates the file; it can stay empty, since only the call to Serialize is
    // checked, not what it reads.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const CString cpath = CpString(path.toUtf8().constData());

    CDocument* pDoc = Open(cpath);
    ASSERT_NE(pDoc, nullptr);
    // The document is emptied before the load and takes the file's name after it, and no
    // OnNewDocument appears.
    const Calls first = {"Doc()", "View()", "Frame::OnCreate", "DeleteContents", "Serialize load",
                         "SetTitle lesson.typ", "OnInitialUpdate main"};
    EXPECT_EQ(DocViewLog(), first);
    EXPECT_EQ(pDoc->GetPathName(), cpath);
    // Fails only if the recent list is empty although m_nMaxMRU allows entries; with a limit of 0
    // an empty list passes.
    ASSERT_FALSE(AfxGetApp()->m_recentFiles.empty() && AfxGetApp()->m_nMaxMRU > 0);

    DocViewLog().clear();
    // The path is the one already open, yet the file is read again, into the same document object.
    EXPECT_EQ(Open(cpath), pDoc);
    const Calls again = {"DeleteContents", "Serialize load", "SetTitle lesson.typ", "OnInitialUpdate main"};
    EXPECT_EQ(DocViewLog(), again);
}

TEST_F(DocViewTest, OpenPathOfAMissingFileReportsItAndLeavesNoDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.typ"));
    const CString cpath = CpString(path.toUtf8().constData());
    EXPECT_EQ(Open(cpath), nullptr);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].strText, cpath + "\nCannot find this file.");
    EXPECT_EQ(m_pTemplate->m_pOnlyDoc, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    const Calls& log = DocViewLog();
    // The file must be found missing before any loading starts.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Serialize load"), log.end());
}

// Only a regular file the program may read opens: a folder or a FIFO in its
// place is not found, a file it may not read (never so for root) fails.
TEST_F(DocViewTest, OpenPathThatIsNoReadableFileReportsItAndLeavesNoDocument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The POSIX calls below take bytes, so the names are encoded as the file system expects.
    const QByteArray folder = QFile::encodeName(dir.filePath(QStringLiteral("folder.typ")));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.typ")));
    const QByteArray locked = QFile::encodeName(dir.filePath(QStringLiteral("locked.typ")));
    ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so its kind has to be
    // noticed before such an open or the test would hang.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    {
        QFile file(QFile::decodeName(locked));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Mode 0 takes away every permission, the owner's too. The block above has closed the file by
    // now.
    ASSERT_EQ(chmod(locked.constData(), 0), 0);
    struct Case {
        CString path;
        CString want;
    };
    std::vector<Case> cases = {{folder.constData(), CString(folder.constData()) + "\nCannot find this file."},
                               {fifo.constData(), CString(fifo.constData()) + "\nCannot find this file."}};
    // Permission bits do not stop root, who could read the file, so the case is added only for
    // other users.
    if (geteuid() != 0)
        cases.push_back({locked.constData(), "Failed to open document."});
    for (const Case& c : cases) {
        // Boxes and log are emptied for each path, so the single box and the missing load belong
        // to this path alone.
        m_boxes.clear();
        DocViewLog().clear();
        EXPECT_EQ(Open(c.path), nullptr) << (LPCSTR)c.path;
        ASSERT_EQ(m_boxes.size(), 1u) << (LPCSTR)c.path;
        EXPECT_EQ(m_boxes[0].strText, c.want);
        EXPECT_EQ(m_pTemplate->m_pOnlyDoc, nullptr) << (LPCSTR)c.path;
        const Calls& log = DocViewLog();
        EXPECT_EQ(std::find(log.begin(), log.end(), "Serialize load"), log.end()) << (LPCSTR)c.path;
    }
}

TEST_F(DocViewTest, ClosingTheMainWindowDestroysTheViewBeforeTheDocumentCloses)
{
    ASSERT_NE(Open(), nullptr);
    DocViewLog().clear();
    QMainWindow* w = FrameWidget();
    ASSERT_NE(w, nullptr);
    w->close();   // the close box
    Pump();
    // CanCloseFrame comes first, while everything still exists. The view's window is destroyed
    // before DeleteContents, so no live view window can show a document that is being emptied.
    const Calls want = {"CanCloseFrame", "View::OnDestroy", "DeleteContents", "~Doc", "~View", "~Frame"};
    EXPECT_EQ(DocViewLog(), want);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_pTemplate->m_pOnlyDoc, nullptr);
}
