// Build tool: writes the C++ source of the program's icon (program_icon.h), pixel by pixel, from
// its PNG images, one a size.
//
//   icon_to_pixels OUTPUT.cpp IMAGE.png...
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_to_pixels OUTPUT.cpp IMAGE.png...\n");
        return 2;
    }
    std::string source = "// Written by icon_to_pixels from the icon's PNG images.\n#include \"program_icon.h\"\n\n"
                         "namespace {\n\n";
    std::vector<int> sizes;
    for (int argument = 2; argument < argc; ++argument) {
        QImage image(QString::fromLocal8Bit(argv[argument]));
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_to_pixels: %s is not a square image\n", argv[argument]);
            return 1;
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        const int size = image.width();
        sizes.push_back(size);
        source += "constexpr std::uint32_t kPixels" + std::to_string(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            source += "\n   ";
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            char pixel[16];
            for (int x = 0; x < size; ++x) {
                std::snprintf(pixel, sizeof pixel, " 0x%08x,", row[x]);
                source += pixel;
            }
        }
        source += "\n};\n\n";
    }
    source += "constexpr IconImage kImages[] = {\n";
    for (int size : sizes)
        source += "    {" + std::to_string(size) + ", kPixels" + std::to_string(size) + "},\n";
    source += "};\n\n} // namespace\n\nstd::span<const IconImage> programIconImages()\n{\n    return kImages;\n}\n";

    std::FILE *output = std::fopen(argv[1], "wb");
    if (!output || std::fputs(source.c_str(), output) < 0 || std::fclose(output) != 0) {
        std::fprintf(stderr, "icon_to_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
