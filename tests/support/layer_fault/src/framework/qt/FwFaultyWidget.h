// A Qt-internal header of framework/qt/.
#pragma once
#include <QWidget>
