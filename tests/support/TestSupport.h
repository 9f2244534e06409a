#pragma once
// Helpers shared by the tests: temporary folders, a working directory switched
// for one test, and the card sets the build generates.

#include <QChar>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace TestSupport {

// The program folder the build makes, and its card-set directory.
std::string ProgramDir();
std::string GeneratedCardsetsDir();

// Switches the working directory for the lifetime of the object.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& dir);
    ~ScopedCurrentDir();

private:
    std::string previous_;
};

// Sets an environment variable (or unsets it, given nullopt) for the lifetime
// of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Puts the whole process in the Turkish locale (tr_TR.UTF-8) for the object's
// lifetime, where the C library's lower case of "I" is not "i", then puts back
// the locale there was. Active() is false on a system without that locale
// (scripts/install-deps.sh generates it).
class ScopedTurkishLocale {
public:
    ScopedTurkishLocale();
    ~ScopedTurkishLocale();
    ScopedTurkishLocale(const ScopedTurkishLocale&) = delete;
    ScopedTurkishLocale& operator=(const ScopedTurkishLocale&) = delete;
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// Runs the event loop until condition holds; false when timeout passes first.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Copies one generated deck folder (or a whole card-set directory when deck is
// empty) into target.
void CopyDir(const std::string& from, const std::string& to);
void WriteFile(const std::string& path, const std::string& content);

// Runs action on the next modal dialog that opens, from the event loop, once.
void OnNextModal(std::function<void(class QWidget*)> action);

// The letter a caption's "&" marks, lower case ("&&" is a plain "&"); none
// when it has none.
QChar MnemonicLetter(const QString& text);

} // namespace TestSupport
