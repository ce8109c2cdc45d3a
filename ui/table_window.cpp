#include "ui/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <variant>

#include "core/banner_text.h"
#include "core/card_names.h"
#include "core/game.h"
#include "desktop/fixed_frame_hints.h"
#include "desktop/keyboard_focus.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/lit_menu_title.h"
#include "ui/menu_alt_key.h"
#include "ui/menu_escape.h"
#include "ui/menu_item_accessible.h"
#include "ui/option_item_accessible.h"
#include "ui/table_controls.h"
#include "ui/unspoken.h"

namespace vortane {
namespace {

using layout::PxPoint;
using layout::PxRect;

// What a screen reader says for the pictures and the readouts of the table.
constexpr char kSpokenBack[] = "card back";
constexpr char kSpokenBet[] = "bet";
constexpr char kSpokenCredit[] = "credit";
constexpr char kSpokenNoHand[] = "no hand";
constexpr char kSpokenHeld[] = "held";
constexpr char kSpokenNotHeld[] = "not held";
constexpr char kSpokenLocked[] =
    "the table is locked, no credits left. For a new game choose NEW_GAME in the GAME menu: "
    "Alt G, then N";
constexpr char kSpokenWindow[] = "Vortane";

// The keys that play a round, which a locked table answers rather than ignore in silence.
bool IsLockedTableKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString TextOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetColours(QLabel& label, layout::Colours colours) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, QColor(colours.back));
  palette.setColor(QPalette::WindowText, QColor(colours.text));
  label.setPalette(palette);
}

// A screen reader says the words, not the caption as it is written.
QAction* AddItem(QMenu& menu, const char* caption, const char* name, const char* words) {
  QAction* item = menu.addAction(caption);
  item->setObjectName(name);
  SpeakMenuItemAs(*item, words);
  return item;
}

QMenu& AddMenu(QMenuBar& bar, const char* caption, const char* words) {
  QMenu& menu = *bar.addMenu(caption);
  SpeakMenuAs(menu, words);
  return menu;
}

// Labels keep their left edge and widen or narrow to the right with their text.
void SetText(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();
}

// A readout is spoken with what it counts, as "credit 49". Qt tells the screen reader of every
// change of a name, so a count-up is heard as it goes.
void SpeakReadout(QLabel& label, const char* what) {
  SetSpokenName(label, QLatin1String(what) + QLatin1Char(' ') + label.text());
}

QString SpokenHand(int row) { return TextOf(RowFor(row).spoken_name); }

// The banner is named in English, as the paytable is; the hidden banner says there is no hand.
QString SpokenBannerName(const std::string& spoken) {
  return spoken.empty() ? QString::fromLatin1(kSpokenNoHand) : TextOf(spoken);
}

}  // namespace

TableWindow::TableWindow(DesktopSound& sound)
    : sound_(sound), table_(new Felt(this)), timers_(*this) {
  setWindowTitle(TextOf(layout::kCaption));
  // The caption is Japanese; a screen reader says the window's name each time it comes back.
  setAccessibleName(kSpokenWindow);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  AskForFrame();
  table_->setFixedSize(Px(layout::kClientWidth), Px(layout::kClientHeight));
  setCentralWidget(table_);
  table_->setAccessibleName("table");
  // The shapes first, so that every label stands in front of them.
  new Outline(PxRect(layout::kShape1), table_);
  new Outline(PxRect(layout::kShape3), table_);
  new Outline(PxRect(layout::kShape2), table_);
  BuildPaytable();
  BuildReadouts();
  BuildButtons();
  BuildCards();
  BuildMenus();
  // The window takes the size of the table and the menu bar, and keeps it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { RememberKeyboardHome(now); });
}

// The focus moves once more as the window goes, when it is a window no more.
TableWindow::~TableWindow() { disconnect(focus_watch_); }

QLabel* TableWindow::AddLabel(QPoint place, std::string_view text, layout::Colours colours) {
  auto* label = new QLabel(table_);
  label->setTextFormat(Qt::PlainText);
  label->setFont(SystemFont());
  label->setFocusPolicy(Qt::NoFocus);
  label->setAutoFillBackground(true);
  SetColours(*label, colours);
  label->move(place);
  label->setFixedHeight(kSystemLineHeight);
  SetText(*label, TextOf(text));
  return label;
}

