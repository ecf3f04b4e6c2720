#pragma once

#include <QRegion>

#include <functional>

class QPainter;

namespace corvane {

// Runs `paint` once for each rectangle of `region`, with `painter` clipped to that rectangle. Under
// a clip of one rectangle the raster engine copies a picture drawn at its size straight onto the
// target; under a clip of several it sends the same copy through its span path, which splits any
// drawing 96 rows or taller across worker threads and waits for them.
void paintByRect(QPainter& painter, const QRegion& region, const std::function<void(const QRect&)>& paint);

} // namespace corvane
