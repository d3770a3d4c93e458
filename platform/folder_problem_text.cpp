#include "platform/folder_problem_text.h"

namespace zm {

QString FolderProblemText(const FolderProblem& problem) {
  if (problem.folder.empty()) {
    return QStringLiteral("找不到个人文件夹：环境变量 HOME 没有设置为一个文件夹的完整路径。");
  }
  return QStringLiteral("无法建立文件夹 %1：%2。")
      .arg(QString::fromStdString(problem.folder.string()),
           QString::fromLocal8Bit(problem.error.message()));
}

}  // namespace zm
