// The whole program from start to end: application start-up, the main
// frame's commands and check marks, the About and reminder boxes, exit.
#include "data/DataFiles.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>

#include "app/CTypingApp.h"
#include "app/CTypingFrame.h"
#include "data/CTypingDoc.h"
#include "framework/help/HelpEngine.h"
#include "framework/qt/FwHelpWindow.h"

namespace {

const char kTitle[] = "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή";

QMenu* OptionsMenu()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* bar = w->findChild<QMenuBar*>())
            for (QAction* a : bar->actions())
                if (a->text() == QString::fromUtf8("&Επιλογές"))
                    return a->menu();
    }
    return nullptr;
}

QAction* MenuItem(QMenu* menu, const char* utf8)
{
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf8(utf8))
            return a;
    return nullptr;
}

class AppTest : public DataFilesTest {
protected:
    QRect m_frameAtReminder, m_reminder;
    LONG m_styleAtReminder = 0;

    void SetUp() override
    {
        DataFilesTest::SetUp();
        theApp.m_strCmdLine = "";
        AcceptName("Νίκος");
    }

    void TearDown() override
    {
        CloseProgram();
        DataFilesTest::TearDown();
    }

    // The player dialog gets the name; the reminder box is measured
    // against the frame it is centred over, then closed.
    void AcceptNameAndMeasureReminder(const char* utf8)
    {
        m_onDialog = [this, utf8](CModalBox& box) {
            if (box.nTurn != 0)
                return;
            if (box.nIDTemplate == IDD_PLAYER)
                TypeName(utf8);
            if (box.nIDTemplate == IDD_REMINDER) {
                RECT r;
                AfxGetMainWnd()->GetWindowRect(&r);
                m_frameAtReminder = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
                m_styleAtReminder = AfxGetMainWnd()->GetWindowLong(GWL_STYLE);
                box.pDialog->GetWindowRect(&r);
                m_reminder = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
            }
            box.Answer(IDOK);
        };
    }

    bool Start()
    {
        if (!AfxGetMainWnd())
            DropDocTemplates();
        EXPECT_TRUE(theApp.InitInstance());
        Pump();
        return AfxGetMainWnd() != nullptr;
    }

    CTypingFrame* Frame() const { return dynamic_cast<CTypingFrame*>(AfxGetMainWnd()); }
    CTypingDoc* Doc() const { return Frame() ? dynamic_cast<CTypingDoc*>(Frame()->GetActiveDocument()) : nullptr; }

    int Count(UINT nIDTemplate) const { return int(std::count(m_dialogs.begin(), m_dialogs.end(), nIDTemplate)); }
};

TEST_F(AppTest, StartAsksThePlayerThenShowsTheFixedFrameAndTheReminder)
{
    AcceptNameAndMeasureReminder("Νίκος");
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_PLAYER, IDD_REMINDER}));
    CTypingFrame* pFrame = Frame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(WindowText(*pFrame), G(kTitle));
    EXPECT_EQ(std::string(pFrame->m_wndStatusBar.GetPaneText(0)), G("Για βοήθεια πιέστε F1"));
    // Screen readers name the status bar and its message pane in Greek too.
    QStatusBar* bar = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !bar)
            bar = w->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->accessibleName(), QString::fromUtf8("Γραμμή κατάστασης"));
    QStringList paneNames;
    for (QLabel* pane : bar->findChildren<QLabel*>())
        paneNames << pane->accessibleName();
    EXPECT_TRUE(paneNames.contains(QString::fromUtf8("Μήνυμα"))) << paneNames.join(", ").toStdString();

    // The reminder came up over the frame after it had taken its fixed size.
    EXPECT_EQ(m_styleAtReminder & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_NE(m_styleAtReminder & WS_BORDER, 0);
    EXPECT_LE((m_reminder.center() - m_frameAtReminder.center()).manhattanLength(), 4);
    RECT r;
    pFrame->GetWindowRect(&r);
    EXPECT_EQ(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), m_frameAtReminder);

    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->m_nCurrentPlayer, 0);
    EXPECT_EQ(std::string(Doc()->CurrentPlayer().name), G("Νίκος"));
    EXPECT_FALSE(fs::exists(m_register));   // written when the program ends
}

