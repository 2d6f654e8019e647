// Shared by the data and app tests: the data files beside the test
// executable, the profile, register images and a modal-box script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/CPlayerDlg.h"
#include "data/PlayerRecord.h"
#include "framework/afxtest.h"
#include "framework/afxwin.h"
#include "res/resource.h"
#include "support/CodePage.h"
#include "support/Program.h"

namespace fs = std::filesystem;

inline PlayerRecord Player(const std::string& name, short acc = 80, short speed = 60,
                           short lesson = 0, short exercise = 0, short score = 0)
{
    PlayerRecord r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(r.name, name.data(), std::min<std::size_t>(name.size(), sizeof r.name));
    r.goalAccuracy = acc;
    r.goalSpeed = speed;
    r.practiceLesson = lesson;
    r.practiceExercise = exercise;
    r.examScore = score;
    return r;
}

// A whole register image, every byte zero but the given leading recs.
inline std::string RegisterImage(const std::vector<PlayerRecord>& recs)
{
    std::string img(REGISTER_FILE_SIZE, '\0');
    for (std::size_t i = 0; i < recs.size(); i++)
        std::memcpy(&img[i * sizeof(PlayerRecord)], &recs[i], sizeof(PlayerRecord));
    return img;
}

inline std::string SlotBytes(const std::string& img, int slot)
{
    return img.substr(slot * sizeof(PlayerRecord), sizeof(PlayerRecord));
}

inline std::string RecordBytes(const PlayerRecord& r)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The modal dialog on screen (the observer runs inside its loop).
inline QWidget* ModalWidget()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QDialog"))
            last = w;
    return last;
}

// Types into the name field of the dialog on screen, as the user would,
// after clearing it.
inline void TypeName(const char* utf8)
{
    QWidget* dlg = ModalWidget();
    ASSERT_NE(dlg, nullptr);
    QLineEdit* edit = dlg->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Greek letters have no key code of their own: each goes as a key event
    // carrying its text, as a Greek keyboard layout delivers it.
    for (QChar ch : QString::fromUtf8(utf8)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

struct SeenMessage {
    CString text;
    UINT type;
};

inline std::string WindowText(const CWnd& w)
{
    CString s;
    w.GetWindowText(s);
    return std::string(s);
}

inline std::string ItemText(const CListBox& list, int index)
{
    CString s;
    list.GetText(index, s);
    return std::string(s);
}

// The data files beside the test executable and the profile, created and
// removed around each test. Message boxes are answered OK and recorded;
// dialogs go to the test's script by template number.
class DataFilesTest : public ::testing::Test {
protected:
    fs::path m_dir, m_course, m_register, m_profile;
    std::vector<SeenMessage> m_messages;
    std::vector<UINT> m_dialogs;   // templates shown, in order
    std::function<void(CModalBox&)> m_onDialog;
    std::function<int(const SeenMessage&)> m_onMessage;   // answer; IDOK if empty

    void SetUp() override
    {
        char buf[4096];   // the tests also run from deep folders
        AfxGetModuleFileName(buf, sizeof buf);
        m_dir = fs::path(buf).parent_path();
        m_course = m_dir / "vostrel.dat";
        m_register = m_dir / "vostrel.inf";
        m_profile = std::string(AfxGetProfilePath());
        RemoveAll();
        WriteCourse("1#0#ασδφ#20\n1#1#ασδφ φδσα\n2#1#ξκλ;\n0#1#κείμενο#5\n");
        AfxTestSetModalObserver([this](CModalBox& box) { Observe(box); });
    }

    void TearDown() override
    {
        AfxTestSetModalObserver(nullptr);
        RemoveAll();
    }

    void RemoveAll()
    {
        std::error_code ec;
        if (fs::exists(m_register, ec))
            fs::permissions(m_register, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_register, ec);
        fs::remove(m_course, ec);
        fs::remove(m_profile, ec);
    }

    void Observe(CModalBox& box)
    {
        if (box.bMessageBox) {
            SeenMessage m{box.strText, box.nType};
            m_messages.push_back(m);
            box.Answer(m_onMessage ? m_onMessage(m) : IDOK);
            return;
        }
        if (box.nTurn == 0)
            m_dialogs.push_back(box.nIDTemplate);
        if (box.nTurn > 200) {
            ADD_FAILURE() << "dialog " << box.nIDTemplate << " stayed open";
            box.Answer(IDCANCEL);
        } else if (m_onDialog) {
            m_onDialog(box);   // every turn; scripts mostly act on turn 0
        } else if (box.nTurn == 0) {
            box.Answer(IDOK);
        }
    }

    // The player dialog's script: the name is typed, then Accept; other
    // dialogs are closed with OK.
    void AcceptName(const char* utf8)
    {
        m_onDialog = [utf8](CModalBox& box) {
            if (box.nTurn != 0)
                return;
            if (box.nIDTemplate == IDD_PLAYER)
                TypeName(utf8);
            box.Answer(IDOK);
        };
    }

    void WriteCourse(const char* utf8) { WriteFile(m_course, G(utf8)); }
    void WriteRegister(const std::string& bytes) { WriteFile(m_register, bytes); }

    static void WriteFile(const fs::path& p, const std::string& bytes)
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), bytes.size());
    }

    static std::string ReadFile(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string Register() const { return ReadFile(m_register); }

    // [Params] LastUser as written, or "" when it never was.
    std::string LastUser() const
    {
        return std::string(AfxGetPrivateProfileString(AfxGetProfilePath(), "Params", "LastUser", ""));
    }
    void SetLastUser(const char* value)
    {
        AfxWritePrivateProfileString(AfxGetProfilePath(), "Params", "LastUser", value);
    }
};
