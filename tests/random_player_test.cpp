/*
 * Plays thousands of random events on the real game and on a small model of its rules, and
 * compares the two after each event. An event goes to both sides whatever the phase, so a click
 * that must do nothing is tested as well. After it, the shown texts, the timers and the places of
 * the pictures must agree with the model. The seed is fixed, so a failure comes back at the same
 * event.
 */
#include "tests/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace tarlow {
namespace {

enum class Phase { ready, spinning, between_spins, hold_offer, paused, game_over };
using enum Phase;

int prize(const Symbols& line) {
    if (line[0] == line[1] && line[1] == line[2])
        return std::array{0, 4, 5, 9, 15, 40}.at(static_cast<std::size_t>(line[0]));
    // Short of three alike, only a life ring on the first reel pays: 2, or 3 with another on the
    // second. A ring, a tug and a ring make 2.
    if (line[0] != Symbol::life_ring)
        return 0;
    return line[1] == Symbol::life_ring ? 3 : 2;
}

// The rules a second time, and from the other side: by phase, which the game itself never names.
struct Referee {
    Phase phase = ready;
    int money = 5;
    int win = 0;
    int seconds_left = 900;
    bool clock_runs = false;
    bool holds_shown = false;
    std::array<bool, 3> held{};

    bool at_leisure() const {
        return phase == between_spins || phase == hold_offer || phase == paused;
    }

    void start() {
        if (phase != ready && !at_leisure())
            return;
        phase = spinning;
        --money;
        // A spin may start with the time already up. The clock then runs again until its next
        // tick.
        clock_runs = true;
    }

    void hold(std::size_t reel) {
        if (phase == hold_offer)
            held.at(reel) = !held.at(reel);
    }

    void pause() {
        if (phase != between_spins)
            return;
        phase = paused;
        clock_runs = false;
    }

    void quit() {
        if (at_leisure())
            end_game();
    }

    void new_game() {
        if (phase == game_over)
            *this = {};
    }

    void wait(int seconds) {
        if (!clock_runs)
            return;
        // At 0 the clock still runs, and one more second makes the time up. A long wait may
        // overshoot, as in 5 - 10 = -5, but below zero only the sign matters.
        seconds_left -= seconds;
        clock_runs = seconds_left >= 0;
    }

    void end_spin(const Symbols& line) {
        win = prize(line);
        money += win;
        held = {};
        // A loss brings an offer to hold unless the spin that just ended already followed one, so
        // of three losses in a row the first and the third bring it. The flag stays true through
        // the spin after an offer, which is how this line can tell.
        holds_shown = win == 0 && !holds_shown;
        phase = holds_shown ? hold_offer : between_spins;
        // Checked after the win is added: a last euro that wins 2 keeps the game going, and one
        // that loses ends it.
        if (money == 0 || seconds_left < 0)
            end_game();
    }

    void end_game() {
        phase = game_over;
        clock_runs = holds_shown = false;
    }

    std::string buttons() const {
        const std::map<Phase, std::string> panel{
            {ready, "START"},           {spinning, "(START) (QUIT)"},
            {hold_offer, "START QUIT"}, {between_spins, "START QUIT PAUSE"},
            {paused, "START QUIT"},     {game_over, "NEW GAME"}};
        std::string holds;
        for (const bool locked : held) {
            const std::string look = locked ? "LOCKED" : "UNLOCKED";
            const std::string caption = holds_shown ? look : "";
            holds += phase == hold_offer ? caption + " " : "(" + caption + ") ";
        }
        return holds + panel.at(phase);
    }

    std::string rows() const {
        QString text = seconds_left < 0
                           ? " Time's up"
                           : QString::asprintf(" %02d: %02d", seconds_left / 60, seconds_left % 60);
        if (phase == paused)
            text += " Paused";
        text += QString(" | %1").arg(money);
        if (phase != ready && phase != spinning)
            text += QString(" | Won : %1€").arg(win);
        return text.toStdString();
    }
};

class RandomPlayer : public testing::Test {
protected:
    int below(unsigned limit) { return static_cast<int>(dice() % limit); }

