/*
 * Cuts a loaded text into segments and keeps one run on one of them, or on a retrain text made
 * from the run before. Load replaces the text only once something in it can be typed, then starts
 * segment 0. StartSegment and StartRetrain each put a new TypingRun in place of the old one, so
 * references to the old run end there.
 */
#include "typing/core/typing_session.h"

#include <algorithm>

#include "common/cp936_text.h"

namespace zm::typing {

TypingSession::LoadOutcome TypingSession::Load(const LoadedText& loaded) {
  if (!loaded.problem.empty()) return {false, loaded.problem};
  PracticeText text(*table_, loaded.bytes, kMaxTextChars);
  std::string note;
  if (text.Uncoded() > 0) {
    std::string examples;
    for (const std::string& c : text.UncodedExamples()) examples += Cp936ToUtf8(c);
    note =
        "有 " + std::to_string(text.Uncoded()) + " 个字符码表里没有，已略去（" + examples + "）。";
  }
  if (text.Empty()) {
    return {false, loaded.bytes.empty()
                       ? "没有文字可打：" + loaded.name + " 是空的。"
                       : "没有可打的文字：" + loaded.name + " 里没有码表能打的字。" + note};
  }
  if (text.Truncated()) {
    note += "文字太长，只取前 " + std::to_string(kMaxTextChars) + " 个字。";
  }
  name_ = loaded.name;
  whole_ = std::move(text);
  StartSegment(0);
  return {true, note};
}

void TypingSession::SetSegmentSize(std::size_t size) {
  segmentSize_ = std::clamp(size, kMinSegmentSize, kMaxSegmentSize);
}

std::size_t TypingSession::SegmentCount() const {
  // Rounds up, so that a short tail is a segment too: 1200 characters at 500 give (1200 + 499) /
  // 500 = 3.
  return (whole_.Size() + segmentSize_ - 1) / segmentSize_;
}

void TypingSession::StartSegment(std::size_t index) {
  if (whole_.Empty()) return;
  // segment_ and retrain_ are set before the run is built, since RunName reads both.
  segment_ = std::min(index, SegmentCount() - 1);
  retrain_ = false;
  const std::size_t begin = segment_ * segmentSize_;
  const std::size_t end = std::min(begin + segmentSize_, whole_.Size());
  run_ = std::make_unique<TypingRun>(*table_, PracticeText(*table_, whole_.Span(begin, end)),
                                     RunName(), fading_);
}

std::string TypingSession::RunName() const {
  if (retrain_) return name_ + " 慢字/错字重打";
  if (SegmentCount() <= 1) return name_;
  return name_ + " 第" + std::to_string(segment_ + 1) + "段";
}

std::vector<CharReport> TypingSession::Reports() const {
  if (!run_) return {};
  return SlowAndWrong(*run_, *table_, decomps_, kSlowestShown);
}

bool TypingSession::StartRetrain() {
  if (!run_ || !run_->Finished()) return false;
  // The characters come from the run that is about to be replaced, so they are collected first.
  const std::string text = RetrainText(Reports());
  if (text.empty()) return false;
  retrain_ = true;
  run_ = std::make_unique<TypingRun>(*table_, PracticeText(*table_, text), RunName(), fading_);
  return true;
}

}  // namespace zm::typing
