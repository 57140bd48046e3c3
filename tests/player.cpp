/*
 * Drives a real game window by hand and reads back what it shows. Mouse and key events go in
 * through the window handle, while real timer events are swallowed, so the clock and the reels
 * move when the methods here call tick(). Luck comes from a queue: the game calls draw(), which
 * takes the next queued value, or run_on when there is none.
 */
#include "tests/player.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tarlow {
namespace {

std::string if_shown(const Label& label, const std::string& gap = "") {
    return label.isVisible() ? gap + label.text().toStdString() : "";
}

} // namespace

Player::Player() : game([this] { return draw(); }) {
    // The filter goes on before the wait below runs the event loop, or a real timer event could
    // slip in an extra tick.
    for (Timer* timer : {&game.tmr1, &game.tmr2, &game.tmr3})
        timer->installEventFilter(this);
    game.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&game));
}

void Player::click(const QWidget& control) {
    QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {},
                      control.mapTo(&game, control.rect().center()));
}

void Player::press(Qt::Key key) {
    QTest::keyClick(game.windowHandle(), key);
}

void Player::wait(int seconds) {
    for (int second = 0; second < seconds; ++second)
        game.tmr2.tick();
}

void Player::tick_reels(int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        game.tmr3.tick();
}

// The tick that brings a symbol into the window also takes one draw for each moving reel, from
// left to right. So the draw is queued just before that tick, while the picture stands 456 twips
// above its resting top of 4080. A held or stopped reel has no picture there and gets no draw. The
// queue must be empty at the start, or older draws would be taken first.
void Player::stop_reels_on(const Symbols& symbols) {
    constexpr int ticks_once_round = 15 * 5;
    constexpr Twips one_tick_from_the_window = 3624;
    for (int tick = 0; tick < ticks_once_round; ++tick) {
        for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
            const Symbol arriving = symbol_at(reel, one_tick_from_the_window);
            if (arriving != Symbol::none)
                draws.push_back(arriving == symbols.at(reel) ? stop : run_on);
        }
        game.tmr3.tick();
    }
    EXPECT_FALSE(game.tmr3.is_enabled()) << "the spin did not end";
}

void Player::spin(const Symbols& symbols) {
    click(game.cmd4);
    stop_reels_on(symbols);
}

std::string Player::buttons() const {
    QStringList shown;
    for (const Button* button : {&game.cmd1, &game.cmd2, &game.cmd3, &game.cmd4, &game.cmdquit,
                                 &game.Cmdpause, &game.cmdnew})
        if (button->isVisible())
            shown << (button->isEnabled() ? button->text() : "(" + button->text() + ")");
    return shown.join(' ').toStdString();
}

std::string Player::rows() const {
    return if_shown(game.lblclockmin) + if_shown(game.lblclockkaks) + if_shown(game.lblclocksek) +
           if_shown(game.lbltime, " ") + if_shown(game.Lblpause, " ") +
           if_shown(game.lblsaldo, " |") + if_shown(game.lblwon, " |") + if_shown(game.lblvoitto) +
           if_shown(game.lbleuro2);
}

Symbol Player::symbol_at(std::size_t reel, Twips top) const {
    // Counts from 1 in the order of pictures(), which must therefore match the values of Symbol.
    int number = 1;
    for (const PictureBox* picture : pictures(reel)) {
        if (picture->isVisible() && picture->top() == top)
            return static_cast<Symbol>(number);
        ++number;
    }
    return Symbol::none;
}

int Player::pictures_shown(std::size_t reel) const {
    return static_cast<int>(std::ranges::count_if(pictures(reel), &QWidget::isVisible));
}

QImage Player::screenshot() {
    QApplication::processEvents();
    return game.screen()->grabWindow(game.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

double Player::draw() {
    ++draws_taken;
    if (draws.empty())
        return run_on;
    const double value = draws.front();
    draws.pop_front();
    return value;
}

std::array<const PictureBox*, 5> Player::pictures(std::size_t reel) const {
    return {&game.pic1.at(reel), &game.pic2.at(reel), &game.pic3.at(reel), &game.pic4.at(reel),
            &game.pic5.at(reel)};
}

bool Player::eventFilter(QObject* /*timer*/, QEvent* event) {
    return event->type() == QEvent::Timer;
}

} // namespace tarlow
