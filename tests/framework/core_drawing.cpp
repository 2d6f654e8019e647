// Owner-drawn buttons painting from memory contexts, pictures, fonts.
#include <QPushButton>

#include <algorithm>

#include <QAccessible>
#include <QImage>

#include "core_support.h"

namespace {

// Paints controls and compares the pixels: a button that draws itself from a bitmap in a memory
// context, and a group box built from a template. Each is grabbed into an image and sampled where
// the colour is known or where ink has to be present or absent. Other tests ask a device context
// for font metrics. The button counts its erase and draw calls, so that a test can tell whether a
// redraw reached it before the pixels are read.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0), kMagenta = qRgb(255, 0, 255), kCyan = qRgb(0, 255, 255);

class CPictureButton : public CButton {
public:
    CBitmap m_bmp;
    int m_nErases = 0;
    int m_nDraws = 0;
    UINT m_nCtlID = 0;
    CSize m_extent;
    // TRUE reports the background as erased although nothing was painted here; DrawItem fills the
    // whole rectangle itself.
    BOOL OnEraseBkgnd(CDC*) { ++m_nErases; return TRUE; }
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        ++m_nDraws;
        m_nCtlID = lpDIS->CtlID;
        CDC* pDC = CDC::FromHandle(lpDIS->hDC);
        CRect all(0, 0, lpDIS->rcItem.right, lpDIS->rcItem.bottom);
        pDC->FillSolidRect(all, RGB(255, 255, 255));
        CDC mem;
        mem.CreateCompatibleDC(pDC);
        CBitmap* pOld = mem.SelectObject(&m_bmp);
        CSize size = m_bmp.GetSize();
        // the picture at (0, 0) and, from its second column, again at (10, 0)
        pDC->BitBlt(0, 0, size.cx, size.cy, &mem, 0, 0, SRCCOPY);
        pDC->BitBlt(10, 0, size.cx - 1, size.cy, &mem, 1, 0, SRCCOPY);
        // The bitmap is taken out of the memory context before that context is destroyed at the
        // end of the call.
        mem.SelectObject(pOld);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextAlign(TA_CENTER);
        m_extent = pDC->GetTextExtent("W", 1);
        pDC->TextOut(30, 4, "W", 1);
    }
    DECLARE_MESSAGE_MAP()
};

// OnEraseBkgnd is reached through this map, whereas DrawItem is a virtual override and needs no
// entry.
BEGIN_MESSAGE_MAP(CPictureButton, CButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class CoreDrawing : public CoreTest {};

TEST_F(CoreDrawing, PicturesDecodeAlikeCompressedOrNot)
{
    for (UINT id : {(UINT)kBmpRle4, (UINT)kBmpPlain4}) {
        CWnd owner;
        ControlHost host(&owner);
        CPictureButton button;
        // Loaded before the button is attached, so that a paint during the attachment would
        // already find the picture.
        ASSERT_TRUE(button.m_bmp.LoadBitmap(id)) << id;
        EXPECT_EQ(button.m_bmp.GetSize().cx, 4);
        EXPECT_EQ(button.m_bmp.GetSize().cy, 2);
        ASSERT_TRUE(button.SubclassDlgItem(kIdcDraw, &owner));
        button.SetWindowPos(nullptr, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        int nErasesBefore = button.m_nErases;
        button.RedrawWindow();
        EXPECT_GT(button.m_nDraws, 0) << "painted before RedrawWindow returned";
        EXPECT_GT(button.m_nErases, nErasesBefore);
        EXPECT_EQ(button.m_nCtlID, (UINT)kIdcDraw);
        QWidget* w = host.control(kIdcDraw);
        QImage img = w->grab().toImage().scaled(w->size());   // device pixels to pixels
        const QRgb top[] = {kBlue, kYellow, kMagenta, kCyan};
        const QRgb bottom[] = {kRed, kGreen, kRed, kGreen};
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(img.pixel(x, 0), top[x]) << "top " << x;
            EXPECT_EQ(img.pixel(x, 1), bottom[x]) << "bottom " << x;
        }
        EXPECT_EQ(img.pixel(10, 0), kYellow) << "copied from the second column";
        // Columns 1 to 3 land on x = 10 to 12, so x = 13 still has the white of DrawItem's fill.
        EXPECT_EQ(img.pixel(13, 1), qRgb(255, 255, 255)) << "only three columns copied";
        // the letter hangs from y = 4, centred on x = 30
        bool bInkLeft = false, bInkRight = false, bInkAbove = false;
        // Red has a grey value of 87 and blue one of 39, both under 100, so rows 0 and 1 are
        // skipped; otherwise the picture's own pixels would count as the letter's ink.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 100 && y >= 2) {
                    if (y < 4)
                        bInkAbove = true;
                    if (x < 30)
                        bInkLeft = true;
                    if (x > 30)
                        bInkRight = true;
                    EXPECT_LT(std::abs(x - 30), button.m_extent.cx);
                }
        EXPECT_TRUE(bInkLeft && bInkRight);
        EXPECT_FALSE(bInkAbove);
    }
}