void TableWindow::BuildPaytable() {
  for (int row = 0; row < kPaytableRows; ++row) {
    const layout::Colours colours = layout::OnGreen(layout::kPaytableLines[row].colour);
    ozzu_[row] = AddLabel(PxPoint(layout::OzzuPlace(row)), "", colours);
    ozzu_[row]->setObjectName(QStringLiteral("ozzu(%1)").arg(row));
    ozzu_[row]->setAccessibleName(SpokenHand(row));
    QLabel* name = AddLabel(PxPoint(layout::NamePlace(row)), RowFor(row).table_name, colours);
    name->setObjectName(QStringLiteral("Label%1").arg(row + 1));
    // The amount's label says the whole row, the hand's name in English with what it pays.
    LeaveUnspoken(*name);
  }
}

QLabel* TableWindow::AddReadout(const layout::Caption& caption, const char* name) {
  QLabel* label = AddLabel(PxPoint(caption.place), caption.text, layout::OnGreen(layout::kWhite));
  label->setObjectName(name);
  return label;
}

void TableWindow::BuildReadouts() {
  // Each readout says what it counts, so its caption is left out.
  LeaveUnspoken(*AddReadout(layout::kLabel12, "Label12"));
  BET_ = AddReadout(layout::kBET, "BET");
  // The digits of the bet stand straight on the cloth.
  BET_->setAutoFillBackground(false);
  SpeakReadout(*BET_, kSpokenBet);
  LeaveUnspoken(*AddReadout(layout::kLabel10, "Label10"));
  credit_ = AddReadout(layout::kCredit, "credit");
  SpeakReadout(*credit_, kSpokenCredit);
  vvico_ = new ImageView(PxRect(layout::kVvico), table_);
  vvico_->setObjectName("vvico");
  LeaveUnspoken(*vvico_);
  Label11_ = AddLabel(PxPoint(layout::kLabel11), "", layout::kHidden);
  Label11_->setObjectName("Label11");
  Label11_->setAccessibleName(SpokenBannerName({}));
}

void TableWindow::BuildButtons() {
  betup_ = new TableButton(TextOf(layout::kBetup.text), PxRect(layout::kBetup.box), table_);
  betup_->setObjectName("betup");
  BETDOWN_ = new TableButton(TextOf(layout::kBETDOWN.text), PxRect(layout::kBETDOWN.box), table_);
  BETDOWN_->setObjectName("BETDOWN");
  DRAW_ = new TableButton(TextOf(layout::kDRAW.text), PxRect(layout::kDRAW.box), table_);
  DRAW_->setObjectName("DRAW");
  for (int button = 0; button < kButtonCount; ++button) {
    const auto which = static_cast<Button>(button);
    ButtonOf(which).setEnabled(EnabledAtStart(which) == Switch::On);
  }
  setTabOrder(DRAW_, betup_);
  setTabOrder(betup_, BETDOWN_);
  DRAW_->setFocus(Qt::OtherFocusReason);
}

void TableWindow::BuildCards() {
  for (int slot = 0; slot < kTableSlots; ++slot) {
    pcard_[slot] = new CardPlace(PxRect(layout::CardBox(slot)), slot, table_);
    pcard_[slot]->setObjectName(QStringLiteral("pcard(%1)").arg(slot));
    HOLD_[slot] = AddLabel(PxPoint(layout::HoldPlace(slot)), layout::kHoldText, layout::kHidden);
    HOLD_[slot]->setObjectName(QStringLiteral("HOLD(%1)").arg(slot));
    // Hidden green on green, the marker would otherwise read HOLD under every card.
    HOLD_[slot]->setAccessibleName(kSpokenNotHeld);
  }
}

void TableWindow::BuildMenus() {
  // The menus belong to the table, as on the cabinet, never to a desktop-wide bar.
  menuBar()->setNativeMenuBar(false);
  LightTheSelectedTitle(*menuBar());
  OfferMenusToScreenReaders();
  for (const TableMenu& shown : kTableMenus) {
    QMenu& menu = AddMenu(*menuBar(), shown.caption, shown.words);
    for (const MenuCommand& command : shown.items) {
      QAction* item = AddItem(menu, command.caption, command.name, command.words);
      if (const auto* option = std::get_if<MenuItem>(&command.choice)) {
        item->setCheckable(true);
        AnnounceMarkChanges(*item);
        options_[static_cast<std::size_t>(*option)] = item;
      }
    }
    // A command may take the focus from where the player left it, as NEW_GAME from BET DOWN.
    connect(&menu, &QMenu::aboutToShow, this, [this] { home_before_menu_ = keyboard_home_; });
    GiveKeyboardBackAtEscape(menu, [this] { ReturnKeyboard(); });
  }
}

template <typename Sender, typename Signal>
void TableWindow::Forward(Sender* sender, Signal signal, Handler handler) {
  forwarded_.push_back(connect(sender, signal, this, [this, handler] { handler(*game_); }));
}

