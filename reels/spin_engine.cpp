#include "reels/strip.h"
#include "table/frmnvgtarlow.h"

namespace tarlow {
namespace {

// Five of these take a picture from the waiting slot exactly into the reel window.
constexpr Twips movement_per_tick = 456;
static_assert(waiting_slot_top + 5 * movement_per_tick == reel_window_top);

// One side of this die stops the reel.
constexpr int stop_roll_sides = 20;

} // namespace

// The sequence is the same in every run. Using it up as time passes makes the stop rolls depend on
// when the player clicks.
void frmnvgtarlow::tick_random() {
    draw_random();
}

void frmnvgtarlow::tick_spin() {
    for (const Reel& reel : reels) {
        if (!reel.locked)
            move_reel(reel);
        if (picture(reel, waiting_symbol(reel.position)).top() == reel_window_top)
            step_reel(reel);
    }
    if (locked1 && locked2 && locked3)
        tarkistus();
}

void frmnvgtarlow::move_reel(const Reel& reel) {
    for (const Symbol symbol : {waiting_symbol(reel.position), window_symbol(reel.position)}) {
        PictureBox& box = picture(reel, symbol);
        box.set_top(box.top() + movement_per_tick);
    }
}

// A picture has arrived in the reel window: the reel is at rest on its next position, and may stay.
void frmnvgtarlow::step_reel(const Reel& reel) {
    // Hidden first: in the step from 5, the departing rowing boat is also the next to wait.
    picture(reel, window_symbol(reel.position)).hide();
    reel.position = next_position(reel.position);
    PictureBox& waiting = picture(reel, waiting_symbol(reel.position));
    waiting.set_top(waiting_slot_top);
    waiting.show();

    stoproll = static_cast<std::int16_t>(draw_random() * stop_roll_sides);
    if (stoproll == 0)
        reel.locked = 1;
}

} // namespace tarlow
