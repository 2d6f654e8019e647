// The typing form as the program builds it: a course file beside the test
// executable, the application started with a player, the form found
// through the main frame. Keys go to the real edit widgets; the clock, the
// beep and the modal boxes go through the framework's test seams.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/CTypingApp.h"
#include "data/CTypingDoc.h"
#include "framework/qt/FwPeer.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "guide/CHandsButton.h"
#include "guide/CKeyboardButton.h"
#include "guide/CTypingEdit.h"
#include "res/resource.h"
#include "support/CodePage.h"
#include "support/FormCourse.h"
#include "support/Program.h"
#include "typing/CTypingView.h"

namespace fs = std::filesystem;

inline std::string Text(const CWnd& w)
{
    CString s;
    w.GetWindowText(s);
    return std::string(s);
}

struct SeenBox {
    std::string text;
    UINT nType;
    UINT nIDHelp;
};

class FormTest : public ::testing::Test {
protected:
    fs::path m_dir;
    std::vector<SeenBox> m_boxes;                    // message boxes, in order
    std::vector<UINT> m_dialogs;                     // dialog templates, in order
    std::vector<UINT> m_startDialogs;                // those of the start-up
    int m_nAnswer = IDOK;                            // to every message box
    std::function<void(CModalBox&)> m_onDialog;      // dialogs other than player/reminder
    std::function<void()> m_onMessage;               // runs inside each message box
    int m_nBeeps = 0;
    std::int64_t m_now = 1000000;

    // The course used by most tests (support/FormCourse.h).
    static const char* DefaultCourse() { return kFormCourse; }

    virtual const char* Course() const { return DefaultCourse(); }

    void SetUp() override
    {
        char buf[1024];
        AfxGetModuleFileName(buf, sizeof buf);
        m_dir = fs::path(buf).parent_path();
        RemoveFiles();
        std::ofstream(m_dir / "vostrel.dat", std::ios::binary) << G(Course());
        AfxTestSetClock([this]() { return m_now; });
        AfxTestSetBeepHook([this](UINT) { m_nBeeps++; });
        AfxTestSetModalObserver([this](CModalBox& box) { Observe(box); });
        theApp.m_strCmdLine = "";
        ASSERT_TRUE(theApp.InitInstance());
        Pump();
        ASSERT_NE(View(), nullptr);
        QWidget* top = FwWidget(AfxGetMainWnd());
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        m_startDialogs = m_dialogs;
        m_boxes.clear();
        m_dialogs.clear();
    }

    void TearDown() override
    {
        CloseProgram();
        AfxTestSetModalObserver(nullptr);
        AfxTestSetBeepHook(nullptr);
        AfxTestSetClock(nullptr);
        RemoveFiles();
    }

    void RemoveFiles()
    {
        std::error_code ec;
        fs::remove(m_dir / "vostrel.dat", ec);
        fs::remove(m_dir / "vostrel.inf", ec);
        fs::remove(std::string(AfxGetProfilePath()), ec);
    }

    void Observe(CModalBox& box)
    {
        if (box.nTurn != 0)
            return;
        if (box.bMessageBox) {
            m_boxes.push_back({std::string(box.strText), box.nType, box.nIDHelp});
            if (m_onMessage)
                m_onMessage();
            box.Answer(m_nAnswer);
            return;
        }
        m_dialogs.push_back(box.nIDTemplate);
        if (box.nIDTemplate == IDD_PLAYER) {
            CWnd* pName = box.pDialog->GetDlgItem(IDC_PLAYER_NAME);
            ASSERT_NE(pName, nullptr);
            QWidget* w = FwWidget(pName);
            ASSERT_NE(w, nullptr);
            w->setFocus();
            Keys(w, "Ελένη");
            box.Answer(IDOK);
        } else if (m_onDialog && box.nIDTemplate != IDD_REMINDER) {
            m_onDialog(box);
        } else {
            box.Answer(IDOK);
        }
    }

    CTypingView* View() const
    {
        auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        return pFrame ? dynamic_cast<CTypingView*>(pFrame->GetActiveView()) : nullptr;
    }
    CTypingView& V() const { return *View(); }
    PlayerRecord& Player() const { return V().GetDocument()->CurrentPlayer(); }

    QWidget* TypingField() const { return FwWidget(V().m_pTypingEdit); }
    QWidget* DrillField() const { return FwWidget(V().m_pDrillEdit); }
    // The control of the main window that has (or, while a box is up, will
    // get back) the keyboard focus.
    QWidget* FormFocus() const { return FwWidget(AfxGetMainWnd())->focusWidget(); }
    QLineEdit* TypingLine() const { return qobject_cast<QLineEdit*>(TypingField()); }

    // Keys as the learner types them into the typing field (or the hidden
    // drill field); what they post runs only at the next Pump.
    // Letters beyond ASCII go as key events carrying their text, as a Greek
    // keyboard layout delivers them.
    static void Keys(QWidget* w, const char* utf8)
    {
        for (QChar c : QString::fromUtf8(utf8)) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Type(const char* utf8) { Keys(TypingField(), utf8); }
    void TypeDrill(const char* utf8) { Keys(DrillField(), utf8); }
    // One step of a typed line: key, or the text where key is Qt::Key_unknown;
    // a dead acute comes as a press of its own, as a keyboard sends it.
    void Press(Qt::Key key, const char* text)
    {
        if (key == Qt::Key_unknown)
            Type(text);
        else if (key == Qt::Key_Dead_Acute)
            QTest::sendKeyEvent(QTest::Click, TypingField(), key, QString(), Qt::NoModifier);
        else
            QTest::keyClick(TypingField(), key);
    }
    void TypeAndPump(const char* utf8)
    {
        Type(utf8);
        Pump();
    }

    void Click(int nID) { V().SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
    void ClickAndPump(int nID)
    {
        Click(nID);
        Pump();
    }
    void Tick() { V().SendMessage(WM_TIMER, 1, 0); }
    void SetMode(int nMode)
    {
        V().PostMessage(WM_TUTOR_SETMODE, nMode, 0);
        Pump();
    }
    void Select(CComboBox& list, int n) { list.SetCurSel(n); }
    QComboBox* Combo(CComboBox& list) const { return qobject_cast<QComboBox*>(FwWidget(&list)); }
    // The learner picks an item: the list notifies its selection change.
    void Choose(CComboBox& list, int n)
    {
        Combo(list)->setCurrentIndex(n);
        Pump();
    }
    static std::string Str(UINT nID)
    {
        CString s;
        s.LoadString(nID);
        return std::string(s);
    }
    std::string Item(CComboBox& list, int n) const
    {
        QWidget* w = FwWidget(&list);
        auto* combo = qobject_cast<QComboBox*>(w);
        std::string out;
        if (combo)
            AfxUtf8ToCp1253(combo->itemText(n).toStdString(), out);
        return out;
    }
    std::vector<std::string> Items(CComboBox& list) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetCount(); i++)
            out.push_back(Item(list, i));
        return out;
    }
    char HandsChar() const { return V().m_pHands->m_chNext; }
    // The icon the face shows (read through SetIcon, which returns it).
    HICON Mood() const
    {
        HICON h = V().m_stcMood.SetIcon(nullptr);
        V().m_stcMood.SetIcon(h);
        return h;
    }

    // Start at lesson L, position p of the practice lists.
    void StartAt(int nLesson, int nPos)
    {
        Choose(V().m_cmbLesson, nLesson);
        Choose(V().m_cmbExercise, nPos);
        ClickAndPump(IDC_START);
    }
};
