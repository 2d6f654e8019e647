// The end of the desktop session (or a request to terminate): the program
// closes as if its main window were closed, so nothing typed is lost.
#pragma once

// Installs the handlers of SIGTERM, SIGHUP and SIGINT (once).
void FwInstallSessionEndHandlers();
// What those signals lead to: every open modal box is cancelled, then the
// main window gets WM_CLOSE (or, without one, the message loop ends).
void FwEndSession();

// When the display goes away under the program (the X server ends with the
// session), the toolkit ends the process at once. Installed by the program's
// entry: at that exit every open document discards its contents the way it
// does when closed (the tutor's document saves its register), while message
// boxes answer by themselves.
void FwSaveDocumentsAtExit();
// TRUE once that exit has begun: nothing may be shown any more.
bool FwDisplayGone();
