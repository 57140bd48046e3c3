/*
 * Lets the player hold reels between spins: a hold button flips its reel's locked flag, and
 * tick_spin leaves a locked reel unmoved.
 */
#include "table/frmnvgtarlow.h"

namespace tarlow {
namespace {

struct Look {
    Colour colour;
    const char* caption;
};

constexpr Look unlocked_look{Colour::green, "UNLOCKED"};
constexpr Look locked_look{Colour::blue, "LOCKED"};
constexpr Look blank_look{Colour::red, ""};

void set_look(Button& button, Look look) {
    button.set_colour(look.colour);
    button.set_caption(look.caption);
}

} // namespace

void frmnvgtarlow::toggle_hold(const Reel& reel) {
    reel.locked = reel.locked ? 0 : 1;
    set_look(reel.hold_button, reel.locked ? locked_look : unlocked_look);
}

void frmnvgtarlow::offer_holds() {
    for (const Reel& reel : reels) {
        reel.hold_button.enable();
        set_look(reel.hold_button, unlocked_look);
    }
}

// Changes only the buttons. The locked flags stay set until unlock_reels.
void frmnvgtarlow::withdraw_holds() {
    for (const Reel& reel : reels) {
        reel.hold_button.disable();
        set_look(reel.hold_button, blank_look);
    }
}

// Clears holds and stop rolls alike. tarkistus calls it before offer_holds, so UNLOCKED is true of
// every reel.
void frmnvgtarlow::unlock_reels() {
    for (const Reel& reel : reels)
        reel.locked = 0;
}

} // namespace tarlow
