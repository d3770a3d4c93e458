// time_to_window NAME PROGRAM [ARGS...]: starts PROGRAM and prints, as "MILLISECONDS PID
// CPU_MILLISECONDS", how long it took until a top-level window named NAME, the whole title
// (so that "青禾学苑" is not "青禾学苑 启动"), was mapped, and how much processor time the
// program's threads had used by then. On a busy machine the first grows with the waits for a
// processor; the second hardly. The program is left running. It waits on the X server's map
// notifications rather than polling, so the measurement takes no processor time from the program it
// measures.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/xcb_reply.h"

namespace {

std::string WindowName(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                       xcb_atom_t type) {
  const zm::XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
  if (!reply) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Processor time used so far by every thread of the process, from the scheduler's own count in
// nanoseconds (the first field of each thread's schedstat).
double ProcessorMilliseconds(pid_t pid) {
  double ns = 0;
  std::error_code ec;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream stat(task.path() / "schedstat");
    double runNs = 0;
    if (stat >> runNs) ns += runNs;
  }
  return ns / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: time_to_window NAME PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fputs("time_to_window: no X display\n", stderr);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netWmName = zm::InternAtom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = zm::InternAtom(c, "UTF8_STRING");
  xcb_flush(c);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The program's output is not ours: whoever reads this one's waits for it to end.
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execvp(argv[2], argv + 2);
    std::perror("time_to_window: exec");
    _exit(127);
  }
  alarm(30);  // a program that never shows its window ends the measurement
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const zm::XcbReply<xcb_generic_event_t> owned(event);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    if (WindowName(c, map->window, netWmName, utf8) != name &&
        WindowName(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) != name)
      continue;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%lld %d %.0f\n", static_cast<long long>(ms.count()), static_cast<int>(pid),
                ProcessorMilliseconds(pid));
    return 0;
  }
  kill(pid, SIGTERM);
  return 1;
}
