// The framework's file prompts and save command, the recent-file list in
// the profile, and the help viewer with its help mode.
#include "framework/docview_support.h"

#include <sys/stat.h>

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "framework/qt/FwPeer.h"
#include "framework/help/HelpEngine.h"
#include "framework/qt/FwHelpWindow.h"

#include <QTest>

namespace {

// A path as the framework holds it: the file system's bytes.
CString CpPath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return CString(bytes.constData(), (int)bytes.size());
}

void SendCommand(CWnd* pWnd, UINT nID)
{
    // A high word of 0 and no control handle in lParam make this a menu command, not a control's
    // notification.
    pWnd->SendMessage(WM_COMMAND, (WPARAM)(DWORD)MAKELONG(nID, 0), 0);
}

}  // namespace

TEST_F(DocViewTest, SaveWithoutPathProposesTheTitleWithTheExtensionAndWritesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.typ"));
    ASSERT_NE(Open(), nullptr);
    // Read before the save, which changes the caption; it is compared with the new one at the end.
    const CString caption = [this] { CString s; Frame()->GetWindowText(s); return s; }();
    m_onBox = [&path](CModalBox& box) {
        box.strFileName = CpPath(path);
        box.Answer(IDOK);
    };
    // Emptied so that "Serialize store" below can come from this save alone.
    DocViewLog().clear();
    // Ctrl+S through the frame's accelerators reaches the document's map.
    QTest::keyClick(FwWidget(View()->GetDlgItem(kIdcEdit)), Qt::Key_S, Qt::ControlModifier);
    Pump();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_FALSE(m_boxes[0].bMessageBox);
    EXPECT_EQ(m_boxes[0].strCaption, "File Save As");
    // The hook puts the full path into the box, yet the record must show the name first proposed,
    // so the box has to be recorded before m_onBox runs.
    EXPECT_EQ(m_boxes[0].strFileName, "Typing.typ");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    CDocument* pDoc = m_pTemplate->m_pOnlyDoc;
    EXPECT_EQ(pDoc->GetPathName(), CpPath(path));
    EXPECT_EQ(pDoc->GetTitle(), "saved.typ");
    // The saved file is empty, so its content can't show that the document was serialised; the log
    // entry does.
    EXPECT_NE(std::find(DocViewLog().begin(), DocViewLog().end(), "Serialize store"), DocViewLog().end());
    // The test frame keeps FWS_ADDTOTITLE: the caption names the document.
    CString after;
    Frame()->GetWindowText(after);
    EXPECT_EQ(caption, "Test Frame - Typing");
    EXPECT_EQ(after, "Test Frame - saved.typ");

    // With a path the save asks nothing.
    m_boxes.clear();
    SendCommand(Frame(), ID_FILE_SAVE);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DocViewTest, SaveThatCannotWriteReportsAndKeepsTheDocument)
{
    struct Case {
        int nAnswer;
        const char* pszWant;   // the second box, or none
    };
    // OK leads to two boxes, the file prompt and then the error; Cancel leads to the prompt alone.
    // Both cases use one document, so the second also relies on the first having left it
    // unchanged.
    const Case cases[] = {{IDOK, "Failed to save document."}, {IDCANCEL, nullptr}};
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        m_boxes.clear();
        m_onBox = [&c](CModalBox& box) {
            // The prompt gets a path in a directory that doesn't exist, so the write has to fail.
            // The message box that follows is just dismissed.
            if (!box.bMessageBox)
                box.strFileName = "/nonexistent-dir/x.typ";
            box.Answer(box.bMessageBox ? IDOK : c.nAnswer);
        };
        SendCommand(Frame(), ID_FILE_SAVE_AS);
        ASSERT_EQ(m_boxes.size(), c.pszWant ? 2u : 1u);
        if (c.pszWant) {
            EXPECT_EQ(m_boxes[1].strText, c.pszWant);
        }
        EXPECT_TRUE(m_pTemplate->m_pOnlyDoc->GetPathName().IsEmpty());
        EXPECT_EQ(m_pTemplate->m_pOnlyDoc->GetTitle(), "Typing");
    }
}

TEST_F(DocViewTest, FrameWithoutAddToTitleKeepsItsCaption)
{
    ASSERT_NE(Open(), nullptr);
    // Clears this one bit and keeps the frame's other styles.
    Frame()->SetWindowLong(GWL_STYLE, Frame()->GetWindowLong(GWL_STYLE) & ~FWS_ADDTOTITLE);
    Frame()->SetWindowText("Test Frame");
    // With FWS_ADDTOTITLE still set, the new title would show up in the caption.
    m_pTemplate->m_pOnlyDoc->SetTitle("Other");
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_EQ(caption, "Test Frame");
}

