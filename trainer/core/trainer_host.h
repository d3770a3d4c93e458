#pragma once
// The few things the core asks of the window it runs in: message boxes, the answer box's
// focus, the window layout and the prompt timer. The main window implements it; tests record it.

#include <cstdint>
#include <string_view>

#include "progress/answer.h"

namespace zm::trainer {

enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

// How the program is asked to end: by the learner, who may stay when the progress cannot be
// saved, or by the system (a signal, the session's end), which ends it all the same.
enum class Ending { MayStay, Now };

// How the test pane wraps its text: only the window can tell where a line breaks.
struct TestPaneLayout {
  std::int32_t caretLine = 0;  // line of the caret, from 0
  std::int32_t lineCount = 1;
  std::int32_t height = 402;          // pixel height of the pane
  std::int32_t border = 8;            // pixel width of its border
  std::int32_t fontPixelHeight = 24;  // of the text at the caret
};

class TrainerHost {
 public:
  virtual ~TrainerHost() = default;

  // The trainer's modal message box, captioned "  青禾学苑". The text is code page 936.
  virtual MessageResult ShowMessageBox(std::string_view text, MessageButtons buttons) = 0;
  // A plain message box with the program's title.
  virtual void ShowPlainMessage(std::string_view text) = 0;

  // Gives the answer box the keyboard focus when it can take it.
  virtual void FocusInput() = 0;

  // Sizes and centres the window for the core's WindowsLayout and re-registers the show/hide
  // hot key; the core's ApplyWindowLayout calls it and counts the change.
  virtual void ArrangeWindow() = 0;

  // The one-second prompt timer: start keeps a running interval, restart begins a new one.
  virtual void StartPromptTimer() = 0;
  virtual void RestartPromptTimer() = 0;
  virtual void StopPromptTimer() = 0;

  // The show/hide hot key: the hot-key value (Trainer::HotKey) under ShowHideHotKeyId; false
  // when the key cannot be had.
  virtual bool RegisterShowHideHotKey() = 0;
  virtual void UnregisterShowHideHotKey() = 0;

  // The help window (it loads the help document as it opens) and the About box, neither modal;
  // each tells the core when the learner closes it.
  virtual void ShowHelpWindow() = 0;
  virtual void ShowAboutBox() = 0;

  // Every judged answer of training and tests, to be kept until the document is next saved,
  // when SaveAnswers writes them; and the progress page (F7, ":PROGRESS"). A host that keeps
  // no progress store ignores them.
  virtual void AnswerJudged(const progress::Answer& /*answer*/) {}
  virtual void SaveAnswers() {}
  virtual void ShowProgressPage() {}
  // The typing window (F6, ":TYPING"), not modal; a host without one does nothing.
  virtual void ShowTypingWindow() {}

  // Lays out the test text (code page 936) as the test pane shows it and tells where the byte
  // position `caret` lies. A host without a test pane shows it all on one line.
  virtual TestPaneLayout MeasureTestPane(std::string_view /*text*/, std::int32_t /*caret*/) {
    return {};
  }
};

}  // namespace zm::trainer
