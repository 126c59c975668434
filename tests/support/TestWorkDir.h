#ifndef QUENVAR_TESTS_TESTWORKDIR_H
#define QUENVAR_TESTS_TESTWORKDIR_H

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A temporary installation root for one test: holds an empty
// share/quenvar/ tree, becomes the working folder, and has HOME point at a
// temporary folder beside it. Everything is removed afterwards.
class TestWorkDir {
public:
    TestWorkDir();
    ~TestWorkDir();
    TestWorkDir(const TestWorkDir&) = delete;
    TestWorkDir& operator=(const TestWorkDir&) = delete;

    const std::string& Root() const { return work_; }
    std::string Path(const std::string& relative) const { return work_ + "/" + relative; }

    // Copies the built resource tree (designs, pictures, help, compiled
    // catalogs) in.
    void InstallResources() const;

    // Test helpers: whole files as bytes; folders are created as needed.
    void Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::string top_;
    std::string work_;
    std::string oldCwd_;
    std::optional<ScopedEnvironment> home_;
};

// Base for tests that run in their own working folder.
class WorkDirTest : public ::testing::Test {
protected:
    TestWorkDir work;
};

#endif
