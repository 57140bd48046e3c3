/*
 * Sets up a top-level window in twips and colours, and gives derived windows their icon and focus
 * order.
 */
#include "toolkit/window.h"

#include <QIcon>
#include <QScreen>

#include <cstddef>

namespace tarlow {

Window::Window(const char* title, Size client_size, Colour background) {
    setWindowTitle(title);
    resize(to_pixels(client_size.width), to_pixels(client_size.height));
    setPalette(to_qcolor(background));
}

void Window::show_centred() {
    QRect client_area = rect();
    // Moves the rectangle without resizing it, within the screen area that desktop panels leave
    // free.
    client_area.moveCenter(screen()->availableGeometry().center());
    setGeometry(client_area);
    show();
}

void Window::set_icon(std::initializer_list<Picture> sizes) {
    QIcon icon;
    for (const Picture& picture : sizes)
        icon.addPixmap(picture);
    setWindowIcon(icon);
}

// Links neighbours pairwise, so A, B, C gives A to B, then B to C. The list must not be empty.
void Window::set_focus_order(const std::vector<QWidget*>& controls) {
    for (std::size_t next = 1; next < controls.size(); ++next)
        setTabOrder(controls[next - 1], controls[next]);
    controls.front()->setFocus();
}

} // namespace tarlow
