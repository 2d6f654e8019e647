// The dialog templates: the main form and the five dialogs. Positions and
// sizes are dialog units; the control order of a template is its tab order.
// Every control is WS_CHILD and, unless hidden, WS_VISIBLE.
#include "res/ResTables.h"

#include "res/resource.h"

namespace {

const char kFont[] = "MS Sans Serif";
constexpr WORD kPointSize = 8;
// Modal dialogs: popup, visible, caption, system menu, modal frame, font.
constexpr DWORD kModal = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// About box.
const DlgItemTemplate kAbout[] = {
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_ICON, 5, 5, 18, 20, "2"},  // the application icon
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 72, 75, 32, 14, "OK"},
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 30, 5, 140, 60, "Πρόγραμμα Εκμάθησης Πληκτρολόγησης μέσω Υπολογιστή.\n\nΕλεύθερο λογισμικό της ομάδας του έργου\n\n© 2026 Το έργο Εκμάθηση Πληκτρολογίου"},
};

// The typing form: a child window without caption or border.
const DlgItemTemplate kForm[] = {
    {IDC_START, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 9, 143, 50, 14, "Ε&κκίνηση"},  // Start
    {IDC_END, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 65, 143, 50, 14, "&Τέλος"},  // End
    {IDC_PREVIOUS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 9, 159, 50, 14, "&Προηγούμενη"},  // previous exercise
    {IDC_NEXT, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 65, 159, 50, 14, "&Επόμενη"},  // next exercise
    {IDC_GOALS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 9, 175, 50, 14, "&Στόχοι..."},  // goals
    {IDC_EXIT, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 65, 175, 50, 14, "Έ&ξοδος"},  // exit
    {IDC_LESSON, DlgItemClass::ComboBox, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 258, 13, 91, 57, ""},  // lesson list
    {IDC_EXERCISE, DlgItemClass::ComboBox, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 258, 26, 91, 54, ""},  // exercise list
    {IDC_STATIC, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 0, 231, 39, ""},  // frame
    {IDC_LINE, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 10, 8, 221, 12, ""},  // the line to copy
    {IDC_TYPING, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER, 10, 23, 221, 12, ""},  // the typing field
    {IDC_HANDS, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 40, 128, 96, "Button1"},  // hands display
    {IDC_DRILL_EDIT, DlgItemClass::Edit, WS_CHILD | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER, 239, 2, 6, 12, ""},  // hidden drill edit
    {IDC_STATIC, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 141, 40, 176, 51, "Στατιστικά"},  // frame
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 199, 47, 34, 9, "Τρέχων"},  // label
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 239, 47, 34, 9, "Προηγ."},  // label
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 279, 47, 34, 9, "Στόχος"},  // label
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 170, 57, 28, 9, "Χρόνος:"},  // label
    {IDC_TIME, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 199, 55, 34, 9, ""},  // time, current attempt
    {IDC_PREV_TIME, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 239, 55, 34, 9, ""},  // time, previous attempt
    {IDC_GOAL_TIME, DlgItemClass::Static, WS_CHILD | SS_CENTER | WS_BORDER, 279, 55, 34, 9, ""},  // time, goal: never shown
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 164, 66, 34, 9, "Ακρίβεια:"},  // label
    {IDC_ACCURACY, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 199, 66, 34, 9, ""},  // accuracy, current attempt
    {IDC_PREV_ACCURACY, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 239, 65, 34, 9, ""},  // accuracy, previous attempt
    {IDC_GOAL_ACCURACY, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 279, 65, 34, 9, ""},  // accuracy goal
    {IDC_MOOD, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_ICON, 326, 44, 18, 20, "109"},  // mood icon
    {IDC_SPEED, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 199, 76, 34, 9, ""},  // keys per minute, current attempt
    {IDC_PREV_SPEED, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 239, 76, 34, 9, ""},  // keys per minute, previous attempt
    {IDC_GOAL_SPEED, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 279, 76, 34, 9, ""},  // keys-per-minute goal
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 142, 76, 56, 9, "Πλήκτρα/λεπτό:"},  // label
    {IDC_KEYBOARD, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | WS_DISABLED, 141, 98, 204, 77, "Button1"},  // on-screen keyboard
    {IDC_STATIC, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 254, 1, 98, 40, "Μάθημα"},  // frame
    {IDC_GRADE, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 324, 76, 25, 9, ""},  // exam score
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 5, 200, 336, 11, "Τοποθετήστε τα δάκτυλά σας πάνω από τα πλήκτρα-οδηγούς ΑΣΔΦ-ΞΚΛ;"},  // label
    {IDC_GRADE_LABEL, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 325, 66, 28, 9, "Βαθμός"},  // label of the exam score
};

// Player selection.
const DlgItemTemplate kPlayer[] = {
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 100, 10, 72, 8, "Δώστε το όνομά σας:"},
    {IDC_PLAYER_NAME, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 100, 20, 135, 12, ""},
    {IDC_PLAYER_LIST, DlgItemClass::ListBox, WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 105, 33, 130, 67, ""},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 115, 110, 50, 14, "Αποδοχή"},
    {IDCANCEL, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 170, 110, 50, 14, "Έξοδος"},
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 7, 7, 86, 115, "Πρόγραμμα Εκμάθησης Πληκτρολόγησης μέσω Υπολογιστή.\n\nΕλεύθερο λογισμικό της ομάδας του έργου\n\n\n\n\nΘυμηθείτε να γυρίσετε το πληκτρολόγιό σας στα Ελληνικά."},  // information panel
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 5, 5, 90, 120, ""},  // frame around the panel
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 7, 72, 86, 1, ""},  // rule across the panel
};

