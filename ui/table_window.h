#pragma once

#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "core/table_view.h"
#include "desktop/desktop_sound.h"
#include "desktop/frame_placement.h"
#include "ui/game_timers.h"
#include "ui/layout.h"
#include "ui/picture_store.h"
#include "ui/table_menus.h"

class QAction;
class QCloseEvent;
class QLabel;
class QEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace vortane {

class CardPlace;
class Game;
class Felt;
class ImageView;
class TableButton;

// The table, Form1: lays out the controls, shows what the game tells it through TableView and
// hands every window event to exactly one handler of the game. It keeps no game state. It hears
// the game's events only to name the banner in English.
class TableWindow final : public QMainWindow, public TableView, private GameListener {
 public:
  // The count-up rings the sound given, which outlives the window.
  explicit TableWindow(DesktopSound& sound);
  TableWindow(const TableWindow&) = delete;
  TableWindow& operator=(const TableWindow&) = delete;
  ~TableWindow() override;

  // Connects every event of the table to its handler in the game. Called once, before Load.
  void Attach(Game& game);
  // What the table itself has to tell a listening screen reader, such as that a key finds the
  // table locked, goes to say, which outlives the window.
  void SpeakThrough(std::function<void(const QString&)> say);
  // The Load of the table, before it is first shown: runs the game's start-up and centres the
  // table on its screen.
  void Load();
  // What a listener of the game shows on the page of the item named so, asked as the page opens.
  void LendToPage(std::string_view item, std::function<std::string()> text);

  void ShowCredit(std::int64_t n) override;
  void ShowBet(std::int16_t n) override;
  void ShowPayAmount(int row, std::int32_t n) override;
  void ShowCardFace(int slot, CardCode code) override;
  void ShowCardBack(int slot) override;
  void ShowHoldMarker(int slot, HoldMark held) override;
  void ShowBanner(std::string_view text, BannerScheme scheme) override;
  void EnableButton(Button button, Switch on) override;
  void FocusDraw() override;
  void RepaintDraw() override;
  void RunTimer(Timer timer, Switch on) override;
  void ShowIdleFrame(int frame) override;
  void Beep() override;
  void SetMenuCheck(MenuItem item, Switch on) override;
  bool MenuChecked(MenuItem item) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Keys that no control of the table took; on a locked table, some answer that it is locked.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The banner's English name follows what the game tells of the hand; a locked table keeps the
  // keyboard until a new game.
  void RoundSetUp(std::int16_t bet, std::int64_t credit) override;
  void TableLocked() override;
  void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override;
  void HandDealt(const Hand& cards, HandResult made) override;
  void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override;

  void BuildPaytable();
  void BuildReadouts();
  void BuildButtons();
  void BuildCards();
  void BuildMenus();
  QLabel* AddLabel(QPoint place, std::string_view text, layout::Colours colours);
  QLabel* AddReadout(const layout::Caption& caption, const char* name);

  // One handler of the game. A plain function rather than a pointer to a member of Game: GCC 12
  // with the undefined-behaviour sanitizer misreads such a pointer kept in a Qt slot.
  using Handler = void (*)(Game&);
  // Each of these is the only path from a Qt signal to the game.
  template <typename Sender, typename Signal>
  void Forward(Sender* sender, Signal signal, Handler handler);
  void ForwardCardPress(int slot);
  void ForwardOptionChoice(QAction* action, Handler handler);
  void ForwardMenuCommand(QAction* action, const std::function<void()>& command);
  void ForwardChoice(QAction* action, Command command);
  void ForwardChoice(QAction* action, MenuItem option);
  void ForwardChoice(QAction* action, PageOpener open);

  // After a menu command or a page, the keyboard goes back where it was before, as the player
  // left it; where that control can no longer take it, to DRAW, and on a locked table to the
  // table itself, never to the menu bar or nowhere.
  void ReturnKeyboard();
  void RememberKeyboardHome(QWidget* now);
  // Every key of a locked table goes through here; true if the key was answered.
  bool AnswerOnLockedTable(const QKeyEvent& key);
  // C, H, P, R, A and T ask the game for a fact; true if the key was one of them.
  bool AskForFact(const QKeyEvent& key);
  // 1 to 5, on the top row or the keypad, press their card; true if the key was one of them.
  bool PressCardOfKey(const QKeyEvent& key);
  // F1 opens the help page; true if the key was F1.
  bool OpenHelpOfKey(const QKeyEvent& key);

  void AskForFrame();
  void EndProgram();
  void KeepClientAreaCentred();
  PictureStore& Pictures();
  TableButton& ButtonOf(Button button) const;
  QAction& ActionOf(MenuItem item) const;
  QAction& ActionNamed(const char* name) const;

  Game* game_ = nullptr;
  std::function<void(const QString&)> say_;
  // The control of the table that last had the keyboard.
  QPointer<QWidget> keyboard_home_;
  // Where it was as the last menu opened.
  QPointer<QWidget> home_before_menu_;
  QMetaObject::Connection focus_watch_;
  bool locked_ = false;
  std::vector<QMetaObject::Connection> forwarded_;
  // Keeps the table centred by its outer frame until the player moves it.
  std::optional<FramePlacement> placement_;
  // Made at the first picture the table asks for, and kept until the table goes.
  std::optional<PictureStore> pictures_;
  DesktopSound& sound_;

  Felt* table_;
  std::array<QLabel*, kPaytableRows> ozzu_{};
  QLabel* BET_ = nullptr;
  QLabel* credit_ = nullptr;
  ImageView* vvico_ = nullptr;
  TableButton* betup_ = nullptr;
  TableButton* BETDOWN_ = nullptr;
  TableButton* DRAW_ = nullptr;
  QLabel* Label11_ = nullptr;
  std::array<CardPlace*, kTableSlots> pcard_{};
  std::array<QLabel*, kTableSlots> HOLD_{};
  // Sound_OFF and Count_OFF, by their MenuItem.
  std::array<QAction*, kMenuItemCount> options_{};
  std::map<std::string, std::function<std::string()>, std::less<>> lent_;
  GameTimers timers_;
};

}  // namespace vortane
