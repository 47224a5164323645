#version 330 core
// Lights the G-buffer in two kinds of draws. AMBIENT: the whole screen at the
// brightness "brightness", plus what light sprites left in the lighting mask
// (UNMASKED: none were drawn; BLUR softens the albedo by "blurAmount").
// Otherwise: one point light over the rectangle it reaches, added on top; it
// lights solid pixels whose draw order is at most its own, fading out to its
// radius.
in vec2 TexCoord;
flat in vec4 LightShape;
flat in vec4 LightFactors;
flat in vec2 LightSize;
flat in float ColorCount;
flat in vec3 Color0;
flat in vec3 Color1;
flat in vec3 Color2;
flat in vec3 Color3;
out vec4 FragColor;

uniform sampler2D gAlbedoSpec;
uniform sampler2D gLightingMask;
uniform sampler2D gDrawOrderMask;
uniform float brightness;
uniform int pointCount;
uniform int blurAmount;

vec3 Albedo()
{
#ifdef BLUR
    vec2 texel = float(blurAmount) / vec2(textureSize(gAlbedoSpec, 0));
    vec3 sum = vec3(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            sum += texture(gAlbedoSpec, TexCoord + vec2(x, y) * texel).rgb;
    return sum / 25.0;
#else
    return texture(gAlbedoSpec, TexCoord).rgb;
#endif
}

#ifdef AMBIENT
void main()
{
#ifdef UNMASKED
    // No light sprite was drawn: the lighting mask holds 0 everywhere.
    FragColor = vec4(Albedo() * brightness, 1.0);
#else
    FragColor = vec4(Albedo() * (brightness + texture(gLightingMask, TexCoord).rgb), 1.0);
#endif
}
#else
// The gradient's colours spread evenly from the centre (first) to the rim (last).
vec3 Gradient(float t)
{
    float p = t * max(ColorCount - 1.0, 0.0);
    vec3 c = mix(Color0, Color1, clamp(p, 0.0, 1.0));
    c = mix(c, Color2, clamp(p - 1.0, 0.0, 1.0));
    return mix(c, Color3, clamp(p - 2.0, 0.0, 1.0));
}

void main()
{
    vec4 order = texture(gDrawOrderMask, TexCoord);
    float pixelOrder = floor(order.r * 255.0 + 0.5) - 128.0;
    float reached = step(0.5, order.a) * step(pixelOrder, LightFactors.w);
    float dist = length((TexCoord - LightShape.xy) * vec2(16.0 / 9.0, 1.0) / LightSize);
    float t = clamp(dist / LightShape.z, 0.0, 1.0);
    float attenuation = pow(1.0 - t, LightShape.w) / (1.0 + LightFactors.x * dist + LightFactors.y * dist * dist);
    vec3 albedo = texture(gAlbedoSpec, TexCoord).rgb;
    FragColor = vec4(albedo * Gradient(t) * (attenuation * LightFactors.z * reached), 1.0);
}
#endif
