#include "reels/pay_table.h"
#include "table/frmnvgtarlow.h"
#include "table/number_text.h"

namespace tarlow {

// All three reels stand: pay the spin and settle what the player may do next.
void frmnvgtarlow::tarkistus() {
    tmr3.disable();
    const PayLine line = pay_line(position1, position2, position3);
    symbol1 = line[0];
    symbol2 = line[1];
    symbol3 = line[2];
    voitto = win_for({symbol1, symbol2, symbol3});
    pay_win();
    unlock_reels();
    if (!timeup)
        decide_hold_offer();
    voitto = 0;

    if (timeup || saldo == 0) {
        peliloppu();
    } else {
        cmd4.enable();
        cmdquit.enable();
    }
}

void frmnvgtarlow::pay_win() {
    saldo += voitto;
    show_money();
    voittotext = number_text(voitto);
    lblvoitto.set_caption(voittotext);
    set_win_row_visible(true);
}

// A loss earns an offer, unless the spin before it did. PAUSE is there only when no offer is.
void frmnvgtarlow::decide_hold_offer() {
    if (voitto == 0 && !holdoffered) {
        holdoffered = 1;
        offer_holds();
    } else {
        holdoffered = 0;
        withdraw_holds();
        Cmdpause.show();
    }
}

} // namespace tarlow
