// Run-time class information of the framework's objects.
#include "framework/afxwin.h"

// Class information is a chain of static records linked by m_pBaseClass, and a class is recognised
// by the address of its record. This root has no base and no creation function, so walks end here
// and CreateObject returns null for it.
const CRuntimeClass CObject::classCObject = {nullptr, nullptr};

CObject::CObject() = default;
CObject::~CObject() = default;

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const
{
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == pBase)
            return TRUE;
    return FALSE;
}
