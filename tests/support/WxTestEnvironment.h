#ifndef QUENVAR_TESTS_WXTESTENVIRONMENT_H
#define QUENVAR_TESTS_WXTESTENVIRONMENT_H

// Fixes the process environment every test relies on: C.UTF-8, a fixed time
// zone. Call first thing in main.
void FixTestEnvironment();

// Once wx is initialised: a failed wx assertion or a broken contract
// (model/Contract.h) fails the running test instead of opening a dialog or
// aborting, the wx log goes to stderr, and every image handler is installed.
void InstallWxTestHooks();

#endif
