// A guide control that reaches up into the typing view: the layer check
// must refuse it.
#include "guide/CHandsButton.h"
#include "typing/CTypingView.h"
