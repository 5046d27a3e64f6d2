#include "platform/db/Currency.h"

#include <gtest/gtest.h>

using db::Currency;

TEST(Currency, Placeholder)
{
    EXPECT_EQ(Currency::fromUnits(2).raw(), 20000);
}
