#include <gtest/gtest.h>
TEST(PlaceholderW, X) {}
