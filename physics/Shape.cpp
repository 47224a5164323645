/*
 * Default behaviour for the boxes: SetPosition moves the centre, Move only records the
 * displacement and leaves the centre alone, and every test answers false until overridden.
 */
#include "physics/Shape.h"

Shape::Shape(const Vector2D& centre_, const Vector2D& displacement) : centre(centre_), lastDisplacement(displacement) {}

void Shape::SetPosition(const Vector2D& p) { centre = p; }

void Shape::Move(const Vector2D& d) { lastDisplacement = d; }

bool Shape::ContainsPoint(const Vector2D&) const { return false; }

bool Shape::Intersects(const BoundingBox&) const { return false; }

bool Shape::TestOverlap(const BoundingBox&) const { return false; }

bool Shape::Overlaps(const BoundingBox&) const { return false; }
