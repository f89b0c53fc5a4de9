#pragma once

#include <filesystem>
#include <fstream>

#include <QProcess>

#include "support/runtime/TemporaryFolder.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// tessivar-drive as a new process, on a new data folder and without Qt's cache of compiled QML.
class DrivenGame {
public:
    explicit DrivenGame(const QStringList& options = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", ToQt(cache.Path()));
        environment.insert("QML_DISABLE_DISK_CACHE", "1");
        process.setProcessEnvironment(environment);
        process.start(
            ToQt(std::filesystem::read_symlink("/proc/self/exe").replace_filename("tessivar-drive").string()),
            options + QStringList{"-"});
    }
    ~DrivenGame() {
        process.closeWriteChannel();
        process.waitForFinished();
    }

    // Runs the commands and draws a frame; false if the game failed.
    bool Show(const QByteArray& commands) {
        process.write(commands + "\ndraw\n");
        return process.waitForReadyRead(-1) && process.readAll() == "drawn\n";
    }

    // The processor time of all the game's threads so far.
    double CpuSeconds() const {
        double nanoseconds = 0;
        const auto threads = std::filesystem::path("/proc") / std::to_string(process.processId()) / "task";
        std::error_code absent;
        for (const auto& thread : std::filesystem::directory_iterator(threads, absent)) {
            double running = 0;
            std::ifstream(thread.path() / "schedstat") >> running;
            nanoseconds += running;
        }
        return nanoseconds / 1e9;
    }

    // A figure of /proc/PID/status, such as "VmRSS".
    double Megabytes(const std::string& figure) const {
        std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
        double kilobytes = 0;
        for (std::string word; status >> word;)
            if (word == figure + ":") status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    TemporaryFolder cache;
    QProcess process;
};

} // namespace tessivar
