// Test entry: the toolkit offscreen, the program's resources, then the tests.
#include <gtest/gtest.h>

#include "framework/afxwin.h"
#include "res/resource.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxSetResourceTable(TutorResources());
    AfxWinInit(argc, argv);
    return RUN_ALL_TESTS();
}
