// The order and the sameness of names as Greek readers see them, whatever
// the locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "framework/afx.h"

namespace {
// The functions under test take code page 1253 bytes while the literals here are UTF-8. A failed
// conversion is reported with its text, but the test goes on.
std::string G(const char* utf8)
{
    std::string out;
    EXPECT_TRUE(AfxUtf8ToCp1253(utf8, out)) << utf8;
    return out;
}

// Works on its own copy of the names, and calls one name smaller only when AfxCollate gives a
// negative result.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return AfxCollate(a.c_str(), b.c_str()) < 0; });
    return names;
}
}  // namespace

TEST(GreekOrder, NamesSortAsGreekReadersSortThem)
{
    struct Case {
        const char* what;
        std::vector<const char*> sorted;   // UTF-8, in the expected order
    } cases[] = {
        {"accented capitals among the rest",
         {"Αλέκος", "Άννα", "Βασίλης", "Έλενα", "Ζωή", "Νίκος", "Όλγα"}},
        {"accents, then case", {"αννα", "Αννα", "άννα", "Άννα", "Αννούλα"}},
        {"dialytika after tonos", {"Μαια", "Μαία", "Μαϊα", "Μαΐα"}},
        {"final sigma as sigma", {"Σάς", "σας1", "Σασα", "Σατ"}},
        {"shorter first", {"Νίκ", "Νίκος", "Νίκος Α"}},
        {"all letters of the alphabet",
         {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ", "ν", "ξ", "ο", "π", "ρ", "σ", "τ", "υ", "φ",
          "χ", "ψ", "ω"}},
        {"space and digits before Latin before Greek", {" Ω", "10", "2 Α", "anna", "Bob", "zoe", "Άννα"}},
    };
    // The same order whatever the user's locale says.
    for (const char* locale : {"C", "C.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::string> expected;
            for (const char* s : c.sorted)
                expected.push_back(G(s));
            // Reversed and then rotated by half, so the sort has real work to do: four names 1 2 3
            // 4 become 4 3 2 1 and then 2 1 4 3.
            std::vector<std::string> shuffled(expected.rbegin(), expected.rend());
            std::rotate(shuffled.begin(), shuffled.begin() + shuffled.size() / 2, shuffled.end());
            // std::sort may leave names that compare equal in either order, so a fixed result
            // needs an order without ties.
            EXPECT_EQ(Sorted(shuffled), expected);
        }
    }
    // The locale belongs to the whole process, so later tests get the plain one back.
    std::setlocale(LC_ALL, "C");
    // Different bytes never compare equal, so the order is always the same.
    EXPECT_NE(AfxCollate(G("Σας").c_str(), G("Σασ").c_str()), 0);
    EXPECT_EQ(AfxCollate(G("Νίκος").c_str(), G("Νίκος").c_str()), 0);
}

// A tonos counts only between two small letters. Νίκος therefore matches both ΝΊΚΟΣ and ΝΙΚΟΣ, but
// not Νικος.
TEST(GreekOrder, NamesMatchWithCaseCapitalsTonosAndFinalSigmaAside)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Νίκος", "ΝΊΚΟΣ", true},
        {"Νίκος", "ΝΙΚΟΣ", true},
        {"ΝΙΚΟΣ", "ΝΊΚΟΣ", true},
        {"Νίκος", "νίκοσ", true},
        {"Άννα", "Αννα", true},
        {"Anna", "ANNA", true},
        {"Νίκος", "Νικος", false},   // a small letter's tonos is part of the name
        {"Μαΐα", "ΜΑΪΑ", true},
        {"Μαΐα", "ΜΑΙΑ", false},     // the dialytika is kept in capitals
        {"Νίκος", "Νίκο", false},
        {"Νίκος", "Νίκος ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(AfxNamesMatch(G(c.a).c_str(), G(c.b).c_str()) != 0, c.same);
        // Asked both ways round, since the rule treats capitals and small letters differently and
        // must not depend on which name comes first.
        EXPECT_EQ(AfxNamesMatch(G(c.b).c_str(), G(c.a).c_str()) != 0, c.same);
    }
    // Prefixes follow the same rule as whole names: the capitals without tonos match the accented
    // small letters.
    EXPECT_TRUE(AfxNameHasPrefix(G("Νίκος Στάθης").c_str(), G("ΝΙΚΟΣ ΣΤ").c_str()));
    EXPECT_TRUE(AfxNameHasPrefix(G("Νίκος").c_str(), ""));
    EXPECT_FALSE(AfxNameHasPrefix(G("Νίκ").c_str(), G("Νίκος").c_str()));
    // 0xAA has no character in the code page and cannot come out of G, so it is written raw. It
    // must match itself without stopping the case folding of the letter after it.
    EXPECT_TRUE(AfxNamesMatch("\xAA" "x", "\xAA" "X"));
}
