// The toolkit's own texts in Greek, from the program's string table: the
// edit fields' context menu, the file dialog with its questions, and the
// table itself.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "framework/afxctrls.h"
#include "framework/afxtest.h"
#include "framework/dlg/FileDialogs.h"
#include "framework/qt/FwToolkitTexts.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions)
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

template <class W>
QStringList Texts(QWidget* parent)
{
    QStringList texts;
    for (W* w : parent->findChildren<W*>())
        if (w->isVisibleTo(parent) && !w->text().isEmpty())
            texts << w->text();
    return texts;
}

// Every text of the table is in the string table: a text left out of
// Strings.cpp would show Qt's English without a word.
TEST(ToolkitTexts, EveryTextHasItsString)
{
    int nCount = 0;
    const FwToolkitText* pTexts = FwToolkitTextTable(&nCount);
    ASSERT_GT(nCount, 0);
    for (int i = 0; i < nCount; ++i) {
        CString s;
        EXPECT_TRUE(s.LoadString(pTexts[i].nID) && !s.IsEmpty())
            << pTexts[i].pszContext << " \"" << pTexts[i].pszSource << "\": string " << pTexts[i].nID;
    }
}

// The menu keeps Qt's access keys and the tab before each shortcut.
TEST(ToolkitTexts, EditContextMenuIsGreek)
{
    QLineEdit edit;
    edit.setText(U("αβγ"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(Texts(menu->actions()),
              (QStringList{U("&Αναίρεση\tCtrl+Z"), U("Ε&πανάληψη\tCtrl+Y"), U("Απο&κοπή\tCtrl+X"),
                           U("Αντι&γραφή\tCtrl+C"), U("Επικό&λληση\tCtrl+V"), U("Διαγραφή"),
                           U("Επιλογή όλων\tCtrl+A")}));
}

// The file dialogs as the framework shows them: Qt's labels and buttons in
// Greek, the program's caption and filter as the program has them.
TEST(ToolkitTexts, FileDialogIsGreekAndKeepsTheProgramsTexts)
{
    struct Case {
        BOOL bOpen;
        const char* caption;
        QStringList buttons;
    } const cases[] = {
        {TRUE, "File Open", {U("Ά&νοιγμα"), U("Άκυρο")}},
        {FALSE, "File Save As", {U("Α&ποθήκευση"), U("Άκυρο")}},
    };
    for (const Case& c : cases) {
        QString caption, filter;
        QStringList labels, buttons;
        AfxTestSetModalObserver([&](CModalBox& box) {
            if (box.nTurn != 0)
                return;
            if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                caption = fd->windowTitle();
                if (auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                    filter = types->currentText();
                labels = Texts<QLabel>(fd);
                buttons = Texts<QPushButton>(fd);
            }
            box.Answer(IDCANCEL);
        });
        CString path;
        if (c.bOpen)
            FwPromptFileName(path, TRUE, nullptr, "");
        else
            AfxPromptSaveFileName(path, "All Files (*.*)", ".csv", "anafora.csv");
        AfxTestSetModalObserver(nullptr);
        EXPECT_EQ(caption, U(c.caption));
        EXPECT_EQ(filter, U("All Files (*.*)"));
        labels.sort();   // by code point: Ό before Α
        EXPECT_EQ(labels, (QStringList{U("Όνομα &αρχείου:"), U("Αναζήτηση σε:"), U("Τύπος αρχείων:")}))
            << c.caption;
        EXPECT_EQ(buttons, c.buttons) << c.caption;
    }
}

// Saving over a file: Qt's question, its placeholder filled with the name.
TEST(ToolkitTexts, ReplaceQuestionKeepsTheFileName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("τάξη.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString question;
    QStringList answers;
    AfxTestSetModalObserver([&](CModalBox& box) {
        if (box.nTurn != 0)
            return;
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(fd, nullptr);
        fd->selectFile(path);
        QTimer::singleShot(0, [&] {
            if (auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = mb->text();
                for (QAbstractButton* b : mb->buttons())
                    answers << b->text();
                mb->reject();   // no: the dialog stays
            }
        });
        static_cast<QDialog*>(fd)->accept();
        box.Answer(IDCANCEL);
    });
    CString chosen;
    EXPECT_FALSE(AfxPromptSaveFileName(chosen, "All Files (*.*)", ".csv", "anafora.csv"));
    AfxTestSetModalObserver(nullptr);
    EXPECT_EQ(question, U("Το τάξη.csv υπάρχει ήδη.\nΘέλετε να αντικατασταθεί;"));
    answers.sort();
    EXPECT_EQ(answers, (QStringList{U("&Ναι"), U("Ό&χι")}));
}

}  // namespace
