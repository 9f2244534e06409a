// The house edge of a round dealt from a freshly shuffled full deck when the
// player always makes the best play: vq_house_edge [52|104].

#include "game/advice/Advice.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    int cards = 52;
    if (argc > 1) {
        if (std::strcmp(argv[1], "52") != 0 && std::strcmp(argv[1], "104") != 0) {
            std::fprintf(stderr, "usage: %s [52|104]\n", argv[0]);
            return 2;
        }
        cards = argv[1][0] == '1' ? 104 : 52;
    }
    const double value = Advice::RoundValue(Advice::FullDeck(cards));
    std::printf("Player's expected result per round with the best play, %d cards: %+.4f%% of "
                "the bet\nHouse edge: %+.4f%%\n",
                cards, 100 * value, -100 * value);
    return 0;
}
