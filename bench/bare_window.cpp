// The baseline of the game's start-up: a bare Qt Widgets program that shows a window and ends as
// soon as its event loop runs, as the game does with --quit-at-end and no keys.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
