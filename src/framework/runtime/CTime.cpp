// Time values in whole seconds, the clock and the clock seam of the tests.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "framework/afx.h"
#include "framework/afxtest.h"

namespace {
// Supplies the current time and a millisecond tick count, and formats time spans. Both clock
// functions ask the shared slot on each call and turn to the system clocks only while it is empty,
// so one function set by AfxTestSetClock drives both, and an empty one restores the real clocks.
std::function<std::int64_t()>& ClockSlot()
{
    static std::function<std::int64_t()> fn;
    return fn;
}
} // namespace

void AfxTestSetClock(std::function<std::int64_t()> clock)
{
    ClockSlot() = std::move(clock);
}

std::int64_t AfxGetClockSeconds()
{
    if (ClockSlot())
        return ClockSlot()();
    return (std::int64_t)std::time(nullptr);
}

std::int64_t AfxGetTickCount()
{
    if (ClockSlot())
        return ClockSlot()() * 1000;
    using namespace std::chrono;
    // The steady clock ignores changes to the system time, so only differences between ticks have
    // meaning.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CTime CTime::GetCurrentTime() { return CTime(AfxGetClockSeconds()); }

int CTimeSpan::GetMinutes() const { return (int)((m_span / 60) % 60); }
int CTimeSpan::GetSeconds() const { return (int)(m_span % 60); }

CString CTimeSpan::Format(LPCSTR pFormat) const
{
    CString out;
    if (!pFormat)
        return out;
    char num[32];
    for (const char* p = pFormat; *p; ++p) {
        // A lone percent sign at the end is copied as it is. For 3725 seconds, "%H:%M:%S" gives
        // 01:02:05.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'M': std::snprintf(num, sizeof num, "%02d", GetMinutes()); out += num; break;
        case 'S': std::snprintf(num, sizeof num, "%02d", GetSeconds()); out += num; break;
        case 'H': std::snprintf(num, sizeof num, "%02d", (int)((m_span / 3600) % 24)); out += num; break;
        case 'D': std::snprintf(num, sizeof num, "%ld", (long)(m_span / 86400)); out += num; break;
        case '%': out += '%'; break;
        default: out += '%'; out += *p; break;
        }
    }
    return out;
}
