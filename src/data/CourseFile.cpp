// The course file: one exercise per line, fields separated by '#'.
#include "data/ExerciseEntry.h"

namespace {
// The next field of a '#'-separated line in the way of strtok: runs of '#'
// count as one separator, so a field is never empty. The state lives in
// *pNext, not in hidden static storage.
char* NextField(char** pNext, int* pLength = nullptr)
{
    char* p = *pNext;
    if (!p)
        return nullptr;
    while (*p == '#')
        ++p;
    if (*p == '\0') {
        *pNext = nullptr;
        return nullptr;
    }
    char* start = p;
    while (*p && *p != '#')
        ++p;
    if (pLength)
        *pLength = (int)(p - start);
    if (*p == '#') {
        *p = '\0';
        *pNext = p + 1;
    } else {
        *pNext = nullptr;
    }
    return start;
}

// One read of the course file takes at most this many bytes plus the NUL.
const int kLineBuffer = 256;
} // namespace

ExerciseEntry* ParseCourseLine(char* line)
{
    if (!line)
        return nullptr;
    char* next = line;
    char* lesson = NextField(&next);
    if (!lesson)
        return nullptr;
    char* kind = NextField(&next);
    if (!kind)
        return nullptr;
    int textLength = 0;
    char* text = NextField(&next, &textLength);
    if (!text)
        return nullptr;
    char* points = NextField(&next);

    ExerciseEntry* e = new ExerciseEntry;
    e->lesson = (std::int16_t)(AfxAtoi16(lesson) - 1);
    e->isDrill = AfxAtoi16(kind) == 0 ? 1 : 0;
    e->points = points ? AfxAtoi16(points) : 0;
    e->text = CString(text, textLength);
    return e;
}

BOOL ReadCourseFile(LPCSTR pszPath, CPtrArray& list)
{
    CTextFileReader file;
    if (!file.Open(pszPath))
        return FALSE;
    char line[kLineBuffer];
    while (file.ReadLine(line, kLineBuffer)) {
        if (ExerciseEntry* e = ParseCourseLine(line))
            list.Add(e);
    }
    file.Close();
    return TRUE;
}

void FreeCourseEntries(CPtrArray& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
        delete static_cast<ExerciseEntry*>(list.GetAt(i));
    list.RemoveAll();
}
