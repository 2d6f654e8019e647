// The converter that turns the UTF-8 course text into the code-page-1253
// course file at build time.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

// Runs the converter as a separate process on a small input and checks its exit code, its error
// text and the file it writes. Pack does the whole round trip, and both tests judge the PackResult
// it returns, one for accepted input and one for rejected input.
const QString kPack = QStringLiteral(TUTOR_BIN_DIR "/../tools/course/course_pack");

struct PackResult {
    int exitCode;
    QByteArray err;
    // Kept apart from output, which is empty both for a missing file and for an empty one.
    bool wroteOutput;
    QByteArray output;
};

PackResult Pack(const QByteArray& input)
{
    // The folder goes with its files on return, so the output must be read into the result before
    // that.
    QTemporaryDir dir;
    const QString in = dir.filePath("course.txt"), out = dir.filePath("course.dat");
    QFile f(in);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(input);
    f.close();
    QProcess p;
    p.start(kPack, {in, out});
    EXPECT_TRUE(p.waitForFinished(10000)) << "course_pack did not run";
    PackResult r{p.exitCode(), p.readAllStandardError(), QFile::exists(out), {}};
    QFile o(out);
    if (o.open(QIODevice::ReadOnly))
        r.output = o.readAll();
    return r;
}

TEST(CoursePack, ConvertsToCodePage1253AndDropsCommentsAndBlankLines)
{
    // The leading byte order mark must neither reach the output nor hide the comment behind it.
    const PackResult r = Pack("\xEF\xBB\xBF// a comment\n"
                       "1#0#ασδφ#20\n"
                       "\n"
                       "   // an indented comment\n"
                       "0#1#Ένα ΐ, ΰ; «ναι» – €!#5\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Two-byte Greek letters shrink to one: α, CE B1 in UTF-8, becomes E1.
    EXPECT_EQ(r.output, QByteArray("1#0#\xE1\xF3\xE4\xF6#20\n"
                                   "0#1#\xB8\xED\xE1 \xC0, \xE0; \xAB\xED\xE1\xE9\xBB \x96 \x80!#5\n"));
}

TEST(CoursePack, StopsOnWhatTheCourseFileCannotHoldNamingFileAndLine)
{
    struct Case {
        const char* what;
        QByteArray input;
        // Line number between colons; blank lines count, so the malformed case expects 3.
        const char* where;
    } cases[] = {
        {"a character outside code page 1253", "1#0#ασ#20\n1#1#σα ₽#0\n", ":2:"},
        {"a Latin-1 letter that Greek lacks", "1#1#café#0\n", ":1:"},
        {"malformed UTF-8", "1#1#ok#0\n\n1#1#\xE1\xF3#0\n", ":3:"},
        {"a carriage return", "1#1#ok#0\r\n", ":1:"},
        {"a line longer than one read", "1#1#" + QByteArray(260, 'a') + "#0\n", ":1:"},
    };
    for (const auto& c : cases) {
        const PackResult r = Pack(c.input);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_FALSE(r.wroteOutput) << c.what << ": no course file is left behind";
        EXPECT_TRUE(r.err.contains("course.txt") && r.err.contains(c.where))
            << c.what << ": " << r.err.toStdString();
    }
}

}  // namespace
