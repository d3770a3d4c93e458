/*
 * Holds the wording of captions, prompts and messages as UTF-8 literals and hands it out in code
 * page 936. Callers reach one shared, read-only set through Texts(), whose constructor runs each
 * literal through Utf8ToCp936. Some entries are whole messages, others fragments that callers join
 * with names or paths.
 */
#include "trainer/core/texts.h"

#include "common/cp936_text.h"

namespace zm::trainer {

// The literals must reach Utf8ToCp936 as UTF-8 bytes, so the compiler has to keep them in that
// encoding. StatusTraining and StatusTest must stay different, because SpeedButtonTrainClick
// compares the button's caption with StatusTraining to choose between training and a test.
// ShowHitSpeedOn says "hide" since it is the caption while the curve is shown.
TrainerTexts::TrainerTexts()
    : StatusTraining(Utf8ToCp936("单元训练")),
      StatusTest(Utf8ToCp936("单元测试")),
      StatusGame(Utf8ToCp936("游戏闯关")),
      FirstLibrary(Utf8ToCp936("笔画")),
      IdeographicSpace(Utf8ToCp936("　")),
      TrainingPrompt(Utf8ToCp936("快捷键：空格－显示提示信息　回车－单元测试　ESC－单元训练")),
      StartTrainingButton(Utf8ToCp936("开始训练")),
      ShowHitSpeedOn(Utf8ToCp936("隐藏击键速度曲线")),
      ShowHitSpeedOff(Utf8ToCp936("显示击键速度曲线")),
      DamagedDocument(Utf8ToCp936("数据格式错误，请恢复数据再使用")),
      NoSuchLibrary(Utf8ToCp936("无此单元库！")),
      HotKeyConflict(Utf8ToCp936("热键冲突！")),
      MissingDocument(Utf8ToCp936("无法读取学习记录文件 users/user0.dat。")),
      NotXmlDocument(Utf8ToCp936("学习记录文件 users/user0.dat 不是有效的 XML。")),
      ProgressNotSaved(Utf8ToCp936("本次学习的进度不会被保存。")),
      MissingAttribute(Utf8ToCp936("学习记录已损坏，缺少属性：")),
      NotANumber(Utf8ToCp936("学习记录已损坏，属性不是数字：")),
      SaveFailed(
          Utf8ToCp936("学习进度无法保存：写入 users/user0.dat 失败。\n程序会在下次保存时再试。")),
      QuitSaveFailed(Utf8ToCp936("学习进度无法保存：写入 users/user0.dat 失败，程序没有退出。\n"
                                 "请腾出磁盘空间或检查 users 文件夹的权限后再退出。")),
      EndSaveFailed(Utf8ToCp936("学习进度无法保存：写入 users/user0.dat 失败，"
                                "程序被系统结束，本次的进度没有保存。")),
      RestoreMissingFile(Utf8ToCp936("恢复中断，找不到备份文件：")),
      UnitRecordsOf(Utf8ToCp936("单元“")),
      BackedUpTo(Utf8ToCp936("”的测试记录已备份到 ")),
      NotBackedUpTo(Utf8ToCp936("”尚无可备份的测试记录，或无法写入 ")),
      RestoredFrom(Utf8ToCp936("”的测试记录已恢复，备份在 ")),
      NoBackupIn(Utf8ToCp936("”没有备份，未恢复任何记录；备份应在 ")),
      DocumentWrittenTo(Utf8ToCp936("学习记录（含当前显示的数据）已写到 ")),
      DocumentNotWrittenTo(Utf8ToCp936("学习记录未能写到 ")),
      OversizedLibraryBefore(Utf8ToCp936("单元库“")),
      OversizedLibraryAfter(Utf8ToCp936("”超过 50000 个字词，只打开前 50000 个。")),
      ShapeMemory(Utf8ToCp936("字形记忆：")),
      AssociationMemory(Utf8ToCp936("联想记忆：")),
      WordHintPlus(Utf8ToCp936(" ＋ ")),
      WordHintArrow(Utf8ToCp936(" → ")),
      NoCode(Utf8ToCp936("查无编码")),
      TestCountFormat(Utf8ToCp936("  指定测试数量命令格式\t\r  :C 数值")),
      TestCountTooSmall(Utf8ToCp936("测试数量不能少于20")),
      TestCountTooLarge(Utf8ToCp936("测试数量不能多于50000")),
      WindowHotKeyConflict(Utf8ToCp936("窗口显示/隐藏热键冲突！")),
      HelpTitle(Utf8ToCp936("《青禾学苑》帮助：")),
      HelpTitleChosen(Utf8ToCp936("《青禾学苑》帮助: ")) {}

const TrainerTexts& Texts() {
  // A local static is built when first reached, so even another file's static initialiser gets
  // finished texts, and simultaneous first calls wait for one construction.
  static const TrainerTexts texts;
  return texts;
}

}  // namespace zm::trainer
