#pragma once
// A screen that keeps every outline drawn on it, grouped by flush, and can
// tell which outlines an inverting screen would be showing.

#include "platform/ScreenCanvas.h"

#include <QPoint>
#include <QRect>

#include <map>
#include <utility>
#include <vector>

using TOutline = std::vector<QPoint>;

struct TRecordingCanvas : Platform::TScreenCanvas {
    int begins = 0;
    QRect area;
    // The outlines drawn before each flush.
    std::vector<std::vector<TOutline>> batches;
    std::vector<TOutline> pending;

    void Begin(const QRect& a) override {
        ++begins;
        area = a;
    }
    void Polygon(std::span<const QPoint> points) override {
        pending.emplace_back(points.begin(), points.end());
    }
    void Polyline(std::span<const QPoint> points) override { Polygon(points); }
    void Flush() override {
        batches.push_back(std::move(pending));
        pending.clear();
    }
    void Clear() {
        begins = 0;
        batches.clear();
        pending.clear();
    }
};

// Replays batches on a model of an inverting screen: an outline is visible
// while it has been drawn an odd number of times.
class TScreenModel {
public:
    void Apply(const std::vector<TOutline>& batch) {
        for (const TOutline& outline : batch) {
            std::vector<std::pair<int, int>> key;
            for (const QPoint& p : outline)
                key.emplace_back(p.x(), p.y());
            if (!shown_.erase(key))
                shown_.emplace(key, outline);
        }
    }
    int Visible() const { return static_cast<int>(shown_.size()); }
    std::vector<TOutline> Outlines() const {
        std::vector<TOutline> result;
        for (const auto& [key, outline] : shown_)
            result.push_back(outline);
        return result;
    }

private:
    std::map<std::vector<std::pair<int, int>>, TOutline> shown_;
};
