// The typing form: the clock tick that refreshes the elapsed time, the
// accuracy, the speed and the face while an attempt's clock runs.
#include "typing/CTypingView.h"

#include <cstdint>

#include "data/AttemptStats.h"
#include "data/CTypingDoc.h"
#include "res/resource.h"

// What a screen reader says of the face at each level.
LPCSTR CTypingView::MoodName(int nLevel)
{
    switch (nLevel) {
    case 1:
        return "\xD0\xF1\xFC\xF3\xF9\xF0\xEF: \xF3\xEF\xE2\xE1\xF1\xFC";   // Πρόσωπο: σοβαρό
    case 3:
        return "\xD0\xF1\xFC\xF3\xF9\xF0\xEF: \xE3\xE5\xEB\xE1\xF3\xF4\xFC";   // Πρόσωπο: γελαστό
    default:
        return "\xD0\xF1\xFC\xF3\xF9\xF0\xEF: \xF7\xE1\xEC\xEF\xE3\xE5\xEB\xE1\xF3\xF4\xFC";   // Πρόσωπο: χαμογελαστό
    }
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
