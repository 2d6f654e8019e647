// Who is typing: the player selection dialog (template 102).
#include "data/CPlayerDlg.h"

#include <cstring>

#include "res/resource.h"

// A slot's name: the bytes up to the terminator, never more than the 29 a
// name may hold (a record without terminator is cut there).
static CString SlotName(const PlayerRecord& rec)
{
    int n = 0;
    while (n < PLAYER_NAME_SIZE - 1 && rec.name[n] != 0)
        n++;
    return CString(rec.name, n);
}

// A name of spaces only is no name.
static bool IsBlank(const CString& s)
{
    for (int i = 0; i < s.GetLength(); i++)
        if (s[i] != ' ')
            return false;
    return true;
}

CPlayerDlg::CPlayerDlg(CWnd* pParent)
    : CDialog(IDD_PLAYER, pParent), m_pPlayers(nullptr), m_nPlayer(0), m_nShownSlot(-1)
{
}

CPlayerDlg::~CPlayerDlg() = default;

void CPlayerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnAccept);
    DDX_Control(pDX, IDC_PLAYER_NAME, m_editName);
    DDX_Control(pDX, IDC_PLAYER_LIST, m_listPlayers);
}

BEGIN_MESSAGE_MAP(CPlayerDlg, CDialog)
    ON_EN_CHANGE(IDC_PLAYER_NAME, OnChangeName)
    ON_LBN_SELCHANGE(IDC_PLAYER_LIST, OnSelChangePlayers)
END_MESSAGE_MAP()

BOOL CPlayerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    // A longer name could not be held by a record.
    m_editName.LimitText(PLAYER_NAME_SIZE - 1);

    // Each item keeps its slot: the list is sorted, and a name need not
    // survive the trip through the field.
    if (m_pPlayers) {
        for (int i = 0; i < MAX_PLAYERS; i++) {
            if (m_pPlayers[i].name[0] == 0)
                continue;
            int nItem = m_listPlayers.AddString(SlotName(m_pPlayers[i]));
            if (nItem != LB_ERR)
                m_listPlayers.SetItemData(nItem, i);
        }
    }
    int nStoredItem = LB_ERR;
    if (m_nPlayer >= 0 && m_nPlayer < MAX_PLAYERS) {
        for (int i = 0; i < m_listPlayers.GetCount(); i++) {
            if (m_listPlayers.GetItemData(i) == m_nPlayer) {
                nStoredItem = i;
                break;
            }
        }
    }
    if (nStoredItem != LB_ERR) {
        m_listPlayers.SetCurSel(nStoredItem);
        ShowItemName(nStoredItem);   // runs OnChangeName
    } else {
        m_editName.SetWindowText("");
        OnChangeName();   // an empty field may not count as a change
    }
    return TRUE;
}

void CPlayerDlg::OnChangeName()
{
    CString strName;
    m_editName.GetWindowText(strName);
    // An empty field is the prefix of every name: it selects none of them.
    if (!strName.IsEmpty())
        m_listPlayers.SelectString(0, strName);
    m_btnAccept.EnableWindow(!IsBlank(strName));
}

void CPlayerDlg::ShowItemName(int nItem)
{
    CString strItem;
    m_listPlayers.GetText(nItem, strItem);
    m_nShownSlot = -1;
    m_editName.SetWindowText(strItem);   // runs OnChangeName
    m_editName.GetWindowText(m_strShownName);
    m_nShownSlot = (int)m_listPlayers.GetItemData(nItem);
}

void CPlayerDlg::OnSelChangePlayers()
{
    int nSel = m_listPlayers.GetCurSel();
    if (nSel == LB_ERR)
        return;
    ShowItemName(nSel);
}

void CPlayerDlg::OnOK()
{
    CString strName;
    m_editName.GetWindowText(strName);
    if (IsBlank(strName) || !m_pPlayers)
        return;   // no empty name enters the register
    if (strName.GetLength() > PLAYER_NAME_SIZE - 1)
        strName = strName.Left(PLAYER_NAME_SIZE - 1);

    // The name taken from the list, untouched since: that item's slot.
    // Otherwise a listed name (case, a capital's tonos and final sigma
    // aside) is the slot its item keeps.
    int nSlot = -1;
    CString strField;
    m_editName.GetWindowText(strField);
    if (m_nShownSlot >= 0 && strField == m_strShownName) {
        nSlot = m_nShownSlot;
    } else {
        int nItem = m_listPlayers.FindStringExact(0, strName);
        if (nItem != LB_ERR)
            nSlot = (int)m_listPlayers.GetItemData(nItem);
    }
    if (nSlot >= 0 && nSlot < MAX_PLAYERS && m_pPlayers[nSlot].name[0] != 0) {
        m_nPlayer = static_cast<std::int16_t>(nSlot);
        CDialog::OnOK();
        return;
    }

    // A new player takes the lowest empty slot with the standard goals.
    for (int i = 0; i < MAX_PLAYERS; i++) {
        PlayerRecord& rec = m_pPlayers[i];
        if (rec.name[0] != 0)
            continue;
        std::memset(rec.name, 0, sizeof rec.name);
        std::memcpy(rec.name, static_cast<LPCSTR>(strName), strName.GetLength());
        rec.goalAccuracy = 80;
        rec.goalSpeed = 60;
        rec.practiceLesson = 0;
        rec.practiceExercise = 0;
        m_nPlayer = static_cast<std::int16_t>(i);
        CDialog::OnOK();
        return;
    }

    // No room: the stored player goes on; a stored slot outside the
    // register stands for slot 0.
    AfxMessageBox(IDS_REGISTER_FULL, MB_OK);
    if (m_nPlayer < 0 || m_nPlayer >= MAX_PLAYERS)
        m_nPlayer = 0;
    CDialog::OnOK();
}
