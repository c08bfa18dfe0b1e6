/*
 * A private virtual X server is started and spoken to over a separate xcb connection, so another
 * process's window can be found, measured and sent events from outside. Starting must succeed
 * before a window is measured or sent events, as those calls use the connection unchecked. Window
 * ids come from the search by title, where 0 means none was found. Replies from xcb are allocated
 * for the caller and freed here after use.
 */
#include "tests/gui/support/x_session.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gui_testing {

struct XSession::Connection {
  xcb_connection_t* xcb = nullptr;
  xcb_window_t root = 0;
  // Disconnecting also frees the setup data that xcb keeps with the connection; the root id is a
  // plain number copied from it.
  ~Connection() {
    if (xcb != nullptr) xcb_disconnect(xcb);
  }
};

namespace {

// The 0 asks the server to create the name if it does not exist yet, so XCB_ATOM_NONE is left to
// mean a failed request. Each call waits for a reply.
xcb_atom_t Atom(xcb_connection_t* xcb, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The length is counted in 4-byte units, so 4096 reads up to 16384 bytes. A property that is
// absent or of another type has no value in the reply and gives an empty title.
QString Title(xcb_connection_t* xcb, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(xcb, xcb_get_property(xcb, 0, window, property, type, 0, 4096), nullptr);
  if (reply == nullptr) return {};
  const QString title =
      QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return title;
}

xcb_keycode_t KeycodeOf(xcb_connection_t* xcb, std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(xcb);
  // Both ends are included: keycodes 8 to 255 make 248.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
      xcb, xcb_get_keyboard_mapping(xcb, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
  if (reply == nullptr) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
  xcb_keycode_t found = 0;
  for (int key = 0; key < count && found == 0; ++key) {
    for (int column = 0; column < reply->keysyms_per_keycode; ++column) {
      // The table holds one row per keycode. With 7 columns, the row of key 1 is entries 7 to 13.
      // A match in any column counts, and the column is not reported.
      if (syms[key * reply->keysyms_per_keycode + column] == keysym) {
        found = static_cast<xcb_keycode_t>(setup->min_keycode + key);
        break;
      }
    }
  }
  std::free(reply);
  return found;
}

}  // namespace

// Defined here, where Connection is a complete type that its owning pointer can destroy.
XSession::XSession() = default;

XSession::~XSession() {
  // The connection is closed while the server still runs; only then is the server asked to end,
  // with up to 5 seconds to do so.
  connection_.reset();
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    server_.waitForFinished(5000);
  }
}

bool XSession::Start(int width, int height) {
  // The server picks a free display itself and names it on its standard
  // output once it accepts clients. A number picked here could belong to
  // another test's server, and a connection made before ours gave up would
  // reach that one.
  server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!server_.waitForStarted(5000)) return false;
  QByteArray number;
  const QDeadlineTimer deadline(10000);
  // The number can arrive in pieces, and only the newline shows it is whole: a lone "1" could be
  // the start of "12". The loop also ends when the server exits or 10 seconds pass.
  while (!number.endsWith('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
    server_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    number += server_.readAllStandardOutput();
  }
  const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
  xcb_connection_t* xcb = number.endsWith('\n') ? xcb_connect(display.toLocal8Bit().constData(), nullptr) : nullptr;
  // A failed xcb_connect still returns an object, so the error is asked for separately and the
  // object is released even then. The pointer is null here only when no complete number came.
  if (xcb == nullptr || xcb_connection_has_error(xcb) != 0) {
    if (xcb != nullptr) xcb_disconnect(xcb);
    server_.kill();
    server_.waitForFinished(2000);
    return false;
  }
  connection_ = std::make_unique<Connection>();
  connection_->xcb = xcb;
  connection_->root = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
  // Set only after a connection has worked, so a failed start leaves the earlier value.
  display_ = display;
  return true;
}

// Only direct children of the root are searched, which is where top-level windows stay when no
// window manager puts them in frames. The title must match exactly, and a timeout of 0 returns
// without looking.
std::uint32_t XSession::WaitForWindow(const QString& title, int timeoutMs) {
  if (!connection_) return 0;
  xcb_connection_t* xcb = connection_->xcb;
  const xcb_atom_t netName = Atom(xcb, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(xcb, "UTF8_STRING");
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(xcb, xcb_query_tree(xcb, connection_->root), nullptr);
    if (tree != nullptr) {
      const xcb_window_t* children = xcb_query_tree_children(tree);
      // Copied out because the ids lie inside the reply, which is freed before the loop.
      std::vector<xcb_window_t> windows(children, children + xcb_query_tree_children_length(tree));
      std::free(tree);
      for (const xcb_window_t window : windows) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, window), nullptr);
        // A window can vanish between the listing and this request, leaving no reply; it is then
        // passed over.
        const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (viewable && Title(xcb, window, netName, utf8) == title) return window;
      }
    }
    QThread::msleep(50);
  }
  return 0;
}

QRect XSession::Geometry(std::uint32_t window) {
  xcb_connection_t* xcb = connection_->xcb;
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(xcb, xcb_get_geometry(xcb, window), nullptr);
  if (geometry == nullptr) return {};
  // A window's own geometry gives its position relative to its parent. Translating its corner (0,
  // 0) to the root gives the position on the screen.
  xcb_translate_coordinates_reply_t* origin =
      xcb_translate_coordinates_reply(xcb, xcb_translate_coordinates(xcb, window, connection_->root, 0, 0), nullptr);
  QRect rect;
  if (origin != nullptr) rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  std::free(origin);
  std::free(geometry);
  return rect;
}

bool XSession::PressKey(std::uint32_t window, std::uint32_t keysym) {
  xcb_connection_t* xcb = connection_->xcb;
  const xcb_keycode_t keycode = KeycodeOf(xcb, keysym);
  if (keycode == 0) return false;
  // Press and release share one event layout, so the same structure serves both and response_type
  // tells them apart.
  for (const std::uint8_t type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
    xcb_key_press_event_t event{};
    event.response_type = type;
    event.detail = keycode;
    event.root = connection_->root;
    event.event = window;
    event.child = XCB_NONE;
    event.same_screen = 1;
    event.time = XCB_CURRENT_TIME;
    // The mask picks the clients that listen for this kind of event on the window; the 1 lets it
    // pass to the parent windows if none does.
    xcb_send_event(xcb, 1, window, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&event));
  }
  // Events wait in xcb's buffer until flushed. Success means they were written to the server, not
  // that the program handled them.
  return xcb_flush(xcb) > 0;
}

bool XSession::RequestClose(std::uint32_t window) {
  xcb_connection_t* xcb = connection_->xcb;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(xcb, "WM_PROTOCOLS");
  // This is the message a window manager sends for the close box: the program is asked to close
  // and does so itself, unlike a killed client.
  event.data.data32[0] = Atom(xcb, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty mask the server sends the event to the client that created the window, whatever
  // events it selected.
  xcb_send_event(xcb, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  return xcb_flush(xcb) > 0;
}

}  // namespace gui_testing