    void do_anything() {
        const int roll = below(100);
        if (roll < 20) {
            player.click(game.cmd4);
            referee.start();
        } else if (roll < 35) {
            const auto reel = static_cast<std::size_t>(below(3));
            player.click(*std::array{&game.cmd1, &game.cmd2, &game.cmd3}.at(reel));
            referee.hold(reel);
        } else if (roll < 40) {
            player.click(game.Cmdpause);
            referee.pause();
        } else if (roll < 41) {
            player.click(game.cmdquit);
            referee.quit();
        } else if (roll < 50) {
            player.click(game.cmdnew);
            referee.new_game();
        } else if (roll < 60) {
            const int seconds = 1 + below(200);
            player.wait(seconds);
            referee.wait(seconds);
        } else {
            turn_reels(1 + below(20));
        }
    }

    void turn_reels(int ticks) {
        const Symbols before = in_the_windows();
        // Twenty ticks hold at most four steps, and three reels take up to 12 draws in them, so
        // the queue cannot run dry.
        while (player.draws.size() < 12)
            player.draws.push_back(below(3) == 0 ? stop : run_on);
        player.tick_reels(ticks);
        const Symbols after = in_the_windows();
        for (std::size_t reel = 0; reel < 3; ++reel)
            EXPECT_TRUE(!referee.held.at(reel) || after.at(reel) == before.at(reel));
        // Must come after the check of the held reels, because end_spin() clears them. That the
        // spin is over, and on which symbols, is all that the referee learns from the game.
        if (referee.phase == spinning && !game.tmr3.is_enabled())
            referee.end_spin(after);
    }

    Symbols in_the_windows() const {
        return {player.symbol_at(0, 4080), player.symbol_at(1, 4080), player.symbol_at(2, 4080)};
    }

    void check_controls() {
        EXPECT_EQ(player.buttons(), referee.buttons());
        EXPECT_EQ(player.rows(), referee.rows());
        EXPECT_EQ(game.tmr2.is_enabled(), referee.clock_runs);
        EXPECT_EQ(game.tmr3.is_enabled(), referee.phase == spinning);
        const int draws_before = player.draws_taken;
        game.tmr1.tick();
        EXPECT_EQ(player.draws_taken, draws_before + 1) << "the ticker runs in every phase";
    }

    void check_reel(std::size_t reel) const {
        // At rest the two pictures of a reel stand at 1800 and 4080. A step is five ticks of 456
        // twips, 2280 in all, so the fifth tick puts the upper picture at 4080, and a new one must
        // stand at 1800.
        const auto has_moved = [&](Twips distance) {
            return player.symbol_at(reel, 1800 + distance) != Symbol::none &&
                   player.symbol_at(reel, 4080 + distance) != Symbol::none;
        };
        const bool between_steps =
            std::ranges::any_of(std::array<Twips, 4>{456, 912, 1368, 1824}, has_moved);
        EXPECT_TRUE(has_moved(0) || (referee.phase == spinning && between_steps));
        EXPECT_EQ(player.pictures_shown(reel), 2);
    }

    std::mt19937 dice{2026};
    Player player;
    // Refers into player, so it has to be declared after it.
    frmnvgtarlow& game = player.game;
    Referee referee;
};

TEST_F(RandomPlayer, NeverGetsTheGameToBreakItsRules) {
    std::set<std::pair<Phase, bool>> visits; // each phase, and whether the time was up in it
    for (int event = 0; event < 10'000; ++event) {
        do_anything();
        check_controls();
        for (std::size_t reel = 0; reel < 3; ++reel)
            check_reel(reel);
        ASSERT_FALSE(HasFailure()) << "at event " << event;
        visits.emplace(referee.phase, referee.seconds_left < 0);
    }
    // Six phases, each with and without the time up, make 12. One of them cannot happen: the clock
    // starts with the first spin, so in the ready phase there is still time.
    EXPECT_EQ(visits.size(), 11U) << "every phase, and all but the first with the time up too";
}

} // namespace
} // namespace tarlow