// The Exit command asks first; No changes nothing, Yes closes the frame and
// the register is written. The About box comes from the same command map.
TEST_F(AppTest, ExitCommandAsksAndWritesTheRegisterOnYes)
{
    ASSERT_TRUE(Start());
    CWnd* pMain = AfxGetMainWnd();
    pMain->SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    EXPECT_EQ(Count(IDD_ABOUTBOX), 1);

    m_onMessage = [](const SeenMessage&) { return IDNO; };
    pMain->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    Pump();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text), G("Να σταματήσει η εκτέλεση του προγράμματος ;"));
    EXPECT_EQ(m_messages[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(AfxGetMainWnd(), pMain);
    EXPECT_FALSE(fs::exists(m_register));

    m_onMessage = [](const SeenMessage&) { return IDYES; };
    theApp.OnConfirmExit();
    Pump();
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(Register(), RegisterImage({Player(G("Νίκος"))}));
    EXPECT_EQ(LastUser(), "0");
}

// Start-up that does not get through: no main window; the register is
// written back only when it had been loaded.
TEST_F(AppTest, FailedStartEndsWithoutMainWindow)
{
    m_onDialog = [](CModalBox& box) {
        if (box.nTurn == 0)
            box.Answer(IDCANCEL);
    };
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_PLAYER});
    EXPECT_EQ(Register(), std::string(REGISTER_FILE_SIZE, '\0'));
    EXPECT_EQ(LastUser(), "0");

    RemoveAll();
    m_dialogs.clear();
    EXPECT_FALSE(Start());
    EXPECT_TRUE(m_dialogs.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::string(m_messages[0].text),
              G("ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο ") + m_course.string() + G(". Το πρόγραμμα διακόπτεται."));
    EXPECT_FALSE(fs::exists(m_register));
    EXPECT_EQ(LastUser(), "");
}

// The new-document command saves, asks again, and keeps running after Exit
// from the dialog; after Accept the form starts afresh with its reminder.
TEST_F(AppTest, NewDocumentCommandSavesAndAsksAgain)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Doc(), nullptr);
    Doc()->CurrentPlayer().goalSpeed = 150;

    std::string onDisk;
    m_onDialog = [&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        if (box.nIDTemplate == IDD_PLAYER)
            onDisk = Register();
        box.Answer(box.nIDTemplate == IDD_PLAYER ? IDCANCEL : IDOK);
    };
    CWnd* pMain = AfxGetMainWnd();
    pMain->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    Pump();
    EXPECT_EQ(SlotBytes(onDisk, 0), RecordBytes(Player(G("Νίκος"), 80, 150)));
    EXPECT_EQ(AfxGetMainWnd(), pMain);
    EXPECT_EQ(Count(IDD_REMINDER), 1);

    AcceptName("Άννα");
    theApp.OnFileNew();
    Pump();
    EXPECT_EQ(Count(IDD_PLAYER), 3);
    EXPECT_EQ(Count(IDD_REMINDER), 2);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->m_nCurrentPlayer, 1);
    EXPECT_EQ(WindowText(*AfxGetMainWnd()), G(kTitle));
}

// A file on the command line is opened after a normal start, so course,
// register and player are there as always; the reminder comes once.
TEST_F(AppTest, FileOnTheCommandLineOpensAfterANormalStart)
{
    const fs::path file = m_dir / "lesson.typ";
    WriteFile(file, "");
    theApp.m_strCmdLine = file.string().c_str();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count(IDD_PLAYER), 1);
    EXPECT_EQ(Count(IDD_REMINDER), 1);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(std::string(Doc()->GetPathName()), file.string());
    EXPECT_EQ(Doc()->GetExerciseCount(), 4);
    EXPECT_EQ(std::string(Doc()->CurrentPlayer().name), G("Νίκος"));
    // Opening the file discarded the contents: the register was saved.
    EXPECT_EQ(Register(), RegisterImage({Player(G("Νίκος"))}));
    EXPECT_EQ(WindowText(*AfxGetMainWnd()), G(kTitle));
    fs::remove(file);
}

// A file named in Greek in a Greek folder, as a desktop hands it over.
TEST_F(AppTest, FileNamedInGreekOnTheCommandLineOpens)
{
    const fs::path dir = m_dir / fs::u8path("Λήψεις");
    fs::create_directories(dir);
    const fs::path file = dir / fs::u8path("Μάθημα πρώτο.typ");
    WriteFile(file, "");
    theApp.m_strCmdLine = file.string().c_str();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_messages.empty());
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(std::string(Doc()->GetPathName()), file.string());
    EXPECT_EQ(std::string(Doc()->GetTitle()), G("Μάθημα πρώτο.typ"));
    EXPECT_EQ(Count(IDD_REMINDER), 1);
    fs::remove_all(dir);
}

