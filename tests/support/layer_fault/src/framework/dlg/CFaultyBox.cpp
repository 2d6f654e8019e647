// A dialog file that reaches Qt through a peer header that brings it: the
// test "layers_catch_qt_peer" expects the check to refuse it.
#include "framework/afxwin.h"
#include "framework/qt/FwFaultyPeer.h"
