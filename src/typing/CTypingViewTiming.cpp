// The typing form: the clock tick that refreshes the elapsed time, the
// accuracy, the speed and the face while an attempt's clock runs.
#include "typing/CTypingView.h"

#include <cstdint>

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

        // Correct keys per minute, in the 16-bit arithmetic of the counters.
        std::int16_t nSeconds = (std::int16_t)LOWORD(m_spanElapsed.GetTotalSeconds());
        if (nSeconds < 1)
            nSeconds = 1;
        const std::int16_t nRight = (std::int16_t)(m_nKeys - m_nErrors);
        const std::int16_t nPerMinute = (std::int16_t)(nRight * 60);
        m_nSpeed = (std::int16_t)(nPerMinute / nSeconds);
        m_stcSpeed.SetWindowText(FormatInt(m_nSpeed));

        // The face: laughing above the goal, smiling above nine tenths of
        // it, straight otherwise. The icon is sent only when it changes.
        const int nGoal = Player().goalAccuracy;
        std::int16_t nLevel;
        HICON hIcon;
        if (m_fAccuracy > nGoal) {
            nLevel = 3;
            hIcon = m_hIconMood3;
        } else if ((double)m_fAccuracy > nGoal * 0.9) {
            nLevel = 2;
            hIcon = m_hIconMood2;
        } else {
            nLevel = 1;
            hIcon = m_hIconMood1;
        }
        if (nLevel != m_nMood) {
            m_stcMood.SendMessage(STM_SETICON, (WPARAM)hIcon, 0);
            m_stcMood.SetAccessibleName(MoodName(nLevel));
        }
        m_nMood = nLevel;
    }
    CFormView::OnTimer(nIDEvent);
}
