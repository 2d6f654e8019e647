// The texts of the resources: the string table byte for byte where the
// program's messages depend on it, the menu and the accelerators, the
// version record, and that every text has a code-page-1253 form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/afx.h"
#include "framework/afxres.h"
#include "res/VersionInfo.h"
#include "res/resource.h"

namespace {

// The expected text is UTF-8, the form in which AfxFindStringUtf8 returns it, so no conversion
// takes part in the comparison.
struct Text {
    UINT id;
    const char* utf8;
};

// Texts whose every byte matters: double spaces, the wording and spelling
// of the feedback messages, the format fields and the fingertip points.
const Text kExact[] = {
    {2, "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή\nTyping\nTYPING Document\nTYPING Files (*.typ)\n.typ"},
    {146, "ΠΡΟΒΛΗΜΑ: Δεν βρέθηκε το αρχείο %1. Το πρόγραμμα διακόπτεται."},
    {147, "%dο Μάθημα"},
    {148, "%dη Άσκηση"},
    {149, "Εξάσκηση"},
    {152, "Εξετάσεις"},
    {153, "Να σταματήσει η εκτέλεση του προγράμματος ;"},
    {256, "16,54;30,38;50,31;67,39;88,79;146,79;165,40;181,31;202,38;216,54"},
    {512, "Τα καταφέρατε στην ταχύτητα, αλλά χάσατε το στόχο στην ακρίβεια.  Μην ξεχνάτε ότι προέχει να μην κάνετε λάθη."},
    {513, "Τα καταφέρατε στην ακρίβεια, αλλά χάσατε το στόχο στο χρόνο. Την επόμενη φορά θα πάτε καλύτερα."},
    {514, "Δεν φτάσατε το στόχο ούτε στην ακρίβεια ουτε στην ταχύτητα. Προσπαθείστε περισσότερο την επόμενη φορά...."},
    {515, "Μπράβο!!!! Τα καταφέρατε να ξεπεράσετε του στόχους σας και στην ταχύτητα και στην ακρίβεια. Εμπρός για άλλη μια δοκιμή..."},
    {516, "Εδώ τελειώνουν τα μαθήματα. Μπορείται να τις επαναλάβετε ή να προχωρήσετε στις εξετάσεις."},
    {517, "Τελειώσατε τις εξετάσεις με βαθμό %1 στα %2."},
    {32772, "Κατάσταση επιτυχίας κατά βαθμό"},
    {57344, "Εκμάθηση Πληκτρολογίου μέσω Υπολογιστή"},
    {61712, "Please enter an integer."},
    {61714, "Please enter an integer between %1 and %2."},
    {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
};

TEST(StringTable, TextsByteForByte)
{
    // Both sides become std::string so that contents are compared and not pointers. A missing
    // string ends the test, while a wrong one is reported and the loop goes on.
    for (const Text& t : kExact) {
        const char* s = AfxFindStringUtf8(t.id);
        ASSERT_NE(s, nullptr) << t.id;
        EXPECT_EQ(std::string(s), std::string(t.utf8)) << "string " << t.id;
    }
}

// Every string the program or the framework loads by number is present.
TEST(StringTable, EveryNumberPresent)
{
    // The list is kept by hand: a string newly loaded by number is covered only once its number is
    // added here.
    const UINT ids[] = {2, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 256, 512, 513, 514, 515, 516, 517, 32768, 32769, 32772, 57344, 57345, 57346, 57600, 57601, 57602, 57603, 57604, 57616, 57617, 57618, 57619, 57632, 57633, 57634, 57635, 57636, 57637, 57640, 57641, 57642, 57643, 57644, 57664, 57665, 57666, 57667, 57668, 57669, 57680, 57681, 59136, 59137, 59138, 59139, 59140, 59141, 59392, 59393, 61184, 61185, 61186, 61187, 61188, 61189, 61190, 61202, 61203, 61440, 61441, 61442, 61443, 61696, 61697, 61698, 61699, 61700, 61701, 61702, 61703, 61704, 61705, 61712, 61713, 61714, 61715, 61716, 61728, 61729, 61730, 61731, 61732, 61733, 61734};
    for (UINT id : ids) {
        const char* s = AfxFindStringUtf8(id);
        // A missing string and an empty one both count as absent.
        EXPECT_TRUE(s && *s) << "string " << id;
    }
    // A number without a string must give a null pointer, not an empty text; 154 lies just past
    // the run that ends at 153.
    EXPECT_EQ(AfxFindStringUtf8(154), nullptr);
}

TEST(Menu, ItemsInOrder)
{
    // The menu is a flat list: a Popup row opens a submenu, the rows after it belong to it, and
    // EndPopup closes it. Dropping an EndPopup would change the nesting of whatever follows.
    struct Item {
        MenuItemKind kind;
        UINT id;
        const char* text;
    };
    const Item expected[] = {
        {MenuItemKind::Popup, 0, "&Επιλογές"},
        {MenuItemKind::Item, 32768, "&Εξάσκηση"},
        {MenuItemKind::Item, 32769, "Εξέ&ταση"},
        {MenuItemKind::Separator, 0, nullptr},
        {MenuItemKind::Item, 32772, "&Κατάταξη...."},
        {MenuItemKind::Item, 32780, "&Πρόοδος..."},   // the progress window, beside the original menu
        {MenuItemKind::Separator, 0, nullptr},
        {MenuItemKind::Item, 57665, "Έ&ξοδος"},
        {MenuItemKind::EndPopup, 0, nullptr},
        {MenuItemKind::Popup, 0, "&Βοήθεια"},
        {MenuItemKind::Item, 57666, "&Περιεχόμενα"},
        {MenuItemKind::Separator, 0, nullptr},
        {MenuItemKind::Item, 57664, "&Περί..."},
        {MenuItemKind::EndPopup, 0, nullptr},
    };
    const MenuTemplate* m = AfxFindMenuTemplate(IDR_MAINFRAME);
    ASSERT_NE(m, nullptr);
    // Separators and EndPopup rows count as items too, so the size covers them all.
    ASSERT_EQ(m->nItems, static_cast<int>(std::size(expected)));
    for (int i = 0; i < m->nItems; ++i) {
        SCOPED_TRACE("menu item #" + std::to_string(i));
        EXPECT_EQ(m->items[i].kind, expected[i].kind);
        // Only real items carry a command; the 0 in the other rows is a filler and is not
        // compared.
        if (expected[i].kind == MenuItemKind::Item) {
            EXPECT_EQ(m->items[i].id, expected[i].id);
        }
        // A null text means that nothing is checked, not that the item's text must be null.
        if (expected[i].text) {
            EXPECT_STREQ(m->items[i].text, expected[i].text);
        }
    }
}

TEST(Accelerators, TheFifteenKeysAndCtrlP)
{
    // With FVIRTKEY the key is a virtual-key code, and letters have the codes of their capitals:
    // 'P' is right, while 'p' is 0x70, the code of VK_F1. Several keys may share a command, as
    // Ctrl+Z and Alt+Backspace do with 57643. The table is compared in order.
    const AccelTemplate expected[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600},
        {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'Z', 57643},
        {FVIRTKEY | FCONTROL, 'X', 57635},
        {FVIRTKEY | FCONTROL, 'C', 57634},
        {FVIRTKEY | FCONTROL, 'V', 57637},
        {FVIRTKEY | FALT, VK_BACK, 57643},
        {FVIRTKEY | FSHIFT, VK_DELETE, 57635},
        {FVIRTKEY | FCONTROL, VK_INSERT, 57634},
        {FVIRTKEY | FSHIFT, VK_INSERT, 57637},
        {FVIRTKEY, VK_F6, 57680},
        {FVIRTKEY | FSHIFT, VK_F6, 57681},
        {FVIRTKEY | FSHIFT, VK_F1, 57668},
        {FVIRTKEY, VK_F1, 57669},
        {FVIRTKEY | FCONTROL, 'P', 32780},   // the progress window
    };
    const AccelTableTemplate* a = AfxFindAccelTable(IDR_MAINFRAME);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->nEntries, static_cast<int>(std::size(expected)));
    for (int i = 0; i < a->nEntries; ++i) {
        SCOPED_TRACE("accelerator #" + std::to_string(i));
        // The flags are compared as a whole, so an additional Shift or Alt fails just as a missing
        // Ctrl does.
        EXPECT_EQ(a->entries[i].fVirt, expected[i].fVirt);
        EXPECT_EQ(a->entries[i].key, expected[i].key);
        EXPECT_EQ(a->entries[i].cmd, expected[i].cmd);
    }
}

