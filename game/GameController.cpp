/*
 * Holds the game's settings store, sounds, statistics and decision log, and runs commands one at a
 * time. RunCommand catches what a command throws and queues those that arrive while it runs;
 * RunWaitingCommand then takes them from the queue, one per turn of the event loop. A settled
 * round is entered in the practice or the regular statistics, after which both files are saved.
 * The files' names are worked out from session_ at each call, so they follow its score file and
 * rules.
 */
#include "game/GameController.h"

#include "game/BlackjackRound.h"
#include "game/DecisionLog.h"
#include "game/GameStatistics.h"
#include "game/Settings.h"
#include "game/rules/RuleNames.h"
#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/WaveSound.h"
#include "windows/SettingsAccess.h"

#include <QTimer>

#include <exception>

namespace {

// The small windows use the game's store for as long as it exists.
class TStoreAccess : public ISettingsAccess {
public:
    // Refers to the owner's pointer itself and not to a copy of it, so a store released later is
    // seen here as null: reads then give an empty string, puts are dropped and SaveValues returns
    // false.
    explicit TStoreAccess(TmRegistry* const& store) : store_(store) {}
    std::string ReadValue(const std::string& name) override {
        return store_ ? store_->ReadValue(name) : std::string();
    }
    void PutValue(const std::string& name, const std::string& value) override {
        if (store_)
            store_->PutValue(name, value);
    }
    bool SaveValues() override { return store_ && store_->SaveValues(); }

private:
    TmRegistry* const& store_;
};

} // namespace

TGameController::TGameController(const TProgramPlaces& places, QObject* parent)
    : QObject(parent), statistics_(std::make_unique<TGameStatistics>()),
      decisions_(std::make_unique<TDecisionLog>()) {
    setObjectName("GameController");
    SettingsStore = new TmRegistry(this);
    SettingsStore->setObjectName("SettingsStore");
    Settings::ConfigureStore(*SettingsStore, places.StoreFile);
    settingsAccess_ = std::make_unique<TStoreAccess>(SettingsStore);
    LoadSounds();
}

TGameController::~TGameController() = default;

// The store is a child of this object, but deleting it early is fine, as a QObject leaves its
// parent when destroyed. Setting the pointer to null is what makes StoreSettings and the settings
// access stop using it.
void TGameController::ReleaseSettingsStore() {
    delete SettingsStore;
    SettingsStore = nullptr;
}

void TGameController::StoreSettings(
    std::initializer_list<std::pair<const char*, std::string>> values) {
    if (!SettingsStore)
        return;
    // All values are put first and saved once at the end, not once per value. Without a store they
    // are dropped silently.
    for (const auto& [name, value] : values)
        SettingsStore->PutValue(name, value);
    SettingsStore->SaveValues();
}

void TGameController::StoreSettings(
    const std::vector<std::pair<std::string, std::string>>& values) {
    if (!SettingsStore)
        return;
    for (const auto& [name, value] : values)
        SettingsStore->PutValue(name, value);
    SettingsStore->SaveValues();
}

void TGameController::LoadSounds() {
    const struct {
        TLMDWaveComp** comp;
        const char* name;
        const char* resource;
    } sounds[] = {
        {&CardSound, "CardSound", ":/sounds/card.wav"},
        {&BetSound, "BetSound", ":/sounds/bet.wav"},
        {&ShuffleSound, "ShuffleSound", ":/sounds/shuffle.wav"},
        {&DealerWinsSound, "DealerWinsSound", ":/sounds/dealerwins.wav"},
        {&PlayerWinsSound, "PlayerWinsSound", ":/sounds/playerwins.wav"},
    };
    // The table holds the addresses of the members, so the loop can fill each one in. The
    // components are children of this object and go with it. The play condition reads
    // session_.SoundOn whenever it is called, so switching the sound needs no reloading.
    for (const auto& sound : sounds) {
        *sound.comp = new TLMDWaveComp(this);
        (*sound.comp)->setObjectName(sound.name);
        (*sound.comp)->SetPlayCondition([this] { return session_.SoundOn; });
        (*sound.comp)->SetStoredSound(sound.resource);
    }
}

void TGameController::SetErrorReporter(std::function<void(const std::string&)> reporter) {
    reportError_ = std::move(reporter);
}

// Until a reporter is set, messages are dropped.
void TGameController::ReportError(const std::string& message) const {
    if (reportError_)
        reportError_(message);
}

