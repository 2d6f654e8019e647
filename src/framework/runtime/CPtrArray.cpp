// A growable array of untyped pointers; it never owns what they point to.
#include "framework/afx.h"

CPtrArray::CPtrArray() = default;
CPtrArray::~CPtrArray() = default;

int CPtrArray::GetSize() const { return (int)m_data.size(); }
int CPtrArray::GetUpperBound() const { return GetSize() - 1; }

void* CPtrArray::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return nullptr;
    return m_data[(std::size_t)nIndex];
}

void CPtrArray::SetAt(int nIndex, void* p)
{
    if (nIndex >= 0 && nIndex < GetSize())
        m_data[(std::size_t)nIndex] = p;
}

void*& CPtrArray::operator[](int nIndex)
{
    // Writing one past the end grows the array, so that a reference always exists.
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex >= GetSize())
        m_data.resize((std::size_t)nIndex + 1, nullptr);
    return m_data[(std::size_t)nIndex];
}

int CPtrArray::Add(void* p)
{
    m_data.push_back(p);
    return GetSize() - 1;
}

void CPtrArray::RemoveAll() { m_data.clear(); }

void CPtrArray::RemoveAt(int nIndex, int nCount)
{
    if (nIndex < 0 || nIndex >= GetSize() || nCount <= 0)
        return;
    if (nCount > GetSize() - nIndex)
        nCount = GetSize() - nIndex;
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}
