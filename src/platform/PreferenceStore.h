#pragma once
#include <map>
#include <string>
#include <variant>

namespace yr {

// The platform's small settings store (integers, floats, texts), apart from the save file.
class PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;
    virtual ~PreferenceStore() = default;

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Makes the values permanent (a no-op for the in-memory store).
    virtual bool Save() { return true; }

    const std::map<std::string, Value>& Values() const { return values_; }

  protected:
    std::map<std::string, Value> values_;
};

// Preferences that live only as long as the process; tests use it.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    void Put(const std::string& key, Value value) { values_[key] = std::move(value); }
};

// Preferences kept as a JSON file in the config folder, replaced atomically on Save.
class FilePreferenceStore : public PreferenceStore {
  public:
    explicit FilePreferenceStore(std::string path);
    bool Save() override;
    // A text kept in the file, read before the store is opened (the language of the first
    // messages); "" when it is not there or the file cannot be read. Changes nothing.
    static std::string PeekText(const std::string& path, const std::string& key);
    const std::string& Path() const { return path_; }
    // The values the file holds, read without a word in the log or a file written: for a
    // look before the store is loaded (the window's last size, while the game is built).
    static MemoryPreferenceStore Peek(const std::string& path);

  private:
    void Load();
    static bool Parse(const std::string& text, std::map<std::string, Value>& values);
    std::string path_;
};

}  // namespace yr
