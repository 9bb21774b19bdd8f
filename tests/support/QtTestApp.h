#pragma once
// The one application object of the Qt tests, made by the first test that needs it.
#include <QApplication>

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) app = new QApplication(argc, argv);
    return *app;
}
