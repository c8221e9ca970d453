/*
 * Writes a dragged band of a scheme to a 4-bit bitmap file. SaveRectAsBitmap clips the band to the
 * page, renders the page from its origin into a white image, proposes a name from the window's
 * caption and asks for a path. BitmapExport::Encode then builds the whole file in memory, palette
 * and pixels together, and Write replaces the target file with it.
 */
#include "editor/app/BitmapExport.h"

#include "editor/archive/AtomicFile.h"
#include "editor/model/AppSettings.h"
#include "editor/view/SchemeWindow.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>
#include <unordered_map>

namespace vyx {

namespace {

// Little-endian, as the bitmap headers require.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Example: an extent of 20 gives 19 / 8 = 2, so a side of 16; an extent of 8 or less gives 0 and
// falls back to 1.
std::int32_t Side(std::int32_t extent) {
    const std::int32_t s = 8 * ((extent - 1) / 8);
    return s <= 0 ? 1 : s;
}

// Windows colour value of an image pixel; outside the image counts as white.
Color PixelColor(const QImage& image, std::int32_t x, std::int32_t y) {
    // White, 0xFFFFFF, is the value that Encode maps to palette index 0.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0xFFFFFF;
    const QRgb p = image.pixel(x, y);
    return static_cast<Color>(qRed(p)) | static_cast<Color>(qGreen(p)) << 8 |
           static_cast<Color>(qBlue(p)) << 16;
}

struct WaitCursor {
    // With no application object there is no cursor to change, so nothing is done.
    WaitCursor() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::vector<std::uint8_t> BitmapExport::Encode() const {
    const Rect r = rect.Normalized();
    const std::int32_t w = Side(r.right - r.left);
    const std::int32_t h = Side(r.bottom - r.top);
    // Four bits per pixel make w / 2 bytes a row, a multiple of 4 because w is a multiple of 8. A
    // one-pixel row still takes the 4-byte minimum.
    const std::size_t rowBytes = w == 1 ? 4 : static_cast<std::size_t>(w / 2);
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(h);
    // The 14-byte file header, the 40-byte info header and 16 four-byte palette entries make 118.
    constexpr std::size_t kPixelOffset = 118;

    std::vector<std::uint8_t> out(kPixelOffset + pixelBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(kPixelOffset + pixelBytes));
    Put32(out, 10, kPixelOffset);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(w));
    Put32(out, 22, static_cast<std::uint32_t>(h));
    Put16(out, 26, 1);
    // Four bits per pixel; the compression field is left 0, meaning none.
    Put16(out, 28, 4);
    Put32(out, 34, static_cast<std::uint32_t>(pixelBytes));

    std::vector<Color> palette{background, background == 0 ? Color{0xFFFFFF} : Color{0}};
    std::unordered_map<Color, int> index{{palette[0], 0}, {palette[1], 1}};
    std::size_t at = kPixelOffset;
    for (std::int32_t y = 0; y < h; ++y) {
        for (std::int32_t x = 0; x < w; ++x) {
            // Bitmap rows run bottom-up, so y = 0 reads the band's last row; reading starts one
            // pixel in from the band's left and top edges.
            const Color c = PixelColor(page, r.left + 1 + x, r.bottom - 1 - y);
            int i = 0;
            // White always takes index 0, the background's slot.
            if (c != 0xFFFFFF) {
                if (auto found = index.find(c); found != index.end()) {
                    i = found->second;
                } else if (palette.size() == 16) {
                    i = 1;
                } else {
                    i = static_cast<int>(palette.size());
                    index.emplace(c, i);
                    palette.push_back(c);
                }
            }
            // The left pixel of each pair goes into the high nibble.
            out[at + static_cast<std::size_t>(x / 2)] |=
                static_cast<std::uint8_t>(x % 2 == 0 ? i << 4 : i);
        }
        at += rowBytes;
    }
    // Entries are written blue, green, red from the 0x00BBGGRR value, with the fourth byte 0;
    // unused slots stay black.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Color c = palette[i];
        out[54 + 4 * i] = static_cast<std::uint8_t>(c >> 16);
        out[54 + 4 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        out[54 + 4 * i + 2] = static_cast<std::uint8_t>(c);
    }
    return out;
}

bool BitmapExport::Write() const {
    WaitCursor wait;
    // All at once: a failure leaves no file, and an old one as it was.
    if (archive::ReplaceFileContents(path, Encode()) != archive::WriteResult::Written) {
        ui::MsgBox("An error occurred while writing " + path + ".", ui::Buttons::OK, ui::Icon::Critical);
        return false;
    }
    return true;
}

std::string ProposedBitmapName(const std::string& caption) {
    std::size_t first = 0, last = caption.size();
    while (first < last && !IsNameChar(caption[first])) ++first;
    while (last > first && !IsNameChar(caption[last - 1])) --last;
    std::string name;
    for (std::size_t i = first; i < last; ++i) {
        const char c = caption[i];
        // The bytes that continue a character beyond ASCII add nothing: one '_' a character.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        name.push_back(IsNameChar(c) ? c : '_');
    }
    if (name.empty()) name = "default";
    return name + ".bmp";
}

bool SaveRectAsBitmap(SchemeWindow& view, const Rect& band) {
    App().currentTool = ID_TOOL_ARROW;
    // Nothing beyond the page and its border line is drawn, so no image grows past it.
    const Rect n = band.Normalized();
    // Page units outside 0 to the page size plus its border line are cut off; a band wholly off
    // the page collapses and returns false.
    const Rect r{std::clamp(n.left, 0, SchemeWindow::kPageWidth + 1), std::clamp(n.top, 0, SchemeWindow::kPageHeight + 1),
                 std::clamp(n.right, 0, SchemeWindow::kPageWidth + 1), std::clamp(n.bottom, 0, SchemeWindow::kPageHeight + 1)};
    if (r.right <= r.left || r.bottom <= r.top) return false;

    BitmapExport request;
    request.rect = r;
    // The image spans from the page origin to the band's far corner because rendering works in
    // page coordinates; Encode reads only the band.
    request.page = QImage(r.right, r.bottom, QImage::Format_RGB32);
    request.page.fill(Qt::white);
    {
        QPainter painter(&request.page);
        view.RenderScheme(painter, r, true);
    }

    QString caption;
    for (QWidget* w = view.parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
            caption = frame->windowTitle();
            break;
        }
    }
    const std::string proposed = ProposedBitmapName(caption.toStdString());
    request.path = ui::SaveFileDialog("Picture files (*.bmp)|*.bmp|All files (*.*)|*.*", "",
                                      "Save As", proposed);
    if (request.path.empty()) return false;
    // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // searched. "pic" becomes "pic.bmp", while "a.b/pic" also gains ".bmp".
    if (request.path.find('.', request.path.find_last_of('/') + 1) == std::string::npos)
        request.path += ".bmp";
    return request.Write();
}

}  // namespace vyx
