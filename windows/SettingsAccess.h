#pragma once
// What the small windows need of the game's settings store: read a stored value,
// queue a value and save every queued value. The main window passes its store
// through TSettingsAdapter, so the windows know nothing of where values live.

#include <string>

class ISettingsAccess {
public:
    virtual ~ISettingsAccess() = default;
    // The stored text, or empty text when nothing is stored.
    virtual std::string ReadValue(const std::string& name) = 0;
    virtual void PutValue(const std::string& name, const std::string& value) = 0;
    virtual bool SaveValues() = 0;
};

// Forwards to any store that has ReadValue, PutValue and SaveValues.
template <class Store> class TSettingsAdapter : public ISettingsAccess {
public:
    explicit TSettingsAdapter(Store& store) : store_(store) {}
    std::string ReadValue(const std::string& name) override { return store_.ReadValue(name); }
    void PutValue(const std::string& name, const std::string& value) override {
        store_.PutValue(name, value);
    }
    bool SaveValues() override { return static_cast<bool>(store_.SaveValues()); }

private:
    Store& store_;
};