TEST_F(CoreDrawing, MissingPictureAndStockFont)
{
    CBitmap bmp;
    EXPECT_FALSE(bmp.LoadBitmap(4711));
    LOGFONT lf{};
    ASSERT_EQ(GetObject(GetStockObject(ANSI_VAR_FONT), sizeof lf, &lf), (int)sizeof lf);
    EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans");
    EXPECT_LT(lf.lfHeight, 0);
    // A negative height asks for the character height without internal leading, which is why the
    // metrics below have to differ by exactly 75.
    lf.lfHeight = -75;
    lf.lfWeight = 700;
    CFont big;
    ASSERT_TRUE(big.CreateFontIndirect(&lf));
    CWnd owner;
    ControlHost host(&owner);
    CDC* pDC = owner.GetDC();
    TEXTMETRIC small{}, large{};
    pDC->GetTextMetrics(&small);
    // No CFont was selected before, so null comes back; selecting that null later restores the
    // default font and returns the big one.
    CFont* pOld = pDC->SelectObject(&big);
    EXPECT_EQ(pOld, nullptr);
    pDC->GetTextMetrics(&large);
    EXPECT_EQ(pDC->SelectObject(pOld), &big);
    owner.ReleaseDC(pDC);
    EXPECT_EQ(large.tmWeight, 700);
    EXPECT_EQ(large.tmHeight - large.tmInternalLeading, 75);
    EXPECT_GT(large.tmMaxCharWidth, small.tmMaxCharWidth * 4);
}

TEST_F(CoreDrawing, TheWidestCharacterIsOneOfTheCodePage)
{
    // The font has glyphs far wider than any text of the program can hold;
    // the widths that count are those of code page 1253.
    CWnd owner;
    ControlHost host(&owner);
    CDC* pDC = owner.GetDC();
    TEXTMETRIC tm{};
    ASSERT_TRUE(pDC->GetTextMetrics(&tm));
    int nWidest = 0;
    for (int b = 0x20; b <= 0xFF; ++b) {
        const char c = (char)b;
        // 0x7F is a control character, and some bytes from 0x80 up have no character in the code
        // page, for which the conversion gives 0; neither kind is measured.
        if (b != 0x7F && (b < 0x80 || AfxCp1253ToUnicode((BYTE)b) != 0))
            nWidest = std::max(nWidest, (int)pDC->GetTextExtent(&c, 1).cx);
    }
    owner.ReleaseDC(pDC);
    EXPECT_EQ(tm.tmMaxCharWidth, nWidest);
}

TEST_F(CoreDrawing, AGroupBoxIsItsRectangleWithTheTitleOnTheFrame)
{
    QWidget host;
    const std::vector<QWidget*> made = FwBuildControls(AfxFindDialogTemplate(kDlgGroup), &host);
    ASSERT_EQ(made.size(), 6u);
    host.resize(600, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QWidget* box = made[0];
    EXPECT_EQ(box->geometry(), FwDluRect(141, 40, 176, 51)) << "the template's rectangle";
    const QImage img = box->grab().toImage();
    // The background colour is taken from the centre, so the box has to leave its middle empty.
    const QRgb bg = img.pixel(img.width() / 2, img.height() / 2);
    // Counts the pixels that differ from the background. The rectangle is clipped to the image, so
    // it may reach past the box's edges.
    auto ink = [&](const QRect& r) {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
                n += img.pixel(x, y) != bg;
        return n;
    };
    // Nothing of the box under the controls inside it.
    int nTopInside = box->height();
    for (size_t k = 1; k < made.size(); ++k) {
        const QRect r = made[k]->geometry().translated(-box->pos());
        SCOPED_TRACE(made[k]->accessibleName().toStdString() + " " + std::to_string(k));
        EXPECT_EQ(ink(r), 0) << "the box draws under a control inside it";
        // Only controls clear of both sides of the frame limit the height left for the title.
        if (r.left() > 2 && r.right() < box->width() - 3)
            nTopInside = std::min(nTopInside, r.top());
    }
    // The title stands above them, on the frame's top line, which runs on
    // to the right-hand side.
    const int nTitleRows = QFontMetrics(box->font()).height();
    EXPECT_LT(nTitleRows, nTopInside + 2);
    EXPECT_GT(ink(QRect(2, 0, box->width() / 2, nTitleRows)), 20) << "the title";
    EXPECT_GT(ink(QRect(box->width() - 4, nTitleRows / 2 - 1, 4, 4)), 0) << "the top line reaches the right side";
    // One row of ink gives at most the box's width, so passing takes ink in more than one of the
    // three rows.
    EXPECT_GT(ink(QRect(0, box->height() - 3, box->width(), 3)), box->width()) << "the bottom line";
    EXPECT_EQ(box->accessibleName().isEmpty() ? QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)
                                              : box->accessibleName(),
              QString::fromUtf8("Στατιστικά"));
}

}  // namespace
