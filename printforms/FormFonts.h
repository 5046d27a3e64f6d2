// The font names that the printed forms (and the windows) ask for, mapped to installed faces of
// the same metrics: Times New Roman to Liberation Serif, MS Sans Serif and Arial to Liberation
// Sans, the chancery title face to URW Chancery (Z003). Set once, at the start of a program.
#pragma once

namespace printforms {

void SubstituieFonturi();

}  // namespace printforms
