// The push button of the forms: where its designed place is too narrow for the caption on one
// line (a button drawn two lines high), the caption breaks between words onto the next line
// instead of being cut. A caption that fits is drawn as on any push button.
#pragma once

#include <QPushButton>

namespace ui {

class WrapButton : public QPushButton {
    Q_OBJECT
    // Read by the layout checks of the tests, like the label's property of the same name.
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)
public:
    using QPushButton::QPushButton;

    bool wordWrap() const { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
