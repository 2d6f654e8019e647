// The application-wide wait cursor, the Qt side of
// CCmdTarget::BeginWaitCursor and EndWaitCursor.
#pragma once

// Shows the wait cursor over the program's windows until the matching
// FwPopWaitCursor; pushes nest.
void FwPushWaitCursor();
void FwPopWaitCursor();
