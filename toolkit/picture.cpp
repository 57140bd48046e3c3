#include "toolkit/picture.h"

#include <QImageReader>

namespace tarlow {

Picture load_picture(const char* resource) {
    QImageReader reader(resource, "png");
    // Guessing the format would load every image plug-in on the machine.
    reader.setAutoDetectImageFormat(false);
    return Picture::fromImageReader(&reader);
}

} // namespace tarlow
