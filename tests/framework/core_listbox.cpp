// List box order and searches, combo box notifications.
#include <QListWidget>

#include "core_support.h"

namespace {

// Checks the list and combo box classes on live controls. The fixture attaches m_list to the list
// of a ControlHost and fills it through AddString; the tests then read back order, search results
// and selection. CListOwner is the parent window, and its message map turns the controls'
// notifications into counters, which is how a test tells a choice made by mouse or key from one
// made by code. The host must be built before SubclassDlgItem can find a control under the owner.
class CListOwner : public CWnd {
public:
    int m_nSelChanges = 0;
    int m_nComboFocus = 0;
    int m_nComboChanges = 0;
    void OnSelChange() { ++m_nSelChanges; }
    void OnComboFocus() { ++m_nComboFocus; }
    void OnComboChange() { ++m_nComboChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListOwner, CWnd)
    ON_LBN_SELCHANGE(kIdcList, OnSelChange)
    ON_CBN_SETFOCUS(kIdcCombo, OnComboFocus)
    ON_CBN_SELCHANGE(kIdcCombo, OnComboChange)
END_MESSAGE_MAP()

class CoreListBox : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_host = std::make_unique<ControlHost>(&m_owner);
        ASSERT_TRUE(m_list.SubclassDlgItem(kIdcList, &m_owner));
        // Added out of order on purpose: LBS_SORT in the list's template puts them in place, so an
        // item's index differs from its place here.
        for (const char* name : {"Νίκος", "Άννα", "anna", "Αλεξάνδρα", "Αλέκος", "Ann"})
            m_list.AddString(CpString(name));
    }
    void TearDown() override
    {
        // The widgets go first, while m_owner and m_list, which are attached to them, still exist
        // and the tests' resource table is still installed.
        m_host.reset();
        CoreTest::TearDown();
    }
    CString Item(int i)
    {
        CString s;
        m_list.GetText(i, s);
        return s;
    }
    CListOwner m_owner;
    CListBox m_list;
    std::unique_ptr<ControlHost> m_host;
};

// Greek readers' order, not the bytes' (Ά has a lower byte than Α).
TEST_F(CoreListBox, SortsInGreekOrderWithAccentsAndCaseSecond)
{
    // Letters decide before accents do: Άννα follows Αλεξάνδρα because ν comes after λ, and Αλέκος
    // precedes Αλεξάνδρα because κ comes before ξ.
    const char* expected[] = {"Ann", "anna", "Αλέκος", "Αλεξάνδρα", "Άννα", "Νίκος"};
    ASSERT_EQ(m_list.GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Item(i), CpString(expected[i])) << i;
    // Ζ sorts after the five names in Α and A and before Νίκος, which moves from 5 to 6.
    EXPECT_EQ(m_list.AddString(CpString("Ζωή")), 5) << "the index where it went";
}

// One query. The search begins at the item after nStart and visits nStart itself last: an exact
// "ANN" from 0 looks at 1 to 5, then wraps and finds 0.
struct Search {
    bool bExact;
    int nStart;
    const char* text;
    int nFound;
};

// Items: 0 Ann, 1 anna, 2 Αλέκος, 3 Αλεξάνδρα, 4 Άννα, 5 Νίκος.
const Search kSearches[] = {
    {false, 0, "ANN", 1},        // starts after the start item
    {false, 1, "ann", 0},        // wraps round to the first
    {false, -1, "Ann", 0},       // -1: from the top
    {false, 0, "ΆΝ", 4},         // accented capitals fold
    {false, 0, "ΑΝ", 4},         // capitals are written without the tonos
    {false, 0, "άννα", 4},
    {false, 0, "Νικ", LB_ERR},   // a small letter's tonos counts
    {false, 1, "αλ", 2},
    {false, 2, "Αλ", 3},         // the second of two matches
    {false, 0, "ΝΙΚ", 5},
    {false, 0, "Μαρία", LB_ERR},
    {false, 0, "Αλέκοςς", LB_ERR},
    {true, 0, "ANN", 0},         // whole text only, wrapping
    {true, 0, "anna", 1},
    {true, -1, "ΆΝΝΑ", 4},
    {true, -1, "ΝΙΚΟΣ", 5},
    {true, -1, "Νίκοσ", 5},      // final sigma or not, the same name
    {true, 0, "An", LB_ERR},     // a prefix is no exact match
    {true, -1, "Νίκος ", LB_ERR},
};

