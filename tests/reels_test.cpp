/*
 * Tests the reels from the pay table up to the window. The table is first checked alone, over all
 * positions of the three reels, and then through played spins whose draws are chosen. Other spins
 * pin down the order of the symbols on the strip, and when a reel takes a draw. The last test
 * holds the standard random source to a known number.
 */
#include "reels/pay_table.h"
#include "tests/player.h"

#include <gtest/gtest.h>

#include <map>

namespace tarlow {
namespace {

using enum Symbol;

TEST(PayTable, PaysEveryTripleOfPositionsInTheKnownProportions) {
    std::map<int, int> triples_per_win;
    for (Position first = 1; first <= 15; ++first)
        for (Position second = 1; second <= 15; ++second)
            for (Position third = 1; third <= 15; ++third)
                ++triples_per_win[win_for(pay_line(first, second, third))];
    // The counts follow from the strip of 15 positions, which has 5 life rings, 4 rowing boats, 3
    // tugs, 2 ferries and 1 cruise liner. Three tugs come up 3 * 3 * 3 = 27 times, and a ring
    // followed by no ring 5 * 10 * 15 = 750 times. Together they make 15 * 15 * 15 = 3375.
    const std::map<int, int> counted{{0, 2150}, {2, 750}, {3, 250}, {4, 125},
                                     {5, 64},   {9, 27},  {15, 8},  {40, 1}};
    EXPECT_EQ(triples_per_win, counted);
}

TEST(PayTable, ACruiseLinerIsASymbolOnlyAsOneOfThree) {
    EXPECT_EQ(pay_line(8, 8, 8), (PayLine{cruise_liner, cruise_liner, cruise_liner}));
    EXPECT_EQ(pay_line(8, 8, 1), (PayLine{none, none, life_ring}));
}

TEST(PayTable, PaysWhatTheReelWindowsShow) {
    const std::map<Symbols, int> wins{
        {{cruise_liner, cruise_liner, cruise_liner}, 40},
        {{ferry, ferry, ferry}, 15},
        {{tug, tug, tug}, 9},
        {{rowing_boat, rowing_boat, rowing_boat}, 5},
        {{life_ring, life_ring, life_ring}, 4},
        {{life_ring, life_ring, cruise_liner}, 3},
        {{life_ring, cruise_liner, rowing_boat}, 2},
        {{life_ring, tug, life_ring}, 2},
        {{tug, life_ring, life_ring}, 0},
        {{ferry, ferry, tug}, 0},
        {{cruise_liner, cruise_liner, life_ring}, 0},
    };
    for (const auto& [symbols, win] : wins) {
        // A new game for each line, so the money is always 5 - 1 + win and no hold carries over.
        Player player;
        player.spin(symbols);
        EXPECT_EQ(player.rows(),
                  QString(" 15: 00 | %1 | Won : %2€").arg(4 + win).arg(win).toStdString());
    }
}

TEST(Reels, GoRoundTheStripAndScoreTheSymbolThatStopsInTheWindow) {
    const std::array once_round{tug,       rowing_boat, life_ring,   rowing_boat,  tug,
                                life_ring, ferry,       rowing_boat, life_ring,    tug,
                                ferry,     life_ring,   rowing_boat, cruise_liner, life_ring};
    const std::map<Symbol, int> win_for_three{
        {life_ring, 4}, {rowing_boat, 5}, {tug, 9}, {ferry, 15}, {cruise_liner, 40}};
    Player player;
    // The reels move one step together, so each spin ends on three alike and wins. No hold is
    // offered in between, and the money cannot run out.
    for (const Symbol symbol : once_round) {
        player.click(player.game.cmd4);
        player.draws = {stop, stop, stop};
        player.tick_reels(5);
        for (std::size_t reel = 0; reel < 3; ++reel)
            EXPECT_EQ(player.symbol_at(reel, 4080), symbol);
        EXPECT_EQ(player.game.lblvoitto.text().toInt(), win_for_three.at(symbol));
    }
}

TEST(Reels, DrawInOrderAndOnlyWhileTheyMove) {
    Player player;
    player.spin({tug, tug, rowing_boat});
    player.click(player.game.cmd2);
    player.click(player.game.cmd4);
    player.draws_taken = 0;
    // The first step gives run_on to the first reel and stop to the third. From then on the first
    // reel draws alone: 0.999999 lets it run and 0 stops it at the third step, which is tick 15.
    player.draws = {run_on, stop, 0.999999, 0};

    player.tick_reels(4);
    EXPECT_EQ(player.draws_taken, 0);
    player.tick_reels(1);
    EXPECT_EQ(player.draws_taken, 2) << "the first and the third reel, not the held one";
    player.tick_reels(9);
    EXPECT_TRUE(player.game.tmr3.is_enabled());
    player.tick_reels(1);
    EXPECT_FALSE(player.game.tmr3.is_enabled());

    EXPECT_EQ(player.draws_taken, 4);
    EXPECT_EQ(player.symbol_at(0, 4080), rowing_boat) << "three steps on";
    EXPECT_EQ(player.symbol_at(1, 4080), tug) << "held";
    EXPECT_EQ(player.symbol_at(2, 4080), life_ring) << "one step on";
}

TEST(RandomSource, IsTheSameSequenceEverywhere) {
    const RandomSource draw = standard_random_source();
    // Takes 9,999 numbers, so that the next is the 10,000th. Dividing by a power of two is exact
    // in a double, so the comparison needs no tolerance.
    for (int drawn = 1; drawn < 10'000; ++drawn)
        draw();
    // The C++ standard fixes the engine's 10,000th number.
    EXPECT_EQ(draw(), 4'123'659'995.0 / 4'294'967'296.0);
}

} // namespace
} // namespace tarlow
