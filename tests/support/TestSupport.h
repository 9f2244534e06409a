#pragma once
// Helpers shared by the tests: temporary folders, a working directory switched
// for one test, and the card sets the build generates.

#include <QTemporaryDir>

#include <functional>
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

// Copies one generated deck folder (or a whole card-set directory when deck is
// empty) into target.
void CopyDir(const std::string& from, const std::string& to);
void WriteFile(const std::string& path, const std::string& content);

// Runs action on the next modal dialog that opens, from the event loop, once.
void OnNextModal(std::function<void(class QWidget*)> action);

} // namespace TestSupport
