// The dialog templates as the framework finds them: every control with its
// id, class, place, size, style and text, in template (tab) order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/afxres.h"
#include "res/resource.h"

namespace {

// One control as the form's documentation describes it: its kind, its
// extra styles in words, and "hidden" for a control created invisible.
struct Expected {
    // The value -1 is compared like any other id; it marks the labels, group boxes and frames that
    // the program does not address by number.
    int id;
    const char* kind;
    short x, y, cx, cy;
    const char* text;    // nullptr: the text is checked on its own
    // Words are separated by exactly ", "; an empty string adds nothing to the kind's own style.
    // The pointer must not be null, since StyleOf makes a string_view of it.
    const char* styles;  // comma-separated words
};

// Translates the kind named in a row into the window class and the style bits that this kind
// brings with it.
struct Kind {
    const char* name;
    DlgItemClass cls;
    DWORD style;
};

// Names are compared whole, so "push button" does not match "default push button". StyleOf does
// not stop at the first hit, so names must stay unique: a duplicate would merge the styles of both
// rows.
const Kind kKinds[] = {
    {"default push button", DlgItemClass::Button, BS_DEFPUSHBUTTON},
    {"push button", DlgItemClass::Button, BS_PUSHBUTTON},
    {"owner-draw button", DlgItemClass::Button, BS_OWNERDRAW},
    {"group box", DlgItemClass::Button, BS_GROUPBOX},
    {"edit", DlgItemClass::Edit, ES_LEFT},
    {"list box", DlgItemClass::ListBox, 0},
    {"drop-down list combo box", DlgItemClass::ComboBox, CBS_DROPDOWNLIST},
    {"centred text", DlgItemClass::Static, SS_CENTER},
    {"left-aligned text", DlgItemClass::Static, SS_LEFT},
    {"icon", DlgItemClass::Static, SS_ICON},
    {"black frame", DlgItemClass::Static, SS_BLACKFRAME},
    {"black rectangle", DlgItemClass::Static, SS_BLACKRECT},
};

struct Word {
    const char* name;
    DWORD style;
};

// Control styles share bit values between classes: ES_AUTOHSCROLL and LBS_USETABSTOPS are the same
// bit in Win32. A word therefore has its meaning only together with the row's kind, and nothing
// here stops a list box word from being given to an edit.
const Word kWords[] = {
    {"tab stop", WS_TABSTOP},
    {"border", WS_BORDER},
    {"disabled", WS_DISABLED},
    {"vertical scroll bar", WS_VSCROLL},
    {"read-only", ES_READONLY},
    {"scrolls horizontally", ES_AUTOHSCROLL},
    {"sorted", LBS_SORT},
    {"notify", LBS_NOTIFY},
    {"tab stops", LBS_USETABSTOPS},
    {"no integral height", LBS_NOINTEGRALHEIGHT},
};

// The style a resource compiler gives the control: WS_CHILD, WS_VISIBLE
// unless hidden, the kind's own style and the named ones.
DWORD StyleOf(const Expected& e, DlgItemClass* pCls)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    // Without this flag a misspelt kind would leave *pCls as the caller set it and show up only as
    // a puzzling class mismatch.
    bool known = false;
    for (const Kind& k : kKinds)
        if (std::string_view(k.name) == e.kind) {
            *pCls = k.cls;
            style |= k.style;
            known = true;
        }
    EXPECT_TRUE(known) << e.kind;
    std::string_view words = e.styles;
    while (!words.empty()) {
        const auto comma = words.find(", ");
        const std::string_view w = words.substr(0, comma);
        // The last word has no comma after it, and npos + 2 would wrap round to 1, so that case
        // ends the loop with an empty view. "border, hidden" gives "border" and leaves "hidden";
        // the next pass takes "hidden" whole and leaves nothing.
        words = comma == std::string_view::npos ? std::string_view{} : words.substr(comma + 2);
        if (w == "hidden") {
            // This word takes a bit away instead of adding one, so it cannot be a row of kWords
            // and is handled before the lookup.
            style &= ~static_cast<DWORD>(WS_VISIBLE);
            continue;
        }
        bool found = false;
        for (const Word& k : kWords)
            if (w == k.name) {
                style |= k.style;
                found = true;
            }
        EXPECT_TRUE(found) << "unknown style word " << w;
    }
    return style;
}

