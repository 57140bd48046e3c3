/*
 * Connects the window's buttons and timers to their handlers once, then prepares the first game
 * through the same reset_game that NEW GAME uses.
 */
#include "table/frmnvgtarlow.h"

#include "table/number_text.h"

#include <utility>

namespace tarlow {

frmnvgtarlow::frmnvgtarlow(RandomSource random) : draw_random(std::move(random)) {
    // Each handler keeps a reference into reels, a member that stays in place as long as the
    // window lives.
    for (const Reel& reel : reels)
        reel.hold_button.on_click([&reel] { toggle_hold(reel); });
    cmd4.on_click([this] { start_spin(); });
    Cmdpause.on_click([this] { pause_clock(); });
    cmdquit.on_click([this] { peliloppu(); });
    cmdnew.on_click([this] { new_game(); });
    tmr1.on_tick([this] { tick_random(); });
    tmr2.on_tick([this] { tick_clock(); });
    tmr3.on_tick([this] { tick_spin(); });
    reset_game();
}

PictureBox& frmnvgtarlow::picture(const Reel& reel, Symbol symbol) {
    // Symbol::none has no array: its 0 - 1 wraps round as a size_t, so at() throws.
    const std::array arrays{&pic1, &pic2, &pic3, &pic4, &pic5};
    return arrays.at(static_cast<std::size_t>(symbol) - 1)->at(reel.element);
}

void frmnvgtarlow::show_money() {
    saldotext = number_text(saldo);
    lblsaldo.set_caption(saldotext);
}

void frmnvgtarlow::set_win_row_visible(bool visible) {
    for (Label* label : {&lblwon, &lblvoitto, &lbleuro2})
        label->set_visible(visible);
}

} // namespace tarlow
