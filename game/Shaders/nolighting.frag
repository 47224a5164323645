#version 330 core
// Unlit sprite, alpha-blended over the screen.
in vec2 TexCoord;
flat in vec4 Tint;
flat in vec4 Overlay;
flat in vec4 Mask;
flat in float DrawOrder;
out vec4 FragColor;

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
    FragColor = Shade();
}
