// The house edge of a round dealt from a freshly shuffled shoe when the player
// always makes the best play, the advice's exact values (its approximation on
// splits included):
//   vq_house_edge            every named table, as a table
//   vq_house_edge --header   the same as game/advice/PresetHouseEdge.h
//   vq_house_edge 52|104     this game's own rules on one deck or two

#include "game/advice/Advice.h"
#include "game/advice/HouseEdge.h"
#include "game/rules/RuleNames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Table(bool header) {
    double edges[Rules::RulePresetCount];
    std::string figures[Rules::RulePresetCount];
    std::size_t widest = 0;
    for (int p = 0; p < Rules::RulePresetCount; ++p) {
        edges[p] = Advice::PresetHouseEdgeNow(static_cast<Rules::TRulePreset>(p));
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.6f,", edges[p]);
        figures[p] = figure;
        widest = std::max(widest, figures[p].size());
    }
    if (header)
        std::printf("%s", Advice::PresetHouseEdgeHeaderTop);
    else
        std::printf("%-18s %6s %10s\n", "Rules", "Decks", "House edge");
    for (int p = 0; p < Rules::RulePresetCount; ++p) {
        const auto preset = static_cast<Rules::TRulePreset>(p);
        if (header) // the comments lined up as the formatter lines them
            std::printf("    %-*s // %s\n", static_cast<int>(widest), figures[p].c_str(),
                        Rules::PresetName(preset).c_str());
        else
            std::printf("%-18s %6d %+9.4f%%\n", Rules::PresetName(preset).c_str(),
                        Rules::RulesOf(preset).Decks, edges[p]);
    }
    if (header)
        std::printf("%s", Advice::PresetHouseEdgeHeaderBottom);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1)
        return Table(false);
    if (argc == 2 && std::strcmp(argv[1], "--header") == 0)
        return Table(true);
    if (argc > 2 || (std::strcmp(argv[1], "52") != 0 && std::strcmp(argv[1], "104") != 0)) {
        std::fprintf(stderr, "usage: %s [--header | 52 | 104]\n", argv[0]);
        return 2;
    }
    const int cards = argv[1][0] == '1' ? 104 : 52;
    const double value = Advice::RoundValue(Advice::FullDeck(cards));
    std::printf("Player's expected result per round with the best play, %d cards: %+.4f%% of "
                "the bet\nHouse edge: %+.4f%%\n",
                cards, 100 * value, -100 * value);
    return 0;
}
