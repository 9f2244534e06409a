/*
 * Keeps one program-wide list of paths whose latest save failed, and calls a single listener when
 * a noted save changes it. The text builder works on the list it is given, not on the kept one.
 */
#include "platform/FailedSaves.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

struct TFailedSaves {
    std::vector<std::string> files;
    std::function<void()> listener;
};

// Built on first use, so it is ready however early a caller comes.
TFailedSaves& Kept() {
    static TFailedSaves kept;
    return kept;
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void NoteSave(const std::string& path, bool saved) {
    auto& files = Kept().files;
    const auto at = std::find(files.begin(), files.end(), path);
    // True for a success of an unlisted path or a failure of a listed one; repeated failures thus
    // neither duplicate an entry nor call the listener.
    if (saved == (at == files.end()))
        return; // nothing changes
    if (saved)
        files.erase(at);
    else
        files.push_back(path);
    // A copy: the listener may set another one.
    if (const auto listener = Kept().listener)
        listener();
}

std::vector<std::string> FailedSaves() {
    return Kept().files;
}

bool SaveFailed(const std::string& path) {
    const auto& files = Kept().files;
    return std::find(files.begin(), files.end(), path) != files.end();
}

void SetFailedSavesListener(std::function<void()> listener) {
    Kept().listener = std::move(listener);
}

// The listener stays set.
void ForgetFailedSaves() {
    Kept().files.clear();
}

std::string FailedSavesText(const std::vector<std::string>& files) {
    if (files.empty())
        return {};
    std::string names;
    // Only the part after the last '/' is shown: "a/x.ini" and "y.txt" give "x.ini, y.txt".
    for (std::size_t i = 0; i < files.size(); ++i)
        names += (i ? ", " : "") + NameOf(files[i]);
    return QCoreApplication::translate("Errors", "Not saved: %1", "the files whose save failed")
        .arg(QString::fromLocal8Bit(names))
        .toStdString();
}

} // namespace Platform
