// The framework core tests' own resource table.
#include "core_support.h"

namespace {

// Supplies the resources the core tests run on while CoreTest has the program's table set aside.
// Dialog items, strings and two small bitmaps are static arrays, which kTable gathers by pointer
// and count for CoreTestResources(). The counts come from sizeof, so a new row in an existing
// array needs no other change here. The tests find entries by the numbers in core_support.h and
// compare many of the texts and positions literally, so a changed value must be changed in the
// tests too.
const DlgItemTemplate kGoalsItems[] = {
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 36, 10, 34, 8, "Ακρίβεια:"},
    {kIdcAccuracy, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 76, 10, 48, 12, ""},
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 25, 54, 8, "Χαρακτ./λεπτό:"},
    {kIdcSpeed, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 76, 25, 48, 12, ""},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 16, 50, 50, 14, "Αποδοχή"},
    {IDCANCEL, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 76, 50, 50, 14, "Ακύρωση"},
};

// The styles matter to the tests: LBS_SORT orders what AddString adds, LBS_NOTIFY asks for
// selection notifications to the parent, and kIdcHidden differs from the other fields in lacking
// WS_VISIBLE and WS_TABSTOP.
const DlgItemTemplate kControlItems[] = {
    {kIdcTyping, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 120, 12, ""},
    {kIdcHidden, DlgItemClass::Edit, WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, 140, 10, 6, 12, ""},
    {kIdcPlain, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 25, 120, 12, ""},
    {kIdcList, DlgItemClass::ListBox, WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 10, 40, 120, 80, ""},
    {kIdcDraw, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 140, 40, 40, 30, "Picture"},
    {kIdcCombo, DlgItemClass::ComboBox, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 190, 40, 80, 50, ""},
};

// A titled group box with column headings and fields close under its top.
const DlgItemTemplate kGroupItems[] = {
    {-1, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 141, 40, 176, 51, "Στατιστικά"},
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 199, 47, 34, 9, "Τρέχων"},
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 239, 47, 34, 9, "Προηγ."},
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 170, 57, 28, 9, "Χρόνος:"},
    {125, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 199, 55, 34, 9, ""},
    {-1, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 142, 76, 56, 9, "Πλήκτρα/λεπτό:"},
};

// The goals dialog is a popup whose place, 20 by 20 dialog units, the placement test expects
// relative to its owner. The other two are child templates; ControlHost builds the items of
// kDlgControls into a widget of its own.
const DlgTemplate kDialogs[] = {
    {kDlgGoals, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 20, 20, 140, 70, "Στόχοι",
     "MS Sans Serif", 8, kGoalsItems, (int)(sizeof kGoalsItems / sizeof kGoalsItems[0])},
    {kDlgControls, WS_CHILD | DS_SETFONT, 0, 0, 300, 130, "", "MS Sans Serif", 8, kControlItems,
     (int)(sizeof kControlItems / sizeof kControlItems[0])},
    {kDlgGroup, WS_CHILD | DS_SETFONT, 0, 0, 330, 100, "", "MS Sans Serif", 8, kGroupItems,
     (int)(sizeof kGroupItems / sizeof kGroupItems[0])},
};

// AFX_IDS_APP_TITLE is the caption the message box tests expect, and the AFX_IDS_MSGBOX texts are
// their button labels. %1 and %2 mark where the format functions insert their arguments.
const StringTemplate kStrings[] = {
    {AFX_IDS_APP_TITLE, "Δοκιμή Πλαισίου"},
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {kIdsFormat, "%1 and %2"},
    {AFX_IDS_MSGBOX_OK, "OK"},
    {AFX_IDS_MSGBOX_CANCEL, "Άκυρο"},
    {AFX_IDS_MSGBOX_YES, "Ναι"},
    {AFX_IDS_MSGBOX_NO, "Όχι"},
};

// A 4 x 2 picture of 16 colours: top row 3 4 5 6, bottom row 1 2 1 2.
#define BMP_HEADER(fileSize, offBits, compression, imageSize)                                        \
    'B', 'M', (fileSize), 0, 0, 0, 0, 0, 0, 0, (offBits), 0, 0, 0, /* file header */                  \
        40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0, (compression), 0, 0, 0, (imageSize), 0, 0, 0, \
        0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0
// Blue, green, red, unused per colour: black, red, green, blue, yellow,
// magenta, cyan, then greys and dark colours.
#define PALETTE16 \
    0, 0, 0, 0,  0, 0, 255, 0,  0, 255, 0, 0,  255, 0, 0, 0, \
    0, 255, 255, 0,  255, 0, 255, 0,  255, 255, 0, 0,  128, 128, 128, 0, \
    64, 64, 64, 0,  0, 0, 128, 0,  0, 128, 0, 0,  128, 0, 0, 0, \
    0, 128, 128, 0,  128, 0, 128, 0,  192, 192, 192, 0,  255, 255, 255, 0

// The header is 14 + 40 bytes and the palette 16 * 4 = 64, so the pixels start at 118 and the file
// has 118 + 10 = 128 bytes. The macro writes each size into a single byte, so none may exceed 255.
// Rows are stored bottom first. The four literal pixels fill two bytes, an even number, and need
// no padding.
const unsigned char kRle4[] = {
    BMP_HEADER(14 + 40 + 64 + 10, 14 + 40 + 64, 2, 10), PALETTE16,
    4, 0x12, 0, 0,          // bottom row: a run of 1 2 1 2, end of line
    0, 4, 0x34, 0x56,       // top row: four literal pixels
    0, 1,                   // end of picture
};
// The same picture uncompressed, so both must decode to the same pixels. A row of four 4-bit
// pixels takes 2 bytes and is padded to 4, which gives 8 bytes of pixels and a file of 126.
const unsigned char kPlain4[] = {
    BMP_HEADER(14 + 40 + 64 + 8, 14 + 40 + 64, 0, 8), PALETTE16,
    0x12, 0x12, 0, 0,       // bottom row, padded to 4 bytes
    0x34, 0x56, 0, 0,       // top row
};

const BinaryResource kBitmaps[] = {
    {kBmpRle4, kRle4, sizeof kRle4},
    {kBmpPlain4, kPlain4, sizeof kPlain4},
};

// The initialisers are positional, so each pointer and count pair must stay in the order of
// ResourceTable's fields. A kind of resource the tests don't use is a null pointer with a count of
// 0.
const ResourceTable kTable = {
    kDialogs, (int)(sizeof kDialogs / sizeof kDialogs[0]),
    nullptr, 0,
    nullptr, 0,
    kStrings, (int)(sizeof kStrings / sizeof kStrings[0]),
    kBitmaps, (int)(sizeof kBitmaps / sizeof kBitmaps[0]),
    nullptr, 0,
    nullptr, 0,
    nullptr, 0,
};

}  // namespace

// The way to the table from outside the unnamed namespace. It is static and lives as long as the
// program, so callers never free it.
const ResourceTable* CoreTestResources()
{
    return &kTable;
}
