// Settings made before the toolkit starts: the name the desktop knows the
// program by, and the input method on Wayland.
#include <QGuiApplication>
#include <QString>

#include <cstdlib>
#include <cstring>

#include "framework/qt/Toolkit.h"

namespace {

bool IsSet(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

bool MayUseWayland()
{
    if (IsSet("QT_QPA_PLATFORM"))
        return std::strstr(std::getenv("QT_QPA_PLATFORM"), "wayland") != nullptr;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return IsSet("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

}  // namespace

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
    // painted. The compose input method avoids both and still composes dead
    // keys. It is chosen only where the toolkit may take Wayland (named, or
    // a Wayland session without a platform named), and an input method the
    // user names is kept.
    if (MayUseWayland() && !IsSet("QT_IM_MODULE"))
        setenv("QT_IM_MODULE", "compose", 1);
}