TEST(VersionRecord, FixedPartAndStrings)
{
    const VersionRecord* v = TutorVersionInfo();
    EXPECT_EQ(v->id, 1u);
    const WORD one[4] = {1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(v->fixed.fileVersion, one, sizeof one), 0);
    EXPECT_EQ(std::memcmp(v->fixed.productVersion, one, sizeof one), 0);
    EXPECT_EQ(v->fixed.flagsMask, 0x3Fu);
    EXPECT_EQ(v->fixed.flags, 0u);
    EXPECT_EQ(v->fixed.fileOS, 0x00010001u);
    EXPECT_EQ(v->fixed.fileType, 1u);
    EXPECT_EQ(v->fixed.fileSubtype, 0u);
    // The OR is 0 only if both halves of the date are 0.
    EXPECT_EQ(v->fixed.dateMS | v->fixed.dateLS, 0u);
    // The block name spells the language and the code page as hexadecimal digits, 0409 and 04E4,
    // so it must agree with the two fields checked next. 0x04E4 is 1252, although the program's
    // own texts use code page 1253.
    EXPECT_STREQ(v->blockName, "040904E4");
    EXPECT_EQ(v->language, 0x0409);
    EXPECT_EQ(v->codePage, 0x04E4);
    const struct {
        const char* key;
        const char* value;  // nullptr: the publisher, any non-empty text
    } strings[] = {
        {"CompanyName", nullptr},
        {"FileDescription", "Πρόγραμμα Εκμάθησης Πληκτρολογίου μέσω Υπολογιστή"},
        {"FileVersion", "1.00"},
        {"InternalName", "VOSTREL"},
        {"LegalCopyright", nullptr},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "VOSTREL.EXE"},
        {"ProductName", "VOSTREL"},
        {"ProductVersion", "1.00"},
    };
    ASSERT_EQ(v->nStrings, static_cast<int>(std::size(strings)));
    // Keys are matched by position, so the order of the strings in the record is part of the
    // check.
    for (int i = 0; i < v->nStrings; ++i) {
        EXPECT_STREQ(v->strings[i].key, strings[i].key);
        if (strings[i].value) {
            EXPECT_STREQ(v->strings[i].value, strings[i].value);
        } else {
            EXPECT_GT(std::strlen(v->strings[i].value), 0u) << strings[i].key;
        }
    }
    // Index 4 is the LegalCopyright row of the table above; reordering the strings means changing
    // it.
    EXPECT_NE(std::string(v->strings[4].value).find("2026"), std::string::npos) << "LegalCopyright names the year";
}

