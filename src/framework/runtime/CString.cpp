// The string class: a byte string in code page 1253.
#include <cstring>

#include "framework/afx.h"
#include "framework/afxres.h"

// Keeps text as bytes in one std::string, so lengths, indexes and counts are in bytes. Null
// pointers are taken as empty text, and positions outside the string are clipped or answered with
// a zero byte or an empty string. The plus operators copy the left operand and append with +=.
// Direct writing goes through GetBuffer and must be closed with ReleaseBuffer, which sets the
// length right again.
CString::CString() = default;
CString::CString(const CString& s) = default;
CString::CString(LPCSTR psz) : m_str(psz ? psz : "") {}
CString::CString(const char* p, int n) : m_str(p && n > 0 ? std::string(p, (std::size_t)n) : std::string()) {}
CString::CString(char ch, int nRepeat) : m_str(nRepeat > 0 ? (std::size_t)nRepeat : 0, ch) {}
CString::~CString() = default;

const CString& CString::operator=(const CString& s)
{
    m_str = s.m_str;
    return *this;
}

const CString& CString::operator=(LPCSTR psz)
{
    m_str = psz ? psz : "";
    return *this;
}

const CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

const CString& CString::operator+=(LPCSTR psz)
{
    if (psz)
        m_str += psz;
    return *this;
}

const CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

int CString::GetLength() const { return (int)m_str.size(); }
BOOL CString::IsEmpty() const { return m_str.empty(); }
void CString::Empty() { m_str.clear(); }

char CString::GetAt(int nIndex) const
{
    // The index just past the end also gives a zero byte, so a loop may run until it meets one.
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_str[(std::size_t)nIndex];
}

char CString::operator[](int nIndex) const { return GetAt(nIndex); }

CString::operator LPCSTR() const { return m_str.c_str(); }

int CString::Compare(LPCSTR psz) const
{
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}

int CString::CompareNoCase(LPCSTR psz) const
{
    return AfxCompareNoCase(m_str.c_str(), psz ? psz : "");
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    return CString(m_str.data(), nCount < GetLength() ? nCount : GetLength());
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    // A negative start moves to 0 without shortening the count: Mid(-2, 3) of "abcdef" is "abc".
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst >= GetLength() || nCount <= 0)
        return CString();
    // Compared by subtraction, since nFirst + nCount could overflow. Mid(4, 10) of "abcdef" has 2
    // bytes left and gives "ef".
    if (nCount > GetLength() - nFirst)
        nCount = GetLength() - nFirst;
    return CString(m_str.data() + nFirst, nCount);
}

int CString::Find(char ch) const
{
    std::size_t pos = m_str.find(ch);
    return pos == std::string::npos ? -1 : (int)pos;
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    // Only grows, padding with zeros, and until ReleaseBuffer those zeros count in GetLength.
    if (nMinBufLength > GetLength())
        m_str.resize((std::size_t)nMinBufLength, '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A negative length means up to the first zero byte. After GetBuffer(10) and writing "hello",
    // the size is 10, strnlen finds 5, and the string is cut to 5. A length beyond the present
    // size changes nothing.
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_str.c_str(), m_str.size());
    if (nNewLength < GetLength())
        m_str.resize((std::size_t)nNewLength);
}

BOOL CString::LoadString(UINT nID)
{
    const char* utf8 = AfxFindStringUtf8(nID);
    if (!utf8) {
        // A missing id clears the string, so a caller that ignores the answer does not go on with
        // the old text.
        Empty();
        return FALSE;
    }
    std::string bytes;
    AfxUtf8ToCp1253(utf8, bytes);
    m_str = std::move(bytes);
    return TRUE;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, LPCSTR b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(LPCSTR a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}

bool operator==(const CString& a, const CString& b) { return a.Str() == b.Str(); }
// Goes through Compare, so a null pointer equals an empty string and the comparison stops at the
// first zero byte.
bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Str() < b.Str(); }
