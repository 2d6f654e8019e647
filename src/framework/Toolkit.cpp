// Settings made before the toolkit starts: the name the desktop knows the
// program by, and the input method on Wayland.
#include <QGuiApplication>
#include <QString>

#include <cstdlib>

#include "framework/Toolkit.h"

void FwPrepareToolkit()
{
#ifdef TUTOR_APP_ID
    // Wayland compositors match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TUTOR_APP_ID));
#endif
    // The typing fields take every key as it comes; an input method has
    // nothing to compose for them. Without one named, Qt's Wayland client
    // speaks the compositor's text-input protocol, and on a compositor that
    // offers no seat it dereferences the missing seat as soon as a field is
    // painted. The compose input method avoids both and still composes
    // dead keys; on X it is the toolkit's default anyway. An input method the
    // user names is kept.
    const char* im = std::getenv("QT_IM_MODULE");
    if (!im || !*im)
        setenv("QT_IM_MODULE", "compose", 1);
}