void TableWindow::ForwardCardPress(int slot) {
  forwarded_.push_back(connect(pcard_[slot], &CardPlace::Pressed, this,
                               [this, slot] { game_->pcard_MouseDown(slot); }));
}

// C, H, P, R, A and T ask for a fact wherever the focus is on the table: plain letters, clear of
// the menus' Alt keys. No control of the table takes a letter, so each reaches the window; an open
// menu hands on the letters it has no item for, and asks nothing then: its letters are its own,
// which a shortcut would have taken from it. A key held down asks once.
bool TableWindow::AskForFact(const QKeyEvent& key) {
  constexpr std::array<std::pair<Qt::Key, Fact>, 6> kFactKeys = {{
      {Qt::Key_C, Fact::CreditAndBet},
      {Qt::Key_H, Fact::CardsAndHolds},
      {Qt::Key_P, Fact::Paytable},
      {Qt::Key_R, Fact::LastMessage},
      {Qt::Key_A, Fact::BestHold},
      {Qt::Key_T, Fact::SessionSoFar},
  }};
  if (game_ == nullptr || key.modifiers() != Qt::NoModifier ||
      QApplication::activePopupWidget() != nullptr) {
    return false;
  }
  for (const auto& [letter, fact] : kFactKeys) {
    if (key.key() == letter) {
      game_->Ask(fact);
      return true;
    }
  }
  return false;
}

void TableWindow::ForwardOptionChoice(QAction* action, Handler handler) {
  forwarded_.push_back(
      connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
        // Qt has already flipped the mark; the option's own handler sets it.
        action->setChecked(!checked);
        handler(*game_);
        ReturnKeyboard();
      }));
}

void TableWindow::ForwardMenuCommand(QAction* action, const std::function<void()>& command) {
  forwarded_.push_back(connect(action, &QAction::triggered, this, [this, command] {
    // A menu's key that a screen reader hands on late reaches its menu even once a page is open;
    // the table behind the page takes no command then, as it takes no click.
    if (QApplication::activeModalWidget() != nullptr) return;
    command();
    ReturnKeyboard();
  }));
}

void TableWindow::ForwardChoice(QAction* action, Command command) {
  switch (command) {
    case Command::NewGame:
      ForwardMenuCommand(action, [this] { game_->MENU_NEW_Click(); });
      return;
    case Command::End:
      forwarded_.push_back(connect(action, &QAction::triggered, this, &TableWindow::EndProgram));
      return;
  }
}

void TableWindow::ForwardChoice(QAction* action, MenuItem option) {
  switch (option) {
    case MenuItem::Sound_OFF:
      ForwardOptionChoice(action, [](Game& g) { g.Sound_OFF_Click(); });
      return;
    case MenuItem::Count_OFF:
      ForwardOptionChoice(action, [](Game& g) { g.Count_OFF_Click(); });
      return;
  }
}

void TableWindow::ForwardChoice(QAction* action, PageOpener open) {
  ForwardMenuCommand(action, [this, action, open] {
    const auto lent = lent_.find(action->objectName().toStdString());
    open(PageOpening{*this, Pictures().icon(),
                     lent == lent_.end() ? std::string() : lent->second()});
  });
}

void TableWindow::LendToPage(std::string_view item, std::function<std::string()> text) {
  lent_.insert_or_assign(std::string(item), std::move(text));
}

void TableWindow::SpeakThrough(std::function<void(const QString&)> say) { say_ = std::move(say); }

void TableWindow::RememberKeyboardHome(QWidget* now) {
  if (now != nullptr && (now == table_ || table_->isAncestorOf(now))) keyboard_home_ = now;
}

void TableWindow::ReturnKeyboard() {
  // Behind an open page the table cannot take the keyboard; the page gives it back as it closes.
  if (QApplication::activeModalWidget() != nullptr) return;
  QWidget* home = home_before_menu_ != nullptr ? home_before_menu_.data() : keyboard_home_.data();
  home_before_menu_ = nullptr;
  if (home == nullptr || home == table_ || !home->isEnabled()) home = DRAW_;
  if (!home->isEnabled()) home = table_;
  home->setFocus(Qt::OtherFocusReason);
}

bool TableWindow::AnswerOnLockedTable(const QKeyEvent& key) {
  if (!locked_ || !IsLockedTableKey(key.key())) return false;
  if (say_) say_(QString::fromLatin1(kSpokenLocked));
  return true;
}

