/*
 * Passes whenever the test program builds, links and starts.
 */
#include <gtest/gtest.h>
TEST(Sanity, Runs) { EXPECT_EQ(1, 1); }
