// Converts the course text (UTF-8, kept for people to edit) into the course
// file the program reads (code page 1253).
//
//   course_pack <input.txt> <output.dat>
//
// Input lines whose first non-blank characters are "//" are comments, and
// blank lines are layout: neither reaches the output. Every other line is
// written as it stands, converted byte by byte, ended by a line feed. A
// character that code page 1253 cannot hold, malformed UTF-8, a carriage
// return or a line longer than the program reads in one go stops the
// conversion with the file and line named; no output is left behind then.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "framework/afx.h"

namespace {

std::string Hex(char32_t cp)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

bool IsLayout(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos || line.compare(first, 2, "//") == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: course_pack <input.txt> <output.dat>\n";
        return 2;
    }
    const std::string inPath = argv[1], outPath = argv[2];
    std::ifstream in(inPath, std::ios::binary);
    if (!in) {
        std::cerr << inPath << ": cannot open\n";
        return 1;
    }
    std::string out, line;
    int lineNo = 0, errors = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << inPath << ":" << lineNo << ": " << what << "\n";
        ++errors;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);  // a byte-order mark
        if (IsLayout(line))
            continue;
        std::string bytes;
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t at = i;
            char32_t cp;
            if (!AfxDecodeUtf8(line, i, cp)) {
                fail("malformed UTF-8 at byte " + std::to_string(at + 1));
                break;
            }
            if (cp == '\r' || (cp < 0x20 && cp != '\t') || cp == 0x7F) {
                fail("control character " + Hex(cp) + " (lines end with a line feed only)");
                break;
            }
            BYTE b;
            if (!AfxUnicodeToCp1253(cp, &b)) {
                std::string ch = line.substr(at, i - at);
                fail("character " + Hex(cp) + " \"" + ch + "\" has no code in code page 1253");
                continue;
            }
            bytes.push_back(static_cast<char>(b));
        }
        // The program reads 255 bytes at a time, the line feed included.
        if (bytes.size() + 1 > 255)
            fail("line of " + std::to_string(bytes.size()) + " bytes is longer than 254");
        out += bytes;
        out += '\n';
    }
    if (errors) {
        std::remove(outPath.c_str());
        return 1;
    }
    const std::string tmp = outPath + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o << out;
        if (!o.flush()) {
            std::cerr << tmp << ": cannot write\n";
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::cerr << outPath << ": cannot write\n";
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
