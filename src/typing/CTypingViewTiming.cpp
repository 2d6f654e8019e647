// The typing form: the clock tick that refreshes the elapsed time, the
// accuracy, the speed and the face while an attempt's clock runs.
#include "typing/CTypingView.h"

#include <cstdint>

#include "data/AttemptStats.h"
#include "data/CTypingDoc.h"
#include "res/resource.h"

// What a screen reader says of the face at each level.
CString CTypingView::MoodName(int nLevel)
{
    if (nLevel < 1 || nLevel > 3)
        nLevel = 2;
    CString strName;
    strName.LoadString(IDS_NAME_MOOD1 + nLevel - 1);
    return strName;
}

void CTypingView::OnTimer(UINT nIDEvent)
{
    if (m_bTiming) {
        const std::uint32_t now = (std::uint32_t)AfxGetClockSeconds();
        m_spanElapsed = CTimeSpan((LONG)(std::int32_t)(now - (std::uint32_t)m_timeStart));
        m_stcTime.SetWindowText(FormatTime(m_spanElapsed));
        m_stcAccuracy.SetWindowText(FormatPercent(m_fAccuracy));

        m_nSpeed = AttemptStats::KeysPerMinute(m_nKeys, m_nErrors, m_spanElapsed.GetTotalSeconds());
        m_stcSpeed.SetWindowText(FormatInt(m_nSpeed));

        // The icon is sent only when the face changes.
        const std::int16_t nLevel = AttemptStats::Mood(m_fAccuracy, Player().goalAccuracy);
        const HICON hIcon = nLevel == 3 ? m_hIconMood3 : nLevel == 2 ? m_hIconMood2 : m_hIconMood1;
        if (nLevel != m_nMood) {
            m_stcMood.SendMessage(STM_SETICON, (WPARAM)hIcon, 0);
            m_stcMood.SetAccessibleName(MoodName(nLevel));
        }
        m_nMood = nLevel;
    }
    CFormView::OnTimer(nIDEvent);
}