TEST_F(DocViewTest, OpenedFilesEnterTheRecentFileListKeptInTheProfile)
{
    CWinApp* pApp = AfxGetApp();
    // The application object is shared with other tests, so its limit and list are put back at the
    // end.
    const UINT nSavedMax = pApp->m_nMaxMRU;
    const auto savedList = pApp->m_recentFiles;
    QTemporaryDir dir;
    std::vector<CString> paths;
    // a.typ comes twice, so paths[0] and paths[2] are the same file. Opening a, b, a should give
    // the lists a, then b a, then a b, without a second a.
    for (const char* name : {"a.typ", "b.typ", "a.typ"}) {
        QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        paths.push_back(CpPath(path));
    }
    pApp->LoadStdProfileSettings(2);
    // Loading the settings may have brought in entries from the profile; the test starts from an
    // empty list.
    pApp->m_recentFiles.clear();
    for (const CString& p : paths)
        ASSERT_NE(Open(p), nullptr);
    // Newest first, no duplicates, at most the given number.
    const std::vector<CString> want = {paths[0], paths[1]};
    EXPECT_EQ(pApp->m_recentFiles, want);
    // ExitInstance writes the list to the profile. Clearing the list and loading it again shows
    // that the entries come from there and not from memory.
    pApp->ExitInstance();
    pApp->m_recentFiles.clear();
    pApp->LoadStdProfileSettings(2);
    EXPECT_EQ(pApp->m_recentFiles, want);
    EXPECT_EQ(AfxGetPrivateProfileString(AfxGetProfilePath(), "Recent File List", "File1", ""), paths[0]);
    pApp->m_nMaxMRU = nSavedMax;
    pApp->m_recentFiles = savedList;
}

TEST_F(DocViewTest, MissingHelpFileIsReported)
{
    CWinApp* pApp = AfxGetApp();
    pApp->m_strHelpFilePath = "/nonexistent-dir/none.hlp";
    ASSERT_NE(Open(), nullptr);
    for (UINT nCmd : {(UINT)ID_HELP_INDEX, (UINT)ID_HELP}) {
        // Cleared for each command, so that one box means one report.
        m_boxes.clear();
        if (nCmd == ID_HELP_INDEX)
            pApp->OnHelpIndex();
        else
            pApp->OnHelp();
        ASSERT_EQ(m_boxes.size(), 1u) << nCmd;
        EXPECT_TRUE(m_boxes[0].bMessageBox);
        EXPECT_EQ(m_boxes[0].strText, "Failed to launch help.");
        EXPECT_EQ(m_boxes[0].strCaption, "Test Application");
    }
    EXPECT_EQ(FwHelpWindow(), nullptr);
}

// A FIFO in the help file's place is refused at once (never waited on), a
// file far larger than any help file with its own message.
TEST_F(DocViewTest, HelpFileThatIsNoFileOrTooLargeIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath(QStringLiteral("fifo.hlp")).toStdString();
    // Opening a FIFO to read normally waits for a writer, and there is none, so a plain open would
    // hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.filePath(QStringLiteral("big.hlp")).toStdString();
    {
        QFile f(QString::fromStdString(big));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit. Setting the size avoids writing the data, and the block closes
        // the file before the help code looks at it.
        ASSERT_TRUE(f.resize(qint64(AFX_MAX_TEXT_FILE) + 1));
    }
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(Open(), nullptr);
    struct Case {
        std::string path;
        const char* message;
    };
    // /dev/zero opens without waiting but has no end. It gets the same message as the FIFO, since
    // neither is a regular file.
    for (const Case& c : {Case{fifo, "Failed to launch help."}, Case{big, "The file is too large to open."},
                          Case{"/dev/zero", "Failed to launch help."}}) {
        SCOPED_TRACE(c.path);
        pApp->m_strHelpFilePath = c.path.c_str();
        m_boxes.clear();
        pApp->OnHelpIndex();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].strText, c.message);
    }
    EXPECT_EQ(FwHelpWindow(), nullptr);
}

