#pragma once
// Shared ground of the widget tests (offscreen): the application object, a fresh control-parameters hub,
// scripted dialogs, English (Canada) numbers, printing through the print module as the program loads it, and
// key presses sent as the keyboard would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Plat.FormatSettings.h"
#include "Plat.QtPrintOnDemand.h"
#include "Plat.UIServices.h"
#include "QtTestApp.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.Ctrl.Looks.h"
#include "XJ.typesunit.h"

// Printing through the print module the build puts beside the program.
inline TQtPrintOnDemand& ProgramPrinting()
{
    static TQtPrintOnDemand printing(MOR_PRINT_MODULE);
    return printing;
}

class WidgetFixture : public ::testing::Test {
protected:
    plat::ScriptedUI UI;
    std::vector<std::string> Reported;   // exceptions that reached the control exception handler

    void SetUp() override
    {
        App();
        InitTypesUnit(plat::TFormatSettings::ForLocale("en_CA"));
        static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
        (void)captions;
        InitializeCtrlBase();
        plat::SetUI(&UI);
        SetQtPrinting(&ProgramPrinting());
        FOldHandler = SetControlExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                Reported.push_back(x.what());
            }
        });
    }
    void TearDown() override
    {
        SetControlExceptionHandler(FOldHandler);
        SetQtPrinting(nullptr);
        plat::SetUI(nullptr);
        FinalizeCtrlBase();
    }

private:
    TXJControlExceptionHandler FOldHandler;
};

// A key as the keyboard sends it: press then release.
inline void PressKey(QWidget& W, int Key, const QString& Text = QString(), Qt::KeyboardModifiers Mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, Key, Mods, Text);
    QApplication::sendEvent(&W, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Mods, Text);
    QApplication::sendEvent(&W, &release);
}

inline void TypeText(QWidget& W, const QString& Text)
{
    for (QChar c : Text) {
        int key = c.toUpper().unicode();
        if (c == '.') key = Qt::Key_Period;
        if (c == ',') key = Qt::Key_Comma;
        if (c == '-') key = Qt::Key_Minus;
        if (c == ' ') key = Qt::Key_Space;
        PressKey(W, key, QString(c));
    }
}

inline void LeaveField(QWidget& W)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&W, &out);
}

inline void EnterField(QWidget& W)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&W, &in);
}
