// The yardstick for the table's start-up: the least a Qt widgets program of the same kind does
// before its window is on screen. A main window with a menu bar, a few labels and a button, and
// nothing else: no pictures, no settings, no game.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace {

// The table's client area, in pixels, so both windows cover the same ground.
constexpr int kWidth = 455;
constexpr int kHeight = 343;
constexpr int kLabels = 4;
constexpr int kLabelHeight = 18;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* game = window.menuBar()->addMenu("GAME");
  game->addAction("NEW_GAME");
  game->addAction("END", &app, &QApplication::quit);
  window.menuBar()->addMenu("OPT")->addAction("Sound_OFF")->setCheckable(true);
  window.menuBar()->addMenu("HELP")->addAction("Version");

  auto* table = new QWidget;
  table->setFixedSize(kWidth, kHeight);
  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel(QString("Label %1").arg(i), table);
    label->move(10, 10 + i * kLabelHeight);
  }
  auto* button = new QPushButton("DRAW", table);
  button->move(kWidth - 100, kHeight - 40);
  window.setCentralWidget(table);
  window.show();
  return QApplication::exec();
}
