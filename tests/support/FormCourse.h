// The course the typing form is driven with, by its tests and by the key
// stress program (UTF-8): lesson 1 with a drill of 3 letters and three
// lines, lesson 2 with a drill of 0 points and one line, lesson 3 with two
// lines and no drill, lesson 4 with a one-letter drill and one line, and
// three exam lines worth 10, 20 and 30.
#pragma once

inline constexpr char kFormCourse[] =
    "1#0#ασδφ#3\n"
    "1#1#αβ#0\n"
    "1#1#σδ φα#0\n"
    "1#1#άλφα#0\n"
    "2#0#ξκλ#0\n"
    "2#1#κλ#0\n"
    "3#1#πρώτη#0\n"
    "3#1#δεύτερη#0\n"
    "4#0#λλ#2\n"
    "4#1#λ#0\n"
    "0#1#αβγδε#10\n"
    "0#1#ζηθικλμνξ#20\n"
    "0#1#ορ#30\n";
