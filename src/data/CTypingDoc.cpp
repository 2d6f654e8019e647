// The document: the course and the player register for the whole run.
#include "data/CTypingDoc.h"

#include <cerrno>
#include <cstring>

#include "data/CPlayerDlg.h"
#include "data/CRegisterMerge.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CTypingDoc, CDocument)

BEGIN_MESSAGE_MAP(CTypingDoc, CDocument)
END_MESSAGE_MAP()

static const char kSection[] = "Params";
static const char kLastUser[] = "LastUser";
// How long a save waits for other runs saving the same register.
static const int kLockTimeoutMs = 3000;

CTypingDoc::CTypingDoc()
    : m_nCurrentPlayer(0), m_bRegisterLoaded(0), m_bRegisterUnreadable(0)
{
    std::memset(m_players, 0, sizeof m_players);
    std::memset(m_playersRead, 0, sizeof m_playersRead);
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
    const bool bHadPlayer = m_bRegisterLoaded != 0;
    if (!CDocument::OnNewDocument())   // saves the register loaded before
        return FALSE;
    // Where the save put the current player (the profile may not say so,
    // when writing it failed).
    const std::int16_t nCurrent = m_nCurrentPlayer;
    BuildDataPaths();
    if (!LoadCourse())
        return FALSE;
    LoadRegister();

    CPlayerDlg dlg;
    dlg.m_pPlayers = m_players;
    dlg.m_nPlayer = m_nCurrentPlayer;
    if (dlg.DoModal() != IDOK) {
        // Leaving the dialog keeps the player who was current.
        if (bHadPlayer)
            m_nCurrentPlayer = nCurrent;
        return FALSE;
    }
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
        const UINT nID = errno == EFBIG ? IDS_COURSE_TOO_LARGE : IDS_NO_COURSE;
        CString strMessage;
        AfxFormatString1(strMessage, nID, AfxPathForDisplay(m_strCoursePath));
        AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    FreeCourseEntries(m_exercises);
    for (int i = 0; i < fresh.GetSize(); i++)
        m_exercises.Add(fresh.GetAt(i));
    fresh.RemoveAll();
    m_course.Build(m_exercises);
    return TRUE;
}

// A shorter file fills only the leading records; a missing register is an
// empty one, and then the profile is not consulted. A register that exists
// but cannot be read is told, taken as empty and never written over in this
// run (a save would wipe every learner in it). A stored slot that names an
// empty slot (the register was saved, the profile not) counts as none.
void CTypingDoc::LoadRegister()
{
    PlayerRecord fresh[MAX_PLAYERS];
    std::memcpy(fresh, m_players, sizeof fresh);
    m_bRegisterUnreadable = 0;
    long nRead = AfxReadFileBytes(m_strRegisterPath, fresh, sizeof fresh);
    if (nRead < 0) {
        const int nError = errno;
        std::memset(m_players, 0, sizeof m_players);
        if (nError != ENOENT && nError != ENOTDIR) {
            m_bRegisterUnreadable = 1;
            CString strMessage;
            AfxFormatString1(strMessage, IDS_REGISTER_UNREADABLE, AfxPathForDisplay(m_strRegisterPath));
            AfxMessageBox(strMessage, MB_OK);
        }
    } else {
        std::memcpy(m_players, fresh, sizeof m_players);
        std::int16_t nSlot = static_cast<std::int16_t>(AfxGetApp()->GetProfileInt(kSection, kLastUser, 0));
        if (nSlot >= 0 && nSlot < MAX_PLAYERS && m_players[nSlot].name[0] == 0)
            nSlot = 0;
        m_nCurrentPlayer = nSlot;
    }
    std::memcpy(m_playersRead, m_players, sizeof m_playersRead);
    m_bRegisterLoaded = 1;
}

// Other runs may share the register: under a lock, the file is read as it
// is now and this run's changes since its reading are laid over it (the
// current player follows its record). A failed save leaves the old file
// whole, says so and keeps the stored slot as it was.
BOOL CTypingDoc::SaveRegister()
{
    if (!m_bRegisterLoaded)
        return TRUE;
    if (m_bRegisterUnreadable) {
        if (std::memcmp(m_players, m_playersRead, sizeof m_players) == 0)
            return TRUE;   // nothing of this run to keep
        AfxMessageBox(IDS_SAVE_FAILED, MB_OK);
        return FALSE;
    }
    PlayerRecord now[MAX_PLAYERS];
    std::memset(now, 0, sizeof now);
    CRegisterMerge merge;
    CLockedFile file;
    bool bOk = file.Lock(m_strRegisterPath, kLockTimeoutMs) != FALSE;
    if (bOk)
        bOk = file.Read(now, sizeof now) >= 0 || errno == ENOENT;
    if (bOk) {
        merge.Merge(m_playersRead, now, m_players);
        bOk = file.Replace(merge.GetResult(), sizeof now) != FALSE;
    }
    file.Unlock();
    if (!bOk) {
        AfxMessageBox(IDS_SAVE_FAILED, MB_OK);
        return FALSE;
    }
    std::memcpy(m_players, merge.GetResult(), sizeof m_players);
    std::memcpy(m_playersRead, m_players, sizeof m_playersRead);
    const int nSlot = merge.GetNewSlot(m_nCurrentPlayer);
    m_nCurrentPlayer = static_cast<std::int16_t>(nSlot < 0 ? 0 : nSlot);
    if (!merge.AllPlaced())
        AfxMessageBox(IDS_REGISTER_FULL, MB_OK);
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
