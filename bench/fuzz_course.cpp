// Fuzzing the course-file reader: any bytes as a course file.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/ExerciseEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::string path;
    if (path.empty()) {
        char tmpl[] = "/tmp/fuzz-course-XXXXXX";
        int fd = mkstemp(tmpl);
        if (fd < 0)
            abort();
        close(fd);
        path = tmpl;
    }
    // A plain rewrite: the reader is under test, not the durable writer.
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || write(fd, data, size) != (ssize_t)size)
        abort();
    close(fd);
    CPtrArray list;
    if (!ReadCourseFile(path.c_str(), list))
        abort();
    for (int i = 0; i < list.GetSize(); ++i) {
        const ExerciseEntry* e = static_cast<const ExerciseEntry*>(list.GetAt(i));
        // A field is never empty and never holds a separator.
        if (e->text.IsEmpty() || e->text.Find('#') >= 0 || e->text.GetLength() > 253)
            abort();
    }
    FreeCourseEntries(list);
    return 0;
}
