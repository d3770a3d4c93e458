#pragma once
// The windows name the faces they were designed with (宋体, 隶书, Arial). Linux has none of
// them, so each name is mapped to the installed face closest to it; a widget can then keep
// its designed face name.

namespace zm {

// Maps 宋体 to AR PL UMing, 隶书 to AR PL UKai and Arial to Liberation Sans for this process.
// Call once, after the application object exists and before any window is made.
void InstallDesignedFaces();

}  // namespace zm
