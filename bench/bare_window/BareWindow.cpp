// The yardstick for bench_resident_memory: what any Qt 6 Widgets program costs before
// it does anything, one window the size of Tactavo's panel and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(362, 239);
    window.show();
    return app.exec();
}
