// Fonts, pictures and the stock font: their descriptions and handles. The
// toolkit's fonts and the decoding of the pictures are in qt/FwGdiObjects.cpp.
#include <algorithm>
#include <cstring>
#include <memory>

#include "framework/qt/FwDraw.h"
#include "framework/qt/FwPeerApi.h"

namespace {

// Each object owns at most one peer, and a null peer means the object is empty. Creating a font or
// loading a picture deletes the old peer first, and the destructor deletes the last one. A handle
// is the address of the CGdiObject itself, so the global GetObject casts it back, and it holds
// only as long as that object lives. The stock font is built on the first request and then kept
// for the whole run.
CFont* StockVarFont()
{
    static CFont* f = [] {
        auto* font = new CFont;
        LOGFONT lf{};
        lf.lfHeight = -11;
        lf.lfWeight = 400;
        lf.lfCharSet = 161;          // Greek
        lf.lfPitchAndFamily = 0x22;  // variable pitch, Swiss
        // The structure starts zeroed and the last byte is left alone, so the name stays
        // terminated even if it is cut.
        std::strncpy(lf.lfFaceName, kFwSansFamily, sizeof lf.lfFaceName - 1);
        font->CreateFontIndirect(&lf);
        return font;
    }();
    return f;
}

}  // namespace

// ---------------------------------------------------------------- objects
CGdiObject::CGdiObject() : m_pPeer(nullptr) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_pPeer)
        return FALSE;
    delete m_pPeer;
    m_pPeer = nullptr;
    return TRUE;
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return m_pPeer ? reinterpret_cast<HGDIOBJ>(const_cast<CGdiObject*>(this)) : nullptr;
}

int CGdiObject::GetObject(int nCount, void* pObject) const
{
    if (!m_pPeer || !pObject || nCount <= 0)
        return 0;
    if (m_pPeer->kind == CGdiPeer::Font) {
        // A short buffer gets only the leading bytes, and the result says how many were copied.
        int n = std::min(nCount, (int)sizeof(LOGFONT));
        std::memcpy(pObject, &m_pPeer->lf, (size_t)n);
        return n;
    }
    BITMAP bm{};
    bm.bmWidth = m_pPeer->size.cx;
    bm.bmHeight = m_pPeer->size.cy;
    // Rounds a row up to an even number of bytes: a width of 3 gives 12, which is already even.
    bm.bmWidthBytes = (bm.bmWidth * 4 + 1) / 2 * 2;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    int n = std::min(nCount, (int)sizeof(BITMAP));
    std::memcpy(pObject, &bm, (size_t)n);
    return n;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    DeleteObject();
    m_pPeer = new CGdiPeer;
    m_pPeer->kind = CGdiPeer::Font;
    m_pPeer->lf = *lpLogFont;
    FwGdiMakeFont(m_pPeer);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // The old picture goes first, so a failed load leaves the object empty.
    DeleteObject();
    const BinaryResource* r = AfxFindBitmap(nIDResource);
    if (!r)
        return FALSE;
    // Held here until decoding succeeds, so a failure frees it and m_pPeer stays null.
    auto peer = std::make_unique<CGdiPeer>();
    peer->kind = CGdiPeer::Bitmap;
    if (!FwGdiDecodePicture(peer.get(), r, AfxFindBitmap2x(nIDResource)))
        return FALSE;
    m_pPeer = peer.release();
    return TRUE;
}

CSize CBitmap::GetSize() const
{
    return m_pPeer ? m_pPeer->size : CSize();
}

HGDIOBJ GetStockObject(int nIndex)
{
    if (nIndex == ANSI_VAR_FONT)
        return StockVarFont()->GetSafeHandle();
    return nullptr;
}

int GetObject(HGDIOBJ h, int nCount, void* pObject)
{
    if (!h)
        return 0;
    return reinterpret_cast<CGdiObject*>(h)->GetObject(nCount, pObject);
}
