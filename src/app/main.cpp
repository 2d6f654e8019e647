// The tutor's entry point.
#include "app/CTypingApp.h"
#include "framework/afxwin.h"
#include "res/resource.h"

int main(int argc, char** argv)
{
    // The application object lives in a library; naming it here links it in.
    if (AfxGetApp() != &theApp)
        return 1;
    AfxSetResourceTable(TutorResources());
    return AfxWinMain(argc, argv);
}