// The mode items carry the view's mode as their check mark each time the
// menu opens.
TEST_F(AppTest, ModeMenuFollowsTheView)
{
    ASSERT_TRUE(Start());
    QMenu* menu = OptionsMenu();
    ASSERT_NE(menu, nullptr);
    QAction* practice = MenuItem(menu, "&Εξάσκηση");
    QAction* exam = MenuItem(menu, "Εξέ&ταση");
    QAction* ranking = MenuItem(menu, "&Κατάταξη....");
    ASSERT_TRUE(practice && exam && ranking);

    auto openMenu = [menu] {
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        menu->hide();
    };
    openMenu();
    EXPECT_TRUE(practice->isChecked());
    EXPECT_FALSE(exam->isChecked());
    EXPECT_TRUE(ranking->isEnabled());

    exam->trigger();
    Pump();
    openMenu();
    EXPECT_FALSE(practice->isChecked());
    EXPECT_TRUE(exam->isChecked());
    EXPECT_TRUE(practice->isEnabled() && exam->isEnabled() && ranking->isEnabled());

    practice->trigger();
    Pump();
    openMenu();
    EXPECT_TRUE(practice->isChecked());
    EXPECT_FALSE(exam->isChecked());
}

// A frame without a view has its status bar and ignores the mode commands.
TEST_F(AppTest, FrameWithoutViewIgnoresItsCommands)
{
    auto* pFrame = static_cast<CTypingFrame*>(RUNTIME_CLASS(CTypingFrame)->CreateObject());
    ASSERT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME));
    EXPECT_TRUE(pFrame->m_wndStatusBar.IsWindow());
    EXPECT_EQ(WindowText(*pFrame), G(kTitle));
    for (UINT id : {ID_PRACTICE, ID_EXAM, ID_RANKING})
        pFrame->SendMessage(WM_COMMAND, id, 0);
    Pump();
    EXPECT_TRUE(m_dialogs.empty());
    pFrame->DestroyWindow();
    Pump();
}

}   // namespace

// A message box is wide enough for its whole caption, set in a title bar's
// bold and larger face with the bar's buttons beside it.
TEST_F(AppTest, MessageBoxCaptionIsNotCut)
{
    ASSERT_TRUE(Start());
    int nWidth = 0;
    QString caption;
    m_onMessage = [&](const SeenMessage&) {
        if (auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            nWidth = mb->width();
            caption = mb->windowTitle();
        }
        return IDNO;
    };
    theApp.OnConfirmExit();
    EXPECT_EQ(caption, QString::fromUtf8(kTitle));
    QFont bar(QStringLiteral("DejaVu Sans"));
    bar.setPixelSize(15);
    bar.setBold(true);
    EXPECT_GE(nWidth, QFontMetrics(bar).horizontalAdvance(caption) + 3 * 32);
}

// The help window speaks Greek, goes back and forward through the topics
// seen, returns to the contents, closes with Esc and uses the program's face.
TEST_F(AppTest, HelpWindowInGreekWithBackForwardContentsAndEsc)
{
    const fs::path help = m_dir / "help-test.hlp";
    const unsigned long form = HID_BASE_RESOURCE + IDD_TYPING_FORM;
    std::string html = "<html><body><h1>Περιεχόμενα</h1><p><a href=\"#HID" + std::to_string(form) + "\">Η φόρμα</a></p>";
    for (int i = 0; i < 80; i++)
        html += "<p>κείμενο " + std::to_string(i) + "</p>";
    html += "<h2 id=\"HID" + std::to_string(form) + "\">Η φόρμα</h2>";
    for (int i = 0; i < 80; i++)
        html += "<p>τέλος " + std::to_string(i) + "</p>";
    WriteFile(help, html + "</body></html>");
    const CString savedHelp = theApp.m_strHelpFilePath;
    theApp.m_strHelpFilePath = help.string().c_str();
    ASSERT_TRUE(Start());

    theApp.OnHelpIndex();
    Pump();
    QWidget* w = FwHelpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Βοήθεια - ") + QString::fromUtf8(kTitle));
    auto* b = w->findChild<QTextBrowser*>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(b->document()->defaultFont().family(), QStringLiteral("DejaVu Sans"));
    auto button = [w](const char* utf8) -> QPushButton* {
        for (QPushButton* p : w->findChildren<QPushButton*>())
            if (p->text() == QString::fromUtf8(utf8))
                return p;
        return nullptr;
    };
    QPushButton* back = button("&Πίσω");
    QPushButton* forward = button("&Εμπρός");
    QPushButton* contents = button("&Περιεχόμενα");
    ASSERT_TRUE(back && forward && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);

    theApp.OnHelp();   // F1 on the form: its topic
    Pump();
    const int nTopic = b->verticalScrollBar()->value();
    EXPECT_GT(nTopic, 0);
    ASSERT_TRUE(back->isEnabled());
    back->click();
    Pump();
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    Pump();
    EXPECT_EQ(b->verticalScrollBar()->value(), nTopic);
    contents->click();
    Pump();
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);

    b->setFocus();
    QTest::keyClick(b, Qt::Key_Escape);
    Pump();
    EXPECT_FALSE(w->isVisible());

    theApp.m_strHelpFilePath = savedHelp;
    fs::remove(help);
}

