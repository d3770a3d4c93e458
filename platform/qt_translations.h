#pragma once
// Both programs speak Simplified Chinese, whatever the system's locale; so do Qt's own texts
// (the standard buttons of a message box, a text box's menu) once its Chinese translations are
// loaded.

class QCoreApplication;

namespace zm {

// Loads Qt's Simplified Chinese translations from where Qt's build keeps them and installs
// them in the application. Without them Qt's texts stay English, and false is returned.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace zm
