#version 330 core
in vec2 TexCoords;
out vec4 FragColor;

uniform sampler2D glyph;
uniform vec4 textColor;

void main()
{
    FragColor = textColor * vec4(1.0, 1.0, 1.0, texture(glyph, TexCoords).r);
}
