// The tests write their Greek in UTF-8; the program works in code-page-1253
// bytes. A character the code page cannot hold fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/afx.h"

// The code-page-1253 bytes of a UTF-8 text.
inline std::string G(const char* utf8)
{
    std::string out;
    EXPECT_TRUE(AfxUtf8ToCp1253(utf8, out)) << utf8;
    return out;
}

// The same as a CString.
inline CString CpString(const char* utf8)
{
    const std::string bytes = G(utf8);
    return CString(bytes.data(), (int)bytes.size());
}

// The byte of a UTF-8 text of one character; 0 for the empty text.
inline BYTE CpByte(const char* utf8)
{
    if (!*utf8)
        return 0;
    const std::string bytes = G(utf8);
    EXPECT_EQ(bytes.size(), 1u) << utf8;
    return bytes.empty() ? 0 : (BYTE)bytes[0];
}
