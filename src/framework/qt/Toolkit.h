// What the framework settles with the toolkit before it starts.
#pragma once

// Called once, before the application object of the toolkit exists.
void FwPrepareToolkit();
