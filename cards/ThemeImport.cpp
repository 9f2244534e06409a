/*
 * Runs the theme importer as a child process and turns the way it ends into a plain return or an
 * ECardTableError. ImportCardTheme copies the program path and the limits out of the shared
 * settings, starts the child with its limits set, then polls it, gathering messages from its error
 * stream and progress lines from its output. The settings are shared by all threads under
 * settingsLock, while the cancel flag is watched per thread, so abandoning one thread's
 * conversions leaves those of others running.
 */
#include "cards/ThemeImport.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <atomic>
#include <mutex>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define VQ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr const char* ImporterName = "vqblackjack-import-deck";
// What is kept of the importer's messages: its reason is the last line.
constexpr qsizetype MaxMessageBytes = 64 << 10;

// Guards programOverride and limits; the getters return copies, so nothing refers to them once the
// lock is released.
std::mutex settingsLock;
std::string programOverride;
TThemeImportLimits limits;
thread_local const std::atomic<bool>* cancelled = nullptr;

[[noreturn]] void Refuse(const TCardTheme& theme, const std::string& why) {
    throw ECardTableError("Card theme " + theme.name + ": " + why);
}

// Soft and hard limit get the same value, so an unprivileged importer cannot raise its own again.
void Limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

// The importer's reason: its last line naming the theme, without the
// program's name before it.
std::string ReasonOf(const QByteArray& messages) {
    // Searched from the end: "vqblackjack-import-deck: Card theme Blue: no back" gives "Card theme
    // Blue: no back". Without such a line the result is empty, and the caller words a reason
    // itself.
    const QList<QByteArray> lines = messages.trimmed().split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const qsizetype at = line->indexOf("Card theme ");
        if (at >= 0)
            return line->mid(at).trimmed().toStdString();
    }
    return {};
}

} // namespace

std::string ThemeImportProgram() {
    {
        const std::lock_guard lock(settingsLock);
        if (!programOverride.empty())
            return programOverride;
    }
    // The program's folder is known only through the application object.
    if (!QCoreApplication::instance())
        return {};
    const QString beside = QCoreApplication::applicationDirPath() + '/' + ImporterName;
    return QFileInfo(beside).isExecutable() ? beside.toLocal8Bit().toStdString() : std::string();
}

void SetThemeImportProgram(const std::string& path) {
    const std::lock_guard lock(settingsLock);
    programOverride = path;
}

TThemeImportLimits ThemeImportLimits() {
    const std::lock_guard lock(settingsLock);
    return limits;
}

void SetThemeImportLimits(const TThemeImportLimits& value) {
    const std::lock_guard lock(settingsLock);
    limits = value;
}

