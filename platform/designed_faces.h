#pragma once
// The windows name the faces they were designed with (宋体, 隶书, Arial). Linux has none of
// them, so each name is mapped to installed faces close to it; a widget can then keep its
// designed face name.
//
// Codes are Latin letters, and a learner must tell l from 1 and I at a glance, which the CJK
// faces' own Latin letters do not allow (AR PL UMing draws l as a 1). The faces that show codes
// therefore take their Latin letters from a face that draws those three apart, and everything
// else from the CJK face next in their list.
//
// What no design names a face for (menus, message boxes, tooltips) is drawn in one clear
// sans face, as a desktop draws its own menus, instead of whatever thin face fontconfig finds
// first for Chinese.

#include <QString>

namespace zm {

inline const QString kUiFace = QStringLiteral("WenQuanYi Micro Hei");

// Maps, for this process: 宋体 to Inconsolata, then AR PL UMing; Arial to DejaVu Sans Mono,
// then AR PL UMing; 隶书 to AR PL UKai (it shows unit names, no codes). Makes kUiFace the
// application's face, at the size the platform gives. Call once, after the application object
// exists and before any window is made.
void InstallDesignedFaces();

}  // namespace zm
