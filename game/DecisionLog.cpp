/*
 * Keeps the judged decisions in memory, sums them up and carries them to and from a text file.
 * Record puts a decision in two lists: decisions_, which the summaries and Format read, and
 * unsaved_, which holds what the next save has to add. SaveToFile joins unsaved_ to what the file
 * holds at that moment, so lines another copy wrote meanwhile are kept, and then takes the joined
 * list as its own. Format and ParseLine must agree on the fields of a line and their order.
 */
#include "game/DecisionLog.h"

#include "platform/FileLock.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace {

// The file: a first line naming it, then a decision a line, oldest first, as
// "<key> <up card> <play made> <best play> <cost>": the key a letter (H hard,
// S soft, P pair) and the total (a pair: one card's points), the up card 1 to
// 10, the plays by their codes, the cost in basis points of the bet.
constexpr const char* Header = "VQBlackJack decisions 1";
// Format indexes this with the key's kind and ParseLine turns the letter's place back into the
// kind, so the order must match the enum's.
constexpr char KindLetters[] = {'H', 'S', 'P'};

// The whole text must be the number: from_chars has to stop exactly at the end, so "12x" fails,
// and so does "+5", as it takes no plus sign.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool ParseLine(const std::string& line, TDecision& decision) {
    std::istringstream in(line);
    std::string key, up, made, best, cost, more;
    // Exactly five fields: a missing one or a sixth makes the line damaged.
    if (!(in >> key >> up >> made >> best >> cost) || (in >> more))
        return false;
    // The key needs its letter and at least one character of the total after it; the plays are
    // single codes.
    if (key.size() < 2 || made.size() != 1 || best.size() != 1)
        return false;
    const char* letter = std::find(std::begin(KindLetters), std::end(KindLetters), key[0]);
    if (letter == std::end(KindLetters))
        return false;
    decision.Key.Kind = static_cast<Trainer::TPositionKey::TKind>(letter - KindLetters);
    const auto madePlay = Trainer::PlayOfCode(made[0]);
    const auto bestPlay = Trainer::PlayOfCode(best[0]);
    if (!ParseInt(key.substr(1), decision.Key.Total) || !ParseInt(up, decision.Key.DealerUp) ||
        !ParseInt(cost, decision.CostBasisPoints) || !madePlay || !bestPlay)
        return false;
    decision.Made = *madePlay;
    decision.Best = *bestPlay;
    // A best play costs nothing; no play costs more than the most a hand can lose.
    return Trainer::ValidKey(decision.Key) && decision.CostBasisPoints >= 0 &&
           decision.CostBasisPoints <= TDecision::MaxCost &&
           (!decision.BestMade() || decision.CostBasisPoints == 0);
}

} // namespace

// Turns the verdict's cost in bets into whole basis points: 0.0123 becomes 123. The clamp keeps
// the result within the range ParseLine accepts, so a line written from it is not skipped later.
// When the best play was made, the cost stays at its default of 0.
TDecision DecisionOf(const Trainer::TPositionKey& key, const Trainer::TVerdict& verdict) {
    TDecision decision;
    decision.Key = key;
    decision.Made = verdict.Made;
    decision.Best = verdict.Best;
    if (!verdict.BestMade()) {
        const double cost = std::round(verdict.Cost * TDecision::CostScale);
        decision.CostBasisPoints =
            static_cast<int>(std::clamp(cost, 0.0, static_cast<double>(TDecision::MaxCost)));
    }
    return decision;
}

void TDecisionLog::Record(const TDecision& decision) {
    // Each list is trimmed on its own, and the oldest decisions leave from the front.
    for (auto* list : {&decisions_, &unsaved_}) {
        list->push_back(decision);
        while (list->size() > MaxDecisions)
            list->pop_front();
    }
}

std::vector<TAccuracyPoint> TDecisionLog::Accuracy() const {
    std::vector<TAccuracyPoint> points;
    // 120 decisions give blocks of 50, 50 and 20. Blocks are counted from the oldest decision
    // held, so once the log is full each new decision shifts all of them by one. The inner loop
    // runs at least once per block, so the divisions below never meet a zero.
    for (std::size_t start = 0; start < decisions_.size(); start += BlockSize) {
        TAccuracyPoint point;
        int best = 0;
        double cost = 0;
        for (std::size_t i = start; i < decisions_.size() && i < start + BlockSize; ++i) {
            ++point.Decisions;
            best += decisions_[i].BestMade();
            cost += decisions_[i].Cost();
        }
        point.BestShare = static_cast<double>(best) / point.Decisions;
        point.CostPerDecision = cost / point.Decisions;
        points.push_back(point);
    }
    return points;
}

