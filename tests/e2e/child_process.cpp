/*
 * Runs one child program at a time on POSIX systems, starting it with posix_spawn and collecting
 * its end with waitpid. The methods share pid_, which is positive while a child is still to be
 * collected and -1 otherwise. Asking whether the child runs also records how it ended, because a
 * status can be collected only once. Starting first stops any earlier child, so an object can be
 * used again.
 */
#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace vw::e2e {

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment,
                         const std::filesystem::path& outputFile, std::string* error) {
    Stop();
    ending_.clear();
    // The strings must be complete before pointers into them are taken: growing the vector later
    // could move them and leave argv dangling. The same holds for the environment below.
    std::vector<std::string> argStrings{program.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e)
        envStrings.emplace_back(*e);
    // An extra entry whose name is already present is added, not substituted, so the child
    // receives both.
    envStrings.insert(envStrings.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outputFile.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they were added, so standard output already refers to the file
    // when it is duplicated. Both streams then share one file offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns the error number itself, which is why rc and not errno goes to strerror.
    const int rc =
        posix_spawn(&pid_, argStrings[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = -1;
        if (error)
            *error = "cannot start " + program.string() + ": " + std::strerror(rc);
        return false;
    }
    started_ = true;
    return true;
}

void ChildProcess::NoteEnding(int status) {
    if (WIFEXITED(status))
        ending_ = "exit status " + std::to_string(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        ending_ = "signal " + std::to_string(WTERMSIG(status));
    else
        ending_ = "ended";
    pid_ = -1;
}

bool ChildProcess::Running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    // WNOHANG makes this a poll: 0 means the child still runs, its own pid means it has just been
    // collected.
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        NoteEnding(status);
        return false;
    }
    return r == 0;
}

void ChildProcess::Stop() {
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!Running())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait may block; it also keeps the child from
    // staying a zombie.
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_)
        NoteEnding(status);
    pid_ = -1;
}

}  // namespace vw::e2e
