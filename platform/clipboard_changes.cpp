/*
 * Asks the X server in one blocking round trip whether it has the XFIXES extension; on platforms
 * other than xcb the answer is true without asking.
 */
#include "platform/clipboard_changes.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstring>

#include "platform/xcb_reply.h"

namespace zm {

bool ClipboardChangesAreTold() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return false;
  xcb_connection_t* c = x11->connection();
  constexpr const char* kXFixes = "XFIXES";
  const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
      c, xcb_query_extension(c, static_cast<uint16_t>(std::strlen(kXFixes)), kXFixes), nullptr));
  // A failed request leaves no reply, which counts as the extension being absent.
  return reply && reply->present;
}

}  // namespace zm
