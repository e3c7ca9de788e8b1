#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace zur {

/// Waits, for about a second at the most, until every other thread of this process sleeps in the kernel. A forked child
/// has only the thread that forked it, and a lock that another thread held at the fork stays held there for good. The C
/// library's allocator takes its locks across a fork, but that of the address sanitizer takes none: a child forked
/// while a thread was allocating, as the threads of a service that has just started do, waits for ever at its first
/// allocation. A thread that sleeps holds none of the allocator's locks.
inline void wait_until_other_threads_sleep()
{
    const QString self = QString::number(::gettid());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        bool running = false;
        for (const QString& thread : QDir{"/proc/self/task"}.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat{"/proc/self/task/" + thread + "/stat"};
            if (thread == self || !stat.open(QIODevice::ReadOnly))
                continue; // a thread that has ended meanwhile has no file
            // The state follows the name, which is in brackets and may hold anything.
            const QByteArray line = stat.readAll();
            const qsizetype name_end = line.lastIndexOf(')');
            running = running || (name_end >= 0 && line.size() > name_end + 2 && line[name_end + 2] != 'S');
        }
        if (!running)
            return;
        ::usleep(1000);
    }
}

/// A forked process that works on the same files as the test, and talks with it in lines through two pipes, so that
/// neither side ever has to guess how long the other takes.
///
///     OtherProcess other{[&](OtherProcess::Side& test) { hold_row(); test.say("locked"); test.hear(); }};
///     EXPECT_EQ(other.hear(), "locked");
class OtherProcess {
public:
    /// One end of the conversation.
    class Side {
    public:
        Side(int in, int out) : in_{in}, out_{out} {}

        void say(const QByteArray& line) const
        {
            const QByteArray bytes = line + '\n';
            for (qsizetype done = 0; done < bytes.size();) {
                const ssize_t put = ::write(out_, bytes.constData() + done, bytes.size() - done);
                if (put <= 0)
                    return;
                done += put;
            }
        }

        /// Empty when the other side has gone.
        QByteArray hear() const
        {
            QByteArray line;
            char byte = 0;
            while (::read(in_, &byte, 1) == 1 && byte != '\n')
                line += byte;
            return line;
        }

    private:
        int in_;
        int out_;
    };

    /// Runs `work` in a child process, which then ends. An `Error` that it raises is said as "error NUMBER".
    explicit OtherProcess(const std::function<void(Side&)>& work)
    {
        int to_child[2];
        int from_child[2];
        if (::pipe(to_child) != 0 || ::pipe(from_child) != 0)
            throw Error{errors::unexpected, "pipe"};
        std::fflush(nullptr);
        wait_until_other_threads_sleep();
        child_ = ::fork();
        if (child_ == 0) {
            ::close(to_child[1]);
            ::close(from_child[0]);
            Side test{to_child[0], from_child[1]};
            const std::optional<Error> error = guarded([&] { work(test); });
            if (error)
                test.say("error " + QByteArray::number(error->number));
            ::_exit(error ? 1 : 0); // neither the test framework's nor Qt's clean-up belongs to the child
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        side_.emplace(from_child[0], to_child[1]);
        in_ = from_child[0];
        out_ = to_child[1];
    }

    ~OtherProcess()
    {
        if (child_ > 0) {
            kill();
            wait();
        }
        ::close(in_);
        ::close(out_);
    }

    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    void say(const QByteArray& line) const { side_->say(line); }
    QByteArray hear() const { return side_->hear(); }

    /// Ends the child at once, as a crash or a power cut would: it cleans nothing up.
    void kill() const { ::kill(child_, SIGKILL); }

    /// Waits for the child's end; its exit code, or -1 when it was killed.
    int wait()
    {
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t child_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::optional<Side> side_;
};

} // namespace zur
