#include "table/frmnvgtarlow.h"

namespace tarlow {
namespace {

constexpr int starting_money = 5;
constexpr int price_of_a_spin = 1;
constexpr int minutes_per_game = 15;

// At rest here, a reel shows the life ring and has the tug waiting above it.
constexpr Position starting_position = 7;

} // namespace

// What this leaves alone is already as a game needs it: from the layout at start-up, and from
// peliloppu afterwards.
void frmnvgtarlow::reset_game() {
    for (const Reel& reel : reels) {
        reel.position = starting_position;
        picture(reel, Symbol::tug).set_top(waiting_slot_top);
        picture(reel, Symbol::life_ring).set_top(reel_window_top);
        picture(reel, Symbol::life_ring).show();
        picture(reel, Symbol::rowing_boat).hide();
        picture(reel, Symbol::tug).show();
        picture(reel, Symbol::ferry).hide();
        picture(reel, Symbol::cruise_liner).hide();
    }
    clockmin = minutes_per_game;
    clocksek = 0;
    holdoffered = 0;
    saldo = starting_money;
    show_money();
    show_clock();
    cmd4.enable();
    cmd4.show();
    set_win_row_visible(false);
}

void frmnvgtarlow::new_game() {
    cmdnew.hide();
    reset_game();
}

void frmnvgtarlow::start_spin() {
    if (paused) {
        paused = 0;
        Lblpause.hide();
    }
    saldo -= price_of_a_spin;
    show_money();
    set_win_row_visible(false);
    // The hold buttons keep their looks, so the player sees through the spin which reels are held.
    for (const Reel& reel : reels)
        reel.hold_button.disable();
    cmd4.disable();
    tmr2.enable();
    tmr3.enable();
    cmdquit.show();
    cmdquit.disable();
    Cmdpause.hide();
}

// Game over. The reels, the money, the win and the clock stay on show until NEW GAME.
void frmnvgtarlow::peliloppu() {
    tmr2.disable();
    withdraw_holds();
    cmd4.disable();
    cmd4.hide();
    cmdquit.hide();
    cmdnew.show();
    Cmdpause.hide();
    Lblpause.hide();
    paused = 0;
    timeup = 0;
    unlock_reels();
}

} // namespace tarlow
