// Pictures of every dialog and of the main form, drawn offscreen with the
// real widgets and written to screens/ beside the test for a person to look
// at. Each screen must come up and be drawn; what it looks like is for the
// eye.
#include "data/DataFiles.h"

#include <QImage>
#include <QPixmap>

#include "app/CTypingApp.h"
#include "app/CTypingFrame.h"
#include "framework/qt/FwPeer.h"

namespace {

fs::path ScreensDir()
{
    char buf[260];
    AfxGetModuleFileName(buf, sizeof buf);
    const fs::path dir = fs::path(buf).parent_path() / "screens";
    fs::create_directories(dir);
    return dir;
}

// Saves the widget as screens/<name>.png; the picture must not be empty
// nor a single colour.
void Shoot(QWidget* w, const std::string& name)
{
    ASSERT_NE(w, nullptr) << name;
    const QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull()) << name;
    bool varied = false;
    for (int y = 0; y < img.height() && !varied; y += 3)
        for (int x = 0; x < img.width() && !varied; x += 3)
            varied = img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_TRUE(varied) << name << " is blank";
    EXPECT_TRUE(img.save(QString::fromStdString((ScreensDir() / (name + ".png")).string())));
}

// Every template as a bare dialog of the framework, without the program's
// code behind it.
TEST(Screens, EveryDialogTemplate)
{
    for (UINT id : {IDD_ABOUTBOX, IDD_PLAYER, IDD_GOALS, IDD_REMINDER, IDD_RANKING}) {
        bool shot = false;
        AfxTestSetModalObserver([&](CModalBox& box) {
            if (box.bMessageBox || box.nTurn < 1)
                return;
            Shoot(ModalWidget(), "template_" + std::to_string(id));
            shot = true;
            box.Answer(IDCANCEL);
        });
        CDialog dlg(id);
        dlg.DoModal();
        AfxTestSetModalObserver({});
        EXPECT_TRUE(shot) << "dialog " << id;
    }
}

// The program itself: the player dialog with a register, the reminder over
// the form, the form at rest and with a letter drill running, then About,
// goals and ranking opened from the form and the menu.
class ProgramScreens : public DataFilesTest {
protected:
    void TearDown() override
    {
        CloseProgram();
        DataFilesTest::TearDown();
    }

    // Runs a command that opens one dialog and takes its picture.
    void ShootDialog(CWnd* pTarget, UINT nCmd, UINT nTemplate, const std::string& name)
    {
        bool shot = false;
        m_onDialog = [&](CModalBox& box) {
            if (box.nTurn < 1)
                return;
            if (box.nIDTemplate == nTemplate) {
                Shoot(ModalWidget(), name);
                shot = true;
            }
            box.Answer(IDCANCEL);
        };
        ASSERT_NE(pTarget, nullptr);
        pTarget->SendMessage(WM_COMMAND, nCmd, 0);
        Pump();
        EXPECT_TRUE(shot) << name;
    }
};

TEST_F(ProgramScreens, FormAndDialogs)
{
    WriteCourse("1#0#ασδφ#20\n1#1#ασδφ φδσα αδσφ\n1#1#σας δας φας\n2#0#ξκλ;#20\n2#1#ξκλ; λκξ\n"
                "0#1#Ο σκύλος τρέχει στο λιβάδι.#50\n");
    WriteRegister(RegisterImage({Player(G("Νίκος"), 80, 60, 0, 0, 35), Player(G("Άννα"), 90, 100, 1, 1, 80),
                                 Player(G("Μαρία"), 85, 70, 0, 2, 0)}));
    m_onDialog = [this](CModalBox& box) {
        if (box.nTurn != 1)
            return;
        if (box.nIDTemplate == IDD_PLAYER) {
            Shoot(ModalWidget(), "player");
            TypeName("Άννα");
        }
        if (box.nIDTemplate == IDD_REMINDER) {
            Shoot(ModalWidget(), "reminder");
            Shoot(FwWidget(AfxGetMainWnd()), "form_at_start");
        }
        box.Answer(IDOK);
    };
    theApp.m_strCmdLine = "";
    ASSERT_TRUE(theApp.InitInstance());
    Pump();
    auto* pFrame = dynamic_cast<CTypingFrame*>(AfxGetMainWnd());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(m_dialogs, (std::vector<UINT>{IDD_PLAYER, IDD_REMINDER}));
    CView* pView = pFrame->GetActiveView();
    ASSERT_NE(pView, nullptr);

    pView->SendMessage(WM_COMMAND, IDC_START, 0);
    Pump();
    Shoot(FwWidget(pFrame), "form_running");

    ShootDialog(pView, IDC_GOALS, IDD_GOALS, "goals");
    ShootDialog(pFrame, ID_RANKING, IDD_RANKING, "ranking");
    ShootDialog(pFrame, ID_APP_ABOUT, IDD_ABOUTBOX, "about");
}

}  // namespace
