// A run of the document on the register beside this program, for the tests
// that start several runs at once or run one as another user.
//
//   register_driver rounds NAME N
//       N new-document sequences: each chooses NAME in the player dialog
//       (entered when new), adds 1 to its exam score and saves; prints
//       "saved <score>" after every save that succeeded.
//   register_driver session NAME SPEED
//       one start: chooses NAME, sets its speed goal to SPEED, ends (the
//       document saves as it does at the end of the program); prints the
//       text of every message box and "current <slot>".
//
// Names and messages are UTF-8 on the command line and the output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/CPlayerDlg.h"
#include "data/CTypingDoc.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "res/resource.h"

namespace {

CWinApp s_app;   // the profile lives with an application object

std::string g_name;   // code page 1253

void Observe(CModalBox& box)
{
    if (box.nTurn != 0)
        return;
    if (box.bMessageBox) {
        std::printf("message %s\n", AfxCp1253ToUtf8(box.strText.Str()).c_str());
        std::fflush(stdout);
        box.Answer(IDOK);
        return;
    }
    if (auto* dlg = dynamic_cast<CPlayerDlg*>(box.pDialog))
        dlg->m_editName.SetWindowText(g_name.c_str());
    box.Answer(IDOK);
}

int Usage()
{
    std::fprintf(stderr, "usage: register_driver rounds NAME N | session NAME SPEED\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || !AfxUtf8ToCp1253(argv[2], g_name))
        return Usage();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxSetResourceTable(TutorResources());
    AfxWinInit(argc, argv);
    AfxTestSetModalObserver(Observe);

    CTypingDoc* doc = static_cast<CTypingDoc*>(RUNTIME_CLASS(CTypingDoc)->CreateObject());
    const std::string mode = argv[1];
    const int n = std::atoi(argv[3]);
    int status = 0;
    if (mode == "rounds") {
        for (int round = 0; round < n; round++) {
            if (!doc->OnNewDocument()) {
                status = 1;
                break;
            }
            PlayerRecord& rec = doc->CurrentPlayer();
            rec.examScore = static_cast<std::int16_t>(rec.examScore + 1);
            rec.practiceExercise = static_cast<std::int16_t>(round);
            if (doc->SaveRegister()) {
                std::printf("saved %d\n", doc->CurrentPlayer().examScore);
                std::fflush(stdout);
            }
        }
    } else if (mode == "session") {
        if (doc->OnNewDocument()) {
            doc->CurrentPlayer().goalSpeed = static_cast<std::int16_t>(n);
        } else {
            status = 1;
        }
        doc->DeleteContents();   // the end of the program
        std::printf("current %d\n", doc->m_nCurrentPlayer);
    } else {
        return Usage();
    }
    doc->m_bRegisterLoaded = 0;
    delete doc;
    return status;
}
