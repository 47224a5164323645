#version 330 core
// The full-screen quad squeezed onto quadRect around one ring; the ring's
// record is read here and handed on flat.
#define MAX_RIPPLES 16

struct Ripple {
    vec4 Color;
    vec2 Position;
    float Radius;
    float Border;
};

layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aTexCoord;

uniform vec4 quadRect;
uniform Ripple ripples[MAX_RIPPLES];
uniform int rippleFirst;

out vec2 Ndc;
flat out vec4 RingColor;
flat out vec4 Ring;  // centre xy, radius, border

void main()
{
    Ndc = mix(quadRect.xy, quadRect.zw, aTexCoord);
    gl_Position = vec4(Ndc, 0.0, 1.0);
    Ripple ripple = ripples[rippleFirst];
    RingColor = ripple.Color;
    Ring = vec4(ripple.Position, ripple.Radius, ripple.Border);
}
