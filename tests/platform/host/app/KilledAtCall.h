// Runs a piece of work in a child process that is killed as it starts its nth call that changes a
// folder (a rename, a link, a removal, a file or a folder made), the calls before it done, or as that call
// returns: a kill at each step of the work, step by step, for the tests of what the next run makes
// of it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace qelt::test {

inline bool ChangesAFolder(const __ptrace_syscall_info& call) {
    switch (call.entry.nr) {
#ifdef SYS_rename
    case SYS_rename:
    case SYS_unlink:
    case SYS_link:
    case SYS_mkdir:
#endif
    case SYS_mkdirat:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlinkat:
    case SYS_linkat:
        return true;
#ifdef SYS_open
    case SYS_open:
        return (call.entry.args[1] & O_CREAT) != 0;
#endif
    case SYS_openat:
        return (call.entry.args[2] & O_CREAT) != 0;
    default:
        return false;
    }
}

// When the child is killed: as its call starts (the call not made), or as it returns (made, and
// nothing after it: a file just created and not yet given its owner).
enum class Kill { BeforeTheCall, AfterTheCall };

// true when the child was killed (SIGKILL) at its `step`th such call (1 for the first), false
// when the work ended before it made that many, or where no process can be traced; the child is
// traced, so nothing of the kill is left to chance.
inline bool KilledAtCall(int step, const std::function<void()>& work, Kill when = Kill::BeforeTheCall) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(127);  // untraced, it would stop for good
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int calls = 0, signal = 0;
    bool killOnReturn = false;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        signal = 0;
        if (waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) return false;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
        const bool stepStarts = call.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesAFolder(call) && ++calls == step;
        if (stepStarts && when == Kill::AfterTheCall) {
            killOnReturn = true;
            continue;
        }
        if (stepStarts || (killOnReturn && call.op == PTRACE_SYSCALL_INFO_EXIT)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
    }
}

}  // namespace qelt::test