TEST_F(CoreListBox, SearchesFoldCaseAndWrap)
{
    for (const Search& s : kSearches) {
        // Parks the selection on the last item, so that a search which must not move it has a
        // known value to keep.
        m_list.SetCurSel(5);
        int nChanges = m_owner.m_nSelChanges;
        int found = s.bExact ? m_list.FindStringExact(s.nStart, CpString(s.text)) : m_list.SelectString(s.nStart, CpString(s.text));
        EXPECT_EQ(found, s.nFound) << s.text << (s.bExact ? " exact" : " prefix") << " from " << s.nStart;
        // SelectString moves the selection when it finds something; FindStringExact just reports
        // an index, and a failed search leaves 5 selected.
        int expectedSel = (!s.bExact && s.nFound != LB_ERR) ? s.nFound : 5;
        EXPECT_EQ(m_list.GetCurSel(), expectedSel) << s.text;
        EXPECT_EQ(m_owner.m_nSelChanges, nChanges) << "no notification for a search";
    }
}

TEST_F(CoreListBox, OnlyTheUsersSelectionNotifies)
{
    m_list.SetCurSel(1);
    EXPECT_EQ(m_owner.m_nSelChanges, 0);
    auto* w = static_cast<QListWidget*>(m_host->control(kIdcList));
    QRect r = w->visualItemRect(w->item(3));
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
    // the list widget.
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(m_owner.m_nSelChanges, 1);
    EXPECT_EQ(m_list.GetCurSel(), 3);
}

TEST_F(CoreListBox, TabStopsInDialogUnitsRepeat)
{
    const int stop = 40;
    m_list.SetTabStops(1, &stop);
    m_list.ResetContent();
    EXPECT_EQ(m_list.AddString(CpString("Μαρία\t120")), 0);
    EXPECT_EQ(Item(0), CpString("Μαρία\t120")) << "the text keeps its tab";
    // drawn: the part after the tab starts at the first stop, 40 * 7 / 4 pixels
    auto* w = static_cast<QListWidget*>(m_host->control(kIdcList));
    w->repaint();
    QImage img = w->viewport()->grab().toImage();
    QRect r = w->visualItemRect(w->item(0));
    int firstInkAfterName = -1;
    // Scans columns from left to right for the first dark pixel, from 60, short of the tab stop at
    // 72. Viewport coordinates are scaled to the image, which is larger on a high-density screen:
    // at a ratio of 2, x = 72 reads column 144.
    for (int x = 60; x < r.right() && firstInkAfterName < 0; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(img.pixel(x * img.width() / w->viewport()->width(), y * img.height() / w->viewport()->height())) < 128) {
                firstInkAfterName = x;
                break;
            }
    // Accepts 72 to 75. Without any ink the value is still -1 and fails here.
    EXPECT_GE(firstInkAfterName, 2 + 70);
    EXPECT_LE(firstInkAfterName, 2 + 70 + 3);
}

TEST_F(CoreListBox, ComboNotifiesFocusAndUserChoicesOnly)
{
    CComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(kIdcCombo, &m_owner));
    combo.AddString(CpString("Μάθημα 1"));
    combo.AddString(CpString("Μάθημα 2"));
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(m_owner.m_nComboChanges, 0);
    QWidget* w = m_host->control(kIdcCombo);
    w->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(m_owner.m_nComboFocus, 1);
    // Up moves from item 1 to item 0 as a user would, so this change counts where SetCurSel above
    // did not.
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(m_owner.m_nComboChanges, 1);
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

}  // namespace
