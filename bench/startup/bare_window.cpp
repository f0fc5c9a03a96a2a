// The floor of the start-up benchmark: a bare Qt window shown as the game's
// window is, borderless and covering the screen, with nothing in it.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
    window.showFullScreen();
    return app.exec();
}
