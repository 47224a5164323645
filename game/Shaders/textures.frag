#version 330 core
// Lit sprite into the G-buffer: albedo, lighting mask (covers light sprites
// beneath), draw-order mask ((order + 128) / 255 where the sprite is solid).
in vec2 TexCoord;
flat in vec4 Tint;
flat in vec4 Overlay;
flat in vec4 Mask;
flat in float DrawOrder;
layout(location = 0) out vec4 gAlbedo;
layout(location = 1) out vec4 gLightingMask;
layout(location = 2) out vec4 gDrawOrderMask;

uniform sampler2D image;
uniform int blurAmount;

// The image at this pixel; the BLUR variant averages a 5 x 5 box blurAmount texels apart.
vec4 Sample()
{
#ifdef BLUR
    vec2 texel = float(blurAmount) / vec2(textureSize(image, 0));
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            sum += texture(image, TexCoord + vec2(x, y) * texel);
    return sum / 25.0;
#else
    return texture(image, TexCoord);
#endif
}

vec4 Shade()
{
    vec4 c = Sample() * Tint;
    c.rgb = mix(c.rgb, Overlay.rgb, Overlay.a);
    return c;
}

void main()
{
    vec4 c = Shade();
    gAlbedo = c;
    gLightingMask = vec4(0.0, 0.0, 0.0, c.a);
    gDrawOrderMask = vec4(clamp((DrawOrder + 128.0) / 255.0, 0.0, 1.0), 0.0, 0.0, step(0.5, c.a));
}