// The tutor installed under a Greek folder, with an accented one on the way
// and the whole path past 259 bytes: this test runs itself again from such
// a folder, where the data files, the help file beside the program and
// message 146 must all work.
TEST_F(AppTest, ProgramInAGreekFolderFindsItsFilesAndNamesThem)
{
    const std::string dirUtf8 = m_dir.string();   // the file system's bytes: UTF-8
    const bool bInGreekFolder = dirUtf8.find("Λήψεις") != std::string::npos;
    if (!bInGreekFolder) {
        fs::path deep = m_dir / fs::u8path("Λήψεις") / fs::u8path("Café σχολείου");
        while (deep.string().size() <= 300)
            deep /= fs::u8path("Εκμάθηση πληκτρολογίου");
        fs::create_directories(deep);
        char self[4096];
        AfxGetModuleFileName(self, sizeof self);
        const fs::path copy = deep / fs::path(self).filename();
        std::error_code ec;
        fs::create_hard_link(self, copy, ec);
        if (ec)
            fs::copy_file(self, copy, ec);
        ASSERT_FALSE(ec) << ec.message();
        ASSERT_GT(deep.string().size(), 259u);
        QProcess child;
        child.setWorkingDirectory(QString::fromStdString(deep.string()));
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QString::fromStdString(copy.string()),
                    {QStringLiteral("--gtest_filter=AppTest.ProgramInAGreekFolderFindsItsFilesAndNamesThem")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << out.constData();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
        fs::remove_all(m_dir / fs::u8path("Λήψεις"));
        return;
    }

    // In the Greek folder: the missing course is named as it can be read.
    fs::remove(m_course);
    m_onDialog = [](CModalBox& box) {
        if (box.nTurn == 0)
            box.Answer(IDCANCEL);
    };
    EXPECT_FALSE(Start());
    ASSERT_EQ(m_messages.size(), 1u);
    std::string shown = m_course.string();
    shown.replace(shown.find("é"), std::string("é").size(), "e");
    EXPECT_EQ(std::string(m_messages[0].text),
              G("ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο ") + G(shown.c_str()) + G(". Το πρόγραμμα διακόπτεται."));

    // With the course there, the start goes through and the register is
    // written beside the program.
    m_messages.clear();
    WriteCourse("1#0#ασδφ#20\n1#1#ασδφ φδσα\n");
    AcceptName("Νίκος");
    ASSERT_TRUE(Start());
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->GetExerciseCount(), 2);

    // F1 finds the help file beside the program.
    EXPECT_EQ(fs::path(std::string(theApp.m_strHelpFilePath)).parent_path(), m_dir);
    WriteFile(std::string(theApp.m_strHelpFilePath), "<html><body><h1>Περιεχόμενα</h1></body></html>");
    theApp.OnHelpIndex();
    Pump();
    EXPECT_TRUE(m_messages.empty());
    ASSERT_NE(FwHelpWindow(), nullptr);
    EXPECT_TRUE(FwHelpWindow()->isVisible());
    FwHelpClose();

    AfxGetMainWnd()->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(Register(), RegisterImage({Player(G("Νίκος"))}));
}