// Writes a help file with the contents at the top, the form's topic below and the Other button's
// topic further down. The tests recognise a topic by its scroll position, so this order matters: 0
// is the contents, and the form's position is smaller than the button's.
class DocViewHelpTest : public DocViewTest {
protected:
    void SetUp() override
    {
        DocViewTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("test.hlp"));
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString html = QStringLiteral("<html><body><h1>Contents</h1>");
        // Enough text to push the next heading out of the first screen, so that reaching it needs
        // scrolling.
        for (int i = 0; i < 60; ++i)
            html += QStringLiteral("<p>filler %1</p>").arg(i);
        html += QStringLiteral("<h2 id=\"HID%1\">The form</h2>").arg(HID_BASE_RESOURCE + kIdrTest);
        for (int i = 0; i < 60; ++i)
            html += QStringLiteral("<p>more %1</p>").arg(i);
        html += QStringLiteral("<h2 id=\"HID%1\">The Other button</h2>").arg(HID_BASE_COMMAND + kIdcOther);
        // Text after the last topic leaves room to scroll its heading up as well.
        for (int i = 0; i < 60; ++i)
            html += QStringLiteral("<p>end %1</p>").arg(i);
        f.write(html.toUtf8() + "</body></html>");
        // Closing flushes the text to disk before the help window reads it.
        f.close();
        AfxGetApp()->m_strHelpFilePath = CpPath(m_path);
    }

    // Null while no help window exists. ScrollPos doesn't check for that, so a test must make sure
    // of the browser first.
    QTextBrowser* Browser() const
    {
        QWidget* w = FwHelpWindow();
        return w ? w->findChild<QTextBrowser*>() : nullptr;
    }
    int ScrollPos() const { return Browser()->verticalScrollBar()->value(); }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(DocViewHelpTest, HelpShowsTheViewsTopicTheContentsAndIsReused)
{
    ASSERT_NE(Open(), nullptr);
    // The same sum that names the form's heading in the help file.
    EXPECT_EQ(View()->GetHelpContext(), HID_BASE_RESOURCE + kIdrTest);
    AfxGetApp()->OnHelpIndex();
    Pump();
    ASSERT_NE(Browser(), nullptr);
    EXPECT_TRUE(FwHelpWindow()->isVisible());
    EXPECT_EQ(ScrollPos(), 0);
    QWidget* first = FwHelpWindow();

    AfxGetApp()->OnHelp();   // F1: the topic of the form
    Pump();
    // The same window object has moved on to the topic; no second one was opened.
    EXPECT_EQ(FwHelpWindow(), first);
    EXPECT_GT(ScrollPos(), 0);
    EXPECT_TRUE(m_boxes.empty());

    // The help window goes with the main window.
    Frame()->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(FwHelpWindow(), nullptr);
}

