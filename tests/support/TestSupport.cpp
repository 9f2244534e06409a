/*
 * Helpers that change process-wide state for a while, handle files and drive the Qt event loop.
 * Each scoped object records the old state in its constructor and puts it back in its destructor,
 * so nested ones must end in reverse order. OnNextModal only sets up a timer, which fires once an
 * event loop runs, be it WaitFor's or the dialog's own.
 */
#include "tests/support/TestSupport.h"

#include "platform/FileSystem.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace TestSupport {

std::string ProgramDir() {
    return VQ_PROGRAM_DIR;
}

std::string GeneratedCardsetsDir() {
    return Platform::PathJoin(VQ_PROGRAM_DIR, "Cardsets");
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) : previous_(Platform::GetCurrentDir()) {
    // When this throws, the destructor does not run, and the directory is still the previous one.
    if (!Platform::SetCurrentDir(dir))
        throw std::runtime_error("cannot enter " + dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    Platform::SetCurrentDir(previous_);
}

ScopedTurkishLocale::ScopedTurkishLocale() {
    // A null locale only queries. The name is copied because a later setlocale call may overwrite
    // the returned string.
    if (const char* now = std::setlocale(LC_ALL, nullptr))
        previous_ = now;
    active_ = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
}

ScopedTurkishLocale::~ScopedTurkishLocale() {
    std::setlocale(LC_ALL, previous_.empty() ? "C" : previous_.c_str());
}

void CopyDir(const std::string& from, const std::string& to) {
    const QDir source(QString::fromStdString(from));
    QDir().mkpath(QString::fromStdString(to));
    QDirIterator it(source.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keeps the tree's shape: from "/a" to "/b", "/a/x/1" becomes "/b/x/1".
        const QString target = QString::fromStdString(to) + "/" + source.relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

void WriteFile(const std::string& path, const std::string& content) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path);
    file.write(content.data(), static_cast<qint64>(content.size()));
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // previous_ stays empty only for an unset variable, so one set to "" comes back as "" and is
    // not removed.
    if (const char* old = std::getenv(name_.c_str()))
        previous_ = old;
    if (value)
        ::setenv(name_.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
    if (previous_)
        ::setenv(name_.c_str(), previous_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

// The condition is tested before the clock, so one that already holds returns true without running
// any events, even with a zero timeout.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void OnNextModal(std::function<void(QWidget*)> action) {
    auto timer = new QTimer(qApp);
    timer->setInterval(5);
    auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(action));
    QObject::connect(timer, &QTimer::timeout, [timer, shared] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, since an action that spins the event loop would
            // otherwise be called again. The timer is inside its own signal here, hence
            // deleteLater.
            timer->stop();
            timer->deleteLater();
            (*shared)(modal);
        }
    });
    // Returns at once, so call this before the code that blocks in the dialog.
    timer->start();
}

QChar MnemonicLetter(const QString& text) {
    // Stopping one short keeps text[i + 1] in range; a trailing "&" marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        // Skips the second "&" too: "A&&B&C" gives 'c', not 'b'.
        ++i; // "&&" is a plain "&"
    }
    return {};
}

} // namespace TestSupport
