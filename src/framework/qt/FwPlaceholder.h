// Framework internals: a control made in code that takes the place of a
// placeholder control of a dialog template.
#pragma once

#include "framework/qt/FwPeer.h"

// Puts w where the placeholder nID of pParent lies (geometry, tab order,
// id), attaches pWnd to it and removes the placeholder. FALSE when there
// is no such placeholder.
BOOL FwTakePlaceholder(CWnd* pWnd, UINT nID, CWnd* pParent, QWidget* w);
