#pragma once
// The game behind the main window: the session, the command queue, the
// settings store the small windows share, the statistics and their file, the
// sounds and the count of advised plays. It knows no widget; the main window
// (game/MainForm) shows the game and hands the player's commands to it.

#include "game/GameSession.h"
#include "game/ProgramPlaces.h"
#include "game/RoundDisplay.h"
#include "game/Trainer.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ISettingsAccess;
class TBlackjackRound;
class TDecisionLog;
class TGameStatistics;
class TLMDWaveComp;
class TmRegistry;

class TGameController : public QObject {
    Q_OBJECT

public:
    // Opens the settings store of places and loads the sounds.
    explicit TGameController(const TProgramPlaces& places, QObject* parent = nullptr);
    ~TGameController() override;

    TGameSession& Session() { return session_; }
    const TGameSession& Session() const { return session_; }

    // The settings store, null once the shut-down has released it, and the
    // access to it the small windows share (empty values once it is gone).
    TmRegistry* SettingsStore = nullptr;
    ISettingsAccess& SettingsAccess() { return *settingsAccess_; }
    void ReleaseSettingsStore();
    // Stores the player's choices and saves the store at once (a failure is
    // told as the store tells it); nothing once the store is gone.
    void StoreSettings(std::initializer_list<std::pair<const char*, std::string>> values);
    void StoreSettings(const std::vector<std::pair<std::string, std::string>>& values);

    // How the message of a failed command reaches the player.
    void SetErrorReporter(std::function<void(const std::string&)> reporter);
    void ReportError(const std::string& message) const;
    // Runs a command, showing the message of anything it raises; nothing
    // escapes into the event loop. A command asked for while another runs
    // waits for it to finish and then runs, from the event loop, against the
    // state it left. CommandsDone follows every command that ran.
    void RunCommand(const std::function<void()>& command);
    bool CommandRunning() const { return commandDepth_ > 0; }
    bool CommandsWaiting() const { return !waitingCommands_.empty(); }
    // Counts as a command running for as long as it lives, without running
    // one (the shut-down inside the window's close).
    class TBusy {
    public:
        explicit TBusy(TGameController& game) : game_(game) { ++game_.commandDepth_; }
        ~TBusy() { --game_.commandDepth_; }
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;

    private:
        TGameController& game_;
    };
    // The game has ended: commands still waiting are dropped.
    void EndCommands() { ended_ = true; }

    // The player's statistics, kept beside the hi-score file in a file of the
    // session's rule set ("Statistics.txt" for Classic). LoadStatistics reads them (once the
    // hi-score file's place is known): false when the file is damaged, leaving fresh figures.
    TGameStatistics& Statistics() { return *statistics_; }
    std::string StatisticsFile() const;
    bool LoadStatistics();
    // Saves them whole, and the decisions; a failure is noted with the file's name.
    void SaveStatistics();
    // Counts the round just settled (a practice round apart) and saves the figures.
    void RecordSettledRound(const TBlackjackRound& round);
    // A play the player made while the advice was shown; best: the one marked.
    void NoteAdvisedPlay(bool best);

    // The decisions the trainer judged, kept in "Decisions.txt" beside the
    // statistics file and saved with them. LoadDecisions reads them and tells
    // what it found: a file refused, or damaged lines skipped.
    TDecisionLog& Decisions() { return *decisions_; }
    std::string DecisionsFile() const;
    std::string LoadDecisions();
    // Records a judged decision; in practice it also counts among the
    // practice figures' plays.
    void RecordDecision(const Trainer::TPositionKey& key, const Trainer::TVerdict& verdict);

    // The five sounds, by what they sound for.
    TLMDWaveComp* CardSound = nullptr;
    TLMDWaveComp* BetSound = nullptr;
    TLMDWaveComp* ShuffleSound = nullptr;
    TLMDWaveComp* DealerWinsSound = nullptr;
    TLMDWaveComp* PlayerWinsSound = nullptr;
    // Starts a sound while the session's sound is on.
    void Play(TLMDWaveComp* wave);
    void Play(TRoundSound sound);

signals:
    // A sound was started; the name of its wave component.
    void SoundStarted(const QString& component);
    // A command has run and no other is running.
    void CommandsDone();

private:
    void LoadSounds();
    void RunWaitingCommand();

    TGameSession session_;
    std::unique_ptr<ISettingsAccess> settingsAccess_;
    std::unique_ptr<TGameStatistics> statistics_;
    std::unique_ptr<TDecisionLog> decisions_;
    std::function<void(const std::string&)> reportError_;
    int commandDepth_ = 0;
    std::deque<std::function<void()>> waitingCommands_;
    bool ended_ = false;
};
