#include "table/layout.h"

#include <vector>

namespace tarlow {

Layout::Layout() : Window("NORVANE GAME: TARLOW", {12870, 9210}, black) {
    set_icon({load_picture(art::icon_32), load_picture(art::icon_16)});

    std::vector<QWidget*> focus_order;
    for (PictureArray* pictures : {&pic1, &pic2, &pic3, &pic4, &pic5})
        for (PictureBox& picture : *pictures)
            focus_order.push_back(&picture);
    focus_order.insert(focus_order.end(),
                       {&cmd1, &cmd2, &cmd3, &cmd4, &pic6, &cmdquit, &cmdnew, &Cmdpause});
    set_focus_order(focus_order);

    tmr1.enable();
}

PictureArray Layout::on_each_reel(Twips top, const Picture& picture) {
    // The opening reaches from the lower edge of frm1 to the top of the hold buttons.
    const auto box_at = [&](Twips left_edge) {
        return PictureBox(this, {left_edge, top, 2255, 2255}, picture,
                          {left_edge, 4095, 2255, 2265});
    };
    return {box_at(1210), box_at(3610), box_at(6010)};
}

} // namespace tarlow
