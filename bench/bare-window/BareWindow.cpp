// The yardstick of the program's start: a bare Qt widgets window (a QWidget shown), left as soon as the event
// loop is idle, as "mor /StartupCheck" is.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(1000, 700);
    w.show();
    QTimer::singleShot(0, &app, [] {
        std::cout << "fenêtre nue affichée\n";
        QCoreApplication::quit();
    });
    return app.exec();
}
