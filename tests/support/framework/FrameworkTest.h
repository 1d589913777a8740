#pragma once
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "support/SteppedContext.h"

// A fresh engine context per case, with its log captured.
class FrameworkTest : public ::testing::Test {
protected:
    quillory_test::SteppedContext ctx;
    engine::LogCapture logs{ctx.log};
};
