// One accepted line of the course file.
#pragma once

#include <cstdint>

#include "framework/afx.h"

struct ExerciseEntry {
    std::int16_t lesson;    // 0-based lesson; -1 an exam exercise
    std::int16_t isDrill;   // 1 for a lesson's drill line
    std::int16_t points;    // exam points, or the correct keys that end a drill
    CString text;
};

// Reads the course file at pszPath into list (appending new ExerciseEntry
// objects owned by the caller, in file order). FALSE when the file cannot be
// opened (errno tells why: EFBIG for a file larger than AFX_MAX_TEXT_FILE);
// list is then untouched.
BOOL ReadCourseFile(LPCSTR pszPath, CPtrArray& list);
// Parses one line as read (up to 255 bytes, the line feed kept): nullptr for
// a line with fewer than three fields, else a new entry.
ExerciseEntry* ParseCourseLine(char* line);
// Deletes the entries of list and empties it.
void FreeCourseEntries(CPtrArray& list);
