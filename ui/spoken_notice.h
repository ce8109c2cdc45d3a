#pragma once

#include <QString>
#include <QWidget>
#include <array>

namespace vortane {

// One line of news for a screen reader: an empty, invisible spot on the table that a screen
// reader knows as a notification and reads out each time it shows.
class NoticeLine final : public QWidget {
  Q_OBJECT

 public:
  explicit NoticeLine(QWidget& table);
};

// Says a message to a listening screen reader the way a desktop notification is said: a notice
// line under the table takes the message as its name and shows, and the screen reader reads it
// whatever has the keyboard focus. Nothing is drawn.
class SpokenNotice {
 public:
  explicit SpokenNotice(QWidget& table);
  void Say(const QString& message);

 private:
  // A screen reader reads a notice a moment after it shows; the lines take turns, so that a quick
  // next message does not rename a notice before it was read.
  static constexpr int kLines = 4;
  std::array<NoticeLine*, kLines> lines_{};
  int next_ = 0;
};

}  // namespace vortane
