#pragma once
// What every bound widget shares: the colours of the control options on screen, applying a family's look to
// a widget, the shield that keeps exceptions out of Qt's event loop, and the interface by which the container
// routines find a widget's option core.
#include <exception>
#include <functional>

#include <QFont>
#include <QPalette>

#include "XJ.EE.Ctrl.Base.h"

class QWidget;

// A system colour resolved against the widget's palette; an explicit colour as it is.
QColor XJColorToQColor(TColor Color, const QPalette& Palette);

// The colours and font a widget had when it was created: what "initial" means in a look.
struct TXJInitialLook {
    QPalette Palette;
    QFont Font;
    void Capture(const QWidget& Widget);
};

// Applies a look: visibility (alone when hidden), enabled state, back and text colours in the given palette
// roles, font styles. Read-only and the border are the widget's own business.
void ApplyControlLook(QWidget& Widget, const TXJControlLook& Look, const TXJInitialLook& Initial,
                      QPalette::ColorRole BackRole, QPalette::ColorRole TextRole);

// Exceptions raised while a widget handles an event or a signal end here instead of crossing the event loop.
// The default handler shows the message in an error dialog (and writes it to the debug output when even that
// fails); the application installs its own (the project-services object's).
using TXJControlExceptionHandler = std::function<void(std::exception_ptr)>;
TXJControlExceptionHandler SetControlExceptionHandler(TXJControlExceptionHandler Handler);
void ReportControlException(std::exception_ptr E) noexcept;

template <class F>
void GuardControl(F&& Action) noexcept
{
    try {
        Action();
    } catch (...) {
        ReportControlException(std::current_exception());
    }
}

// A widget that carries control options (the container routines and the rules reach it through this).
class IXJBoundWidget {
public:
    virtual ~IXJBoundWidget() = default;
    virtual IXJControlOptions& OptionsCore() = 0;
};
