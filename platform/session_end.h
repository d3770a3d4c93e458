#pragma once

#include <QSessionManager>

namespace zm {

// What a window needs of the session manager when the desktop session ends: whether the learner
// may be asked or told anything now, and a way to stop the logout. Kept this small so the path
// can be driven without a running session manager, which Qt gives no way to make.
class SessionEnd {
 public:
  virtual ~SessionEnd() = default;
  virtual bool AllowsInteraction() = 0;
  // Lets the other programs of the session go on with their own interaction.
  virtual void Release() = 0;
  virtual void Cancel() = 0;
};

class QtSessionEnd final : public SessionEnd {
 public:
  explicit QtSessionEnd(QSessionManager& manager) : manager_(manager) {}
  bool AllowsInteraction() override { return manager_.allowsInteraction(); }
  void Release() override { manager_.release(); }
  void Cancel() override { manager_.cancel(); }

 private:
  QSessionManager& manager_;
};

}  // namespace zm
