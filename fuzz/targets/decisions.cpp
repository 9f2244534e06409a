// The decisions file. Whatever the load takes is decisions some play could
// give: keys of real hands against a real up card, the plays by their codes,
// a best play that cost nothing and no cost beyond four bets, and no more
// than the file keeps. Written and read back, it gives the same decisions;
// the accuracy blocks and the missed positions made from them add up.

#include "fuzz/FuzzSupport.h"

#include "game/DecisionLog.h"

namespace {

void CheckDecisions(const TDecisionLog& log, const char* what) {
    FUZZ_CHECK(log.Decisions().size() <= TDecisionLog::MaxDecisions, what);
    int missed = 0;
    for (const TDecision& d : log.Decisions()) {
        FUZZ_CHECK(Trainer::ValidKey(d.Key), std::string(what) + ": " + Trainer::KeyText(d.Key));
        FUZZ_CHECK(d.CostBasisPoints >= 0 && d.CostBasisPoints <= TDecision::MaxCost, what);
        FUZZ_CHECK(!d.BestMade() || d.CostBasisPoints == 0, what);
        missed += !d.BestMade();
    }
    int blocks = 0;
    for (const TAccuracyPoint& point : log.Accuracy()) {
        FUZZ_CHECK(point.Decisions > 0 && point.Decisions <= TDecisionLog::BlockSize, what);
        FUZZ_CHECK(point.BestShare >= 0 && point.BestShare <= 1, what);
        FUZZ_CHECK(point.CostPerDecision >= 0 && point.CostPerDecision <= 4, what);
        blocks += point.Decisions;
    }
    FUZZ_CHECK(blocks == static_cast<int>(log.Decisions().size()), what);
    int times = 0;
    for (const TMissedPosition& position : log.MostMissed(TDecisionLog::MaxDecisions))
        times += position.Times;
    FUZZ_CHECK(times == missed, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const std::string file = Fuzz::ScratchDir() + "/Decisions.txt";
    Fuzz::WriteFile(file, bytes);
    TDecisionLog log;
    const TDecisionLog::TLoaded loaded = log.LoadFromFile(file);
    TDecisionLog parsed;
    const TDecisionLog::TParsed read = parsed.Parse(bytes.toStdString());
    FUZZ_CHECK(read.Read == !loaded.Refused ||
                   size > static_cast<std::size_t>(TDecisionLog::MaxFileSize),
               "the load and the text read differ");
    if (loaded.Refused)
        FUZZ_CHECK(log.Decisions().empty(), "decisions kept from a refused file");
    CheckDecisions(log, "read");

    // Written and read back: the same decisions, and nothing skipped.
    TDecisionLog back;
    const TDecisionLog::TParsed again = back.Parse(log.Format());
    FUZZ_CHECK(again.Read && again.Skipped == 0, "refused\n" + log.Format());
    FUZZ_CHECK(back.Decisions() == log.Decisions(), "written and read back");

    // A decision recorded on top and saved under the lock over the same file.
    Fuzz::TInputCursor cursor(data, size);
    const Trainer::TPositionKey key{Trainer::TPositionKey::pkHard, 4 + cursor.U8() % 18,
                                    1 + cursor.U8() % 10};
    log.Record(DecisionOf(
        key, {Trainer::TPlayKind::pkHold, Trainer::TPlayKind::pkHit, cursor.U8() / 16.0}));
    if (log.SaveToFile(file)) {
        TDecisionLog saved;
        FUZZ_CHECK(!saved.LoadFromFile(file).Refused, "a saved file refused");
        CheckDecisions(saved, "saved");
        FUZZ_CHECK(!saved.Decisions().empty() && saved.Decisions().back().Key == key, "saved");
    }
    return 0;
}
