#include "table/frmnvgtarlow.h"
#include "toolkit/random_source.h"

#include <QApplication>

int main(int /*argc*/, char** argv) {
    // The game has no command line. Qt would obey one, so it gets only the program's name.
    int name_only = 1;
    const QApplication application(name_only, argv);
    // A Wayland desktop finds the window's icon through the launcher entry of this name.
    QApplication::setDesktopFileName("tarlow");

    tarlow::frmnvgtarlow window(tarlow::standard_random_source());
    window.show_centred();
    return QApplication::exec();
}
