// A run-time file that includes a widget peer: the test
// "layers_catch_runtime" expects the check to refuse it.
#include "framework/afx.h"
#include "framework/qt/FwPeer.h"
