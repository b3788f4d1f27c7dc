/*
 * Sets up the global engine state that layout tests share. SetUp empties the error list before it
 * installs the sink, and TearDown clears the autorelease pool while the sink is still in place, so
 * errors logged during that clearing are caught as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

// Headless engine with tests/data as the resource root, and captured error lines.
class LayoutTestBase : public ::testing::Test {
 protected:
  static std::vector<std::string>& errors() {
    // Static, because the sink is a plain function with no fixture object to reach.
    static std::vector<std::string> lines;
    return lines;
  }
  static void sink(bool isError, const std::string& message) {
    if (isError) errors().push_back(message);
  }
  void SetUp() override {
    // Made once and kept, so later tests in the same process reuse it.
    if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
    engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_TEST_DATA_DIR);
    errors().clear();
    engine::setLogSink(&LayoutTestBase::sink);
  }
  void TearDown() override {
    engine::AutoreleasePool::instance().clear();
    engine::setLogSink(nullptr);
  }
};