std::vector<TMissedPosition> TDecisionLog::MostMissed(std::size_t count) const {
    // Gathers the misses per position; the first miss creates an entry with zero counts, and best
    // plays add none.
    std::map<Trainer::TPositionKey, TMissedPosition> missed;
    for (const TDecision& decision : decisions_) {
        if (decision.BestMade())
            continue;
        TMissedPosition& position = missed[decision.Key];
        position.Key = decision.Key;
        ++position.Times;
        position.Cost += decision.Cost();
    }
    std::vector<TMissedPosition> list;
    for (const auto& [key, position] : missed)
        list.push_back(position);
    // The map hands the positions over in key order and a stable sort keeps that order among
    // equals, so ties come out the same way every time.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.Times != b.Times ? a.Times > b.Times : a.Cost > b.Cost;
    });
    if (list.size() > count)
        list.resize(count);
    return list;
}

std::string TDecisionLog::Format() const {
    std::string text = std::string(Header) + '\n';
    for (const TDecision& decision : decisions_) {
        text += KindLetters[decision.Key.Kind];
        text += std::to_string(decision.Key.Total) + ' ' + std::to_string(decision.Key.DealerUp) +
                ' ' + Trainer::PlayCode(decision.Made) + ' ' + Trainer::PlayCode(decision.Best) +
                ' ' + std::to_string(decision.CostBasisPoints) + '\n';
    }
    return text;
}

TDecisionLog::TParsed TDecisionLog::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    TParsed parsed;
    if (!std::getline(in, line) || line != Header)
        return parsed;
    // Collected apart and moved into decisions_ only at the end, so a text with a wrong first line
    // changes nothing.
    std::deque<TDecision> decisions;
    while (std::getline(in, line)) {
        // Blank lines are passed over without counting as damaged.
        if (line.empty())
            continue;
        TDecision decision;
        if (!ParseLine(line, decision)) {
            ++parsed.Skipped;
            continue;
        }
        decisions.push_back(decision);
        if (decisions.size() > MaxDecisions)
            decisions.pop_front(); // the oldest go first
    }
    decisions_ = std::move(decisions);
    parsed.Read = true;
    return parsed;
}

TDecisionLog::TLoaded TDecisionLog::LoadFromFile(const std::string& path) {
    std::string text;
    const Platform::TFileRead found = Platform::ReadRegularFile(
        path, static_cast<std::size_t>(MaxFileSize), text, Platform::TLinks::lkRefuse);
    TLoaded loaded;
    // Emptied before the outcome is looked at, so a missing or refused file does not leave the
    // previous file's decisions behind.
    decisions_.clear();
    if (found == Platform::TFileRead::frMissing)
        return loaded;
    // A file that could not be read gets a default result, whose Read is false, and so counts as
    // refused just like one with a wrong first line.
    const TParsed parsed = found == Platform::TFileRead::frRead ? Parse(text) : TParsed{};
    loaded.Refused = !parsed.Read;
    loaded.Skipped = parsed.Skipped;
    return loaded;
}

bool TDecisionLog::SaveToFile(const std::string& path) {
    if (unsaved_.empty())
        return true; // nothing to add: the file stays as it is
    // Taken before the file is read and held until the function returns, so another copy that
    // takes the same lock cannot write between this read and this write and have its decisions
    // lost.
    const Platform::TFileLock lock(path);
    std::string text;
    // A separate log does the parsing, because Parse replaces the list of the object it is called
    // on, and this one's decisions are still needed if the file is refused.
    TDecisionLog file;
    const auto read = Platform::ReadRegularFile(path, static_cast<std::size_t>(MaxFileSize), text,
                                                Platform::TLinks::lkRefuse);
    std::deque<TDecision> merged;
    if (read == Platform::TFileRead::frMissing) {
        // The player may have removed it to start afresh: this copy's decisions since.
        merged = unsaved_;
    } else if (read == Platform::TFileRead::frRead && file.Parse(text).Read) {
        // The file's decisions come first and the new ones last, so the trimming below drops the
        // oldest.
        merged = file.decisions_;
        merged.insert(merged.end(), unsaved_.begin(), unsaved_.end());
    } else {
        merged = decisions_; // not a decisions file: written over
    }
    while (merged.size() > MaxDecisions)
        merged.pop_front();
    TDecisionLog saved;
    saved.decisions_ = merged;
    // A failed write returns before either list is changed, so the same decisions are offered
    // again at the next save.
    if (!Platform::WriteFileAtomically(path, saved.Format()))
        return false;
    // From here on the summaries include what other copies have saved to the file.
    decisions_ = std::move(merged);
    unsaved_.clear();
    return true;
}
