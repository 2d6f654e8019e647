// What the framework settles with the toolkit before it starts.
#pragma once

// Called once, before the application object of the toolkit exists.
void FwPrepareToolkit();
// Called once the application object exists: the toolkit's own texts in
// Greek (qt/FwToolkitTexts.cpp).
void FwInstallToolkitTexts();
