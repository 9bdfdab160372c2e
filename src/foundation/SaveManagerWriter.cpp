/*
 * Passes one job at a time to a worker thread through job_ and takes the result back through
 * outcome_, both guarded by mutex_. Submit fills job_ and wakes Run, which writes and then
 * publishes the error text that Collect waits for. Submit and Collect must alternate, because
 * Submit clears the outcome of the job before.
 */
#include "foundation/SaveManagerWriter.h"

#include "platform/Threads.h"

namespace yr {

SaveManagerWriter::~SaveManagerWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();  // a job in hand is finished first
}

void SaveManagerWriter::Submit(FileSystem& files, std::filesystem::path path,
                               std::shared_ptr<const Bytes> bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = Job{&files, std::move(path), std::move(bytes)};
        outcome_.reset();
    }
    busy_ = true;
    if constexpr (!kHasThreads) {  // written now; Collect finds the outcome ready
        outcome_ = Write(std::move(*job_));
        job_.reset();
        return;
    }
    // Started by the first job and kept for later ones. A wake sent before Run waits is not lost,
    // since Run tests job_ first.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

std::string SaveManagerWriter::Collect() {
    if (!busy_) return {};
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return outcome_.has_value(); });
    busy_ = false;
    std::string outcome = std::move(*outcome_);
    outcome_.reset();
    return outcome;
}

std::string SaveManagerWriter::Write(Job job) {
    try {
        if (job.path.has_parent_path()) job.files->CreateDirectories(job.path.parent_path());
        job.files->WriteAtomically(job.path, *job.bytes);
    } catch (const std::exception& failure) {
        std::string error = failure.what();
        // Empty text means success, so a failure without a message needs words of its own.
        return error.empty() ? "write failed" : error;
    }
    return {};
}

void SaveManagerWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || job_.has_value(); });
        // Testing job_ rather than stop_ lets a job submitted just before destruction still be
        // written.
        if (!job_) return;  // stopping with nothing in hand
        Job job = std::move(*job_);
        job_.reset();
        lock.unlock();
        std::string error = Write(std::move(job));
        lock.lock();
        outcome_ = std::move(error);
        done_.notify_one();
    }
}

}  // namespace yr
