#pragma once
// How a program tells the learner that a folder for their own files cannot be used.

#include <QString>

#include "common/program_folders.h"

namespace zm {

// One sentence naming the folder and the system's reason, or telling that HOME names none.
QString FolderProblemText(const FolderProblem& problem);

}  // namespace zm
