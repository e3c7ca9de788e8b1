#pragma once

// For the few tests that need a folder which its user cannot read: root reads every folder, so as root such a test
// runs itself again, alone, in a child process of an unprivileged user, and passes when that run passes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zur {

/// The user id of "nobody", who owns nothing of the test's.
constexpr uid_t unprivileged_user = 65534;

enum class Rerun {
    here,       ///< not root: the test goes on in this process
    passed,     ///< the unprivileged run passed
    failed,     ///< the unprivileged run failed
    impossible, ///< the program could not be started as the unprivileged user here
};

/// As root: runs the current test again as `unprivileged_user` and tells how it went; otherwise `here`.
inline Rerun rerun_unprivileged()
{
    if (geteuid() != 0)
        return Rerun::here;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string{"--gtest_filter="} + test.test_suite_name() + "." + test.name();
    const pid_t child = fork();
    if (child == 0) {
        constexpr int cannot_start = 127;
        if (setgid(unprivileged_user) != 0 || setuid(unprivileged_user) != 0)
            _exit(cannot_start);
        unsetenv("XDG_RUNTIME_DIR");
        execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        _exit(cannot_start);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Rerun::failed;
    if (WEXITSTATUS(status) == 127)
        return Rerun::impossible;
    return WEXITSTATUS(status) == 0 ? Rerun::passed : Rerun::failed;
}

} // namespace zur

/// Opens a test that needs an unreadable folder: as root it ends here with the outcome of its unprivileged run.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): it returns from the test that opens with it, as no function can
#define RUN_UNPRIVILEGED()                                                                                             \
    switch (::zur::rerun_unprivileged()) {                                                                             \
    case ::zur::Rerun::here:                                                                                           \
        break;                                                                                                         \
    case ::zur::Rerun::passed:                                                                                         \
        return;                                                                                                        \
    case ::zur::Rerun::failed:                                                                                         \
        FAIL() << "the run as an unprivileged user failed";                                                            \
    case ::zur::Rerun::impossible:                                                                                     \
        GTEST_SKIP() << "root reads every folder, and this test cannot run again as the user nobody here: run the "    \
                        "tests as another user";                                                                       \
    }
