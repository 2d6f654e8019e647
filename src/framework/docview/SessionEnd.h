// The end of the desktop session: the program closes as if its main window
// were closed, so nothing typed is lost. A signal (SIGTERM, SIGHUP, SIGINT)
// closes the main window (qt/FwApplication.cpp); a lost display is met here.
#pragma once

// When the display goes away under the program (the X server ends with the
// session), the toolkit ends the process at once. Installed by the program's
// entry: at that exit every open document discards its contents the way it
// does when closed (the tutor's document saves its register), while message
// boxes answer by themselves.
void FwSaveDocumentsAtExit();
// TRUE once that exit has begun: nothing may be shown any more.
bool FwDisplayGone();
