/*
 * Wraps a statement in a try block and reports a missing exception, or an LException with another
 * code, as a non-fatal GoogleTest failure, so the test carries on after it.
 */
#pragma once
// Expects the statement to throw the framework exception with the code.

#include "Platform/Core/LException.h"

#include <gtest/gtest.h>

// An exception of another type passes through to the caller. A comma outside parentheses in the
// statement would split it into extra macro arguments.
#define EXPECT_THROWS_CODE(statement, code)                                                        \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no exception from " #statement;                                      \
        } catch (const LException& e) {                                                            \
            EXPECT_EQ(e.GetErrorCode(), ExceptionCode(code)) << #statement;                        \
        }                                                                                          \
    } while (0)
