// The faces the windows and the printed forms ask for by their designed names, mapped to
// installed faces of the same metrics: Times New Roman to Liberation Serif, MS Sans Serif and
// Arial to Liberation Sans, the chancery title face to URW Chancery (Z003). The programs and
// the tests of windows set them once, at start, so a control measured in a test is the one a
// clerk sees.
#pragma once

#include <QFont>

namespace ui {

void installFontSubstitutions();

// The face every form was laid out in: MS Sans Serif 8.25 point. A window whose controls keep
// designed places draws them in it, not in the desktop's face, so their texts fit those places.
QFont designFont(bool bold = false);

}  // namespace ui
