#pragma once
// The test pane: the pass's test text laid out in it, and its pages turned as the caret moves
// down, with the page counter beside it.

#include <cstdint>
#include <string>

#include "trainer/core/drill_pass.h"
#include "trainer/core/main_view.h"
#include "trainer/core/trainer_clock.h"
#include "trainer/core/trainer_host.h"
#include "trainer/core/unit_exam.h"

namespace zm::trainer {

// Lays out the text of the pass starting at `nowMs`: the words of a word unit as they stand,
// one root drawn at random of each root item below unit 20.
void LayOutTestText(MainView& view, UnitExam& exam, const DrillPass& pass, std::int32_t unitNo,
                    RandomSource& random, std::int64_t nowMs);
// "1/n" for the pane as laid out.
std::string FirstPageCounter(const TestPaneLayout& pane);
// The piece of the item on show turns red as soon as it fails, before it is answered.
void MarkFailedPiece(MainView& view, const UnitExam& exam, std::int32_t passPos);
// Turns the pane a page on once the caret reaches the last line of its page.
void ScrollTestPane(MainView& view, UnitExam& exam, TrainerHost& host);

}  // namespace zm::trainer
