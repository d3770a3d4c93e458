// The yardstick of the programs' start-up: a Qt program that opens one empty window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("minimal window"));
  window.resize(225, 97);
  window.show();
  return QApplication::exec();
}
