#include "table/frmnvgtarlow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One tick with all three reels moving, and its repaint. It should take under a tenth of its 5 ms.
void spin_tick(benchmark::State& state) {
    tarlow::frmnvgtarlow game([] { return 0.5; }); // a draw that never stops a reel
    game.show();
    QApplication::processEvents();
    game.cmd4.click();
    for ([[maybe_unused]] const auto iteration : state) {
        game.tmr3.tick();
        QApplication::sendPostedEvents();
    }
}

BENCHMARK(spin_tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