void TGameController::RunCommand(const std::function<void()>& command) {
    // One command at a time: one that arrives while another runs (from the
    // event loop of a modal window that command shows) waits until it is done.
    if (commandDepth_ > 0) {
        // The queue keeps its own copy, as the caller's function object may be gone by the time it
        // runs.
        waitingCommands_.push_back(command);
        return;
    }
    ++commandDepth_;
    try {
        command();
    } catch (const std::exception& error) {
        // A reporter that throws is silenced too. Otherwise commandDepth_ would not be brought
        // down again below, and every later command would wait forever.
        try {
            ReportError(error.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            ReportError("Unexpected error."); // translated where shown
        } catch (...) {
        }
    }
    --commandDepth_;
    if (commandDepth_ > 0)
        return;
    // Sent after the depth has gone back to zero, so a slot called directly from here can run a
    // command at once instead of queueing it. It follows each command that ran, even when others
    // still wait.
    emit CommandsDone();
    // What waited runs now, from the event loop, in the order it came.
    if (!waitingCommands_.empty())
        QTimer::singleShot(0, this, &TGameController::RunWaitingCommand);
}

void TGameController::RunWaitingCommand() {
    if (ended_)
        waitingCommands_.clear(); // the game has ended: nothing more runs
    // If a command is running again by now, nothing is lost: its end sets a new timer while the
    // queue is not empty.
    if (waitingCommands_.empty() || commandDepth_ > 0)
        return;
    // Taken off the queue before it runs, because the command may open a modal window whose events
    // add to the queue. RunCommand sets the timer for the next one.
    const std::function<void()> command = std::move(waitingCommands_.front());
    waitingCommands_.pop_front();
    RunCommand(command);
}

namespace {

// The words of the decisions file's load, in one place.
constexpr const char* DecisionsRefusedText = "Decisions file damaged: not read";
constexpr const char* DecisionsSkippedText = "Decisions file: damaged lines skipped: ";

// A file of this name beside the hi-score file, wherever the Hi Scores window keeps it.
std::string BesideScores(const std::string& scores, const std::string& name) {
    // The separator stays with the directory: with '/', "/a/scores" and "x.txt" give "/a/x.txt". A
    // score file without a directory gives the bare name.
    const auto slash = scores.rfind(Platform::PathDelim);
    return slash == std::string::npos ? name : scores.substr(0, slash + 1) + name;
}

} // namespace

std::string TGameController::StatisticsFile() const {
    return BesideScores(session_.ScoreFileName, Rules::StatisticsFileNameOf(session_.Rules));
}

std::string TGameController::DecisionsFile() const {
    return BesideScores(session_.ScoreFileName, Rules::DecisionsFileNameOf(session_.Rules));
}

// The result is a message to show, empty when the file was read whole or does not exist yet.
std::string TGameController::LoadDecisions() {
    Platform::RemoveStaleTemporaryFiles(DecisionsFile());
    const TDecisionLog::TLoaded loaded = decisions_->LoadFromFile(DecisionsFile());
    if (loaded.Refused)
        return DecisionsRefusedText;
    if (loaded.Skipped > 0)
        return DecisionsSkippedText + std::to_string(loaded.Skipped);
    return {};
}

void TGameController::RecordDecision(const Trainer::TPositionKey& key,
                                     const Trainer::TVerdict& verdict) {
    // Every decision goes to the log, in practice or not, but only practice plays are counted in
    // the statistics here.
    decisions_->Record(DecisionOf(key, verdict));
    if (session_.Practice)
        statistics_->RecordPracticePlay(verdict.BestMade());
}

bool TGameController::LoadStatistics() {
    // Left by a copy of the game that died while saving (saves under way stay).
    Platform::RemoveStaleTemporaryFiles(StatisticsFile());
    return statistics_->LoadFromFile(StatisticsFile());
}

void TGameController::SaveStatistics() {
    // A failed save keeps the old file whole, and the file is named on the status bar.
    const std::string file = StatisticsFile();
    // The path is worked out once, so the file saved and the file noted are the same. The two
    // saves are independent: a failure of the first does not hold back the second.
    Platform::NoteSave(file, statistics_->SaveToFile(file));
    const std::string decisions = DecisionsFile();
    Platform::NoteSave(decisions, decisions_->SaveToFile(decisions));
}

void TGameController::RecordSettledRound(const TBlackjackRound& round) {
    // The round itself says which statistics it belongs to. Its record is made with the cash as it
    // stands before the round is entered, since the argument is evaluated before the call.
    if (round.Practising())
        statistics_->RecordPracticeRound(RecordOfSettledRound(round, statistics_->PracticeCash()));
    else
        statistics_->RecordRound(RecordOfSettledRound(round, statistics_->Cash()));
    // Saving after each round also writes the decisions recorded while it was played.
    SaveStatistics();
}

void TGameController::NoteAdvisedPlay(bool best) {
    statistics_->RecordPlay(best);
}

void TGameController::Play(TLMDWaveComp* wave) {
    // With the sound off SoundStarted is not sent either, so a listener hears only of sounds that
    // were asked to play.
    if (!session_.SoundOn)
        return;
    wave->Play();
    emit SoundStarted(wave->objectName());
}

void TGameController::Play(TRoundSound sound) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new sound missing here.
    switch (sound) {
    case TRoundSound::rsCard:
        Play(CardSound);
        break;
    case TRoundSound::rsShuffle:
        Play(ShuffleSound);
        break;
    case TRoundSound::rsDealerWins:
        Play(DealerWinsSound);
        break;
    case TRoundSound::rsPlayerWins:
        Play(PlayerWinsSound);
        break;
    }
}
