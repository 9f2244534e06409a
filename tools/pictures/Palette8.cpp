/*
 * Ranks the opaque colours of the picture by how often they occur, takes the first 256 as colour
 * table and gives each pixel the index of its nearest entry. A picture of at most 256 colours
 * keeps them all, since each finds itself at distance 0.
 */
#include "Palette8.h"

#include <algorithm>
#include <map>
#include <vector>

QImage ToIndexed8(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    // Negated counts let the ascending sort put frequent colours first; equal counts go by colour
    // value, so the same picture yields the same palette.
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.push_back({-count, colour});
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> palette;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        palette.push_back(byCount[i].second);

    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    std::map<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                int best = 0, bestDistance = 1 << 30;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // Strictly less, so a tie goes to the lower index, the more frequent colour.
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                it = nearest.emplace(c, best).first;
            }
            out.setPixel(x, y, static_cast<uint>(it->second));
        }
    }
    return out;
}
