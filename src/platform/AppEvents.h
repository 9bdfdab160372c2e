#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace yr {

// The app-events service that activations and analytics events are reported to.
class AppEvents {
  public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~AppEvents() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Writes each report as one JSON line to a file in the data folder.
class JsonLinesAppEvents : public AppEvents {
  public:
    explicit JsonLinesAppEvents(std::string path) : path_(std::move(path)) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

  private:
    void Append(const std::string& line);
    std::string path_;
    bool initialized_ = false;
};

// Keeps every report in memory; tests and headless runs read them.
class RecordingAppEvents : public AppEvents {
  public:
    struct Event {
        std::string name;
        Parameters parameters;
    };
    std::vector<Event> events;
    int activations = 0;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized) override {
        initialized_ = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { ++activations; }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }

  private:
    bool initialized_ = false;
};

}  // namespace yr
