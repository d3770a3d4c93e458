#include "platform/global_hot_keys.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <cstdio>

#include "platform/global_hot_keys_null.h"
#include "platform/global_hot_keys_portal.h"
#include "platform/global_hot_keys_xcb.h"
#include "platform/wayland_session.h"

namespace zm {

HotKeyBackend ChooseHotKeyBackend(const QString& platformName, bool waylandSession,
                                  bool portalHasShortcuts) {
  const bool xcb = platformName == QLatin1String("xcb");
  const bool wayland = platformName.startsWith(QLatin1String("wayland"));
  if ((wayland || (xcb && waylandSession)) && portalHasShortcuts) return HotKeyBackend::Portal;
  if (xcb) return HotKeyBackend::Xcb;
  return HotKeyBackend::Null;
}

std::unique_ptr<GlobalHotKeys> GlobalHotKeys::Create(const QString& appId,
                                                     const QString& description) {
  const QString platform = QGuiApplication::platformName();
  const bool waylandSession = IsWaylandSession();
  // Only a Wayland session asks the portal, so an X11 session starts without waiting for it.
  const bool portal = (waylandSession || platform.startsWith(QLatin1String("wayland"))) &&
                      PortalGlobalHotKeys::Available(QDBusConnection::sessionBus());
  switch (ChooseHotKeyBackend(platform, waylandSession, portal)) {
    case HotKeyBackend::Portal:
      return std::make_unique<PortalGlobalHotKeys>(QDBusConnection::sessionBus(), appId,
                                                   description);
    case HotKeyBackend::Xcb:
      if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return std::make_unique<XcbGlobalHotKeys>(x11->connection());
      break;
    case HotKeyBackend::Null:
      break;
  }
  if (waylandSession) {
    std::fprintf(stderr,
                 "%s: this desktop gives programs no global keys; bind \"%s --toggle\" to a key "
                 "in its keyboard settings to show and hide the window\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::applicationName()));
  }
  return std::make_unique<NullGlobalHotKeys>();
}

}  // namespace zm
