#pragma once
// The program's Qt application: every event is delivered under a guard, so an exception raised while an
// event is handled goes to the control exception handler (the project-services object's) instead of
// crossing Qt's event loop.
#include <string>
#include <vector>

#include <QApplication>

class TMORQtApplication : public QApplication {
    Q_OBJECT
public:
    TMORQtApplication(int& argc, char** argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};

// Whether Qt can show a window here: a platform asked for (QT_QPA_PLATFORM, or "-platform" among the
// arguments), or an X11 or Wayland display.
bool HasGraphicalSession(const std::vector<std::string>& Args);
// The one French line said when there is none.
inline constexpr const char* NoGraphicalSessionMessage =
    "MOR : aucune session graphique n'est ouverte (ni DISPLAY ni WAYLAND_DISPLAY) ; lancez le programme dans une "
    "session graphique, ou essayez-le sans écran avec QT_QPA_PLATFORM=offscreen.";
