// The end of the desktop session (or a request to terminate): the program
// closes as if its main window were closed, so nothing typed is lost.
#pragma once

// Installs the handlers of SIGTERM, SIGHUP and SIGINT (once).
void FwInstallSessionEndHandlers();
// What those signals lead to: every open modal box is cancelled, then the
// main window gets WM_CLOSE (or, without one, the message loop ends).
void FwEndSession();