// Goals.
const DlgItemTemplate kGoals[] = {
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 36, 10, 34, 8, "Ακρίβεια:"},
    {IDC_GOAL_ACCURACY_EDIT, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 76, 10, 48, 12, ""},
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 25, 54, 8, "Χαρακτ./λεπτό:"},
    {IDC_GOAL_SPEED_EDIT, DlgItemClass::Edit, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 76, 25, 48, 12, ""},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 16, 50, 50, 14, "Αποδοχή"},
    {IDCANCEL, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 76, 50, 50, 14, "Ακύρωση"},
};

// Reminder shown after every start of the form.
const DlgItemTemplate kReminder[] = {
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 100, 50, 14, "OK"},
    {IDC_STATIC, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 5, 235, 88, "Θυμηθείτε...\n\nΝα γυρίσετε το πληκτρολόγιο στα Ελληνικά.\n\nΤα δάκτυλα μπαίνουν στα πλήκτρα ΑΣΔΦ και ΞΚΛ;\n\nΤα τονισμένα γράμματα πληκτρολογούνται πιέζοντας πρώτα\n το πλήκτρο ; και έπειτα το γράμμα που θέλετε.\n\nΤο κενό πιέζεται με το δεξιό αντίχειρα."},
};

// Ranking by exam score: the list keeps the order of adding.
const DlgItemTemplate kRanking[] = {
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 56, 120, 50, 14, "Έ&ξοδος"},
    {IDC_RANKING_LIST, DlgItemClass::ListBox, WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 5, 5, 150, 110, ""},
};

// Progress of the current player. The chart, the heat map and the tables
// are made in the place of their placeholders.
const DlgItemTemplate kProgress[] = {
    {IDC_PROGRESS_CHART, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 5, 410, 110, ""},  // chart
    {IDC_PROGRESS_HEATMAP, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 120, 180, 86, ""},  // heat map
    {IDC_PROGRESS_KEYS, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 190, 120, 125, 86, ""},  // keys table
    {IDC_PROGRESS_CONFUSED, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 320, 120, 95, 86, ""},  // confused keys
    {IDC_PROGRESS_SUMMARY, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 210, 410, 10, ""},  // lessons, best exam
    {IDC_WEAK_DRILL, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 5, 226, 100, 14, "Εξάσκηση στα &δύσκολα"},
    {IDC_CLASS_REPORT, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 110, 226, 80, 14, "&Αναφορά τάξης..."},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 335, 226, 80, 14, "&Κλείσιμο"},
};

// The class report for the teacher.
const DlgItemTemplate kClassReport[] = {
    {IDC_REPORT_TABLE, DlgItemClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 5, 400, 150, ""},  // table
    {IDC_REPORT_EXPORT, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 5, 161, 80, 14, "&Εξαγωγή CSV..."},
    {IDC_REPORT_PRINT, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 90, 161, 80, 14, "Ε&κτύπωση..."},
    {IDOK, DlgItemClass::Button, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 325, 161, 80, 14, "&Κλείσιμο"},
};

template <std::size_t N>
constexpr int Count(const DlgItemTemplate (&)[N])
{
    return static_cast<int>(N);
}

const DlgTemplate kDialogs[] = {
    {IDD_ABOUTBOX, kModal & ~WS_VISIBLE, 34, 22, 177, 98, "Περί", kFont, kPointSize, kAbout, Count(kAbout)},
    {IDD_TYPING_FORM, WS_CHILD | DS_SETFONT, 0, 0, 353, 217, "", kFont, kPointSize, kForm, Count(kForm)},
    {IDD_PLAYER, kModal, 0, 0, 241, 133, "Επιλογή Χρήστη", kFont, kPointSize, kPlayer, Count(kPlayer)},
    {IDD_GOALS, kModal, 0, 0, 141, 73, "Στόχοι", kFont, kPointSize, kGoals, Count(kGoals)},
    {IDD_REMINDER, kModal, 0, 0, 251, 123, "Θυμηθείτε...", kFont, kPointSize, kReminder, Count(kReminder)},
    {IDD_RANKING, kModal, 0, 0, 161, 138, "Κατάταξη Βαθμολογίας", kFont, kPointSize, kRanking, Count(kRanking)},
    {IDD_PROGRESS, kModal, 0, 0, 420, 245, "Πρόοδος", kFont, kPointSize, kProgress, Count(kProgress)},
    {IDD_CLASS_REPORT, kModal, 0, 0, 410, 180, "Αναφορά τάξης", kFont, kPointSize, kClassReport, Count(kClassReport)},
};

}  // namespace

const DlgTemplate* TutorDialogs(int* pCount)
{
    *pCount = static_cast<int>(sizeof(kDialogs) / sizeof(kDialogs[0]));
    return kDialogs;
}
