// The baseline of the game's start-up: a bare Qt Widgets program whose window shows one line of
// Japanese text and ends as soon as its event loop runs, as the game does with --quit-at-end and
// no keys. The line is what sets it apart from bare_window: any window that shows text pays for
// reading the system's font configuration and finding a Japanese face, which a window without
// text never does.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("灰の塔へようこそ"));
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
