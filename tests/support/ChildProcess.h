// Work run in a child process, for failures a test cannot cause in its own process: a disk that
// fills up (the child's files may not grow past a limit, as on a full disk or quota) or a clerk
// without the right to write a folder (the child gives up root's rights). The child reports back
// one text through a pipe; nothing it does reaches the test's own state.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

struct ChildLimits {
    std::optional<rlim_t> fileSize;  // bytes a file may reach; a write beyond fails with EFBIG
    bool withoutRoot = false;        // when run as root, the child becomes the user "nobody"
};

// The text `work` returned in the child, or nothing when the child did not end normally (or
// could not take on its limits: `setupFailed` is then set).
inline std::optional<QByteArray> runInChild(const ChildLimits& limits, const std::function<QByteArray()>& work,
                                            bool* setupFailed = nullptr)
{
    if (setupFailed)
        *setupFailed = false;
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(channel[0]);
        bool ready = true;
        if (limits.fileSize) {
            // Ignored, the signal lets the write fail as on a full disk instead of ending the child.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            ready = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
        if (ready && limits.withoutRoot && ::geteuid() == 0) {
            const gid_t nobodyGroup = 65534;
            const uid_t nobody = 65534;
            ready = ::setgroups(0, nullptr) == 0 && ::setgid(nobodyGroup) == 0 && ::setuid(nobody) == 0;
        }
        if (!ready)
            ::_exit(3);
        QByteArray report;
        try {
            report = work();
        } catch (...) {
            ::_exit(2);
        }
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    if (WEXITSTATUS(status) == 3 && setupFailed)
        *setupFailed = true;
    if (WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}

}  // namespace test_support
