// The application-wide wait cursor.
#include "framework/qt/FwCursor.h"

#include <QApplication>
#include <QCursor>

// Override cursors stack, so a push without its pop leaves the wait cursor showing.
void FwPushWaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void FwPopWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
