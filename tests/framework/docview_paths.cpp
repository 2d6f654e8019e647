// File names as the file system has them: documents, the save prompt and
// the help file in Greek and accented folders, paths shown in messages,
// the file named on the command line.
#include "framework/docview_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "framework/qt/FwPeer.h"
#include "framework/help/HelpEngine.h"
#include "framework/qt/FwHelpWindow.h"

namespace {

CString FsPath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return CString(bytes.constData(), (int)bytes.size());
}

bool Touch(const QString& path, const QByteArray& contents = QByteArray())
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}

// Folders a learner meets: Greek, accented Latin, and one so deep that the
// whole path passes 259 bytes.
struct FolderCase {
    const char* label;
    QString folder;   // below the temporary directory
};

std::vector<FolderCase> Folders()
{
    QString deep;
    while (QFile::encodeName(deep).size() < 300)
        deep += QString::fromUtf8("Εκμάθηση πληκτρολογίου/");
    return {
        {"greek", QString::fromUtf8("Λήψεις/σχολείο")},
        {"latin accents", QString::fromUtf8("Téléchargements/Zoë")},
        {"deep", deep + QString::fromUtf8("τάξη")},
    };
}

}  // namespace

TEST(PathDisplay, PathsShowInTheCodePageAsFarAsItGoes)
{
    struct Case {
        const char* path;   // the file system's bytes (UTF-8)
        const char* shown;  // UTF-8 of the code-page-1253 text
    } cases[] = {
        {"/home/nikos/vostrel.dat", "/home/nikos/vostrel.dat"},
        {"/home/σχολείο/Λήψεις/vostrel.dat", "/home/σχολείο/Λήψεις/vostrel.dat"},
        {"/home/ΆΈΉΊΌΎΏ ΐΰϊϋ/x", "/home/ΆΈΉΊΌΎΏ ΐΰϊϋ/x"},
        {"/srv/Téléchargements/café.typ", "/srv/Telechargements/cafe.typ"},
        {"/srv/ἀρχεῖα/ὦ.typ", "/srv/αρχεια/ω.typ"},   // polytonic: the letters without breathings
        {"/srv/Москва/x", "/srv/\?\?\?\?\?\?/x"},
        {"/srv/a\nb", "/srv/a?b"},
        {"/srv/\xff\xfe.typ", "/srv/??.typ"},           // bytes that are no UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(AfxPathForDisplay(c.path)), std::string(CpString(c.shown))) << c.path;
}

TEST_F(DocViewTest, DocumentsOpenAndSaveInGreekAndAccentedFoldersAndShowTheirNames)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const FolderCase& c : Folders()) {
        const QString dir = tmp.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(dir)) << c.label;
        const QString path = dir + QString::fromUtf8("/μάθημα.typ");
        ASSERT_TRUE(Touch(path)) << c.label;
        m_boxes.clear();
        CDocument* pDoc = Open(FsPath(path));
        ASSERT_NE(pDoc, nullptr) << c.label;
        EXPECT_TRUE(m_boxes.empty()) << c.label;
        EXPECT_EQ(pDoc->GetPathName(), FsPath(path)) << c.label;
        EXPECT_EQ(pDoc->GetTitle(), CpString("μάθημα.typ")) << c.label;

        // A file that is not there is named in the message as it can be read.
        const QString missing = dir + QString::fromUtf8("/Άσκηση é.typ");
        m_boxes.clear();
        EXPECT_EQ(Open(FsPath(missing)), nullptr) << c.label;
        ASSERT_EQ(m_boxes.size(), 1u) << c.label;
        QString shown = missing;
        shown.replace(QString::fromUtf8("é"), QStringLiteral("e"))
            .replace(QString::fromUtf8("ë"), QStringLiteral("e"));
        EXPECT_EQ(Q(m_boxes[0].strText), shown + QStringLiteral("\nCannot find this file.")) << c.label;
    }
}

