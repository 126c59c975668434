/*
 * Forks a child that claims a diary through DiaryOwnership and then sleeps, so that a test can
 * meet a diary held by another live process. The child reports 'y' or 'n' through a pipe and the
 * constructor reads that byte, so Holds() is settled before the test goes on.
 */
#ifndef QUENVAR_TESTS_OTHERDIARYPROCESS_H
#define QUENVAR_TESTS_OTHERDIARYPROCESS_H

#include "model/DiaryOwnership.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Another process holding a diary, until the test ends it.
class OtherDiaryProcess {
public:
    explicit OtherDiaryProcess(const wxString& diaryFolder)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const char held = DiaryOwnership::Take(diaryFolder) == DiaryOwnership::Claim::Ours ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1)
                _exit(1);
            for (;;)
                ::pause();
        }
        char held = 'n';
        holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherDiaryProcess() { End(); }
    bool Holds() const { return holds_; }
    void End()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // Makes a second End() do nothing, such as the destructor's after a test's own call.
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    bool holds_ = false;
};

#endif
