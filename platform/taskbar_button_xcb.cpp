#include "platform/taskbar_button_xcb.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/xcb_reply.h"

namespace zm {
namespace {

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  const XcbReply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  return tree ? tree->root : xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool WindowManagerRunning(xcb_connection_t* c, xcb_window_t root) {
  const XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c,
                             xcb_get_property(c, 0, root, InternAtom(c, "_NET_SUPPORTING_WM_CHECK"),
                                              XCB_ATOM_WINDOW, 0, 1),
                             nullptr));
  return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

// Edits the window's own _NET_WM_STATE list, keeping every other state in it.
void SetStateProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState,
                      xcb_atom_t state, bool on) {
  const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr));
  std::vector<xcb_atom_t> states;
  if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    states.assign(first, first + xcb_get_property_value_length(reply.get()) / 4);
  }
  std::erase(states, state);
  if (on) states.push_back(state);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
}

// The EWMH request to the window manager for a mapped window.
void RequestState(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                  xcb_atom_t netWmState, xcb_atom_t state, bool on) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = netWmState;
  message.data.data32[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
  message.data.data32[1] = state;
  message.data.data32[3] = 1;  // the request comes from an application
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace

void SetSkipTaskbar(QWidget* window, bool skip, SkipTaskbarMoment moment) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* c = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t netWmState = InternAtom(c, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = InternAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_window_t root = RootOf(c, id);
  if (moment == SkipTaskbarMoment::WhileMapped && WindowManagerRunning(c, root)) {
    RequestState(c, root, id, netWmState, skipTaskbar, skip);
  } else {
    SetStateProperty(c, id, netWmState, skipTaskbar, skip);
  }
  xcb_flush(c);
}

}  // namespace zm
