#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct SheetTile {
    QString caption;
    QImage image;
    double scale = 1.0;
};

// Lays the tiles out in rows with captions; transparent parts show a
// checkerboard so masks can be checked by eye.
QImage composeSheet(const std::vector<std::pair<QString, std::vector<SheetTile>>> &sections);
