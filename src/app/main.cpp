/*
 * Starts the Qt application with a bare main window at a fixed first size, and runs its event loop
 * until it closes.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("[NBA]Zorvex"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("Vantrell"));
    window.setWindowTitle(QStringLiteral("[NBA]Zorvex"));
    window.resize(1032, 748);
    window.show();
    return app.exec();
}
