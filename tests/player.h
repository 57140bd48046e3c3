#pragma once

#include "table/frmnvgtarlow.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <deque>
#include <string>

namespace tarlow {

// A symbol for each reel, left to right.
using Symbols = std::array<Symbol, 3>;

inline constexpr Symbols a_loss{Symbol::tug, Symbol::rowing_boat, Symbol::ferry};
inline constexpr Symbols a_win_of_2{Symbol::life_ring, Symbol::tug, Symbol::ferry};

// The two draws that lie closest to the line between stopping a reel and letting it run.
inline constexpr double stop = 0.049999;
inline constexpr double run_on = 0.05;

// Sits in front of a real game window, and is in charge of its luck and its time: the window draws
// from `draws`, and its timers tick only by hand.
class Player : public QObject {
public:
    Player();

    // Mouse and keys arrive as they do from a desktop, so hidden and disabled buttons get nothing.
    void click(const QWidget& control);
    void press(Qt::Key key);

    void wait(int seconds);
    void tick_reels(int ticks);
    // Plays out a running spin. Each reel that moves stops when its symbol comes up.
    void stop_reels_on(const Symbols& symbols);
    void spin(const Symbols& symbols);

    // The shown buttons, disabled ones in brackets: "() () () (START) (QUIT)".
    std::string buttons() const;
    // The shown texts of the clock, money and win rows: " 14: 59 Paused | 6 | Won : 2€".
    std::string rows() const;
    // The symbol whose picture is shown at this top, if any.
    Symbol symbol_at(std::size_t reel, Twips top) const;
    int pictures_shown(std::size_t reel) const;
    // What has really been painted, with any trail that a repaint missed.
    QImage screenshot();

    std::deque<double> draws; // once these are used up, every draw is run_on
    int draws_taken = 0;
    frmnvgtarlow game;

private:
    double draw();
    std::array<const PictureBox*, 5> pictures(std::size_t reel) const;
    bool eventFilter(QObject* timer, QEvent* event) override;
};

} // namespace tarlow
