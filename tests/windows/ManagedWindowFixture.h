#ifndef QUENVAR_TESTS_MANAGEDWINDOWFIXTURE_H
#define QUENVAR_TESTS_MANAGEDWINDOWFIXTURE_H

#include "MonthDiaryFixture.h"

#include "support/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>

// A diary with a month of entries and keywords, for tests that open a
// window of each kind (Param names it) under a window manager, which runs
// for the whole suite.
template <typename Param>
class ManagedWindowFixture : public MonthDiaryFixture, public ::testing::WithParamInterface<Param> {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }
    void SetUp() override
    {
        ASSERT_EQ(manager->Fault(), "");
        MonthDiaryFixture::SetUp();
        WriteMonthAndKeywords(20);
    }

    static std::unique_ptr<WindowManager> manager;
};

template <typename Param>
std::unique_ptr<WindowManager> ManagedWindowFixture<Param>::manager;

#endif
