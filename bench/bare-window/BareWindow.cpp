// The yardstick of the program's start: a bare Qt widgets main window with a ribbon-sized tool bar, a status
// bar and a central widget, shown and left as soon as the event loop is idle, as "mor /StartupCheck" is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.addToolBar("Projet")->addAction("Ouvrir...");
    w.setCentralWidget(new QLabel("Fenêtre nue"));
    w.statusBar()->showMessage("Prêt");
    w.resize(1000, 700);
    w.show();
    QTimer::singleShot(0, &app, [] {
        std::cout << "fenêtre nue affichée\n";
        QCoreApplication::quit();
    });
    return app.exec();
}
