#!/usr/bin/env bash
# Runs one test program on a session bus of its own that starts no services, so that the
# desktop portal is there only when the test starts its fake one:
#   on_private_bus.sh PROGRAM [ARGS...]
set -euo pipefail
config=$(mktemp -d /tmp/zm-bus.XXXXXX)
trap 'rm -rf "$config"' EXIT
cat >"$config/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$config</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-run-session --config-file="$config/session.conf" -- "$@"
