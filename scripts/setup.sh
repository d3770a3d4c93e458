#!/usr/bin/env bash
# Makes a fresh Debian 12 machine ready to build, run and test the project.
# Idempotent: only packages that are missing are installed, and they are named first.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  libpugixml-dev
  libxcb1-dev libxcb-keysyms1-dev libx11-xcb-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-arphic-uming fonts-arphic-ukai fonts-liberation fontconfig
  fonts-inconsolata fonts-dejavu-core fonts-wqy-microhei
  # The faces the build copies the root glyphs AR PL UMing lacks from, into duda.ttf.
  fonts-hanazono fonts-babelstone-han
  xvfb xauth xdotool xclip trayer x11-utils imagemagick
  fcitx-table-zhengma fcitx-tools
  unicode-data rime-essay opencc libopencc-dev
  # CHISE's character database: how characters are built from components, for a test that
  # finds a component split two ways.
  chise-db libchise-dev libdb-dev
  libsqlite3-dev
  python3 python3-fonttools python3-fontforge
  fortunes-zh
  qt6-translations-l10n
  dbus dbus-x11 xdg-desktop-portal openbox
  libxml2-utils
  clang clang-format libclang-rt-14-dev
  stress-ng
  dpkg-dev file fakeroot desktop-file-utils appstream lintian groff-base man-db
  librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
