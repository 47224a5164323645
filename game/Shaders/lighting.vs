#version 330 core
// The full-screen quad squeezed onto quadRect (normalised device coordinates).
// For a light's rectangle the light's record is read here, once per vertex,
// and handed on flat, so the per-pixel work holds no indexed uniform reads.
#define MAX_LIGHTS 64

struct PointLight {
    vec3 Position;
    float Linear;
    float Quadratic;
    float Radius;
    float Opacity;
    float Falloff;
    vec2 Size;
    int ColorSize;
    vec3 Colors[4];
    int DrawOrder;
};

layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aTexCoord;

uniform vec4 quadRect;
uniform PointLight pointlights[MAX_LIGHTS];
uniform int lightFirst;

out vec2 TexCoord;
flat out vec4 LightShape;    // centre xy, radius, falloff
flat out vec4 LightFactors;  // linear, quadratic, opacity, draw order
flat out vec2 LightSize;
flat out float ColorCount;
flat out vec3 Color0;
flat out vec3 Color1;
flat out vec3 Color2;
flat out vec3 Color3;

void main()
{
    vec2 ndc = mix(quadRect.xy, quadRect.zw, aTexCoord);
    gl_Position = vec4(ndc, 0.0, 1.0);
    TexCoord = ndc * 0.5 + 0.5;
#ifndef AMBIENT
    PointLight light = pointlights[lightFirst];
    LightShape = vec4(light.Position.xy, light.Radius, light.Falloff);
    LightFactors = vec4(light.Linear, light.Quadratic, light.Opacity, float(light.DrawOrder));
    LightSize = light.Size;
    ColorCount = float(light.ColorSize);
    Color0 = light.Colors[0];
    Color1 = light.Colors[1];
    Color2 = light.Colors[2];
    Color3 = light.Colors[3];
#endif
}
