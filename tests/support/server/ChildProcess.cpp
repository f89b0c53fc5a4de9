/*
 * Forks and runs a program with its input on a socket pair and its output and errors on one pipe.
 * The pipe is read only while AwaitLine or Wait runs; both call ReadMore, which appends to
 * `output`. Wait also reaps the program and sets `id` to -1, after which Signal and the destructor
 * leave the process number alone.
 */
#include "support/server/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {

ChildProcess::ChildProcess(const std::vector<std::string>& command, uid_t user) {
    std::vector<char*> arguments;
    for (const auto& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    int inputEnds[2];
    // Close-on-exec keeps these descriptors out of this program and later ones; the copies that
    // dup2 makes lack the flag and survive. Input is a socket because Send needs MSG_NOSIGNAL,
    // which a pipe does not offer.
    if (::pipe2(ends, O_CLOEXEC) != 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds) != 0 || (id = ::fork()) < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (id == 0) {
        ::dup2(inputEnds[0], STDIN_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        // The group goes first, as setuid gives up the right to change it. Linux forgets the death
        // signal when the user changes, so prctl must follow.
        if (user != 0 && (::chdir("/") != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execvp(arguments.front(), arguments.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    ::close(inputEnds[0]);
    pipe = ends[0];
    input = inputEnds[1];
    // A talkative program must not stall while the test listens to another.
    ::fcntl(pipe, F_SETPIPE_SZ, 1 << 20);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    if (id > 0) ::waitpid(id, nullptr, 0);
    ::close(pipe);
    ::close(input);
}

void ChildProcess::Send(const std::string& text) const {
    ::send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::Signal(int number) const {
    // kill with -1 would reach every process this user may signal.
    if (id > 0) ::kill(id, number);
}

std::string ChildProcess::AwaitLine(const std::string& text, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        const auto start = output.find(text);
        // Without the text, `start` is npos and so is `end`, and reading goes on. Waiting for the
        // newline avoids half a line: "port " in "port 8080\n" gives "8080".
        if (const auto end = output.find('\n', start); end != std::string::npos)
            return output.substr(start + text.size(), end - start - text.size());
    } while (ReadMore(deadline, "'" + text + "'"));
    throw std::runtime_error("The program ended without saying '" + text + "':\n" + output);
}

int ChildProcess::Wait(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    ::shutdown(input, SHUT_WR);
    // Reading to the end first keeps the program from blocking on a full pipe while it is waited
    // for.
    while (ReadMore(deadline, "its end")) {
    }
    int status = 0;
    if (id < 0 || ::waitpid(id, &status, 0) < 0) throw std::logic_error("The program has ended already");
    id = -1;
    // A program killed by SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool ChildProcess::ReadMore(std::chrono::steady_clock::time_point deadline, const std::string& waitingFor) {
    pollfd readable{.fd = pipe, .events = POLLIN};
    for (;;) {
        // Rounded up, so that 0.4 ms left still polls for 1 ms and does not count as over.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("Waited in vain for " + waitingFor + " from the program, which said:\n" +
                                     output);
        if (::poll(&readable, 1, static_cast<int>(left.count())) > 0) break;
    }
    char bytes[4096];
    const auto count = ::read(pipe, bytes, sizeof bytes);
    if (count > 0) output.append(bytes, static_cast<std::size_t>(count));
    return count > 0;
}

double ChildProcess::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    // Without such a process or entry the stream fails and `kilobytes` stays 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace tessivar
