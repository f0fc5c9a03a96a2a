// The floor of the start-up benchmark: a bare Qt window of the game window's
// size, borderless and centred like it, with nothing in it.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(785, 549);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - QPoint(785 / 2, 549 / 2));
    window.show();
    return app.exec();
}
