#pragma once
// A settings store for the window tests: a map of saved values and a record of
// every call, so a test sees what was queued and when it was saved.

#include "windows/SettingsAccess.h"

#include <map>
#include <string>
#include <vector>

class FakeSettings : public ISettingsAccess {
public:
    std::string ReadValue(const std::string& name) override {
        calls.push_back("Read " + name);
        const auto found = saved.find(name);
        return found == saved.end() ? std::string() : found->second;
    }
    void PutValue(const std::string& name, const std::string& value) override {
        calls.push_back("Put " + name + "=" + value);
        queued.emplace_back(name, value);
    }
    bool SaveValues() override {
        calls.push_back("Save");
        for (const auto& [name, value] : queued)
            saved[name] = value;
        return true;
    }

    std::map<std::string, std::string> saved;
    std::vector<std::pair<std::string, std::string>> queued;
    std::vector<std::string> calls;
};