// Inside the program every text is code-page-1253 bytes: each resource text
// must convert without loss.
TEST(ResourceTexts, AllHaveACodePage1253Form)
{
    const ResourceTable* t = AfxGetResourceTable();
    ASSERT_NE(t, nullptr);
    // Checks the conversion both ways. The return value reports a character that has no place in
    // the code page, and converting back catches one that was replaced by something similar. Null
    // texts, such as those of separators, are passed over.
    auto expect = [](const char* utf8, const std::string& where) {
        if (!utf8)
            return;
        std::string bytes;
        EXPECT_TRUE(AfxUtf8ToCp1253(utf8, bytes)) << where << ": " << utf8;
        EXPECT_EQ(AfxCp1253ToUtf8(bytes), utf8) << where;
    };
    for (int i = 0; i < t->nStrings; ++i)
        expect(t->strings[i].text, "string " + std::to_string(t->strings[i].id));
    for (int d = 0; d < t->nDialogs; ++d) {
        const DlgTemplate& dlg = t->dialogs[d];
        expect(dlg.caption, "caption of dialog " + std::to_string(dlg.id));
        // The control number in this message counts from 0, unlike the "control #" of the template
        // tests, which counts from 1.
        for (int i = 0; i < dlg.nItems; ++i)
            expect(dlg.items[i].text, "dialog " + std::to_string(dlg.id) + " control " + std::to_string(i));
    }
    for (int m = 0; m < t->nMenus; ++m)
        for (int i = 0; i < t->menus[m].nItems; ++i)
            expect(t->menus[m].items[i].text, "menu item " + std::to_string(i));
    // The version strings are reached through their own record and not through the table, so they
    // need a loop of their own.
    const VersionRecord* v = TutorVersionInfo();
    for (int i = 0; i < v->nStrings; ++i)
        expect(v->strings[i].value, v->strings[i].key);
}

}  // namespace
