// A panel painted in the window colour across a dialog, behind its title or its row of buttons.
#pragma once

class QWidget;

namespace ui {

QWidget* makeBand(QWidget* parent);

}  // namespace ui
