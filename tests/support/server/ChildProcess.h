#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tessivar {

// A program whose output, errors included, is read through a pipe. It never outlives this object or the
// test.
class ChildProcess {
public:
    // With `user`, which only root may give, the program runs as that user.
    explicit ChildProcess(const std::vector<std::string>& command, uid_t user = 0);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    void Signal(int number) const;
    // The most memory it has held at once, in megabytes; 0 once it has ended.
    double PeakMegabytes() const;
    // Writes to its standard input. A program that has ended takes no notice.
    void Send(const std::string& text) const;

    // Waits for a line that holds `text`, and gives what follows it there. Throws if the output ends first,
    // or after `seconds`.
    std::string AwaitLine(const std::string& text, int seconds = 120);

    // Ends its input and waits for its end. Gives the exit status, or 128 plus the signal's number. Throws
    // after `seconds`.
    int Wait(int seconds = 240);

    // All that has been read so far.
    std::string output;

private:
    // Reads what the program has written, waiting until `deadline` for some; false at the end of its output.
    bool ReadMore(std::chrono::steady_clock::time_point deadline, const std::string& waitingFor);

    pid_t id = -1;
    int pipe = -1;
    int input = -1;
};

} // namespace tessivar
