/*
 * Copies the back buffer into memory and writes it out as a PNG. It needs a current OpenGL context
 * and must run before the swap, after which the back buffer's contents are undefined.
 */
#include "platform/Screenshot.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <vector>

bool WriteScreenshot(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    GLint readFramebuffer = 0;
    GLint packAlignment = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must be packed without padding: 5 pixels take 15 bytes, but an alignment of 4 would
    // write 16 and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    // OpenGL rows run bottom-up; a PNG starts at the top.
    const unsigned char* lastRow = pixels.data() + rowBytes * static_cast<std::size_t>(height - 1);
    // Starting at the last row with a negative stride flips the image without a copy.
    return stbi_write_png(path.c_str(), width, height, 3, lastRow, -static_cast<int>(rowBytes)) != 0;
}
