/*
 * Runs CachedThemeDeck over a list of themes on a worker thread and hands progress and outcome
 * back to the owner's thread as queued calls. Start, Stop and the reports share worker_ and
 * serial_ without a lock, so Start and Stop have to be called on the owner's thread too. cancel_
 * is read by the worker as well and is therefore atomic.
 */
#include "cards/ThemeConversion.h"

#include "cards/ThemeImport.h"

#include <QMetaObject>

#include <exception>

void TThemeConversion::Start(std::vector<TCardTheme> themes, double ratio, TThemeProgress progress,
                             TDone done) {
    Stop();
    const int serial = ++serial_;
    // Cleared after Stop has joined the old thread, which could otherwise miss its cancel.
    cancel_ = false;
    QObject* owner = owner_;
    worker_ = std::thread([this, owner, serial, ratio, themes = std::move(themes),
                           progress = std::move(progress), done = std::move(done)] {
        WatchThemeImportCancel(&cancel_);
        // Each report runs on the owner's thread, and only for the conversion
        // still wanted (a Stop or another Start drops it). The owner's
        // destructor stops this thread, so this object is there whenever a
        // report runs.
        TThemeProgress heard;
        if (progress)
            heard = [this, owner, serial, progress](int rendered, int total) {
                QMetaObject::invokeMethod(
                    owner,
                    [this, serial, progress, rendered, total] {
                        if (serial == serial_ && Running())
                            progress(rendered, total);
                    },
                    Qt::QueuedConnection);
            };
        std::string error;
        std::string converting;
        try {
            for (const TCardTheme& theme : themes) {
                converting = theme.name;
                CachedThemeDeck(theme, ThemeCardWidth, TThemeCacheUse::tcReuse, ratio, heard);
            }
        } catch (const std::exception& e) {
            // The first theme that fails ends the loop; those after it are not converted.
            error = e.what();
        } catch (...) {
            error = "Card theme " + converting + ": refused";
        }
        QMetaObject::invokeMethod(
            owner,
            [this, serial, done, error] {
                if (serial != serial_ || !Running())
                    return;
                // Joined before done runs: Running() is then false, and done may call Start again.
                worker_.join();
                done(error);
            },
            Qt::QueuedConnection);
    });
}

void TThemeConversion::Stop() {
    // A worker that has finished stays joinable until its outcome is delivered, so a Stop in
    // between joins it and the queued outcome is dropped.
    if (!worker_.joinable())
        return;
    cancel_ = true;
    worker_.join();
}
