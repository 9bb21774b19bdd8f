/*
 * Resolves colours, applies looks to widgets, and holds the one process-wide handler to which
 * GuardControl reports exceptions. The handler slot starts with an error dialog, is replaced
 * through SetControlExceptionHandler and is called by ReportControlException. Nothing the handler
 * raises escapes the report.
 */
#include "XJ.EE.Ctrl.Looks.h"

#include <QWidget>
#include <cstdio>

#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "XJ.EE.kallib.h"

QColor XJColorToQColor(TColor Color, const QPalette& Palette)
{
    // An explicit colour packs red in the low byte, then green, then blue: 0x0000FF gives
    // QColor(255, 0, 0).
    if (!IsSystemColor(Color))
        return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                      static_cast<int>((Color >> 16) & 0xFF));
    switch (Color) {
    case clWindow: return Palette.color(QPalette::Active, QPalette::Base);
    case clWindowText: return Palette.color(QPalette::Active, QPalette::Text);
    case clBtnFace: return Palette.color(QPalette::Active, QPalette::Button);
    case clInactiveCaption: return QColor(0x7A, 0x8C, 0xA8);   // the greyed blue of frozen values
    case clHotLight: return QColor(0x00, 0x66, 0xCC);
    // An unlisted system colour falls back to the palette's window text.
    default: return Palette.color(QPalette::Active, QPalette::WindowText);
    }
}

void TXJInitialLook::Capture(const QWidget& Widget)
{
    Palette = Widget.palette();
    Font = Widget.font();
}

void ApplyControlLook(QWidget& Widget, const TXJControlLook& Look, const TXJInitialLook& Initial,
                      QPalette::ColorRole BackRole, QPalette::ColorRole TextRole)
{
    // A look that does not apply leaves the widget untouched; a hidden one changes only its
    // visibility.
    if (!Look.Applies) return;
    if (!Look.Visible) {
        Widget.setVisible(false);
        return;
    }
    Widget.setVisible(true);
    Widget.setEnabled(Look.Enabled);
    QPalette pal = Widget.palette();
    QFont font = Widget.font();
    // A value other than lkInitial or lkSet leaves the current colour.
    if (Look.Back == lkInitial) {
        pal.setColor(BackRole, Initial.Palette.color(BackRole));
    } else if (Look.Back == lkSet) {
        pal.setColor(BackRole, XJColorToQColor(Look.BackColor, Initial.Palette));
    }
    if (Look.Font == lkInitial) {
        // Restores the text colour in all three groups, undoing the Active and Inactive colours
        // set below.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, TextRole, Initial.Palette.color(group, TextRole));
        font = Initial.Font;
    } else if (Look.Font == lkSet) {
        const QColor c = XJColorToQColor(Look.FontColor, Initial.Palette);
        // Only Active and Inactive are set, so disabled text keeps the palette's greyed colour.
        pal.setColor(QPalette::Active, TextRole, c);
        pal.setColor(QPalette::Inactive, TextRole, c);
        // PlainStyles clears the styles on the current font; otherwise the initial font comes
        // back.
        if (Look.PlainStyles) {
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
        } else {
            font = Initial.Font;
        }
    }
    Widget.setPalette(pal);
    Widget.setFont(font);
}

namespace {

void DefaultHandler(std::exception_ptr e)
{
    // Kept when the exception is not a std::exception.
    std::string message = "Une erreur interne s'est produite.";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        message = x.what();
    } catch (...) {
    }
    try {
        FrameMessageDlg(message, plat::mtError, {plat::mbOK}, 0);
    } catch (...) {
        // The error box could not show: the user still has to read the error.
        std::fputs((message + "\n").c_str(), stderr);
    }
}

TXJControlExceptionHandler& Handler()
{
    // A function-local static, created on first use.
    static TXJControlExceptionHandler h = DefaultHandler;
    return h;
}

}   // namespace

TXJControlExceptionHandler SetControlExceptionHandler(TXJControlExceptionHandler H)
{
    TXJControlExceptionHandler old = Handler();
    // A null handler reinstalls the default. The previous handler is returned so that a caller can
    // put it back.
    Handler() = H ? std::move(H) : TXJControlExceptionHandler(DefaultHandler);
    return old;
}

void ReportControlException(std::exception_ptr E) noexcept
{
    try {
        Handler()(E);
    } catch (...) {
        // Even when the handler throws, a fixed line is written and nothing leaves this noexcept
        // function.
        try {
            std::fputs("Exception non traitée dans un contrôle\n", stderr);
        } catch (...) {
        }
    }
}
