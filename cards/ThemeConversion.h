#pragma once
// Card themes converted into their caches on a thread of their own, one
// conversion at a time, the outcome handed back on the owner's thread: what
// the deck window, the table on a screen change and the game's start-up each
// need so that a conversion of a second or more never holds a window.

#include "cards/CardTheme.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class TThemeConversion {
public:
    // done: the error text of the conversion, empty when every theme is in
    // its cache.
    using TDone = std::function<void(const std::string& error)>;

    // progress and done run on owner's thread, in its event loop; nothing
    // runs once the owner has gone.
    explicit TThemeConversion(QObject* owner) : owner_(owner) {}
    ~TThemeConversion() { Stop(); }
    TThemeConversion(const TThemeConversion&) = delete;
    TThemeConversion& operator=(const TThemeConversion&) = delete;

    // Converts the themes at ratio (the conversion running is abandoned
    // first); progress, if given, hears of the pictures rendered.
    void Start(std::vector<TCardTheme> themes, double ratio, TThemeProgress progress, TDone done);
    // Abandons the conversion running, if any, and waits for its thread; what
    // it would have reported is dropped.
    void Stop();
    bool Running() const { return worker_.joinable(); }
    // Which conversion this is: a new one for every Start.
    int Serial() const { return serial_; }

private:
    QObject* owner_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    int serial_ = 0;
};