TEST_F(DocViewHelpTest, F1InADialogShowsItsTopicAboveTheDialog)
{
    ASSERT_NE(Open(), nullptr);
    // The dialog uses the number of the form's resource, so its topic is the form's heading.
    CDialog dlg(kIdrTest);
    bool bShown = false, bModal = false;
    int nScroll = 0;
    AfxTestSetModalObserver([&](CModalBox& box) {
        // The key is pressed on the first turn and the result read from turn 3 on, which leaves
        // the loop time to open and scroll the help window.
        if (box.nTurn == 0) {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_F1);
        } else if (box.nTurn > 2) {
            bShown = FwHelpWindow() && FwHelpWindow()->isVisible();
            // While a dialog is modal, Qt blocks input to other windows, so help has to be
            // application modal itself to be usable above it.
            bModal = bShown && FwHelpWindow()->windowModality() == Qt::ApplicationModal;
            nScroll = Browser() ? ScrollPos() : 0;
            if (FwHelpWindow())
                FwHelpWindow()->close();
            box.Answer(IDCANCEL);
        }
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(bModal);
    EXPECT_GT(nScroll, 0);   // the dialog's topic, not the contents
    // Help asked for from the form afterwards is an ordinary window again.
    AfxGetApp()->OnHelp();
    Pump();
    ASSERT_NE(FwHelpWindow(), nullptr);
    EXPECT_EQ(FwHelpWindow()->windowModality(), Qt::NonModal);
}

TEST_F(DocViewHelpTest, HelpModeShowsTheClickedControlsTopicElseTheWindowsAndEscLeaves)
{
    ASSERT_NE(Open(), nullptr);
    QMainWindow* w = FrameWidget();
    QLabel* pane = w->statusBar()->findChild<QLabel*>();
    QWidget* other = FwWidget(View()->GetDlgItem(kIdcOther));
    QWidget* ok = FwWidget(View()->GetDlgItem(IDOK));
    int nOtherTopic = -1;
    // The Other button must come first: its scroll position is what the OK round compares with.
    for (QWidget* target : {other, ok}) {
        AfxGetApp()->OnContextHelp();
        EXPECT_TRUE(FwHelpInMode());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
        EXPECT_EQ(pane->text(), QStringLiteral("Select an object on which to get Help"));
        // Cleared just before the click, so any entry afterwards would be the button's own
        // command.
        DocViewLog().clear();
        QTest::mouseClick(target, Qt::LeftButton);
        Pump();
        // The click chose a topic and did not press the button.
        EXPECT_TRUE(DocViewLog().empty());
        EXPECT_FALSE(FwHelpInMode());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(pane->text(), QStringLiteral("For Help, press F1"));
        ASSERT_NE(Browser(), nullptr);
        if (target == other) {
            nOtherTopic = ScrollPos();
        } else {   // OK has no topic of its own: the form's, above the Other button's
            EXPECT_LT(ScrollPos(), nOtherTopic);
        }
    }
    // Above 0 means that the button's topic was shown and not the contents; it also gives the
    // comparison for OK its meaning.
    EXPECT_GT(nOtherTopic, 0);

    // Enters the mode once more and leaves it by key. The cursor must be restored on this way out
    // too.
    AfxGetApp()->OnContextHelp();
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_FALSE(FwHelpInMode());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A topic is an element whose id attribute, a word of its own, is HID and
// the number, in either quotes and with blanks about the "="; the window
// scrolls to it. A longer number or an attribute merely ending in "id" is no
// topic, and the page stays at its beginning.
TEST_F(DocViewHelpTest, TopicsAreFoundByTheirIdAttributeHoweverWritten)
{
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* tag;
        bool bTopic;
    };
    // Topic 5 is looked for each time. HID50 merely begins like it, pid merely ends in id, and the
    // last tag never closes its quote.
    const Case cases[] = {
        {"<h2 id=\"HID5\">", true},
        {"<h2 class='x' id = 'HID5' >", true},
        {"<h2\n  id=\n\"HID5\">", true},
        {"<h2 title=\"\xce\xac\" id=\"HID5\">", true},        // a Greek title before it
        {"<h2 id=\"HID7\"><h3 id=\"HID5\">", true},            // the second of two topics
        {"<h2 id=\"HID50\">", false},
        {"<h2 pid=\"HID5\">", false},
        {"<h2 id=\"HID5>", false},
    };
    const QString path = m_dir.filePath(QStringLiteral("topics.hlp"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        QByteArray html = "<html><body><h1>Contents</h1>";
        for (int i = 0; i < 80; ++i)
            html += "<p>filler " + QByteArray::number(i) + "</p>";
        html += QByteArray(c.tag) + "The topic</h2>";
        for (int i = 0; i < 80; ++i)
            html += "<p>more " + QByteArray::number(i) + "</p>";
        // The cases share one file name, and truncating removes the previous page before the new
        // one is written.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(html + "</body></html>");
        f.close();
        // The lookup and the window must agree. FwHelpShowFile succeeds even without the topic and
        // then leaves the page at 0.
        EXPECT_EQ(FwHelpHasTopic(CpPath(path), 5), c.bTopic);
        ASSERT_TRUE(FwHelpShowFile(CpPath(path), 5));
        Pump();
        ASSERT_NE(Browser(), nullptr);
        EXPECT_EQ(ScrollPos() > 0, c.bTopic);
        // Closed so that the next case starts from a new window and not from a page already
        // scrolled.
        FwHelpClose();
        Pump();
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DocViewTest, FileOpenCommandPromptsWithTheTemplatesFilterThenOpens)
{
    CWinApp* pApp = AfxGetApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.typ"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // OnFileOpen finds the document type through the application's template list. The entry is
    // taken off again at the end.
    pApp->AddDocTemplate(m_pTemplate);
    // Cancel comes first, while no document is open, so a null m_pOnlyDoc shows that nothing was
    // opened.
    for (int nAnswer : {IDCANCEL, IDOK}) {
        m_boxes.clear();
        m_onBox = [&path, nAnswer](CModalBox& box) {
            // The name is filled in for Cancel too, so the answer and not an empty name must stop
            // the opening.
            box.strFileName = CpPath(path);
            box.Answer(nAnswer);
        };
        pApp->OnFileOpen();
        Pump();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].strCaption, "File Open");
        CDocument* pDoc = m_pTemplate->m_pOnlyDoc;
        if (nAnswer == IDOK) {
            ASSERT_NE(pDoc, nullptr);
            EXPECT_EQ(pDoc->GetPathName(), CpPath(path));
        } else {
            EXPECT_EQ(pDoc, nullptr);
        }
    }
    pApp->m_templateList.pop_back();
}

TEST_F(DocViewTest, RunEndsWhenTheMainWindowIsDestroyedOrAtOnceWithoutOne)
{
    CWinApp* pApp = AfxGetApp();
    EXPECT_EQ(pApp->Run(), 0);   // no main window: no loop
    ASSERT_NE(Open(), nullptr);
    // Posted, not sent, so the window closes inside the loop of the Run below. Sent, it would be
    // gone before Run began.
    ASSERT_TRUE(Frame()->PostMessage(WM_CLOSE));
    EXPECT_EQ(pApp->Run(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    const auto& log = DocViewLog();
    // The document's destructor has run, so closing the frame took the document with it.
    EXPECT_NE(std::find(log.begin(), log.end(), "~Doc"), log.end());
    // Later boxes still run their own loops.
    m_boxes.clear();
    // The end of Run must not linger as a quit request that would close later boxes at once or
    // keep them from opening.
    AfxMessageBox("After the loop");
    EXPECT_EQ(m_boxes.size(), 1u);
}