// Compares one template with its rows, position by position, so a control that moved in the tab
// order fails even if nothing else about it changed. The ASSERTs return from this function only;
// the calling test goes on with its next dialog.
void ExpectControls(UINT dialog, const Expected* rows, int n)
{
    const DlgTemplate* t = AfxFindDialogTemplate(dialog);
    ASSERT_NE(t, nullptr) << dialog;
    // The loop indexes both arrays with the same i, so the counts must agree before it starts.
    ASSERT_EQ(t->nItems, n) << "dialog " << dialog;
    for (int i = 0; i < n; ++i) {
        const Expected& e = rows[i];
        const DlgItemTemplate& c = t->items[i];
        // Counts from 1, so "control #3" is items[2] and the third row of the table.
        SCOPED_TRACE("dialog " + std::to_string(dialog) + ", control #" + std::to_string(i + 1));
        DlgItemClass cls{};
        const DWORD style = StyleOf(e, &cls);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.cls, cls);
        EXPECT_EQ(c.style, style) << std::hex << c.style << " / " << style;
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.cx, e.cx);
        EXPECT_EQ(c.cy, e.cy);
        // A row with nullptr leaves its text to the InformationPanels test. An empty text must be
        // written "" here and be "" in the template too, because EXPECT_STREQ does not take a null
        // pointer for an empty string.
        if (e.text) {
            EXPECT_STREQ(c.text, e.text);
        }
    }
}

// Takes the row count from the array type, so adding a row needs no second edit. The call inside
// passes three arguments and so reaches the plain function above.
template <int N>
void ExpectControls(UINT dialog, const Expected (&rows)[N])
{
    ExpectControls(dialog, rows, N);
}

// Rows stand in template order, which FormTabOrder relies on as well. Coordinates are exact even
// where neighbours are uneven: in the first line of figures the label has y 57 and its fields 55,
// in the next one field has 66 and the others 65. Lining them up in the template would fail here.
const Expected kForm[] = {
    {115, "default push button", 9, 143, 50, 14, "Ε&κκίνηση", "tab stop"},
    {123, "push button", 65, 143, 50, 14, "&Τέλος", "tab stop"},
    {135, "push button", 9, 159, 50, 14, "&Προηγούμενη", ""},
    {136, "push button", 65, 159, 50, 14, "&Επόμενη", "tab stop"},
    {104, "push button", 9, 175, 50, 14, "&Στόχοι...", "tab stop"},
    {102, "push button", 65, 175, 50, 14, "Έ&ξοδος", "tab stop"},
    {121, "drop-down list combo box", 258, 13, 91, 57, "", "vertical scroll bar, tab stop"},
    {122, "drop-down list combo box", 258, 26, 91, 54, "", "vertical scroll bar, tab stop"},
    {-1, "group box", 5, 0, 231, 39, "", ""},
    {119, "edit", 10, 8, 221, 12, "", "read-only, scrolls horizontally, border"},
    {120, "edit", 10, 23, 221, 12, "", "scrolls horizontally, border"},
    {106, "owner-draw button", 5, 40, 128, 96, "Button1", ""},
    {114, "edit", 239, 2, 6, 12, "", "scrolls horizontally, border, hidden"},
    {-1, "group box", 141, 40, 176, 51, "Στατιστικά", ""},
    {-1, "centred text", 199, 47, 34, 9, "Τρέχων", ""},
    {-1, "centred text", 239, 47, 34, 9, "Προηγ.", ""},
    {-1, "centred text", 279, 47, 34, 9, "Στόχος", ""},
    {-1, "left-aligned text", 170, 57, 28, 9, "Χρόνος:", ""},
    {125, "centred text", 199, 55, 34, 9, "", "border"},
    {127, "centred text", 239, 55, 34, 9, "", "border"},
    {126, "centred text", 279, 55, 34, 9, "", "border, hidden"},
    {-1, "left-aligned text", 164, 66, 34, 9, "Ακρίβεια:", ""},
    {128, "centred text", 199, 66, 34, 9, "", "border"},
    {129, "centred text", 239, 65, 34, 9, "", "border"},
    {130, "centred text", 279, 65, 34, 9, "", "border"},
    {124, "icon", 326, 44, 18, 20, "109", ""},
    {131, "centred text", 199, 76, 34, 9, "", "border"},
    {132, "centred text", 239, 76, 34, 9, "", "border"},
    {133, "centred text", 279, 76, 34, 9, "", "border"},
    {-1, "left-aligned text", 142, 76, 56, 9, "Πλήκτρα/λεπτό:", ""},
    {105, "owner-draw button", 141, 98, 204, 77, "Button1", "disabled"},
    {-1, "group box", 254, 1, 98, 40, "Μάθημα", ""},
    {134, "centred text", 324, 76, 25, 9, "", "border"},
    {-1, "centred text", 5, 200, 336, 11, "Τοποθετήστε τα δάκτυλά σας πάνω από τα πλήκτρα-οδηγούς ΑΣΔΦ-ΞΚΛ;", "border"},
    {108, "centred text", 325, 66, 28, 9, "Βαθμός", ""},
};

