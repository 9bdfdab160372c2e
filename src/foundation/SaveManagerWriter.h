#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Bytes.h"
#include "platform/FileSystem.h"

namespace yr {

// Writes one whole save image at a time on a thread of its own, so that the autosave step
// does not hold the frame while the disk flushes. The store hands over a job, and collects
// its outcome (waiting if need be) before it touches the files again; so the file system is
// only ever used by one thread at a time. Without threads the job is done in Submit.
class SaveManagerWriter {
  public:
    SaveManagerWriter() = default;
    ~SaveManagerWriter();
    SaveManagerWriter(const SaveManagerWriter&) = delete;
    SaveManagerWriter& operator=(const SaveManagerWriter&) = delete;

    // Starts writing `bytes` atomically over `path` (creating its folder). The previous job
    // must have been collected.
    void Submit(FileSystem& files, std::filesystem::path path, std::shared_ptr<const Bytes> bytes);
    // True from Submit until Collect.
    bool Busy() const { return busy_; }
    // Waits for the job in hand; returns its error text, empty when it was written.
    std::string Collect();

  private:
    struct Job {
        FileSystem* files;
        std::filesystem::path path;
        std::shared_ptr<const Bytes> bytes;
    };
    void Run();
    static std::string Write(Job job);  // its error text, empty when written

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<Job> job_;
    std::optional<std::string> outcome_;
    bool stop_ = false;
    bool busy_ = false;  // main thread only
    std::thread thread_;
};

}  // namespace yr
