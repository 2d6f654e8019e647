// The document: the course and the player register for the whole run.
#include "data/CTypingDoc.h"

#include <cstring>

#include "data/CPlayerDlg.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CTypingDoc, CDocument)

BEGIN_MESSAGE_MAP(CTypingDoc, CDocument)
END_MESSAGE_MAP()

static const char kSection[] = "Params";
static const char kLastUser[] = "LastUser";

CTypingDoc::CTypingDoc()
    : m_nCurrentPlayer(0), m_bRegisterLoaded(0)
{
    std::memset(m_players, 0, sizeof m_players);
}

// The entries are released; the register is not saved here (DeleteContents
// has done that when the document lost its last view).
CTypingDoc::~CTypingDoc()
{
    FreeCourseEntries(m_exercises);
}

// The document's own data never goes through the framework's archive.
void CTypingDoc::Serialize(CArchive&)
{
}

void CTypingDoc::DeleteContents()
{
    SaveRegister();
}

BOOL CTypingDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())   // saves the register loaded before
        return FALSE;
    BuildDataPaths();
    if (!LoadCourse())
        return FALSE;
    LoadRegister();

    CPlayerDlg dlg;
    dlg.m_pPlayers = m_players;
    dlg.m_nPlayer = m_nCurrentPlayer;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_nCurrentPlayer = dlg.m_nPlayer;
    return TRUE;
}

// Both data files lie in the executable's directory, whatever the current
// directory is.
void CTypingDoc::BuildDataPaths()
{
    char szModule[4096];   // a folder deep in a home may pass 259 bytes
    szModule[0] = 0;
    AfxGetModuleFileName(szModule, sizeof szModule);
    CString strDrive, strDir;
    AfxSplitPath(szModule, &strDrive, &strDir, nullptr, nullptr);

    CString strName;
    strName.LoadString(IDS_COURSE_FILE);
    m_strCoursePath = AfxMakePath(strDrive, strDir, strName, nullptr);
    strName.LoadString(IDS_REGISTER_FILE);
    m_strRegisterPath = AfxMakePath(strDrive, strDir, strName, nullptr);
}

// A fresh reading replaces the old list only when the file could be read;
// otherwise the entries of the earlier reading stay.
BOOL CTypingDoc::LoadCourse()
{
    CPtrArray fresh;
    if (!ReadCourseFile(m_strCoursePath, fresh)) {
        CString strMessage;
        AfxFormatString1(strMessage, IDS_NO_COURSE, AfxPathForDisplay(m_strCoursePath));
        AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    FreeCourseEntries(m_exercises);
    for (int i = 0; i < fresh.GetSize(); i++)
        m_exercises.Add(fresh.GetAt(i));
    fresh.RemoveAll();
    return TRUE;
}

// A shorter file fills only the leading records; a missing or unreadable
// register is an empty one, and then the profile is not consulted.
void CTypingDoc::LoadRegister()
{
    long nRead = AfxReadFileBytes(m_strRegisterPath, m_players, sizeof m_players);
    if (nRead < 0) {
        std::memset(m_players, 0, sizeof m_players);
    } else {
        m_nCurrentPlayer = static_cast<std::int16_t>(
            AfxGetApp()->GetProfileInt(kSection, kLastUser, 0));
    }
    m_bRegisterLoaded = 1;
}

// The whole register is replaced in one step: a failed save leaves the old
// file whole, says so and keeps the stored slot as it was.
BOOL CTypingDoc::SaveRegister()
{
    if (!m_bRegisterLoaded)
        return TRUE;
    if (!AfxReplaceFileContents(m_strRegisterPath, m_players, sizeof m_players)) {
        AfxMessageBox(IDS_SAVE_FAILED, MB_OK);
        return FALSE;
    }
    AfxGetApp()->WriteProfileInt(kSection, kLastUser, m_nCurrentPlayer);
    return TRUE;
}

// A slot number from the profile may lie outside the register; the record
// behind it is then slot 0's, so nothing reads or writes past the register.
PlayerRecord& CTypingDoc::CurrentPlayer()
{
    int nSlot = m_nCurrentPlayer;
    if (nSlot < 0 || nSlot >= MAX_PLAYERS)
        nSlot = 0;
    return m_players[nSlot];
}
