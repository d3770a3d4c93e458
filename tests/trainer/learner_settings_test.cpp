// The learner's settings as the document's root holds them.

#include "trainer/core/learner_settings.h"

#include <gtest/gtest.h>

#include "trainer/core/document_error.h"

namespace zm::trainer {
namespace {

TEST(LearnerSettings, LoadsTheRootsSettingsAndCyclesTheLayoutEvenFromADamagedOne) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<User HotKey=\"16504\" ShowSimilarRoot=\"1\" WindowsLayout=\"2147483647\" "
      "AutoTailTrainCount=\"1\" ShowHitSpeed=\"0\" DisplayType=\"1\"/>"));
  LearnerSettings settings;
  EXPECT_EQ(settings.HotKey(), 120) << "F9 until a document says otherwise";
  settings.Load(document.document_element());
  EXPECT_EQ(settings.HotKey(), 16504);
  EXPECT_EQ(settings.ShowSimilarRoot(), 1);
  EXPECT_TRUE(settings.AutoTailTrainCount());
  EXPECT_FALSE(settings.ShowHitSpeed());
  EXPECT_FALSE(settings.SmallLetters()) << "the display case is read on its own";
  settings.LoadDisplayType(document.document_element());
  EXPECT_TRUE(settings.SmallLetters());

  settings.CycleWindowLayout();
  EXPECT_EQ(settings.WindowsLayout(), 2) << "(2147483647 + 1) % 3 without overflow";
  settings.CycleWindowLayout();
  EXPECT_EQ(settings.WindowsLayout(), 0);
  settings.CycleWindowLayout();
  EXPECT_EQ(settings.WindowsLayout(), 1);
}

TEST(LearnerSettings, AMissingSettingIsADocumentError) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<User HotKey=\"120\" ShowSimilarRoot=\"0\" WindowsLayout=\"1\" ShowHitSpeed=\"1\"/>"));
  LearnerSettings settings;
  EXPECT_THROW(settings.Load(document.document_element()), DocumentError);
}

}  // namespace
}  // namespace zm::trainer
