// The displays on a screen of twice the density: painted on a device with a
// pixel ratio of 2 they show the pictures drawn at twice the size, pixel for
// pixel, while every size and place the program knows stays in 1x units.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include <string>

#include "GuideHost.h"
#include "framework/qt/FwGdi.h"

namespace {

// The control painted on a picture of the given pixel ratio.
QImage Render(CWnd& wnd, qreal dpr)
{
    QWidget* w = FwWidget(&wnd);
    if (w == nullptr)
        return QImage();
    // The image is sized in device pixels while the ratio lets the widget paint in its own units:
    // 235 by 151 at ratio 2 gives 470 by 302 pixels.
    QImage img(w->size() * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    // The fill gives places the control leaves unpainted a colour that shows up in the comparison.
    img.fill(Qt::magenta);
    w->render(&img);
    img.setDevicePixelRatio(1);
    return img;
}

QImage Picture2x(UINT nID)
{
    const BinaryResource* r = AfxFindBitmap2x(nID);
    if (r == nullptr)
        return QImage();
    return QImage::fromData(r->data, (int)r->size, "BMP").convertToFormat(QImage::Format_RGB32);
}

// The picture (x0, y0, w, h of it) shown with its top-left corner at (x, y).
bool ShowsAt(const QImage& img, const QImage& ref, int x, int y, int x0 = 0, int y0 = 0, int w = -1, int h = -1)
{
    // A negative width or height stands for the whole of ref, which is right only when x0 and y0
    // are 0.
    w = w < 0 ? ref.width() : w;
    h = h < 0 ? ref.height() : h;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (img.pixel(x + i, y + j) != ref.pixel(x0 + i, y0 + j))
                return false;
    return true;
}

TEST(HiDpi, EveryBitmapHasItsTwinAtTwiceTheSizeAndKeepsItsOwnSize)
{
    const UINT ids[] = {IDB_KEYBOARD, IDB_KEYCAP, IDB_KEYCAP_DOWN, IDB_HANDS, IDB_FINGER_MARKER, IDB_SHIFT_MARKER};
    for (UINT id : ids) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        CBitmap bmp;
        ASSERT_TRUE(bmp.LoadBitmap(id));
        const QImage one = ResourceImage(id), two = Picture2x(id);
        ASSERT_FALSE(two.isNull());
        EXPECT_EQ(two.size(), one.size() * 2);
        // The loaded bitmap must go on reporting the 1x size although a larger twin exists. Both
        // ways of asking, GetSize and GetObject, are checked.
        EXPECT_EQ(bmp.GetSize().cx, one.width());
        EXPECT_EQ(bmp.GetSize().cy, one.height());
        BITMAP bm{};
        bmp.GetObject(sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, one.width());
        EXPECT_EQ(bm.bmHeight, one.height());
    }
}

TEST(HiDpi, HandsShowTheTwiceTheSizePictureAndArrowsAtTheSamePlaces)
{
    const QImage hands1 = ResourceImage(IDB_HANDS), hands2 = Picture2x(IDB_HANDS);
    const QImage green2 = Picture2x(IDB_FINGER_MARKER), red2 = Picture2x(IDB_SHIFT_MARKER);
    // Checked before comparing, since ShowsAt finds no difference in an empty picture and would
    // pass.
    ASSERT_FALSE(hands2.isNull() || green2.isNull() || red2.isNull());
    RunInGuideHost([&](CGuideHostDlg& dlg) {
        dlg.AttachAll();
        CHandsButton& hands = dlg.m_hands;
        const CRect before = [&] { CRect rc; hands.GetWindowRect(&rc); return rc; }();

        const QImage bare1 = Render(hands, 1), bare2 = Render(hands, 2);
        EXPECT_TRUE(ShowsAt(bare1, hands1, 0, 0));
        ASSERT_EQ(bare2.width(), 2 * 235);
        ASSERT_EQ(bare2.height(), 2 * 151);
        EXPECT_TRUE(ShowsAt(bare2, hands2, 0, 0)) << "the twice-the-size hands";
        // scaled() repeats pixels by default, so this fails if the large picture is merely the
        // small one with each pixel doubled.
        EXPECT_NE(hands2, hands1.scaled(hands1.size() * 2)) << "more than the small picture enlarged";

        // "Α": green arrow on finger 1 at (9, 38), red on finger 10 at (209, 38).
        std::string a;
        AfxUtf8ToCp1253("Α", a);
        // The Greek letter is a single byte in code page 1253, so a[0] is the whole character.
        hands.SetNextChar(a[0]);
        const QImage img = Render(hands, 2);
        // Places double with the ratio: (9, 38) becomes (18, 76) and (209, 38) becomes (418, 76).
        // The checks that follow make sure the stored fingertip and marker size did not double
        // along with them.
        EXPECT_TRUE(ShowsAt(img, green2, 2 * 9, 2 * 38)) << "green arrow";
        EXPECT_TRUE(ShowsAt(img, red2, 2 * 209, 2 * 38)) << "red arrow";
        EXPECT_EQ(hands.m_ptFingertip[0].x, 9);
        EXPECT_EQ(hands.m_ptFingertip[0].y, 38);
        EXPECT_EQ(hands.m_sizeMarker.cx, 15);
        EXPECT_EQ(hands.m_sizeMarker.cy, 16);
        CRect after;
        hands.GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width()) << "the control keeps its size";
        EXPECT_EQ(after.Height(), before.Height());
        hands.SetNextChar(0);
    });
}

