// A peer header of framework/qt/ that carries Qt with it.
#pragma once
#include "framework/qt/FwFaultyWidget.h"