void ImportCardTheme(const TCardTheme& theme, const std::string& dir, int cardWidth, double ratio,
                     const TThemeProgress& progress) {
    const std::string program = ThemeImportProgram();
    // A path set by SetThemeImportProgram comes back unchecked, so it is tested here; an empty
    // path fails the same test.
    if (!QFileInfo(QString::fromLocal8Bit(program)).isExecutable())
        Refuse(theme, std::string("the theme importer ") + ImporterName + " is missing");
    const TThemeImportLimits bounds = ThemeImportLimits();

    QProcess child;
    child.setProgram(QString::fromLocal8Bit(program));
    QStringList arguments{QString::fromLocal8Bit(theme.dir), QString::number(cardWidth),
                          QStringLiteral("--into"), QString::fromLocal8Bit(dir)};
    if (ratio != 1.0)
        arguments << QStringLiteral("--ratio") << QString::number(ratio, 'g', 6);
    if (progress)
        arguments << QStringLiteral("--progress");
    child.setArguments(arguments);
    // Two malloc arenas, not one per thread of the toolkit's pool: each takes
    // 64 MB of address space, which the memory limit counts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    // An importer that reads its input meets the end at once instead of waiting.
    child.setStandardInputFile(QProcess::nullDevice());
    // The importer's progress comes on its output, one line a picture.
    if (!progress)
        child.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: system calls only.
    child.setChildProcessModifier([bounds] {
#ifndef VQ_ADDRESS_SANITIZER
        Limit(RLIMIT_AS, static_cast<rlim_t>(bounds.memoryBytes));
#endif
        // Going over this ends the child by a signal, which is reported below as a CrashExit. A
        // child that merely sleeps uses no processor time, hence the wall-clock limit as well.
        Limit(RLIMIT_CPU, static_cast<rlim_t>(bounds.cpuSeconds));
        Limit(RLIMIT_CORE, 0);
    });
    child.start();
    if (!child.waitForStarted(10000))
        Refuse(theme, "the theme importer does not start: " + child.errorString().toStdString());

    QByteArray messages;
    // Keeps the tail when the messages grow too long, because ReasonOf wants the last matching
    // line.
    const auto collect = [&] {
        messages += child.readAllStandardError();
        if (messages.size() > MaxMessageBytes)
            messages = messages.right(MaxMessageBytes);
    };
    QByteArray output;
    // Starts below zero so that "progress 0 60" is still reported; a repeated count is not.
    int lastDone = -1;
    // Takes whole lines and leaves the rest in output: "progress 3 6" followed later by "0" and a
    // line end reads as 3 of 60.
    const auto follow = [&] {
        if (!progress)
            return;
        output += child.readAllStandardOutput();
        // "progress DONE TOTAL" lines; anything else, or a line without end
        // beyond reason, is dropped.
        qsizetype end;
        while ((end = output.indexOf('\n')) >= 0) {
            const QList<QByteArray> words = output.left(end).trimmed().split(' ');
            output.remove(0, end + 1);
            bool doneRead = false, totalRead = false;
            if (words.size() != 3 || words[0] != "progress")
                continue;
            const int done = words[1].toInt(&doneRead);
            const int total = words[2].toInt(&totalRead);
            if (doneRead && totalRead && total > 0 && done >= 0 && done <= total &&
                done != lastDone) {
                lastDone = done;
                progress(done, total);
            }
        }
        if (output.size() > 4096)
            output.clear();
    };
    QElapsedTimer clock;
    clock.start();
    // Looked at every tenth of a second (at once when progress comes): for
    // the limit and for a game closing.
    while (child.state() != QProcess::NotRunning) {
        // These waits also take the child's output in, as no event loop runs here; a pipe left
        // full would stall the importer.
        if (!(progress && child.waitForReadyRead(100)))
            child.waitForFinished(100);
        collect();
        follow();
        const bool abandoned = cancelled && cancelled->load();
        if (abandoned || clock.elapsed() > bounds.wallMs) {
            child.kill();
            // Waits for the killed process, up to five seconds, before the error leaves.
            child.waitForFinished(5000);
            if (abandoned)
                Refuse(theme, "the conversion was abandoned");
            Refuse(theme, "refused: its conversion took longer than " +
                              std::to_string(bounds.wallMs / 1000) + " seconds");
        }
    }
    // Once more after the end, for what the child wrote between the last look and its exit, which
    // is where its reason tends to be.
    collect();
    follow();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return;
    const std::string reason = ReasonOf(messages);
    // Thrown as it stands, since the reason already begins with "Card theme " and Refuse would put
    // that in front again.
    if (child.exitStatus() == QProcess::NormalExit && !reason.empty())
        throw ECardTableError(reason);
    // Killed on its memory or processor-time limit, or stopped otherwise.
    Refuse(theme, child.exitStatus() == QProcess::CrashExit
                      ? "refused: its conversion ran out of memory or time"
                      : "refused: the theme importer stopped with code " +
                            std::to_string(child.exitCode()));
}

void WatchThemeImportCancel(const std::atomic<bool>* cancel) {
    cancelled = cancel;
}

bool ThemeImportCancelled() {
    return cancelled && cancelled->load();
}
