// Placeholder until the resource tables are written.
#include "framework/afxres.h"
#include "res/resource.h"

const ResourceTable* TutorResources()
{
    static const ResourceTable table = {};
    return &table;
}