// The digits come as keys of the window, as Space comes to DRAW, never as shortcuts: while a
// screen reader listens, Qt holds back each key until the screen reader has heard it, but not a
// shortcut, so a 1 pressed just after the Space that deals would come before the deal. An open
// menu hands on the digits, which are not for the cards then.
bool TableWindow::PressCardOfKey(const QKeyEvent& key) {
  const int slot = key.key() - Qt::Key_1;
  if (slot < 0 || slot >= kTableSlots || (key.modifiers() & ~Qt::KeypadModifier) != 0 ||
      QApplication::activePopupWidget() != nullptr) {
    return false;
  }
  pcard_[slot]->Press();
  return true;
}

// F1 opens the help page, as on every desktop, wherever the focus is on the table; the menus
// keep their letters.
bool TableWindow::OpenHelpOfKey(const QKeyEvent& key) {
  if (key.key() != Qt::Key_F1 || key.modifiers() != Qt::NoModifier) return false;
  ActionNamed(kF1Item).trigger();
  return true;
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && (AnswerOnLockedTable(*event) || AskForFact(*event) ||
                                 PressCardOfKey(*event) || OpenHelpOfKey(*event))) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TableWindow::Attach(Game& game) {
  game_ = &game;
  game.events().Listen(*this);
  Forward(DRAW_, &QPushButton::clicked, [](Game& g) { g.DRAW_Click(); });
  Forward(betup_, &QPushButton::clicked, [](Game& g) { g.betup_Click(); });
  Forward(BETDOWN_, &QPushButton::clicked, [](Game& g) { g.BETDOWN_Click(); });
  for (int slot = 0; slot < kTableSlots; ++slot) ForwardCardPress(slot);
  Forward(&timers_.TimerOf(Timer::Timer1), &QTimer::timeout, [](Game& g) { g.Timer1_Timer(); });
  Forward(&timers_.TimerOf(Timer::tvv), &QTimer::timeout, [](Game& g) { g.tvv_Timer(); });
  for (const TableMenu& menu : kTableMenus) {
    for (const MenuCommand& command : menu.items) {
      QAction* action = &ActionNamed(command.name);
      std::visit([this, action](auto choice) { ForwardChoice(action, choice); }, command.choice);
    }
  }
}

// The platform window is made first, fixed in its frame, and the window manager asked for the
// frame it will put around it: its answer comes in while the table is built and set up, and
// where it never comes, the wait for it is over by then.
void TableWindow::AskForFrame() {
  create();
  QWindow& window = *windowHandle();
  OfferNoResizeNorMaximise(window);
  KeepMenusOpenAtALateAlt(window);
  placement_.emplace(
      window, [this](QSize outer) { return CentredOn(*screen(), outer); }, MoveClientOf(*this));
}

void TableWindow::Load() {
  adjustSize();
  // The platform window was made before the table had its size, and a hidden widget hands its
  // size on to it only when it shows; the placing reckons with it before.
  windowHandle()->resize(size());
  game_->Form1_Load();
  // Asked for after the start-up, whose card backs are the store's first request.
  setWindowIcon(Pictures().icon());
  placement_->Place(QMargins());
}

void TableWindow::EndProgram() {
  timers_.StopAll();
  for (const QMetaObject::Connection& connection : forwarded_) disconnect(connection);
  forwarded_.clear();
  // exit, not quit: nothing may hold the end up, and pending credits are dropped.
  QCoreApplication::exit(0);
}

void TableWindow::closeEvent(QCloseEvent* event) {
  EndProgram();
  event->accept();
}

bool TableWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The layout has just put the menu bar and the cloth back in the corner.
  if (event->type() == QEvent::LayoutRequest) KeepClientAreaCentred();
  return handled;
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  KeepClientAreaCentred();
}

// Only seen where a window manager has made the window larger than the table.
void TableWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).fillRect(rect(), QColor(layout::kTableGreen));
}

void TableWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  TakeKeyboardWithoutWindowManager(*windowHandle());
}

// A window manager may force the table larger than its fixed size, by maximising it, by putting
// it full screen or by a resize it grants anyway. The table then stands in the middle of the
// window, with the cloth all round it, rather than in a corner of an empty one.
void TableWindow::KeepClientAreaCentred() {
  const QSize table_size = minimumSize();
  const QSize spare = (size() - table_size).expandedTo(QSize(0, 0));
  const QPoint corner(spare.width() / 2, spare.height() / 2);
  const int menu_height = menuBar()->height();
  const QRect menu(corner, QSize(table_size.width(), menu_height));
  const QPoint cloth = corner + QPoint(0, menu_height);
  if (menuBar()->geometry() == menu && centralWidget()->pos() == cloth) return;
  menuBar()->setGeometry(menu);
  centralWidget()->move(cloth);
}

