// A program the end-to-end run starts and ends: velloway-table and velloway, each with its
// standard output and error in a file of the run's output folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vw::e2e {

class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` with `args`, the current environment plus `extraEnvironment`
    // ("NAME=value"), and its output (standard output and error) appended to `outputFile`.
    // False with a sentence in *error when it cannot be started.
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnvironment,
               const std::filesystem::path& outputFile, std::string* error);

    // Whether it was started and has not ended yet.
    bool Running();
    bool Started() const { return started_; }
    // Asks it to end (SIGTERM; on Windows WM_CLOSE to its windows), waits up to five seconds,
    // then kills it. Harmless when it was never started or has ended.
    void Stop();
    // How it ended ("exit status 1", "signal 11"), once it has; empty while it runs.
    const std::string& Ending() const { return ending_; }

  private:
    void NoteEnding(int status);

#ifdef _WIN32
    void* process_ = nullptr;  // the process handle
    unsigned long id_ = 0;
#else
    int pid_ = -1;
#endif
    bool started_ = false;
    std::string ending_;
};

}  // namespace vw::e2e
