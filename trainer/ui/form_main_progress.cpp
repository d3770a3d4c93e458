// The main window keeps the learner's progress store: the core hands it every judged answer
// and says when the document is saved, which is when the answers are written. The progress
// page reads it.

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_progress.h"

namespace zm::trainer {

void TFormMain::OpenProgressStore(const std::filesystem::path& document) {
  const std::string problem = progress_.Open(progress::StorePathBeside(document));
  if (!problem.empty()) ShowMessageBox(Utf8ToCp936(problem), MessageButtons::Ok);
}

void TFormMain::AnswerJudged(const progress::Answer& answer) { progress_.Record(answer); }

void TFormMain::SaveAnswers() {
  progress_.Save();
  const std::string problem = progress_.TakeMessage();
  if (!problem.empty()) ShowMessageBox(Utf8ToCp936(problem), MessageButtons::Ok);
}

std::vector<std::string> TFormMain::FrequentCharacters() const {
  // The units of the most frequent characters, ranked as the frequency list has them.
  std::vector<std::string> characters;
  const pugi::xml_node libs = core_->Records().Libs();
  for (const char* unit : {"常用字一", "常用字二"}) {
    const pugi::xml_node lib = FindChildByAttribute(libs, "Lib", "LibName", Utf8ToCp936(unit));
    for (pugi::xml_node item = lib.child("I"); item; item = item.next_sibling("I"))
      characters.push_back(Cp936ToUtf8(item.attribute("c").value()));
  }
  return characters;
}

void TFormMain::ShowProgressPage() {
  // The page shows this session's answers too: opening it saves as the clock does.
  core_->StoreSettings();
  core_->SaveUserDocument();
  if (!progressPage_) {
    progressPage_ = std::make_unique<TFormProgress>(progress_, *decomposition_, *codes_,
                                                    [this] { return clock_.Now().date; });
    progressPage_->ConnectPasses(
        [this] { return FrequentCharacters(); },
        [this](std::string_view name, const std::vector<ExtraItem>& items) {
          Handle([&] { core_->TrainExtraUnit(name, items); });
          show();
          raise();
          activateWindow();
        });
  }
  progressPage_->Refresh();
  progressPage_->show();
  progressPage_->raise();
  progressPage_->activateWindow();
}

}  // namespace zm::trainer
