/*
 * Plays scripted games by clicking the buttons and driving the reels and the clock, then compares
 * what the window shows with the expected text. A ShortGame lists its moves, and play runs them on
 * a fresh Player, so no story depends on the one before it. The last three tests stand outside the
 * tables because they need whole screenshots or single mouse and key events.
 */
#include "tests/player.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace tarlow {
namespace {

using Move = void (*)(Player&);

// clang-format off
const Move start       = [](Player& p) { p.click(p.game.cmd4); };
const Move hold_1      = [](Player& p) { p.click(p.game.cmd1); };
const Move hold_2      = [](Player& p) { p.click(p.game.cmd2); };
const Move hold_3      = [](Player& p) { p.click(p.game.cmd3); };
const Move take_pause  = [](Player& p) { p.click(p.game.Cmdpause); };
const Move quit        = [](Player& p) { p.click(p.game.cmdquit); };
const Move new_game    = [](Player& p) { p.click(p.game.cmdnew); };
// A whole spin, from START to the payment: out of 5 euros, a loss leaves 4 and a win of 2 leaves
// 6.
const Move lose        = [](Player& p) { p.spin(a_loss); };
const Move win         = [](Player& p) { p.spin(a_win_of_2); };
// Finishes a spin that start has set going, so that other moves can come in between.
const Move land_a_win  = [](Player& p) { p.stop_reels_on(a_win_of_2); };
const Move reel_tick   = [](Player& p) { p.tick_reels(1); };
const Move a_second    = [](Player& p) { p.wait(1); };
// 900 ticks bring 15:00 down to 00:00, and one more sets timeup.
const Move run_out     = [](Player& p) { p.wait(901); };
// clang-format on

constexpr auto ready = "() () () START";
// Parentheses mark a button that is on show but disabled, so a blank hold button reads (). Hidden
// buttons are left out.
constexpr auto spinning = "() () () (START) (QUIT)";
constexpr auto between_spins = "() () () START QUIT PAUSE";
constexpr auto hold_offer = "UNLOCKED UNLOCKED UNLOCKED START QUIT";
constexpr auto paused = "() () () START QUIT";
constexpr auto game_over = "() () () NEW GAME";

// The texts expected after the last move. In rows, the clock comes first, then the money, then the
// win while its row is visible; story only labels a failure.
struct ShortGame {
    const char* story;
    std::vector<Move> moves;
    const char* buttons;
    const char* rows;
};

void play(const std::vector<ShortGame>& games) {
    for (const ShortGame& game : games) {
        Player player;
        for (const Move move : game.moves)
            move(player);
        EXPECT_EQ(player.buttons(), game.buttons) << game.story;
        EXPECT_EQ(player.rows(), game.rows) << game.story;
    }
}

// clang-format off

TEST(GameFlow, SpinsAndHolds) {
    // The second start in the spin costs nothing, which is why 4 euros are left and not 3. With
    // all three reels held, the first reel tick goes straight to tarkistus: the same losing line
    // is scored again, and because the spin before had brought an offer, this one brings none.
    play({
        {"only START works in a new game", {hold_1, take_pause, quit, new_game, a_second},
         ready, " 15: 00 | 5"},
        {"nothing works in a spin", {start, start, hold_1, take_pause, quit, new_game, a_second},
         spinning, " 14: 59 | 4"},
        {"a win", {win, a_second},
         between_spins, " 14: 59 | 6 | Won : 2€"},
        {"a loss brings an offer, which has no PAUSE", {lose, take_pause, a_second},
         hold_offer, " 14: 59 | 4 | Won : 0€"},
        {"a second loss withdraws it", {lose, lose},
         between_spins, " 15: 00 | 3 | Won : 0€"},
        {"a third brings it back", {lose, lose, lose},
         hold_offer, " 15: 00 | 2 | Won : 0€"},
        {"so does the first loss after a win", {lose, win, lose},
         hold_offer, " 15: 00 | 4 | Won : 0€"},
        {"holds toggle, and keep their looks in the spin", {lose, hold_1, hold_3, hold_1, start},
         "(UNLOCKED) (UNLOCKED) (LOCKED) (START) (QUIT)", " 15: 00 | 3"},
        {"holding all three loses at once", {lose, hold_1, hold_2, hold_3, start, reel_tick},
         between_spins, " 15: 00 | 3 | Won : 0€"},
    });
}

TEST(GameFlow, PauseAndGameOver) {
    // The stake is taken at START, but tarkistus looks for a balance of 0 only after paying. Four
    // losses leave 1 euro, the next spin takes it to 0, and a win of 2 keeps the game alive. The
    // last story depends on reset_game clearing holdoffered: if it stayed at 1, the first loss of
    // the new game would withdraw the holds instead of offering them.
    play({
        {"PAUSE stops the clock", {win, a_second, take_pause, a_second},
         paused, " 14: 59 Paused | 6 | Won : 2€"},
        {"a spin ends the pause", {win, a_second, take_pause, start, a_second},
         spinning, " 14: 58 | 5"},
        {"QUIT ends the pause and the game", {win, take_pause, quit, start, a_second},
         game_over, " 15: 00 | 6 | Won : 2€"},
        {"the last euro is lost", {lose, lose, lose, lose, lose, a_second},
         game_over, " 15: 00 | 0 | Won : 0€"},
        {"the last euro wins", {lose, lose, lose, lose, win},
         between_spins, " 15: 00 | 2 | Won : 2€"},
        {"a hold does not outlive its game", {lose, hold_2, quit, new_game, win},
         between_spins, " 15: 00 | 6 | Won : 2€"},
        {"nor does an offer", {lose, quit, new_game, lose},
         hold_offer, " 15: 00 | 4 | Won : 0€"},
    });
}

TEST(GameFlow, TimesUp) {
    // timeup only marks the game as due to end, and tarkistus ends it after paying. In the extra
    // spin START enables tmr2 again, but clockmin is still -1, so the next tick stops it once more
    // and Time's up stays on show.
    play({
        {"in a spin, which is still paid", {start, run_out, land_a_win},
         game_over, " Time's up | 6 | Won : 2€"},
        {"between spins", {win, run_out},
         between_spins, " Time's up | 6 | Won : 2€"},
        {"one more spin is allowed", {win, run_out, start, a_second},
         spinning, " Time's up | 5"},
        {"and it is the last", {win, run_out, lose},
         game_over, " Time's up | 5 | Won : 0€"},
        {"PAUSE still works", {win, run_out, take_pause},
         paused, " Time's up Paused | 6 | Won : 2€"},
        {"and so does QUIT", {win, run_out, take_pause, quit},
         game_over, " Time's up | 6 | Won : 2€"},
        {"an offer still stands", {lose, run_out, hold_2},
         "UNLOCKED LOCKED UNLOCKED START QUIT", " Time's up | 4 | Won : 0€"},
        {"a new game has its full time", {win, run_out, quit, new_game, win, a_second},
         between_spins, " 14: 59 | 6 | Won : 2€"},
    });
}

// clang-format on

TEST(GameFlow, NewGameLooksJustLikeTheFirst) {
    Player player;
    const QImage opening = player.screenshot();
    // This line pays nothing, as a lone cruise liner does not count, so hold_2 has an offer to act
    // on. It also leaves no life ring in any window, so reset_game has to put every reel back.
    player.spin({Symbol::cruise_liner, Symbol::ferry, Symbol::rowing_boat});
    for (const Move move : {hold_2, run_out, quit, new_game})
        move(player);
    EXPECT_TRUE(player.screenshot() == opening);
}

TEST(GameFlow, ADoubleClickOrAHeldSpaceCostsOneEuro) {
    Player player;
    QWindow* const window = player.game.windowHandle();
    // The first click disables START, so the second finds nothing to press.
    QTest::mouseDClick(window, Qt::LeftButton, {}, player.game.cmd4.geometry().center());
    EXPECT_EQ(player.rows(), " 15: 00 | 4");

    land_a_win(player);
    player.game.cmd4.setFocus();
    QTest::keyPress(window, Qt::Key_Space);
    // A held key repeats as pairs of release and press. The win had left 6 euros, so the 5
    // expected below mean that the held key and the separate press after it started one spin
    // between them.
    for (const bool down : {false, true, false, true})
        QTest::simulateEvent(window, down, Qt::Key_Space, {}, " ", /*repeat=*/true);
    QTest::keyRelease(window, Qt::Key_Space);
    player.press(Qt::Key_Space);
    EXPECT_EQ(player.rows(), " 15: 00 | 5");
}

TEST(GameFlow, AButtonThatIsHiddenUnderTheMouseIsNotClicked) {
    Player player;
    win(player);
    QWindow* const window = player.game.windowHandle();
    // PAUSE lies inside frm2, so its own coordinates must be mapped to those of the window.
    const QPoint on_pause = player.game.Cmdpause.mapTo(&player.game, QPoint(10, 10));
    QTest::mousePress(window, Qt::LeftButton, {}, on_pause);
    player.game.cmd4.setFocus();
    // Starts a spin from the keyboard while the mouse button is still down on PAUSE. start_spin
    // hides PAUSE, and the release that follows on the same spot must not reach pause_clock, or
    // the clock would stop in mid-spin.
    player.press(Qt::Key_Space);
    QTest::mouseMove(window, on_pause + QPoint(1, 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, on_pause + QPoint(1, 1));
    EXPECT_EQ(player.rows(), " 15: 00 | 5") << "spinning, and not paused";
}

} // namespace
} // namespace tarlow
