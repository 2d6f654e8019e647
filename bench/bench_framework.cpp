// The framework's own costs: a posted message from PostMessage to its
// handler, and a full repaint of a 235 x 151 owner-drawn control built from
// memory device contexts (picture, two markers, one large letter).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "framework/qt/FwPeer.h"
#include "framework/afxwin.h"
#include "res/resource.h"

#include "BenchStart.h"

namespace {

// Times two paths through the framework on windows that main builds once and shares through two
// global pointers. A message posted to CPingWnd bumps a counter, and the loop pumps Qt events
// until the counter moves. CPictureButton is redrawn by RedrawWindow, with its drawing done in
// DrawItem. Both pointers must be set before the benchmarks run, since the loops use them
// directly.
constexpr UINT WM_BENCH_PING = WM_USER + 50;

class CPingWnd : public CWnd {
public:
    long m_nPings = 0;
    LRESULT OnPing(WPARAM, LPARAM)
    {
        ++m_nPings;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPingWnd, CWnd)
    ON_MESSAGE(WM_BENCH_PING, OnPing)
END_MESSAGE_MAP()

class CPictureButton : public CButton {
public:
    CBitmap m_bmpPicture, m_bmpMarker, m_bmpShift;
    CFont m_font;
    CPictureButton()
    {
        m_bmpPicture.LoadBitmap(200);
        m_bmpMarker.LoadBitmap(201);
        m_bmpShift.LoadBitmap(202);
        LOGFONT lf{};
        GetObject(GetStockObject(ANSI_VAR_FONT), sizeof lf, &lf);
        // The stock font supplies the rest of the description. A negative height asks for
        // characters 75 units high, not for a cell of that height.
        lf.lfHeight = -75;
        lf.lfWeight = 700;
        m_font.CreateFontIndirect(&lf);
    }
    // TRUE reports the background as already erased, so nothing is filled in beneath the picture
    // that DrawItem copies over it.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        CDC* pDC = CDC::FromHandle(lpDIS->hDC);
        CDC memPicture, memMarker;
        memPicture.CreateCompatibleDC(pDC);
        memMarker.CreateCompatibleDC(pDC);
        CBitmap* pOld1 = memPicture.SelectObject(&m_bmpPicture);
        CSize size = m_bmpPicture.GetSize();
        pDC->BitBlt(0, 0, size.cx, size.cy, &memPicture, 0, 0, SRCCOPY);
        CBitmap* pOld2 = memMarker.SelectObject(&m_bmpMarker);
        pDC->BitBlt(9, 38, 15, 16, &memMarker, 0, 0, SRCCOPY);
        // The bitmap returned here is m_bmpMarker, so it is dropped; pOld2 still holds the one to
        // put back before the memory context goes away.
        memMarker.SelectObject(&m_bmpShift);
        pDC->BitBlt(209, 38, 15, 16, &memMarker, 0, 0, SRCCOPY);
        CFont* pOldFont = pDC->SelectObject(&m_font);
        pDC->SetBkMode(TRANSPARENT);
        const char ch = '\xC1';
        CSize ext = pDC->GetTextExtent(&ch, 1);
        // Centres the letter across the picture: a picture 235 wide and a letter 55 wide give x =
        // 90.
        pDC->TextOut((size.cx - ext.cx) / 2, 10, &ch, 1);
        pDC->SelectObject(pOldFont);
        memMarker.SelectObject(pOld2);
        memPicture.SelectObject(pOld1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPictureButton, CButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

const DlgItemTemplate kItems[] = {
    {IDC_HANDS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 5, 128, 96, "Picture"},
};
const DlgTemplate kHost = {
    9901, WS_CHILD | DS_SETFONT, 0, 0, 150, 110, "", "MS Sans Serif", 8, kItems, 1,
};

CPingWnd* g_pPing = nullptr;
CPictureButton* g_pButton = nullptr;

void BM_PostedMessageToHandler(benchmark::State& state)
{
    for (auto _ : state) {
        // Read before posting, so the wait below ends on the first change, however soon the
        // handler runs.
        long before = g_pPing->m_nPings;
        g_pPing->PostMessage(WM_BENCH_PING);
        while (g_pPing->m_nPings == before)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PostedMessageToHandler);

void BM_OwnerDrawFullRepaint(benchmark::State& state)
{
    for (auto _ : state)
        g_pButton->RedrawWindow();
}
BENCHMARK(BM_OwnerDrawFullRepaint);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before host, because Qt needs its application object before a widget is made.
    BenchStartWindows(argc, argv);

    QWidget host;
    CPingWnd ping;
    FwAttach(&ping, FwCreatePeer(&host, FwClass::Window));
    FwBuildControls(&kHost, &host);
    host.resize(300, 200);
    host.show();
    CPictureButton button;
    button.SubclassDlgItem(IDC_HANDS, &ping);
    // SWP_NOMOVE makes the two zeros ignored; only the size changes.
    button.SetWindowPos(nullptr, 0, 0, 235, 151, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_pPing = &ping;
    g_pButton = &button;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
