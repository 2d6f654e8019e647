// The end of the desktop session: the program closes as if its main window
// were closed, so nothing typed is lost. A signal (SIGTERM, SIGHUP, SIGINT)
// closes the main window (qt/FwApplication.cpp); when the display goes away
// under the program, AfxWinMain's exit handler keeps the open documents.
#pragma once

// TRUE once that exit has begun: nothing may be shown any more.
bool FwDisplayGone();
