#include "table/frmnvgtarlow.h"
#include "table/number_text.h"

namespace tarlow {
namespace {

std::string clock_text(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() == 1 ? " 0" + digits : number_text(value);
}

} // namespace

// 00:00 stays on show for its whole second. Time's up ends nothing by itself: the game goes on to
// the end of the current or the next spin.
void frmnvgtarlow::tick_clock() {
    --clocksek;
    if (clocksek == -1) {
        clocksek = 59;
        --clockmin;
    }
    // Tested on every tick, because START sets the clock going even after it has run out.
    if (clockmin == -1) {
        timeup = 1;
        tmr2.disable();
    }
    show_clock();
}

// Only the next spin sets the clock going again.
void frmnvgtarlow::pause_clock() {
    tmr2.disable();
    Lblpause.show();
    Cmdpause.hide();
    paused = 1;
}

void frmnvgtarlow::show_clock() {
    clockmintext = clock_text(clockmin);
    clocksektext = clock_text(clocksek);
    lblclockmin.set_caption(clockmintext);
    lblclocksek.set_caption(clocksektext);
    for (Label* label : {&lblclockmin, &lblclocksek, &lblclockkaks})
        label->set_visible(!timeup);
    lbltime.set_visible(timeup);
}

} // namespace tarlow
