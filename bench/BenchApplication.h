// The application object of the bench programs that show windows: offscreen unless told
// otherwise, with the build's own class registry, and C number formatting for what they print.
#pragma once

#include "BenchSupport.h"

#include <QApplication>

namespace bench {

using BenchApplication = BenchApp<QApplication>;

}  // namespace bench
