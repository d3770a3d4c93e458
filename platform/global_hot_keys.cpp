#include "platform/global_hot_keys.h"

#include <QGuiApplication>

#include "platform/global_hot_keys_null.h"
#include "platform/global_hot_keys_xcb.h"

namespace zm {

std::unique_ptr<GlobalHotKeys> GlobalHotKeys::Create() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      return std::make_unique<XcbGlobalHotKeys>(x11->connection());
    }
  }
  return std::make_unique<NullGlobalHotKeys>();
}

}  // namespace zm
