// The hands and keyboard displays painted offscreen: which patches of the
// pictures carry arrows, key caps and letters.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "GuideHost.h"
#include "guide/KeyboardLayout.h"
#include "support/CodePage.h"

namespace {

bool InRect(int x, int y, const CRect& rc)
{
    // Right and bottom are exclusive, as in CRect: with left 42 and right 60, x = 59 is inside and
    // x = 60 is not.
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// TRUE when img shows ref (whole) with its top-left corner at (x, y).
bool ShowsAt(const QImage& img, const QImage& ref, int x, int y)
{
    // The comparison is exact, and ref must fit inside img at this place. An empty ref has no
    // pixels to differ and gives true, so callers check first that their pictures were loaded.
    for (int j = 0; j < ref.height(); ++j)
        for (int i = 0; i < ref.width(); ++i)
            if (img.pixel(x + i, y + j) != ref.pixel(i, j))
                return false;
    return true;
}

// The arrow corners on the hands picture, fingers 1 to 10.
const CPoint kCorner[10] = {
    {9, 38}, {23, 22}, {43, 15}, {60, 23}, {81, 63}, {139, 63}, {158, 24}, {174, 15}, {195, 22}, {209, 38},
};

// The pictures are read when the object is built. A bitmap that cannot be found leaves a null
// image, which Loaded() reports.
struct Pictures {
    QImage hands = ResourceImage(IDB_HANDS);
    QImage green = ResourceImage(IDB_FINGER_MARKER);
    QImage red = ResourceImage(IDB_SHIFT_MARKER);
    QImage keyboard = ResourceImage(IDB_KEYBOARD);
    QImage cap = ResourceImage(IDB_KEYCAP);
    bool Loaded() const
    {
        return !hands.isNull() && !green.isNull() && !red.isNull() && !keyboard.isNull() && !cap.isNull();
    }
};

TEST(HandsButton, StateAfterConstruction)
{
    // No window is created here: sizes, fingertips and font must be ready from the constructor
    // alone.
    CHandsButton hands;
    EXPECT_EQ(hands.m_sizeHands.cx, 234);
    EXPECT_EQ(hands.m_sizeHands.cy, 150);
    EXPECT_EQ(hands.m_sizeMarker.cx, 15);
    EXPECT_EQ(hands.m_sizeMarker.cy, 16);
    // Index i stands for finger i + 1, so kCorner[0] is finger 1.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(hands.m_ptFingertip[i].x, kCorner[i].x) << i;
        EXPECT_EQ(hands.m_ptFingertip[i].y, kCorner[i].y) << i;
    }
    EXPECT_EQ(hands.m_nFinger, 0);
    EXPECT_EQ(hands.m_nShiftFinger, 0);
    EXPECT_EQ(hands.m_chNext, 0);
    LOGFONT lf = {};
    ASSERT_NE(hands.m_fontLetter.GetSafeHandle(), nullptr);
    hands.m_fontLetter.GetObject(sizeof(lf), &lf);
    // A negative height asks for the height of the characters rather than of the whole cell; 700
    // is the weight of bold type.
    EXPECT_EQ(lf.lfHeight, -75);
    EXPECT_EQ(lf.lfWeight, 700);
}

TEST(HandsButton, ArrowsAndLetter)
{
    Pictures pic;
    ASSERT_TRUE(pic.Loaded());
    struct Case {
        const char* ch;      // UTF-8; "" for the character 0
        int nGreen, nRed;    // fingers with arrows, 0 none
        bool bLetter;        // a visible letter
        const char* name;    // accessible name
    };
    // The cases run in order on one control, so each also shows that the arrows and letter of the
    // one before are gone. Capitals take a red arrow on the other hand: "Α" is typed with finger 1
    // and shifted with finger 10, "Η" with 7 and 1. The accented letter is shown without any
    // arrow.
    const Case cases[] = {
        {"α", 1, 0, true, "α: αριστερό μικρό δάχτυλο"},
        {"Α", 1, 10, true, "Α: αριστερό μικρό δάχτυλο, Shift με το δεξί μικρό δάχτυλο"},
        {"Η", 7, 1, true, "Η: δεξιός δείκτης, Shift με το αριστερό μικρό δάχτυλο"},
        {" ", 6, 0, false, "κενό: δεξιός αντίχειρας"},
        {"ά", 0, 0, true, "ά"},
        {"", 0, 0, false, "Χέρια"},   // cleared again
    };
    RunInGuideHost([&](CGuideHostDlg& dlg) {
        dlg.AttachAll();
        CHandsButton& hands = dlg.m_hands;

        QImage bare = Snapshot(hands);
        // The control is one pixel wider and higher than the 234 by 150 picture.
        ASSERT_EQ(bare.width(), 235);
        ASSERT_EQ(bare.height(), 151);
        EXPECT_TRUE(ShowsAt(bare, pic.hands, 0, 0)) << "only the picture before the first character";

        for (const Case& c : cases) {
            SCOPED_TRACE(c.ch);
            // The UTF-8 text of the case becomes the single code-page-1253 byte that the control
            // works with.
            char ch = (char)CpByte(c.ch);
            hands.SetNextChar(ch);
            QImage img = Snapshot(hands);
            ASSERT_EQ(img.width(), 235);

            std::vector<CRect> arrows;
            if (c.nGreen) {
                // Fingers count from 1 and the array from 0: finger 7 takes kCorner[6], which is
                // (158, 24), and its arrow covers x 158 to 172 and y 24 to 39.
                const CPoint& pt = kCorner[c.nGreen - 1];
                EXPECT_TRUE(ShowsAt(img, pic.green, pt.x, pt.y)) << "green arrow on finger " << c.nGreen;
                arrows.push_back(CRect(pt.x, pt.y, pt.x + 15, pt.y + 16));
            }
            if (c.nRed) {
                const CPoint& pt = kCorner[c.nRed - 1];
                EXPECT_TRUE(ShowsAt(img, pic.red, pt.x, pt.y)) << "red arrow on finger " << c.nRed;
                arrows.push_back(CRect(pt.x, pt.y, pt.x + 15, pt.y + 16));
            }

            // The letter's box: its measured width, centred, from y = 10.
            CRect letter;
            if (ch != 0) {
                CDC* pDC = hands.GetDC();
                ASSERT_NE(pDC, nullptr);
                // Measured with the control's own letter font, so the box follows the font
                // actually in use. The old font is selected again before the DC is released.
                CFont* pOld = pDC->SelectObject(&hands.m_fontLetter);
                CSize size = pDC->GetTextExtent(&ch, 1);
                pDC->SelectObject(pOld);
                hands.ReleaseDC(pDC);
                // A letter measured at 50 pixels would get left = (234 - 50) / 2 = 92 and right =
                // 142.
                LONG left = (234 - size.cx) / 2;
                letter = CRect(left, 10, left + size.cx, 10 + size.cy);
            }

            // Everything else is the bare picture; what differs is the letter.
            int nInk = 0, minX = 1000, maxX = -1, minY = 1000;
            // Runs over the 234 by 150 picture only; the control's extra column and row have no
            // counterpart in pic.hands.
            for (int y = 0; y < 150; ++y) {
                for (int x = 0; x < 234; ++x) {
                    bool bArrow = false;
                    for (const CRect& rc : arrows)
                        bArrow = bArrow || InRect(x, y, rc);
                    // Arrow areas were already compared whole with their pictures, so only changes
                    // outside them are left to explain.
                    if (bArrow || img.pixel(x, y) == pic.hands.pixel(x, y))
                        continue;
                    ++nInk;
                    minX = std::min(minX, x); maxX = std::max(maxX, x); minY = std::min(minY, y);
                    ASSERT_TRUE(c.bLetter) << "stray pixel at " << x << "," << y;
                    // One column on either side of the measured width is allowed; above y = 10 and
                    // below the measured height nothing may change.
                    ASSERT_TRUE(x >= letter.left - 1 && x <= letter.right && y >= 10 && y < letter.bottom)
                        << "pixel outside the letter at " << x << "," << y;
                }
            }
            if (c.bLetter) {
                EXPECT_GT(nInk, 50) << "the letter is drawn";
                // The ink must lie on both sides of the middle. For a box from 92 to 142 some of
                // it must be left of 117 and some right of it. Without any ink, minX stays at 1000
                // and maxX at -1, and both checks fail.
                EXPECT_LT(minX, letter.left + letter.Width() / 2) << "the letter starts at its left edge";
                EXPECT_GT(maxX, letter.left + letter.Width() / 2);
            }
            EXPECT_EQ(FwWidget(&hands)->accessibleName(), QString::fromUtf8(c.name));
        }
    });
}

TEST(KeyboardButton, KeyRects)
{
    // KeyRect is asked without a window, so the places must come from the object itself.
    CKeyboardButton keyboard;
    EXPECT_EQ(keyboard.m_sizeKeyboard.cx, 313);
    EXPECT_EQ(keyboard.m_sizeKeyboard.cy, 149);
    EXPECT_EQ(keyboard.m_sizeKey.cx, 18);
    EXPECT_EQ(keyboard.m_sizeKey.cy, 18);
    EXPECT_TRUE(keyboard.m_strKeys.IsEmpty());
    struct Case { const char* ch; CRect rc; };
    // Each key is 18 by 18 and the rows shown start at y 57, 77 and 97. Characters without a key
    // of their own, such as capitals, the bare accent, the space and the comma, give an empty
    // rectangle.
    const Case cases[] = {
        {";", {37, 57, 55, 75}}, {"ς", {57, 57, 75, 75}}, {"λ", {202, 77, 220, 95}},
        {"μ", {172, 97, 190, 115}}, {"α", {42, 77, 60, 95}}, {"φ", {102, 77, 120, 95}},
        {"Α", {0, 0, 0, 0}}, {"΄", {0, 0, 0, 0}}, {" ", {0, 0, 0, 0}}, {",", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRect rc = keyboard.KeyRect((char)CpByte(c.ch));
        EXPECT_TRUE(rc.left == c.rc.left && rc.top == c.rc.top && rc.right == c.rc.right && rc.bottom == c.rc.bottom)
            << c.ch << ": " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
}

TEST(KeyboardButton, KeyCaps)
{
    Pictures pic;
    ASSERT_TRUE(pic.Loaded());
    struct Case {
        CString keys;
        CString marked;      // the keys that get a cap
        const char* name;    // accessible name, nullptr: not checked
    };
    // marked lists the caps expected, not the text passed in: a repeated letter gets one cap, and
    // characters without a key get none. The empty case follows the one with all letters, so it
    // also proves that earlier caps are removed.
    const Case cases[] = {
        {CpString("ασδφ"), CpString("ασδφ"), "Πληκτρολόγιο: α σ δ φ"},
        {allLetterKeys, allLetterKeys, nullptr},
        {CString(), CString(), "Πληκτρολόγιο"},
        {CpString("Α α1 ;΄"), CpString("α;"), "Πληκτρολόγιο: α ;"},   // no key: skipped
        {CpString("αα"), CpString("α"), "Πληκτρολόγιο: α"},
    };
    RunInGuideHost([&](CGuideHostDlg& dlg) {
        dlg.AttachAll();
        CKeyboardButton& keyboard = dlg.m_keyboard;

        QImage bare = Snapshot(keyboard);
        ASSERT_EQ(bare.width(), 314);
        ASSERT_EQ(bare.height(), 150);
        EXPECT_TRUE(ShowsAt(bare, pic.keyboard, 0, 0));

        // An ASSERT that fails in here leaves only this lambda; the cases after it still run.
        auto check = [&](const CString& marked) {
            QImage img = Snapshot(keyboard);
            std::vector<CRect> caps;
            for (int i = 0; i < marked.GetLength(); ++i)
                caps.push_back(keyboard.KeyRect(marked[i]));
            for (const CRect& rc : caps) {
                // The cap with the character centred on it, hanging from the top.
                int nCap = 0, nInk = 0, sumX = 0;
                for (int y = rc.top; y < rc.bottom; ++y)
                    for (int x = rc.left; x < rc.right; ++x) {
                        // Coordinates are taken relative to the cap. A pixel equal to the cap
                        // picture counts as cap, and any other as part of the character.
                        if (img.pixel(x, y) == pic.cap.pixel(x - rc.left, y - rc.top)) {
                            ++nCap;
                        } else {
                            ++nInk;
                            sumX += x;
                        }
                    }
                // At least 163 of the 324 pixels must still be cap, so a blank or wrongly filled
                // square does not pass as a key with a letter.
                EXPECT_GT(nCap, 18 * 18 / 2) << "cap at " << rc.left << "," << rc.top;
                ASSERT_GT(nInk, 0) << "character on the cap at " << rc.left << "," << rc.top;
                // The average x of the character's pixels is compared with the middle of the key.
                // For the key at left 42 the middle is 51, so 48 to 54 is accepted.
                EXPECT_NEAR((double)sumX / nInk, rc.left + 9, 3.0) << "centred at " << rc.left + 9;
            }
            for (int y = 0; y < 149; ++y)
                for (int x = 0; x < 313; ++x) {
                    bool bCap = false;
                    for (const CRect& rc : caps)
                        bCap = bCap || InRect(x, y, rc);
                    // Outside the expected caps the picture must be untouched, which catches a cap
                    // too many. With no caps expected, the whole keyboard is compared.
                    if (!bCap) {
                        ASSERT_EQ(img.pixel(x, y), pic.keyboard.pixel(x, y)) << "at " << x << "," << y;
                    }
                }
        };

        for (const Case& c : cases) {
            SCOPED_TRACE((LPCSTR)c.keys);
            keyboard.SetKeys(c.keys);
            // The control keeps the string as given, including repeats and characters without a
            // key; these are left out only in the caps and the accessible name.
            EXPECT_EQ(keyboard.m_strKeys, c.keys);
            check(c.marked);
            if (c.name) {
                EXPECT_EQ(FwWidget(&keyboard)->accessibleName(), QString::fromUtf8(c.name));
            }
        }
        keyboard.ClearKeys();
        EXPECT_TRUE(keyboard.m_strKeys.IsEmpty());
        check(CString());
        EXPECT_EQ(FwWidget(&keyboard)->accessibleName(), QString::fromUtf8("Πληκτρολόγιο"));
    });
}

}  // namespace