PictureStore& TableWindow::Pictures() {
  if (!pictures_) pictures_.emplace();
  return *pictures_;
}

TableButton& TableWindow::ButtonOf(Button button) const {
  switch (button) {
    case Button::DRAW:
      return *DRAW_;
    case Button::betup:
      return *betup_;
    case Button::BETDOWN:
      return *BETDOWN_;
  }
  Q_UNREACHABLE();
}

QAction& TableWindow::ActionOf(MenuItem item) const {
  return *options_[static_cast<std::size_t>(item)];
}

QAction& TableWindow::ActionNamed(const char* name) const {
  return *menuBar()->findChild<QAction*>(QLatin1String(name));
}

void TableWindow::ShowCredit(std::int64_t n) {
  SetText(*credit_, QString::number(n));
  SpeakReadout(*credit_, kSpokenCredit);
}

void TableWindow::ShowBet(std::int16_t n) {
  SetText(*BET_, QString::number(n));
  SpeakReadout(*BET_, kSpokenBet);
}

void TableWindow::ShowPayAmount(int row, std::int32_t n) {
  SetText(*ozzu_[row], QString::number(n));
  SetSpokenName(*ozzu_[row], QStringLiteral("%1 pays %2").arg(SpokenHand(row)).arg(n));
}

void TableWindow::ShowCardFace(int slot, CardCode code) {
  pcard_[slot]->ShowCard(Pictures().card(code), QString::fromStdString(CardName(code)));
}

void TableWindow::ShowCardBack(int slot) {
  pcard_[slot]->ShowCard(Pictures().TOPBIT(), kSpokenBack);
}

void TableWindow::ShowHoldMarker(int slot, HoldMark held) {
  SetColours(*HOLD_[slot], layout::HoldMarkerColours(held));
  SetSpokenName(*HOLD_[slot], held == HoldMark::Held ? kSpokenHeld : kSpokenNotHeld);
  pcard_[slot]->ShowHeld(held);
}

void TableWindow::ShowBanner(std::string_view text, BannerScheme scheme) {
  const QRect before = Label11_->geometry();
  SetText(*Label11_, TextOf(text));
  SetColours(*Label11_, layout::BannerColours(scheme));
  // The cloth under a shorter banner is repainted too, so that no old letters stay on it.
  table_->repaint(before.united(Label11_->geometry()));
}

void TableWindow::EnableButton(Button button, Switch on) {
  ButtonOf(button).setEnabled(on == Switch::On);
}

void TableWindow::FocusDraw() {
  // Behind an open dialog of the program the table cannot take the focus.
  if (QApplication::activeModalWidget() != nullptr) return;
  DRAW_->setFocus(Qt::OtherFocusReason);
}

void TableWindow::RepaintDraw() { DRAW_->repaint(); }

void TableWindow::RunTimer(Timer timer, Switch on) { timers_.Run(timer, on); }

void TableWindow::ShowIdleFrame(int frame) { vvico_->Show(Pictures().vv(frame)); }

void TableWindow::Beep() { sound_.Ring(); }

void TableWindow::SetMenuCheck(MenuItem item, Switch on) {
  ActionOf(item).setChecked(on == Switch::On);
}

bool TableWindow::MenuChecked(MenuItem item) { return ActionOf(item).isChecked(); }

// The next round and a locked table begin on a blank banner.
void TableWindow::RoundSetUp(std::int16_t /*bet*/, std::int64_t /*credit*/) {
  locked_ = false;
  SetSpokenName(*Label11_, SpokenBannerName({}));
}

// Every button is off now, and the table itself keeps the keyboard, so that its keys still reach
// it and can say why nothing plays.
void TableWindow::TableLocked() {
  locked_ = true;
  SetSpokenName(*Label11_, SpokenBannerName({}));
  if (QApplication::activeModalWidget() == nullptr) table_->setFocus(Qt::OtherFocusReason);
}

void TableWindow::NewGame(std::int16_t /*bet*/, std::int64_t /*credit*/, CountUp /*count_up*/) {
  locked_ = false;
}

void TableWindow::HandDealt(const Hand& /*cards*/, HandResult made) {
  SetSpokenName(*Label11_, SpokenBannerName(SpokenDealtBanner(made)));
}

void TableWindow::HandDrawn(const std::vector<CardCode>& /*drawn*/, HandResult made,
                            std::int32_t win) {
  SetSpokenName(*Label11_, SpokenBannerName(SpokenDrawnBanner(made, win)));
}

}  // namespace vortane
