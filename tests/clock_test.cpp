#include "tests/player.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tarlow {
namespace {

// The milliseconds between the ticks that Qt has been asked to send this timer.
std::vector<int> intervals(Timer& timer) {
    std::vector<int> found;
    for (const auto& registered : QAbstractEventDispatcher::instance()->registeredTimers(&timer))
        found.push_back(registered.interval);
    return found;
}

TEST(Clock, EachTimerRunsAtItsOwnPace) {
    Player player;
    player.click(player.game.cmd4);
    EXPECT_EQ(intervals(player.game.tmr1), std::vector{10});
    EXPECT_EQ(intervals(player.game.tmr2), std::vector{1000});
    EXPECT_EQ(intervals(player.game.tmr3), std::vector{5});
}

TEST(Clock, CountsDownToTimesUpAtTick901) {
    const std::map<int, std::string> turning_points{
        {1, " 14: 59"},   {50, " 14: 10"},    {51, " 14: 09"},  {60, " 14: 00"},
        {61, " 13: 59"},  {300, " 10: 00"},   {301, " 09: 59"}, {891, " 00: 09"},
        {900, " 00: 00"}, {901, " Time's up"}};
    Player player;
    player.click(player.game.cmd4);
    int elapsed = 0;
    for (const auto& [tick, clock] : turning_points) {
        player.wait(tick - elapsed);
        elapsed = tick;
        EXPECT_EQ(player.rows(), clock + " | 4");
        EXPECT_EQ(player.game.tmr2.is_enabled(), tick < 901);
    }
}

// Here alone the clock ticks by itself. If START began a fresh second, it would never get to.
TEST(Clock, KeepsItsRhythmThroughQuickSpins) {
    Player player;
    player.game.tmr2.removeEventFilter(&player);
    const QDeadlineTimer patience(std::chrono::seconds{30});
    while (player.game.lblclockmin.text() == " 15" && !patience.hasExpired())
        player.spin(a_win_of_2);
    EXPECT_EQ(player.game.lblclockmin.text().toStdString(), " 14");
}

} // namespace
} // namespace tarlow
