#pragma once
// The trainer's own texts, in code page 936 as the core keeps every text. They are converted
// once, on first use, so that no key release pays for a conversion.

#include <string>

namespace zm::trainer {

struct TrainerTexts {
  TrainerTexts();

  // Status captions, also the captions of the train/test button.
  std::string StatusTraining;  // 单元训练
  std::string StatusTest;      // 单元测试
  std::string StatusGame;      // 游戏闯关

  std::string FirstLibrary;         // 笔画: the unit opened when the status names none
  std::string IdeographicSpace;     // 　 (U+3000): marks a unit's test variant
  std::string TrainingPrompt;       // the key help shown from a training start to the first answer
  std::string StartTrainingButton;  // 开始训练
  std::string ShowHitSpeedOn;       // 隐藏击键速度曲线
  std::string ShowHitSpeedOff;      // 显示击键速度曲线

  // Messages.
  std::string DamagedDocument;     // no status element
  std::string NoSuchLibrary;       // 无此单元库！
  std::string HotKeyConflict;      // 热键冲突！
  std::string MissingDocument;     // the learner's file cannot be read
  std::string NotXmlDocument;      // the learner's file is not XML
  std::string ProgressNotSaved;    // follows every reason why the document could not be loaded
  std::string MissingAttribute;    // followed by the element and attribute names
  std::string NotANumber;          // followed by the element and attribute names
  std::string SaveFailed;          // the progress could not be written
  std::string QuitSaveFailed;      // ... and so "退　出" does not end the program
  std::string EndSaveFailed;       // ... while the system ends it all the same
  std::string RestoreMissingFile;  // followed by the backup file's name
  // What ":BACKUP", ":RESTORE" and ":SAVEUSER0" did, each in one line: UnitRecordsOf, the unit's
  // name, one of the four that follow it, and the folder; the document's two, and the file.
  std::string UnitRecordsOf;           // 单元“
  std::string BackedUpTo;              // ”的测试记录已备份到
  std::string NotBackedUpTo;           // ”尚无可备份的测试记录，或无法写入
  std::string RestoredFrom;            // ”的测试记录已恢复，备份在
  std::string NoBackupIn;              // ”没有备份，未恢复任何记录；备份应在
  std::string DocumentWrittenTo;       // 学习记录（含当前显示的数据）已写到
  std::string DocumentNotWrittenTo;    // 学习记录未能写到
  std::string OversizedLibraryBefore;  // "单元库“" + name + ...
  std::string OversizedLibraryAfter;  // ... + "”超过 50000 个字词，只打开前 50000 个。"

  // Hints, typed commands, the settings panel and the help window.
  std::string ShapeMemory;           // 字形记忆：
  std::string AssociationMemory;     // 联想记忆：
  std::string WordHintPlus;          // " ＋ " between the characters of a word's hint
  std::string WordHintArrow;         // " → " before the word's code
  std::string NoCode;                // the lookup box's answer for a text without a code
  std::string TestCountFormat;       // the form of ":C", shown when its number cannot be read
  std::string TestCountTooSmall;     // 测试数量不能少于20
  std::string TestCountTooLarge;     // 测试数量不能多于50000
  std::string WindowHotKeyConflict;  // 窗口显示/隐藏热键冲突！
  std::string HelpTitle;             // 《青禾学苑》帮助： as the window opens
  std::string HelpTitleChosen;  // 《青禾学苑》帮助:  once a topic is chosen from the list
};

const TrainerTexts& Texts();

}  // namespace zm::trainer
