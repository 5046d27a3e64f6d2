/*
 * Passes whenever the core test binary builds and links; it checks nothing else.
 */
#include <gtest/gtest.h>
TEST(CoreBuild, Links) { SUCCEED(); }
