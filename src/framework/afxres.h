// Numbers shared by the framework and the program: window messages, styles,
// the framework's command and string ids, and the form of the resource
// tables that the program hands to the framework.
#pragma once

#include "framework/afx.h"

// ---------------------------------------------------------------- messages
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_USER 0x0400

// Edit, list box, combo box and static control messages (sent to the control).
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_LIMITTEXT (WM_USER + 21)
#define STM_SETICON (WM_USER + 0)
#define LB_ADDSTRING (WM_USER + 1)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_SETTABSTOPS (WM_USER + 19)
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_FINDSTRINGEXACT (WM_USER + 35)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_ADDSTRING (WM_USER + 3)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_SETCURSEL (WM_USER + 14)
#define LB_ERR (-1)
#define CB_ERR (-1)

// Notification codes (WM_COMMAND: wParam the control id, lParam's high word the code).
#define BN_CLICKED 0
#define EN_CHANGE 0x0300
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define CBN_SELCHANGE 1
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4

// ---------------------------------------------------------------- styles
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW 0x00CF0000L
#define FWS_ADDTOTITLE 0x00008000L

#define DS_MODALFRAME 0x80L
#define DS_SETFONT 0x40L

#define BS_PUSHBUTTON 0x0L
#define BS_DEFPUSHBUTTON 0x1L
#define BS_GROUPBOX 0x7L
#define BS_OWNERDRAW 0xBL
#define ES_LEFT 0x0L
#define ES_AUTOHSCROLL 0x80L
#define ES_READONLY 0x800L
#define SS_LEFT 0x0L
#define SS_CENTER 0x1L
#define SS_ICON 0x3L
#define SS_BLACKRECT 0x4L
#define SS_BLACKFRAME 0x7L
#define LBS_NOTIFY 0x1L
#define LBS_SORT 0x2L
#define LBS_USETABSTOPS 0x80L
#define LBS_NOINTEGRALHEIGHT 0x100L
#define CBS_DROPDOWNLIST 0x3L
#define CBRS_BOTTOM 0x8000L

#define GWL_STYLE (-16)

// ---------------------------------------------------------------- results, boxes
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_TYPEMASK 0x000F
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x00F0

// ---------------------------------------------------------------- framework ids
#define ID_SEPARATOR 0
#define ID_FILE_NEW 0xE100          // 57600
#define ID_FILE_OPEN 0xE101         // 57601
#define ID_FILE_SAVE 0xE103         // 57603
#define ID_FILE_SAVE_AS 0xE104
#define ID_EDIT_COPY 0xE122         // 57634
#define ID_EDIT_CUT 0xE123          // 57635
#define ID_EDIT_PASTE 0xE125        // 57637
#define ID_EDIT_UNDO 0xE12B         // 57643
#define ID_APP_ABOUT 0xE140         // 57664
#define ID_APP_EXIT 0xE141          // 57665
#define ID_HELP_INDEX 0xE142        // 57666
#define ID_HELP_USING 0xE143        // 57667
#define ID_CONTEXT_HELP 0xE144      // 57668
#define ID_HELP 0xE145              // 57669
#define ID_DEFAULT_HELP 0xE146      // 57670
#define ID_NEXT_PANE 0xE150         // 57680
#define ID_PREV_PANE 0xE151         // 57681
#define ID_INDICATOR_CAPS 0xE701    // 59137
#define ID_INDICATOR_NUM 0xE702     // 59138
#define ID_INDICATOR_SCRL 0xE703    // 59139
#define AFX_IDW_STATUS_BAR 0xE801   // 59393
#define AFX_IDW_PANE_FIRST 0xE900

#define AFX_IDS_APP_TITLE 0xE000        // 57344
#define AFX_IDS_IDLEMESSAGE 0xE001      // 57345
#define AFX_IDS_HELPMODEMESSAGE 0xE002  // 57346
#define AFX_IDS_OPENFILE 0xF000         // 61440
#define AFX_IDS_SAVEFILE 0xF001         // 61441
#define AFX_IDS_ALLFILTER 0xF002        // 61442
#define AFX_IDS_UNTITLED 0xF003         // 61443
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104   // 61700
#define AFX_IDP_FILE_TOO_LARGE 0xF105         // 61701
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107  // 61703
#define AFX_IDP_PARSE_INT 0xF110              // 61712
#define AFX_IDP_PARSE_INT_RANGE 0xF112        // 61714
#define AFX_IDP_FILE_NOT_FOUND 0xF121         // 61729

