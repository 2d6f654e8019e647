// The seams tests may set: the observer of modal boxes and the beep hook.
#include "framework/afxtest.h"
#include "framework/qt/FwPeerApi.h"

std::function<void(CModalBox&)>& FwModalObserverSlot()
{
    static std::function<void(CModalBox&)> fn;
    return fn;
}

std::function<void(UINT)>& FwBeepHookSlot()
{
    static std::function<void(UINT)> fn;
    return fn;
}

void AfxTestSetModalObserver(std::function<void(CModalBox&)> observer)
{
    FwModalObserverSlot() = std::move(observer);
}

void AfxTestSetBeepHook(std::function<void(UINT)> hook)
{
    FwBeepHookSlot() = std::move(hook);
}

void CModalBox::Answer(int nResult)
{
    if (m_fnAnswer)
        m_fnAnswer(nResult);
}
