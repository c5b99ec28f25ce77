#include "platform/windows/key_state.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <cstdint>
#include <cstdlib>

#include "platform/system/clock.h"

namespace calvora::platform {
namespace {

std::optional<bool> g_testEscape;
constexpr std::uint32_t kKeyStateMaxAgeMs = 20;

// On X11 the server is asked for the keyboard's state, as it is at this moment. The xcb
// library is already loaded by the window system's plugin: its functions are looked up
// there, so the program does not link it.
class X11Keyboard {
 public:
  // The answer, or std::nullopt when the window system is not X11.
  std::optional<bool> escapeDown() {
    if (!init()) return std::nullopt;
    xcb_query_keymap_reply_t* reply = queryKeymapReply_(c_, queryKeymap_(c_), nullptr);
    if (!reply) return std::nullopt;
    bool down = (reply->keys[escapeCode_ / 8] >> (escapeCode_ % 8)) & 1;
    std::free(reply);
    return down;
  }

 private:
  bool init() {
    if (tried_) return c_ != nullptr && escapeCode_ != 0;
    tried_ = true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return false;
    queryKeymap_ = reinterpret_cast<decltype(queryKeymap_)>(dlsym(lib, "xcb_query_keymap"));
    queryKeymapReply_ =
        reinterpret_cast<decltype(queryKeymapReply_)>(dlsym(lib, "xcb_query_keymap_reply"));
    auto getSetup = reinterpret_cast<decltype(&xcb_get_setup)>(dlsym(lib, "xcb_get_setup"));
    auto getMapping = reinterpret_cast<decltype(&xcb_get_keyboard_mapping)>(
        dlsym(lib, "xcb_get_keyboard_mapping"));
    auto getMappingReply = reinterpret_cast<decltype(&xcb_get_keyboard_mapping_reply)>(
        dlsym(lib, "xcb_get_keyboard_mapping_reply"));
    if (!queryKeymap_ || !queryKeymapReply_ || !getSetup || !getMapping || !getMappingReply)
      return false;
    c_ = x11->connection();
    const xcb_setup_t* setup = getSetup(c_);
    xcb_keycode_t first = setup->min_keycode;
    auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* map =
        getMappingReply(c_, getMapping(c_, first, count), nullptr);
    if (!map) return false;
    // The keysyms follow the reply's fixed part, keysyms_per_keycode of them per key.
    auto* syms = reinterpret_cast<const xcb_keysym_t*>(map + 1);
    constexpr xcb_keysym_t kEscapeKeysym = 0xff1b;
    for (int k = 0; k < count && escapeCode_ == 0; ++k)
      for (int j = 0; j < map->keysyms_per_keycode; ++j)
        if (syms[k * map->keysyms_per_keycode + j] == kEscapeKeysym)
          escapeCode_ = static_cast<std::uint8_t>(first + k);
    std::free(map);
    return escapeCode_ != 0;
  }

  bool tried_ = false;
  xcb_connection_t* c_ = nullptr;
  std::uint8_t escapeCode_ = 0;
  decltype(&xcb_query_keymap) queryKeymap_ = nullptr;
  decltype(&xcb_query_keymap_reply) queryKeymapReply_ = nullptr;
};

// Elsewhere the Escape key's last press or release that reached the program is kept.
class DeliveredKeys : public QObject {
 public:
  bool escapeDown = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
        escapeDown = type == QEvent::KeyPress;
    }
    return false;
  }
};

QPointer<DeliveredKeys> g_delivered;

}  // namespace

void InstallKeyStateTracking() {
  auto* app = QCoreApplication::instance();
  if (!app || g_delivered) return;
  g_delivered = new DeliveredKeys;
  g_delivered->setParent(app);
  app->installEventFilter(g_delivered);
}

bool IsEscapeDown() {
  if (g_testEscape) return *g_testEscape;
  // Asking the X server is a round trip: within kKeyStateMaxAgeMs the last answer stands,
  // so that a computation that polls very often is not slowed down by it.
  static X11Keyboard x11;
  static std::uint32_t askedAt = 0;
  static std::optional<bool> answer;
  std::uint32_t now = Ticks();
  if (!answer || now - askedAt >= kKeyStateMaxAgeMs) {
    answer = x11.escapeDown();
    askedAt = now;
    if (!answer) answer = g_delivered && g_delivered->escapeDown;
  }
  return *answer;
}

void SetEscapeDownForTest(std::optional<bool> down) { g_testEscape = down; }

}  // namespace calvora::platform
