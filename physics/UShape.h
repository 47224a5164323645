#pragma once

#include "core/Vector2D.h"
#include "core/Vector3.h"

class RigidBodyC;

// A collision shape: its size only; its centre is the position of the body that owns it.
class UShape {
public:
    enum Kind { Circle = 0, Box = 1 }; // index into the narrow-phase table

    explicit UShape(Kind kind_) : kind(kind_) {}
    virtual ~UShape() = default;

    virtual void DebugDraw(const Vector3& colour) const = 0;
    virtual bool ContainsPoint(const Vector2D& p) const = 0;

    Kind GetKind() const { return kind; }
    RigidBodyC* GetBody() const { return body; }
    void SetBody(RigidBodyC* owner) { body = owner; }

private:
    Kind kind;
    RigidBodyC* body = nullptr;
};
