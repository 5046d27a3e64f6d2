// Runs the program's dialogs through a test's runner for as long as it lives, and gives the earlier
// runner back however the test ends: an assertion that fails returns early, and the tests after it
// must not open their dialogs through a runner whose test is gone.
#pragma once

#include "platform/ui/Dialogs.h"

#include <utility>

namespace testing_support {

class DialogRunnerForTest {
public:
    explicit DialogRunnerForTest(ui::DialogRunner runner) : previous_(ui::setDialogRunner(std::move(runner))) {}
    ~DialogRunnerForTest() { ui::setDialogRunner(std::move(previous_)); }
    DialogRunnerForTest(const DialogRunnerForTest&) = delete;
    DialogRunnerForTest& operator=(const DialogRunnerForTest&) = delete;

private:
    ui::DialogRunner previous_;
};

}  // namespace testing_support
