/*
 * Checks only that the main-window test program builds and links.
 */
#include <gtest/gtest.h>
TEST(mainwindowBuild, Links) { SUCCEED(); }