TEST(HiDpi, KeyboardShowsTheTwiceTheSizePictureAndCapsOnTheSameKeys)
{
    const QImage kb2 = Picture2x(IDB_KEYBOARD), cap2 = Picture2x(IDB_KEYCAP);
    ASSERT_FALSE(kb2.isNull() || cap2.isNull());
    RunInGuideHost([&](CGuideHostDlg& dlg) {
        dlg.AttachAll();
        CKeyboardButton& kb = dlg.m_keyboard;
        EXPECT_TRUE(ShowsAt(Render(kb, 2), kb2, 0, 0)) << "the twice-the-size keyboard";

        std::string keys;
        AfxUtf8ToCp1253("ασ", keys);
        kb.SetKeys(CString(keys.c_str()));
        const QImage img = Render(kb, 2);
        for (char c : keys) {
            // KeyRect stays in 1x units, so the cap is 36 pixels wide in the image. For the key at
            // (42, 77) the strip compared starts at x = 2 * 42 + 28 = 112 and y = 154, covering
            // columns 28 to 35 of the cap over its full height.
            const CRect rc = kb.KeyRect(c);
            EXPECT_EQ(rc.Width(), 18);
            // The cap's right part, where its letter does not reach.
            EXPECT_TRUE(ShowsAt(img, cap2, 2 * rc.left + 28, 2 * rc.top, 28, 0, 8, 36))
                << "cap on the key at " << rc.left << "," << rc.top;
        }
        const CRect alpha = kb.KeyRect(keys[0]);
        EXPECT_EQ(alpha.left, 42);
        EXPECT_EQ(alpha.top, 77);
        kb.ClearKeys();
    });
}

TEST(HiDpi, IconsTakeTheirTwiceTheSizePictureFromARatioOfOneAndAHalf)
{
    HICON h = FwLoadIcon(IDI_MOOD2);
    ASSERT_NE(h, nullptr);
    // The change comes between 1.25 and 1.5: below it the 32-pixel picture serves, and from 1.5 on
    // the 64-pixel one, also at 3.0, where no larger one is expected.
    const struct {
        qreal dpr;
        int pixels;
    } cases[] = {{1.0, 32}, {1.25, 32}, {1.5, 64}, {2.0, 64}, {3.0, 64}};
    for (const auto& c : cases) {
        const QPixmap& pm = FwIconPixmap(h, c.dpr);
        EXPECT_EQ(pm.width(), c.pixels) << "ratio " << c.dpr;
        // The icon must keep its 32 by 32 layout size whatever picture was chosen. The 64-pixel
        // one therefore carries a ratio of 2 even when 1.5 or 3.0 was asked for.
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(32, 32)) << "ratio " << c.dpr;
    }
}

}  // namespace
