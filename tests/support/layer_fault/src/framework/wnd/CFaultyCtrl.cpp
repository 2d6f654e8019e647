// A control that reaches for a widget itself instead of through a peer of
// framework/qt/: the test "layers_catch_qt" expects the check to refuse it.
#include <QWidget>
#include "framework/afxwin.h"
