// The frame's menu bar and its accelerator table (both resource 2).
#include "res/ResTables.h"

#include "res/resource.h"

namespace {

// No item is checked, grayed or disabled here: the frame checks the mode at run time.
const MenuItemTemplate kMainMenu[] = {
    {MenuItemKind::Popup, 0, "&Επιλογές"},
    {MenuItemKind::Item, ID_PRACTICE, "&Εξάσκηση"},
    {MenuItemKind::Item, ID_EXAM, "Εξέ&ταση"},
    {MenuItemKind::Separator, 0, nullptr},
    {MenuItemKind::Item, ID_RANKING, "&Κατάταξη...."},
    {MenuItemKind::Item, ID_PROGRESS, "&Πρόοδος..."},
    {MenuItemKind::Separator, 0, nullptr},
    {MenuItemKind::Item, ID_APP_EXIT, "Έ&ξοδος"},
    {MenuItemKind::EndPopup, 0, nullptr},
    {MenuItemKind::Popup, 0, "&Βοήθεια"},
    {MenuItemKind::Item, ID_HELP_INDEX, "&Περιεχόμενα"},
    {MenuItemKind::Separator, 0, nullptr},
    {MenuItemKind::Item, ID_APP_ABOUT, "&Περί..."},
    {MenuItemKind::EndPopup, 0, nullptr},
};

const MenuTemplate kMenus[] = {
    {IDR_MAINFRAME, kMainMenu, static_cast<int>(sizeof(kMainMenu) / sizeof(kMainMenu[0]))},
};

const AccelTemplate kMainAccel[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},  // Ctrl+N
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},  // Ctrl+O
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},  // Ctrl+S
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},  // Ctrl+Z
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},  // Ctrl+X
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},  // Ctrl+C
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},  // Ctrl+V
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},  // Alt+Backspace
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},  // Shift+Delete
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},  // Ctrl+Insert
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},  // Shift+Insert
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},  // F6
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},  // Shift+F6
    {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},  // Shift+F1
    {FVIRTKEY, VK_F1, ID_HELP},  // F1
    {FVIRTKEY | FCONTROL, 'P', ID_PROGRESS},  // Ctrl+P
};

const AccelTableTemplate kAccels[] = {
    {IDR_MAINFRAME, kMainAccel, static_cast<int>(sizeof(kMainAccel) / sizeof(kMainAccel[0]))},
};

}  // namespace

const MenuTemplate* TutorMenus(int* pCount)
{
    *pCount = 1;
    return kMenus;
}

const AccelTableTemplate* TutorAccelTables(int* pCount)
{
    *pCount = 1;
    return kAccels;
}
