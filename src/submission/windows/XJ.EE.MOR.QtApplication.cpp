/*
 * An application subclass that catches any exception from event delivery and passes it to
 * ReportControlException, plus a check of whether a graphical platform is available.
 */
#include "XJ.EE.MOR.QtApplication.h"

#include <cstdlib>

#include "XJ.EE.Ctrl.Looks.h"

TMORQtApplication::TMORQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMORQtApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ReportControlException(std::current_exception());
        // After a caught exception, the event is reported as unhandled.
        return false;
    }
}

bool HasGraphicalSession(const std::vector<std::string>& Args)
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // A variable counts only when it is set and non-empty; either "-platform" or "-platform=name"
    // among the arguments also counts.
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    for (const std::string& a : Args)
        if (a == "-platform" || a.rfind("-platform=", 0) == 0) return true;
    return false;
}
