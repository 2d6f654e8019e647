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
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Unicode code points of the bytes 0x80 to 0xFF of code page 1253; 0 marks a
// byte the code page leaves undefined.
constexpr char32_t kHigh[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,       // 98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // B8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,  // C0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,  // C8
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,  // D0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,  // D8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,  // E0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,  // E8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,  // F0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,       // F8
};

std::optional<unsigned char> ToCp1253(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i], advancing i; nullopt when malformed.
std::optional<char32_t> NextCodePoint(const std::string& s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + extra >= s.size())
        return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;  // overlong or not a character
    i += extra + 1;
    return cp;
}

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
            const auto cp = NextCodePoint(line, i);
            if (!cp) {
                fail("malformed UTF-8 at byte " + std::to_string(at + 1));
                break;
            }
            if (*cp == '\r' || (*cp < 0x20 && *cp != '\t') || *cp == 0x7F) {
                fail("control character " + Hex(*cp) + " (lines end with a line feed only)");
                break;
            }
            const auto b = ToCp1253(*cp);
            if (!b) {
                std::string ch = line.substr(at, i - at);
                fail("character " + Hex(*cp) + " \"" + ch + "\" has no code in code page 1253");
                continue;
            }
            bytes.push_back(static_cast<char>(*b));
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
