#pragma once
// Whether the window system tells this program when another one copies, so that the clipboard
// need only be read then: an X server does through its XFixes extension, which Qt listens to,
// and Qt's other platforms report changes themselves. Only an X server without XFixes leaves
// the clipboard to be asked again and again.

namespace zm {

// True where QClipboard::changed reports every new copy. Call after the application object
// exists.
bool ClipboardChangesAreTold();

}  // namespace zm