// The text panel must stay the third control, because InformationPanels reads it as items[2].
const Expected kAbout[] = {
    {-1, "icon", 5, 5, 18, 20, "2", ""},
    {1, "default push button", 72, 75, 32, 14, "OK", "tab stop"},
    {-1, "centred text", 30, 5, 140, 60, nullptr, ""},
};

// The sixth row is the panel that InformationPanels reads as items[5]; a control inserted before
// it means changing that index too.
const Expected kPlayer[] = {
    {-1, "left-aligned text", 100, 10, 72, 8, "Δώστε το όνομά σας:", ""},
    {103, "edit", 100, 20, 135, 12, "", "border, scrolls horizontally, tab stop"},
    {107, "list box", 105, 33, 130, 67, "", "sorted, notify, no integral height, border, vertical scroll bar, tab stop"},
    {1, "default push button", 115, 110, 50, 14, "Αποδοχή", "tab stop"},
    {2, "push button", 170, 110, 50, 14, "Έξοδος", "tab stop"},
    {-1, "centred text", 7, 7, 86, 115, nullptr, ""},
    {-1, "black frame", 5, 5, 90, 120, "", ""},
    {-1, "black rectangle", 7, 72, 86, 1, "", ""},
};

// Ids are unique only within one dialog: 104 is an edit here and a push button in kForm.
const Expected kGoals[] = {
    {-1, "left-aligned text", 36, 10, 34, 8, "Ακρίβεια:", ""},
    {200, "edit", 76, 10, 48, 12, "", "border, scrolls horizontally, tab stop"},
    {-1, "left-aligned text", 16, 25, 54, 8, "Χαρακτ./λεπτό:", ""},
    {104, "edit", 76, 25, 48, 12, "", "border, scrolls horizontally, tab stop"},
    {1, "default push button", 16, 50, 50, 14, "Αποδοχή", "tab stop"},
    {2, "push button", 76, 50, 50, 14, "Ακύρωση", "tab stop"},
};

// The reminder keeps its blank lines and the leading space of " το πλήκτρο".
const Expected kReminder[] = {
    {1, "default push button", 100, 100, 50, 14, "OK", "tab stop"},
    {-1, "left-aligned text", 8, 5, 235, 88, "Θυμηθείτε...\n\nΝα γυρίσετε το πληκτρολόγιο στα Ελληνικά.\n\nΤα δάκτυλα μπαίνουν στα πλήκτρα ΑΣΔΦ και ΞΚΛ;\n\nΤα τονισμένα γράμματα πληκτρολογούνται πιέζοντας πρώτα\n το πλήκτρο ; και έπειτα το γράμμα που θέλετε.\n\nΤο κενό πιέζεται με το δεξιό αντίχειρα.", ""},
};

// Unlike the list in kPlayer this one is not "sorted", so the list box leaves its lines in the
// order they are added.
const Expected kRanking[] = {
    {1, "default push button", 56, 120, 50, 14, "Έ&ξοδος", "tab stop"},
    {109, "list box", 5, 5, 150, 110, "", "notify, tab stops, no integral height, border, vertical scroll bar, tab stop"},
};

// Each call looks up its own template, so a missing or miscounted dialog does not hide the results
// of the others.
TEST(DialogTemplates, ControlsOfEveryTemplate)
{
    ExpectControls(IDD_TYPING_FORM, kForm);
    ExpectControls(IDD_ABOUTBOX, kAbout);
    ExpectControls(IDD_PLAYER, kPlayer);
    ExpectControls(IDD_GOALS, kGoals);
    ExpectControls(IDD_REMINDER, kReminder);
    ExpectControls(IDD_RANKING, kRanking);
}

