// The geometry checks that every window's test shares: controls that lie on a sibling or reach
// outside their container, and texts that their control cuts. Each check names what it found,
// one entry a fault, and is empty for a sound window. The window must have been laid out (shown
// offscreen, or its layouts activated) at the size under test.
#pragma once

#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>
#include <ostream>

class QWidget;

// Places in failure messages as left, top, width and height.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ", " << p.y(); }

namespace testing_support {

// Every pair of visible sibling controls under `window` whose rectangles intersect ("a / b"),
// and every visible control that reaches outside its container ("a outside b"). Containers
// (plain widgets, frames, group boxes) are searched inside; the inner parts of a compound control
// (a combo box, a date box, a list or grid with its scroll bars) are that control's own business.
QStringList overlappingControls(const QWidget& window);

// Every visible label, check box, radio button and push button whose text is wider or taller
// than the room its control gives it, in the font it is drawn in, and every item of a list box
// wider than the list's visible width ("name: text").
QStringList cutTexts(const QWidget& window);

// Shows the window at `size`, as it opens where no window manager maximises it, and gives the
// faults of both checks, with a window whose controls will not let it be that small.
QStringList layoutFaultsAt(QWidget& window, const QSize& size);

// Success when a check found nothing; otherwise a failure that lists every fault, one a line.
::testing::AssertionResult noFaults(const QStringList& faults);

// Renders the window as shown into <name>.png, for a look by eye: in the folder named by
// TARVOLIN_SHOTS, or in tarvolin-shots under the temporary folder. Gives the file's path.
QString saveScreenshot(QWidget& window, const QString& name);

}  // namespace testing_support