// The help window's texts, in the program's string table.
#define AFX_IDS_HELP_TITLE 220      // window title; %1 the application's title
#define AFX_IDS_HELP_BACK 221
#define AFX_IDS_HELP_FORWARD 222
#define AFX_IDS_HELP_CONTENTS 223
#define AFX_IDS_HELP_USING 224      // the page on using help (UTF-8 HTML)
#define AFX_IDS_STATUS_BAR 225      // what screen readers call the status bar
#define AFX_IDS_STATUS_MESSAGE 226  // and its message pane
#define AFX_IDS_MSGBOX_OK 227       // the message boxes' buttons
#define AFX_IDS_MSGBOX_CANCEL 228
#define AFX_IDS_MSGBOX_YES 229
#define AFX_IDS_MSGBOX_NO 230

// The toolkit's own texts (its menus, buttons and dialogs), in the program's
// string table: four blocks, numbered in the order of qt/FwToolkitTexts.cpp.
#define AFX_IDS_TOOLKIT_EDIT 0xF200     // 61952: the edit fields' context menus
#define AFX_IDS_TOOLKIT_BUTTON 0xF220   // 61984: the standard buttons
#define AFX_IDS_TOOLKIT_FILEDLG 0xF240  // 62016: the file dialog
#define AFX_IDS_TOOLKIT_PRINT 0xF280    // 62080: the print dialog

#define AFX_IDC_CONTEXTHELP 30977

// Help context numbers: a window or dialog made from template n has 0x20000 + n,
// a command or control with id n has 0x10000 + n. The help file is HTML; a
// topic is the element whose id is "HID" followed by the decimal number.
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_RESOURCE 0x00020000UL

// Virtual keys of the accelerator table.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F6 0x75

#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// ---------------------------------------------------------------- resource tables
// Texts in the tables are UTF-8; the framework hands them to the program in
// code page 1253.

enum class DlgItemClass : BYTE { Button, Edit, Static, ListBox, ComboBox };

struct DlgItemTemplate {
    int id;              // -1 (IDC_STATIC) for labels and frames
    DlgItemClass cls;
    DWORD style;         // WS_*, plus BS_/ES_/SS_/LBS_/CBS_ of the class
    short x, y, cx, cy;  // dialog units
    const char* text;    // UTF-8; for SS_ICON the icon's number in decimal
};

struct DlgTemplate {
    UINT id;
    DWORD style;         // WS_* and DS_*
    short x, y, cx, cy;  // dialog units
    const char* caption; // UTF-8
    const char* faceName;
    WORD pointSize;
    const DlgItemTemplate* items;
    int nItems;          // template order = tab order
};

enum class MenuItemKind : BYTE { Popup, Item, Separator, EndPopup };

struct MenuItemTemplate {
    MenuItemKind kind;
    UINT id;             // Item only
    const char* text;    // Popup and Item; "&" marks the access key
};

struct MenuTemplate {
    UINT id;
    const MenuItemTemplate* items;  // popups with their items, each closed by EndPopup
    int nItems;
};

struct AccelTemplate {
    BYTE fVirt;          // FVIRTKEY | FSHIFT | FCONTROL | FALT
    WORD key;            // virtual key ('N' for the letter N)
    WORD cmd;
};

struct AccelTableTemplate {
    UINT id;
    const AccelTemplate* entries;
    int nEntries;
};

struct StringTemplate {
    UINT id;
    const char* text;    // UTF-8
};

// A picture: the bytes of a .bmp file (device-independent bitmap, with its
// 14-byte file header) or of an .ico file.
struct BinaryResource {
    UINT id;
    const unsigned char* data;
    std::size_t size;
};

struct ResourceTable {
    const DlgTemplate* dialogs; int nDialogs;
    const MenuTemplate* menus; int nMenus;
    const AccelTableTemplate* accels; int nAccels;
    const StringTemplate* strings; int nStrings;
    const BinaryResource* bitmaps; int nBitmaps;
    const BinaryResource* icons; int nIcons;
    // The same pictures drawn at twice their size, by the same numbers, for
    // screens of twice the density (none: the pictures are scaled).
    const BinaryResource* bitmaps2x; int nBitmaps2x;
    const BinaryResource* icons2x; int nIcons2x;
};

// The program hands its resources to the framework before anything else runs.
void AfxSetResourceTable(const ResourceTable* pTable);
const ResourceTable* AfxGetResourceTable();
const DlgTemplate* AfxFindDialogTemplate(UINT id);
const MenuTemplate* AfxFindMenuTemplate(UINT id);
const AccelTableTemplate* AfxFindAccelTable(UINT id);
const BinaryResource* AfxFindBitmap(UINT id);
const BinaryResource* AfxFindIcon(UINT id);
const BinaryResource* AfxFindBitmap2x(UINT id);
const BinaryResource* AfxFindIcon2x(UINT id);
// The UTF-8 text of string nID, or nullptr.
const char* AfxFindStringUtf8(UINT id);