TEST(DialogTemplates, FramesCaptionsAndFont)
{
    // The style is held as one whole number, so any single bit that differs in the template fails
    // the comparison.
    struct Frame {
        UINT id;
        DWORD style;
        short x, y, cx, cy;
        const char* caption;
    };
    const Frame frames[] = {
        {IDD_ABOUTBOX, 0x80C800C0, 34, 22, 177, 98, "Περί"},
        {IDD_TYPING_FORM, 0x40000040, 0, 0, 353, 217, ""},
        {IDD_PLAYER, 0x90C800C0, 0, 0, 241, 133, "Επιλογή Χρήστη"},
        {IDD_GOALS, 0x90C800C0, 0, 0, 141, 73, "Στόχοι"},
        {IDD_REMINDER, 0x90C800C0, 0, 0, 251, 123, "Θυμηθείτε..."},
        {IDD_RANKING, 0x90C800C0, 0, 0, 161, 138, "Κατάταξη Βαθμολογίας"},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE("dialog " + std::to_string(f.id));
        const DlgTemplate* t = AfxFindDialogTemplate(f.id);
        // Here the loop is in the test body itself, so a missing template ends the test and the
        // later rows go unchecked.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->style, f.style) << std::hex << t->style;
        EXPECT_EQ(t->x, f.x);
        EXPECT_EQ(t->y, f.y);
        EXPECT_EQ(t->cx, f.cx);
        EXPECT_EQ(t->cy, f.cy);
        // A template may leave its caption null; it is folded to "" because EXPECT_STREQ treats
        // the two as different.
        EXPECT_STREQ(t->caption ? t->caption : "", f.caption);
        EXPECT_STREQ(t->faceName, "MS Sans Serif");
        EXPECT_EQ(t->pointSize, 8);
    }
}

// The form's Tab key visits Start, End, Next, Goals, Exit and the two lists;
// Previous, the text fields and the pictures are skipped.
TEST(DialogTemplates, FormTabOrder)
{
    const DlgTemplate* t = AfxFindDialogTemplate(IDD_TYPING_FORM);
    ASSERT_NE(t, nullptr);
    std::vector<int> order;
    // Tab moves through controls in template order, so filtering the items by WS_TABSTOP gives the
    // order of the stops. Comparing the whole list catches a missing stop, an extra one and a
    // swapped pair alike.
    for (int i = 0; i < t->nItems; ++i)
        if (t->items[i].style & WS_TABSTOP)
            order.push_back(t->items[i].id);
    EXPECT_EQ(order, (std::vector<int>{IDC_START, IDC_END, IDC_NEXT, IDC_GOALS, IDC_EXIT, IDC_LESSON, IDC_EXERCISE}));
}

// Splits at line feeds and keeps empty lines: "a\n\nb" gives "a", "", "b". There is always one
// more line than there are feeds, so a trailing feed adds an empty last line and an empty text
// gives one empty line.
std::vector<std::string> Lines(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t p; (p = s.find('\n', start)) != std::string::npos; start = p + 1)
        out.push_back(s.substr(start, p - start));
    out.push_back(s.substr(start));
    return out;
}

// The information texts: the program's name, a blank line, the publisher,
// and (About) a blank line and one more line, or (player dialog) four blank
// lines and the reminder to switch the keyboard.
TEST(DialogTemplates, InformationPanels)
{
    const std::string program = "Πρόγραμμα Εκμάθησης Πληκτρολόγησης μέσω Υπολογιστή.";
    const std::vector<std::string> about = Lines(AfxFindDialogTemplate(IDD_ABOUTBOX)->items[2].text);
    // The lines are indexed below, so the count is asserted first.
    ASSERT_EQ(about.size(), 5u);
    EXPECT_EQ(about[0], program);
    EXPECT_TRUE(about[1].empty() && about[3].empty());
    // The publisher's line and the last one need only be non-empty; their wording is left open.
    EXPECT_FALSE(about[2].empty() || about[4].empty());

    const std::vector<std::string> panel = Lines(AfxFindDialogTemplate(IDD_PLAYER)->items[5].text);
    ASSERT_EQ(panel.size(), 8u);
    EXPECT_EQ(panel[0], program);
    EXPECT_TRUE(panel[1].empty());
    EXPECT_FALSE(panel[2].empty());
    // Indexes 3 to 6 are the four blank lines: name, blank, publisher, four blanks and the
    // reminder make 8.
    for (int i = 3; i < 7; ++i)
        EXPECT_TRUE(panel[i].empty()) << i;
    EXPECT_EQ(panel[7], "Θυμηθείτε να γυρίσετε το πληκτρολόγιό σας στα Ελληνικά.");
}

}  // namespace
