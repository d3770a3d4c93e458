#pragma once
// One shortcut as the desktop portal's GlobalShortcuts passes it, the D-Bus type (sa{sv}): its
// id and its options (description, preferred_trigger; trigger_description in answers).

#include <QDBusArgument>
#include <QString>
#include <QVariantMap>

namespace zm {

struct PortalShortcut {
  QString id;
  QVariantMap options;
};

inline QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.options;
  argument.endStructure();
  return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.options;
  argument.endStructure();
  return argument;
}

}  // namespace zm

Q_DECLARE_METATYPE(zm::PortalShortcut)
