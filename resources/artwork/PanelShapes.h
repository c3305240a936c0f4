#pragma once

#include <QList>
#include <QPointF>

namespace tactavo::artwork {

// Centres of the speaker grille's holes: a honeycomb inside the grille's ellipse.
QList<QPointF> speakerHoles();

} // namespace tactavo::artwork
