// The floor the game's start-up is measured against: a bare Qt window of the
// game's shape (a main window with a menu bar and a 660 x 430 child), built
// from the same Qt modules and platform plugin as the game.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare Qt window");
    window.menuBar()->addMenu("&Play")->addAction("E&xit", &app, &QApplication::quit);
    auto* table = new QWidget(&window);
    table->setFixedSize(660, 430);
    table->setAutoFillBackground(true);
    table->setPalette(QPalette(QColor(100, 150, 120)));
    window.setCentralWidget(table);
    window.show();
    return app.exec();
}
