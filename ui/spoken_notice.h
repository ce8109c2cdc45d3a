#pragma once

#include <QString>
#include <QWidget>

namespace vortane {

// How soon a message must be heard: an assertive one is said at once, cutting short what was
// being said; a polite one waits its turn.
enum class Urgency { Polite, Assertive };

// One line of news for a screen reader that cannot take announcements: an empty, invisible spot
// on the table that the screen reader knows as a notification and reads out as it shows. It goes
// from the table soon after the screen reader has read it, so that no old message stays behind.
class NoticeLine final : public QWidget {
  Q_OBJECT

 public:
  NoticeLine(QWidget& table, const QString& message);

  // A screen reader has asked what the line says.
  void Read();

 private:
  bool read_ = false;
};

// Whether a screen reader listens to the table now. Qt knows it where the platform can tell, on
// X from the desktop's accessibility bus; where it cannot, as on the offscreen platform, whatever
// stands in for a screen reader says so.
bool ScreenReaderListens();
void StandInForAScreenReader(bool listening);

// Says a message to a listening screen reader whatever has the keyboard focus. Nothing is drawn.
// Where Qt can announce, the table announces it; elsewhere a notice line shows it, as a desktop
// notification is said, but only while a screen reader listens: no one else reads the line.
class SpokenNotice {
 public:
  explicit SpokenNotice(QWidget& table) : table_(table) {}
  void Say(const QString& message, Urgency urgency);

 private:
  QWidget& table_;
};

}  // namespace vortane
