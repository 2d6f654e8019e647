// The tutor's entry point.
#include "framework/afxwin.h"
#include "res/resource.h"

int main(int argc, char** argv)
{
    AfxSetResourceTable(TutorResources());
    return AfxWinMain(argc, argv);
}
