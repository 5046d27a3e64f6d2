/*
 * Passes whenever the application test binary compiles and links, and checks nothing else.
 */
#include <gtest/gtest.h>
TEST(applicationBuild, Links) { SUCCEED(); }