// The save prompt answered through the toolkit's own dialog, as a person
// would: the file lands under the name chosen, in the folder chosen.
TEST_F(DocViewTest, SaveAsWritesTheFileNamedInTheDialog)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const FolderCase& c : Folders()) {
        const QString dir = tmp.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(dir)) << c.label;
        const QString path = dir + QString::fromUtf8("/café Ελένη.typ");
        ASSERT_NE(Open(), nullptr);
        bool bAnswered = false;
        m_onBox = [&](CModalBox& box) {
            if (box.bMessageBox) {
                box.Answer(IDOK);
                return;
            }
            if (bAnswered)
                return;
            auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!fd)
                return;
            bAnswered = true;
            fd->selectFile(path);
            static_cast<QDialog*>(fd)->accept();   // its own accept: checks and takes the name
        };
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
        Pump();
        m_onBox = nullptr;
        EXPECT_TRUE(bAnswered) << c.label;
        EXPECT_TRUE(QFileInfo::exists(path)) << c.label;
        CDocument* pDoc = m_pTemplate->m_pOnlyDoc;
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(pDoc->GetPathName(), FsPath(path)) << c.label;
        EXPECT_EQ(pDoc->GetTitle(), CpString("cafe Ελένη.typ")) << c.label;
    }
}

TEST_F(DocViewTest, HelpOpensFromGreekAndAccentedFolders)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_NE(Open(), nullptr);
    for (const FolderCase& c : Folders()) {
        const QString dir = tmp.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(dir)) << c.label;
        const QString path = dir + QString::fromUtf8("/βοήθεια.hlp");
        ASSERT_TRUE(Touch(path, QString::fromUtf8("<html><body><h1>Περιεχόμενα</h1></body></html>").toUtf8()));
        AfxGetApp()->m_strHelpFilePath = FsPath(path);
        m_boxes.clear();
        AfxGetApp()->OnHelpIndex();
        Pump();
        EXPECT_TRUE(m_boxes.empty()) << c.label;
        ASSERT_NE(FwHelpWindow(), nullptr) << c.label;
        auto* b = FwHelpWindow()->findChild<QTextBrowser*>();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->toPlainText().contains(QString::fromUtf8("Περιεχόμενα"))) << c.label;
        FwHelpClose();
        Pump();
    }
}

// The toolkit's own options are the toolkit's; what is left names the file,
// byte for byte.
TEST(CommandLine, ToolkitOptionsAreNoFileName)
{
    struct Case {
        std::vector<const char*> args;   // after the program's name
        const char* cmdLine;
    } cases[] = {
        {{}, ""},
        {{"/home/σχολείο/μάθημα.typ"}, "/home/σχολείο/μάθημα.typ"},
        {{"-style", "fusion", "μάθημα.typ"}, "μάθημα.typ"},
        {{"-platform", "xcb", "--style=fusion", "-reverse", "/home/Zoë/α β.typ"}, "/home/Zoë/α β.typ"},
        {{"-stylesheet", "x.qss", "-qwindowtitle", "T", "-session", "s1"}, ""},
        {{"Μάθημα", "πρώτο.typ"}, "Μάθημα πρώτο.typ"},   // a name the shell split at its space
        {{"-x.typ"}, "-x.typ"},                            // no option of the toolkit
    };
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(pApp, nullptr);
    const CString saved[] = {pApp->m_strCmdLine, pApp->m_strAppName, pApp->m_strHelpFilePath,
                             pApp->m_strProfileName};
    for (const Case& c : cases) {
        std::vector<std::string> store = {"vostrel"};
        for (const char* a : c.args)
            store.emplace_back(a);
        std::vector<char*> argv;
        for (std::string& s : store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        ASSERT_TRUE(AfxWinInit((int)store.size(), argv.data()));
        EXPECT_EQ(std::string(pApp->m_strCmdLine), std::string(c.cmdLine)) << c.cmdLine;
    }
    pApp->m_strCmdLine = saved[0];
    pApp->m_strAppName = saved[1];
    pApp->m_strHelpFilePath = saved[2];
    pApp->m_strProfileName = saved[3];
}
