#pragma once

#include "table/layout.h"
#include "table/symbol.h"
#include "toolkit/random_source.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarlow {

// The game: its window, its state and its rules. No variable holds the phase of a game, and no
// handler asks whether it may run: a button is shown and enabled only while its action is valid.
class frmnvgtarlow : public Layout {
public:
    explicit frmnvgtarlow(RandomSource random);

private:
    using Flag = std::int16_t; // 0 or 1

    // One reel's share of the state and the controls, so that a rule is written once for all three.
    struct Reel {
        Position& position;
        Flag& locked;
        Button& hold_button;
        std::size_t element; // of the picture arrays
    };

    // table/frmnvgtarlow.cpp
    PictureBox& picture(const Reel& reel, Symbol symbol);
    void show_money();
    void set_win_row_visible(bool visible);

    // table/game_flow.cpp
    void reset_game();
    void new_game();
    void start_spin();
    void peliloppu();

    // table/hold_buttons.cpp
    static void toggle_hold(const Reel& reel);
    void offer_holds();
    void withdraw_holds();
    void unlock_reels();

    // table/game_clock.cpp
    void tick_clock();
    void pause_clock();
    void show_clock();

    // reels/spin_engine.cpp
    void tick_random();
    void tick_spin();
    void move_reel(const Reel& reel);
    void step_reel(const Reel& reel);

    // reels/evaluation.cpp
    void tarkistus();
    void pay_win();
    void decide_hold_offer();

    std::int16_t clockmin = 0; // -1 once the clock has run out
    std::int16_t clocksek = 0;
    std::string clockmintext;
    std::string clocksektext;
    std::int16_t stoproll = 0;
    Position position1 = 0, position2 = 0, position3 = 0;
    Flag locked1 = 0, locked2 = 0, locked3 = 0; // held by the player, or stopped by a stop roll
    Flag timeup = 0;
    Symbol symbol1 = Symbol::none, symbol2 = Symbol::none, symbol3 = Symbol::none;
    std::int32_t saldo = 0;  // the money, in euros
    std::int16_t voitto = 0; // the win of the spin being evaluated
    std::string saldotext;
    std::string voittotext;
    Flag holdoffered = 0; // the last spin ended in a hold offer
    Flag paused = 0;

    RandomSource draw_random;
    const std::array<Reel, 3> reels{{{position1, locked1, cmd1, 0},
                                     {position2, locked2, cmd2, 1},
                                     {position3, locked3, cmd3, 2}}};
};

} // namespace tarlow
