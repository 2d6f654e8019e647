// The program's resource table and the look-ups by number.
#include "framework/afxres.h"

namespace {
// One table pointer serves the whole program, and every look-up below goes through it.
// AfxSetResourceTable stores the pointer without copying the table, so the table must outlive its
// use; until it is set, each look-up returns null.
const ResourceTable* g_pTable = nullptr;

// Searches from the front, so the first of several items with the same id wins. A null list or a
// count of 0 gives null.
template <typename T>
const T* FindById(const T* items, int n, UINT id)
{
    for (int i = 0; items && i < n; ++i)
        if (items[i].id == id)
            return &items[i];
    return nullptr;
}
} // namespace

void AfxSetResourceTable(const ResourceTable* pTable) { g_pTable = pTable; }
const ResourceTable* AfxGetResourceTable() { return g_pTable; }

const DlgTemplate* AfxFindDialogTemplate(UINT id)
{
    return g_pTable ? FindById(g_pTable->dialogs, g_pTable->nDialogs, id) : nullptr;
}

const MenuTemplate* AfxFindMenuTemplate(UINT id)
{
    return g_pTable ? FindById(g_pTable->menus, g_pTable->nMenus, id) : nullptr;
}

const AccelTableTemplate* AfxFindAccelTable(UINT id)
{
    return g_pTable ? FindById(g_pTable->accels, g_pTable->nAccels, id) : nullptr;
}

const BinaryResource* AfxFindBitmap(UINT id)
{
    return g_pTable ? FindById(g_pTable->bitmaps, g_pTable->nBitmaps, id) : nullptr;
}

const BinaryResource* AfxFindIcon(UINT id)
{
    return g_pTable ? FindById(g_pTable->icons, g_pTable->nIcons, id) : nullptr;
}

// The 2x pictures are lists of their own; there is no fall-back to the plain bitmap, so the caller
// must handle null.
const BinaryResource* AfxFindBitmap2x(UINT id)
{
    return g_pTable ? FindById(g_pTable->bitmaps2x, g_pTable->nBitmaps2x, id) : nullptr;
}

const BinaryResource* AfxFindIcon2x(UINT id)
{
    return g_pTable ? FindById(g_pTable->icons2x, g_pTable->nIcons2x, id) : nullptr;
}

// The text still belongs to the table and must not be freed.
const char* AfxFindStringUtf8(UINT id)
{
    const StringTemplate* s = g_pTable ? FindById(g_pTable->strings, g_pTable->nStrings, id) : nullptr;
    return s ? s->text : nullptr;
}
