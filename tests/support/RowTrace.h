// Table tests: a failure in a row names the row's own file and line, so that a red row says where
// to look.
#pragma once

#include <gtest/gtest.h>

// For the rest of the scope, each failure names the row at line of this file, and the message
// that follows, if any (what would be streamed into a testing::Message).
#define ROW_TRACE(line, ...) \
    const ::testing::ScopedTrace row_trace(__FILE__, (line), ::testing::Message() __VA_OPT__(<< __VA_ARGS__))
