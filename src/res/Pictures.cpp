// The pictures, until the generator embeds them.
#include "res/ResTables.h"

const BinaryResource* TutorBitmaps(int* pCount)
{
    *pCount = 0;
    return nullptr;
}

const BinaryResource* TutorIcons(int* pCount)
{
    *pCount = 0;
    return nullptr;
}
