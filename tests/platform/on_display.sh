#!/usr/bin/env bash
# Runs one test program on a private Xvfb display with Qt's X11 backend:
#   on_display.sh PROGRAM [ARGS...]
# E2E_LIB names the end-to-end helpers that start the display.
source "$E2E_LIB"
trap 'e2e_cleanup' EXIT
e2e_start_display
QT_QPA_PLATFORM=xcb "$@"
