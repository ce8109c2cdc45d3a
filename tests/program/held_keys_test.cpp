#include <X11/keysym.h>
#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/table_on_desktop.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

// A screen reader's key listener that takes its time over every key before it hands it on, as a
// busy screen reader does: the program holds each key meanwhile. It listens on a thread of its
// own, which runs the accessibility library's main loop, so that the test can go on with keys.
class SlowKeyListener {
 public:
  explicit SlowKeyListener(std::chrono::milliseconds per_key) : per_key_(per_key) {
    std::promise<bool> listening;
    std::future<bool> registered = listening.get_future();
    thread_ = std::thread([this, &listening] { Listen(listening); });
    listening_ = registered.get();
  }
  ~SlowKeyListener() {
    if (loop_ != nullptr) {
      g_main_context_invoke(
          nullptr,
          [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
          },
          loop_);
    }
    thread_.join();
  }
  SlowKeyListener(const SlowKeyListener&) = delete;
  SlowKeyListener& operator=(const SlowKeyListener&) = delete;

  bool Listening() const { return listening_; }

 private:
  void Listen(std::promise<bool>& listening) {
    if (atspi_init() > 1) {
      listening.set_value(false);
      return;
    }
    // The toolkit hands its keys to the accessibility bus only while some listener of events
    // (any) is there, as a screen reader always has one.
    AtspiEventListener* focus = atspi_event_listener_new(
        [](AtspiEvent* event, void*) { g_boxed_free(ATSPI_TYPE_EVENT, event); }, nullptr, nullptr);
    const bool hears_events = atspi_event_listener_register(focus, kFocusEvent, nullptr);
    // Taken as a screen reader's; the registry says false even where it takes it.
    AtspiDeviceListener* keys = atspi_device_listener_new(&SlowKeyListener::OnKey, this, nullptr);
    atspi_register_keystroke_listener(keys, nullptr, 0, kKeyEvents, kScreenReadersWay, nullptr);
    loop_ = hears_events ? g_main_loop_new(nullptr, FALSE) : nullptr;
    listening.set_value(hears_events);
    if (loop_ != nullptr) {
      g_main_loop_run(loop_);
      g_main_loop_unref(loop_);
    }
    atspi_deregister_keystroke_listener(keys, nullptr, 0, kKeyEvents, nullptr);
    g_object_unref(keys);
    atspi_event_listener_deregister(focus, kFocusEvent, nullptr);
    g_object_unref(focus);
    atspi_exit();
  }

  // Heard, not kept: the key goes on to the program once the listener is done with it.
  static gboolean OnKey(AtspiDeviceEvent* event, void* self) {
    std::this_thread::sleep_for(static_cast<SlowKeyListener*>(self)->per_key_);
    g_boxed_free(ATSPI_TYPE_DEVICE_EVENT, event);
    return FALSE;
  }

  static constexpr char kFocusEvent[] = "object:state-changed:focused";
  static constexpr AtspiKeyEventMask kKeyEvents =
      (1 << ATSPI_KEY_PRESSED_EVENT) | (1 << ATSPI_KEY_RELEASED_EVENT);
  static constexpr auto kScreenReadersWay = static_cast<AtspiKeyListenerSyncType>(
      ATSPI_KEYLISTENER_SYNCHRONOUS | ATSPI_KEYLISTENER_CANCONSUME);
  const std::chrono::milliseconds per_key_;
  GMainLoop* loop_ = nullptr;
  bool listening_ = false;
  std::thread thread_;
};

// The table under openbox on a desktop with an accessibility bus, its keys held by a slow
// listener; the table's side of the bus is on as a screen reader would turn it on.
class KeysHeldForAScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus.Address().empty()) << "no session bus";
    bus.JoinFromThisProcess();
    listener.emplace(std::chrono::milliseconds(30));
    ASSERT_TRUE(listener->Listening());
    EnvironmentChanges environment = bus.Environment();
    environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
    vortane.emplace(&session, VortaneRun{{}, environment});
    table = session.WaitForWindow(kTableTitle).value_or(0);
    ASSERT_NE(table, 0u) << vortane->StandardError();
    ASSERT_TRUE(session.WaitUntil([&] { return session.ActiveWindow() == table; }));
  }

  // The first card place shows a face, which is a white card (the back is a green one).
  bool FirstCardShowsAFace() {
    const Image card = FirstCard();
    constexpr Rgb kWhite{255, 255, 255};
    return card.Count(kWhite) * 2 > card.Width() * card.Height();
  }
  Image FirstCard() {
    const Rect client = session.ClientRect(table);
    const layout::Box card = layout::CardBox(0);
    return session.Grab({client.x + Px(card.left), client.Bottom() - kFeltHeight + Px(card.top),
                         Px(card.width), Px(card.height)});
  }

  XSession session{WindowManager::Openbox};
  AccessibilityBus bus{session};
  std::optional<SlowKeyListener> listener;
  std::optional<VortaneProcess> vortane;
  XWindowId table = 0;
};

// Return closes the help page while the screen reader still holds the Space pressed after it:
// the Space reaches the table and deals, and nothing of the keys is lost to the program's memory,
// which the leak check tells at the program's end.
TEST_F(KeysHeldForAScreenReader, AKeyPressedAsAPageClosesReachesTheTable) {
  ASSERT_FALSE(FirstCardShowsAFace());
  const std::vector<XWindowId> before = session.MappedTopLevels();
  session.PressKey(XK_h, {XK_Alt_L});
  ASSERT_TRUE(session.WaitUntil([&] { return session.ShowsANewTopLevel(before); }));
  session.PressKey(XK_p);
  const std::optional<XWindowId> page = session.WaitForWindow(kHelpTitle);
  ASSERT_TRUE(page);
  ASSERT_TRUE(session.WaitUntil([&] { return session.KeyboardFocus() == *page; }));
  session.PressKey(XK_Return);
  session.PressKey(XK_space);
  // The table has the keyboard again once the page is gone.
  ASSERT_TRUE(session.WaitUntil([&] { return session.ActiveWindow() == table; }))
      << "the page stays";
  EXPECT_TRUE(session.WaitUntil([&] { return FirstCardShowsAFace(); })) << "no deal";
  session.AskToClose(table);
  EXPECT_EQ(vortane->WaitForExit(), 0) << vortane->StandardError();
}

}  // namespace
}  // namespace vortane::testing
