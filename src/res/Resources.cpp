// The program's resource table, handed to the framework at start.
#include "framework/afxres.h"
#include "res/ResTables.h"
#include "res/resource.h"

namespace {

ResourceTable MakeTable()
{
    // Starts from an initialised table, so a field given no value below is not left indeterminate.
    ResourceTable t{};
    t.dialogs = TutorDialogs(&t.nDialogs);
    t.menus = TutorMenus(&t.nMenus);
    t.accels = TutorAccelTables(&t.nAccels);
    t.strings = TutorStrings(&t.nStrings);
    t.bitmaps = TutorBitmaps(&t.nBitmaps);
    t.icons = TutorIcons(&t.nIcons);
    t.bitmaps2x = TutorBitmaps2x(&t.nBitmaps2x);
    t.icons2x = TutorIcons2x(&t.nIcons2x);
    return t;
}

}  // namespace

const ResourceTable* TutorResources()
{
    // Built on the first call only and kept until the program ends, so every caller gets the same
    // pointer.
    static const ResourceTable table = MakeTable();
    return &table;
}
