// Who is typing: the player selection dialog (template 102).
#pragma once

#include "framework/afxwin.h"
#include "data/PlayerRecord.h"

class CPlayerDlg : public CDialog {
public:
    explicit CPlayerDlg(CWnd* pParent = nullptr);
    ~CPlayerDlg() override;

    CButton m_btnAccept;
    CEdit m_editName;
    CListBox m_listPlayers;
    PlayerRecord* m_pPlayers;
    std::int16_t m_nPlayer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeName();
    void OnSelChangePlayers();
    DECLARE_MESSAGE_MAP()

private:
    // Puts the name of the item into the field and remembers the item's
    // slot while the field shows it (a name may hold bytes the field cannot).
    void ShowItemName(int nItem);
    int m_nShownSlot;          // slot of the name put into the field, -1 none
    CString m_strShownName;    // the field's text just after that
};
